// How controls look and what windows hear of their state: a window's font, an edit's colours chosen
// by its parent as it takes and loses the focus, the activation of a top-level window, and the
// posted messages that may be looked at or dropped before they arrive.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/base/MessageBox.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/font.h>
#include <wx/window.h>

#include <vector>

namespace
{
constexpr int IDC_FIRST = 1001;
constexpr int IDC_SECOND = 1002;
constexpr COLORREF kYellow = 0x00FFFF;

CDialogItemTemplate Item(LPCTSTR cls, int id, DWORD style, short y)
{
    CDialogItemTemplate item;
    item.strClass = cls;
    item.nID = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = 7, item.y = y, item.cx = 80, item.cy = 14;
    return item;
}

// Two edits and OK; the edit that its focus notifications name is yellow, and the dialog records
// its activation.
class CLookDialog : public CDialog
{
public:
    static CDialogTemplate Template()
    {
        CDialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION;
        t.strCaption = "Look";
        t.cx = 120, t.cy = 80;
        t.items = {Item("Edit", IDC_FIRST, WS_BORDER | WS_TABSTOP, 7), Item("Edit", IDC_SECOND, WS_BORDER | WS_TABSTOP, 25),
                   Item("Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 50)};
        return t;
    }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        if (nCtlColor != CTLCOLOR_EDIT || !pWnd || pWnd->GetDlgCtrlID() != m_nFokus)
            return nullptr;
        pDC->SetBkColor(kYellow);
        return static_cast<HBRUSH>(m_Yellow.GetSafeHandle());
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == EN_SETFOCUS)
            m_nFokus = LOWORD(wParam);
        else if (HIWORD(wParam) == EN_KILLFOCUS && m_nFokus == LOWORD(wParam))
            m_nFokus = 0;
        return CDialog::OnCommand(wParam, lParam);
    }
    LRESULT OnActivate(WPARAM wParam, LPARAM)
    {
        m_Activations.push_back(LOWORD(wParam));
        return 0;
    }

    CBrush m_Yellow{kYellow};
    int m_nFokus = 0;
    std::vector<WORD> m_Activations;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLookDialog, CDialog)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_ACTIVATE, &CLookDialog::OnActivate)
END_MESSAGE_MAP()

bool IsYellow(const CWnd* pWnd)
{
    const wxColour colour = TamWxWindow(pWnd)->GetBackgroundColour();
    return colour.Red() == 255 && colour.Green() == 255 && colour.Blue() == 0;
}

// The toolkit's focus event for the edit, as the display hands it to the active window; a display
// that several test programs share does not promise this dialog the activation.
void FokusEreignis(CWnd* pEdit, wxEventType art)
{
    wxWindow* pWindow = TamWxWindow(pEdit);
    wxFocusEvent event(art, pWindow->GetId());
    event.SetEventObject(pWindow);
    pWindow->HandleWindowEvent(event);
    // The edit asks its colours once the event is handled, from the toolkit's queue.
    AfxPumpMessages();
}

class UiControlLook : public UiTest
{
};
} // namespace

TEST_F(UiControlLook, AWindowShowsTheFontItIsGiven)
{
    CLookDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(CLookDialog::Template()));
    CWnd* pEdit = dialog.GetDlgItem(IDC_FIRST);
    EXPECT_EQ(pEdit->GetFont(), nullptr) << "no font set yet";
    CFont font;
    ASSERT_TRUE(font.CreateFont(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Sans"));
    pEdit->SetFont(&font);
    EXPECT_EQ(pEdit->GetFont(), &font);
    const wxFont shown = TamWxWindow(pEdit)->GetFont();
    EXPECT_NEAR(shown.GetPixelSize().y, 11, 1) << "the toolkit keeps sizes in points";
    EXPECT_EQ(shown.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(TamWxWindow(dialog.GetDlgItem(IDC_SECOND))->GetFont().GetWeight(), wxFONTWEIGHT_BOLD)
        << "only the window given the font";
    dialog.DestroyWindow();
}

// The parent's colours follow the focus: the edit that takes it tells its parent and is asked again,
// and turns yellow; the one that loses it gets the toolkit's colours back.
TEST_F(UiControlLook, AnEditAsksItsColoursAsTheFocusComesAndGoes)
{
    CLookDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(CLookDialog::Template()));
    dialog.ShowWindow(SW_SHOW);
    CWnd* pFirst = dialog.GetDlgItem(IDC_FIRST);
    CWnd* pSecond = dialog.GetDlgItem(IDC_SECOND);
    AfxPumpMessages();
    FokusEreignis(pFirst, wxEVT_SET_FOCUS);
    EXPECT_TRUE(PumpUntil([&] { return IsYellow(pFirst); }));
    EXPECT_FALSE(IsYellow(pSecond));
    FokusEreignis(pFirst, wxEVT_KILL_FOCUS);
    FokusEreignis(pSecond, wxEVT_SET_FOCUS);
    EXPECT_TRUE(PumpUntil([&] { return IsYellow(pSecond) && !IsYellow(pFirst); }));
    dialog.DestroyWindow();
}

TEST_F(UiControlLook, ATopLevelWindowHearsOfItsActivation)
{
    CLookDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(CLookDialog::Template()));
    wxWindow* pWindow = TamWxWindow(&dialog);
    for (const bool bActive : {false, true})
    {
        wxActivateEvent event(wxEVT_ACTIVATE, bActive, pWindow->GetId());
        event.SetEventObject(pWindow);
        pWindow->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(dialog.m_Activations, (std::vector<WORD>{WA_INACTIVE, WA_ACTIVE}));
    dialog.DestroyWindow();
}

// Posted messages wait in order; they can be looked at by window and range, and dropped.
TEST_F(UiControlLook, PostedMessagesCanBeLookedAtAndDropped)
{
    CLookDialog first;
    CLookDialog second;
    ASSERT_TRUE(first.CreateIndirect(CLookDialog::Template()));
    ASSERT_TRUE(second.CreateIndirect(CLookDialog::Template()));
    AfxPumpMessages();
    first.PostMessage(WM_COMMAND, IDOK);
    second.PostMessage(WM_COMMAND, IDCANCEL);
    first.PostMessage(WM_KILLFOCUS);
    MSG msg{};
    ASSERT_TRUE(::PeekMessage(&msg, second.m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_COMMAND);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(IDCANCEL));
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_SETFOCUS, WM_KILLFOCUS, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, first.m_hWnd);
    EXPECT_FALSE(::PeekMessage(&msg, nullptr, WM_SETFOCUS, WM_KILLFOCUS, PM_NOREMOVE)) << "it was dropped";
    EXPECT_FALSE(::PeekMessage(&msg, first.m_hWnd, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    while (::PeekMessage(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        ;
    EXPECT_FALSE(::PeekMessage(&msg, first.m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(::PeekMessage(&msg, second.m_hWnd, 0, 0, PM_NOREMOVE));
    first.DestroyWindow();
    second.DestroyWindow();
}
