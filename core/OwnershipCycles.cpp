#include "core/OwnershipCycles.h"

#include "core/RefObjectArray.h"
#include "core/RefObjectList.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// A watched object with the bytes it occupies and what the walk finds out about it.
struct CWatched
{
    CRefObject* pObject = nullptr;
    const char* pBegin = nullptr;
    const char* pEnd = nullptr;
    int nHeldWithin = 0;                // counts held by holders inside watched objects
    bool bHeldOutside = false;          // in a set that lies outside every watched object
    std::vector<std::size_t> holdsOnto; // watched objects held by holders inside this one
    bool bKept = false;
};

// Whether a holder keeps a count on the object it registered with.
bool IsOwningHolder(CObject* pReferrer)
{
    return dynamic_cast<CBaseRefPointer*>(pReferrer) || dynamic_cast<CBaseRefObjectArray*>(pReferrer) ||
           dynamic_cast<CBaseRefObjectList*>(pReferrer);
}

class CHolderMap
{
public:
    explicit CHolderMap(std::vector<CWatched>& watched) : m_watched(watched)
    {
        std::sort(m_watched.begin(), m_watched.end(),
                  [](const CWatched& a, const CWatched& b) { return a.pBegin < b.pBegin; });
    }

    // The watched object whose bytes hold the address; npos for none.
    std::size_t OwnerOf(const void* pAddress) const
    {
        const char* p = static_cast<const char*>(pAddress);
        const auto it = std::upper_bound(m_watched.begin(), m_watched.end(), p,
                                         [](const char* q, const CWatched& w) { return q < w.pBegin; });
        if (it == m_watched.begin())
            return npos;
        const CWatched& candidate = *std::prev(it);
        return p < candidate.pEnd ? static_cast<std::size_t>(std::prev(it) - m_watched.begin()) : npos;
    }

private:
    std::vector<CWatched>& m_watched;
};
} // namespace

void COwnershipCycles::Watch(CRefObject* pObject)
{
    if (pObject)
        m_objects.emplace_back(pObject);
}

void COwnershipCycles::FreeUnheld() noexcept
{
    std::vector<CRefObject*> unheld;
    try
    {
        unheld = FindUnheld();
    }
    catch (CMemoryException* e)
    {
        // Without room to tell them apart the objects stay as they are: kept, never wrongly freed.
        e->Delete();
    }
    m_objects.clear();
    // Each unheld object gets a count first, so that none dies of another's release while they are
    // deleted one by one; a direct deletion marks the object dying and empties what refers to it.
    for (CRefObject* pObject : unheld)
        pObject->AddRef(1);
    for (CRefObject* pObject : unheld)
        delete pObject;
}

std::vector<CRefObject*> COwnershipCycles::FindUnheld() const
{
    std::vector<CWatched> watched;
    for (const CPtr<CRefObject>& entry : m_objects)
    {
        CRefObject* pObject = entry;
        if (!pObject || pObject->IsDying())
            continue;
        const auto* pBegin = static_cast<const char*>(dynamic_cast<const void*>(pObject));
        const std::size_t nSize =
            std::max<std::size_t>(pObject->GetRuntimeClass()->m_nObjectSize, sizeof(CRefObject));
        CWatched& item = watched.emplace_back();
        item.pObject = pObject;
        item.pBegin = pBegin;
        item.pEnd = pBegin + nSize;
    }
    std::sort(watched.begin(), watched.end(),
              [](const CWatched& a, const CWatched& b) { return a.pObject < b.pObject; });
    watched.erase(std::unique(watched.begin(), watched.end(),
                              [](const CWatched& a, const CWatched& b) { return a.pObject == b.pObject; }),
                  watched.end());
    const CHolderMap holders(watched);

    for (std::size_t i = 0; i < watched.size(); ++i)
    {
        CWatched& item = watched[i];
        for (const CReferrerNode* pNode = item.pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
        {
            if (!IsOwningHolder(pNode->m_pReferrer))
                continue;
            if (const std::size_t nOwner = holders.OwnerOf(pNode->m_pReferrer); nOwner != npos)
            {
                ++item.nHeldWithin;
                watched[nOwner].holdsOnto.push_back(i);
            }
        }
        if (const CRefObjectSet* pSet = item.pObject->m_pSet)
        {
            if (const std::size_t nOwner = holders.OwnerOf(pSet); nOwner != npos)
                watched[nOwner].holdsOnto.push_back(i);
            else
                item.bHeldOutside = true;
        }
    }

    // Whatever an outside holder keeps stays, and so does everything it holds onto.
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < watched.size(); ++i)
    {
        const CRefObject* pObject = watched[i].pObject;
        const bool bCounted = pObject->m_nRefCount > pObject->GetInternalRefCount();
        if (watched[i].bHeldOutside || (bCounted && pObject->m_nRefCount > watched[i].nHeldWithin))
        {
            watched[i].bKept = true;
            pending.push_back(i);
        }
    }
    while (!pending.empty())
    {
        const std::size_t nHolder = pending.back();
        pending.pop_back();
        for (const std::size_t nHeld : watched[nHolder].holdsOnto)
            if (!watched[nHeld].bKept)
            {
                watched[nHeld].bKept = true;
                pending.push_back(nHeld);
            }
    }

    std::vector<CRefObject*> unheld;
    for (const CWatched& item : watched)
        if (!item.bKept)
            unheld.push_back(item.pObject);
    return unheld;
}
