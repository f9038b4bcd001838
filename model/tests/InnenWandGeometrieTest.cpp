// The body of an inner wall: where its layers start against the parent and end (square, mitred
// with the continuation), whether a point lies in a wall, the run-on length by rays against the
// storey's faces, and its carrier planes.
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandTraegerFlaechen.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"
#include "geometry/booleans/SchnittKante.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kRecht = kPi / 2;

class InnenWandGeometrie : public ProjektSpeicherTest
{
protected:
    // A side without ground plan from (0,0,0) to (4,0,0), 0.3 thick: its face 0 lies at y = 0.3,
    // its face 1 on the reference line.
    static CRefPointer<CWand> Parent()
    {
        CRefPointer<CWand> pParent(new CWand);
        pParent->SetWandstaerke(0.3);
        pParent->SetLinie(CPunkt(0, 0, 0), CPunkt(4, 0, 0), 0.0);
        return pParent;
    }
    // A wall 0.2 thick of length 3, hung on the parent: its face 1 on its reference line, its
    // face 0 on its left.
    static CInnenWand* InnenWand(CWand& parent, int nEcke, double dAbstand, double dVersatz, double dWinkel,
                                 BOOL bBisZurWand = FALSE)
    {
        CRefPointer<CInnenWand> pWand(
            new CInnenWand(0.2, 3.0, dWinkel, &parent, nEcke, 0, dAbstand, dVersatz, bBisZurWand));
        parent.AddInnenWand(pWand);
        return pWand;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
};

TEST_F(InnenWandGeometrie, TheLayersStartOnTheParentsFaceTheWallTurnsTo)
{
    CRefPointer<CWand> pParent = Parent();
    struct Fall
    {
        const char* name;
        int nEcke;
        double dVersatz;
        double dWinkel;
        CPunkt a, b, c, d;
        CPunkt anschluss;
    };
    const Fall faelle[] = {
        {"to the left, against face 0", 1, 0.0, kRecht, CPunkt(1.3, 0.3, 0), CPunkt(1.3, 3.3, 0),
         CPunkt(1.5, 0.3, 0), CPunkt(1.5, 3.3, 0), CPunkt(1, 0, 0)},
        {"to the right, against face 1", 3, 0.0, 3 * kRecht, CPunkt(1.7, 0, 0), CPunkt(1.7, -3, 0),
         CPunkt(1.5, 0, 0), CPunkt(1.5, -3, 0), CPunkt(1, 0, 0)},
        {"starting outside the parent: square", 1, 2.0, kRecht, CPunkt(1.3, 2.3, 0), CPunkt(1.3, 5.3, 0),
         CPunkt(1.5, 2.3, 0), CPunkt(1.5, 5.3, 0), CPunkt(0, 0, 0)},
    };
    for (const Fall& fall : faelle)
    {
        CInnenWand* pWand = InnenWand(*pParent, fall.nEcke, 1.5, fall.dVersatz, fall.dWinkel);
        pWand->BerechneGeometrie();
        ASSERT_TRUE(pWand->IsABCDOk()) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(1), fall.a)) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(2), fall.b)) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(3), fall.c)) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(4), fall.d)) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->m_AnschlussRichtung, fall.anschluss)) << fall.name;
        // The corner queries rest on the edges just computed.
        EXPECT_TRUE(PunktNahe(pWand->GetA(), fall.a)) << fall.name;
        EXPECT_TRUE(PunktNahe(pWand->GetD(), fall.d)) << fall.name;
    }
}

TEST_F(InnenWandGeometrie, AContinuationIsMitredWithTheWallItContinues)
{
    CRefPointer<CWand> pParent = Parent();
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.5, 0.0, kRecht);
    // It turns left at the wall's end (1.5, 3.3).
    CInnenWand* pWeiter = InnenWand(*pWand, 1, 0.0, 0.0, kRecht);
    pWeiter->m_nFortsetzung = 1;
    pWand->BerechneGeometrie();
    EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(2), CPunkt(1.3, 3.1, 0)));
    EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(4), CPunkt(1.5, 3.3, 0)));

    // Turning straight back there is nothing to mitre: the end is square.
    pWeiter->SetWinkel(kPi);
    pWand->MakeDirty();
    pWand->BerechneGeometrie();
    EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(2), CPunkt(1.3, 3.3, 0)));
    EXPECT_TRUE(PunktNahe(pWand->GetEckpunkt(4), CPunkt(1.5, 3.3, 0)));
}

TEST_F(InnenWandGeometrie, APointLiesInAWallWithinItsTolerance)
{
    CRefPointer<CWand> pParent = Parent();
    struct Fall
    {
        CPunkt punkt;
        BOOL bDrin;
    };
    const Fall faelle[] = {
        {CPunkt(2, 0.15, 0), TRUE},   {CPunkt(2, 0.31, 0), TRUE},  {CPunkt(2, -0.01, 0), TRUE},
        {CPunkt(4.01, 0.1, 0), TRUE}, {CPunkt(2, 0.32, 0), FALSE}, {CPunkt(-0.02, 0.1, 0), FALSE},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(CInnenWand::PunktInWand(*pParent, fall.punkt), fall.bDrin)
            << fall.punkt.x << ", " << fall.punkt.y;
    // A wall without length has no footprint.
    CRefPointer<CWand> pPunkt(new CWand);
    pPunkt->SetLinie(CPunkt(1, 1, 0), CPunkt(1, 1, 0), 0.0);
    EXPECT_FALSE(CInnenWand::PunktInWand(*pPunkt, CPunkt(1, 1, 0)));
}

TEST_F(InnenWandGeometrie, ARunOnWallIntoAnEmptyStoreyGetsTheFallbackLength)
{
    CRefPointer<CWand> pParent = Parent();
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.5, 0.0, kRecht, TRUE);
    CWandKantenListe kanten;
    pWand->BestimmeLaengeBisWand(kanten);
    EXPECT_NEAR(pWand->GetLaenge(), 10.0, 1e-12);
    EXPECT_NEAR(pWand->m_dLaengeSeite0, 10.0, 1e-12);
    EXPECT_NEAR(pWand->m_dLaengeSeite1, 10.0, 1e-12);
    // Its own two faces join the list, tagged with its number.
    ASSERT_EQ(kanten.size(), 2u);
    EXPECT_EQ(kanten[0].GetSetNr(), pWand->m_nNummer);
}

TEST_F(InnenWandGeometrie, ARunOnWallStopsAtTheNearestFaceBeyondItsStart)
{
    CRefPointer<CWand> pParent = Parent();
    // The opposite outer wall's face at y = 5, a short inner face crossing at y = 2.3.
    CWandKantenListe kanten;
    kanten.emplace_back(CPunkt(-1, 5, 0), CPunkt(6, 5, 0), 1);
    kanten.emplace_back(CPunkt(-1, 7, 0), CPunkt(6, 7, 0), 1);
    kanten.emplace_back(CPunkt(1.0, 2.3, 0), CPunkt(1.4, 2.3, 0), 2);
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.5, 0.0, kRecht, TRUE);
    pWand->BestimmeLaengeBisWand(kanten);
    // From y = 0.3 the faces reach y = 5, face 0 at x = 1.3 stops at the short face first.
    EXPECT_NEAR(pWand->GetLaenge(), 4.7, 1e-9);
    EXPECT_NEAR(pWand->m_dLaengeSeite0, 2.0, 1e-9);
    EXPECT_NEAR(pWand->m_dLaengeSeite1, 4.7, 1e-9);
    ASSERT_EQ(kanten.size(), 5u);
    EXPECT_NEAR(kanten[3].GetAnfangsPunkt()->z, 0.0, 1e-12);
}

TEST_F(InnenWandGeometrie, TheRayCastTakesOnlyHitsBetweenItsBounds)
{
    // The faces to skip match either way round.
    const CSchnittKante auslassen1(CPunkt(1, 1, 0), CPunkt(-1, 1, 0), 0);
    const CSchnittKante auslassen2(CPunkt(-1, 2, 0), CPunkt(1, 2, 0), 0);
    struct Fall
    {
        const char* name;
        double y;
        BOOL bTreffer;
        double dAbstand;
    };
    const Fall faelle[] = {
        {"closer than 0.01", 0.005, FALSE, 0.0}, {"just beyond 0.01", 0.02, TRUE, 0.02},
        {"beyond 100000", 100001.0, FALSE, 0.0}, {"behind the start", -1.0, FALSE, 0.0},
        {"a face to skip", 1.0, FALSE, 0.0},     {"the other face to skip", 2.0, FALSE, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        CWandKantenListe kanten;
        kanten.emplace_back(CPunkt(-1, fall.y, 0), CPunkt(1, fall.y, 0), 1);
        double dAbstand = -1.0;
        EXPECT_EQ(CInnenWand::SucheNaechsteKante(CPunkt(0, 0, 0), kRecht, kanten, auslassen1, auslassen2, dAbstand),
                  fall.bTreffer)
            << fall.name;
        if (fall.bTreffer)
        {
            EXPECT_NEAR(dAbstand, fall.dAbstand, 1e-12) << fall.name;
        }
    }
    // A face the ray passes beside is no hit.
    CWandKantenListe daneben;
    daneben.emplace_back(CPunkt(0.5, 3, 0), CPunkt(2, 3, 0), 1);
    double dAbstand = 0.0;
    EXPECT_FALSE(CInnenWand::SucheNaechsteKante(CPunkt(0, 0, 0), kRecht, daneben, auslassen1, auslassen2, dAbstand));
}

TEST_F(InnenWandGeometrie, TheCarrierPlanesStandOnFace1AndTurnWithTheReferenceFace)
{
    CRefPointer<CWand> pParent = Parent();
    CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane(pParent));
    typeDachArr dach;
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.5, 0.0, kRecht);
    EXPECT_EQ(pWand->CreateTraegerFlaechen(dach, *pKoerper), 0) << "no height";
    pWand->SetHoehe(2.4);
    pWand->BerechneGeometrie();
    ASSERT_EQ(pWand->CreateTraegerFlaechen(dach, *pKoerper), 2);
    CTraegerFlaeche* pFlaeche = FindeWandFlaeche(pWand);
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_EQ(pFlaeche->GetArt(), CTraegerFlaeche::kArtWand);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 3.0 * 2.4, 1e-9);
    EXPECT_TRUE(PunktNahe(pFlaeche->GetBezugspunkt(), CPunkt(1.5, 0.3, 0)));
    const CPunkt normale = *pFlaeche->GetNormale();

    pWand->m_nBezugsseite = 1;
    ASSERT_EQ(pWand->CreateTraegerFlaechen(dach, *pKoerper), 2);
    EXPECT_TRUE(PunktNahe(*FindeWandFlaeche(pWand)->GetNormale(), -normale));
}
} // namespace
