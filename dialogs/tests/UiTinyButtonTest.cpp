// The tiny one-letter buttons of the sheets: made hidden at the corner in their size, moved
// without resizing, and clicked like any push button.
#include "dialogs/controls/TinyButton.h"

#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
class UiTinyButton : public UiTest
{
};

// Its place and size in its parent's client coordinates.
CRect ImParent(const CWnd& knopf, CWnd& parent)
{
    CRect rect;
    knopf.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}
} // namespace

TEST_F(UiTinyButton, MadeHiddenInTheCornerAndMovedWithoutResizing)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(DialogOf("Blatt", 80, 40, {})));
    CTinyButton a("a", 15, 15, &dialog, 4001);
    CTinyButton b("b", 15, 15, &dialog, 4002);
    ASSERT_TRUE(a.GetSafeHwnd());
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_EQ(ImParent(a, dialog), CRect(0, 0, 15, 15));
    a.MoveTo(10, 12);
    b.MoveTo(30, 12);
    EXPECT_EQ(ImParent(a, dialog), CRect(10, 12, 25, 27));
    CString text;
    b.GetWindowText(text);
    EXPECT_STREQ(text, "b");
    a.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    dialog.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "ui-tiny-buttons.png"));
    dialog.DestroyWindow();
}
