// CPfostenTeilung: the division that places the posts or studs of a wall along the wall from its
// start to its end point. It adds to the division base whether the wall's start and end carry a
// post, the axis taken from the wall, its own room test between neighbours, the wall-end settings
// the frame-wall division works with, and its own update trigger. The frame-wall stud division
// derives from it.
#pragma once

#include "model/computation/Teilung.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

class CGeschoss;
struct CPfostenKonstruktion;
class CWand;
class CWandPlatten;

class CPfostenTeilung : public CTeilung
{
    DECLARE_SERIAL(CPfostenTeilung)
public:
    // The update flag that makes the division recompute itself.
    static constexpr DWORD kAktualisierenPfosten = 0x08;

    // The archive's: no post at either end.
    CPfostenTeilung();
    // A new division for a wall: a new post pattern of its own (in the store) standing at right
    // angles, a post at the start and none at the end. The wall binds it to its plane.
    CPfostenTeilung(CWand* pWand, BOOL bSpeichern);
    // The other's base settings and positions (which move here), then its own values.
    CPfostenTeilung(CPfostenTeilung& andere, BOOL bSpeichern);
    // A division of a strut trestle's framework plane: posts at both ends on a dormer's first
    // framework, else at the start only unless the project is a timber-frame one. Always stored.
    CPfostenTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, double dAbstand, int nArt);
    CPfostenTeilung& operator=(const CPfostenTeilung& andere);

    // The base record, then version 2: start post, end post, third value. Version 1 holds none of
    // them (no post at either end); other versions are refused as a bad schema.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_STUD; }
    // The base's values, then type, distance, lock, start post, end post and third value.
    void RegisterWerte() override;
    int GetWertAnzahl() const override;

    BOOL IsSparrenTeilung() const override { return FALSE; }
    BOOL IsPfostenTeilung() const override { return TRUE; }
    CPfostenTeilung* AlsPfostenTeilung() override { return this; }
    // A wall's openings are not trimmed.
    BOOL MitAuswechslungen() const override { return FALSE; }

    // ----- Wall and plane
    // The wall of the carrier plane; null without plane or wall.
    CWand* GetWand() const;
    // The storey of the wall's ground plan; null without plane or wall.
    CGeschoss* GetGeschoss() const;
    // Takes the plane and stands the pattern at right angles; the axis stays as it is.
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche) override;
    // Along the plane's wall when it has one, else from its reference point in its horizontal
    // reference direction.
    void SetzeAchseAusTraegerFlaeche() override;
    // From the wall's start point towards its end point; a dormer's wall 4 measures from its end
    // point.
    void SetAchseVonWand(CWand& wand) override;
    // Every wall panel object of the division's wall.
    void SammleWandPlatten(std::vector<CWandPlatten*>& platten) const;

    // ----- Values
    int GetAnfangsPfosten() const { return m_AnfangsPfosten.m_Value; }
    int GetEndPfosten() const { return m_EndPfosten.m_Value; }
    int GetDritterWert() const { return m_DritterWert.m_Value; }
    // 1 for a non-zero flag, state set.
    void SetAnfangsPfosten(int nFlag);
    void SetEndPfosten(int nFlag);
    // How the frame-wall division places the stud at the wall end (method 0 to 3) and the distance
    // that goes with it; neither is stored.
    void SetWandEndeVorgabe(int nMethode, double dAbstand);
    void GetWandEndeVorgabe(int& nMethode, double& dAbstand) const;
    // The construction sheet's stud settings: their cross-section becomes the pattern's, with their
    // thickness or, for none, the wall's bearing layer's; their spacing, type and wall-end values,
    // and their connection code as the third value, which the pattern takes too.
    void UebernehmeKonstruktion(const CPfostenKonstruktion& vorgabe);
    // Whether an empty stud thickness is taken from the wall's bearing layer: not for a post
    // division.
    virtual BOOL StaerkeAusWand() const { return FALSE; }

    // ----- Distribution
    // A new post pattern copied from the division's, in the store.
    void KopiereMuster(CRefPointer<CHolzMuster>& muster) const override;
    // The base settings with the other's pattern, then from another post division its start post,
    // end post and third value.
    void UebernimmEinstellungen(const CTeilung* pQuelle, BOOL bOhneMuster) override;
    // Start and end positions with the start and end post flags, the area corners for type 1 and
    // the edges for option 40083; openings are not trimmed.
    BOOL Verteilen(CGesbeFla& set) override;
    // Only neighbours that carry a member block: a neighbour whose point carries none leaves room.
    BOOL PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher, double v,
                       double w) const override;
    // Re-binds to the plane's current form; the division stays without one (its wall removes it).
    // Marked for recomputation only with flag 0x08 or a plane that is shared.
    void Aktualisieren(DWORD dwFlags) override;

private:
    // The start and end post flags onto the points of the end positions.
    void SetzePfostenAnEnden(CTeilungsPosition* pAnfang, CTeilungsPosition* pEnde) const;
    void KopiereWerte(const CPfostenTeilung& andere);
    // No post at either end, no third value, no wall-end settings; all set.
    void InitWerte();

    Int m_AnfangsPfosten;
    Int m_EndPfosten;
    Int m_DritterWert;
    Int m_WandEndeMethode;
    Double m_WandEndeAbstand;
};
DECLARE_RUNTIME_CLASS_OF(CPfostenTeilung)

// The stud division whose carrier plane is the plane, compared by identity object when the plane
// has one; null without.
CPfostenTeilung* FindePfostenTeilung(const CTraegerFlaeche& flaeche);
