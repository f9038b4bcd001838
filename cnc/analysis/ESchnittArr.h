// CESchnittArr: a cut group, the faces of one connected recess or cut of a member's body, which the
// recognisers of the transfer turn into machine records. It holds its faces (index base 0, an
// index wraps round the count), the edges a piece was made along (filled only for the pieces of
// the rest groups) and the body its faces belong to; a piece of a group keeps the group's body, a
// notch piece has a body of its own.
//
// The group's common edges are those of its faces whose faces on both sides belong to the group and
// meet in a concave fold (IstKonkav of geometry/GeoFunktionen.h): the folds of the recess. Two
// coplanar faces fold nowhere, so their shared edge is no common edge.
//
// The probes ask whether a tool can come at an edge or a corner: a probe is a large surface (10 m
// each way) set 1 mm off the edge or corner along the sum of the normals concerned, and it misses
// when no edge of the body touches it. An edge of a notch that opens to the outside is free; the
// floor edge of a groove is not, because the groove's far wall stands over its floor.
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
    // Every edge of a face of the group whose two faces both belong to it, once per face.
    CObjKanteArray GruppenKanten() const;
    // The common edges, each once, in the order of the faces and their edges.
    CObjKanteArray GemeinsameKanten() const;
    // The common edges whose two faces' normals are perpendicular within 1 degree.
    CObjKanteArray RechtwinkligeKanten() const;
    // The points in which two or more common edges meet, each once.
    std::vector<CPunkt> Eckpunkte() const;
    // The common edges that end in the point; the faces along them, each once.
    CObjKanteArray KantenAn(const CPunkt& punkt) const;
    std::vector<CHolzFlaeche*> FlaechenAn(const CPunkt& punkt) const;
    static std::vector<CHolzFlaeche*> FlaechenAnKanten(const CObjKanteArray& kanten);
    // The edges of the array whose two end points both are points of the list, in array order.
    static CObjKanteArray KantenZwischenPunkten(const CObjKanteArray& kanten,
                                                const std::vector<CPunkt>& punkte);
    // A direction in the face's plane, square to the edge, from the edge into the face: n × d for
    // the edge's forward face, d × n for its backward face, for any other face the one of the two
    // towards the face's centre (d the edge's unit direction, n the face's normal). Not normalised:
    // for another face it shortens as the face's normal leans along the edge.
    static CPunkt ProbeRichtung(const CObjKante& kante, const CFlaeche& flaeche);

    // ---- Building groups: new groups on this group's body ----
    // The edge's two faces.
    CRefPointer<CESchnittArr> AusKante(CObjKante& kante) const;
    // The faces of the common edges through the point.
    CRefPointer<CESchnittArr> AusKantenAn(const CPunkt& punkt) const;
    // The face alone, the edge in the piece's edge list.
    CRefPointer<CESchnittArr> AusKanteUndFlaeche(CObjKante& kante, CHolzFlaeche& flaeche) const;
    // For a group of more than two faces: the pairs (i, j), i before j, of its common edges are
    // tried in order (IstTrennKantenpaar); the piece of the last separating pair holds the faces
    // of both edges, which stay in this group too, and the pair's edges in its edge list. False
    // when no pair separates. Called again after the pair's edges are taken out, it hands back the
    // next strip.
    BOOL ZerlegeInGruppen(CRefPointer<CESchnittArr>& stueck, CHolzMultiPlane* pKoerper) const;
    // The pieces a face of the group splits into: the face along each of its common edges that is
    // free on its side, one piece an edge; the face alone when it has none.
    void StueckeAusFlaeche(CHolzFlaeche& flaeche, CHolzMultiPlane* pKoerper, CESchnittListe& stuecke) const;
    // A notch piece of the face at the index in a body of its own: a copy of the face and a partner
    // face that closes it square along the group's first common edge, so that the two meet in one
    // common edge. Null when the face has no common edge or the faces cannot be built.
    CRefPointer<CESchnittArr> KervenStueck(int nIndex) const;

    // Adds the faces of the body that share an edge with a face of the group.
    void ErweitereUmNachbarn();
    // Adds every member face of the group's own body.
    void SammleKoerperFlaechen();
    // When the groups share a face, appends the other's faces to this one; whether they did.
    BOOL Vereinige(const CESchnittArr& andere);

    // The group's faces become the faces adjoining its common edges other than the given ones: a
    // group falls apart where an edge is taken away.
    void OhneKante(const CObjKante& kante);
    void OhneZweiKanten(const CObjKante& a, const CObjKante& b);
    void OhneKanten(const CObjKanteArray& kanten);

    // ---- Probes ----
    // The edge form: for one of the edge's two faces (else none), the quadrilateral H ± 10 e,
    // H ± 10 e + 10 K with the edge turned so that the face is its forward face, e its unit
    // direction, K = n × e into the face and H its start moved 1 mm along the direction; its
    // outline runs round the face's normal.
    static BOOL Prueffflaeche(std::vector<CPunkt>& probe, const CObjKante& kante, const CPunkt& richtung,
                              const CFlaeche& flaeche);
    // The corner form: the triangle P0, P0 + 10 e1, P0 + 10 e2, with the edges turned to start at
    // the point, e1 and e2 their unit directions and P0 the point moved 1 mm along the direction.
    static BOOL Prueffflaeche(std::vector<CPunkt>& probe, const CPunkt& punkt, const CObjKante& kante1,
                              const CObjKante& kante2, const CPunkt& richtung);
    // Whether an edge of the body that bounds a face touches or crosses the probe.
    static BOOL TrifftKoerper(const CHolzMultiPlane& koerper, const std::vector<CPunkt>& probe);

    // ---- Tests ----
    // The edge's probe on the given face, along the sum of its two faces' normals, misses the body;
    // false when the face is not one of the edge's.
    static BOOL IstKonvex(const CObjKante* pKante, const CHolzFlaeche* pFlaeche,
                          const CHolzMultiPlane* pKoerper);
    // The edge's probes on both its faces, along the sum of their normals, miss the body; false for
    // a null edge or one without two faces.
    static BOOL IstKonkav(const CObjKante* pKante, const CHolzMultiPlane* pKoerper);
    // Two different parallel edges on a shared face (GemeinsameFlaeche) whose other faces are each
    // free: the probe of each edge on its other face, along that face's normal plus the shared
    // face's, misses the body. A groove's floor with its two walls.
    static BOOL IstTrennKantenpaar(const CObjKante& k1, const CObjKante& k2, const CHolzMultiPlane* pKoerper);
    // The face both edges share and for each edge the face on its other side; true when all three
    // exist and the two other faces face each other: opposite normals (their sum shorter than
    // eps) and a point of the second's plane not behind the first's.
    static BOOL GemeinsameFlaeche(const CObjKante& k1, const CObjKante& k2, CHolzFlaeche*& pGemeinsam,
                                  CHolzFlaeche*& pErste, CHolzFlaeche*& pZweite);
    // Whether the corner is open: for each pair of consecutive edges of the array (the last with
    // the first) the corner probe along the sum of the group's normals misses the body.
    BOOL FlaechenTreffen(const CObjKanteArray& kanten, const CPunkt& ecke,
                         const CHolzMultiPlane* pKoerper) const;

    // ---- Questions about the group on the current member of a transfer ----
    // Whether the face at the index lies in the plane (given in the member's frame): n_plane ×
    // n_face square to the member's length within 0.1 degrees and one of the face's edges in it.
    BOOL LiegtInEbene(const CEbene& ebene, int nIndex, const CMaschinenUebergabe& uebergabe) const;
    // The same for the four long sides of the piece in turn.
    BOOL LiegtInLangseite(int nIndex, const CMaschinenUebergabe& uebergabe) const;
    // For a group of two or more faces: whether a face lies at a long side, tried from the index
    // of the face count downwards; the count ends at the index of the face found.
    BOOL PruefeAufteilung(int& nAnzahl, const CMaschinenUebergabe& uebergabe) const;
    // Two faces meeting in exactly one common edge that runs across the member (not along it within
    // 0.01 degrees), both faces crossing the member's length (|n·x| > eps) and looking to the same
    // end, the edge free in the body: a valley across the member.
    BOOL IstQuerKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    // Two faces meeting in exactly one common edge that runs along the member within 0.01 degrees
    // and is free in the body; IstLaengsKante when the two are a square rebate besides
    // (perpendicular normals, one of them square to the member's second axis), IstLaengsFirst when
    // they are not.
    BOOL IstLaengsKanteBeidseits(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    BOOL IstLaengsKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    BOOL IstLaengsFirst(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const;
    // Whether two or more planes of the member's faces are planes of the group's faces.
    BOOL GleicheEbene(const CHolz& holz) const;

    CRefObjectArray<CHolzFlaeche> m_Flaechen{0};
    CRefObjectArray<CObjKante> m_Kanten{0};
    CRefPointer<CHolzMultiPlane> m_pKoerper;

private:
    // The one common edge of a group of two faces meeting in exactly one; null for any other group.
    const CObjKante* EinzigeGemeinsameKante() const;
    // A new piece on this group's body, or on the body given.
    CRefPointer<CESchnittArr> NeuesStueck(CHolzMultiPlane* pKoerper = nullptr) const;
    // The group's faces adjoining the kept common edges.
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
    // Walking from the end, merges each group into the nearest earlier one it shares a face with
    // and removes it.
    void VereinigeAlle();
    // Whether a group of the list shares two planes with the member (GleicheEbene).
    BOOL GleicheEbeneIn(const CHolz& holz) const;
};
