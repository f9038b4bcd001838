// CGeoHashSet: the hash set of shared objects that the point/edge sets are made of. It merges a
// candidate with an equal element found in the candidate's bucket or one of its two neighbours, so
// that objects equal within the tolerance become one object. It holds no references: an element
// leaving it with a count of 0 dies. This is the least of the object store's hash set that the
// point/edge sets need, until the store provides its own.
#pragma once

#include "core/RefObject.h"

#include <memory>
#include <vector>

class CArchive;

class CGeoHashSet : public CRefObjectSet
{
public:
    static constexpr WORD nStandardBuckets = 17;
    static constexpr WORD nStandardBlock = 10;

    CGeoHashSet(WORD nBuckets = nStandardBuckets, WORD nBlock = nStandardBlock);
    CGeoHashSet(const CGeoHashSet&) = delete;
    CGeoHashSet& operator=(const CGeoHashSet&) = delete;
    // Releases every element: each leaves the set and dies when nothing else holds it.
    virtual ~CGeoHashSet();

    // Enters the element at the head of its bucket; null when it is in this set already.
    CRefObject* Add(CRefObject* pElement);
    // The element itself when it is in this set, else an equal element, else the element entered.
    CRefObject* Merge(CRefObject* pElement);
    BOOL Contains(const CRefObject* pElement) const
    {
        return pElement != nullptr && pElement->m_pSet == this;
    }
    // Takes the element out; it dies when its count is 0.
    void Remove(CRefObject* pElement) override;
    void RemoveNoDelete(CRefObject* pElement) noexcept override;
    // Takes out every element whose count is 0 and releases it; returns how many.
    int RemoveUnused();
    // Re-files every element into nBuckets buckets when that differs (0 keeps it).
    void SetHashSize(WORD nBuckets, WORD nBlock);
    int GetAnzahl() const { return m_nAnzahl; }
    WORD GetBucketAnzahl() const { return m_nBuckets; }

    // Every element in iteration order: bucket by bucket, each chain from its head.
    std::vector<CRefObject*> GetElemente() const;

    // Count, block size and bucket count, then the elements as object references. Loading enters
    // every object read without merging.
    void Serialize(CArchive& ar);

private:
    struct Knoten
    {
        CRefObject* pElement;
        Knoten* pNaechster;
    };

    int BucketVon(const CRefObject* pElement) const { return pElement->HashKey() % m_nBuckets; }
    CRefObject* SucheGleiches(const CRefObject* pObjekt, const CRefObject* pAusser) const;
    // Unlinks the element's node; false when it is not found.
    bool Ausketten(const CRefObject* pElement);
    Knoten* NeuerKnoten(CRefObject* pElement, Knoten* pNaechster);
    void GibKnotenFrei(Knoten* pKnoten);

    WORD m_nBuckets;
    WORD m_nBlock;
    int m_nAnzahl = 0;
    // Created at the first entry.
    std::vector<Knoten*> m_buckets;
    std::vector<std::unique_ptr<Knoten[]>> m_bloecke;
    Knoten* m_pFrei = nullptr;
};

// The typed view of a set whose elements are all of class T.
template <class T> class CTGeoHashSet : public CGeoHashSet
{
public:
    using CGeoHashSet::CGeoHashSet;

    T* Merge(T* pElement) { return static_cast<T*>(CGeoHashSet::Merge(pElement)); }
    std::vector<T*> GetElemente() const
    {
        std::vector<T*> elemente;
        for (CRefObject* p : CGeoHashSet::GetElemente())
            elemente.push_back(static_cast<T*>(p));
        return elemente;
    }
};
