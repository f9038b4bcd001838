// The file open and save dialog on the toolkit's file chooser. Callers fill m_ofn as the framework
// knows it: the file types as pairs of description and pattern ending in an empty string, the
// selected type (from 1), the initial folder, the default extension, the title and the flags.
// Paths go in and come out in the program's form, with backslashes.
#pragma once

#include "platform/ui/CommonDialog.h"

#include <functional>
#include <optional>
#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

struct OPENFILENAMEA
{
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCTSTR lpstrFilter;
    LPTSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPTSTR lpstrFile;
    DWORD nMaxFile;
    LPTSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCTSTR lpstrInitialDir;
    LPCTSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCTSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCTSTR lpTemplateName;
};
using OPENFILENAME = OPENFILENAMEA;

// One entry of a file-type list.
struct CFileType
{
    CString strDescription;
    CString strPattern; // one or more patterns separated by semicolons
};

// A picture button under the chooser that chooses one of its file types.
struct CFileTypeButton
{
    UINT nBitmapId = 0; // the language library's picture
    int nTypeIndex = 0; // from 0
};

// What the chooser is asked to show, and what it answers. Below the chooser there may be a row of
// picture buttons for the file types and a check box, whose state comes back with the answer.
struct CFileChooserRequest
{
    BOOL bOpen = TRUE;
    CString strTitle;
    CString strFolder; // a file-system path
    CString strFileName;
    std::vector<CFileType> types;
    int nTypeIndex = 0; // from 0
    CString strTypeButtonsLabel;
    std::vector<CFileTypeButton> typeButtons;
    // The pictures framing the button of the chosen type and those of the others; a button's own
    // picture goes inside, 2 pixels in. Unframed when 0.
    UINT nSelectedFrameId = 0;
    UINT nOtherFrameId = 0;
    CString strCheckBox; // no check box when empty
    bool bChecked = false;
    // With the check box ticked, a button of a type from nStandardFrom on opens that type's
    // standard file (strStandardName, a dot and the type's first extension) when the chooser's
    // folder holds it. None when the name is empty.
    CString strStandardName;
    int nStandardFrom = 0;
};
struct CFileChooserAnswer
{
    CString strPath; // a file-system path
    int nTypeIndex = 0;
    bool bChecked = false;
};

class CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter is in the framework's form "description|pattern|...||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // Shows the chooser until a name is accepted (IDOK) or the user cancels (IDCANCEL). A name
    // without extension gets the default extension; the chosen name is then checked against the
    // flags and by OnFileNameOK, and the chooser comes back with it when a check fails.
    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    // The pairs of a list in m_ofn's form: description and pattern, each ended by a NUL, the list by
    // an empty string.
    static std::vector<CFileType> ParseFileTypes(LPCTSTR lpstrFilter);

    // Replaces the toolkit's chooser, for tests: answers nullopt for Cancel.
    using Chooser = std::function<std::optional<CFileChooserAnswer>(const CFileChooserRequest&)>;
    static void SetChooser(Chooser chooser);

    OPENFILENAME m_ofn{};

    // The state of the check box under the chooser, as the user left it at OK.
    bool IsChecked() const { return m_bChecked; }
    // The standard file a type button opens in the folder (a file-system path) while the check box
    // is ticked; empty when the type has none or the folder does not hold it.
    static CString StandardFile(const CFileChooserRequest& request, int nTypeIndex, const CString& strFolder);

protected:
    // The row of picture buttons, with its label, and the check box shown under the chooser.
    void SetTypeButtons(const CString& label, std::vector<CFileTypeButton> buttons, UINT nSelectedFrameId = 0,
                        UINT nOtherFrameId = 0);
    void SetCheckBox(const CString& text, bool bChecked);
    void SetStandardFile(const CString& name, int nFromType);

    // Called with the accepted name in m_ofn; TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK();
    // Called when the user's type (m_ofn.nFilterIndex) is known, before the name is checked.
    virtual void OnTypeChange();

private:
    CFileChooserRequest MakeRequest() const;
    // Puts the chooser's answer into m_ofn: the path in the program's form, its name and
    // extension offsets, and the default extension where the name has none.
    void StoreAnswer(const CFileChooserAnswer& answer);
    // The framework's own checks of the stored name; false shows why and asks again.
    bool CheckStoredName() const;

    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    TCHAR m_szFileName[_MAX_PATH]{};
    TCHAR m_szFileTitle[64]{};
    CString m_strTypeButtonsLabel;
    std::vector<CFileTypeButton> m_TypeButtons;
    UINT m_nSelectedFrameId = 0;
    UINT m_nOtherFrameId = 0;
    CString m_strCheckBox;
    bool m_bChecked = false;
    CString m_strStandardName;
    int m_nStandardFrom = 0;
};
