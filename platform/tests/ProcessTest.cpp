#include "platform/base/Process.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A program not waited for has done its work once its file appears. The time limit only ends a
// test that fails: a loaded machine may start a program late.
bool AppearsSoon(const CString& strPath)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!std::filesystem::exists(strPath.GetString()))
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
} // namespace

TEST(ProcessTest, SplitsCommandLinesByThePlatformsQuotingRules)
{
    struct Case
    {
        const char* line;
        BOOL programFirst;
        std::vector<CString> want;
    } cases[] = {
        {"notepad.exe C:\\Daten\\liste.txt", TRUE, {"notepad.exe", "C:\\Daten\\liste.txt"}},
        {"\"C:\\Programme\\Qorvin\" \"C:\\Daten\\Haus 1.hlz\"",
         TRUE,
         {"C:\\Programme\\Qorvin", "C:\\Daten\\Haus 1.hlz"}},
        {"\"C:\\Ordner\\\" x", TRUE, {"C:\\Ordner\\", "x"}}, // the program's backslashes are all literal
        {"\"C:\\Ordner\\\" x", FALSE, {"C:\\Ordner\" x"}},   // elsewhere one before a quote escapes it
        {"p a\\\\\\\"b", TRUE, {"p", "a\\\"b"}},             // 2n + 1 backslashes: n and a literal quote
        {"p a\\\\\"b c\"", TRUE, {"p", "a\\b c"}},           // 2n backslashes: n, and the quote groups
        {"p \"a\"\"b\" \"\"", TRUE, {"p", "a\"b", ""}},
        {" \tp   a\\b   \\\\server\\share\t ", TRUE, {"p", "a\\b", "\\\\server\\share"}},
        {"p \"offen bis zum Ende", TRUE, {"p", "offen bis zum Ende"}},
        {"   ", TRUE, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxSplitCommandLine(c.line, c.programFirst), c.want) << c.line;
}

TEST(ProcessTest, StartsProgramsWithTheirArgumentsIntact)
{
    ScratchFolder folder;
    struct Case
    {
        std::vector<CString> args;
        DWORD exitCode;
    } cases[] = {
        {{"test", "a b", "=", "a b"}, 0},
        {{"test", "a", "=", "b"}, 1},
        {{"/bin/true"}, 0},
        {{"false.exe"}, 1},
    };
    for (const Case& c : cases)
    {
        DWORD dwExit = 99;
        EXPECT_EQ(AfxStartProgram(c.args, TRUE, &dwExit), ERROR_SUCCESS) << c.args[0];
        EXPECT_EQ(dwExit, c.exitCode) << c.args[0];
    }
    folder.Put("marker");
    DWORD dwExit = 99;
    EXPECT_EQ(AfxStartProgram({"test", "-f", "marker"}, TRUE, &dwExit, CString(folder.Path())),
              ERROR_SUCCESS);
    EXPECT_EQ(dwExit, 0u);
    EXPECT_EQ(AfxStartProgram({"/no/such/program"}, TRUE, &dwExit), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(AfxStartProgram({"no-such-program.exe"}), ERROR_FILE_NOT_FOUND);
}

TEST(ProcessTest, ReadsAProgramsOutputAndDropsItsComplaints)
{
    CString output;
    DWORD dwExit = 99;
    // A large output, so that a program blocked on a full pipe would hang the call.
    ASSERT_EQ(AfxReadProgramOutput({"sh", "-c", "seq 1 20000; echo oops >&2; exit 3"}, output, &dwExit),
              ERROR_SUCCESS);
    EXPECT_EQ(dwExit, 3u);
    EXPECT_EQ(output.Left(4), CString("1\n2\n"));
    EXPECT_EQ(output.Right(6), CString("20000\n"));
    EXPECT_EQ(output.Find("oops"), -1);
    EXPECT_EQ(AfxReadProgramOutput({"no-such-program"}, output), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(output.IsEmpty());
}

TEST(ProcessTest, PlatformCallsStartWithoutWaiting)
{
    ScratchFolder folder;
    // The program waits for a writer on a pipe that only this test opens, after WinExec answered.
    const CString strPipe = folder / "pipe";
    ASSERT_EQ(mkfifo(strPipe, 0600), 0);
    ASSERT_GT(WinExec("cat \"" + strPipe + "\"", SW_SHOW), 31u);
    const int fdPipe = open(strPipe, O_WRONLY);
    EXPECT_GE(fdPipe, 0);
    close(fdPipe);
    EXPECT_GT(WinExec("\\bin\\true", SW_SHOWDEFAULT), 31u);
    EXPECT_EQ(WinExec("\"C:\\Programme\\Fehlt\\QORVIN\" \"x.hlz\"", SW_SHOW), 2u);
    // The suite's own programs are named in capitals with ".EXE" and found under their Linux names.
    std::filesystem::copy_file("/usr/bin/true", (folder / "Qorvin").GetString());
    EXPECT_GT(WinExec("\"" + (folder / "QORVIN.EXE") + "\" \"x.hlz\"", SW_SHOW), 31u);
    EXPECT_EQ(WinExec("", SW_SHOW), 2u);

    CString strCommand = "touch \"" + (folder / "von CreateProcess") + "\"";
    STARTUPINFO startup;
    PROCESS_INFORMATION info;
    ASSERT_TRUE(CreateProcess(nullptr, strCommand.GetBuffer(0), nullptr, nullptr, FALSE,
                              NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &info));
    EXPECT_TRUE(CloseHandle(info.hProcess));
    EXPECT_TRUE(AppearsSoon(folder / "von CreateProcess"));
    CString strMissing = "\"/no/such/WINWORD.EXE\" \"x.htm\"";
    EXPECT_FALSE(CreateProcess(nullptr, strMissing.GetBuffer(0), nullptr, nullptr, FALSE,
                               NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &info));

    EXPECT_EQ(
        reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", (folder / "fehlt.txt"), nullptr, nullptr, 1)),
        SE_ERR_FNF);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "print", "touch", nullptr, nullptr, 1)),
              SE_ERR_NOASSOC);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "", nullptr, nullptr, 1)), SE_ERR_FNF);
}

// Opening a document hands it to the desktop's opener, here one that notes its arguments; an
// executable document is not run, and a program's name is no document.
TEST(ProcessTest, OpeningNeverRunsTheDocument)
{
    ScratchFolder folder;
    folder.Put("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + folder.Path() + "/opened\"\n");
    folder.Put("Skript.sh", "#!/bin/sh\ntouch \"" + folder.Path() + "/ran\"\n");
    for (const char* name : {"xdg-open", "Skript.sh"})
        std::filesystem::permissions(folder.Path() + "/" + name, std::filesystem::perms::owner_all);
    const char* pszPath = std::getenv("PATH");
    const std::string oldPath = pszPath ? pszPath : "";
    ::setenv("PATH", (folder.Path() + ":" + oldPath).c_str(), 1);

    EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "touch",
                                                     CString("\"" + (folder / "von ShellExecute") + "\""),
                                                     nullptr, SW_SHOW)),
              SE_ERR_FNF);
    EXPECT_GT(
        reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", folder / "Skript.sh", nullptr, nullptr, 1)),
        32);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(AppearsSoon(folder / "opened"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(folder.Get("opened"), folder.Path() + "/Skript.sh\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/ran"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/von ShellExecute"));
}
