// The clock behind window timers (CWnd::SetTimer): the toolkit's timers, or a clock that a test
// installs and moves by hand, so that a delay passes at once and no result depends on the speed of
// the machine.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CTimerClock
{
public:
    // A running timer; destroying it stops it, also from within its own call.
    class CTimer
    {
    public:
        virtual ~CTimer() = default;
    };

    virtual ~CTimerClock() = default;
    // Calls onDue every nElapse milliseconds until the timer is destroyed.
    virtual std::unique_ptr<CTimer> Start(UINT nElapse, std::function<void()> onDue) = 0;
};

// The clock of the timers started from now on; the toolkit's until another is installed.
CTimerClock& AfxGetTimerClock();
// Installs a clock (null brings back the toolkit's); timers already running keep theirs.
void AfxSetTimerClock(CTimerClock* pClock);
