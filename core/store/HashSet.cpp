#include "core/store/HashSet.h"

#include "core/ReadObjectOf.h"
#include "core/RefObjectArray.h"
#include "core/store/SetIter.h"
#include "core/store/StoreDump.h"
#include "core/store/StoreHost.h"
#include "platform/base/DeepStack.h"
#include "platform/base/ObjectPool.h"
#include "sprache/common/ids/StoreIds.h"

#include <algorithm>
#include <functional>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// The nesting depth of sets being stored; only the outermost shows progress. A store runs in one
// thread, so another thread's store keeps a depth of its own; work on a deep stack counts on from
// its caller's.
thread_local int t_nSaveDepth = 0;
const CThreadPartThatFollows s_saveDepthFollows([]() noexcept -> void* { return &t_nSaveDepth; },
                                                sizeof t_nSaveDepth);
} // namespace

// A block of nodes with its own node count, so that blocks made before the block size changed are
// still examined whole.
struct CHashMemberSet::CNodeBlock
{
    CNodeBlock* m_pNext;
    UINT m_nNodes;
    CHashSetNode* Nodes() { return reinterpret_cast<CHashSetNode*>(this + 1); }
    static std::size_t SizeFor(UINT nNodes) { return sizeof(CNodeBlock) + nNodes * sizeof(CHashSetNode); }
};

// The nodes of one new block of the count a load read, which it takes one after another for its
// elements without putting them on the free list first. It takes at most one for each entry it
// reads, so they never run out; those it has not taken when it ends, however it ends, go to the free
// list. Free nodes that the set had before stay there for later insertions.
class CHashMemberSet::CFreshNodes
{
public:
    CFreshNodes(CHashMemberSet& set, UINT nNodes)
        : m_set(set), m_pNext(set.NewNodeBlock(nNodes)), m_pEnd(m_pNext + nNodes)
    {
    }
    ~CFreshNodes()
    {
        while (m_pNext != m_pEnd)
            m_set.FreeNode(m_pNext++);
    }
    CFreshNodes(const CFreshNodes&) = delete;
    CFreshNodes& operator=(const CFreshNodes&) = delete;

    // A node for a caller that fills it before anything can fail: it is not cleared.
    CHashSetNode* TakeToFill() { return m_pNext++; }
    // A node as NewNode gives it, holding no element.
    CHashSetNode* Take()
    {
        CHashSetNode* pNode = m_pNext++;
        pNode->m_pElement = nullptr;
        return pNode;
    }

private:
    CHashMemberSet& m_set;
    CHashSetNode* m_pNext;
    CHashSetNode* const m_pEnd;
};

// Where each element's node lies: the link that leads to it (a chain's head, or the link of the node
// before it) and its bucket. The chains keep their order, which the saved bytes follow, so that a
// chain of thousands of elements with one key is not made shorter; the index finds a node in it at
// once instead. Every change of a chain keeps the index: a node taken in at a chain's head makes
// the former head's link its own link, and a node taken out hands its link to the node after it.
class CHashMemberSet::CLinkIndex
{
public:
    struct CPlace
    {
        CHashSetNode** ppLink;
        UINT nBucket;
    };

    // Every element of the set; raises std::bad_alloc when there is no room.
    explicit CLinkIndex(CHashMemberSet& set)
    {
        m_places.reserve(set.m_nCount);
        for (UINT i = 0; i < set.m_nBuckets; ++i)
            for (CHashSetNode** ppLink = &set.m_pBuckets[i]; *ppLink; ppLink = &(*ppLink)->m_pNext)
                m_places.emplace((*ppLink)->m_pElement, CPlace{ppLink, i});
    }

    const CPlace* Find(const CRefObject* pElement) const noexcept
    {
        auto it = m_places.find(pElement);
        return it == m_places.end() ? nullptr : &it->second;
    }
    // The node has just become the head of the bucket's chain; raises std::bad_alloc.
    void Linked(UINT nBucket, CHashSetNode** ppHead)
    {
        CHashSetNode* pNode = *ppHead;
        m_places[pNode->m_pElement] = CPlace{ppHead, nBucket};
        if (pNode->m_pNext)
            Relink(pNode->m_pNext, &pNode->m_pNext);
    }
    // The node has just left the chain through the link, which now leads to its successor.
    void Unlinked(const CHashSetNode* pNode, CHashSetNode** ppLink) noexcept
    {
        m_places.erase(pNode->m_pElement);
        if (*ppLink)
            Relink(*ppLink, ppLink);
    }
    // The node is reached through another link in its chain.
    void Relink(const CHashSetNode* pNode, CHashSetNode** ppLink) noexcept
    {
        if (auto it = m_places.find(pNode->m_pElement); it != m_places.end())
            it->second.ppLink = ppLink;
    }

private:
    std::unordered_map<const CRefObject*, CPlace, std::hash<const CRefObject*>, std::equal_to<>,
                       CPoolAllocator<std::pair<const CRefObject* const, CPlace>>>
        m_places;
};

void CHashMemberSet::CLinkIndexDelete::operator()(CLinkIndex* pLinks) const noexcept
{
    delete pLinks;
}

namespace
{
// A search for an element's node that walks this many others makes the link index.
constexpr UINT kLongWalk = 32;

// Marks the nodes of a block that is about to be released while the free list is purged.
CRefObject* const kReleasedMarker = reinterpret_cast<CRefObject*>(alignof(CRefObject));

// The chains' heads and the node blocks come from the object model's pool, as the shared objects
// do: a project holds a set in every body and face, whose small arrays and blocks would each be
// a trip through the general allocator, and the pool keeps its memory for the next project.
CHashSetNode** NewBuckets(UINT nBuckets)
{
    auto** pBuckets = static_cast<CHashSetNode**>(ObjectPool::Allocate(nBuckets * sizeof(CHashSetNode*)));
    std::fill_n(pBuckets, nBuckets, nullptr);
    return pBuckets;
}

void FreeBuckets(CHashSetNode** pBuckets, UINT nBuckets) noexcept
{
    ObjectPool::Free(pBuckets, nBuckets * sizeof(CHashSetNode*));
}
} // namespace

CHashMemberSet::~CHashMemberSet()
{
    RemoveAll();
    while (CSetIter* pIter = m_pFirstIter)
    {
        m_pFirstIter = pIter->m_pNextIter;
        pIter->m_pNextIter = nullptr;
        pIter->m_pSet = nullptr;
        pIter->Reset(0);
    }
}

namespace
{
// The plain set's filing. Its hooks answer with these, and the load of a set whose class cannot change
// the hooks takes them directly.
bool IsPlainMember(const CRefObjectSet* pSet, const CRefObject* pElement)
{
    return pElement && pElement->m_pSet == pSet;
}

// The count is taken by reference, so that a set's own is read after the element's key: the key's
// call then holds nothing on the stack for it.
WORD PlainBucket(const CRefObject* pElement, const UINT& nBuckets)
{
    const UINT nKey = pElement->HashKey();
    return static_cast<WORD>(nKey % nBuckets);
}

void LeaveFormerSet(CRefObject* pElement)
{
    // An element outside every set, as each that a load reads, has none to leave: no call.
    if (pElement->m_pSet)
        pElement->RemoveFromSet();
}
} // namespace

WORD CHashMemberSet::Hash(const CRefObject* pElement, UINT n) const
{
    return PlainBucket(pElement, n ? n : m_nBuckets);
}

BOOL CHashMemberSet::Equal(const CRefObject* pA, const CRefObject* pB) const
{
    return pA->GetRuntimeClass() == pB->GetRuntimeClass() && pA->IsEqual(pB);
}

BOOL CHashMemberSet::OnRemove(CRefObject* pElement)
{
    pElement->m_pSet = nullptr;
    return pElement->m_nRefCount == 0;
}

void CHashMemberSet::OnInsert(CRefObject* pElement)
{
    LeaveFormerSet(pElement);
    pElement->m_pSet = this;
}

BOOL CHashMemberSet::Contains(const CRefObject* pElement) const
{
    return IsPlainMember(this, pElement);
}

void CHashMemberSet::MakeBuckets()
{
    m_pBuckets = NewBuckets(m_nBuckets);
}

void CHashMemberSet::GrowBuckets(UINT nBuckets)
{
    if (nBuckets <= m_nBuckets && m_pBuckets)
        return;
    auto** pNew = NewBuckets(nBuckets);
    for (UINT i = 0; m_pBuckets && i < m_nBuckets; ++i)
    {
        pNew[i] = m_pBuckets[i];
        if (m_pLinks && pNew[i])
            m_pLinks->Relink(pNew[i], &pNew[i]);
    }
    FreeBuckets(m_pBuckets, m_nBuckets);
    m_pBuckets = pNew;
    m_nBuckets = nBuckets;
}

template <bool bPlainFiling> CRefObject* CHashMemberSet::Insert(CRefObject* pElement, CFreshNodes* pFresh)
{
    if (bPlainFiling ? IsPlainMember(this, pElement) : Contains(pElement))
        return nullptr;
    CHashSetNode* pNode;
    UINT nBucket;
    if constexpr (bPlainFiling)
    {
        // The element leaves its former set first, so that nothing can fail between the node's take
        // and its filling, and no call comes between the bucket and its use.
        LeaveFormerSet(pElement);
        nBucket = PlainBucket(pElement, m_nBuckets);
        pNode = pFresh ? pFresh->TakeToFill() : NewNode();
        pElement->m_pSet = this;
    }
    else
    {
        nBucket = Hash(pElement, 0);
        pNode = pFresh ? pFresh->Take() : NewNode();
        OnInsert(pElement);
    }
    LinkAtHead(nBucket, pNode, pElement);
    ++m_nCount;
    if (m_pFirstIter)
    {
        try
        {
            m_pFirstIter->OnInsert(pElement);
        }
        catch (const std::bad_alloc&)
        {
            Remove(pElement);
            throw;
        }
    }
    return pElement;
}

CRefObject* CHashMemberSet::Add(CRefObject* pElement)
{
    EnsureBuckets();
    return Insert(pElement);
}

int CHashMemberSet::NeighbourBuckets(UINT nBucket, UINT (&buckets)[3]) const
{
    buckets[0] = nBucket;
    if (m_nBuckets == 1)
        return 1;
    buckets[1] = nBucket ? nBucket - 1 : m_nBuckets - 1;
    buckets[2] = nBucket + 1 < m_nBuckets ? nBucket + 1 : 0;
    return buckets[1] == buckets[2] ? 2 : 3;
}

CRefObject* CHashMemberSet::AddUnique(CRefObject* pElement)
{
    if (Contains(pElement))
        return pElement;
    if (m_nCount)
        if (CRefObject* pFound = Find(pElement))
            return pFound;
    return Add(pElement);
}

CRefObject* CHashMemberSet::FindInBucket(UINT nBucket, const CRefObject* pKey, const CRefObject* pAfter) const
{
    CHashSetNode* pNode = GetBucketHead(nBucket);
    if (pAfter && Contains(pAfter) && Hash(pAfter, 0) == nBucket)
        if (CHashSetNode* pAfterNode = FindNode(nBucket, pAfter))
            pNode = pAfterNode->m_pNext;
    for (; pNode; pNode = pNode->m_pNext)
        if (Equal(pNode->m_pElement, pKey))
            return pNode->m_pElement;
    return nullptr;
}

CRefObject* CHashMemberSet::Find(const CRefObject* pKey, const CRefObject* pAfter) const
{
    if (!m_nCount)
        return nullptr;
    UINT buckets[3];
    const int nSearched = NeighbourBuckets(Hash(pKey, 0), buckets);
    for (int i = 0; i < nSearched; ++i)
        if (CRefObject* pFound = FindInBucket(buckets[i], pKey, pAfter))
            return pFound;
    return nullptr;
}

CRefObject* CHashMemberSet::FindFirst(ElementTest pfnTest, DWORD_PTR dwData) const
{
    for (UINT i = 0; m_nCount && i < m_nBuckets; ++i)
        for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
            if (pfnTest(pNode->m_pElement, dwData))
                return pNode->m_pElement;
    return nullptr;
}

void CHashMemberSet::LinkAtHead(UINT nBucket, CHashSetNode* pNode, CRefObject* pElement) noexcept
{
    // The chain's link first and the element after the head's store: the node's two words, stored
    // as a pair, would be joined in a vector register first, which takes more steps than each.
    pNode->m_pNext = m_pBuckets[nBucket];
    m_pBuckets[nBucket] = pNode;
    pNode->m_pElement = pElement;
    if (!m_pLinks) [[likely]]
        return;
    try
    {
        m_pLinks->Linked(nBucket, &m_pBuckets[nBucket]);
    }
    catch (const std::bad_alloc&)
    {
        // Without room the index goes: the chains answer every search as they did before it.
        m_pLinks.reset();
    }
}

void CHashMemberSet::UnlinkAt(CHashSetNode** ppLink) noexcept
{
    CHashSetNode* pNode = *ppLink;
    *ppLink = pNode->m_pNext;
    if (m_pLinks)
        m_pLinks->Unlinked(pNode, ppLink);
}

void CHashMemberSet::MakeLinkIndex() noexcept
{
    try
    {
        m_pLinks.reset(new CLinkIndex(*this));
    }
    catch (const std::bad_alloc&)
    {
        // Without room the chains answer every search, as they do in a set that never walked far.
    }
}

CHashSetNode** CHashMemberSet::FindLink(const CRefObject* pElement, UINT& nBucket, bool bAskKey)
{
    if (!m_pBuckets)
        return nullptr;
    const auto fromIndex = [&]() -> CHashSetNode**
    {
        const CLinkIndex::CPlace* pPlace = m_pLinks->Find(pElement);
        if (!pPlace)
            return nullptr;
        nBucket = pPlace->nBucket;
        return pPlace->ppLink;
    };
    if (m_pLinks)
        return fromIndex();
    // The key's own bucket nearly always holds the element: its neighbours come next, and only an
    // element whose key changed since it was filed lies elsewhere.
    UINT buckets[3];
    int nSearched = 0;
    if (bAskKey)
        nSearched = NeighbourBuckets(Hash(pElement, 0), buckets);
    UINT nWalked = 0;
    for (int i = 0; i < nSearched; ++i)
    {
        for (CHashSetNode** ppLink = &m_pBuckets[buckets[i]]; *ppLink;
             ppLink = &(*ppLink)->m_pNext, ++nWalked)
        {
            if ((*ppLink)->m_pElement != pElement)
                continue;
            if (nWalked > kLongWalk)
                MakeLinkIndex();
            nBucket = buckets[i];
            return ppLink;
        }
    }
    if (m_nCount > kLongWalk)
    {
        MakeLinkIndex();
        if (m_pLinks)
            return fromIndex();
    }
    for (UINT i = 0; i < m_nBuckets; ++i)
        for (CHashSetNode** ppLink = &m_pBuckets[i]; *ppLink; ppLink = &(*ppLink)->m_pNext)
            if ((*ppLink)->m_pElement == pElement)
            {
                nBucket = i;
                return ppLink;
            }
    return nullptr;
}

void CHashMemberSet::RemoveAt(CHashSetNode** ppLink)
{
    // The node leaves its chain at once and goes back to the free list only after the hooks, so
    // that an iterator standing on it still reads its successor, and whatever the element's
    // departure or death releases finds the set whole.
    CHashSetNode* pNode = *ppLink;
    CRefObject* pElement = pNode->m_pElement;
    UnlinkAt(ppLink);
    --m_nCount;
    if (m_pFirstIter)
        m_pFirstIter->OnRemove(pElement, FALSE);
    const BOOL bDelete = OnRemove(pElement);
    FreeNode(pNode);
    if (bDelete)
        delete pElement;
}

int CHashMemberSet::Remove(CRefObject* pElement)
{
    if (!Contains(pElement))
        return 0;
    UINT nBucket = 0;
    CHashSetNode** ppLink = FindLink(pElement, nBucket, true);
    if (!ppLink)
        return 0;
    RemoveAt(ppLink);
    return 1;
}

int CHashMemberSet::RemoveNoDelete(CRefObject* pElement) noexcept
{
    if (!Contains(pElement))
        return 0;
    // A dying element's key is not asked: its class's part may be gone.
    UINT nBucket = 0;
    CHashSetNode** ppLink = FindLink(pElement, nBucket, false);
    if (!ppLink)
        return 0;
    // As in a removal, the node leaves its chain before the hooks. Iterators only move and free
    // pending nodes here; none of that raises.
    CHashSetNode* pNode = *ppLink;
    UnlinkAt(ppLink);
    --m_nCount;
    if (m_pFirstIter)
        m_pFirstIter->OnRemove(pElement, TRUE);
    OnRemove(pElement);
    FreeNode(pNode);
    return 1;
}

CSetIter* CHashMemberSet::DetachIterators() noexcept
{
    CSetIter* pFirst = m_pFirstIter;
    m_pFirstIter = nullptr;
    return pFirst;
}

void CHashMemberSet::AttachIterators(CSetIter* pFirst) noexcept
{
    m_pFirstIter = pFirst;
}

void CHashMemberSet::ResetIterators(int nMode)
{
    for (CSetIter* pIter = m_pFirstIter; pIter; pIter = pIter->m_pNextIter)
        pIter->Reset(nMode);
}

void CHashMemberSet::RemoveAll()
{
    // Each element leaves its chain before it may die, and the iterators are told nothing until
    // the end: what an element's death releases in turn then finds a consistent set. The walk ends
    // with the last element, so that a set its elements have already left, as a dying body's are,
    // visits no empty chain.
    CSetIter* pIters = DetachIterators();
    for (UINT i = 0; m_pBuckets && m_nCount && i < m_nBuckets; ++i)
    {
        while (CHashSetNode* pNode = m_pBuckets[i])
        {
            CRefObject* pElement = pNode->m_pElement;
            UnlinkAt(&m_pBuckets[i]);
            FreeNode(pNode);
            --m_nCount;
            if (OnRemove(pElement))
                delete pElement;
        }
    }
    FreeBuckets(m_pBuckets, m_nBuckets);
    m_pBuckets = nullptr;
    m_nCount = 0;
    m_pLinks.reset();
    AttachIterators(pIters);
    ResetIterators(0);
    ReleaseBlocks();
}

int CHashMemberSet::RemoveUnreferenced(BOOL bCompact)
{
    // The chains' nodes and their elements lie scattered: the nodes are read block by block first and
    // each element's first line is fetched, then, once those are under way, the rest of each element
    // by the size of its class, so that the walk by buckets below and the writing after it find them
    // at hand instead of waiting for each in turn. The chains' heads are fetched meanwhile.
    for (UINT i = 0; m_pBuckets && i < m_nBuckets; i += 64 / sizeof(CHashSetNode*))
        __builtin_prefetch(m_pBuckets + i);
    for (CNodeBlock* pBlock = m_pBlocks; pBlock; pBlock = pBlock->m_pNext)
    {
        const CHashSetNode* pNodes = pBlock->Nodes();
        for (UINT i = 0; i < pBlock->m_nNodes; ++i)
            __builtin_prefetch(pNodes[i].m_pElement);
    }
    for (CNodeBlock* pBlock = m_pBlocks; pBlock; pBlock = pBlock->m_pNext)
    {
        const CHashSetNode* pNodes = pBlock->Nodes();
        for (UINT i = 0; i < pBlock->m_nNodes; ++i)
            if (const CRefObject* pElement = pNodes[i].m_pElement)
                CArchive::FetchObject(pElement, pElement->GetRuntimeClass());
    }
    int nRemoved = 0;
    for (UINT i = 0; m_pBuckets && i < m_nBuckets; ++i)
    {
        for (CHashSetNode** ppLink = &m_pBuckets[i]; *ppLink;)
        {
            CHashSetNode* pNode = *ppLink;
            CRefObject* pElement = pNode->m_pElement;
            if (pElement->m_nRefCount != 0)
            {
                ppLink = &pNode->m_pNext;
                continue;
            }
            // Parked, not deleted, so that the walk goes on along a chain that nothing else changes.
            UnlinkAt(ppLink);
            --m_nCount;
            if (m_pFirstIter)
                m_pFirstIter->OnRemove(pElement, FALSE);
            OnRemove(pElement);
            FreeNode(pNode);
            g_DeferredRelease.Add(pElement);
            ++nRemoved;
        }
    }
    if (bCompact)
        FreeUnusedBlocks();
    return nRemoved;
}

int CHashMemberSet::RemoveWhere(ElementTest pfnTest, DWORD_PTR dwData)
{
    // Each taken element with whether the set deletes it.
    std::vector<std::pair<CRefObject*, BOOL>> taken;
    for (UINT i = 0; m_pBuckets && i < m_nBuckets; ++i)
    {
        for (CHashSetNode** ppLink = &m_pBuckets[i]; *ppLink;)
        {
            CHashSetNode* pNode = *ppLink;
            CRefObject* pElement = pNode->m_pElement;
            if (!pfnTest(pElement, dwData))
            {
                ppLink = &pNode->m_pNext;
                continue;
            }
            taken.emplace_back(pElement, FALSE);
            pElement->AddRef(1);
            if (m_pFirstIter)
                m_pFirstIter->OnRemove(pElement, FALSE);
            taken.back().second = OnRemove(pElement);
            UnlinkAt(ppLink);
            FreeNode(pNode);
            --m_nCount;
        }
    }
    for (const auto& [pElement, bDelete] : taken)
    {
        if (!bDelete)
        {
            pElement->Release(1);
            continue;
        }
        --pElement->m_nRefCount; // the count held here, given back without a release
        delete pElement;
    }
    return static_cast<int>(taken.size());
}

int CHashMemberSet::Update(CRefObject* pElement)
{
    if (!pElement)
    {
        if (m_nCount)
        {
            CRefObjectArray<CRefObject> elements;
            for (UINT i = 0; i < m_nBuckets; ++i)
                for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
                    elements.Add(pNode->m_pElement);
            for (int i = elements.m_nBase; i <= elements.GetUpperBound(); ++i)
                if (CRefObject* pEach = elements.GetAt(i))
                    Update(pEach);
        }
        return 1;
    }
    if (!Contains(pElement))
        return 0;
    UINT nBucket = 0;
    if (FindLink(pElement, nBucket, true) && nBucket == Hash(pElement, 0))
    {
        if (m_pFirstIter)
            m_pFirstIter->OnChange(pElement);
        return 0;
    }
    RemoveNoDelete(pElement);
    Add(pElement);
    return 1;
}

void CHashMemberSet::Rehash(UINT nBuckets)
{
    auto** pNew = NewBuckets(nBuckets);
    for (UINT i = 0; m_pBuckets && i < m_nBuckets; ++i)
    {
        while (CHashSetNode* pNode = m_pBuckets[i])
        {
            m_pBuckets[i] = pNode->m_pNext;
            const UINT nTarget = Hash(pNode->m_pElement, nBuckets);
            pNode->m_pNext = pNew[nTarget];
            pNew[nTarget] = pNode;
        }
    }
    FreeBuckets(m_pBuckets, m_nBuckets);
    m_pBuckets = pNew;
    m_nBuckets = nBuckets;
    // Every element lies elsewhere now: the next search that walks far indexes them anew.
    m_pLinks.reset();
    ResetIterators(0);
    OnRehash();
}

void CHashMemberSet::AddNodeBlock()
{
    AddNodeBlock(m_nBlockSize);
}

CHashSetNode* CHashMemberSet::NewNodeBlock(UINT nNodes)
{
    auto* pBlock = static_cast<CNodeBlock*>(ObjectPool::Allocate(CNodeBlock::SizeFor(nNodes)));
    pBlock->m_pNext = m_pBlocks;
    pBlock->m_nNodes = nNodes;
    m_pBlocks = pBlock;
    return pBlock->Nodes();
}

void CHashMemberSet::AddNodeBlock(UINT nNodes)
{
    CHashSetNode* pNodes = NewNodeBlock(nNodes);
    CHashSetNode* pFree = m_pFreeList;
    for (UINT i = nNodes; i-- > 0;)
    {
        pNodes[i].m_pElement = nullptr;
        pNodes[i].m_pNext = pFree;
        pFree = &pNodes[i];
    }
    m_pFreeList = pFree;
}

void CHashMemberSet::FreeUnusedBlocks() noexcept
{
    CNodeBlock* pToFree = nullptr;
    for (CNodeBlock** ppLink = &m_pBlocks; *ppLink;)
    {
        CNodeBlock* pBlock = *ppLink;
        CHashSetNode* pNodes = pBlock->Nodes();
        bool bUnused = true;
        for (UINT i = 0; i < pBlock->m_nNodes && bUnused; ++i)
            bUnused = pNodes[i].m_pElement == nullptr;
        if (!bUnused)
        {
            ppLink = &pBlock->m_pNext;
            continue;
        }
        for (UINT i = 0; i < pBlock->m_nNodes; ++i)
            pNodes[i].m_pElement = kReleasedMarker;
        *ppLink = pBlock->m_pNext;
        pBlock->m_pNext = pToFree;
        pToFree = pBlock;
    }
    if (!pToFree)
        return;
    for (CHashSetNode** ppLink = &m_pFreeList; *ppLink;)
    {
        if ((*ppLink)->m_pElement == kReleasedMarker)
            *ppLink = (*ppLink)->m_pNext;
        else
            ppLink = &(*ppLink)->m_pNext;
    }
    while (pToFree)
    {
        CNodeBlock* pNext = pToFree->m_pNext;
        ObjectPool::Free(pToFree, CNodeBlock::SizeFor(pToFree->m_nNodes));
        pToFree = pNext;
    }
}

void CHashMemberSet::ReleaseBlocks() noexcept
{
    m_pFreeList = nullptr;
    while (CNodeBlock* pBlock = m_pBlocks)
    {
        m_pBlocks = pBlock->m_pNext;
        ObjectPool::Free(pBlock, CNodeBlock::SizeFor(pBlock->m_nNodes));
    }
}

void CHashMemberSet::Serialize(CArchive& ar)
{
    SerializeFiling(ar, false);
}

void CHashMemberSet::SerializeFiling(CArchive& ar, bool bPlainFiling)
{
    if (ar.IsStoring())
        WriteElements(ar);
    else if (bPlainFiling)
        ReadElements<true>(ar);
    else
        ReadElements<false>(ar);
}

void CHashMemberSet::WriteElements(CArchive& ar)
{
    // Only the outermost set shows progress; a store that fails ends its display and its depth
    // all the same, so that later stores show theirs.
    struct CSaveDepth
    {
        CSaveDepth() { ++t_nSaveDepth; }
        ~CSaveDepth()
        {
            if (bProgress)
                CStoreHost::Get().EndProgress();
            --t_nSaveDepth;
        }
        bool bProgress = false;
    } depth;
    RemoveUnreferenced(TRUE);
    ar << static_cast<DWORD>(m_nCount) << static_cast<WORD>(m_nBlockSize) << static_cast<WORD>(m_nBuckets);
    CStoreHost& host = CStoreHost::Get();
    if (t_nSaveDepth == 1)
    {
        depth.bProgress = true;
        host.SetStatusText(IDS_STORE_SAVE);
        host.StartProgress(0, m_nBuckets + 2.0);
        host.SetProgress(1);
    }
    if (IsWritingDump())
    {
        // A dump of a store compares the elements, not the order of the chains.
        std::vector<std::pair<DWORD, CRefObject*>> elements;
        for (UINT i = 0; i < m_nBuckets; ++i)
            for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
                elements.emplace_back(*DumpNumberOf(pNode->m_pElement), pNode->m_pElement);
        std::stable_sort(elements.begin(), elements.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& element : elements)
            ar.WriteObject(element.second);
        return;
    }
    for (UINT i = 0; m_nCount && i < m_nBuckets; ++i)
    {
        // As for an array of references, each look-up is under way a few elements ahead.
        CHashSetNode* pAhead = GetBucketHead(i);
        for (int n = 0; pAhead && n < CArchive::nFetchAhead; ++n, pAhead = pAhead->m_pNext)
            ar.FetchAhead(pAhead->m_pElement);
        for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
        {
            if (pAhead)
            {
                ar.FetchAhead(pAhead->m_pElement);
                pAhead = pAhead->m_pNext;
            }
            ar.WriteObject(pNode->m_pElement);
        }
        if (depth.bProgress)
            host.SetProgress(i + 2.0);
    }
}

template <bool bPlainFiling> void CHashMemberSet::ReadElements(CArchive& ar)
{
    DWORD nCount = 0;
    WORD nBlockSize = 0;
    WORD nBuckets = 0;
    ar.ReadNumbers(nCount, nBlockSize, nBuckets);
    // Each element takes at least its tag, so that a count the rest of the file cannot hold is
    // refused before any room is made for it; the elements then take their nodes from one block.
    ar.CheckCountFits(nCount, sizeof(WORD));
    SetHashSize(nBuckets, nBlockSize);
    if (nCount == 0)
        return;
    EnsureBuckets();
    CFreshNodes fresh(*this, nCount);
    for (DWORD nLeft = nCount; nLeft > 0; --nLeft)
        if (CRefObject* pElement = ReadObjectOf<CRefObject>(ar))
            Insert<bPlainFiling>(pElement, &fresh);
}

CObject* CHashSet::CreateObject()
{
    return new CHashSet(17, 10);
}
TAM_IMPLEMENT_RUNTIMECLASS(CHashSet, CRefObject, 1, CHashSet::CreateObject)

CHashSet::CHashSet(WORD nBuckets, WORD nBlockSize) : CHashMemberSet(nBuckets, nBlockSize, this) {}

void CHashSet::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        TakeLoadPlaceOfReading();
    CHashMemberSet::Serialize(ar);
}
