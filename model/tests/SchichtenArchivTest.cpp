// The stored form of layer sets: empty and with layers, written, read back and written again the
// same, and every truncation refused.
#include "model/layers/Schichten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"

#include <gtest/gtest.h>

namespace
{
TEST(SchichtenArchiv, AnEmptySetIsReadBackAndEveryTruncationRefused)
{
    CAktuelleProjektVersion version;
    CRefPointer<CSchichten> pLeer(new CSchichten);
    // These bytes are the yardstick for the rest of the test: the set read back has to store to
    // the same ones, and the truncations are cut from them.
    const archiv_test::Bytes bytes = archiv_test::Store(pLeer);
    int nUrsache = CArchiveException::none;
    const CRefPointer<CSchichten> pGelesen = archiv_test::Load<CSchichten>(bytes, &nUrsache);
    // Checked before the pointer, so a refused load shows its cause and not just a null.
    ASSERT_EQ(nUrsache, CArchiveException::none);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetSize(), 0);
    EXPECT_EQ(pGelesen->GetErsteNr(), 0);
    EXPECT_TRUE(golden_satz::GleichGolden(archiv_test::Store(pGelesen), bytes));
    archiv_fassung::JederAbschnittScheitert<CSchichten>(bytes);
}

TEST(SchichtenArchiv, ASetWithLayersIsStoredInVersion6)
{
    CAktuelleProjektVersion version;
    CRefPointer<CSchichten> pSchichten(new CSchichten);
    // The set starts empty, so these calls also create the layers. Numbers may be negative: -1, 0
    // and 1 give a first number of -1 and a last of 1.
    pSchichten->SetStaerke(-1, 0.02);
    pSchichten->SetStaerke(0, 0.12);
    pSchichten->SetStaerke(1, 0.05);
    pSchichten->m_nBezugsseite = 1;
    pSchichten->m_Name = String("AW 1");

    const CRefPointer<CSchichten> pGelesen = golden_satz::WieGolden(*pSchichten, "Schichten-v6.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetErsteNr(), -1);
    EXPECT_EQ(pGelesen->GetLetzteNr(), 1);
    EXPECT_EQ(pGelesen->m_nBezugsseite, 1);
    EXPECT_EQ(pGelesen->m_Name.m_Text, CString("AW 1"));
    EXPECT_FALSE(pGelesen->IstGespiegelt());
    // Only the first element spells out std::pair: it fixes the element type, and the plain braces
    // after it convert to that.
    for (const auto& [n, dStaerke] : {std::pair{-1, 0.02}, {0, 0.12}, {1, 0.05}})
    {
        EXPECT_DOUBLE_EQ(pGelesen->GetStaerke(n), dStaerke) << n;
        // The back pointer has to lead to the set just read, not to the one that was stored.
        EXPECT_EQ(pGelesen->GetAt(n)->m_pSchichten, pGelesen.operator->()) << n;
    }
}

// A layer stored without its record is read with the default one: every layer keeps a record.
TEST(SchichtenArchiv, ALayerStoredWithoutItsRecordIsReadWithTheDefaultOne)
{
    CAktuelleProjektVersion version;
    CRefPointer<CSchicht> pSchicht(new CSchicht(0.1));
    pSchicht->m_pDatensatz = nullptr;
    const CRefPointer<CSchicht> pGelesen = archiv_test::Load<CSchicht>(archiv_test::Store(pSchicht));
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->m_pDatensatz, nullptr);
    // The yardstick is a layer made without arguments, not the 0.1 from above: that thickness went
    // with the record.
    EXPECT_EQ(pGelesen->GetStaerke().m_Value, CSchicht().GetStaerke().m_Value);
    EXPECT_EQ(pGelesen->GetStaerke().m_Status, CSchicht().GetStaerke().m_Status);
}
} // namespace
