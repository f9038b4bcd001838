// CRefObjectList<T>: the owning list of shared objects. Every node holds one reference on its
// element and one registration of the list with it, so an element that dies leaves the list.
#pragma once

#include "core/ClassNameString.h"
#include "core/ReadObjectOf.h"
#include "core/RefObject.h"
#include "platform/base/ObList.h"

class CBaseRefObjectList : public CObList
{
public:
    CBaseRefObjectList() : CObList(10) {}

    // Takes the first node holding a dying element out without releasing it; called only by the
    // element's reference part, once for each registration of the list.
    virtual void DetachObject(CBaseRefObject* pDying) noexcept = 0;
};

template <class T> class CRefObjectList : public CBaseRefObjectList, public CBaseRefObject
{
public:
    CRefObjectList() = default;
    ~CRefObjectList() override
    {
        // Releases that reach the list itself while it dies are ignored.
        m_nFlags |= flagDying;
        RemoveAll();
    }

    // Null is not added and answers a null position.
    POSITION AddTail(T* pElement)
    {
        return Link(pElement, [this](CObject* p) { return CObList::AddTail(p); });
    }
    POSITION AddHead(T* pElement)
    {
        return Link(pElement, [this](CObject* p) { return CObList::AddHead(p); });
    }
    // Before the node; a null node puts it at the head.
    POSITION InsertBefore(POSITION position, T* pElement)
    {
        return Link(pElement, [this, position](CObject* p) { return CObList::InsertBefore(position, p); });
    }
    // Takes out the first node holding the element; nothing when it is not in the list.
    void Remove(T* pElement)
    {
        if (POSITION position = Find(ToEntry(pElement)))
            RemoveAt(position);
    }
    void RemoveAt(POSITION position)
    {
        T* pElement = static_cast<T*>(CObList::GetAt(position));
        CObList::RemoveAt(position);
        Unhold(pElement);
    }
    // From the head on; an element that dies meanwhile and takes other nodes with it leaves the
    // walk valid, since each step takes the head anew.
    void RemoveAll()
    {
        while (!IsEmpty())
            RemoveAt(GetHeadPosition());
    }

    T* GetFirst() const { return IsEmpty() ? nullptr : static_cast<T*>(CObList::GetHead()); }
    T* GetLast() const { return IsEmpty() ? nullptr : static_cast<T*>(CObList::GetTail()); }
    T* GetNext(POSITION& rPosition) const { return static_cast<T*>(CObList::GetNext(rPosition)); }
    T* GetPrev(POSITION& rPosition) const { return static_cast<T*>(CObList::GetPrev(rPosition)); }
    // The first element from the position on whose run-time class is named className (letter case
    // included); the position is left behind it, or at the end. Null when none is.
    T* FindNextOfClass(POSITION& rPosition, const CString& className) const
    {
        while (rPosition)
            if (T* pElement = GetNext(rPosition); pElement && GetClassNameString(pElement) == className)
                return pElement;
        return nullptr;
    }
    T* GetAt(POSITION position) const { return static_cast<T*>(CObList::GetAt(position)); }

    // The count (16 bits, 0xFFFF followed by 32 bits for more) and the elements in list order.
    // Loading appends what it reads; an element of another class raises badClass.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
            for (POSITION position = GetHeadPosition(); position;)
                ar.WriteObject(GetNext(position));
            return;
        }
        for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
            AddTail(ReadObjectOf<T>(ar));
    }

    void DetachObject(CBaseRefObject* pDying) noexcept override
    {
        for (POSITION position = GetHeadPosition(); position;)
        {
            const POSITION current = position;
            if (IsRefPartOf<T>(CObList::GetNext(position), pDying))
            {
                CObList::RemoveAt(current);
                return;
            }
        }
    }

private:
    static CObject* ToEntry(T* pElement) { return pElement; }
    CObject* Referrer() { return static_cast<CObList*>(this); }

    // Counts and registers the element before it is linked; a link that fails gives both back.
    template <class Linker> POSITION Link(T* pElement, Linker&& link)
    {
        if (!pElement)
            return nullptr;
        CBaseRefObject* pRefPart = pElement;
        pRefPart->AddRef(1);
        try
        {
            pRefPart->AddReferrer(Referrer(), CReferrerNode::kindList);
            try
            {
                return link(ToEntry(pElement));
            }
            catch (...)
            {
                pRefPart->RemoveReferrer(Referrer());
                throw;
            }
        }
        catch (...)
        {
            --pRefPart->m_nRefCount; // undone without Release: the caller still owns a new element
            throw;
        }
    }
    // Unlinked first, so that an element dying through the release no longer finds its node.
    void Unhold(T* pElement)
    {
        CBaseRefObject* pRefPart = pElement;
        if (pRefPart->m_pReferrers)
            pRefPart->RemoveReferrer(Referrer());
        pRefPart->Release(1);
    }
};
