/*
 * Lets the user pick a decorative-end macro from a preview list and hands it back typed. Waehle
 * builds the dialog on the folder from GetOrdner, and the shape type decides through
 * ZierkopfMakroDatei which file extension is listed.
 */
#include "dialogs/members/ZierkopfMakroWahl.h"

#include "dialogs/general/DialogFrame.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/MemberIds.h"

namespace
{
// The folder kind of the folder settings for profile macros.
constexpr int kProfilMakroOrdner = 3;
} // namespace

CZierkopfMakroVorschauDialog::CZierkopfMakroVorschauDialog(int nFormTyp, const CString& strOrdner,
                                                           CWnd* pParentWnd)
    : CMakroVorschauDialog(IDS_ZIERKOPF_MAKRO_LADEN, pParentWnd)
{
    SetOrdner(strOrdner, ZierkopfMakroDatei(nFormTyp).pszEndung);
}

CRefPointer<CRefObject> CZierkopfMakroVorschauDialog::LoadMakro(const CString& pfad)
{
    return CRefPointer<CRefObject>(LadeZierkopfMakro(pfad));
}

CRefPointer<CZierkopfMakro> CZierkopfMakroVorschauDialog::GetZierkopfMakro()
{
    const CRefPointer<CRefObject> pGewaehlt = LoadSelected();
    // LoadSelected knows only CRefObject; the dynamic_cast gives null for a null pointer as for an
    // object of another class, so callers need one test.
    return CRefPointer<CZierkopfMakro>(dynamic_cast<CZierkopfMakro*>(static_cast<CRefObject*>(pGewaehlt)));
}

CString CZierkopfMakroDialoge::GetOrdner() const
{
    return CDialogFrame::Get().GetPfad(kProfilMakroOrdner, TRUE);
}

CRefPointer<CZierkopfMakro> CZierkopfMakroDialoge::Waehle(int nFormTyp)
{
    CZierkopfMakroVorschauDialog dialog(nFormTyp, GetOrdner(), AfxGetMainWnd());
    // Leaving the dialog with anything but OK answers null.
    return dialog.DoModal() == IDOK ? dialog.GetZierkopfMakro() : nullptr;
}
