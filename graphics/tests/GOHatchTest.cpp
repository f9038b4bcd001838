/*
 * Checks which pattern a hatch kind selects and that a hatch object paints for one drawing area.
 * CZweiMuster installs a table for the length of a test, and Punkte counts the end points
 * computed, two per hatch line.
 */
#include "graphics/hatch/GOHatch.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "graphics/hatch/SchraffurTabelle.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace
{
CHatchLine Familie(double dAbstand)
{
    CHatchLine f;
    f.m_Spacings = {dAbstand};
    return f;
}

// Two patterns: lines 0.1 apart, and lines 0.25 apart.
class CZweiMuster
{
public:
    // The table is declared before m_pVorher and so is complete when Install receives its address;
    // the order of the members must stay.
    CZweiMuster()
        : m_Tabelle({{Familie(0.1)}, {Familie(0.25)}}), m_pVorher(CSchraffurTabelle::Install(&m_Tabelle))
    {
    }
    // Runs before m_Tabelle is destroyed, so the installed pointer does not outlive its table.
    ~CZweiMuster() { CSchraffurTabelle::Install(m_pVorher); }

private:
    CSchraffurTabelle m_Tabelle;
    const CSchraffurTabelle* m_pVorher;
};

int Punkte(int nArt, CFlaeche* pFlaeche, const CZeichenBereich* pBereich = nullptr)
{
    CRefPointer<CGOHatch> pHatch = new CGOHatch(nArt, pFlaeche, 17, 9, 0, 0);
    CRefObjectArray<CObjPunkt> punkte;
    pHatch->BerechneLinien(pBereich, &punkte);
    EXPECT_EQ(pHatch->GetBereich(), pBereich);
    return punkte.GetSize();
}
} // namespace

TEST(GOHatchTest, TheKindChoosesThePatternAndKindsOutsideTheTableTakeTheFirst)
{
    const auto rechteck = Rechteck(0, 0, 1, 0.2);
    // Must come before muster is built, as it relies on no table being installed.
    EXPECT_EQ(Punkte(1, rechteck), 0) << "without a table no pattern";
    CZweiMuster muster;
    EXPECT_EQ(Punkte(0, rechteck), 20) << "ten lines";
    EXPECT_EQ(Punkte(1, rechteck), 8) << "four lines";
    EXPECT_EQ(Punkte(7, rechteck), 20);
    EXPECT_EQ(Punkte(-1, rechteck), 20);
    EXPECT_EQ(Punkte(CSchraffurTabelle::kDaemmung, Rechteck(0, 0, 1, 0.3)), 56) << "the insulation symbol";
    EXPECT_EQ(Punkte(0, Rechteck(0, 0, 0.03, 0.03)), 0) << "0.0009 m² is too small";
}

TEST(GOHatchTest, PaintedItselfItDrawsThePiecesOfTheFirstAreaOnly)
{
    CZweiMuster muster;
    CTestArbeitsBereich bereich, anderer;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const auto rechteck = Rechteck(0, 0, 1, 0.2);
    CRefPointer<CGOHatch> pHatch = new CGOHatch(1, rechteck, 17, 9, 0, 0);
    EXPECT_TRUE(pHatch->Paint(&bereich, &dc, TRUE));
    // Length 1 at spacing 0.25 gives four lines.
    EXPECT_EQ(bereich.m_Linien.size(), 4u);
    // The object stays tied to the first area that painted it; another one gets FALSE and no
    // lines.
    EXPECT_FALSE(pHatch->Paint(&anderer, &dc, TRUE));
    EXPECT_TRUE(anderer.m_Linien.empty());
}
