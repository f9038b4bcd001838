// The main frame's settings command: the general settings sheet with the pen page.
#include "app/shell/MainFrame.h"

#include "app/shell/TamrolApp.h"
#include "dialogs/pens/PropertyStifte.h"

namespace
{
constexpr UINT kTitel = 13034;
// Views redraw everything after the pens changed.
constexpr LPARAM kHintStifte = 10;
} // namespace

void CMainFrame::OnSettingsGeneral()
{
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    if (!pApp)
        return;
    CPropertyStifte stifte(pApp->GetStiftTabelle(),
                           [this, pApp]
                           {
                               pApp->SaveStifte();
                               UpdateAllViews(nullptr, kHintStifte, nullptr);
                           });
    CPropertySheet sheet(kTitel, this);
    sheet.AddPage(&stifte);
    sheet.DoModal();
}
