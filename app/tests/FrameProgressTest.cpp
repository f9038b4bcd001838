// The progress arithmetic of the status bar, without a window: range, percentage and bar length.
#include "shell/bars/TamrolStatusBar.h"

#include <gtest/gtest.h>

namespace
{
struct ProgressCase
{
    const char* name;
    double a, b;     // StartProgress
    double value;    // SetProgress
    bool bActive;    // the display after the start
    double dPercent; // shown afterwards
    // Runs from 9 at 0 percent to 201 at 100 percent, 192 in all, so 25 percent gives 9 + 48 = 57.
    int nBarRight;   // right edge of the red bar
};

const ProgressCase kCases[] = {
    {"start of the range", 0.0, 50.0, 0.0, true, 0.0, 9},
    {"middle of the range", 10.0, 20.0, 15.0, true, 50.0, 9 + 96},
    {"end of the range shows a full bar", 0.0, 7.0, 7.0, true, 100.0, 201},
    {"reversed ends give the same range", 20.0, 10.0, 12.5, true, 25.0, 9 + 48},
    {"below the range is ignored", 10.0, 20.0, 9.0, true, 0.0, 9},
    {"above the range is ignored", 10.0, 20.0, 20.5, true, 0.0, 9},
    {"equal ends switch the display off", 5.0, 5.0, 5.0, false, 0.0, 9},
};

TEST(FrameProgress, ValuesBecomePercentagesOfTheRange)
{
    for (const ProgressCase& c : kCases)
    {
        CTamrolStatusBar bar;
        bar.StartProgress(c.a, c.b);
        EXPECT_EQ(bar.IsProgressActive() != FALSE, c.bActive) << c.name;
        // With equal ends this value matches both, yet the range has no width to divide by, so the
        // percentage has to stay 0.
        bar.SetProgress(c.value);
        EXPECT_DOUBLE_EQ(bar.GetPercent(), c.dPercent) << c.name;
        EXPECT_EQ(bar.GetProgressBarRight(), c.nBarRight) << c.name;
    }
}

TEST(FrameProgress, NothingMovesBeforeAStart)
{
    CTamrolStatusBar bar;
    bar.SetProgress(0.0);
    // Setting the percentage directly is refused as well while no range has been started.
    bar.SetPercent(40.0);
    EXPECT_FALSE(bar.IsProgressActive());
    EXPECT_EQ(bar.GetPercent(), 0.0) << "an empty range takes no value";
}

TEST(FrameProgress, PercentagesOutsideZeroToHundredAreIgnored)
{
    CTamrolStatusBar bar;
    bar.StartProgress(0.0, 1.0);
    bar.SetPercent(30.0);
    for (double p : {-0.5, 100.5, 1e9})
    {
        bar.SetPercent(p);
        // A value outside the limits is dropped, not clamped: 100.5 leaves 30 in place instead of
        // giving 100.
        EXPECT_EQ(bar.GetPercent(), 30.0) << p;
    }
    bar.SetPercent(100.0);
    EXPECT_EQ(bar.GetProgressBarRight(), 201);
}

TEST(FrameProgress, EndingGivesThePanesBackAndARestartBeginsAtZero)
{
    CTamrolStatusBar bar;
    bar.StartProgress(0.0, 10.0);
    bar.SetProgress(8.0);
    bar.SetText("Roof intersection");
    bar.EndProgress();
    EXPECT_FALSE(bar.IsProgressActive());
    // The text outlives the end of the display, while the percentage does not: the 80 reached
    // above is back to 0 after the next start.
    EXPECT_EQ(bar.GetProgressText(), CString("Roof intersection"));
    bar.StartProgress(0.0, 4.0);
    EXPECT_TRUE(bar.IsProgressActive());
    EXPECT_EQ(bar.GetPercent(), 0.0);
}
} // namespace
