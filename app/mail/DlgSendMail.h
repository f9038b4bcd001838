// CDlgSendMail: the customer's details, a problem description and the recipient of a mailed
// project. The details are filled from the settings section MailInfo and kept there on OK.
#pragma once

#include "app/mail/MailHandOff.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/ServiceIds.h"

class CDlgSendMail : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_SEND_MAIL;
    // The edits of the kept fields, in the order of MailCustomer::fields.
    static constexpr int kFieldEdits[MailCustomer::kKeptFields] = {
        IDC_MAIL_CUSTOMER, IDC_MAIL_COMPANY, IDC_MAIL_STREET, IDC_MAIL_ZIP,      IDC_MAIL_CITY,
        IDC_MAIL_PHONE,    IDC_MAIL_FAX,     IDC_MAIL_EMAIL,  IDC_MAIL_HOMEPAGE, IDC_MAIL_CONTACT};
    // The recipient buttons, by choice.
    static constexpr int kRecipientButtons[4] = {IDC_MAIL_HOTLINE, IDC_MAIL_TF_HOTLINE,
                                                 IDC_MAIL_MACHINE_HOTLINE, IDC_MAIL_USER};

    explicit CDlgSendMail(CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    MailCustomer m_Customer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void ChooseRecipient(int nRecipient);
    void OnHotline() { ChooseRecipient(0); }
    void OnTimberFrameHotline() { ChooseRecipient(1); }
    void OnMachineHotline() { ChooseRecipient(2); }
    void OnUserDefined() { ChooseRecipient(kRecipientUserDefined); }
};
