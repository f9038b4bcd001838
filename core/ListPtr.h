// CList_Ptr<T>: a list of non-owning pointers to shared objects. Each node holds a CPtr<T> of its
// own, so a node whose object dies stays in place, empty.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/PtrList.h"
#include "platform/base/TypedPtr.h"

template <class T> class CList_Ptr : public CTypedPtrList<CPtrList, CPtr<T>*>
{
    using Base = CTypedPtrList<CPtrList, CPtr<T>*>;

public:
    CList_Ptr() = default;
    CList_Ptr(const CList_Ptr&) = delete;
    ~CList_Ptr() override { RemoveAll(); }

    POSITION AddTail(T* pObject)
    {
        CPtr<T>* pEntry = new CPtr<T>(pObject);
        try
        {
            return Base::AddTail(pEntry);
        }
        catch (...)
        {
            delete pEntry;
            throw;
        }
    }
    POSITION AddHead(T* pObject)
    {
        CPtr<T>* pEntry = new CPtr<T>(pObject);
        try
        {
            return Base::AddHead(pEntry);
        }
        catch (...)
        {
            delete pEntry;
            throw;
        }
    }
    // Sets the caller's position to null.
    void RemoveAt(POSITION& rPosition)
    {
        CPtr<T>* pEntry = Base::GetAt(rPosition);
        CPtrList::RemoveAt(rPosition);
        rPosition = nullptr;
        delete pEntry;
    }
    void RemoveTail() { delete Base::RemoveTail(); }
    void RemoveAll()
    {
        while (!this->IsEmpty())
            delete Base::RemoveHead();
    }
    // Removes the nodes whose object died, starting again from the head after each removal; the
    // head that is left.
    POSITION EntferneTote()
    {
        for (POSITION position = this->GetHeadPosition(); position;)
        {
            POSITION current = position;
            if (!*Base::GetNext(position))
            {
                RemoveAt(current);
                position = this->GetHeadPosition();
            }
        }
        return this->GetHeadPosition();
    }
    // The first node naming the object, else null.
    POSITION FindeEintrag(const T* pObject) const
    {
        for (POSITION position = this->GetHeadPosition(); position;)
        {
            const POSITION current = position;
            if (*Base::GetNext(position) == pObject)
                return current;
        }
        return nullptr;
    }
    // Whether a node names the object.
    BOOL Enthaelt(const T* pObject) const { return FindeEintrag(pObject) != nullptr; }
    // Keeps only the first node naming each object.
    void RemoveDuplicates()
    {
        for (POSITION position = this->GetHeadPosition(); position;)
        {
            T* pObject = *Base::GetNext(position);
            for (POSITION later = position; later;)
            {
                POSITION current = later;
                if (*Base::GetNext(later) == pObject)
                {
                    if (current == position)
                        position = later;
                    RemoveAt(current);
                }
            }
        }
    }

    CList_Ptr& operator=(const CList_Ptr& other)
    {
        if (&other == this)
            return *this;
        RemoveAll();
        for (POSITION position = other.GetHeadPosition(); position;)
            AddTail(*other.Base::GetNext(position));
        return *this;
    }

    // The count (32 bits) and the objects from head to tail; loading appends, refuses an object of
    // another class, and refuses a count the bytes left cannot hold (a null reference, the shortest
    // entry, takes two bytes) before any node is made.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << static_cast<DWORD>(this->GetCount());
            for (POSITION position = this->GetHeadPosition(); position;)
                ar.WriteObject(static_cast<T*>(*Base::GetNext(position)));
            return;
        }
        DWORD dwCount = 0;
        ar >> dwCount;
        ar.CheckCountFits(dwCount, sizeof(WORD));
        for (; dwCount > 0; --dwCount)
            AddTail(ReadObjectOf<T>(ar));
    }
};
