#include "core/KeptObjects.h"

#include "core/LivingObjects.h"
#include "core/SwallowExceptions.h"

#include <algorithm>

namespace
{
// Every list alive, so that a kept object that dies finds the one that holds its place. Lists are
// few and made at program start; made on first use, whatever the order of the libraries'
// initialization, and never destroyed, as objects may die after every static object is gone.
std::vector<CKeptObjects*>& KeptLists()
{
    static auto* const s_pLists = new std::vector<CKeptObjects*>;
    return *s_pLists;
}
} // namespace

CKeptObjects::CKeptObjects()
{
    KeptLists().push_back(this);
}

CKeptObjects::~CKeptObjects()
{
    ReleaseAll();
    std::vector<CKeptObjects*>& lists = KeptLists();
    lists.erase(std::find(lists.begin(), lists.end(), this));
}

void CKeptObjects::Keep(CBaseRefObject& object)
{
    if (object.m_nFlags & CBaseRefObject::flagKept)
        return;
    m_objects.push_back(&object);
    object.AddRef(1);
    object.m_nFlags |= CBaseRefObject::flagKept;
    object.m_nMark = static_cast<int>(m_objects.size() - 1);
}

void CKeptObjects::ReleaseAll() noexcept
{
    // By place, each emptied before its object is released: an object that dies may let another
    // kept one die with it, which then empties its own place, and one kept meanwhile is released too.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
    {
        CBaseRefObject* pObject = m_objects[i];
        if (!pObject)
            continue;
        m_objects[i] = nullptr;
        pObject->m_nFlags &= static_cast<WORD>(~CBaseRefObject::flagKept);
        pObject->m_nMark = 0;
        // One kept out of the living list that outlives its release joins it again (KeptOnRead.h).
        if (pObject->m_nLivingList == CLivingList::nNotListed && pObject->m_nRefCount > 1)
            CLivingObjects::Add(pObject);
        SwallowExceptions([&] { pObject->Release(1); });
    }
    m_objects.clear();
}

void CKeptObjects::Forget(CBaseRefObject& object) noexcept
{
    const auto nPlace = static_cast<std::size_t>(object.m_nMark);
    for (CKeptObjects* pList : KeptLists())
        if (nPlace < pList->m_objects.size() && pList->m_objects[nPlace] == &object)
        {
            pList->m_objects[nPlace] = nullptr;
            return;
        }
}
