// WM_SETCURSOR's default handling: the parent decides first, then the window's class cursor.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/window.h>

namespace
{
class ParentWnd : public CWnd
{
public:
    HCURSOR own = nullptr; // the cursor the parent sets for its children; null leaves it to them

protected:
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        if (!own)
            return CWnd::OnSetCursor(pWnd, nHitTest, message);
        SetCursor(own);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class UiCursor : public UiTest
{
protected:
    void Move(CWnd& wnd)
    {
        wxWindow* pWindow = TamWxWindow(&wnd);
        wxMouseEvent event(wxEVT_MOTION);
        event.m_x = 5;
        event.m_y = 5;
        event.SetEventObject(pWindow);
        pWindow->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(UiCursor, ClassCursorUnlessTheParentDecides)
{
    const HCURSOR cross = LoadStandardCursor(IDC_CROSS);
    const HCURSOR wait = LoadStandardCursor(IDC_WAIT);
    const HCURSOR arrow = LoadStandardCursor(IDC_ARROW);
    ParentWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "cursor", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd crossWnd, plainWnd;
    ASSERT_TRUE(crossWnd.Create(AfxRegisterWndClass(0, cross), nullptr, WS_CHILD | WS_VISIBLE,
                                CRect(0, 0, 50, 50), &parent, 1));
    ASSERT_TRUE(plainWnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(60, 0, 110, 50), &parent, 2));

    SetCursor(arrow);
    Move(crossWnd);
    EXPECT_EQ(GetCursor(), cross);
    Move(plainWnd); // no class cursor: unchanged
    EXPECT_EQ(GetCursor(), cross);
    parent.own = wait;
    Move(crossWnd);
    EXPECT_EQ(GetCursor(), wait);
    // Classes of one style and cursor are one class.
    EXPECT_STREQ(AfxRegisterWndClass(0, cross), AfxRegisterWndClass(0, cross));
}
} // namespace
