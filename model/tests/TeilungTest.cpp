// The division: its stored form against a golden record, older versions and damaged records, its
// constructors and options, its axis from a carrier plane and its transformation.
#include "model/computation/Teilung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzMusterTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/Throws.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

// A member pattern and a division position that can be stored, as the member kinds will store
// theirs.
class FGespeichertesMuster : public CHolzMuster
{
    // Lets the archive write the class with the object and create the same class again on reading,
    // which the test checks with a dynamic cast.
    DECLARE_SERIAL(FGespeichertesMuster)
};
DECLARE_RUNTIME_CLASS_OF(FGespeichertesMuster)
IMPLEMENT_SERIAL(FGespeichertesMuster, CHolzMuster, 1)

class FGespeichertePosition : public CTeilungsPosition
{
    DECLARE_SERIAL(FGespeichertePosition)
};
DECLARE_RUNTIME_CLASS_OF(FGespeichertePosition)
IMPLEMENT_SERIAL(FGespeichertePosition, CTeilungsPosition, 1)

namespace teilung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

class TeilungTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

// A rafter division of kind 1, mode 2, spacing 0.625 on a carrier plane, its axis from (1, 2, 0)
// along y, with a pattern and the given owner, two positions and one saved position.
CRefPointer<CTeilung> Teilung(CDialogTarget* pBesitzer)
{
    // Spacing and kind follow the pattern and the plane. The temporary reference pointers hold
    // both new objects until the constructor has finished.
    CRefPointer<CTeilung> pTeilung(
        new CTeilung(CRefPointer<FGespeichertesMuster>(new FGespeichertesMuster), CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche),
                     0.625, 1, FALSE));
    pTeilung->SetModus(2);
    pTeilung->SetUrsprung(CPunkt(1, 2, 0));
    pTeilung->SetRichtung(CPunkt(0, 1, 0, FALSE, FALSE));
    // The division does not keep its owner alive, so the caller has to hold it for as long as it
    // is needed.
    pTeilung->SetBesitzer(pBesitzer);
    // Two positions in the list and one saved, so that reading the two lists in the wrong order
    // would show in the counts.
    for (int i = 0; i < 2; ++i)
        pTeilung->HaengePositionAn(CRefPointer<FGespeichertePosition>(new FGespeichertePosition));
    pTeilung->SichernPosition(CRefPointer<FGespeichertePosition>(new FGespeichertePosition));
    return pTeilung;
}

TEST_F(TeilungTest, DivisionVersion4)
{
    // Held here for the whole test, so the owner exists while the record is written.
    const CRefPointer<FGespeichertesMuster> pBesitzer(new FGespeichertesMuster);
    // Read alone, the owner has nobody who holds it and is gone: the record is not written again.
    const CRefPointer<CTeilung> pGelesen = WieGolden<CTeilung>(*Teilung(pBesitzer), "Teilung-v4.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(dynamic_cast<FGespeichertesMuster*>(pGelesen->GetMuster()), nullptr);
    EXPECT_EQ(pGelesen->GetArt(), 1);
    EXPECT_EQ(pGelesen->GetModus(), 2);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.625);
    EXPECT_NE(pGelesen->GetTraegerFlaeche(), nullptr);
    EXPECT_TRUE(pGelesen->GetUrsprung() == CPunkt(1, 2, 0));
    EXPECT_TRUE(pGelesen->GetRichtung() == CPunkt(0, 1, 0));
    EXPECT_EQ(pGelesen->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(pGelesen->GetOptionen().m_UeberKanten.m_Status, CBasisWert::kSet);
    ASSERT_EQ(pGelesen->GetPositionen().GetCount(), 2);
    ASSERT_EQ(pGelesen->GetGesichertePositionen().GetCount(), 1);
    // Through the const reference both accessors give const lists, which the loop can then walk
    // with one pointer type.
    const CTeilung& gelesen = *pGelesen;
    for (const CTeilungsListe* pListe : {&gelesen.GetPositionen(), &gelesen.GetGesichertePositionen()})
        for (POSITION pos = pListe->GetHeadPosition(); pos;)
            EXPECT_EQ(pListe->GetNext(pos)->GetTeilung(), pGelesen) << "every position points back";
    EXPECT_DOUBLE_EQ(pGelesen->GetGesicherterAbstand().m_Value, 0.0);
    // The builder never sets a saved spacing, so the record has to bring back the unset state as
    // well as the zero.
    EXPECT_TRUE(pGelesen->GetGesicherterAbstand().IsUnset());

    // The versions just below and just above the readable range of 1 to 4. The records have no
    // content, so the schema error also shows that the version is checked before any field is
    // read.
    for (WORD wVersion : {0, 5})
        EXPECT_EQ(Ursache<CTeilung>(AlteFassung<CTeilung, CDialogTarget>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// The rows of a division from the pattern on, as version 1 stored them, with the given count of
// positions and no position behind it.
void SchreibeAbMuster(CArchive& ar, DWORD dwPositionen)
{
    ar.WriteObject(nullptr);
    // The first number comes back as the kind, 3, and the last is the spacing.
    ar << Int(3) << Int(1) << Double(0.5);
    ar.WriteObject(nullptr);
    // The first three come back as the origin (4, 5, 0).
    for (double d : {4.0, 5.0, 0.0, 1.0, 0.0, 0.0})
        ar << d;
    ar << LONG(0);
    // Default options write themselves, so these rows need no values of their own here.
    CTeilungsOptionen().Serialize(ar);
    // Only the count is written. Zero gives a readable record; any larger count makes the reader
    // look for positions that are not there.
    ar.WriteCount(dwPositionen);
    ar.WriteCount(0);
    ar.WriteObject(nullptr);
}

TEST_F(TeilungTest, OlderVersionsStartFurtherDownAndHugeCountsAreRefused)
{
    const CRefPointer<FGespeichertesMuster> pBesitzer(new FGespeichertesMuster);
    struct Fall
    {
        WORD wVersion;
        bool bBesitzer;
    };
    // Each version puts more in front of the pattern: version 1 nothing, version 2 the owner,
    // version 3 one more object before the owner. The rows from the pattern on are the same for
    // all three.
    for (const Fall& fall : {Fall{1, false}, Fall{2, true}, Fall{3, true}})
    {
        const Bytes record = AlteFassung<CTeilung, CDialogTarget>(fall.wVersion,
                                                                  [&](CArchive& ar)
                                                                  {
                                                                      // Has to come before the owner, since the reader
                                                                      // takes the objects strictly in the order they were
                                                                      // written.
                                                                      if (fall.wVersion >= 3)
                                                                          ar.WriteObject(nullptr);
                                                                      if (fall.bBesitzer)
                                                                          ar.WriteObject(pBesitzer);
                                                                      SchreibeAbMuster(ar, 0);
                                                                  });
        const CRefPointer<CTeilung> pGelesen = Load<CTeilung>(record);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        // Null for versions 2 and 3 too, although they store an owner: nothing holds the one that
        // was read once loading is over.
        EXPECT_EQ(pGelesen->GetBesitzer(), nullptr) << fall.wVersion;
        EXPECT_EQ(pGelesen->GetZusatzPositionenAnzahl(), 0);
        EXPECT_EQ(pGelesen->GetArt(), 3);
        EXPECT_TRUE(pGelesen->GetUrsprung() == CPunkt(4, 5, 0));
        JederAbschnittScheitert<CTeilung>(record);
    }
    // A count far beyond what the record holds ends at the end of the record, never in a crash.
    const Bytes riesig =
        AlteFassung<CTeilung, CDialogTarget>(1, [](CArchive& ar) { SchreibeAbMuster(ar, 0x7FFFFFFF); });
    // The count claims 2147483647 positions. The test asks only that loading ends with an archive
    // error, not which one.
    EXPECT_NE(Ursache<CTeilung>(riesig), CArchiveException::none);
}

TEST_F(TeilungTest, NewDivisionsTakeTheirKindSpacingAndAxisFromThePlane)
{
    // Has a reference point but no edges. The new division must still find an axis of length 1.
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetBezugspunkt(CPunkt(2, 3, 1));
    struct Fall
    {
        double dAbstand;
        double dErwartet;
    };
    for (const Fall& fall : {Fall{0.0, 0.0}, Fall{0.8, 0.8}})
    {
        // A new pattern for each round, so the angle checked below was set by this round's
        // constructor and not left over from the one before.
        const CRefPointer<FGespeichertesMuster> pMuster(new FGespeichertesMuster);
        // 0x10005 is 65541; without the bit above the low sixteen, 5 remains as the kind. The last
        // argument keeps the division out of the database.
        const CRefPointer<CTeilung> pTeilung(new CTeilung(pMuster, pFlaeche, fall.dAbstand, 0x10005, FALSE));
        EXPECT_EQ(pTeilung->GetArt(), 5) << "the low 16 bits";
        EXPECT_DOUBLE_EQ(pTeilung->GetAbstand(), fall.dErwartet);
        EXPECT_DOUBLE_EQ(ErsterWinkel(*pMuster), kPi / 2);
        EXPECT_TRUE(pTeilung->GetUrsprung() == CPunkt(2, 3, 1));
        EXPECT_NEAR(pTeilung->GetRichtung().Betrag(), 1.0, 1e-12);
        EXPECT_EQ(pTeilung->GetOptionen().m_Nachbarn.m_Value, 1);
        EXPECT_EQ(pTeilung->GetOptionen().m_Nachbarn.m_Status, CBasisWert::kSet);
        EXPECT_EQ(pTeilung->GetOptionen().m_UeberKanten.m_Value, 0);
        EXPECT_EQ(pTeilung->GetOptionen().m_UeberKanten.m_Status, CBasisWert::kSet);
        EXPECT_EQ(pTeilung->GetBesitzer(), nullptr);
        EXPECT_FALSE(pTeilung->IsInDataBase());
    }
    // A plane makes the constructor turn the pattern, so a null pattern ends in the exception.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CTeilung(nullptr, pFlaeche, 0.0, 0, FALSE); }))
        << "a plane without pattern";
    // With TRUE the division is entered in the database and marked as kept, unlike the ones above.
    const CRefPointer<CTeilung> pGespeichert(new CTeilung(TRUE));
    EXPECT_TRUE(pGespeichert->IsInDataBase());
    EXPECT_TRUE(pGespeichert->IsKept());
    EXPECT_EQ(CTeilung().GetOptionen().m_Nachbarn.m_Value, 1);
}

TEST_F(TeilungTest, ACopyTakesThePositionsAndATranslationMovesOnlyTheOrigin)
{
    const CRefPointer<FGespeichertesMuster> pBesitzer(new FGespeichertesMuster);
    const CRefPointer<CTeilung> pQuelle = Teilung(pBesitzer);
    // Copying changes its source: the positions move over to the copy and are pointed at their new
    // division, while the source is left with an empty list. The pattern and the owner are shared,
    // and the saved positions do not come along.
    const CRefPointer<CTeilung> pKopie(new CTeilung(*pQuelle));
    EXPECT_EQ(pKopie->GetMuster(), pQuelle->GetMuster()) << "the same pattern";
    EXPECT_EQ(pKopie->GetBesitzer(), pBesitzer);
    EXPECT_EQ(pQuelle->GetPositionen().GetCount(), 0);
    ASSERT_EQ(pKopie->GetPositionen().GetCount(), 2);
    EXPECT_EQ(pKopie->GetPositionen().GetFirst()->GetTeilung(), pKopie);
    EXPECT_EQ(pKopie->GetGesichertePositionen().GetCount(), 0);
    EXPECT_EQ(pKopie->GetGesicherterAbstand().m_Status, CBasisWert::kSet);

    const CPunkt verschiebung(1, 1, 1);
    // The two axes are the unit ones, so the mapping only shifts. The origin goes from (1, 2, 0)
    // to (2, 3, 1), while the axis, being a direction, keeps its value.
    pKopie->Transformieren(
        CAffineAbbildung(CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE), &verschiebung));
    EXPECT_TRUE(pKopie->GetUrsprung() == CPunkt(2, 3, 1));
    EXPECT_TRUE(pKopie->GetRichtung() == CPunkt(0, 1, 0));
    // Measured from the moved origin, the point lies at (5, 2.5, 0). Only the share along y, the
    // axis, counts, which gives 2.5; the distance of 5 across it has no effect.
    EXPECT_NEAR(pKopie->GetAchsposition(CPunkt(7, 5.5, 1)), 2.5, 1e-12);
}

} // namespace
} // namespace teilung_test
