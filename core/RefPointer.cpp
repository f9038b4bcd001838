#include "core/RefPointer.h"

#include "core/OwnershipCycles.h"

#include <utility>

void CBaseRefPointer::SetObject(CObject* pObject, CBaseRefObject* pRefPart)
{
    if (pObject == m_pObject)
        return;
    CBaseRefObject* pOld = m_pRefPart;
    CReferrerNode* pOldNode = m_pNode;
    CReferrerNode* pNode = nullptr;
    if (pRefPart)
    {
        pRefPart->AddRef(1);
        try
        {
            pNode = pRefPart->AddReferrer(this, CReferrerNode::kindOwningPointer);
        }
        catch (...)
        {
            --pRefPart->m_nRefCount; // undone without Release: the caller still owns a new object
            throw;
        }
    }
    m_pObject = pObject;
    m_pRefPart = pRefPart;
    m_pNode = pNode;
    if (pOld)
    {
        if (pOldNode)
            pOld->RemoveReferrerNode(pOldNode);
        pOld->Release(1);
    }
}

void CBaseRefPointer::Swap(CBaseRefPointer& other) noexcept
{
    if (m_pRefPart == other.m_pRefPart)
        return;
    if ((m_pRefPart && m_pRefPart->m_nLoadPlace) || (other.m_pRefPart && other.m_pRefPart->m_nLoadPlace))
        COwnershipCycles::NoteHoldingChanged();
    // Each registration stays where it is in its target's list and changes hands; the object it
    // was made in is no longer known.
    if (m_pNode)
    {
        m_pNode->m_pReferrer = &other;
        m_pNode->m_nHolder = 0;
    }
    if (other.m_pNode)
    {
        other.m_pNode->m_pReferrer = this;
        other.m_pNode->m_nHolder = 0;
    }
    std::swap(m_pObject, other.m_pObject);
    std::swap(m_pRefPart, other.m_pRefPart);
    std::swap(m_pNode, other.m_pNode);
}

void CBaseCPtr::SetObject(CObject* pObject, CBaseRefObject* pRefPart)
{
    if (pObject == m_pObject)
        return;
    CReferrerNode* pNode = pRefPart ? pRefPart->AddReferrer(this, CReferrerNode::kindPointer) : nullptr;
    if (m_pNode)
        m_pRefPart->RemoveReferrerNode(m_pNode);
    m_pObject = pObject;
    m_pRefPart = pRefPart;
    m_pNode = pNode;
}

CArchive& operator<<(CArchive& ar, const CBasePtr& pointer)
{
    ar.WriteObject(pointer.GetObject());
    return ar;
}
