// The colour dialog on the toolkit's chooser, shown and ended by the test: OK answers the colour it
// started at, Cancel leaves the caller's colour alone.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/ColorDialog.h"
#include "platform/ui/tests/ModalEnder.h"

namespace
{
class UiColorDialog : public UiTest
{
};
} // namespace

TEST_F(UiColorDialog, AnswersTheChosenColourOrLeavesItOnCancel)
{
    const struct
    {
        COLORREF start;
        int nAnswer;
        INT_PTR nResult;
        COLORREF result;
    } cases[] = {
        {RGB(200, 100, 50), wxID_OK, IDOK, RGB(200, 100, 50)},
        {RGB(0, 0, 0), wxID_OK, IDOK, RGB(0, 0, 0)}, // the dialog starts at black
        {RGB(10, 20, 30), wxID_CANCEL, IDCANCEL, RGB(10, 20, 30)},
    };
    for (const auto& c : cases)
    {
        ModalEnder ender(c.nAnswer);
        CColorDialog dlg(c.start, CC_FULLOPEN);
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        EXPECT_EQ(ender.Shown(), 1);
        EXPECT_EQ(dlg.GetColor(), c.result);
    }
}
