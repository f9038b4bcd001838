// The change of cross-section: the side rules taken from the cross-section's reference sides, the
// side faces moved by the rule, its text, its stored form, a second change replacing the first, OK
// giving further members the first member's differences, and Cancel taking the change out of the
// members and the project.
#include "model/machining/DimensionAendern.h"
#include "model/crosssections/Querschnitt.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace dimension_aendern_test
{
using golden_satz::WieGolden;

// Where the side of the kind lies: the centre of its first face, read along the axis.
double Seite(const CHolz& holz, int nArt, const CPunkt& achse)
{
    // The array counts from 1, which is why the first face is read with GetAt(1).
    CRefObjectArray<CFlaeche> flaechen(1);
    // No face of this kind: the value lies far from any expected position, so the comparison fails
    // instead of passing by chance.
    if (holz.GetFlaechenNachArt(flaechen, nArt) == 0)
        return 4711.0;
    CPunkt mitte;
    flaechen.GetAt(1)->GetSchwerpunkt(mitte);
    // With a unit axis the product is simply that coordinate: the +Y face of the 0.12 wide box has
    // its centre at y = 0.12, so the result is 0.12.
    return mitte.Skalarprodukt(achse);
}

// Fixture that builds members whose pattern and body agree in size, so a moved face can be read
// directly as a coordinate. Members stay in m_Hoelzer for the whole test, which lets a test pass
// on a temporary result of Holz() without keeping it.
class DimensionAendern : public ProjektSpeicherTest
{
protected:
    // A member 2.0 long whose pattern has the cross-section 0.12 x 0.24, measured from the given
    // sides, and whose body is that box along the world axes.
    CRefPointer<CHolz> Holz(int nBezugBreite = 2, int nBezugStaerke = 2, double dBreite = 0.12)
    {
        auto* pMuster = new CHolzMuster;
        pMuster->SetDimension(new Dimension(CBreite(nBezugBreite, dBreite), CStaerke(nBezugStaerke, 0.24)));
        const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(1203, pMuster), Kasten(dBreite));
        m_Hoelzer.Add(pHolz);
        return pHolz;
    }
    // The box starts at the origin, so the -Y and -Z sides lie at 0 and the +Y and +Z sides at the
    // width and at 0.24.
    static CRefPointer<CHolzMultiPlane> Kasten(double dBreite = 0.12)
    {
        return HolzKisten({{CPunkt(0, 0, 0), CPunkt(2.0, dBreite, 0.24)}});
    }
    // Counts only the changes of cross-section among the member's machinings. Empty entries are
    // skipped, and GetNext moves the position on until it is null.
    static int AnzahlAenderungen(const CHolz& holz)
    {
        int n = 0;
        const CTypedBearbeitungsList& liste = holz.GetBearbeitungen();
        for (POSITION position = liste.GetHeadPosition(); position;)
            if (CBaseBearbeitung* pBearbeitung = *liste.GetNext(position))
                n += pBearbeitung->IsKindOf(RUNTIME_CLASS(CDimension_aendern)) ? 1 : 0;
        return n;
    }

    CRefObjectArray<CHolz> m_Hoelzer{1};
    CAktuelleProjektVersion m_Version;
};

// The numbering of reference sides and rules is not the same: side 1 gives rule 2 and side 2 gives
// rule 1, while 0 stays 0. Old and new sizes both start from the cross-section, so an untouched
// change alters nothing.
TEST_F(DimensionAendern, SideRulesComeFromTheReferenceSidesAndValuesFromTheCrossSection)
{
    const struct
    {
        int nBezug;
        int nRegel;
    } faelle[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nBezug);
        const CRefPointer<CHolz> pHolz = Holz(fall.nBezug, fall.nBezug);
        const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(*pHolz, FALSE, FALSE));
        EXPECT_EQ(pAenderung->m_BezugBreite.m_Value, fall.nRegel);
        EXPECT_EQ(pAenderung->m_BezugStaerke.m_Value, fall.nRegel);
        EXPECT_DOUBLE_EQ(pAenderung->m_BreiteAlt.m_Value, 0.12);
        EXPECT_DOUBLE_EQ(pAenderung->m_BreiteNeu.m_Value, 0.12);
        EXPECT_DOUBLE_EQ(pAenderung->m_StaerkeAlt.m_Value, 0.24);
        EXPECT_EQ(pAenderung->m_StaerkeNeu.m_Status, 2);
        EXPECT_EQ(pAenderung->GetErstesHolz(), pHolz);
    }
    // A side outside the known ones falls back to the plus-side rule instead of failing.
    EXPECT_EQ(CDimension_aendern::RegelAusBezug(7), CDimension_aendern::kPlusSeite) << "an unknown side";
}

TEST_F(DimensionAendern, TheRuleMovesTheChosenSideFaces)
{
    const struct
    {
        int nRegelBreite;
        double dBreiteNeu;
        int nRegelStaerke;
        double dStaerkeNeu;
        double plusY, minusY, plusZ, minusZ; // where the sides lie afterwards
    } faelle[] = {
        {0, 0.12, 0, 0.24, 0.12, 0.0, 0.24, 0.0},    // nothing changed: nothing moves
        {1, 0.16, 0, 0.24, 0.14, -0.02, 0.24, 0.0},  // both width sides by half
        {0, 0.16, 0, 0.20, 0.16, 0.0, 0.20, 0.0},    // the +Y and +Z sides
        {2, 0.16, 2, 0.20, 0.12, -0.04, 0.24, 0.04}, // the -Y and -Z sides
        {1, 0.08, 1, 0.28, 0.10, 0.02, 0.26, -0.02}, // a narrower member shrinks the same way
        {5, 0.16, 9, 0.20, 0.12, 0.0, 0.24, 0.0},    // unknown rules leave the sizes
    };
    const CPunkt y(0, 1, 0);
    const CPunkt z(0, 0, 1);
    for (const auto& fall : faelle)
    {
        // Both rules in one number for the failure message: width rule 5 with height rule 9 shows
        // as 59.
        SCOPED_TRACE(fall.nRegelBreite * 10 + fall.nRegelStaerke);
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(*pHolz, FALSE, FALSE));
        pAenderung->m_BezugBreite = Int(fall.nRegelBreite);
        pAenderung->m_BreiteNeu = Double(fall.dBreiteNeu);
        pAenderung->m_BezugStaerke = Int(fall.nRegelStaerke);
        pAenderung->m_StaerkeNeu = Double(fall.dStaerkeNeu);
        ASSERT_TRUE(pAenderung->ModifyKoerper(pHolz));
        // Face kinds 4 and 2 are the +Y and -Y sides of this box, 1 and 3 its +Z and -Z sides.
        EXPECT_NEAR(Seite(*pHolz, 4, y), fall.plusY, 1e-9);
        EXPECT_NEAR(Seite(*pHolz, 2, y), fall.minusY, 1e-9);
        EXPECT_NEAR(Seite(*pHolz, 1, z), fall.plusZ, 1e-9);
        EXPECT_NEAR(Seite(*pHolz, 3, z), fall.minusZ, 1e-9);
        // The neighbouring faces have to follow the moved ones, or the body would be left open.
        EXPECT_TRUE(pHolz->GetKoerper()->IsGeschlossen());
    }
}

// The change acts on the member it was made for. Another member or null is refused with FALSE and
// left as it was, whereas its own member without a body counts as done.
TEST_F(DimensionAendern, OnlyTheFirstMemberWithABodyIsChanged)
{
    const CRefPointer<CHolz> pHolz = Holz();
    const CRefPointer<CHolz> pAnderes = Holz();
    const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(*pHolz, FALSE, FALSE));
    pAenderung->m_BreiteNeu = Double(0.2);
    EXPECT_FALSE(pAenderung->ModifyKoerper(pAnderes));
    EXPECT_NEAR(Seite(*pAnderes, 4, CPunkt(0, 1, 0)), 0.12, 1e-9);
    EXPECT_FALSE(pAenderung->ModifyKoerper(nullptr));
    // Comes last, since taking the body away leaves no faces to measure.
    pHolz->SetKoerper(nullptr);
    EXPECT_TRUE(pAenderung->ModifyKoerper(pHolz)) << "a member without a body stays as it is";
}

// The old pair comes first, then the new one. Both sizes are printed even though only the width
// differs.
TEST_F(DimensionAendern, TextNamesTheOldAndTheNewSizes)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(*Holz(), FALSE, FALSE));
    pAenderung->m_BreiteNeu = Double(0.16);
    CString text;
    EXPECT_TRUE(pAenderung->GetText(text));
    EXPECT_STREQ(text, "Dimensions modified 0.12/0.24 0.16/0.24");
}

// Stores the change and checks the values that are read back. Old and new sizes are four different
// numbers and the two rules differ as well, so fields mixed up in the record would show.
TEST_F(DimensionAendern, StoredFormVersion1)
{
    // The counter starts over, so the change gets number 1 whatever ran before, and the record
    // stays the same.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    // Reference sides 0 and 1 give the rules 0 for the width and 2 for the height that are
    // expected below.
    const CRefPointer<CHolz> pHolz = Holz(0, 1);
    const CRefPointer<CDimension_aendern> pAenderung(new CDimension_aendern(*pHolz, FALSE, FALSE));
    pAenderung->m_BreiteNeu = Double(0.16);
    pAenderung->m_StaerkeNeu = Double(0.2);
    // The record of the change alone: the member's own record is its golden's.
    pAenderung->EntferneHolz(pHolz);
    const CRefPointer<CDimension_aendern> pGelesen =
        WieGolden<CDimension_aendern>(*pAenderung, "Dimension_aendern-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_BreiteNeu.m_Value, 0.16);
    EXPECT_DOUBLE_EQ(pGelesen->m_BreiteAlt.m_Value, 0.12);
    EXPECT_EQ(pGelesen->m_BezugBreite.m_Value, 0);
    EXPECT_DOUBLE_EQ(pGelesen->m_StaerkeNeu.m_Value, 0.2);
    EXPECT_DOUBLE_EQ(pGelesen->m_StaerkeAlt.m_Value, 0.24);
    EXPECT_EQ(pGelesen->m_BezugStaerke.m_Value, 2);
    EXPECT_EQ(pGelesen->GetNummer(), 1);

    // The versions on either side of 1 must both be refused as a bad schema.
    for (const WORD wVersion : {0, 2})
        EXPECT_EQ(archiv_fassung::Ursache<CDimension_aendern>(
                      archiv_fassung::AlteFassung<CDimension_aendern, CBaseBearbeitung>(wVersion,
                                                                                        [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// A member carries at most one change of cross-section: making the second removes and deletes the
// first.
TEST_F(DimensionAendern, ASecondChangeReplacesTheFirst)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Holz();
    // This pointer does not own the change and turns null when it is deleted, which is what the
    // last check relies on.
    CPtr<CDimension_aendern> pErste(new CDimension_aendern(*pHolz, TRUE, FALSE));
    new CDimension_aendern(*pHolz, TRUE, FALSE);
    EXPECT_EQ(AnzahlAenderungen(*pHolz), 1);
    EXPECT_EQ(pErste, nullptr) << "the first change is deleted";
}

// The further members receive the difference and not the final size: the first goes from 0.12 to
// 0.16, so each of the others grows by 0.04 from its own width.
TEST_F(DimensionAendern, OkGivesTheFurtherMembersTheFirstMembersDifferences)
{
    CRefObjectArray<CHolz> hoelzer(1);
    hoelzer.Add(Holz());
    hoelzer.Add(Holz(2, 2, 0.10));
    hoelzer.Add(Holz(2, 2, 0.14));
    const CRefPointer<CDimension_aendern> pAenderung(
        new CDimension_aendern({hoelzer.GetAt(1), hoelzer.GetAt(2), hoelzer.GetAt(3)}, TRUE, FALSE));
    // Members made with reference side 2 start with the rule that halves the difference. The
    // plus-side rule puts the whole 0.04 on the +Y face, where it is measured.
    pAenderung->m_BezugBreite = Int(CDimension_aendern::kPlusSeite);
    pAenderung->m_BreiteNeu = Double(0.16);
    EXPECT_EQ(pAenderung->EndData(0, nullptr), 0);
    const CPunkt y(0, 1, 0);
    EXPECT_NEAR(Seite(*hoelzer.GetAt(2), 4, y), 0.14, 1e-9) << "0.10 + 0.04";
    EXPECT_NEAR(Seite(*hoelzer.GetAt(3), 4, y), 0.18, 1e-9) << "0.14 + 0.04";
    // Starts at 2 because the array counts from 1 and the first member carries the change made
    // above.
    for (int i = 2; i <= 3; ++i)
    {
        ASSERT_EQ(AnzahlAenderungen(*hoelzer.GetAt(i)), 1) << i;
        auto* pEigene = dynamic_cast<CDimension_aendern*>(
            static_cast<CBaseBearbeitung*>(*hoelzer.GetAt(i)->GetBearbeitungen().GetHead()));
        ASSERT_NE(pEigene, nullptr);
        EXPECT_NE(pEigene, pAenderung);
        EXPECT_TRUE(pEigene->IsInDataBase());
        // Each further member has a change of its own in the store, but it holds the first
        // member's 0.12 and 0.16. Only their difference is applied, so they need not match the
        // member's own 0.10 or 0.14.
        EXPECT_DOUBLE_EQ(pEigene->m_BreiteAlt.m_Value, 0.12) << "the first member's sizes";
        EXPECT_DOUBLE_EQ(pEigene->m_BreiteNeu.m_Value, 0.16);
    }
}

// Cancel has to undo both places the change was entered in: the member's list of machinings and
// the project store.
TEST_F(DimensionAendern, CancelTakesTheChangeOutOfItsMemberAndTheProject)
{
    const CRefPointer<CHolz> pHolz = Holz();
    // Only observes the change. An owning pointer here would keep it alive and hide whether the
    // cancel lets it go.
    CPtr<CDimension_aendern> pAenderung(new CDimension_aendern(*pHolz, TRUE, FALSE));
    ASSERT_TRUE(pAenderung->IsInDataBase());
    // The store is its only owner: the cancel must not end it before the dialog target is done.
    pAenderung->CreateValueMap();
    // The change is gone when this call returns, so afterwards its pointer may only be compared
    // with null.
    EXPECT_FALSE(pAenderung->RollBackAndClose(0, nullptr));
    EXPECT_EQ(AnzahlAenderungen(*pHolz), 0);
    EXPECT_EQ(pAenderung, nullptr) << "it left the project store, and with it its last owner";
}
} // namespace dimension_aendern_test
