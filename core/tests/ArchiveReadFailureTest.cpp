// A read that fails inside a nested object frees every object it created exactly once, also when
// the nested object had taken hold of the object it is read into.
#include "core/ReadObjectOf.h"
#include "core/TamArchive.h"
#include "core/tests/TestObjects.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

// An item that stores its link and a number after it, so that a cut-off file fails inside the
// linked object's read once that one holds the link back to its holder.
class CLinkedItem : public CTestItem
{
    DECLARE_SERIAL(CLinkedItem)
public:
    using CTestItem::CTestItem;
    void Serialize(CArchive& ar) override
    {
        CTestItem::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteObject(m_pLink);
            ar << static_cast<LONG>(m_nId * 10);
            return;
        }
        m_pLink = ReadObjectOf<CTestItem>(ar);
        LONG lAfter = 0;
        ar >> lAfter;
    }
};
IMPLEMENT_SERIAL(CLinkedItem, CTestItem, 1)

namespace
{
// Two items that hold each other, as a file holds them.
std::string TwoItemsHoldingEachOther()
{
    CMemFile file;
    {
        CRefPointer<CTestItem> pOuter = new CLinkedItem(1);
        pOuter->m_pLink = new CLinkedItem(2);
        pOuter->m_pLink->m_pLink = pOuter;
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(pOuter);
        ar.Close();
        pOuter->m_pLink->m_pLink = nullptr;
    }
    file.SeekToBegin();
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

template <class Archive> void LoadCut(const std::string& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    Archive ar(&file, CArchive::load);
    try
    {
        delete ar.ReadObject(nullptr);
        ADD_FAILURE() << "a cut-off file was read";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
        e->Delete();
    }
}

TEST(ArchiveReadFailureTest, NestedFailureFreesEachObjectOnce)
{
    std::string bytes = TwoItemsHoldingEachOther();
    CTestItem::DestroyLog().clear();
    // Without the two trailing numbers the inner item fails after taking hold of the outer one.
    bytes.resize(bytes.size() - 8);
    for (bool bProjectArchive : {false, true})
    {
        SCOPED_TRACE(bProjectArchive ? "project archive" : "plain archive");
        CTestItem::DestroyLog().clear();
        if (bProjectArchive)
            LoadCut<CTamArchive>(bytes);
        else
            LoadCut<CArchive>(bytes);
        // Registrations made after the failed read name none of the objects it freed.
        EXPECT_EQ(RefObjectDetail::t_pBeingRead, nullptr);
        g_DeferredRelease.RemoveAll();
        std::vector<int> destroyed = CTestItem::DestroyLog();
        std::sort(destroyed.begin(), destroyed.end());
        EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
    }
}

// A whole read hands the objects on with the counts of what holds them, nothing more.
TEST(ArchiveReadFailureTest, ObjectsReadWholeKeepTheCountsOfTheirHolders)
{
    const std::string bytes = TwoItemsHoldingEachOther();
    CTestItem::DestroyLog().clear();
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CRefPointer<CTestItem> pOuter = ReadObjectOf<CTestItem>(ar);
    ASSERT_NE(pOuter, nullptr);
    EXPECT_EQ(RefObjectDetail::t_pBeingRead, nullptr)
        << "no object is named as being read once the read ended";
    EXPECT_EQ(pOuter->m_nRefCount, 2) << "held by this pointer and by the inner item";
    ASSERT_NE(pOuter->m_pLink, nullptr);
    EXPECT_EQ(pOuter->m_pLink->m_pLink, pOuter);
    pOuter->m_pLink->m_pLink = nullptr;
    EXPECT_TRUE(CTestItem::DestroyLog().empty());
    pOuter = nullptr;
    std::vector<int> destroyed = CTestItem::DestroyLog();
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}
} // namespace
