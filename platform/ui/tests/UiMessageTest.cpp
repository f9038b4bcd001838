// Window messages: sent and posted order, private messages, timers and capture.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

namespace
{
// OnOuter runs on WM_OUTER and gives out the other two: WM_POSTED goes through the queue, WM_SENT
// straight to its handler. The message map picks a handler by number, so the three must differ,
// and WM_USER + 50 must stay without an entry for the test of unhandled messages.
constexpr UINT WM_OUTER = WM_USER + 1;
constexpr UINT WM_POSTED = WM_USER + 2;
constexpr UINT WM_SENT = WM_USER + 3;

// The handlers write to the public log and timers, which tests compare as whole vectors, so an
// extra, lost or misplaced call shows.
class RecordingWnd : public CWnd
{
public:
    std::vector<std::string> log;
    std::vector<UINT_PTR> timers;

    BOOL CreateChildless()
    {
        return Create(nullptr, "recording", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0);
    }

protected:
    LRESULT OnOuter(WPARAM, LPARAM)
    {
        log.push_back("outer begins");
        // Posted before the send on purpose: were posting to deliver at once, "posted 2" would
        // stand ahead of "sent 3" in the log.
        PostMessage(WM_POSTED, 2);
        SendMessage(WM_SENT, 3);
        log.push_back("outer ends");
        // Not 0, so the sender can tell this answer from the 0 of a message without a handler.
        return 42;
    }
    LRESULT OnPosted(WPARAM wParam, LPARAM)
    {
        log.push_back("posted " + std::to_string(wParam));
        return 0;
    }
    LRESULT OnSent(WPARAM wParam, LPARAM)
    {
        log.push_back("sent " + std::to_string(wParam));
        return 0;
    }
    void OnTimer(UINT_PTR nIDEvent) { timers.push_back(nIDEvent); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
ON_MESSAGE(WM_OUTER, &RecordingWnd::OnOuter)
ON_MESSAGE(WM_POSTED, &RecordingWnd::OnPosted)
ON_MESSAGE(WM_SENT, &RecordingWnd::OnSent)
ON_WM_TIMER()
END_MESSAGE_MAP()

using UiMessages = UiTest;
} // namespace

TEST_F(UiMessages, PostedMessageArrivesAfterTheCurrentOneAndSentAtOnce)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateChildless());
    EXPECT_EQ(wnd.SendMessage(WM_OUTER), 42);
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"outer begins", "sent 3", "outer ends"}));
    // The fourth entry can come only while messages are pumped; the three before it were written
    // inside SendMessage.
    ASSERT_TRUE(PumpUntil([&] { return wnd.log.size() == 4; }));
    EXPECT_EQ(wnd.log.back(), "posted 2");
}

TEST_F(UiMessages, PostedMessagesKeepTheirOrderAndSkipDestroyedWindows)
{
    RecordingWnd first;
    RecordingWnd gone;
    ASSERT_TRUE(first.CreateChildless());
    ASSERT_TRUE(gone.CreateChildless());
    for (WPARAM n = 1; n <= 3; ++n)
        EXPECT_TRUE(first.PostMessage(WM_POSTED, n));
    EXPECT_TRUE(gone.PostMessage(WM_POSTED, 9));
    // Copied while the window lives, because the refused post below needs the handle after the
    // destruction.
    const HWND hGone = gone.m_hWnd;
    gone.DestroyWindow();
    EXPECT_FALSE(PostMessage(hGone, WM_POSTED, 10, 0)) << "a handle of a destroyed window is refused";
    ASSERT_TRUE(PumpUntil([&] { return first.log.size() == 3; }));
    // One more pump gives a message still queued for the destroyed window its chance to arrive
    // before the logs are compared.
    AfxPumpMessages();
    EXPECT_EQ(first.log, (std::vector<std::string>{"posted 1", "posted 2", "posted 3"}));
    EXPECT_TRUE(gone.log.empty());
}

TEST_F(UiMessages, UnhandledMessageGoesToDefaultHandling)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateChildless());
    EXPECT_EQ(wnd.SendMessage(WM_USER + 50, 1, 2), 0);
    EXPECT_TRUE(wnd.log.empty());
    EXPECT_EQ(SendMessage(nullptr, WM_OUTER, 0, 0), 0) << "no window, no handler";
}

TEST_F(UiMessages, TimerFiresWithItsIdUntilKilled)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateChildless());
    EXPECT_EQ(wnd.SetTimer(34068, 10), 34068u);
    ASSERT_TRUE(PumpUntil([&] { return wnd.timers.size() >= 2; }));
    EXPECT_EQ(wnd.timers.front(), 34068u);
    EXPECT_TRUE(wnd.KillTimer(34068));
    EXPECT_FALSE(wnd.KillTimer(34068)) << "a timer is killed once";
    // A slower timer fires while the killed one, had it gone on, would have fired several times.
    const std::vector<UINT_PTR> fired = wnd.timers;
    wnd.SetTimer(2, 50);
    ASSERT_TRUE(PumpUntil([&] { return wnd.timers.back() == 2; }));
    // Exactly one entry is new, that of timer 2. At 10 ms the killed timer would have added about
    // four more within the 50 ms.
    EXPECT_EQ(wnd.timers.size(), fired.size() + 1);
}

TEST_F(UiMessages, TimersOfAClockFireInTheOrderOfTheirTimes)
{
    UiTestClock clock;
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateChildless());
    wnd.SetTimer(1, 30);
    wnd.SetTimer(2, 20);
    clock.Advance(19);
    EXPECT_TRUE(wnd.timers.empty());
    clock.Advance(41);
    // At time 60 timer 2 has fired at 20, 40 and 60 and timer 1 at 30 and 60. In the tie at 60,
    // timer 1 comes first.
    EXPECT_EQ(wnd.timers, (std::vector<UINT_PTR>{2, 1, 2, 1, 2}));
    wnd.SetTimer(2, 100);
    // This leads to time 90, where timer 1 is due. Timer 2 now waits until 160; with its old
    // period it would have fired at 80.
    clock.Advance(30);
    EXPECT_EQ(wnd.timers, (std::vector<UINT_PTR>{2, 1, 2, 1, 2, 1})) << "setting an id again starts it anew";
}

TEST_F(UiMessages, DestroyingAWindowStopsItsTimersAndReleasesCapture)
{
    UiTestClock clock;
    // Held by pointer so that the object can be deleted while the clock still runs on.
    auto wnd = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(wnd->CreateChildless());
    wnd->ShowWindow(SW_SHOW);
    wnd->SetTimer(1, 5);
    wnd->SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), wnd.get());
    wnd->DestroyWindow();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(wnd->timers.empty());
    wnd.reset();
    clock.Advance(50); // a timer left running would call the deleted window
    EXPECT_EQ(GetCapture(), nullptr);
}
