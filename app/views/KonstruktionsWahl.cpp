/*
 * Keeps one replaceable function as the source of the answer: while one is installed its result is
 * returned unchanged, otherwise a modal dialog is shown and its choice becomes the mode.
 */
#include "app/views/KonstruktionsWahl.h"

#include "dialogs/general/DialogItems.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/resource.h"

namespace
{
// The question of the library's template: one construction layer or several.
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
        // Read while the controls still exist: once DoModal has returned, the window is gone and
        // only this member carries the answer.
        m_nModus = IsDlgChecked(this, IDC_KONSTRUKTION_MEHRSCHICHTIG) ? 2 : 1;
        CDialog::OnOK();
    }
};

KonstruktionsWahl& Installiert()
{
    static KonstruktionsWahl s_Wahl;
    return s_Wahl;
}
} // namespace

int FrageKonstruktionsModus()
{
    if (Installiert())
        return Installiert()();
    CDlgKonstruktion dialog;
    return dialog.DoModal() == IDOK ? dialog.m_nModus : 0;
}

void SetKonstruktionsWahl(KonstruktionsWahl wahl)
{
    Installiert() = std::move(wahl);
}
