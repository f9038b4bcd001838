#include "platform/ui/Dialog.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/res/DialogInitData.h"
#include "platform/res/Resource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <map>

namespace
{
// Messages that add a dialog init entry to a combo box or a list box (the first is the
// resource compiler's form).
constexpr UINT kInitAddToCombo = 0x0403;
constexpr UINT kComboAddString = 0x0143;
constexpr UINT kListAddString = 0x0180;

int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

// The dialog's font: the template's size in the toolkit's own face (the faces that templates
// name are not installed), the system's dialog font when the template names none.
wxFont DialogFont(const CDialogTemplate& t)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (t.nPointSize > 0)
        font.SetPointSize(t.nPointSize);
    if (t.nWeight >= 600)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    if (t.bItalic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    return font;
}

// The base units as the system computes them: the average width of the letters and the height
// of the font, measured once a font: a measurement sets up a device context of the screen.
CSize BaseUnits(const wxFont& font)
{
    static std::map<wxString, CSize> measured;
    const wxString key = font.GetNativeFontInfoDesc();
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    wxScreenDC dc;
    dc.SetFont(font);
    const wxSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return measured.emplace(key, CSize((letters.x / 26 + 1) / 2, letters.y)).first->second;
}

} // namespace

int TamDialogUnitsDown(const wxFont& font, int nUnits)
{
    return MulDiv(nUnits, BaseUnits(font).cy, 8);
}

namespace
{
// The key of the toolkit's event as a key message to the control with the focus, shown to the
// dialog first; true when the dialog kept it.
bool PreTranslateKey(CDialog& dialog, const wxKeyEvent& event)
{
    TamNoteKeyEvent(event);
    const UINT vk = TamVirtualKey(event);
    if (!vk)
        return false;
    const CWnd* pFocus = CWnd::GetFocus();
    MSG msg{pFocus ? pFocus->m_hWnd : dialog.m_hWnd, event.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, vk,
            TamKeyFlags(event, false)};
    return dialog.PreTranslateMessage(&msg) != FALSE;
}

// Tab and Enter go to a focused control that asks for all keys, not to the dialog.
bool FocusWantsKey(const wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    if (nKey != WXK_TAB && nKey != WXK_RETURN && nKey != WXK_NUMPAD_ENTER)
        return false;
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus && (pFocus->SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS) != 0;
}

bool IsTabStop(const CWnd* pWnd)
{
    return (pWnd->GetStyle() & WS_TABSTOP) && pWnd->IsWindowVisible() && pWnd->IsWindowEnabled();
}

// While a modal dialog runs, its owner's activation raises the dialog again: a window manager that
// maps the owner only after its dialog (the first-steps dialog at start-up) stacks the owner on
// top, and the user would face a frame that takes no input.
class COwnerActivation
{
public:
    explicit COwnerActivation(wxDialog& dialog) : m_Dialog(dialog), m_pOwner(dialog.GetParent())
    {
        if (m_pOwner)
            m_pOwner->Bind(wxEVT_ACTIVATE, &COwnerActivation::OnActivate, this);
    }
    ~COwnerActivation()
    {
        if (m_pOwner)
            m_pOwner->Unbind(wxEVT_ACTIVATE, &COwnerActivation::OnActivate, this);
    }
    COwnerActivation(const COwnerActivation&) = delete;
    COwnerActivation& operator=(const COwnerActivation&) = delete;

private:
    void OnActivate(wxActivateEvent& event)
    {
        if (event.GetActive() && m_Dialog.IsShown())
            m_Dialog.Raise();
        event.Skip();
    }

    wxDialog& m_Dialog;
    wxWindow* m_pOwner;
};

// While a modal dialog runs, no key reaches its owner's windows. The toolkit shows the dialog, and
// grabs the keys for it, only once the window manager has answered; keys typed right after the
// command that opened it would meanwhile reach the owner's focused window (a sheet, whose Enter ends
// the tool that is waiting for the dialog's answer).
class COwnerKeysHeldOff : public wxEventFilter
{
public:
    explicit COwnerKeysHeldOff(wxDialog& dialog) : m_pOwner(dialog.GetParent())
    {
        if (m_pOwner)
            wxEvtHandler::AddFilter(this);
    }
    ~COwnerKeysHeldOff() override
    {
        if (m_pOwner)
            wxEvtHandler::RemoveFilter(this);
    }
    COwnerKeysHeldOff(const COwnerKeysHeldOff&) = delete;
    COwnerKeysHeldOff& operator=(const COwnerKeysHeldOff&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP && type != wxEVT_CHAR && type != wxEVT_CHAR_HOOK)
            return Event_Skip;
        const auto* pTarget = dynamic_cast<wxWindow*>(event.GetEventObject());
        return pTarget && IsOwnersWindow(*pTarget) ? Event_Processed : Event_Skip;
    }

private:
    // The owner, its windows and those of the windows that own it; a dialog the modal dialog opens is
    // not among them.
    bool IsOwnersWindow(const wxWindow& window) const
    {
        const wxWindow* pTop = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
        for (const wxWindow* pOwner = m_pOwner; pOwner; pOwner = pOwner->GetParent())
            if (pTop == pOwner || pTop == wxGetTopLevelParent(const_cast<wxWindow*>(pOwner)))
                return true;
        return false;
    }

    wxWindow* m_pOwner;
};

// The toolkit keeps a top-level window's position from the manager's notices; the manager puts a
// window without frame into its own frame and places that, and when its notice of the reparenting is
// read before the frame stands at its place, the toolkit keeps the frame's corner of that moment
// (the screen's corner) while the window stands at its point. Once the window is mapped, its true
// place is asked of the display server and made the toolkit's, so that a later resize or a rectangle
// read back does not start from the stale corner.
int TakeTruePlaceWhenMapped(void* pWidget, void* /*pEvent*/, void* pData)
{
    auto* pWindow = static_cast<wxWindow*>(pData);
    int x = 0, y = 0;
    if (void* pDrawingWindow = TamToolkit()->widgetGetWindow(pWidget);
        pDrawingWindow && TamToolkit()->windowGetOrigin(pDrawingWindow, &x, &y))
        if (pWindow->GetPosition() != wxPoint(x, y))
            pWindow->Move(x, y);
    return 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
TAM_ON_WM(WM_INITDIALOG, return self->OnInitDialog();)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // The window goes while the control objects that live in it still exist.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::InitModalIndirect(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    m_pTemplate = std::make_unique<CDialogTemplate>(dialogTemplate);
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return TRUE;
}

std::optional<CDialogTemplate> CDialog::GetTemplate() const
{
    if (m_pTemplate)
        return *m_pTemplate;
    return m_lpszTemplateName ? CDialogTemplate::Load(m_lpszTemplateName) : std::nullopt;
}

INT_PTR CDialog::DoModal()
{
    const std::optional<CDialogTemplate> dialogTemplate = GetTemplate();
    if (!dialogTemplate || m_hWnd)
        return -1;
    CWnd* pParent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!BuildFromTemplate(*dialogTemplate, pParent, true))
        return -1;
    // EndDialog may have come from OnInitDialog already.
    if (!m_bEnded)
    {
        auto& dialog = *static_cast<wxDialog*>(TamWxWindow(this));
        const COwnerActivation ownerActivation(dialog);
        const COwnerKeysHeldOff ownerKeys(dialog);
        dialog.ShowModal();
    }
    const INT_PTR nResult = m_nModalResult;
    DestroyWindow();
    return nResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName) && !m_nIDHelp)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    m_lpszTemplateName = lpszTemplateName;
    const std::optional<CDialogTemplate> loaded = CDialogTemplate::Load(lpszTemplateName);
    return loaded && CreateIndirect(*loaded, pParentWnd);
}

BOOL CDialog::CreateIndirect(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    if (m_hWnd || !BuildFromTemplate(dialogTemplate, pParentWnd ? pParentWnd : m_pParentWnd, false))
        return FALSE;
    if (dialogTemplate.style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::BuildFromTemplate(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd, bool bModal)
{
    m_pTemplate = std::make_unique<CDialogTemplate>(dialogTemplate);
    m_bModal = bModal;
    m_bEnded = false;
    m_nModalResult = -1;
    m_nDefID = 0;
    // Shown by the caller once the controls are in place and initialised.
    const DWORD style = dialogTemplate.style & ~WS_VISIBLE;
    if (!CWnd::Create(nullptr, dialogTemplate.strCaption, style, CRect(0, 0, 0, 0), pParentWnd, 0))
        return FALSE;
    CreateControls();
    if (m_lpszTemplateName)
        if (std::optional<CDialogInitData> init = CDialogInitData::Load(m_lpszTemplateName))
            for (const CDialogInitData::Entry& entry : init->entries)
            {
                CWnd* pItem = GetDlgItem(static_cast<int>(entry.nControlID));
                auto* pCombo = dynamic_cast<CComboBox*>(pItem);
                auto* pList = dynamic_cast<CListBox*>(pItem);
                if (pCombo && (entry.nMessage == kInitAddToCombo || entry.nMessage == kComboAddString))
                    pCombo->AddString(entry.strText);
                else if (pList && entry.nMessage == kListAddString)
                    pList->AddString(entry.strText);
            }
    if (SendMessage(WM_INITDIALOG) && !m_bEnded)
        GotoDlgCtrl(FirstTabStop());
    return m_hWnd != nullptr;
}

BOOL CDialog::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pParent = cs.pParent ? TamWxChildHost(cs.pParent) : nullptr;
    const CDialogTemplate& t = *m_pTemplate;
    wxWindow* pWindow = nullptr;
    if (cs.style & WS_CHILD)
    {
        if (!pParent)
            return FALSE;
        pWindow = new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        // The toolkit hands a key to the windows round the focus, from the inside out, before the
        // focused control: a dialog inside another window sees it there too.
        pWindow->Bind(wxEVT_CHAR_HOOK,
                      [this](wxKeyEvent& e)
                      {
                          if (!PreTranslateKey(*this, e))
                              e.Skip();
                      });
    }
    else
    {
        // A pop-up without caption (a list at the mouse) gets no frame from the window manager.
        long style = (cs.style & WS_CAPTION) == WS_CAPTION ? wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX
                                                           : wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR;
        if (cs.style & WS_THICKFRAME)
            style |= wxRESIZE_BORDER;
        // The parent may be a child window; a dialog belongs to its top-level window.
        wxWindow* pOwner = pParent ? wxGetTopLevelParent(pParent) : nullptr;
        pWindow =
            new wxDialog(pOwner, wxID_ANY, TamToWx(cs.lpszName), wxDefaultPosition, wxDefaultSize, style);
        if (!(style & wxCAPTION) && TamToolkit())
            TamToolkit()->signalConnectData(pWindow->GetHandle(), "map-event",
                                            reinterpret_cast<void (*)()>(&TakeTruePlaceWhenMapped), pWindow,
                                            nullptr, 0);
        pWindow->Bind(wxEVT_CHAR_HOOK,
                      [this](wxKeyEvent& e)
                      {
                          if (PreTranslateKey(*this, e))
                              return;
                          if (FocusWantsKey(e))
                              e.Skip();
                          else if (e.GetKeyCode() == WXK_ESCAPE)
                              SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                          else if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) &&
                                   !e.HasAnyModifiers())
                              OnEnterKey();
                          else
                              e.Skip();
                      });
    }
    pWindow->Show(false);
    pWindow->SetFont(DialogFont(t));
    const CSize units = BaseUnits(DialogFont(t));
    m_nBaseUnitX = units.cx;
    m_nBaseUnitY = units.cy;
    CRect rect(t.x, t.y, t.x + t.cx, t.y + t.cy);
    MapDialogRect(rect);
    pWindow->SetClientSize(rect.Width(), rect.Height());
    if (cs.style & WS_CHILD)
        pWindow->Move(rect.left, rect.top);
    else if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow))
        pDialog->CentreOnParent();
    TamAttachWx(this, pWindow);
    return TRUE;
}

void CDialog::CreateControls()
{
    for (const CDialogItemTemplate& item : m_pTemplate->items)
    {
        CRect rect(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(rect);
        if (auto pControl = CreateTemplateControl(item, rect, this))
            m_templateControls.push_back(std::move(pControl));
    }
}

std::unique_ptr<CWnd> CDialog::CreateTemplateControl(const CDialogItemTemplate& item, const CRect& rect,
                                                     CWnd* pParent)
{
    CWnd* pControl = AfxCreateControlForClass(item.strClass);
    auto pOwned = std::unique_ptr<CWnd>(pControl ? pControl : new CWnd);
    if (!pOwned->CWnd::Create(item.strClass, item.strText, item.style | WS_CHILD, rect, pParent,
                              static_cast<UINT>(item.nID)))
        return nullptr;
    if (item.style & WS_DISABLED)
        pOwned->EnableWindow(FALSE);
    return pOwned;
}

CSize CDialog::GetTemplateSize(const CDialogTemplate& dialogTemplate)
{
    const CSize units = BaseUnits(DialogFont(dialogTemplate));
    return CSize(MulDiv(dialogTemplate.cx, units.cx, 4), MulDiv(dialogTemplate.cy, units.cy, 8));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = MulDiv(lpRect->left, m_nBaseUnitX, 4);
    lpRect->right = MulDiv(lpRect->right, m_nBaseUnitX, 4);
    lpRect->top = MulDiv(lpRect->top, m_nBaseUnitY, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, m_nBaseUnitY, 8);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = true;
    auto* pDialog = dynamic_cast<wxDialog*>(TamWxWindow(this));
    if (pDialog && pDialog->IsModal())
        pDialog->EndModal(nResult);
    else if (!m_bModal)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException* e)
    {
        // The user was told already; the control at fault has the focus.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Closing a dialog from its title bar cancels it.
    if (message == WM_CLOSE)
    {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- focus and the default button

CWnd* CDialog::FirstTabStop() const
{
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (IsTabStop(pChild))
            return pChild;
    return nullptr;
}

CWnd* CDialog::NextTabStop(CWnd* pFrom, bool bForward) const
{
    std::vector<CWnd*> stops;
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (IsTabStop(pChild) || pChild == pFrom)
            stops.push_back(pChild);
    if (stops.empty())
        return nullptr;
    const auto it = std::find(stops.begin(), stops.end(), pFrom);
    if (it == stops.end())
        return bForward ? stops.front() : stops.back();
    const std::size_t n = static_cast<std::size_t>(it - stops.begin());
    return stops[bForward ? (n + 1) % stops.size() : (n + stops.size() - 1) % stops.size()];
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return NextTabStop(pWndCtl, !bPrevious);
}

void CDialog::NextDlgCtrl() const
{
    if (CWnd* pNext = NextTabStop(GetFocus(), true))
        const_cast<CDialog*>(this)->GotoDlgCtrl(pNext);
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* pPrev = NextTabStop(GetFocus(), false))
        const_cast<CDialog*>(this)->GotoDlgCtrl(pPrev);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl)
        return;
    pWndCtrl->SetFocus();
    // An edit that gets the focus from the dialog has its text selected, ready to be typed over.
    if (auto* pEdit = dynamic_cast<CEdit*>(pWndCtrl))
        pEdit->SetSel(0, -1);
}

void CDialog::SetDefID(UINT nID)
{
    const UINT nOld = LOWORD(GetDefID());
    if (auto* pOld = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(nOld))); pOld && nOld != nID)
        pOld->SetButtonStyle(BS_PUSHBUTTON);
    m_nDefID = nID;
    if (auto* pNew = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(nID))))
        pNew->SetButtonStyle(BS_DEFPUSHBUTTON);
}

DWORD CDialog::GetDefID() const
{
    if (m_nDefID)
        return MAKELONG(m_nDefID, DC_HASDEFID);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (dynamic_cast<CButton*>(pChild) && (pChild->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return MAKELONG(pChild->GetDlgCtrlID(), DC_HASDEFID);
    return MAKELONG(IDOK, DC_HASDEFID);
}

void CDialog::OnEnterKey()
{
    CWnd* pFocus = GetFocus();
    // A push button with the focus is pressed itself, a multi-line edit that wants Return keeps it.
    if (auto* pButton = dynamic_cast<CButton*>(pFocus);
        pButton && pButton->GetParent() && (pButton->GetStyle() & BS_TYPEMASK) <= BS_DEFPUSHBUTTON)
    {
        TamNotifyParent(pButton, BN_CLICKED);
        return;
    }
    if (auto* pEdit = dynamic_cast<CEdit*>(pFocus);
        pEdit && (pEdit->GetStyle() & ES_MULTILINE) && (pEdit->GetStyle() & ES_WANTRETURN))
    {
        pEdit->ReplaceSel("\n");
        return;
    }
    const int nDefID = LOWORD(GetDefID());
    CWnd* pDefault = GetDlgItem(nDefID);
    if (pDefault && !pDefault->IsWindowEnabled())
        return;
    SendMessage(WM_COMMAND, MAKEWPARAM(nDefID, BN_CLICKED),
                reinterpret_cast<LPARAM>(pDefault ? pDefault->m_hWnd : nullptr));
}
