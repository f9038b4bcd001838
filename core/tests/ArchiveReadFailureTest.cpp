// A read that fails inside a nested object frees every object it created exactly once, also when
// the nested object had taken hold of the object it is read into; while an object is read, the
// archive names it as the one being read and holds it.
#include "core/ReadObjectOf.h"
#include "core/TamArchive.h"
#include "core/tests/TestObjects.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// The three kinds of object a keeper holds: a shared object, an object with a shared part of
// another kind, and an object without one. Each notes what it sees as its read begins, and once
// the read of the object stored inside it (if any) has ended.
class CKeepingProbe
{
public:
    // What an object saw of the archive's keeping while it was read: the shared part named as
    // being read, and the count on its own shared part (-1 for an object without one).
    struct CSeen
    {
        const CBaseRefObject* pBeingRead = nullptr;
        int nCount = -1;
        bool operator==(const CSeen&) const = default;
    };
    static CSeen SeenBy(const CBaseRefObject* pOwnPart)
    {
        return {RefObjectDetail::t_pBeingRead, pOwnPart ? pOwnPart->m_nRefCount : -1};
    }

    virtual ~CKeepingProbe() = default;
    void SerializeProbe(CArchive& ar, const CBaseRefObject* pOwnPart)
    {
        if (ar.IsStoring())
        {
            ar.WriteObject(m_pInner);
            return;
        }
        m_atStart = SeenBy(pOwnPart);
        m_pInner = ar.ReadObject(nullptr);
        m_afterInner = SeenBy(pOwnPart);
    }
    CObject* m_pInner = nullptr;
    CSeen m_atStart;
    CSeen m_afterInner;
};
class CSharedProbe : public CRefObject, public CKeepingProbe
{
    DECLARE_SERIAL(CSharedProbe)
public:
    void Serialize(CArchive& ar) override { SerializeProbe(ar, this); }
};
class CSharedPartProbe : public CObject, public CBaseRefObject, public CKeepingProbe
{
    DECLARE_SERIAL(CSharedPartProbe)
public:
    void Serialize(CArchive& ar) override { SerializeProbe(ar, this); }
};
class CPlainProbe : public CObject, public CKeepingProbe
{
    DECLARE_SERIAL(CPlainProbe)
public:
    void Serialize(CArchive& ar) override { SerializeProbe(ar, nullptr); }
};
IMPLEMENT_SERIAL(CSharedProbe, CRefObject, 1)
IMPLEMENT_SERIAL(CSharedPartProbe, CObject, 1)
IMPLEMENT_SERIAL(CPlainProbe, CObject, 1)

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

// Lets go of an object read without a holder: one with a shared part dies of its count.
void FreeReadObject(CObject* pObject)
{
    if (CBaseRefObject* pPart = RefPartOf(pObject))
    {
        pPart->AddRef();
        pPart->Release();
    }
    else
        delete pObject;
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
        ReleaseDeferred();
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

// Told of each object the archive creates, with what it saw of the keeping then.
class CKeepingRecorder : public CArchiveLoadListener
{
public:
    void OnObjectCreated(CObject* pOb) override
    {
        const CBaseRefObject* pPart = RefPartOf(pOb);
        m_told.push_back({pOb, CKeepingProbe::SeenBy(pPart)});
    }
    struct CTold
    {
        CObject* pOb;
        CKeepingProbe::CSeen seen;
        bool operator==(const CTold&) const = default;
    };
    std::vector<CTold> m_told;
};

// Each object is named as the one being read and held once from its creation until its read ends,
// whatever kind it is, and the object around it is named again when it ends; a listener is told of
// it once, already named and held.
TEST(ArchiveReadFailureTest, EveryObjectIsNamedAndHeldWhileItIsRead)
{
    const struct
    {
        const char* what;
        CObject* (*make)();
    } cases[] = {
        {"a shared object", [] { return static_cast<CObject*>(new CSharedProbe); }},
        {"an object with a shared part of another kind",
         [] { return static_cast<CObject*>(new CSharedPartProbe); }},
        {"an object without a shared part", [] { return static_cast<CObject*>(new CPlainProbe); }},
    };
    for (const auto& c : cases)
        for (const bool bListener : {false, true})
        {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(bListener ? "with a listener" : "without a listener");
            CMemFile file;
            {
                CSharedProbe outer;
                outer.m_pInner = c.make();
                CArchive ar(&file, CArchive::store);
                ar.WriteObject(&outer);
                ar.Close();
                delete outer.m_pInner;
            }
            file.SeekToBegin();
            CArchive ar(&file, CArchive::load);
            CKeepingRecorder recorder;
            if (bListener)
                ar.SetLoadListener(&recorder);
            auto* pOuter = static_cast<CSharedProbe*>(ar.ReadObject(RUNTIME_CLASS(CSharedProbe)));
            ASSERT_NE(pOuter, nullptr);
            CObject* pInner = pOuter->m_pInner;
            ASSERT_NE(pInner, nullptr);
            const CBaseRefObject* pInnerPart = RefPartOf(pInner);
            EXPECT_EQ(pOuter->m_atStart, (CKeepingProbe::CSeen{pOuter, 1}));
            EXPECT_EQ(dynamic_cast<CKeepingProbe&>(*pInner).m_atStart,
                      (CKeepingProbe::CSeen{pInnerPart, pInnerPart ? 1 : -1}));
            EXPECT_EQ(pOuter->m_afterInner, (CKeepingProbe::CSeen{pOuter, 1}));
            EXPECT_EQ(CKeepingProbe::SeenBy(pInnerPart), (CKeepingProbe::CSeen{nullptr, pInnerPart ? 0 : -1}))
                << "no object is named as being read, and none is held, once the read ended";
            EXPECT_EQ(pOuter->m_nRefCount, 0);
            if (bListener)
            {
                EXPECT_EQ(recorder.m_told, (std::vector<CKeepingRecorder::CTold>{
                                               {pOuter, {pOuter, 1}},
                                               {pInner, dynamic_cast<CKeepingProbe&>(*pInner).m_atStart}}));
            }
            FreeReadObject(pInner);
            FreeReadObject(pOuter);
        }
}
} // namespace
