/*
 * Checks where the extra areas of a sheet sit, when they are shown and whether they paint. Each
 * test puts the areas on a CTestBlatt and steers them through that sheet's main area pointer and
 * print flag, which take effect even when changed after the areas are built. A counting drawing
 * stands in for real content, so painting can be shown without a device context.
 */
#include "drawings/area/ZusatzBereiche.h"

#include "drawings/drawing/ArbeitsZeichnung.h"

#include "drawings/tests/TestBlatt.h"

#include <gtest/gtest.h>

TEST(ZusatzBereiche, TheyStackAtTheRightEdgeOfAnA4LandscapePage)
{
    CTestBlatt blatt;
    const CBereichZeichnungsbeschriftung titel(1, &blatt);
    const CBereichIcon icon(1, &blatt);
    const CBereichLegende legende(1, &blatt, FALSE);
    const CBereichLegende legendeMitIcon(1, &blatt, TRUE);
    ExpectRechteck(titel.GetBlattRechteck(), 0.222, 0, 0.297, 0.07);
    ExpectRechteck(icon.GetBlattRechteck(), 0.222, 0.07, 0.297, 0.123);
    // The last argument decides whether the legend leaves room for the icon: with FALSE it starts
    // at 0.07, where the title ends, and with TRUE at 0.123, where the icon ends. Both reach 0.21,
    // the height of the page in metres.
    ExpectRechteck(legende.GetBlattRechteck(), 0.222, 0.07, 0.297, 0.21);
    ExpectRechteck(legendeMitIcon.GetBlattRechteck(), 0.222, 0.123, 0.297, 0.21);

    EXPECT_EQ(titel.GetFlags(), 5u | CArbeitsBereich::BEREICH_AKTIV);
    EXPECT_EQ(icon.GetFlags(), 517u | CArbeitsBereich::BEREICH_AKTIV);
    EXPECT_EQ(icon.GetAnzeigeFilter(), 0u);
    EXPECT_EQ(legende.GetAnzeigeFilter(), 0xFFFFFFFFu);
    EXPECT_EQ(titel.GetBereichsArt(), 2);
    EXPECT_EQ(legende.GetBereichsArt(), 3);
    EXPECT_TRUE(icon.IsZusatzBereich());
}

TEST(ZusatzBereiche, TheMainAreaSwitchesThemOnScreenAndPrintingAlwaysShowsThem)
{
    CTestBlatt blatt;
    CArbeitsBereich haupt(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    blatt.m_pHaupt = &haupt;
    const CBereichZeichnungsbeschriftung titel(1, &blatt);
    const CBereichIcon icon(1, &blatt);
    const CBereichLegende legende(1, &blatt, TRUE);

    // Layer flag 2 governs the title and flag 3 both the icon and the legend. Setting one and
    // clearing the other makes a mixed-up index fail here.
    haupt.SetLayerFlag(2, CLayer::ZEICHNEN);
    haupt.ClearLayerFlag(3, CLayer::ZEICHNEN);
    EXPECT_TRUE(titel.IsEingeblendet());
    EXPECT_FALSE(icon.IsEingeblendet());
    EXPECT_FALSE(legende.IsEingeblendet());

    blatt.m_bDruck = TRUE;
    EXPECT_TRUE(icon.IsEingeblendet());
    EXPECT_TRUE(legende.IsEingeblendet());

    blatt.m_bDruck = FALSE;
    blatt.m_pHaupt = nullptr;
    EXPECT_FALSE(titel.IsEingeblendet()) << "a sheet without a main area shows them only in print";
}

namespace
{
// A drawing that notes that it was asked to paint.
class CMerkZeichnung : public CArbeitsZeichnung
{
public:
    BOOL Paint(const CArbeitsBereich*, CDC*) override
    {
        ++m_nGemalt;
        return TRUE;
    }
    int m_nGemalt = 0;
};
} // namespace

TEST(ZusatzBereiche, HiddenLegendAndIconPaintNothingOnScreenButPaintWhenPrinted)
{
    CTestBlatt blatt;
    CArbeitsBereich haupt(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    haupt.ClearLayerFlag(3, CLayer::ZEICHNEN);
    blatt.m_pHaupt = &haupt;
    CMerkZeichnung zeichnung;
    CBereichIcon icon(1, &blatt);
    CBereichLegende legende(1, &blatt, TRUE);
    // Both areas share one drawing, so its counter adds up their paints: 0 while they are hidden
    // on screen, 2 once m_bDruck is set.
    icon.SetZeichnung(&zeichnung);
    legende.SetZeichnung(&zeichnung);

    EXPECT_FALSE(icon.Paint(nullptr));
    EXPECT_FALSE(legende.Paint(nullptr));
    EXPECT_EQ(zeichnung.m_nGemalt, 0);

    blatt.m_bDruck = TRUE;
    EXPECT_TRUE(icon.Paint(nullptr));
    EXPECT_TRUE(legende.Paint(nullptr));
    EXPECT_EQ(zeichnung.m_nGemalt, 2);
}
