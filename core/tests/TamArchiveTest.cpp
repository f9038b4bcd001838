/*
 * Checks that releases made while an archive is open are parked and carried out when the outermost
 * one ends. Two globals carry the state: g_bArchiveOpen counts the open archives and
 * g_DeferredRelease holds the parked items. The destroy log of CTestItem shows whether an item is
 * really gone. The last test stores one object twice and expects a single object after loading.
 */
#include "core/TamArchive.h"
#include "core/tests/TestObjects.h"

#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
enum class Ending
{
    close,
    abort,
    destruction
};

// Ends an archive one of the three ways; the pointer is empty afterwards.
void End(std::unique_ptr<CTamArchive>& pArchive, Ending ending)
{
    if (ending == Ending::close)
        pArchive->Close();
    else if (ending == Ending::abort)
        pArchive->Abort();
    // After Close or Abort this runs the destructor on an archive that has already ended; for
    // Ending::destruction it is the only end.
    pArchive.reset();
}

// Releases a new item to zero and answers whether it is still alive.
bool ReleasedItemSurvives(int nId)
{
    // The log is shared by the whole process, so an id left from an earlier release would falsify
    // the answer.
    CTestItem::DestroyLog().clear();
    CRefPointer<CTestItem> pItem = new CTestItem(nId);
    pItem = nullptr;
    return CTestItem::DestroyLog().empty();
}

TEST(TamArchiveTest, ParkingLastsUntilTheOutermostArchiveEnds)
{
    for (Ending ending : {Ending::close, Ending::abort, Ending::destruction})
    {
        SCOPED_TRACE(static_cast<int>(ending));
        CMemFile outerFile, innerFile;
        auto pOuter = std::make_unique<CTamArchive>(&outerFile, CArchive::store);
        EXPECT_TRUE(ReleasedItemSurvives(1));

        auto pInner = std::make_unique<CTamArchive>(&innerFile, CArchive::store);
        End(pInner, ending);
        EXPECT_EQ(g_bArchiveOpen, 1);
        EXPECT_TRUE(ReleasedItemSurvives(2)) << "an inner archive that ends leaves the outer one parking";
        EXPECT_EQ(g_DeferredRelease.GetSize(), 2);

        CTestItem::DestroyLog().clear();
        End(pOuter, ending);
        EXPECT_EQ(g_bArchiveOpen, 0);
        EXPECT_EQ(g_DeferredRelease.GetSize(), 0);
        EXPECT_EQ(CTestItem::DestroyLog(), (std::vector<int>{2, 1})); // emptied from the end
        // With the count back at 0 the release destroys the item at once, and its id 3 stands in
        // the log.
        EXPECT_FALSE(ReleasedItemSurvives(3));
    }
}

TEST(TamArchiveTest, ClosingTwiceLeavesTheCountOnce)
{
    CMemFile outerFile, innerFile;
    CTamArchive outer(&outerFile, CArchive::store);
    {
        CTamArchive inner(&innerFile, CArchive::store);
        // Close, Abort and the destructor at the brace end the same archive three times, yet the
        // count may only fall from 2 to 1.
        inner.Close();
        inner.Abort();
    }
    EXPECT_EQ(g_bArchiveOpen, 1);
    outer.Abort();
    EXPECT_EQ(g_bArchiveOpen, 0);
}

TEST(TamArchiveTest, ObjectsReadTwiceThroughTheArchiveStayOneObject)
{
    CMemFile file;
    {
        CRefPointer<CTestItem> pItem = new CTestItem(4);
        CRefObjectArray<CTestItem> array;
        array.Add(pItem);
        CTamArchive ar(&file, CArchive::store);
        array.Serialize(ar);
        ar << pItem;
        ar.Close();
    }
    file.SeekToBegin();
    CRefObjectArray<CTestItem> array;
    CRefPointer<CTestItem> pItem;
    {
        CTamArchive ar(&file, CArchive::load);
        array.Serialize(ar);
        ar >> pItem;
        ar.Close();
    }
    EXPECT_EQ(array.GetAt(1), pItem);
    // One reference from the array entry and one from pItem; a higher count would mean that
    // loading kept one of its own.
    EXPECT_EQ(pItem->m_nRefCount, 2);
}
} // namespace
