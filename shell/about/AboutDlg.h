// CAboutDlg: the program's name, the release date, version and build numbers of the program and of
// the loaded language library; for a program that gives them, its build's date and time and a
// picture of the language library drawn at its top left.
#pragma once

#include "dialogs/controls/BildVorschau.h"
#include "platform/ui/Dialog.h"
#include "sprache/common/ids/ShellIds.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ABOUTBOX;

    // nBild 0: no picture.
    explicit CAboutDlg(CWnd* pParentWnd = nullptr, const CString& strBuildText = CString(), UINT nBild = 0);
    BOOL OnInitDialog() override;

    // The picture of a language library by its suffix: the German's and the English one's; none for
    // the others.
    static UINT BildDerSprache(const CString& strEndung);
    UINT GetBild() const { return m_Bild.GetBild(); }

private:
    CString m_strBuildText;
    UINT m_nBild;
    CBildVorschau m_Bild;
};

// "Build-Nr: " and the program's build number, with ":" and the language library's when it tells
// its own.
CString AboutBuildText();
