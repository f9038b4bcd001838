// Dialogs from templates: data exchange with validation in a modal dialog, radio groups in tab
// order, a dialog that sees keys before its focused control, a property sheet whose page refuses to
// be left and whose clicked tab shows its page, a sorted combo box with item data, a tree with
// images, pictures of a language library's dialog in each language (ui-dialog-<language>.png in
// the test's working folder), a dialog that places and sizes
// itself before it shows, a focus loss for which the toolkit names no next window, check boxes and
// radio buttons at their templates' heights laid out without a toolkit warning, drop-down boxes
// as high as their row's edit with their text whole beside their label's, in a dialog and on a
// property-sheet page, and the heights of a box's field and entries set and answered.
#include "platform/ui/tests/ToolkitDiagnostics.h"
#include "platform/ui/tests/UiDrawing.h"
#include "platform/ui/tests/WindowManagerDisplay.h"

#include "platform/base/MessageBox.h"
#include "platform/res/Library.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/WxBridge.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <wx/event.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace ui_dialog_test
{
namespace
{
constexpr int IDC_COUNT = 1001;
constexpr int IDC_WIDTH = 1002;
constexpr int IDC_KIND_A = 1010; // first group: three buttons
constexpr int IDC_KIND_C = 1012;
constexpr int IDC_SIDE_L = 1020; // second group: two buttons
constexpr int IDC_SIDE_R = 1021;
constexpr int IDC_COMBO = 1030;
constexpr int IDC_TREE = 1040;
constexpr UINT WM_NEXT_STEP = WM_USER + 1;

CDialogItemTemplate Item(LPCTSTR cls, LPCTSTR text, int id, DWORD style, short x, short y, short cx, short cy)
{
    CDialogItemTemplate item;
    item.strClass = cls;
    item.strText = text;
    item.nID = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x, item.y = y, item.cx = cx, item.cy = cy;
    return item;
}

CDialogTemplate Template(LPCTSTR caption, short cx, short cy, std::vector<CDialogItemTemplate> items)
{
    CDialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = cx, t.cy = cy;
    t.nPointSize = 8;
    t.strFaceName = "MS Sans Serif";
    t.strCaption = caption;
    t.items = std::move(items);
    return t;
}

CDialogTemplate ValuesTemplate()
{
    return Template(
        "Values", 180, 110,
        {Item("Static", "Count:", -1, SS_LEFT, 7, 9, 50, 8),
         Item("Edit", "", IDC_COUNT, ES_RIGHT | WS_BORDER | WS_TABSTOP, 60, 7, 50, 14),
         Item("Static", "Width:", -1, SS_LEFT, 7, 27, 50, 8),
         Item("Edit", "", IDC_WIDTH, ES_RIGHT | WS_BORDER | WS_TABSTOP, 60, 25, 50, 14),
         Item("Button", "&A", IDC_KIND_A, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 45, 30, 10),
         Item("Button", "&B", IDC_KIND_A + 1, BS_AUTORADIOBUTTON, 40, 45, 30, 10),
         Item("Button", "&C", IDC_KIND_C, BS_AUTORADIOBUTTON, 73, 45, 30, 10),
         Item("Button", "&Left", IDC_SIDE_L, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 60, 40, 10),
         Item("Button", "&Right", IDC_SIDE_R, BS_AUTORADIOBUTTON, 50, 60, 40, 10),
         Item("Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 70, 89, 50, 14),
         Item("Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 123, 89, 50, 14)});
}

std::vector<CString>& Messages()
{
    static std::vector<CString> messages;
    return messages;
}

int RecordMessage(HWND, LPCTSTR lpText, LPCTSTR, UINT)
{
    Messages().push_back(lpText);
    return IDOK;
}

class ValuesDialog : public CDialog
{
public:
    int m_nCount = 3;
    double m_dWidth = 0.5;
    int m_nKind = 2;
    int m_nSide = 0;
    std::vector<bool> m_openAtStep;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 10);
        DDX_Text(pDX, IDC_WIDTH, m_dWidth);
        DDV_MinMaxDouble(pDX, m_dWidth, 0.0, 2.5);
        DDX_Radio(pDX, IDC_KIND_A, m_nKind);
        DDX_Radio(pDX, IDC_SIDE_L, m_nSide);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The user types a count out of range and presses OK; then corrects it and presses OK again.
        SetDlgItemText(IDC_COUNT, "42");
        CheckRadioButton(IDC_SIDE_L, IDC_SIDE_R, IDC_SIDE_R);
        PostMessage(WM_COMMAND, IDOK);
        PostMessage(WM_NEXT_STEP);
        return TRUE;
    }
    LRESULT OnNextStep(WPARAM, LPARAM)
    {
        m_openAtStep.push_back(IsWindowVisible() != FALSE);
        SetDlgItemText(IDC_COUNT, " 7 ");
        SetDlgItemText(IDC_WIDTH, "1.25");
        PostMessage(WM_COMMAND, IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ValuesDialog, CDialog)
ON_MESSAGE(WM_NEXT_STEP, &ValuesDialog::OnNextStep)
END_MESSAGE_MAP()

class UiDialog : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Messages().clear();
        AfxSetMessageBoxHandler(&RecordMessage);
    }
    void TearDown() override { AfxSetMessageBoxHandler(nullptr); }
};

// An edit that records the window each loss of its focus names.
class FocusLossEdit : public CEdit
{
public:
    std::vector<HWND> m_next;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KILLFOCUS)
            m_next.push_back(reinterpret_cast<HWND>(wParam));
        return CEdit::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(UiDialog, ModalDialogKeepsOutOfRangeValueOpenWithTheFrameworksMessage)
{
    ValuesDialog dlg;
    dlg.InitModalIndirect(ValuesTemplate());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(dlg.m_openAtStep, std::vector<bool>{true}) << "the first OK left the dialog open";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], CString("Please enter an integer between 1 and 10."));
    EXPECT_EQ(dlg.m_nCount, 7);
    EXPECT_DOUBLE_EQ(dlg.m_dWidth, 1.25);
    EXPECT_EQ(dlg.m_nKind, 2) << "loaded into the radio group and read back";
    EXPECT_EQ(dlg.m_nSide, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(UiDialog, DataExchangeRejectsTextsThatAreNoNumbersAndFocusesTheControl)
{
    struct Case
    {
        LPCTSTR count;
        LPCTSTR width;
        LPCTSTR message;
    };
    const Case cases[] = {
        {"12abc", "1", "Please enter an integer."},
        {"", "1", "Please enter an integer."},
        {"99999999999", "1", "Please enter an integer."},
        {"4", "1,5", "Please enter a number."},
        {"4", "3", "Please enter a number between 0 and 2.5."},
    };
    for (const Case& c : cases)
    {
        ValuesDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
        dlg.ShowWindow(SW_SHOW);
        Messages().clear();
        dlg.SetDlgItemText(IDC_COUNT, c.count);
        dlg.SetDlgItemText(IDC_WIDTH, c.width);
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << c.count << " " << c.width;
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], CString(c.message));
        const int nFaulty = CString(c.message).Find("integer") >= 0 ? IDC_COUNT : IDC_WIDTH;
        PumpUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(nFaulty); }, 1000);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(nFaulty));
        dlg.DestroyWindow();
    }
}

// The toolkit's own Tab traversal names no window that takes the focus: the loss is told once the
// focus has settled, naming the window that has it, not at once with none.
TEST_F(UiDialog, AFocusLossThatNamesNoWindowIsToldWithTheWindowThatTookTheFocus)
{
    ValuesDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    dlg.ShowWindow(SW_SHOW);
    FocusLossEdit count;
    ASSERT_TRUE(count.SubclassDlgItem(IDC_COUNT, &dlg));
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDOK));
    PumpUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(IDOK); }, 1000);
    // The losses of that move are told as the focus settles; they are not this test's.
    PumpUntil([] { return false; }, 300);
    count.m_next.clear();

    wxWindow* pCount = TamWxWindow(&count);
    wxFocusEvent loss(wxEVT_KILL_FOCUS, pCount->GetId());
    loss.SetEventObject(pCount);
    pCount->GetEventHandler()->ProcessEvent(loss);
    EXPECT_TRUE(count.m_next.empty());
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_WIDTH));
    ASSERT_TRUE(PumpUntil([&] { return !count.m_next.empty(); }, 1000));
    ASSERT_EQ(count.m_next.size(), 1u);
    EXPECT_EQ(count.m_next[0], dlg.GetDlgItem(IDC_WIDTH)->m_hWnd);
    count.UnsubclassWindow();
    dlg.DestroyWindow();
}

namespace
{
// A window that counts the keys it hears.
class KeyCountingWnd : public CWnd
{
public:
    int m_nKeys = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            ++m_nKeys;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Enter, as the toolkit hands it to the window.
void PressEnter(CWnd& window)
{
    wxWindow* pWindow = TamWxWindow(&window);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(pWindow);
    pWindow->GetEventHandler()->ProcessEvent(key);
}

// A modal dialog of the sheet's frame that, while it runs, sees Enter reach the sheet, as a key
// typed before the window manager has shown it would.
class EarlyKeyDialog : public CDialog
{
public:
    explicit EarlyKeyDialog(CWnd& sheet) : m_Sheet(sheet) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PostMessage(WM_NEXT_STEP);
        return TRUE;
    }
    LRESULT OnNextStep(WPARAM, LPARAM)
    {
        PressEnter(m_Sheet);
        EndDialog(IDOK);
        return 0;
    }

private:
    CWnd& m_Sheet;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(EarlyKeyDialog, CDialog)
ON_MESSAGE(WM_NEXT_STEP, &EarlyKeyDialog::OnNextStep)
END_MESSAGE_MAP()
} // namespace

// Keys typed right after a command that opens a dialog, before it has the focus, would end the
// sheet's tool that waits for the dialog: while a modal dialog runs none reaches its owner's windows.
TEST_F(UiDialog, WhileAModalDialogRunsNoKeyReachesItsOwnersWindows)
{
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "Frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    KeyCountingWnd sheet;
    ASSERT_TRUE(sheet.Create(nullptr, "Sheet", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1));
    EarlyKeyDialog dlg(sheet);
    dlg.InitModalIndirect(Template("Early", 100, 40, {}), &frame);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(sheet.m_nKeys, 0) << "Enter reached the sheet while the dialog ran";
    PressEnter(sheet);
    EXPECT_EQ(sheet.m_nKeys, 1) << "the sheet hears its keys again once the dialog has ended";
    frame.DestroyWindow();
}

TEST_F(UiDialog, RadioGroupsFollowTheTabOrderAndEndAtTheNextGroup)
{
    ValuesDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    dlg.ShowWindow(SW_SHOW);
    // The second button of the first group and the first of the second group.
    dlg.CheckRadioButton(IDC_KIND_A, IDC_KIND_C, IDC_KIND_A + 1);
    dlg.CheckRadioButton(IDC_SIDE_L, IDC_SIDE_R, IDC_SIDE_L);
    dlg.SetDlgItemText(IDC_COUNT, "5");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nKind, 1);
    EXPECT_EQ(dlg.m_nSide, 0);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_KIND_A, IDC_KIND_C), IDC_KIND_A + 1);

    // Tab order is template order: the edits, then the first button of each group, then OK.
    EXPECT_EQ(dlg.GetDlgItem(IDC_KIND_A)->GetWindow(GW_HWNDNEXT), dlg.GetDlgItem(IDC_KIND_A + 1));
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_WIDTH));
    PumpUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(IDC_WIDTH); }, 1000);
    dlg.NextDlgCtrl();
    PumpUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(IDC_KIND_A); }, 1000);
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_KIND_A));
    dlg.NextDlgCtrl();
    PumpUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(IDC_SIDE_L); }, 1000);
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_SIDE_L));
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);
}

namespace
{
// An edit that records the keys it gets.
class KeyEdit : public CEdit
{
public:
    std::vector<UINT> m_Keys;

protected:
    void OnKeyDown(UINT nChar, UINT, UINT) { m_Keys.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(KeyEdit, CEdit)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// A dialog that keeps F1 from its controls and records which control had the focus and whether
// Ctrl was held with it.
class HelpKeyDialog : public CDialog
{
public:
    std::vector<HWND> m_HelpFor;
    std::vector<bool> m_WithCtrl;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1)
            return FALSE;
        m_HelpFor.push_back(pMsg->hwnd);
        m_WithCtrl.push_back(GetKeyState(VK_CONTROL) < 0);
        return TRUE;
    }
};

// A key pressed on a window as the toolkit delivers it: first the hook on the way from the window
// out to its top-level window, then, unless a window there kept it, the key to the window itself.
void PressKey(CWnd& control, int keyCode, bool bCtrl = false)
{
    wxWindow* pWindow = TamWxWindow(&control);
    ASSERT_NE(pWindow, nullptr);
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = keyCode;
    hook.SetControlDown(bCtrl);
    hook.SetEventObject(pWindow);
    if (pWindow->HandleWindowEvent(hook))
        return;
    wxKeyEvent key(wxEVT_KEY_DOWN, hook);
    pWindow->HandleWindowEvent(key);
}
} // namespace

TEST_F(UiDialog, DialogSeesAKeyBeforeItsFocusedControl)
{
    CWnd host;
    ASSERT_TRUE(
        host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CDialogTemplate popup = ValuesTemplate();
    CDialogTemplate child = ValuesTemplate();
    child.style = WS_CHILD | WS_VISIBLE;
    for (const CDialogTemplate* pTemplate : {&popup, &child})
    {
        HelpKeyDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(*pTemplate, &host));
        dlg.ShowWindow(SW_SHOW);
        KeyEdit edit;
        ASSERT_TRUE(edit.SubclassDlgItem(IDC_WIDTH, &dlg));
        dlg.GotoDlgCtrl(&edit);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &edit; }));
        PressKey(edit, WXK_F1);
        PressKey(edit, WXK_F5);
        PressKey(edit, WXK_F1, true);
        EXPECT_EQ(dlg.m_HelpFor, (std::vector<HWND>{edit.m_hWnd, edit.m_hWnd}))
            << "the dialog kept F1 and named the control";
        EXPECT_EQ(dlg.m_WithCtrl, (std::vector<bool>{false, true})) << "with the modifiers of the key";
        EXPECT_EQ(edit.m_Keys, std::vector<UINT>{VK_F5}) << "other keys reach the control";
        dlg.DestroyWindow();
    }
}

namespace
{
// An edit that asks for all keys or not, and records the characters it gets.
class AllKeysEdit : public CEdit
{
public:
    bool m_bAlleTasten = false;
    std::vector<UINT> m_Chars;

protected:
    UINT OnGetDlgCode() { return m_bAlleTasten ? DLGC_WANTALLKEYS : CEdit::OnGetDlgCode(); }
    void OnChar(UINT nChar, UINT, UINT) { m_Chars.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(AllKeysEdit, CEdit)
ON_WM_GETDLGCODE()
ON_WM_CHAR()
END_MESSAGE_MAP()

class CountingOkDialog : public CDialog
{
public:
    int m_nOk = 0;
    void OnOK() override { ++m_nOk; }
};

// A key as the toolkit delivers it to a focused control: the hook, then the key and its character.
void PressKeyWithChar(CWnd& control, int keyCode)
{
    wxWindow* pWindow = TamWxWindow(&control);
    ASSERT_NE(pWindow, nullptr);
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = keyCode;
    hook.m_uniChar = static_cast<wxChar>(keyCode);
    hook.SetEventObject(pWindow);
    if (pWindow->HandleWindowEvent(hook))
        return;
    wxKeyEvent zeichen(wxEVT_CHAR, hook);
    pWindow->HandleWindowEvent(zeichen);
}
} // namespace

TEST_F(UiDialog, AControlThatAsksForAllKeysGetsTabAndEnterInsteadOfTheDialog)
{
    for (const bool bAlleTasten : {false, true})
    {
        CountingOkDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
        dlg.ShowWindow(SW_SHOW);
        AllKeysEdit edit;
        edit.m_bAlleTasten = bAlleTasten;
        ASSERT_TRUE(edit.SubclassDlgItem(IDC_WIDTH, &dlg));
        dlg.GotoDlgCtrl(&edit);
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &edit; }));
        PressKeyWithChar(edit, WXK_RETURN);
        PressKeyWithChar(edit, WXK_TAB);
        PressKeyWithChar(edit, 'x');
        if (bAlleTasten)
        {
            EXPECT_EQ(dlg.m_nOk, 0) << "Enter stays with the control";
            EXPECT_EQ(edit.m_Chars, (std::vector<UINT>{13, 9, 'x'}));
        }
        else
        {
            EXPECT_EQ(dlg.m_nOk, 1) << "Enter presses the default button";
            EXPECT_EQ(edit.m_Chars, (std::vector<UINT>{9, 'x'})) << "Tab goes on to the toolkit";
        }
        dlg.DestroyWindow();
    }
}

namespace
{
class RefusingPage : public CPropertyPage
{
public:
    explicit RefusingPage(LPCTSTR caption) : CPropertyPage(0)
    {
        InitModalIndirect(
            Template(caption, 160, 80, {Item("Edit", "", IDC_COUNT, WS_BORDER | WS_TABSTOP, 7, 7, 60, 14)}));
    }
    BOOL m_bMayLeave = FALSE;
    int m_nApplied = 0;
    int m_nHelp = 0;
    BOOL OnKillActive() override { return m_bMayLeave; }
    BOOL OnApply() override
    {
        ++m_nApplied;
        return TRUE;
    }

protected:
    void OnHelp() { ++m_nHelp; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RefusingPage, CPropertyPage)
ON_COMMAND(ID_HELP, &RefusingPage::OnHelp)
END_MESSAGE_MAP()
} // namespace

TEST_F(UiDialog, PropertySheetPageThatRefusesToBeLeftStaysActive)
{
    RefusingPage first("General"), second("Project");
    CPropertySheet sheet("Settings");
    sheet.m_psh.dwFlags |= PSH_HASHELP;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(second.m_hWnd, nullptr) << "pages are made when first shown";

    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), &first);

    first.m_bMayLeave = TRUE;
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_NE(second.m_hWnd, nullptr);

    // Apply goes to the modified pages only, after the active one agreed to be left.
    first.SetModified();
    second.m_bMayLeave = FALSE;
    sheet.PressButton(ID_APPLY_NOW);
    EXPECT_EQ(first.m_nApplied, 0) << "the active page refused, nothing applied";
    second.m_bMayLeave = TRUE;
    sheet.PressButton(ID_APPLY_NOW);
    EXPECT_EQ(first.m_nApplied, 1);
    EXPECT_EQ(second.m_nApplied, 0);
    EXPECT_FALSE(first.IsModified());

    sheet.PressButton(ID_HELP);
    EXPECT_EQ(second.m_nHelp, 1) << "help goes to the active page";

    sheet.PressButton(IDOK);
    EXPECT_EQ(sheet.m_hWnd, nullptr) << "a modeless sheet goes on OK";
}

// The clicks are the user's, through the X server, on a display of the test's own.
TEST_F(UiDialog, AClickedTabShowsItsPageUnlessTheActivePageRefusesToBeLeft)
{
    if (!RunsOnItsOwnDisplay())
        return RunTheTestOnItsOwnDisplay();
    RefusingPage first("General"), second("Project");
    CPropertySheet sheet("Settings");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(WaitUntilDrawn(sheet));
    wxWindowList& children = TamWxWindow(&sheet)->GetChildren();
    const auto it = std::find_if(children.begin(), children.end(),
                                 [](wxWindow* p) { return dynamic_cast<wxNotebook*>(p) != nullptr; });
    ASSERT_NE(it, children.end());
    auto* pBook = static_cast<wxNotebook*>(*it);
    // The second tab's middle, found by the toolkit's own hit test along the tab row.
    wxPoint tab(-1, -1);
    for (int y = 2; y < 40 && tab.x < 0; y += 2)
        for (int x = 2; x < pBook->GetSize().x && tab.x < 0; x += 2)
            if (pBook->HitTest(wxPoint(x, y)) == 1)
                tab = wxPoint(x + 8, y + 4);
    ASSERT_GE(tab.x, 0) << "no second tab in the row";

    wxUIActionSimulator user;
    for (const BOOL bMayLeave : {FALSE, TRUE})
    {
        first.m_bMayLeave = bMayLeave;
        user.MouseMove(pBook->ClientToScreen(tab));
        user.MouseClick();
        const int nExpected = bMayLeave ? 1 : 0;
        PumpUntil([&] { return sheet.GetActiveIndex() == 1; }, bMayLeave ? 3000 : 500);
        EXPECT_EQ(sheet.GetActiveIndex(), nExpected) << (bMayLeave ? "left" : "refused");
        EXPECT_EQ(pBook->GetSelection(), nExpected) << "the tab row shows the active page";
    }
    EXPECT_NE(second.m_hWnd, nullptr);
    EXPECT_TRUE(TamWxWindow(&second)->IsShownOnScreen()) << "the clicked page is the one shown";
    sheet.DestroyWindow();
}

// Pages that are members of a sheet class end before the sheet: the sheet must not reach them after.
TEST_F(UiDialog, PropertyPageEndingBeforeItsSheetLeavesIt)
{
    for (const bool bShown : {false, true})
    {
        CPropertySheet sheet("Settings");
        {
            RefusingPage first("General"), second("Project");
            sheet.AddPage(&first);
            sheet.AddPage(&second);
            if (bShown)
            {
                ASSERT_TRUE(sheet.Create());
            }
        }
        EXPECT_EQ(sheet.GetPageCount(), 0) << (bShown ? "shown" : "never shown");
        if (bShown)
            sheet.DestroyWindow();
    }
}

TEST_F(UiDialog, PropertySheetButtonHiddenStaysPressableByItsId)
{
    RefusingPage first("General");
    first.m_bMayLeave = TRUE;
    CPropertySheet sheet("Settings");
    EXPECT_FALSE(sheet.ShowButton(IDOK, FALSE)) << "no window yet";
    sheet.AddPage(&first);
    ASSERT_TRUE(sheet.Create());
    for (const UINT nButton : {UINT{IDOK}, UINT{IDCANCEL}, UINT{ID_APPLY_NOW}})
        EXPECT_TRUE(sheet.IsButtonShown(nButton)) << nButton;
    EXPECT_FALSE(sheet.ShowButton(ID_HELP, FALSE)) << "a sheet without help has no help button";
    EXPECT_TRUE(sheet.ShowButton(IDOK, FALSE));
    EXPECT_FALSE(sheet.IsButtonShown(IDOK));
    EXPECT_TRUE(sheet.IsButtonShown(IDCANCEL));
    EXPECT_TRUE(sheet.ShowButton(IDOK, TRUE));
    EXPECT_TRUE(sheet.IsButtonShown(IDOK));
    sheet.DestroyWindow();
}

TEST_F(UiDialog, SortedComboKeepsItemDataWithItsEntries)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(
        Template("Combo", 160, 60,
                 {Item("ComboBox", "", IDC_COMBO, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 7, 7,
                       100, 80)})));
    auto* pCombo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
    ASSERT_NE(pCombo, nullptr);
    for (const auto& [text, data] : {std::pair{"Rafter", 30}, {"purlin", 10}, {"Beam", 20}, {"ridge", 40}})
        pCombo->SetItemData(pCombo->AddString(text), static_cast<DWORD_PTR>(data));
    ASSERT_EQ(pCombo->GetCount(), 4);
    const char* expected[] = {"Beam", "purlin", "Rafter", "ridge"};
    const DWORD_PTR data[] = {20, 10, 30, 40};
    for (int i = 0; i < 4; ++i)
    {
        CString text;
        pCombo->GetLBText(i, text);
        EXPECT_EQ(text, CString(expected[i]));
        EXPECT_EQ(pCombo->GetItemData(i), data[i]);
    }
    EXPECT_EQ(pCombo->SelectString(-1, "RAF"), 2);
    EXPECT_EQ(pCombo->GetCurSel(), 2);
    CString shown;
    pCombo->GetWindowText(shown);
    EXPECT_EQ(shown, CString("Rafter"));
    EXPECT_EQ(pCombo->DeleteString(0), 3);
    EXPECT_EQ(pCombo->GetItemData(0), 10u) << "data moves with its entry";
    EXPECT_EQ(pCombo->GetItemData(7), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(pCombo->SetCurSel(-1), CB_ERR);
    EXPECT_EQ(pCombo->GetCurSel(), CB_ERR);
}

namespace
{
class TreeDialog : public CDialog
{
public:
    std::vector<CString> m_selected;

protected:
    void OnSelChanged(NMHDR* pNMHDR, LRESULT*)
    {
        auto* pNM = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        m_selected.push_back(static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE))->GetItemText(pNM->itemNew.hItem));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TreeDialog, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &TreeDialog::OnSelChanged)
END_MESSAGE_MAP()
} // namespace

TEST_F(UiDialog, TreeWithImagesFromTheLanguageLibrary)
{
    const HINSTANCE hPrevious = AfxGetResourceHandle();
    const HINSTANCE hLibrary = LoadLibrary("SpracheE");
    if (!hLibrary)
        GTEST_SKIP() << "no English language library in the program folder";
    AfxSetResourceHandle(hLibrary);
    {
        CImageList images;
        // The dormer-type pictures are 32 x 32; the favourites picture is a strip of one 16 x 15.
        ASSERT_TRUE(images.Create(377, 32, 1, RGB(255, 0, 255)));
        EXPECT_EQ(images.Add(378, RGB(255, 0, 255)), 1);
        EXPECT_EQ(images.Add(374, RGB(255, 0, 255)), -1) << "a picture of another height does not fit";
        EXPECT_EQ(images.GetImageCount(), 2);

        TreeDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(
            Template("Tree", 160, 120,
                     {Item(WC_TREEVIEW, "", IDC_TREE,
                           TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER, 7, 7, 146, 106)})));
        auto* pTree = dynamic_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_TREE));
        ASSERT_NE(pTree, nullptr);
        pTree->SetImageList(&images, TVSIL_NORMAL);
        const HTREEITEM hRoof = pTree->InsertItem("Roof", 0, 1);
        const HTREEITEM hWall = pTree->InsertItem("Wall", 1, 1);
        const HTREEITEM hRafter = pTree->InsertItem("Rafter", 1, 0, hRoof);
        const HTREEITEM hBeam = pTree->InsertItem("Beam", 0, 0, hRoof, TVI_SORT);
        pTree->SetItemData(hRafter, 4711);
        EXPECT_EQ(pTree->GetCount(), 4u);
        EXPECT_EQ(pTree->GetRootItem(), hRoof);
        EXPECT_EQ(pTree->GetNextSiblingItem(hRoof), hWall);
        EXPECT_EQ(pTree->GetParentItem(hRoof), nullptr);
        EXPECT_EQ(pTree->GetChildItem(hRoof), hBeam) << "sorted in before Rafter";
        EXPECT_EQ(pTree->GetParentItem(hRafter), hRoof);
        EXPECT_EQ(pTree->GetItemData(hRafter), 4711u);
        int nImage = -1, nSelected = -1;
        ASSERT_TRUE(pTree->GetItemImage(hRafter, nImage, nSelected));
        EXPECT_EQ(nImage, 1);
        EXPECT_EQ(nSelected, 0);
        EXPECT_EQ(pTree->GetImageList(TVSIL_NORMAL), &images);

        dlg.ShowWindow(SW_SHOW);
        pTree->Expand(hRoof, TVE_EXPAND);
        pTree->SelectItem(hRafter);
        EXPECT_EQ(pTree->GetSelectedItem(), hRafter);
        ASSERT_FALSE(dlg.m_selected.empty());
        EXPECT_EQ(dlg.m_selected.back(), CString("Rafter"));
        dlg.DestroyWindow();
    }
    AfxSetResourceHandle(hPrevious);
    FreeLibrary(hLibrary);
}

TEST_F(UiDialog, FirstStepsDialogOfEachLanguageLaidOutInDialogUnits)
{
    const HINSTANCE hPrevious = AfxGetResourceHandle();
    for (const char* language : {"", "E", "I"})
    {
        const CString name = CString("Sprache") + language;
        const HINSTANCE hLibrary = LoadLibrary(name);
        if (!hLibrary)
            GTEST_SKIP() << "no language library " << static_cast<LPCTSTR>(name);
        AfxSetResourceHandle(hLibrary);
        {
            CDialog dlg;
            ASSERT_TRUE(dlg.Create(IDD_FIRST_STEPS));
            dlg.ShowWindow(SW_SHOW);
            dlg.UpdateWindow();
            ASSERT_TRUE(WaitUntilDrawn(dlg));
            // The check box lies between the wide default button and Cancel, all inside the dialog.
            CRect dialog, ok, always, cancel;
            dlg.GetWindowRect(dialog);
            dlg.GetDlgItem(IDOK)->GetWindowRect(ok);
            dlg.GetDlgItem(IDC_FIRST_STEPS_ALWAYS)->GetWindowRect(always);
            dlg.GetDlgItem(IDCANCEL)->GetWindowRect(cancel);
            EXPECT_LE(ok.bottom, always.top);
            EXPECT_LE(always.bottom, cancel.top);
            EXPECT_LE(cancel.right, dialog.right);
            EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);

            const CString file = CString("ui-dialog-") + (*language ? language : "D") + ".png";
            ASSERT_TRUE(SaveWindowPicture(&dlg, file));
            dlg.DestroyWindow();
            AfxPumpMessages();
        }
        AfxSetResourceHandle(hPrevious);
        FreeLibrary(hLibrary);
    }
}

TEST_F(UiDialog, ChecksAndRadiosAtTheirTemplatesHeightAreLaidOutWithoutAToolkitWarning)
{
    // The template's radio buttons are 10 dialog units high, less than the theme's buttons ask.
    ToolkitDiagnostics diagnostics;
    {
        ValuesDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(WaitUntilDrawn(dlg));
        CRect templateRect(7, 45, 37, 55), radio;
        dlg.MapDialogRect(templateRect);
        dlg.GetDlgItem(IDC_KIND_A)->GetWindowRect(radio);
        dlg.ScreenToClient(radio);
        EXPECT_EQ(radio, templateRect) << "the button keeps its template's rectangle";
        dlg.DestroyWindow();
    }
    // The language library's dialogs with check boxes and radio buttons, as a session shows them.
    const HINSTANCE hPrevious = AfxGetResourceHandle();
    const HINSTANCE hLibrary = LoadLibrary("Sprache");
    if (hLibrary)
    {
        AfxSetResourceHandle(hLibrary);
        for (const UINT nId : {IDD_FIRST_STEPS, IDD_PE_AUSSENWAND, IDD_OPT_PUNKT})
        {
            CDialog dlg;
            ASSERT_TRUE(dlg.Create(nId)) << nId;
            dlg.ShowWindow(SW_SHOW);
            ASSERT_TRUE(WaitUntilDrawn(dlg)) << nId;
            dlg.DestroyWindow();
        }
        AfxSetResourceHandle(hPrevious);
        FreeLibrary(hLibrary);
    }
    AfxPumpMessages();
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Told();
    if (!hLibrary)
        GTEST_SKIP() << "no language library in the program folder";
}

TEST_F(UiDialog, ControlsNarrowerThanTheirTextAreClippedAtTheirTemplatesWithoutAToolkitWarning)
{
    // Each control twice, as a language with longer words gives it: in a template rectangle narrower
    // than its text, and in one wide enough for it.
    struct Case
    {
        const char* name;
        LPCTSTR cls;
        DWORD style;
        short cy;
        // A text that starts at the left edge shows the start of the wide one, cut at the narrow edge.
        bool bShowsTheStartOfItsText;
    };
    const Case cases[] = {{"check box", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 10, true},
                          {"radio button", "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, true},
                          {"push button", "Button", BS_PUSHBUTTON | WS_TABSTOP, 14, false},
                          {"static text", "Static", SS_LEFT, 8, false}};
    constexpr int kNarrow = 2000, kWide = 2100;
    std::vector<CDialogItemTemplate> items;
    for (int i = 0; i < 4; ++i)
    {
        const Case& c = cases[i];
        const auto y = static_cast<short>(7 + 18 * i);
        items.push_back(Item(c.cls, "Einstellungen der Dachneigung", kNarrow + i, c.style, 7, y, 30, c.cy));
        items.push_back(Item(c.cls, "Einstellungen der Dachneigung", kWide + i, c.style, 60, y, 150, c.cy));
    }
    ToolkitDiagnostics diagnostics;
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(Template("Narrow", 220, 80, items)));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitUntilDrawn(dlg));
    for (int i = 0; i < 4; ++i)
    {
        if (!cases[i].bShowsTheStartOfItsText)
            continue;
        std::vector<COLORREF> narrow, wide;
        int nNarrowWidth = 0, nNarrowHeight = 0, nWideWidth = 0, nWideHeight = 0;
        ASSERT_TRUE(ReadWindowPicture(dlg.GetDlgItem(kNarrow + i), narrow, nNarrowWidth, nNarrowHeight));
        ASSERT_TRUE(ReadWindowPicture(dlg.GetDlgItem(kWide + i), wide, nWideWidth, nWideHeight));
        ASSERT_EQ(nNarrowHeight, nWideHeight) << cases[i].name;
        ASSERT_LT(nNarrowWidth, nWideWidth) << cases[i].name;
        int nDiffering = 0;
        for (int y = 0; y < nNarrowHeight; ++y)
            for (int x = 0; x < nNarrowWidth; ++x)
                nDiffering += narrow[static_cast<size_t>(y * nNarrowWidth + x)] !=
                              wide[static_cast<size_t>(y * nWideWidth + x)];
        EXPECT_EQ(nDiffering, 0) << cases[i].name << ": the narrow one is the wide one cut at its edge";
    }
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Told();
    dlg.DestroyWindow();
}

TEST_F(UiDialog, AControlMovedToANegativeSizeIsEmptyWithoutAToolkitWarning)
{
    ToolkitDiagnostics diagnostics;
    ValuesDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitUntilDrawn(dlg));
    CWnd* pEdit = dlg.GetDlgItem(IDC_COUNT);
    pEdit->MoveWindow(10, 10, -20, -5);
    AfxPumpMessages();
    CRect rect;
    pEdit->GetWindowRect(rect);
    EXPECT_EQ(rect.Size(), CSize(0, 0));
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Messages().front();
    dlg.DestroyWindow();
}

namespace
{
// Moves and sizes itself before it is first shown, as a dialog that fits itself to its contents
// does; notes where it stands once it is drawn.
class PlacingDialog : public CDialog
{
public:
    explicit PlacingDialog(const CRect& place) : m_place(place) {}
    CRect m_shown;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        MoveWindow(&m_place);
        PostMessage(WM_NEXT_STEP);
        return TRUE;
    }
    LRESULT OnNextStep(WPARAM, LPARAM)
    {
        WaitUntilDrawn(*this);
        GetWindowRect(&m_shown);
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CRect m_place;
};
BEGIN_MESSAGE_MAP(PlacingDialog, CDialog)
ON_MESSAGE(WM_NEXT_STEP, &PlacingDialog::OnNextStep)
END_MESSAGE_MAP()
} // namespace

TEST_F(UiDialog, DialogShowsWithThePlaceAndSizeItGaveItselfBeforeShowing)
{
    const CSize templateSize = CDialog::GetTemplateSize(ValuesTemplate());
    const CRect places[] = {
        {120, 90, 120 + templateSize.cx / 2, 90 + templateSize.cy / 2},
        {40, 60, 40 + templateSize.cx + 90, 60 + templateSize.cy + 70},
    };
    const auto corners = [](const CRect& r) { return std::array<LONG, 4>{r.left, r.top, r.right, r.bottom}; };
    for (const CRect& place : places)
    {
        PlacingDialog dlg(place);
        dlg.InitModalIndirect(ValuesTemplate());
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(corners(dlg.m_shown), corners(place))
            << "template " << templateSize.cx << " x " << templateSize.cy;
    }
}

TEST_F(UiDialog, TemplateControlsAreMadeOfTheirClassDisabledWhereTheTemplateSays)
{
    constexpr int IDC_UNKNOWN = 1050;
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(
        Template("Controls", 120, 60,
                 {Item("Edit", "", IDC_COUNT, ES_LEFT | WS_BORDER | WS_DISABLED, 7, 7, 50, 14),
                  Item("Button", "&A", IDC_KIND_A, BS_PUSHBUTTON, 7, 25, 50, 14),
                  Item("TamNoSuchClass", "", IDC_UNKNOWN, 0, 60, 7, 50, 14)})));
    CWnd* pEdit = dlg.GetDlgItem(IDC_COUNT);
    ASSERT_NE(dynamic_cast<CEdit*>(pEdit), nullptr);
    EXPECT_FALSE(pEdit->IsWindowEnabled());
    ASSERT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDC_KIND_A)), nullptr);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_KIND_A)->IsWindowEnabled());
    EXPECT_NE(dlg.GetDlgItem(IDC_UNKNOWN), nullptr)
        << "a class the layer does not know still gets its window";

    // A control made on its own, as a dialog bar makes those of its template.
    const std::unique_ptr<CWnd> pButton = CDialog::CreateTemplateControl(
        Item("Button", "B", IDC_SIDE_L, BS_PUSHBUTTON | WS_DISABLED, 0, 0, 0, 0), CRect(60, 25, 110, 39),
        &dlg);
    ASSERT_NE(dynamic_cast<CButton*>(pButton.get()), nullptr);
    EXPECT_EQ(pButton->GetParent(), &dlg);
    EXPECT_EQ(dlg.GetDlgItem(IDC_SIDE_L), pButton.get());
    EXPECT_FALSE(pButton->IsWindowEnabled());
    pButton->DestroyWindow();
    dlg.DestroyWindow();
}

namespace
{
// As the language library's dialogs give them: an up-down beside its buddy, a row of many tabs
// only 16 dialog units high, and one high enough for the theme's tabs.
constexpr int IDC_BUDDY = 3000, IDC_UPDOWN = 3001, IDC_TABS = 3002, IDC_HIGH_TABS = 3003;
constexpr int kTabs = 15;

bool CreateNarrowControls(CDialog& dlg)
{
    if (!dlg.CreateIndirect(
            Template("Narrow", 350, 100,
                     {Item("Edit", "", IDC_BUDDY, ES_RIGHT | WS_BORDER | WS_TABSTOP, 7, 7, 40, 14),
                      Item(UPDOWN_CLASS, "", IDC_UPDOWN,
                           UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 48, 7, 22, 22),
                      Item(WC_TABCONTROL, "", IDC_TABS, WS_TABSTOP, 7, 40, 332, 16),
                      Item(WC_TABCONTROL, "", IDC_HIGH_TABS, WS_TABSTOP, 7, 60, 332, 28)})))
        return false;
    for (const int nId : {IDC_TABS, IDC_HIGH_TABS})
        for (int i = 0; i < kTabs; ++i)
            static_cast<CTabCtrl*>(dlg.GetDlgItem(nId))->InsertItem(i, "Dachneigung");
    dlg.ShowWindow(SW_SHOW);
    return true;
}
} // namespace

TEST_F(UiDialog, UpDownsAndTabRowsAtTheirTemplatesRectanglesAreLaidOutWithoutAToolkitWarning)
{
    const CRect updownTemplate(48, 7, 70, 29), tabsTemplate(7, 40, 339, 56);
    ToolkitDiagnostics diagnostics;
    CDialog dlg;
    ASSERT_TRUE(CreateNarrowControls(dlg));
    auto* pTabs = dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_TABS));
    auto* pHighTabs = dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_HIGH_TABS));
    ASSERT_TRUE(pTabs && pHighTabs);
    ASSERT_TRUE(WaitUntilDrawn(dlg));
    for (const auto& [nId, templateRect] :
         {std::pair(IDC_UPDOWN, updownTemplate), std::pair(IDC_TABS, tabsTemplate)})
    {
        CRect expected = templateRect, rect;
        dlg.MapDialogRect(expected);
        dlg.GetDlgItem(nId)->GetWindowRect(rect);
        dlg.ScreenToClient(rect);
        EXPECT_EQ(rect, expected) << nId << " keeps its template's rectangle";
    }
    // Asking no more than its rectangle, the spin control has both its buttons inside it.
    const wxSize asked = TamWxWindow(dlg.GetDlgItem(IDC_UPDOWN))->GetBestSize();
    const wxSize given = TamWxWindow(dlg.GetDlgItem(IDC_UPDOWN))->GetSize();
    EXPECT_LE(asked.x, given.x);
    EXPECT_LE(asked.y, given.y);
    // Only the row too high for its rectangle gives up the theme's padding.
    const TamToolkitNative* pToolkit = TamToolkit();
    ASSERT_NE(pToolkit, nullptr);
    int nLow = 0, nHigh = 0, nNatural = 0;
    pToolkit->widgetGetPreferredHeight(TamWxWindow(pTabs)->GetHandle(), &nLow, &nNatural);
    pToolkit->widgetGetPreferredHeight(TamWxWindow(pHighTabs)->GetHandle(), &nHigh, &nNatural);
    EXPECT_LE(nLow, TamWxWindow(pTabs)->GetSize().y);
    EXPECT_GT(nHigh, nLow) << "the high row keeps its padded tabs";
    AfxPumpMessages();
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Told();
    dlg.DestroyWindow();
}

// The keys and clicks are the user's, through the X server, so the test runs on a display of its
// own, where no other program can take them.
TEST_F(UiDialog, TabsBeyondTheWidthOfTheirRowAreReachedByTheKeyboardAndByItsScrollArrows)
{
    if (!RunsOnItsOwnDisplay())
        return RunTheTestOnItsOwnDisplay();
    CDialog dlg;
    ASSERT_TRUE(CreateNarrowControls(dlg));
    auto* pTabs = dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_TABS));
    ASSERT_NE(pTabs, nullptr);
    ASSERT_TRUE(WaitUntilDrawn(dlg));
    wxUIActionSimulator user;
    pTabs->SetFocus();
    for (int i = 1; i < kTabs; ++i)
    {
        user.Char(WXK_RIGHT);
        EXPECT_TRUE(PumpUntil([&] { return pTabs->GetCurSel() == i; }, 3000))
            << "tab " << i << " by the keyboard";
    }
    CRect row;
    pTabs->GetWindowRect(row);
    for (int i = kTabs - 2; i >= 0; --i)
    {
        user.MouseMove(row.left + 6, row.CenterPoint().y);
        user.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return pTabs->GetCurSel() == i; }, 3000))
            << "tab " << i << " by the arrow";
    }
    dlg.DestroyWindow();
}
} // namespace ui_dialog_test

namespace ui_dialog_test
{
namespace
{
// A drop-down list and a drop-down box with a text of its own as the language library lays out its
// rows: each beside a label that shows the box's text two dialog units below the box's top, and
// above an edit of its row's height. Their templates give the boxes the height of their open lists.
constexpr int IDC_LIST_BOX = 3100, IDC_TEXT_BOX = 3101, IDC_LIST_LABEL = 3102, IDC_TEXT_LABEL = 3103,
              IDC_ROW_EDIT = 3104;
constexpr char kShownText[] = "Schleppgaupe";

CDialogTemplate DropDownRows(LPCTSTR caption)
{
    return Template(
        caption, 220, 60,
        {Item("Static", kShownText, IDC_LIST_LABEL, SS_LEFT, 7, 9, 55, 9),
         Item("ComboBox", "", IDC_LIST_BOX, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 65, 7, 90, 80),
         Item("Static", kShownText, IDC_TEXT_LABEL, SS_LEFT, 7, 25, 55, 9),
         Item("ComboBox", "", IDC_TEXT_BOX, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 65, 23, 90, 80),
         Item("Edit", "", IDC_ROW_EDIT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 65, 39, 90, 12),
         Item("Button", "OK", IDOK, BS_PUSHBUTTON | WS_TABSTOP, 163, 39, 50, 14)});
}

class DropDownPage : public CPropertyPage
{
public:
    DropDownPage() : CPropertyPage(0) { InitModalIndirect(DropDownRows("Gaupe")); }
};

// The first and the last row of the rectangle in the picture of a top-level window where a pixel is
// darker than halfway between the lightest and the darkest of it: a text's letters, whatever their
// colour on the theme's ground; {-1, -1} when there is none.
std::pair<int, int> InkRows(const std::vector<COLORREF>& pixel, int nWidth, const CRect& rect)
{
    const auto lightness = [&](int x, int y)
    {
        const COLORREF c = pixel[static_cast<size_t>(y * nWidth + x)];
        return GetRValue(c) + GetGValue(c) + GetBValue(c);
    };
    int nLightest = 0, nDarkest = 3 * 255;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            nLightest = std::max(nLightest, lightness(x, y)), nDarkest = std::min(nDarkest, lightness(x, y));
    std::pair<int, int> rows(-1, -1);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (2 * lightness(x, y) < nLightest + nDarkest)
            {
                if (rows.first < 0)
                    rows.first = y - rect.top;
                rows.second = y - rect.top;
                break;
            }
    return rows;
}

// Each box is as high as its row's edit. Inside its frame, between its rounded corners and its
// arrow, its text shows as high as its label shows the same text, whole and at the label's height.
// The picture is that of the top-level window, which draws the ground the controls are drawn on.
void ExpectDropDownsFitTheirRows(CDialog& dlg, CWnd& top, const char* host)
{
    for (const int nId : {IDC_LIST_BOX, IDC_TEXT_BOX})
    {
        auto* pBox = static_cast<CComboBox*>(dlg.GetDlgItem(nId));
        pBox->AddString(kShownText);
        pBox->SetCurSel(0);
    }
    // No text cursor in the measured text.
    dlg.GetDlgItem(IDOK)->SetFocus();
    ASSERT_TRUE(WaitUntilDrawn(dlg)) << host;
    std::vector<COLORREF> picture;
    int nWidth = 0, nHeight = 0;
    ASSERT_TRUE(ReadWindowPicture(&top, picture, nWidth, nHeight)) << host;
    const auto rectOf = [&](int nId)
    {
        CRect rect;
        dlg.GetDlgItem(nId)->GetWindowRect(rect);
        top.ScreenToClient(rect);
        return rect;
    };
    const CRect edit = rectOf(IDC_ROW_EDIT);
    ASSERT_GT(edit.Height(), 0) << host;
    for (const auto& [nId, nLabel, kind] : {std::tuple(IDC_LIST_BOX, IDC_LIST_LABEL, "list"),
                                            std::tuple(IDC_TEXT_BOX, IDC_TEXT_LABEL, "box with a text")})
    {
        const CRect label = rectOf(nLabel);
        const auto [nLabelTop, nLabelBottom] = InkRows(picture, nWidth, label & CRect(0, 0, nWidth, nHeight));
        ASSERT_GE(nLabelTop, 0) << host << ", " << kind << ": the label shows its text";
        const CRect rect = rectOf(nId);
        EXPECT_EQ(rect.Height(), edit.Height()) << host << ", " << kind;
        const int nH = rect.Height();
        const CRect text(rect.left + nH / 2, rect.top + 1, rect.right - 2 * nH, rect.bottom - 1);
        const auto [nTop, nBottom] = InkRows(picture, nWidth, text & CRect(0, 0, nWidth, nHeight));
        EXPECT_GE(nTop, 0) << host << ", " << kind << ": the box shows its text";
        EXPECT_EQ(nBottom - nTop, nLabelBottom - nLabelTop) << host << ", " << kind << ": the text is whole";
        EXPECT_NEAR(text.top + nTop, label.top + nLabelTop, 1)
            << host << ", " << kind << ": at the label's height";
    }
}
} // namespace

TEST_F(UiDialog, DropDownsAreAsHighAsTheirRowsWithTheirTextWholeInDialogsAndOnPages)
{
    ToolkitDiagnostics diagnostics;
    {
        CDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(DropDownRows("Gaupe")));
        dlg.ShowWindow(SW_SHOW);
        ExpectDropDownsFitTheirRows(dlg, dlg, "dialog");
        dlg.DestroyWindow();
    }
    {
        DropDownPage page;
        CPropertySheet sheet("Gaupen");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        ExpectDropDownsFitTheirRows(page, sheet, "property-sheet page");
        sheet.DestroyWindow();
    }
    AfxPumpMessages();
    EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Told();
}

// The selection field's height (entry -1) is what a program sets, the box around it a frame higher,
// and a later font keeps it. Only an owner-drawn box takes a height for its open list's entries;
// heights out of range and entries below -1 are refused.
TEST_F(UiDialog, DropDownsAnswerAndTakeTheHeightsOfTheirFieldAndEntries)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(
        Template("Gaupe", 220, 60,
                 {Item("ComboBox", "", IDC_LIST_BOX, CBS_DROPDOWNLIST | WS_VSCROLL, 7, 7, 90, 80),
                  Item("ComboBox", "", IDC_TEXT_BOX, CBS_DROPDOWN | WS_VSCROLL, 7, 23, 90, 80),
                  Item("ComboBox", "", IDC_ROW_EDIT, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL, 7,
                       39, 90, 80)})));
    for (const int nId : {IDC_LIST_BOX, IDC_TEXT_BOX, IDC_ROW_EDIT})
    {
        auto* pBox = static_cast<CComboBox*>(dlg.GetDlgItem(nId));
        const bool bOwnerDrawn = nId == IDC_ROW_EDIT;
        const auto boxHeight = [pBox]
        {
            CRect rect;
            pBox->GetWindowRect(rect);
            return rect.Height();
        };
        const int nFrame = boxHeight() - pBox->GetItemHeight(-1);
        EXPECT_GE(nFrame, 0) << nId;
        EXPECT_EQ(pBox->SetItemHeight(-1, 24), 0) << nId;
        EXPECT_EQ(pBox->GetItemHeight(-1), 24) << nId;
        EXPECT_EQ(pBox->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 24) << nId;
        EXPECT_EQ(boxHeight(), 24 + nFrame) << nId;
        EXPECT_EQ(pBox->SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 17), 0) << nId;
        EXPECT_EQ(pBox->GetItemHeight(-1), 17) << nId;
        CFont larger;
        larger.CreatePointFont(140, "Sans");
        pBox->SetFont(&larger);
        EXPECT_EQ(boxHeight(), 17 + nFrame) << nId << ": a later font keeps the set height";

        EXPECT_GT(pBox->GetItemHeight(0), 0) << nId;
        EXPECT_EQ(pBox->SetItemHeight(0, 21), bOwnerDrawn ? 0 : CB_ERR) << nId;
        if (bOwnerDrawn)
        {
            EXPECT_EQ(pBox->SendMessage(CB_GETITEMHEIGHT, 0, 0), 21) << nId;
        }
        for (const auto& [nIndex, nHeight] : {std::pair(-2, 20), std::pair(-1, 0), std::pair(-1, 256)})
            EXPECT_EQ(pBox->SetItemHeight(nIndex, static_cast<UINT>(nHeight)), CB_ERR)
                << nId << ", " << nIndex;
        EXPECT_EQ(pBox->GetItemHeight(-1), 17) << nId << ": a refused height changes nothing";
        EXPECT_EQ(pBox->GetItemHeight(-2), CB_ERR) << nId;
    }
    dlg.DestroyWindow();
}
} // namespace ui_dialog_test
