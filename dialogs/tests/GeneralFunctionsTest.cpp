/*
 * Checks two groups of helpers: the number functions for angles, rounding, ring indexes and
 * tolerance comparisons, and the functions that put up the program's message boxes. The number
 * tests compare results with worked values, one of them under a coarser tolerance record that it
 * installs for a while. The box tests go through a handler that stands in for the window: it
 * stores the text, caption and type of the latest box in s_lastBox and answers OK, and the test
 * then reads that record. The fixture sets the handler and a known program name and takes both
 * back afterwards.
 */
#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "dialogs/general/MessageBoxes.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
constexpr double kPiValue = 3.141592653589793;

struct ShownBox
{
    CString text, caption;
    UINT type = 0;
};
// Survives from test to test, so it says something about a test only once that test has shown a
// box.
ShownBox s_lastBox;

// Overwrites the record of the box before, so a test must check one box before it shows the next.
int RecordBox(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    s_lastBox = {lpText, lpCaption, uType};
    return IDOK;
}

class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The name is process-wide; it is saved before it is replaced so that TearDown can give it
        // back to the tests that follow.
        m_strProgram = AfxGetAppName();
        AfxSetAppName("Tamrol");
        AfxSetMessageBoxHandler(RecordBox);
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(nullptr);
        AfxSetAppName(m_strProgram);
    }

private:
    CString m_strProgram;
};

// An id without a text in the German library: the last test expects it to come out empty.
constexpr UINT kMissingId = 64999;
} // namespace

TEST(NumberFunctionsTest, AnglesAndRounding)
{
    // The range is half open: -0.5 wraps to 2π - 0.5, while a full turn wraps to 0.
    EXPECT_DOUBLE_EQ(NormalizeAngle(-0.5), 2 * kPiValue - 0.5);
    EXPECT_DOUBLE_EQ(NormalizeAngle(2 * kPiValue), 0.0);
    // The symmetric range holds -π but not π, so π itself changes sign.
    EXPECT_DOUBLE_EQ(NormalizeAngleSym(kPiValue), -kPiValue);
    EXPECT_DOUBLE_EQ(DegToRad(180), kPiValue);
    EXPECT_DOUBLE_EQ(RadToDeg(1.0), 57.29577951308232);
    // n is the number of steps per unit: 0.3 in eighths is 2.4 steps, rounded to 2, which gives
    // 0.25. Halves go away from zero, so -2.5 becomes -3 and not -2.
    const struct
    {
        double x;
        int n;
        double want;
    } rounding[] = {{-2.346, 100, -2.35}, {2.344, 100, 2.34}, {0.3, 8, 0.25}, {2.5, 1, 3.0}, {-2.5, 1, -3.0}};
    for (const auto& c : rounding)
        EXPECT_DOUBLE_EQ(RoundTo(c.x, c.n), c.want) << c.x;
    EXPECT_EQ(Sign(0.0), 0);
    EXPECT_EQ(Sign(-0.1), -1);
    EXPECT_EQ(Sign(3.0), 1);
    // The predecessor wraps around the ring: 6 gives 5, which wraps to 0, and -1 gives -2, which
    // wraps to 3. A ring of size 0 gives 0 instead of dividing by it.
    EXPECT_EQ(PrevIndex(0, 5), 4);
    EXPECT_EQ(PrevIndex(3, 5), 2);
    EXPECT_EQ(PrevIndex(6, 5), 0);
    EXPECT_EQ(PrevIndex(-1, 5), 3);
    EXPECT_EQ(PrevIndex(1, 0), 0);
    // The first argument is the count of values that follow: MaxOf(2, 2.0, 7, 9.0) looks at 2.0
    // and 7 and leaves 9.0 out. A count of 0 gives 0.
    EXPECT_EQ(MinOf(3, 2.0, -1.0, 5.0), -1.0);
    EXPECT_EQ(MaxOf(2, 2.0, 7, 9.0), 7.0);
    EXPECT_EQ(MinOf(0), 0.0);
}

// The tolerance tests follow the current tolerance record: zero below it, angles equal up to and
// including it, division refused up to and including it.
TEST(NumberFunctionsTest, ToleranceTests)
{
    const double eps = 1e-3;
    CParameter grob(eps);
    // Held in an optional so that reset() can take the coarse record out before the last check.
    // Declared after grob, so it is also destroyed before the record it points to.
    std::optional<CScopedInstall<CParameter>> installiert(&grob);
    EXPECT_TRUE(IsZero(0.9 * eps));
    EXPECT_FALSE(IsZero(eps));
    EXPECT_FALSE(IsZero(-1.1 * eps));
    // Whole turns count as zero: -4π + 0.0005 is within the tolerance of 0.001, 0.002 is not.
    const struct
    {
        double x;
        bool zero;
    } angles[] = {{0.0, true},
                  {2 * kPiValue, true},
                  {-4 * kPiValue + 0.5 * eps, true},
                  {kPiValue, false},
                  {2 * eps, false}};
    for (const auto& c : angles)
        EXPECT_EQ(IsZeroAngle(c.x) != FALSE, c.zero) << c.x;
    EXPECT_TRUE(AnglesEqual(0.1, 0.1 + 2 * kPiValue));
    EXPECT_TRUE(AnglesEqual(-kPiValue, kPiValue));
    // 0.99 and 1.01 keep clear of the limit itself, where the rounding of 1.0 + eps could decide
    // the result.
    EXPECT_TRUE(AnglesEqual(1.0, 1.0 + 0.99 * eps));
    EXPECT_FALSE(AnglesEqual(1.0, 1.0 + 1.01 * eps));
    EXPECT_DOUBLE_EQ(SafeDivide(1.0, 4.0), 0.25);
    // A refused division gives 0; the divisor is judged by its size, so -eps is refused too.
    EXPECT_EQ(SafeDivide(1.0, 0.0), 0.0);
    EXPECT_EQ(SafeDivide(1.0, -eps), 0.0);
    EXPECT_DOUBLE_EQ(SafeDivide(1.0, 1.01 * eps), 1.0 / (1.01 * eps));
    installiert.reset();
    EXPECT_FALSE(IsZero(1e-3)); // the standard record is far tighter
}

TEST_F(MessageBoxTest, IconAndHelpRules)
{
    // MB_OK is 0 and therefore does not show in the wanted types. An icon is chosen by the buttons
    // only when the caller brings none, so MB_ICONINFORMATION stays; a help argument other than 0
    // adds the help flag.
    const struct
    {
        UINT type;
        UINT help;
        UINT want;
    } cases[] = {
        {MB_YESNO, 0, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL},
        {MB_YESNO, 1, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL | kMessageBoxHelp},
        {MB_OK, 0, MB_ICONEXCLAMATION | MB_TASKMODAL},
        {MB_OKCANCEL, 0, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_TASKMODAL},
        {MB_ABORTRETRYIGNORE, 0, MB_ABORTRETRYIGNORE | MB_ICONSTOP | MB_TASKMODAL},
        {MB_RETRYCANCEL, 0, MB_RETRYCANCEL | MB_ICONSTOP | MB_TASKMODAL},
        {MB_YESNOCANCEL, 0, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL},
        {MB_OK | MB_ICONINFORMATION, 0, MB_ICONINFORMATION | MB_TASKMODAL},
        {6, 0, 6 | MB_TASKMODAL}, // no icon rule beyond the six button kinds
    };
    for (const auto& c : cases)
    {
        TamrolMessageBox("text", c.type, c.help);
        EXPECT_EQ(s_lastBox.type, c.want) << c.type;
        EXPECT_STREQ(s_lastBox.caption, "Tamrol");
    }
}

TEST_F(MessageBoxTest, NumberedErrors)
{
    ShowLanguageError(0);
    EXPECT_STREQ(s_lastBox.caption, "Tamrol E:0");
    EXPECT_EQ(s_lastBox.type, kMessageBoxHelp | MB_ICONEXCLAMATION | MB_TASKMODAL);
    // The test loads no language library, so the numbered text is empty and the addition stands
    // alone.
    ShowLanguageErrorEx(4711, " D:\\Projekt.tam");
    EXPECT_STREQ(s_lastBox.caption, "Tamrol E:4711");
    EXPECT_STREQ(s_lastBox.text, " D:\\Projekt.tam");
}

TEST_F(MessageBoxTest, BoxesWithoutATitleOfTheirOwnNameTheRunningProgram)
{
    // Changed after SetUp, so the captions must be made from the name at the time of the call.
    AfxSetAppName("Qorvin");
    TamrolMessageBox("text", MB_OK, 0);
    EXPECT_STREQ(s_lastBox.caption, "Qorvin");
    ShowLanguageError(40201);
    EXPECT_STREQ(s_lastBox.caption, "Qorvin E:40201");
    TamrolMessageBoxEx("text", "Hilfe-Info", MB_OK, 0);
    EXPECT_STREQ(s_lastBox.caption, "Hilfe-Info") << "a title of the box's own stays";
}

TEST_F(MessageBoxTest, TextsFromTheLanguageLibrary)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    ASSERT_TRUE(german.IsLoaded());

    // The addition is joined as it is; the blank after "Fehler!" comes from the addition itself.
    ShowLanguageErrorEx(IDS_ERROR, " D:\\Projekt.tam");
    EXPECT_STREQ(s_lastBox.text, "Fehler! D:\\Projekt.tam");
    EXPECT_STREQ(s_lastBox.caption, "Tamrol E:8011");

    TamrolMessageBoxId(IDS_SAVE_CHANGES, MB_YESNO, 0);
    EXPECT_STREQ(s_lastBox.text, "Das Bauvorhaben wurde geändert.\nÄnderungen speichern?");
    EXPECT_STREQ(s_lastBox.caption, "Tamrol");

    // The second id is the caption, and it gets no " E:" number.
    TamrolMessageBoxIds(IDS_SAVE_CHANGES, IDS_ERROR, MB_OK, 0);
    EXPECT_STREQ(s_lastBox.caption, "Fehler!");
    // A missing caption or text is shown empty.
    TamrolMessageBoxIds(kMissingId, kMissingId, MB_OK, 0);
    EXPECT_STREQ(s_lastBox.text, "");
    EXPECT_STREQ(s_lastBox.caption, "");
}
