// Coupled purlins (kind 2601, "Lap Jointed Purlin"): horizontal members laid in the coupled-purlin
// layer of a roof build-up, across the rafters of one roof plane, spaced up the slope. The layer
// owns one division, CKoppelpfetteTeilung, whose pattern CKoppelpfette gives the purlins their
// cross-section, the bolting values and the template of their butt joint (CKoppelpfette_Stoss).
//
// Once a purlin's body is built its pattern finds the rafters it crosses (the rafter division on
// the roof plane under the layer, bodies within 0.25 of each other) and attaches the automatic
// machinings: the butt joint with its places, a bolted connection to every crossed rafter when
// the drill diameter exceeds 0.0005, and a cogging with every crossed rafter when the purlin is
// thicker than its layer by more than 0.001.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

class CBauvorhaben;
class CKoppelpfette_Stoss;
class CKoppelpfetteschicht;

class CKoppelpfette : public CHolzMuster
{
    DECLARE_SERIAL(CKoppelpfette)
public:
    // Bolts at or below this diameter are none; cogs only above the layer's thickness plus this.
    static constexpr double kKeineBohrung = 0.0005;
    static constexpr double kKammUeberstand = 0.001;
    // How far apart the bodies of a purlin and a rafter may lie and still cross.
    static constexpr double kKreuzungsToleranz = 0.25;

    // For reading: every value of its own unset.
    CKoppelpfette() = default;
    // Of the layer: kind 2601, width 0 and the record's thickness (sizes unset without a record).
    // With bSpeichern in the store.
    CKoppelpfette(const CKoppelpfetteschicht* pSchicht, BOOL bSpeichern);
    // The base pattern's copy, the bolting values with their states and the same template joint.
    CKoppelpfette(const CKoppelpfette& andere, BOOL bSpeichern);

    // The pattern's part, then version 1: the template joint (may be null), an unused Double
    // (written unset 0), bolting switch 1, bolting switch 2, the drill diameter.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return static_cast<UINT>(m_Variante.m_Value); }
    int GetBenutzerBezeichnungId() const override { return m_Variante.m_Value; }
    BOOL BautHoelzer() const override { return TRUE; }
    // The base's, then the cross-section record (40561; the null-pointer text without a
    // cross-section), width, thickness, the drill diameter and the two switches.
    void RegisterWerte() override;
    // Along the carrier face's level lines, up its slope and out of it; the origin at the
    // position's value up the slope from the division's reference point. FALSE, nothing set,
    // without the position's division or carrier face.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;
    // The automatic machinings of the member: joint, bolts and cogs. Nothing on a failure.
    void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) override;

    // The joint every purlin's joint takes its values from; made with default values when the
    // pattern has none yet, so that a purlin whose dialog never opened is joined all the same.
    CKoppelpfette_Stoss& GetVorlageStoss();
    CKoppelpfette_Stoss* GetVorlage() const;
    void SetVorlage(CKoppelpfette_Stoss* pVorlage);

    // The members of the rafter division whose bodies come within the tolerance of the purlin's,
    // in the division's order.
    static std::vector<CHolz*> GekreuzteHoelzer(const CHolz& pfette, const CTeilung& sparren);

    Int m_Schalter1;
    Int m_Schalter2;
    Double m_Bohrdurchmesser;

private:
    CRefPointer<CKoppelpfette_Stoss> m_pVorlage;
};
DECLARE_RUNTIME_CLASS_OF(CKoppelpfette)

class CKoppelpfetteTeilung : public CTeilung
{
    DECLARE_SERIAL(CKoppelpfetteTeilung)
public:
    // The division modes the dialog offers: symmetric, fixed with the rest at the eaves, at the
    // ridge, on both sides.
    enum Teilungsart : int
    {
        kSymmetrisch = 0,
        kRestTraufe = 2,
        kRestFirst = 3,
        kRestBeide = 4
    };

    // For reading: every value of its own unset, no layer.
    CKoppelpfetteTeilung() = default;
    // Bound to the layer (InitAusSchicht); with bSpeichern in the store.
    CKoppelpfetteTeilung(CKoppelpfetteschicht* pSchicht, CWand* pSeite, BOOL bSpeichern);

    // The division's part, then version 1: the layer (object reference, may be null), the division
    // mode, the second value, the ridge margin, the eaves margin.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_LAP_JOINTED_PURLIN; }
    BOOL IsSparrenTeilung() const override { return FALSE; }
    // Purlins run over openings as laths do.
    BOOL MitAuswechslungen() const override { return FALSE; }
    // The base's, then the spacing again as 40593, the mode, the second value and both margins.
    void RegisterWerte() override;
    int GetWertAnzahl() const override { return CTeilung::GetWertAnzahl() + 5; }
    // The origin where the plumb line through the roof plane's reference point meets the carrier
    // face, the axis up its slope: the purlins run level and are spaced up the slope.
    void SetzeAchseAusTraegerFlaeche() override;
    // The roof carrier plane under the layer, whose rafters the purlins cross; null when a link
    // is missing.
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override;
    // The pattern's own copy for a position, sharing the template joint.
    void KopiereMuster(CRefPointer<CHolzMuster>& muster) const override;
    // The mode copied into the base's; with the lock at 0 the positions dropped, the range's ends
    // found and moved in by the eaves margin and the ridge margin where they lie on an edge square
    // to the axis, and the end positions placed. FALSE, nothing placed, when the lock is not 0.
    BOOL Verteilen(CGesbeFla& set) override;
    // The fill between the end positions, only with the lock at 0.
    BOOL UebernimmAenderungen(CGesbeFla& set) override;
    // The base's, every failure joining the computation's failures.
    void Berechnen(CGesbeFla& set) override;
    // Binds the division to the layer: a new pattern of the layer, the lock 0, the alignment
    // options off, then AktualisiereSchicht.
    void InitAusSchicht(CKoppelpfetteschicht* pSchicht, CWand* pSeite);
    // The layer's build: the division takes the layer (again) and the layer's first outer face
    // over the side's roof planes as its carrier face; its values stay.
    void AktualisiereSchicht(CKoppelpfetteschicht* pSchicht, CWand* pSeite);

    CKoppelpfetteschicht* GetSchicht() const;
    // The layer's division: the first stored one of the layer, which the layer takes again, else a
    // new one for the layer's roof plane, in the store. Null for no layer or on a failure.
    static CKoppelpfetteTeilung* FindeOderErzeugeTeilung(CKoppelpfetteschicht* pSchicht);
    // The purlins are taken off: the pattern's width becomes 0, which lays none, and the division,
    // which stays, is marked for recomputation.
    void EntfernePfetten();
    CKoppelpfette* GetKoppelpfette() const;
    // The base's, then the division mode, the second value and both margins with their states.
    void UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster) override;

    // ----- The dialog (KoppelpfetteDialog.cpp). It is modeless: a changed value recomputes the
    // division at once, OK hands the values to every division edited with it, Cancel keeps what
    // the changes made.
    // The dialog of the divisions picked together, this one the first, whose values it shows: a
    // mode the list does not offer shows as symmetric, a pattern without a template joint gets one
    // with default values; three pages, the purlin, its joint and its bolting. Nothing without a
    // coupled-purlin pattern.
    void ZeigeDialog(const std::vector<CKoppelpfetteTeilung*>& teilungen);
    // A changed value: the lath step and the machining pass at once, so that the active sheet,
    // rebuilt, shows the purlins and their joints as OK will make them. Handled, 0.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: the layer takes this division; every division edited with it takes its values and a
    // copy of its pattern of its own, sharing its template joint; all are computed, then the
    // building. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the sheet's pick goes and the divisions are no longer edited together. FALSE.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The divisions the open dialog edits, this one first; empty while none is open. A division
    // removed meanwhile is left out.
    std::vector<CKoppelpfetteTeilung*> GetBearbeitungsListe() const;

    Int m_Teilungsart;
    Int m_ZweiterWert;
    Double m_RandFirst;
    Double m_RandTraufe;

private:
    // The active sheet lets go of the picked faces and is built anew.
    static void BeendeAuswahl();

    CPtr<CKoppelpfetteschicht> m_pSchicht;
    // The divisions the dialog edits together; not stored. The store owns them.
    std::vector<CPtr<CKoppelpfetteTeilung>> m_Bearbeitung;
};
DECLARE_RUNTIME_CLASS_OF(CKoppelpfetteTeilung)

// Whether a roof-plane definition of any storey of the project, its dormers' included, has a
// roof build-up that holds a coupled-purlin layer.
BOOL HatKoppelpfettenSchicht(const CBauvorhaben& projekt);
