// A click in a multiple-selection list box ticks or unticks the entry under it and leaves the others
// as they are, and the box tells its parent of the change.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/listbox.h>

#include <vector>

namespace list_box_test
{
class NotedParent : public CWnd
{
public:
    std::vector<WORD> notices;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        notices.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class UiListBox : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(
            m_parent.Create(nullptr, "lists", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        m_parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL | LBS_NOTIFY,
                                  CRect(10, 10, 150, 150), &m_parent, 1525));
        for (const char* pszName : {"Roof Ground", "Ground Floor", "Upper Floor"})
            m_list.AddString(pszName);
        m_pBox = dynamic_cast<wxListBox*>(TamWxWindow(&m_list));
        ASSERT_NE(m_pBox, nullptr);
        // The toolkit maps points to entries once it has laid the box out.
        ASSERT_TRUE(PumpUntil([this] { return m_pBox->HitTest(wxPoint(5, 5)) != wxNOT_FOUND; }));
    }
    void TearDown() override
    {
        if (m_parent.m_hWnd)
            m_parent.DestroyWindow();
        UiTest::TearDown();
    }

    // A left click on the entry, at a point the box maps to it; false when no point does.
    bool Click(int nItem)
    {
        for (int y = 0; y < m_pBox->GetClientSize().y; ++y)
            if (m_pBox->HitTest(wxPoint(5, y)) == nItem)
            {
                wxMouseEvent event(wxEVT_LEFT_DOWN);
                event.m_x = 5;
                event.m_y = y;
                event.m_leftDown = true;
                event.SetEventObject(m_pBox);
                m_pBox->GetEventHandler()->ProcessEvent(event);
                return true;
            }
        return false;
    }
    std::vector<bool> Ticked() const
    {
        std::vector<bool> ticked;
        for (int i = 0; i < m_list.GetCount(); ++i)
            ticked.push_back(m_list.GetSel(i) > 0);
        return ticked;
    }

    NotedParent m_parent;
    CListBox m_list;
    wxListBox* m_pBox = nullptr;
};

TEST_F(UiListBox, AClickInAMultipleSelectionBoxTogglesTheEntryUnderItAlone)
{
    m_list.SetSel(0, TRUE);
    const struct
    {
        int nItem;
        std::vector<bool> ticked;
    } clicks[] = {
        {1, {true, true, false}},
        {2, {true, true, true}},
        {0, {false, true, true}},
        {1, {false, false, true}},
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.nItem);
        m_parent.notices.clear();
        ASSERT_TRUE(Click(click.nItem));
        EXPECT_EQ(Ticked(), click.ticked);
        EXPECT_EQ(m_parent.notices, std::vector<WORD>{LBN_SELCHANGE});
    }
}
} // namespace list_box_test
