// The colour dialog on the toolkit's chooser, shown and ended by the test: OK answers the colour it
// started at, Cancel leaves the caller's colour alone.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/ColorDialog.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace
{
// Ends every modal dialog with the given answer once its own loop runs.
class ModalEnder : public wxModalDialogHook
{
public:
    explicit ModalEnder(int nAnswer) : m_nAnswer(nAnswer) { Register(); }
    ~ModalEnder() override { Unregister(); }
    int m_nShown = 0;

private:
    int Enter(wxDialog* pDialog) override
    {
        // A chooser's own ShowModal and the dialog's it calls may both announce it.
        if (pDialog == m_pDialog)
            return wxID_NONE;
        m_pDialog = pDialog;
        pDialog->CallAfter(
            [this, pDialog]
            {
                m_nShown += pDialog->IsShown() ? 1 : 0;
                pDialog->EndModal(m_nAnswer);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    int m_nAnswer;
    wxDialog* m_pDialog = nullptr;
};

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
        EXPECT_EQ(ender.m_nShown, 1);
        EXPECT_EQ(dlg.GetColor(), c.result);
    }
}
