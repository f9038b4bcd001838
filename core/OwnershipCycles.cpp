#include "core/OwnershipCycles.h"

#include "platform/base/DeepStack.h"
#include "platform/base/Exceptions.h"
#include "platform/base/LargePages.h"
#include "platform/base/PointerIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>

namespace
{
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// How many places ahead of a walk over the places the objects are fetched.
constexpr std::size_t nObjectAhead = 16;

// Fetches an object's counts, flags and place, which may lie on two lines, and its set.
inline void FetchObject(const CRefObject* pObject) noexcept
{
    if (!pObject)
        return;
    __builtin_prefetch(static_cast<const CBaseRefObject*>(pObject));
    __builtin_prefetch(&pObject->m_nLoadPlace);
    __builtin_prefetch(&pObject->m_pSet);
}

// Where the whole object begins and ends, whose bytes hold its members.
const char* BeginOf(const CRefObject* pObject)
{
    return static_cast<const char*>(dynamic_cast<const void*>(pObject));
}

const char* EndOf(const CRefObject* pObject, const char* pBegin)
{
    return pBegin + std::max<std::size_t>(pObject->GetRuntimeClass()->m_nObjectSize, sizeof(CRefObject));
}

// The shared array or list that made an owning registration, null for any other referrer. Such a
// container is a counted object of its own that lies in no watched object's bytes (a wall's layer
// set): what it holds is held exactly where the container is, which its own owning holders tell.
const CBaseRefObject* SharedContainerOf(const CReferrerNode* pNode)
{
    if (pNode->m_nKind != CReferrerNode::kindArray && pNode->m_nKind != CReferrerNode::kindList)
        return nullptr;
    const CBaseRefObject* pContainer = RefPartOf(static_cast<const CPooledReferrerNode*>(pNode)->m_pReferrer);
    // A shared object that is an array itself has its holders in its own bytes, which are watched.
    if (!pContainer || (pContainer->m_nFlags & CBaseRefObject::flagRefObject) || pContainer->IsDying())
        return nullptr;
    return pContainer;
}

// Whether the container has a count that none of its owning holders explains: a holder outside
// every watched object that registers nothing keeps it.
bool IsCountedFromOutside(const CBaseRefObject* pContainer)
{
    int nOwning = 0;
    for (const CReferrerNode* pNode = pContainer->m_pReferrers; pNode; pNode = pNode->m_pNext)
        nOwning += pNode->IsOwning();
    const int nCount = pContainer->m_nRefCount;
    return nCount > pContainer->GetInternalRefCount() && nCount > nOwning;
}

// What keeps an object through the shared containers among its owning holders.
struct CContainerHold
{
    bool bCountedFromOutside = false;
    // The place of a watched object whose bytes hold an owning holder of such a container, 0 for none.
    std::uint32_t nPlace = 0;
};

// placeHolding(nPlace, pHolder) answers the place of the watched object alive at the place a holder
// recorded whose bytes hold it, 0 for none.
template <class PlaceHolding>
CContainerHold HeldThroughSharedContainer(const CRefObject* pObject, const PlaceHolding& placeHolding)
{
    CContainerHold hold;
    for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
        if (const CBaseRefObject* pContainer = SharedContainerOf(pNode))
        {
            if (IsCountedFromOutside(pContainer))
                return {true, 0};
            for (const CReferrerNode* pUp = pContainer->m_pReferrers; pUp && !hold.nPlace; pUp = pUp->m_pNext)
                if (pUp->IsOwning())
                    hold.nPlace = placeHolding(pUp->m_nHolder, ReferrerOf(pUp));
        }
    return hold;
}

// Addresses sorted ascending, found by the stretch of 256 bytes they lie in: most objects hold
// none of them, and a look-up of the few stretches an object covers is cheaper than a search of
// all the addresses once per object.
class CHolderGranules
{
public:
    using Addresses = std::vector<std::pair<const char*, std::uint32_t>>;

    explicit CHolderGranules(const Addresses& addresses) : m_addresses(addresses)
    {
        for (std::size_t k = 0; k < addresses.size(); ++k)
            if (k == 0 || GranuleOf(addresses[k].first) != GranuleOf(addresses[k - 1].first))
                m_first.Insert(Key(GranuleOf(addresses[k].first)), static_cast<DWORD>(k));
    }

    // The place of the first address at or after pBegin when one may lie before pEnd; otherwise
    // one past the last.
    std::size_t FirstFrom(const char* pBegin, const char* pEnd) const
    {
        const std::uintptr_t nFirst = GranuleOf(pBegin), nLast = GranuleOf(pEnd - 1);
        // A large object takes the search, rather than one look-up per stretch.
        if (nLast - nFirst > MaxLookUps)
            return static_cast<std::size_t>(
                std::lower_bound(m_addresses.begin(), m_addresses.end(),
                                 std::pair<const char*, std::uint32_t>(pBegin, 0)) -
                m_addresses.begin());
        for (std::uintptr_t n = nFirst; n <= nLast; ++n)
            if (const DWORD* pFirst = m_first.Find(Key(n)))
                return *pFirst;
        return m_addresses.size();
    }

private:
    static constexpr unsigned GranuleBits = 8;
    static constexpr std::uintptr_t MaxLookUps = 64;

    static std::uintptr_t GranuleOf(const char* p) { return reinterpret_cast<std::uintptr_t>(p) >> GranuleBits; }
    // The index files addresses: a stretch's number shifted back is its first address, never null.
    static const void* Key(std::uintptr_t nGranule)
    {
        return reinterpret_cast<const void*>(nGranule << GranuleBits);
    }

    const Addresses& m_addresses;
    // The place of the first address of each stretch that holds any.
    CPointerIndex m_first;
};

// Objects numbered from 0 with the holdings between them, laid out by holder so that what one
// holds is one range.
class CHoldingGraph
{
public:
    using Holding = std::pair<std::uint32_t, std::uint32_t>; // holder, held

    CHoldingGraph(std::size_t nObjects, const std::vector<Holding>& holdings)
        : m_firstHeld(nObjects + 1, 0), m_held(holdings.size())
    {
        // Each holder's count, then the end of its range, which steps back to the range's first place
        // as the range is filled from its end.
        for (const auto& holding : holdings)
            ++m_firstHeld[holding.first];
        for (std::size_t i = 1; i < nObjects; ++i)
            m_firstHeld[i] += m_firstHeld[i - 1];
        m_firstHeld[nObjects] = static_cast<std::uint32_t>(holdings.size());
        for (auto it = holdings.rbegin(); it != holdings.rend(); ++it)
            m_held[--m_firstHeld[it->first]] = it->second;
    }

    // Marks what the pending objects hold, directly or through others.
    void Spread(std::vector<std::size_t> pending, std::vector<bool>& bReached) const
    {
        while (!pending.empty())
        {
            const std::size_t nHolder = pending.back();
            pending.pop_back();
            for (std::uint32_t k = m_firstHeld[nHolder]; k < m_firstHeld[nHolder + 1]; ++k)
                if (const std::size_t nHeld = m_held[k]; !bReached[nHeld])
                {
                    bReached[nHeld] = true;
                    pending.push_back(nHeld);
                }
        }
    }

private:
    // Indices of 32 bits, as the holdings' own: no store comes near four billion objects.
    std::vector<std::uint32_t> m_firstHeld;
    std::vector<std::uint32_t> m_held;
};

// Every live shared object in the order of its address, so that a holder's address names the
// object it lies in, with what each one's search needs: its counts and the holders that count on it.
// One walk over the objects reads all of it, since each object and each registration is a trip to
// memory of its own.
class CLiveObjects
{
public:
    // A holder that keeps a count on an object, or the set an object belongs to.
    struct CHolding
    {
        const void* pHolder;
        std::uint32_t nHeld;
        // The load place of the object that was being read when the holder registered, or of the
        // set that is the holder (0 for none): a hint at the object it lies in (see IndexOfOwner).
        std::uint32_t nPlace : 31;
        std::uint32_t bSet : 1;
    };

    CLiveObjects()
    {
        // The objects are put in address order first and then read in that order, which is close to
        // the order of their memory: the reads go nearly in line instead of to one place after
        // another at random, and nothing is moved or numbered again after them.
        std::vector<std::pair<const char*, const CRefObject*>> byAddress;
        ForEachLiveRefObject([&byAddress](const CRefObject* pObject)
                             { byAddress.emplace_back(BeginOf(pObject), pObject); });
        std::sort(byAddress.begin(), byAddress.end());
        m_begins.reserve(byAddress.size());
        m_objects.reserve(byAddress.size());
        // Their registrations lie elsewhere: those of the objects a little ahead are fetched meanwhile.
        constexpr std::size_t nFirstAhead = 8, nSecondAhead = 4;
        for (std::size_t i = 0; i < byAddress.size(); ++i)
        {
            if (i + nFirstAhead < byAddress.size())
                __builtin_prefetch(byAddress[i + nFirstAhead].second->m_pReferrers);
            if (i + nSecondAhead < byAddress.size())
                if (const CReferrerNode* pFirst = byAddress[i + nSecondAhead].second->m_pReferrers)
                    __builtin_prefetch(pFirst->m_pNext);
            Add(byAddress[i].second, byAddress[i].first);
        }
        byAddress = {};
        FindEnclosing();
        FileByPlace();
    }

    std::size_t GetCount() const { return m_objects.size(); }
    CRefObject* GetAt(std::size_t n) const { return m_objects[n].pObject; }
    const std::vector<CHolding>& GetHoldings() const { return m_holdings; }
    // Whether the object has counts that its own members do not explain.
    bool IsCounted(std::size_t n) const { return m_objects[n].nRefCount > m_objects[n].nInternalRefCount; }
    int GetRefCount(std::size_t n) const { return m_objects[n].nRefCount; }
    bool IsDying(std::size_t n) const { return m_objects[n].bDying; }
    // The index of a live object; npos for another address.
    std::size_t IndexOf(const CRefObject* pObject) const
    {
        const std::size_t n = LastBeginningAtOrBefore(BeginOf(pObject));
        return n != npos && m_objects[n].pObject == pObject ? n : npos;
    }
    // The index of the innermost object whose bytes hold the address; npos for none.
    std::size_t IndexOfOwner(const void* pAddress) const
    {
        const auto* p = static_cast<const char*>(pAddress);
        return InnermostFrom(LastBeginningAtOrBefore(p), p);
    }
    // The same, started from the object that has the load place, when it begins at or before the
    // address and few objects begin between it and the address: the objects in address order then
    // name the last one that begins at or before it without a search of them all, which would be a
    // trip to memory for nearly every step at this many objects.
    std::size_t IndexOfOwner(const void* pAddress, std::uint32_t nPlace) const
    {
        const auto* p = static_cast<const char*>(pAddress);
        if (nPlace != 0 && nPlace < m_byPlace.size())
            if (const std::size_t n = m_byPlace[nPlace]; n < m_begins.size() && m_begins[n] <= p)
            {
                constexpr std::size_t nMaxSteps = 8;
                std::size_t k = n + 1;
                while (k < m_begins.size() && m_begins[k] <= p && k - n <= nMaxSteps)
                    ++k;
                if (k == m_begins.size() || m_begins[k] > p)
                    return InnermostFrom(k - 1, p);
            }
        return IndexOfOwner(pAddress);
    }
    // Whether the object is a member of another: such an object is never deleted by itself.
    bool IsEmbedded(std::size_t n) const { return m_objects[n].nEnclosing != npos; }

private:
    struct CLiveObject
    {
        const char* pEnd;
        CRefObject* pObject;
        std::size_t nEnclosing;
        int nRefCount;
        int nInternalRefCount;
        std::uint32_t nLoadPlace;
        bool bDying;
    };

    // The innermost object around the address, from the last one that begins at or before it.
    std::size_t InnermostFrom(std::size_t n, const char* p) const
    {
        while (n != npos && m_objects[n].pEnd <= p)
            n = m_objects[n].nEnclosing;
        return n;
    }

    void Add(const CRefObject* pObject, const char* pBegin)
    {
        // Indices of 32 bits keep the holdings small; no store comes near four billion objects.
        const auto nFound = static_cast<std::uint32_t>(m_objects.size());
        for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
            if (pNode->IsOwning())
                m_holdings.push_back({ReferrerOf(pNode), nFound, PlaceHint(pNode->m_nHolder), false});
        if (const CRefObjectSet* pSet = pObject->m_pSet)
        {
            const CBaseRefObject* pSetObject = pSet->GetSetObject();
            m_holdings.push_back({pSet, nFound, pSetObject ? PlaceHint(pSetObject->m_nLoadPlace) : 0u, true});
        }
        m_begins.push_back(pBegin);
        m_objects.push_back({EndOf(pObject, pBegin), const_cast<CRefObject*>(pObject), npos,
                             pObject->m_nRefCount, pObject->GetInternalRefCount(), pObject->m_nLoadPlace,
                             pObject->IsDying() != FALSE});
    }

    // A place as a hint of 31 bits; a larger one is none.
    static std::uint32_t PlaceHint(std::uint32_t nPlace) { return nPlace < (1u << 31) ? nPlace : 0u; }

    void FindEnclosing()
    {
        // A shared object that is a member of another lies inside it: each object learns the
        // innermost one around it.
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < m_objects.size(); ++i)
        {
            while (!open.empty() && m_objects[open.back()].pEnd <= m_begins[i])
                open.pop_back();
            m_objects[i].nEnclosing = open.empty() ? npos : open.back();
            open.push_back(i);
        }
    }

    void FileByPlace()
    {
        // The first object in address order at each load place. Places of objects of several loads
        // may meet, which only makes a hint useless: IndexOfOwner checks what it finds.
        std::uint32_t nMaxPlace = 0;
        for (const CLiveObject& object : m_objects)
            nMaxPlace = std::max(nMaxPlace, object.nLoadPlace);
        if (nMaxPlace > 2 * m_objects.size() + 4096)
            return; // places of objects long gone: a table would be mostly empty
        m_byPlace.assign(std::size_t{nMaxPlace} + 1, static_cast<std::uint32_t>(-1));
        for (std::size_t i = m_objects.size(); i-- > 0;)
            if (const std::uint32_t nPlace = m_objects[i].nLoadPlace)
                m_byPlace[nPlace] = static_cast<std::uint32_t>(i);
    }

    std::size_t LastBeginningAtOrBefore(const char* p) const
    {
        const auto it = std::upper_bound(m_begins.begin(), m_begins.end(), p);
        return it == m_begins.begin() ? npos : static_cast<std::size_t>(it - m_begins.begin()) - 1;
    }

    // The beginnings apart, so that the search for an address stays in few cache lines.
    std::vector<const char*> m_begins;
    std::vector<CLiveObject> m_objects;
    std::vector<CHolding> m_holdings;
    // The index of the first object at each load place; beyond the objects for none.
    std::vector<std::uint32_t> m_byPlace;
};

// The watches alive on this thread, newest first.
__attribute__((tls_model("initial-exec"))) thread_local COwnershipCycles* t_pNewestWatch = nullptr;
// The owning holdings of objects with a load place that this thread gave up or moved.
__attribute__((tls_model("initial-exec"))) thread_local std::uint64_t t_nHoldingsChanged = 0;

// Work on a deep stack, such as a load's walk, tells the caller's watches of what it does.
const CThreadPartThatFollows s_newestWatchFollows([]() noexcept -> void* { return &t_pNewestWatch; },
                                                  sizeof t_pNewestWatch);
const CThreadPartThatFollows s_holdingsChangedFollows([]() noexcept -> void* { return &t_nHoldingsChanged; },
                                                      sizeof t_nHoldingsChanged);

} // namespace

// The thread model its declaration names, so that this file reaches it without a call.
__thread COwnershipCycles* OwnershipDetail::t_pFollowingReleases __attribute__((tls_model("initial-exec"))) =
    nullptr;

namespace
{
const CThreadPartThatFollows s_followingReleasesFollows([]() noexcept -> void*
                                                        { return &OwnershipDetail::t_pFollowingReleases; },
                                                        sizeof OwnershipDetail::t_pFollowingReleases);
} // namespace

std::uint32_t COwnershipCycles::CWatchedList::Append(CRefObject* pObject)
{
    if (IsFull())
        Reserve(m_nCapacity < 64 ? 64 : 2 * m_nCapacity);
    return AppendInRoom(pObject);
}

COwnershipCycles::CWatchedList::CLayout
COwnershipCycles::CWatchedList::LayoutFor(std::size_t nObjects) noexcept
{
    // The reference parts and the holder places, which a load fills from the front, then the
    // search's marks and places. In a large room the first two lie on large pages, each from one of
    // its own on, so that a part the load fills only so far shares no large page with the next; the
    // search's, of which it writes few or uses briefly, stay on small pages.
    CLayout layout;
    layout.bLarge = nObjects * sizeof(CBaseRefObject*) >= LargePages::nSize;
    const auto Aligned = [](std::size_t nOffset, std::size_t nAlign)
    { return (nOffset + nAlign - 1) / nAlign * nAlign; };
    const std::size_t nAlign = layout.bLarge ? LargePages::nSize : alignof(CBaseRefObject*);
    layout.nHolderPlaces = Aligned(nObjects * sizeof(CBaseRefObject*), nAlign);
    layout.nSearchMarks = Aligned(layout.nHolderPlaces + nObjects * sizeof(std::uint32_t), nAlign);
    layout.nSearchPlaces = Aligned(layout.nSearchMarks + nObjects * sizeof(EMark), alignof(std::uint32_t));
    layout.nBytes = layout.nSearchPlaces + nObjects * sizeof(std::uint32_t);
    return layout;
}

void COwnershipCycles::CWatchedList::Reserve(std::size_t nObjects)
{
    if (nObjects <= m_nCapacity)
        return;
    if (nObjects >= nCountedHolders)
        throw std::bad_alloc();
    const CLayout layout = LayoutFor(nObjects);
    // Uninitialised, so that room a load does not use is never touched.
    auto* pRoom = static_cast<std::byte*>(LargePages::Allocate(layout.nBytes));
    if (layout.bLarge)
        LargePages::Advise(pRoom, layout.nSearchMarks);
    auto* pRefParts = reinterpret_cast<CBaseRefObject**>(pRoom);
    auto* pHolderPlaces = reinterpret_cast<std::uint32_t*>(pRoom + layout.nHolderPlaces);
    std::copy_n(m_pRefParts, m_nCount, pRefParts);
    std::copy_n(m_pHolderPlaces, m_nCount, pHolderPlaces);
    if (m_pRefParts)
        LargePages::Free(Room(), LayoutFor(m_nCapacity).nBytes);
    m_pRefParts = pRefParts;
    m_pHolderPlaces = pHolderPlaces;
    m_nCapacity = nObjects;
}

COwnershipCycles::CWatchedList::~CWatchedList()
{
    if (m_pRefParts)
        LargePages::Free(Room(), LayoutFor(m_nCapacity).nBytes);
}

void COwnershipCycles::CWatchedList::Swap(CWatchedList& other) noexcept
{
    std::swap(m_pRefParts, other.m_pRefParts);
    std::swap(m_pHolderPlaces, other.m_pHolderPlaces);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_nCapacity, other.m_nCapacity);
}

std::uint32_t* COwnershipCycles::CWatchedList::SearchPlaces() noexcept
{
    return reinterpret_cast<std::uint32_t*>(Room() + LayoutFor(m_nCapacity).nSearchPlaces);
}

COwnershipCycles::EMark* COwnershipCycles::CWatchedList::SearchMarks() noexcept
{
    return reinterpret_cast<EMark*>(Room() + LayoutFor(m_nCapacity).nSearchMarks);
}

COwnershipCycles::CWatchedList* COwnershipCycles::SpareRoom() noexcept
{
    // In plain storage, which the thread's end never destroys: a watch made while the program ends
    // (a store that a static destructor empties) finds the room closed instead of destroyed. The
    // closer, made with the room, frees it when the thread ends.
    using CList = CWatchedList;
    struct CRoom
    {
        alignas(CList) unsigned char bytes[sizeof(CList)];
        bool bMade;
        bool bClosed;
    };
    static thread_local CRoom t_room;
    struct CCloser
    {
        ~CCloser()
        {
            if (t_room.bMade)
                std::launder(reinterpret_cast<CList*>(t_room.bytes))->~CList();
            t_room.bMade = false;
            t_room.bClosed = true;
        }
    };
    if (t_room.bClosed)
        return nullptr;
    if (!t_room.bMade)
    {
        static thread_local CCloser t_closer;
        new (t_room.bytes) CList();
        t_room.bMade = true;
    }
    return std::launder(reinterpret_cast<CList*>(t_room.bytes));
}

COwnershipCycles::COwnershipCycles() : m_pOlder(t_pNewestWatch), m_nChangedBefore(t_nHoldingsChanged)
{
    t_pNewestWatch = this;
    if (CWatchedList* pSpare = SpareRoom())
        std::swap(m_watched, *pSpare);
}

COwnershipCycles::~COwnershipCycles()
{
    if (OwnershipDetail::t_pFollowingReleases == this)
        OwnershipDetail::t_pFollowingReleases = nullptr;
    for (COwnershipCycles** ppWatch = &t_pNewestWatch; *ppWatch; ppWatch = &(*ppWatch)->m_pOlder)
        if (*ppWatch == this)
        {
            *ppWatch = m_pOlder;
            break;
        }
    if (CWatchedList* pSpare = SpareRoom(); pSpare && m_watched.capacity() > pSpare->capacity())
    {
        m_watched.Clear();
        std::swap(m_watched, *pSpare);
    }
}

void COwnershipCycles::Forget(const CBaseRefObject* pObject) noexcept
{
    const std::size_t nPlace = pObject->m_nLoadPlace;
    for (COwnershipCycles* pWatch = t_pNewestWatch; pWatch; pWatch = pWatch->m_pOlder)
        if (nPlace <= pWatch->m_watched.size() && pWatch->m_watched.RefPartAt(nPlace - 1) == pObject)
        {
            pWatch->m_watched.Empty(nPlace - 1);
            pWatch->m_bEntryEmptied = true;
            if (pWatch->m_pBytesObject == pObject)
                pWatch->DropBytes();
            return;
        }
}

void COwnershipCycles::NoteHoldingChanged() noexcept
{
    ++t_nHoldingsChanged;
}

inline void COwnershipCycles::NoteIfInBytes(std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                                            const void* pHolder) noexcept
{
    // One comparison: an address before the bytes lies far beyond their size. A holder inside the
    // held object itself explains no count of it.
    if (reinterpret_cast<std::uintptr_t>(pHolder) - reinterpret_cast<std::uintptr_t>(m_pBytesBegin) <
            m_nBytesSize &&
        pHeld != m_pBytesObject)
        NoteHolder(nHolderPlace, m_nBytesPlace, pHeld);
    else
        CountHolder(nHolderPlace);
}

void COwnershipCycles::NoteIfInBytesOfNoted(const CRefObject* pObject, std::uint32_t nPlace,
                                            std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                                            const void* pHolder) noexcept
{
    const char* pBegin = BeginOf(pObject);
    const auto* p = static_cast<const char*>(pHolder);
    if (pBegin <= p && p < EndOf(pObject, pBegin) && pHeld != static_cast<const CBaseRefObject*>(pObject))
    {
        // A holder that has a noted holder itself was noted before what it holds.
        NoteHolder(nHolderPlace, nPlace, pHeld);
        m_bNotedOutOfOrder = true;
    }
    else
        CountHolder(nHolderPlace);
}

void COwnershipCycles::NoteIfInBytesOfNewType(const CRefObject* pObject, std::uint32_t& nHolderPlace,
                                              CBaseRefObject* pHeld, const void* pHolder) noexcept
{
    const std::type_info* pType = &typeid(*pObject);
    m_nBytesSize = static_cast<std::size_t>(EndOf(pObject, m_pBytesBegin) - m_pBytesBegin);
    CKnownSize* pSet = m_knownSizes[KnownSizeSet(pType)];
    pSet[1] = pSet[0];
    pSet[0] = {pType, m_nBytesSize};
    NoteIfInBytes(nHolderPlace, pHeld, pHolder);
}

inline void COwnershipCycles::NoteIfInBytesEndingAt(const CRefObject* pObject, std::uint32_t& nHolderPlace,
                                                    CBaseRefObject* pHeld, const void* pHolder) noexcept
{
    const std::type_info* pType = &typeid(*pObject);
    const CKnownSize* pSet = m_knownSizes[KnownSizeSet(pType)];
    if (pSet[0].pType == pType) [[likely]]
        m_nBytesSize = pSet[0].nSize;
    else if (pSet[1].pType == pType)
        m_nBytesSize = pSet[1].nSize;
    else
    {
        NoteIfInBytesOfNewType(pObject, nHolderPlace, pHeld, pHolder);
        return;
    }
    NoteIfInBytes(nHolderPlace, pHeld, pHolder);
}

inline void COwnershipCycles::NoteIfInBytesOf(const CBaseRefObject* pBeingRead, std::uint32_t& nHolderPlace,
                                              CBaseRefObject* pHeld, const void* pHolder) noexcept
{
    const std::size_t nPlace = pBeingRead ? pBeingRead->m_nLoadPlace : 0;
    if (!nPlace || nPlace > m_watched.size() || m_watched.RefPartAt(nPlace - 1) != pBeingRead)
    {
        CountHolder(nHolderPlace);
        return;
    }
    const auto* pObject = static_cast<const CRefObject*>(pBeingRead);
    if (pBeingRead->m_nFlags & CBaseRefObject::flagHolderNoted) [[unlikely]]
    {
        NoteIfInBytesOfNoted(pObject, static_cast<std::uint32_t>(nPlace), nHolderPlace, pHeld, pHolder);
        return;
    }
    m_pBytesObject = pBeingRead;
    m_nBytesPlace = static_cast<std::uint32_t>(nPlace);
    m_pBytesBegin = BeginOf(pObject);
    NoteIfInBytesEndingAt(pObject, nHolderPlace, pHeld, pHolder);
}

// Inline here, where every registration of an object with a load place comes in (below).
inline void COwnershipCycles::NoteHolding(CBaseRefObject* pHeld, const void* pHolder,
                                          const CBaseRefObject* pBeingRead) noexcept
{
    COwnershipCycles* pWatch = t_pNewestWatch;
    // Counted from 0, so that an object without a place, which no watch follows, falls above them all.
    const std::size_t nHeld = std::size_t{pHeld->m_nLoadPlace} - 1;
    if (!pWatch || nHeld >= pWatch->m_watched.size() || pWatch->m_watched.RefPartAt(nHeld) != pHeld)
    {
        // An object of an older watch, one whose watch is over, or one without a place: its holders
        // are not counted.
        ++t_nHoldingsChanged;
        return;
    }
    std::uint32_t& nHolderPlace = pWatch->m_watched.HolderPlaceAt(nHeld);
    // Nothing being read, while the watch has no bytes, takes the short way too: no holder lies in
    // the bytes then.
    if (pBeingRead == pWatch->m_pBytesObject) [[likely]]
        pWatch->NoteIfInBytes(nHolderPlace, pHeld, pHolder);
    else
        pWatch->NoteIfInBytesOf(pBeingRead, nHolderPlace, pHeld, pHolder);
}

// Here, beside NoteHolding, which it takes inline: a load makes nearly one such registration per
// object it creates.
void CBaseRefObject::NoteOwningHolder(const void* pReferrer, const CBaseRefObject* pBeingRead) noexcept
{
    COwnershipCycles::NoteHolding(this, pReferrer, pBeingRead);
}

void COwnershipCycles::FollowInFull(CRefObject* pObject)
{
    if (!pObject)
        return;
    // An object watched again leaves the older watch, which then counts it as none of its own. Only
    // an object with a place can have had a holder noted.
    if (pObject->m_nLoadPlace)
    {
        Forget(pObject);
        pObject->m_nFlags &= static_cast<WORD>(~CBaseRefObject::flagHolderNoted);
    }
    // The owning holders it has when the watch begins.
    std::uint32_t nOwning = 0;
    for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
        nOwning += pNode->IsOwning();
    pObject->SetLoadPlace(m_watched.Append(pObject));
    if (nOwning)
        m_watched.HolderPlaceAt(pObject->m_nLoadPlace - 1) = nCountedHolders | nOwning;
}

void COwnershipCycles::FollowCreatedUnnamed(CObject* pObject)
{
    FollowInFull(CreatedRefObject(pObject));
}

void COwnershipCycles::Reserve(std::size_t nObjects) noexcept
{
    if (nObjects >= nCountedHolders)
        return;
    try
    {
        m_watched.Reserve(nObjects);
    }
    catch (const std::bad_alloc&)
    {
        // Only the room up front is missing: the list grows as it goes.
    }
}

bool COwnershipCycles::CanFollowReleases() noexcept
{
    return !g_bArchiveOpen && !OwnershipDetail::t_pFollowingReleases;
}

bool COwnershipCycles::FollowReleases() noexcept
{
    if (!CanFollowReleases())
        return false;
    OwnershipDetail::t_pFollowingReleases = this;
    m_bFollowsReleases = true;
    return true;
}

bool COwnershipCycles::FollowAtEnd(CRefObject* pObject) noexcept
{
    try
    {
        // Without an older watch, which Follow would take the object from, and since the search
        // after releases counts no owning holders up front, the object only takes its place.
        if (m_pOlder)
            Follow(pObject);
        else
        {
            if (IsFollowed(pObject))
            {
                m_watched.Empty(pObject->m_nLoadPlace - 1);
                m_bEntryEmptied = true;
                if (m_pBytesObject == pObject)
                    DropBytes();
            }
            pObject->SetLoadPlace(m_watched.Append(pObject));
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void COwnershipCycles::NoteReleased(CBaseRefObject* pObject) noexcept
{
    // Only shared objects take part in the search.
    if (!(pObject->m_nFlags & CBaseRefObject::flagRefObject))
        return;
    auto* pRefObject = static_cast<CRefObject*>(pObject);
    // An object released again by another holder is followed once. One that cannot be followed
    // stays as it is: a cycle through it is kept, never wrongly freed.
    if (COwnershipCycles* pWatch = OwnershipDetail::t_pFollowingReleases; !pWatch->IsFollowed(pRefObject))
        pWatch->FollowAtEnd(pRefObject);
}

void COwnershipCycles::ReleasedToZero(CRefObject* pObject) noexcept
{
    // Deaths run inside each other as deep as the parts of a shared object go; beyond that an object
    // waits at the end of the list (where there is no room for it, it dies at once), and the
    // outermost death lets each waiting one that is still unheld die in turn.
    constexpr int nMaxNestedDeaths = 64;
    COwnershipCycles* pWatch = OwnershipDetail::t_pFollowingReleases;
    if (pWatch->m_nNestedDeaths >= nMaxNestedDeaths && pWatch->FollowAtEnd(pObject))
        return;
    const auto Die = [pWatch](CRefObject* pDying)
    {
        ++pWatch->m_nNestedDeaths;
        pDying->m_nFlags |= CBaseRefObject::flagDying;
        delete pDying;
        --pWatch->m_nNestedDeaths;
    };
    const std::size_t nFirstWaiting = pWatch->m_watched.size();
    Die(pObject);
    if (pWatch->m_nNestedDeaths != 0)
        return;
    // An object that dies empties its entry; one that waits and was taken up again is held.
    for (std::size_t n = nFirstWaiting; n < pWatch->m_watched.size(); ++n)
        if (CRefObject* pWaiting = pWatch->m_watched.ObjectAt(n);
            pWaiting && pWaiting->m_nRefCount == 0 && !pWaiting->IsDying())
            Die(pWaiting);
}

void COwnershipCycles::Take(CRefObject* pObject)
{
    if (!pObject)
        return;
    Follow(pObject);
    m_taken.emplace_back(pObject);
}

// Inline: a walk over the places asks it at every place.
inline void COwnershipCycles::FetchAhead(std::size_t n) const noexcept
{
    // The objects and their registrations may lie scattered: the object some places ahead is fetched,
    // the first registration of one a few places ahead and the second of one nearer still.
    if (n + nObjectAhead < m_watched.size())
        FetchObject(m_watched.ObjectAt(n + nObjectAhead));
    constexpr std::size_t nRegistrationAhead = 8, nSecondRegistrationAhead = 4;
    if (n + nRegistrationAhead < m_watched.size())
        if (const CRefObject* pAhead = m_watched.ObjectAt(n + nRegistrationAhead))
            __builtin_prefetch(pAhead->m_pReferrers);
    if (n + nSecondRegistrationAhead < m_watched.size())
        if (const CRefObject* pAhead = m_watched.ObjectAt(n + nSecondRegistrationAhead))
            if (const CReferrerNode* pFirst = pAhead->m_pReferrers)
                __builtin_prefetch(pFirst->m_pNext);
}

void COwnershipCycles::FreeUnheld() noexcept
{
    std::vector<CRefObject*> unheld;
    const bool bFollowedReleases = m_bFollowsReleases;
    if (bFollowedReleases)
    {
        // What the search frees releases nothing more to follow.
        if (OwnershipDetail::t_pFollowingReleases == this)
            OwnershipDetail::t_pFollowingReleases = nullptr;
        m_bFollowsReleases = false;
    }
    try
    {
        if (bFollowedReleases)
        {
            // Where every object followed died of its counts, no cycle is left.
            if (std::any_of(m_watched.RefParts(), m_watched.RefParts() + m_watched.size(),
                            [](const CBaseRefObject* pRefPart) { return pRefPart != nullptr; }))
                unheld = FindUnheld();
        }
        else if (!m_taken.empty())
            unheld = FindUnheld();
        else if (!(t_nHoldingsChanged == m_nChangedBefore && AllWatchedHeldThroughNotedHolders()) &&
                 !AllWatchedHeldInLoadOrder())
            unheld = FindUnheldWatched();
    }
    catch (CMemoryException* e)
    {
        // Without room to tell them apart the objects stay as they are: kept, never wrongly freed.
        e->Delete();
    }
    // The objects keep their places, which no visit to each of them clears: a place names an object
    // only where a watch alive holds that very object there, so an object that dies later looks at
    // the watches alive then, and finds itself in none.
    m_watched.Clear();
    m_bNotedOutOfOrder = false;
    m_bEntryEmptied = false;
    DropBytes();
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
    std::unordered_set<const void*> takenHere;
    for (const CRefPointer<CRefObject>& pointer : m_taken)
        takenHere.insert(&pointer);
    // Gathered as pairs of holder and held, then laid out by holder in one array.
    std::vector<CHoldingGraph::Holding> holdings;
    std::vector<int> nHeldWithin(nObjects, 0);
    std::vector<bool> bKept(nObjects, false);
    for (const CLiveObjects::CHolding& holding : live.GetHoldings())
    {
        const std::size_t i = holding.nHeld;
        const std::size_t nHolder = live.IndexOfOwner(holding.pHolder, holding.nPlace);
        if (holding.bSet)
        {
            if (nHolder != npos)
                holdings.emplace_back(static_cast<std::uint32_t>(nHolder), holding.nHeld);
            else
                bKept[i] = true; // a set outside every shared object
        }
        else if (nHolder != npos)
        {
            holdings.emplace_back(static_cast<std::uint32_t>(nHolder), holding.nHeld);
            ++nHeldWithin[i];
        }
        // The counts taken here, which lie in no shared object, hold nothing.
        else if (!takenHere.empty() && takenHere.count(holding.pHolder))
            ++nHeldWithin[i];
    }
    const CHoldingGraph graph(nObjects, holdings);
    std::vector<bool> bWatched(nObjects, false);
    std::vector<std::size_t> watched;
    for (std::size_t n = 0; n < m_watched.size(); ++n)
        if (const CRefObject* pObject = m_watched.ObjectAt(n))
            if (const std::size_t n = live.IndexOf(pObject); n != npos && !live.IsDying(n) && !bWatched[n])
            {
                bWatched[n] = true;
                watched.push_back(n);
            }

    // What holds a count that no shared object explains stays, and so does what it holds onto; so
    // does an object nobody counts that was not watched (a static one, one held by a plain pointer),
    // and a member object, which goes only with the object it lies in.
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < nObjects; ++i)
    {
        const bool bCounted = live.IsCounted(i);
        if (bKept[i] || live.IsEmbedded(i) || (!bWatched[i] && !bCounted) ||
            (bCounted && live.GetRefCount(i) > nHeldWithin[i]))
        {
            bKept[i] = true;
            roots.push_back(i);
        }
    }
    graph.Spread(std::move(roots), bKept);

    // Only what the watched objects are and hold is freed.
    std::vector<bool> bReachedFromWatched = bWatched;
    graph.Spread(std::move(watched), bReachedFromWatched);
    std::vector<CRefObject*> unheld;
    for (std::size_t i = 0; i < nObjects; ++i)
        if (bReachedFromWatched[i] && !bKept[i])
            unheld.push_back(live.GetAt(i));
    return unheld;
}

std::size_t COwnershipCycles::FindUnhanging(const std::uint32_t* pHolderPlaces, std::size_t nObjects,
                                            std::uint32_t* pUnhanging) noexcept
{
    std::size_t nUnhanging = 0;
    const auto AddUnhanging = [&](std::size_t nFrom, std::size_t nTo)
    {
        for (std::size_t i = nFrom; i < nTo; ++i)
            if (!HangsFrom(pHolderPlaces[i]))
                pUnhanging[nUnhanging++] = static_cast<std::uint32_t>(i);
    };
    // Nearly every entry hangs: eight of them are passed over in a few vector steps, and only eight
    // with one that does not are looked at one by one. An entry hangs where neither it nor it less
    // one has the top bit: 0 has it in the latter, a count in the former.
    using CLanes = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::size_t nLanes = sizeof(CLanes) / sizeof(std::uint32_t);
    constexpr std::size_t nBlock = 2 * nLanes;
    std::size_t nFrom = 0;
    for (; nFrom + nBlock <= nObjects; nFrom += nBlock)
    {
        CLanes first, second;
        std::memcpy(&first, pHolderPlaces + nFrom, sizeof first);
        std::memcpy(&second, pHolderPlaces + nFrom + nLanes, sizeof second);
        CLanes topBits = first | (first - 1) | second | (second - 1);
        topBits |= __builtin_shufflevector(topBits, topBits, 2, 3, 0, 1);
        topBits |= __builtin_shufflevector(topBits, topBits, 1, 0, 3, 2);
        if (topBits[0] & nCountedHolders)
            AddUnhanging(nFrom, nFrom + nBlock);
    }
    AddUnhanging(nFrom, nObjects);
    return nUnhanging;
}

bool COwnershipCycles::AllWatchedHeldThroughNotedHolders()
{
    // While no holding of a watched object was given up or moved, each object counted beyond its
    // own members hangs from the watched object that held it from inside while being read, or
    // from the one that holds its set; one with neither is held when it has more counts than owning
    // holders (a count from outside). An object is then held when its chain of such objects ends in
    // one held from outside. An object with a noted holder is not read at all: that holder lies in
    // another object and counts it for as long as it holds it, which it still does while no holding
    // was given up or moved, so the object's count lies above what its own members hold on it. The
    // others, few in a load, are read once after one pass over the entries, their holders not at
    // all. A holder noted later than what it holds, or found held, settles the chain through it:
    // holders noted in that order can run into no cycle, so every chain ends in one held, and it is
    // the order a load notes them in (a part's holders while it is read, before its own holder reads
    // it whole). Each note told whether its holder had been noted already. So does a holder not read
    // yet that is found held or hangs from a set, and the holder of a set, which hangs in order from
    // an object found held or read later. An object held only through a shared array or list (a
    // wall's layers in its layer set) hangs from the watched object that holds the container, as
    // from a set's holder, or is held where the container is counted from outside. Only the chains
    // where that order fails are followed, in the places noted.
    const std::size_t nObjects = m_watched.size();
    using enum EMark;
    // Apart from the entries, so that the look at a holder's mark stays in few cache lines; in the
    // list's room, whose pages a load before faulted in already.
    EMark* const state = m_watched.SearchMarks();
    std::fill_n(state, nObjects, none);
    // The place of the watched object alive whose bytes hold the holder, 0 for none.
    const auto PlaceHolding = [this](std::size_t nPlace, const void* pHolder) -> std::uint32_t
    {
        if (nPlace == 0 || nPlace > m_watched.size())
            return 0;
        const CRefObject* pObject = m_watched.ObjectAt(nPlace - 1);
        if (!pObject || pObject->m_nLoadPlace != nPlace || pObject->IsDying())
            return 0;
        const char* pBegin = BeginOf(pObject);
        const auto* p = static_cast<const char*>(pHolder);
        return pBegin <= p && p < EndOf(pObject, pBegin) ? static_cast<std::uint32_t>(nPlace) : 0;
    };
    // Held apart from the list, whose ends the marks written meanwhile could otherwise change.
    CBaseRefObject* const* const pRefParts = m_watched.RefParts();
    std::uint32_t* const pHolderPlaces = m_watched.HolderPlaces();
    // The places of the objects that hang from no noted holder, read after the others; room for
    // all, of which only the part used is touched, so that adding one is a store.
    std::uint32_t* const unhanging = m_watched.SearchPlaces();
    std::size_t nUnhanging = 0;
    bool bInOrder = !m_bNotedOutOfOrder;
    // While every entry holds its object, every noted holder is alive, and the pass only looks for the
    // objects that hang from none. The marks of those hung from are then left out: they tell only
    // whether one of them that died or moved leaves a chain open, which the chains followed tell as
    // well; the objects that hang are marked only where the chains are followed.
    const bool bEveryEntryHeld = !m_bEntryEmptied;
    if (bEveryEntryHeld)
        nUnhanging = FindUnhanging(pHolderPlaces, nObjects, unhanging);
    else
        for (std::size_t i = 0; i < nObjects; ++i)
        {
            if (!pRefParts[i])
                continue;
            if (!HangsFrom(pHolderPlaces[i]))
            {
                unhanging[nUnhanging++] = static_cast<std::uint32_t>(i);
                continue;
            }
            state[i] = hanging;
            const std::size_t nUp = pHolderPlaces[i] - 1;
            if (!pRefParts[nUp])
                bInOrder = false;
            else if (!HangsFrom(pHolderPlaces[nUp]))
                state[nUp] = hungFrom;
        }
    // Hangs the object from the watched one at that place, found through a set or a shared container.
    const auto HangFrom = [&](std::size_t i, std::uint32_t nHolder)
    {
        pHolderPlaces[i] = nHolder;
        state[i] = hanging;
        const std::size_t nUp = nHolder - 1;
        if (!pRefParts[nUp] || HangsFrom(pHolderPlaces[nUp]))
            bInOrder = false;
        else if (nUp < i)
            bInOrder &= state[nUp] == held;
        else
            state[nUp] = hungFrom;
    };
    for (std::size_t k = 0; k < nUnhanging; ++k)
    {
        // The objects may lie scattered: the one a few ahead is fetched while this one is read.
        if (k + nObjectAhead < nUnhanging)
            FetchObject(static_cast<const CRefObject*>(pRefParts[unhanging[k + nObjectAhead]]));
        const std::size_t i = unhanging[k];
        const std::uint32_t nHolderPlace = pHolderPlaces[i];
        const auto* pObject = static_cast<const CRefObject*>(pRefParts[i]);
        if (pObject->m_nLoadPlace != i + 1 || pObject->IsDying())
        {
            bInOrder &= !bEveryEntryHeld && state[i] == none;
            state[i] = none;
            continue;
        }
        const int nCount = pObject->m_nRefCount;
        if (nCount <= pObject->GetInternalRefCount())
            return false;
        // Through its set it hangs in order from an object found held, or from one read later,
        // which must then be found held or hang from a set itself: such a chain runs to later
        // places only, so it cannot close.
        if (const CRefObjectSet* pSet = pObject->m_pSet)
            if (const CBaseRefObject* pSetObject = pSet->GetSetObject())
                if (const std::uint32_t nSetHolder = PlaceHolding(pSetObject->m_nLoadPlace, pSet))
                {
                    HangFrom(i, nSetHolder);
                    continue;
                }
        if (static_cast<std::uint32_t>(nCount) > CountedHolders(nHolderPlace))
        {
            state[i] = held;
            continue;
        }
        // Its counts are explained by holders that lie in no watched object's bytes: it is held where
        // one of them is a shared array or list counted from outside, and hangs, as through a set,
        // from a watched object whose bytes hold such a container.
        const CContainerHold hold = HeldThroughSharedContainer(pObject, PlaceHolding);
        if (hold.bCountedFromOutside)
            state[i] = held;
        else if (hold.nPlace)
            HangFrom(i, hold.nPlace);
        else
            return false;
    }
    if (bInOrder)
        return true;
    if (bEveryEntryHeld)
        for (std::size_t i = 0; i < nObjects; ++i)
            if (HangsFrom(pHolderPlaces[i]) && state[i] == none)
                state[i] = hanging;
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < nObjects; ++i)
    {
        // Most hang from one found held already.
        if (state[i] != hanging)
            continue;
        if (state[pHolderPlaces[i] - 1] == held)
        {
            state[i] = held;
            continue;
        }
        std::size_t n = i;
        for (; state[n] == hanging; n = pHolderPlaces[n] - 1)
        {
            state[n] = walked;
            chain.push_back(n);
        }
        // A chain that runs into itself or out of the search proves nothing.
        if (!chain.empty() && state[n] != held)
            return false;
        for (std::size_t k : chain)
            state[k] = held;
        chain.clear();
    }
    return true;
}

bool COwnershipCycles::AllWatchedHeldInLoadOrder() const
{
    // Nearly every object a load creates is held by a count that no holder inside a created object can
    // explain, or by a holder inside another created object that is held itself. One walk in the
    // order of the places settles most of them, counting every owning holder as if it lay inside a
    // created object and taking as held only what a holder in an object found held holds; holders
    // made later than what they hold (an object first reached through a plain pointer is created
    // before its owner) are looked at again after the walk, a few rounds at most. So whatever this
    // finds held the whole search finds held too, and the search remains for the loads where an
    // object is left open. Each object and its registrations are read once, in the order they were
    // made, and only each object's bytes and outcome are kept.
    struct CWalked
    {
        const char* pBegin = nullptr;
        std::uint32_t nSize = 0;
        bool bHeld = false;

        bool Holds(const void* pHolder) const
        {
            const auto* p = static_cast<const char*>(pHolder);
            return pBegin <= p && p < pBegin + nSize;
        }
    };
    // A holding that did not show its object held when the object was walked.
    struct CLater
    {
        std::uint32_t nHeld;
        std::uint32_t nPlace; // the holder's recorded place
        const void* pHolder;
    };
    const std::size_t nObjects = m_watched.size();
    std::vector<CWalked> walked(nObjects);
    std::vector<CLater> later;
    // Whether the holder lies in a walked object, at the place it recorded, that is held.
    const auto HeldHolder = [&](std::uint32_t nPlace, const void* pHolder)
    {
        return nPlace != 0 && nPlace <= nObjects && walked[nPlace - 1].bHeld &&
               walked[nPlace - 1].Holds(pHolder);
    };
    // Whether an owning holder of the container lies in an object found held; the others are looked
    // at again after the walk.
    const auto HoldsThroughContainer = [&](std::uint32_t nHeld, const CBaseRefObject* pContainer)
    {
        for (const CReferrerNode* pUp = pContainer->m_pReferrers; pUp; pUp = pUp->m_pNext)
            if (pUp->IsOwning())
            {
                if (HeldHolder(pUp->m_nHolder, ReferrerOf(pUp)))
                    return true;
                if (pUp->m_nHolder != 0)
                    later.push_back({nHeld, pUp->m_nHolder, ReferrerOf(pUp)});
            }
        return false;
    };
    std::size_t nOpen = 0;
    for (std::uint32_t i = 0; i < nObjects; ++i)
    {
        FetchAhead(i);
        const CRefObject* pObject = m_watched.ObjectAt(i);
        if (!pObject || pObject->m_nLoadPlace != i + 1 || pObject->IsDying())
            continue;
        CWalked& object = walked[i];
        object.pBegin = BeginOf(pObject);
        object.nSize = static_cast<std::uint32_t>(EndOf(pObject, object.pBegin) - object.pBegin);
        const std::size_t nLaterBefore = later.size();
        int nInside = 0;
        bool bHeld = false;
        for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
            if (pNode->IsOwning())
            {
                ++nInside;
                const void* pReferrer = ReferrerOf(pNode);
                if (HeldHolder(pNode->m_nHolder, pReferrer))
                    bHeld = true;
                else if (bHeld)
                    continue;
                else if (const CBaseRefObject* pContainer = SharedContainerOf(pNode))
                    // A shared array or list holds it where the container is held.
                    bHeld = IsCountedFromOutside(pContainer) || HoldsThroughContainer(i, pContainer);
                else if (pNode->m_nHolder != 0)
                    later.push_back({i, pNode->m_nHolder, pReferrer});
            }
        if (const CRefObjectSet* pSet = pObject->m_pSet; pSet && !bHeld)
            if (const CBaseRefObject* pSetObject = pSet->GetSetObject();
                pSetObject && pSetObject->m_nLoadPlace)
            {
                if (HeldHolder(pSetObject->m_nLoadPlace, pSet))
                    bHeld = true;
                else
                    later.push_back({i, pSetObject->m_nLoadPlace, pSet});
            }
        const int nCount = pObject->m_nRefCount;
        object.bHeld = bHeld || (nCount > pObject->GetInternalRefCount() && nCount > nInside);
        if (object.bHeld)
            later.resize(nLaterBefore);
        else
            ++nOpen;
    }
    // Each round passes holding on by one more holder made later than what it holds.
    constexpr int nMaxRounds = 8;
    for (int nRound = 0; nOpen && nRound < nMaxRounds; ++nRound)
    {
        const std::size_t nOpenBefore = nOpen;
        for (const CLater& holding : later)
            if (!walked[holding.nHeld].bHeld && HeldHolder(holding.nPlace, holding.pHolder))
            {
                walked[holding.nHeld].bHeld = true;
                --nOpen;
            }
        if (nOpen == nOpenBefore)
            break;
    }
    return nOpen == 0;
}

std::vector<CRefObject*> COwnershipCycles::FindUnheldWatched() const
{
    // The watched objects alive, each at its place, with what the search reads of them; an entry that
    // is not (one that died or is dying, one that another search numbered since) is none of the
    // search's objects, and what it holds counts as held from outside. Each object is read once, when
    // its turn comes or when an object before it names it as a holder, since every read of an object
    // is a trip to memory of its own.
    struct CWatched
    {
        const char* pBegin = nullptr;
        const char* pEnd = nullptr;
        int nRefCount = 0;
        int nInternalRefCount = 0;
        bool bRead = false;
    };
    const std::size_t nObjects = m_watched.size();
    std::vector<CWatched> watched(nObjects);
    const auto Read = [&](std::size_t n) -> const CWatched&
    {
        CWatched& object = watched[n];
        if (!object.bRead)
        {
            object.bRead = true;
            if (const CRefObject* pObject = m_watched.ObjectAt(n);
                pObject && pObject->m_nLoadPlace == n + 1 && !pObject->IsDying())
            {
                object.pBegin = BeginOf(pObject);
                object.pEnd = EndOf(pObject, object.pBegin);
                object.nRefCount = pObject->m_nRefCount;
                object.nInternalRefCount = pObject->GetInternalRefCount();
            }
        }
        return object;
    };
    // The watched object at the place a holder recorded, if the holder lies in its bytes.
    const auto AtPlace = [&](std::uint32_t nPlace, const void* pHolder)
    {
        if (nPlace == 0 || nPlace > nObjects)
            return npos;
        const CWatched& object = Read(nPlace - 1);
        const auto* p = static_cast<const char*>(pHolder);
        return object.pBegin <= p && p < object.pEnd ? std::size_t{nPlace - 1} : npos;
    };

    // Holders found by their recorded place, the others set aside with their address; a set that
    // is no watched object (the store, a set that is a member of another) is set aside once for
    // its members read one after the other.
    struct CUnplaced
    {
        std::uint32_t nHolder; // in unplacedHolders
        std::uint32_t nHeld;
        bool bSet;
    };
    std::vector<CHoldingGraph::Holding> holdings;
    std::vector<const char*> unplacedHolders;
    std::vector<CUnplaced> unplaced;
    const auto SetAside = [&](const void* pHolder, std::uint32_t nHeld, bool bSet)
    {
        if (!bSet || unplaced.empty() || !unplaced.back().bSet ||
            unplacedHolders[unplaced.back().nHolder] != pHolder)
            unplacedHolders.push_back(static_cast<const char*>(pHolder));
        unplaced.push_back({static_cast<std::uint32_t>(unplacedHolders.size() - 1), nHeld, bSet});
    };
    holdings.reserve(nObjects);
    std::vector<int> nHeldWithin(nObjects, 0);
    // A shared array or list (see SharedContainerOf) whose every count is an owning holder in a
    // watched object holds from each of them; one that cannot be told so holds from outside.
    const auto HoldThroughSharedContainer = [&](const CReferrerNode* pNode, std::uint32_t nHeld)
    {
        const CBaseRefObject* pContainer = SharedContainerOf(pNode);
        if (!pContainer)
            return false;
        const std::size_t nHoldingsBefore = holdings.size();
        int nHolders = 0;
        for (const CReferrerNode* pUp = pContainer->m_pReferrers; pUp; pUp = pUp->m_pNext)
            if (pUp->IsOwning())
            {
                const std::size_t nHolder = AtPlace(pUp->m_nHolder, ReferrerOf(pUp));
                if (nHolder == npos)
                {
                    holdings.resize(nHoldingsBefore);
                    return false;
                }
                holdings.emplace_back(static_cast<std::uint32_t>(nHolder), nHeld);
                ++nHolders;
            }
        if (nHolders == 0 || pContainer->m_nRefCount > nHolders)
        {
            holdings.resize(nHoldingsBefore);
            return false;
        }
        ++nHeldWithin[nHeld];
        return true;
    };
    for (std::uint32_t i = 0; i < nObjects; ++i)
    {
        FetchAhead(i);
        if (!Read(i).pBegin)
            continue;
        const CRefObject* pObject = m_watched.ObjectAt(i);
        for (const CReferrerNode* pNode = pObject->m_pReferrers; pNode; pNode = pNode->m_pNext)
            if (pNode->IsOwning())
            {
                const void* pReferrer = ReferrerOf(pNode);
                if (const std::size_t nHolder = AtPlace(pNode->m_nHolder, pReferrer); nHolder != npos)
                {
                    holdings.emplace_back(static_cast<std::uint32_t>(nHolder), i);
                    ++nHeldWithin[i];
                }
                else if (!HoldThroughSharedContainer(pNode, i))
                    SetAside(pReferrer, i, false);
            }
        if (const CRefObjectSet* pSet = pObject->m_pSet)
        {
            const CBaseRefObject* pSetObject = pSet->GetSetObject();
            if (const std::size_t nHolder = pSetObject ? AtPlace(pSetObject->m_nLoadPlace, pSet) : npos;
                nHolder != npos)
                holdings.emplace_back(static_cast<std::uint32_t>(nHolder), i);
            else
                SetAside(pSet, i, true);
        }
    }

    // The others by their address: each watched object takes the addresses within its bytes.
    std::vector<std::size_t> holderOf(unplacedHolders.size(), npos);
    if (!unplacedHolders.empty())
    {
        std::vector<std::pair<const char*, std::uint32_t>> byAddress;
        byAddress.reserve(unplacedHolders.size());
        for (std::size_t k = 0; k < unplacedHolders.size(); ++k)
            byAddress.emplace_back(unplacedHolders[k], static_cast<std::uint32_t>(k));
        std::sort(byAddress.begin(), byAddress.end());
        const CHolderGranules granules(byAddress);
        for (std::size_t i = 0; i < nObjects; ++i)
        {
            if (!watched[i].pBegin)
                continue;
            auto it = byAddress.begin() + static_cast<std::ptrdiff_t>(granules.FirstFrom(watched[i].pBegin,
                                                                                          watched[i].pEnd));
            for (; it != byAddress.end() && it->first < watched[i].pBegin; ++it)
                ;
            for (; it != byAddress.end() && it->first < watched[i].pEnd; ++it)
                holderOf[it->second] = i;
        }
    }
    std::vector<bool> bKept(nObjects, false);
    for (const CUnplaced& holding : unplaced)
    {
        if (const std::size_t nHolder = holderOf[holding.nHolder]; nHolder != npos)
        {
            holdings.emplace_back(static_cast<std::uint32_t>(nHolder), holding.nHeld);
            if (!holding.bSet)
                ++nHeldWithin[holding.nHeld];
        }
        else if (holding.bSet)
            bKept[holding.nHeld] = true; // a set outside every watched object
    }

    // What holds a count that no watched object explains stays, and so does what it holds onto.
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < nObjects; ++i)
    {
        const CWatched& object = watched[i];
        if (!object.pBegin)
            continue;
        const bool bCounted = object.nRefCount > object.nInternalRefCount;
        if (bKept[i] || (bCounted && object.nRefCount > nHeldWithin[i]))
        {
            bKept[i] = true;
            roots.push_back(i);
        }
    }
    CHoldingGraph(nObjects, holdings).Spread(std::move(roots), bKept);
    std::vector<CRefObject*> unheld;
    for (std::size_t i = 0; i < nObjects; ++i)
        if (watched[i].pBegin && !bKept[i])
            unheld.push_back(m_watched.ObjectAt(i));
    return unheld;
}
