// CTypedHolzList: the program's list of members that it does not own (the computation's queue of
// members waiting for their machinings, the members of a machining).
//
// Beside its nodes the list keeps, for each member, the nodes made for it in list order, so that
// whether a member is held and where it first stands are answered in constant time however long
// the queue grows. Every change goes through this class, which changes the index in the same call.
// A node whose member died stays in place, empty, and stays indexed under the member's old
// address; a lookup takes only nodes that still name the member asked for, so a new member that
// the allocator placed at that address is never taken for the dead one.
#pragma once

#include "core/ListPtr.h"
#include "model/members/Holz.h"

#include <unordered_map>
#include <vector>

class CTypedHolzList
{
public:
    CTypedHolzList() = default;
    CTypedHolzList(const CTypedHolzList&) = delete;
    CTypedHolzList& operator=(const CTypedHolzList&) = delete;

    POSITION AddTail(CHolz* pHolz);
    // Sets the caller's position to null.
    void RemoveAt(POSITION& rPosition);
    void RemoveAll();
    // Removes the nodes whose member died; the head that is left.
    POSITION EntferneTote();

    // The first node naming the member, else null; for no member, the first empty node (a walk: only
    // a pass whose member died in its hands asks that).
    POSITION FindeEintrag(const CHolz* pHolz) const;
    // Whether a node names the member.
    BOOL Enthaelt(const CHolz* pHolz) const { return FindeEintrag(pHolz) != nullptr; }

    BOOL IsEmpty() const { return m_Eintraege.IsEmpty(); }
    INT_PTR GetCount() const { return m_Eintraege.GetCount(); }
    POSITION GetHeadPosition() const { return m_Eintraege.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_Eintraege.GetTailPosition(); }
    const CPtr<CHolz>* GetNext(POSITION& rPosition) const { return m_Eintraege.GetNext(rPosition); }
    const CPtr<CHolz>* GetPrev(POSITION& rPosition) const { return m_Eintraege.GetPrev(rPosition); }
    const CPtr<CHolz>* GetHead() const { return m_Eintraege.GetHead(); }
    const CPtr<CHolz>* GetTail() const { return m_Eintraege.GetTail(); }

    // The stored form of the plain list of members; loading appends, and appends nothing from a
    // stored list it refuses.
    void Serialize(CArchive& ar);

private:
    CList_Ptr<CHolz> m_Eintraege;
    // The nodes made for each member, in list order (nodes are only ever appended), under the
    // address the member had when its node was made.
    std::unordered_map<const CHolz*, std::vector<POSITION>> m_KnotenJeHolz;
    // Each node's key in m_KnotenJeHolz, which a node whose member died no longer shows.
    std::unordered_map<POSITION, const CHolz*> m_HolzJeKnoten;
};
