// The main frame's settings commands: the general and the project settings sheets.
#include "app/shell/MainFrame.h"

#include "app/shell/TamrolApp.h"
#include "dialogs/settings/SettingsSheets.h"

namespace
{
// Views redraw everything after the pens changed.
constexpr LPARAM kHintStifte = 10;
} // namespace

void CMainFrame::OnSettingsGeneral()
{
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    if (!pApp)
        return;
    COptionPropertySheet sheet(this, pApp->GetGlobalSettings(), pApp->GetStiftTabelle(),
                               [this, pApp]
                               {
                                   pApp->SaveStifte();
                                   UpdateAllViews(nullptr, kHintStifte, nullptr);
                               });
    sheet.DoModal();
}

void CMainFrame::OnSettingsProject()
{
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    if (!pApp)
        return;
    COptionBVPropertySheet sheet(this, pApp->GetGlobalSettings());
    sheet.DoModal();
}
