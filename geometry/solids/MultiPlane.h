// CMultiPlane: the polyhedral solid of the system, a body bounded by planar faces whose corners and
// edges are shared through one point/edge set, so that two faces that meet hold the very same edge
// object. Every body of the model (members, roof bodies, carrier bodies, plates) derives from it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GeoSet.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Schnittpunkt.h"
#include "platform/base/ObArray.h"
#include "platform/base/PoolObjekt.h"

#include <memory>

class CAbbildung;
class CAffineAbbildung;
class CEbene;
class CKante;
class CMehrEbenenSchnitt;
class CMPSchnittpunkt;
template <class T> class CTSLSortedList;

using CAusdehnung = CTIntervall<double>;

class CMultiPlane : public CDataBaseObject
{
    DECLARE_SERIAL(CMultiPlane)
public:
    // A body without a point/edge set; something must give it one before faces are made.
    CMultiPlane() = default;
    // A body on the given set, which it holds from now on.
    explicit CMultiPlane(CGeoSet* pSet);
    CMultiPlane(const CMultiPlane&) = delete;
    CMultiPlane& operator=(const CMultiPlane&) = delete;
    ~CMultiPlane() override;

    // ---- Overridable operations ----
    // Drops the cached extents; every change of faces or points calls it first.
    virtual void ResetCache();
    // Whether the boxes of the two bodies overlap; boxes that only touch do not.
    virtual BOOL HuellKoerperUeberschneidung(CMultiPlane& andere);
    virtual BOOL PruefeHuellUeberschneidung(CMultiPlane& andere)
    {
        return HuellKoerperUeberschneidung(andere);
    }
    // A new empty body of the same kind on a new set of the same kind.
    virtual CMultiPlane* Clone() const;
    // A new face of the body's kind on the body's set; it is not added.
    virtual CFlaeche* CreateFlaeche();
    // Takes face i out of the body, a detached copy of it to pKopie when asked; a face that others
    // still hold leaves on a set of its own (CFlaeche::NimmEigenesSet).
    virtual void RemoveFlaecheAt(int i, CRefPointer<CFlaeche>* pKopie = nullptr);
    virtual void RemoveAll() { Leeren(); }
    // Replaces the faces by copies of the other body's faces; on failure the body keeps its own.
    virtual BOOL AnhaengenKopien(const CMultiPlane* pQuelle);
    // Appends copies of the other body's faces, all of them or none.
    virtual void UebernehmeKopien(const CMultiPlane* pQuelle);
    // Moves the other body's face objects themselves onto this body.
    virtual void AddFlaechenVon(CMultiPlane& quelle);

    // ---- Faces ----
    int GetAnzahlFlaechen() const { return static_cast<int>(m_flaechen.GetSize()); }
    // Face i, 1-based and cyclic; an empty body throws like the array does.
    CFlaeche* GetFlaeche(int i) const { return m_flaechen.GetAt(i); }
    // The 1-based index of the face object, 0 when it is not in the body.
    int FindFlaeche(const CFlaeche* pFlaeche) const;
    BOOL IsLeer() const { return m_flaechen.GetSize() == 0; }
    void Leeren();
    // Whether every face is valid; a body without faces is.
    BOOL IsGueltig() const;
    // Whether no edge of the set is open; when one is, the body first tries to close it.
    BOOL IsGeschlossen();
    void FlaecheAnsEnde(int i);
    BOOL RemoveFlaeche(CFlaeche* pFlaeche);
    // Welds each face's open edges to equal edges already in the set.
    void VerbindeKanten();

    // Moves an existing face onto the body's set and appends it; null when it cannot be moved.
    CFlaeche* AddObjFlaeche(CFlaeche& flaeche);
    // Appends a new empty face; null on failure.
    CFlaeche* AddObjFlaeche();
    // A new face through the points (bVorwaerts keeps the given order); null when they give no
    // valid face, which is then discarded.
    CFlaeche* AddFlaecheAusPunkten(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts);
    // A face through the points in their order that carries the objects it was made from as its
    // identity; a plain body keeps no identity. Whether a face was added, and which through the
    // out pointer (null when none was).
    virtual BOOL AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                                      CFlaeche** ppFlaeche);
    // What a builder of faces hands its faces to: the body is prepared, then the face added as above.
    BOOL FuegeFlaecheEin(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung);

    // ---- The point/edge set ----
    CGeoSet* GetGeoSet() const { return m_pGeoSet; }
    // Throws the null-reference exception when the body has no set.
    CTHashSet<CObjKante>& GetKantenSet() const { return m_pGeoSet->GetKantenSet(); }
    CTHashSet<CObjPunkt>& GetPunktSet() const { return m_pGeoSet->GetPunktSet(); }
    // Appends every vertex of the set (the edge-end bit) and answers how many.
    WORD GetPunkte(CRefObjectArray<CObjPunkt>& punkte) const;

    // ---- Extents, comparison, transforms ----
    const CAusdehnung& GetAusdehnungX();
    const CAusdehnung& GetAusdehnungY();
    const CAusdehnung& GetAusdehnungZ();
    // Same face count and the same vertices within the tolerance; the faces are not compared.
    BOOL IsGleich(const CMultiPlane& andere) const;
    // Maps every shared point once, and the faces' planes; false for a map that is not regular.
    BOOL Transformiere(CAffineAbbildung* pAbbildung);
    // Affine maps only; any other map is ignored.
    void TransformiereAbbildung(CAbbildung* pAbbildung);
    // First face from nStart on whose unit normal points along the direction; 0 when none.
    int FindFlaecheMitNormale(const CPunkt& richtung, int nStart, CFlaeche** ppFlaeche = nullptr) const;
    // First face from nStart on whose plane is the given one in either orientation; 0 when none.
    int FindFlaecheInEbene(const CEbene& ebene, int nStart, CFlaeche** ppFlaeche = nullptr) const;

    // ---- Building (MultiPlaneAufbau.cpp); faces have outward normals when the input runs right ----
    // The prism between two polygons of equal count, turned so that P's face points away from Q.
    BOOL CreateAusPolygonen(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q);
    // The same prism for caps folded along the chord between their corners nFalteA and nFalteB
    // (1-based, not neighbours): a cap that is bent is the two flat faces on either side of the
    // chord, where one face would be bent; a flat cap stays one face.
    BOOL CreateAusGefaltetenPolygonen(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q,
                                      int nFalteA, int nFalteB);
    // An axis-parallel cuboid from the origin, mapped when a map is given; the body is emptied first.
    BOOL CreateQuader(double x, double y, double z, const CAffineAbbildung* pAbbildung = nullptr);
    // The same cuboid from its eight corners; true only when the result is a valid closed body of
    // six faces.
    BOOL CreateQuaderGeprueft(double x, double y, double z, const CAffineAbbildung* pAbbildung = nullptr);
    // Faces from a packed index list into the points: the face count, then per face its corner
    // count and corner indices. Faces that cannot be built, or that name a corner or entry outside
    // the arrays, are dropped.
    void AddFlaechenAusIndexListe(const CPunkt* pPunkte, int nPunkte, const WORD* pListe, int nListe,
                                  int nOption);
    // The block at corner C reaching the lengths into the body from the three faces at C (their
    // normals pointing outwards); C itself becomes the block's corner.
    BOOL CreateEckBlock(CObjPunkt* pEcke, const CFlaeche* pF1, const CFlaeche* pF2, const CFlaeche* pF3,
                        double d1, double d2, double d3);
    // The polygon moved along w; outward when the polygon runs clockwise seen from w's tip.
    BOOL Extrudiere(const CPunkt* pPunkte, int n, const CPunkt& w, int nKurvenFlag);
    // The prism between two point arrays of n points each.
    BOOL CreatePrisma(const CPunkt* pA, const CPunkt* pB, int n, int nKurvenFlag);
    // Extrudiere, only when the polygon's normal points against the direction.
    BOOL ExtrudiereWennGegenlaeufig(const CPunkt* pPunkte, int n, const CPunkt& w, int nKurvenFlag);
    // The prism from the polygon moved by w to the polygon itself.
    BOOL CreateVerschoben(CRefObjectArray<CObjPunkt>& p, CPunkt w);

    // ---- Queries (MultiPlaneAbfragen.cpp) ----
    // The points where the whole straight line through P along D meets a face (inside or on its
    // boundary), one per face, into the list sorted by distance from P.
    BOOL SchneideGerade(const CPunkt& p, const CPunkt& d, CTSLSortedList<CMPSchnittpunkt>& liste) const;
    // New point objects at the cut points of the edge's line, by ascending distance from its start.
    CRefObjectArray<CObjPunkt>& GetSchnittpunkte(const CKante& k, CRefObjectArray<CObjPunkt>& punkte) const;
    // The body edge that best matches the segment a→b; null when no face offers one.
    CKante* GetBesteKante(const CPunkt& a, const CPunkt& b) const;
    // The segment edges of the set that end at the point object itself.
    CObjKanteArray& GetKantenAnPunkt(const CObjPunkt* pPunkt, CObjKanteArray& kanten) const;
    // The faces on either side of those edges, each once; none for a null point.
    CRefObjectArray<CFlaeche>& GetFlaechenAnPunktObjekt(const CObjPunkt* pPunkt,
                                                        CRefObjectArray<CFlaeche>& flaechen) const;
    // The same for the set's vertex equal to the point; none when the set has no such vertex. The
    // machine transfer's name for it: the faces at a corner, GetFlaechenAmEckpunkt.
    CRefObjectArray<CFlaeche>& GetFlaechenAnPunkt(const CPunkt& p, CRefObjectArray<CFlaeche>& flaechen) const;

    // ---- The corner cut (bodybooleans/EckeAbschneiden.cpp) ----
    // The body less the corner block at the point: the block reaches the lengths into the body from
    // the three faces (CreateEckBlock). The body takes the result's faces; it stays as it was, and
    // the answer is FALSE, when the block cannot be built, misses the body, takes all of it, or the
    // operation fails.
    BOOL SchneideEckeAb(const CPunkt& ecke, const CFlaeche* pF1, const CFlaeche* pF2, const CFlaeche* pF3,
                        double d1, double d2, double d3);

    // ---- Plane sections (MultiPlaneEbenenSchnitt.cpp) ----
    // Runs the prepared cut on this body and appends its result bodies.
    void SchneideMitEbenen(CMehrEbenenSchnitt& schnitt, CRefObjectArray<CMultiPlane>& ergebnis);
    // The faces of this body cut by the plane that lie in the plane; none when the cut fails.
    CRefObjectArray<CFlaeche>& GetSchnittFlaechen(const CEbene& ebene, CRefObjectArray<CFlaeche>& flaechen);

    // ---- Closing open edges (MultiPlaneSchliessen.cpp) ----
    // Whether an edge of the set is linked to exactly one curve.
    BOOL HatOffeneKante() const;
    // Joins open edges of this body's faces with their counterparts; whether none is left open.
    BOOL SchliesseKanten();
    // Open edges that overlap an opposite collinear open edge share the overlap from then on; the
    // list keeps what could not be closed.
    void VereinigeGegenlaeufigeKanten(CObjKanteArray& kanten);
    // Open edges that run inside another face of the body are split there and bound that face on
    // their free side; the list keeps what could not be closed.
    void TeileKantenAnFlaechen(CObjKanteArray& kanten);

    // Version 1, the faces, a reserved word, the set; the extents are not stored.
    void Serialize(CArchive& ar) override;

    // ---- Snapping and picking (KoerperSammler.cpp) ----
    // A face object of every face, owned by the body; the faces' count.
    WORD SammleFlaechen(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // A marker on every point of the point set.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // Every edge of the edge set itself, its owner made the body.
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // Whole (nModus non-zero): every point on the sheet inside the rectangle, borders included;
    // otherwise one edge touching it.
    BOOL IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus) override;
    // The smallest pick distance of the set's edges; true when one of them is hit.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // Every edge of the set once, in its direction, under the body's pen (edges no face uses too).
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The rectangle of the edge ends in the area's drawing; false when it is empty.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;

protected:
    // Faces appended by one builder: all of them or none.
    BOOL HaengeFlaechenAn(CRefObjectArray<CFlaeche>& neu);
    // Faces made on the set that will not be added: they go, and with them what only they used.
    void VerwerfeFlaechen(CRefObjectArray<CFlaeche>& neu);
    // Appends copies of the source's faces; on failure none and false.
    BOOL HaengeKopienAn(const CMultiPlane& quelle);
    // A new face through the closed polygon of the set's points, or null without an area.
    CFlaeche* BaueFlaeche(CRefObjectArray<CObjPunkt>& ecken);
    // The prism's faces: P, the sides Pi Qi Qi+1 Pi+1, then Q backwards; all or none. With a fold
    // (corners a < b, 0 for none) each cap that is not flat is split along the chord from corner a
    // to corner b.
    BOOL BauePrisma(CRefObjectArray<CObjPunkt>& p, CRefObjectArray<CObjPunkt>& q, int nFalteA = 0,
                    int nFalteB = 0);
    void SetGeoSet(CGeoSet* pSet) { m_pGeoSet = pSet; }

    // The extents along the three axes, each computed when first asked for. The block is made on
    // the first question, from the object model's pool, so that the bodies a load makes, which are
    // rarely asked, carry one empty pointer for all three.
    struct CAusdehnungen : CPoolObjekt
    {
        CRefPointer<CAusdehnung> x;
        CRefPointer<CAusdehnung> y;
        CRefPointer<CAusdehnung> z;
    };
    const CAusdehnung& Ausdehnung(CRefPointer<CAusdehnung> CAusdehnungen::*pCache, const CPunkt& richtung);

    std::unique_ptr<CAusdehnungen> m_pAusdehnungen;
    CRefObjectMemberArray<CFlaeche> m_flaechen{1};
    CRefPointer<CGeoSet> m_pGeoSet;
};
DECLARE_RUNTIME_CLASS_OF(CMultiPlane)
