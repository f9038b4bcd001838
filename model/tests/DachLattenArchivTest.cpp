// The stored forms of the battens and counter-battens: their divisions and patterns as their golden
// records, every truncation refused, versions beside 1 refused, and a division whose layer slot
// holds a layer of the other kind refused.
#include "model/computation/DachLatten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "model/layers/Lattenschichten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace dach_latten_archiv_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using golden_satz::WieGolden;

class DachLattenArchiv : public ProjektSpeicherTest
{
protected:
    // A batten layer 0.03 thick whose record gives the width 0.05.
    CRefPointer<CTraglattungschicht> Latten() const
    {
        CRefPointer<CTraglattungschicht> pSchicht(new CTraglattungschicht);
        pSchicht->GetStaerke() = Double(0.03);
        SetzeGesetzt(pSchicht->GetTraglattungDatensatz()->Breite, 0.05);
        return pSchicht;
    }
    // A counter-batten layer 0.04 thick, 0.06 wide.
    CRefPointer<CKonterlattungschicht> Konterlatten() const
    {
        CRefPointer<CKonterlattungschicht> pSchicht(new CKonterlattungschicht);
        pSchicht->GetStaerke() = Double(0.04);
        SetzeGesetzt(pSchicht->GetKonterlattungDatensatz()->Breite, 0.06);
        return pSchicht;
    }
};

// The patterns and the divisions as their golden records. A division only refers to its layer,
// which a project's build-up holds: the layer a lone record brings has no owner and goes once
// read, so the divisions are not written again the same.
TEST_F(DachLattenArchiv, TheFourLathClassesMatchTheirGoldenRecords)
{
    const CRefPointer<CDachlatten_HolzMuster> pLatte =
        WieGolden(CDachlatten_HolzMuster(nullptr, Latten(), FALSE), "DachlattenHolzMuster-v1.hex");
    ASSERT_TRUE(pLatte);
    EXPECT_EQ(pLatte->m_Variante.m_Value, static_cast<int>(IDS_KIND_BATTEN));
    EXPECT_EQ(pLatte->m_Variante.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pLatte->GetBreiteMass(), 0.05);
    EXPECT_EQ(pLatte->GetBreite()->m_Bezug, 0) << "measured from the lower edge";
    EXPECT_DOUBLE_EQ(pLatte->GetStaerkeMass(), 0.03);

    const CRefPointer<CKonterlatten_HolzMuster> pKonter =
        WieGolden(CKonterlatten_HolzMuster(nullptr, Konterlatten(), FALSE), "KonterlattenHolzMuster-v1.hex");
    ASSERT_TRUE(pKonter);
    EXPECT_EQ(pKonter->m_Variante.m_Value, static_cast<int>(IDS_KIND_COUNTER_BATTEN));
    EXPECT_DOUBLE_EQ(pKonter->GetBreiteMass(), 0.06);
    EXPECT_EQ(pKonter->GetBreite()->m_Bezug, 2) << "centred over the rafter";

    const CRefPointer<CTraglattungschicht> pLatten = Latten();
    const CRefPointer<CDachlatten_Teilung> pTeilung =
        WieGolden(*CRefPointer<CDachlatten_Teilung>(new CDachlatten_Teilung(nullptr, pLatten, FALSE)),
                  "DachlattenTeilung-v1.hex", false);
    ASSERT_TRUE(pTeilung);
    EXPECT_TRUE(dynamic_cast<CDachlatten_HolzMuster*>(pTeilung->GetMuster()));
    EXPECT_EQ(pTeilung->GetModus(), 2);
    EXPECT_EQ(pTeilung->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(pTeilung->GetOptionen().m_UeberKanten.m_Value, 0);
    EXPECT_EQ(pTeilung->GetSeite(), nullptr) << "the side waits for the layer's next build";

    const CRefPointer<CKonterlattungschicht> pKonterlatten = Konterlatten();
    const CRefPointer<CKonterlatten_Teilung> pKonterTeilung = WieGolden(
        *CRefPointer<CKonterlatten_Teilung>(new CKonterlatten_Teilung(nullptr, pKonterlatten, FALSE)),
        "KonterlattenTeilung-v1.hex", false);
    ASSERT_TRUE(pKonterTeilung);
    EXPECT_TRUE(dynamic_cast<CKonterlatten_HolzMuster*>(pKonterTeilung->GetMuster()));
}

// Every version word but 1 is refused, the lath part's as each class's own; a layer of the other
// kind in a division's layer slot is refused as a bad class.
TEST_F(DachLattenArchiv, OtherVersionsAndALayerOfTheOtherKindAreRefused)
{
    const auto keineSchicht = [](CArchive& ar) { ar.WriteObject(nullptr); };
    for (const WORD wVersion : {WORD(0), WORD(2)})
    {
        SCOPED_TRACE(wVersion);
        const int kSchema = CArchiveException::badSchema;
        EXPECT_EQ(Ursache<CDachlatten_Teilung>(
                      AlteFassung<CDachlatten_Teilung, CLattenTeilung>(wVersion, keineSchicht)),
                  kSchema);
        EXPECT_EQ(Ursache<CKonterlatten_Teilung>(
                      AlteFassung<CKonterlatten_Teilung, CLattenTeilung>(wVersion, keineSchicht)),
                  kSchema);
        EXPECT_EQ(Ursache<CDachlatten_Teilung>(AlteFassung<CDachlatten_Teilung, CTeilung>(
                      wVersion, [&](CArchive& ar) { ar << WORD(1), keineSchicht(ar); })),
                  kSchema)
            << "the lath part's version";
        EXPECT_EQ(Ursache<CDachlatten_HolzMuster>(
                      AlteFassung<CDachlatten_HolzMuster, CHolzMuster>(wVersion, [](CArchive&) {})),
                  kSchema);
        EXPECT_EQ(Ursache<CKonterlatten_HolzMuster>(
                      AlteFassung<CKonterlatten_HolzMuster, CWandLatten>(wVersion, [](CArchive&) {})),
                  kSchema);
        EXPECT_EQ(Ursache<CKonterlatten_HolzMuster>(AlteFassung<CKonterlatten_HolzMuster, CHolzMuster>(
                      wVersion, [](CArchive& ar) { ar << WORD(1); })),
                  kSchema)
            << "the wall lath part's version";
    }
    const CRefPointer<CKonterlattungschicht> pKonter = Konterlatten();
    EXPECT_EQ(Ursache<CDachlatten_Teilung>(AlteFassung<CDachlatten_Teilung, CLattenTeilung>(
                  1, [&](CArchive& ar) { ar.WriteObject(pKonter); })),
              CArchiveException::badClass);
    const CRefPointer<CTraglattungschicht> pLatten = Latten();
    EXPECT_EQ(Ursache<CKonterlatten_Teilung>(AlteFassung<CKonterlatten_Teilung, CLattenTeilung>(
                  1, [&](CArchive& ar) { ar.WriteObject(pLatten); })),
              CArchiveException::badClass);
}
} // namespace dach_latten_archiv_test
