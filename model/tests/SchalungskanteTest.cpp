// Boarding edges: the kind their sources give, the sources they take from the edges they were made
// of, whether they cross a member, the offset at hips and valleys, and the stored forms of the edge
// and of the boarding face.
#include "model/rooflayers/SchalungsFlaeche.h"

#include "model/tests/GoldenSaetze.h"
#include "model/tests/TraegerDach.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/WandKante.h"
#include "model/members/Holz.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace schalungskante_test
{
namespace
{
using namespace archiv_test;
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;

CRefPointer<CSchalungskante> Kante(const CPunkt& a, const CPunkt& b,
                                   const std::vector<CObjKante*>& quellen = {})
{
    CRefPointer<CSchalungskante> pKante(
        new CSchalungskante(CPunktRef(new CObjPunkt(a)), CPunktRef(new CObjPunkt(b)), CKante::Strecke));
    for (CObjKante* pQuelle : quellen)
        pKante->AddQuelle(pQuelle);
    return pKante;
}

CRefPointer<CTraegerKante> TraegerKante(int nArt)
{
    return CRefPointer<CTraegerKante>(new CTraegerKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0), nArt));
}

std::vector<CObjKante*> Quellen(const CSchalungskante& kante)
{
    std::vector<CObjKante*> quellen;
    for (POSITION position = kante.GetQuellen().GetHeadPosition(); position;)
        quellen.push_back(*kante.GetQuellen().GetNext(position));
    return quellen;
}
} // namespace

TEST(Schalungskante, TheFirstSourceThatTellsGivesTheKind)
{
    const CRefPointer<CTraegerKante> pFirst = TraegerKante(CTraegerKante::kNachbar);
    const CRefPointer<CTraegerKante> pOhneArt = TraegerKante(0);
    const CRefPointer<CWandKante> pWand(new CWandKante);
    const CRefPointer<CObjKante> pSchlicht(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const struct
    {
        const char* pszFall;
        std::vector<CObjKante*> quellen;
        int nArt;
    } faelle[] = {
        {"a wall edge before a ridge", {pWand, pFirst}, CSchalungskante::kWandKante},
        {"a ridge before a wall edge", {pFirst, pWand}, CTraegerKante::kNachbar},
        {"a carrier edge without kind tells nothing", {pOhneArt, pWand}, CSchalungskante::kWandKante},
        {"a plain edge tells nothing", {pSchlicht}, 0},
        {"no sources", {}, 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Kante({0, 0, 0}, {1, 0, 0}, fall.quellen)->GetKantenArt(), fall.nArt) << fall.pszFall;
}

TEST(Schalungskante, SourcesAreTakenFromTheLastEdgeToTheFirstWithoutRepeats)
{
    const CRefPointer<CObjKante> a(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CObjKante> c(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    const CRefPointer<CTraegerKante> x = TraegerKante(CTraegerKante::kTraufe);
    const CRefPointer<CWandKante> y(new CWandKante);
    const CRefPointer<CSchalungskante> pPartner = Kante({0, 1, 0}, {1, 1, 0});
    const CRefPointer<CSchalungskante> b = Kante({0, 0, 0}, {1, 0, 0}, {x, y});
    b->SetPartner(pPartner);

    // The plain edges go to the head as they are met from the back, the boarding edge's sources
    // to the tail in their order; a repeat of a source goes.
    CRefObjectArray<CObjKante> kanten;
    for (CObjKante* pKante : {static_cast<CObjKante*>(a), static_cast<CObjKante*>(b),
                              static_cast<CObjKante*>(c), static_cast<CObjKante*>(a)})
        kanten.Add(pKante);
    const CRefPointer<CSchalungskante> pNeu = Kante({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(pNeu->UebernimmQuellen(kanten), 1);
    EXPECT_EQ(Quellen(*pNeu), (std::vector<CObjKante*>{a, c, x, y}));
    EXPECT_EQ(pNeu->GetPartner(), pPartner.operator CSchalungskante*());
    EXPECT_EQ(pNeu->GetKantenArt(), CTraegerKante::kTraufe) << "the plain edges at the head tell nothing";

    // The pen is the kind; a copy and an assignment keep the sources and the partner.
    CRefObjectArray<CObjKante> nurB;
    nurB.Add(b);
    const CRefPointer<CSchalungskante> pAusB = Kante({0, 0, 0}, {1, 0, 0});
    pAusB->UebernimmQuellen(nurB);
    EXPECT_EQ(pAusB->GetStift(), CTraegerKante::kTraufe);
    const CRefPointer<CObjKante> pKopie(pAusB->CreateKopie());
    const auto* pSchalKopie = KindCast<CSchalungskante>(pKopie.operator CObjKante*());
    ASSERT_NE(pSchalKopie, nullptr);
    EXPECT_EQ(Quellen(*pSchalKopie), (std::vector<CObjKante*>{x, y}));
    CSchalungskante zugewiesen;
    zugewiesen = *pAusB;
    EXPECT_EQ(Quellen(zugewiesen), (std::vector<CObjKante*>{x, y}));
    EXPECT_EQ(zugewiesen.GetPartner(), pPartner.operator CSchalungskante*());
    EXPECT_TRUE(*zugewiesen.GetEndPunkt() == CPunkt(1, 0, 0));
}

TEST(Schalungskante, AnEdgeCrossesAMemberOnlyWithItsEndsStrictlyOnBothSidesOfTheCentrePlane)
{
    // A member along x, 0.1 wide in y around y = 0.05: its centre plane is y = 0.05.
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    pHolz->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    pHolz->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)}}));
    const struct
    {
        const char* pszFall;
        CPunkt a, b;
        BOOL bKreuzt;
    } faelle[] = {
        {"across", {1, -1, 0}, {1, 1, 0}, TRUE},
        {"across, far from the body", {9, -1, 5}, {9, 1, 5}, TRUE},
        {"ending on the centre plane", {1, -1, 0}, {1, 0.05, 0}, FALSE},
        {"beside it", {1, 0.2, 0}, {1, 1, 0}, FALSE},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Kante(fall.a, fall.b)->KreuztHolz(pHolz), fall.bKreuzt) << fall.pszFall;
    EXPECT_FALSE(Kante({1, -1, 0}, {1, 1, 0})->KreuztHolz(nullptr));
    pHolz->SetKoerper(nullptr);
    EXPECT_FALSE(Kante({1, -1, 0}, {1, 1, 0})->KreuztHolz(pHolz)) << "without a body";
}

TEST(Schalungskante, TheOffsetAtAHipReachesTheOtherPlaneAndIsZeroWhereItCannotBeTaken)
{
    // A hip along x between Q, falling to +y (z = −y), and R, falling to −y (z = y); a boarding edge
    // in Q 0.1 beside the hip meets R after 0.1·√2 along Q's slope towards the hip.
    FDach dach;
    CTraegerFlaeche* pQ = dach.Flaeche(1, {{0, 0, 0}, {4, 0, 0}, {4, 2, -2}, {0, 2, -2}});
    dach.Flaeche(1, {{4, 0, 0}, {0, 0, 0}, {0, -2, -2}, {4, -2, -2}});
    // A plane continuing Q beyond its edge x = 4, in Q's plane.
    dach.Flaeche(1, {{4, 0, 0}, {6, 0, 0}, {6, 2, -2}, {4, 2, -2}});
    CTraegerKante* pGrat = FDach::Kante(*pQ, CPunkt(0, 0, 0), CPunkt(4, 0, 0));
    CTraegerKante* pGleich = FDach::Kante(*pQ, CPunkt(4, 0, 0), CPunkt(4, 2, -2));
    CTraegerKante* pFrei = FDach::Kante(*pQ, CPunkt(0, 2, -2), CPunkt(0, 0, 0));
    ASSERT_TRUE(pGrat && pGleich && pFrei);
    ASSERT_EQ(pGrat->GetFlaecheVorwaerts(TRUE), pQ);
    pGleich->SetArt(CTraegerKante::kFirstFallend);
    pFrei->SetArt(CTraegerKante::kFirstSteigend);
    const CRefPointer<CWandKante> pWand(new CWandKante);

    const struct
    {
        const char* pszFall;
        int nArt;
        CTraegerKante* pQuelle;
        CObjKante* pVorher;
        CPunkt a, b;
        double dVersatz;
    } faelle[] = {
        {"a hip",
         CTraegerKante::kFirstSteigend,
         pGrat,
         nullptr,
         {0, 0.1, -0.1},
         {4, 0.1, -0.1},
         -0.1 * std::sqrt(2.0)},
        {"a valley",
         CTraegerKante::kFirstFallend,
         pGrat,
         nullptr,
         {0, 0.1, -0.1},
         {4, 0.1, -0.1},
         -0.1 * std::sqrt(2.0)},
        {"on the hip line", CTraegerKante::kFirstSteigend, pGrat, nullptr, {0, 0, 0}, {4, 0, 0}, 0.0},
        {"a ridge", CTraegerKante::kNachbar, pGrat, nullptr, {0, 0.1, -0.1}, {4, 0.1, -0.1}, 0.0},
        {"a wall edge first",
         CTraegerKante::kFirstSteigend,
         pGrat,
         pWand,
         {0, 0.1, -0.1},
         {4, 0.1, -0.1},
         0.0},
        {"the other plane in the same plane",
         CTraegerKante::kFirstFallend,
         pGleich,
         nullptr,
         {3.9, 0, 0},
         {3.9, 2, -2},
         0.0},
        {"no plane behind", CTraegerKante::kFirstSteigend, pFrei, nullptr, {0.1, 2, -2}, {0.1, 0, 0}, 0.0},
    };
    for (const auto& fall : faelle)
    {
        fall.pQuelle->SetArt(fall.nArt);
        std::vector<CObjKante*> quellen{fall.pQuelle};
        if (fall.pVorher)
            quellen.insert(quellen.begin(), fall.pVorher);
        EXPECT_NEAR(Kante(fall.a, fall.b, quellen)->GetKantenVersatz(), fall.dVersatz, 1e-12) << fall.pszFall;
    }
    EXPECT_EQ(Kante({0, 0.1, -0.1}, {4, 0.1, -0.1})->GetKantenVersatz(), 0.0) << "no sources";
}

TEST(Schalungskante, AFaceCutWithAnotherAreaKeepsWhatItsEdgesWereMadeOf)
{
    // A boarding face over 0..4 × 0..3 and a carrier plane of verges over 1..3 × −1..4, wound the
    // other way round.
    const CRefPointer<CSchalungs_Flaeche> pSchalung(new CSchalungs_Flaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 3, 0), CPunkt(0, 3, 0)})
        punkte.Add(new CObjPunkt(p));
    ASSERT_EQ(pSchalung->SetPunkte(punkte), 1);
    const CRefPointer<CTraegerFlaeche> pTraeger =
        TraegerVieleck({{1, -1, 0}, {1, 4, 0}, {3, 4, 0}, {3, -1, 0}});
    const CPunkt normale = *pTraeger->GetNormale();
    ASSERT_LT(normale.z, 0.0);
    for (CTraegerKante* pKante : pTraeger->GetTraegerKanten())
        pKante->SetArt(CTraegerKante::kOrtgang);

    CRefObjectArray<CFlaeche> ergebnis;
    EXPECT_EQ(pSchalung->SchneideMitFlaeche(pTraeger, ergebnis), 1);
    EXPECT_TRUE(*pTraeger->GetNormale() == normale) << "the other area is handed back as it was";
    ASSERT_EQ(ergebnis.GetSize(), 1);
    auto* pTeil = KindCast<CSchalungs_Flaeche>(ergebnis.GetAt(ergebnis.m_nBase));
    ASSERT_NE(pTeil, nullptr);
    EXPECT_NEAR(pTeil->GetInhalt(), 6.0, 1e-9);
    EXPECT_GT(pTeil->GetNormale()->z, 0.0);
    // The sides at x = 1 and x = 3 come from the carrier plane's verges, the others from the boarding
    // face's own edges, which remember nothing.
    int nOrtgaenge = 0;
    for (int i = 1; i <= pTeil->GetAnzahlKanten(); ++i)
    {
        const CSchalungskante* pKante = pTeil->GetKante(i, TRUE);
        ASSERT_NE(pKante, nullptr);
        const bool bSeite = std::fabs(pKante->GetAnfangsPunkt()->x - pKante->GetEndPunkt()->x) < 1e-9;
        EXPECT_EQ(pKante->GetKantenArt(), bSeite ? CTraegerKante::kOrtgang : 0) << i;
        nOrtgaenge += bSeite ? 1 : 0;
    }
    EXPECT_EQ(nOrtgaenge, 2);

    EXPECT_EQ(pSchalung->SchneideMitFlaeche(nullptr, ergebnis), 0);
    const CRefPointer<CSchalungs_Flaeche> pLeer(new CSchalungs_Flaeche);
    EXPECT_EQ(pSchalung->SchneideMitFlaeche(pLeer, ergebnis), 0);
    EXPECT_EQ(ergebnis.GetSize(), 1);
}

namespace
{
// The edge (0, 0, 0)-(2, 0, 0) made from one plain model edge, which the caller holds.
struct FGoldenKante
{
    CRefPointer<CObjKante> pQuelle{new CObjKante(CPunkt(0, 0, 0), CPunkt(2, 0, 0))};
    CRefPointer<CSchalungskante> pKante = Kante({0, 0, 0}, {2, 0, 0}, {pQuelle});
};

// The triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) on boarding edges without sources.
CRefPointer<CSchalungs_Flaeche> GoldenFlaeche()
{
    CRefPointer<CSchalungs_Flaeche> pFlaeche(new CSchalungs_Flaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 1, 0)})
        punkte.Add(new CObjPunkt(p));
    EXPECT_EQ(pFlaeche->SetPunkte(punkte), 1);
    return pFlaeche;
}
} // namespace

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how the data folder got them.
TEST(SchalungskanteGolden, WriteGoldenRecords)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    std::ofstream(std::string(pszZiel) + "/Schalungskante-v1.hex")
        << golden_satz::Hex(Store(FGoldenKante().pKante));
    std::ofstream(std::string(pszZiel) + "/SchalungsFlaeche-v1.hex")
        << golden_satz::Hex(Store(GoldenFlaeche()));
}

TEST(SchalungskanteGolden, TheEdgeAndTheFaceAreStoredAsTheirGoldenRecords)
{
    const CAktuelleProjektVersion version;
    // The source is not held by the edge: read alone, its node stays, empty.
    const FGoldenKante golden;
    const CRefPointer<CSchalungskante> pKante =
        golden_satz::WieGolden<CSchalungskante>(*golden.pKante, "Schalungskante-v1.hex", false);
    ASSERT_NE(pKante, nullptr);
    EXPECT_EQ(Quellen(*pKante), std::vector<CObjKante*>{nullptr});
    EXPECT_EQ(pKante->GetPartner(), nullptr);

    const CRefPointer<CSchalungs_Flaeche> pFlaeche =
        golden_satz::WieGolden<CSchalungs_Flaeche>(*GoldenFlaeche(), "SchalungsFlaeche-v1.hex", false);
    ASSERT_NE(pFlaeche, nullptr);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 0.5, 1e-12);
    EXPECT_NE(KindCast<CSchalungskante>(pFlaeche->GetKante(1, TRUE)), nullptr);

    // Only version 1 is read; a source of another class than a model edge is refused.
    for (WORD wVersion : {WORD{0}, WORD{2}})
    {
        EXPECT_EQ(Ursache<CSchalungskante>(AlteFassung<CSchalungskante, CObjKante>(
                      wVersion, [](CArchive& ar) { ar << DWORD{0} << Int(0); })),
                  CArchiveException::badSchema)
            << wVersion;
        EXPECT_EQ(Ursache<CSchalungs_Flaeche>(
                      AlteFassung<CSchalungs_Flaeche, CFlaeche>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    }
    const CRefPointer<CTraegerFlaeche> pFremd(new CTraegerFlaeche);
    EXPECT_NE(Ursache<CSchalungskante>(AlteFassung<CSchalungskante, CObjKante>(
                  1,
                  [&](CArchive& ar) {
                      ar << DWORD{1} << static_cast<const CObject*>(pFremd.operator CTraegerFlaeche*())
                         << Int(0);
                  })),
              CArchiveException::none);
}
} // namespace schalungskante_test
