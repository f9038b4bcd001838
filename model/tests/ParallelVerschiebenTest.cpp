// The parallel move: two moves of a member add up after every recomputation, a zero move and a
// member without a body change nothing, the text with its "(T)" on a split piece, and the stored
// form with the shift vector as the shared point's own record.
#include "model/machining/ParallelVerschieben.h"

#include "model/machining/TeilenKante.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ZuTeilendesHolzTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace parallel_verschieben_test
{
constexpr double kToleranz = 1e-9;

// The least corner of the member's body in project coordinates.
CPunkt Ecke(const CHolz& holz)
{
    CPunkt minimum, maximum;
    holz.GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    return minimum;
}

using ParallelVerschieben = ZuTeilendesHolzTest;

TEST_F(ParallelVerschieben, TwoMovesAddUpAfterEveryRecomputation)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CParallel_verschieben> pErste(new CParallel_verschieben(CPunkt(0.1, 0, 0), *pHolz));
    const CRefPointer<CParallel_verschieben> pZweite(new CParallel_verschieben(CPunkt(0, 0.05, 0), *pHolz));
    ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), 2);
    EXPECT_EQ(pErste->IstUserBearbeitung(), 1);
    EXPECT_TRUE(pErste->IsInDataBase());
    for (int nRechnung = 1; nRechnung <= 3; ++nRechnung)
    {
        NeuerKoerper(*pHolz);
        pHolz->BearbeitungenAusfuehren();
        const CPunkt ecke = Ecke(*pHolz);
        EXPECT_NEAR(ecke.x, 0.1, kToleranz) << "recomputation " << nRechnung;
        EXPECT_NEAR(ecke.y, 0.05, kToleranz) << "recomputation " << nRechnung;
        EXPECT_NEAR(ecke.z, 0.0, kToleranz) << "recomputation " << nRechnung;
        const CAusdehnung& x = pHolz->GetKoerper()->GetAusdehnungX();
        EXPECT_NEAR(x.m_ende - x.m_anfang, 3.0, kToleranz) << "the shape stays";
    }
}

TEST_F(ParallelVerschieben, AZeroMoveAndAMemberWithoutABodyChangeNothing)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CParallel_verschieben> pNull(new CParallel_verschieben(CPunkt(0, 0, 0), *pHolz));
    EXPECT_TRUE(pNull->ModifyKoerper(pHolz));
    const CPunkt ecke = Ecke(*pHolz);
    EXPECT_NEAR(ecke.Betrag(), 0.0, kToleranz);

    const CRefPointer<CHolz> pOhne = Sparren();
    pOhne->SetKoerper(nullptr);
    const CRefPointer<CParallel_verschieben> pVerschieben(new CParallel_verschieben(CPunkt(1, 0, 0), *pOhne));
    EXPECT_TRUE(pVerschieben->ModifyKoerper(pOhne));
    EXPECT_EQ(pOhne->GetKoerper(), nullptr);
    EXPECT_TRUE(pVerschieben->ModifyKoerper(nullptr));
}

TEST_F(ParallelVerschieben, TheTextShowsTheVectorAndMarksASplitPiece)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CTeilen_Kante> pTeilen(
        new CTeilen_Kante(*pHolz, CEbene(CPunkt(1, 0, 0), CPunkt(1, 0, 0))));
    ASSERT_TRUE(pTeilen->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
    CHolz* pStueck = pHolz->GetTeilstueck(2);
    const CRefPointer<CParallel_verschieben> pAmHolz(
        new CParallel_verschieben(CPunkt(0.1, -0.25, 2), *pHolz));
    const CRefPointer<CParallel_verschieben> pAmStueck(
        new CParallel_verschieben(CPunkt(0.1, 0, 0), *pStueck));
    CString text;
    EXPECT_TRUE(pAmHolz->GetText(text, pHolz));
    // The lengths in the input format of a new profile: metres with four decimals.
    EXPECT_STREQ(text, "Moved parallelly :(0,1000 / -0,2500  / 2,0000)");
    EXPECT_TRUE(pAmStueck->GetText(text, pStueck));
    EXPECT_STREQ(text, "Moved parallelly (T):(0,1000 / 0,0000  / 0,0000)");
    EXPECT_TRUE(pAmHolz->GetText(text, nullptr));
    EXPECT_STREQ(text.Left(19), "Moved parallelly :(");
}
} // namespace parallel_verschieben_test

namespace parallel_verschieben_golden_test
{
// The move by (0.1, 0.05, -0.2), without members, of running number 1.
CRefPointer<CParallel_verschieben> GoldeneVerschiebung()
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CParallel_verschieben> pVerschieben(new CParallel_verschieben);
    pVerschieben->SetVerschiebeVektor(CPunkt(0.1, 0.05, -0.2));
    return pVerschieben;
}

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how the data folder got it.
TEST(ParallelVerschiebenGolden, WriteGoldenRecord)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    std::ofstream(std::string(pszZiel) + "/ParallelVerschieben-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldeneVerschiebung()));
}

TEST(ParallelVerschiebenGolden, TheMoveIsWrittenAsItsGoldenRecordWithTheVectorEmbedded)
{
    const CRefPointer<CParallel_verschieben> pGelesen =
        golden_satz::WieGolden<CParallel_verschieben>(*GoldeneVerschiebung(), "ParallelVerschieben-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NEAR(pGelesen->GetVerschiebeVektor().x, 0.1, 1e-15);
    EXPECT_NEAR(pGelesen->GetVerschiebeVektor().y, 0.05, 1e-15);
    EXPECT_NEAR(pGelesen->GetVerschiebeVektor().z, -0.2, 1e-15);
}

TEST(ParallelVerschiebenGolden, AnotherVersionIsABadSchema)
{
    const golden_satz::Bytes fremd = archiv_fassung::AlteFassung<CParallel_verschieben, CBaseBearbeitung>(
        2, [](CArchive& ar) { CObjPunkt(CPunkt(0.1, 0, 0)).Serialize(ar); });
    EXPECT_EQ(archiv_fassung::Ursache<CParallel_verschieben>(fremd), CArchiveException::badSchema);
}
} // namespace parallel_verschieben_golden_test
