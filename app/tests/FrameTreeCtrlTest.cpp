// The tree control of the tree dialogs: Delete asks the parent, the last reference ends it.
#include "app/frame/TamTreeCtrl.h"

#include "core/RefPointer.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
// A parent that counts the deletion requests of its tree.
class TreeParent : public CFrameWnd
{
public:
    int m_nDeleteRequests = 0;

protected:
    LRESULT OnTreeDelete(WPARAM wParam, LPARAM lParam)
    {
        EXPECT_EQ(wParam, 0u);
        EXPECT_EQ(lParam, 0);
        ++m_nDeleteRequests;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeParent, CFrameWnd)
ON_MESSAGE(WM_TAM_TREE_DELETE, &TreeParent::OnTreeDelete)
END_MESSAGE_MAP()

class FrameTreeCtrl : public UiTest
{
};

TEST_F(FrameTreeCtrl, EveryDeleteKeyAsksTheParentAndOtherKeysDoNot)
{
    auto* pParent = new TreeParent;
    ASSERT_TRUE(pParent->Create(nullptr, "Tree"));
    CRefPointer<CTamTreeCtrl> pTree = new CTamTreeCtrl;
    ASSERT_TRUE(pTree->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), pParent, 1));
    // Nothing is selected: the request comes all the same, the parent decides.
    EXPECT_EQ(pTree->GetSelectedItem(), nullptr);
    for (int i = 0; i < 3; ++i)
        pTree->SendMessage(WM_KEYDOWN, VK_DELETE, i == 0 ? 1 : 0x40000001); // the last two repeat
    pTree->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(pParent->m_nDeleteRequests, 0) << "posted, not sent";
    EXPECT_TRUE(PumpUntil([&] { return pParent->m_nDeleteRequests == 3; }));
    AfxPumpMessages();
    EXPECT_EQ(pParent->m_nDeleteRequests, 3);

    // The dialog's pointer is the last reference: releasing it ends the control and its window.
    CPtr<CTamTreeCtrl> watcher = static_cast<CTamTreeCtrl*>(pTree);
    pTree = nullptr;
    EXPECT_EQ(static_cast<CTamTreeCtrl*>(watcher), nullptr);
    pParent->DestroyWindow();
    AfxPumpMessages();
}
} // namespace
