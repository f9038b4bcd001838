/*
 * Turns a help request into a document and opens it. MapHelpId translates the requested id through
 * the help map, HelpDocument finds the file for the resulting topic, and CHelpViewer hands it to
 * the desktop's opener. HelpCommandName and HelpTraceText only produce text that describes such
 * requests.
 */
#include "app/help/HelpRequest.h"

#include "app/help/HilfeMap.h"
#include "dialogs/handmade/TamrolHelpDlg.h"
#include "platform/base/ErrorCodes.h"
#include "platform/base/Path.h"
#include "platform/base/Process.h"
#include "shell/start/FileHelpers.h"

#include <climits>
#include <iterator>

namespace
{
// The page folder of a language: German for the German build, English for every other language
// that has no pages of its own.
CString PageFolder(const CString& strProgramFolder, const CString& strSuffix)
{
    // The program folder must end with a slash, as the name is appended directly.
    const CString strHelp = strProgramFolder + "Hilfe/";
    if (strSuffix.IsEmpty())
        return strHelp + "de/";
    CString strOwn = strSuffix;
    strOwn.MakeLower();
    if (FolderExists(strHelp + strOwn))
        return strHelp + strOwn + "/";
    return strHelp + "en/";
}

} // namespace

DWORD_PTR MapHelpId(const CString& strMapFolder, DWORD_PTR dwId)
{
    // The map works with int, so a larger id would change its value in the cast below; it is
    // returned unmapped.
    if (dwId > static_cast<DWORD_PTR>(INT_MAX))
        return dwId;
    Hilfe_map_Zeilen map(strMapFolder);
    map.ReadMap();
    CString name;
    const int nMapped = map.Lookup(static_cast<int>(dwId), name);
    // A negative result means the map has no entry, and the id stands for itself.
    return nMapped < 0 ? dwId : static_cast<DWORD_PTR>(nMapped);
}

// Tries the topic's page, then the folder's index, then the text help file, and returns an empty
// string when none exists. Topic 120 with an empty suffix looks for Hilfe/de/120.html first.
CString HelpDocument(const CString& strProgramFolder, const CString& strSuffix, DWORD_PTR dwTopic)
{
    const CString strPages = PageFolder(strProgramFolder, strSuffix);
    CString strPage;
    strPage.Format("%s%lu.html", strPages.GetString(), static_cast<unsigned long>(dwTopic));
    if (FileExists(strPage))
        return strPage;
    if (FileExists(strPages + "index.html"))
        return strPages + "index.html";
    const CString strText = CTamrolHelpDlg::HelpFilePath(strProgramFolder, strSuffix);
    return !strText.IsEmpty() && FileExists(strText) ? strText : CString();
}

CString HelpCommandName(UINT nCommand)
{
    // The commands of the platform's help viewer by value; 0 to 2 all open the index.
    static constexpr const char* kNames[] = {
        "HH_DISPLAY_INDEX",        "HH_DISPLAY_INDEX",        "HH_DISPLAY_INDEX",       "HH_DISPLAY_SEARCH",
        "HH_SET_WIN_TYPE",         "HH_GET_WIN_TYPE",         "HH_GET_WIN_HANDLE",      "HH_ENUM_INFO_TYPE",
        "HH_SET_INFO_TYPE",        "HH_SYNC",                 "HH_RESERVED1",           "HH_RESERVED2",
        "HH_RESERVED3)",           "HH_KEYWORD_LOOKUP",       "HH_DISPLAY_TEXT_POPUP",  "HH_HELP_CONTEXT",
        "HH_TP_HELP_CONTEXTMENU",  "HH_TP_HELP_WM_HELP",      "HH_CLOSE_ALL",           "HH_ALINK_LOOKUP",
        "HH_GET_LAST_ERROR",       "HH_ENUM_CATEGORY",        "HH_ENUM_CATEGORY_IT",    "HH_RESET_IT_FILTER",
        "HH_SET_INCLUSIVE_FILTER", "HH_SET_EXCLUSIVE_FILTER", "-",                      "-",
        "HH_INITIALIZE",           "HH_UNINITIALIZE",         "HH_SET_QUERYSERVICE"};
    // The table covers 0 to 30, so 15 gives HH_HELP_CONTEXT; 252 and 253 lie far beyond it and are
    // handled separately.
    if (nCommand < std::size(kNames))
        return kNames[nCommand];
    if (nCommand == 252)
        return "HH_GLOBAL_PROPERTY";
    if (nCommand == 253)
        return "HH_PRETRANSLATEMESSAGE";
    return "-";
}

CString HelpTraceText(const CString& strDocument, UINT nLastCommand, DWORD_PTR dwLastTopic, UINT nCommand,
                      DWORD_PTR dwTopic)
{
    CString text;
    // The temporary names live until the call ends, so their pointers stay valid while Format
    // reads them.
    text.Format("%s->   %s:%u ,   %s:%u", strDocument.GetString(), HelpCommandName(nLastCommand).GetString(),
                static_cast<unsigned>(dwLastTopic), HelpCommandName(nCommand).GetString(),
                static_cast<unsigned>(dwTopic));
    return text;
}

// The path alone decides what opens; topic and command are not used.
BOOL CHelpViewer::Show(const CString& strDocument, DWORD_PTR, UINT)
{
    // The path is one argument of the opener, so that no text in it can become an option.
    return AfxStartProgram({"xdg-open", AfxFullPath(strDocument)}) == ERROR_SUCCESS;
}
