// The choosers of window and door macro files with their previews, on the folders the folder
// settings name for window macros (".taf") and door macros (".tat"). The window chooser lists only
// the macros of the kind asked for: wall windows or roof windows.
#pragma once

#include "dialogs/preview/MakroVorschauDialog.h"

class CFensterMakro;
class CTuerMakro;

class CFensterMakroVorschauDialog : public CMakroVorschauDialog
{
public:
    // nWandFenster: 1 for wall-window macros, 0 for roof-window macros.
    explicit CFensterMakroVorschauDialog(int nWandFenster, CWnd* pParentWnd = nullptr);

    // The folder's files without the macros of the other kind; a file that cannot be read stays
    // until the base drops it.
    void ListFiles() override;
    CRefPointer<CRefObject> LoadMakro(const CString& pfad) override;
    // The chosen macro, read anew; null when none was chosen.
    CRefPointer<CFensterMakro> GetFensterMakro();

private:
    int m_nWandFenster;
};

class CTuerMakroVorschauDialog : public CMakroVorschauDialog
{
public:
    explicit CTuerMakroVorschauDialog(CWnd* pParentWnd = nullptr);

    CRefPointer<CRefObject> LoadMakro(const CString& pfad) override;
    CRefPointer<CTuerMakro> GetTuerMakro();
};
