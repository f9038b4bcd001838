// Freeing shared objects that own each other in cycles. Counting alone never frees two objects that
// hold each other once nothing else holds them; this finds them among a group of watched objects
// (the objects a store held, the objects a file created) by the owning pointers, arrays, lists and
// sets that lie inside the watched objects themselves, and by the shared arrays and lists that such
// pointers hold, which count as lying in each object that holds them.
#pragma once

#include "core/RefPointer.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

class COwnershipCycles;

namespace OwnershipDetail
{
// The watch that follows this thread's releases, null for none; a release asks it every time it
// leaves an object counted. Initial-exec, like the object pool's: one access from the thread pointer.
extern __thread COwnershipCycles* t_pFollowingReleases __attribute__((tls_model("initial-exec")));
} // namespace OwnershipDetail

class COwnershipCycles
{
public:
    COwnershipCycles();
    COwnershipCycles(const COwnershipCycles&) = delete;
    COwnershipCycles& operator=(const COwnershipCycles&) = delete;
    ~COwnershipCycles();

    // Follows an object that a load created, without holding it; one that dies meanwhile drops
    // out. The object learns its place among the watched ones, which the registrations made while
    // it is read record, so that the search finds their holders without looking them up.
    void Watch(CRefObject* pObject);
    // Follows an object that a loading archive has just created and is about to read, when it is a
    // shared object (see CreatedRefObject); a listener of the load calls it with each object it hears of.
    void WatchCreated(CObject* pObject);
    // Makes room up front for following that many objects, so that a load does not copy the list as it
    // grows; where the room cannot be had, the list grows as it goes.
    void Reserve(std::size_t nObjects) noexcept;
    // Follows the object and holds it until FreeUnheld, which weighs it without that count: an
    // object whose holder is about to let go of it (a store that empties itself) does not die and
    // take the knowledge of what it holds with it before the cycles are found.
    void Take(CRefObject* pObject);

    // Follows, until FreeUnheld, every shared object that this thread releases to a count above
    // zero: whatever a holder about to let go of its objects (a store that empties itself) held
    // either dies of its counts as they go, or is followed, so that FreeUnheld finds the cycles
    // among what survives without holding all of it up front (Take). False, following nothing,
    // where it cannot (see CanFollowReleases).
    bool FollowReleases() noexcept;
    // Whether a watch can follow releases now: not while a project archive is open (released
    // objects are then parked alive, not freed), nor while another watch of the thread follows them.
    static bool CanFollowReleases() noexcept;
    // Called by a release that leaves a shared object counted while a watch follows releases.
    static void NoteReleased(CBaseRefObject* pObject) noexcept;
    // Called instead of deleting a shared object released to zero while a watch follows releases:
    // the object dies, and what its death releases to zero dies with it, one death inside another
    // only up to a small depth and then one after another, so that a long chain of objects that
    // only hold each other needs no deeper stack to go.
    static void ReleasedToZero(CRefObject* pObject) noexcept;

    // Frees every watched object that no holder outside the watched objects keeps, directly or
    // through a chain of watched objects, and forgets them all. A holder that cannot be told to lie
    // inside a watched object counts as outside, so nothing that is still held is ever freed. An
    // object whose count is no more than its own internal references counts as unheld. When
    // objects were taken or releases followed, the chains run through every live shared object, so
    // that a cycle through objects that were neither watched nor taken goes too; otherwise only
    // through the watched ones.
    void FreeUnheld() noexcept;

    // Called by every dying object that has a load place: the watch that has it at that place
    // drops it. An object keeps its place when its watch is done, and then is in no watch's list.
    static void Forget(const CBaseRefObject* pObject) noexcept;

    // Called for the owning registrations on an object with a load place, with the shared part of
    // the object being read (null for none), until one is noted. The newest watch notes for each of
    // its objects one other watched object that holds it from inside while being read, as a load
    // holds nearly all it creates; it then marks the object (flagHolderNoted), whose further holdings
    // cost no call: as long as no holding of a watched object is given up or moved (nor one of an
    // object of another watch without a noted holder made), the search follows those objects instead
    // of reading every holder. Until then it counts the object's owning holders that it could not
    // note, which the search weighs the object's count against where none is noted.
    static void NoteHolding(CBaseRefObject* pHeld, const void* pHolder,
                            const CBaseRefObject* pBeingRead) noexcept;
    // Called where an owning holding of an object with a load place is given up or moved: the
    // watches alive then search in full.
    static void NoteHoldingChanged() noexcept;

private:
    // What Watch does, for each way in.
    void Follow(CRefObject* pObject);
    // Follows a released object at the end of the list, leaving a place it had in this watch
    // empty; false where there is no room for it.
    bool FollowAtEnd(CRefObject* pObject) noexcept;
    // Whether the object is followed at its place in this watch.
    bool IsFollowed(const CRefObject* pObject) const noexcept
    {
        const std::size_t nPlace = pObject->m_nLoadPlace;
        return nPlace && nPlace <= m_watched.size() && m_watched.RefPartAt(nPlace - 1) == pObject;
    }
    std::vector<CRefObject*> FindUnheld() const;
    // Fetches the objects and their registrations that a walk over the places reads a little later.
    void FetchAhead(std::size_t n) const noexcept;
    // Whether every watched object alive is held from outside, settled in one walk in the order of
    // the places; false also where the walk cannot settle it.
    bool AllWatchedHeldInLoadOrder() const;
    std::vector<CRefObject*> FindUnheldWatched() const;
    // Whether every watched object alive is held, settled through the holders noted while the
    // objects were read; false also where that cannot settle it. Only while no holding of a watched
    // object was given up or moved.
    // It keeps the places of the holders of sets and of shared containers it finds in the entries.
    bool AllWatchedHeldThroughNotedHolders();

    // What the search through the noted holders marks each object with (see
    // AllWatchedHeldThroughNotedHolders). A type of its own, not a character type: writing a mark
    // then tells the compiler that no entry changed, so it keeps what it read of them.
    enum class EMark : std::uint8_t
    {
        none, // no object of the search
        hanging,
        walked,
        held,
        // Not read yet, and hung from: it must be found held, or hang from a set itself.
        hungFrom
    };
    // Each watched object at its load place, and apart from them what the watch noted of each one's
    // owning holders (see NoteHolding): the place of a watched object that holds it from inside, or
    // until one is noted how many there are (see HangsFrom). Both in room taken up front,
    // uninitialised until an object is followed there, so that following an object writes one and a
    // half words: a load follows each object it creates. Where the room is large, the entries lie on
    // large pages: a load fills them from the front, and a new process would fault in each small
    // page. The same room holds what the search through the noted holders writes of each place.
    class CWatchedList
    {
    public:
        CWatchedList() = default;
        // Moves by swapping: the list only changes hands whole.
        CWatchedList(CWatchedList&& other) noexcept { Swap(other); }
        CWatchedList& operator=(CWatchedList&& other) noexcept
        {
            Swap(other);
            return *this;
        }
        ~CWatchedList();

        std::size_t size() const noexcept { return m_nCount; }
        std::size_t capacity() const noexcept { return m_nCapacity; }
        bool IsFull() const noexcept { return m_nCount == m_nCapacity; }
        // Null for one that died: a dying object empties its own entry (Forget), which costs the
        // many objects of a load less than a registered pointer each. An entry keeps the object's
        // reference part, which is what a registration and a dying object name: they compare it as
        // it is, without a null test.
        CRefObject* ObjectAt(std::size_t n) const noexcept
        {
            return static_cast<CRefObject*>(m_pRefParts[n]);
        }
        const CBaseRefObject* RefPartAt(std::size_t n) const noexcept { return m_pRefParts[n]; }
        void Empty(std::size_t n) noexcept { m_pRefParts[n] = nullptr; }
        std::uint32_t& HolderPlaceAt(std::size_t n) noexcept { return m_pHolderPlaces[n]; }
        CBaseRefObject* const* RefParts() const noexcept { return m_pRefParts; }
        std::uint32_t* HolderPlaces() noexcept { return m_pHolderPlaces; }
        // Room for a place and a mark for each entry, uninitialised, for the search.
        std::uint32_t* SearchPlaces() noexcept;
        EMark* SearchMarks() noexcept;
        // Follows the object at the next place, which must have room; answers the place.
        std::uint32_t AppendInRoom(CRefObject* pObject) noexcept
        {
            m_pRefParts[m_nCount] = pObject;
            m_pHolderPlaces[m_nCount] = 0;
            return static_cast<std::uint32_t>(++m_nCount);
        }
        // The same, making room where there is none; raises bad_alloc where none can be had.
        std::uint32_t Append(CRefObject* pObject);
        // Room for that many in all, at least; raises bad_alloc where it cannot be had or would hold
        // more places than a holder's noted place can name.
        void Reserve(std::size_t nObjects);
        // Empty, keeping the room.
        void Clear() noexcept { m_nCount = 0; }

    private:
        void Swap(CWatchedList& other) noexcept;
        // Where in the room for that many entries each part begins, and how large it is.
        struct CLayout
        {
            bool bLarge;
            std::size_t nHolderPlaces, nSearchMarks, nSearchPlaces, nBytes;
        };
        static CLayout LayoutFor(std::size_t nObjects) noexcept;
        std::byte* Room() const noexcept { return reinterpret_cast<std::byte*>(m_pRefParts); }

        // The room begins with the reference parts. Only what the load's short ways read is kept:
        // the parts of the search follow from the capacity, so that the watch's later members keep
        // offsets that an address takes in one step.
        CBaseRefObject** m_pRefParts = nullptr;
        std::uint32_t* m_pHolderPlaces = nullptr;
        std::size_t m_nCount = 0;
        std::size_t m_nCapacity = 0;
    };
    CWatchedList m_watched;
    // What the list keeps of an object's holder: a noted holder's place, or with this bit the count
    // of owning holders made while none was noted, which replaces no place: places stay below it.
    static constexpr std::uint32_t nCountedHolders = 0x80000000u;
    static bool HangsFrom(std::uint32_t nHolder) { return static_cast<std::int32_t>(nHolder) > 0; }
    // Writes the places of the entries that hang from no noted holder; answers how many there are.
    static std::size_t FindUnhanging(const std::uint32_t* pHolderPlaces, std::size_t nObjects,
                                     std::uint32_t* pUnhanging) noexcept;
    static std::uint32_t CountedHolders(std::uint32_t nHolder) { return nHolder & ~nCountedHolders; }
    // Counts an owning holder that was not noted; a noted one's place takes the count's place.
    static void CountHolder(std::uint32_t& nHolder) { nHolder = (nHolder | nCountedHolders) + 1; }
    // Whether a holder was noted that had a noted holder itself already, which is out of the order a
    // load notes them in (see AllWatchedHeldThroughNotedHolders), and whether an entry was emptied.
    bool m_bNotedOutOfOrder = false;
    bool m_bEntryEmptied = false;
    // What Follow does for an object watched before or held already, or in a full list.
    [[gnu::cold, gnu::noinline]] void FollowInFull(CRefObject* pObject);
    // What WatchCreated does for an object the archive's keeper did not name: tells its class.
    [[gnu::cold, gnu::noinline]] void FollowCreatedUnnamed(CObject* pObject);
    // The room of the list that the thread's last watch left, which the next one takes over, so that
    // a load writes its list into pages it has used before instead of faulting in fresh ones; null
    // once the thread is ending.
    static CWatchedList* SpareRoom() noexcept;
    // The object being read that NoteHolding last found watched here without a noted holder of its
    // own, with its place, where its bytes begin and how many there are, so that the many holdings an
    // object takes while it is read find its bytes once; null with no bytes when none was, or that
    // object has died or left its place since (Forget). While it is set, the entry at its place holds
    // it, and it has no noted holder: a holding noted from inside another object, which gives it one,
    // takes that object's bytes first, or is noted out of order (NoteIfInBytesOfNoted), after which
    // the order no longer matters.
    const CBaseRefObject* m_pBytesObject = nullptr;
    std::uint32_t m_nBytesPlace = 0;
    const char* m_pBytesBegin = nullptr;
    std::size_t m_nBytesSize = 0;
    void DropBytes() noexcept
    {
        m_pBytesObject = nullptr;
        m_nBytesSize = 0;
    }
    // Notes the held object's entry as held from inside the object whose bytes the watch has taken,
    // where the holder lies in them; otherwise counts the holder.
    void NoteIfInBytes(std::uint32_t& nHolderPlace, CBaseRefObject* pHeld, const void* pHolder) noexcept;
    // The same for a holding made while another object is read than the one whose bytes the watch
    // has: takes that object's bytes first, where it is one of this watch's objects at its place;
    // otherwise, or with nothing being read, counts the holder.
    // Inline in NoteHolding, which stays a leaf that saves no registers.
    void NoteIfInBytesOf(const CBaseRefObject* pBeingRead, std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                         const void* pHolder) noexcept;
    // The size of the bytes taken, which the sizes known by type give without
    // asking the object's class where a watched object of that type told it before, as the objects
    // of a load come in few types; NoteIfInBytesOf's last step.
    void NoteIfInBytesEndingAt(const CRefObject* pObject, std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                               const void* pHolder) noexcept;
    // The same where the type's size is not known yet: asks the object's class and keeps the size.
    void NoteIfInBytesOfNewType(const CRefObject* pObject, std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                                const void* pHolder) noexcept;
    // Notes the held object's entry as held from inside the object at that place.
    static void NoteHolder(std::uint32_t& nHolderPlace, std::uint32_t nPlace, CBaseRefObject* pHeld) noexcept
    {
        nHolderPlace = nPlace;
        pHeld->m_nFlags |= CBaseRefObject::flagHolderNoted;
    }
    // What NoteIfInBytesOf does while an object with a noted holder is read, which is out of the
    // order a load notes them in (see AllWatchedHeldThroughNotedHolders): its bytes are not taken.
    [[gnu::cold, gnu::noinline]] void NoteIfInBytesOfNoted(const CRefObject* pObject, std::uint32_t nPlace,
                                                           std::uint32_t& nHolderPlace, CBaseRefObject* pHeld,
                                                           const void* pHolder) noexcept;
    struct CKnownSize
    {
        const std::type_info* pType;
        std::size_t nSize;
    };
    // Sets of two, the newer first, so that the few types of a load keep their sizes wherever the
    // program's type records happen to lie: with 16 sets, three of a load's eight or so types fell
    // into one set in some builds and kept pushing each other out.
    static constexpr unsigned nKnownSizeSetBits = 6;
    CKnownSize m_knownSizes[1u << nKnownSizeSetBits][2] = {};
    // Type records lie close together: a multiplicative hash spreads them over the sets.
    static std::size_t KnownSizeSet(const std::type_info* pType)
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uint64_t>(pType) * 0x9E3779B97F4A7C15u) >>
                                        (64 - nKnownSizeSetBits));
    }
    // Those of them that are held here.
    std::deque<CRefPointer<CRefObject>> m_taken;
    // The next older watch of this thread, which Forget searches too.
    COwnershipCycles* m_pOlder;
    // Whether the watch follows releases (FollowReleases) or did until FreeUnheld, and how many
    // deaths of objects released to zero meanwhile run inside each other.
    bool m_bFollowsReleases = false;
    int m_nNestedDeaths = 0;
    // The thread's count of holdings given up or moved when the watch began.
    std::uint64_t m_nChangedBefore;
};

// Inline, as a load watches every object it creates through it. A new object, which has
// neither a place nor holders, in a list with room (a load reserves it up front) takes the short
// way, which needs no frame; everything else takes the whole way, out of line.
inline void COwnershipCycles::Follow(CRefObject* pObject)
{
    // Its place and registrations in one test, which a new object passes with neither.
    if (pObject && !(pObject->m_nLoadPlace | reinterpret_cast<std::uintptr_t>(pObject->m_pReferrers)) &&
        !m_watched.IsFull()) [[likely]]
    {
        // A new object counts as noted until it has a place (see CBaseRefObject::m_nFlags).
        pObject->m_nLoadPlace = m_watched.AppendInRoom(pObject);
        pObject->m_nFlags &= static_cast<WORD>(~CBaseRefObject::flagHolderNoted);
    }
    else
        FollowInFull(pObject);
}

// Inline, as the keeper of a load's shared objects calls it with every one it takes: a call of its
// own would cost as much again as the short way.
inline void COwnershipCycles::Watch(CRefObject* pObject)
{
    Follow(pObject);
}

// Inline, as a load's listener calls it with every object the load creates.
inline void COwnershipCycles::WatchCreated(CObject* pObject)
{
    // What the keeper named needs no class test, which would cost the short way its frame.
    if (CRefObject* pNamed = RefObjectNamedByKeeper(pObject)) [[likely]]
        Follow(pNamed);
    else
        FollowCreatedUnnamed(pObject);
}
