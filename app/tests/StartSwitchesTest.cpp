/*
 * Follows a command line through its two stages: ScanSwitches() sets the diagnostic modes and
 * leaves the file argument, and DispatchCommandLine() turns such an argument into one call on
 * ICommandLineActions. The second stage is tested with an implementation that merely records its
 * calls, so no project is opened or imported.
 */
#include "app/start/CommandLineDispatch.h"
#include "app/start/KormoApp.h"
#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "geometry/bodybooleans/DebugKopien.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
TEST(SwitchScan, TheDiagnosticSwitchesFollowTheCommandLine)
{
    CKormoApp app("Tamrol");
    // The order matters: the modes are read through free and static functions, so the second pass
    // shows that a scan without switches turns them off again. It also leaves them off for later
    // tests.
    for (const bool bOn : {true, false})
    {
        char line[] = "/CATCH /LOG /KOERPERSCHNITT /FLAECHENSCHNITT Haus.tam";
        // "Haus.tam" has eight characters, so the second pass points at the bare file name at the
        // end of the same text.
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

// Writes each call as a short word and the path it received, so one string comparison checks both
// the chosen action and the exact argument.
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
    // Checked with ASSERT because front() on an empty vector is undefined; it also rules out a
    // second action.
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls.front(), CString(GetParam().call));
}

// Extensions match in any case, and unknown or absent ones open a project. Leading blanks are
// dropped, but the trailing blank of "mein haus.txt " reaches the action. In "/data.d/Projekt" the
// dot belongs to the folder.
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
