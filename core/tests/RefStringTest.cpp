/*
 * Tests that a text array drops byte-identical texts and that a counted object is deleted by
 * whoever lets go of it last.
 */
#include "core/RefString.h"
#include "core/BaseObj.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(RefStringTest, AddTextKeepsTextsThatDifferInBytes)
{
    struct Case
    {
        std::vector<const char*> added;
        std::vector<const char*> expected;
    };
    // In the third row the second "Pfette" is dropped while "pfette" stays, so four added texts
    // leave three, in order of first arrival.
    const Case cases[] = {
        {{"Pfette"}, {"Pfette"}},
        {{"Pfette", "Pfette"}, {"Pfette"}},
        {{"Pfette", "pfette", "Sparren", "Pfette"}, {"Pfette", "pfette", "Sparren"}},
        {{"Kehl\xE9", "Kehle"}, {"Kehl\xE9", "Kehle"}},
    };
    for (const Case& c : cases)
    {
        CRefStringArray array;
        for (const char* text : c.added)
            array.AddText(text);
        std::vector<const char*> texts;
        // Positions count from 1, so the bound is inclusive.
        for (int i = 1; i <= array.GetSize(); ++i)
            texts.push_back(*array.GetAt(i));
        ASSERT_EQ(texts.size(), c.expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_STREQ(texts[i], c.expected[i]);
        for (int i = 1; i <= array.GetSize(); ++i)
            EXPECT_EQ(array.GetAt(i)->m_nRefCount, 1) << "a text not added died at once";
    }
    EXPECT_STREQ(CRefStringArray::GetThisClass()->m_lpszClassName, "CRefObjectArray_CRefString");
}

// A counted small object that records its deletion.
class CCountedColour : public CRefObj
{
public:
    explicit CCountedColour(bool& bDeleted) : m_bDeleted(bDeleted) {}
    ~CCountedColour() override { m_bDeleted = true; }
    // Refers to the test's own flag, which must outlive the object because the destructor writes
    // to it.
    bool& m_bDeleted;
};

// Lets go of a counted small object as its holders do.
void LetGo(CRefObj* pObject)
{
    // Release must leave the object alive even at 0, since GetCount is read next and the deletion
    // happens here.
    pObject->Release();
    if (pObject->GetCount() == 0)
        delete pObject;
}

TEST(RefStringTest, CountedSmallObjectDiesWithItsLastHolder)
{
    bool bDeleted = false;
    auto* pColour = new CCountedColour(bDeleted);
    // A new object starts at 0, so the two AddRef calls below stand for two holders.
    EXPECT_EQ(pColour->GetCount(), 0);
    pColour->AddRef();
    pColour->AddRef();
    LetGo(pColour);
    EXPECT_FALSE(bDeleted);
    EXPECT_EQ(pColour->GetCount(), 1);
    LetGo(pColour);
    EXPECT_TRUE(bDeleted);
}
} // namespace
