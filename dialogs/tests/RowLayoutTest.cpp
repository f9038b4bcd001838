// The generated dialog's layout metrics, row lines and markers, without windows.
#include "dialogs/generated/RowLayout.h"

#include <gtest/gtest.h>

namespace
{
TEST(RowLayout, MetricsFollowTheFontAndTheWidth)
{
    // The expected numbers below hold for these five measures only; changing one of them means
    // working the table out again.
    const SFontMeasures m{1, 6, 11, 13, 300};
    const SRowLayout l = SRowLayout::From(m);
    const struct
    {
        const char* name;
        int nValue;
        int nExpected;
    } metrics[] = {{"B1", l.B1, 1},       {"B2", l.B2, 2},       {"B3", l.B3, 3},        {"B3r", l.B3r, 3},
                   {"X6", l.X6, 38},      {"LX", l.LX, 42},      {"FW", l.FW, 259},      {"CH", l.CH, 15},
                   {"SW", l.SW, 24},      {"GW", l.GW, 11},      {"MW", l.MW, 32},       {"MH", l.MH, 38},
                   {"NW", l.NW, 72},      {"NX", l.NX, 177},     {"GX", l.GX, 279},      {"UX", l.UX, 251},
                   {"GXs", l.GXs, 277},   {"TX", l.TX, 66},      {"TW", l.TW, 209},      {"KW", l.KW, 253}};
    for (const auto& metric : metrics)
        EXPECT_EQ(metric.nValue, metric.nExpected) << metric.name;
    EXPECT_EQ(l.RowTop(0), 0);
    EXPECT_EQ(l.ControlY(0), 3 + 13 + 5);
    // Rows repeat every 3 * 13 - 3 = 36 pixels, so the control of row 17 lies at 612 + 21 = 633.
    // The label of row 2 lies at 72 + 3 = 75.
    EXPECT_EQ(l.ControlY(17), 17 * (3 * 13 - 3) + 3 * 1 + 13 + 5);
    EXPECT_EQ(l.LabelY(2), 2 * 36 + 3);
}

TEST(RowLayout, BottomControls)
{
    // The info line 20 high at 500 in a client area 600 high: it ends 25 above the bottom.
    EXPECT_EQ(BottomControlShift(600, 500, 20), 75);
    // For a height of 21, 5 * 21 / 4 is cut to 26, and 600 - 26 - 500 leaves 74. The result is a
    // distance to move by, not a new position.
    EXPECT_EQ(BottomControlShift(600, 500, 21), 74) << "5h/4 in whole pixels";
}

TEST(RowLayout, MarkersNameTheirPictures)
{
    // The first argument is the place within the group, counted from 1, with 0 for a row outside
    // any group. The flag for the last member matters only after the first place has been ruled
    // out.
    EXPECT_EQ(MarkerPosition(0, false), EMarkerPosition::None);
    EXPECT_EQ(MarkerPosition(1, true), EMarkerPosition::Top) << "a first member is the top even when last";
    EXPECT_EQ(MarkerPosition(2, false), EMarkerPosition::Middle);
    EXPECT_EQ(MarkerPosition(3, true), EMarkerPosition::Bottom);
    // The flag takes precedence over the number: with true, state 1 gives 'A' instead of 'I'.
    // Numbers other than 1 and 2, here 0 and 3, give 'U'.
    EXPECT_EQ(MarkerState(true, 1), 'A');
    EXPECT_EQ(MarkerState(false, 1), 'I');
    EXPECT_EQ(MarkerState(false, 2), 'C');
    EXPECT_EQ(MarkerState(false, 0), 'U');
    EXPECT_EQ(MarkerState(false, 3), 'U');
    // Picture names are put together from the marker's letter, then either G with the position's
    // letter or the state's letter, and "_BMP". They must match the names MarkerBitmapId knows.
    EXPECT_STREQ(MarkerGroupPicture('U', EMarkerPosition::Top), "U_GT_BMP");
    EXPECT_STREQ(MarkerStatePicture('U', 'I'), "U_I_BMP");
    const struct
    {
        const char* name;
        UINT nId;
    } ids[] = {{"U_U_BMP", 346}, {"U_I_BMP", 347}, {"K_A_BMP", 348}, {"U_GT_BMP", 349}, {"R_I_BMP", 363},
               {"T_GB_BMP", 359}, {"K_GB_BMP", 373}, {"X_I_BMP", 0},  {"U_GN_BMP", 0}};
    // A name without a picture, such as "X_I_BMP", gives 0 instead of failing.
    for (const auto& id : ids)
        EXPECT_EQ(MarkerBitmapId(id.name), id.nId) << id.name;
    // For the same marker size the origin depends on the marker's letter alone.
    EXPECT_EQ(MarkerStateOrigin('T', CSize(32, 38)), CPoint(8, 7));
    EXPECT_EQ(MarkerStateOrigin('U', CSize(32, 38)), CPoint(0, 3));
    EXPECT_EQ(MarkerStateOrigin('K', CSize(32, 38)), CPoint(16, 9));
}
} // namespace

TEST(RowLayout, RowFontFollowsTheScreenWidth)
{
    struct Case
    {
        int nScreenWidth;
        bool bBold;
        LONG nHeight;
        LONG nWeight;
    };
    // The widths 1023 and 1024 sit on either side of the switch from the small to the larger font.
    // A negative lfHeight asks Windows for a character height rather than a cell height, so the
    // sign matters. Weight follows the flag at both sizes.
    for (const Case& c : {Case{800, false, -8, FW_NORMAL}, Case{1023, true, -8, FW_BOLD}, Case{1024, false, -11, FW_NORMAL},
                          Case{1920, true, -11, FW_BOLD}})
    {
        const LOGFONT font = RowFont(c.nScreenWidth, c.bBold);
        EXPECT_EQ(font.lfHeight, c.nHeight) << c.nScreenWidth;
        EXPECT_EQ(font.lfWeight, c.nWeight) << c.nScreenWidth;
        EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
        EXPECT_EQ(font.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    }
}
