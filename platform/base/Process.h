// Starting programs. A program is always started from an argument vector, never through a shell, so no
// text handed over can change what runs. The show mode of the platform's calls is left to the program.
#pragma once

#include "platform/base/ErrorCodes.h"
#include "platform/base/ShowCommands.h"
#include "platform/base/String.h"

#include <vector>

// Splits a command line as the platform's programs do: blanks separate, double quotes group (two of them
// inside quotes stand for one), backslashes are literal except before a double quote (2n backslashes and a
// quote give n backslashes and the quote groups; 2n + 1 give n backslashes and a literal quote). With
// bProgramFirst the first part is the program, read up to the next blank or closing quote, backslashes
// always literal.
std::vector<CString> AfxSplitCommandLine(LPCTSTR lpszCommandLine, BOOL bProgramFirst = TRUE);

// Starts args[0] (a path, or a name looked up in PATH; a name ending in ".exe" is also tried without it)
// with all of args as its argument vector, in lpszFolder when given. With bWait the call returns when the
// program has ended and sets *pExitCode; otherwise the program runs on by itself.
// ERROR_FILE_NOT_FOUND when there is no such program, ERROR_SUCCESS when it started.
LONG AfxStartProgram(const std::vector<CString>& args, BOOL bWait = FALSE, DWORD* pExitCode = nullptr,
                     LPCTSTR lpszFolder = nullptr);

// Runs args[0] as AfxStartProgram does with bWait, and answers what it wrote on its standard output
// in rOutput (empty when it could not start).
LONG AfxReadProgramOutput(const std::vector<CString>& args, CString& rOutput, DWORD* pExitCode = nullptr);

// Above 31 when the program started, else the error number.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);

struct STARTUPINFOA
{
    DWORD cb = sizeof(STARTUPINFOA);
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
};
struct PROCESS_INFORMATION
{
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr;
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};
using STARTUPINFO = STARTUPINFOA;

constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;

// The program is lpApplicationName or else the first part of lpCommandLine; the process inherits this
// one's environment (lpEnvironment must be null) and is not waited for. FALSE when it could not start.
BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, void* lpProcessAttributes,
                    void* lpThreadAttributes, BOOL bInheritHandles, DWORD dwCreationFlags,
                    void* lpEnvironment, LPCSTR lpCurrentDirectory, STARTUPINFOA* lpStartupInfo,
                    PROCESS_INFORMATION* lpProcessInformation);
inline constexpr auto& CreateProcess = CreateProcessA;
// The handles of a started process hold nothing to free.
BOOL CloseHandle(HANDLE hObject);

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_NOASSOC = 31;

// Only the "open" verb (or none): "mailto:" addresses go to xdg-email, other addresses and existing
// documents to xdg-open. A document is opened, never run, even an executable one; programs are started
// with AfxStartProgram, WinExec or CreateProcess, so lpParameters is not used. Above 32 when started,
// else an SE_ERR_ number.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        int nShowCmd);
inline constexpr auto& ShellExecute = ShellExecuteA;
