// CBalkenTeilung: the division that lays the joists of a floor across its joist-layer plane
// (kind 6). Its joist direction sets the division axis square to the joists; openings in the layer
// are trimmed after its trimmer template when its trimming switch is on. The building computation
// makes one for every joist-layer plane and keeps its joist direction in step with the floor's.
#pragma once

#include "model/computation/Teilung.h"
#include "model/openings/Auswechslung.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Winkel.h"

class CBoden;
class CBodenPlatten;

class CBalkenTeilung : public CTeilung
{
    DECLARE_SERIAL(CBalkenTeilung)
public:
    // Joist direction a quarter turn, trimming on, both set; the archive's constructor.
    CBalkenTeilung();
    // A division of the pattern on the plane with the spacing and type, lock 0; with bSpeichern in
    // the store.
    CBalkenTeilung(CTraegerFlaeche* pFlaeche, CHolzMuster* pMuster, double dAbstand, int nArt,
                   BOOL bSpeichern);

    // The division base, then version 3 (1 to 3 read): three reserved words, the trimmer template
    // in place, the trimming switch, the joist direction. Version 2 lacks the reserved words,
    // version 1 holds the joist direction alone.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_JOIST; }
    // The base's values, then the joist direction, type, lock and trimming switch under their ids.
    void RegisterWerte() override;
    int GetWertAnzahl() const override { return CTeilung::GetWertAnzahl() + 4; }

    BOOL IsSparrenTeilung() const override { return FALSE; }
    BOOL IsBalkenTeilung() const override { return TRUE; }
    BOOL MitAuswechslungen() const override { return m_MitAuswechslungen.m_Value != 0; }
    CAuswechslung* GetWechselVorlage() override { return &m_WechselVorlage; }
    const CBalkenWechsel& GetBalkenWechsel() const { return m_WechselVorlage; }
    // A new joist pattern copied from the division's pattern, in the store.
    void KopiereMuster(CRefPointer<CHolzMuster>& muster) const override;
    // The range, its ends, the corners for type 1, the edges for option 40083 and the openings; no
    // wall, plane-corner, dormer or truss steps.
    BOOL Verteilen(CGesbeFla& set) override;
    // Binds to the plane's current form (deleted without one) and is marked for recomputation only
    // with flag bit 0x10 or a plane whose sharing bits are set.
    void Aktualisieren(DWORD dwFlags) override;

    // ----- Joist direction and floor
    double GetBalkenWinkel() const { return m_BalkenWinkel.m_Value; }
    // The angle, its degrees and state set; the axis turns to (cos(a - pi/2), sin(a - pi/2), 0).
    void SetBalkenWinkel(double dRadiant);
    void SetMitAuswechslungen(BOOL bMit);
    // The floor the joist layer belongs to, or null.
    CBoden* GetBoden() const;
    // With bInBoden the floor takes the division's joist direction, else the division the floor's;
    // nothing without a floor.
    void AbgleichBoden(BOOL bInBoden);
    // The floor plates whose floors include this division's floor: the last of the store's that do;
    // null when none does.
    CBodenPlatten* FindeBodenPlatten() const;
    // The other division's settings (UebernimmEinstellungen with a pattern copy); from a joist
    // division also its joist direction, its trimmer template and that template's member index.
    virtual void UebernehmeEinstellungen(const CTeilung& andere);

    // The building computation's step for a joist-layer plane: the joist division on a plane of the
    // same floor, made with a new joist pattern (spacing 0, type 0) when there is none; on an
    // unshared plane of a floor it takes the floor's joist direction when that differs, and the
    // plane is marked changed. The division, null for a plane without identity object.
    static CBalkenTeilung* FuerBalkenlage(CTraegerFlaeche& flaeche);

private:
    void SetzeStandardWerte();

    DWORD m_dwReserve[3] = {0, 0, 0};
    CBalkenWechsel m_WechselVorlage;
    Int m_MitAuswechslungen;
    Winkel m_BalkenWinkel;
};
DECLARE_RUNTIME_CLASS_OF(CBalkenTeilung)
