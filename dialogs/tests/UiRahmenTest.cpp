// The frames of owner-drawn items: nested outlines of a width, and the bevels of each kind and
// state in the system's 3D colours, leaving the context's colours as they were.
#include "dialogs/graphics/Rahmen.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiData.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
// Draws the frames into a 10 by 10 bitmap in memory and reads single pixels back. The paper colour
// marks what a frame left alone, and a background colour set before drawing shows afterwards
// whether the context was restored.
constexpr COLORREF kPapier = RGB(1, 2, 3);

class UiRahmen : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        // With 32 bits per pixel the colours are read back exactly as drawn.
        ASSERT_TRUE(m_bild.CreateBitmap(10, 10, 1, 32, nullptr));
        m_dc.SelectObject(&m_bild);
        m_dc.FillSolidRect(0, 0, 10, 10, kPapier);
        // Comes after the fill, because FillSolidRect itself changes the background colour.
        m_dc.SetBkColor(RGB(9, 9, 9));
    }
    COLORREF At(int x, int y) const { return m_bild.Data()->bitmap->At(x, y); }

    CDC m_dc;
    CBitmap m_bild;
};
} // namespace

TEST_F(UiRahmen, OutlinesNestInwardsByTheWidth)
{
    const COLORREF rot = RGB(255, 0, 0);
    // A width of 0 draws nothing, not even a hairline.
    ZeichneRahmen(&m_dc, CRect(0, 0, 10, 10), rot, 0);
    EXPECT_EQ(At(0, 0), kPapier);
    // Width 2 gives outlines on pixels 0 to 9 and 1 to 8, as the rectangle's right and bottom
    // edges are exclusive. So (1, 5) and (8, 1) are red, while (2, 2) and (7, 5) stay paper.
    ZeichneRahmen(&m_dc, CRect(0, 0, 10, 10), rot, 2);
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{9, 9}, std::pair{1, 5}, std::pair{8, 1}, std::pair{5, 8}})
        EXPECT_EQ(At(x, y), rot) << x << "," << y;
    EXPECT_EQ(At(2, 2), kPapier);
    EXPECT_EQ(At(7, 5), kPapier);
    EXPECT_EQ(m_dc.GetBkColor(), RGB(9, 9, 9));
}

TEST_F(UiRahmen, BevelsOfEveryKindAndState)
{
    const COLORREF dunkel = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF schatten = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF flaeche = GetSysColor(COLOR_BTNFACE);
    const COLORREF licht = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Raised is sunken read backwards. The single bevel is one pixel wide, so its inner samples
    // stay paper; the flat one has the face colour in both rings.
    const struct
    {
        int nArt, nZustand;
        // At (0, 0), (1, 1), (8, 8) and (9, 9): outer and inner top left, inner and outer bottom right.
        COLORREF farben[4];
    } faelle[] = {
        {k3DRandEinfach, k3DRandVertieft, {schatten, kPapier, kPapier, licht}},
        {k3DRandEinfach, k3DRandErhaben, {licht, kPapier, kPapier, schatten}},
        {k3DRandDoppelt, k3DRandVertieft, {dunkel, schatten, flaeche, licht}},
        {k3DRandDoppelt, k3DRandErhaben, {licht, flaeche, schatten, dunkel}},
        {k3DRandDoppelt2, k3DRandErhaben, {licht, flaeche, schatten, dunkel}},
        {k3DRandDoppelt2, k3DRandFlach, {flaeche, flaeche, flaeche, flaeche}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nArt << "/" << fall.nZustand);
        // Wipes the previous case and sets the background colour again, which the fill has
        // changed.
        m_dc.FillSolidRect(0, 0, 10, 10, kPapier);
        m_dc.SetBkColor(RGB(9, 9, 9));
        Zeichne3DRand(&m_dc, CRect(0, 0, 10, 10), fall.nArt, fall.nZustand);
        EXPECT_EQ(At(0, 0), fall.farben[0]);
        EXPECT_EQ(At(1, 1), fall.farben[1]);
        EXPECT_EQ(At(8, 8), fall.farben[2]);
        EXPECT_EQ(At(9, 9), fall.farben[3]);
        // The inside is not filled, so whatever was drawn there before the frame remains.
        EXPECT_EQ(At(5, 5), kPapier);
        EXPECT_EQ(m_dc.GetBkColor(), RGB(9, 9, 9));
    }
}
