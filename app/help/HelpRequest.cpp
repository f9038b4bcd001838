#include "app/help/HelpRequest.h"

#include "app/help/HilfeMap.h"
#include "app/start/FileHelpers.h"
#include "platform/base/ErrorCodes.h"
#include "platform/base/Path.h"
#include "platform/base/Process.h"

#include <climits>
#include <utility>

namespace
{
CHelpViewer* s_pInstalled = nullptr;

// The page folder of a language: German for the German build, English for every other language
// that has no pages of its own.
CString PageFolder(const CString& strProgramFolder, const CString& strSuffix)
{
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
    if (dwId > static_cast<DWORD_PTR>(INT_MAX))
        return dwId;
    Hilfe_map_Zeilen map(strMapFolder);
    map.ReadMap();
    CString name;
    const int nMapped = map.Lookup(static_cast<int>(dwId), name);
    return nMapped < 0 ? dwId : static_cast<DWORD_PTR>(nMapped);
}

CString HelpDocument(const CString& strProgramFolder, const CString& strSuffix, DWORD_PTR dwTopic)
{
    const CString strPages = PageFolder(strProgramFolder, strSuffix);
    CString strPage;
    strPage.Format("%s%lu.html", strPages.GetString(), static_cast<unsigned long>(dwTopic));
    if (FileExists(strPage))
        return strPage;
    if (FileExists(strPages + "index.html"))
        return strPages + "index.html";
    const CString strText = strProgramFolder + "TamrolHelp" + strSuffix + ".txt";
    return FileExists(strText) ? strText : CString();
}

BOOL CHelpViewer::Show(const CString& strDocument, DWORD_PTR, UINT)
{
    // The path is one argument of the opener, so that no text in it can become an option.
    return AfxStartProgram({"xdg-open", AfxFullPath(strDocument)}) == ERROR_SUCCESS;
}

CHelpViewer& CHelpViewer::Get()
{
    static CHelpViewer s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CHelpViewer* CHelpViewer::Install(CHelpViewer* pViewer)
{
    return std::exchange(s_pInstalled, pViewer);
}
