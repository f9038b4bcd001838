// The owning arrays of shared objects: CRefObjectMemberArray<T>, held by value in another object, and
// CRefObjectArray<T>, a shared object itself. Every non-empty entry holds one reference on its element
// and one registration of the array with it, so an element that dies leaves every array that holds it.
// Indices are relative to the index base m_nBase and cyclic: with base 1 and three entries, 0 is the
// last entry and 4 the first, so polygon code reads neighbours with i - 1 and i + 1 and no special case.
#pragma once

#include "core/ReadObjectOf.h"
#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "platform/base/ObArray.h"
#include "platform/base/ObjectPool.h"
#include "platform/base/String.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

class CBaseRefObjectArray : public CObArray
{
public:
    // The index of the first entry. It lies in the padding after the framework array's members, so
    // that an array, which every curve holds two of and every face one, takes 8 bytes less. Its
    // owners keep it between nLowestBase and nHighestBase.
    int m_nBase = 1;

    // The bases an array has: the arrays count from 1 or 0, a layer set from the number of its
    // innermost layer, which lies no further from the load-bearing layer 0 than a stored array has
    // entries. A file that gives another base is damaged.
    static constexpr int nLowestBase = -0xFFFF;
    static constexpr int nHighestBase = 0xFFFF;
    static constexpr bool IsBase(long long nBase) { return nBase >= nLowestBase && nBase <= nHighestBase; }
    // The most entries an array holds. Its indices are ints: with a base in its range, base - 1 and
    // upper bound + 1 are ints too, so that a loop from the base up to the upper bound, or down
    // from it to the base, ends however large the array.
    static constexpr INT_PTR nMostEntries = INT_MAX - nHighestBase;
    // Refuses (the framework's memory exception) an array of nSize entries growing by nMore past
    // nMostEntries.
    static void CheckRoom(INT_PTR nSize, INT_PTR nMore)
    {
        if (nMore > nMostEntries - nSize) [[unlikely]]
            AfxThrowMemoryException();
    }

    // Takes one holding of a dying element out without releasing it; called only by the element's
    // reference part, once for each registration of the array.
    virtual void DetachObject(CBaseRefObject* pDying) noexcept = 0;

protected:
    // What opens the present stored form (see CRefObjectArray::Serialize).
    static constexpr WORD wMarker = 0xFFFF;
    static constexpr DWORD dwVersion = 1;

    // Reading: the count and the base of the present stored form, which nearly every array of a file
    // has, with one check of the buffer; false, with nothing read, for any other form or a base out
    // of range.
    static bool ReadPresentHeader(CArchive& ar, WORD& wCount, int& nBase)
    {
        WORD wTag = 0;
        DWORD dwStored = 0;
        LONG lBase = 0;
        if (!ar.ReadNumbersIf([](WORD w, DWORD dw, WORD, LONG l)
                              { return w == wMarker && dw == dwVersion && IsBase(l); },
                              wTag, dwStored, wCount, lBase)) [[unlikely]]
            return false;
        nBase = lBase;
        return true;
    }
    // The count of the stored array in any form, read field by field, and its base where the form
    // stores one (nBase stays otherwise). A base out of range is refused as damage (end of file).
    static WORD ReadHeaderByFields(CArchive& ar, int& nBase);
    void CheckRoomFor(INT_PTR nMore) const { CheckRoom(GetSize(), nMore); }

    // Entries taken out of an array whose elements are being released. An element that dies
    // meanwhile (deleted directly by another element's destructor) is cleared here through
    // DetachObject, so the release walk never touches it again. The releases under way lie on their
    // thread's stack, innermost first, rather than in each array: arrays are many and seldom release,
    // and an element dies on the thread that releases it.
    struct CReleaseBatch
    {
        const CBaseRefObjectArray* m_pArray;
        CObject** m_pEntries;
        std::size_t m_nEntries;
        CReleaseBatch* m_pOuter;
    };
    // Puts a batch of a copy of the given entries on its thread's stack for as long as it lives. The
    // few entries of a curve or a face are copied onto the stack, not into an allocation of their own.
    class CStackedBatch
    {
    public:
        CStackedBatch(const CBaseRefObjectArray* pArray, CObject* const* pFirst, std::size_t nEntries)
            : m_batch{pArray, m_local, nEntries, t_pReleaseBatches}
        {
            if (nEntries > nLocal)
            {
                m_spilled.assign(pFirst, pFirst + nEntries);
                m_batch.m_pEntries = m_spilled.data();
            }
            else
                std::copy_n(pFirst, nEntries, m_local);
            t_pReleaseBatches = &m_batch;
        }
        ~CStackedBatch() { t_pReleaseBatches = m_batch.m_pOuter; }
        CStackedBatch(const CStackedBatch&) = delete;
        CStackedBatch& operator=(const CStackedBatch&) = delete;
        CReleaseBatch m_batch;

    private:
        static constexpr std::size_t nLocal = 8;
        CObject* m_local[nLocal];
        std::vector<CObject*, CPoolAllocator<CObject*>> m_spilled;
    };
    // Initial-exec, like the object pool's: one access from the thread pointer.
    static __thread CReleaseBatch* t_pReleaseBatches __attribute__((tls_model("initial-exec")));
};
static_assert(
    sizeof(CBaseRefObjectArray) == sizeof(CObArray),
    "an array of shared objects adds no bytes: its index base lies in the framework array's padding");
static_assert(CBaseRefObjectArray::nHighestBase + CBaseRefObjectArray::nMostEntries - 1 < INT_MAX &&
                  CBaseRefObjectArray::nLowestBase - 1 > INT_MIN,
              "one past the upper bound of the largest array and one below the lowest base are ints");

// The run-time class name of the array of T: "CRefObjectArray_" and the element's class name,
// unless declared otherwise with DECLARE_REFOBJECTARRAY_NAME.
template <class T> struct CRefObjectArrayName
{
    static CString Get() { return CString("CRefObjectArray_") + CRuntimeClassOf<T>::Get()->m_lpszClassName; }
};

#define DECLARE_REFOBJECTARRAY_NAME(type, name)                                                              \
    template <> struct CRefObjectArrayName<type>                                                             \
    {                                                                                                        \
        static CString Get() { return name; }                                                                \
    };

// The array as a member of another object: nothing holds or counts it but the object around it, so
// it carries no reference part and takes no place among the living objects. Curves, faces and bodies
// hold theirs this way, and a project holds them by the thousand.
template <class T> class CRefObjectMemberArray : public CBaseRefObjectArray
{
public:
    using ElementCompare = int (*)(T*, T*);
    using EntryCompare = int (*)(const void*, const void*);
    using ElementTest = int (*)(T*, void*);

    CRefObjectMemberArray() = default;
    explicit CRefObjectMemberArray(int nBase) { m_nBase = nBase; }
    // Takes over the other array's entries and index base.
    CRefObjectMemberArray(const CRefObjectMemberArray& other) : CBaseRefObjectArray() { Copy(other); }
    ~CRefObjectMemberArray() override { ReleaseAll(); }

    // Stored as the marker 0xFFFF, version 1, a 16-bit count, the base and the entries as object
    // references; the old form (the count alone, base 1) is read too. Loading replaces the content.
    void Serialize(CArchive& ar) override;

    // Below the largest int (nMostEntries), so that a loop up to it ends.
    int GetUpperBound() const { return static_cast<int>(m_nBase + GetSize() - 1); }
    // Storage position of a cyclic index; base - 1 for an empty array.
    int GetStorageIndex(int nIndex) const { return StorageIndexOf(nIndex); }
    // Entry at a cyclic index; null for an empty array.
    T* GetAt(int nIndex) const;

    // First entry equal to the element, else base - 1. Null finds the first empty entry.
    int Find(const T* pElement) const;
    // First non-empty entry for which the test answers non-zero, else 0.
    int FindIf(ElementTest pfnTest, void* pContext) const;
    BOOL IsEqual(const CRefObjectMemberArray& other) const;

    // Index of the new entry; base - 1 for null, which is not added.
    int Add(T* pElement);
    int AddUnique(T* pElement);
    // Failures end these two quietly, leaving the array as far as they got.
    void InsertAt(int nIndex, T* pElement, int nCount = 1);
    void InsertAt(int nIndex, const CRefObjectMemberArray* pOther);
    void SetAt(int nIndex, T* pElement);
    // Grows past the upper bound without cyclic reduction; ignores indices below the base.
    void SetAtGrow(int nIndex, T* pElement);
    // Failures end it quietly.
    void RemoveAt(int nIndex);
    void Remove(T* pElement);
    // Removes nCount entries from a cyclic index on, wrapping over the end.
    void RemoveRange(int nFirst, int nCount);
    void RemoveAll();
    // Releases the elements past the new size; -1 keeps the growth increment.
    virtual void SetSize(int nNewSize, int nGrowBy = -1);
    void Swap(int nIndex1, int nIndex2);
    void Reverse();
    // Quicksort of the entries; the comparison receives the addresses of two entries.
    void QSort(EntryCompare pfnCompare);
    void DetachObject(CBaseRefObject* pDying) noexcept override;

    // The whole-array operations swallow every failure and return the array. With the array
    // itself as the other one: Copy and Intersect change nothing, Append doubles the entries and
    // RemoveAllIn empties the array.
    virtual CRefObjectMemberArray& Copy(const CRefObjectMemberArray& other);
    virtual CRefObjectMemberArray& Append(const CRefObjectMemberArray& other);
    // Multiset difference by identity: each entry of the other removes the first equal one here.
    virtual CRefObjectMemberArray& RemoveAllIn(const CRefObjectMemberArray& other);
    // Keeps each element the other also holds once, in the order of its first occurrence there.
    virtual CRefObjectMemberArray& Intersect(const CRefObjectMemberArray& other);
    CRefObjectMemberArray& operator=(const CRefObjectMemberArray& other) { return Copy(other); }
    CRefObjectMemberArray& operator+=(const CRefObjectMemberArray& other) { return Append(other); }
    // Exchange sort; the comparison answers non-zero when its first element may stand first.
    void Sort(ElementCompare pfnCompare);

protected:
    // Releases every element, as the array dies.
    void ReleaseAll() { RemoveStorageRange(0, GetSize(), false); }

private:
    static CObject* ToEntry(T* pElement) { return pElement; }
    T* Entry(int nStorageIndex) const { return static_cast<T*>(CObArray::GetAt(nStorageIndex)); }
    CObject* Referrer() { return static_cast<CObArray*>(this); }
    // Registers and counts an element; a failing registration leaves it untouched. The read of
    // the entries names the object being read and its load place once for all of them. Always
    // inline, as the read of each entry.
    [[gnu::always_inline]] void Hold(T* pElement,
                                     const CBaseRefObject* pBeingRead = RefObjectDetail::t_pBeingRead)
    {
        Hold(pElement, pBeingRead, LoadPlaceOf(pBeingRead));
    }
    [[gnu::always_inline]] void Hold(T* pElement, const CBaseRefObject* pBeingRead, std::uint32_t nHolder)
    {
        CBaseRefObject* pRefPart = pElement;
        pRefPart->AddReferrerDuringRead(Referrer(), CReferrerNode::kindArray, pBeingRead, nHolder);
        pRefPart->AddRef(1);
    }
    // Any index in 64 bits, so that the index arithmetic of the operations (an index plus a count)
    // cannot overflow.
    int StorageIndexOf(long long nIndex) const;
    void InsertAtIndex(long long nIndex, T* pElement, int nCount);
    // Out of line, so that an empty array, which every curve has, is read without a frame.
    [[gnu::noinline]] void StoreEntries(CArchive& ar) const;
    // Reading into an array that holds entries, or from another stored form.
    [[gnu::noinline]] void ReadReplacing(CArchive& ar);
    [[gnu::noinline]] void ReadEntries(CArchive& ar, WORD wCount);
    // Unregisters and releases an element, which may die.
    void Unhold(T* pElement);
    void AppendEntries(const CRefObjectMemberArray& other);
    // Takes the storage positions [nFirst, nFirst + nCount) out and releases their elements.
    void RemoveStorageRange(int nFirst, int nCount, bool bLastFirst);
};

// The array as a shared object: held by pointers, counted like any other, and stored by its class
// name where a file holds it as an object.
template <class T> class CRefObjectArray : public CRefObjectMemberArray<T>, public CBaseRefObject
{
    using Entries = CRefObjectMemberArray<T>;

public:
    CRefObjectArray() { (void)s_pRegisteredClass; }
    explicit CRefObjectArray(int nBase) : Entries(nBase) { (void)s_pRegisteredClass; }
    // Takes over the other array's entries and index base; counts and referrers stay with the other.
    explicit CRefObjectArray(const Entries& other) : Entries(other) { (void)s_pRegisteredClass; }
    CRefObjectArray(const CRefObjectArray&) = default;
    ~CRefObjectArray() override
    {
        // Releases that reach the array itself while it dies are ignored.
        m_nFlags |= flagDying;
        this->ReleaseAll();
    }

    static CObject* CreateObject() { return NewForReading<CRefObjectArray>(); }
    static CRuntimeClass* GetThisClass();
    CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    CRefObjectArray& operator=(const Entries& other)
    {
        this->Copy(other);
        return *this;
    }
    CRefObjectArray& operator=(const CRefObjectArray&) = default;
    CRefObjectArray& operator+=(const Entries& other)
    {
        this->Append(other);
        return *this;
    }

private:
    // Registers the class at program start, so that files can name it before any array exists.
    static inline CRuntimeClass* const s_pRegisteredClass = GetThisClass();
};

// Objects released to zero while a project archive is open; emptied after the archive is closed.
extern CRefObjectArray<CRefObject> g_DeferredRelease;
// What a counted object that is no CRefObject (an array, a list, a value) does when it is released to
// zero while a project archive is open: it stays alive with count 0, followed without being held,
// until ReleaseDeferred.
void ParkCountedObject(CBaseRefObject& object);
// Once no project archive is open: empties g_DeferredRelease and frees every other parked object that
// nobody took meanwhile, so that what a failed read let go of is not kept alive for good.
void ReleaseDeferred();

template <class T> CRuntimeClass* CRefObjectArray<T>::GetThisClass()
{
    return RegisteredOnce<CRefObjectArray>(
        []
        {
            static const std::string s_strName = CRefObjectArrayName<T>::Get().str();
            static CRuntimeClass s_class = {s_strName.c_str(),
                                            sizeof(CRefObjectArray),
                                            1,
                                            &CRefObjectArray::CreateObject,
                                            RUNTIME_CLASS(CObArray),
                                            nullptr};
            return &s_class;
        });
}

template <class T> void CRefObjectMemberArray<T>::Serialize(CArchive& ar)
{
    // Each way on is the function's last call, so that an empty array takes no frame.
    if (ar.IsStoring())
        return StoreEntries(ar);
    // A new array, as a load makes them, has nothing to let go.
    WORD wCount = 0;
    if (GetSize() > 0 || !ReadPresentHeader(ar, wCount, m_nBase)) [[unlikely]]
        return ReadReplacing(ar);
    if (wCount > 0)
        return ReadEntries(ar, wCount);
}

template <class T> void CRefObjectMemberArray<T>::ReadReplacing(CArchive& ar)
{
    if (GetSize() > 0)
        RemoveAll();
    WORD wCount = 0;
    if (!ReadPresentHeader(ar, wCount, m_nBase))
        wCount = ReadHeaderByFields(ar, m_nBase);
    if (wCount > 0)
        ReadEntries(ar, wCount);
}

template <class T> void CRefObjectMemberArray<T>::StoreEntries(CArchive& ar) const
{
    // A count that does not fit the 16-bit field would misalign everything after the array.
    if (GetSize() > 0xFFFF)
        AfxThrowArchiveException(CArchiveException::genericException);
    ar << wMarker << dwVersion << static_cast<WORD>(GetSize()) << static_cast<LONG>(m_nBase);
    // The look-ups of the references lie far apart in the archive's index: each is under way a
    // few references before it is written.
    const int nAhead = GetSize() < CArchive::nFetchAhead ? GetSize() : CArchive::nFetchAhead;
    for (int i = 0; i < nAhead; ++i)
        ar.FetchAhead(Entry(i));
    for (int i = 0; i < GetSize(); ++i)
    {
        if (i + nAhead < GetSize())
            ar.FetchAhead(Entry(i + nAhead));
        ar.WriteObject(Entry(i));
    }
}

template <class T> void CRefObjectMemberArray<T>::ReadEntries(CArchive& ar, WORD wCount)
{
    // Each entry takes at least its tag, so that a damaged count is refused before room is made for
    // it. With the room for every entry made at once, adding an entry cannot fail once its element is
    // held.
    ar.CheckCountFits(wCount, sizeof(WORD));
    CObArray::SetRoom(wCount);
    // The array's owner is being read: every entry's read names it again as it ends, and its load
    // place stays as it is.
    const CBaseRefObject* const pBeingRead = RefObjectDetail::t_pBeingRead;
    const std::uint32_t nHolder = LoadPlaceOf(pBeingRead);
    for (WORD nLeft = wCount; nLeft > 0; --nLeft)
    {
        T* pElement = ReadObjectOf<T>(ar);
        if (pElement)
            Hold(pElement, pBeingRead, nHolder);
        CObArray::AddIntoRoom(ToEntry(pElement));
    }
}

template <class T> void CRefObjectMemberArray<T>::Unhold(T* pElement)
{
    CBaseRefObject* pRefPart = pElement;
    if (pRefPart->m_pReferrers)
        pRefPart->RemoveReferrer(Referrer());
    pRefPart->Release(1);
}

template <class T> int CRefObjectMemberArray<T>::StorageIndexOf(long long nIndex) const
{
    const long long nCount = GetSize();
    if (nCount == 0)
        return m_nBase - 1;
    long long nStorage = (nIndex - m_nBase) % nCount;
    if (nStorage < 0)
        nStorage += nCount;
    return static_cast<int>(nStorage);
}

template <class T> T* CRefObjectMemberArray<T>::GetAt(int nIndex) const
{
    return GetSize() ? Entry(GetStorageIndex(nIndex)) : nullptr;
}

template <class T> int CRefObjectMemberArray<T>::Find(const T* pElement) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (Entry(i) == pElement)
            return i + m_nBase;
    return m_nBase - 1;
}

template <class T> int CRefObjectMemberArray<T>::FindIf(ElementTest pfnTest, void* pContext) const
{
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
    {
        T* pElement = GetAt(i);
        if (pElement && pfnTest(pElement, pContext))
            return i;
    }
    return 0;
}

template <class T> BOOL CRefObjectMemberArray<T>::IsEqual(const CRefObjectMemberArray& other) const
{
    if (GetSize() != other.GetSize())
        return FALSE;
    for (int k = GetSize(); k >= 1; --k)
        if (GetAt(k) != other.GetAt(k))
            return FALSE;
    return TRUE;
}

template <class T> int CRefObjectMemberArray<T>::Add(T* pElement)
{
    if (!pElement)
        return m_nBase - 1;
    CheckRoomFor(1);
    const int nStorage = static_cast<int>(CObArray::Add(ToEntry(pElement)));
    try
    {
        Hold(pElement);
    }
    catch (...)
    {
        CObArray::RemoveAt(nStorage, 1);
        throw;
    }
    return nStorage + m_nBase;
}

template <class T> int CRefObjectMemberArray<T>::AddUnique(T* pElement)
{
    const int nFound = Find(pElement);
    if (nFound >= m_nBase)
        return nFound;
    return Add(pElement);
}

template <class T> void CRefObjectMemberArray<T>::InsertAt(int nIndex, T* pElement, int nCount)
{
    if (nCount <= 0)
        return;
    SwallowExceptions([&] { InsertAtIndex(nIndex, pElement, nCount); });
}

template <class T> void CRefObjectMemberArray<T>::InsertAtIndex(long long nIndex, T* pElement, int nCount)
{
    if (GetSize() == 0 || nIndex == m_nBase + GetSize())
    {
        for (int k = 0; pElement && k < nCount; ++k)
            Add(pElement);
        return;
    }
    CheckRoomFor(nCount);
    const int nStorage = StorageIndexOf(nIndex);
    CObArray::InsertAt(nStorage, ToEntry(pElement), nCount);
    for (int k = 0; pElement && k < nCount; ++k)
    {
        try
        {
            Hold(pElement);
        }
        catch (...)
        {
            CObArray::RemoveAt(nStorage + k, nCount - k); // the copies not yet held
            throw;
        }
    }
}

template <class T> void CRefObjectMemberArray<T>::InsertAt(int nIndex, const CRefObjectMemberArray* pOther)
{
    if (!pOther)
        return;
    if (pOther == this)
    {
        SwallowExceptions(
            [&]
            {
                const CRefObjectMemberArray snapshot(*this);
                InsertAt(nIndex, &snapshot);
            });
        return;
    }
    SwallowExceptions(
        [&]
        {
            for (int j = pOther->m_nBase; j <= pOther->GetUpperBound(); ++j)
            {
                T* pElement = pOther->GetAt(j);
                const long long nAt = nIndex + static_cast<long long>(j - pOther->m_nBase);
                // An empty entry arriving at the end is kept, so that the entries after it keep their places.
                if (!pElement && GetSize() > 0 && nAt == m_nBase + GetSize())
                {
                    CheckRoomFor(1);
                    CObArray::Add(nullptr);
                }
                else
                    InsertAtIndex(nAt, pElement, 1);
            }
        });
}

template <class T> void CRefObjectMemberArray<T>::SetAt(int nIndex, T* pElement)
{
    if (GetSize() == 0)
    {
        Add(pElement);
        return;
    }
    const int nStorage = GetStorageIndex(nIndex);
    T* pOld = Entry(nStorage);
    if (pElement)
        Hold(pElement);
    CObArray::SetAt(nStorage, ToEntry(pElement));
    if (pOld)
        Unhold(pOld);
}

template <class T> void CRefObjectMemberArray<T>::SetAtGrow(int nIndex, T* pElement)
{
    if (nIndex < m_nBase)
        return;
    if (nIndex <= GetUpperBound())
    {
        SetAt(nIndex, pElement);
        return;
    }
    const INT_PTR nStorage = INT_PTR{nIndex} - m_nBase;
    CheckRoomFor(nStorage + 1 - GetSize());
    CObArray::SetAtGrow(nStorage, nullptr);
    if (pElement)
    {
        Hold(pElement);
        CObArray::SetAt(nStorage, ToEntry(pElement));
    }
}

template <class T> void CRefObjectMemberArray<T>::RemoveAt(int nIndex)
{
    SwallowExceptions(
        [&]
        {
            if (GetSize() == 0)
                return;
            const int nStorage = GetStorageIndex(nIndex);
            T* pElement = Entry(nStorage);
            CObArray::RemoveAt(nStorage, 1);
            if (pElement)
                Unhold(pElement);
        });
}

template <class T> void CRefObjectMemberArray<T>::Remove(T* pElement)
{
    const int nFound = Find(pElement);
    if (nFound >= m_nBase)
        RemoveAt(nFound);
}

template <class T> void CRefObjectMemberArray<T>::RemoveRange(int nFirst, int nCount)
{
    while (GetSize() > 0 && nCount > 0)
    {
        const int nStorage = GetStorageIndex(nFirst);
        const int nTail = GetSize() - nStorage;
        if (nCount <= nTail)
        {
            RemoveStorageRange(nStorage, nCount, true);
            return;
        }
        // The range runs over the end: the tail first, then on from the first entry.
        RemoveStorageRange(nStorage, nTail, true);
        nCount -= nTail;
        nFirst = m_nBase;
    }
}

template <class T> void CRefObjectMemberArray<T>::RemoveStorageRange(int nFirst, int nCount, bool bLastFirst)
{
    if (nCount <= 0)
        return;
    CStackedBatch stacked(this, GetData() + nFirst, static_cast<std::size_t>(nCount));
    CObject** const pEntries = stacked.m_batch.m_pEntries;
    CObArray::RemoveAt(nFirst, nCount);
    for (int k = 0; k < nCount; ++k)
    {
        CObject*& rEntry = pEntries[bLastFirst ? nCount - 1 - k : k];
        CObject* pEntry = rEntry;
        rEntry = nullptr;
        if (pEntry)
            Unhold(static_cast<T*>(pEntry));
    }
}

template <class T> void CRefObjectMemberArray<T>::RemoveAll()
{
    RemoveRange(m_nBase, GetSize());
    CObArray::SetSize(0, -1);
}

template <class T> void CRefObjectMemberArray<T>::SetSize(int nNewSize, int nGrowBy)
{
    if (nNewSize < 0)
        return;
    CheckRoomFor(nNewSize - GetSize());
    if (nNewSize < GetSize())
        RemoveStorageRange(nNewSize, GetSize() - nNewSize, false);
    CObArray::SetSize(nNewSize, nGrowBy);
}

template <class T> void CRefObjectMemberArray<T>::Swap(int nIndex1, int nIndex2)
{
    if (GetSize() == 0)
        return;
    const int nStorage1 = GetStorageIndex(nIndex1);
    const int nStorage2 = GetStorageIndex(nIndex2);
    CObject* pEntry = CObArray::GetAt(nStorage1);
    CObArray::SetAt(nStorage1, CObArray::GetAt(nStorage2));
    CObArray::SetAt(nStorage2, pEntry);
}

template <class T> void CRefObjectMemberArray<T>::Reverse()
{
    for (int lo = m_nBase, hi = GetUpperBound(); lo < hi; ++lo, --hi)
        Swap(lo, hi);
}

template <class T> void CRefObjectMemberArray<T>::QSort(EntryCompare pfnCompare)
{
    if (GetSize() > 1)
        std::qsort(GetData(), static_cast<std::size_t>(GetSize()), sizeof(CObject*), pfnCompare);
}

template <class T> void CRefObjectMemberArray<T>::DetachObject(CBaseRefObject* pDying) noexcept
{
    for (CReleaseBatch* pBatch = t_pReleaseBatches; pBatch; pBatch = pBatch->m_pOuter)
        if (pBatch->m_pArray == this)
            for (CObject*& rEntry : std::span(pBatch->m_pEntries, pBatch->m_nEntries))
                if (IsRefPartOf<T>(rEntry, pDying))
                {
                    rEntry = nullptr;
                    return;
                }
    for (int i = GetSize() - 1; i >= 0; --i)
        if (IsRefPartOf<T>(CObArray::GetAt(i), pDying))
        {
            CObArray::RemoveAt(i, 1);
            return;
        }
}

template <class T> void CRefObjectMemberArray<T>::AppendEntries(const CRefObjectMemberArray& other)
{
    if (&other == this)
    {
        const CRefObjectMemberArray snapshot(*this);
        AppendEntries(snapshot);
        return;
    }
    const int nStart = static_cast<int>(GetSize());
    const int nCount = static_cast<int>(other.GetSize());
    if (nCount == 0)
        return;
    CheckRoomFor(nCount);
    CObArray::InsertAt(nStart, nullptr, nCount); // the block grows once
    for (int k = 0; k < nCount; ++k)
        CObArray::SetAt(nStart + k, other.CObArray::GetAt(k));
    for (int k = 0; k < nCount; ++k)
    {
        T* pElement = Entry(nStart + k);
        if (!pElement)
            continue;
        try
        {
            Hold(pElement);
        }
        catch (...)
        {
            CObArray::RemoveAt(nStart + k, nCount - k); // the entries not yet held
            throw;
        }
    }
}

template <class T>
CRefObjectMemberArray<T>& CRefObjectMemberArray<T>::Copy(const CRefObjectMemberArray& other)
{
    if (&other == this)
        return *this;
    SwallowExceptions(
        [&]
        {
            m_nBase = other.m_nBase;
            RemoveRange(m_nBase, GetSize());
            CObArray::SetSize(0, -1);
            AppendEntries(other);
        });
    return *this;
}

template <class T>
CRefObjectMemberArray<T>& CRefObjectMemberArray<T>::Append(const CRefObjectMemberArray& other)
{
    SwallowExceptions([&] { AppendEntries(other); });
    return *this;
}

template <class T>
CRefObjectMemberArray<T>& CRefObjectMemberArray<T>::RemoveAllIn(const CRefObjectMemberArray& other)
{
    SwallowExceptions(
        [&]
        {
            if (&other == this)
            {
                RemoveRange(m_nBase, GetSize());
                return;
            }
            for (int j = 0; j < other.GetSize(); ++j)
            {
                const int nFound = Find(other.Entry(j));
                if (nFound >= m_nBase)
                    RemoveAt(nFound);
            }
        });
    return *this;
}

template <class T>
CRefObjectMemberArray<T>& CRefObjectMemberArray<T>::Intersect(const CRefObjectMemberArray& other)
{
    if (&other == this)
        return *this;
    SwallowExceptions(
        [&]
        {
            // Keeps every former element alive until the new contents are complete.
            CRefObjectMemberArray former(m_nBase);
            former.AppendEntries(*this);
            RemoveRange(m_nBase, GetSize());
            CObArray::SetSize(0, -1);
            for (int j = 0; j < other.GetSize(); ++j)
            {
                T* pElement = other.Entry(j);
                if (pElement && former.Find(pElement) >= former.m_nBase)
                    AddUnique(pElement);
            }
        });
    return *this;
}

template <class T> void CRefObjectMemberArray<T>::Sort(ElementCompare pfnCompare)
{
    for (int i = m_nBase; i <= GetUpperBound() - 1; ++i)
        for (int j = i + 1; j <= GetUpperBound(); ++j)
            if (pfnCompare(GetAt(i), GetAt(j)) == 0)
                Swap(i, j);
}
