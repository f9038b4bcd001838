/*
 * Checks that scanning a command line sets the flag of each switch it finds and cuts the switch's
 * text out, leaving the rest for the caller. The table cases scan for the full set of switches;
 * the single tests cover a line without switches, a scan limited to a list, and the switch texts
 * themselves. Each test makes its own CCommandLineSwitches, so no flag carries over.
 */
#include "shell/start/CommandLineSwitches.h"

#include <gtest/gtest.h>

namespace
{
struct SwitchCase
{
    const char* line;
    ESwitch which;
    // Compared exactly, blanks included: cutting "/log" leaves the blank that followed it.
    const char* remains;
};

class SwitchScan : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(SwitchScan, SetsTheFlagAndCutsTheFirstOccurrence)
{
    const SwitchCase& c = GetParam();
    CCommandLineSwitches switches;
    // A copy, because Scan edits the string it is given.
    CString line = c.line;
    switches.Scan(line);
    EXPECT_TRUE(switches.IsSet(c.which));
    EXPECT_EQ(line, CString(c.remains));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SwitchScan,
    ::testing::Values(
        // Switches match in any case; the path keeps its own letter case.
        SwitchCase{"/log /home/Anna/Projekte/Haus.tam", ESwitch::Log, " /home/Anna/Projekte/Haus.tam"},
        SwitchCase{"/CATCH /CATCH", ESwitch::Catch, " /CATCH"}, SwitchCase{"/DDSXYZ", ESwitch::Dds, "XYZ"},
        SwitchCase{"a/Translate_Modeb", ESwitch::TranslateMode, "ab"},
        SwitchCase{"/DEVTRUSSTEST", ESwitch::TrussTest, ""}));

TEST(SwitchScan, LeavesOtherFlagsClearAndAPlainPathUntouched)
{
    CCommandLineSwitches switches;
    CString line = "/tmp/Dach Modell.TAM";
    switches.Scan(line);
    for (int i = 0; i < CCommandLineSwitches::kCount; ++i)
        EXPECT_FALSE(switches.IsSet(static_cast<ESwitch>(i)))
            << CCommandLineSwitches::Text(static_cast<ESwitch>(i));
    EXPECT_EQ(line, CString("/tmp/Dach Modell.TAM"));
}

TEST(SwitchScan, AProgramScansOnlyItsOwnSwitches)
{
    CCommandLineSwitches switches;
    CString line = "/devhelptrace /CATCH /home/Anna/Listen/Halle.hlz";
    // Both listed switches are looked for, yet "/devhelptrace" may set HelpTrace alone.
    switches.Scan(line, {ESwitch::Developer1, ESwitch::HelpTrace});
    EXPECT_FALSE(switches.IsSet(ESwitch::Developer1));
    EXPECT_TRUE(switches.IsSet(ESwitch::HelpTrace));
    EXPECT_FALSE(switches.IsSet(ESwitch::Catch)) << "not among the program's switches";
    EXPECT_EQ(line, CString(" /CATCH /home/Anna/Listen/Halle.hlz"));
}

TEST(SwitchScan, NoSwitchTextContainsAnother)
{
    // Scan also finds a switch inside a word, as in "a/Translate_Modeb", so a text contained in
    // another could set the wrong flag. Containment runs one way, hence both orders of each pair.
    for (int i = 0; i < CCommandLineSwitches::kCount; ++i)
        for (int j = 0; j < CCommandLineSwitches::kCount; ++j)
        {
            if (i == j)
                continue;
            const CString longer = CCommandLineSwitches::Text(static_cast<ESwitch>(i));
            EXPECT_EQ(longer.Find(CCommandLineSwitches::Text(static_cast<ESwitch>(j))), -1) << longer;
        }
}
} // namespace
