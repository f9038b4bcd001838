/*
 * Files shared objects in chained buckets whose nodes come from a pool, and treats the element's
 * own m_pSet pointer as the proof of membership. Add moves an object over from its former set,
 * while Merge first looks for an equal one nearby. Removals meet in RemoveNoDelete, which unlinks
 * the node, lowers the count and clears m_pSet; its callers then delete, park or re-file the
 * object. Loops that remove walk a copy from GetElemente, because unlinking rewrites the chains.
 */
#include "geometry/GeoHashSet.h"

#include "core/RefObjectArray.h"
#include "platform/base/Archive.h"

// Zero sizes fall back to the standard, so BucketVon never divides by zero and a new block always
// yields a node.
CGeoHashSet::CGeoHashSet(WORD nBuckets, WORD nBlock)
    : m_nBuckets(nBuckets != 0 ? nBuckets : nStandardBuckets), m_nBlock(nBlock != 0 ? nBlock : nStandardBlock)
{
}

CGeoHashSet::~CGeoHashSet()
{
    for (CRefObject* p : GetElemente())
        Remove(p);
}

// With a block size of 10, the first call allocates ten nodes, hands out pBlock[9], which was
// freed last, and leaves nine on the free list.
CGeoHashSet::Knoten* CGeoHashSet::NeuerKnoten(CRefObject* pElement, Knoten* pNaechster)
{
    if (m_pFrei == nullptr)
    {
        m_bloecke.push_back(std::make_unique<Knoten[]>(m_nBlock));
        Knoten* pBlock = m_bloecke.back().get();
        for (int i = 0; i < m_nBlock; ++i)
            GibKnotenFrei(&pBlock[i]);
    }
    Knoten* pKnoten = m_pFrei;
    // Must be read before the next line overwrites pNaechster, which links free nodes as well as
    // chained ones.
    m_pFrei = pKnoten->pNaechster;
    *pKnoten = {pElement, pNaechster};
    return pKnoten;
}

void CGeoHashSet::GibKnotenFrei(Knoten* pKnoten)
{
    pKnoten->pElement = nullptr;
    pKnoten->pNaechster = m_pFrei;
    m_pFrei = pKnoten;
}

CRefObject* CGeoHashSet::Add(CRefObject* pElement)
{
    if (pElement == nullptr || Contains(pElement))
        return nullptr;
    // An object has only one m_pSet, so it leaves its former set before it is filed here.
    if (pElement->m_pSet != nullptr)
        pElement->RemoveFromSet(); // its count is raised meanwhile, so it survives
    if (m_buckets.empty())
        m_buckets.assign(m_nBuckets, nullptr);
    Knoten*& pKopf = m_buckets[BucketVon(pElement)];
    pKopf = NeuerKnoten(pElement, pKopf);
    pElement->m_pSet = this;
    ++m_nAnzahl;
    return pElement;
}

CRefObject* CGeoHashSet::SucheGleiches(const CRefObject* pObjekt, const CRefObject* pAusser) const
{
    if (m_buckets.empty())
        return nullptr;
    const int b = BucketVon(pObjekt);
    // Neighbours wrap round: with 17 buckets, key 34 gives bucket 0, and the search order is 0,
    // 16, 1.
    const int zuSuchen[3] = {b, b == 0 ? m_nBuckets - 1 : b - 1, b + 1 == m_nBuckets ? 0 : b + 1};
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0 && zuSuchen[i] == b)
            continue; // a set of one or two buckets has fewer neighbours
        for (const Knoten* k = m_buckets[zuSuchen[i]]; k != nullptr; k = k->pNaechster)
            if (k->pElement != pAusser && k->pElement->GetRuntimeClass() == pObjekt->GetRuntimeClass() &&
                k->pElement->IsEqual(pObjekt))
                return k->pElement;
    }
    return nullptr;
}

CRefObject* CGeoHashSet::Merge(CRefObject* pElement)
{
    if (pElement == nullptr || Contains(pElement))
        return pElement;
    if (CRefObject* pGleich = SucheGleiches(pElement, nullptr))
        return pGleich;
    Add(pElement);
    return pElement;
}

bool CGeoHashSet::Ausketten(const CRefObject* pElement)
{
    // The key may have changed since the element was filed: its own bucket first, then all.
    auto ausBucket = [&](int b)
    {
        // ppLink is the address of the link that leads to the node, so a chain's head is unhooked
        // like any later node.
        for (Knoten** ppLink = &m_buckets[b]; *ppLink != nullptr; ppLink = &(*ppLink)->pNaechster)
            if ((*ppLink)->pElement == pElement)
            {
                Knoten* pKnoten = *ppLink;
                *ppLink = pKnoten->pNaechster;
                GibKnotenFrei(pKnoten);
                return true;
            }
        return false;
    };
    if (ausBucket(BucketVon(pElement)))
        return true;
    for (int b = 0; b < static_cast<int>(m_buckets.size()); ++b)
        if (ausBucket(b))
            return true;
    return false;
}

void CGeoHashSet::RemoveNoDelete(CRefObject* pElement) noexcept
{
    if (!Contains(pElement))
        return;
    Ausketten(pElement);
    --m_nAnzahl;
    pElement->m_pSet = nullptr;
}

void CGeoHashSet::Remove(CRefObject* pElement)
{
    if (!Contains(pElement))
        return;
    RemoveNoDelete(pElement);
    // An object already being destroyed is only unlinked, since a second delete would destroy it
    // twice.
    if (pElement->m_nRefCount == 0 && !pElement->IsDying())
        delete pElement;
}

int CGeoHashSet::RemoveUnused()
{
    int nEntfernt = 0;
    for (CRefObject* p : GetElemente())
    {
        if (p->m_nRefCount != 0)
            continue;
        RemoveNoDelete(p);
        ++nEntfernt;
        if (g_bArchiveOpen)
            g_DeferredRelease.Add(p);
        else
            delete p;
    }
    return nEntfernt;
}

void CGeoHashSet::SetHashSize(WORD nBuckets, WORD nBlock)
{
    if (nBlock != 0)
        m_nBlock = nBlock;
    if (nBuckets == 0 || nBuckets == m_nBuckets)
        return;
    const std::vector<CRefObject*> elemente = GetElemente();
    for (CRefObject* p : elemente)
        RemoveNoDelete(p);
    // Changes only after all elements are out: BucketVon uses m_nBuckets, so going from 17 to 31
    // any earlier would send key 20 to bucket 20 of a vector of 17.
    m_nBuckets = nBuckets;
    m_buckets.clear();
    for (CRefObject* p : elemente)
        Add(p);
}

std::vector<CRefObject*> CGeoHashSet::GetElemente() const
{
    std::vector<CRefObject*> elemente;
    elemente.reserve(m_nAnzahl);
    for (const Knoten* pKopf : m_buckets)
        for (const Knoten* k = pKopf; k != nullptr; k = k->pNaechster)
            elemente.push_back(k->pElement);
    return elemente;
}

void CGeoHashSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Runs before the count is written, so that the count matches the elements that follow.
        RemoveUnused();
        ar << static_cast<DWORD>(m_nAnzahl) << m_nBlock << m_nBuckets;
        for (const CRefObject* p : GetElemente())
            ar << static_cast<const CObject*>(p);
        return;
    }
    DWORD nAnzahl = 0;
    WORD nBlock = 0, nBuckets = 0;
    ar >> nAnzahl >> nBlock >> nBuckets;
    SetHashSize(nBuckets, nBlock);
    for (DWORD i = 0; i < nAnzahl; ++i)
        Add(static_cast<CRefObject*>(ar.ReadObject(RUNTIME_CLASS(CRefObject))));
}
