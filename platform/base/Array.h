// CArray: the framework's growable array of values, and the base of the object, pointer and string
// arrays. Indices outside the array raise std::out_of_range; allocation failures CMemoryException.
#pragma once

#include "platform/base/CollectionElements.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/ObjectPool.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
    static_assert(!std::is_same_v<TYPE, bool>, "CArray<bool> has no addressable elements");

public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    // Arrays of arrays move their elements when they grow.
    CArray(CArray&&) noexcept = default;
    CArray& operator=(CArray&&) noexcept = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for numbers and pointers). nGrowBy, when not -1,
    // sets how many elements a later growth adds at least; 0 lets the array choose.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0 || nGrowBy < -1)
            throw std::invalid_argument("CArray::SetSize: negative size or growth");
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize == 0)
        {
            RemoveAll();
            return;
        }
        // An array without room gets room for exactly its size (unless the growth step asks for
        // more), made with its elements in one step: a load sizes many small arrays once each.
        if (m_data.capacity() == 0 && nNewSize >= m_nGrowBy)
        {
            if (static_cast<std::size_t>(nNewSize) > m_data.max_size())
                AfxThrowMemoryException();
            m_data = Storage(static_cast<std::size_t>(nNewSize));
            return;
        }
        Reserve(static_cast<std::size_t>(nNewSize));
        m_data.resize(static_cast<std::size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data = Storage(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[CheckedIndex(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[CheckedIndex(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[CheckedIndex(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return GetAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            throw std::out_of_range("CArray::SetAtGrow: negative index");
        if (nIndex < GetSize())
        {
            m_data[static_cast<std::size_t>(nIndex)] = newElement;
            return;
        }
        // newElement may be an element of this array, which growing moves.
        TYPE value(newElement);
        SetSize(nIndex + 1);
        m_data.back() = std::move(value);
    }
    // Inline while the element fits the room, as nearly every element added does; growing lies out of
    // line.
    INT_PTR Add(ARG_TYPE newElement)
    {
        const INT_PTR nIndex = GetSize();
        // Unequal, not less: the compiler then sees the test that push_back makes again.
        if (m_data.size() != m_data.capacity()) [[likely]]
            m_data.push_back(newElement);
        else
            AddGrowing(newElement);
        return nIndex;
    }
    // Makes room for nCount elements in all, so that adding up to that many moves none; the size
    // stays. An array without room gets exactly that much (unless the growth step asks for more), in
    // one allocation: a load makes room for many small arrays once each.
    void SetRoom(INT_PTR nCount)
    {
        if (nCount <= 0)
            return;
        if (m_data.capacity() == 0 && nCount >= m_nGrowBy)
        {
            if (static_cast<std::size_t>(nCount) > m_data.max_size())
                AfxThrowMemoryException();
            Storage room;
            room.reserve(static_cast<std::size_t>(nCount));
            m_data = std::move(room);
            return;
        }
        Reserve(static_cast<std::size_t>(nCount));
    }
    // Appends copies of src's elements (src may be this array); returns the index of the first.
    INT_PTR Append(const CArray& src)
    {
        const INT_PTR nOldSize = GetSize();
        const INT_PTR nSrcSize = src.GetSize();
        SetSize(nOldSize + nSrcSize);
        std::copy_n(src.m_data.begin(), nSrcSize, m_data.begin() + nOldSize);
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this == &src)
            return;
        SetSize(src.GetSize());
        std::copy(src.m_data.begin(), src.m_data.end(), m_data.begin());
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
            std::move_backward(m_data.begin() + nIndex, m_data.begin() + nOldSize, m_data.end());
        }
        std::fill_n(m_data.begin() + nIndex, nCount, value);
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
        const std::vector<TYPE> items(pNewArray->m_data.begin(), pNewArray->m_data.end());
        InsertAt(nStartIndex, items.front(), nCount);
        std::copy(items.begin(), items.end(), m_data.begin() + nStartIndex);
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex > GetSize() || nCount > GetSize() - nIndex)
            throw std::out_of_range("CArray::RemoveAt: range outside the array");
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

    // The count, then the elements (SerializeElements). Loading replaces the contents.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
            SerializeElements<TYPE>(ar, m_data.data(), GetSize());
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
            if (nDone + n > m_data.capacity())
                m_data.reserve(static_cast<std::size_t>(std::min(nCount, std::max(nDone + n, 2 * nDone))));
            m_data.resize(static_cast<std::size_t>(nDone + n));
            SerializeElements<TYPE>(ar, m_data.data() + nDone, static_cast<INT_PTR>(n));
            nDone += n;
        }
    }

private:
    [[gnu::cold, gnu::noinline]] void AddGrowing(ARG_TYPE newElement) { SetAtGrow(GetSize(), newElement); }
    // One unsigned comparison covers a negative index too, and the throw lies out of line, so that
    // every access inlines to a compare and a branch.
    std::size_t CheckedIndex(INT_PTR nIndex) const
    {
        if (static_cast<std::size_t>(nIndex) >= m_data.size()) [[unlikely]]
            ThrowIndexOutside();
        return static_cast<std::size_t>(nIndex);
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowIndexOutside()
    {
        throw std::out_of_range("CArray: index outside the array");
    }

    // Makes room for nNewSize elements: on the first allocation max(nNewSize, grow-by), later by
    // at least half the room there is (and at least grow-by, or 4 when that is 0), so that adding
    // one element at a time costs constant time however long the array grows. Callers never see
    // the room, only the size.
    void Reserve(std::size_t nNewSize)
    {
        const std::size_t nMax = m_data.capacity();
        if (nNewSize <= nMax)
            return;
        if (nNewSize > m_data.max_size())
            AfxThrowMemoryException();
        const auto nGrowBy = static_cast<std::size_t>(m_nGrowBy);
        std::size_t nNewMax = std::max(nNewSize, nGrowBy);
        if (nMax > 0)
        {
            const std::size_t nStep = std::max(nGrowBy ? nGrowBy : 4, nMax / 2);
            nNewMax = std::max(nNewSize, nMax + std::min(nStep, m_data.max_size() - nMax));
        }
        m_data.reserve(std::min(nNewMax, m_data.max_size()));
    }

    // The room of small arrays comes from the pool of small pieces, not from the general allocator:
    // a load reads an array for nearly every object.
    using Storage = std::vector<TYPE, CPoolAllocator<TYPE>>;
    Storage m_data;
    INT_PTR m_nGrowBy = 0;
};
