// The main frame's printer profiles: the three lists, the page the sheets lay out on, the printer
// pane of the status bar, and the two commands that edit the profiles.
#include "app/shell/MainFrame.h"

#include "dialogs/printer/DlgDruckerverwaltung.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/FrameIds.h"

namespace
{
// The hint with which the views learn that a printer profile changed.
constexpr LPARAM kHintPrinterChanged = 4;
} // namespace

void CMainFrame::LoadPrinterProfiles()
{
    m_pPrinterProfiles->Load();
}

BOOL CMainFrame::SavePrinterProfiles(int nKind)
{
    return m_pPrinterProfiles->Save(nKind);
}

void CMainFrame::SelectCurrentProfiles()
{
    m_pPrinterProfiles->SelectCurrent();
}

// The profile is switched before the views are told, so that a view laying out during the update
// already reads the new page through GetPageSize and GetPageMargins.
void CMainFrame::SetActiveProfile(int nKind, int nIndex)
{
    m_pPrinterProfiles->SetActive(nKind, nIndex);
    UpdateAllViews(nullptr, kHintPrinterChanged, nullptr);
}

CPrinterSettings* CMainFrame::GetPrinterProfile(int nKind) const
{
    return m_pPrinterProfiles->GetCurrent(nKind);
}

// Packs the insert mode and the stored page into one value for each page query. The stored size
// goes along even when the mode is off; the first field tells the receiver which case holds.
PageInsert CMainFrame::LayoutInsert() const
{
    return {IsLayoutInsertMode() != FALSE, m_LayoutInsertPage.dWidth, m_LayoutInsertPage.dHeight,
            m_bLayoutInsertRotated != FALSE};
}

// Only stores the page and does not tell the views: the new size counts from the next call of
// GetPageSize or GetPageMargins.
void CMainFrame::SetLayoutInsertPage(double dWidth, double dHeight, BOOL bRotated)
{
    m_LayoutInsertPage = {dWidth, dHeight};
    m_bLayoutInsertRotated = bRotated;
}

PageMargins CMainFrame::GetPageMargins(int nKind) const
{
    return m_pPrinterProfiles->GetMargins(nKind, LayoutInsert());
}

PageSize CMainFrame::GetPageSize(int nKind) const
{
    return m_pPrinterProfiles->GetPageSize(nKind, LayoutInsert());
}

void CMainFrame::ShowPrinterName(int nKind)
{
    const CPrinterSettings* pProfile = GetPrinterProfile(nKind);
    if (!pProfile || !m_wndStatusBar.m_hWnd)
        return;
    // The layout kind shows its device name whatever the setting says; the other kinds show the
    // profile's own name unless OriginalDruckerName is nonzero.
    const bool bDevice = nKind == kPrinterKindLayout || GetSettingInt("OriginalDruckerName") != 0;
    const CString text = bDevice ? pProfile->GetDeviceName() : pProfile->GetName();
    const int nPane = m_wndStatusBar.CommandToIndex(ID_INDICATOR_PRINTER);
    UINT nID = 0;
    UINT nStyle = 0;
    int cxWidth = 0;
    // ID and style are read first because SetPaneInfo sets all three values at once; only the
    // width is meant to change, to that of the new text.
    m_wndStatusBar.GetPaneInfo(nPane, nID, nStyle, cxWidth);
    CClientDC dc(&m_wndStatusBar);
    m_wndStatusBar.SetPaneInfo(nPane, nID, nStyle, dc.GetTextExtent(text).cx);
    m_wndStatusBar.SetPaneText(nPane, text);
}

void CMainFrame::OnPrinterManager()
{
    LoadPrinterProfiles();
    CPrinterProfiles& profiles = *m_pPrinterProfiles;
    CDlgDruckerverwaltung dialog(this, &profiles.GetList(kPrinterKindGraphics), profiles.GetList(kPrinterKindLists));
    if (dialog.DoModal() != IDOK)
        return;
    // Pairs the frame's profile kind with the dialog's own list number, as the two sides use
    // separate constants.
    const struct
    {
        int nKind;
        int nList;
    } taken[] = {{kPrinterKindGraphics, CDlgDruckerverwaltung::kGraphics},
                 {kPrinterKindLists, CDlgDruckerverwaltung::kLists}};
    for (const auto& t : taken)
    {
        CPrinterProfileList& list = profiles.GetList(t.nKind);
        list.RemoveAll();
        const CPrinterProfileList& chosen = dialog.GetProfiles(t.nList);
        for (int i = 0; i < chosen.GetSize(); ++i)
        {
            // The list gets copies, so the frame's profiles share no object with the dialog's
            // lists.
            const CRefPointer<CPrinterSettings> pCopy = new CPrinterSettings(*chosen.GetAt(i));
            list.Add(pCopy);
        }
    }
    // The graphics and list profiles are new objects now, so the current ones must be chosen again
    // before the views ask for their page.
    SelectCurrentProfiles();
    UpdateAllViews(nullptr, kHintPrinterChanged, nullptr);
    for (const int nKind : {kPrinterKindGraphics, kPrinterKindLists, kPrinterKindLayout})
        SavePrinterProfiles(nKind);
    ShowPrinterName(kPrinterKindGraphics);
}

void CMainFrame::OnLayoutPrinterSetup()
{
    // The profile is saved only when its page setup reports success; the views are told in either
    // case.
    if (CPrinterSettings* pProfile = GetPrinterProfile(kPrinterKindLayout); pProfile && pProfile->PageSetup())
        SavePrinterProfiles(kPrinterKindLayout);
    UpdateAllViews(nullptr, kHintPrinterChanged, nullptr);
}
