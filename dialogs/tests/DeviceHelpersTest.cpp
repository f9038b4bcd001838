/*
 * Tests two device helpers: loading a bitmap by its key, which must match in case and length, and
 * converting metres to device units without disturbing the mapping mode.
 */
#include "dialogs/general/DeviceHelpers.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

TEST(DeviceHelpers, StatePicturesLoadByTheirExactKeyOnly)
{
    ScopedLanguageLibrary library("Sprache.DLL");
    ASSERT_TRUE(library.IsLoaded());
    const struct
    {
        const char* key;
        BOOL loads;
    } cases[] = {
        {"EXT_TGS", TRUE}, {"EXT_FRS", TRUE}, {"ext_tgs", FALSE}, {"EXT_TGS ", FALSE},
        {"EXT_", FALSE},   {"", FALSE},       {"CXYZ0", FALSE},
    };
    for (const auto& c : cases)
    {
        CBitmap bitmap;
        EXPECT_EQ(LoadBitmapByKey(bitmap, c.key), c.loads) << c.key;
        BITMAP info{};
        if (c.loads)
        {
            // The size is only asked for after a successful load, since an empty bitmap has none.
            ASSERT_NE(bitmap.GetBitmap(&info), 0) << c.key;
            EXPECT_GT(info.bmWidth, 0) << c.key;
        }
    }
}

TEST(DeviceHelpers, MetresBecomeDeviceUnitsAndTheMappingStays)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // A mode other than pixels shows that the result is in device units: 0.1 m would be 1000 units
    // of MM_LOMETRIC.
    dc.SetMapMode(MM_LOMETRIC);
    // An inch is 0.0254 m. At 96 pixels per inch this gives about 3780 pixels per metre, so 0.1 m
    // is expected near 378, with one pixel left for rounding.
    const double pixelsPerMetre = dc.GetDeviceCaps(LOGPIXELSX) / 0.0254;
    ASSERT_GT(pixelsPerMetre, 0.0);
    EXPECT_NEAR(MetresToDevice(&dc, 0.1), 0.1 * pixelsPerMetre, 1.0);
    EXPECT_EQ(MetresToDevice(&dc, 0.0), 0);
    EXPECT_LT(MetresToDevice(&dc, -0.1), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
}
