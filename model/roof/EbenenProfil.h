// CEbenenProfil: the input of the roof intersection for one house side (or a compound of linked
// sides): the stack of roof planes rising from it, each from its start height upward. The profiles
// of one roof form a ring in the order of the ground plan's sides.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "model/roof/EbenenKnoten.h"

class C3DProfil;
class CAusmittlung;
class CDachKnoten;
class CKennungsObject;

// Shared so that the archive frees the profiles of a damaged record; the driver's ring holds its
// profiles and deletes them.
class CEbenenProfil : public CRefObject
{
    DECLARE_SERIAL(CEbenenProfil)
public:
    enum Art
    {
        // A single vertical plane, a gable wall.
        Giebel = 1,
        // Sloped planes from the eaves line of the side.
        Traufe = 2,
        // The given lowest plane, then the curve's planes from a computed start edge.
        Frei = 3,
        // An insert: planes from a given height above the side.
        Einsatz = 4
    };

    // Corner kinds between a profile and the next one.
    enum EckArt
    {
        Gerade = 2,
        Zurueck = 3,
        Links = 4,
        Rechts = 5
    };

    CEbenenProfil() = default;
    // A gable: the one vertical plane, the direction along it; linked into the ring before pKopf.
    CEbenenProfil(CEbenenProfil* pKopf, CMittlungsEbene* pEbene, double dUeberstand);
    // A normal or compound profile from the curve over the side and the given lowest plane: with
    // bEigeneErste clear and a plane along the side that rises inward, the roof planes start where
    // the wall meets the curve (kind 2, or a gable when nothing is left above); otherwise the
    // given plane is the lowest and the curve's planes follow (kind 3). Raises the driver's error
    // 592 when the curve gives no plane; linked into the driver's ring with the overhang.
    CEbenenProfil(CAusmittlung& ausmittlung, const C3DProfil& profil, CMittlungsEbene* pEbene, double dUeberstand,
                  BOOL bEigeneErste);
    // An insert: the curve's planes from the given height above the side.
    CEbenenProfil(CAusmittlung& ausmittlung, const C3DProfil& profil, double dStartHoehe);
    CEbenenProfil(const CEbenenProfil&) = delete;
    CEbenenProfil& operator=(const CEbenenProfil&) = delete;
    // Deletes the planes and leaves the ring.
    ~CEbenenProfil() override;

    // The driver whose ring holds the profile.
    CAusmittlung* GetAusmittlung() const { return m_pAusmittlung; }
    void SetAusmittlung(CAusmittlung* pAusmittlung) { m_pAusmittlung = pAusmittlung; }
    // Drops the computed state before a new computation: the start node's chain, the heights and
    // a displacement; the mark takes the mode bit.
    void Reset(BOOL bModus);

    int GetArt() const { return static_cast<int>((m_nFlags >> 1) & 7); }
    void SetArt(int nArt) { m_nFlags = (m_nFlags & ~0x0Eu) | ((static_cast<unsigned>(nArt) & 7) << 1); }
    BOOL IstMarkiert() const { return (m_nFlags & 1) != 0; }
    // Sets the mark and answers the previous one.
    BOOL SetzeMarke(BOOL bMarke);
    // Stores how far the profile has been processed; answers the previous height.
    double SetzeHoehe(double dHoehe);
    double GetAktuelleHoehe() const { return m_dAktuelleHoehe; }
    double GetWartenderVersatz() const { return m_dWartenderVersatz; }
    void SetWartenderVersatz(double d) { m_dWartenderVersatz = d; }

    const CPunkt& GetRichtung() const { return *m_pRichtung; }
    void SetRichtung(const CPunkt& richtung);
    CEbenenKnoten* GetAeltestes() const { return m_pAeltestes; }
    // The lowest sloped plane, the plane whose eaves run along the wall; null for none.
    CEbenenKnoten* GetErsteDachebene() const;
    CDachKnoten* GetStartKnoten() const { return m_pStartKnoten; }
    double GetKnotenHoehe() const { return m_dKnotenHoehe; }
    // The node at which the profile's part of the roof starts; it carries the start bit.
    void SetStartKnoten(CDachKnoten* pKnoten);
    CEbenenKnoten* GetNeuestes() const { return m_pNeuestes; }

    // Next and previous profile of the ring; with bUeberspringe inserts are passed over.
    CEbenenProfil* GetNaechstes(BOOL bUeberspringe) const;
    CEbenenProfil* GetVorheriges(BOOL bUeberspringe) const;
    // Inserts the profile before pKopf (null: a ring of its own), after determining the plane
    // states with the overhang.
    void Verlinke(CEbenenProfil* pKopf, double dUeberstand);

    // The node holding the plane, oldest first; null when none does.
    CEbenenKnoten* FindeKnoten(const CMittlungsEbene* pEbene) const;
    // The lowest plane's offset unless marked or an insert.
    double GetVersatz() const;
    int ErneuereZustaende();
    // Bit 1: this profile's direction from its lowest plane, bit 2 the other's likewise.
    int GetEckArt(const CEbenenProfil* pAnderes, int nSchalter) const;
    // The roof nodes where the planes of this profile and the neighbour pB meet (or, for pB this
    // profile, its own inner nodes), band by band, the first handed out; 2 for sides running back,
    // 1 for sides in line, else 0. pBezug names the profile whose planes run without upper end;
    // without one, a corner with a compound is VerbundSchritt's. Corner nodes, EbenenProfilEcken.cpp.
    int ErzeugeEckKnoten(CEbenenProfil* pB, CDachKnoten*& rErster, const CEbenenProfil* pBezug);
    // The corner with the profile pB: where neither is a compound, the chain band by band. A
    // compound's planes above its wall reach down to the floor: there the corner rises
    // along the compound's wall, as at a gable, until that line reaches a plane of the compound the
    // other profile does not share, and from there between the planes. Answers as
    // ErzeugeEckKnoten. Compound step, EbenenProfilEcken.cpp.
    int VerbundSchritt(CEbenenProfil* pB, CDachKnoten*& rErster);
    // The corner with the profile pB between the sloped planes alone, a compound's wall left out.
    // Two compounds' outlines at a level (each its wall and, from where its plane comes down to
    // the wall, its plane's level line) can cross twice: where their walls cross, which
    // VerbundSchritt's chain follows, and in front of both walls, where their planes meet. A corner
    // an event leaves there rises on the planes' line: an ox-eye dormer's two sides, from the top
    // of its front along their rising ridge into the main roof, above which their walls cross.
    // Answers as ErzeugeEckKnoten.
    int ErzeugeHangKette(CEbenenProfil* pB, CDachKnoten*& rErster);
    // The profile step, run by the intersection round its ring: unless done before, the eaves node
    // where this profile's lowest plane meets its predecessor's (inserts passed over) with the
    // chain of roof nodes rising from their corner becomes the start node; then the node rOffen,
    // left open by the previous step, is joined to it (VerbindeVorgaenger). An insert lets the next
    // profile that is none step in its place. Raises 595 for a profile alone, 594 for neighbours
    // whose lowest planes face the same or the opposite way in plan and 600 when no chain rises.
    // rOffen comes back as the node this step leaves open, null after an exception. Profile step,
    // EbenenProfilSchritt.cpp.
    void Schritt(CDachKnoten*& rOffen);
    // Joins the predecessor's start node rOffen (inserts passed over) to this profile's along the
    // eaves and hands out this profile's start node as the one left open; a node that is not the
    // predecessor's, or is this profile's own, is not joined.
    void VerbindeVorgaenger(CDachKnoten*& rOffen);
    // Joins the run of inserts between this profile and its predecessor (inserts passed over):
    // the line where the two meet is cut at the first insert's start height above its foot, each
    // insert is moved to the cut point and gets the line with the profile before it as its start
    // node, and this profile's line rises from the cut with the last insert. 1 when a run was
    // joined; 0 for an insert, a profile without inserts before it or a run that starts below the
    // eaves. Raises 595 when the profile has no line, 596 when an insert's line cannot be formed or
    // the lines do not turn one way; records 528 for an insert of another start height, which then
    // starts at the first one's. Insert step, EbenenProfilEinsatz.cpp.
    int EinsatzSchritt();
    // The identity of the lowest plane, which the profile's errors name.
    CKennungsObject* GetErsteKennung() const;
    // Which plane of this profile the chain from pKette reaches: 1 a point (written out), 2 an edge
    // lies in the plane, 0 none; the plane and the chain node are handed out for 1 and 2.
    int FindeEbene(CDachKnoten* pKette, CPunkt& punkt, CEbenenKnoten*& rEbene, CDachKnoten*& rKnoten,
                   BOOL bNurUnterste) const;
    BOOL IstAufpunktTraufe() const;
    // Moves all planes by p, undoing the previous displacement; 1 when every plane moved.
    int Verschiebe(const CPunkt* p);
    // Writes the computed stack back into the 3D profile: the profile placed at the start of its
    // planes with the profile's direction, its curve the wall line and a segment for each plane
    // (a ledge before a plane that steps out), from the plane the kind's curve starts with. A
    // gable writes its placement only. Answers the lowest plane's offset, an insert its start
    // height. Writing back, EbenenProfilExport.cpp.
    double ExportProfil(C3DProfil& profil) const;
    // Deletes every node of the stack, from the newest down, and those only the oldest reaches.
    void EntferneEbenen();

    // Version 1: flags, the three heights, solver, start node, direction, displacement, the
    // stack's ends and the ring neighbours. The stack is taken only once the record is complete.
    void Serialize(CArchive& ar) override;

private:
    // The planes of the curve's edges from nStart up, the first from dStartHoehe (kHoeheUnten: the
    // base point's height), the others from the heights of their edges.
    void BaueEbenen(const C3DProfil& profil, int nStart, double dStartHoehe);
    // The first plane index and its start height where the wall plane meets the curve; error 592
    // when it meets none and the overhang is not 0.
    int SucheErsteEbene(CAusmittlung& ausmittlung, const C3DProfil& profil, const CMittlungsEbene& wand,
                        double dUeberstand, double& dHoehe) const;
    // The corner chain band by band; with nWand the compounds named (bit 1 this profile, bit 2
    // pB) count only with their lowest plane, without upper end, as the profile pBezug does, and
    // with its bit kOhneWaende the compounds count from their lowest sloped plane on.
    static constexpr int kOhneWaende = 4;
    int ErzeugeBandKette(CEbenenProfil* pB, CDachKnoten*& rErster, const CEbenenProfil* pBezug, int nWand);
    // The lowest plane of the stack, for a compound with kOhneWaende its lowest sloped one.
    CEbenenKnoten* GetUnterste(int nWand) const;

    // The lowest height above dAb where the chain, running on from under it, reaches a plane of
    // this profile above its lowest that the other profile does not share; kHoeheOben when it
    // reaches none.
    double ErreichtHang(const CDachKnoten* pKette, double dAb, const CEbenenProfil& andere) const;
    // The nodes of one band from dBoden to dDecke between the planes a (this profile) and b (pB)
    // on top of rOben.
    void ErzeugeBandKnoten(CEbenenKnoten& a, CEbenenKnoten& b, const CEbenenProfil* pB, int c, double dBoden,
                           double dDecke, const CEbenenProfil* pBezug, CDachKnoten*& rOben,
                           CDachKnoten*& rErster) const;
    // The eaves node of the corner with the predecessor and the chain above it, the start node.
    void BildeTraufe(CAusmittlung& ausmittlung);
    // The direction of the profile or, with bAusEbene, of its lowest plane's level lines.
    CPunkt PlanRichtung(BOOL bAusEbene) const;

    unsigned m_nFlags = 0;
    CAusmittlung* m_pAusmittlung = nullptr;
    // The ring forgets a neighbour that goes first, as those of a damaged record may.
    CPtr<CEbenenProfil> m_pVorheriges;
    CPtr<CEbenenProfil> m_pNaechstes;
    CRefPointer<CObjPunkt> m_pRichtung;
    CRefPointer<CObjPunkt> m_pVerschiebung;
    CDachKnoten* m_pStartKnoten = nullptr;
    double m_dWartenderVersatz = kHoeheUnten;
    double m_dAktuelleHoehe = kHoeheUnten;
    double m_dKnotenHoehe = kHoeheUnten;
    // The stack's ends forget a node that goes first, as those of a damaged record may.
    CPtr<CEbenenKnoten> m_pAeltestes;
    CPtr<CEbenenKnoten> m_pNeuestes;

    friend class CDachGraphLesung;
    friend class CEbenenKnoten;
};
DECLARE_RUNTIME_CLASS_OF(CEbenenProfil)
