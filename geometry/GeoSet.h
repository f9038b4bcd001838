// CGeoSet: the shared pool of corner points and edges of one body or group of areas. Asked for a
// point or an edge, it hands back the equal object it already holds, so that neighbouring faces
// share their corners and edges and the topology follows from the geometry within the tolerance.
#pragma once

#include "core/RefObjectArray.h"
#include "core/store/HashSet.h"
#include "geometry/MergeMap.h"
#include "geometry/ObjKante.h"

class CGeoSetIndex;

class CGeoSet : public CRefObject
{
    DECLARE_SERIAL(CGeoSet)
public:
    // The sizes of every set the system makes directly: buckets and pool block nodes.
    static constexpr int nStandardHashSize = 17;
    static constexpr int nStandardBlockSize = 10;

    explicit CGeoSet(int nHashSize = nStandardHashSize, int nBlockSize = nStandardBlockSize);

    // A new edge of the set's kind like e on copies of e's objects merged into the point set; not
    // entered. Null for an edge that is not valid.
    virtual CObjKante* CopyKante(CObjKante* e);
    // The set's kind of edge on a and b; nothing is entered.
    virtual CObjKante* CreateKante(int nTyp, const CPunktRef& a, const CPunktRef& b);
    // The set's edge equal to e, turned to run like e; e is neither entered nor deleted.
    virtual CObjKante* AddKante(CObjKante* e);
    // The set's point equal to p, or a new copy of p entered.
    virtual CObjPunkt* AddPunkt(const CPunkt& p);
    // A new copy of p entered without looking for an equal one.
    virtual CObjPunkt* InsertPunkt(const CPunkt& p);
    virtual CGeoSet* CreateGeoSet(int nHashSize, int nBlockSize);

    CTHashSet<CObjKante>& GetKantenSet() { return m_kanten; }
    CTHashSet<CObjPunkt>& GetPunktSet() { return m_punkte; }
    // Edge set to nHashSize buckets and blocks of nBlockSize, point set to twice each; 0 keeps.
    void SetHashSize(int nHashSize, int nBlockSize);
    // Removes unreferenced edges, then points; returns how many.
    int RemoveUnused();
    BOOL RemoveKante(CObjKante* e);
    // Replaces every element of the array by the set's equal point.
    void SharePunkte(CRefObjectArray<CObjPunkt>& punkte);

    // Enters e without looking for an equal edge.
    CObjKante* InsertKante(CObjKante* e);
    CObjKante* InsertStrecke(const CPunktRef& a, const CPunktRef& b);
    // Enters neu, or returns the equal edge turned to run like neu and deletes neu.
    CObjKante* ShareKante(CObjKante* neu);
    // A new edge of the set's kind on the set's points equal to a and b; not entered.
    CObjKante* BuildKante(int nTyp, const CPunkt& a, const CPunkt& b);
    // Replaces e's two objects by the set's equal points.
    void ShareEndpunkte(CObjKante* e);

    CObjKante* ShareStrecke(const CPunkt& p1, const CPunkt& p2);
    CObjKante* ShareGerade(const CPunkt& p, const double& dAzimut, const double& dElevation);
    CObjKante* ShareHalbgerade(const CPunkt& p, const double& dAzimut, const double& dElevation, BOOL bEnde);
    CObjKante* ShareKante(const CKante& k);
    CObjKante* InsertStrecke(const CPunkt& p1, const CPunkt& p2);
    CObjKante* InsertGerade(const CPunkt& p, const double& dAzimut, const double& dElevation);
    CObjKante* InsertHalbgerade(const CPunkt& p, const double& dAzimut, const double& dElevation, BOOL bEnde);
    CObjKante* InsertKante(const CKante& k);

    // An edge from b to a whose backward link is free, turned round to run from a to b; failing
    // that, a segment that already runs from a to b with its forward link free and its backward
    // link held (a curve that let go of it leaves it so).
    CObjKante* FindGegenkante(CObjPunkt* a, CObjPunkt* b);
    // FindGegenkante, else a new segment from a to b, entered.
    CObjKante* GetKante(CObjPunkt* a, CObjPunkt* b);

    // Copies every point of another point set into this one (nModus 1: merging with equal points);
    // the map of source to target points goes to the caller when asked for. Returns the source's
    // point count. A failure takes the copies nobody holds yet out again and passes on.
    int SharePunkteAus(CTHashSet<CObjPunkt>* pQuelle, CTMergeMap<CObjPunkt>** ppMap, int nModus);
    // Copies every point and edge of another set into this one, merging edges with bMerge. Returns
    // the source's edge count.
    int ShareAus(CGeoSet* pQuelle, CTMergeMap<CObjKante>** ppMap, BOOL bMerge);

    // The point set, then the edge set; no version word.
    void Serialize(CArchive& ar) override;

private:
    // The edge's kind, its start and its second object (end point or unit direction).
    struct KantenBauplan
    {
        int nTyp;
        CPunkt start;
        CPunkt zweites;
    };
    static KantenBauplan Bauplan(const CKante& k);
    // A copy of p with the edge-end bit, merged into the point set.
    CPunktRef GeteilterPunkt(const CPunkt& p);

    // Merges p into the point set, through the index while a builder holds one.
    CObjPunkt* PunktVereinigen(CObjPunkt* p);
    // Merges e into the edge set, likewise.
    CObjKante* KanteVereinigen(CObjKante* e);
    // How an edge can serve FindGegenkante (a, b); the opposite one comes first.
    enum class Gegenkante
    {
        Keine,
        Gegenlaeufig,
        Gleichlaufend
    };
    static Gegenkante GegenkantenArt(const CObjKante& e, const CObjPunkt* a, const CObjPunkt* b);
    // The answer from the first opposite and the first running edge of the walk: the opposite one
    // turned round, else the running one as it is.
    static CObjKante* NimmGegenkante(CObjKante* pGegenlaeufig, CObjKante* pGleichlaufend);
    // FindGegenkante as a walk over the whole edge set.
    CObjKante* GegenkanteSuchen(CObjPunkt* a, CObjPunkt* b);

    // Member sets, whose elements this set holds. Destroyed in reverse order: the points leave their
    // set first, then the edges die.
    CTHashSet<CObjKante> m_kanten;
    CTHashSet<CObjPunkt> m_punkte;
    // The index of a builder that asks many questions at once (CGeoSetIndex), while it lives.
    CGeoSetIndex* m_pIndex = nullptr;
    friend class CGeoSetIndex;
};
DECLARE_RUNTIME_CLASS_OF(CGeoSet)
