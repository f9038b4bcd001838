// The stored forms of the orthogonal member, the trimmer and the infill timber against golden
// records, the older versions they read, and the versions they refuse.
#include "model/positions/OrthogonalHolz.h"
#include "model/positions/Wechsel.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "geometry/NumberFunctions.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace flaechen_holz_archiv_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

class FlaechenHolzArchiv : public ProjektSpeicherTest
{
protected:
    // As a member of the fixture it lasts for the whole of a test, built after the base class and
    // destroyed before it.
    CAktuelleProjektVersion m_Version;
};

// A value entered by the user.
template <class Wert, class Zahl> Wert Eingegeben(Zahl zahl)
{
    // The value type is named by the caller and the number's type deduced, so one function serves
    // Double and Int. Setting the status by hand is needed because a value made by its
    // constructor, such as Double(4.0), counts as set and not as entered.
    Wert wert;
    wert.m_Value = zahl;
    wert.m_Status = CBasisWert::kEntered;
    return wert;
}

TEST_F(FlaechenHolzArchiv, OrthogonalMemberAsItsGoldenRecord)
{
    CRefPointer<COrthogonalHolz> pMuster(new COrthogonalHolz(CBreite(2, 0.12), CStaerke(2, 0.2), FALSE));
    pMuster->SetPunkt(CPunkt(1.0, 0.3, 2.6));
    pMuster->m_Obholz = Eingegeben<Double>(0.05);
    pMuster->m_Anfang = Eingegeben<Double>(0.5);
    // The length is deliberately left as set while its neighbours are entered, so the checks below
    // show that the status of each value is stored along with its number.
    pMuster->m_Laenge = Double(4.0);
    pMuster->m_EinzelRechtecke = Eingegeben<Int>(1);
    const CRefPointer<COrthogonalHolz> pGelesen =
        WieGolden<COrthogonalHolz>(*pMuster, "OrthogonalHolz-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->GetPunkt() == CPunkt(1.0, 0.3, 2.6));
    EXPECT_DOUBLE_EQ(pGelesen->m_Obholz, 0.05);
    EXPECT_EQ(pGelesen->m_Obholz.m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pGelesen->m_wVariante, 2);
    EXPECT_DOUBLE_EQ(pGelesen->m_Anfang, 0.5);
    EXPECT_EQ(pGelesen->m_Anfang.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge, 4.0);
    EXPECT_EQ(pGelesen->m_Laenge.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pGelesen->m_EinzelRechtecke.m_Value, 1);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreitenWert(), 0.12);

    // Version 2 holds what version 1 holds; others are refused.
    const auto werte = [](CArchive& ar) { ar << Double(0.5) << Double(4.0) << Int(1); };
    // The content follows the order in which it is read: start 0.5, length 4.0, then the Int for
    // the single rectangles. Swapping the two Doubles would still load, but with start and length
    // exchanged, which the checks below would show.
    const Bytes version2 = AlteFassung<COrthogonalHolz, CFlaechenHolz>(2, werte);
    const CRefPointer<COrthogonalHolz> pVersion2 = Load<COrthogonalHolz>(version2);
    ASSERT_NE(pVersion2, nullptr);
    EXPECT_DOUBLE_EQ(pVersion2->m_Anfang, 0.5);
    EXPECT_DOUBLE_EQ(pVersion2->m_Laenge, 4.0);
    EXPECT_EQ(pVersion2->m_EinzelRechtecke.m_Value, 1);
    JederAbschnittScheitert<COrthogonalHolz>(version2);
    // The content is the one that just loaded as version 2, so the refusal can only come from the
    // version number.
    for (WORD wVersion : {0, 3})
    {
        EXPECT_EQ(Ursache<COrthogonalHolz>(AlteFassung<COrthogonalHolz, CFlaechenHolz>(wVersion, werte)),
                  CArchiveException::badSchema)
            << wVersion;
    }
}

TEST_F(FlaechenHolzArchiv, TrimmerAndInfillTimberAsTheirGoldenRecords)
{
    CRefPointer<CWechsel> pWechsel(new CWechsel(CBreite(2, 0.12), CStaerke(2, 0.24), 8, FALSE));
    pWechsel->SetWerkstoffPruefen(1);
    pWechsel->SetPunkt(CPunkt(2.0, 0.5, 1.25));
    pWechsel->SetWinkel1(0.5, TRUE);
    const CRefPointer<CWechsel> pGelesenerWechsel = WieGolden<CWechsel>(*pWechsel, "Wechsel-v5.hex");
    ASSERT_NE(pGelesenerWechsel, nullptr);
    EXPECT_EQ(pGelesenerWechsel->GetArt(), 8);
    EXPECT_TRUE(pGelesenerWechsel->WerkstoffPruefen());
    EXPECT_TRUE(pGelesenerWechsel->GetPunkt() == CPunkt(2.0, 0.5, 1.25));
    EXPECT_EQ(pGelesenerWechsel->GetWinkel1Wert().m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesenerWechsel->GetStaerkenWert(), 0.24);

    CRefPointer<CFuellHolz> pFuellHolz(new CFuellHolz(CBreite(2, 0.1), CStaerke(2, 0.2), 3, FALSE));
    // The trimmer was given 1 and this timber -2, and both must read back as true: a negative
    // number switches the check on as well.
    pFuellHolz->SetWerkstoffPruefen(-2);
    const CRefPointer<CFuellHolz> pGelesenesFuellHolz =
        WieGolden<CFuellHolz>(*pFuellHolz, "FuellHolz-v5.hex");
    ASSERT_NE(pGelesenesFuellHolz, nullptr);
    EXPECT_EQ(pGelesenesFuellHolz->GetArt(), 3);
    EXPECT_TRUE(pGelesenesFuellHolz->WerkstoffPruefen());
    // Neither the further kind attribute nor the first angle was set in this test. The attribute
    // still counts as set, and the angle is the infill timber's own pi / 2.
    EXPECT_EQ(pGelesenesFuellHolz->GetZusatzTyp().m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pGelesenesFuellHolz->GetWinkel1Wert().m_Value, kPi / 2);
}

// The trimming members' older versions: each holds less after the surface member's part; version 3
// counted the further kind attribute from 0.
TEST_F(FlaechenHolzArchiv, OlderTrimmingVersionsAreReadAndUnknownOnesRefused)
{
    // One row per stored layout. From version 4 down to 1 the content loses first the Int of the
    // further kind attribute, then the LONG of the material check, until only the short with the
    // kind is left. What is absent reads as 0 or FALSE.
    const struct Fall
    {
        WORD wVersion;
        // Each row's lambda has a type of its own; std::function lets them stand in one array.
        std::function<void(CArchive&)> schreibe;
        // The value expected after reading, not the stored one. Version 4 gives a stored 2 back as
        // 2, while version 3 turns 2 into 3 but leaves 0 at 0.
        LONG nZusatzTyp;
        BOOL bWerkstoffPruefen;
    } faelle[] = {
        {4, [](CArchive& ar) { ar << Int(2) << LONG(1) << short(6); }, 2, TRUE},
        {3, [](CArchive& ar) { ar << Int(2) << LONG(1) << short(6); }, 3, TRUE},
        {3, [](CArchive& ar) { ar << Int(0) << LONG(1) << short(6); }, 0, TRUE},
        {2, [](CArchive& ar) { ar << LONG(1) << short(6); }, 0, TRUE},
        {1, [](CArchive& ar) { ar << short(6); }, 0, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.wVersion);
        // Version 3 has two rows, so the version alone would not tell which of them failed.
        SCOPED_TRACE(fall.nZusatzTyp);
        // One writer serves both classes, because trimmer and infill timber store the same content
        // after the surface member's part.
        const Bytes wechsel = AlteFassung<CWechsel, CFlaechenHolz>(fall.wVersion, fall.schreibe);
        const Bytes fuellHolz = AlteFassung<CFuellHolz, CFlaechenHolz>(fall.wVersion, fall.schreibe);
        const CRefPointer<CWechsel> pWechsel = Load<CWechsel>(wechsel);
        const CRefPointer<CFuellHolz> pFuellHolz = Load<CFuellHolz>(fuellHolz);
        ASSERT_NE(pWechsel, nullptr);
        ASSERT_NE(pFuellHolz, nullptr);
        // The casts give both pointers the common base type that the list needs. They only borrow
        // the objects, which the two reference pointers above keep alive.
        for (const CAuswechslungsHolz* pGelesen : {static_cast<const CAuswechslungsHolz*>(pWechsel),
                                                   static_cast<const CAuswechslungsHolz*>(pFuellHolz)})
        {
            EXPECT_EQ(pGelesen->GetArt(), 6);
            EXPECT_EQ(pGelesen->GetZusatzTyp().m_Value, fall.nZusatzTyp);
            EXPECT_EQ(pGelesen->WerkstoffPruefen(), fall.bWerkstoffPruefen);
        }
        JederAbschnittScheitert<CWechsel>(wechsel);
        JederAbschnittScheitert<CFuellHolz>(fuellHolz);
    }
    const auto fuenf = [](CArchive& ar) { ar << LONG(1) << short(6); };
    // Versions 1 to 4 are read in the table above and 5 is that of the golden records, so 0 and 6
    // are the nearest numbers outside. The content equals that of version 2, which loads, so the
    // number alone causes the refusal.
    for (WORD wVersion : {0, 6})
    {
        EXPECT_EQ(Ursache<CWechsel>(AlteFassung<CWechsel, CFlaechenHolz>(wVersion, fuenf)),
                  CArchiveException::badSchema)
            << wVersion;
        EXPECT_EQ(Ursache<CFuellHolz>(AlteFassung<CFuellHolz, CFlaechenHolz>(wVersion, fuenf)),
                  CArchiveException::badSchema)
            << wVersion;
    }
}

} // namespace
} // namespace flaechen_holz_archiv_test
