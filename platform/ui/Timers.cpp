/*
 * Hands out repeating timers through a replaceable clock; the default one wraps a toolkit timer
 * that runs from construction until its owner destroys it.
 */
#include "platform/ui/Timers.h"

#include <wx/timer.h>

#include <algorithm>

namespace
{
class ToolkitTimer : public CTimerClock::CTimer, private wxTimer
{
public:
    ToolkitTimer(UINT nElapse, std::function<void()> onDue) : m_onDue(std::move(onDue))
    {
        // An interval of 0 is raised to 1 millisecond.
        wxTimer::Start(static_cast<int>(std::max(nElapse, 1u)));
    }

private:
    // A copy is called: the timer may be destroyed while its call runs.
    void Notify() override
    {
        const std::function<void()> onDue = m_onDue;
        onDue();
    }

    std::function<void()> m_onDue;
};

class ToolkitClock : public CTimerClock
{
public:
    std::unique_ptr<CTimer> Start(UINT nElapse, std::function<void()> onDue) override
    {
        return std::make_unique<ToolkitTimer>(nElapse, std::move(onDue));
    }
};

ToolkitClock g_toolkitClock;
CTimerClock* g_pClock = &g_toolkitClock;
} // namespace

CTimerClock& AfxGetTimerClock()
{
    return *g_pClock;
}

void AfxSetTimerClock(CTimerClock* pClock)
{
    // Only the pointer is kept, so an installed clock must outlive its time here.
    g_pClock = pClock ? pClock : &g_toolkitClock;
}
