// The member's measures beyond its extents: width and height as listed, the box's axes and centre
// line, the frame's angles, the profile drawing's overlap tests and the head cuts of rafters.
#include "geometry/Matrix.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/positions/Wechsel.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holz_masse_test
{
// The stepped start of the body tests: a lower head at x = 0 up to z = 0.1, a step on top of it to
// x = 0.8 and the upper head there, a square end at x = 4.
const std::vector<CPunkt2D> kStufe = {{0, 0}, {4, 0}, {4, 0.2}, {0.8, 0.2}, {0.8, 0.1}, {0, 0.1}};

TEST(HolzMasse, APatternThatExchangesWidthAndHeightListsThemExchanged)
{
    const CRefPointer<CHolzMuster> muster(new CSparren);
    const auto holz = HolzMit(HolzPosition(1203, muster), Balken(4.0));
    for (const BOOL bGetauscht : {FALSE, TRUE})
    {
        muster->SetBreiteHoeheGetauscht(bGetauscht);
        double l = 0, b = 0, h = 0;
        EXPECT_TRUE(holz->GetAbmessungenGedreht(CHolz::kNurKoerper, l, b, h));
        EXPECT_NEAR(l, 4.0, 1e-12);
        EXPECT_NEAR(b, bGetauscht ? 0.2 : 0.1, 1e-12);
        EXPECT_NEAR(h, bGetauscht ? 0.1 : 0.2, 1e-12);
        EXPECT_NEAR(holz->GetQuerschnittsBreite(), b, 1e-12);
        EXPECT_EQ(holz->GetQuerschnittsText(), CString(bGetauscht ? "20/10" : "10/20"));
        // The body's own extents stay as measured.
        EXPECT_NEAR(holz->GetBreite(), 0.1, 1e-12);
        EXPECT_NEAR(holz->GetHoehe(), 0.2, 1e-12);
    }
}

TEST(HolzMasse, TheBoxAxesAndTheCentreLineFollowTheFrame)
{
    const auto gerade = HolzMit(HolzPosition(1203), HolzKisten({{{1, 2, 3}, {5, 2.1, 3.2}}}));
    CKante achse;
    ASSERT_TRUE(gerade->GetAchse(achse));
    EXPECT_TRUE(PunktNahe(*achse.GetAnfangsPunkt(), CPunkt(1, 2.05, 3.1), 1e-12));
    EXPECT_TRUE(PunktNahe(*achse.GetEndPunkt(), CPunkt(5, 2.05, 3.1), 1e-12));

    // Along −X the box starts at the far end and its edges point back.
    const auto position = HolzPosition(1203);
    position->SetRahmen({CPunkt(-1, 0, 0), CPunkt(0, -1, 0), CPunkt(0, 0, 1), CPunkt()});
    const auto rueckwaerts = HolzMit(position, HolzKisten({{{1, 2, 3}, {5, 2.1, 3.2}}}));
    CPunkt ursprung, x, y, z;
    ASSERT_TRUE(rueckwaerts->GetHuellQuaderAchsen(ursprung, x, y, z));
    EXPECT_TRUE(PunktNahe(ursprung, CPunkt(5, 2.1, 3), 1e-12));
    EXPECT_TRUE(PunktNahe(x, CPunkt(-4, 0, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(y, CPunkt(0, -0.1, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(z, CPunkt(0, 0, 0.2), 1e-12));
    ASSERT_TRUE(rueckwaerts->GetAchse(achse));
    EXPECT_TRUE(PunktNahe(*achse.GetEndPunkt(), CPunkt(1, 2.05, 3.1), 1e-12));

    EXPECT_FALSE(HolzMit(HolzPosition(1203), nullptr)->GetAchse(achse));
}

TEST(HolzMasse, TheBoxCornersAndTheBoxWithTheHeadBodies)
{
    const auto position = HolzPosition(1203);
    position->SetRahmen({CPunkt(-1, 0, 0), CPunkt(0, -1, 0), CPunkt(0, 0, 1), CPunkt()});
    const auto holz = HolzMit(position, HolzKisten({{{1, 2, 3}, {5, 2.1, 3.2}}}));
    std::array<CPunkt, 4> unten, oben;
    ASSERT_TRUE(holz->GetHuellQuaderKanten(unten, oben));
    const std::array<CPunkt, 4> ring = {CPunkt(5, 2.1, 3), CPunkt(1, 2.1, 3), CPunkt(1, 2, 3), CPunkt(5, 2, 3)};
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        EXPECT_TRUE(PunktNahe(unten[i], ring[i], 1e-12)) << i;
        EXPECT_TRUE(PunktNahe(oben[i], ring[i] + CPunkt(0, 0, 0.2), 1e-12)) << i;
    }
    holz->SetStatusBit(CHolz::kVerborgen);
    EXPECT_FALSE(holz->GetHuellQuaderKanten(unten, oben));

    // The end head body widens the box only where the body has an end head face.
    const auto mitKopf = HolzMit(HolzPosition(1203), Balken(4.0));
    const auto endKopf = HolzKisten({{{4.0, 0, 0}, {4.5, 0.1, 0.3}}});
    const auto anfangsKopf = HolzKisten({{{-1.0, 0, 0}, {0, 0.1, 0.2}}});
    mitKopf->SetKopfKoerper(TRUE, endKopf);
    mitKopf->SetKopfKoerper(FALSE, anfangsKopf);
    CPunkt minimum, maximum;
    ASSERT_TRUE(mitKopf->GetHuellQuaderMitKopf(minimum, maximum));
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(-1, 0, 0), 1e-12));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(4.5, 0.1, 0.3), 1e-12));
    auto ohneEndKopf = Balken(4.0);
    for (int i = 1; i <= ohneEndKopf->GetAnzahlFlaechen(); ++i)
        if (ohneEndKopf->GetFlaeche(i)->GetFlaechenArt() == CHolzFlaeche::kEndKopf)
            ohneEndKopf->GetFlaeche(i)->SetFlaechenArt(27);
    ASSERT_TRUE(mitKopf->GetHuellQuaderMitKopf(minimum, maximum, ohneEndKopf));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(4, 0.1, 0.2), 1e-12));
    EXPECT_FALSE(HolzMit(HolzPosition(1203), nullptr)->GetHuellQuaderMitKopf(minimum, maximum));
}

TEST(HolzMasse, BoxesOverlapInTheMembersOwnFrame)
{
    const auto position = HolzPosition(1203);
    CPunkt x(1, 1, 0);
    x.Normiere();
    position->SetRahmen({x, CPunkt(-x.y, x.x, 0), CPunkt(0, 0, 1), CPunkt()});
    // A square block in a frame turned by 45°: its box in that frame is a larger square turned
    // with it, which reaches beside the block's corners.
    const auto schraeg = HolzMit(position, HolzKisten({{{0, 0, 0}, {1, 1, 0.2}}}));
    const struct
    {
        const char* pszFall;
        CPunkt minimum, maximum;
        BOOL bUeberschneidung;
    } faelle[] = {
        {"across the middle", {0.4, 0.4, 0}, {0.6, 0.6, 0.2}, TRUE},
        {"beside the block, inside its box", {1.1, 0.1, 0}, {1.2, 0.2, 0.2}, TRUE},
        {"touching on top", {0.4, 0.4, 0.2}, {0.6, 0.6, 0.4}, TRUE},
        {"above", {0.4, 0.4, 0.3}, {0.6, 0.6, 0.4}, FALSE},
        {"beyond the box's end", {1.6, 1.6, 0}, {1.8, 1.8, 0.2}, FALSE},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const auto anderes = HolzMit(HolzPosition(1203), HolzKisten({{fall.minimum, fall.maximum}}));
        EXPECT_EQ(schraeg->HuellQuaderUeberschneidung(*anderes), fall.bUeberschneidung);
    }
    EXPECT_FALSE(schraeg->HuellQuaderUeberschneidung(*HolzMit(HolzPosition(1203), nullptr)));
}

TEST(HolzMasse, TheFrameAnglesArePlanAngleInclinationAndRoll)
{
    const struct
    {
        double dGrundriss, dNeigung, dKipp;
    } faelle[] = {{0.0, 0.0, 0.0}, {0.7, 0.3, 0.2}, {2.5, -0.4, -0.6}, {4.0, 0.0, 0.5}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dGrundriss);
        // The columns of the three-angle rotation are the frame's axes.
        const CMatrix rahmen(fall.dGrundriss, fall.dNeigung, fall.dKipp, FALSE);
        const auto position = HolzPosition(1203);
        position->SetRahmen({rahmen.GetSpalte(1), rahmen.GetSpalte(2), rahmen.GetSpalte(3), CPunkt()});
        const auto holz = HolzMit(position, nullptr);
        double a1 = 0, a2 = 0, a3 = 0;
        ASSERT_TRUE(holz->GetDrehWinkel(a1, a2, a3));
        // The kernel's decomposition picks between arc-sine candidates within 1e-8.
        EXPECT_NEAR(a1, fall.dGrundriss, 1e-8);
        EXPECT_NEAR(a2, fall.dNeigung, 1e-8);
        EXPECT_NEAR(a3, fall.dKipp, 1e-8);
        EXPECT_NEAR(holz->GetGrundrissWinkel(), fall.dGrundriss, 1e-9);
        EXPECT_NEAR(holz->GetKippWinkel(), fall.dKipp, 1e-9);
    }
}

TEST(HolzMasse, ProfileOverlapWidensTheBoxesAndLetsTheOtherRiseOnlyALittle)
{
    // The member runs along +Y (plan angle 90°): across it is −x, along it y.
    const auto position = HolzPosition(1203);
    position->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt()});
    const auto holz = HolzMit(position, HolzKisten({{{0, 0, 0}, {0.1, 4, 0.2}}}));
    const struct
    {
        CPunkt a, b;
        BOOL bUeberlappt;
    } faelle[] = {
        {{0.11, 1, 0}, {0.2, 2, 0.2}, TRUE},  // a gap of 0.01 across is bridged
        {{0.2, 1, 0}, {0.3, 2, 0.2}, FALSE},  // 0.1 across is not
        {{0, 4.03, 0}, {0.1, 5, 0.1}, TRUE},  // along: 0.03 beyond the end
        {{0, 4.05, 0}, {0.1, 5, 0.1}, FALSE}, // 0.05 beyond it
        {{0, 1, 0.1}, {0.1, 2, 0.21}, TRUE},  // rising 0.01 above the top
        {{0, 1, 0.1}, {0.1, 2, 0.23}, FALSE}, // rising 0.03 above it
        {{0.1, 2, -1}, {0.0, 1, 0.0}, TRUE},  // corners in any order
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.b.y);
        EXPECT_EQ(holz->ProfilUeberlappungBox(fall.a, fall.b), fall.bUeberlappt);
        const auto anderes = HolzMit(HolzPosition(1203), HolzKisten({{fall.a, fall.b}}));
        EXPECT_EQ(holz->ProfilUeberlappungHolz(*anderes), fall.bUeberlappt);
    }
    // A hidden member overlaps nothing.
    const auto anderes = HolzMit(HolzPosition(1203), HolzKisten({{{0, 0, 0}, {0.1, 4, 0.2}}}));
    EXPECT_TRUE(holz->ProfilUeberlappungHolz(*anderes));
    anderes->SetStatusBit(CHolz::kVerborgen);
    EXPECT_FALSE(holz->ProfilUeberlappungHolz(*anderes));
    EXPECT_FALSE(anderes->ProfilUeberlappungBox(CPunkt(0, 0, 0), CPunkt(1, 1, 1)));
}

TEST(HolzMasse, HeadCutsAreMeasuredAlongTheSideAndAHeadOfTwoEdgesIsNotFound)
{
    const double dSchraege = std::atan(0.5);
    const struct
    {
        const char* pszFall;
        CRefPointer<CHolzMultiPlane> koerper;
        BOOL bGefunden;
        double dAnfang, dEnde, dAnfangsWinkel, dEndWinkel;
    } faelle[] = {
        {"square", Balken(4.0), TRUE, 0.0, 0.0, 0.0, 0.0},
        {"plumb cuts", Balken(4.0, {0, 0, 0.5}, {0, 0, -0.5}), TRUE, 0.1, 0.1, -dSchraege, dSchraege},
        {"stepped start", Profilkoerper(kStufe), FALSE, CHolz::kNichtGefunden, 0.0, 0.0, 0.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const auto holz = HolzMit(HolzPosition(1203), fall.koerper);
        Double anfang, ende;
        Winkel anfangsWinkel, endWinkel;
        EXPECT_EQ(holz->GetKopfSchnittMasse(anfang, ende, anfangsWinkel, endWinkel), fall.bGefunden);
        EXPECT_NEAR(anfang, fall.dAnfang, 1e-12);
        EXPECT_NEAR(ende, fall.dEnde, 1e-12);
        EXPECT_NEAR(endWinkel, fall.dEndWinkel, 1e-12);
        if (fall.bGefunden)
        {
            EXPECT_NEAR(anfangsWinkel, fall.dAnfangsWinkel, 1e-12);
        }
    }
    Double anfang(1.0), ende(1.0);
    Winkel w1, w2;
    EXPECT_FALSE(HolzMit(HolzPosition(1203), nullptr)->GetKopfSchnittMasse(anfang, ende, w1, w2));
    EXPECT_EQ(static_cast<double>(anfang), CHolz::kNichtGefunden);
}

TEST(HolzMasse, HeadCutValuesOfTheRafterListComeFromTheTopFace)
{
    const double k = CHolz::kNichtGefunden;
    const struct
    {
        const char* pszFall;
        CHolzMuster* pMuster;
        CRefPointer<CHolzMultiPlane> koerper;
        BOOL bGefunden;
        std::array<double, 3> anfang, ende;
    } faelle[] = {
        // Cut askew in plan: a run of 0.05 along X at the start over the width of 0.1.
        {"askew", new CWechsel, Balken(4.0, {0, 0.5, 0}), TRUE, {0.05, 63.434948822922, 0.05}, {0, 90, 0}},
        // A downward jack cut takes the sine of the top's slope, 0 here.
        {"jack", new CSparren, Balken(4.0, {0, 0.5, -0.5}), TRUE, {0.05, 63.434948822922, 0.0}, {0, 90, 0}},
        {"stepped", new CWechsel, Profilkoerper(kStufe), FALSE, {k, k, k}, {k, k, k}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolzMuster> muster(fall.pMuster);
        const auto holz = HolzMit(HolzPosition(1203, muster), fall.koerper);
        std::array<Double, 3> anfang, ende;
        EXPECT_EQ(holz->GetKopfSchnittWerte(anfang, ende), fall.bGefunden);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(anfang[i], fall.anfang[i], 1e-9) << i;
            EXPECT_NEAR(ende[i], fall.ende[i], 1e-9) << i;
        }
    }
}

TEST(HolzMasse, TheTopFaceLengthStartsAtTheSpecialFacesStartEdge)
{
    // The step is a special face of kind 12: its edge at the lower head starts the top at x = 0.
    const auto gestuft = Profilkoerper(kStufe);
    CRefObjectArray<CFlaeche> oben(1);
    gestuft->SammleUnterobjekteNachArt(oben, CHolzFlaeche::kOben, CHolzFlaeche::kOben);
    ASSERT_EQ(oben.GetSize(), 2);
    for (int i = 1; i <= 2; ++i)
        if (std::fabs(oben.GetAt(i)->GetEbene()->Abstand(CPunkt(0, 0, 0.1))) < 1e-9)
            static_cast<CHolzFlaeche*>(oben.GetAt(i))->SetFlaechenArt(12);
    EXPECT_NEAR(HolzMit(HolzPosition(1203), gestuft)->GetOberseitenLaenge(), 4.0, 1e-12);

    // Special faces that touch no start head leave the first top face to be measured.
    const auto schraeg = Balken(4.0, {0, 0, 0.5});
    for (int i = 1; i <= schraeg->GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = schraeg->GetFlaeche(i);
        if (pFlaeche->GetFlaechenArt() == CHolzFlaeche::kUnten)
            pFlaeche->SetFlaechenArt(12);
        else if (pFlaeche->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf)
            pFlaeche->SetFlaechenArt(27);
    }
    EXPECT_NEAR(HolzMit(HolzPosition(1203), schraeg)->GetOberseitenLaenge(), 3.9, 1e-12);

    // Parts measure their own top faces; a part that is not there measures 0.
    auto koerper = Balken(1.0);
    koerper->UebernehmeKopien(HolzKisten({{{3, 0, 0}, {5.5, 0.1, 0.2}}}));
    const auto geteilt = HolzMit(HolzPosition(1203), koerper);
    EXPECT_NEAR(geteilt->GetTeilOberseitenLaenge(1), 1.0, 1e-12);
    EXPECT_NEAR(geteilt->GetTeilOberseitenLaenge(2), 2.5, 1e-12);
    EXPECT_EQ(geteilt->GetTeilOberseitenLaenge(3), 0.0);
    EXPECT_EQ(HolzMit(HolzPosition(1203), nullptr)->GetOberseitenLaenge(), 0.0);
}
} // namespace holz_masse_test
