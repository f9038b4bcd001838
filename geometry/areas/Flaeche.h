// CFlaeche: the planar area of the kernel, a region of one plane bounded by an outer curve and any
// number of holes. Its corners and edges are shared objects of a point/edge set that neighbouring
// areas (the faces of one body) share, so that a common edge is one object for both.
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/UserInfo.h"
#include "geometry/GeoSet.h"
#include "geometry/ObjEbene.h"
#include "geometry/curves/Kurve.h"

#include <cfloat>

class CAffineAbbildung;
class CSchnittList;
struct TransformStruct;

class CFlaeche : public CGraphObj, public CUserInfo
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
    double GetUrsprungsAbstand() const;
    CGeoSet* GetGeoSet() const { return m_pGeoSet; }
    CTGeoHashSet<CObjKante>& GetKantenSet() const;
    CRefObject* GetMultiPlane() const { return m_pMultiPlane; }
    BOOL SetMultiPlane(CRefObject* pMultiPlane);

    // Detaches and removes every curve, forgets the plane and the area.
    void Leeren();
    int ZuruecksetzenGeometrie();
    // Hands every curve's edges over to the outer curve of pAndere, then empties this area.
    void UebergebeKanten(CFlaeche* pAndere);

    // ---- Building (FlaecheAufbau.cpp) ----
    // One closed outer curve through the points, repeats removed (the caller's array too), reversed
    // unless bVorwaerts; plane and area from the Newell normal. 1 when the area is positive.
    int SetPunkteBereinigt(CRefObjectArray<CObjPunkt>& punkte, BOOL bVorwaerts);
    // A hole through the points, run against the outer curve; the area shrinks by it.
    int AddLochAusPunkten(CRefObjectArray<CObjPunkt>& punkte);

    // ---- Measures ----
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
    // The segments where this area and another meet; 0 when their planes do not meet. nModus 0
    // splits both boundaries at the meeting points and returns the segments not running along a
    // boundary edge, 1 adds the split edges, 2 splits and returns every segment, 3 only returns them.
    int SchneideFlaeche(CFlaeche& andere, CRefObjectArray<CObjKante>& ergebnis, int nModus);

    // Keep word, version 1, area, state, plane, set, curves, owner solid.
    void Serialize(CArchive& ar) override;

protected:
    void Initialisiere();
    // Appends a curve that this area owns from now on.
    void AddKurve(CKurve* pKurve);

    // ---- Geometry helpers (FlaecheGeometrie.cpp) ----
    // Maps curves 1 … nFehler − 1 back; when that fails too, the geometry is given up as defective.
    void RollBackTransformation(const CAffineAbbildung& abbildung, int nFehler);
    // Plane dropped, holes removed, state updated, area 0.
    void VerwerfeGeometrie(bool bDefekt);
    // The curve holding k itself, else one with an edge overlapping k.
    CKurve* FindeKurveMitKante(const CKante* k) const;
    void NachKantenverschiebung();
    CKante* FindeKanteUnter(const CPunkt& a, const CPunkt& b, double* pWert, bool bMitNachbar,
                            const CFlaeche* pBezug) const;

    double m_dInhalt = 0.0;
    WORD m_nStatus = StatusLeer;
    CRefPointer<CObjEbene> m_pEbene;
    CRefObjectArray<CKurve> m_kurven;
    CRefPointer<CGeoSet> m_pGeoSet;
    // The owning solid; the solids subsystem gives it its class.
    CPtr<CRefObject> m_pMultiPlane;
};
DECLARE_RUNTIME_CLASS_OF(CFlaeche)
