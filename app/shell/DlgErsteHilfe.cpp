/*
 * Shows a start-up dialog whose check box decides whether it appears again. The setting is loaded
 * into m_nErsteSchritte on construction, exchanged with the check box, and written back by Keep on
 * OK and Cancel alike, before ShowFirstSteps goes on to open the help.
 */
#include "app/shell/DlgErsteHilfe.h"

#include "app/help/HelpRequest.h"
#include "app/shell/MainFrame.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/ShellIds.h"

CDlgErsteHilfe::CDlgErsteHilfe(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd)
{
    // Without settings the member keeps its initial 1 and the box starts checked.
    if (const CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>())
        m_nErsteSchritte = pSettings->m_ERSTESCHRITTE;
}

void CDlgErsteHilfe::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FIRST_STEPS_ALWAYS, m_nErsteSchritte);
}

void CDlgErsteHilfe::Keep()
{
    if (CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>())
    {
        pSettings->m_ERSTESCHRITTE = m_nErsteSchritte;
        if (CGlobalSettings* pGlobal = GetGlobalSettings())
            pGlobal->WriteAllgemein();
    }
}

void CDlgErsteHilfe::OnOK()
{
    // The base goes first, as its data exchange fills the member that Keep stores.
    CDlgTamrol::OnOK();
    Keep();
}

// Cancel runs no data exchange, so the box is read by hand while its window still exists.
void CDlgErsteHilfe::OnCancel()
{
    // Unchecking counts on Cancel too.
    m_nErsteSchritte = IsDlgButtonChecked(IDC_FIRST_STEPS_ALWAYS) ? 1 : 0;
    CDlgTamrol::OnCancel();
    Keep();
}

void ShowFirstSteps(CMainFrame& frame)
{
    const CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>();
    if (!pSettings || !pSettings->m_ERSTESCHRITTE)
        return;
    CDlgErsteHilfe dialog(&frame);
    if (dialog.DoModal() == IDOK)
        frame.HtmlHelp(kHelpTopicFirstSteps, kHelpDisplayTopic);
}
