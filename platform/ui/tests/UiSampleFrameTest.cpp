// A sample main window as the program shows it: menu bar from the language library, a tool bar, a
// status bar and one child frame. It is laid out, checked and captured as a picture
// (ui-sample-frame.png in the test's working folder) for a look at the whole.
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiDrawing.h"

#include "platform/res/Library.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace
{
// A command of the sample frame's own window menu, beside the language library's main menu.
constexpr UINT ID_SAMPLE_WINDOW_NEXT = 33001;

// 16 x 16 button pictures drawn from a few strokes: outline colour, fill colour and rectangles.
class Picture
{
public:
    // Alpha 0 everywhere leaves a fresh picture fully transparent, so whatever no stroke touches
    // stays see-through on the button.
    Picture() { m_rgba.fill(0); }
    // Both corners are included: Fill(3, 1, 12, 14, c) paints 10 columns by 14 rows. Returning the
    // picture lets strokes be chained, and a later stroke overwrites an earlier one.
    Picture& Fill(int x0, int y0, int x1, int y1, std::array<BYTE, 3> c)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, c);
        return *this;
    }
    Picture& Frame(int x0, int y0, int x1, int y1, std::array<BYTE, 3> c)
    {
        for (int x = x0; x <= x1; ++x)
            Set(x, y0, c), Set(x, y1, c);
        for (int y = y0; y <= y1; ++y)
            Set(x0, y, c), Set(x1, y, c);
        return *this;
    }
    Picture& Line(int x0, int y0, int x1, int y1, std::array<BYTE, 3> c)
    {
        // One pixel is set per step along the longer axis, so the line has no gaps. Line(8, 2, 14,
        // 9, c) takes 7 steps; at i = 3 the point is (8 + 18 / 7, 2 + 21 / 7) = (10, 5). When both
        // ends coincide, steps is 0, and the max(steps, 1) below prevents a division by zero.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i)
            Set(x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1), c);
        return *this;
    }
    // The pointer goes into the picture's own array and is valid only while the picture lives.
    const BYTE* Data() const { return m_rgba.data(); }

private:
    // Both coordinates must lie in 0 to 15, as nothing is checked here: x = 16 would land in the
    // next row. Set(3, 1, c) writes from byte (1 * 16 + 3) * 4 = 76. A pixel once set is opaque.
    void Set(int x, int y, std::array<BYTE, 3> c)
    {
        const std::size_t i = static_cast<std::size_t>((y * 16 + x) * 4);
        m_rgba[i] = c[0];
        m_rgba[i + 1] = c[1];
        m_rgba[i + 2] = c[2];
        m_rgba[i + 3] = 255;
    }
    std::array<BYTE, 16 * 16 * 4> m_rgba;
};

constexpr std::array<BYTE, 3> kInk{60, 60, 70};
constexpr std::array<BYTE, 3> kPaper{250, 250, 245};
constexpr std::array<BYTE, 3> kWood{205, 150, 90};
constexpr std::array<BYTE, 3> kBlue{70, 120, 190};
constexpr std::array<BYTE, 3> kRoof{180, 70, 50};

// The order is that of the tool bar's buttons with the separators left out, so a button added to
// or moved in SampleMain::OnCreate needs the same change here.
std::vector<Picture> ButtonPictures()
{
    std::vector<Picture> pictures(7);
    pictures[0].Fill(3, 1, 12, 14, kPaper).Frame(3, 1, 12, 14, kInk).Line(9, 1, 12, 4, kInk);
    pictures[1].Fill(1, 5, 14, 13, kWood).Frame(1, 5, 14, 13, kInk).Frame(1, 3, 6, 5, kInk);
    // The two paper areas come after the outline on purpose of order: they replace parts of it in
    // rows 2 and 13.
    pictures[2]
        .Fill(2, 2, 13, 13, kBlue)
        .Frame(2, 2, 13, 13, kInk)
        .Fill(5, 2, 10, 6, kPaper)
        .Fill(4, 9, 11, 13, kPaper);
    pictures[3]
        .Fill(4, 1, 11, 5, kPaper)
        .Frame(4, 1, 11, 5, kInk)
        .Fill(1, 6, 14, 11, {170, 170, 175})
        .Frame(1, 6, 14, 11, kInk)
        .Fill(4, 10, 11, 14, kPaper)
        .Frame(4, 10, 11, 14, kInk);
    // Outlines alone, without a fill, so the areas between the lines stay transparent.
    pictures[4]
        .Frame(2, 5, 10, 13, kInk)
        .Line(2, 5, 6, 1, kInk)
        .Line(10, 5, 14, 1, kInk)
        .Line(6, 1, 14, 1, kInk)
        .Line(14, 1, 14, 9, kInk)
        .Line(10, 13, 14, 9, kInk);
    pictures[5]
        .Line(1, 9, 8, 2, kRoof)
        .Line(8, 2, 14, 9, kRoof)
        .Line(2, 9, 8, 3, kRoof)
        .Line(8, 3, 13, 9, kRoof)
        .Fill(3, 10, 12, 14, kWood)
        .Frame(3, 10, 12, 14, kInk);
    pictures[6]
        .Frame(1, 1, 14, 14, kInk)
        .Line(1, 8, 14, 8, kInk)
        .Line(8, 1, 8, 8, kInk)
        .Fill(9, 9, 13, 13, kWood);
    return pictures;
}

// The document template creates document, child frame and view from their runtime classes, which
// is why each of the three sample classes carries the DYNCREATE macros.
class SampleDoc : public CDocument
{
    DECLARE_DYNCREATE(SampleDoc)
};
IMPLEMENT_DYNCREATE(SampleDoc, CDocument)

class SampleView : public CView
{
    DECLARE_DYNCREATE(SampleView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(SampleView, CView)

class SampleChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(SampleChild)
};
IMPLEMENT_DYNCREATE(SampleChild, CMDIChildWnd)

class SampleMain : public CMDIFrameWnd
{
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    // Runs while LoadFrame creates the window. Returning -1 makes the creation fail, and the test
    // then stops at its LoadFrame assertion.
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CMDIFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        const UINT buttons[] = {ID_FILE_NEW,  ID_FILE_OPEN,        ID_FILE_SAVE,
                                ID_SEPARATOR, ID_FILE_PRINT,       ID_SEPARATOR,
                                ID_VIEW_3D,   ID_EDIT_ROOF_TIMBER, ID_EDIT_GROUND_GRAPHIC};
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER,
                                   CRect(0, 0, 0, 0), 59394) ||
            !m_wndToolBar.SetButtons(buttons, static_cast<int>(std::size(buttons))))
            return -1;
        m_wndToolBar.SetWindowText("General functions");
        const std::vector<Picture> pictures = ButtonPictures();
        // i counts all tool bar items, p the real buttons. Item 3 is a separator and uses up no
        // picture, so item 4 gets pictures[3] and item 8 gets pictures[6].
        for (int i = 0, p = 0; i < m_wndToolBar.GetCount(); ++i)
            if (m_wndToolBar.GetItemID(i) != ID_SEPARATOR)
                m_wndToolBar.SetButtonImage(i, pictures[static_cast<std::size_t>(p++)].Data(), 16, 16);
        const UINT indicators[] = {ID_SEPARATOR, 32793, 32794, 32790};
        // SetIndicators makes the four panes, so it has to come before any text or width is set by
        // pane index.
        if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4))
            return -1;
        m_wndStatusBar.SetPaneText(0, "Press F1 for help.");
        m_wndStatusBar.SetPaneText(1, "X: 12,345");
        m_wndStatusBar.SetPaneText(2, "Y: 4,000");
        // The pane's id is passed again because SetPaneInfo sets id, style and width together; the
        // width of 150 is what changes.
        m_wndStatusBar.SetPaneInfo(3, 32790, SBPS_NORMAL, 150);
        m_wndStatusBar.SetPaneText(3, "Printer: graf.prs");
        m_wndStatusBar.SetTipText(1, "Current X-position");
        // Docking is enabled for the frame and for the bar before DockControlBar, which relies on
        // both.
        EnableDocking(CBRS_ALIGN_ANY);
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        return 0;
    }
    // Commands of the tool bar that the sample answers, so that they show enabled.
    void OnCommandSample(UINT) {}
    DECLARE_MESSAGE_MAP()
};
// A command without a handler shows disabled. The ranges go by the numeric ids, so any id between
// their ends is answered too; ID_EDIT_GROUND_GRAPHIC is left out, and the test uses that as its
// disabled button.
BEGIN_MESSAGE_MAP(SampleMain, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_FILE_NEW, ID_FILE_PRINT, &SampleMain::OnCommandSample)
ON_COMMAND_RANGE(ID_VIEW_3D, ID_EDIT_ROOF_TIMBER, &SampleMain::OnCommandSample)
END_MESSAGE_MAP()

class UiSampleFrame : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be asked
        // for here.
        if (IsSkipped())
            return;
        if (!m_Library.IsLoaded())
            GTEST_SKIP() << "no English language library in the program folder";
    }
    // As a member it is constructed before SetUp asks for it and lasts until the fixture is
    // destroyed, after the test body.
    ScopedLanguageLibrary m_Library{"SpracheE"};
};

CRect ScreenRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}
} // namespace

TEST_F(UiSampleFrame, MainWindowWithMenuToolBarStatusBarAndChildFrame)
{
    auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(SampleDoc),
                                            RUNTIME_CLASS(SampleChild), RUNTIME_CLASS(SampleView));
    ASSERT_NE(pTemplate->GetSharedMenu(), nullptr) << "the template's menu comes from the language library";
    // The child's menu gets a window menu before Help, where the frame lists its children.
    CMenu windowMenu;
    windowMenu.CreatePopupMenu();
    windowMenu.AppendMenu(MF_STRING, ID_SAMPLE_WINDOW_NEXT, "&Next window");
    CMenu* pShared = pTemplate->GetSharedMenu();
    // Position count - 1 is that of the last item, which moves one to the right: in a menu of
    // five, the new one takes position 4. Detach gives up the handle, so windowMenu's destructor
    // does not destroy a popup that now belongs to the shared menu.
    pShared->InsertMenu(static_cast<UINT>(pShared->GetMenuItemCount() - 1), MF_BYPOSITION | MF_POPUP,
                        reinterpret_cast<UINT_PTR>(windowMenu.Detach()), "&Window");
    AfxGetApp()->AddDocTemplate(pTemplate);

    // Created with new and never deleted here: a frame window deletes itself once its window is
    // destroyed.
    auto* pMain = new SampleMain;
    ASSERT_TRUE(pMain->LoadFrame(IDR_MAINFRAME));
    // Set before a document is opened, because the MDI child takes the application's main window
    // as its parent.
    AfxGetApp()->m_pMainWnd = pMain;
    ASSERT_NE(pMain->m_pMenuDefault, nullptr);
    CString text;
    pMain->m_pMenuDefault->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("&File"));
    EXPECT_EQ(pMain->m_pMenuDefault->GetMenuItemCount(), 5);

    // A null path opens a new, empty document, together with its child frame and view.
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    // With a child active, the frame shows the template's shared menu in place of its default one.
    EXPECT_EQ(pMain->GetMenu(), pShared);
    pShared->GetMenuString(static_cast<UINT>(pShared->GetMenuItemCount() - 2), text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("&Window"));
    // One item was appended above, so a count of 2 means one entry was added by the framework.
    EXPECT_EQ(pMain->GetWindowMenuPopup(pShared)->GetMenuItemCount(), 2) << "the window list joined the menu";

    pMain->SetWindowPos(nullptr, 0, 0, 900, 560, SWP_NOZORDER);
    pMain->ShowWindow(SW_SHOW);
    // The rectangles and the picture below depend on a finished layout, so nothing is measured
    // before this.
    ASSERT_TRUE(WaitUntilDrawn(*pMain));

    // Tool bar across the top, status bar along the bottom, the child frame between them.
    const CRect frame = ScreenRect(*pMain);
    const CRect toolBar = ScreenRect(pMain->m_wndToolBar);
    const CRect statusBar = ScreenRect(pMain->m_wndStatusBar);
    const CRect child = ScreenRect(*pMain->MDIGetActive());
    // The button pictures are 16 high, so a bar that holds them must be higher.
    EXPECT_GT(toolBar.Height(), 16);
    EXPECT_LE(toolBar.bottom, child.top);
    EXPECT_GE(statusBar.top, child.bottom);
    EXPECT_LE(statusBar.bottom, frame.bottom);
    EXPECT_GT(child.Width(), frame.Width() / 2);
    // Button indexes count the separators: 8 is ID_EDIT_GROUND_GRAPHIC, 0 is ID_FILE_NEW.
    EXPECT_EQ(pMain->m_wndToolBar.GetButtonStyle(8) & TBBS_DISABLED, TBBS_DISABLED) << "no handler for it";
    EXPECT_EQ(pMain->m_wndToolBar.GetButtonStyle(0) & TBBS_DISABLED, 0u);

    EXPECT_EQ(pMain->m_wndStatusBar.GetPaneText(0), CString("Press F1 for help.")) << "no menu was opened";

    EXPECT_TRUE(SaveWindowPicture(pMain, "ui-sample-frame.png"));

    // Closing destroys the frame, so pMain must not be used from here on.
    pMain->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    AfxPumpMessages();
}
