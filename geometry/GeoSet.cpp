/*
 * Pools points and edges so that equal geometry ends up as one object. Coordinates are first
 * turned into pooled points, an edge is built on those, and the edge is then either merged with an
 * equal one (the Share and Add calls) or entered as it is (the Insert calls). Merging goes through
 * m_pIndex while one is attached and straight to the hash sets otherwise. A merge may answer with
 * another object than the one passed in, so callers must go on with the returned pointer. Edges
 * hold their points, which is why clean-up takes edges first.
 */
#include "geometry/GeoSet.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/SetElemente.h"
#include "platform/base/Archive.h"

#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CGeoSet, CRefObject, 1)

namespace
{
// Sizes must lie between 0 and 65535, because the cast keeps only the low 16 bits.
WORD Groesse(int n)
{
    return static_cast<WORD>(n);
}
} // namespace

CGeoSet::CGeoSet(int nHashSize, int nBlockSize)
    : m_kanten(Groesse(nHashSize), Groesse(nBlockSize), this),
      m_punkte(Groesse(nHashSize), Groesse(nBlockSize), this)
{
}

CGeoSet* CGeoSet::CreateGeoSet(int nHashSize, int nBlockSize)
{
    return new CGeoSet(nHashSize, nBlockSize);
}

// The only place in this class that constructs an edge. BuildKante, CopyKante and InsertStrecke
// all come through here, so an override changes the kind of edge they produce.
CObjKante* CGeoSet::CreateKante(int nTyp, const CPunktRef& a, const CPunktRef& b)
{
    return new CObjKante(a, b, nTyp);
}

// Hands back a counted reference, so that a point just entered, which nothing else holds yet,
// stays held until the edge is built on it.
CPunktRef CGeoSet::GeteilterPunkt(const CPunkt& p)
{
    CPunktRef kopie(new CObjPunkt(p));
    kopie->SetKantenEnde(TRUE);
    kopie = PunktVereinigen(kopie); // a copy not taken in dies here
    return kopie;
}

// A result other than p means that p was not entered and is still the caller's to dispose of.
CObjPunkt* CGeoSet::PunktVereinigen(CObjPunkt* p)
{
    return m_pIndex ? m_pIndex->PunktVereinigen(p) : m_punkte.AddUnique(p);
}

CObjKante* CGeoSet::KanteVereinigen(CObjKante* e)
{
    return m_pIndex ? m_pIndex->KanteVereinigen(e) : m_kanten.AddUnique(e);
}

// A point just entered may have no holder yet; until the caller takes a reference, RemoveUnused
// would take it out again.
CObjPunkt* CGeoSet::AddPunkt(const CPunkt& p)
{
    CObjPunkt* pNeu = new CObjPunkt(p);
    CObjPunkt* pErgebnis = PunktVereinigen(pNeu);
    if (pErgebnis != pNeu)
        delete pNeu;
    return pErgebnis;
}

CObjPunkt* CGeoSet::InsertPunkt(const CPunkt& p)
{
    CObjPunkt* pNeu = new CObjPunkt(p);
    m_punkte.Add(pNeu);
    return pNeu;
}

CObjKante* CGeoSet::BuildKante(int nTyp, const CPunkt& a, const CPunkt& b)
{
    const CPunktRef start = GeteilterPunkt(a);
    const CPunktRef ende = GeteilterPunkt(b);
    CObjKante* e = CreateKante(nTyp, start, ende);
    // Tested after the ends were merged, because two ends within the tolerance of each other may
    // by now be one and the same point.
    if (!e->IsValid())
    {
        delete e;
        return nullptr;
    }
    return e;
}

CObjKante* CGeoSet::CopyKante(CObjKante* e)
{
    if (e == nullptr || !e->IsValid())
        return nullptr;
    const CPunktRef start = GeteilterPunkt(*e->GetAnfangsPunkt());
    const CPunktRef zweites = GeteilterPunkt(*e->GetZweitesObjekt());
    return CreateKante(e->GetArt(), start, zweites);
}

CObjKante* CGeoSet::InsertKante(CObjKante* e)
{
    m_kanten.Add(e);
    return e;
}

CObjKante* CGeoSet::InsertStrecke(const CPunktRef& a, const CPunktRef& b)
{
    return InsertKante(CreateKante(CKante::Strecke, a, b));
}

CObjKante* CGeoSet::ShareKante(CObjKante* neu)
{
    // Lets the null that BuildKante returns for an invalid edge pass through to the caller.
    if (neu == nullptr)
        return nullptr;
    CObjKante* r = KanteVereinigen(neu);
    if (r == neu)
        return neu;
    // Equal edges may run opposite ways, and only the sign counts: directions (1,0,0) and (-1,0,0)
    // give -1, so r is turned. This changes the pooled edge itself, so its other holders see it
    // turned too. neu is still needed here and is deleted afterwards.
    if (neu->GetRichtung().Skalarprodukt(r->GetRichtung()) < 0.0)
        r->Umdrehen();
    delete neu;
    return r;
}

CObjKante* CGeoSet::AddKante(CObjKante* e)
{
    if (e == nullptr || !e->IsValid())
        return nullptr;
    CObjKante* c = CopyKante(e);
    CObjKante* r = KanteVereinigen(c);
    if (r != c)
    {
        delete c;
        // Equal segments may match with their corners swapped, so differing starts show an
        // opposite run: for e from A to B and r from B to A, r is turned. Lines and rays are
        // compared by direction instead. The comparison uses e, since the copy is already gone.
        const bool bUmdrehen = e->IsStrecke() ? *e->GetAnfangsPunkt() != *r->GetAnfangsPunkt()
                                              : e->GetRichtung() != r->GetRichtung();
        if (bUmdrehen)
            r->Umdrehen();
    }
    return r;
}

void CGeoSet::ShareEndpunkte(CObjKante* e)
{
    // The start is handed to e before the end is looked up, so a newly entered point is held at
    // once. AddPunkt works on a copy of the coordinates, so e's old point may go when it is
    // replaced.
    CObjPunkt* pStart = AddPunkt(*e->GetAnfangsPunkt());
    e->SetAnfangsPunkt(pStart);
    CObjPunkt* pEnde = AddPunkt(*e->GetZweitesObjekt());
    e->SetEndPunkt(pEnde);
}

// Dereferences the edge's points, so callers check IsValid first. The plan holds values, not
// pointers into k.
CGeoSet::KantenBauplan CGeoSet::Bauplan(const CKante& k)
{
    return {k.GetArt(), *k.GetAnfangsPunkt(), k.IsStrecke() ? CPunkt(*k.GetEndPunkt()) : k.GetRichtung()};
}

namespace
{
// The unit direction of a line or ray, with neither position nor edge-end bit.
CPunkt Richtung(double dAzimut, double dElevation)
{
    return CPunkt(1.0, dAzimut, dElevation, TRUE, FALSE);
}
} // namespace

CObjKante* CGeoSet::ShareStrecke(const CPunkt& p1, const CPunkt& p2)
{
    return ShareKante(BuildKante(CKante::Strecke, p1, p2));
}

CObjKante* CGeoSet::ShareGerade(const CPunkt& p, const double& dAzimut, const double& dElevation)
{
    return ShareKante(BuildKante(CKante::Gerade, p, Richtung(dAzimut, dElevation)));
}

CObjKante* CGeoSet::ShareHalbgerade(const CPunkt& p, const double& dAzimut, const double& dElevation,
                                    BOOL bEnde)
{
    // bEnde selects only the kind of ray; p and the direction are passed on unchanged in both
    // cases.
    return ShareKante(
        BuildKante(bEnde ? CKante::HalbgeradeBis : CKante::HalbgeradeAb, p, Richtung(dAzimut, dElevation)));
}

CObjKante* CGeoSet::ShareKante(const CKante& k)
{
    if (!k.IsValid())
        return nullptr;
    const KantenBauplan plan = Bauplan(k);
    return ShareKante(BuildKante(plan.nTyp, plan.start, plan.zweites));
}

CObjKante* CGeoSet::InsertStrecke(const CPunkt& p1, const CPunkt& p2)
{
    return InsertKante(BuildKante(CKante::Strecke, p1, p2));
}

CObjKante* CGeoSet::InsertGerade(const CPunkt& p, const double& dAzimut, const double& dElevation)
{
    return InsertKante(BuildKante(CKante::Gerade, p, Richtung(dAzimut, dElevation)));
}

CObjKante* CGeoSet::InsertHalbgerade(const CPunkt& p, const double& dAzimut, const double& dElevation,
                                     BOOL bEnde)
{
    return InsertKante(
        BuildKante(bEnde ? CKante::HalbgeradeBis : CKante::HalbgeradeAb, p, Richtung(dAzimut, dElevation)));
}

CObjKante* CGeoSet::InsertKante(const CKante& k)
{
    if (!k.IsValid())
        return nullptr;
    const KantenBauplan plan = Bauplan(k);
    return InsertKante(BuildKante(plan.nTyp, plan.start, plan.zweites));
}

CObjKante* CGeoSet::FindGegenkante(CObjPunkt* a, CObjPunkt* b)
{
    return m_pIndex ? m_pIndex->FindGegenkante(a, b) : GegenkanteSuchen(a, b);
}

// Compares points by address, not by position, so a and b must be the very objects the edges stand
// on. A segment from a to b with both links free counts as Keine, because the running case
// requires the backward link to be held.
CGeoSet::Gegenkante CGeoSet::GegenkantenArt(const CObjKante& e, const CObjPunkt* a, const CObjPunkt* b)
{
    if (e.GetZweitesObjekt() == a && e.GetAnfangsPunkt() == b && e.GetKurveRueckwaerts() == nullptr)
        return Gegenkante::Gegenlaeufig;
    if (e.IsStrecke() && e.GetAnfangsPunkt() == a && e.GetZweitesObjekt() == b &&
        e.GetKurveVorwaerts() == nullptr && e.GetKurveRueckwaerts() != nullptr)
        return Gegenkante::Gleichlaufend;
    return Gegenkante::Keine;
}

// Turns the opposite edge round in place, so it must be called only once the choice is final. With
// neither edge given, the answer is null.
CObjKante* CGeoSet::NimmGegenkante(CObjKante* pGegenlaeufig, CObjKante* pGleichlaufend)
{
    if (pGegenlaeufig == nullptr)
        return pGleichlaufend;
    pGegenlaeufig->Umdrehen();
    return pGegenlaeufig;
}

CObjKante* CGeoSet::GegenkanteSuchen(CObjPunkt* a, CObjPunkt* b)
{
    // The chains are walked in place, without a copy of the set: the walk ends before the one edge
    // it takes is changed.
    CObjKante* pGleichlaufend = nullptr;
    for (UINT nBucket = 0; nBucket < m_kanten.GetBucketCount(); ++nBucket)
        for (const CHashSetNode* pNode = m_kanten.GetBucketHead(nBucket); pNode; pNode = pNode->m_pNext)
        {
            auto* e = static_cast<CObjKante*>(pNode->m_pElement);
            switch (GegenkantenArt(*e, a, b))
            {
            case Gegenkante::Gegenlaeufig:
                return NimmGegenkante(e, nullptr);
            case Gegenkante::Gleichlaufend:
                // Keeps the first running edge but walks on, because an opposite edge found later
                // still takes precedence.
                if (pGleichlaufend == nullptr)
                    pGleichlaufend = e;
                break;
            case Gegenkante::Keine:
                break;
            }
        }
    return pGleichlaufend;
}

CObjKante* CGeoSet::GetKante(CObjPunkt* a, CObjPunkt* b)
{
    if (a == nullptr || b == nullptr)
        return nullptr;
    CObjKante* e = nullptr;
    try
    {
        e = FindGegenkante(a, b);
        // The new segment is entered without merging, so it stays separate from an equal segment
        // whose links did not fit.
        if (e == nullptr)
            e = InsertStrecke(CPunktRef(a), CPunktRef(b));
    }
    catch (...)
    {
        // Answers the edge found or made so far, or null, which its callers test.
        DropCaughtException();
    }
    return e;
}

void CGeoSet::SetHashSize(int nHashSize, int nBlockSize)
{
    m_kanten.SetHashSize(Groesse(nHashSize), Groesse(nBlockSize));
    // Sizes 17 and 10 give the point set 34 buckets and blocks of 20. Zero doubled is still zero
    // and keeps the current size, and the doubled value must also fit into a WORD.
    m_punkte.SetHashSize(Groesse(2 * nHashSize), Groesse(2 * nBlockSize));
}

namespace
{
// Takes out every element that nobody holds. While a project archive is open it is parked for
// release, since the archive may still refer to it; otherwise it dies here, giving back its own
// points, so that the point pass that follows the edge pass finds them unheld.
template <class T> int EntferneUngenutzte(CTHashSet<T>& set)
{
    int nEntfernt = 0;
    for (T* p : SetElemente(set))
    {
        if (p->m_nRefCount != 0)
            continue;
        ++nEntfernt;
        if (g_bArchiveOpen)
        {
            // RemoveNoDelete leaves the object alive for parking, whereas Remove in the other
            // branch ends it.
            set.RemoveNoDelete(p);
            g_DeferredRelease.Add(p);
        }
        else
            set.Remove(p);
    }
    return nEntfernt;
}
} // namespace

int CGeoSet::RemoveUnused()
{
    // A statement of its own, because the operands of + have no fixed order of evaluation, and
    // points become unheld only once their edges have died.
    const int nKanten = EntferneUngenutzte(m_kanten);
    return nKanten + EntferneUngenutzte(m_punkte);
}

BOOL CGeoSet::RemoveKante(CObjKante* e)
{
    return e != nullptr && m_kanten.Remove(e) != 0;
}

void CGeoSet::SharePunkte(CRefObjectArray<CObjPunkt>& punkte)
{
    try
    {
        // Runs from the top index down, so of two equal points at 0 and 3 with none pooled yet,
        // the one at 3 enters the set and slot 0 is then pointed at it.
        for (int i = punkte.GetUpperBound(); i >= punkte.m_nBase; --i)
        {
            CObjPunkt* p = punkte.GetAt(i);
            if (p == nullptr)
                continue;
            // Both flags are set before merging, because p itself, not a copy, may become the
            // pooled point.
            p->SetPosition(TRUE);
            p->SetKantenEnde(TRUE);
            CObjPunkt* r = PunktVereinigen(p);
            if (r != p)
                punkte.SetAt(i, r);
        }
    }
    catch (...)
    {
        // The points merged so far stay shared; the others keep their own objects.
        DropCaughtException();
    }
}

namespace
{
// Takes the copies that nobody holds yet out of the set again.
template <class T> void NimmUngehalteneHeraus(CTHashSet<T>& set, const std::vector<T*>& kopien)
{
    for (T* p : kopien)
        if (set.Contains(p) && p->m_nRefCount == 0)
            set.Remove(p);
}

// Hands the map to the caller or frees it.
template <class T> void UebergibKarte(std::unique_ptr<CTMergeMap<T>> karte, CTMergeMap<T>** ppMap)
{
    if (ppMap != nullptr)
        *ppMap = karte.release();
}
} // namespace

int CGeoSet::SharePunkteAus(CTHashSet<CObjPunkt>* pQuelle, CTMergeMap<CObjPunkt>** ppMap, int nModus)
{
    const int nAnzahl = static_cast<int>(pQuelle->GetAnzahl());
    // The set already holds its own points, so without a map to fill there is nothing to do.
    if (pQuelle == &m_punkte && ppMap == nullptr)
        return nAnzahl;
    auto karte = std::make_unique<CTMergeMap<CObjPunkt>>(static_cast<UINT>(nAnzahl));
    std::vector<CObjPunkt*> kopien;
    try
    {
        for (CObjPunkt* s : SetElemente(*pQuelle))
        {
            CObjPunkt* c = new CObjPunkt(static_cast<const CPunkt&>(*s));
            CObjPunkt* r = c;
            if (nModus == 1)
                r = PunktVereinigen(c);
            else
                m_punkte.Add(c);
            // A copy that lost the merge is freed at once; only copies really entered are listed
            // for the rollback below.
            if (r != c)
                delete c;
            else
                kopien.push_back(c);
            // Several source points may map to one target: two that both merge with the same
            // pooled point get the same r.
            karte->Setze(s, r);
        }
    }
    catch (...)
    {
        NimmUngehalteneHeraus(m_punkte, kopien);
        throw;
    }
    UebergibKarte(std::move(karte), ppMap);
    return nAnzahl;
}

int CGeoSet::ShareAus(CGeoSet* pQuelle, CTMergeMap<CObjKante>** ppMap, BOOL bMerge)
{
    const int nAnzahl = static_cast<int>(pQuelle->m_kanten.GetAnzahl());
    if (pQuelle == this && ppMap == nullptr)
        return nAnzahl;
    auto karte = std::make_unique<CTMergeMap<CObjKante>>(static_cast<UINT>(nAnzahl));
    if (pQuelle == this)
    {
        // Sharing a set with itself copies nothing: every edge maps to itself, whatever bMerge
        // says.
        for (CObjKante* e : SetElemente(m_kanten))
            karte->Setze(e, e);
        UebergibKarte(std::move(karte), ppMap);
        return nAnzahl;
    }
    CTMergeMap<CObjPunkt>* pPunktKarte = nullptr;
    // Points are always merged here, even without bMerge, which governs the edges alone.
    SharePunkteAus(&pQuelle->m_punkte, &pPunktKarte, 1);
    const std::unique_ptr<CTMergeMap<CObjPunkt>> punktKarte(pPunktKarte);
    std::vector<CObjKante*> kopien;
    try
    {
        for (CObjKante* e : SetElemente(pQuelle->m_kanten))
        {
            CObjPunkt* pStart = punktKarte->Lookup(e->GetAnfangsPunkt());
            CObjPunkt* pEnde = punktKarte->Lookup(e->GetZweitesObjekt());
            // Freed by the guard when setting its ends fails before it is entered.
            std::unique_ptr<CObjKante> kopie(CopyKante(e));
            // An edge that cannot be copied gets no map entry, though the returned count still
            // includes it.
            if (!kopie)
                continue;
            // CopyKante has searched for the ends itself; setting them from the map puts the edge
            // on exactly the points recorded there, where a fresh search could pick another one
            // within the tolerance.
            kopie->SetAnfangsPunkt(pStart);
            kopie->SetEndPunkt(pEnde);
            // The guard lets go before the edge is entered, since it would otherwise free a pooled
            // edge at the end of the pass.
            CObjKante* r = kopie.release();
            CObjKante* l = r;
            if (bMerge)
                l = KanteVereinigen(r);
            else
                m_kanten.Add(r);
            if (l != r)
                delete r;
            else
                kopien.push_back(r);
            karte->Setze(e, l);
        }
    }
    catch (...)
    {
        // Edges go before points: a removed edge gives back its points, and only then can their
        // counts be 0.
        NimmUngehalteneHeraus(m_kanten, kopien);
        // The points copied for the edges go with them when nothing else holds them.
        std::vector<CObjPunkt*> punkte;
        for (CObjPunkt* s : SetElemente(pQuelle->m_punkte))
            if (CObjPunkt* p = punktKarte->Lookup(s))
                punkte.push_back(p);
        NimmUngehalteneHeraus(m_punkte, punkte);
        throw;
    }
    UebergibKarte(std::move(karte), ppMap);
    return nAnzahl;
}

void CGeoSet::Serialize(CArchive& ar)
{
    // The same sequence serves storing and loading, so changing the order of these calls changes
    // the stored format.
    CRefObject::Serialize(ar);
    m_punkte.Serialize(ar);
    m_kanten.Serialize(ar);
}
