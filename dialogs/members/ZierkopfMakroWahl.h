// The chooser of decorative-end macro files with their outlines as previews ("Load profile
// macro"): the files of the shape's extension in the folder of profile macros. CZierkopfMakroDialoge
// answers the decorative ends' Load and Save with that folder and this chooser; the main program
// installs it.
#pragma once

#include "dialogs/preview/MakroVorschauDialog.h"
#include "model/macros/ZierkopfMakro.h"

class CZierkopfMakroVorschauDialog : public CMakroVorschauDialog
{
public:
    // The files of the shape type's extension (0 to 4) in the folder, with its closing separator.
    CZierkopfMakroVorschauDialog(int nFormTyp, const CString& strOrdner, CWnd* pParentWnd = nullptr);

    CRefPointer<CRefObject> LoadMakro(const CString& pfad) override;
    // The chosen macro, read anew; null when none was chosen or it no longer loads.
    CRefPointer<CZierkopfMakro> GetZierkopfMakro();
};

class CZierkopfMakroDialoge : public CZierkopfMakroWahl
{
public:
    // The folder of the folder settings for profile macros.
    CString GetOrdner() const override;
    // The chooser, modal over the main window.
    CRefPointer<CZierkopfMakro> Waehle(int nFormTyp) override;
};
