#include "core/RefPointer.h"

#include "core/OwnershipCycles.h"

#include <utility>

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

CArchive& operator<<(CArchive& ar, const CBasePtr& pointer)
{
    ar.WriteObject(pointer.GetObject());
    return ar;
}
