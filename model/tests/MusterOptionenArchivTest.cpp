// The stored forms of the parts that rafter patterns and divisions hold: the eaves boarding and the
// division options, each with its version word first and no base part, and the records of earlier
// builds that wrote the base part before it.

#include "model/computation/TeilungsOptionen.h"
#include "model/positions/Traufschalung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "values/ValueArchive.h"
#include "values/target/DialogTarget.h"

#include <gtest/gtest.h>

using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using archiv_test::Load;
using golden_satz::WieGolden;

TEST(MusterOptionenArchiv, TheEavesBoardingHoldsItsValueAndVersionOneKeepsTheFirstOfTwoNumbers)
{
    CTraufschalung boarding;
    boarding.m_Laenge.m_Value = 0.35;
    // The status is set by hand because writing m_Value directly does not go through an
    // assignment, and the status is part of what must survive storing.
    boarding.m_Laenge.m_Status = CBasisWert::kEntered;
    const CRefPointer<CTraufschalung> pGelesen = WieGolden(boarding, "Traufschalung-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge, 0.35);
    EXPECT_EQ(pGelesen->m_Laenge.m_Status, CBasisWert::kEntered);

    // Version 1 holds two bare numbers without a status. The first becomes the value, the 9.0 is
    // read and dropped, and the status becomes kSet because the record cannot tell whether the
    // value was entered.
    const CRefPointer<CTraufschalung> pAlt =
        Load<CTraufschalung>(AlteFassung<CTraufschalung, CObject>(1, [](CArchive& ar) { ar << 0.3 << 9.0; }));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_DOUBLE_EQ(pAlt->m_Laenge, 0.3);
    EXPECT_EQ(pAlt->m_Laenge.m_Status, CBasisWert::kSet);

    // The body is empty on purpose: version 3 must be refused on its number, before any value is
    // read.
    EXPECT_EQ(Ursache<CTraufschalung>(AlteFassung<CTraufschalung, CObject>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}

TEST(MusterOptionenArchiv, PartsOfEarlierBuildsWithTheirBasePartAreReadAndAWrongPrefixIsRefused)
{
    const CAktuelleProjektVersion version;
    // Earlier builds wrote the dialog target's base part (keep word 0, its version 1) first.
    const auto laenge = [](CArchive& ar) { ar << Double(0.4); };
    const CRefPointer<CTraufschalung> pFrueher =
        Load<CTraufschalung>(AlteFassung<CTraufschalung, CDialogTarget>(2, laenge));
    ASSERT_NE(pFrueher, nullptr);
    EXPECT_DOUBLE_EQ(pFrueher->m_Laenge, 0.4);
    // The ones stand at both ends of the six values, so a base part read with the wrong length
    // would shift them and show in the first or the last option.
    const CRefPointer<CTeilungsOptionen> pOptionen =
        Load<CTeilungsOptionen>(AlteFassung<CTeilungsOptionen, CDialogTarget>(
            1, [](CArchive& ar) { ar << Int(1) << Int(0) << Int(0) << Int(0) << Int(0) << Int(1); }));
    ASSERT_NE(pOptionen, nullptr);
    EXPECT_EQ(pOptionen->m_Kanten, 1);
    EXPECT_EQ(pOptionen->m_UeberKanten, 1);

    // A prefix whose target version is not the base part's.
    const auto falscheVorsilbe = [&](CArchive& ar)
    {
        // The 0 passed as version below lands where the keep word belongs. Then come 2 in place of
        // the base part's version 1, the boarding's own version 2 and its value, so the second
        // word is all that separates this record from a readable one.
        ar << WORD(2) << WORD(2);
        laenge(ar);
    };
    EXPECT_EQ(Ursache<CTraufschalung>(AlteFassung<CTraufschalung, CObject>(0, falscheVorsilbe)),
              CArchiveException::badSchema);
}

TEST(MusterOptionenArchiv, TheDivisionOptionsHoldSixValuesAndVersionTwoReadsAsOne)
{
    const CAktuelleProjektVersion version;
    CTeilungsOptionen optionen;
    optionen.m_Knicke = Int(1);
    optionen.m_UeberKanten.m_Value = 1;
    optionen.m_UeberKanten.m_Status = CBasisWert::kEntered;
    const CRefPointer<CTeilungsOptionen> pGelesen = WieGolden(optionen, "TeilungsOptionen-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    // An option that was never touched must come back unset and not as an entered 0.
    EXPECT_EQ(pGelesen->m_Kanten.m_Status, CBasisWert::kUnset);
    EXPECT_EQ(pGelesen->m_Knicke, 1);
    EXPECT_EQ(pGelesen->m_UeberKanten.m_Status, CBasisWert::kEntered);

    const auto sechsWerte = [](CArchive& ar)
    {
        // The row 1, 0, 1, 0, 0, 1 is not the same read backwards, so a reversed order of the
        // fields would be noticed.
        for (const int n : {1, 0, 1, 0, 0, 1})
            ar << Int(n);
    };
    const CRefPointer<CTeilungsOptionen> pZwei =
        Load<CTeilungsOptionen>(AlteFassung<CTeilungsOptionen, CObject>(2, sechsWerte));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_EQ((std::vector<int>{pZwei->m_Kanten, pZwei->m_Knicke, pZwei->m_Nachbarn, pZwei->m_Wert40145,
                                pZwei->m_Wert40146, pZwei->m_UeberKanten}),
              (std::vector<int>{1, 0, 1, 0, 0, 1}));

    // The same six values load under version 2, so the version number is what is refused here.
    EXPECT_EQ(Ursache<CTeilungsOptionen>(AlteFassung<CTeilungsOptionen, CObject>(3, sechsWerte)),
              CArchiveException::badSchema);
}
