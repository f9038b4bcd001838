// The radio group: its value is the index of the checked button in the order the buttons were
// added, not the order of their ids; no button checked reads as the number of buttons.
#include "dialogs/controls/Radio.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
constexpr UINT kIds[] = {1224, 1225, 1223, 1220};

class UiRadio : public UiTest
{
protected:
    // Four buttons of the given kind, placed in the order of their ids.
    void Open(DWORD dwStyle)
    {
        std::vector<CDialogItemTemplate> items;
        for (int nId : {1220, 1223, 1224, 1225})
            items.push_back(DialogItem("Button", "", nId, dwStyle | (items.empty() ? WS_GROUP : 0), 7,
                                       static_cast<short>(7 + 12 * items.size()), 60, 10));
        ASSERT_TRUE(m_Dialog.CreateIndirect(DialogOf("Radio", 80, 60, std::move(items))));
        for (UINT nId : kIds)
            ASSERT_TRUE(m_Radio->AddButton(nId, &m_Dialog));
    }
    void TearDown() override
    {
        m_Radio.reset();
        m_Dialog.DestroyWindow();
    }

    CDialog m_Dialog;
    std::unique_ptr<Radio> m_Radio = std::make_unique<Radio>();
};
} // namespace

TEST_F(UiRadio, ValueIsTheIndexInTheOrderOfAdding)
{
    Open(BS_AUTORADIOBUTTON);
    EXPECT_FALSE(m_Radio->AddButton(9999, &m_Dialog)) << "no such button";
    m_Radio->SetValue(Int(2), 7);
    EXPECT_TRUE(m_Dialog.IsDlgButtonChecked(1223));
    for (UINT nId : {1224u, 1225u, 1220u})
        EXPECT_FALSE(m_Dialog.IsDlgButtonChecked(static_cast<int>(nId))) << nId;
    EXPECT_EQ(m_Radio->GetTag(), 7);
    Int value;
    m_Radio->GetValue(value);
    EXPECT_EQ(value.m_Value, 2);
    EXPECT_EQ(value.m_Status, CBasisWert::kSet);
    EXPECT_FALSE(value.m_Changed);

    m_Radio->EnableAll(FALSE);
    for (UINT nId : kIds)
        EXPECT_FALSE(m_Dialog.GetDlgItem(static_cast<int>(nId))->IsWindowEnabled()) << nId;
}

TEST_F(UiRadio, NoButtonCheckedReadsAsTheNumberOfButtons)
{
    // Check boxes, which the toolkit lets stand all unchecked.
    Open(BS_AUTOCHECKBOX);
    m_Radio->SetValue(Int(4), 0);
    for (UINT nId : kIds)
        EXPECT_FALSE(m_Dialog.IsDlgButtonChecked(static_cast<int>(nId))) << nId;
    Int value;
    m_Radio->GetValue(value);
    EXPECT_EQ(value.m_Value, 4);
}
