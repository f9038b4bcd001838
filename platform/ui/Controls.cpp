#include "platform/ui/Controls.h"

#include "platform/gdi/DCImpl.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WxBridge.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/odcombo.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

wxPoint TamPeerPosition(const CREATESTRUCT& cs)
{
    return wxPoint(cs.x == CW_USEDEFAULT ? wxDefaultCoord : cs.x,
                   cs.y == CW_USEDEFAULT ? wxDefaultCoord : cs.y);
}

wxSize TamPeerSize(const CREATESTRUCT& cs, bool bNaturalHeight)
{
    const int cx = cs.cx == CW_USEDEFAULT ? wxDefaultCoord : cs.cx;
    const int cy = cs.cy == CW_USEDEFAULT || bNaturalHeight ? wxDefaultCoord : cs.cy;
    return wxSize(cx, cy);
}

void TamNotifyParent(CWnd* pControl, WORD nCode)
{
    if (CWnd* pParent = pControl->GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(pControl->GetDlgCtrlID(), nCode),
                             reinterpret_cast<LPARAM>(pControl->m_hWnd));
}

namespace
{
void Notify(wxWindow* pWindow, WORD nCode)
{
    if (CWnd* pWnd = TamOwnerOf(pWindow))
        TamNotifyParent(pWnd, nCode);
}

// ---- entries of list and combo boxes, shared by both through the toolkit's item container

wxItemContainer* Items(const CWnd* pWnd)
{
    return dynamic_cast<wxItemContainer*>(TamWxWindow(pWnd));
}

int ItemCount(const CWnd* pWnd)
{
    wxItemContainer* pItems = Items(pWnd);
    return pItems ? static_cast<int>(pItems->GetCount()) : 0;
}

bool ValidIndex(const CWnd* pWnd, int nIndex)
{
    return nIndex >= 0 && nIndex < ItemCount(pWnd);
}

int InsertItem(CWnd* pWnd, int nIndex, LPCTSTR lpszText)
{
    wxItemContainer* pItems = Items(pWnd);
    const int nCount = ItemCount(pWnd);
    if (!pItems || nIndex > nCount)
        return LB_ERR;
    if (nIndex < 0)
        nIndex = nCount;
    // The entry's data starts as 0 so that every entry has client data of the same kind.
    return static_cast<int>(
        pItems->Insert(TamToWx(lpszText), static_cast<unsigned>(nIndex), static_cast<void*>(nullptr)));
}

int AddItem(CWnd* pWnd, LPCTSTR lpszText, bool bSorted)
{
    int nIndex = -1;
    if (bSorted)
    {
        const wxItemContainer* pItems = Items(pWnd);
        const CString text(lpszText ? lpszText : "");
        nIndex = 0;
        while (nIndex < ItemCount(pWnd) &&
               TamFromWx(pItems->GetString(static_cast<unsigned>(nIndex))).CompareNoCase(text) <= 0)
            ++nIndex;
    }
    return InsertItem(pWnd, nIndex, lpszText);
}

int DeleteItem(CWnd* pWnd, UINT nIndex)
{
    if (!ValidIndex(pWnd, static_cast<int>(nIndex)))
        return LB_ERR;
    Items(pWnd)->Delete(nIndex);
    return ItemCount(pWnd);
}

CString ItemText(const CWnd* pWnd, int nIndex)
{
    return ValidIndex(pWnd, nIndex) ? TamFromWx(Items(pWnd)->GetString(static_cast<unsigned>(nIndex)))
                                    : CString();
}

DWORD_PTR ItemData(const CWnd* pWnd, int nIndex)
{
    if (!ValidIndex(pWnd, nIndex))
        return static_cast<DWORD_PTR>(LB_ERR);
    return reinterpret_cast<DWORD_PTR>(Items(pWnd)->GetClientData(static_cast<unsigned>(nIndex)));
}

int SetData(CWnd* pWnd, int nIndex, DWORD_PTR dwData)
{
    if (!ValidIndex(pWnd, nIndex))
        return LB_ERR;
    Items(pWnd)->SetClientData(static_cast<unsigned>(nIndex), reinterpret_cast<void*>(dwData));
    return 0;
}

// The first entry after nStartAfter (-1: from the start) whose text begins with, or equals, the
// given text, letter case ignored; the search wraps around once.
int FindItem(const CWnd* pWnd, int nStartAfter, LPCTSTR lpszText, bool bExact)
{
    const int nCount = ItemCount(pWnd);
    const CString wanted(lpszText ? lpszText : "");
    const int nFirst = nStartAfter < 0 || nStartAfter >= nCount ? 0 : nStartAfter + 1;
    for (int n = 0; n < nCount; ++n)
    {
        const int nIndex = (nFirst + n) % nCount;
        const CString text = ItemText(pWnd, nIndex);
        if (bExact ? text.CompareNoCase(wanted) == 0
                   : text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0)
            return nIndex;
    }
    return LB_ERR;
}

int CurrentItem(const CWnd* pWnd)
{
    if (auto* pList = dynamic_cast<wxListBox*>(TamWxWindow(pWnd)); pList && pList->HasMultipleSelection())
    {
        // A multiple-selection box answers the item with the focus; the first selected one stands for it.
        wxArrayInt selections;
        pList->GetSelections(selections);
        return selections.empty() ? LB_ERR : selections[0];
    }
    if (auto* pSelect = dynamic_cast<wxItemContainerImmutable*>(TamWxWindow(pWnd)))
        return pSelect->GetSelection();
    return LB_ERR;
}

int SelectItem(CWnd* pWnd, int nSelect)
{
    auto* pSelect = dynamic_cast<wxItemContainerImmutable*>(TamWxWindow(pWnd));
    if (!pSelect)
        return LB_ERR;
    // -1 clears the selection and answers LB_ERR, as the framework's boxes do.
    if (!ValidIndex(pWnd, nSelect))
    {
        pSelect->SetSelection(wxNOT_FOUND);
        return LB_ERR;
    }
    pSelect->SetSelection(nSelect);
    return nSelect;
}

// ---- owner-drawn entries, shared by list and combo boxes

// Draws an entry: the parent (or, when it leaves the request, the box) draws on a picture of the
// entry's rectangle, which then goes onto the toolkit's context.
void DrawOwnerItem(CWnd* pBox, UINT nCtlType, wxDC& dc, const wxRect& rect, int item, UINT state,
                   DWORD_PTR itemData)
{
    CWnd* pParent = pBox->GetParent();
    if (item < 0 || !pParent || rect.IsEmpty())
        return;
    CDC memory;
    CBitmap picture;
    if (!memory.CreateCompatibleDC(nullptr) || !picture.CreateBitmap(rect.width, rect.height, 1, 32, nullptr))
        return;
    memory.SelectObject(&picture);
    // The entry's rectangle is in the box's coordinates; the picture holds just that rectangle.
    memory.SetViewportOrg(-rect.x, -rect.y);
    DRAWITEMSTRUCT dis{nCtlType,
                       static_cast<UINT>(pBox->GetDlgCtrlID()),
                       static_cast<UINT>(item),
                       ODA_DRAWENTIRE,
                       state,
                       pBox->m_hWnd,
                       memory.GetSafeHdc(),
                       {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height},
                       itemData};
    pParent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    TamBlitSurface(dc, *memory.GetImpl()->surface, {0, 0, rect.width, rect.height}, rect.x, rect.y);
}

// The entry's height from the parent (or the box); 0 when neither tells.
UINT MeasureOwnerItem(CWnd* pBox, UINT nCtlType, size_t item, int width, DWORD_PTR itemData)
{
    MEASUREITEMSTRUCT mis{nCtlType,
                          static_cast<UINT>(pBox->GetDlgCtrlID()),
                          static_cast<UINT>(item),
                          static_cast<UINT>(std::max(width, 0)),
                          0,
                          itemData};
    if (CWnd* pParent = pBox->GetParent())
        pParent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

// The requests that the parent leaves come back to the box's own MeasureItem and DrawItem.
template <class Box> BOOL ReflectOwnerDraw(Box& box, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM)
        box.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        box.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return FALSE;
    *pResult = TRUE;
    return TRUE;
}
// An owner-drawn button: its face is drawn on each paint through the owner-draw path; it is shown
// pressed while the left button, pressed on it, is held over it, and clicked when released there.
class OwnerDrawnButton : public wxWindow
{
public:
    OwnerDrawnButton(wxWindow* pHost, const wxPoint& pos, const wxSize& size)
    {
        // Hidden from the start, as TamNewHiddenPeer makes the controls.
        Hide();
        Create(pHost, wxID_ANY, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &OwnerDrawnButton::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &OwnerDrawnButton::OnLeftDown, this);
        Bind(wxEVT_LEFT_UP, &OwnerDrawnButton::OnLeftUp, this);
        Bind(wxEVT_MOTION, &OwnerDrawnButton::OnMotion, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { SetPressed(false); });
    }
    bool Enable(bool bEnable = true) override
    {
        const bool bChanged = wxWindow::Enable(bEnable);
        Refresh(false);
        return bChanged;
    }
    // The caption, which the button's own drawing shows.
    void SetLabel(const wxString& label) override
    {
        m_label = label;
        Refresh(false);
    }
    wxString GetLabel() const override { return m_label; }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        UINT state = m_bPressed && m_bOver ? ODS_SELECTED : 0;
        if (!IsEnabled())
            state |= ODS_DISABLED;
        if (HasFocus())
            state |= ODS_FOCUS;
        if (CWnd* pButton = TamOwnerOf(this))
            DrawOwnerItem(pButton, ODT_BUTTON, dc, wxRect(GetClientSize()), 0, state, 0);
    }
    void OnLeftDown(wxMouseEvent& event)
    {
        event.Skip();
        m_bOver = true;
        SetPressed(true);
        if (!HasCapture())
            CaptureMouse();
    }
    void OnMotion(wxMouseEvent& event)
    {
        event.Skip();
        const bool bOver = wxRect(GetClientSize()).Contains(event.GetPosition());
        if (m_bPressed && bOver != m_bOver)
            Refresh(false);
        m_bOver = bOver;
    }
    void OnLeftUp(wxMouseEvent& event)
    {
        event.Skip();
        if (HasCapture())
            ReleaseMouse();
        const bool bClicked = m_bPressed && wxRect(GetClientSize()).Contains(event.GetPosition());
        SetPressed(false);
        if (bClicked)
            Notify(this, BN_CLICKED);
    }
    void SetPressed(bool bPressed)
    {
        if (m_bPressed != bPressed)
            Refresh(false);
        m_bPressed = bPressed;
    }

    bool m_bPressed = false;
    bool m_bOver = false;
    wxString m_label;
};

// A check box's or radio button's text asks no width of its button. In some language the text is
// wider than the template's rectangle, and a button allocated less than its indicator and text ask
// makes the toolkit warn at every layout of the dialog. A negative right margin wider than any text
// takes the text's width back: its content keeps the same left edge and is drawn where it was,
// clipped at the button's rectangle as before. The button's text is the one label it holds
// throughout: a new text changes that label.
void TakeBackTextWidth(wxWindow& button)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    // One style for every button's text, kept for the program's life.
    static void* const pProvider = [pToolkit]() -> void*
    {
        if (!pToolkit)
            return nullptr;
        void* pNew = pToolkit->cssProviderNew();
        pToolkit->cssProviderLoadFromData(pNew, "label { margin-right: -10000px; }", -1, nullptr);
        return pNew;
    }();
    void* pText = pProvider ? pToolkit->binGetChild(button.GetHandle()) : nullptr;
    if (!pText)
        return;
    constexpr unsigned kApplicationPriority = 600; // above the theme's rules
    pToolkit->styleContextAddProvider(pToolkit->widgetGetStyleContext(pText), pProvider,
                                      kApplicationPriority);
}

// A check box or radio button at its template's rectangle. The theme pads such a button above and
// below its indicator, so that it asks more height than a template gives it (10 dialog units);
// allocated less than it asks, the toolkit warns at every layout of the dialog. Without that padding,
// the indicator and its text fit the template's height; the text asks no width.
template <class ToolkitButton> class TemplateRectButton : public ToolkitButton
{
public:
    template <class... Arguments>
    explicit TemplateRectButton(Arguments&&... arguments)
    {
        // Hidden from the start, as TamNewHiddenPeer makes the controls.
        this->Hide();
        this->Create(std::forward<Arguments>(arguments)...);
        this->GTKApplyCssStyle("checkbutton, radiobutton { padding-top: 0; padding-bottom: 0; }");
        // Without a text the mark is the button, in a square as small as the template's mark (13
        // pixels and a pixel around it): it needs no room beside it, and its border goes inside.
        if (this->GetLabel().empty())
            this->GTKApplyCssStyle("checkbutton, radiobutton { padding: 0; } "
                                   "check, radio { margin: 0; min-width: 12px; min-height: 12px; }");
        TakeBackTextWidth(*this);
    }
};
} // namespace

// ---- CStatic

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CStatic::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    const DWORD type = cs.style & SS_TYPEMASK;
    if (type == SS_ETCHEDHORZ)
    {
        TamAttachPeer(this, new wxStaticLine(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs)));
        return TRUE;
    }
    if (type == SS_BLACKFRAME)
    {
        // A black frame has no text: it is a canvas that shows what its device contexts draw.
        auto* pCanvas = new wxWindow(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs),
                                     wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE);
        TamAttachPeer(this, pCanvas);
        TamBindPaint(this, pCanvas);
        return TRUE;
    }
    long style = wxST_NO_AUTORESIZE;
    if (type == SS_CENTER)
        style |= wxALIGN_CENTRE_HORIZONTAL;
    else if (type == SS_RIGHT)
        style |= wxALIGN_RIGHT;
    if (cs.style & SS_SUNKEN)
        style |= wxBORDER_SIMPLE;
    TamAttachPeer(this, TamNewHiddenPeer<wxStaticText>(pHost, wxID_ANY, TamToWx(cs.lpszName), TamPeerPosition(cs),
                                         TamPeerSize(cs), style));
    return TRUE;
}

// ---- CButton

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CButton::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    const wxString label = TamToWx(cs.lpszName);
    const wxPoint pos = TamPeerPosition(cs);
    const wxSize size = TamPeerSize(cs);
    switch (cs.style & BS_TYPEMASK)
    {
    case BS_GROUPBOX:
        TamAttachPeer(this, new wxStaticBox(pHost, wxID_ANY, label, pos, size));
        return TRUE;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    {
        const DWORD type = cs.style & BS_TYPEMASK;
        const bool b3State = type == BS_3STATE || type == BS_AUTO3STATE;
        auto* pBox = new TemplateRectButton<wxCheckBox>(
            pHost, wxID_ANY, label, pos, size,
            b3State ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : wxCHK_2STATE);
        const bool bAuto = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE;
        pBox->Bind(wxEVT_CHECKBOX,
                   [pBox, bAuto](wxCommandEvent&)
                   {
                       // A box that is not automatic keeps its state until its owner sets it.
                       if (!bAuto)
                           pBox->SetValue(!pBox->GetValue());
                       Notify(pBox, BN_CLICKED);
                   });
        TamAttachPeer(this, pBox);
        return TRUE;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    {
        // WS_GROUP starts a new group of radio buttons, as in the dialog's tab order.
        auto* pRadio = new TemplateRectButton<wxRadioButton>(pHost, wxID_ANY, label, pos, size,
                                                             (cs.style & WS_GROUP) ? wxRB_GROUP : 0);
        pRadio->Bind(wxEVT_RADIOBUTTON, [pRadio](wxCommandEvent&) { Notify(pRadio, BN_CLICKED); });
        TamAttachPeer(this, pRadio);
        return TRUE;
    }
    case BS_OWNERDRAW:
    {
        auto* pButton = new OwnerDrawnButton(pHost, pos, size);
        pButton->SetLabel(label);
        TamAttachPeer(this, pButton);
        return TRUE;
    }
    default:
    {
        auto* pButton = TamNewHiddenPeer<wxButton>(pHost, wxID_ANY, label, pos, size, wxBU_EXACTFIT);
        if ((cs.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            pButton->SetDefault();
        pButton->Bind(wxEVT_BUTTON, [pButton](wxCommandEvent&) { Notify(pButton, BN_CLICKED); });
        TamAttachPeer(this, pButton);
        return TRUE;
    }
    }
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || (GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}

int CButton::GetCheck() const
{
    wxWindow* pWindow = TamWxWindow(this);
    if (auto* pBox = dynamic_cast<wxCheckBox*>(pWindow))
        return pBox->Get3StateValue() == wxCHK_CHECKED        ? BST_CHECKED
               : pBox->Get3StateValue() == wxCHK_UNDETERMINED ? BST_INDETERMINATE
                                                              : BST_UNCHECKED;
    if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWindow))
        return pRadio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    wxWindow* pWindow = TamWxWindow(this);
    if (auto* pBox = dynamic_cast<wxCheckBox*>(pWindow))
    {
        const bool b3State = pBox->Is3State();
        pBox->Set3StateValue(nCheck == BST_CHECKED                    ? wxCHK_CHECKED
                             : nCheck == BST_INDETERMINATE && b3State ? wxCHK_UNDETERMINED
                                                                      : wxCHK_UNCHECKED);
    }
    else if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWindow))
    {
        // The toolkit cannot clear a radio button directly; checking it is all it needs here.
        if (nCheck == BST_CHECKED)
            pRadio->SetValue(true);
        else if (pRadio->GetValue())
            pRadio->SetValue(false);
    }
}

void CButton::SetButtonStyle(UINT nStyle, BOOL)
{
    m_dwStyle = (m_dwStyle & ~0xFFFFu) | (nStyle & 0xFFFF);
    if (auto* pButton = dynamic_cast<wxButton*>(TamWxWindow(this)))
    {
        if ((nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            pButton->SetDefault();
        else if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pButton));
                 pTop && pTop->GetDefaultItem() == pButton)
            pTop->SetDefaultItem(nullptr);
    }
}

// ---- CEdit

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Edit", "", dwStyle, rect, pParentWnd, nID);
}

namespace
{
// The parent chooses an edit's colours (WM_CTLCOLOREDIT) when it is made, when its text changes and
// when it takes or loses the focus: its brush gives the background, the context's text colour the
// text. A parent that answers no brush leaves the toolkit's colours.
void AskEditColours(wxTextCtrl* pText)
{
    CWnd* pEdit = TamOwnerOf(pText);
    CWnd* pParent = pEdit ? pEdit->GetParent() : nullptr;
    CDC dc;
    if (!pParent || !dc.CreateCompatibleDC(nullptr))
        return;
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    const auto hBrush = reinterpret_cast<HBRUSH>(pParent->SendMessage(
        WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(pEdit->m_hWnd)));
    const CGdiObject* pBrush = CGdiObject::FromHandle(hBrush);
    if (!pBrush || !pBrush->Data() || pBrush->Data()->kind != GdiKind::Brush)
    {
        // Colours chosen before, for example while the edit had the focus, give way to the
        // toolkit's.
        if (pText->UseBackgroundColour() || pText->UseForegroundColour())
        {
            pText->SetBackgroundColour(wxNullColour);
            pText->SetForegroundColour(wxNullColour);
            pText->Refresh();
        }
        return;
    }
    auto colour = [](COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); };
    pText->SetBackgroundColour(colour(pBrush->Data()->brush.lbColor));
    pText->SetForegroundColour(colour(dc.GetTextColor()));
    pText->Refresh();
}
} // namespace

BOOL CEdit::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    long style = 0;
    if (cs.style & ES_MULTILINE)
        style |= wxTE_MULTILINE | ((cs.style & ES_AUTOHSCROLL) ? wxHSCROLL : wxTE_WORDWRAP);
    if ((cs.style & 0x3) == ES_RIGHT)
        style |= wxTE_RIGHT;
    else if ((cs.style & 0x3) == ES_CENTER)
        style |= wxTE_CENTRE;
    if (cs.style & ES_READONLY)
        style |= wxTE_READONLY;
    if (cs.style & ES_PASSWORD)
        style |= wxTE_PASSWORD;
    if (!(cs.style & WS_BORDER))
        style |= wxBORDER_NONE;
    auto* pText =
        TamNewHiddenPeer<wxTextCtrl>(pHost, wxID_ANY, TamToWx(cs.lpszName), TamPeerPosition(cs), TamPeerSize(cs), style);
    pText->Bind(wxEVT_TEXT,
                [pText](wxCommandEvent&)
                {
                    Notify(pText, EN_CHANGE);
                    AskEditColours(pText);
                });
    // Once the parent has finished setting itself up.
    pText->CallAfter([pText] { AskEditColours(pText); });
    pText->Bind(wxEVT_SET_FOCUS,
                [pText](wxFocusEvent& e)
                {
                    e.Skip();
                    pText->CallAfter(
                        [pText]
                        {
                            Notify(pText, EN_SETFOCUS);
                            AskEditColours(pText);
                        });
                });
    pText->Bind(wxEVT_KILL_FOCUS,
                [pText](wxFocusEvent& e)
                {
                    e.Skip();
                    Notify(pText, EN_KILLFOCUS);
                    // Once the focus has gone.
                    pText->CallAfter([pText] { AskEditColours(pText); });
                });
    // Cutting and pasting are messages to the edit first; its default handling does them.
    for (const auto& [type, message] :
         {std::pair{wxEVT_TEXT_CUT, WM_CUT}, std::pair{wxEVT_TEXT_PASTE, WM_PASTE}})
        pText->Bind(type,
                    [pText, message](wxClipboardTextEvent& e)
                    {
                        if (CWnd* pEdit = TamOwnerOf(pText))
                            TamDispatch(pEdit, message, 0, 0, &e);
                        else
                            e.Skip();
                    });
    TamAttachPeer(this, pText);
    return TRUE;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this)))
    {
        // -1 as start removes the selection; -1 as end reaches the end of the text.
        if (nStartChar < 0)
            pText->SetInsertionPoint(pText->GetInsertionPoint());
        else
            pText->SetSelection(nStartChar, nEndChar < 0 ? -1 : nEndChar);
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this)))
    {
        long from = 0, to = 0;
        pText->GetSelection(&from, &to);
        nStartChar = static_cast<int>(from);
        nEndChar = static_cast<int>(to);
    }
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    if (auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this)))
        pText->WriteText(TamToWx(lpszNewText));
}

void CEdit::LimitText(int nChars)
{
    if (auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this)))
        pText->SetMaxLength(static_cast<unsigned long>(std::max(nChars, 0)));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this));
    if (!pText)
        return FALSE;
    pText->SetEditable(!bReadOnly);
    m_dwStyle = bReadOnly ? (m_dwStyle | ES_READONLY) : (m_dwStyle & ~ES_READONLY);
    return TRUE;
}

BOOL CEdit::GetModify() const
{
    auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this));
    return pText && pText->IsModified();
}

void CEdit::SetModify(BOOL bModified)
{
    if (auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this)))
        pText->SetModified(bModified != FALSE);
}

int CEdit::GetLineCount() const
{
    auto* pText = dynamic_cast<wxTextCtrl*>(TamWxWindow(this));
    return pText ? std::max(pText->GetNumberOfLines(), 1) : 0;
}

// ---- CListBox

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ListBox", "", dwStyle, rect, pParentWnd, nID);
}

namespace
{
// A list whose entries the framework measures and draws through the box's parent. The toolkit's
// list draws only its own texts, so the entries are kept here, as the item container needs them.
class OwnerDrawnList : public wxVListBox, public wxItemContainer
{
public:
    OwnerDrawnList(CListBox* pBox, wxWindow* pHost, const wxPoint& pos, const wxSize& size, long style)
        : wxVListBox(pHost, wxID_ANY, pos, size, style), m_pBox(pBox)
    {
        // The box takes the focus itself even with controls laid over its entries, and hands it on
        // on its own (WM_SETFOCUS), where the toolkit would pass it to the last focused control.
        Bind(wxEVT_SET_FOCUS,
             [this](wxFocusEvent& event)
             {
                 if (GetChildren().empty())
                     event.Skip();
             });
    }
    bool AcceptsFocus() const override { return true; }
    void SetCanFocus(bool) override { wxVListBox::SetCanFocus(true); }
    void SetFocus() override { SetFocusIgnoringChildren(); }

    unsigned int GetCount() const override { return static_cast<unsigned int>(m_texts.size()); }
    wxString GetString(unsigned int n) const override { return n < m_texts.size() ? m_texts[n] : wxString(); }
    void SetString(unsigned int n, const wxString& s) override
    {
        if (n >= m_texts.size())
            return;
        m_texts[n] = s;
        RefreshRow(n);
    }
    // A box of several selected entries answers the first of them, and chooses one alone.
    int GetSelection() const override
    {
        if (!HasMultipleSelection())
            return wxVListBox::GetSelection();
        unsigned long cookie = 0;
        return GetFirstSelected(cookie);
    }
    void SetSelection(int n) override
    {
        if (!HasMultipleSelection())
            wxVListBox::SetSelection(n);
        else
        {
            DeselectAll();
            if (n != wxNOT_FOUND)
                wxVListBox::Select(static_cast<size_t>(n));
        }
    }
    wxCoord EntryHeight() const { return OnMeasureItem(0); }
    void SetVariabel() { m_bVariabel = true; }

protected:
    // The entries draw their own background, selected or not.
    void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t item) const override
    {
        // In a box of several selected entries the focus is the current entry's, selected or not.
        const bool bFokus = HasFocus() && (HasMultipleSelection() ? IsCurrent(item) : IsSelected(item));
        const UINT state = (IsSelected(item) ? ODS_SELECTED : 0) | (bFokus ? ODS_FOCUS : 0);
        DrawOwnerItem(m_pBox, ODT_LISTBOX, dc, rect, static_cast<int>(item), state,
                      item < m_data.size() ? reinterpret_cast<DWORD_PTR>(m_data[item]) : 0);
    }

    // A box of fixed height asks once, for entry 0; one of variable height for every entry.
    wxCoord OnMeasureItem(size_t item) const override
    {
        if (m_bVariabel)
        {
            const UINT height =
                MeasureOwnerItem(m_pBox, ODT_LISTBOX, item, GetClientSize().x,
                                 item < m_data.size() ? reinterpret_cast<DWORD_PTR>(m_data[item]) : 0);
            return height ? static_cast<wxCoord>(height) : GetCharHeight() + 2;
        }
        if (!m_itemHeight)
        {
            const UINT height = MeasureOwnerItem(m_pBox, ODT_LISTBOX, 0, GetClientSize().x,
                                                 m_data.empty() ? 0 : reinterpret_cast<DWORD_PTR>(m_data[0]));
            m_itemHeight = height ? static_cast<wxCoord>(height) : GetCharHeight() + 2;
        }
        return m_itemHeight;
    }

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override
    {
        for (unsigned int i = 0; i < items.GetCount(); ++i)
        {
            m_texts.insert(m_texts.begin() + pos + i, items[i]);
            m_data.insert(m_data.begin() + pos + i, nullptr);
            AssignNewItemClientData(pos + i, clientData, i, type);
        }
        Resize();
        return static_cast<int>(pos + items.GetCount()) - 1;
    }
    void DoSetItemClientData(unsigned int n, void* clientData) override { m_data[n] = clientData; }
    void* DoGetItemClientData(unsigned int n) const override { return m_data[n]; }
    void DoClear() override
    {
        m_texts.clear();
        m_data.clear();
        Resize();
    }
    void DoDeleteOneItem(unsigned int pos) override
    {
        m_texts.erase(m_texts.begin() + pos);
        m_data.erase(m_data.begin() + pos);
        Resize();
    }

private:
    void Resize()
    {
        SetItemCount(m_texts.size());
        // Entries of variable height are measured anew.
        if (m_bVariabel)
            RefreshAll();
        Refresh();
    }

    CListBox* m_pBox;
    std::vector<wxString> m_texts;
    std::vector<void*> m_data;
    mutable wxCoord m_itemHeight = 0;
    bool m_bVariabel = false;
};

// The owner-drawn list of the box, or null for a box of the toolkit's own list.
OwnerDrawnList* OwnerDrawn(const CWnd* pBox)
{
    return dynamic_cast<OwnerDrawnList*>(TamWxWindow(pBox));
}
} // namespace

BOOL CListBox::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    if (cs.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))
    {
        const long nAuswahl = cs.style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL) ? wxLB_MULTIPLE : 0;
        auto* pOwnerDrawn = new OwnerDrawnList(this, pHost, TamPeerPosition(cs), TamPeerSize(cs), nAuswahl);
        if (cs.style & LBS_OWNERDRAWVARIABLE)
            pOwnerDrawn->SetVariabel();
        if (cs.style & LBS_NOTIFY)
        {
            pOwnerDrawn->Bind(wxEVT_LISTBOX,
                              [pOwnerDrawn](wxCommandEvent&) { Notify(pOwnerDrawn, LBN_SELCHANGE); });
            pOwnerDrawn->Bind(wxEVT_LISTBOX_DCLICK,
                              [pOwnerDrawn](wxCommandEvent&) { Notify(pOwnerDrawn, LBN_DBLCLK); });
        }
        TamAttachPeer(this, pOwnerDrawn);
        return TRUE;
    }
    long style = wxLB_SINGLE;
    if (cs.style & LBS_EXTENDEDSEL)
        style = wxLB_EXTENDED;
    else if (cs.style & LBS_MULTIPLESEL)
        style = wxLB_MULTIPLE;
    auto* pList = TamNewHiddenPeer<wxListBox>(pHost, wxID_ANY, TamPeerPosition(cs), TamPeerSize(cs), 0, nullptr,
                                              style | wxLB_NEEDED_SB);
    // The framework's boxes notify only with LBS_NOTIFY; the program's boxes all ask for it.
    const bool bNotify = (cs.style & LBS_NOTIFY) != 0;
    if (bNotify)
    {
        pList->Bind(wxEVT_LISTBOX, [pList](wxCommandEvent&) { Notify(pList, LBN_SELCHANGE); });
        pList->Bind(wxEVT_LISTBOX_DCLICK, [pList](wxCommandEvent&) { Notify(pList, LBN_DBLCLK); });
    }
    // A click in a multiple-selection box ticks or unticks the entry under it and leaves the others;
    // the toolkit's own multiple list would select that entry alone.
    if (style == wxLB_MULTIPLE)
        pList->Bind(wxEVT_LEFT_DOWN,
                    [pList, bNotify](wxMouseEvent& event)
                    {
                        const int nItem = pList->HitTest(event.GetPosition());
                        if (nItem == wxNOT_FOUND)
                        {
                            event.Skip();
                            return;
                        }
                        pList->SetFocus();
                        if (pList->IsSelected(nItem))
                            pList->Deselect(nItem);
                        else
                            pList->Select(nItem);
                        if (bNotify)
                            Notify(pList, LBN_SELCHANGE);
                    });
    TamAttachPeer(this, pList);
    return TRUE;
}

int CListBox::GetCount() const
{
    return ItemCount(this);
}
int CListBox::GetTopIndex() const
{
    const auto* pList = dynamic_cast<const OwnerDrawnList*>(TamWxWindow(this));
    return pList ? static_cast<int>(pList->GetVisibleBegin()) : LB_ERR;
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    const auto* pList = dynamic_cast<const OwnerDrawnList*>(TamWxWindow(this));
    if (!pList || nIndex < 0 || nIndex >= static_cast<int>(pList->GetItemCount()) || !lpRect)
        return LB_ERR;
    // The toolkit answers only the entries shown; the others lie above or below at the same pitch.
    const int nHoehe = static_cast<int>(pList->EntryHeight());
    const int nOben = (nIndex - static_cast<int>(pList->GetVisibleBegin())) * nHoehe;
    *lpRect = CRect(0, nOben, pList->GetClientSize().x, nOben + nHoehe);
    return 0;
}
int CListBox::AddString(LPCTSTR lpszItem)
{
    return AddItem(this, lpszItem, (GetStyle() & LBS_SORT) != 0);
}
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    return InsertItem(this, nIndex, lpszItem);
}
int CListBox::DeleteString(UINT nIndex)
{
    return DeleteItem(this, nIndex);
}
void CListBox::ResetContent()
{
    if (wxItemContainer* pItems = Items(this))
        pItems->Clear();
}
int CListBox::GetCurSel() const
{
    return CurrentItem(this);
}
int CListBox::SetCurSel(int nSelect)
{
    return SelectItem(this, nSelect);
}
void CListBox::GetText(int nIndex, CString& rString) const
{
    rString = ItemText(this, nIndex);
}
int CListBox::GetTextLen(int nIndex) const
{
    return ValidIndex(this, nIndex) ? ItemText(this, nIndex).GetLength() : LB_ERR;
}
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return ItemData(this, nIndex);
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return SetData(this, nIndex, dwItemData);
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return FindItem(this, nStartAfter, lpszItem, false);
}
int CListBox::FindStringExact(int nStartAfter, LPCTSTR lpszItem) const
{
    return FindItem(this, nStartAfter, lpszItem, true);
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const int nIndex = FindString(nStartAfter, lpszItem);
    return nIndex == LB_ERR ? LB_ERR : SelectItem(this, nIndex);
}

int CListBox::GetSel(int nIndex) const
{
    if (const OwnerDrawnList* pOwnerDrawn = OwnerDrawn(this))
        return ValidIndex(this, nIndex) ? (pOwnerDrawn->IsSelected(static_cast<size_t>(nIndex)) ? 1 : 0)
                                        : LB_ERR;
    auto* pList = dynamic_cast<wxListBox*>(TamWxWindow(this));
    if (!pList || !ValidIndex(this, nIndex))
        return LB_ERR;
    return pList->IsSelected(nIndex) ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    if (OwnerDrawnList* pOwnerDrawn = OwnerDrawn(this))
    {
        if (!pOwnerDrawn->HasMultipleSelection() || (nIndex != -1 && !ValidIndex(this, nIndex)))
            return LB_ERR;
        if (nIndex == -1)
            bSelect ? pOwnerDrawn->SelectAll() : pOwnerDrawn->DeselectAll();
        else
            pOwnerDrawn->wxVListBox::Select(static_cast<size_t>(nIndex), bSelect != FALSE);
        return 0;
    }
    auto* pList = dynamic_cast<wxListBox*>(TamWxWindow(this));
    if (!pList || !pList->HasMultipleSelection())
        return LB_ERR;
    // -1 selects or clears every entry.
    if (nIndex == -1)
    {
        for (int n = 0; n < GetCount(); ++n)
            pList->SetSelection(n, bSelect != FALSE);
        return 0;
    }
    if (!ValidIndex(this, nIndex))
        return LB_ERR;
    pList->SetSelection(nIndex, bSelect != FALSE);
    return 0;
}

int CListBox::GetSelCount() const
{
    if (const OwnerDrawnList* pOwnerDrawn = OwnerDrawn(this))
        return pOwnerDrawn->HasMultipleSelection() ? static_cast<int>(pOwnerDrawn->GetSelectedCount())
                                                   : LB_ERR;
    auto* pList = dynamic_cast<wxListBox*>(TamWxWindow(this));
    if (!pList || !pList->HasMultipleSelection())
        return LB_ERR;
    wxArrayInt selections;
    return pList->GetSelections(selections);
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    if (const OwnerDrawnList* pOwnerDrawn = OwnerDrawn(this))
    {
        if (!pOwnerDrawn->HasMultipleSelection())
            return LB_ERR;
        int nCount = 0;
        unsigned long cookie = 0;
        for (int n = pOwnerDrawn->GetFirstSelected(cookie); n != wxNOT_FOUND && nCount < nMaxItems;
             n = pOwnerDrawn->GetNextSelected(cookie))
            rgIndex[nCount++] = n;
        return nCount;
    }
    auto* pList = dynamic_cast<wxListBox*>(TamWxWindow(this));
    if (!pList || !pList->HasMultipleSelection())
        return LB_ERR;
    wxArrayInt selections;
    pList->GetSelections(selections);
    const int nCount = std::min(nMaxItems, static_cast<int>(selections.size()));
    for (int n = 0; n < nCount; ++n)
        rgIndex[n] = selections[static_cast<std::size_t>(n)];
    return nCount;
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    return ReflectOwnerDraw(*this, message, lParam, pResult);
}

// ---- CComboBox

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ComboBox", "", dwStyle, rect, pParentWnd, nID);
}

namespace
{
// Takes away the theme's padding above and below the entry and the button inside a drop-down box,
// and lets its arrow be as high as its font: the theme asks about twice the height of a line of
// text for them. Each of the box's inner widgets has a style context of its own, which no style of
// the box reaches, so each is given the style itself, the box's own widget too; the theme's other
// rules stay. One style for every box, kept for the program's life.
void UnpadInnerWidgets(void* pWidget, void* = nullptr)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    static void* const pProvider = [pToolkit]() -> void*
    {
        if (!pToolkit)
            return nullptr;
        void* pNew = pToolkit->cssProviderNew();
        pToolkit->cssProviderLoadFromData(
            pNew,
            "button, entry { min-height: 0; padding-top: 0; padding-bottom: 0; } arrow { min-height: 1em; }",
            -1, nullptr);
        return pNew;
    }();
    if (!pProvider)
        return;
    constexpr unsigned kApplicationPriority = 600; // above the theme's rules
    pToolkit->styleContextAddProvider(pToolkit->widgetGetStyleContext(pWidget), pProvider,
                                      kApplicationPriority);
    if (pToolkit->typeCheckInstanceIsA(pWidget, pToolkit->containerGetType()))
        pToolkit->containerForall(pWidget, &UnpadInnerWidgets, nullptr);
}

// The cells that draw a drop-down list's field (and its open list's entries) are padded above and
// below by the toolkit, beyond what any style reaches; without it, a line of text fits the field.
void TakeBackCellPadding(wxChoice& list)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    if (!pToolkit)
        return;
    TamToolkitList* pCells = pToolkit->cellLayoutGetCells(list.GetHandle());
    for (const TamToolkitList* pCell = pCells; pCell; pCell = pCell->pNext)
    {
        int x = 0, y = 0;
        pToolkit->cellRendererGetPadding(pCell->pData, &x, &y);
        pToolkit->cellRendererSetPadding(pCell->pData, x, 0);
    }
    pToolkit->listFree(pCells);
}

// The system's entries are lower than 256 pixels.
constexpr UINT kMaxItemHeight = 255;

// The heights a drop-down box answers, whichever toolkit box it is. The field is the selection
// field inside the box's frame; the entries are those of its open list.
class DropDownHeights
{
public:
    virtual int FieldHeight() const = 0;
    virtual void SetFieldHeight(int nHeight) = 0;
    virtual int EntryHeight() const = 0;
    // False where the toolkit lays out the open list itself.
    virtual bool SetEntryHeight(int) { return false; }

protected:
    ~DropDownHeights() = default;
};

// A drop-down box, with or without a text of its own, at its template's row. The height that a
// template gives a drop-down is that of its open list; the box itself is as high as its field in
// a frame a pixel wide above and below, and keeps that height wherever it is moved. Until the
// program sets another, the field takes the height of the font it is made with (its dialog's), as
// the system's drop-downs do: the box is as high as the templates' single-line edits, twelve
// dialog units, in a dialog of that font. A taller font of its own makes the field grow, so that
// its text shows whole; a height the program set stays.
template <class ToolkitCombo> class FieldHighDropDown : public ToolkitCombo, public DropDownHeights
{
public:
    template <class... Arguments>
    explicit FieldHighDropDown(Arguments&&... arguments) : ToolkitCombo(std::forward<Arguments>(arguments)...)
    {
        UnpadInnerWidgets(this->GetHandle());
        if constexpr (std::is_same_v<ToolkitCombo, wxChoice>)
            TakeBackCellPadding(*this);
        m_nFontField = FontFieldHeight();
        FitField();
    }

    bool SetFont(const wxFont& font) override
    {
        const bool bChanged = ToolkitCombo::SetFont(font);
        m_nFontField = std::max(m_nFontField, FontFieldHeight());
        FitField();
        return bChanged;
    }

    // Sizes the box to its field, once what the field's height depends on has changed.
    void FitField() { this->SetSize(this->GetSize()); }

    int FieldHeight() const override { return m_nSetField ? m_nSetField : DefaultFieldHeight(); }

    void SetFieldHeight(int nHeight) override
    {
        m_nSetField = nHeight;
        FitField();
    }

    // The toolkit lists each entry in a line of the box's font.
    int EntryHeight() const override { return LineHeight(); }

protected:
    static constexpr int kFrame = 1;
    // The height of the language library's single-line edits, in dialog units.
    static constexpr int kEditHeightUnits = 12;

    virtual int DefaultFieldHeight() const { return m_nFontField; }

    void DoSetSize(int x, int y, int width, int, int flags) override
    {
        ToolkitCombo::DoSetSize(x, y, width, FieldHeight() + 2 * kFrame, flags);
    }

private:
    int LineHeight() const { return this->GetTextExtent("X").y; }
    int FontFieldHeight() const { return TamDialogUnitsDown(this->GetFont(), kEditHeightUnits) - 2 * kFrame; }

    int m_nFontField = 0;
    int m_nSetField = 0;
};

// A drop-down list whose entries the framework measures and draws through the box's parent; the
// parent also tells the height of its field, as the entry -1. A height the program sets for the
// field or the entries goes before the parent's.
class OwnerDrawnCombo : public FieldHighDropDown<wxOwnerDrawnComboBox>
{
public:
    OwnerDrawnCombo(CComboBox* pBox, wxWindow* pHost, const wxPoint& pos, const wxSize& size)
        : FieldHighDropDown(pHost, wxID_ANY, wxString(), pos, size, 0, nullptr, wxCB_READONLY), m_pBox(pBox)
    {
    }

    int EntryHeight() const override
    {
        // Where neither the program nor the parent tells, the list takes a line of the font.
        const wxCoord height = OnMeasureItem(0);
        return height > 0 ? height : FieldHighDropDown::EntryHeight();
    }

    bool SetEntryHeight(int nHeight) override
    {
        m_nSetEntry = nHeight;
        // An open list made before lays its entries out anew.
        if (GetPopupWindow())
            GetVListBoxComboPopup()->RefreshAll();
        return true;
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override
    {
        UINT state = 0;
        if (flags & wxODCB_PAINTING_SELECTED)
            state |= ODS_SELECTED | ODS_FOCUS;
        if (flags & wxODCB_PAINTING_CONTROL)
            state |= ODS_COMBOBOXEDIT;
        DrawOwnerItem(m_pBox, ODT_COMBOBOX, dc, rect, item, state, item >= 0 ? m_pBox->GetItemData(item) : 0);
    }

    wxCoord OnMeasureItem(size_t item) const override
    {
        if (m_nSetEntry)
            return m_nSetEntry;
        const int index = static_cast<int>(item);
        const UINT height = MeasureOwnerItem(m_pBox, ODT_COMBOBOX, item, GetClientSize().x,
                                             index < m_pBox->GetCount() ? m_pBox->GetItemData(index) : 0);
        return height ? static_cast<wxCoord>(height) : wxOwnerDrawnComboBox::OnMeasureItem(item);
    }

    int DefaultFieldHeight() const override
    {
        // Asked before the box is made, the parent cannot tell yet.
        const UINT height =
            m_pBox && m_pBox->m_hWnd
                ? MeasureOwnerItem(m_pBox, ODT_COMBOBOX, static_cast<size_t>(-1), GetClientSize().x, 0)
                : 0;
        return height ? static_cast<int>(height) : FieldHighDropDown::DefaultFieldHeight();
    }

private:
    CComboBox* m_pBox = nullptr;
    int m_nSetEntry = 0;
};

DropDownHeights* HeightsOf(const CComboBox* pBox)
{
    return dynamic_cast<DropDownHeights*>(TamWxWindow(pBox));
}
} // namespace

BOOL CComboBox::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pHost = TamWxChildHost(cs.pParent);
    if (!pHost)
        return FALSE;
    // The height of a drop-down box is that of its open list; the box itself is as high as its field.
    const DWORD type = cs.style & CBS_TYPEMASK;
    const wxSize size = TamPeerSize(cs, type != CBS_SIMPLE);
    if (cs.style & CBS_OWNERDRAWFIXED)
    {
        auto* pOwnerDrawn = new OwnerDrawnCombo(this, pHost, TamPeerPosition(cs), size);
        pOwnerDrawn->Bind(wxEVT_COMBOBOX,
                          [pOwnerDrawn](wxCommandEvent&) { Notify(pOwnerDrawn, CBN_SELCHANGE); });
        TamAttachPeer(this, pOwnerDrawn);
        return TRUE;
    }
    if (type == CBS_DROPDOWNLIST)
    {
        auto* pChoice = new FieldHighDropDown<wxChoice>(pHost, wxID_ANY, TamPeerPosition(cs), size);
        pChoice->Bind(wxEVT_CHOICE, [pChoice](wxCommandEvent&) { Notify(pChoice, CBN_SELCHANGE); });
        TamAttachPeer(this, pChoice);
        return TRUE;
    }
    const auto style = type == CBS_SIMPLE ? wxCB_SIMPLE : wxCB_DROPDOWN;
    wxComboBox* pCombo =
        type == CBS_SIMPLE
            ? new wxComboBox(pHost, wxID_ANY, wxString(), TamPeerPosition(cs), size, 0, nullptr, style)
            : new FieldHighDropDown<wxComboBox>(pHost, wxID_ANY, wxString(), TamPeerPosition(cs), size, 0,
                                                nullptr, style);
    pCombo->Bind(wxEVT_COMBOBOX, [pCombo](wxCommandEvent&) { Notify(pCombo, CBN_SELCHANGE); });
    pCombo->Bind(wxEVT_TEXT, [pCombo](wxCommandEvent&) { Notify(pCombo, CBN_EDITCHANGE); });
    TamAttachPeer(this, pCombo);
    return TRUE;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        // Once made, an owner-drawn box can ask its parent how high its field is.
        if (auto* pOwnerDrawn = dynamic_cast<OwnerDrawnCombo*>(TamWxWindow(this)))
            pOwnerDrawn->FitField();
        break;
    case CB_SETITEMHEIGHT:
        return SetItemHeight(static_cast<int>(wParam), static_cast<UINT>(lParam));
    case CB_GETITEMHEIGHT:
        return GetItemHeight(static_cast<int>(wParam));
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    DropDownHeights* pHeights = HeightsOf(this);
    if (!pHeights || nIndex < -1 || cyItemHeight == 0 || cyItemHeight > kMaxItemHeight)
        return CB_ERR;
    const int nHeight = static_cast<int>(cyItemHeight);
    if (nIndex == -1)
        pHeights->SetFieldHeight(nHeight);
    else if (!pHeights->SetEntryHeight(nHeight))
        return CB_ERR;
    return 0;
}

int CComboBox::GetItemHeight(int nIndex) const
{
    const DropDownHeights* pHeights = HeightsOf(this);
    if (!pHeights || nIndex < -1)
        return CB_ERR;
    return nIndex == -1 ? pHeights->FieldHeight() : pHeights->EntryHeight();
}

int CComboBox::GetCount() const
{
    return ItemCount(this);
}
int CComboBox::AddString(LPCTSTR lpszString)
{
    return AddItem(this, lpszString, (GetStyle() & CBS_SORT) != 0);
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return InsertItem(this, nIndex, lpszString);
}
int CComboBox::DeleteString(UINT nIndex)
{
    return DeleteItem(this, nIndex);
}
void CComboBox::ResetContent()
{
    if (wxItemContainer* pItems = Items(this))
        pItems->Clear();
}
int CComboBox::GetCurSel() const
{
    return CurrentItem(this);
}
int CComboBox::SetCurSel(int nSelect)
{
    return SelectItem(this, nSelect);
}
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    rString = ItemText(this, nIndex);
}
int CComboBox::GetLBTextLen(int nIndex) const
{
    return ValidIndex(this, nIndex) ? ItemText(this, nIndex).GetLength() : CB_ERR;
}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    return ReflectOwnerDraw(*this, message, lParam, pResult);
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return ItemData(this, nIndex);
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return SetData(this, nIndex, dwItemData);
}
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    return FindItem(this, nStartAfter, lpszString, false);
}
int CComboBox::FindStringExact(int nStartAfter, LPCTSTR lpszString) const
{
    return FindItem(this, nStartAfter, lpszString, true);
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int nIndex = FindString(nStartAfter, lpszString);
    return nIndex == CB_ERR ? CB_ERR : SelectItem(this, nIndex);
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    wxWindow* pWindow = TamWxWindow(this);
    if (auto* pCombo = dynamic_cast<wxComboBox*>(pWindow))
        bShowIt ? pCombo->Popup() : pCombo->Dismiss();
    else if (auto* pOwnerDrawn = dynamic_cast<wxComboCtrl*>(pWindow))
        bShowIt ? pOwnerDrawn->Popup() : pOwnerDrawn->Dismiss();
}

// ---- template controls

CWnd* AfxCreateControlForClass(LPCTSTR lpszClass)
{
    const CString name(lpszClass ? lpszClass : "");
    if (name.CompareNoCase("Button") == 0)
        return new CButton;
    if (name.CompareNoCase("Edit") == 0)
        return new CEdit;
    if (name.CompareNoCase("Static") == 0)
        return new CStatic;
    if (name.CompareNoCase("ListBox") == 0)
        return new CListBox;
    if (name.CompareNoCase("ComboBox") == 0)
        return new CComboBox;
    return AfxCreateCommonControlForClass(lpszClass);
}

// ---- dialog items by id

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    errno = 0;
    char* pEnd = nullptr;
    const long long value = std::strtoll(text, &pEnd, 10);
    const bool bOk = !text.IsEmpty() && *pEnd == '\0' && errno == 0 &&
                     (bSigned ? value >= INT_MIN && value <= INT_MAX : value >= 0 && value <= UINT_MAX);
    if (lpTrans)
        *lpTrans = bOk;
    return bOk ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (auto* pButton = dynamic_cast<CButton*>(GetDlgItem(nIDButton)))
        pButton->SetCheck(static_cast<int>(nCheck));
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    auto* pButton = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
    return pButton ? static_cast<UINT>(pButton->GetCheck()) : 0;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
        CheckDlgButton(nID, nID == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
        if (IsDlgButtonChecked(nID) == BST_CHECKED)
            return nID;
    return 0;
}
