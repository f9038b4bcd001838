#include "core/RefPointer.h"

#include <utility>

CBaseRefObject* CBasePtr::RefPartOf(CObject* pObject)
{
    return dynamic_cast<CBaseRefObject*>(pObject);
}

void CBaseRefPointer::SetObject(CObject* pObject)
{
    if (pObject == m_pObject)
        return;
    CBaseRefObject* pNew = RefPartOf(pObject);
    CBaseRefObject* pOld = RefPartOf(m_pObject);
    if (pNew)
    {
        pNew->AddRef(1);
        try
        {
            pNew->AddReferrer(this);
        }
        catch (...)
        {
            --pNew->m_nRefCount; // undone without Release: the caller still owns a new object
            throw;
        }
    }
    m_pObject = pObject;
    if (pOld)
    {
        if (pOld->m_pReferrers)
            pOld->RemoveReferrer(this);
        pOld->Release(1);
    }
}

void CBaseRefPointer::Swap(CBaseRefPointer& other)
{
    CBaseRefObject* pA = RefPartOf(other.m_pObject);
    CBaseRefObject* pB = RefPartOf(m_pObject);
    if (pA == pB)
        return;
    // Both new registrations first, so that a failing allocation leaves both pointers as they were.
    if (pB)
        pB->AddReferrer(&other);
    if (pA)
    {
        try
        {
            pA->AddReferrer(this);
        }
        catch (...)
        {
            if (pB)
                pB->RemoveReferrer(&other);
            throw;
        }
    }
    if (pA)
        pA->RemoveReferrer(&other);
    if (pB)
        pB->RemoveReferrer(this);
    std::swap(m_pObject, other.m_pObject);
}

void CBaseCPtr::SetObject(CObject* pObject)
{
    CBaseRefObject* pNew = RefPartOf(pObject);
    CBaseRefObject* pOld = RefPartOf(m_pObject);
    if (pNew)
        pNew->AddReferrer(this);
    m_pObject = pObject;
    if (pOld && pOld->m_pReferrers)
        pOld->RemoveReferrer(this);
}

CArchive& operator<<(CArchive& ar, const CBasePtr& pointer)
{
    ar.WriteObject(pointer.GetObject());
    return ar;
}
