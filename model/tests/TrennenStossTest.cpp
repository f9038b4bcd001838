// The separating butt joint: the member and its split piece the gap apart with their new heads, the
// piece kept when the joint moves, the pieces gone when the joint leaves the member, no change to
// another member, and the stored forms.
#include "model/machining/TrennenStoss.h"

#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/ZuTeilendesHolzTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace trennen_stoss_test
{
constexpr double kToleranz = 1e-6;

std::pair<double, double> BereichX(const CHolz& holz)
{
    const CAusdehnung& x = const_cast<CHolz&>(holz).GetKoerper()->GetAusdehnungX();
    return {x.m_anfang, x.m_ende};
}

// Where the body's heads of the kind lie along x.
std::vector<double> Koepfe(const CHolz& holz, int nArt)
{
    std::vector<double> lagen;
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche->GetFlaechenArt() == nArt)
            lagen.push_back(-pFlaeche->GetEbene()->Abstand(CPunkt(0, 0, 0)) * pFlaeche->GetNormale()->x);
    return lagen;
}

using TrennenStoss = ZuTeilendesHolzTest;

TEST_F(TrennenStoss, TheJointDividesTheMemberIntoItselfAndASplitPieceTheGapApart)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CTrennen_Stoss> pStoss(new CTrennen_Stoss(*pHolz, CStossBearbeitung::kTrennen));
    EXPECT_DOUBLE_EQ(pStoss->m_BlattLaenge.m_Value, 0.5) << "the gap starts at 0.5";
    EXPECT_FALSE(pStoss->ModifyKoerper(pHolz)) << "a new joint at 0 divides nothing";
    SetzeGesetzt(pStoss->m_StossPosition, 1.0);
    SetzeGesetzt(pStoss->m_BlattLaenge, 0.02);
    ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
    const CRefPointer<CHolz> pStueck(pHolz->GetTeilstueck(2));
    EXPECT_NEAR(BereichX(*pHolz).second - BereichX(*pHolz).first, 0.99, kToleranz);
    EXPECT_NEAR(BereichX(*pStueck).second - BereichX(*pStueck).first, 1.99, kToleranz);
    ASSERT_EQ(Koepfe(*pHolz, CHolzFlaeche::kEndKopf).size(), 1u);
    EXPECT_NEAR(Koepfe(*pHolz, CHolzFlaeche::kEndKopf)[0], 0.99, kToleranz);
    ASSERT_EQ(Koepfe(*pStueck, CHolzFlaeche::kAnfangsKopf).size(), 1u);
    EXPECT_NEAR(Koepfe(*pStueck, CHolzFlaeche::kAnfangsKopf)[0], 1.01, kToleranz);

    // Moved to 1.5, the joint gives the same piece its new body.
    NeuerKoerper(*pHolz);
    SetzeGesetzt(pStoss->m_StossPosition, 1.5);
    ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 2);
    EXPECT_EQ(pHolz->GetTeilstueck(2), pStueck.operator->());
    EXPECT_NEAR(BereichX(*pStueck).first, 1.51, kToleranz);

    // Another member is left as it is.
    EXPECT_FALSE(pStoss->ModifyKoerper(pStueck));
    EXPECT_NEAR(BereichX(*pStueck).first, 1.51, kToleranz);

    // Taken off the member, the joint leaves it without pieces.
    pStoss->EntferneHolz(pHolz);
    EXPECT_EQ(pHolz->GetTeilstueckAnzahl(), 1);
}

TEST_F(TrennenStoss, ItsTextIsTheSeparatingJoints)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CTrennen_Stoss> pStoss(new CTrennen_Stoss(*pHolz, CStossBearbeitung::kTrennen));
    CString text;
    EXPECT_TRUE(pStoss->GetText(text, pHolz));
    EXPECT_STREQ(text, "Divide, blunt joint");
    EXPECT_TRUE(pStoss->IstTrennend());
}
} // namespace trennen_stoss_test

namespace trennen_stoss_golden_test
{
using archiv_fassung::Ursache;

// A separating joint at 1.0 of gap 0.02, without members and bolts, of running number 1.
CRefPointer<CTrennen_Stoss> GoldenerStoss()
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CTrennen_Stoss> pStoss(new CTrennen_Stoss);
    SetzeGesetzt(pStoss->m_Art, CStossBearbeitung::kTrennen);
    SetzeGesetzt(pStoss->m_StossPosition, 1.0);
    SetzeGesetzt(pStoss->m_BlattLaenge, 0.02);
    SetzeGesetzt(pStoss->m_LageDesErstenBlattes, 1);
    return pStoss;
}

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how tests/data got it.
TEST(TrennenStossGolden, WriteGoldenRecords)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    std::ofstream(std::string(pszZiel) + "/TrennenStoss-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenerStoss()));
}

TEST(TrennenStossGolden, TheSeparatingJointIsWrittenAsItsGoldenRecordAndVersion2IsRead)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CTrennen_Stoss> pStoss =
        golden_satz::WieGolden<CTrennen_Stoss>(*GoldenerStoss(), "TrennenStoss-v1.hex");
    ASSERT_NE(pStoss, nullptr);
    EXPECT_DOUBLE_EQ(pStoss->m_BlattLaenge.m_Value, 0.02);
    const auto fassung = [](WORD wVersion)
    {
        return archiv_test::StoreWith(
            [&](CArchive& ar)
            {
                CRefPointer<CTrennen_Stoss> pObjekt = GoldenerStoss();
                ar.WriteClass(CRuntimeClassOf<CTrennen_Stoss>::Get());
                ar.MapObject(pObjekt);
                pObjekt->CStossBearbeitung::Serialize(ar);
                ar << wVersion;
            });
    };
    EXPECT_EQ(Ursache<CTrennen_Stoss>(fassung(2)), CArchiveException::none);
    EXPECT_EQ(Ursache<CTrennen_Stoss>(fassung(3)), CArchiveException::badSchema);
}
} // namespace trennen_stoss_golden_test
