// A menu's items named by position or by command, a command found in a pop-up too: their texts,
// states, changes and removal, and what each operation answers for an item that is not there.
#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

namespace
{
// The answer of the state operations for an item that is not found.
constexpr UINT kMissing = static_cast<UINT>(-1);

// One, [Two, Three], Four: the pop-up at position 1.
class MenuItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Menu.CreateMenu());
        CMenu popup;
        ASSERT_TRUE(popup.CreatePopupMenu());
        popup.AppendMenu(MF_STRING, 2, "Two");
        popup.AppendMenu(MF_STRING, 3, "Three");
        m_Menu.AppendMenu(MF_STRING, 1, "One");
        // Detach gives up the local object's hold on the handle, so the pop-up lives on in m_Menu
        // after popup goes out of scope.
        m_Menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), "Numbers");
        m_Menu.AppendMenu(MF_STRING, 4, "Four");
    }
    // The text starts empty and the result of GetMenuString is not looked at, so a missing item
    // reads as "".
    CString Text(UINT nItem, UINT nFlags = MF_BYCOMMAND) const
    {
        CString text;
        m_Menu.GetMenuString(nItem, text, nFlags);
        return text;
    }

    CMenu m_Menu;
};

TEST_F(MenuItems, TextsAndStatesByPositionAndByCommand)
{
    EXPECT_EQ(Text(0, MF_BYPOSITION), "One");
    EXPECT_EQ(Text(1, MF_BYPOSITION), "Numbers");
    EXPECT_EQ(Text(3), "Three");
    EXPECT_EQ(Text(9), "");
    // The same number names different things: command 3 is Three inside the pop-up, but position 3
    // is one past the last of three items.
    EXPECT_EQ(Text(3, MF_BYPOSITION), "");
    // A pop-up answers its item count in the high byte.
    EXPECT_EQ(m_Menu.GetMenuState(1, MF_BYPOSITION) >> 8, 2u);
    EXPECT_EQ(m_Menu.GetMenuState(9, MF_BYCOMMAND), kMissing);
}

TEST_F(MenuItems, EnablingAndCheckingAnswerThePreviousState)
{
    EXPECT_EQ(m_Menu.EnableMenuItem(3, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    // Each answer is the state before the call, so this one reports the greying made by the line
    // above.
    EXPECT_EQ(m_Menu.EnableMenuItem(3, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    // Position 2 is Four; the next line finds the same item greyed through its command 4.
    EXPECT_EQ(m_Menu.EnableMenuItem(2, MF_BYPOSITION | MF_GRAYED), 0u);
    EXPECT_EQ(m_Menu.GetMenuState(4, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(m_Menu.CheckMenuItem(2, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(m_Menu.CheckMenuItem(2, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(m_Menu.GetMenuState(2, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(m_Menu.EnableMenuItem(9, MF_BYCOMMAND | MF_GRAYED), kMissing);
    EXPECT_EQ(m_Menu.CheckMenuItem(3, MF_BYPOSITION | MF_CHECKED), kMissing);
}

TEST_F(MenuItems, ModifyingRemovingAndDeletingTheItemNamed)
{
    EXPECT_TRUE(m_Menu.ModifyMenu(4, MF_BYCOMMAND | MF_STRING, 5, "Five"));
    EXPECT_EQ(Text(5), "Five");
    // ModifyMenu replaced the command as well as the text, so 4 no longer names an item.
    EXPECT_EQ(m_Menu.GetMenuState(4, MF_BYCOMMAND), kMissing);
    // Two is inside the pop-up, so the removal by command reaches into it and its count drops from
    // 2 to 1.
    EXPECT_TRUE(m_Menu.RemoveMenu(2, MF_BYCOMMAND));
    EXPECT_EQ(m_Menu.GetMenuState(1, MF_BYPOSITION) >> 8, 1u);
    EXPECT_EQ(Text(3), "Three");
    // Deleting the pop-up takes Three with it. One and Five remain, and Five moves from position 2
    // to position 1.
    EXPECT_TRUE(m_Menu.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_EQ(m_Menu.GetMenuItemCount(), 2);
    EXPECT_EQ(Text(3), "");
    EXPECT_EQ(Text(1, MF_BYPOSITION), "Five");

    EXPECT_FALSE(m_Menu.ModifyMenu(9, MF_BYCOMMAND | MF_STRING, 6, "Six"));
    // With two items left, position 2 is past the end, and command 3 went with the pop-up; the
    // failed calls leave the count at 2.
    EXPECT_FALSE(m_Menu.RemoveMenu(2, MF_BYPOSITION));
    EXPECT_FALSE(m_Menu.DeleteMenu(3, MF_BYCOMMAND));
    EXPECT_EQ(m_Menu.GetMenuItemCount(), 2);
}
} // namespace
