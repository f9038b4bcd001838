// Selection sets: removal by key or all at once, the count of flagged sets, and the redraw only when
// flagged sets went.
#include "sheets/tests/TestBlatt.h"

#include "core/GraphObjDaten.h"

namespace
{
// Drives the sheet's list of selection sets directly and checks which sets remain, in which order,
// and whether the window was repainted. Sets are appended with a key and a flag; the same key may
// occur more than once. The redraw check needs a window that is shown and fully painted, so the
// setup does both before a test starts.
class SheetSelections : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The base setup can skip the test, and its return doesn't end this method, so the window
        // must not be touched then.
        if (IsSkipped())
            return;
        m_Rahmen.ShowWindow(SW_SHOW);
        Blatt().UpdateWindow();
    }
    std::vector<UINT> Schluessel()
    {
        std::vector<UINT> schluessel;
        for (int i = 0; i < Blatt().GetSelektionAnzahl(); ++i)
            schluessel.push_back(Blatt().GetSelektion(i)->m_uiSchluessel);
        return schluessel;
    }
};
} // namespace

TEST_F(SheetSelections, AKeyRemovesOnlyItsLatestSet)
{
    Blatt().AddSelektion(33892, FALSE);
    Blatt().AddSelektion(33891, FALSE);
    Blatt().AddSelektion(33892, FALSE);
    CSelArray* pFrueher = Blatt().GetSelektion(0);
    // The key stands at positions 0 and 2; only position 2 goes, and the set at 0 is still the
    // same object.
    EXPECT_EQ(Blatt().RemoveSelektion(33892), 1);
    EXPECT_EQ(Schluessel(), (std::vector<UINT>{33892, 33891}));
    EXPECT_EQ(Blatt().GetSelektion(0), pFrueher);
}

TEST_F(SheetSelections, KeyZeroRemovesAllAndTheFlaggedCountFollows)
{
    EXPECT_EQ(Blatt().RemoveSelektion(0), 0) << "no sets";
    Blatt().AddSelektion(1, TRUE);
    Blatt().AddSelektion(2, FALSE);
    Blatt().AddSelektion(3, TRUE);
    EXPECT_EQ(Blatt().GetMarkierteSelektionen(), 2);
    Blatt().RemoveSelektion(0);
    EXPECT_EQ(Blatt().GetSelektionAnzahl(), 0);
    EXPECT_EQ(Blatt().GetMarkierteSelektionen(), 0);
}

TEST_F(SheetSelections, ARemovedSetsObjectsReturnToTheirNormalDisplay)
{
    Blatt().AddSelektion(5, FALSE);
    CRefPointer<CGraphObj> pObjekt = new CGraphObj(nullptr, 0x80 | CGraphObjDaten::GO_AUSGEWAEHLT, 0);
    Blatt().GetSelektion(0)->m_Objekte->Add(pObjekt);
    Blatt().RemoveSelektion(5);
    EXPECT_FALSE(pObjekt->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);
    EXPECT_TRUE(pObjekt->GetStatus() & 0x80) << "still visible";
}

TEST_F(SheetSelections, DroppingTheFlaggedSetsRedrawsOnlyWhenThereWereAny)
{
    Blatt().AddSelektion(1, FALSE);
    // Leaves an area waiting to be painted. It is still waiting after a call without flagged sets
    // and gone after one with them.
    Blatt().Invalidate();
    Blatt().LoescheMarkierteSelektionen();
    CRect r;
    EXPECT_TRUE(Blatt().GetUpdateRect(r)) << "nothing was redrawn";
    Blatt().AddSelektion(2, TRUE);
    Blatt().LoescheMarkierteSelektionen();
    EXPECT_FALSE(Blatt().GetUpdateRect(r)) << "redrawn at once";
    EXPECT_EQ(Blatt().GetSelektionAnzahl(), 1);
    // A new tool drops them too.
    Blatt().AddSelektion(3, TRUE);
    // Constructing the tool is enough; it is never started.
    const CRefPointer<CWZBase> pTool = new CWZBase(1, &Blatt(), nullptr, nullptr);
    EXPECT_EQ(Blatt().GetSelektionAnzahl(), 1);
}
