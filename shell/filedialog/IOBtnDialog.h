// CIOBtnDialog: the open dialog of macro files that come in several kinds (the dormer macros). Under
// the chooser a row of picture buttons selects the file type, and a check box "Load standard dormer
// window" keeps its state in the profile (section "Settings", key "LadeGaupenart"); while it is
// ticked, a kind's button opens that kind's standard file ("DEFAULT." and its extension) at once
// when the folder shown holds it. The template of the language library gives the pictures (the
// buttons' captions name them), the row's label and the check box's text.
#pragma once

#include "shell/filedialog/IODialog.h"

#include <vector>

class CIOBtnDialog : public CIODialog
{
public:
    // A file type with the template's button that chooses it.
    struct STypKnopf
    {
        UINT nTypeId;
        int nButtonId;
    };

    CIOBtnDialog(UINT nTemplateId, UINT nTitleId, LPCTSTR lpszInitialFolder, CWnd* pParentWnd = nullptr);

    // The types in order, each with its button, "All Files" with them; a type whose button the
    // template lacks is offered in the type list only. The number of types handed to the chooser.
    int SetTypeButtons(const std::vector<STypKnopf>& typen);

    // The check box's state is stored when the user confirms a file.
    INT_PTR DoModal() override;

    static constexpr LPCTSTR kProfilAbschnitt = "Settings";
    static constexpr LPCTSTR kProfilSchluessel = "LadeGaupenart";
    static constexpr LPCTSTR kStandardName = "DEFAULT";

private:
    UINT m_nTemplateId;
};
