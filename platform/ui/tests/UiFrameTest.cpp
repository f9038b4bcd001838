// Frames, documents and views: command routing, command-UI updates, menus of child frames.
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/ControlBar.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MDIWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/View.h"
#include "platform/ui/WxBridge.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Each command is handled by the targets from one level of the routing order up to the
// application; the first target in the order must get it.
enum : UINT
{
    // The values run on from 30001, and the message maps below use them as bounds of ranges: the
    // view takes 30001, the document up to 30002, the child frame up to 30003, the main frame up
    // to 30004, the application up to 30005. An id put in between shifts the later ones and falls
    // into the ranges that span it.
    ID_ALL = 30001,
    ID_FROM_DOC,
    ID_FROM_CHILD,
    ID_FROM_MAIN,
    ID_APP_ONLY,
    ID_NOBODY,
    ID_DISABLED_BY_VIEW,
    ID_CHECKED_BY_DOC,
    IDR_SHEET = 30100,
};

// The log shared by the command handlers of all targets: one entry for each call, such as "doc
// 30002". SetUp empties it, and a test that sends several commands empties it between them.
std::vector<std::string> g_handled;

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
protected:
    void OnCmd(UINT nID) { g_handled.push_back("doc " + std::to_string(nID)); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // Does nothing but give ID_CHECKED_BY_DOC a handler. The update handler sets only the check
    // mark, and the menu test expects the item enabled as well as checked.
    void OnCheckedCmd() {}
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND_RANGE(ID_ALL, ID_FROM_DOC, &TestDoc::OnCmd)
ON_COMMAND(ID_CHECKED_BY_DOC, &TestDoc::OnCheckedCmd)
ON_UPDATE_COMMAND_UI(ID_CHECKED_BY_DOC, &TestDoc::OnUpdateChecked)
END_MESSAGE_MAP()

class TestView : public CView
{
    DECLARE_DYNCREATE(TestView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override
    {
        // Both vectors grow by one entry for each update, so a test can tell from their length
        // whether an update came at all, and from the hints in which order. Opening a sheet
        // already leaves one entry with hint 0.
        hints.push_back(lHint);
        senders.push_back(pSender);
    }
    std::vector<LPARAM> hints;
    std::vector<CView*> senders;

protected:
    void OnCmd(UINT nID) { g_handled.push_back("view " + std::to_string(nID)); }
    // The view also has a command handler for this id, so a greyed item comes from this call and
    // not from the lack of a handler, which is the case of ID_NOBODY.
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND_RANGE(ID_ALL, ID_ALL, &TestView::OnCmd)
ON_COMMAND_RANGE(ID_DISABLED_BY_VIEW, ID_DISABLED_BY_VIEW, &TestView::OnCmd)
ON_UPDATE_COMMAND_UI(ID_DISABLED_BY_VIEW, &TestView::OnUpdateDisabled)
END_MESSAGE_MAP()

class TestChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(TestChild)
protected:
    void OnCmd(UINT nID) { g_handled.push_back("child " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(TestChild, CMDIChildWnd)
ON_COMMAND_RANGE(ID_ALL, ID_FROM_CHILD, &TestChild::OnCmd)
END_MESSAGE_MAP()

class TestMain : public CMDIFrameWnd
{
public:
    // Prompts that name their command, so that the test needs no string table.
    void GetMessageString(UINT nID, CString& rMessage) const override
    {
        // The idle text has to differ from every prompt, as the fly-by test tells by it whether
        // the status bar went back: ID_ALL gives "prompt 30001", AFX_IDS_IDLEMESSAGE gives "idle".
        rMessage =
            nID == AFX_IDS_IDLEMESSAGE ? CString("idle") : CString(("prompt " + std::to_string(nID)).c_str());
    }

protected:
    void OnCmd(UINT nID) { g_handled.push_back("main " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestMain, CMDIFrameWnd)
ON_COMMAND_RANGE(ID_ALL, ID_FROM_MAIN, &TestMain::OnCmd)
END_MESSAGE_MAP()

class TestApp : public CWinApp
{
protected:
    // The last target of the routing: its range holds those of the others, so "app 30001" in the
    // log would mean that each target before it had been passed over.
    void OnCmd(UINT nID) { g_handled.push_back("app " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND_RANGE(ID_ALL, ID_APP_ONLY, &TestApp::OnCmd)
END_MESSAGE_MAP()

TestApp theApp;

// A menu bar of popups, each a list of (text, id) items; id 0 is a separator.
struct PopupSpec
{
    const char* title;
    std::vector<std::pair<const char*, UINT>> items;
};
// Returns a new menu that the caller owns. The tests keep theirs in a unique_ptr; the fixture
// gives one to the document template and one to each main frame.
CMenu* BuildMenu(const std::vector<PopupSpec>& popups)
{
    auto* pMenu = new CMenu;
    pMenu->CreateMenu();
    for (const PopupSpec& popup : popups)
    {
        CMenu sub;
        sub.CreatePopupMenu();
        for (const auto& [text, id] : popup.items)
            sub.AppendMenu(id ? MF_STRING : MF_SEPARATOR, id, text);
        // Detach takes the handle out of the local CMenu, whose destructor runs at the end of each
        // pass. Without it the popup would be destroyed while the bar refers to it.
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), popup.title);
    }
    return pMenu;
}

// Gives each test a new main frame with its default menu, while the application object and the
// document template are shared by all tests of the fixture. A sheet is opened only by the tests
// that call OpenSheet.
class UiFrames : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip in the base class returns only from the base SetUp, so this one has to stop by
        // itself before it creates windows.
        if (IsSkipped())
            return;
        g_handled.clear();
        // The template is static and registered with the application once. Its shared menu is
        // therefore the same object in every test, and whatever a test leaves in it is seen by the
        // next.
        if (!pTemplate)
        {
            pTemplate = new CMultiDocTemplate(IDR_SHEET, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                              RUNTIME_CLASS(TestView));
            pTemplate->SetSharedMenu(BuildMenu({{"&File", {{"&Close", ID_FROM_CHILD}}},
                                                {"&Edit", {{"&Undo", ID_ALL}}},
                                                {"&Window", {{"&Next", ID_FROM_MAIN}}},
                                                {"&Help", {{"&About", ID_APP_ONLY}}}}));
            theApp.AddDocTemplate(pTemplate);
        }
        pMain = new TestMain;
        pMain->m_pMenuDefault =
            BuildMenu({{"&File", {{"&New", ID_APP_ONLY}}}, {"&Help", {{"&About", ID_APP_ONLY}}}});
        // FWS_ADDTOTITLE makes the frame add the active document to its title, which
        // MainFrameTitleCarriesTheActiveDocument relies on.
        ASSERT_TRUE(pMain->Create(nullptr, "Routing", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                                  CRect(0, 0, 640, 480), nullptr, pMain->m_pMenuDefault));
        // Set only after the window was created: a failed ASSERT above leaves SetUp early, and
        // TearDown then finds no main window to close.
        theApp.m_pMainWnd = pMain;
    }
    void TearDown() override
    {
        // After a skipped SetUp there is no main window, so nothing is sent. Otherwise the close
        // has to reset m_pMainWnd itself, since no line here does.
        if (theApp.m_pMainWnd)
            theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr) << "closing the main frame ends it";
        // Works off what the closing has left in the queue, so that it does not run in the middle
        // of the next test.
        AfxPumpMessages();
    }
    TestDoc* OpenSheet() { return static_cast<TestDoc*>(pTemplate->OpenDocumentFile(nullptr)); }

    static inline CMultiDocTemplate* pTemplate = nullptr;
    TestMain* pMain = nullptr;
};
} // namespace

// Each id is sent to the main frame while a sheet is open. ID_FROM_DOC, 30002, lies outside the
// view's range and inside those of the document and all targets after it, so the log must hold
// "doc 30002" and nothing else: a second entry would mean that the routing went on after the first
// handler.
TEST_F(UiFrames, CommandGoesToViewDocumentChildFrameMainFrameApplicationInThatOrder)
{
    ASSERT_NE(OpenSheet(), nullptr);
    const struct
    {
        UINT nID;
        const char* handler;
    } cases[] = {
        {ID_ALL, "view"},       {ID_FROM_DOC, "doc"}, {ID_FROM_CHILD, "child"},
        {ID_FROM_MAIN, "main"}, {ID_APP_ONLY, "app"},
    };
    for (const auto& c : cases)
    {
        g_handled.clear();
        EXPECT_TRUE(pMain->SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 0), 0)) << c.handler;
        EXPECT_EQ(g_handled,
                  (std::vector<std::string>{std::string(c.handler) + " " + std::to_string(c.nID)}));
    }
    g_handled.clear();
    // 30006 is beyond the application's range, so the routing runs to its end, and the result of
    // SendMessage has to say that nobody took the command.
    EXPECT_FALSE(pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_NOBODY, 0), 0));
    EXPECT_TRUE(g_handled.empty());
}

TEST_F(UiFrames, WithoutSheetCommandsStartAtTheMainFrame)
{
    // The application's range holds ID_ALL too. The single entry "main 30001" shows that the main
    // frame comes before it, and that view, document and child frame drop out when no sheet is
    // open.
    EXPECT_TRUE(pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ALL, 0), 0));
    EXPECT_EQ(g_handled, (std::vector<std::string>{"main " + std::to_string(ID_ALL)}));
}

TEST_F(UiFrames, MenuItemsAreEnabledCheckedAndGreyedByCommandUi)
{
    ASSERT_NE(OpenSheet(), nullptr);
    CMenu popup;
    popup.CreatePopupMenu();
    // Every item starts greyed, so the enabled state expected below can come only from the update
    // that WM_INITMENUPOPUP sets off.
    for (UINT nID : {ID_ALL, ID_APP_ONLY, ID_NOBODY, ID_DISABLED_BY_VIEW, ID_CHECKED_BY_DOC})
        popup.AppendMenu(MF_STRING | MF_GRAYED, nID, "item");
    popup.AppendMenu(MF_SEPARATOR);
    pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu), 0);

    const struct
    {
        UINT nID;
        UINT state;
    } expected[] = {
        {ID_ALL, MF_ENABLED},
        {ID_APP_ONLY, MF_ENABLED},
        {ID_NOBODY, MF_GRAYED},
        {ID_DISABLED_BY_VIEW, MF_GRAYED},
        {ID_CHECKED_BY_DOC, MF_ENABLED | MF_CHECKED},
    };
    // The mask keeps the two bits that the update may change, greyed and checked. For
    // ID_CHECKED_BY_DOC the check mark must remain and the grey must be gone.
    for (const auto& e : expected)
        EXPECT_EQ(popup.GetMenuState(e.nID, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), e.state) << e.nID;
}

TEST_F(UiFrames, ToolBarButtonsFollowCommandUiAtIdleTime)
{
    ASSERT_NE(OpenSheet(), nullptr);
    auto* pBar = new CToolBar;
    ASSERT_TRUE(
        pBar->CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 59394));
    // GetButtonStyle takes positions in this list, and the separator counts: ID_NOBODY is 2,
    // ID_DISABLED_BY_VIEW is 3, ID_CHECKED_BY_DOC is 4.
    const UINT buttons[] = {ID_ALL, ID_SEPARATOR, ID_NOBODY, ID_DISABLED_BY_VIEW, ID_CHECKED_BY_DOC};
    pBar->SetButtons(buttons, 5);
    pMain->DockControlBar(pBar);
    pMain->ShowWindow(SW_SHOW);
    // The buttons are updated while events are pumped, not by SetButtons. Waiting for the one that
    // nobody handles to become disabled shows that an update has run; the states of the others are
    // read after it.
    ASSERT_TRUE(PumpUntil([&] { return (pBar->GetButtonStyle(2) & TBBS_DISABLED) != 0; }));
    EXPECT_EQ(pBar->GetButtonStyle(0) & TBBS_DISABLED, 0u);
    EXPECT_NE(pBar->GetButtonStyle(3) & TBBS_DISABLED, 0u);
    EXPECT_NE(pBar->GetButtonStyle(4) & TBBS_CHECKED, 0u);
    EXPECT_EQ(pMain->GetControlBar(59394), pBar);
    // The bar's button sends its command through the routing.
    pBar->DestroyWindow();
    // The frame must forget the bar when its window is destroyed, as the object is deleted in the
    // next step and a pointer left in the frame's list would dangle.
    EXPECT_EQ(pMain->GetControlBar(59394), nullptr);
    delete pBar;
}

TEST_F(UiFrames, PicturesOfSeveralButtonsAreSetAtOnceAndOneWithoutAButtonIsReported)
{
    ASSERT_NE(OpenSheet(), nullptr);
    auto* pBar = new CToolBar;
    ASSERT_TRUE(
        pBar->CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 59394));
    const UINT buttons[] = {ID_ALL, ID_SEPARATOR, ID_NOBODY};
    pBar->SetButtons(buttons, 3);
    // Pictures of 16 x 15 pixels of one opaque colour.
    const auto picture = [](BYTE r, BYTE g, BYTE b)
    {
        std::vector<BYTE> rgba;
        // Four bytes a pixel, red, green, blue and alpha: 16 * 15 * 4 = 960 bytes a picture. The
        // vectors have to live as long as the calls that are given their data pointers.
        for (int i = 0; i < 16 * 15; ++i)
            rgba.insert(rgba.end(), {r, g, b, 255});
        return rgba;
    };
    const std::vector<BYTE> red = picture(200, 0, 0);
    const std::vector<BYTE> blue = picture(0, 0, 180);
    // The first number of each entry is the button's position. There are three buttons, so 7 has
    // none and the result is false, yet the pictures for 0 and 2 must be set all the same.
    EXPECT_FALSE(pBar->SetButtonImages({{0, red.data()}, {2, blue.data()}, {7, red.data()}}, 16, 15));
    auto* pWx = static_cast<wxAuiToolBar*>(TamWxWindow(pBar));
    ASSERT_NE(pWx, nullptr);
    const auto colour = [&](UINT nID)
    {
        const wxAuiToolBarItem* pItem = pWx->FindTool(TamWxMenuId(nID));
        const wxImage image = pItem ? pItem->GetBitmapFor(pWx).ConvertToImage() : wxImage();
        // Pixel (8, 7) is in the middle of the 16 x 15 picture. Without a tool or a valid image
        // the result is an invalid colour, so the comparison fails instead of reading pixels that
        // are not there.
        return image.IsOk() ? wxColour(image.GetRed(8, 7), image.GetGreen(8, 7), image.GetBlue(8, 7))
                            : wxColour();
    };
    EXPECT_EQ(colour(ID_ALL), wxColour(200, 0, 0));
    EXPECT_EQ(colour(ID_NOBODY), wxColour(0, 0, 180));
    // An empty list has no picture without a button, so it counts as a success.
    EXPECT_TRUE(pBar->SetButtonImages({}, 16, 15));
    // New buttons with their pictures in one step: each button shows its own picture, the one
    // without a button is reported, and a button without a picture stays blank.
    const UINT others[] = {ID_NOBODY, ID_SEPARATOR, ID_ALL, ID_DISABLED_BY_VIEW};
    // ID_NOBODY and ID_ALL change places compared with the first list. Red for position 0 now
    // belongs to ID_NOBODY and blue for position 2 to ID_ALL, the reverse of before, so pictures
    // kept from the old buttons would show. Position 9 has no button among the four, hence false.
    EXPECT_FALSE(pBar->SetButtons(others, 4, {{0, red.data()}, {2, blue.data()}, {9, blue.data()}}, 16, 15));
    EXPECT_EQ(pBar->GetCount(), 4);
    EXPECT_EQ(colour(ID_NOBODY), wxColour(200, 0, 0));
    EXPECT_EQ(colour(ID_ALL), wxColour(0, 0, 180));
    const wxAuiToolBarItem* pBlank = pWx->FindTool(TamWxMenuId(ID_DISABLED_BY_VIEW));
    ASSERT_NE(pBlank, nullptr);
    const wxImage blank = pBlank->GetBitmapFor(pWx).ConvertToImage();
    // Blank means fully transparent: the picture must have an alpha channel, and its middle must
    // be 0 there.
    EXPECT_TRUE(blank.HasAlpha() && blank.GetAlpha(8, 7) == 0);
    EXPECT_TRUE(pBar->SetButtons(others, 4, {{2, red.data()}}, 16, 15));
    EXPECT_EQ(colour(ID_ALL), wxColour(200, 0, 0));
    pBar->DestroyWindow();
    delete pBar;
}

TEST_F(UiFrames, AFlyByToolBarShowsThePromptOfTheButtonUnderThePointer)
{
    auto* pStatus = new CStatusBar;
    ASSERT_TRUE(pStatus->Create(pMain));
    // The one pane with ID_SEPARATOR is where the prompts and the idle text appear; the moves
    // below read it as pane 0.
    const UINT panes[] = {ID_SEPARATOR};
    ASSERT_TRUE(pStatus->SetIndicators(panes, 1));
    auto* pBar = new CToolBar;
    ASSERT_TRUE(pBar->CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY,
                               CRect(0, 0, 0, 0), 59394));
    const UINT buttons[] = {ID_ALL, ID_SEPARATOR, ID_NOBODY};
    pBar->SetButtons(buttons, 3);
    pMain->DockControlBar(pBar);
    pMain->ShowWindow(SW_SHOW);
    AfxPumpMessages();

    // Points over each button, found along the bar's middle.
    CRect bar;
    pBar->GetClientRect(bar);
    std::map<int, CPoint> over;
    // HitTest gives the position of the button under a point, or a negative number where there is
    // none. emplace keeps the first entry of a key, so the map holds the leftmost point found for
    // each button.
    for (int x = 0; x < bar.Width(); ++x)
        if (const CPoint point(x, bar.Height() / 2); pBar->HitTest(point) >= 0)
            over.emplace(pBar->HitTest(point), point);
    // Position 1 is the separator and is not asked for; only the two real buttons are needed
    // below.
    ASSERT_TRUE(over.count(0) && over.count(2));

    // Hands a mouse event straight to the bar's event handler, so that the test does not depend on
    // the real pointer, and returns what the status bar shows right after it.
    const auto move = [&](wxEventType type, CPoint point)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(point.x, point.y));
        event.SetEventObject(TamWxWindow(pBar));
        TamWxWindow(pBar)->GetEventHandler()->ProcessEvent(event);
        return pStatus->GetPaneText(0);
    };
    EXPECT_EQ(move(wxEVT_MOTION, over[0]), "prompt " + std::to_string(ID_ALL));
    EXPECT_EQ(move(wxEVT_MOTION, over[2]), "prompt " + std::to_string(ID_NOBODY));
    EXPECT_EQ(move(wxEVT_LEAVE_WINDOW, CPoint(-1, -1)), "idle") << "leaving gives the idle text back";

    // Without the style the status bar is left alone.
    pBar->SetBarStyle(pBar->GetBarStyle() & ~CBRS_FLYBY);
    // The pane still holds "idle" from the leaving above. If the bar took notice of the motion
    // without CBRS_FLYBY, it would read "prompt 30001".
    EXPECT_EQ(move(wxEVT_MOTION, over[0]), "idle");
    pBar->DestroyWindow();
    delete pBar;
    pStatus->DestroyWindow();
    delete pStatus;
}

TEST_F(UiFrames, StatusPanesAreSunkenUnlessTheyAskForNoBorderOrARaisedOne)
{
    auto* pStatus = new CStatusBar;
    ASSERT_TRUE(pStatus->Create(pMain));
    const UINT panes[] = {ID_SEPARATOR, ID_ALL, ID_NOBODY};
    ASSERT_TRUE(pStatus->SetIndicators(panes, 3));
    // Only pane 2 gets a style of its own. Pane 1 keeps what SetIndicators gave it and so stands
    // for the sunken default.
    pStatus->SetPaneInfo(2, ID_NOBODY, SBPS_POPOUT, 40);
    const auto* pBar = dynamic_cast<wxStatusBar*>(TamWxWindow(pStatus));
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetStatusStyle(0), wxSB_FLAT) << "the message pane";
    EXPECT_EQ(pBar->GetStatusStyle(1), wxSB_SUNKEN);
    EXPECT_EQ(pBar->GetStatusStyle(2), wxSB_RAISED);
    pStatus->DestroyWindow();
    delete pStatus;
}

namespace
{
// A menu bar as text, one line a popup: its title, then "label=command" for each item, "-" for a
// separator.
std::vector<std::string> Beschreibung(const std::vector<PopupSpec>& popups)
{
    // Gives the expected text for the overload that reads the toolkit's bar, so the two must build
    // their lines alike. The first popup of "umbenannt" below becomes "&Datei &Neu=30001 -
    // &Open=30006".
    std::vector<std::string> zeilen;
    for (const PopupSpec& popup : popups)
    {
        std::string zeile = popup.title;
        for (const auto& [text, id] : popup.items)
            zeile += id ? " " + std::string(text) + "=" + std::to_string(id) : std::string(" -");
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// Opens and closes a menu of the frame's bar as the toolkit reports it when the user does.
void OeffneMenue(wxFrame& frame, wxMenu* pMenu)
{
    // Only the two events are sent and no popup is put on the display, so the call returns at once
    // instead of waiting for a choice.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, pMenu);
    frame.HandleWindowEvent(open);
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, pMenu);
    frame.HandleWindowEvent(close);
}

// The frame's menu bar with each popup opened once, as the user sees it.
std::vector<std::string> Beschreibung(wxFrame& frame)
{
    const wxMenuBar& bar = *frame.GetMenuBar();
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < bar.GetMenuCount(); ++i)
    {
        // Opened before its items are read, because a menu can stay empty until its first opening;
        // the test with the waiting file menu relies on just that.
        OeffneMenue(frame, bar.GetMenu(i));
        std::string zeile = bar.GetMenuLabel(i).ToStdString();
        for (const wxMenuItem* pItem : bar.GetMenu(i)->GetMenuItems())
            zeile += pItem->IsSeparator() ? std::string(" -")
                                          : " " + pItem->GetItemLabel().ToStdString() + "=" +
                                                std::to_string(TamCommandId(pItem->GetId()));
        zeilen.push_back(zeile);
    }
    return zeilen;
}
} // namespace

TEST_F(UiFrames, AMenuBarWithTheSameTopLevelFollowsItsMenuInPlace)
{
    auto* pFrame = dynamic_cast<wxFrame*>(TamWxWindow(pMain));
    ASSERT_NE(pFrame, nullptr);
    const std::vector<PopupSpec> zwei = {{"&File", {{"&New", ID_APP_ONLY}}},
                                         {"&Help", {{"&About", ID_APP_ONLY}}}};
    // Another title and more items in the first popup; the same items, one with another command; a
    // third popup.
    const std::vector<PopupSpec> umbenannt = {{"&Datei", {{"&Neu", ID_ALL}, {"", 0}, {"&Open", ID_NOBODY}}},
                                              {"&Help", {{"&About", ID_APP_ONLY}}}};
    const std::vector<PopupSpec> umgelegt = {
        {"&Datei", {{"&Neu", ID_FROM_MAIN}, {"", 0}, {"&Open", ID_NOBODY}}},
        {"&Help", {{"&About", ID_APP_ONLY}}}};
    const std::vector<PopupSpec> drei = {{"&File", {{"&New", ID_APP_ONLY}}},
                                         {"&Edit", {{"&Undo", ID_ALL}}},
                                         {"&Help", {{"&About", ID_APP_ONLY}}}};
    // The menus stay alive until the end of the test, since the frame works with the one it was
    // given last.
    std::vector<std::unique_ptr<CMenu>> menus;
    for (const auto* pSpec : {&zwei, &umbenannt, &umgelegt, &drei})
        menus.emplace_back(BuildMenu(*pSpec));
    pMain->SetMenu(menus[0].get());
    wxMenuBar* pBar = pFrame->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    wxMenu* pHelp = pBar->GetMenu(1);
    EXPECT_EQ(Beschreibung(*pFrame), Beschreibung(zwei));
    pMain->SetMenu(menus[1].get());
    // The same bar object, and below the same Help popup, show that the change was made in place:
    // a rebuilt bar could have the right text too, but not these pointers.
    EXPECT_EQ(pFrame->GetMenuBar(), pBar);
    EXPECT_EQ(pBar->GetMenu(1), pHelp) << "a popup that did not change stays";
    EXPECT_EQ(Beschreibung(*pFrame), Beschreibung(umbenannt));
    // The labels are the same as before and only the command of "&Neu" changes, from 30001 to
    // 30004. A comparison by text alone would miss it.
    pMain->SetMenu(menus[2].get());
    EXPECT_EQ(Beschreibung(*pFrame), Beschreibung(umgelegt));
    pMain->SetMenu(menus[3].get());
    // With three popups instead of two the top level differs, so the old bar need not survive.
    // Only its presence and its text are checked.
    ASSERT_NE(pFrame->GetMenuBar(), nullptr);
    EXPECT_EQ(Beschreibung(*pFrame), Beschreibung(drei));
    // Back to the frame's own menu before the local ones are destroyed at the end of the scope;
    // the frame is closed only later, in TearDown.
    pMain->SetMenu(pMain->m_pMenuDefault);
}

namespace
{
// The command that a key with modifiers gives through the frame's accelerators, as the toolkit asks
// for it when the key is pressed; -1 for none.
int TabellenBefehl(wxWindow& window, int nFlags, int nKey)
{
    // No key is pressed. The event is filled by hand with what the table compares, the key code
    // and the three modifiers.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = nKey;
    key.m_controlDown = (nFlags & wxACCEL_CTRL) != 0;
    key.m_shiftDown = (nFlags & wxACCEL_SHIFT) != 0;
    key.m_altDown = (nFlags & wxACCEL_ALT) != 0;
    return window.GetAcceleratorTable()->GetCommand(key);
}

// Each shortcut of a shown toolkit menu as "label=command".
std::vector<std::string> Kuerzel(const wxMenu& menu)
{
    std::vector<std::string> kuerzel;
    for (const wxMenuItem* pItem : menu.GetMenuItems())
        if (const std::unique_ptr<wxAcceleratorEntry> pAccel(pItem->GetAccel()); pAccel)
            kuerzel.push_back(pItem->GetItemLabel().ToStdString() + "=" +
                              std::to_string(TamCommandId(pItem->GetId())));
    return kuerzel;
}
} // namespace

TEST_F(UiFrames, AMenuWhoseShortcutsAreAllTheFramesWaitsForItsOpeningAndItsKeysWorkBefore)
{
    auto* pFrame = dynamic_cast<wxFrame*>(TamWxWindow(pMain));
    ASSERT_NE(pFrame, nullptr);
    // The two entries decide which menus may wait. "Ctrl+N" gives the same command here and in the
    // file menu, which can stay empty. "F1" gives ID_FROM_MAIN here but ID_APP_ONLY in the help
    // menu, and "V" is not in the table, so those two menus must be filled at once.
    const ACCEL tabelle[] = {{FVIRTKEY | FCONTROL, 'N', ID_APP_ONLY}, {FVIRTKEY, VK_F1, ID_FROM_MAIN}};
    pMain->SetAccelerators(tabelle, 2);
    // The table's key for the same command; a key of its own; the table's key for another command.
    const std::vector<PopupSpec> menue = {
        {"&File", {{"&New\tCtrl+N", ID_APP_ONLY}, {"", 0}, {"&Open", ID_NOBODY}}},
        {"&View", {{"&Front\tV", ID_ALL}}},
        {"&Help", {{"&Topics\tF1", ID_APP_ONLY}}}};
    const std::unique_ptr<CMenu> pMenu(BuildMenu(menue));
    pMain->SetMenu(pMenu.get());
    wxMenuBar* pBar = pFrame->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetMenu(0)->GetMenuItemCount(), 0u) << "the file menu waits for its opening";
    EXPECT_EQ(Kuerzel(*pBar->GetMenu(1)), std::vector<std::string>{"&Front\tV=" + std::to_string(ID_ALL)})
        << "a menu with a key of its own registers it at once";
    EXPECT_EQ(Kuerzel(*pBar->GetMenu(2)),
              std::vector<std::string>{"&Topics\tF1=" + std::to_string(ID_APP_ONLY)})
        << "as one whose key the table gives another command";

    // Before any menu was opened, the waiting menu's key gives its command, which reaches its handler.
    const int nBefehl = TabellenBefehl(*pFrame, wxACCEL_CTRL, 'N');
    ASSERT_EQ(TamCommandId(nBefehl), static_cast<UINT>(ID_APP_ONLY));
    wxCommandEvent befehl(wxEVT_MENU, nBefehl);
    pFrame->HandleWindowEvent(befehl);
    EXPECT_EQ(g_handled, std::vector<std::string>{"app " + std::to_string(ID_APP_ONLY)});

    // Opened, it shows its items with the shortcut; the bar is the menu's in every popup.
    OeffneMenue(*pFrame, pBar->GetMenu(0));
    EXPECT_EQ(Kuerzel(*pBar->GetMenu(0)),
              std::vector<std::string>{"&New\tCtrl+N=" + std::to_string(ID_APP_ONLY)});
    EXPECT_EQ(Beschreibung(*pFrame), Beschreibung(menue));

    // A table that changes after the menu was shown fills the menus that wait, whose keys it may lack.
    pMain->SetMenu(pMain->m_pMenuDefault);
    // Setting the default menu first makes the frame show this one anew, so its file menu is empty
    // and waits again, as the next check makes sure.
    pMain->SetMenu(pMenu.get());
    ASSERT_EQ(pFrame->GetMenuBar()->GetMenu(0)->GetMenuItemCount(), 0u);
    // Passes only the second entry, F1. The table no longer covers Ctrl+N, so the file menu has to
    // be filled without an opening, or its shortcut would be lost.
    pMain->SetAccelerators(tabelle + 1, 1);
    EXPECT_EQ(Kuerzel(*pFrame->GetMenuBar()->GetMenu(0)),
              std::vector<std::string>{"&New\tCtrl+N=" + std::to_string(ID_APP_ONLY)});
    EXPECT_EQ(TabellenBefehl(*pFrame, wxACCEL_CTRL, 'N'), -1);
    pMain->SetMenu(pMain->m_pMenuDefault);
}

TEST_F(UiFrames, ChildFrameMenuReplacesMainMenuWithWindowList)
{
    CMenu* pDefault = pMain->m_pMenuDefault;
    EXPECT_EQ(pMain->GetMenu(), pDefault);
    TestDoc* pDoc = OpenSheet();
    ASSERT_NE(pDoc, nullptr);
    CMenu* pMenu = pMain->GetMenu();
    ASSERT_EQ(pMenu, pTemplate->GetSharedMenu());
    CMenu* pWindowMenu = pMain->GetWindowMenuPopup(pMenu);
    ASSERT_NE(pWindowMenu, nullptr);
    // The Window popup was built with one item, "&Next"; each open sheet adds one, so there are
    // two now and three after the second sheet.
    ASSERT_EQ(pWindowMenu->GetMenuItemCount(), 2);
    CString text;
    pWindowMenu->GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("&1 ") + pDoc->GetTitle());
    EXPECT_EQ(pWindowMenu->GetMenuState(AFX_IDM_FIRST_MDICHILD, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

    TestDoc* pSecond = OpenSheet();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pWindowMenu->GetMenuItemCount(), 3);
    EXPECT_EQ(pMain->GetActiveDocument(), pSecond);
    // Choosing the first child in the window list activates it.
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_IDM_FIRST_MDICHILD, 0), 0);
    EXPECT_EQ(pMain->GetActiveDocument(), pDoc);

    // After the first sheet is closed the second still keeps the child menu in place. The default
    // menu may return only with the closing of the last one.
    pDoc->OnCloseDocument();
    pSecond->OnCloseDocument();
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(pMain->GetMenu(), pDefault) << "the main frame's own menu returns with the last child";
    // The popup belongs to the template's shared menu, which later tests use again; entries left
    // in it would spoil their counts.
    EXPECT_EQ(pWindowMenu->GetMenuItemCount(), 1) << "the window list leaves the child menu";
}

namespace
{
// Counts the size events of a toolkit window: each showing of a frame's menu bar lays it out.
struct SizeEventCounter : wxEvtHandler
{
    void OnSize(wxSizeEvent& event)
    {
        ++nEvents;
        // Skip lets the frame handle the event as well, so that counting does not stop its layout.
        event.Skip();
    }
    int nEvents = 0;
};
} // namespace

TEST_F(UiFrames, TheToolkitsBarShowsTheWindowListAndComesAgainOnlyWhenTheListChanges)
{
    auto* pFrame = dynamic_cast<wxFrame*>(TamWxWindow(pMain));
    ASSERT_NE(pFrame, nullptr);
    TestDoc* pDoc = OpenSheet();
    ASSERT_NE(pDoc, nullptr);
    auto windowEntry = [pFrame]
    {
        // Position 2 is "&Window" in the shared menu of File, Edit, Window and Help. The entry is
        // read only when there are two items, "&Next" and one sheet; otherwise the empty string
        // makes the comparison fail.
        wxMenu* pWindow = pFrame->GetMenuBar() ? pFrame->GetMenuBar()->GetMenu(2) : nullptr;
        if (pWindow)
            OeffneMenue(*pFrame, pWindow);
        return pWindow && pWindow->GetMenuItemCount() == 2
                   ? pWindow->FindItemByPosition(1)->GetItemLabelText().ToStdString()
                   : std::string();
    };
    // GetItemLabelText drops the mnemonic, so the entry "&1 " with the title reads "1 " with the
    // title.
    EXPECT_EQ(windowEntry(), "1 " + std::string(pDoc->GetTitle()));

    SizeEventCounter counter;
    // Bound only after the sheet is open and its menu shown, so the size events of that showing do
    // not count.
    pFrame->Bind(wxEVT_SIZE, &SizeEventCounter::OnSize, &counter);
    CMDIChildWnd* pChild = pMain->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(counter.nEvents, 0) << "the same list leaves the bar as it is";
    pDoc->SetTitle("Renamed");
    pChild->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(windowEntry(), "1 Renamed");
    EXPECT_GT(counter.nEvents, 0);
    // The counter is local and goes at the end of the test, while the frame lives on until
    // TearDown.
    pFrame->Unbind(wxEVT_SIZE, &SizeEventCounter::OnSize, &counter);
    pDoc->OnCloseDocument();
}

TEST_F(UiFrames, DocumentUpdatesEveryViewButTheSender)
{
    TestDoc* pDoc = OpenSheet();
    ASSERT_NE(pDoc, nullptr);
    POSITION pos = pDoc->GetFirstViewPosition();
    auto* pView = static_cast<TestView*>(pDoc->GetNextView(pos));
    // GetNextView moves the position on, and null after the first call shows that the document has
    // just one view.
    EXPECT_EQ(pos, nullptr);
    ASSERT_EQ(pView->hints, (std::vector<LPARAM>{0})) << "the initial update";
    pDoc->UpdateAllViews(nullptr, 7);
    // The view is itself the sender here, so hint 10 must not reach it: the list ends as 0, 7.
    // With a null sender, as in the call before, no view is left out.
    pDoc->UpdateAllViews(pView, 10);
    EXPECT_EQ(pView->hints, (std::vector<LPARAM>{0, 7}));
    EXPECT_EQ(pMain->GetActiveView(), pView);
}

TEST_F(UiFrames, MainFrameTitleCarriesTheActiveDocument)
{
    CString title;
    pMain->GetWindowText(title);
    EXPECT_EQ(title, CString("Routing"));
    TestDoc* pDoc = OpenSheet();
    ASSERT_NE(pDoc, nullptr);
    pMain->GetWindowText(title);
    EXPECT_EQ(title, CString("Routing - ") + pDoc->GetTitle());
}

TEST_F(UiFrames, FrameDeletedWhileItsWindowLivesClosesTheWindowOnce)
{
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "short-lived"));
    auto* pBar = new CStatusBar;
    ASSERT_TRUE(pBar->Create(pFrame));
    // Both handles are copied while the objects and windows live, because pFrame cannot be read
    // once it is deleted.
    const HWND hFrame = pFrame->m_hWnd;
    const HWND hBar = pBar->m_hWnd;
    delete pFrame;
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_FALSE(IsWindow(hBar));
    // The bar's window went with the frame but its object did not, so this destructor runs for a
    // bar that has neither a window nor a frame.
    delete pBar;
    AfxPumpMessages();
}

TEST_F(UiFrames, ABarDeletedBeforeItsFrameLeavesTheFrameSoThatItsCloseDoesNotReachIt)
{
    const UINT buttons[] = {ID_ALL, ID_FROM_MAIN};
    // Each entry makes one kind of bar in the given frame and hands over its ownership, so the
    // loop below can delete the bar at the moment it chooses.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<CControlBar>(CFrameWnd*)>>> kinds =
        {
            {"tool bar",
             [&](CFrameWnd* pFrame)
             {
                 auto pBar = std::make_unique<CToolBar>();
                 EXPECT_TRUE(pBar->CreateEx(pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                            CRect(0, 0, 0, 0), 59397));
                 pBar->SetButtons(buttons, 2);
                 pFrame->DockControlBar(pBar.get());
                 return pBar;
             }},
            {"status bar",
             [](CFrameWnd* pFrame)
             {
                 auto pBar = std::make_unique<CStatusBar>();
                 EXPECT_TRUE(pBar->Create(pFrame));
                 return pBar;
             }},
        };
    for (const auto& [name, make] : kinds)
    {
        SCOPED_TRACE(name);
        auto* pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(nullptr, "bar deleted first"));
        pFrame->ShowWindow(SW_SHOW);
        std::unique_ptr<CControlBar> pBar = make(pFrame);
        const HWND hBar = pBar->m_hWnd;
        // Deletes the bar while its frame lives. The layout and the close below go through what
        // the frame still knows of its bars, so an entry left behind would lead to a deleted
        // object.
        pBar.reset();
        EXPECT_FALSE(IsWindow(hBar));
        pFrame->RecalcLayout();
        pFrame->SendMessage(WM_CLOSE);
        AfxPumpMessages();
    }
}

TEST_F(UiFrames, BarLayoutComesBackFromTheProfile)
{
    ScratchFolder folder;
    const CString profile = folder / "TEST.INI";
    // The application object is shared by all tests, so its profile name is kept and put back at
    // the end, before the local string and the scratch folder are gone.
    LPCTSTR previousProfile = theApp.m_pszProfileName;
    theApp.m_pszProfileName = profile;
    auto* pBar = new CToolBar;
    ASSERT_TRUE(
        pBar->CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 59395));
    const UINT buttons[] = {ID_ALL, ID_FROM_MAIN};
    pBar->SetButtons(buttons, 2);
    pMain->DockControlBar(pBar);
    pMain->ShowWindow(SW_SHOW);
    pMain->ShowControlBar(pBar, FALSE, FALSE);
    pMain->SaveBarState("Settings");
    EXPECT_NE(folder.Get("TEST.INI").find("[Settings-Summary]"), std::string::npos);

    // Shown again after the saving, so that the loading has something to change: the bar can be
    // hidden afterwards only because the profile says so.
    pMain->ShowControlBar(pBar, TRUE, FALSE);
    EXPECT_TRUE(pBar->IsWindowVisible());
    pMain->LoadBarState("Settings");
    EXPECT_FALSE(pBar->IsWindowVisible()) << "hidden as it was saved";
    pMain->LoadBarState("Unknown");
    EXPECT_FALSE(pBar->IsWindowVisible()) << "no saved layout changes nothing";
    theApp.m_pszProfileName = previousProfile;
    pBar->DestroyWindow();
    delete pBar;
}

TEST_F(UiFrames, AToolBarDockedWithItsGripperShowsItsOwnAndItsPaneNoneOfTheManagers)
{
    const UINT buttons[] = {ID_ALL, ID_FROM_MAIN};
    // One bar with the gripper style and one without. Both are created first and docked in the
    // second loop, where the size before the docking can be compared with that in the pane.
    struct
    {
        DWORD dwGripper;
        bool bGripper;
    } faelle[] = {{CBRS_GRIPPER, true}, {0, false}};
    std::array<CToolBar, 2> bars;
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        ASSERT_TRUE(bars[i].CreateEx(pMain, TBSTYLE_FLAT,
                                     WS_CHILD | WS_VISIBLE | CBRS_TOP | faelle[i].dwGripper,
                                     CRect(0, 0, 0, 0), 59398 + static_cast<UINT>(i)));
        bars[i].SetButtons(buttons, 2);
    }
    pMain->ShowWindow(SW_SHOW);
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        auto* pBar = static_cast<wxAuiToolBar*>(TamWxWindow(&bars[i]));
        const wxSize before = pBar->GetSize();
        pMain->DockControlBar(&bars[i]);
        const wxAuiPaneInfo& pane = wxAuiManager::GetManager(pBar)->GetPane(pBar);
        ASSERT_TRUE(pane.IsOk());
        EXPECT_EQ(pBar->GetGripperVisible(), faelle[i].bGripper) << i;
        EXPECT_FALSE(pane.HasGripper()) << i << ": never two grippers";
        EXPECT_TRUE(pane.IsToolbar()) << i;
        EXPECT_EQ(pane.best_size, before) << i << ": the pane has the bar's own size";
    }
    // The CToolBar objects are elements of a local array, so only their windows are destroyed
    // here; a delete would be wrong.
    for (CToolBar& bar : bars)
        bar.DestroyWindow();
}

TEST_F(UiFrames, BarsChangedUnderALayoutHoldAreLaidOutOnceWhenTheLastHoldEnds)
{
    const UINT buttons[] = {ID_ALL, ID_FROM_MAIN};
    std::array<CToolBar, 2> bars;
    for (UINT i = 0; i < bars.size(); ++i)
    {
        ASSERT_TRUE(bars[i].CreateEx(pMain, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                                     59396 + i));
        bars[i].SetButtons(buttons, 2);
    }
    pMain->DockControlBar(&bars[0]);
    pMain->ShowWindow(SW_SHOW);
    ASSERT_TRUE(bars[0].IsWindowVisible());
    {
        const CBarLayoutHold outer(*pMain);
        {
            // Holds can be nested. The end of the inner one must not lay out the bars, as the
            // outer one is still in force: the first bar stays visible although it has been told
            // to hide.
            const CBarLayoutHold inner(*pMain);
            pMain->DockControlBar(&bars[1]);
            pMain->ShowControlBar(&bars[0], FALSE, FALSE);
        }
        EXPECT_TRUE(bars[0].IsWindowVisible()) << "laid out only when the outer hold ends";
    }
    // No events are pumped since the hold ended, so its end must do the layout itself. It applies
    // both changes: the first bar is hidden, and the second, docked under the hold, is visible
    // with a real width.
    EXPECT_FALSE(bars[0].IsWindowVisible());
    EXPECT_TRUE(bars[1].IsWindowVisible());
    CRect docked;
    bars[1].GetWindowRect(docked);
    EXPECT_GT(docked.Width(), 0);
    for (CToolBar& bar : bars)
        bar.DestroyWindow();
}
