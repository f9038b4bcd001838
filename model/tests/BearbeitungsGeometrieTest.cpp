// The geometry the machining kinds share: a head set onto a plane (shortened, or drawn out first
// where it falls short, the other pieces kept, an empty cut leaving the body), which head another
// member meets, the body cut by one plane, the faces of a body and the head pattern a cutting plane
// gives an edge.
#include "geometry/Dienste.h"
#include "geometry/ObjKante.h"
#include "geometry/solids/KopfMuster.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

namespace bearbeitungs_geometrie_test
{
using Kisten = std::vector<std::pair<CPunkt, CPunkt>>;

constexpr double kQuerschnitt = 0.1 * 0.2;

// A member along x with the boxes as its body (0.1 wide, 0.2 high).
CRefPointer<CHolz> Holz(const Kisten& kisten, UINT nArt = 1203)
{
    return HolzMit(HolzPosition(nArt), HolzKisten(kisten));
}

Kisten Balken(double a, double b)
{
    return {{CPunkt(a, 0, 0), CPunkt(b, 0.1, 0.2)}};
}

// The least and greatest x of the body.
std::pair<double, double> Ausdehnung(const CHolzMultiPlane& koerper)
{
    CPunkt minimum, maximum;
    koerper.HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return {minimum.x, maximum.x};
}

TEST(BearbeitungsGeometrie, AHeadIsSetOntoThePlaneAndDrawnOutWhereItFallsShort)
{
    struct Fall
    {
        const char* pszWas;
        Kisten kisten;
        CPunkt normale;
        double dEbeneX;
        int nArt;
        double dVon, dBis, dLaenge;
    };
    const CPunkt vor(1, 0, 0), zurueck(-1, 0, 0);
    const Kisten zweiStuecke = {{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)},
                                {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}};
    const Fall faelle[] = {
        {"end head inside", Balken(0, 4), vor, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"a plane facing back is turned", Balken(0, 4), zurueck, 2.5, CHolzFlaeche::kEndKopf, 0, 2.5, 2.5},
        {"end head short of the plane", Balken(0, 4), vor, 4.5, CHolzFlaeche::kEndKopf, 0, 4.5, 4.5},
        {"end head far short of the plane", Balken(0, 4), zurueck, 5, CHolzFlaeche::kEndKopf, 0, 5, 5},
        {"start head inside", Balken(0, 4), vor, 1, CHolzFlaeche::kAnfangsKopf, 1, 4, 3},
        {"start head inside, plane facing back", Balken(0, 4), zurueck, 1.5, CHolzFlaeche::kAnfangsKopf, 1.5,
         4, 2.5},
        {"start head short of the plane", Balken(0, 4), zurueck, -0.5, CHolzFlaeche::kAnfangsKopf, -0.5, 4,
         4.5},
        {"only the last piece is cut", zweiStuecke, vor, 3, CHolzFlaeche::kEndKopf, 0, 3, 2},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolz> pHolz = Holz(fall.kisten);
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), fall.normale);
        SetzeEndeAufEbene(pHolz, &ebene, fall.nArt);
        const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        const auto [dVon, dBis] = Ausdehnung(*pKoerper);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        EXPECT_NEAR(Volumen(*pKoerper), fall.dLaenge * kQuerschnitt, 1e-9);
        EXPECT_EQ(FlaechenDerArt(*pKoerper, fall.nArt), fall.kisten.size() == 1 ? 1 : 2)
            << "the cut face has the head's kind";
        EXPECT_EQ(FlaechenDerArt(*pKoerper, 11 - fall.nArt), fall.kisten.size() == 1 ? 1 : 2)
            << "the other head stays";
    }

    // The last piece lies wholly beyond the plane: the cut leaves nothing, and the body stays.
    const CRefPointer<CHolz> pGetrennt = Holz(zweiStuecke);
    const CEbene davor(CPunkt(1.5, 0, 0), vor);
    SetzeEndeAufEbene(pGetrennt, &davor, CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pGetrennt->GetKoerper()->GetAnzahlFlaechen(), 12);
    EXPECT_NEAR(Volumen(*pGetrennt->GetKoerper()), 3 * kQuerschnitt, 1e-9);
}

TEST(BearbeitungsGeometrie, ACutByOnePlaneKeepsWhatLiesBehindItOrNothing)
{
    struct Fall
    {
        const char* pszWas;
        Kisten kisten;
        double dEbeneX;
        double dLaenge;
    };
    const Fall faelle[] = {
        {"one box", Balken(0, 4), 1, 1},
        // Both pieces stay in the one body the callers take, so nothing of the member is lost.
        {"two pieces",
         {{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}, {CPunkt(2, 0, 0), CPunkt(4, 0.1, 0.2)}},
         3,
         2},
    };
    const CRefPointer<CHolzFlaeche> pDeckel(new CHolzFlaeche);
    pDeckel->SetFlaechenArt(8);
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten(fall.kisten);
        const int nFlaechen = pKoerper->GetAnzahlFlaechen();
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), CPunkt(1, 0, 0));
        const CRefObjectArray<CHolzMultiPlane> teile = SchneideKoerperMitEbene(pKoerper, &ebene, pDeckel);
        ASSERT_EQ(teile.GetSize(), 1);
        EXPECT_NEAR(Volumen(*teile.GetAt(1)), fall.dLaenge * kQuerschnitt, 1e-9);
        EXPECT_EQ(FlaechenDerArt(*teile.GetAt(1), 8), 1) << "closed by a face made like the given one";
        EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), nFlaechen) << "the body itself stays";

        const CEbene davor(CPunkt(-1, 0, 0), CPunkt(1, 0, 0));
        EXPECT_EQ(SchneideKoerperMitEbene(pKoerper, &davor, pDeckel).GetSize(), 0)
            << "nothing behind the plane";
    }
}

TEST(BearbeitungsGeometrie, AnotherMemberMeetsTheStartHeadAtOrBehindTheCentre)
{
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    const auto quer = [](double x)
    {
        const CRefPointer<CHolz> pQuer = Holz({{CPunkt(x, -1, 0), CPunkt(x + 0.1, 1, 0.2)}});
        pQuer->GetPosition()->SetRahmen(
            {CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
        return pQuer;
    };
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(0.5)));
    EXPECT_TRUE(LiegtAmAnfang(pHolz, quer(1.95))) << "at the centre";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, quer(3.5)));
    EXPECT_FALSE(LiegtAmAnfang(pHolz, Holz(Balken(5, 6)))) << "parallel members meet nowhere";
    EXPECT_FALSE(LiegtAmAnfang(pHolz, nullptr));
}

TEST(BearbeitungsGeometrie, TheFacesOfABodyAreAppended)
{
    CRefObjectArray<CFlaeche> flaechen(1);
    flaechen.Add(new CFlaeche);
    const CRefPointer<CHolz> pHolz = Holz(Balken(0, 4));
    SammleKoerperFlaechen(pHolz, flaechen);
    ASSERT_EQ(flaechen.GetSize(), 7);
    EXPECT_EQ(flaechen.GetAt(2), pHolz->GetKoerper()->GetFlaeche(1)) << "appended in the body's order";
    pHolz->SetKoerper(nullptr);
    SammleKoerperFlaechen(pHolz, flaechen);
    EXPECT_EQ(flaechen.GetSize(), 7) << "nothing without a body";
}

TEST(BearbeitungsGeometrie, AHeadPatternTakesTheAngleAtWhichTheCutMeetsTheEdge)
{
    // A horizontal cut meeting the carrier plane along x; the edge runs across it.
    const CEbene waagerecht(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    const CPunkt richtung(1, 0, 0), lage(0, -1, 1);
    const int werte[2] = {2, 0};
    const struct
    {
        CPunkt kante;
        double dWinkel;
    } faelle[] = {{CPunkt(0, 1, 0), 0.0}, {CPunkt(0, -1, 0), -GeoDienste::dPi}};
    CRefPointer<CKopfMuster> pVorhanden(new CKopfMuster(0.7));
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dWinkel);
        const CRefPointer<CObjKante> pKante(new CObjKante(CPunkt(0, 0, 0), fall.kante));
        CRefPointer<CKopfMuster> pMuster;
        ASSERT_TRUE(BerechneKopfMuster(pMuster, pKante, &waagerecht, richtung, lage, werte));
        ASSERT_NE(pMuster, nullptr);
        EXPECT_NEAR(pMuster->GetWinkel(), fall.dWinkel, 1e-12);
        EXPECT_EQ(pMuster->GetCode(), 2);
        EXPECT_EQ(pMuster->GetElement(0).m_nMarke, 1);
        ASSERT_TRUE(BerechneKopfMuster(pVorhanden, pKante, &waagerecht, richtung, lage, werte));
        EXPECT_NEAR(pVorhanden->GetWinkel(), fall.dWinkel, 1e-12) << "an existing pattern takes the angle";
    }
    // An edge along the cut's line gives no plane.
    const CRefPointer<CObjKante> pLaengs(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    CRefPointer<CKopfMuster> pKeins;
    EXPECT_FALSE(BerechneKopfMuster(pKeins, pLaengs, &waagerecht, richtung, lage, werte));
    EXPECT_EQ(pKeins, nullptr);
}
} // namespace bearbeitungs_geometrie_test
