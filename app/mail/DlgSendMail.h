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
    static constexpr int kProblem = 2104;
    // The edits of the kept fields, in the order of MailCustomer::fields.
    static constexpr int kFieldEdits[MailCustomer::kKeptFields] = {2099, 2100, 1493, 1041, 1495,
                                                                    2101, 1497, 1498, 2102, 1499};
    // The recipient buttons, by choice.
    static constexpr int kRecipientButtons[4] = {2313, 2314, 2316, 2315};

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
