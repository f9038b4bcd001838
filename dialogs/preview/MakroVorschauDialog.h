// CMakroVorschauDialog: the preview choice of a macro file from one folder: every file with the
// extension that loads is shown by its name up to the first dot, with the macro's drawing (the
// edges of its graphic objects) as its picture and the macro's own preview text written over it.
// The macro choosers say which folder and extension and how a file loads.
#pragma once

#include "dialogs/preview/VorschauDialog.h"

#include <vector>

class CMakroVorschauDialog : public CVorschauDialog
{
public:
    explicit CMakroVorschauDialog(UINT nTitleId, CWnd* pParentWnd = nullptr);

    // The folder (with its closing backslash) and the extension without the dot.
    void SetOrdner(const CString& ordner, const CString& extension);

    // Lists the folder's files with the extension, by name; a derived chooser may drop some.
    virtual void ListFiles();
    // The macro in the file; null when it does not load.
    virtual CRefPointer<CRefObject> LoadMakro(const CString& pfad) = 0;

    // The path of the chosen preview; empty when none.
    CString GetSelectedPath() const;
    // A fresh copy of the chosen macro for the caller; null when none was chosen.
    CRefPointer<CRefObject> LoadSelected();
    const std::vector<CString>& GetFiles() const { return m_Files; }

    bool FillSlot(int nSlot) override;
    BOOL OnInitDialog() override;

protected:
    std::vector<CString> m_Files;

private:
    CString m_Ordner;
    CString m_Extension;
};
