// Feld_Ptr<T>: an array of non-owning pointers to shared objects, indexed from m_nBase without
// wrap-around. Each entry is a CPtr<T> of its own, so an entry whose object dies stays in place,
// empty. Feld_Ptr_1<T> is the same with index base 1.
#pragma once

#include "core/Feld.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"

#include <vector>

template <class T> class Feld_Ptr : public Feld<CPtr<T>*, CPtrArray>
{
    using Base = Feld<CPtr<T>*, CPtrArray>;

public:
    explicit Feld_Ptr(int nBase = 0) : m_nBase(nBase) {}
    Feld_Ptr(const Feld_Ptr&) = delete;
    ~Feld_Ptr() override { RemoveAll(); }

    INT_PTR GetSize() const { return Base::GetSize(); }
    // Below the largest int, as an object array's, so that a loop up to it ends.
    int GetUpperBound() const { return static_cast<int>(m_nBase + GetSize() - 1); }

    void Add(T* pObject) { InsertAt(GetUpperBound() + 1, pObject); }
    // One past the upper bound appends.
    void InsertAt(int nIndex, T* pObject)
    {
        CBaseRefObjectArray::CheckRoom(GetSize(), 1);
        CPtr<T>* pEntry = new CPtr<T>(pObject);
        try
        {
            Base::InsertAt(Position(nIndex), pEntry);
        }
        catch (...)
        {
            delete pEntry;
            throw;
        }
    }
    // Re-points the entry, or gives a slot that has none a pointer of its own.
    void SetAt(int nIndex, T* pObject)
    {
        if (CPtr<T>* pEntry = Base::GetAt(Position(nIndex)))
            *pEntry = pObject;
        else
            Base::SetAt(Position(nIndex), new CPtr<T>(pObject));
    }
    // Null for an empty entry.
    T* GetAt(int nIndex) const
    {
        const CPtr<T>* pEntry = Base::GetAt(Position(nIndex));
        return pEntry ? static_cast<T*>(*pEntry) : nullptr;
    }
    // The highest index naming the object, else m_nBase - 1.
    int Find(const T* pObject) const
    {
        for (int i = GetUpperBound(); i >= m_nBase; --i)
            if (GetAt(i) == pObject)
                return i;
        return m_nBase - 1;
    }
    BOOL Contains(const T* pObject) const { return Find(pObject) >= m_nBase; }

    // Removing never changes a count: each entry's pointer leaves its object's referrers.
    void RemoveAt(int nIndex, int nCount = 1)
    {
        const INT_PTR nFirst = Position(nIndex);
        std::vector<CPtr<T>*> removed;
        for (INT_PTR i = nFirst; i < nFirst + nCount && i < GetSize(); ++i)
            removed.push_back(Base::GetAt(i));
        Base::RemoveAt(nFirst, nCount); // checks the range before any pointer is deleted
        for (CPtr<T>* pEntry : removed)
            delete pEntry;
    }
    void RemoveAll()
    {
        for (INT_PTR i = 0; i < GetSize(); ++i)
            delete Base::GetAt(i);
        Base::SetSize(0, -1);
        Base::FreeExtra();
    }

    // Takes over the other's index base and objects; its empty entries stay empty.
    Feld_Ptr& operator=(const Feld_Ptr& other)
    {
        if (&other == this)
            return *this;
        m_nBase = other.m_nBase;
        RemoveAll();
        for (int i = other.m_nBase; i <= other.GetUpperBound(); ++i)
            Add(other.GetAt(i));
        return *this;
    }
    // Equal sizes, and every object named here is named somewhere in the other (order and
    // repetitions aside).
    bool operator==(const Feld_Ptr& other) const
    {
        if (GetSize() != other.GetSize())
            return false;
        for (int i = m_nBase; i <= GetUpperBound(); ++i)
            if (!other.Contains(GetAt(i)))
                return false;
        return true;
    }

    // The count (32 bits) and the objects, an empty entry as the null tag. Loading appends and
    // refuses an object of another class, and a count the rest of the file cannot hold; the index
    // base is not stored.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << static_cast<DWORD>(GetSize());
            for (int i = m_nBase; i <= GetUpperBound(); ++i)
                ar.WriteObject(GetAt(i));
            return;
        }
        DWORD dwCount = 0;
        ar >> dwCount;
        ar.CheckCountFits(dwCount, sizeof(WORD));
        for (; dwCount > 0; --dwCount)
            Add(ReadObjectOf<T>(ar));
    }

    int m_nBase;

private:
    // The block position of an index, in 64 bits: an index outside the array reaches the block's
    // range check rather than overflow.
    INT_PTR Position(int nIndex) const { return INT_PTR{nIndex} - m_nBase; }
};

template <class T> class Feld_Ptr_1 : public Feld_Ptr<T>
{
public:
    explicit Feld_Ptr_1(int nBase = 1) : Feld_Ptr<T>(nBase) {}
    // One entry for each object of the owning array, in its order.
    explicit Feld_Ptr_1(const CRefObjectArray<T>& objects) : Feld_Ptr<T>(1)
    {
        for (int i = objects.m_nBase; i <= objects.GetUpperBound(); ++i)
            this->Add(objects.GetAt(i));
    }
};
