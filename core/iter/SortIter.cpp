/*
 * Keeps the matching objects as a list of pointers in sort order, with an index as the reading
 * position. Reset fills the list through a temporary CSimpleIter and sorts it; after that the
 * store's notices keep it in order one object at a time, by binary search instead of a new sort.
 * An index of -1 stands both for the start and for the end, and m_bRead tells them apart. Changes
 * at or before the reading position mostly rewind the iterator, so that a loop also sees objects
 * that moved behind it.
 */
#include "core/iter/SortIter.h"

#include <algorithm>
#include <utility>

CSortExpression& CSortExpression::operator=(const CSortExpression& other)
{
    if (this != &other)
        m_pFirst.reset(other.m_pFirst ? other.m_pFirst->Clone() : nullptr);
    return *this;
}

// Takes ownership of the term. Keys stay unique: a second term with a known key only passes on its
// direction, keeps the old place in the chain and is then destroyed. The result tells whether the
// sort changed, so adding the same key ascending twice gives TRUE, then FALSE.
BOOL CSortExpression::Add(CSortTerm* pTerm, BOOL bAscending)
{
    if (!pTerm)
        return FALSE;
    CSortTerm::SortTermPTR pNew(pTerm);
    pNew->m_bAscending = bAscending;
    CSortTerm::SortTermPTR* ppLink = &m_pFirst;
    for (; *ppLink; ppLink = &(*ppLink)->m_pNext)
    {
        CSortTerm* pFound = ppLink->get();
        if (pFound->GetKey() == pNew->GetKey())
        {
            const BOOL bChanged = pFound->m_bAscending != bAscending;
            pFound->m_bAscending = bAscending;
            return bChanged;
        }
    }
    *ppLink = std::move(pNew);
    return TRUE;
}

CSortIter::CSortIter(CQueryExpressionPTR& expression, BOOL bAscending, CSortTerm* pFirst)
    : CDataBaseIter(expression), m_Sort(pFirst)
{
    // Only the first term gets this direction; further terms chained to it keep their own.
    if (pFirst)
        pFirst->m_bAscending = bAscending;
}

CSortIter::CSortIter(CQueryExpressionPTR& expression, const CSortExpression* pSort)
    : CDataBaseIter(expression)
{
    if (pSort)
        m_Sort = *pSort;
}

// The caller owns the result.
CSimpleIter* CSortIter::CreateBaseIter() const
{
    return new CSimpleIter(m_Query);
}

CRefObject* CSortIter::GetCurrent()
{
    SetRead();
    return m_nIndex >= 0 ? m_objects[static_cast<std::size_t>(m_nIndex)] : nullptr;
}

void CSortIter::SetNextPosition()
{
    if (m_nIndex == -1 && m_bRead)
        return;
    // With three objects the index runs 0, 1, 2 and then -1. From an unread -1 the increment leads
    // to the first object.
    if (++m_nIndex >= Size())
        m_nIndex = -1;
}

void CSortIter::Reset(int nMode)
{
    CSetIter::Reset(nMode);
    // Mode 0 collects and sorts anew, 1 sorts the objects already held, 2 only rewinds. Any other
    // mode leaves list and position as they are.
    switch (nMode)
    {
    case 0:
        Collect();
        break;
    case 1:
        Sort();
        break;
    case 2:
        break;
    default:
        return;
    }
    m_nIndex = -1;
    if (!m_objects.empty())
        SetNextPosition();
}

void CSortIter::Collect()
{
    m_objects.clear();
    if (!m_pSet)
        return;
    const std::unique_ptr<CSimpleIter> pBase(CreateBaseIter());
    while (CRefObject* pObject = pBase->GetNext())
        m_objects.push_back(pObject);
    Sort();
}

void CSortIter::Sort()
{
    // A quicksort with an explicit stack that finishes small ranges by selection; the order of
    // objects that compare equal is the one this procedure gives them.
    if (m_objects.size() < 2)
        return;
    auto at = [this](int i) { return m_objects[static_cast<std::size_t>(i)]; };
    auto swap = [this](int i, int j)
    { std::swap(m_objects[static_cast<std::size_t>(i)], m_objects[static_cast<std::size_t>(j)]); };
    std::vector<std::pair<int, int>> stack;
    int lo = 0;
    int hi = Size() - 1;
    for (;;)
    {
        // Each pass moves the greatest element to the end of the range, then shortens the range by
        // one.
        if (hi - lo + 1 <= 8)
        {
            for (; hi > lo; --hi)
            {
                int nGreatest = lo;
                for (int i = lo + 1; i <= hi; ++i)
                    if (Compare(at(i), at(nGreatest)) > 0)
                        nGreatest = i;
                swap(nGreatest, hi);
            }
        }
        else
        {
            // The middle element becomes the pivot and waits at lo during the partition; for the
            // range 0 to 9 that is index 5.
            swap(lo + (hi - lo + 1) / 2, lo);
            int i = lo;
            int j = hi + 1;
            for (;;)
            {
                do
                    ++i;
                while (i <= hi && Compare(at(i), at(lo)) <= 0);
                do
                    --j;
                while (j > lo && Compare(at(j), at(lo)) >= 0);
                if (j < i)
                    break;
                swap(i, j);
            }
            swap(lo, j);
            // Elements between j and i were passed by both scans, so they equal the pivot and
            // belong to neither range. With ten equal objects i ends at 10 and j at 0, and both
            // ranges are empty.
            const std::pair<int, int> left{lo, j - 1};
            const std::pair<int, int> right{i, hi};
            auto size = [](const std::pair<int, int>& r) { return r.second - r.first + 1; };
            const auto& larger = size(left) >= size(right) ? left : right;
            const auto& smaller = size(left) >= size(right) ? right : left;
            // The larger range waits on the stack while the smaller one, at most half the size, is
            // sorted first. This keeps the stack depth logarithmic.
            if (size(larger) > 1)
                stack.push_back(larger);
            if (size(smaller) > 1)
            {
                lo = smaller.first;
                hi = smaller.second;
                continue;
            }
        }
        if (stack.empty())
            return;
        std::tie(lo, hi) = stack.back();
        stack.pop_back();
    }
}

int CSortIter::InsertInOrder(CRefObject* pObject)
{
    int lo = 0;
    // The search relies on a list that is already in order. Inserting 3 into 1, 3, 3, 5 hits index
    // 1, moves on to the last equal one at 2 and inserts at 3. Without sort terms the object goes
    // to the end.
    if (m_Sort.GetFirst())
    {
        int hi = Size() - 1;
        while (lo <= hi)
        {
            int mid = (lo + hi) / 2;
            const int nOrder = Compare(pObject, m_objects[static_cast<std::size_t>(mid)]);
            if (nOrder < 0)
                hi = mid - 1;
            else if (nOrder > 0)
                lo = mid + 1;
            else
            {
                // After every object that compares equal.
                while (mid + 1 < Size() &&
                       Compare(m_objects[static_cast<std::size_t>(mid + 1)], pObject) == 0)
                    ++mid;
                lo = mid + 1;
                break;
            }
        }
    }
    else
        lo = Size();
    m_objects.insert(m_objects.begin() + lo, pObject);
    return lo;
}

int CSortIter::IndexOf(const CRefObject* pObject) const
{
    // Searches by pointer and not by sort order, because a changed object may no longer stand
    // where its keys would lead.
    const auto it = std::find(m_objects.begin(), m_objects.end(), pObject);
    return it == m_objects.end() ? -1 : static_cast<int>(it - m_objects.begin());
}

void CSortIter::RemoveAt(int nIndex)
{
    // Must be worked out before the erase changes Size(). Of four objects with the index at 2,
    // removing the first moves the index to 1; removing the current one leaves it at 2, now on the
    // successor. Only without a successor does it become -1.
    const bool bLastAndCurrent = nIndex == m_nIndex && nIndex == Size() - 1;
    m_objects.erase(m_objects.begin() + nIndex);
    if (nIndex < m_nIndex)
        --m_nIndex;
    else if (bLastAndCurrent)
        m_nIndex = -1;
}

BOOL CSortIter::IsInOrder(int nIndex) const
{
    CRefObject* pObject = m_objects[static_cast<std::size_t>(nIndex)];
    // Comparing the two neighbours is enough, since the rest of the list is in order. Equal
    // neighbours count as ordered.
    if (nIndex > 0 && Compare(m_objects[static_cast<std::size_t>(nIndex - 1)], pObject) > 0)
        return FALSE;
    return nIndex + 1 >= Size() || Compare(pObject, m_objects[static_cast<std::size_t>(nIndex + 1)]) <= 0;
}

void CSortIter::OnInsert(CRefObject* pObject)
{
    if (Matches(pObject))
    {
        const int nAt = InsertInOrder(pObject);
        // An object placed at or before the position would be passed over, so the walk starts
        // again. After a finished walk the list grows but the position stays at the end.
        if (nAt <= m_nIndex || (m_nIndex == -1 && !m_bRead))
            Reset(2);
    }
    CSetIter::OnInsert(pObject);
}

void CSortIter::OnRemove(CRefObject* pObject, BOOL bForced)
{
    const int nAt = IndexOf(pObject);
    if (nAt >= 0)
        RemoveAt(nAt);
    CSetIter::OnRemove(pObject, bForced);
}

void CSortIter::OnChange(CRefObject* pObject)
{
    const int nAt = IndexOf(pObject);
    const BOOL bMatches = Matches(pObject);
    if (nAt >= 0 && bMatches)
    {
        if (!IsInOrder(nAt))
        {
            // The object is taken out first, because the binary search needs a list without the
            // misplaced entry. The index needs no correction here: an erase behind it does not
            // shift it, and one at or before it leads to the rewind.
            m_objects.erase(m_objects.begin() + nAt);
            const int nNew = InsertInOrder(pObject);
            if (nAt <= m_nIndex || nNew < m_nIndex)
                Reset(2);
        }
    }
    else if (nAt >= 0)
        RemoveAt(nAt);
    else if (bMatches)
    {
        const int nNew = InsertInOrder(pObject);
        if (nNew <= m_nIndex || (m_nIndex == -1 && !m_bRead))
            Reset(2);
    }
    CSetIter::OnChange(pObject);
}
