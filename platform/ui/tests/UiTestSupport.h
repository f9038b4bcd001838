// Shared set-up of the tests that open windows: the toolkit starts once per test program, and tests
// are skipped when there is no display to open windows on. Tests wait for events by blocking in the
// toolkit's loop, move time with their own timer clock and send their input as messages; the
// display's one pointer is never moved and its keyboard never read (the keys the messages press
// are held in the layer's own keyboard), so that test programs can share a display.
#pragma once

#include "platform/ui/Cursor.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>

// Handles messages until the condition holds, blocking in the toolkit's loop while nothing
// happens; answers the condition. The time limit only ends a test that fails, so it is generous:
// a loaded machine can take seconds to show a window.
inline bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    using namespace std::chrono;
    const auto end = steady_clock::now() + milliseconds(timeoutMs);
    while (!condition())
    {
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0 || !AfxWaitMessages(static_cast<UINT>(left)))
            return condition();
    }
    return true;
}

// The text that the window shows.
inline CString WindowText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

// The text of the dialog's item; empty when the dialog has no such item.
inline CString DialogItemText(const CWnd& dialog, int nId)
{
    CString text;
    dialog.GetDlgItemText(nId, text);
    return text;
}

// A mouse message at a point of the window's client area, as the toolkit would send it with the
// pointer there.
inline LRESULT SendMouse(CWnd& wnd, UINT message, CPoint point, UINT nFlags = 0)
{
    CPoint screen = point;
    wnd.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    return wnd.SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

class UiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ToolkitStarted(); }
    void SetUp() override
    {
        if (!ToolkitStarted())
            GTEST_SKIP() << "no display";
    }

    static bool ToolkitStarted()
    {
        static const bool started = []
        {
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            AfxSimulatePointer(TRUE);
            AfxSimulateKeyboard(TRUE);
            if (!AfxWinInit(1, argv))
                return false;
            // Ended before the toolkit's own globals go, so that what it holds is freed, not lost.
            std::atexit(AfxWinTerm);
            return true;
        }();
        return started;
    }
};

// The timer clock of a test: time stands still until the test moves it, so that a delay passes at
// once and a test never depends on the speed of the machine. Installed while it lives.
class UiTestClock : public CTimerClock
{
public:
    UiTestClock() { AfxSetTimerClock(this); }
    ~UiTestClock() override { AfxSetTimerClock(nullptr); }
    UiTestClock(const UiTestClock&) = delete;
    UiTestClock& operator=(const UiTestClock&) = delete;

    std::unique_ptr<CTimer> Start(UINT nElapse, std::function<void()> onDue) override
    {
        const UINT nPeriod = nElapse > 0 ? nElapse : 1;
        const long long nKey = m_pState->nextKey++;
        m_pState->timers[nKey] = {m_pState->now + nPeriod, nPeriod, std::move(onDue)};
        return std::make_unique<Timer>(m_pState, nKey);
    }

    // Moves the time on: the timers that fall due run in the order of their times, each followed by
    // the messages it caused.
    void Advance(UINT nMilliseconds)
    {
        const long long end = m_pState->now + nMilliseconds;
        for (;;)
        {
            auto due = m_pState->timers.end();
            for (auto it = m_pState->timers.begin(); it != m_pState->timers.end(); ++it)
                if (it->second.due <= end &&
                    (due == m_pState->timers.end() || it->second.due < due->second.due))
                    due = it;
            if (due == m_pState->timers.end())
                break;
            m_pState->now = due->second.due;
            due->second.due += due->second.period;
            // A copy runs: the timer may be stopped while it runs.
            const std::function<void()> onDue = due->second.onDue;
            onDue();
            AfxPumpMessages();
        }
        m_pState->now = end;
    }

private:
    struct Entry
    {
        long long due;
        UINT period;
        std::function<void()> onDue;
    };
    // Shared with the timers, which may outlive the clock.
    struct State
    {
        long long now = 0;
        long long nextKey = 0;
        std::map<long long, Entry> timers;
    };
    class Timer : public CTimer
    {
    public:
        Timer(std::weak_ptr<State> pState, long long nKey) : m_pState(std::move(pState)), m_nKey(nKey) {}
        ~Timer() override
        {
            if (const auto pState = m_pState.lock())
                pState->timers.erase(m_nKey);
        }

    private:
        std::weak_ptr<State> m_pState;
        long long m_nKey;
    };

    std::shared_ptr<State> m_pState = std::make_shared<State>();
};
