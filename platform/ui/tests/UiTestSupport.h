// Shared set-up of the tests that open windows: the toolkit starts once per test program, and tests
// are skipped when there is no display to open windows on.
#pragma once

#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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
            return AfxWinInit(1, argv) != FALSE;
        }();
        return started;
    }

    // Handles messages until the condition holds or the time is up; answers the condition. The
    // time is generous because a loaded machine can take seconds to show a window.
    static bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            AfxPumpMessages();
        }
        return true;
    }
};
