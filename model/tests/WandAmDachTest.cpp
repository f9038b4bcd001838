// The cut of a wall's carrier planes at the roof: the layer code's decoding, the roof's faces
// taking off what lies above them, the wall's roof-wall offset, the verge on the wall's plane, the
// purlins that the cut mode lets through, and the piece beside the roof that reaches the wall's top.
#include "model/carriers/DachSchnittDienste.h"
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/SatteldachTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wand_am_dach_test
{
namespace
{
class WandAmDach : public SatteldachTest
{
protected:
    // The planes' pieces after the cut, for the object with the layer switch and code.
    CRefObjectArray<CTraegerFlaeche> Schneide(CTraegerFlaeche* pWand, const CObject* pObjekt = nullptr,
                                              BOOL bSchicht = FALSE, int nCode = 0)
    {
        CRefObjectArray<CTraegerFlaeche> ein(1);
        ein.Add(pWand);
        CRefObjectArray<CTraegerFlaeche> aus(1);
        aus.Add(new CTraegerFlaeche);
        SchneideWandAmDach(m_Koerper, ein, aus, pObjekt, bSchicht, nCode);
        return aus;
    }
    static double Inhalt(const CRefObjectArray<CTraegerFlaeche>& teile)
    {
        double d = 0.0;
        for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
            d += teile.GetAt(i)->BerechneInhalt();
        return d;
    }
    // The upright plane x = x0 over y from 0 to 10 and z from 0 to 8, facing along +x or -x.
    static CRefPointer<CTraegerFlaeche> Giebelwand(double x0, bool bNachPlusX)
    {
        const CPunkt o(x0, 0, 0);
        const CPunkt y(0, 1, 0);
        const CPunkt z(0, 0, 1);
        return bNachPlusX ? TraegerRechteck(0, 10, 0, 8, o, y, z) : TraegerRechteck(0, 8, 0, 10, o, z, y);
    }
    // The upright plane y = 0 over x from 0 to 10 and z from 0 to 6, facing along -y.
    static CRefPointer<CTraegerFlaeche> Traufwand()
    {
        return TraegerRechteck(0, 10, 0, 6, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    }

    // A roof face of the corners made, as every face of the roof is, from a roof plane of its own.
    void EigeneDachFlaecheIn(CDachKoerper& koerper, const std::vector<CPunkt>& ecken)
    {
        CPunkt n = (ecken[1] - ecken[0]).Kreuzprodukt(ecken[2] - ecken[1]);
        n.Normiere();
        m_Ebenen.Add(new CMittlungsEbene(n, ecken[0], m_Besitzer.GetAt(m_Besitzer.Add(new CKennungsObject)), 0));
        DachFlaecheIn(koerper, ecken, m_Ebenen.GetAt(m_Ebenen.GetUpperBound()));
    }
    // The house's roof computed again from its eaves at the height, the computation's bodies at
    // offsets dropped.
    void BerechneDachAufHoehe(double dTraufhoehe)
    {
        for (const CRefPointer<Seite>& pSeite : m_Seiten)
        {
            pSeite->m_Traufhoehe = Double(dTraufhoehe);
            pSeite->SetDachflaechenGeaendert(TRUE);
        }
        m_pHausGrund->m_bDachBerechnen = TRUE;
        ASSERT_TRUE(m_pHausGrund->BerechneDach());
        m_pDach->Aktualisieren(FALSE);
        m_Koerper.RemoveAll();
    }

    typeDachArr m_Koerper{1};
    CRefObjectArray<CKennungsObject> m_Besitzer;
    CRefObjectArray<CMittlungsEbene> m_Ebenen;
};
} // namespace

TEST(WandSchnittModus, TheLayerCodeGivesTheCutModeAndTheLayer)
{
    const CRefPointer<CWand> pWand(new CWand);
    struct Fall
    {
        int nCode;
        BOOL bSchicht;
        const CObject* pObjekt;
        int nModus;
        int nSchicht;
    } const faelle[] = {
        {-99, FALSE, nullptr, 1, -99},   {0, FALSE, nullptr, 1, 0},      {99, TRUE, pWand, 1, 99},
        {100, FALSE, nullptr, 0, 100},   {900, FALSE, nullptr, 0, 900},  {901, FALSE, nullptr, 2, -99},
        {1000, FALSE, nullptr, 2, 0},    {1099, FALSE, nullptr, 2, 99},  {1100, FALSE, nullptr, 0, 1100},
        {1900, FALSE, nullptr, 0, 1900}, {1901, FALSE, nullptr, 3, -99}, {2099, FALSE, nullptr, 3, 99},
        {2100, FALSE, nullptr, 0, 2100}, {-999, TRUE, pWand, 1, 0},      {-999, TRUE, nullptr, 0, -999},
        {-999, FALSE, pWand, 0, -999},
    };
    for (const Fall& fall : faelle)
    {
        const CWandSchnittModus modus = DecodiereWandSchnitt(fall.nCode, fall.bSchicht, fall.pObjekt);
        EXPECT_EQ(modus.nModus, fall.nModus) << fall.nCode << " " << fall.bSchicht;
        EXPECT_EQ(modus.nSchicht, fall.nSchicht) << fall.nCode << " " << fall.bSchicht;
    }
}

TEST_F(WandAmDach, ThePlaneKeepsWhatLiesUnderTheRoof)
{
    // Wholly under the roof: the plane comes back as it was, a new plane emptying the output.
    const CRefObjectArray<CTraegerFlaeche> unter =
        Schneide(TraegerRechteck(2, 8, 0, 1, CPunkt(0, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1)));
    ASSERT_EQ(unter.GetSize(), 1);
    EXPECT_NEAR(Inhalt(unter), 6.0, 1e-9);
    EXPECT_GT(unter.GetAt(1)->GetNormale()->x, 0.999);
    // A gable wall loses everything above the two roof planes: the triangle under the ridge.
    const CRefObjectArray<CTraegerFlaeche> giebel = Schneide(Giebelwand(0.0, true));
    ASSERT_EQ(giebel.GetSize(), 1);
    EXPECT_NEAR(Inhalt(giebel), 25.0, 1e-6);
    EXPECT_GT(giebel.GetAt(1)->GetNormale()->x, 0.999) << "the piece faces the plane's way";
    // The wall's roof-wall offset lowers the roof by 0.5 / cos 45°.
    const CRefPointer<CWand> pWand(new CWand);
    pWand->GetWandhoehe()->SetDachWandangleich(0.5);
    const double h = 5.0 - 0.5 * std::sqrt(2.0);
    EXPECT_NEAR(Inhalt(Schneide(Giebelwand(0.0, true), pWand)), h * h, 1e-6);
}

TEST_F(WandAmDach, AVergeOnThePlaneCutsOnlyAPlaneFacingAwayFromTheRoof)
{
    EXPECT_NEAR(Inhalt(Schneide(Giebelwand(-1.0, true))), 80.0, 1e-6);
    EXPECT_NEAR(Inhalt(Schneide(Giebelwand(-1.0, false))), 25.0, 1e-6);
}

TEST_F(WandAmDach, APieceBesideTheRoofReachingTheWallsTopIsDroppedWhenOthersRemain)
{
    // A roof plane crossing the wall at height 3 over x from 0 to 4, another below its foot over
    // x from 4 to 6, none beyond: the piece from 6 to 10 stands free to the top.
    // No roof of a ground plan steps so: the body stands in the computation's array at offset 0.
    CRefPointer<CDachKoerper> pKoerper(new CDachKoerper);
    EigeneDachFlaecheIn(*pKoerper, {{-1, -1, 2}, {4, -1, 2}, {4, 3, 6}, {-1, 3, 6}});
    EigeneDachFlaecheIn(*pKoerper, {{4, -1, -2}, {6, -1, -2}, {6, 3, 2}, {4, 3, 2}});
    pKoerper->m_dLevel = 0.0;
    m_Koerper.Add(pKoerper);
    const CRefObjectArray<CTraegerFlaeche> teile = Schneide(Traufwand());
    ASSERT_EQ(teile.GetSize(), 1);
    EXPECT_NEAR(Inhalt(teile), 12.0, 1e-6);
}

TEST_F(WandAmDach, ARoofUnderTheWallsFootTakesTheWallWithinAHundredMetres)
{
    for (const double z : {-50.0, -150.0})
    {
        BerechneDachAufHoehe(z);
        EXPECT_NEAR(Inhalt(Schneide(Traufwand())), z > -100.0 ? 0.0 : 60.0, 1e-6) << z;
    }
}

TEST_F(WandAmDach, ThePurlinsTheCutModeLetsThroughCutThePlaneWithTheLayerSwitch)
{
    // The roof far under the plane's foot leaves it to the purlins.
    BerechneDachAufHoehe(-150.0);
    const CRefPointer<CWand> pWand(new CWand);
    pWand->GetSchichten()->SetStaerke(0, 0.2);
    pWand->GetWandhoehe()->SetDachWandangleich(0.0);
    // The plane faces -y: a purlin's distance from it is -y; layer 0 is 0.2 thick. A cut under the
    // purlin from x = 2 to 8 at height 4 takes 6 by 2 off the plane.
    struct Fall
    {
        int nCode;
        BOOL bSchicht;
        double y0;
        double y1;
        bool bSchnitt;
    } const faelle[] = {
        {500, TRUE, -0.1, 0.1, true},    {500, TRUE, 0.05, 0.25, false}, {500, FALSE, -0.1, 0.1, false},
        {0, TRUE, 0.05, 0.25, true},     {0, TRUE, 0.3, 0.5, false},     {1000, TRUE, -0.25, -0.05, true},
        {1000, TRUE, -0.5, -0.3, false}, {2000, TRUE, -0.1, 0.1, false},
    };
    for (const Fall& fall : faelle)
    {
        GetDataBase()->Clear();
        const CRefPointer<CHolz> pPfette =
            GespeichertesHolz(HolzPosition(40006), CPunkt(2, fall.y0, 4), CPunkt(8, fall.y1, 4.2));
        EXPECT_NEAR(Inhalt(Schneide(Traufwand(), pWand, fall.bSchicht, fall.nCode)),
                    fall.bSchnitt ? 48.0 : 60.0, 1e-6)
            << fall.nCode << " " << fall.y0;
    }
}

TEST_F(WandAmDach, TheComputationCutsTheModelsWallsAtTheRoof)
{
    GetGesamtBerechnung();
    CRefObjectArray<CTraegerFlaeche> ein(1);
    ein.Add(Giebelwand(0.0, true));
    CRefObjectArray<CTraegerFlaeche> aus(1);
    CDachSchnittDienste::Get().SchneideMitDaechern(m_Koerper, ein, aus, nullptr, FALSE, 0);
    EXPECT_NEAR(Inhalt(aus), 25.0, 1e-6);
}
} // namespace wand_am_dach_test
