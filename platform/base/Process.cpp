/*
 * Starts other programs through posix_spawn and presents the result as the platform's process and
 * shell calls. Every start ends in Start, which finds the file, builds the argument vector,
 * spawns, and then either waits for the end or leaves the reaping to a detached thread. WinExec
 * and CreateProcessA reach it through StartCommandLine, which splits a command line; ShellExecuteA
 * hands documents and addresses to the desktop's tools. Start reports ERROR_ codes, which these
 * platform calls turn into their own kinds of answer.
 */
#include "platform/base/Process.h"

#include "platform/base/Path.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// What a started program's caller sees of success: any number above 32.
constexpr UINT kStarted = 33;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool EndsWithExe(const CString& strName)
{
    return strName.GetLength() > 4 && strName.Right(4).CompareNoCase(".exe") == 0;
}

bool IsExecutableFile(const CString& strPath)
{
    struct stat st = {};
    // Folders carry the execute bit too, so access alone would let one through.
    return ::stat(strPath, &st) == 0 && S_ISREG(st.st_mode) && ::access(strPath, X_OK) == 0;
}

// The file that runs for a program name; empty when there is none.
CString FindProgram(const CString& strProgram)
{
    // For "tool.exe" the name as given is tried everywhere first, then "tool".
    std::vector<CString> candidates{strProgram};
    if (EndsWithExe(strProgram))
        candidates.push_back(strProgram.Left(strProgram.GetLength() - 4));
    for (const CString& strCandidate : candidates)
    {
        if (strCandidate.IsEmpty())
            continue;
        // A name with a separator is a path of its own and skips the search through PATH.
        if (strCandidate.FindOneOf("/\\") >= 0)
        {
            const CString strPath = AfxResolvePath(strCandidate);
            if (IsExecutableFile(strPath))
                return strPath;
            continue;
        }
        const char* pszSearch = std::getenv("PATH");
        const CString strSearch(pszSearch ? pszSearch : "/usr/local/bin:/usr/bin:/bin");
        // The bound includes the length itself, so that an empty entry at the end is seen too; an
        // empty entry means the current folder. "/a::/b" searches /a, then ".", then /b.
        for (int nStart = 0; nStart <= strSearch.GetLength();)
        {
            int nEnd = strSearch.Find(':', nStart);
            if (nEnd < 0)
                nEnd = strSearch.GetLength();
            const CString strFolder = nEnd > nStart ? strSearch.Mid(nStart, nEnd - nStart) : CString(".");
            if (IsExecutableFile(strFolder + "/" + strCandidate))
                return strFolder + "/" + strCandidate;
            nStart = nEnd + 1;
        }
    }
    return CString();
}

LONG ErrorFromErrno(int nErrno)
{
    switch (nErrno)
    {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
    case EAGAIN:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_BAD_FORMAT;
    }
}

void WaitForEnd(pid_t pid)
{
    int nStatus;
    while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR)
        continue;
}

// Starts strProgram with args as its argument vector. A program not waited for is reaped by a thread of
// its own, so that it leaves no zombie behind, and gets a session of its own, so that it outlives this one.
// Reads what the program writes on the pipe until it closes its end.
std::string DrainPipe(int nFd)
{
    std::string output;
    char buffer[4096];
    for (;;)
    {
        // A read may return less than the buffer holds, so reading goes on until 0 marks the
        // closed pipe; an interrupted read is repeated, and any other error ends with what has
        // come so far.
        const ssize_t nRead = ::read(nFd, buffer, sizeof(buffer));
        if (nRead > 0)
            output.append(buffer, static_cast<std::size_t>(nRead));
        else if (nRead == 0 || errno != EINTR)
            return output;
    }
}

// With pOutput the program's standard output is read into it and its error output dropped (only
// while waiting for its end).
LONG Start(const CString& strProgram, const std::vector<CString>& args, BOOL bWait, DWORD* pExitCode,
           LPCTSTR lpszFolder, pid_t* pPid = nullptr, CString* pOutput = nullptr)
{
    const CString strPath = FindProgram(strProgram);
    if (strPath.IsEmpty())
        return ERROR_FILE_NOT_FOUND;
    std::vector<std::string> argStore;
    for (const CString& strArg : args)
        argStore.push_back(strArg.str());
    // The pointers are taken only once argStore is complete, since its growth moves the strings,
    // and a short one carries its characters along.
    std::vector<char*> argv;
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    const CString strFolder = lpszFolder && *lpszFolder ? AfxResolvePath(lpszFolder) : CString();
    if (!strFolder.IsEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, strFolder);
    int outputPipe[2] = {-1, -1};
    if (pOutput && bWait)
    {
        // O_CLOEXEC keeps both ends out of programs that another thread may start meanwhile; an
        // inherited write end would hold the pipe open.
        if (::pipe2(outputPipe, O_CLOEXEC) != 0)
        {
            posix_spawnattr_destroy(&attr);
            posix_spawn_file_actions_destroy(&actions);
            return ErrorFromErrno(errno);
        }
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
        // Its complaints are no output of ours.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // File actions run in the order they were added, so this comes last: by now the pipe's write
    // end has been duplicated to standard output, and closing everything from 3 up takes no stream
    // away, while no other open file of this program leaks into the new one.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The signal mask and ignored signals survive the start of a program, so the child is given an
    // empty mask and default handling for its signals.
    sigset_t noSignals, allSignals;
    sigemptyset(&noSignals);
    sigfillset(&allSignals);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &allSignals);
    posix_spawnattr_setflags(&attr, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                       (bWait ? 0 : POSIX_SPAWN_SETSID)));
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, strPath, &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // This process must drop its own write end, or DrainPipe would never see the end of the pipe.
    if (outputPipe[1] >= 0)
        ::close(outputPipe[1]);
    // Reading comes before waiting: a program that fills the pipe blocks until someone reads, and
    // waitpid would then never return.
    if (nError == 0 && outputPipe[0] >= 0)
        *pOutput = CString(DrainPipe(outputPipe[0]).c_str());
    if (outputPipe[0] >= 0)
        ::close(outputPipe[0]);
    if (nError != 0)
        return ErrorFromErrno(nError);
    if (pPid)
        *pPid = pid;

    if (!bWait)
    {
        try
        {
            std::thread(WaitForEnd, pid).detach();
        }
        catch (const std::system_error&)
        {
            // No thread to spare: the program runs all the same, it just stays unreaped.
        }
        return ERROR_SUCCESS;
    }
    int nStatus = 0;
    while (::waitpid(pid, &nStatus, 0) < 0)
        if (errno != EINTR)
            return ERROR_INVALID_HANDLE;
    // A program that ends by itself gives its exit code, one killed by a signal 128 plus the
    // signal's number, as shells do: 137 for signal 9.
    if (pExitCode)
        *pExitCode = WIFEXITED(nStatus) ? static_cast<DWORD>(WEXITSTATUS(nStatus))
                                        : 128u + static_cast<DWORD>(WTERMSIG(nStatus));
    return ERROR_SUCCESS;
}

// The platform's text editor, which takes the rest of its command line as one file name, has no Linux
// namesake: the desktop's viewer for the file stands in.
bool IsTextEditor(const CString& strProgram)
{
    const int nSeparator = std::max(strProgram.ReverseFind('/'), strProgram.ReverseFind('\\'));
    const CString strName = strProgram.Mid(nSeparator + 1);
    return strName.CompareNoCase("notepad") == 0 || strName.CompareNoCase("notepad.exe") == 0;
}

LONG StartCommandLine(LPCSTR lpApplicationName, LPCSTR lpCommandLine, LPCSTR lpFolder, pid_t* pPid)
{
    std::vector<CString> args = AfxSplitCommandLine(lpCommandLine);
    // Without a command line the application's name stands in as the first entry of the argument
    // vector.
    if (args.empty() && lpApplicationName)
        args.push_back(lpApplicationName);
    if (args.empty())
        return ERROR_FILE_NOT_FOUND;
    const CString strProgram = lpApplicationName ? CString(lpApplicationName) : args[0];
    // An installed program of that name takes precedence. Otherwise the arguments after the first
    // are joined by one blank each, so that "notepad my file.txt" opens "my file.txt".
    if (IsTextEditor(strProgram) && FindProgram(strProgram).IsEmpty())
    {
        CString strDocument;
        for (std::size_t i = 1; i < args.size(); ++i)
            strDocument += (i > 1 ? " " : "") + args[i];
        args = {"xdg-open", AfxResolvePath(strDocument)};
        return Start(args[0], args, FALSE, nullptr, lpFolder, pPid);
    }
    return Start(strProgram, args, FALSE, nullptr, lpFolder, pPid);
}

// "http://…", "mailto:…": a scheme of two or more characters, so that "C:\…" is a file name.
bool HasScheme(const CString& strFile)
{
    const int nColon = strFile.Find(':');
    if (nColon < 2)
        return false;
    const CString strScheme = strFile.Left(nColon);
    const TCHAR c = strScheme[0];
    return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) &&
           strScheme.SpanIncluding("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-") ==
               strScheme;
}

HINSTANCE ShellResult(LONG nError)
{
    // Values above 32 mean success to the caller, so a larger error code must not pass through and
    // becomes SE_ERR_OOM.
    const INT_PTR nResult = nError == ERROR_SUCCESS ? kStarted : nError <= 32 ? nError : SE_ERR_OOM;
    return reinterpret_cast<HINSTANCE>(nResult);
}
} // namespace

std::vector<CString> AfxSplitCommandLine(LPCTSTR lpszCommandLine, BOOL bProgramFirst)
{
    std::vector<CString> args;
    const CString strLine(lpszCommandLine);
    const int n = strLine.GetLength();
    int i = 0;
    auto skipBlanks = [&]
    {
        while (i < n && IsBlank(strLine[i]))
            ++i;
    };
    skipBlanks();
    if (bProgramFirst && i < n)
    {
        CString strProgram;
        if (strLine[i] == '"')
        {
            const int nClose = strLine.Find('"', i + 1);
            const int nEnd = nClose < 0 ? n : nClose;
            strProgram = strLine.Mid(i + 1, nEnd - i - 1);
            i = nEnd + 1;
        }
        while (i < n && !IsBlank(strLine[i]))
            strProgram += strLine[i++];
        args.push_back(strProgram);
    }
    for (skipBlanks(); i < n; skipBlanks())
    {
        CString strArg;
        bool bQuoted = false;
        // A word ends at a blank outside quotes. Quotes only switch the state, so "" alone yields
        // an empty argument and a"b c"d the one word ab cd.
        while (i < n && (bQuoted || !IsBlank(strLine[i])))
        {
            const TCHAR c = strLine[i];
            if (c == '\\')
            {
                int nSlashes = 0;
                while (i < n && strLine[i] == '\\')
                {
                    ++nSlashes;
                    ++i;
                }
                const bool bBeforeQuote = i < n && strLine[i] == '"';
                // Backslashes count in pairs only before a quote: two and a quote give one
                // backslash and a quote that opens or closes, three give one backslash and a
                // literal quote. Elsewhere, as in C:\\dir, all are kept.
                strArg += CString('\\', bBeforeQuote ? nSlashes / 2 : nSlashes);
                if (bBeforeQuote && nSlashes % 2 == 1)
                {
                    strArg += '"';
                    ++i;
                }
            }
            else if (c == '"')
            {
                // A doubled quote inside quotes is one literal quote, and the quoted part goes on.
                if (bQuoted && i + 1 < n && strLine[i + 1] == '"')
                {
                    strArg += '"';
                    i += 2;
                }
                else
                {
                    bQuoted = !bQuoted;
                    ++i;
                }
            }
            else
            {
                strArg += c;
                ++i;
            }
        }
        args.push_back(strArg);
    }
    return args;
}

LONG AfxStartProgram(const std::vector<CString>& args, BOOL bWait, DWORD* pExitCode, LPCTSTR lpszFolder)
{
    if (args.empty())
        return ERROR_FILE_NOT_FOUND;
    return Start(args[0], args, bWait, pExitCode, lpszFolder);
}

LONG AfxReadProgramOutput(const std::vector<CString>& args, CString& rOutput, DWORD* pExitCode)
{
    rOutput.Empty();
    if (args.empty())
        return ERROR_FILE_NOT_FOUND;
    return Start(args[0], args, TRUE, pExitCode, nullptr, nullptr, &rOutput);
}

UINT WinExec(LPCSTR lpCmdLine, UINT)
{
    const LONG nError = StartCommandLine(nullptr, lpCmdLine, nullptr, nullptr);
    if (nError == ERROR_SUCCESS)
        return kStarted;
    // WinExec's callers take anything above 31 as success, so a larger error code becomes 0.
    return nError <= 31 ? static_cast<UINT>(nError) : 0;
}

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, void*, void*, BOOL, DWORD,
                    void* lpEnvironment, LPCSTR lpCurrentDirectory, STARTUPINFOA*,
                    PROCESS_INFORMATION* lpProcessInformation)
{
    // Start passes on this program's own environment, so a call that brings another is refused.
    if (lpEnvironment || (!lpApplicationName && !lpCommandLine))
        return FALSE;
    pid_t pid = 0;
    if (StartCommandLine(lpApplicationName, lpCommandLine, lpCurrentDirectory, &pid) != ERROR_SUCCESS)
        return FALSE;
    if (lpProcessInformation)
    {
        // Both handles are just the process id as a number, with no kernel object behind them, so
        // closing them releases nothing.
        const HANDLE hProcess = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(pid));
        *lpProcessInformation = {hProcess, hProcess, static_cast<DWORD>(pid), static_cast<DWORD>(pid)};
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE hObject)
{
    return hObject != nullptr;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR lpDirectory, int)
{
    if (!lpFile || !*lpFile)
        return ShellResult(SE_ERR_FNF);
    if (lpOperation && CString(lpOperation).CompareNoCase("open") != 0)
        return ShellResult(SE_ERR_NOASSOC);
    const CString strFile(lpFile);
    if (HasScheme(strFile))
    {
        const CString strTool = strFile.Left(7).CompareNoCase("mailto:") == 0 ? "xdg-email" : "xdg-open";
        return ShellResult(Start(strTool, {strTool, strFile}, FALSE, nullptr, lpDirectory));
    }
    // A document is only ever handed to the desktop's opener, never run itself, even when it is an
    // executable file; its full path cannot be taken for an option of the opener.
    const CString strDocument = AfxFullPath(lpFile);
    struct stat st = {};
    if (strDocument.IsEmpty() || ::stat(strDocument, &st) != 0)
        return ShellResult(SE_ERR_FNF);
    return ShellResult(Start("xdg-open", {"xdg-open", strDocument}, FALSE, nullptr, lpDirectory));
}
