// The size limits a frame answers to WM_GETMINMAXINFO hold for the toolkit window.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/FrameWnd.h"

namespace
{
// Counts how often its limits are asked for and answers a minimum of 300 by 200.
class LimitedFrame : public CFrameWnd
{
public:
    int nAsked = 0;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
    {
        ++nAsked;
        // The base class goes first, so that nothing it writes can replace the minimum set after
        // it.
        CFrameWnd::OnGetMinMaxInfo(lpMMI);
        lpMMI->ptMinTrackSize = {300, 200};
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LimitedFrame, CFrameWnd)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

class UiMinMax : public UiTest
{
protected:
    // The size the toolkit gives the shown window, which it may do a little later.
    static CSize SizeAfterSizing(CFrameWnd& frame, int cx, int cy)
    {
        CRect rect;
        frame.GetWindowRect(rect);
        // The wait is for any change from this size, not for the size asked for, since a limited
        // frame never reaches the latter.
        const CSize before = rect.Size();
        frame.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
        PumpUntil(
            [&]
            {
                frame.GetWindowRect(rect);
                return rect.Size() != before;
            });
        return rect.Size();
    }
};
} // namespace

TEST_F(UiMinMax, AFrameCannotBeMadeSmallerThanTheMinimumItAnswers)
{
    // No delete follows DestroyWindow: as in MFC, a frame window deletes itself at the end of its
    // destruction, so it must come from new.
    auto* pFrame = new LimitedFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "limited", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    EXPECT_EQ(pFrame->nAsked, 1) << "asked once, when created";
    pFrame->ShowWindow(SW_SHOW);

    const CSize tooSmall = SizeAfterSizing(*pFrame, 120, 90);
    EXPECT_GE(tooSmall.cx, 300);
    EXPECT_GE(tooSmall.cy, 200);
    EXPECT_EQ(SizeAfterSizing(*pFrame, 450, 320), CSize(450, 320)) << "above the minimum any size goes";
    pFrame->DestroyWindow();
}

TEST_F(UiMinMax, AFrameWithoutAnAnswerCanBeSmall)
{
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "free", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    pFrame->ShowWindow(SW_SHOW);
    // The counterpart to the limited frame: 160 by 120 is below 300 by 200, so the limit there
    // comes from the handler and not from the toolkit.
    const CSize size = SizeAfterSizing(*pFrame, 160, 120);
    EXPECT_LT(size.cx, 300);
    EXPECT_LT(size.cy, 200);
    pFrame->DestroyWindow();
}
