// Keyboard and mouse input of the toolkit arrives as the framework's messages with its key codes,
// key flags and mouse flags.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/window.h>

#include <vector>

namespace
{
struct Received
{
    UINT message;
    UINT code;  // key code, character or mouse flags
    UINT flags; // key flags; for mouse messages x * 1000 + y
    short nCtrl = 0;  // GetKeyState(VK_LCONTROL) while a key-down or left click is handled
    short nShift = 0; // GetKeyState(VK_SHIFT) likewise
};

class InputWnd : public CWnd
{
public:
    std::vector<Received> received;

protected:
    void OnKeyDown(UINT nChar, UINT, UINT nFlags)
    {
        received.push_back({WM_KEYDOWN, nChar, nFlags, GetKeyState(VK_LCONTROL), GetKeyState(VK_SHIFT)});
    }
    void OnKeyUp(UINT nChar, UINT, UINT nFlags) { received.push_back({WM_KEYUP, nChar, nFlags}); }
    void OnChar(UINT nChar, UINT, UINT) { received.push_back({WM_CHAR, nChar, 0}); }
    void OnLButtonDown(UINT nFlags, CPoint point)
    {
        received.push_back({WM_LBUTTONDOWN, nFlags, static_cast<UINT>(point.x * 1000 + point.y),
                            GetKeyState(VK_LCONTROL), GetKeyState(VK_SHIFT)});
    }
    void OnRButtonUp(UINT nFlags, CPoint point)
    {
        received.push_back({WM_RBUTTONUP, nFlags, static_cast<UINT>(point.x * 1000 + point.y)});
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InputWnd, CWnd)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

class UiInput : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(
            m_parent.Create(nullptr, "input", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(
            m_wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 1));
        m_window = TamWxWindow(&m_wnd);
        ASSERT_NE(m_window, nullptr);
    }

    // Modifiers are the toolkit's (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT), held as the event is made.
    void Key(wxEventType type, int keyCode, int modifiers = wxMOD_NONE, wxChar unicode = WXK_NONE)
    {
        wxKeyEvent event(type);
        event.m_keyCode = keyCode;
        event.m_uniChar = unicode;
        SetModifiers(event, modifiers);
        event.SetEventObject(m_window);
        m_window->GetEventHandler()->ProcessEvent(event);
    }

    void Mouse(wxEventType type, int x, int y, bool left, int modifiers = wxMOD_NONE)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = left;
        SetModifiers(event, modifiers);
        event.SetEventObject(m_window);
        m_window->GetEventHandler()->ProcessEvent(event);
    }

    static void SetModifiers(wxKeyboardState& event, int modifiers)
    {
        event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetAltDown((modifiers & wxMOD_ALT) != 0);
    }

    CWnd m_parent;
    InputWnd m_wnd;
    wxWindow* m_window = nullptr;
};
} // namespace

TEST_F(UiInput, KeysArriveWithTheFrameworksCodes)
{
    const struct
    {
        int wxKey;
        UINT vk;
    } keys[] = {
        {'A', 'A'},
        {'7', '7'},
        {WXK_RETURN, VK_RETURN},
        {WXK_ESCAPE, VK_ESCAPE},
        {WXK_SPACE, VK_SPACE},
        {WXK_LEFT, VK_LEFT},
        {WXK_NUMPAD_DOWN, VK_DOWN},
        {WXK_DELETE, VK_DELETE},
        {WXK_F5, VK_F1 + 4},
        {WXK_NUMPAD_ADD, VK_ADD},
        {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT},
        {WXK_NUMPAD3, VK_NUMPAD0 + 3},
    };
    for (const auto& k : keys)
    {
        m_wnd.received.clear();
        Key(wxEVT_KEY_DOWN, k.wxKey);
        ASSERT_EQ(m_wnd.received.size(), 1u) << k.wxKey;
        EXPECT_EQ(m_wnd.received[0].message, WM_KEYDOWN);
        EXPECT_EQ(m_wnd.received[0].code, k.vk) << k.wxKey;
    }
}

TEST_F(UiInput, KeyFlagsTellExtendedKeysAndReleases)
{
    Key(wxEVT_KEY_DOWN, WXK_RIGHT);
    Key(wxEVT_KEY_DOWN, 'Q');
    Key(wxEVT_KEY_UP, 'Q');
    ASSERT_EQ(m_wnd.received.size(), 3u);
    EXPECT_EQ(m_wnd.received[0].flags & KF_EXTENDED, KF_EXTENDED);
    EXPECT_EQ(m_wnd.received[1].flags & (KF_EXTENDED | KF_UP), 0u);
    EXPECT_EQ(m_wnd.received[2].message, WM_KEYUP);
    EXPECT_EQ(m_wnd.received[2].flags & KF_UP, KF_UP);
}

TEST_F(UiInput, KeysWithAltAreSystemKeysAndUnknownKeysStayWithTheToolkit)
{
    Key(wxEVT_KEY_DOWN, 'F', wxMOD_ALT);
    Key(wxEVT_KEY_DOWN, WXK_WINDOWS_LEFT);
    EXPECT_TRUE(m_wnd.received.empty()) << "WM_SYSKEYDOWN has no handler here; the Windows key has no code";
}

TEST_F(UiInput, AKeyThatAMessagePressesIsHeldUntilItsRelease)
{
    // Ctrl pressed through the toolkit, then Q sent as a message: Q comes while the left Ctrl is held.
    Key(wxEVT_KEY_DOWN, WXK_CONTROL);
    m_wnd.SendMessage(WM_KEYDOWN, 'Q', MAKELPARAM(1, 0));
    ASSERT_EQ(m_wnd.received.size(), 2u);
    EXPECT_LT(m_wnd.received[1].nCtrl, 0);
    EXPECT_LT(GetKeyState('Q'), 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_RCONTROL), 0);
    m_wnd.SendMessage(WM_KEYUP, 'Q', MAKELPARAM(1, KF_UP));
    Key(wxEVT_KEY_UP, WXK_CONTROL);
    EXPECT_EQ(GetKeyState('Q') & 0x8000, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);

    // The right Ctrl is the extended one; the left stays up.
    m_wnd.SendMessage(WM_KEYDOWN, VK_CONTROL, MAKELPARAM(1, KF_EXTENDED));
    EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_LCONTROL) & 0x8000, 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    m_wnd.SendMessage(WM_KEYUP, VK_CONTROL, MAKELPARAM(1, KF_EXTENDED | KF_UP));
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);

    // Caps Lock toggles with each press, not with the repeats of a held key.
    const short nVorher = GetKeyState(VK_CAPITAL) & 1;
    m_wnd.SendMessage(WM_KEYDOWN, VK_CAPITAL, MAKELPARAM(1, 0));
    m_wnd.SendMessage(WM_KEYDOWN, VK_CAPITAL, MAKELPARAM(1, KF_REPEAT));
    m_wnd.SendMessage(WM_KEYUP, VK_CAPITAL, MAKELPARAM(1, KF_UP));
    EXPECT_EQ(GetKeyState(VK_CAPITAL), nVorher ^ 1);
    m_wnd.SendMessage(WM_KEYDOWN, VK_CAPITAL, MAKELPARAM(1, 0));
    m_wnd.SendMessage(WM_KEYUP, VK_CAPITAL, MAKELPARAM(1, KF_UP));
    EXPECT_EQ(GetKeyState(VK_CAPITAL), nVorher);
}

TEST_F(UiInput, CharactersArriveAsWindows1252Bytes)
{
    Key(wxEVT_CHAR, 'a', wxMOD_NONE, 'a');
    Key(wxEVT_CHAR, 0xE4, wxMOD_NONE, 0xE4);     // a umlaut
    Key(wxEVT_CHAR, 0x20AC, wxMOD_NONE, 0x20AC); // euro sign: 0x80 in Windows-1252
    Key(wxEVT_CHAR, 0x3A9, wxMOD_NONE, 0x3A9);   // Greek omega: not in Windows-1252
    Key(wxEVT_CHAR, WXK_RETURN);
    ASSERT_EQ(m_wnd.received.size(), 4u);
    EXPECT_EQ(m_wnd.received[0].code, static_cast<UINT>('a'));
    EXPECT_EQ(m_wnd.received[1].code, 0xE4u);
    EXPECT_EQ(m_wnd.received[2].code, 0x80u);
    EXPECT_EQ(m_wnd.received[3].code, 13u);
}

TEST_F(UiInput, MouseButtonsCarryPointAndFlags)
{
    Mouse(wxEVT_LEFT_DOWN, 10, 20, true, wxMOD_CONTROL);
    Mouse(wxEVT_RIGHT_UP, 150, 7, false);
    ASSERT_EQ(m_wnd.received.size(), 2u);
    EXPECT_EQ(m_wnd.received[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(m_wnd.received[0].code, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(m_wnd.received[0].flags, 10u * 1000 + 20);
    EXPECT_EQ(m_wnd.received[1].message, WM_RBUTTONUP);
    EXPECT_EQ(m_wnd.received[1].code, 0u);
    EXPECT_EQ(m_wnd.received[1].flags, 150u * 1000 + 7);
}

TEST_F(UiInput, KeyStateIsThatOfTheEventNotOfTheMomentItIsRead)
{
    // Ctrl and Shift are up on the keyboard now: the events below come as if the program had been
    // busy while the user pressed and let go.
    ASSERT_GE(GetAsyncKeyState(VK_CONTROL), 0);
    ASSERT_GE(GetAsyncKeyState(VK_SHIFT), 0);

    Key(wxEVT_KEY_DOWN, 'Q', wxMOD_CONTROL);
    Mouse(wxEVT_LEFT_DOWN, 10, 20, true, wxMOD_SHIFT);
    ASSERT_EQ(m_wnd.received.size(), 2u);
    EXPECT_LT(m_wnd.received[0].nCtrl, 0) << "a Ctrl+Q handled after Ctrl was let go";
    EXPECT_EQ(m_wnd.received[0].nShift, 0);
    EXPECT_LT(m_wnd.received[1].nShift, 0) << "a Shift+click likewise";
    EXPECT_EQ(m_wnd.received[1].nCtrl, 0);

    // Between messages the last event answers; only the asynchronous state is the display's.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);

    // A modifier's own event carries the modifiers before it: its press and release count, and a
    // key event leaves the buttons as the last mouse event left them.
    Key(wxEVT_KEY_DOWN, WXK_CONTROL);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetKeyState(VK_RCONTROL), 0) << "the event does not tell the sides apart";
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    Key(wxEVT_KEY_UP, WXK_CONTROL, wxMOD_CONTROL);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    Mouse(wxEVT_LEFT_UP, 10, 20, false);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);

    // A key message without a toolkit event is handled with the keyboard as it is.
    Key(wxEVT_KEY_DOWN, 'Q', wxMOD_SHIFT);
    m_wnd.SendMessage(WM_KEYDOWN, 'Q', MAKELPARAM(1, 0));
    EXPECT_GE(m_wnd.received.back().nShift, 0);
    m_wnd.SendMessage(WM_KEYUP, 'Q', MAKELPARAM(1, KF_UP));
}

TEST_F(UiInput, WindowPlacementComesBackAsWritten)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = {40, 30, 440, 330};
    ASSERT_TRUE(m_parent.SetWindowPlacement(&placement));
    m_parent.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    WINDOWPLACEMENT read{};
    ASSERT_TRUE(m_parent.GetWindowPlacement(&read));
    EXPECT_EQ(read.flags, 0u);
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(CRect(read.rcNormalPosition).Size(), CSize(400, 300));
    EXPECT_FALSE(m_wnd.GetWindowPlacement(&read)) << "child windows have no placement";
}
