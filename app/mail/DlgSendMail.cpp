/*
 * Moves the mail details between the settings, m_Customer and the edits, and keeps the recipient
 * buttons and the enabled state of the edits in step with the chosen recipient. Each button's
 * click handler goes through ChooseRecipient, which also sets the initial state. The caller reads
 * m_Customer after the dialog has closed with OK.
 */
#include "app/mail/DlgSendMail.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/ServiceIds.h"

BEGIN_MESSAGE_MAP(CDlgSendMail, CDlgTamrol)
ON_BN_CLICKED(IDC_MAIL_HOTLINE, &CDlgSendMail::OnHotline)
ON_BN_CLICKED(IDC_MAIL_TF_HOTLINE, &CDlgSendMail::OnTimberFrameHotline)
ON_BN_CLICKED(IDC_MAIL_MACHINE_HOTLINE, &CDlgSendMail::OnMachineHotline)
ON_BN_CLICKED(IDC_MAIL_USER, &CDlgSendMail::OnUserDefined)
END_MESSAGE_MAP()

CDlgSendMail::CDlgSendMail(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

BOOL CDlgSendMail::OnInitDialog()
{
    // Must come before the base call, which fills the edits from m_Customer through
    // DoDataExchange.
    m_Customer.LoadKept();
    CDlgTamrol::OnInitDialog();
    ChooseRecipient(0);
    return TRUE;
}

void CDlgSendMail::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    for (int i = 0; i < MailCustomer::kKeptFields; ++i)
        DDX_Text(pDX, kFieldEdits[i], m_Customer.fields[static_cast<size_t>(i)]);
    DDX_Text(pDX, IDC_MAIL_PROBLEM, m_Customer.problem);
}

void CDlgSendMail::ChooseRecipient(int nRecipient)
{
    m_Customer.nRecipient = nRecipient;
    for (int nChoice = 0; nChoice < 4; ++nChoice)
        CheckDlgButton(kRecipientButtons[nChoice], nChoice == nRecipient ? BST_CHECKED : BST_UNCHECKED);
    // For a recipient of the user's own the details go nowhere.
    const BOOL bDetails = nRecipient != kRecipientUserDefined;
    // Disabled edits keep their text, so it is still read and stored on OK and is back when
    // another recipient is chosen.
    for (const int nEdit : kFieldEdits)
        if (CWnd* pEdit = GetDlgItem(nEdit))
            pEdit->EnableWindow(bDetails);
    if (CWnd* pProblem = GetDlgItem(IDC_MAIL_PROBLEM))
        pProblem->EnableWindow(bDetails);
}

void CDlgSendMail::OnOK()
{
    // The base call reads the edits into m_Customer; storing before it would keep the old texts.
    CDlgTamrol::OnOK();
    m_Customer.StoreKept();
}
