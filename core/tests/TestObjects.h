// Small shared objects for the object-model tests: each records its destruction in a log.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"

#include <vector>

class CTestItem : public CRefObject
{
    DECLARE_SERIAL(CTestItem)
public:
    explicit CTestItem(int nId = 0) : m_nId(nId) {}
    ~CTestItem() override;
    void Serialize(CArchive& ar) override;

    int m_nId;
    // Holds another object: a child, or a link back to its holder.
    CRefPointer<CTestItem> m_pLink;

    // Ids of destroyed items, in order of destruction.
    static std::vector<int>& DestroyLog();
};
DECLARE_RUNTIME_CLASS_OF(CTestItem)

// An item that counts a back reference of its own member as internal.
class CSelfHeldItem : public CTestItem
{
public:
    using CTestItem::CTestItem;
    int GetInternalRefCount() const override { return m_nInternal; }
    int m_nInternal = 0;
};

// Number of registrations of a pointer, or of another referrer (an array, a list), with an object:
// told apart by where the pointer part or the CObject part lies (see ReferrerOf).
int RegistrationsOf(const CBaseRefObject& object, const CBasePtr* pPointer);
int RegistrationsOf(const CBaseRefObject& object, const CObject* pReferrer);
// Whether each registration of the object knows the link that points at it.
bool ReferrerListIsSound(const CBaseRefObject& object);
// Ids of the entries of an array in storage order; 0 for an empty entry.
template <class T> std::vector<int> IdsOf(const CRefObjectArray<T>& array)
{
    std::vector<int> ids;
    for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
        ids.push_back(array.GetAt(i) ? array.GetAt(i)->m_nId : 0);
    return ids;
}
