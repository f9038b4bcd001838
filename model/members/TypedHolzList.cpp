/*
 * Keeps a list of members together with two maps that index its nodes. AddTail and RemoveAt change
 * all three together, and EntferneTote and Serialize go through them, so the index follows the
 * list without code of its own.
 */
#include "model/members/TypedHolzList.h"

#include <algorithm>

POSITION CTypedHolzList::AddTail(CHolz* pHolz)
{
    POSITION position = m_Eintraege.AddTail(pHolz);
    try
    {
        m_HolzJeKnoten.emplace(position, pHolz);
        // If this throws, operator[] may already have made an empty entry, which the handler
        // removes; an entry with earlier nodes of the same member stays.
        m_KnotenJeHolz[pHolz].push_back(position);
    }
    catch (...)
    {
        // The list and its index change together or not at all.
        if (const auto knoten = m_KnotenJeHolz.find(pHolz);
            knoten != m_KnotenJeHolz.end() && knoten->second.empty())
            m_KnotenJeHolz.erase(knoten);
        m_HolzJeKnoten.erase(position);
        m_Eintraege.RemoveAt(position);
        throw;
    }
    return position;
}

// The position must be a node of this list. The member's old address comes from m_HolzJeKnoten, as
// a dead node no longer shows it. The list node goes last, because its removal sets rPosition to
// null, and rPosition is the search key until then.
void CTypedHolzList::RemoveAt(POSITION& rPosition)
{
    const auto eintrag = m_HolzJeKnoten.find(rPosition);
    const auto knotenDesHolzes = m_KnotenJeHolz.find(eintrag->second);
    std::vector<POSITION>& knoten = knotenDesHolzes->second;
    knoten.erase(std::find(knoten.begin(), knoten.end(), rPosition));
    if (knoten.empty())
        m_KnotenJeHolz.erase(knotenDesHolzes);
    m_HolzJeKnoten.erase(eintrag);
    m_Eintraege.RemoveAt(rPosition);
}

void CTypedHolzList::RemoveAll()
{
    m_Eintraege.RemoveAll();
    m_KnotenJeHolz.clear();
    m_HolzJeKnoten.clear();
}

POSITION CTypedHolzList::EntferneTote()
{
    for (POSITION position = GetHeadPosition(); position;)
    {
        // The copy is needed: GetNext moves position on before the node goes, and RemoveAt nulls
        // only the copy.
        POSITION current = position;
        if (!*GetNext(position))
            RemoveAt(current);
    }
    return GetHeadPosition();
}

POSITION CTypedHolzList::FindeEintrag(const CHolz* pHolz) const
{
    // The nodes naming no member are those whose member died, indexed under its old address.
    if (!pHolz)
        return m_Eintraege.FindeEintrag(nullptr);
    const auto knoten = m_KnotenJeHolz.find(pHolz);
    if (knoten == m_KnotenJeHolz.end())
        return nullptr;
    for (const POSITION position : knoten->second)
        if (*m_Eintraege.GetAt(position) == pHolz)
            return position;
    return nullptr;
}

void CTypedHolzList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_Eintraege.Serialize(ar);
        return;
    }
    // Loading into a plain list first lets AddTail build the index entry by entry.
    CList_Ptr<CHolz> geladen;
    geladen.Serialize(ar);
    for (POSITION position = geladen.GetHeadPosition(); position;)
        AddTail(*geladen.GetNext(position));
}
