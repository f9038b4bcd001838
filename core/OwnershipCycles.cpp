#include "core/OwnershipCycles.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace
{
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// The bytes of every live shared object, in the order of their addresses, so that a holder's
// address names the object it lies in.
class CLiveObjects
{
public:
    CLiveObjects()
    {
        for (const CRefObject* pObject : GetLiveRefObjects())
        {
            const auto* pBegin = BeginOf(pObject);
            const std::size_t nSize =
                std::max<std::size_t>(pObject->GetRuntimeClass()->m_nObjectSize, sizeof(CRefObject));
            m_ranges.push_back({pBegin, pBegin + nSize, const_cast<CRefObject*>(pObject), npos});
        }
        std::sort(m_ranges.begin(), m_ranges.end(),
                  [](const CRange& a, const CRange& b) { return a.pBegin < b.pBegin; });
        // A shared object that is a member of another lies inside it: each range learns the
        // innermost range around it.
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < m_ranges.size(); ++i)
        {
            while (!open.empty() && m_ranges[open.back()].pEnd <= m_ranges[i].pBegin)
                open.pop_back();
            m_ranges[i].nEnclosing = open.empty() ? npos : open.back();
            open.push_back(i);
        }
    }

    std::size_t GetCount() const { return m_ranges.size(); }
    CRefObject* GetAt(std::size_t n) const { return m_ranges[n].pObject; }
    // The index of a live object; npos for another address.
    std::size_t IndexOf(const CRefObject* pObject) const
    {
        const std::size_t n = LastBeginningAtOrBefore(BeginOf(pObject));
        return n != npos && m_ranges[n].pObject == pObject ? n : npos;
    }
    // The index of the innermost object whose bytes hold the address; npos for none.
    std::size_t IndexOfOwner(const void* pAddress) const
    {
        const auto* p = static_cast<const char*>(pAddress);
        std::size_t n = LastBeginningAtOrBefore(p);
        while (n != npos && m_ranges[n].pEnd <= p)
            n = m_ranges[n].nEnclosing;
        return n;
    }
    // Whether the object is a member of another: such an object is never deleted by itself.
    bool IsEmbedded(std::size_t n) const { return m_ranges[n].nEnclosing != npos; }

private:
    struct CRange
    {
        const char* pBegin;
        const char* pEnd;
        CRefObject* pObject;
        std::size_t nEnclosing;
    };

    static const char* BeginOf(const CRefObject* pObject)
    {
        return static_cast<const char*>(dynamic_cast<const void*>(pObject));
    }
    std::size_t LastBeginningAtOrBefore(const char* p) const
    {
        const auto it = std::upper_bound(m_ranges.begin(), m_ranges.end(), p,
                                         [](const char* q, const CRange& r) { return q < r.pBegin; });
        return it == m_ranges.begin() ? npos : static_cast<std::size_t>(it - m_ranges.begin()) - 1;
    }

    std::vector<CRange> m_ranges;
};

} // namespace

void COwnershipCycles::Watch(CRefObject* pObject)
{
    if (pObject)
        m_objects.emplace_back(pObject);
}

void COwnershipCycles::Take(CRefObject* pObject)
{
    if (!pObject)
        return;
    Watch(pObject);
    m_taken.emplace_back(pObject);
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
    // deleted one by one; a direct deletion marks the object dying and empties what refers to it,
    // the pointers of the taken ones too. The others taken are then let go as their holder would.
    for (CRefObject* pObject : unheld)
        pObject->AddRef(1);
    for (CRefObject* pObject : unheld)
        delete pObject;
    m_taken.clear();
}

std::vector<CRefObject*> COwnershipCycles::FindUnheld() const
{
    // The graph of every live shared object: an edge from each object to those that holders inside
    // it count, or that a set inside it holds.
    const CLiveObjects live;
    const std::size_t nObjects = live.GetCount();
    std::unordered_set<const CObject*> takenHere;
    for (const CRefPointer<CRefObject>& pointer : m_taken)
        takenHere.insert(&pointer);
    // Gathered as pairs of holder and held, then laid out by holder in one array.
    std::vector<std::pair<std::size_t, std::size_t>> holdings;
    std::vector<int> nHeldWithin(nObjects, 0);
    std::vector<bool> bKept(nObjects, false);
    for (std::size_t i = 0; i < nObjects; ++i)
    {
        const CRefObject* pObject = live.GetAt(i);
        for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
        {
            if (!pNode->IsOwning())
                continue;
            // The counts taken here hold nothing.
            if (takenHere.count(pNode->m_pReferrer))
                ++nHeldWithin[i];
            else if (const std::size_t nHolder = live.IndexOfOwner(pNode->m_pReferrer); nHolder != npos)
            {
                holdings.emplace_back(nHolder, i);
                ++nHeldWithin[i];
            }
        }
        if (pObject->m_pSet)
        {
            const std::size_t nHolder = live.IndexOfOwner(pObject->m_pSet);
            if (nHolder != npos)
                holdings.emplace_back(nHolder, i);
            else
                bKept[i] = true; // a set outside every shared object
        }
    }
    std::vector<std::size_t> firstHeld(nObjects + 1, 0);
    for (const auto& holding : holdings)
        ++firstHeld[holding.first + 1];
    for (std::size_t i = 0; i < nObjects; ++i)
        firstHeld[i + 1] += firstHeld[i];
    std::vector<std::size_t> held(holdings.size());
    {
        std::vector<std::size_t> next(firstHeld.begin(), firstHeld.end() - 1);
        for (const auto& [nHolder, nHeld] : holdings)
            held[next[nHolder]++] = nHeld;
    }
    std::vector<bool> bWatched(nObjects, false);
    std::vector<std::size_t> watched;
    for (const CPtr<CRefObject>& entry : m_objects)
        if (CRefObject* pObject = entry; pObject && !pObject->IsDying())
            if (const std::size_t n = live.IndexOf(pObject); n != npos && !bWatched[n])
            {
                bWatched[n] = true;
                watched.push_back(n);
            }

    // What holds a count that no shared object explains stays, and so does what it holds onto; so
    // does an object nobody counts that was not watched (a static one, one held by a plain pointer),
    // and a member object, which goes only with the object it lies in.
    const auto Spread = [&](std::vector<std::size_t> pending, std::vector<bool>& bReached)
    {
        while (!pending.empty())
        {
            const std::size_t nHolder = pending.back();
            pending.pop_back();
            for (std::size_t k = firstHeld[nHolder]; k < firstHeld[nHolder + 1]; ++k)
                if (const std::size_t nHeld = held[k]; !bReached[nHeld])
                {
                    bReached[nHeld] = true;
                    pending.push_back(nHeld);
                }
        }
    };
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < nObjects; ++i)
    {
        const CRefObject* pObject = live.GetAt(i);
        const bool bCounted = pObject->m_nRefCount > pObject->GetInternalRefCount();
        if (bKept[i] || live.IsEmbedded(i) || (!bWatched[i] && !bCounted) ||
            (bCounted && pObject->m_nRefCount > nHeldWithin[i]))
        {
            bKept[i] = true;
            roots.push_back(i);
        }
    }
    Spread(roots, bKept);

    // Only what the watched objects are and hold is freed.
    std::vector<bool> bReachedFromWatched = bWatched;
    Spread(watched, bReachedFromWatched);
    std::vector<CRefObject*> unheld;
    for (std::size_t i = 0; i < nObjects; ++i)
        if (bReachedFromWatched[i] && !bKept[i])
            unheld.push_back(live.GetAt(i));
    return unheld;
}
