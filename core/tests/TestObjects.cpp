/*
 * Gives the tests an item that logs its id when destroyed, and walks the list of referrers that a
 * counted object keeps.
 */
#include "core/tests/TestObjects.h"

CObject* CTestItem::CreateObject()
{
    return new CTestItem;
}
TAM_IMPLEMENT_RUNTIMECLASS(CTestItem, CRefObject, 1, CTestItem::CreateObject)

CTestItem::~CTestItem()
{
    DestroyLog().push_back(m_nId);
}

// m_pLink is not written here, so links between items do not come back through this method.
void CTestItem::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nId);
    else
    {
        LONG lId = 0;
        ar >> lId;
        m_nId = lId;
    }
}

std::vector<int>& CTestItem::DestroyLog()
{
    static std::vector<int> s_log;
    return s_log;
}

namespace
{
int RegistrationsAt(const CBaseRefObject& object, const void* pReferrer)
{
    // The same referrer registered twice counts twice, so a test can tell a duplicate from a
    // single entry.
    int n = 0;
    for (const CReferrerNode* pNode = object.m_pReferrers; pNode; pNode = pNode->m_pNext)
        n += ReferrerOf(pNode) == pReferrer;
    return n;
}
} // namespace

int RegistrationsOf(const CBaseRefObject& object, const CBasePtr* pPointer)
{
    return RegistrationsAt(object, pPointer);
}

int RegistrationsOf(const CBaseRefObject& object, const CObject* pReferrer)
{
    return RegistrationsAt(object, pReferrer);
}

bool ReferrerListIsSound(const CBaseRefObject& object)
{
    // The first node must point back at the list head, each later one at its predecessor's
    // m_pNext; ppLink moves along with the walk.
    CReferrerNode* const* ppLink = &object.m_pReferrers;
    for (const CReferrerNode* pNode = object.m_pReferrers; pNode; pNode = pNode->m_pNext)
    {
        if (pNode->m_ppPrev != ppLink)
            return false;
        ppLink = &pNode->m_pNext;
    }
    return true;
}
