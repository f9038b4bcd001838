#include "shell/filedialog/IOBtnDialog.h"

#include "dialogs/general/DeviceHelpers.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/Resource.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/FileDialogIds.h"

namespace
{
// The text of the template's control; empty without the template or the control.
CString TemplateText(const std::optional<CDialogTemplate>& vorlage, int nId)
{
    const CDialogItemTemplate* pItem = vorlage ? vorlage->FindItem(nId) : nullptr;
    return pItem ? pItem->strText : CString();
}
} // namespace

CIOBtnDialog::CIOBtnDialog(UINT nTemplateId, UINT nTitleId, LPCTSTR lpszInitialFolder, CWnd* pParentWnd)
    : CIODialog(TRUE, nTitleId, 0, lpszInitialFolder, nullptr, pParentWnd), m_nTemplateId(nTemplateId)
{
}

int CIOBtnDialog::SetTypeButtons(const std::vector<STypKnopf>& typen)
{
    std::vector<UINT> typeIds;
    for (const STypKnopf& typ : typen)
        typeIds.push_back(typ.nTypeId);
    SetFileTypes(TRUE, typeIds);
    const std::optional<CDialogTemplate> vorlage = CDialogTemplate::Load(MAKEINTRESOURCE(m_nTemplateId));
    // "All Files" leads the chooser's list.
    std::vector<CFileTypeButton> knoepfe;
    for (std::size_t i = 0; i < typen.size(); ++i)
        if (const UINT nBild = BitmapIdOfKey(TemplateText(vorlage, typen[i].nButtonId)))
            knoepfe.push_back({nBild, static_cast<int>(i) + 1});
    if (const UINT nBild = BitmapIdOfKey(TemplateText(vorlage, IDC_DORMER_TYPE_ALL)))
        knoepfe.push_back({nBild, 0});
    CFileDialog::SetTypeButtons(TemplateText(vorlage, IDC_DORMER_TYPE_LABEL), std::move(knoepfe));
    const CWinApp* pApp = AfxGetApp();
    SetCheckBox(TemplateText(vorlage, IDC_LOAD_STANDARD_DORMER),
                pApp && pApp->GetProfileInt(kProfilAbschnitt, kProfilSchluessel, 0) != 0);
    // The kinds have standard files; "All Files" and the type of all kinds, leading the list, have none.
    SetStandardFile(kStandardName, 2);
    return static_cast<int>(typen.size()) + 1;
}

INT_PTR CIOBtnDialog::DoModal()
{
    const INT_PTR nAntwort = CIODialog::DoModal();
    if (nAntwort == IDOK)
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileInt(kProfilAbschnitt, kProfilSchluessel, IsChecked() ? 1 : 0);
    return nAntwort;
}
