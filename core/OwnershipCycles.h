// Freeing shared objects that own each other in cycles. Counting alone never frees two objects that
// hold each other once nothing else holds them; this finds them among a group of watched objects
// (the objects a store held, the objects a file created) by the owning pointers, arrays, lists and
// sets that lie inside the watched objects themselves.
#pragma once

#include "core/RefPointer.h"

#include <deque>
#include <vector>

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
    // Follows the object and holds it until FreeUnheld, which weighs it without that count: an
    // object whose holder is about to let go of it (a store that empties itself) does not die and
    // take the knowledge of what it holds with it before the cycles are found.
    void Take(CRefObject* pObject);

    // Frees every watched object that no holder outside the watched objects keeps, directly or
    // through a chain of watched objects, and forgets them all. A holder that cannot be told to lie
    // inside a watched object counts as outside, so nothing that is still held is ever freed. An
    // object whose count is no more than its own internal references counts as unheld. When
    // objects were taken, the chains run through every live shared object, so that a cycle through
    // objects that were neither watched nor taken goes too; otherwise only through the watched ones.
    void FreeUnheld() noexcept;

    // Called by every dying object that has a load place: the watch that has it at that place
    // drops it. An object keeps its place when its watch is done, and then is in no watch's list.
    static void Forget(const CBaseRefObject* pObject) noexcept;

private:
    std::vector<CRefObject*> FindUnheld() const;
    // Fetches the objects and registrations that a walk over the places reads a little later.
    void FetchAhead(std::size_t n) const noexcept;
    // Whether every watched object alive is held from outside, settled in one walk in the order of
    // the places; false also where the walk cannot settle it.
    bool AllWatchedHeldInLoadOrder() const;
    std::vector<CRefObject*> FindUnheldWatched() const;

    // At each object's load place; null for one that died. A dying object empties its own entry
    // (Forget), which costs the many objects of a load less than a registered pointer each.
    std::vector<CRefObject*> m_objects;
    // Those of them that are held here.
    std::deque<CRefPointer<CRefObject>> m_taken;
    // The next older watch of this thread, which Forget searches too.
    COwnershipCycles* m_pOlder;
};
