// The geometry the machining kinds share: a head set onto a plane (shortened or lengthened, the cut
// face of the head's kind), which head another member meets, the body cut by one plane and the head
// pattern a cutting plane gives an edge.
#include "geometry/Dienste.h"
#include "geometry/ObjKante.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/solids/KopfMuster.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bearbeitungs_geometrie_test
{
// A member along the axis whose body is the box.
CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
{
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    const CPunkt z(0, 0, 1);
    pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
    pHolz->SetKoerper(HolzKisten({{a, b}}));
    return pHolz;
}

TEST(BearbeitungsGeometrie, AHeadSetOntoAPlaneIsShortenedOrLengthenedToIt)
{
    const struct
    {
        int nArt;
        double dEbene;
        double dVon, dBis;
    } faelle[] = {
        {CHolzFlaeche::kEndKopf, 2.5, 0.0, 2.5},
        {CHolzFlaeche::kEndKopf, 5.0, 0.0, 5.0},
        {CHolzFlaeche::kAnfangsKopf, 1.5, 1.5, 4.0},
        {CHolzFlaeche::kAnfangsKopf, -1.0, -1.0, 4.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dEbene);
        const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
        // The plane's normal may point either way.
        const CEbene ebene(CPunkt(fall.dEbene, 0, 0), CPunkt(-1, 0, 0));
        SetzeEndeAufEbene(pHolz, &ebene, fall.nArt);
        double dVon = 0.0, dBis = 0.0;
        ASSERT_TRUE(GetKoerperAusdehnung(*pHolz->GetKoerper(), CPunkt(1, 0, 0), dVon, dBis));
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), fall.nArt), 1);
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), 11 - fall.nArt), 1);
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), (fall.dBis - fall.dVon) * 0.02, 1e-9);
    }
}

TEST(BearbeitungsGeometrie, TheOtherMemberMeetsTheStartAtOrBehindTheCentre)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const struct
    {
        double x;
        bool bAnfang;
    } faelle[] = {{0.5, true}, {2.0, true}, {3.5, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.x);
        const CRefPointer<CHolz> pQuer =
            Holz(CPunkt(fall.x - 0.1, -1, 0), CPunkt(fall.x + 0.1, 1, 0.2), {0, 1, 0});
        EXPECT_EQ(LiegtAmAnfang(pHolz, pQuer), fall.bAnfang);
    }
    const CRefPointer<CHolz> pParallel = Holz(CPunkt(0, 1, 0), CPunkt(4, 1.1, 0.2));
    EXPECT_FALSE(LiegtAmAnfang(pHolz, pParallel)) << "parallel members meet at no head";
}

TEST(BearbeitungsGeometrie, ACutByOnePlaneKeepsWhatLiesBehindItOrNothing)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const CRefPointer<CHolzFlaeche> pSchluss(new CHolzFlaeche);
    pSchluss->SetFlaechenArt(8);
    const CEbene mitte(CPunkt(1, 0, 0), CPunkt(1, 0, 0));
    const CRefObjectArray<CHolzMultiPlane> teile =
        SchneideKoerperMitEbene(pHolz->GetKoerper(), &mitte, pSchluss);
    ASSERT_EQ(teile.GetSize(), 1);
    EXPECT_NEAR(Volumen(*teile.GetAt(1)), 0.02, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*teile.GetAt(1), 8), 1);
    const CEbene davor(CPunkt(-1, 0, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(SchneideKoerperMitEbene(pHolz->GetKoerper(), &davor, pSchluss).GetSize(), 0);

    CRefObjectArray<CFlaeche> flaechen(1);
    SammleKoerperFlaechen(pHolz, flaechen);
    EXPECT_EQ(flaechen.GetSize(), 6);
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
