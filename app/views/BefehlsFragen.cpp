/*
 * Runs the modal dialogs behind the view commands; the two that ask for a choice turn cancelling
 * into 0 or an empty optional.
 */
#include "app/views/BefehlsFragen.h"

#include "app/address/Projektbeschreibung.h"
#include "dialogs/general/DialogItems.h"
#include "dialogs/handmade/DlgListBox.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
class CDlgKonstruktion : public CDialog
{
public:
    CDlgKonstruktion() : CDialog(IDD_KONSTRUKTIONSMODUS, AfxGetMainWnd()) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgCheckBool(this, IDC_KONSTRUKTION_EINSCHICHTIG, TRUE);
        return TRUE;
    }

    int m_nModus = 0;

protected:
    void OnOK() override
    {
        // Read before the base call closes the dialog, because the button can no longer be asked
        // once DoModal has returned. Only the multi-layer button is tested, so any other state
        // counts as 1.
        m_nModus = IsDlgChecked(this, IDC_KONSTRUKTION_MEHRSCHICHTIG) ? 2 : 1;
        CDialog::OnOK();
    }
};
} // namespace

int CBefehlsFragen::FrageKonstruktionsModus()
{
    CDlgKonstruktion dialog;
    return dialog.DoModal() == IDOK ? dialog.m_nModus : 0;
}

void CBefehlsFragen::ZeigeProjektbeschreibung(CWnd* pParent)
{
    CProjektbeschreibung dialog(pParent);
    dialog.DoModal();
}

std::optional<CString> CBefehlsFragen::FrageGeschoss(const std::vector<CString>& namen)
{
    CDlgListBox dialog(CDlgListBox::IDD, AfxGetMainWnd(), LoadLanguageString(IDS_STOREY_CHOICE_TITLE),
                       LoadLanguageString(IDS_STOREY_CHOICE_COLUMN));
    for (const CString& name : namen)
        dialog.AddEntry(name, FALSE);
    // OK with a negative row also counts as no choice; row 0 is valid.
    if (dialog.DoModal() != IDOK || dialog.GetChosenRow() < 0)
        return std::nullopt;
    return dialog.GetChosenText();
}
