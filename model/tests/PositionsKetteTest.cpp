// The chain of edge positions across a rebuild of the carrier planes: the 10 x 8 hipped house's
// four hip rafters and two ridge purlins stand on the new edges after the pitch changes from 45 to
// 40 degrees, a lone plane's edge position keeps to its plane, and a position finds the common edge
// that its own plane keeps only as a loose edge.
#include "model/tests/RechteckhausTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/driver/StandardFirstPfetten.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/PositionsKnoten.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace positions_kette_test
{
class PositionsKette : public RechteckhausTest
{
protected:
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
    static std::vector<CKantenPosition*> KantenPositionen()
    {
        std::vector<CKantenPosition*> positionen;
        CTypIter<CKantenPosition> iter(TRUE);
        for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
            positionen.push_back(pPosition);
        return positionen;
    }
    // Whether the edge is one of the carrier body's now.
    bool ImKoerper(const CTraegerKante* pKante) const
    {
        for (int i = 1; pKante && i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            for (const CTraegerKante* pAndere : m_pTraeger->GetFlaeche(i)->GetTraegerKanten())
                if (pAndere == pKante)
                    return true;
        return false;
    }
    void Neigung(CHausGrund& haus, double dGrad)
    {
        const CRefObjectArray<CWand>& seiten = haus.GetSeitenArray();
        for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
            if (auto* pEbene = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(seiten.GetAt(i)))
            {
                pEbene->m_Neigung = Winkel(dGrad * kPi / 180.0);
                pEbene->SetDachflaechenGeaendert(TRUE);
            }
        haus.m_bDachBerechnen = TRUE;
        EXPECT_TRUE(haus.BerechneDach());
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
};

TEST_F(PositionsKette, TheHipsAndTheRidgePurlinStandOnTheNewEdgesAfterAPitchChange)
{
    CHausGrund* pHaus = Rechteckhaus();
    GetGesamtBerechnung()->Einschalten();
    CTraegerMultiPlane& traeger = Traeger();
    EXPECT_EQ(ErzeugeStandardGratSparren(traeger, 0.12, 0.24), 4);
    EXPECT_EQ(ErzeugeStandardFirstPfetten(traeger, *GetEinstellungen<CHolzmakroEinstellungen>()), 1);
    // A second purlin at the ridge's place: both follow the ridge.
    std::vector<CKantenPosition*> vorher = KantenPositionen();
    ASSERT_EQ(vorher.size(), 5u);
    const auto pFirst = std::find_if(vorher.begin(), vorher.end(),
                                     [](const CKantenPosition* pPosition)
                                     { return dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()); });
    ASSERT_NE(pFirst, vorher.end());
    const CRefPointer<CKantenPfette> pZweite(
        new CKantenPfette(*dynamic_cast<const CKantenPfette*>((*pFirst)->GetMuster()), TRUE));
    new CKantenPosition(pZweite, (*pFirst)->GetTraegerKante(), TRUE, nullptr);

    Neigung(*pHaus, 40.0);
    EXPECT_TRUE(BerechneDachTraegerFlaechen(traeger));

    const std::vector<CKantenPosition*> positionen = KantenPositionen();
    ASSERT_EQ(positionen.size(), 6u) << "every edge member survives";
    const double dFirst = 3.0 + 4.0 * std::tan(40.0 * kPi / 180.0);
    int nGrate = 0;
    for (const CKantenPosition* pPosition : positionen)
    {
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        ASSERT_TRUE(ImKoerper(pKante)) << "attached to an edge of the rebuilt body";
        const double dOben = std::max(pKante->GetAnfangsPunkt()->z, pKante->GetEndPunkt()->z);
        EXPECT_NEAR(dOben, dFirst, 1e-6) << "the new ridge height";
        if (pKante->IsArt1())
            ++nGrate;
        else
            EXPECT_TRUE(dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()));
    }
    EXPECT_EQ(nGrate, 4);
}

// A position on an edge of a plane that shares none: its knot is of the plane alone, its place 0,
// and it is attached to the plane's edge nearest to its points; with the plane superseded it goes.
TEST_F(PositionsKette, APositionOnALonePlanesEdgeKeepsItsEdgeUntilThePlaneIsSuperseded)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    const std::vector<CTraegerKante*> kanten = pFlaeche->GetTraegerKanten();
    ASSERT_EQ(kanten.size(), 4u);
    const CRefPointer<CKantenPosition> pPosition(
        new CKantenPosition(new C1KantenHolz, kanten[2], FALSE, pFlaeche));
    CPositionsKette kette;
    ASSERT_TRUE(kette.AddPosition(*pPosition));
    ASSERT_EQ(kette.GetKnoten().size(), 1u);
    const CPositionsKnoten& knoten = *kette.GetKnoten().front();
    ASSERT_EQ(knoten.GetEintraege().size(), 1u);
    EXPECT_EQ(knoten.GetEintraege().front().dWert, 0.0);
    EXPECT_EQ(knoten.GetEintraege().front().nIndex, 0);
    pPosition->SetKante(kanten[0]);
    EXPECT_EQ(kette.AktualisierePositionen(), 1);
    EXPECT_EQ(pPosition->GetTraegerKante(), kanten[2]) << "back on the edge between its points";
    EXPECT_TRUE(kette.GetKnoten().empty()) << "the knots are consumed";

    ASSERT_TRUE(kette.AddPosition(*pPosition));
    pFlaeche->SetZustand(CTraegerFlaeche::Alt);
    int nGeloescht = 0;
    EXPECT_EQ(kette.GetKnoten().front()->UpdatePosition(nGeloescht), 0) << "nothing attached";
}
// A level plane meets a plane rising at 45 degrees along y = 2; the common edge is in the rising
// plane's outline and the level plane keeps it only among its loose edges (its backward link loose),
// so only the rising plane's outline offers it to the position on it.
TEST_F(PositionsKette, APositionFindsTheCommonEdgeThatItsOwnPlaneKeepsLoose)
{
    const CRefPointer<CTraegerFlaeche> pEben = TraegerRechteck(0, 4, 0, 2);
    const CRefPointer<CTraegerFlaeche> pSteigend = TraegerRechteck(
        0, 4, 0, 2, CPunkt(0, 2, 0), CPunkt(1, 0, 0), CPunkt(0, std::sqrt(0.5), std::sqrt(0.5)));
    CTraegerKante* pGemeinsam = pSteigend->GetTraegerKanten().front();
    ASSERT_NEAR(pGemeinsam->GetAnfangsPunkt()->Abstand(CPunkt(0, 2, 0)), 0.0, 1e-12);
    pGemeinsam->SetKurveRueckwaerts(const_cast<CKurve*>(pEben->GetKurve(1)), TRUE);
    ASSERT_TRUE(pGemeinsam->IsRueckwaertsLose());

    const CRefPointer<CKantenPosition> pPosition(
        new CKantenPosition(new C1KantenHolz, pGemeinsam, FALSE, pEben));
    CPositionsKette kette;
    ASSERT_TRUE(kette.AddPosition(*pPosition));
    ASSERT_EQ(kette.GetKnoten().size(), 1u);
    ASSERT_TRUE(kette.GetKnoten().front()->IstPaar(pEben, pSteigend));
    pPosition->SetKante(pEben->GetTraegerKanten().front());
    EXPECT_EQ(kette.AktualisierePositionen(), 1) << "the position keeps its member";
    EXPECT_EQ(pPosition->GetTraegerKante(), pGemeinsam) << "back on the common edge";
    pGemeinsam->SetKurveRueckwaerts(nullptr, FALSE);
}
} // namespace positions_kette_test
