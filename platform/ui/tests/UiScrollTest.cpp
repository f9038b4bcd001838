// Window scroll bars: the range, page and position as the framework counts them, and the toolkit's
// scroll events turned into WM_HSCROLL and WM_VSCROLL with the system's codes.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace
{
// The tests fill this by position, so the order of the members matters; the defaulted comparison
// lets whole vectors of calls be compared.
struct ScrollCall
{
    UINT message;
    UINT nCode;
    UINT nPos;
    int nTrackPos; // as GetScrollInfo tells it during the message
    int nPosNow;

    bool operator==(const ScrollCall&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ScrollCall; it
// makes a failed comparison readable.
void PrintTo(const ScrollCall& call, std::ostream* os)
{
    *os << (call.message == WM_HSCROLL ? "H" : "V") << " code " << call.nCode << " pos " << call.nPos
        << " track " << call.nTrackPos << " now " << call.nPosNow;
}

// A child window with both bars that records its scroll messages; a thumb position moves the bar.
class ScrollingWnd : public CWnd
{
public:
    std::vector<ScrollCall> calls;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Record(WM_HSCROLL, SB_HORZ, nSBCode, nPos); }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Record(WM_VSCROLL, SB_VERT, nSBCode, nPos); }

    DECLARE_MESSAGE_MAP()

private:
    // The bar is read before it is moved, so a thumb position call records the old position and
    // the end of scrolling that follows records the new one.
    void Record(UINT message, int nBar, UINT nSBCode, UINT nPos)
    {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(nBar, &info);
        calls.push_back({message, nSBCode, nPos, info.nTrackPos, info.nPos});
        // Other codes leave the bar alone, which is why the line and page tests expect the
        // position to stay at 100.
        if (nSBCode == SB_THUMBPOSITION)
        {
            // With SIF_POS alone, the range and page read above are not set again.
            info.fMask = SIF_POS;
            info.nPos = info.nTrackPos;
            SetScrollInfo(nBar, &info);
        }
    }
};

BEGIN_MESSAGE_MAP(ScrollingWnd, CWnd)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

class UiScroll : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on
        // both windows.
        ASSERT_TRUE(
            m_Top.Create(nullptr, "scrolling", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_Wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                 CRect(0, 0, 300, 200), &m_Top, 1));
        m_Top.ShowWindow(SW_SHOW);
        // Each test starts from this state on both bars: position 100 in -500 to 1500, which the
        // toolkit's bar shows as 100 + 500 = 600.
        for (int nBar : {SB_HORZ, SB_VERT})
            Set(nBar, SIF_ALL, -500, 1500, 200, 100);
    }

    // Returns what the window reports afterwards, not what was asked for; the answer of
    // SetScrollInfo itself is kept in m_nAnswer. Values whose flag is missing from fMask are
    // ignored.
    SCROLLINFO Set(int nBar, UINT fMask, int nMin, int nMax, UINT nPage, int nPos)
    {
        SCROLLINFO info{sizeof(SCROLLINFO), fMask, nMin, nMax, nPage, nPos, 0};
        m_nAnswer = m_Wnd.SetScrollInfo(nBar, &info);
        return Get(nBar);
    }
    SCROLLINFO Get(int nBar)
    {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        EXPECT_TRUE(m_Wnd.GetScrollInfo(nBar, &info));
        return info;
    }
    // What the toolkit does when the user works a bar: it moves its own bar, then reports.
    void UserScrolls(wxEventType type, int nOrient, int nToolkitPos)
    {
        wxWindow* pWindow = TamWxWindow(&m_Wnd);
        pWindow->SetScrollPos(nOrient, nToolkitPos);
        wxScrollWinEvent event(type, nToolkitPos, nOrient);
        event.SetEventObject(pWindow);
        pWindow->GetEventHandler()->ProcessEvent(event);
    }
    int ToolkitPos(int nOrient) const { return TamWxWindow(&m_Wnd)->GetScrollPos(nOrient); }

    // Declared before its child, so that m_Wnd is destroyed first.
    CWnd m_Top;
    ScrollingWnd m_Wnd;
    int m_nAnswer = 0;
};
} // namespace

TEST_F(UiScroll, RangeStartingBelowZeroComesBackAsSetAndTheToolkitBarCountsFromZero)
{
    const SCROLLINFO info = Set(SB_VERT, SIF_ALL, -500, 1500, 200, -100);
    EXPECT_EQ(info.nMin, -500);
    EXPECT_EQ(info.nMax, 1500);
    EXPECT_EQ(info.nPage, 200u);
    EXPECT_EQ(info.nPos, -100);
    EXPECT_EQ(info.nTrackPos, -100) << "not dragging: the track position is the position";
    EXPECT_EQ(m_nAnswer, -100);

    wxWindow* pWindow = TamWxWindow(&m_Wnd);
    // Both ends belong to the range: 1500 - (-500) + 1 = 2001 positions. The position below is
    // -100 + 500 = 400.
    EXPECT_EQ(pWindow->GetScrollRange(wxVERTICAL), 2001);
    EXPECT_EQ(pWindow->GetScrollThumb(wxVERTICAL), 200);
    EXPECT_EQ(pWindow->GetScrollPos(wxVERTICAL), 400);
    EXPECT_EQ(Get(SB_HORZ).nPos, 100) << "the bars are apart";
}

TEST_F(UiScroll, ThePositionStaysWithinTheRangeAndThePageWithinTheRange)
{
    struct Case
    {
        const char* what;
        UINT fMask;
        int nMin, nMax;
        UINT nPage;
        int nPos;
        UINT nPageAfter;
        int nPosAfter;
    };
    // The last position is nMax - nPage + 1 when there is a page: 1500 - 200 + 1 = 1301, or 1000 -
    // 200 + 1 = 801 for the smaller range. A page of 500 in 0 to 99 is cut to 100, which leaves 0
    // as the one position.
    const Case cases[] = {
        {"below the minimum", SIF_ALL, -500, 1500, 200, -900, 200, -500},
        {"beyond the last full page", SIF_ALL, -500, 1500, 200, 1450, 200, 1301},
        {"without a page up to the maximum", SIF_ALL, -500, 1500, 0, 1600, 0, 1500},
        {"a page beyond the range", SIF_ALL, 0, 99, 500, 40, 100, 0},
        {"a maximum below the minimum", SIF_ALL, 10, 5, 0, 7, 0, 10},
        {"the position alone keeps range and page", SIF_POS, 0, 0, 0, 1400, 200, 1301},
        {"a smaller range moves the position", SIF_RANGE, 0, 1000, 0, 0, 200, 801},
    };
    for (const Case& c : cases)
    {
        // Puts back a known state, since the cases that set just the position or the range build
        // on the page of 200 and the position of 1000.
        Set(SB_HORZ, SIF_ALL, -500, 1500, 200, 1000);
        const SCROLLINFO info = Set(SB_HORZ, c.fMask, c.nMin, c.nMax, c.nPage, c.nPos);
        EXPECT_EQ(info.nPage, c.nPageAfter) << c.what;
        EXPECT_EQ(info.nPos, c.nPosAfter) << c.what;
        // SetScrollInfo answers with the position after it was limited.
        EXPECT_EQ(m_nAnswer, c.nPosAfter) << c.what;
    }
}

TEST_F(UiScroll, BarActionsReachTheHandlersWithTheSystemsCodesAndEndScroll)
{
    struct Case
    {
        wxEventType type;
        int nOrient;
        UINT message;
        UINT nCode;
    };
    // The system gives the horizontal and vertical codes the same values, SB_PAGELEFT being
    // SB_PAGEUP, so it is the message that tells the bars apart.
    const Case cases[] = {
        {wxEVT_SCROLLWIN_LINEUP, wxVERTICAL, WM_VSCROLL, SB_LINEUP},
        {wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL, WM_VSCROLL, SB_LINEDOWN},
        {wxEVT_SCROLLWIN_PAGEUP, wxHORIZONTAL, WM_HSCROLL, SB_PAGELEFT},
        {wxEVT_SCROLLWIN_PAGEDOWN, wxHORIZONTAL, WM_HSCROLL, SB_PAGERIGHT},
        {wxEVT_SCROLLWIN_TOP, wxVERTICAL, WM_VSCROLL, SB_TOP},
        {wxEVT_SCROLLWIN_BOTTOM, wxHORIZONTAL, WM_HSCROLL, SB_BOTTOM},
    };
    for (const Case& c : cases)
    {
        m_Wnd.calls.clear();
        // Toolkit position 900 would be 400 in the window's range, yet it must not show up in the
        // calls: these codes carry position 0, and moving is left to the handler.
        UserScrolls(c.type, c.nOrient, 900);
        const std::vector<ScrollCall> expected = {{c.message, c.nCode, 0, 100, 100},
                                                  {c.message, SB_ENDSCROLL, 0, 100, 100}};
        EXPECT_EQ(m_Wnd.calls, expected) << c.nCode;
        // The handler did not move the bar, so the toolkit's own move to 900 is taken back to 100
        // + 500.
        EXPECT_EQ(ToolkitPos(c.nOrient), 600) << "the bar shows the window's position again, " << c.nCode;
    }
}

TEST_F(UiScroll, ADraggedThumbReportsWhereItIsAndMovesTheBarOnlyWhenReleased)
{
    UserScrolls(wxEVT_SCROLLWIN_THUMBTRACK, wxHORIZONTAL, 700);
    UserScrolls(wxEVT_SCROLLWIN_THUMBTRACK, wxHORIZONTAL, 1300);
    // 1300 - 500 = 800. This is read between the events, while the drag is still going on.
    EXPECT_EQ(Get(SB_HORZ).nTrackPos, 800);
    EXPECT_EQ(Get(SB_HORZ).nPos, 100) << "dragging leaves the position to the window";
    EXPECT_EQ(ToolkitPos(wxHORIZONTAL), 1300) << "the thumb follows the mouse";

    // 2000 would be 1500 in the window's range, beyond the last position of 1301. The handler then
    // sets 1301, which the toolkit's bar shows as 1801.
    UserScrolls(wxEVT_SCROLLWIN_THUMBRELEASE, wxHORIZONTAL, 2000);
    const std::vector<ScrollCall> expected = {
        {WM_HSCROLL, SB_THUMBTRACK, 200, 200, 100},
        {WM_HSCROLL, SB_THUMBTRACK, 800, 800, 100},
        {WM_HSCROLL, SB_THUMBPOSITION, 1301, 1301, 100},
        {WM_HSCROLL, SB_ENDSCROLL, 0, 1301, 1301},
    };
    EXPECT_EQ(m_Wnd.calls, expected) << "the release beyond the last page is the last page";
    EXPECT_EQ(ToolkitPos(wxHORIZONTAL), 1801);
}

TEST_F(UiScroll, ABarMovedWithoutAButtonHeldPutsTheThumbDownOnceTheEventIsHandled)
{
    // The wheel over a window moves its bar as a drag that the toolkit never releases.
    UserScrolls(wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL, 1100);
    // The tracking call comes with the event, the other two once messages are pumped. Waiting for
    // at least 3 lets a surplus call end the wait and fail the comparison.
    ASSERT_TRUE(PumpUntil([&] { return m_Wnd.calls.size() >= 3; }, 2000));
    const std::vector<ScrollCall> expected = {
        {WM_VSCROLL, SB_THUMBTRACK, 600, 600, 100},
        {WM_VSCROLL, SB_THUMBPOSITION, 600, 600, 100},
        {WM_VSCROLL, SB_ENDSCROLL, 0, 600, 600},
    };
    EXPECT_EQ(m_Wnd.calls, expected);
    EXPECT_EQ(ToolkitPos(wxVERTICAL), 1100);

    m_Wnd.calls.clear();
    // This drag is released before any message is pumped, so it already has its three calls:
    // track, position and end.
    UserScrolls(wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL, 300);
    UserScrolls(wxEVT_SCROLLWIN_THUMBRELEASE, wxVERTICAL, 300);
    // Pumping gives a delayed second release the chance to arrive, which the count below would
    // show.
    AfxPumpMessages();
    EXPECT_EQ(m_Wnd.calls.size(), 3u) << "a released drag is not put down again";
}
