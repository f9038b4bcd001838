/*
 * Checks the preview figure of four lines, whose corners are remembered between calls so that
 * setting a new figure can first draw over the old one in white. The memory does not belong to the
 * work area, so the test resets it before it starts.
 */
#include "geometry/Vorschau.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <gtest/gtest.h>

TEST(Vorschau, ReplacingErasesTheOldFigureInWhiteThenDrawsInBlack)
{
    VergissVorschau();
    CTestBereich bereich;
    const CPunkt a(1, 0, 0), b(2, 0, 0), c(2, 1, 0), d(1, 1, 0);
    SetzeVorschau(bereich, a, b, c, d);
    // Four white lines for the old figure, then four black ones for the new: indices 0 to 3 and 4
    // to 7.
    ASSERT_EQ(bereich.m_linien.size(), 8u);
    // The forgotten figure is drawn over at the origin first.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(bereich.m_linien[i].nFarbe, 0xFFFFFFu);
        EXPECT_TRUE(PunktNahe(bereich.m_linien[i].a, CPunkt(0, 0, 0)));
    }
    const CPunkt ecken[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
    {
        const GezeichneteLinie& l = bereich.m_linien[4 + i];
        EXPECT_EQ(l.nFarbe, 0u);
        EXPECT_EQ(l.nStift, -1);
        EXPECT_FALSE(l.bInvertieren);
        EXPECT_TRUE(PunktNahe(l.a, ecken[i]));
        EXPECT_TRUE(PunktNahe(l.b, ecken[(i + 1) % 4]));
    }

    bereich.m_linien.clear();
    SetzeVorschau(bereich, c, c, d, d);
    EXPECT_TRUE(PunktNahe(bereich.m_linien[0].a, a)) << "the previous figure is erased";
    EXPECT_EQ(bereich.m_linien[0].nFarbe, 0xFFFFFFu);

    bereich.m_linien.clear();
    VergissVorschau();
    EXPECT_TRUE(bereich.m_linien.empty());
    ZeichneVorschau(bereich, 0x00FF00);
    EXPECT_TRUE(PunktNahe(bereich.m_linien[2].a, CPunkt(0, 0, 0)));
}
