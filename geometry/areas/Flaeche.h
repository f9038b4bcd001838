// CFlaeche: the planar area of the kernel, a region of one plane bounded by an outer curve and any
// number of holes. Its corners and edges are shared objects of a point/edge set that neighbouring
// areas (the faces of one body) share, so that a common edge is one object for both.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/UserInfo.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GeoSet.h"
#include "geometry/ObjEbene.h"
#include "geometry/curves/Kurve.h"

#include <cfloat>

class CAffineAbbildung;
class CKopfMuster;
class CSchnittList;
class KantenFlaeche;
struct TransformStruct;

class CFlaeche : public CDataBaseObject, public CUserInfo
{
    DECLARE_SERIAL(CFlaeche)
public:
    enum : WORD
    {
        StatusLeer = 0x0001,
        StatusOffen = 0x0002,
        StatusUnbegrenzt = 0x0004,
        StatusBegrenzt = 0x0008,
        StatusGeometrie = 0x0010,
        StatusDefekt = 0x0080
    };
    // The area of an unbounded region or a whole plane.
    static constexpr double dUnendlich = DBL_MAX;

    // An empty area on a new point/edge set of its own.
    CFlaeche();
    // An empty area sharing pSet (which may be null).
    explicit CFlaeche(CGeoSet* pSet);
    // An area to be read, without a set: the read gives it its own. Its members start empty, so
    // that it needs no emptying.
    explicit CFlaeche(CForReading) {}
    CFlaeche(const CFlaeche&) = delete;
    CFlaeche& operator=(const CFlaeche&) = delete;
    ~CFlaeche() override;

    // Validation hook of the builders; a subclass answers 0 to reject new geometry.
    virtual int Pruefe(int nArg);
    // A new area of this kind on pSet, or on this area's set when pSet is null.
    virtual CFlaeche* CreateFlaeche(CGeoSet* pSet);
    virtual CGeoSet* CreateGeoSet();
    // Recomputes the state word from the outer curve; 1 when the area is usable.
    virtual int UpdateStatus();
    // A new curve of the area's kind on its set.
    virtual CKurve* CreateKurve();

    BOOL IsLeer() const { return (m_nStatus & StatusLeer) != 0; }
    BOOL IsOffen() const { return (m_nStatus & StatusOffen) != 0; }
    BOOL IsUnbegrenzt() const { return (m_nStatus & StatusUnbegrenzt) != 0; }
    BOOL IsBegrenzt() const { return (m_nStatus & StatusBegrenzt) != 0; }
    BOOL IsGeometrieGesetzt() const { return (m_nStatus & StatusGeometrie) != 0; }
    void SetGeometrieGesetzt(bool bGesetzt);
    // The invalid bit with a valid plane: a boundary that cannot be used.
    BOOL IsDefekt() const;
    BOOL IsGueltig() const { return IsGeometrieGesetzt() && !IsLeer() && !IsDefekt(); }
    WORD GetStatus() const { return m_nStatus; }
    double GetInhalt() const { return m_dInhalt; }

    int GetAnzahlKurven() const { return static_cast<int>(m_kurven.GetSize()); }
    CKurve* GetKurve(int i) const { return m_kurven.GetSize() ? m_kurven.GetAt(i) : nullptr; }
    const CRefObjectMemberArray<CKurve>& GetKurven() const { return m_kurven; }
    int GetAnzahlKanten() const;
    CKurve* GetAussenKurve() const;
    // Hole i (curve i + 1), i cyclic over the holes; null without holes.
    CKurve* GetLochKurve(int i) const;
    // Edge n counted over all curves (cyclic); a new empty edge that the caller owns when there is none.
    CObjKante* GetKante(int n, BOOL bRoh) const;
    CObjKante* GetKante(int nKurve, int nKante, BOOL bRoh) const;
    BOOL SucheKante(const CKante* k, int& nIndex, int& nKurve) const;
    BOOL GetKantenIndex(const CKante* k, int& n) const;
    CObjEbene* GetObjEbene() const { return m_pEbene; }
    const CEbene* GetEbene() const;
    // The plane's unit normal; (0, 0, 1) without a plane.
    const CPunkt* GetNormale() const;
    // −d, the signed distance of the origin from the plane; 0 for an empty area or none, DBL_MAX
    // for an empty plane.
    double GetUrsprungsAbstand() const;
    CGeoSet* GetGeoSet() const { return m_pGeoSet; }
    CTHashSet<CObjKante>& GetKantenSet() const;
    CRefObject* GetMultiPlane() const { return m_pMultiPlane; }
    BOOL SetMultiPlane(CRefObject* pMultiPlane);

    // Detaches and removes every curve, forgets the plane and the area.
    void Leeren();
    int ZuruecksetzenGeometrie();
    // Hands every curve's edges over to the outer curve of pAndere, then empties this area.
    void UebergebeKanten(CFlaeche* pAndere);

    // ---- Building (FlaecheAufbau.cpp, FlaecheKurvenAufbau.cpp, FlaecheKantenAufbau.cpp) ----
    // The builders that answer with the geometry-set bit refuse while it is on; they end with the
    // state update and the validation hook.
    // Appends a closed polygon of the shared points; plane and area from its Newell normal, state
    // bounded. 1 when the area is positive; a polygon without an area changes nothing.
    int SetPunkte(CRefObjectArray<CObjPunkt>& punkte);
    // One closed outer curve through the points, repeats removed (the caller's array too), reversed
    // unless bVorwaerts; plane and area from the Newell normal. 1 when the area is positive.
    int SetPunkteBereinigt(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts);
    // Repeats dropped, reversed unless bVorwaerts, moved into their Newell plane (the caller's
    // points too); the outer curve through them, closed when bSchliessen. A first or last direction
    // makes a ray. Answers the geometry-set bit.
    int SetPunkteZeiger(CPunkt** ppPunkte, int n, bool bVorwaerts, bool bSchliessen, int nArg);
    int SetPunkteArray(const CPunkt* pPunkte, int n, bool bVorwaerts, bool bSchliessen, int nArg);
    // The curves nVon..nBis (0: to the end) themselves become the area's curves, on the plane given
    // or the outer curve's Newell plane. 1 for no curves.
    int SetKurven(CRefObjectArray<CKurve>& kurven, CObjEbene* pEbene, int nVon, int nBis, int nArg);
    // A new outer curve takes over k's edges as the set holds them; pNormale stands in for the
    // normal of a curve without an area (none: 0).
    int SetKurve(CKurve& k, const CPunkt* pNormale, int nArg);
    // The whole plane: an empty outer curve, the area infinite.
    int SetEbene(const CEbene& e, int nArg);
    // Appends one curve of the edges of a loop; state bounded. Whether the loop has an area.
    int SetKantenZeiger(CObjKante** ppKanten, int n, void* pArg);
    // Loops of consecutive edges: the first the outer curve (its normal turned unless bVorwaerts),
    // the others holes. 1, or 0 with one empty curve left.
    int SetKanten(CObjKanteArray& kanten, bool bVorwaerts, int nArg);
    // The loops of a face of the polygon booleans, each cut edge made a segment of the set; the
    // edges then take over the attributes of the model edges the cut edges came from.
    int SetAusFlaeche(const KantenFlaeche& f, int nArg);
    // Edge j of curve i takes the attributes of cut edge j of loop i; 1 when all took them.
    virtual int DataTransfer(const KantenFlaeche& f);
    // The boundary as a face of the polygon booleans: a loop per curve, a cut edge per edge (read
    // along its curve) naming it as its source. 0 when the description could not be made.
    int GetKantenFlaeche(KantenFlaeche& f) const;
    // Whether e2 follows e1 when either or both are turned (the flags tell which).
    static BOOL KantenVerbunden(const CObjKante* e1, const CObjKante* e2, bool& bDreheErste,
                                bool& bDreheZweite);
    // A hole through the points, run against the outer curve; the area shrinks by it.
    int AddLochAusPunkten(CRefObjectArray<CObjPunkt>& punkte);

    // ---- Copying, holes and sets (FlaecheKopie.cpp) ----
    // Takes over copies of the source's curves, its plane, area, state and user attributes; 1 when
    // done. A failure, or a source without a plane, leaves this area as it was.
    virtual int Kopiere(const CFlaeche& quelle);
    // Takes the source's geometry curve by curve (CKurve::Angleichen), curves added or removed to
    // match, then plane and area anew. 0 failed (geometry-set bit cleared); else 1 when curves were
    // added or removed or a reshape consumed old edges only in part, 2 otherwise, a moved outline
    // too: 2 says the copy went through, not that nothing changed. Without geometry it is Kopiere.
    int KopiereGeometrie(const CFlaeche* pQuelle, int nArg);
    // The image of this area under the map in ziel (a new area of this kind on this area's set
    // unless ziel holds one without geometry); the edge map lists the edges already moved. Whether
    // ziel holds an area.
    bool KopiereTransformiert(CAffineAbbildung* pAbbildung, CRefPointer<CFlaeche>& ziel,
                              CObjKanteArray* pKantenMap = nullptr);
    // A copy of the closed curve becomes a hole, run against the outer curve; the area shrinks by
    // it. 0 for an empty curve, one without an area, or an area without curves.
    int AddLoch(const CKurve& k);
    // The same for a hole given as edges.
    int AddLochAusKanten(CObjKanteArray& kanten);
    // Takes the hole out, emptied; the area grows by it. 0 when it is no hole of this area.
    int EntferneLoch(CKurve* pLoch);
    // Puts the area on another set, its edges replaced by their equals there (through the map, or
    // one made from the old set). 1 when every curve moved.
    int SetGeoSet(CGeoSet* pNeu, CTMergeMap<CObjKante>* pKantenMap = nullptr);
    // Puts the area on a new set of its set's kind that holds copies of its own edges alone: the
    // areas it shared edges with bound them alone from now on. 1 when every curve moved; 0 when an
    // edge cannot be copied, the area then staying on its set.
    int NimmEigenesSet();
    // Every curve of the array from nVon on that lies inside this area becomes a hole of it and
    // leaves the array.
    void UebernimmLoecher(CRefObjectArray<CKurve>& kurven, int nVon);
    // A solid's face takes the set's equal edges for those that bound no other curve.
    void VerschmelzeKanten();

    // ---- Measures ----
    // Newell normal and area over the start points of the curve's edges read along it.
    static BOOL KurvenNormale(const CKurve& k, CPunkt& normale, double& dInhalt);
    // Newell area of curve i (cyclic); 0 without curves.
    double KurvenInhalt(int i) const;
    // Sum of the hole areas not below dMinimum.
    double LochInhalt(const double& dMinimum) const;
    double BerechneInhalt();

    // ---- Geometry (FlaecheGeometrie.cpp) ----
    // Recomputes both areas; whether the other one is larger.
    bool IsKleinerAls(CFlaeche& andere);
    // Centroid of the outer curve (holes ignored); false and (0, 0, 0) for no or a zero area.
    bool GetSchwerpunkt(CPunkt& s) const;
    // Azimuth of the plane's level lines and its slope, in radians; 0 without a plane.
    double GetHorizontalWinkel() const;
    double GetNeigungswinkel() const;
    void Verschiebe(CPunkt v);
    void VerschiebeNormal(double a);
    // Maps plane and curves, each shared point once; a curve that fails rolls the earlier ones back.
    virtual int Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pPunkte);
    // Reverses every curve and the plane; 0 when the geometry is not set.
    int Umdrehen();
    // Moves a boundary edge parallel by a distance (or by a vector), its neighbours following.
    int VerschiebeKante(CObjKante* pKante, double dAbstand, CObjKante** ppNeu);
    int VerschiebeKante(CObjKante* pKante, double dAbstand);
    int VerschiebeKanteUm(CObjKante* pKante, CPunkt v, CObjKante** ppNeu);
    int VereinigeKanten();
    // The simplification hook: a kind of area that may drop detail of its boundary does so; TRUE.
    virtual BOOL Vereinfache() { return TRUE; }
    // The head pattern of a member end on the edge, taken from the area across it: the slope of
    // the line that area makes with the vertical plane along the carrier plane's reference
    // direction (radians), turned to the carrier plane's direction, as one free-angle cut made by
    // the model's maker (KopfMusterHersteller.h; null with the kernel alone). Null and FALSE when
    // the edge does not bound this area's outer curve, nothing lies across it or the planes run
    // parallel.
    BOOL GetKopfMusterAnKante(CRefPointer<CKopfMuster>& ergebnis, const CObjKante& kante,
                              double dBezugsRichtung, double dRichtung) const;

    // The area on the other side of edge n.
    bool GetNachbarFlaeche(int n, CFlaeche*& pNachbar) const;
    // The edge (read along its curve) that best matches the segment a→b; its match value into pWert.
    CKante* FindeKante(const CPunkt& a, const CPunkt& b, double* pWert) const;
    // The same among edges with a neighbouring area on their other side as seen from pBezug.
    CKante* FindeKanteMitNachbar(CFlaeche* pBezug, const CPunkt& a, const CPunkt& b, double* pWert) const;
    CKante* FindeKanteBeidseitig(const CPunkt& a, const CPunkt& b, double* pWert) const;
    // 1 for the same midpoint and direction, falling towards 0 the less a→b matches k.
    double Aehnlichkeit(const CPunkt& a, const CPunkt& b, CObjKante* k) const;

    // ---- Cutting a line with the area (FlaecheGeradenSchnitt.cpp) ----
    // Boundary crossings of the half-line p + s·d, s > 0, and with ppListe the classified cut points
    // of the whole line (a new list when *ppListe is null); −1 when p lies on the boundary.
    int SchneideGerade(const CPunkt& p, const CPunkt& d, CSchnittList** ppListe) const;
    // 1 inside, 0 outside or off the plane, negative on the boundary or undecidable.
    int IsInnen(const CPunkt& p) const;
    // Where k pierces the plane into q; whether q is inside (IsInnen), 0 without a piercing point.
    int DurchstossPunkt(CPunkt& q, const CKante& k, int nOption) const;
    // The same with the segment lengthened by dZugabe at both ends.
    int DurchstossPunktVerlaengert(CPunkt& q, const CKante& k, double dZugabe) const;
    // The pieces of segment k inside the area, appended as new edges; 1 when there is one.
    int SchneideKante(const CKante& k, CRefObjectArray<CObjKante>& teile) const;

    // The segments where this area and another meet on their planes' common line. nModus 0: the
    // boundary edges of both are split there and only meeting segments off the boundary are
    // returned; 1: the split edges as well; 2: split, every meeting segment; 3: no splitting, every
    // meeting segment. 0 when the planes do not meet.
    int SchneideFlaeche(CFlaeche& andere, CRefObjectArray<CObjKante>& ergebnis, int nModus);

    // ---- Intersection and difference with another coplanar area (FlaecheSchnittUtility.cpp) ----
    // Append new areas of this kind: this area ∩ the other, or this area − the other. Two bounded
    // polygons go through the polygon booleans, any other pair through the area cutting. 0 when
    // nothing could be computed (an empty area, a failed cut); an operation that ran may append
    // nothing. Both areas are left as they were.
    int Schnittmenge(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis);
    int Differenz(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis);
    // Schnittmenge, 0 when either area is empty.
    int Verschneide(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis);
    // Schnittmenge whose result edges remember the edges of both areas they lie on: two bounded
    // polygons hand their edges' attributes to the result (CObjKante::UebernimmAttribute), whose
    // areas take this area's user info. 0 for a null or empty area.
    int SchneideMitFlaeche(CFlaeche* pAndere, CRefObjectArray<CFlaeche>& ergebnis);

    // The stored-object part, version 1, area, state, plane, set, curves, owner solid.
    void Serialize(CArchive& ar) override;

protected:
    void Initialisiere();
    // Appends a curve that this area owns from now on.
    void AddKurve(CKurve* pKurve);
    // Takes curves nVon..nBis out, the last first; they forget their owner.
    void EntferneKurven(int nVon, int nBis);
    // Puts the curve in the place of the outer curve, or makes it the first.
    void SetzeAussenKurve(CKurve* pKurve);
    // The builders' end: state update, owners, validation hook; the geometry-set bit.
    int Abschliessen(int nArg);
    // Appends the closed polygon of shared points with its plane and area; FALSE without an area.
    BOOL HaengePolygonAn(CRefObjectArray<CObjPunkt>& punkte);
    void SetPunkteIntern(CPunkt** ppPunkte, int n, bool bSchliessen);
    // Makes the curve name each of its edges, taking equal edges of the set where one is taken.
    void VerknuepfeKanten(CKurve& k);
    // The loops of the edge list as curves; 1, or 0 with one empty curve left.
    int SetKantenIntern(CObjKanteArray& kanten, bool bVorwaerts);

    // ---- Geometry helpers (FlaecheGeometrie.cpp) ----
    // Maps curves 1 … nFehler − 1 back; when that fails too, the geometry is given up as defective.
    void RollBackTransformation(const CAffineAbbildung& abbildung, int nFehler);
    // Plane dropped, holes removed, state updated, area 0.
    void VerwerfeGeometrie(bool bDefekt);
    // The curve holding k itself, else one with an edge overlapping k.
    CKurve* FindeKurveMitKante(const CKante* k) const;
    // Moves the edge on the curve that holds it by verschiebe(curve) and then checks the area and
    // its content anew; a move shorter than the tolerance leaves the area as it is.
    template <class Schritt> int VerschiebeKanteAufKurve(CObjKante* pKante, double dWeg, Schritt verschiebe);
    CKante* FindeKanteUnter(const CPunkt& a, const CPunkt& b, double* pWert, bool bMitNachbar,
                            const CFlaeche* pBezug) const;

    double m_dInhalt = 0.0;
    WORD m_nStatus = StatusLeer;
    CRefPointer<CObjEbene> m_pEbene;
    // Watched like a curve's edges (GefuegeBeobachter.h).
    CBeobachteteListe<CKurve> m_kurven;
    CRefPointer<CGeoSet> m_pGeoSet;
    // The owning solid; the solids subsystem gives it its class.
    CPtr<CRefObject> m_pMultiPlane;
};
DECLARE_RUNTIME_CLASS_OF(CFlaeche)
