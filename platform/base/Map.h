// CMap: the framework's hash map with chained buckets, its associations taken from blocks of a
// fixed number of associations; and the untyped map CMapPtrToWord. A position that is null or no
// association of the map raises std::out_of_range.
#pragma once

#include "platform/base/CollectionElements.h"
#include "platform/base/Object.h"
#include "platform/base/Plex.h"
#include "platform/base/Position.h"

#include <new>
#include <stdexcept>
#include <vector>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
    struct CAssoc
    {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    using BASE_KEY = KEY;
    using BASE_ARG_KEY = ARG_KEY;
    using BASE_VALUE = VALUE;
    using BASE_ARG_VALUE = ARG_VALUE;

    explicit CMap(INT_PTR nBlockSize = 10) : m_pool(sizeof(CAssoc), nBlockSize) {}
    ~CMap() override { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

    // Sets the number of buckets; associations already in the map are spread over the new buckets.
    // Without bAllocNow an empty map allocates its buckets on the first insertion.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE)
    {
        if (nHashSize == 0)
            throw std::invalid_argument("CMap::InitHashTable: a hash table needs at least one bucket");
        std::vector<CAssoc*> table;
        if (bAllocNow || m_nCount > 0)
            table.assign(nHashSize, nullptr);
        for (CAssoc* pChain : m_table)
            for (CAssoc* pAssoc = pChain; pAssoc;)
            {
                CAssoc* pNext = pAssoc->pNext;
                CAssoc*& rBucket = table[pAssoc->nHashValue % nHashSize];
                pAssoc->pNext = rBucket;
                rBucket = pAssoc;
                pAssoc = pNext;
            }
        m_table.swap(table);
        m_nHashTableSize = nHashSize;
    }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* pAssoc = Find(key, HashKey<ARG_KEY>(key));
        if (!pAssoc)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // The value of key, added with a value-initialised value when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        const UINT nHashValue = HashKey<ARG_KEY>(key);
        if (CAssoc* pAssoc = Find(key, nHashValue))
            return pAssoc->value;
        if (m_table.empty())
            InitHashTable(m_nHashTableSize);
        void* pStorage = m_pool.Allocate();
        CAssoc* pAssoc = nullptr;
        try
        {
            pAssoc = new (pStorage) CAssoc{nullptr, nHashValue, KEY(key), VALUE()};
        }
        catch (...)
        {
            m_pool.Release(pStorage);
            throw;
        }
        CAssoc*& rBucket = m_table[nHashValue % m_nHashTableSize];
        pAssoc->pNext = rBucket;
        rBucket = pAssoc;
        ++m_nCount;
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_table.empty())
            return FALSE;
        const UINT nHashValue = HashKey<ARG_KEY>(key);
        for (CAssoc** ppLink = &m_table[nHashValue % m_nHashTableSize]; *ppLink; ppLink = &(*ppLink)->pNext)
        {
            CAssoc* pAssoc = *ppLink;
            if (!CompareElements(&pAssoc->key, &key))
                continue;
            *ppLink = pAssoc->pNext;
            pAssoc->~CAssoc();
            m_pool.Release(pAssoc);
            // An emptied map gives its blocks and buckets back, as the framework's does.
            if (--m_nCount == 0)
                RemoveAll();
            return TRUE;
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc* pChain : m_table)
            for (CAssoc* pAssoc = pChain; pAssoc;)
            {
                CAssoc* pNext = pAssoc->pNext;
                pAssoc->~CAssoc();
                pAssoc = pNext;
            }
        m_table = std::vector<CAssoc*>();
        m_pool.FreeAll();
        m_nCount = 0;
    }

    // Walks the associations bucket by bucket: null for an empty map, else BEFORE_START_POSITION.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // The association at rNextPosition; rNextPosition moves to the next one, null after the last.
    // Removing other keys between calls is allowed, except the one rNextPosition stands on.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        const CAssoc* pAssoc = nullptr;
        if (rNextPosition == BEFORE_START_POSITION && m_nCount > 0)
            pAssoc = FirstInBucketsFrom(0);
        else if (rNextPosition && rNextPosition != BEFORE_START_POSITION && m_pool.Owns(rNextPosition))
            pAssoc = reinterpret_cast<const CAssoc*>(rNextPosition);
        else
            throw std::out_of_range("CMap: the position is not an association of the map");
        const CAssoc* pNext =
            pAssoc->pNext ? pAssoc->pNext : FirstInBucketsFrom(pAssoc->nHashValue % m_nHashTableSize + 1);
        rNextPosition = reinterpret_cast<POSITION>(const_cast<CAssoc*>(pNext));
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }

    // The count, then key and value of each association in walking order (SerializeElements).
    // Loading adds to the map.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
            for (CAssoc* pChain : m_table)
                for (CAssoc* pAssoc = pChain; pAssoc; pAssoc = pAssoc->pNext)
                {
                    SerializeElements<KEY>(ar, &pAssoc->key, 1);
                    SerializeElements<VALUE>(ar, &pAssoc->value, 1);
                }
            return;
        }
        for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
        {
            KEY newKey[1] = {};
            VALUE newValue[1] = {};
            SerializeElements<KEY>(ar, newKey, 1);
            SerializeElements<VALUE>(ar, newValue, 1);
            SetAt(newKey[0], newValue[0]);
        }
    }

private:
    CAssoc* Find(ARG_KEY key, UINT nHashValue) const
    {
        if (m_table.empty())
            return nullptr;
        for (CAssoc* pAssoc = m_table[nHashValue % m_nHashTableSize]; pAssoc; pAssoc = pAssoc->pNext)
            if (CompareElements(&pAssoc->key, &key))
                return pAssoc;
        return nullptr;
    }
    const CAssoc* FirstInBucketsFrom(UINT nBucket) const
    {
        for (; nBucket < m_table.size(); ++nBucket)
            if (m_table[nBucket])
                return m_table[nBucket];
        return nullptr;
    }

    std::vector<CAssoc*> m_table; // empty until the first insertion
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
    CNodePool m_pool;
};

// The framework's map from untyped pointers to 16-bit values.
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD>
{
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
    // Pointers are not stored.
    void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};
