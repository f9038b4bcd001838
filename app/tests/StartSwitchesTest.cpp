#include "app/start/CommandLineDispatch.h"
#include "app/start/CommandLineSwitches.h"
#include "app/start/KormoApp.h"
#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "geometry/bodybooleans/DebugKopien.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct SwitchCase
{
    const char* line;
    ESwitch which;
    const char* remains;
};

class SwitchScan : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(SwitchScan, SetsTheFlagAndCutsTheFirstOccurrence)
{
    const SwitchCase& c = GetParam();
    CCommandLineSwitches switches;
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

TEST(SwitchScan, TheDiagnosticSwitchesFollowTheCommandLine)
{
    CKormoApp app;
    for (const bool bOn : {true, false})
    {
        char line[] = "/CATCH /LOG /KOERPERSCHNITT /FLAECHENSCHNITT Haus.tam";
        app.m_lpCmdLine = bOn ? line : line + std::strlen(line) - 8;
        app.ScanSwitches();
        EXPECT_EQ(IsCatchMode() != FALSE, bOn);
        EXPECT_EQ(IsLogModus() != FALSE, bOn);
        EXPECT_EQ(DebugKoerperschnitt::IsAn(), bOn);
        EXPECT_EQ(DebugFlaechenschnitt::IsAn(), bOn);
        CString rest = app.FileArgument();
        rest.Trim();
        EXPECT_EQ(rest, CString("Haus.tam"));
    }
}

TEST(SwitchScan, NoSwitchTextContainsAnother)
{
    for (int i = 0; i < CCommandLineSwitches::kCount; ++i)
        for (int j = 0; j < CCommandLineSwitches::kCount; ++j)
        {
            if (i == j)
                continue;
            const CString longer = CCommandLineSwitches::Text(static_cast<ESwitch>(i));
            EXPECT_EQ(longer.Find(CCommandLineSwitches::Text(static_cast<ESwitch>(j))), -1) << longer;
        }
}

class RecordingActions : public ICommandLineActions
{
public:
    void NewProject() override { calls.push_back("new"); }
    void ImportDXF(const CString& path) override { calls.push_back("dxf " + path); }
    void ImportDDSRoof(const CString& path) override { calls.push_back("rif " + path); }
    void ImportASCIIGrundriss(const CString& path) override { calls.push_back("afm " + path); }
    void OpenProject(const CString& path) override { calls.push_back("open " + path); }
    std::vector<CString> calls;
};

struct DispatchCase
{
    const char* argument;
    const char* call;
};

class CommandLineDispatch : public ::testing::TestWithParam<DispatchCase>
{
};

TEST_P(CommandLineDispatch, ChoosesTheActionByExtension)
{
    RecordingActions actions;
    DispatchCommandLine(GetParam().argument, actions);
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls.front(), CString(GetParam().call));
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineDispatch,
                         ::testing::Values(DispatchCase{"", "new"}, DispatchCase{"   ", "new"},
                                           DispatchCase{"  /data/Plan.DxF", "dxf /data/Plan.DxF"},
                                           DispatchCase{"/data/dach.rif", "rif /data/dach.rif"},
                                           DispatchCase{"/data/aufmass.AFM", "afm /data/aufmass.AFM"},
                                           DispatchCase{"/data/Haus.tam", "open /data/Haus.tam"},
                                           DispatchCase{"/data/Haus.bak", "open /data/Haus.bak"},
                                           DispatchCase{"/data/Haus.TAC", "open /data/Haus.TAC"},
                                           DispatchCase{"/data/mein haus.txt ", "open /data/mein haus.txt "},
                                           DispatchCase{"/data.d/Projekt", "open /data.d/Projekt"}));
} // namespace
