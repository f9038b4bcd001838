// Owner-drawn combo and list boxes are measured and drawn through their parent, which answers or
// hands the requests back to the box; edits take the colours their parent chooses.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WxBridge.h"

#include <wx/window.h>

#include <algorithm>

namespace ui_owner_draw_test
{
namespace
{
// The same constants paint and check. In the combo box red marks the entry with data 1 and yellow
// the others, so a pixel tells which entry was drawn.
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Answers its own requests and keeps what it was asked, for the test to read after the drop-down
// has closed.
class PenCombo : public CComboBox
{
public:
    int measured = 0;
    std::vector<DRAWITEMSTRUCT> drawn;
    COLORREF firstPixel = CLR_INVALID;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasure) override
    {
        ++measured;
        lpMeasure->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDraw) override
    {
        // The structure is copied because the pointer is good only during the call. The hDC in the
        // copy must not be used later.
        drawn.push_back(*lpDraw);
        CDC* pDC = CDC::FromHandle(lpDraw->hDC);
        pDC->FillSolidRect(&lpDraw->rcItem, lpDraw->itemData == 1 ? kRed : kYellow);
        // Read back from the context just filled. Each drawing overwrites it, so it belongs to the
        // last entry of drawn.
        firstPixel = pDC->GetPixel(lpDraw->rcItem.left, lpDraw->rcItem.top);
    }
};

// Chooses colours for edits alone; it has no handler for measuring or drawing, which leaves those
// requests to the boxes.
class ColourParent : public CWnd
{
public:
    // A member, because the handle returned by OnCtlColor is used after the handler has ended; a
    // local brush would be gone by then.
    CBrush yellow{kYellow};

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        if (nCtlColor != CTLCOLOR_EDIT)
            return nullptr;
        pDC->SetTextColor(kRed);
        return static_cast<HBRUSH>(yellow.GetSafeHandle());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColourParent, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// Draws its list entries itself; their height is the parent's.
class PenList : public CListBox
{
public:
    int measured = 0;
    std::vector<DRAWITEMSTRUCT> drawn;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasure) override
    {
        ++measured;
        // Differs from the parent's 24, so the drawn rectangles show whose height was taken.
        lpMeasure->itemHeight = 5;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDraw) override
    {
        drawn.push_back(*lpDraw);
        CDC::FromHandle(lpDraw->hDC)->FillSolidRect(&lpDraw->rcItem, kRed);
    }
};

// Stands between the list box and its own MeasureItem by answering WM_MEASUREITEM itself.
class MeasuringParent : public CWnd
{
public:
    std::vector<MEASUREITEMSTRUCT> measured;

protected:
    void OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasure)
    {
        // Copied before the height is set, so the record holds the request as it came in.
        measured.push_back(*lpMeasure);
        lpMeasure->itemHeight = 24;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MeasuringParent, CWnd)
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

class UiOwnerDraw : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before windows are created.
        if (IsSkipped())
            return;
        ASSERT_TRUE(
            m_parent.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        m_parent.ShowWindow(SW_SHOW);
    }
    ColourParent m_parent;
};

TEST_F(UiOwnerDraw, ComboEntriesAreMeasuredAndDrawnByTheBox)
{
    PenCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                             CRect(10, 10, 150, 200), &m_parent, 48502));
    // The texts are empty; the data equals the index, which lets the test compare itemData with
    // itemID.
    for (int i = 0; i < 3; ++i)
        combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(i));
    combo.SetCurSel(1);
    // Opening the list makes its entries visible and so brings on their measuring and drawing.
    combo.ShowDropDown(TRUE);
    ASSERT_TRUE(PumpUntil([&] { return combo.measured > 0 && !combo.drawn.empty(); }));
    combo.ShowDropDown(FALSE);
    const DRAWITEMSTRUCT& request = combo.drawn.front();
    EXPECT_EQ(request.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(request.CtlID, 48502u);
    EXPECT_EQ(request.hwndItem, combo.m_hWnd);
    EXPECT_EQ(request.itemData, static_cast<DWORD_PTR>(request.itemID));
    EXPECT_EQ(combo.firstPixel, combo.drawn.back().itemData == 1 ? kRed : kYellow);
}

TEST_F(UiOwnerDraw, ListEntriesTakeTheParentsHeightAndAreDrawnByTheBox)
{
    MeasuringParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    parent.ShowWindow(SW_SHOW);
    PenList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY,
                            CRect(10, 10, 150, 150), &parent, 48503));
    // Data 10, 11 and 12 differ from the indices 0 to 2, so a mix-up of itemData and itemID would
    // show.
    for (int i = 0; i < 3; ++i)
        list.SetItemData(list.AddString(""), static_cast<DWORD_PTR>(10 + i));
    EXPECT_EQ(list.GetCount(), 3);
    list.SetCurSel(1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetItemData(2), 12u);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return std::any_of(list.drawn.begin(), list.drawn.end(),
                               [](const DRAWITEMSTRUCT& d) { return d.itemID == 1; });
        }));
    // The parent answered the one request of a fixed box; the box's own MeasureItem stays unasked.
    ASSERT_EQ(parent.measured.size(), 1u);
    EXPECT_EQ(parent.measured[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(parent.measured[0].CtlID, 48503u);
    EXPECT_EQ(list.measured, 0);
    // Searched from the end to get the latest drawing of entry 1. The wait above has proved that
    // there is one, so the iterator may be used unchecked.
    const auto second = std::find_if(list.drawn.rbegin(), list.drawn.rend(),
                                     [](const DRAWITEMSTRUCT& d) { return d.itemID == 1; });
    EXPECT_EQ(second->CtlType, ODT_LISTBOX);
    EXPECT_EQ(second->hwndItem, list.m_hWnd);
    EXPECT_EQ(second->itemData, 11u);
    EXPECT_TRUE(second->itemState & ODS_SELECTED);
    // Entry 1 at the parent's height of 24 reaches from 24 to 48; at the box's own 5 it would
    // reach from 5 to 10.
    EXPECT_EQ(second->rcItem.top, 24);
    EXPECT_EQ(second->rcItem.bottom, 48);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    parent.DestroyWindow();
}

TEST_F(UiOwnerDraw, EditTakesTheParentsColours)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 100, 150, 125), &m_parent, 7));
    // The colours are read from the toolkit window behind the edit, since that is where the
    // parent's choice has to arrive.
    wxWindow* pText = TamWxWindow(&edit);
    ASSERT_TRUE(PumpUntil([&] { return pText->GetBackgroundColour() == wxColour(255, 255, 0); }));
    EXPECT_EQ(pText->GetForegroundColour(), wxColour(255, 0, 0));
}
} // namespace
} // namespace ui_owner_draw_test
