// The main frame's settings commands: the general and the project settings sheets.
#include "app/shell/MainFrame.h"

#include "app/shell/TamrolApp.h"
#include "dialogs/settings/SettingsSheets.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"

namespace
{
// Views redraw everything after the pens changed.
constexpr LPARAM kHintStifte = 10;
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
