#include "platform/ui/PropertySheet.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WxBridge.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
wxNotebook* Book(const CWnd* pSheet)
{
    return static_cast<wxNotebook*>(TamWxChildHost(pSheet));
}
} // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

// ---- CPropertyPage

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate), m_nIDCaption(nIDCaption)
{
}

CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->RemovePage(this);
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_hWnd)
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// A page's OK and Cancel are the sheet's: they neither check nor end anything themselves.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->UpdateApply();
}

void CPropertyPage::CancelToClose()
{
    if (m_pSheet && m_pSheet->m_hWnd)
    {
        m_pSheet->SetDlgItemText(IDOK, AfxLoadFrameworkString(AFX_IDS_PS_CLOSE, "Close"));
        if (CWnd* pCancel = m_pSheet->GetDlgItem(IDCANCEL))
            pCancel->EnableWindow(FALSE);
    }
}

CString CPropertyPage::GetCaption() const
{
    CString caption;
    if (m_nIDCaption && caption.LoadString(m_nIDCaption))
        return caption;
    const std::optional<CDialogTemplate> t = GetTemplate();
    return t ? t->strCaption : caption;
}

// ---- CPropertySheet

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage)
{
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
        DestroyWindow();
    for (CPropertyPage* pPage : m_pages)
        pPage->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    if (m_hWnd)
        Book(this)->AddPage(new wxPanel(Book(this)), TamToWx(pPage->GetCaption()));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    const int nPage = GetPageIndex(pPage);
    if (nPage < 0)
        return;
    if (m_hWnd)
    {
        if (pPage->m_hWnd)
            pPage->DestroyWindow();
        Book(this)->DeletePage(static_cast<size_t>(nPage));
        m_nActive = Book(this)->GetSelection();
    }
    pPage->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

int CPropertySheet::GetActiveIndex() const
{
    return m_hWnd ? m_nActive : static_cast<int>(m_nStartPage);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (!m_hWnd)
    {
        m_nStartPage = static_cast<UINT>(std::max(nPage, 0));
        return TRUE;
    }
    if (!EnterPage(nPage))
        return FALSE;
    Book(this)->ChangeSelection(static_cast<size_t>(nPage));
    return TRUE;
}

bool CPropertySheet::EnterPage(int nPage)
{
    if (!GetPage(nPage) || nPage == m_nActive)
        return false;
    if (CPropertyPage* pOld = GetActivePage(); pOld && !pOld->OnKillActive())
        return false;
    return ShowPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText)
{
    m_strCaption = lpszText;
    if (m_hWnd)
        SetWindowText(lpszText);
}

// Makes the page the active one, creating it the first time; a page that refuses to become active
// leaves the sheet where it was. The tab row is left to the caller.
bool CPropertySheet::ShowPage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    wxNotebook* pBook = Book(this);
    auto* pHolder = static_cast<wxWindow*>(pBook->GetPage(static_cast<size_t>(nPage)));
    if (!pPage->m_hWnd)
    {
        std::optional<CDialogTemplate> t = pPage->GetTemplate();
        if (!t)
            return false;
        t->style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_VISIBLE)) | WS_CHILD;
        t->x = t->y = 0;
        // The page lives in its tab's holder; its messages still come to the page object.
        TamSetWxChildHost(this, pHolder);
        const BOOL bBuilt = pPage->CreateIndirect(*t, this);
        TamSetWxChildHost(this, pBook);
        if (!bBuilt)
            return false;
    }
    if (!pPage->OnSetActive())
        return false;
    m_nActive = nPage;
    pPage->ShowWindow(SW_SHOW);
    return true;
}

bool CPropertySheet::ActivatePage(int nPage)
{
    if (!ShowPage(nPage))
        return false;
    Book(this)->ChangeSelection(static_cast<size_t>(nPage));
    return true;
}

BOOL CPropertySheet::Build(CWnd* pParentWnd, DWORD dwStyle)
{
    if (m_hWnd || m_pages.empty())
        return FALSE;
    m_bEnded = false;
    m_nResult = -1;
    if (!CWnd::Create(nullptr, m_strCaption, dwStyle & ~WS_VISIBLE, CRect(0, 0, 0, 0),
                      pParentWnd ? pParentWnd : m_pParentWnd, 0))
        return FALSE;
    const int nStart = std::min(static_cast<int>(m_nStartPage), GetPageCount() - 1);
    if (!ActivatePage(nStart) && !ActivatePage(0))
    {
        DestroyWindow();
        return FALSE;
    }
    // Every page is made once so that the sheet takes the size of the largest one.
    wxWindow* pWindow = TamWxWindow(this);
    pWindow->GetSizer()->SetSizeHints(pWindow);
    pWindow->Layout();
    UpdateApply();
    return TRUE;
}

BOOL CPropertySheet::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pParent = cs.pParent ? TamWxChildHost(cs.pParent) : nullptr;
    auto* pDialog =
        new wxDialog(pParent ? wxGetTopLevelParent(pParent) : nullptr, wxID_ANY, TamToWx(cs.lpszName),
                     wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    pDialog->Show(false);
    auto* pBook = new wxNotebook(pDialog, wxID_ANY);
    for (CPropertyPage* pPage : m_pages)
    {
        auto* pHolder = new wxPanel(pBook);
        // The holder is as large as the page's template so that the sheet fits every page.
        if (std::optional<CDialogTemplate> t = pPage->GetTemplate())
        {
            const CSize size = CDialog::GetTemplateSize(*t);
            pHolder->SetMinSize(wxSize(size.cx, size.cy));
        }
        pBook->AddPage(pHolder, TamToWx(pPage->GetCaption()));
    }
    pBook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING,
                [this](wxBookCtrlEvent& e)
                {
                    // A clicked tab asks the pages as SetActivePage does; the toolkit then
                    // switches the tab itself. Switching it from inside its own event is undone
                    // when the event returns vetoed.
                    if (e.GetSelection() == wxNOT_FOUND || e.GetSelection() == m_nActive)
                        return;
                    if (!EnterPage(e.GetSelection()))
                        e.Veto();
                });
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto addButton = [&](UINT nID, const CString& text)
    {
        auto* pButton = new wxButton(pDialog, wxID_ANY, TamToWx(text));
        pButton->Bind(wxEVT_BUTTON, [this, nID](wxCommandEvent&) { PressButton(nID); });
        pButton->SetClientData(nullptr);
        pButtons->Add(pButton, 0, wxLEFT, 6);
        return pButton;
    };
    auto* pOK = addButton(IDOK, AfxLoadFrameworkString(AFX_IDS_PS_OK, "OK"));
    pOK->SetDefault();
    pOK->SetName("ok");
    addButton(IDCANCEL, AfxLoadFrameworkString(AFX_IDS_PS_CANCEL, "Cancel"))->SetName("cancel");
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        addButton(ID_APPLY_NOW, AfxLoadFrameworkString(AFX_IDS_PS_APPLY_NOW, "&Apply"))->SetName("apply");
    if (m_psh.dwFlags & PSH_HASHELP)
        addButton(ID_HELP, AfxLoadFrameworkString(AFX_IDS_PS_HELP, "Help"));
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pBook, 1, wxEXPAND | wxALL, 6);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    pDialog->SetSizer(pMain);
    pDialog->Bind(wxEVT_CHAR_HOOK,
                  [this](wxKeyEvent& e)
                  {
                      if (e.GetKeyCode() == WXK_ESCAPE)
                          PressButton(IDCANCEL);
                      else if (e.GetKeyCode() == WXK_RETURN && !e.HasAnyModifiers())
                          PressButton(IDOK);
                      else
                          e.Skip();
                  });
    TamAttachWx(this, pDialog);
    TamSetWxChildHost(this, pBook);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    m_bModal = true;
    if (!Build(m_pParentWnd ? m_pParentWnd : AfxGetMainWnd(), WS_POPUP | WS_CAPTION | WS_SYSMENU))
        return -1;
    auto* pDialog = static_cast<wxDialog*>(TamWxWindow(this));
    pDialog->CentreOnParent();
    if (!m_bEnded)
        pDialog->ShowModal();
    const INT_PTR nResult = m_nResult;
    DestroyWindow();
    return nResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    m_bModal = false;
    if (!Build(pParentWnd, dwStyle))
        return FALSE;
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_nResult = nEndID;
    m_bEnded = true;
    auto* pDialog = dynamic_cast<wxDialog*>(TamWxWindow(this));
    if (pDialog && pDialog->IsModal())
        pDialog->EndModal(nEndID);
    else if (!m_bModal)
        DestroyWindow();
}

BOOL CPropertySheet::ApplyAll()
{
    // The active page checks its data first; then every page that was changed applies.
    if (CPropertyPage* pActive = GetActivePage(); pActive && !pActive->OnKillActive())
        return FALSE;
    for (CPropertyPage* pPage : m_pages)
        if (pPage->m_hWnd && pPage->m_bModified)
        {
            if (!pPage->OnApply())
            {
                SetActivePage(pPage);
                return FALSE;
            }
            pPage->m_bModified = FALSE;
        }
    UpdateApply();
    return TRUE;
}

void CPropertySheet::PressButton(UINT nButton)
{
    if (!m_hWnd)
        return;
    switch (nButton)
    {
    case IDOK:
        if (ApplyAll())
            EndDialog(IDOK);
        break;
    case IDCANCEL:
        if (CPropertyPage* pActive = GetActivePage(); pActive && !pActive->OnQueryCancel())
            break;
        for (CPropertyPage* pPage : m_pages)
            if (pPage->m_hWnd)
                pPage->OnReset();
        EndDialog(IDCANCEL);
        break;
    case ID_APPLY_NOW:
        if (ApplyAll())
            if (CPropertyPage* pActive = GetActivePage())
                pActive->OnSetActive();
        break;
    case ID_HELP:
        if (CPropertyPage* pActive = GetActivePage())
            pActive->SendMessage(WM_COMMAND, ID_HELP, 0);
        break;
    default:
        break;
    }
}

namespace
{
// The toolkit's button of a sheet's button id; null for another id or a sheet without window.
wxWindow* SheetButton(const CPropertySheet& sheet, UINT nButton)
{
    const char* pszName = nButton == IDOK           ? "ok"
                          : nButton == IDCANCEL     ? "cancel"
                          : nButton == ID_APPLY_NOW ? "apply"
                                                    : nullptr;
    wxWindow* pWindow = pszName ? TamWxWindow(&sheet) : nullptr;
    return pWindow ? pWindow->FindWindow(pszName) : nullptr;
}
} // namespace

BOOL CPropertySheet::ShowButton(UINT nButton, BOOL bShow)
{
    wxWindow* pButton = SheetButton(*this, nButton);
    if (!pButton)
        return FALSE;
    pButton->Show(bShow != FALSE);
    return TRUE;
}

BOOL CPropertySheet::IsButtonShown(UINT nButton) const
{
    const wxWindow* pButton = SheetButton(*this, nButton);
    return pButton && pButton->IsShown();
}

void CPropertySheet::UpdateApply()
{
    wxWindow* pWindow = TamWxWindow(this);
    wxWindow* pApply = pWindow ? pWindow->FindWindow("apply") : nullptr;
    if (pApply)
        pApply->Enable(
            std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_bModified; }));
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID == IDOK || nID == IDCANCEL || nID == ID_APPLY_NOW || nID == ID_HELP)
    {
        PressButton(nID);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
    {
        PressButton(IDCANCEL);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
