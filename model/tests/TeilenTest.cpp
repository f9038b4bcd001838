// The split at an edge: the member and its split piece on the two sides of the plane, no change by
// a plane along the member, the same piece reused when the split is applied again, the member whole
// again once the split goes, and the stored forms of both splits.
#include "model/machining/TeilenKante.h"

#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ZuTeilendesHolzTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace teilen_test
{
constexpr double kToleranz = 1e-6;

// Measures the body's extent in the x direction, along which the test members lie. The cast is
// there because the body is fetched through a non-const method.
double LaengeX(const CHolz& holz)
{
    const CAusdehnung& x = const_cast<CHolz&>(holz).GetKoerper()->GetAusdehnungX();
    return x.m_ende - x.m_anfang;
}

using TeilenKante = ZuTeilendesHolzTest;

TEST_F(TeilenKante, APlaneAcrossTheMemberSplitsItAndAPlaneAlongItChangesNothing)
{
    struct Fall
    {
        const char* pszName;
        CEbene ebene;
        std::vector<double> laengen;
    };
    // The member reaches from x = 0 to 3.0. Turning the plane's normal round doesn't exchange the
    // pieces: the 1.0 long part stays first. A plane through the axis or one at x = 4 leaves a
    // single piece of full length.
    const Fall faelle[] = {
        {"across at x = 1.0", CEbene(CPunkt(1, 0, 0), CPunkt(1, 0, 0)), {1.0, 2.0}},
        {"across, turned over", CEbene(CPunkt(1, 0, 0), CPunkt(-1, 0, 0)), {1.0, 2.0}},
        {"containing the axis", CEbene(CPunkt(0, 0.05, 0.1), CPunkt(0, 0, 1)), {3.0}},
        {"beyond the end", CEbene(CPunkt(4, 0, 0), CPunkt(1, 0, 0)), {3.0}},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHolz> pHolz = Sparren();
        const CRefPointer<CTeilen_Kante> pTeilen(new CTeilen_Kante(*pHolz, fall.ebene));
        // TRUE comes back even where the plane cuts nothing, so the number of pieces is what tells
        // a split from no split.
        EXPECT_TRUE(pTeilen->ModifyKoerper(pHolz)) << fall.pszName;
        ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), static_cast<int>(fall.laengen.size())) << fall.pszName;
        // Pieces are numbered from 1, hence the i + 1. An unsplit member counts as one piece.
        for (std::size_t i = 0; i < fall.laengen.size(); ++i)
            EXPECT_NEAR(LaengeX(*pHolz->GetTeilstueck(static_cast<int>(i) + 1)), fall.laengen[i], kToleranz)
                << fall.pszName << ", piece " << i + 1;
    }
}

TEST_F(TeilenKante, ApplyingItAgainReusesThePieceAndItsDestructionMakesTheMemberWhole)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    // Not const, unlike the other pointers, because the test lets go of the split further down.
    CRefPointer<CTeilen_Kante> pTeilen(new CTeilen_Kante(*pHolz, CEbene(CPunkt(1, 0, 0), CPunkt(1, 0, 0))));
    ASSERT_TRUE(pTeilen->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
    // Holding a reference keeps the first piece alive, so its address can't be given to a new
    // object and the later pointer comparison proves that it was reused.
    const CRefPointer<CHolz> pStueck(pHolz->GetTeilstueck(2));

    NeuerKoerper(*pHolz);
    ASSERT_TRUE(pTeilen->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2) << "a recomputation makes no further member";
    EXPECT_EQ(pHolz->GetTeilstueck(2), pStueck.operator->());

    EXPECT_TRUE(pTeilen->ModifyKoerper(pStueck)) << "a piece is not split again";
    EXPECT_NEAR(LaengeX(*pStueck), 2.0, kToleranz);

    CString text;
    EXPECT_TRUE(pTeilen->GetText(text, pHolz));
    EXPECT_STREQ(text, "Divide at edge");
    EXPECT_TRUE(pTeilen->IstTrennend());

    // The member gets its full body back first, then the split lets go of the piece, leaves the
    // database and loses its last reference here. Only after all of this is the member expected to
    // stand alone again.
    NeuerKoerper(*pHolz);
    pTeilen->EntferneHolz(pStueck);
    pTeilen->RemoveFromDataBase();
    pTeilen = nullptr;
    EXPECT_EQ(pHolz->GetTeilstueckAnzahl(), 1) << "the split gone, the member has no pieces";
    EXPECT_NEAR(LaengeX(*pHolz), 3.0, kToleranz);
}
TEST_F(TeilenKante, AMemberSplitsWhereAnotherCrossesItAndNotAtAParallelOne)
{
    // A rafter across the member from x = 1.0 to 1.1, on the member's height.
    const CRefPointer<FPosition<CBasePosition>> pQuer = HolzPosition(1203);
    // The crossing member's own x axis runs along the world's y axis, and its y axis against the
    // world's x axis, which keeps the frame right-handed. The same three directions are passed to
    // BestimmeArten below.
    pQuer->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    const CRefPointer<CHolzMultiPlane> pQuerKoerper =
        HolzKisten({{CPunkt(1.0, -1, 0.1), CPunkt(1.1, 1, 0.3)}});
    BestimmeArten(*pQuerKoerper, CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1));
    const CRefPointer<CHolz> pKreuzend = HolzMit(pQuer, pQuerKoerper);
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CTeilen> pTeilen(new CTeilen(*pHolz, *pKreuzend));
    ASSERT_TRUE(pTeilen->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
    EXPECT_NEAR(LaengeX(*pHolz), 1.0, kToleranz);
    // The part taken up by the crossing member is lost: 3.0 minus 1.1 leaves 1.9 behind it, and
    // with the 1.0 in front the pieces add up to 2.9.
    EXPECT_NEAR(LaengeX(*pHolz->GetTeilstueck(2)), 1.9, kToleranz);
    EXPECT_FALSE(pTeilen->ModifyKoerper(pKreuzend)) << "only the first member is split";

    const CRefPointer<CHolz> pParallel = Sparren();
    const CRefPointer<CTeilen> pAmParallelen(new CTeilen(*pParallel, *Sparren()));
    // A split at a member that gives no crossing answers FALSE, unlike the split at an edge, which
    // answers TRUE when its plane cuts nothing.
    EXPECT_FALSE(pAmParallelen->ModifyKoerper(pParallel));
    EXPECT_EQ(pParallel->GetTeilstueckAnzahl(), 1);
}

TEST_F(TeilenKante, ASplitAtTheSameCrossingMemberReplacesTheOlderOne)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CHolz> pKreuzend = Sparren();
    const CRefPointer<CHolz> pAnderes = Sparren();
    // Constructing a split enters it in the member's list. This older one is still held here after
    // it has been replaced, so its address can't turn up again as that of pNeu.
    const CRefPointer<CTeilen> pAlt(new CTeilen(*pHolz, *pKreuzend));
    const CRefPointer<CTeilen> pAmAnderen(new CTeilen(*pHolz, *pAnderes));
    const CRefPointer<CTeilen> pNeu(new CTeilen(*pHolz, *pKreuzend));
    std::vector<const CBaseBearbeitung*> liste;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        liste.push_back(pBearbeitung);
    // The replacement goes to the end of the list and does not take the older split's place, so
    // the split at the other member now comes first.
    EXPECT_EQ(liste, (std::vector<const CBaseBearbeitung*>{pAmAnderen, pNeu}));
    EXPECT_EQ(pNeu->GetZweitesHolz(), pKreuzend.operator->());

    CString text;
    EXPECT_TRUE(pNeu->GetText(text, pHolz));
    EXPECT_STREQ(text, "Divide at timber");
}
} // namespace teilen_test

namespace teilen_golden_test
{
CRefPointer<CTeilen> GoldenesTeilen()
{
    // The running number is part of what gets stored. Resetting the counter before constructing
    // makes the record independent of how many machinings earlier tests have created.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    return CRefPointer<CTeilen>(new CTeilen);
}

// The split at the plane x = 1.0, without members, of running number 1.
CRefPointer<CTeilen_Kante> GoldenesTeilenKante()
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CTeilen_Kante> pTeilen(new CTeilen_Kante);
    pTeilen->SetEbene(CEbene(CPunkt(1, 0, 0), CPunkt(1, 0, 0)));
    return pTeilen;
}

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how the data folder got them.
TEST(TeilenGolden, WriteGoldenRecords)
{
    // Without the variable the test skips itself, so an ordinary run leaves the golden records
    // untouched. Both streams are temporaries that write out and close at the end of their
    // statement.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    std::ofstream(std::string(pszZiel) + "/Teilen-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenesTeilen()));
    std::ofstream(std::string(pszZiel) + "/TeilenKante-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenesTeilenKante()));
}

TEST(TeilenGolden, BothSplitsAreWrittenAsTheirGoldenRecords)
{
    EXPECT_NE(golden_satz::WieGolden<CTeilen>(*GoldenesTeilen(), "Teilen-v1.hex"), nullptr);
    const CRefPointer<CTeilen_Kante> pKante =
        golden_satz::WieGolden<CTeilen_Kante>(*GoldenesTeilenKante(), "TeilenKante-v1.hex");
    ASSERT_NE(pKante, nullptr);
    // The point the plane was made from has distance 0 from the plane read back, so the plane's
    // position survived storing and loading.
    EXPECT_NEAR(pKante->GetEbene().Abstand(CPunkt(1, 0, 0)), 0.0, 1e-12);
}
} // namespace teilen_golden_test
