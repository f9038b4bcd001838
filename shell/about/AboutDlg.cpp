/*
 * Fills the about box from the program's constants and from a build number that the loaded
 * language library may export. A caller can add a build text and a picture id; the constructor
 * only stores them, and OnInitDialog puts them into the controls.
 */
#include "shell/about/AboutDlg.h"

#include "platform/base/MessageBox.h"
#include "platform/res/Library.h"
#include "sprache/common/ids/ShellIds.h"

namespace
{
constexpr LPCTSTR kReleaseDate = "März 2005";
constexpr LPCTSTR kVersionText = "Version 20.1.512 ";
constexpr LPCTSTR kBuildNumber = "00244";

using BuildNumberExport = int (*)(char**);

} // namespace

CString AboutBuildText()
{
    CString text = CString("Build-Nr: ") + kBuildNumber;
    // Looked up each time: the library in force may have changed.
    const auto pExport =
        reinterpret_cast<BuildNumberExport>(GetProcAddress(AfxGetResourceHandle(), "GetDll_BuildNumber"));
    char* pszLibrary = nullptr;
    // A missing export, a nonzero result or a null string leaves the program's number alone; a
    // library answering "00251" would give "Build-Nr: 00244:00251".
    if (pExport && pExport(&pszLibrary) == 0 && pszLibrary)
    {
        text += CString(":") + pszLibrary;
        delete[] pszLibrary;
    }
    return text;
}

CAboutDlg::CAboutDlg(CWnd* pParentWnd, const CString& strBuildText, UINT nBild)
    : CDialog(IDD, pParentWnd), m_strBuildText(strBuildText), m_nBild(nBild)
{
}

UINT CAboutDlg::BildDerSprache(const CString& strEndung)
{
    if (strEndung.IsEmpty())
        return IDB_ABOUT;
    // The 0 for other suffixes means no picture, and OnInitDialog then hides the frame.
    return strEndung == "E" ? IDB_ABOUT_E : 0;
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_BUILD_TEXT, m_strBuildText);
    // The picture's frame stands at the top left, 80 by 120 pixels; without a picture it is hidden.
    if (m_Bild.SubclassDlgItem(IDC_ABOUT_PICTURE, this))
    {
        m_Bild.SetBild(m_nBild);
        m_Bild.ShowWindow(m_nBild ? SW_SHOW : SW_HIDE);
    }
    SetDlgItemText(IDC_ABOUT_PROGRAM, AfxGetAppName());
    SetDlgItemText(IDC_ABOUT_DATE, kReleaseDate);
    SetDlgItemText(IDC_ABOUT_VERSION, kVersionText);
    SetDlgItemText(IDC_ABOUT_BUILD, AboutBuildText());
    return TRUE;
}
