// Property sheets: pages (dialogs of child templates) behind tabs, with OK, Cancel, Apply and
// Help. A page is asked before it is left (OnKillActive) and may refuse; Apply is enabled while a
// page is marked modified and applies those pages.
#pragma once

#include "platform/ui/Dialog.h"

#include <vector>

constexpr DWORD PSH_HASHELP = 0x0200;
constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr UINT ID_HELP = 0xE146;

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    // A page that ends before its sheet (a member of a sheet class) leaves the sheet.
    ~CPropertyPage() override;

    virtual BOOL OnSetActive();
    // FALSE keeps the page: its data did not pass the checks (by default UpdateData decides).
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;

    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void CancelToClose();
    CString GetCaption() const;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    UINT m_nIDCaption = 0;
    BOOL m_bModified = FALSE;
};

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(CPropertyPage* pPage) const;
    // Leaves the active page only when it agrees; answers whether the page changed.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText);

    virtual INT_PTR DoModal();
    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    // Presses a button of the sheet: IDOK, IDCANCEL, ID_APPLY_NOW or ID_HELP.
    void PressButton(UINT nButton);
    // Shows or hides the button IDOK, IDCANCEL or ID_APPLY_NOW of the sheet's window (a hidden OK
    // is still pressed by Enter); FALSE when there is no such button.
    BOOL ShowButton(UINT nButton, BOOL bShow);
    BOOL IsButtonShown(UINT nButton) const;
    void EndDialog(int nEndID);

    struct PROPSHEETHEADER
    {
        DWORD dwFlags = 0;
    } m_psh;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertyPage;
    BOOL Build(CWnd* pParentWnd, DWORD dwStyle);
    // The page becomes the active one with its tab; EnterPage asks the active page to be left first.
    bool ActivatePage(int nPage);
    bool EnterPage(int nPage);
    bool ShowPage(int nPage);
    BOOL ApplyAll();
    void UpdateApply();

    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    UINT m_nStartPage = 0;
    INT_PTR m_nResult = -1;
    bool m_bModal = false;
    bool m_bEnded = false;
};
