// Owner-drawn combo boxes are measured and drawn through their parent, which hands the requests
// back to the box; edits take the colours their parent chooses.
#include "UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WxBridge.h"

#include <wx/window.h>

namespace
{
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

class PenCombo : public CComboBox
{
public:
    int measured = 0;
    // Copies of the requests, since the pointer is only good during the call. The device context
    // in a copy must not be used later.
    std::vector<DRAWITEMSTRUCT> drawn;
    COLORREF firstPixel = CLR_INVALID;

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasure) override
    {
        ++measured;
        lpMeasure->itemHeight = 20;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDraw) override
    {
        drawn.push_back(*lpDraw);
        CDC* pDC = CDC::FromHandle(lpDraw->hDC);
        pDC->FillSolidRect(&lpDraw->rcItem, lpDraw->itemData == 1 ? kRed : kYellow);
        // Read back while the device context is still valid. Each call overwrites it, so it
        // belongs to the last entry of drawn, not the first.
        firstPixel = pDC->GetPixel(lpDraw->rcItem.left, lpDraw->rcItem.top);
    }
};

class ColourParent : public CWnd
{
public:
    // A member, because the handle returned by OnCtlColor is used after that call has ended.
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

class UiOwnerDraw : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip in the base class only ends its own SetUp, so this one has to stop by itself
        // before it creates a window.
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
    // The identifier is above 32767: squeezed through a signed 16-bit number, 48502 would come
    // back as -17034, which the check of CtlID would catch.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                             CRect(10, 10, 150, 200), &m_parent, 48502));
    // Each entry carries its own index as data, so a request can be checked by comparing itemData
    // with itemID.
    for (int i = 0; i < 3; ++i)
        combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(i));
    combo.SetCurSel(1);
    combo.ShowDropDown(TRUE);
    // The list must stay open until both kinds of request have arrived; drawn.front() below needs
    // at least one entry.
    ASSERT_TRUE(PumpUntil([&] { return combo.measured > 0 && !combo.drawn.empty(); }));
    combo.ShowDropDown(FALSE);
    const DRAWITEMSTRUCT& request = combo.drawn.front();
    EXPECT_EQ(request.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(request.CtlID, 48502u);
    EXPECT_EQ(request.hwndItem, combo.m_hWnd);
    EXPECT_EQ(request.itemData, static_cast<DWORD_PTR>(request.itemID));
    EXPECT_EQ(combo.firstPixel, combo.drawn.back().itemData == 1 ? kRed : kYellow);
}

TEST_F(UiOwnerDraw, EditTakesTheParentsColours)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 100, 150, 125), &m_parent, 7));
    wxWindow* pText = TamWxWindow(&edit);
    // Yellow is the parent's brush, red below the text colour it set on the device context.
    ASSERT_TRUE(PumpUntil([&] { return pText->GetBackgroundColour() == wxColour(255, 255, 0); }));
    EXPECT_EQ(pText->GetForegroundColour(), wxColour(255, 0, 0));
}
} // namespace
