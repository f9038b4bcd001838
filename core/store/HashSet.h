// The sets of shared objects: CHashMemberSet, held by value in another object, and CHashSet, a shared
// object itself. Each has bucket chains, a node pool and a chain of registered iterators that it
// tells of every insertion, removal and change, so that a walk stays valid while the set changes.
// The project store is a CHashSet, with one bucket per class.
#pragma once

#include "core/RefObject.h"

#include <memory>

class CSetIter;

// One entry of a bucket chain or of an iterator's pending list. A free node has no element.
struct CHashSetNode
{
    CHashSetNode* m_pNext;
    CRefObject* m_pElement;
};

// The set as a member of another object: nothing holds or counts it but the object around it, so it
// carries no reference part and takes no place among the living objects. The geometry's point and
// edge sets lie in their CGeoSet this way, two in every body of a project.
class CHashMemberSet : public CRefObjectSet
{
public:
    // A test over elements for FindFirst: non-zero for a hit.
    using ElementTest = BOOL (*)(CRefObject* pElement, DWORD_PTR dwData);

    // Neither size may be 0. The owner is the shared object the set lies in, which holds its
    // elements through it (null for none). Inline, as every body's CGeoSet makes two.
    CHashMemberSet(WORD nBuckets, WORD nBlockSize, const CBaseRefObject* pOwner)
        : m_nBuckets(nBuckets ? nBuckets : 1), m_nBlockSize(nBlockSize ? nBlockSize : 1), m_pOwner(pOwner)
    {
    }
    virtual ~CHashMemberSet();
    CHashMemberSet(const CHashMemberSet&) = delete;
    CHashMemberSet& operator=(const CHashMemberSet&) = delete;

    // The count, the sizes and the elements; loading adds the elements read.
    virtual void Serialize(CArchive& ar);

    // The bucket of an element: its HashKey modulo n, where n = 0 means the bucket count.
    virtual WORD Hash(const CRefObject* pElement, UINT n) const;
    virtual BOOL Equal(const CRefObject* pA, const CRefObject* pB) const;
    // Called when an element leaves the set; TRUE when the set must delete it.
    virtual BOOL OnRemove(CRefObject* pElement);
    virtual void OnInsert(CRefObject* pElement);
    // Called when a new bucket count has filed every element anew.
    virtual void OnRehash() {}
    virtual BOOL Contains(const CRefObject* pElement) const;

    DWORD GetAnzahl() const { return m_nCount; }
    // The element, or null when the set already holds it.
    CRefObject* Add(CRefObject* pElement);
    // An equal element already in the set, else the element after adding it.
    CRefObject* AddUnique(CRefObject* pElement);
    int Remove(CRefObject* pElement) override;
    int RemoveNoDelete(CRefObject* pElement) noexcept override;
    const CBaseRefObject* GetSetObject() const override { return m_pOwner; }
    void RemoveAll();
    // Takes out every element that nobody holds, parking it for release; answers how many.
    int RemoveUnreferenced(BOOL bCompact);
    // Takes out, in one walk over the chains, every element that the test picks; each is held
    // until the walk is over, so that what its end releases finds the set whole. Answers how many.
    int RemoveWhere(ElementTest pfnTest, DWORD_PTR dwData);
    // Searches the key's bucket and its two neighbours.
    CRefObject* Find(const CRefObject* pKey, const CRefObject* pAfter = nullptr) const;
    CRefObject* FindFirst(ElementTest pfnTest, DWORD_PTR dwData) const;
    // Re-files an element whose key may have changed, or every element for null; 1 when it did.
    int Update(CRefObject* pElement);
    // 0 keeps the bucket count or the block size. Inline, as a load reads a count for every set,
    // nearly always the one the set was made with: only a new count re-files the elements.
    WORD SetHashSize(WORD nBuckets, WORD nBlockSize)
    {
        if (nBuckets && nBuckets != m_nBuckets)
            Rehash(nBuckets);
        if (nBlockSize)
            m_nBlockSize = nBlockSize;
        return nBlockSize;
    }

    // Inline, as every insertion takes one: only a new block of nodes costs a call.
    CHashSetNode* NewNode()
    {
        if (!m_pFreeList)
            AddNodeBlock();
        CHashSetNode* pNode = m_pFreeList;
        m_pFreeList = pNode->m_pNext;
        pNode->m_pNext = nullptr;
        return pNode;
    }
    // Inline, as every removal gives one back.
    void FreeNode(CHashSetNode* pNode) noexcept
    {
        pNode->m_pElement = nullptr;
        pNode->m_pNext = m_pFreeList;
        m_pFreeList = pNode;
    }
    void FreeUnusedBlocks() noexcept;

    // What iterators read of the chains.
    UINT GetBucketCount() const { return m_nBuckets; }
    CHashSetNode* GetBucketHead(UINT nBucket) const
    {
        return m_pBuckets && nBucket < m_nBuckets ? m_pBuckets[nBucket] : nullptr;
    }
    // The element's node in the chain, or null.
    CHashSetNode* FindNode(UINT nBucket, const CRefObject* pElement) const
    {
        for (CHashSetNode* pNode = GetBucketHead(nBucket); pNode; pNode = pNode->m_pNext)
            if (pNode->m_pElement == pElement)
                return pNode;
        return nullptr;
    }
    // The bucket, its previous and its next neighbour, each once.
    int NeighbourBuckets(UINT nBucket, UINT (&buckets)[3]) const;
    CSetIter* GetFirstIter() const { return m_pFirstIter; }

protected:
    // Serialize; bPlainFiling for a set whose class files its elements as this class does, which a
    // load then files without calling the hooks.
    void SerializeFiling(CArchive& ar, bool bPlainFiling);
    // Makes room for nBuckets chains, keeping every chain where it is; iterators are not told.
    void GrowBuckets(UINT nBuckets);
    void ResetIterators(int nMode);
    // The iterator chain is taken off while the set is emptied and put back afterwards.
    CSetIter* DetachIterators() noexcept;
    void AttachIterators(CSetIter* pFirst) noexcept;

private:
    friend class CSetIter;

    struct CNodeBlock;
    class CFreshNodes;
    class CLinkIndex;

    void EnsureBuckets()
    {
        if (!m_pBuckets)
            MakeBuckets();
    }
    // Hidden, as NewNodeBlock and ReadElements are: only this library calls these three, and a load
    // then reaches them directly instead of through the symbol table.
    [[gnu::visibility("hidden")]] void MakeBuckets();
    // Files every element anew in nBuckets chains; iterators start again.
    void Rehash(UINT nBuckets);
    // Puts a new block of nodes on the free list: of the block size, or of nNodes.
    void AddNodeBlock();
    void AddNodeBlock(UINT nNodes);
    // The nodes of a new block of nNodes, on no list yet.
    [[gnu::visibility("hidden")]] CHashSetNode* NewNodeBlock(UINT nNodes);
    // Add's work once the buckets are made, inline where a load adds each element it reads on a node
    // of its fresh ones. With bPlainFiling the plain set's membership test, bucket and taking in
    // apply without calling the hooks, for a set whose class cannot change them.
    template <bool bPlainFiling = false>
    inline CRefObject* Insert(CRefObject* pElement, CFreshNodes* pFresh = nullptr);
    // The store and the load of the count, the set's sizes and the elements. Apart, so that a load's
    // way to its elements takes no frame for the store's.
    void WriteElements(CArchive& ar);
    template <bool bPlainFiling> [[gnu::visibility("hidden")]] void ReadElements(CArchive& ar);
    // The link that leads to the element's node, with the node's bucket; null when no chain holds
    // it. bAskKey: the element's key may be asked, so that its own bucket is searched first; a
    // dying element's may not. A search that walks far, or past the key's buckets, makes the link
    // index, which answers every later one at once.
    CHashSetNode** FindLink(const CRefObject* pElement, UINT& nBucket, bool bAskKey);
    void MakeLinkIndex() noexcept;
    // The node, holding the element, at the head of the bucket's chain, and the node the link leads
    // to out of its chain; both keep the link index. The node stays the caller's: it is neither
    // freed nor counted here.
    inline void LinkAtHead(UINT nBucket, CHashSetNode* pNode, CRefObject* pElement) noexcept;
    inline void UnlinkAt(CHashSetNode** ppLink) noexcept;
    // Inline where a removal calls it: an element that dies leaves its set through it.
    inline void RemoveAt(CHashSetNode** ppLink);
    CRefObject* FindInBucket(UINT nBucket, const CRefObject* pKey, const CRefObject* pAfter) const;
    void ReleaseBlocks() noexcept;

    CHashSetNode** m_pBuckets = nullptr;
    UINT m_nBuckets;
    DWORD m_nCount = 0;
    CHashSetNode* m_pFreeList = nullptr;
    CNodeBlock* m_pBlocks = nullptr;
    UINT m_nBlockSize;
    CSetIter* m_pFirstIter = nullptr;
    const CBaseRefObject* m_pOwner;
    // Out of line, so that the set's inline construction needs no complete index.
    struct CLinkIndexDelete
    {
        void operator()(CLinkIndex* pLinks) const noexcept;
    };
    // Where each element's node lies, once a search has walked far: every side of a regular
    // outline has the same length, so that its edges share one chain.
    std::unique_ptr<CLinkIndex, CLinkIndexDelete> m_pLinks;
};

// The set as a shared object: held by pointers, counted like any other, and stored by its class name
// where a file holds it as an object.
class CHashSet : public CRefObject, public CHashMemberSet
{
    DECLARE_SERIAL(CHashSet)
public:
    explicit CHashSet(WORD nBuckets = 17, WORD nBlockSize = 10);
    ~CHashSet() override = default;

    // A loading set takes the load place of the object it is read as a part of, so that the
    // elements it holds are traced to that one (see OwnershipCycles.h).
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CHashSet)

// A set of T, for the geometry kernel's shared points and edges, held in their CGeoSet. Final and
// filing as the plain set does, so that its load calls the filing hooks without asking its class for
// them.
template <class T> class CTHashSet final : public CHashMemberSet
{
public:
    explicit CTHashSet(WORD nBuckets = 17, WORD nBlockSize = 10, const CBaseRefObject* pOwner = nullptr)
        : CHashMemberSet(nBuckets, nBlockSize, pOwner)
    {
    }
    ~CTHashSet() override = default;

    void Serialize(CArchive& ar) override { SerializeFiling(ar, true); }

    T* Add(T* pElement) { return static_cast<T*>(CHashMemberSet::Add(pElement)); }
    T* AddUnique(T* pElement) { return static_cast<T*>(CHashMemberSet::AddUnique(pElement)); }
    T* Find(const T* pKey) const { return static_cast<T*>(CHashMemberSet::Find(pKey)); }
};
