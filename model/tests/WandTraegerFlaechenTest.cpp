// The wall carrier planes of house sides: the rectangle on the outer face and its copy a
// load-bearing layer further in, cut by the roofs and filed as the side's planes of kind 5.
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/carriers/DachSchnittDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace wand_traeger_flaechen_test
{
namespace
{
constexpr double kRecht = kPi / 2;

// A roof that parts every plane at x = 2 into the piece before and the piece after.
class CTeilendesDach : public CDachSchnittDienste
{
public:
    void SchneideMitDaechern(typeDachArr&, const CRefObjectArray<CTraegerFlaeche>& flaechen,
                             CRefObjectArray<CTraegerFlaeche>& teile, CKennungsObject*, BOOL,
                             int nSchichtCode) const override
    {
        m_Codes.push_back(nSchichtCode);
        teile.RemoveAll();
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            for (const double dSeite : {1.0, -1.0})
            {
                CRefPointer<CTraegerFlaeche> pTeil(flaechen.GetAt(i));
                BeschneideTraegerFlaeche(pTeil, CEbene(CPunkt(2, 0, 0), CPunkt(dSeite, 0, 0)), nullptr);
                if (pTeil)
                    teile.Add(pTeil);
            }
    }
    mutable std::vector<int> m_Codes;
};

class WandTraeger : public ProjektSpeicherTest
{
protected:
    // The building's carrier body lives in the store.
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pKoerper = new CTraegerMultiPlane(m_pGeschoss);
    }
    // The first side of a square 4 by 4 whose walls stand 0.3 thick inside the outline.
    CWand* Seite()
    {
        return NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.3)
            ->GetHausseite(1);
    }
    std::vector<CTraegerFlaeche*> Flaechen(const CWand* pSeite)
    {
        CTraegerPtrArray flaechen;
        FindeWandTraegerFlaechen(pSeite, flaechen);
        std::vector<CTraegerFlaeche*> liste;
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            liste.push_back(flaechen.GetAt(i));
        return liste;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CTraegerMultiPlane> m_pKoerper;
    typeDachArr m_Dach;
};

TEST_F(WandTraeger, ASideCarriesTwoPlanesOnItsOuterFaceUpToItsHeight)
{
    CWand* pSeite = Seite();
    EXPECT_EQ(pSeite->CreateTraegerFlaechen(m_Dach, *m_pKoerper), 1);
    const std::vector<CTraegerFlaeche*> flaechen = Flaechen(pSeite);
    ASSERT_EQ(flaechen.size(), 2u);
    for (const CTraegerFlaeche* pFlaeche : flaechen)
    {
        EXPECT_EQ(pFlaeche->GetArt(), CTraegerFlaeche::kArtWand);
        EXPECT_EQ(pFlaeche->GetUnterArt(), 0);
        EXPECT_TRUE(PunktNahe(pFlaeche->GetBezugspunkt(), CPunkt(0, 0, 0)));
        EXPECT_NEAR(pFlaeche->GetInhalt(), 4.0 * 2.5, 1e-9);
    }
    EXPECT_EQ(FindeWandFlaeche(pSeite), m_pKoerper->GetFlaeche(1));
    EXPECT_EQ(FindeWandFlaeche(m_pGeschoss), nullptr);
}

TEST_F(WandTraeger, ARoofThatPartsTheRectangleGivesTwoPiecesOfEachPlane)
{
    CTeilendesDach dach;
    CScopedInstall<CDachSchnittDienste> install(&dach);
    CWand* pSeite = Seite();
    pSeite->CreateTraegerFlaechen(m_Dach, *m_pKoerper);
    const std::vector<CTraegerFlaeche*> flaechen = Flaechen(pSeite);
    ASSERT_EQ(flaechen.size(), 4u);
    for (const CTraegerFlaeche* pFlaeche : flaechen)
    {
        EXPECT_EQ(pFlaeche->GetArt(), CTraegerFlaeche::kArtWand);
        EXPECT_NEAR(pFlaeche->GetInhalt(), 2.0 * 2.5, 1e-9);
    }
    EXPECT_EQ(dach.m_Codes, (std::vector<int>{0, 1000})) << "layer 0 in the first and the second mode";

    // A second run replaces the planes instead of adding to them.
    pSeite->CreateTraegerFlaechen(m_Dach, *m_pKoerper);
    EXPECT_EQ(Flaechen(pSeite).size(), 4u);
}

TEST_F(WandTraeger, ASideWithoutHeightDropsItsPlanes)
{
    CWand* pSeite = Seite();
    pSeite->CreateTraegerFlaechen(m_Dach, *m_pKoerper);
    ASSERT_EQ(Flaechen(pSeite).size(), 2u);
    // Layer 0 adds nothing above or below, and the wall has no height of its own.
    pSeite->SetHoehe(0.0);
    EXPECT_EQ(pSeite->CreateTraegerFlaechen(m_Dach, *m_pKoerper), 1);
    EXPECT_TRUE(Flaechen(pSeite).empty());
    EXPECT_EQ(m_pKoerper->GetAnzahlFlaechen(), 0);
}

TEST_F(WandTraeger, TheBaseLineCoversAnOutsideCorner)
{
    // C and D run from (0,0) to (4,0); A lies before C and B beyond D.
    CPunkt P(0, 0, 0), Q(4, 0, 0);
    VerlaengereWandBasis(CPunkt(-0.3, 0.3, 0), CPunkt(4.3, 0.3, 0), P, Q);
    EXPECT_TRUE(PunktNahe(P, CPunkt(-0.3, 0, 0)));
    EXPECT_TRUE(PunktNahe(Q, CPunkt(4.3, 0, 0)));
    // Corners inside the line leave it; a line without length stays.
    CPunkt R(0, 0, 0), S(4, 0, 0);
    VerlaengereWandBasis(CPunkt(0.3, 0.3, 0), CPunkt(3.7, 0.3, 0), R, S);
    EXPECT_TRUE(PunktNahe(R, CPunkt(0, 0, 0)));
    EXPECT_TRUE(PunktNahe(S, CPunkt(4, 0, 0)));
    CPunkt T(1, 1, 0), U(1, 1, 0);
    VerlaengereWandBasis(CPunkt(0, 0, 0), CPunkt(5, 5, 0), T, U);
    EXPECT_TRUE(PunktNahe(T, CPunkt(1, 1, 0)));
    EXPECT_TRUE(PunktNahe(U, CPunkt(1, 1, 0)));
}
} // namespace
} // namespace wand_traeger_flaechen_test
