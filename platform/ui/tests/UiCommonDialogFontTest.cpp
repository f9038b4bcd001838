// The font dialog on the toolkit's chooser, shown and ended by the test: OK answers the starting font
// mapped back with the effects the user set (underline, strike-out, colour), the record's other
// fields kept; Cancel leaves the caller's font alone.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/FontDialog.h"
#include "platform/ui/tests/ModalEnder.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>

#include <cstring>

namespace
{
class UiFontDialog : public UiTest
{
protected:
    // Arial of 12 points, bold, with the stored record's precisions and pitch.
    static LOGFONT Arial()
    {
        LOGFONT font{};
        font.lfHeight = -16;
        font.lfWeight = 700;
        font.lfOutPrecision = 3;
        font.lfClipPrecision = 2;
        font.lfQuality = 1;
        font.lfPitchAndFamily = 34;
        std::strcpy(font.lfFaceName, "Arial");
        return font;
    }
};
} // namespace

TEST_F(UiFontDialog, OkAnswersTheFontWithTheEffectsSetAndKeepsTheRecordsOtherFields)
{
    ModalEnder ender(wxID_OK,
                     [](wxDialog& dialog)
                     {
                         static_cast<wxCheckBox*>(dialog.FindWindow("underline"))->SetValue(true);
                         static_cast<wxCheckBox*>(dialog.FindWindow("strikeout"))->SetValue(true);
                         static_cast<wxColourPickerCtrl*>(dialog.FindWindow("colour"))->SetColour(*wxRED);
                     });
    const LOGFONT start = Arial();
    CFontDialog dlg(&start, CF_EFFECTS | CF_SCREENFONTS);
    dlg.m_cf.iPointSize = 120;
    dlg.m_cf.rgbColors = RGB(0, 0, 255);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ender.Shown(), 1);
    LOGFONT font{};
    dlg.GetCurrentFont(&font);
    EXPECT_EQ(dlg.GetSize(), 120);
    EXPECT_EQ(font.lfHeight, -16) << "12 points on the screen";
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfStrikeOut, 1);
    EXPECT_EQ(dlg.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(font.lfOutPrecision, 3);
    EXPECT_EQ(font.lfPitchAndFamily, 34);
    EXPECT_STRNE(font.lfFaceName, "");
}

TEST_F(UiFontDialog, CancelLeavesTheFontAndItsColour)
{
    ModalEnder ender(wxID_CANCEL, [](wxDialog& dialog)
                     { static_cast<wxCheckBox*>(dialog.FindWindow("underline"))->SetValue(true); });
    const LOGFONT start = Arial();
    CFontDialog dlg(&start);
    dlg.m_cf.rgbColors = RGB(0, 0, 255);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    LOGFONT font{};
    dlg.GetCurrentFont(&font);
    EXPECT_EQ(std::memcmp(&font, &start, sizeof(LOGFONT)), 0);
    EXPECT_EQ(dlg.GetColor(), RGB(0, 0, 255));
}
