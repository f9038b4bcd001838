// The main frame's settings commands: the general, the project, the machine and the architecture
// settings sheets; and the timber-frame material list's sheet of options.
#include "app/shell/MainFrame.h"

#include "app/shell/TamrolApp.h"
#include "cnc/settings/MaschOptionPropertySheet.h"
#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/lists/DlgWfList.h"
#include "dialogs/settings/PropArchitektur.h"
#include "dialogs/settings/SettingsSheets.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "sheets/FrameSheet.h"

namespace
{
// Views redraw everything after the pens changed.
constexpr LPARAM kHintStifte = 10;
// Views rebuild their drawings after the architecture settings changed.
constexpr LPARAM kHintArchitektur = 7;
} // namespace

void CMainFrame::OnSettingsGeneral()
{
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    CGlobalSettings* pSettings = GetGlobalSettings();
    if (!pApp || !pApp->HasTables() || !pSettings)
        return;
    COptionPropertySheet sheet(this, *pSettings, pApp->GetStiftTabelle(),
                               [this, pApp]
                               {
                                   pApp->SaveStifte();
                                   // An OpenGL sheet takes the pens' textures anew at its next
                                   // frame.
                                   if (CFrameSheet* pBlatt = GetAktivesBlatt())
                                       pBlatt->DiscardDisplayList();
                                   UpdateAllViews(nullptr, kHintStifte, nullptr);
                               });
    if (sheet.DoModal() == IDOK)
        sheet.StoreSettings();
}

void CMainFrame::OnSettingsProject()
{
    if (CGlobalSettings* pSettings = GetGlobalSettings())
    {
        COptionBVPropertySheet sheet(this, *pSettings);
        sheet.DoModal();
    }
}

void CMainFrame::OnSettingsMachine()
{
    CMaschOptionPropertySheet sheet(this);
    sheet.DoModal();
}

void CMainFrame::OnSettingsArchitecture()
{
    CGlobalSettings* pSettings = GetGlobalSettings();
    if (!pSettings)
        return;
    // Every page is offered: leaving out the roof page is the architecture sheet's own choice.
    CArchitekturPropertySheet sheet(this, *pSettings, true, {});
    if (sheet.DoModal() == IDOK)
        UpdateAllViews(nullptr, kHintArchitektur, nullptr);
}

void CMainFrame::OnTimberFrameList()
{
    CDlgHrbList liste(this);
    liste.DoModal();
}

void CMainFrame::OnLivingAreaList()
{
    CDlgWfList liste(this);
    liste.DoModal();
}
