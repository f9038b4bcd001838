// The hip rafters of the 10 x 8 hipped house as the hip pass builds them: one member on two carrier
// planes of its own per hip, its foot cut chosen by the eaves corners of the two roof sides, on the
// stretch of the hip line that both sides' faces cover.
#include "model/tests/GratPositionen.h"
#include "model/tests/RechteckhausTest.h"

#include "geometry/Ebene.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/GratKantenSeiten.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratBegrenzung.h"
#include "model/roofmembers/GratSparren.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace grat_sparren_kontur_test
{
class GratSparrenHaus : public RechteckhausTest
{
protected:
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
    // The house with the hip rafters the timber macros make, of the page's section 0.12 x 0.24.
    void Haus()
    {
        Rechteckhaus();
        GetGesamtBerechnung()->Einschalten();
        EXPECT_EQ(ErzeugeStandardGratSparren(Traeger(), 0.12, 0.24), 4);
    }
    // The first hip's position, with the lower and the upper end of its line.
    CKantenPosition* Grat()
    {
        const std::vector<CKantenPosition*> positionen = GratPositionen();
        if (positionen.empty())
            return nullptr;
        const CTraegerKante& kante = *positionen.front()->GetTraegerKante();
        m_Fuss = *kante.GetAnfangsPunkt();
        m_Kopf = *kante.GetEndPunkt();
        if (m_Fuss.z > m_Kopf.z)
            std::swap(m_Fuss, m_Kopf);
        return positionen.front();
    }
    static CGratSparren& Muster(CKantenPosition& position)
    {
        return *dynamic_cast<CGratSparren*>(position.GetMuster());
    }
    // The planes A and B of the hip line.
    static std::pair<CTraegerFlaeche*, CTraegerFlaeche*> Seiten(CTraegerKante& kante)
    {
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        C2KantenHolz::GetAnschlussFlaechen(pErste, pZweite, kante);
        return {dynamic_cast<CTraegerFlaeche*>(pErste), dynamic_cast<CTraegerFlaeche*>(pZweite)};
    }
    // Whether every corner of the face lies in the plane, whichever way the face turns.
    static bool LiegtIn(const CTraegerFlaeche& flaeche, const CTraegerFlaeche& ebene)
    {
        CEbene e;
        ebene.GetEbene(e);
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (std::fabs(e.Abstand(*pKante->GetAnfangsPunkt())) > 1e-6)
                return false;
        return true;
    }
    static bool HatEcke(const CTraegerFlaeche& flaeche, const CPunkt& punkt)
    {
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (pKante->GetAnfangsPunkt()->Abstand(punkt) < 1e-6)
                return true;
        return false;
    }

    CPunkt m_Fuss;
    CPunkt m_Kopf;
};

TEST_F(GratSparrenHaus, EveryHipGetsOneMemberOfThePagesSectionOnTwoCarrierPlanes)
{
    Haus();
    GetGesamtBerechnung()->BerechneGratSparren(nullptr);
    const std::vector<CKantenPosition*> positionen = GratPositionen();
    ASSERT_EQ(positionen.size(), 4u);
    // The top rises from the side edges to the hip line and the underside lies the section's
    // thickness below the hip line: the member is as high as its section.
    for (CKantenPosition* pPosition : positionen)
    {
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        SCOPED_TRACE(testing::Message()
                     << pKante->GetAnfangsPunkt()->x << ", " << pKante->GetAnfangsPunkt()->y);
        EXPECT_STREQ(LoadLanguageString(pPosition->GetHolzArtId()), "Hip Rafters");
        EXPECT_EQ(pPosition->m_nMarkiert, 0);
        ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
        const CHolz* pHolz = pPosition->GetHolzNr(1);
        ASSERT_NE(pHolz, nullptr);
        const CTraegerMultiPlane* pTraeger = pHolz->GetTraegerKoerper();
        ASSERT_NE(pTraeger, nullptr);
        ASSERT_EQ(pTraeger->GetAnzahlFlaechen(), 2);
        // Both planes run along the whole hip line, one on each roof side.
        const auto [pA, pB] = Seiten(*pPosition->GetTraegerKante());
        ASSERT_TRUE(pA && pB);
        for (int i = 1; i <= 2; ++i)
        {
            const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(pTraeger->GetFlaeche(i));
            ASSERT_NE(pFlaeche, nullptr);
            EXPECT_TRUE(HatEcke(*pFlaeche, *pKante->GetAnfangsPunkt()) &&
                        HatEcke(*pFlaeche, *pKante->GetEndPunkt()));
            EXPECT_EQ(pFlaeche->GetNummer(), 1);
        }
        const auto* p1 = dynamic_cast<const CTraegerFlaeche*>(pTraeger->GetFlaeche(1));
        const auto* p2 = dynamic_cast<const CTraegerFlaeche*>(pTraeger->GetFlaeche(2));
        EXPECT_TRUE((LiegtIn(*p1, *pA) && LiegtIn(*p2, *pB)) || (LiegtIn(*p1, *pB) && LiegtIn(*p2, *pA)));
        ASSERT_NE(pHolz->GetKoerper(), nullptr);
        EXPECT_NEAR(pHolz->GetBreite(), 0.12, 1e-6);
        EXPECT_NEAR(pHolz->GetHoehe(), 0.24, 1e-6);
        EXPECT_NEAR(pPosition->GetMuster()->GetStaerkeMass(), 0.24, 1e-12);
    }
}

// The foot's head patterns: the eaves corners of both sides meet at the house's corner, so that a
// foot cut square to the roof plane takes the rafters' own heads while both eaves variants stand as
// the sides give them, and one plumb head for both sides when one of them differs; any other foot
// cut stays the pattern's own. The upper end is always cut plumb.
TEST_F(GratSparrenHaus, TheFootTakesTheRaftersHeadsOrOnePlumbHeadByTheEavesVariants)
{
    Haus();
    CKantenPosition* pPosition = Grat();
    ASSERT_NE(pPosition, nullptr);
    CGratSparren& muster = Muster(*pPosition);
    // The line runs up from the foot, as the member is built on it.
    const CTraegerKante& eigene = *pPosition->GetTraegerKante();
    const CRefPointer<CTraegerKante> pGrat = LoseGratKante(eigene, m_Fuss, m_Kopf, eigene.GetArt());
    CTraegerKante& grat = *pGrat;
    const auto [pA, pB] = Seiten(grat);
    ASSERT_TRUE(pA && pB);
    ASSERT_TRUE(IstTraufEcke(*grat.GetAnfangsPunkt(), *pA) && IstTraufEcke(*grat.GetAnfangsPunkt(), *pB));
    // The rafters of side A cut plumb at their foot, those of side B level.
    auto* pTeilungA = new CTeilung(new CSparren, pA, 1.0, 0, TRUE);
    auto* pTeilungB = new CTeilung(new CSparren, pB, 1.0, 0, TRUE);
    pTeilungA->GetMuster()->SetKopfMusterAnfang(CAbschnittMuster::kLotrecht);
    pTeilungB->GetMuster()->SetKopfMusterAnfang(CAbschnittMuster::kWaagerecht);
    const int nSeiteA = GetSeitenwert(grat, FALSE);
    const int nSeiteB = GetSeitenwert(grat, TRUE);

    struct Fall
    {
        const char* pszName;
        int nFuss;
        int nTraufschnitt3;
        int nTraufschnitt4;
        int nFall;
    };
    const Fall faelle[] = {
        {"both variants as the sides give them", CAbschnittMuster::kRechtwinklig, nSeiteA, nSeiteB, 2},
        {"side B's variant differs", CAbschnittMuster::kRechtwinklig, nSeiteA, 1 - nSeiteB, 3},
        {"side A's variant differs", CAbschnittMuster::kRechtwinklig, 1 - nSeiteA, nSeiteB, 4},
        {"both differ", CAbschnittMuster::kRechtwinklig, 1 - nSeiteA, 1 - nSeiteB, 1},
        {"a plumb foot", CAbschnittMuster::kLotrecht, nSeiteA, nSeiteB, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        muster.SetKopfMusterAnfang(fall.nFuss);
        SetzeGesetzt(muster.m_Traufschnitt3, fall.nTraufschnitt3);
        SetzeGesetzt(muster.m_Traufschnitt4, fall.nTraufschnitt4);
        CRefPointer<CKopfMuster> pKopfA, pKopfB, pKopfOben;
        EXPECT_EQ(muster.BestimmeKopfMuster(pKopfA, pKopfB, pKopfOben, grat, eigene), fall.nFall);
        ASSERT_TRUE(pKopfA && pKopfB && pKopfOben);
        EXPECT_EQ(pKopfOben->GetAnzahl(), 1);
        EXPECT_EQ(pKopfOben->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
        switch (fall.nFall)
        {
        case 2:
            EXPECT_TRUE(pKopfA->IstGleich(*pTeilungA->GetMuster()->GetKopfMusterAnfang()));
            EXPECT_TRUE(pKopfB->IstGleich(*pTeilungB->GetMuster()->GetKopfMusterAnfang()));
            EXPECT_NE(static_cast<CKopfMuster*>(pKopfA), pTeilungA->GetMuster()->GetKopfMusterAnfang())
                << "a copy";
            break;
        case 0:
            EXPECT_TRUE(pKopfA->IstGleich(*muster.GetKopfMusterAnfang()));
            EXPECT_TRUE(pKopfB->IstGleich(*muster.GetKopfMusterAnfang()));
            EXPECT_NE(static_cast<CKopfMuster*>(pKopfA), static_cast<CKopfMuster*>(pKopfB));
            break;
        default:
            EXPECT_EQ(static_cast<CKopfMuster*>(pKopfA), static_cast<CKopfMuster*>(pKopfB))
                << "one head for both sides";
            EXPECT_EQ(pKopfA->GetAnzahl(), 1);
            EXPECT_EQ(pKopfA->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
        }
    }
}

// When one side's faces cover only part of the hip line, the member is built on the stretch both
// cover; a stretch no longer than the tolerance leaves the hip line as it is.
TEST_F(GratSparrenHaus, AHipLinePastASidesFacesIsClippedToTheStretchBothCover)
{
    Haus();
    CKantenPosition* pPosition = Grat();
    ASSERT_NE(pPosition, nullptr);
    const CTraegerKante& eigene = *pPosition->GetTraegerKante();
    const CRefPointer<CTraegerKante> pAufwaerts = LoseGratKante(eigene, m_Fuss, m_Kopf, eigene.GetArt());
    const auto [pA, pB] = Seiten(*pAufwaerts);
    LoeseGratKante(*pAufwaerts);
    ASSERT_TRUE(pA && pB);
    // A triangle of the plane over the hip line from t0 to t1 and the plane's corner off the line.
    const auto aufGrat = [&](double t) { return m_Fuss + t * (m_Kopf - m_Fuss); };
    const auto teil = [&](const CTraegerFlaeche& ebene, double t0, double t1)
    {
        CPunkt abseits;
        for (const CTraegerKante* pKante : ebene.GetTraegerKanten())
            if (const CPunkt& p = *pKante->GetAnfangsPunkt();
                p.Abstand(m_Fuss) > 0.1 && p.Abstand(m_Kopf) > 0.1)
                abseits = p;
        CRefPointer<CTraegerFlaeche> pTeil;
        BildeTraegerFlaecheAusEcken(pTeil, {{aufGrat(t0)}, {aufGrat(t1)}, {abseits}});
        return pTeil;
    };
    struct Fall
    {
        const char* pszName;
        double a0, a1, b0, b1;
        CPunkt fuss;
    };
    const double dKnapp = 0.25 - 1e-6;
    const Fall faelle[] = {
        {"side B from a quarter of the way up", 0.0, 1.0, 0.25, 1.0, aufGrat(0.25)},
        {"an overlap shorter than the tolerance", 0.0, 0.25, dKnapp, 1.0, m_Fuss},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CTraegerArray seiteA, seiteB, kontur;
        seiteA.Add(teil(*pA, fall.a0, fall.a1));
        seiteB.Add(teil(*pB, fall.b0, fall.b1));
        ASSERT_TRUE(seiteA.GetAt(seiteA.m_nBase) && seiteB.GetAt(seiteB.m_nBase));
        ASSERT_EQ(Muster(*pPosition).ErzeugeKonturFlaechen(kontur, *pPosition, seiteA, seiteB), 1);
        ASSERT_EQ(kontur.GetSize(), 2);
        EXPECT_TRUE(LiegtIn(*kontur.GetAt(kontur.m_nBase), *pB)) << "side B's plane first";
        EXPECT_TRUE(LiegtIn(*kontur.GetAt(kontur.m_nBase + 1), *pA));
        for (const CTraegerFlaeche* pSeite : {pA, pB})
            EXPECT_EQ(pSeite->GetAussenKurve()->GetLoseKanten().GetSize(), 0)
                << "the working edges let go of the roof's outlines, which would store them";
        for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        {
            EXPECT_TRUE(HatEcke(*kontur.GetAt(i), fall.fuss));
            EXPECT_TRUE(HatEcke(*kontur.GetAt(i), m_Kopf));
        }
    }
}
} // namespace grat_sparren_kontur_test
