// CPropertyPfade: the path page of the general settings: the data folders of Pfade.ini, each of
// which the user may point at another existing folder. A folder chosen is written to Pfade.ini at
// once, also when the sheet is cancelled afterwards; the page stores nothing when it is left.
#pragma once

#include "dialogs/settings/PropTamrol.h"

#include <array>

class CPropertyPfade : public CPropTamrol
{
public:
    // A row: its name, its folder kind and its key in section "Pfade".
    struct SZeile
    {
        UINT nNameId;
        int nKind;
        const char* pszKey;
    };
    static const std::array<SZeile, 13> kZeilen;

    CPropertyPfade();

    BOOL OnInitDialog() override;
    // The chosen folder for the selected row: refused when it does not exist or is the program or
    // the data folder, else written to Pfade.ini and shown.
    void TakeFolder(CString folder);

protected:
    void OnBrowse();
    // The folder the user chooses in the tree, with its closing backslash; empty when cancelled.
    virtual CString ChooseFolder();
    DECLARE_MESSAGE_MAP()

private:
    CString m_ProgramFolder;
    CString m_DataFolder;
};
