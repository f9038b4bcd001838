// CESchnittArr: a cut group, the faces of one connected recess or cut of a member's body, which the
// recognisers of the transfer turn into machine records. It holds its faces (index base 0), the
// edges a piece was made along (filled only for the pieces of the rest groups) and the body its
// faces belong to; a piece of a group keeps the group's body, a notch piece has a body of its own.
//
// The group's inner edges are those of its faces whose faces on both sides belong to the group and
// meet in a concave fold (IstKonkav, geometry/GeoFunktionen.h): the folds of the recess.
//
// The free probes ask whether a tool can come at an edge or a corner: probe areas set just off the
// recess's faces into the open side must be crossed by no edge of the body. An edge of a notch that
// opens to the outside is free; the floor edge of a groove is not, because the groove's far wall
// stands over its floor.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"

#include <vector>

class CHolz;
class CESchnittListe;
class CMaschinenUebergabe;

class CESchnittArr : public CRefObject
{
    DECLARE_DYNAMIC(CESchnittArr)
public:
    CESchnittArr() = default;
    explicit CESchnittArr(CHolzMultiPlane* pKoerper) : m_pKoerper(pKoerper) {}

    int GetAnzahl() const { return static_cast<int>(m_Flaechen.GetSize()); }
    // Whether the group is a piece of a larger group, made by one of the piece operations below.
    BOOL IstStueck() const { return m_bStueck; }
    CHolzFlaeche* GetFlaeche(int i) const { return m_Flaechen.GetAt(i); }
    BOOL Enthaelt(const CHolzFlaeche* pFlaeche) const { return m_Flaechen.Find(pFlaeche) >= 0; }

    // ---- Edges and points of the group ----
    // The edge arrays answered have index base 0.
    // The inner edges, each once, in the order of the faces and their edges.
    CObjKanteArray Innenkanten() const;
    // The inner edges whose two faces' normals are perpendicular within 1 degree.
    CObjKanteArray RechtwinkligeKanten() const;
    // The points in which two or more inner edges meet, each once.
    std::vector<CPunkt> Knotenpunkte() const;
    // The inner edges that end in the point; the faces along the edges, each once.
    CObjKanteArray KantenAnPunkt(const CPunkt& punkt) const;
    static std::vector<CHolzFlaeche*> FlaechenAnKanten(const CObjKanteArray& kanten);
    // The edges of the array whose two end points both are points of the list, in array order.
    static CObjKanteArray KantenZwischenPunkten(const CObjKanteArray& kanten,
                                                const std::vector<CPunkt>& punkte);

    // ---- Pieces: new groups on this group's body ----
    // The edge's two faces.
    CRefPointer<CESchnittArr> StueckAusKante(CObjKante& kante) const;
    // The faces of the inner edges through the point.
    CRefPointer<CESchnittArr> StueckAusPunkt(const CPunkt& punkt) const;
    // The face alone, the edge in the piece's edge list.
    CRefPointer<CESchnittArr> StueckAusKanteUndFlaeche(CObjKante& kante, CHolzFlaeche& flaeche) const;
    // For a group of more than two faces: the pairs (i, j), i before j, of its inner edges are
    // tried in order for a strip of the group, two parallel inner edges on one shared face (a
    // groove's or a lap's floor with its two walls); the piece of the last such pair holds their
    // faces, which stay in this group too, and the pair's edges in its edge list. False when no
    // pair does. Called again after the pair's edges are taken out, it hands back the next strip.
    BOOL ZerlegeInGruppen(CRefPointer<CESchnittArr>& stueck, CHolzMultiPlane* pKoerper) const;
    // The pieces a face of the group splits into: the face along each of its inner edges that is
    // free on its side, one piece an edge; the face alone when it has none.
    void StueckeAusFlaeche(CHolzFlaeche& flaeche, CHolzMultiPlane* pKoerper, CESchnittListe& stuecke) const;
    // A notch piece of the face at the index in a body of its own: a copy of the face and a partner
    // face that closes it square along the group's first inner edge, so that the two meet in one
    // inner edge. Null when the face has no inner edge or the faces cannot be built.
    CRefPointer<CESchnittArr> KervenStueck(int nIndex) const;

    // Adds the faces of the body that share an edge with a face of the group.
    void ErweitereUmNachbarn();

    // The group's faces become the faces adjoining its inner edges other than the removed ones.
    void EntferneKanten(const CObjKante& kante);
    void EntferneKanten(const CObjKante& a, const CObjKante& b);
    void EntferneKanten(const CObjKanteArray& kanten);

    // ---- Roles of faces ----
    // The face both edges share and for each edge the face on its other side; true when all three
    // exist and the two other faces face each other: opposite normals (their sum shorter than
    // eps) and a point of the second's plane not behind the first's.
    BOOL FreierSchnittTeilen(const CObjKante& k1, const CObjKante& k2, CHolzFlaeche*& pGemeinsam,
                             CHolzFlaeche*& pErste, CHolzFlaeche*& pZweite) const;
    // The same, the shared face the floor and the two others the walls.
    BOOL RollenZuweisen(const CObjKante& k1, const CObjKante& k2, CHolzFlaeche*& pBoden,
                        CHolzFlaeche*& pWand1, CHolzFlaeche*& pWand2) const;

    // ---- Questions about the group on the current member of a transfer ----
    // Whether a face of the group lies at a long side of the member: n_side × n_face square to the
    // member's length within 0.1 degrees and one of the face's edges in the side's plane. False
    // for at most one face or without a transfer.
    BOOL LiegtAnSeite(const CMaschinenUebergabe* pUebergabe) const;
    // Two faces meeting in exactly one inner edge that runs across the member (not along it within
    // 0.01 degrees), both faces crossing the member's length (|n·x| > eps) and looking to the same
    // end, the edge free in the body: a valley across the member.
    BOOL IstQuerKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    // Two faces meeting in exactly one inner edge that runs along the member within 0.01 degrees
    // and is free in the body; IstLaengsKante when the two are a square rebate besides
    // (perpendicular normals, one of them square to the member's second axis), IstLaengsFirst when
    // they are not.
    BOOL IstLaengsKanteBeidseits(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    BOOL IstLaengsKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    BOOL IstLaengsFirst(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;

    // ---- Free probes ----
    // Whether the body's edges leave the edge open on both its faces: each face's outline, moved 1
    // mm along the bisector of the two face normals, is met by no edge of the body (on its border
    // counts). False for a null edge or one without two faces.
    static BOOL IstFreieKante(const CObjKante* pKante, const CHolzMultiPlane* pKoerper);
    // The same on the given face's side only.
    static BOOL IstFreieKanteEinseitig(const CObjKante* pKante, const CHolzFlaeche* pFlaeche,
                                       const CHolzMultiPlane* pKoerper);
    // Whether the corner is open: for each pair of consecutive edges of the array (the last with
    // the first) the triangle Q, Q + 10·a, Q + 10·b, with Q the corner lifted 1 mm along the sum of
    // the group's normals and a, b the edges' unit directions from the corner, is met by no edge of
    // the body.
    BOOL IstFreieEcke(const CObjKanteArray& kanten, const CPunkt& ecke,
                      const CHolzMultiPlane* pKoerper) const;

    CRefObjectArray<CHolzFlaeche> m_Flaechen{0};
    CRefObjectArray<CObjKante> m_Kanten{0};
    CRefPointer<CHolzMultiPlane> m_pKoerper;

private:
    // The one inner edge of a group of two faces meeting in exactly one; null for any other group.
    const CObjKante* EinzigeInnenkante() const;
    // A new piece on this group's body, or on the body given.
    CRefPointer<CESchnittArr> NeuesStueck(CHolzMultiPlane* pKoerper = nullptr) const;
    // The group's faces adjoining the kept inner edges.
    void BehalteFlaechenAn(const CObjKanteArray& behalten);

    BOOL m_bStueck = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CESchnittArr)

// The cut groups of one member, index base 0.
class CESchnittListe : public CRefObjectArray<CESchnittArr>
{
public:
    CESchnittListe() : CRefObjectArray<CESchnittArr>(0) {}

    // Whether a face of some group lies in the plane of a face of the member's body with a corner
    // inside it or on its rim: the contact with that member is a group already.
    BOOL BeruehrtHolz(const CHolz& holz) const;
    // Removes every group that holds the same faces as an earlier one.
    void EntferneDoppelte();
};
