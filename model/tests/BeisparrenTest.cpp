// The shim rafter and its position: what a new one takes from its division (its cross-section, an
// overhang of the larger of width and thickness, its place among the special positions), its kinds,
// and their stored forms with every truncation and any other version refused.
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/TeilungsTest.h"

#include "core/ProgramExceptions.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace beisparren_test
{
using namespace archiv_fassung;
using namespace golden_satz;

// Each test sets the division's pattern through TeilungsMuster before building a position on
// m_pTeilung, because the constructor reads the section from that pattern and throws when there is
// none.
class BeisparrenTest : public TeilungsTest
{
protected:
    // The division's pattern becomes a rafter of the width and thickness.
    void TeilungsMuster(double dBreite, double dStaerke)
    {
        const CRefPointer<CSparren> pSparren(new CSparren(TRUE));
        pSparren->SetBreite(dBreite);
        pSparren->SetStaerke(dStaerke);
        m_pTeilung->SetMuster(pSparren);
    }
};

TEST_F(BeisparrenTest, ANewShimRafterTakesTheDivisionsSectionAndOverhangsByItsLargerSide)
{
    // One row with the thickness larger, one with the width larger and one square. For 0.1 by 0.18
    // the overhang is 0.18, for 0.2 by 0.12 it is 0.2, so taking the same side every time would
    // fail one of the first two rows.
    const struct
    {
        double dBreite, dStaerke, dUeberstand;
    } faelle[] = {{0.1, 0.18, 0.18}, {0.2, 0.12, 0.2}, {0.14, 0.14, 0.14}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dBreite);
        TeilungsMuster(fall.dBreite, fall.dStaerke);
        // Counted anew in each round, before the constructor files the position, so the check for
        // one more does not depend on what the division already holds.
        const int nSonder = m_pTeilung->GetZusatzPositionenAnzahl();
        const CRefPointer<CBeisparrenTeilungsPosition> pPosition(
            new CBeisparrenTeilungsPosition(1.5, m_pTeilung, TRUE));
        CBeisparren* pBeisparren = pPosition->GetBeisparren();
        // Fatal on null, since the lines below dereference the pattern.
        ASSERT_NE(pBeisparren, nullptr);
        EXPECT_EQ(pPosition->GetMuster(), pBeisparren);
        // Pattern and position refer to each other: GetBeisparren leads one way,
        // GetBeisparrenPosition back.
        EXPECT_EQ(pBeisparren->GetBeisparrenPosition(), pPosition);
        EXPECT_TRUE(pBeisparren->IsInDataBase());
        EXPECT_DOUBLE_EQ(pBeisparren->GetBreitenWert().m_Value, fall.dBreite);
        EXPECT_DOUBLE_EQ(pBeisparren->GetStaerkenWert().m_Value, fall.dStaerke);
        EXPECT_DOUBLE_EQ(pBeisparren->m_UeberstandUnten.m_Value, fall.dUeberstand);
        // The status comes from the width even where the value comes from the thickness, as in the
        // first row.
        EXPECT_EQ(pBeisparren->m_UeberstandUnten.m_Status, pBeisparren->GetBreitenWert().m_Status);
        EXPECT_DOUBLE_EQ(pBeisparren->m_AbstandOben.m_Value, 0.0);
        // Zero alone would not tell a distance never entered from one entered as 0, so the status
        // is checked as well.
        EXPECT_TRUE(pBeisparren->m_AbstandOben.IsUnset());
        EXPECT_TRUE(pPosition->IstNeu());
        EXPECT_DOUBLE_EQ(pPosition->GetPosition(), 1.5);
        EXPECT_EQ(pPosition->GetTeilung(), m_pTeilung);
        EXPECT_EQ(m_pTeilung->GetZusatzPositionenAnzahl(), nSonder + 1);
        EXPECT_TRUE(Positionen().empty()) << "kept apart from the regular positions";
    }
    // Taking the pattern away has to follow the loop, whose rounds need it. The constructor must
    // then throw instead of making a position without a section.
    m_pTeilung->SetMuster(nullptr);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CBeisparrenTeilungsPosition(1.0, m_pTeilung, FALSE); }));
}

TEST_F(BeisparrenTest, ItsKindsAreThoseOfARafterNamedShimRafter)
{
    TeilungsMuster(0.1, 0.18);
    const CRefPointer<CBeisparrenTeilungsPosition> pPosition(
        new CBeisparrenTeilungsPosition(1.0, m_pTeilung, TRUE));
    const CBeisparren& beisparren = *pPosition->GetBeisparren();
    // The type numbers 20 here and 4 below are written out, so renumbering either class fails this
    // test.
    EXPECT_EQ(beisparren.GetTyp(), 20);
    EXPECT_EQ(beisparren.GetNameID(), static_cast<UINT>(IDS_KIND_RAFTER));
    EXPECT_EQ(beisparren.GetBenutzerBezeichnungId(), IDS_KIND_SHIM_RAFTER);
    EXPECT_EQ(pPosition->GetTyp(), 4);
    EXPECT_EQ(pPosition->GetNameID(), static_cast<UINT>(IDS_KIND_RAFTER));
    EXPECT_EQ(pPosition->GetBenutzerBezeichnungId(), IDS_KIND_SHIM_RAFTER);
    EXPECT_TRUE(pPosition->IstSonderPosition1());
}

TEST_F(BeisparrenTest, StoredAsTheirGoldenRecords)
{
    const CRefPointer<CBeisparren> pMuster(new CBeisparren);
    pMuster->SetBreite(0.1);
    pMuster->SetStaerke(0.18);
    pMuster->m_UeberstandUnten.m_Value = 0.18;
    pMuster->m_UeberstandUnten.m_Status = CBasisWert::kEntered;
    // Differs from the overhang's 0.18, so a reader that swapped the two fields would be noticed.
    pMuster->m_AbstandOben.m_Value = 0.25;
    const CRefPointer<CBeisparren> pGelesen = WieGolden<CBeisparren>(*pMuster, "Beisparren-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_UeberstandUnten.m_Value, 0.18);
    EXPECT_EQ(pGelesen->m_UeberstandUnten.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pGelesen->m_AbstandOben.m_Value, 0.25);
    // The pattern was stored without belonging to a position, and reading must not invent one.
    EXPECT_EQ(pGelesen->GetBeisparrenPosition(), nullptr);

    // The position with its two bounding edges and its pattern pointing back at it.
    const CRefPointer<CBeisparrenTeilungsPosition> pPosition(new CBeisparrenTeilungsPosition);
    const CRefPointer<CRefObjectArray<CObjKante>> pKanten(new CRefObjectArray<CObjKante>(1));
    pKanten->Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)));
    pKanten->Add(new CObjKante(CPunkt(0, 3, 2), CPunkt(4, 3, 2)));
    pPosition->SetBegrenzungskanten(pKanten);
    const CRefPointer<CBeisparrenTeilungsPosition> pPositionGelesen =
        WieGolden<CBeisparrenTeilungsPosition>(*pPosition, "BeisparrenTeilungsPosition-v1.hex", false);
    ASSERT_NE(pPositionGelesen, nullptr);
    ASSERT_NE(pPositionGelesen->GetBegrenzungskanten(), nullptr);
    ASSERT_EQ(pPositionGelesen->GetBegrenzungskanten()->GetSize(), 2);
    // Index 2 is the last of two because the array counts from 1. The check therefore covers the
    // order of the edges and the array's base after reading.
    EXPECT_TRUE(*pPositionGelesen->GetBegrenzungskanten()->GetAt(2)->GetAnfangsPunkt() == CPunkt(0, 3, 2));
    // Unlike a position just made from a division, one read back does not count as new.
    EXPECT_FALSE(pPositionGelesen->IstNeu());
}

TEST_F(BeisparrenTest, OtherVersionsAndAPositionOfAnotherClassAreRefused)
{
    // Twenty zeros follow the version as filler, so that a reader going on past a wrong version
    // would find data rather than the end of the archive.
    const auto nichts = [](CArchive& ar)
    {
        for (int i = 0; i < 20; ++i)
            ar << LONG(0);
    };
    // Version 1 is the accepted one. These are its two neighbours and the largest value a WORD
    // holds.
    for (const WORD wVersion : {WORD(0), WORD(2), WORD(0xFFFF)})
    {
        EXPECT_EQ(Ursache<CBeisparren>(AlteFassung<CBeisparren, CSparren>(wVersion, nichts)),
                  CArchiveException::badSchema)
            << wVersion;
        EXPECT_EQ(Ursache<CBeisparrenTeilungsPosition>(
                      AlteFassung<CBeisparrenTeilungsPosition, CTeilungsPosition>(wVersion, nichts)),
                  CArchiveException::badSchema)
            << wVersion;
    }
    // A plain division position where the shim rafter's position belongs.
    const Bytes fremd = AlteFassung<CBeisparren, CSparren>(1,
                                                           [](CArchive& ar)
                                                           {
                                                               const CRefPointer<CTeilungsPosition> pFremd(
                                                                   new CTeilungsPosition);
                                                               // The version is valid and two values precede the
                                                               // object, as the pattern's own two fields would, so
                                                               // that reading gets as far as the object of the
                                                               // wrong class.
                                                               ar << Double(0.0) << Double(0.0);
                                                               ar.WriteObject(pFremd);
                                                           });
    // Requires a refusal without fixing its cause, whereas the wrong versions above must give
    // badSchema.
    EXPECT_NE(Ursache<CBeisparren>(fremd), CArchiveException::none);
}
} // namespace beisparren_test
