// The main frame's help: the help menu, F1 by the highlighted menu item, and the one operation that
// every help request ends in.
#include "app/shell/MainFrame.h"

#include "app/help/DlgHilfeMap.h"
#include "app/help/HelpRequest.h"
#include "app/help/HilfeMap.h"
#include "app/start/KormoApp.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/handmade/TamrolHelpDlg.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The highlighted menu item of a menu-select notice.
UINT MenuItemOf(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && !hSysMenu)
        return 0;
    if (nFlags & (MF_POPUP | MF_SEPARATOR))
        return 1;
    return nItemID;
}
} // namespace

void CMainFrame::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    CMDIFrameWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
    m_nLastMenuItem = MenuItemOf(nItemID, nFlags, hSysMenu);
}

void CMainFrame::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    const CString strMapFolder = HilfeMapFolder();
    DWORD_PTR dwTopic = MapHelpId(strMapFolder, dwData);
    const auto* pApp = dynamic_cast<const CKormoApp*>(AfxGetApp());
    const bool bMapping = pApp && pApp->IsSwitchSet(ESwitch::HelpMapping);
    if (bMapping)
        dwTopic = EditHelpMapEntry(strMapFolder, dwData, dwTopic);
    const CString strSuffix = pApp ? pApp->GetProfileString("SPRACHE", "SPRACHE", "") : CString();
    const CString strDocument = HelpDocument(GetPfad(PFAD_PROGRAMM, TRUE), strSuffix, dwTopic);
    if (bMapping)
    {
        SetIdleText(HelpTraceText(strDocument, m_nLastHelpCommand, m_dwLastHelpTopic, nCmd, dwTopic));
        m_nLastHelpCommand = nCmd;
        m_dwLastHelpTopic = dwTopic;
    }
    // Without help files the request shows nothing; the text help file shows the topic's entry in
    // a help window of its own, which authors of help texts (developer switch 7) may save.
    if (strDocument.IsEmpty())
        return;
    if (strDocument == CTamrolHelpDlg::HelpFilePath(GetPfad(PFAD_PROGRAMM, TRUE), strSuffix))
        CTamrolHelpDlg::Show(static_cast<int>(dwTopic), strDocument,
                             pApp && pApp->IsSwitchSet(ESwitch::Diagnostics), this);
    else if (!CHelpViewer::Get().Show(strDocument, dwTopic, nCmd))
        // The desktop has nothing that opens the help's pages: the user hears why nothing opens.
        TamrolMessageBox(LoadLanguageString(IDS_HELP_VIEWER_MISSING), MB_OK | MB_ICONEXCLAMATION, 0);
}

DWORD_PTR CMainFrame::EditHelpMapEntry(const CString& strMapFolder, DWORD_PTR dwId, DWORD_PTR dwTopic)
{
    Hilfe_map_Zeilen map(strMapFolder);
    map.ReadMap();
    CString name;
    const int nId = static_cast<int>(dwId);
    CDlg_Hilfe_Map dialog(name, nId, map.Lookup(nId, name));
    dialog.m_Name = name;
    if (dialog.DoModal() != IDOK)
        return dwTopic;
    if (map.FindByName(dialog.m_Name))
        map.SetMappedByName(dialog.m_Name, dialog.m_MappedId);
    else
        map.AddEntry(dialog.m_Name, dialog.m_Id, dialog.m_MappedId);
    return MapHelpId(strMapFolder, dwId);
}

void CMainFrame::OnHelpKey()
{
    switch (m_nLastMenuItem)
    {
    case 0:
        OnHelpIndex();
        break;
    case 1:
        break;
    default:
        HtmlHelp(m_nLastMenuItem + kHelpIdOffset, kHelpContext);
        break;
    }
}

void CMainFrame::OnHelpIndex()
{
    HtmlHelp(kHelpTopicIndex, kHelpDisplayIndex);
}

void CMainFrame::OnHelpIndexTopics()
{
    HtmlHelp(kHelpTopicIndex, kHelpFinder);
}

void CMainFrame::OnHelpFirstSteps()
{
    HtmlHelp(kHelpTopicFirstSteps, kHelpDisplayTopic);
}

void CMainFrame::OnHelpGlossary()
{
    HtmlHelp(kHelpTopicGlossary, kHelpDisplayTopic);
}
