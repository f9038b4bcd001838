// The ridge purlin of a shed dormer on a computed house: the 10 m x 8 m hipped house at 45 degrees
// (main roof z = y on the south side) with a 15-degree shed dormer on its south plane, 1.6 m wide
// from x = 3, its front 1 m up the roof and its purlin top at 2.0, so that its roof runs into the
// main roof at y = (2 - tan 15°) / (1 - tan 15°), short of the hips. The dormer's opening leaves the main
// roof's carrier plane, so the level line where the dormer's roof runs into the main roof is one carrier edge
// of both: the line the purlin's tool offers, and on which the purlin gets its member, through every later
// computation.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "model/tests/BerechnetesWalmhausTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SchleppgaupenEingabe.h"
#include "platform/tests/LanguageLibrary.h"

#include "geometry/Ebene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace firstpfette_schleppgaupe_haus_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

class FirstpfetteSchleppgaupeHaus : public BerechnetesWalmhausTest
{
protected:
    void SetUp() override
    {
        BerechnetesWalmhausTest::SetUp();
        ASSERT_NE(BaueSchleppgaupe(*m_pHausGrund->GetDachflaechenTyp(1), {3.0, 1.0, 1.6, 2.0, 15 * kGrad}),
                  nullptr);
        ASSERT_TRUE(KompletteNeuberechnung());
    }
    void TearDown() override
    {
        m_pPosition = nullptr;
        BerechnetesWalmhausTest::TearDown();
    }
    // Each edge of the building's carrier planes that the tool offers, once.
    static std::vector<CTraegerKante*> Firstlinien()
    {
        std::vector<CTraegerKante*> linien;
        std::set<const CTraegerKante*> gesehen;
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if (CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pKante, *pKoerper->GetFlaeche(i)) &&
                    gesehen.insert(pKante).second)
                    linien.push_back(pKante);
        return linien;
    }

    CRefPointer<CFirstpfetteSchleppgaupePosition> m_pPosition;
};

// The line lies in the main roof and in the dormer's roof: a level edge from the dormer's one side
// to the other, with the steeper main plane and the flatter dormer plane on its two sides.
TEST_F(FirstpfetteSchleppgaupeHaus, TheJunctionOfTheDormersRoofWithTheMainRoofIsTheOneLineOffered)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u) << "not the main roof's ridge, eaves or hips, nor the dormer's edges";
    const CTraegerKante& linie = *linien.front();
    const CPunkt &a = *linie.GetAnfangsPunkt(), &b = *linie.GetEndPunkt();
    EXPECT_NEAR(a.z, b.z, 1e-9) << "level";
    EXPECT_NEAR(std::fabs(a.x - b.x), 1.6, 1e-6) << "across the dormer's width";
    EXPECT_NEAR(std::min(a.x, b.x), 3.0, 1e-6);
    const auto* pP = dynamic_cast<const CTraegerFlaeche*>(linie.GetFlaecheVorwaerts(FALSE));
    const auto* pQ = dynamic_cast<const CTraegerFlaeche*>(linie.GetFlaecheRueckwaerts(FALSE));
    ASSERT_TRUE(pP && pQ);
    const CTraegerFlaeche& steiler = pP->GetNeigung() > pQ->GetNeigung() ? *pP : *pQ;
    const CTraegerFlaeche& flacher = &steiler == pP ? *pQ : *pP;
    EXPECT_NEAR(steiler.GetNeigung(), 45 * kGrad, 1e-9) << "the main roof";
    EXPECT_NEAR(flacher.GetNeigung(), 15 * kGrad, 1e-9) << "the dormer's roof";
    for (const CTraegerFlaeche* pFlaeche : {&steiler, &flacher})
    {
        CEbene ebene;
        pFlaeche->GetEbene(ebene);
        EXPECT_NEAR(ebene.Abstand(a), 0.0, 1e-6);
        EXPECT_NEAR(ebene.Abstand(b), 0.0, 1e-6);
    }
}

// A purlin picked on the line gets its member, of its own kind, under the line; the complete
// recalculation rebuilds the carrier planes, and the purlin follows its line into the new ones.
TEST_F(FirstpfetteSchleppgaupeHaus, APurlinOnTheLineGetsItsMemberAndKeepsItThroughARecalculation)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    const CRefPointer<CFirstpfetteSchleppgaupe> pMuster(new CFirstpfetteSchleppgaupe(TRUE));
    pMuster->SetQuerschnitt(0.12, 0.16);
    m_pPosition = new CFirstpfetteSchleppgaupePosition(pMuster, linien.front(), TRUE);
    Feld_Ptr<CBasePosition> positionen;
    positionen.Add(m_pPosition);
    GetGesamtBerechnung()->BerechneFirstPfetten(&positionen);
    const CTraegerKante& linie = *linien.front();
    const double zLinie = linie.GetAnfangsPunkt()->z;
    CPunkt richtung = linie.GetRichtung();
    ASSERT_TRUE(richtung.Normiere());
    const auto pruefe = [&](const char* pszWann)
    {
        ASSERT_GE(m_pPosition->GetHolzAnzahl(), 1) << pszWann;
        const CHolz& holz = *m_pPosition->GetHolzNr(1);
        EXPECT_EQ(holz.GetMuster(), static_cast<CHolzMuster*>(pMuster)) << pszWann;
        std::array<CPunkt, 4> unten, oben;
        ASSERT_TRUE(holz.GetHuellQuaderKanten(unten, oben)) << pszWann << ": a body";
        double zMax = -1e9;
        for (const std::array<CPunkt, 4>* pRing : {&unten, &oben})
            for (const CPunkt& p : *pRing)
                zMax = std::max(zMax, p.z);
        EXPECT_LT(zMax, zLinie) << pszWann << ": under the line";
        CKante achse;
        ASSERT_TRUE(holz.GetAchse(achse)) << pszWann;
        CPunkt entlang = achse.GetRichtung();
        ASSERT_TRUE(entlang.Normiere()) << pszWann;
        EXPECT_NEAR(std::fabs(entlang.Skalarprodukt(richtung)), 1.0, 1e-9) << pszWann << ": along the line";
    };
    pruefe("picked");
    ASSERT_TRUE(KompletteNeuberechnung());
    const std::vector<CTraegerKante*> neu = Firstlinien();
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(m_pPosition->GetTraegerKante(), neu.front()) << "on the line of the rebuilt planes";
    pruefe("recalculated");
}
} // namespace
} // namespace firstpfette_schleppgaupe_haus_test
