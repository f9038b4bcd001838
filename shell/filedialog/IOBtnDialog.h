// CIOBtnDialog: the open and save dialog of macro files that come in several kinds (the dormer
// macros). A save offers only the kind's own type (and "All Files") and refuses the extensions of
// the other kinds. Under the open chooser a row of picture buttons selects the file type, and a check box
// "Load standard dormer window" keeps its state in the profile (section "Settings", key "LadeGaupenart");
// while it is ticked, a kind's button opens that kind's standard file ("DEFAULT." and its extension) at once
// when the folder shown holds it. The template of the language library gives the pictures (the
// buttons' captions name them), the row's label and the check box's text.
#pragma once

#include "shell/filedialog/IODialog.h"

#include <vector>

class CIOBtnDialog : public CIODialog
{
public:
    // A file type of a kind, with the template's button that chooses it.
    struct STypKnopf
    {
        UINT nTypeId;
        int nButtonId;
        int nArt;
    };

    // nTemplateId 0: a save dialog, without buttons.
    CIOBtnDialog(UINT nTemplateId, UINT nTitleId, LPCTSTR lpszInitialFolder, CWnd* pParentWnd = nullptr);

    // Open: the types in order, each with its button; a type whose button the template lacks is
    // offered in the type list only; the check box is shown when nArt is not 0. Save: only the type
    // of kind nArt, the first extensions of the others refused. bAlleDateien adds "All Files" (with
    // its button). The number of types handed to the chooser.
    int SetTypeButtons(int nArt, BOOL bAlleDateien, const std::vector<STypKnopf>& typen);

    // The check box's state is stored when the user confirms a file.
    INT_PTR DoModal() override;

    static constexpr LPCTSTR kProfilAbschnitt = "Settings";
    static constexpr LPCTSTR kProfilSchluessel = "LadeGaupenart";
    static constexpr LPCTSTR kStandardName = "DEFAULT";

private:
    int SetSaveTypes(int nArt, BOOL bAlleDateien, const std::vector<STypKnopf>& typen);

    UINT m_nTemplateId;
    // The check box is shown (an open dialog that lets the kind be chosen).
    bool m_bArtWaehlbar = false;
};
