/*
 * Checks that a sorting iterator delivers the beams of a store in the order of its terms and keeps
 * to that order while the store is edited. A term wraps a key function that either yields a key or
 * reports that the beam has none; later terms decide between beams that earlier ones leave equal.
 * The tests fill the fixture's store, build an iterator by length and compare the numbers it still
 * has to deliver with a list. One test works on the sort expression alone, without reading the
 * store.
 */
#include "core/iter/SortIter.h"
#include "core/tests/StoreFixture.h"

#include <functional>

namespace
{
// A length below zero stands for a member without one.
BOOL LengthKey(CRefObject* pObject, double* pKey)
{
    *pKey = static_cast<CStoredBeam*>(pObject)->m_dLength;
    // FALSE means there is no key, whatever was written to pKey.
    return *pKey >= 0;
}
BOOL NumberKey(CRefObject* pObject, int* pKey)
{
    *pKey = static_cast<CStoredBeam*>(pObject)->m_nNumber;
    // Every beam has a number, which makes this term fit to settle ties.
    return TRUE;
}
BOOL NameKey(CRefObject* pObject, CString* pKey)
{
    *pKey = static_cast<CStoredBeam*>(pObject)->m_strName;
    // An empty name counts as a missing key, not as the smallest text.
    return !pKey->IsEmpty();
}

// Each call makes a new term around the same key function, and by that function two terms are
// recognised as equal.
CSortTerm* ByLength()
{
    return new CValueSort<CCompare<double>>(LengthKey);
}
CSortTerm* ByNumber()
{
    return new CValueSort<CCompare<int>>(NumberKey);
}

class SortIterTest : public StoreTest
{
public:
    // The length goes in with the constructor, so it is there when the beam enters the store and
    // an iterator already running can place it.
    CStoredBeam* Beam(int nNumber, double dLength, const char* name = "")
    {
        auto* pBeam = Stored(new CStoredBeam(nNumber, dLength));
        pBeam->m_strName = name;
        return pBeam;
    }
};
} // namespace

TEST_F(SortIterTest, TermsWithMissingKeysAndDirections)
{
    Beam(1, 2.0, "b");
    Beam(2, -1, "a");
    Beam(3, 1.0);
    Beam(4, 2.0, "c");
    Beam(5, 1.0, "d");
    struct Case
    {
        const char* name;
        BOOL bAscending;
        std::function<void(CSortIter&)> addTerms;
        std::vector<int> order;
    };
    // The lengths are 1.0 for beams 3 and 5, 2.0 for 1 and 4, and none for 2. The direction of the
    // length term also decides where beam 2 goes, but leaves the ties to the next term. With
    // names, 5 comes before 3 because 3 has none.
    const Case cases[] = {
        {"ascending: without a key last, ties by number",
         TRUE,
         [](CSortIter& it) { it.Add(ByNumber(), TRUE); },
         {3, 5, 1, 4, 2}},
        {"descending: without a key first",
         FALSE,
         [](CSortIter& it) { it.Add(ByNumber(), TRUE); },
         {2, 1, 4, 3, 5}},
        {"a descending second term reverses only the ties",
         TRUE,
         [](CSortIter& it) { it.Add(ByNumber(), FALSE); },
         {5, 3, 4, 1, 2}},
        {"texts byte by byte",
         TRUE,
         [](CSortIter& it)
         {
             it.Add(new CValueSort<CCompare<CString>>(NameKey), TRUE);
             it.Add(ByNumber(), TRUE);
         },
         {5, 3, 1, 4, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTypSortIter<CStoredBeam> iter(ByLength(), c.bAscending, TRUE);
        c.addTerms(iter);
        iter.Reset(1);
        EXPECT_EQ(c.order, Numbers(iter));
    }
}

TEST_F(SortIterTest, AddMergesTermsWithTheSameKey)
{
    CSortExpression sort;
    // The same key and direction again changes nothing and gives FALSE. The same key in the other
    // direction turns the existing term around in place, so two terms remain, the first
    // descending. A null term is refused.
    EXPECT_TRUE(sort.Add(ByLength(), TRUE));
    EXPECT_FALSE(sort.Add(ByLength(), TRUE));
    EXPECT_TRUE(sort.Add(ByLength(), FALSE));
    EXPECT_TRUE(sort.Add(ByNumber(), TRUE));
    EXPECT_FALSE(sort.Add(nullptr, TRUE));
    EXPECT_FALSE(sort.GetFirst()->m_bAscending);
    ASSERT_NE(nullptr, sort.GetFirst()->m_pNext);
    EXPECT_EQ(nullptr, sort.GetFirst()->m_pNext->m_pNext);
    CSortExpression copy;
    copy = sort;
    // The copy has terms of its own that share the key function.
    EXPECT_NE(sort.GetFirst(), copy.GetFirst());
    EXPECT_EQ(sort.GetFirst()->GetKey(), copy.GetFirst()->GetKey());
}

TEST_F(SortIterTest, StoreEditsKeepTheArraySorted)
{
    struct Case
    {
        const char* name;
        int nRead;
        std::function<void(SortIterTest&, std::vector<CStoredBeam*>&)> edit;
        std::vector<int> rest;
    };
    // Beams 1 to 4 have lengths 1 to 4, and b[i] is beam i + 1. rest is what the iterator delivers
    // after nRead reads and the edit; after a rewind that includes beams already read.
    const Case cases[] = {
        {"insert before the reading position rewinds",
         2,
         [](SortIterTest& t, std::vector<CStoredBeam*>&) { t.Beam(5, 0.5); },
         {5, 1, 2, 3, 4}},
        {"insert after it comes in turn",
         2,
         [](SortIterTest& t, std::vector<CStoredBeam*>&) { t.Beam(6, 3.5); },
         {3, 6, 4}},
        {"removing the next makes the following one next",
         1,
         [](SortIterTest&, std::vector<CStoredBeam*>& b) { b[1]->RemoveFromDataBase(); },
         {3, 4}},
        {"removing the last while current ends the loop",
         3,
         [](SortIterTest&, std::vector<CStoredBeam*>& b) { b[3]->RemoveFromDataBase(); },
         {}},
        {"a change out of order behind the position rewinds",
         2,
         [](SortIterTest&, std::vector<CStoredBeam*>& b)
         {
             // The length is changed first, then SetModified reports it: 0.1 puts beam 4 ahead of
             // the two already read.
             b[3]->m_dLength = 0.1;
             b[3]->SetModified(TRUE);
         },
         {4, 1, 2, 3}},
        {"a change that stays in order changes nothing",
         2,
         [](SortIterTest&, std::vector<CStoredBeam*>& b)
         {
             // 3.1 still lies between 2 and 4, so the reading position holds.
             b[2]->m_dLength = 3.1;
             b[2]->SetModified(TRUE);
         },
         {3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gives each case an empty store. Tearing down first keeps the calls paired with those the
        // fixture makes around the test.
        TearDown();
        SetUp();
        std::vector<CStoredBeam*> beams;
        for (int i = 1; i <= 4; ++i)
            beams.push_back(Beam(i, i));
        // Clears the flags so that SetModified(TRUE) in an edit really changes one.
        for (CStoredBeam* pBeam : beams)
            pBeam->SetModified(FALSE);
        CTypSortIter<CStoredBeam> iter(ByLength(), TRUE, TRUE);
        for (int i = 0; i < c.nRead; ++i)
            iter.GetNext();
        c.edit(*this, beams);
        EXPECT_EQ(c.rest, Numbers(iter));
    }
}

TEST_F(SortIterTest, ResetModesAndDerivedClasses)
{
    Beam(1, 1.0);
    Stored(new CStoredRafter(2, 0.5));
    // The last argument TRUE takes beams of exactly this class; FALSE lets the derived rafter in
    // as well, which comes first with length 0.5.
    CTypSortIter<CStoredBeam> exact(ByLength(), TRUE, TRUE);
    EXPECT_EQ(1, exact.Count());
    CTypSortIter<CStoredBeam> derived(ByLength(), TRUE, FALSE);
    EXPECT_EQ(2, derived.Count());
    EXPECT_EQ(2, static_cast<CStoredBeam*>(derived.GetNext())->m_nNumber);
    // An unknown mode only clears the read flag.
    derived.Reset(7);
    // The position is kept although the iterator calls itself unread: the next beam is 1, not 2
    // again.
    EXPECT_TRUE(derived.IsUnread());
    EXPECT_EQ(1, static_cast<CStoredBeam*>(derived.GetNext())->m_nNumber);
    EXPECT_EQ(nullptr, derived.GetNext());
    // Asking past the end goes on giving null and does not start over.
    EXPECT_EQ(nullptr, derived.GetNext());
}
