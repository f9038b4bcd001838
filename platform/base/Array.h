// CArray: the framework's growable array of values, and the base of the object, pointer and string
// arrays. Indices outside the array raise std::out_of_range; allocation failures CMemoryException.
#pragma once

#include "platform/base/CollectionElements.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/ObjectPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
    static_assert(!std::is_same_v<TYPE, bool>, "CArray<bool> has no addressable elements");
    static_assert(alignof(TYPE) <= alignof(std::max_align_t),
                  "the pool's pieces are aligned for any standard type");

public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    // Arrays of arrays move their elements when they grow.
    CArray(CArray&& other) noexcept
        : m_pData(std::exchange(other.m_pData, nullptr)), m_nSize(std::exchange(other.m_nSize, 0)),
          m_nMaxSize(std::exchange(other.m_nMaxSize, 0)), m_nGrowBy(other.m_nGrowBy)
    {
    }
    CArray& operator=(CArray&& other) noexcept
    {
        if (this != &other)
        {
            RemoveAll();
            m_pData = std::exchange(other.m_pData, nullptr);
            m_nSize = std::exchange(other.m_nSize, 0);
            m_nMaxSize = std::exchange(other.m_nMaxSize, 0);
            m_nGrowBy = other.m_nGrowBy;
        }
        return *this;
    }
    ~CArray() override { RemoveAll(); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for numbers and pointers). nGrowBy, when not -1,
    // sets how many elements a later growth adds at least; 0 lets the array choose.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0 || nGrowBy < -1)
            throw std::invalid_argument("CArray::SetSize: negative size or growth");
        if (nGrowBy >= 0)
            m_nGrowBy = static_cast<int>(std::min<INT_PTR>(nGrowBy, nMaxGrowBy));
        if (nNewSize == 0)
        {
            RemoveAll();
            return;
        }
        // An array without room gets room for exactly its size (unless the growth step asks for
        // more): a load sizes many small arrays once each.
        if (m_nMaxSize == 0 && nNewSize >= m_nGrowBy)
            MakeRoom(nNewSize);
        else
            Reserve(nNewSize);
        Resize(nNewSize);
    }
    void FreeExtra()
    {
        if (m_nSize == 0)
            RemoveAll();
        else if (m_nSize < m_nMaxSize)
            Relocate(m_nSize);
    }
    void RemoveAll() noexcept
    {
        std::destroy_n(m_pData, m_nSize);
        FreeRoom();
        m_pData = nullptr;
        m_nSize = 0;
        m_nMaxSize = 0;
    }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[CheckedIndex(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[CheckedIndex(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_pData[CheckedIndex(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return GetAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            throw std::out_of_range("CArray::SetAtGrow: negative index");
        if (nIndex < GetSize())
        {
            m_pData[nIndex] = newElement;
            return;
        }
        // newElement may be an element of this array, which growing moves.
        TYPE value(newElement);
        SetSize(nIndex + 1);
        m_pData[nIndex] = std::move(value);
    }
    // Inline while the element fits the room, as nearly every element added does; growing lies out of
    // line.
    INT_PTR Add(ARG_TYPE newElement)
    {
        if (m_nSize == m_nMaxSize) [[unlikely]]
            return AddGrowing(newElement);
        ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(newElement);
        return m_nSize++;
    }
    // Appends into room made up front (SetRoom): the caller has counted the room, so nothing is
    // tested for growth.
    void AddIntoRoom(ARG_TYPE newElement)
    {
        ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(newElement);
        ++m_nSize;
    }
    // Makes room for nCount elements in all, so that adding up to that many moves none; the size
    // stays. An array without room gets exactly that much (unless the growth step asks for more), in
    // one allocation: a load makes room for many small arrays once each.
    void SetRoom(INT_PTR nCount)
    {
        if (nCount <= m_nMaxSize)
            return;
        if (m_nMaxSize == 0 && nCount >= m_nGrowBy) [[likely]]
            MakeRoom(nCount);
        else
            Reserve(nCount);
    }
    // Appends copies of src's elements (src may be this array); returns the index of the first.
    INT_PTR Append(const CArray& src)
    {
        const INT_PTR nOldSize = GetSize();
        const INT_PTR nSrcSize = src.GetSize();
        SetSize(nOldSize + nSrcSize);
        std::copy_n(src.m_pData, nSrcSize, m_pData + nOldSize);
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this == &src)
            return;
        SetSize(src.GetSize());
        std::copy_n(src.m_pData, src.m_nSize, m_pData);
    }

    // Inserts nCount copies of newElement before nIndex; an index past the end first grows the
    // array to nIndex with new elements.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            throw std::out_of_range("CArray::InsertAt: negative index or count");
        if (nCount == 0)
            return;
        if (nCount > PTRDIFF_MAX - nIndex)
            AfxThrowMemoryException();
        TYPE value(newElement);
        const INT_PTR nOldSize = GetSize();
        if (nIndex >= nOldSize)
            SetSize(nIndex + nCount);
        else
        {
            SetSize(nOldSize + nCount);
            std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + m_nSize);
        }
        std::fill_n(m_pData + nIndex, nCount, value);
    }
    // Inserts copies of all elements of pNewArray (which may be this array) before nStartIndex.
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (!pNewArray)
            throw std::invalid_argument("CArray::InsertAt: no array to insert");
        const INT_PTR nCount = pNewArray->GetSize();
        if (nCount == 0)
            return;
        // A snapshot first: the source may be this array, whose elements the insertion moves.
        const std::vector<TYPE> items(pNewArray->m_pData, pNewArray->m_pData + nCount);
        InsertAt(nStartIndex, items.front(), nCount);
        std::copy(items.begin(), items.end(), m_pData + nStartIndex);
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex > GetSize() || nCount > GetSize() - nIndex)
            throw std::out_of_range("CArray::RemoveAt: range outside the array");
        std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
        Truncate(m_nSize - nCount);
    }

    // The count, then the elements (SerializeElements). Loading replaces the contents.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
            SerializeElements<TYPE>(ar, m_pData, GetSize());
            return;
        }
        const DWORD_PTR nCount = ar.ReadCount();
        RemoveAll();
        // The array grows as elements arrive, so that a damaged count fails at the end of the
        // file instead of claiming memory the file cannot fill.
        constexpr DWORD_PTR nChunk = 4096;
        for (DWORD_PTR nDone = 0; nDone < nCount;)
        {
            const DWORD_PTR n = std::min(nCount - nDone, nChunk);
            if (nDone + n > static_cast<DWORD_PTR>(m_nMaxSize))
                Relocate(CheckedCount(std::min(nCount, std::max(nDone + n, 2 * nDone))));
            Resize(static_cast<INT_PTR>(nDone + n));
            SerializeElements<TYPE>(ar, m_pData + nDone, static_cast<INT_PTR>(n));
            nDone += n;
        }
    }

private:
    [[gnu::cold, gnu::noinline]] INT_PTR AddGrowing(ARG_TYPE newElement)
    {
        const INT_PTR nIndex = GetSize();
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    // One unsigned comparison covers a negative index too, and the throw lies out of line, so that
    // every access inlines to a compare and a branch.
    std::size_t CheckedIndex(INT_PTR nIndex) const
    {
        if (static_cast<std::size_t>(nIndex) >= static_cast<std::size_t>(m_nSize)) [[unlikely]]
            ThrowIndexOutside();
        return static_cast<std::size_t>(nIndex);
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowIndexOutside()
    {
        throw std::out_of_range("CArray: index outside the array");
    }

    // The most elements whose bytes an INT_PTR can count.
    static constexpr std::size_t nMaxElements = PTRDIFF_MAX / sizeof(TYPE);
    static INT_PTR CheckedCount(std::size_t nCount)
    {
        if (nCount > nMaxElements)
            AfxThrowMemoryException();
        return static_cast<INT_PTR>(nCount);
    }

    // Room for exactly nCount elements in an array that has none. Its storage comes from the pool of
    // small pieces, not from the general allocator: a load reads an array for nearly every object.
    void MakeRoom(INT_PTR nCount)
    {
        m_pData = static_cast<TYPE*>(
            ObjectPool::Allocate(static_cast<std::size_t>(CheckedCount(nCount)) * sizeof(TYPE)));
        m_nMaxSize = nCount;
    }
    void FreeRoom() noexcept
    {
        if (m_pData)
            ObjectPool::Free(m_pData, static_cast<std::size_t>(m_nMaxSize) * sizeof(TYPE));
    }
    // Moves the elements into room for exactly nNewMax of them, nNewMax >= the size.
    [[gnu::noinline]] void Relocate(INT_PTR nNewMax)
    {
        auto* pNew =
            static_cast<TYPE*>(ObjectPool::Allocate(static_cast<std::size_t>(nNewMax) * sizeof(TYPE)));
        try
        {
            // Elements that could fail to move are copied, so that a failure leaves them in place.
            if constexpr (std::is_nothrow_move_constructible_v<TYPE> || !std::is_copy_constructible_v<TYPE>)
                std::uninitialized_move_n(m_pData, m_nSize, pNew);
            else
                std::uninitialized_copy_n(m_pData, m_nSize, pNew);
        }
        catch (...)
        {
            ObjectPool::Free(pNew, static_cast<std::size_t>(nNewMax) * sizeof(TYPE));
            throw;
        }
        std::destroy_n(m_pData, m_nSize);
        FreeRoom();
        m_pData = pNew;
        m_nMaxSize = nNewMax;
    }
    // Makes room for nNewSize elements: on the first allocation max(nNewSize, grow-by), later by
    // at least half the room there is (and at least grow-by, or 4 when that is 0), so that adding
    // one element at a time costs constant time however long the array grows. Callers never see
    // the room, only the size.
    void Reserve(INT_PTR nNewSize)
    {
        const auto nMax = static_cast<std::size_t>(m_nMaxSize);
        const auto nNew = static_cast<std::size_t>(CheckedCount(static_cast<std::size_t>(nNewSize)));
        if (nNew <= nMax)
            return;
        const auto nGrowBy = static_cast<std::size_t>(m_nGrowBy);
        std::size_t nNewMax = std::max(nNew, nGrowBy);
        if (nMax > 0)
        {
            const std::size_t nStep = std::max(nGrowBy ? nGrowBy : 4, nMax / 2);
            nNewMax = std::max(nNew, nMax + std::min(nStep, nMaxElements - nMax));
        }
        Relocate(static_cast<INT_PTR>(std::min(nNewMax, nMaxElements)));
    }
    // Sets the size within the room: elements past the new size end, new ones are value-initialised.
    void Resize(INT_PTR nNewSize)
    {
        if (nNewSize <= m_nSize)
        {
            Truncate(nNewSize);
            return;
        }
        std::uninitialized_value_construct_n(m_pData + m_nSize, static_cast<std::size_t>(nNewSize - m_nSize));
        m_nSize = nNewSize;
    }
    void Truncate(INT_PTR nNewSize) noexcept
    {
        std::destroy(m_pData + nNewSize, m_pData + m_nSize);
        m_nSize = nNewSize;
    }

    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    // A growth step beyond this many elements is taken as this many; the room is not visible to
    // callers. Narrower than the size, so that a derived class's small member can lie in the
    // padding after it.
    static constexpr int nMaxGrowBy = INT32_MAX;
    int m_nGrowBy = 0;
};
