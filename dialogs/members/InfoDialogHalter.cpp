/*
 * Keeps the current dialog object in one function-local static, made on first use, and asks the
 * dialog frame which generated dialog is open.
 */
#include "dialogs/members/InfoDialogHalter.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/GenericDialog.h"
#include "values/target/DialogTarget.h"

namespace
{
CRefPointer<CDialogTarget>& Gehalten()
{
    static CRefPointer<CDialogTarget> pGehalten;
    return pGehalten;
}
} // namespace

bool InfoDialog::BeendeOffenen()
{
    CDialogFrame& frame = CDialogFrame::Get();
    if (auto* pOffen = dynamic_cast<CGenericDialog*>(frame.GetGenericDialog()))
        pOffen->EndeWieOk();
    // Asked anew: a dialog of another class was not ended and also gives false.
    return frame.GetGenericDialog() == nullptr;
}

void InfoDialog::Halte(CDialogTarget* pDialog)
{
    Gehalten() = pDialog;
}

CDialogTarget* InfoDialog::GetGehaltenen()
{
    return Gehalten();
}
