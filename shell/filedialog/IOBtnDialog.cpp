/*
 * Prepares a file dialog for macros of several kinds. SetTypeButtons is called before DoModal:
 * with a template it fills the type list and passes pictures, label and check box to the base
 * dialog, without one it hands over to SetSaveTypes, which offers a single kind. DoModal runs the
 * dialog and then stores the check box's state.
 */
#include "shell/filedialog/IOBtnDialog.h"

#include "dialogs/general/DeviceHelpers.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/Resource.h"
#include "platform/ui/WinApp.h"
#include "shell/filedialog/FileTypeList.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The text of the template's control; empty without the template or the control.
CString TemplateText(const std::optional<CDialogTemplate>& vorlage, int nId)
{
    const CDialogItemTemplate* pItem = vorlage ? vorlage->FindItem(nId) : nullptr;
    return pItem ? pItem->strText : CString();
}
} // namespace

// The template id also decides the mode: non-zero opens, 0 saves. No file type is given here
// because SetTypeButtons supplies them.
CIOBtnDialog::CIOBtnDialog(UINT nTemplateId, UINT nTitleId, LPCTSTR lpszInitialFolder, CWnd* pParentWnd)
    : CIODialog(nTemplateId != 0, nTitleId, 0, lpszInitialFolder, nullptr, pParentWnd),
      m_nTemplateId(nTemplateId)
{
}

int CIOBtnDialog::SetTypeButtons(int nArt, BOOL bAlleDateien, const std::vector<STypKnopf>& typen)
{
    if (m_nTemplateId == 0)
        return SetSaveTypes(nArt, bAlleDateien, typen);
    std::vector<UINT> typeIds;
    for (const STypKnopf& typ : typen)
        typeIds.push_back(typ.nTypeId);
    SetFileTypes(bAlleDateien, typeIds);
    const std::optional<CDialogTemplate> vorlage = CDialogTemplate::Load(MAKEINTRESOURCE(m_nTemplateId));
    // "All Files" leads the chooser's list.
    const int nErsterTyp = bAlleDateien ? 1 : 0;
    // A button refers to its type by 0-based position: with "All Files" in front the first kind is
    // 1, otherwise 0. A caption that yields no bitmap id gives no button.
    std::vector<CFileTypeButton> knoepfe;
    for (std::size_t i = 0; i < typen.size(); ++i)
        if (const UINT nBild = BitmapIdOfKey(TemplateText(vorlage, typen[i].nButtonId)))
            knoepfe.push_back({nBild, static_cast<int>(i) + nErsterTyp});
    if (bAlleDateien)
        if (const UINT nBild = BitmapIdOfKey(TemplateText(vorlage, IDC_DORMER_TYPE_ALL)))
            knoepfe.push_back({nBild, 0});
    // The class name is needed, as this class's own SetTypeButtons hides the one of the base.
    CFileDialog::SetTypeButtons(TemplateText(vorlage, IDC_DORMER_TYPE_LABEL), std::move(knoepfe),
                                BitmapIdOfKey("EXT_FRS"), BitmapIdOfKey("EXT_FRN"));
    m_bArtWaehlbar = nArt != 0;
    if (m_bArtWaehlbar)
    {
        // Without an application object or a stored value the box starts unticked.
        const CWinApp* pApp = AfxGetApp();
        SetCheckBox(TemplateText(vorlage, IDC_LOAD_STANDARD_DORMER),
                    pApp && pApp->GetProfileInt(kProfilAbschnitt, kProfilSchluessel, 0) != 0);
    }
    // The kinds have standard files; "All Files" and the type of all kinds, leading the list, have none.
    SetStandardFile(kStandardName, nErsterTyp + 1);
    return static_cast<int>(typen.size()) + nErsterTyp;
}

int CIOBtnDialog::SetSaveTypes(int nArt, BOOL bAlleDateien, const std::vector<STypKnopf>& typen)
{
    std::vector<UINT> typeIds;
    std::vector<CString> fremde;
    for (const STypKnopf& typ : typen)
    {
        // A list of just this one type makes it type 1, whose first extension is wanted. An empty
        // one must stay out: it would match a name without an extension and refuse it.
        if (typ.nArt == nArt)
            typeIds.push_back(typ.nTypeId);
        else if (const CString endung =
                     CFileTypeList({typ.nTypeId}, false, LoadLanguageString).DefaultExtension(1);
                 !endung.IsEmpty())
            fremde.push_back(endung);
    }
    SetFileTypes(bAlleDateien, typeIds);
    RefuseExtensions(std::move(fremde));
    return static_cast<int>(typeIds.size()) + (bAlleDateien ? 1 : 0);
}

INT_PTR CIOBtnDialog::DoModal()
{
    const INT_PTR nAntwort = CIODialog::DoModal();
    // The flag stays false for a save, so a dialog without the check box does not overwrite the
    // stored setting.
    if (nAntwort == IDOK && m_bArtWaehlbar)
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileInt(kProfilAbschnitt, kProfilSchluessel, IsChecked() ? 1 : 0);
    return nAntwort;
}
