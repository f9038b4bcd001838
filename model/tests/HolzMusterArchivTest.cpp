// The member patterns and the member and surface positions: their stored forms against golden
// records, the older versions they read, and damaged records.
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/Balken.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzMusterTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "core/ProgramExceptions.h"
#include "core/SerialLog.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/positions/HolzArtVorgaben.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

// A purlin position that can be stored, as the member kinds will store theirs.
class FPfettenPosition : public CFlaechenPosition
{
    // The serial macros give the class the runtime class through which the archive creates it by
    // name, so a record can name this kind and be read back as it, even through a pointer to a
    // base class.
    DECLARE_SERIAL(FPfettenPosition)
public:
    // The kind steers more than a name: a face read with this position must end up on layer 16
    // with the purlin's standard pen, as two tests below expect.
    UINT GetNameID() const override { return IDS_KIND_PURLIN; }
};
DECLARE_RUNTIME_CLASS_OF(FPfettenPosition)
IMPLEMENT_SERIAL(FPfettenPosition, CFlaechenPosition, 1)

// A rafter position that can be stored.
class FSparrenPosition : public CBasePosition
{
    // Needs its own serial entry although it adds no data, since the class named in the record is
    // what makes the reader build a rafter position and not a plain CBasePosition.
    DECLARE_SERIAL(FSparrenPosition)
public:
    // With a null pattern in the record, this override is the only source for the kind, and layer
    // 14 for the face follows from it.
    UINT GetNameID() const override { return IDS_KIND_RAFTER; }
};
DECLARE_RUNTIME_CLASS_OF(FSparrenPosition)
IMPLEMENT_SERIAL(FSparrenPosition, CBasePosition, 1)

namespace holz_muster_archiv_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// GoogleTest builds a new fixture object for each test, so the member is constructed before the
// test body runs and destroyed after it, and no test inherits another's.
class HolzMusterArchiv : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
};

// A rafter pattern whose stored values are all away from their defaults.
CRefPointer<CSparren> Sparren()
{
    // Whoever changes a value here must change the golden record Sparren-v2.hex and the
    // expectations in the rafter and purlin test with it.
    CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->m_ZusatzAngabe = Int(6);
    pSparren->m_ZusatzTyp = Int(7);
    pSparren->SetDimension(CRefPointer<Dimension>(new Dimension));
    // The start head gets 0.25 and the end head 0.5, so a reader that swapped the two slots would
    // be noticed. The first argument comes back as the angle of element 0.
    pSparren->m_pKopfMusterAnfang = new CKopfMuster(0.25, 0.0);
    pSparren->m_pKopfMusterEnde = new CKopfMuster(0.5, 0.0);
    pSparren->m_Merkmal = Int(5);
    pSparren->SetWinkel1(kPi / 2, FALSE);
    pSparren->m_Variante = Int(4);
    pSparren->m_Traufschalung.m_Laenge = Double(0.3);
    return pSparren;
}

// A plain pattern whose stored values are all away from their defaults.
CRefPointer<CHolzMuster> Muster()
{
    // For the width, 2 is the reference (m_Bezug) and 0.1 the value; for the thickness they are 0
    // and 0.2. Different values for the two show a mix-up on reading.
    CRefPointer<CHolzMuster> pMuster(new CHolzMuster(CBreite(2, 0.1), CStaerke(0, 0.2), FALSE));
    pMuster->m_ZusatzAngabe = Int(6);
    pMuster->m_ZusatzTyp = Int(7);
    pMuster->SetKopfMusterAnfang(CAbschnittMuster::kLotrecht);
    pMuster->m_pKopfMusterEnde = new CKopfMuster(0.5, 0.0);
    pMuster->SetMerkmal(5);
    pMuster->SetWinkel1(kPi / 2, FALSE);
    // The three angles differ in size and sign, and the second takes the other flag, so neither a
    // changed order nor a lost sign can pass unseen.
    pMuster->SetWinkel2(0.25, TRUE);
    pMuster->SetWinkel3(-0.5, FALSE);
    pMuster->m_Variante = Int(4);
    return pMuster;
}

// The objects of the project store.
int AnzahlImSpeicher()
{
    // Callers compare this count before and after reads that fail; an equal count shows that the
    // half-read objects did not stay behind in the store.
    int n = 0;
    CSimpleIter iter(RUNTIME_CLASS(CDataBaseObject), FALSE, CQueryExpressionPTR());
    while (iter.GetNext())
        ++n;
    return n;
}

// A ridge purlin along a house side with its point, timber above, start, length and tilt.
CRefPointer<CPfette> Pfette()
{
    // The 2 given to the constructor is the value GetLageArt() returns after the round trip; it is
    // not the variant, which is set to 2 separately below.
    CRefPointer<CPfette> pPfette(new CPfette(2));
    pPfette->SetPunkt(CPunkt(1.0, 0.3, 2.6));
    // The lengths are all different (0.05, 0.5, 4.0, 0.1), so each expectation after reading can
    // be met only by its own field.
    pPfette->m_Obholz = Double(0.05);
    pPfette->m_Anfang = Double(0.5);
    pPfette->m_Laenge = Double(4.0);
    pPfette->m_dKippwinkel = 0.25;
    pPfette->m_ZusatzMass = Double(0.1);
    pPfette->SetKippung(TRUE);
    pPfette->m_bVarianteFest = TRUE;
    pPfette->m_Variante = Int(2);
    return pPfette;
}

// WieGolden checks the pattern against the named golden record and hands back the copy read from
// it, so what follows tests the reading side alone.
TEST_F(HolzMusterArchiv, PatternAsItsGoldenRecord)
{
    const CRefPointer<CHolzMuster> pMuster = Muster();
    // Set only to show that it gets lost: the copy must report 0, and with the cut type left at 0
    // here that check would prove nothing.
    pMuster->SetSchnittTyp(2);
    const CRefPointer<CHolzMuster> pGelesen = WieGolden<CHolzMuster>(*pMuster, "HolzMuster-v8.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetSchnittTyp(), 0) << "the cut type is not stored";
    EXPECT_EQ(pGelesen->GetZusatzAngabe(), 6);
    EXPECT_EQ(pGelesen->GetZusatzTyp().m_Value, 7);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreitenWert(), 0.1);
    EXPECT_DOUBLE_EQ(pGelesen->GetStaerkenWert(), 0.2);
    EXPECT_DOUBLE_EQ(pGelesen->GetKopfMusterEnde()->GetElement(0).GetWinkel(), 0.5);
    EXPECT_EQ(pGelesen->GetMerkmal(), 5);
    // GetWinkel fills three variables by reference, in the order in which Muster() set the angles:
    // a quarter turn, 0.25 and -0.5.
    double dWinkel[3] = {};
    pGelesen->GetWinkel(dWinkel[0], dWinkel[1], dWinkel[2]);
    EXPECT_DOUBLE_EQ(dWinkel[0], kPi / 2);
    EXPECT_DOUBLE_EQ(dWinkel[1], 0.25);
    EXPECT_DOUBLE_EQ(dWinkel[2], -0.5);
    EXPECT_EQ(pGelesen->m_Variante.m_Value, 4);
}

// The point is added to a pattern with a cross-section and an angle, so the record covers the base
// class's part as well as the subclass's own.
TEST_F(HolzMusterArchiv, PointPlacedPatternAsItsGoldenRecord)
{
    CRefPointer<CAufPunktHolz> pMuster(new CAufPunktHolz(CBreite(2, 0.1), CStaerke(0, 0.2), FALSE));
    pMuster->SetWinkel1(kPi / 2, FALSE);
    // The coordinates are sums of powers of two, so they are exact in binary and the comparison
    // with == below needs no tolerance.
    pMuster->SetPunkt(CPunkt(1.25, -0.5, 2.75));
    const CRefPointer<CAufPunktHolz> pGelesen = WieGolden<CAufPunktHolz>(*pMuster, "AufPunktHolz-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_TRUE(pGelesen->GetPunkt() == CPunkt(1.25, -0.5, 2.75));
    EXPECT_EQ(pGelesen->GetZWert().m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pGelesen->GetBreitenWert(), 0.1);
    EXPECT_DOUBLE_EQ(ErsterWinkel(*pGelesen), kPi / 2);
}

// Both the value and its status must survive the round trip; the status is set to kEntered here
// because a reader that merely marked what it read as set would otherwise go unnoticed.
TEST_F(HolzMusterArchiv, TheTimberAboveIsReadOnlyAsItsOwnClassAndVersion)
{
    CObholz obholz;
    obholz.m_Value = 0.08;
    obholz.m_Status = CBasisWert::kEntered;
    const Bytes record = StoreWith([&](CArchive& ar) { ar << obholz; });
    CObholz gelesen;
    EXPECT_EQ(LoadWith(record, [&](CArchive& ar) { ar >> gelesen; }), CArchiveException::none);
    EXPECT_DOUBLE_EQ(gelesen.m_Value, 0.08);
    EXPECT_EQ(gelesen.m_Status, CBasisWert::kEntered);
    // Tries each shorter piece of the record, from no bytes up to one byte less than the whole.
    // The full length is left out because it has just been shown to load.
    for (std::size_t n = 0; n < record.size(); ++n)
    {
        CObholz abgeschnitten;
        ASSERT_NE(LoadWith(record.substr(0, n), [&](CArchive& ar) { ar >> abgeschnitten; }),
                  CArchiveException::none)
            << "cut at " << n;
    }

    // A plain length in its slot is another class.
    const Bytes laenge = StoreWith([](CArchive& ar) { ar << Double(0.08); });
    // A fresh target, so that the 0.0 expected below shows that the refused 0.08 was not taken
    // over before the class was checked.
    CObholz fremd;
    EXPECT_EQ(LoadWith(laenge, [&](CArchive& ar) { ar >> fremd; }), CArchiveException::badClass);
    EXPECT_DOUBLE_EQ(fremd.m_Value, 0.0);

    // Writes nothing after the version word. That badSchema comes and not an end-of-file error
    // shows that the version is judged before any of the content is read.
    const auto leer = [](CArchive&) {};
    // The versions directly below and above 1 are tried, so both ends of the accepted range are
    // covered.
    for (WORD wVersion : {0, 2})
        EXPECT_EQ(Ursache<CObholz>(AlteFassung<CObholz, Double>(wVersion, leer)),
                  CArchiveException::badSchema)
            << wVersion;
}

// Covers the asymmetry between the two accessors: asking for the width makes a missing
// cross-section, while asking for or setting the thickness throws.
TEST_F(HolzMusterArchiv, APatternReadWithoutACrossSectionMakesOneOnlyForItsWidth)
{
    const CRefPointer<CHolzMuster> pGelesen = Load<CHolzMuster>(AlteFassung<CHolzMuster, CDialogTarget>(
        8,
        [](CArchive& ar)
        {
            // After the two leading numbers come three object slots: the cross-section, the start
            // head and the end head. All three are null here, which the reader must accept.
            ar << Int(0) << Int(0);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar << Int(0) << Winkel(0.0) << Winkel(0.0) << Winkel(0.0) << Int(0);
        }));
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetDimension(), nullptr);
    // Both throwing calls must come before GetBreite(), because that call makes the cross-section
    // and from then on the thickness can be had without an exception.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pGelesen->GetStaerke(); }));
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pGelesen->SetStaerke(0.2); }));
    const CBreite* pBreite = pGelesen->GetBreite();
    ASSERT_NE(pGelesen->GetDimension(), nullptr);
    // The width must be the one inside the new cross-section and not a separate copy, or changes
    // made through the pointer would not reach the pattern.
    EXPECT_EQ(pBreite, &pGelesen->GetDimension()->Breite);
    EXPECT_EQ(pBreite->m_Bezug, 0);
    EXPECT_EQ(pGelesen->GetStaerke()->m_Bezug, 0);
    EXPECT_DOUBLE_EQ(pGelesen->GetStaerkeMass(), 0.0);
    // The cross-section made on demand has a thickness of 0.0, so its mere presence does not make
    // it valid.
    EXPECT_FALSE(pGelesen->IstQuerschnittGueltig());
}

// Tests the class check of two slots one after the other, then that neither refused read added
// anything to the store.
TEST_F(HolzMusterArchiv, APatternSlotHoldingAnotherClassIsRefusedAndLeavesTheStore)
{
    // The version-8 part up to the cross-section with the given object in its slot, or in the
    // start head's slot behind a cross-section.
    const auto mit = [](bool bImKopf, const CObject* pFremd)
    {
        // The read is expected to stop at the foreign object, so what is written behind it only
        // fills up the record and has no influence on the result.
        return AlteFassung<CHolzMuster, CDialogTarget>(
            8,
            [&](CArchive& ar)
            {
                const CRefPointer<Dimension> pQuerschnitt(new Dimension);
                ar << Int(0) << Int(0);
                // A real cross-section goes first only for the head case; without it the foreign
                // object would land in the cross-section's slot and the test would check the same
                // slot twice.
                if (bImKopf)
                    ar.WriteObject(pQuerschnitt);
                ar.WriteObject(pFremd);
                ar.WriteObject(nullptr);
                ar << Int(0) << Winkel(0.0) << Winkel(0.0) << Winkel(0.0) << Int(0);
            });
    };
    // Taken before the point and the cross-section are made. Both are still alive at the final
    // count, which must nevertheless equal this one.
    const int nVorher = AnzahlImSpeicher();
    const CRefPointer<CObjPunkt> pPunkt(new CObjPunkt);
    EXPECT_EQ(Ursache<CHolzMuster>(mit(false, pPunkt)), CArchiveException::badClass) << "a point";
    // A cross-section is a legal object of a pattern, only in another slot. The refusal shows that
    // the class is checked per slot and not against the pattern's objects as a whole.
    const CRefPointer<Dimension> pQuerschnitt(new Dimension);
    EXPECT_EQ(Ursache<CHolzMuster>(mit(true, pQuerschnitt)), CArchiveException::badClass)
        << "a cross-section for a head";
    EXPECT_EQ(AnzahlImSpeicher(), nVorher);
}

TEST_F(HolzMusterArchiv, RafterAndPurlinPatternsAsTheirGoldenRecords)
{
    // The temporary made by Sparren() lives until the end of the full expression, so it is still
    // there while WieGolden works with it.
    const CRefPointer<CSparren> pSparren = WieGolden<CSparren>(*Sparren(), "Sparren-v2.hex");
    ASSERT_NE(pSparren, nullptr);
    EXPECT_EQ(pSparren->m_ZusatzAngabe.m_Value, 6);
    EXPECT_EQ(pSparren->m_ZusatzTyp.m_Value, 7);
    EXPECT_NE(pSparren->GetDimension(), nullptr);
    ASSERT_NE(pSparren->m_pKopfMusterAnfang, nullptr);
    EXPECT_DOUBLE_EQ(pSparren->m_pKopfMusterAnfang->GetElement(0).GetWinkel(), 0.25);
    ASSERT_NE(pSparren->m_pKopfMusterEnde, nullptr);
    EXPECT_DOUBLE_EQ(pSparren->m_pKopfMusterEnde->GetElement(0).GetWinkel(), 0.5);
    EXPECT_EQ(pSparren->m_Merkmal.m_Value, 5);
    // Together with the dimension and the heads this shows that the part inherited from the plain
    // pattern is read before the rafter's own eaves boarding.
    EXPECT_DOUBLE_EQ(ErsterWinkel(*pSparren), kPi / 2);
    EXPECT_EQ(pSparren->m_Variante.m_Value, 4);
    EXPECT_DOUBLE_EQ(pSparren->m_Traufschalung.m_Laenge, 0.3);

    const CRefPointer<CPfette> pPfette = WieGolden<CPfette>(*Pfette(), "Pfette-v5.hex");
    ASSERT_NE(pPfette, nullptr);
    EXPECT_EQ(pPfette->GetLageArt(), 2);
    EXPECT_TRUE(pPfette->GetPunkt() == CPunkt(1.0, 0.3, 2.6));
    EXPECT_DOUBLE_EQ(pPfette->m_Obholz, 0.05);
    // Pfette() does not set this value, nor m_EinzelRechtecke or m_ZusatzAngabe further down.
    // These expectations pin what a purlin brings along without being told.
    EXPECT_EQ(pPfette->m_wVariante, 1);
    EXPECT_DOUBLE_EQ(pPfette->m_Anfang, 0.5);
    EXPECT_DOUBLE_EQ(pPfette->m_Laenge, 4.0);
    EXPECT_EQ(pPfette->m_EinzelRechtecke.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(pPfette->m_dKippwinkel, 0.25);
    EXPECT_DOUBLE_EQ(pPfette->m_ZusatzMass, 0.1);
    EXPECT_TRUE(pPfette->IstGekippt());
    EXPECT_TRUE(pPfette->m_bVarianteFest);
    EXPECT_EQ(pPfette->m_ZusatzAngabe.m_Value, 1);
    EXPECT_EQ(pPfette->m_Variante.m_Value, 2);
}

// The pattern and the carrier plane are handed over in temporary pointers, so after this statement
// the position must hold them itself.
TEST_F(HolzMusterArchiv, SurfacePositionAsItsGoldenRecord)
{
    CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(
        CRefPointer<CPfette>(new CPfette), CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche), 1));
    // The frame is three axis vectors followed by the point (2, 3, 4). The vectors are told from
    // the point by the two FALSE arguments.
    pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                          CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(2, 3, 4)});
    pPosition->m_nWert1 = 1;
    pPosition->m_nWert2 = 2;
    pPosition->m_nWert3 = 3;
    pPosition->m_dLagerabstand = 0.4;
    // The flag is set without giving the position a face. The copy must then report 1 and still
    // have no face, so neither is derived from the other.
    pPosition->SetzeNurFlaeche(1);
    const CRefPointer<CFlaechenPosition> pGelesen =
        WieGolden<CFlaechenPosition>(*pPosition, "FlaechenPosition-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(dynamic_cast<CPfette*>(pGelesen->GetMuster()), nullptr);
    EXPECT_NE(pGelesen->GetTraegerFlaeche(), nullptr);
    EXPECT_TRUE(pGelesen->GetRahmen()[3] == CPunkt(2, 3, 4));
    EXPECT_TRUE(pGelesen->GetRahmen()[1] == CPunkt(0, 1, 0));
    EXPECT_EQ(pGelesen->m_nWert1, 1);
    EXPECT_EQ(pGelesen->m_nWert2, 2);
    EXPECT_EQ(pGelesen->m_nWert3, 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_dLagerabstand, 0.4);
    EXPECT_EQ(pGelesen->GetNurFlaeche(), 1);
    EXPECT_EQ(pGelesen->GetFlaeche(), nullptr);
}

TEST_F(HolzMusterArchiv, OwnerDependentsAndFaceGoAndComeBack)
{
    // The owner and the dependent stay in local pointers to the end of the test, because the
    // position only observes them and would not keep them alive.
    const CRefPointer<CSparren> pBesitzer(new CSparren);
    const CRefPointer<CFlaechenPosition> pAbhaengige(new CFlaechenPosition);
    CRefPointer<FPfettenPosition> pPosition(new FPfettenPosition);
    pPosition->SetMuster(CRefPointer<CPfette>(new CPfette));
    pPosition->SetBesitzer(pBesitzer);
    pPosition->AddAbhaengigen(pAbhaengige);
    // Adding the same dependent again is intended: the count of 1 expected after reading shows
    // that the second call or the record does not double it.
    pPosition->AddAbhaengigen(pAbhaengige);
    // Neither 3 nor 4 may come back as the layer, which must be 16 after reading, so these values
    // make it visible that the reader sets pen and layer anew.
    pPosition->SetFlaeche(CRefPointer<CGOFlaeche>(new CGOFlaeche(3, 4, CRefPointer<CFlaeche>(new CFlaeche))));
    // The owner and the dependent are written with the position and read back with it.
    CRefPointer<CFlaechenPosition> pGelesen;
    const Bytes record = Store(pPosition);
    // The owner and the dependents are checked while the archive is still open. The position does
    // not own them, so after the read nothing in this test keeps the read copies alive.
    ASSERT_EQ(LoadWith(record,
                       [&](CArchive& ar)
                       {
                           pGelesen = ReadObjectOf<CFlaechenPosition>(ar);
                           ASSERT_NE(pGelesen, nullptr);
                           EXPECT_NE(dynamic_cast<CSparren*>(pGelesen->GetBesitzer()), nullptr);
                           EXPECT_EQ(pGelesen->GetAbhaengige().GetCount(), 1) << "each dependent once";
                       }),
              CArchiveException::none);
    // Unlike the owner, the face is asked for after the archive is gone, so it must be held by the
    // position that was read.
    ASSERT_NE(pGelesen->GetFlaeche(), nullptr);
    EXPECT_NE(pGelesen->GetFlaeche()->GetFlaeche(), nullptr);
    // The face takes the pen and layer of the position's kind, the purlin's, whatever it had.
    EXPECT_EQ(pGelesen->GetFlaeche()->GetStift(), StandardStiftNachArt(IDS_KIND_PURLIN));
    EXPECT_EQ(pGelesen->GetFlaeche()->GetLayer(), 16);
    // Runs after the whole record has loaded, so a failure of a shortened one comes from the cut
    // and not from the record itself.
    JederAbschnittScheitert<CFlaechenPosition>(record);
}

// The old forms of the pattern part: each version word with what follows it.
struct AlteMusterFassung
{
    // Also decides an expectation: from 6 on the record holds the extra type, and below that the
    // copy must show 0.
    WORD wVersion;
    // Writes only what follows the version word; AlteFassung puts the frame around it. A plain
    // function fits as well as a lambda, which version 5 makes use of.
    std::function<void(CArchive&)> schreibe;
};

// The pattern part from the cross-section on as versions 5 and 6 hold it: the head patterns in
// their own forms.
void SchreibeMitKopfMusternAnOrt(CArchive& ar)
{
    // The cross-section is already an object slot in these versions and may be null, while the
    // heads behind it are not objects in the archive's sense.
    ar.WriteObject(nullptr);
    // Calling Serialize directly writes the content without the class information WriteObject
    // would put before it. A reader that expected an object here would take the head's data for a
    // class tag.
    CKopfMuster(0.25, 0.0).Serialize(ar);
    CKopfMuster(0.5, 0.0).Serialize(ar);
    ar << Int(5) << Winkel(1.0) << Winkel(0.0) << Winkel(0.0) << Int(3);
}

TEST_F(HolzMusterArchiv, OlderPatternVersionsAreReadAndUnknownOnesRefused)
{
    // The versions differ in two steps: 7 holds the heads as objects, 6 holds them in place, and 5
    // also lacks the leading number for the extra type. Version 6 is therefore the version 5 form
    // with one number before it.
    const AlteMusterFassung fassungen[] = {
        {7,
         [](CArchive& ar)
         {
             const CRefPointer<CKopfMuster> pAnfang(new CKopfMuster(0.25, 0.0));
             const CRefPointer<CKopfMuster> pEnde(new CKopfMuster(0.5, 0.0));
             ar << Int(7);
             ar.WriteObject(nullptr);
             ar.WriteObject(pAnfang);
             ar.WriteObject(pEnde);
             ar << Int(5) << Winkel(1.0) << Winkel(0.0) << Winkel(0.0) << Int(3);
         }},
        {6,
         [](CArchive& ar)
         {
             ar << Int(7);
             SchreibeMitKopfMusternAnOrt(ar);
         }},
        {5, SchreibeMitKopfMusternAnOrt},
    };
    for (const AlteMusterFassung& fassung : fassungen)
    {
        SCOPED_TRACE(fassung.wVersion);
        const Bytes record = AlteFassung<CHolzMuster, CDialogTarget>(fassung.wVersion, fassung.schreibe);
        const CRefPointer<CHolzMuster> pGelesen = Load<CHolzMuster>(record);
        ASSERT_NE(pGelesen, nullptr);
        // Versions 6 and 7 must give the stored 7. Version 5 has no place for it, so the value
        // stays 0.
        EXPECT_EQ(pGelesen->m_ZusatzTyp.m_Value, fassung.wVersion >= 6 ? 7 : 0);
        ASSERT_NE(pGelesen->m_pKopfMusterEnde, nullptr);
        EXPECT_DOUBLE_EQ(pGelesen->m_pKopfMusterEnde->GetElement(0).GetWinkel(), 0.5);
        EXPECT_EQ(pGelesen->m_Merkmal.m_Value, 5);
        EXPECT_DOUBLE_EQ(ErsterWinkel(*pGelesen), 1.0);
        EXPECT_EQ(pGelesen->m_Variante.m_Value, 3);
        JederAbschnittScheitert<CHolzMuster>(record);
    }
    // With the tests for versions 2 to 4, for 5 to 7 and for 8, this closes the range: 0 and 1 lie
    // below it and 9 above.
    for (WORD wVersion : {0, 1, 9})
        EXPECT_EQ(Ursache<CHolzMuster>(AlteFassung<CHolzMuster, CDialogTarget>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// Versions 2 to 4 hold, after the version word, the width and the thickness each in its own stored
// form, the start and end head patterns in theirs, then the feature (none in version 2, a bare
// 32-bit number in version 3, a typed value from version 4 on), the three angles and the variant.
TEST_F(HolzMusterArchiv, PatternVersionsBeforeTheCrossSectionObjectFillItsWidthAndThickness)
{
    // One writer serves all three versions, since they differ only in the feature between the
    // heads and the angles.
    for (WORD wVersion : {2, 3, 4})
    {
        SCOPED_TRACE(wVersion);
        const auto schreibe = [wVersion](CArchive& ar)
        {
            // The arguments are reference 1, value 0.12 and addition 0.01; all three are looked up
            // separately in the cross-section below, so none may be dropped when the width is
            // moved there.
            CBreite(1, 0.12, 0.01).Serialize(ar);
            CStaerke(0, 0.24).Serialize(ar);
            CKopfMuster(0.25, 0.0).Serialize(ar);
            CKopfMuster(0.5, 0.0).Serialize(ar);
            // The cast fixes the size: LONG writes four bare bytes, whereas Int writes its own
            // typed form. Reading one as the other would shift the angles and the variant behind
            // it.
            if (wVersion == 3)
                ar << LONG(5);
            if (wVersion == 4)
                ar << Int(5);
            ar << Winkel(1.0) << Winkel(0.0) << Winkel(0.0) << Int(3);
        };
        const Bytes record = AlteFassung<CHolzMuster, CDialogTarget>(wVersion, schreibe);
        const CRefPointer<CHolzMuster> pGelesen = Load<CHolzMuster>(record);
        ASSERT_NE(pGelesen, nullptr);
        // The record holds no cross-section object, so one that is not null must have been made by
        // the reader to take up the width and the thickness.
        const Dimension* pQuerschnitt = pGelesen->GetDimension();
        ASSERT_NE(pQuerschnitt, nullptr);
        EXPECT_DOUBLE_EQ(pQuerschnitt->Breite.GetWert(), 0.12);
        EXPECT_DOUBLE_EQ(pQuerschnitt->Breite.m_Zusatz, 0.01);
        EXPECT_EQ(pQuerschnitt->Breite.m_Bezug, 1);
        EXPECT_DOUBLE_EQ(pQuerschnitt->Staerke.GetWert(), 0.24);
        EXPECT_EQ(pQuerschnitt->Staerke.m_Bezug, 0);
        ASSERT_NE(pGelesen->m_pKopfMusterAnfang, nullptr);
        EXPECT_DOUBLE_EQ(pGelesen->m_pKopfMusterAnfang->GetElement(0).GetWinkel(), 0.25);
        ASSERT_NE(pGelesen->m_pKopfMusterEnde, nullptr);
        EXPECT_DOUBLE_EQ(pGelesen->m_pKopfMusterEnde->GetElement(0).GetWinkel(), 0.5);
        // Version 2 has no feature and must leave 0. The angle and the variant checked next prove
        // that the reader did not consume bytes for it.
        EXPECT_EQ(pGelesen->m_Merkmal.m_Value, wVersion >= 3 ? 5 : 0);
        EXPECT_DOUBLE_EQ(ErsterWinkel(*pGelesen), 1.0);
        EXPECT_EQ(pGelesen->m_Variante.m_Value, 3);
        JederAbschnittScheitert<CHolzMuster>(record);
    }
}

// Goes through the subclasses one by one. AlteFassung takes the class and the base whose part
// comes first, so only the subclass's own old part is spelled out here.
TEST_F(HolzMusterArchiv, OlderVersionsOfThePatternKindsAreRead)
{
    // The point-placed pattern's version 2 holds what version 1 holds.
    const CRefPointer<CAufPunktHolz> pAufPunkt = Load<CAufPunktHolz>(AlteFassung<CAufPunktHolz, CHolzMuster>(
        2, [](CArchive& ar) { ar << Double(1.0) << Double(2.0) << Double(3.0); }));
    ASSERT_NE(pAufPunkt, nullptr);
    EXPECT_TRUE(pAufPunkt->GetPunkt() == CPunkt(1.0, 2.0, 3.0));

    // The face-placed pattern's version 1 holds the timber above as a bare number.
    const CRefPointer<CFlaechenHolz> pFlaechenHolz = Load<CFlaechenHolz>(
        AlteFassung<CFlaechenHolz, CAufPunktHolz>(1, [](CArchive& ar) { ar << 0.08 << WORD(1); }));
    ASSERT_NE(pFlaechenHolz, nullptr);
    EXPECT_DOUBLE_EQ(pFlaechenHolz->m_Obholz, 0.08);
    EXPECT_EQ(pFlaechenHolz->m_wVariante, 1);

    // The rafter's version 1 holds the eaves boarding's length and a number no longer read; the
    // boarding's own version 1 holds the same.
    const auto zweiZahlen = [](CArchive& ar) { ar << 0.3 << 9.0; };
    const CRefPointer<CSparren> pSparren = Load<CSparren>(AlteFassung<CSparren, CHolzMuster>(1, zweiZahlen));
    ASSERT_NE(pSparren, nullptr);
    const CRefPointer<CTraufschalung> pTraufschalung =
        Load<CTraufschalung>(AlteFassung<CTraufschalung, CObject>(1, zweiZahlen));
    ASSERT_NE(pTraufschalung, nullptr);
    // Plain pointers to both boardings, one embedded in the rafter and one read on its own. The
    // two reference pointers above must outlive the loop.
    const CTraufschalung* gelesene[] = {&pSparren->m_Traufschalung, pTraufschalung};
    for (const CTraufschalung* pGelesen : gelesene)
    {
        EXPECT_DOUBLE_EQ(pGelesen->m_Laenge, 0.3);
        // The old form holds a bare number and no status, so the reader itself has to mark the
        // length as set.
        EXPECT_EQ(pGelesen->m_Laenge.m_Status, CBasisWert::kSet);
    }

    // Each older purlin version holds fewer of its values; those it lacks keep their defaults.
    struct Fall
    {
        WORD wVersion;
        // Writes the purlin's own part only; the orthogonal pattern's part comes before it from
        // AlteFassung.
        std::function<void(CArchive&)> schreibe;
        // The expected value, not always a stored one: versions 1 and 2 do not hold it and must
        // give 0.
        LONG nLageArt;
        BOOL bVarianteFest;
    };
    // Version 4 holds the tilt, a point, the kind of position, the extra measure, the
    // fixed-variant flag and a typed number. Version 3 lacks the tilt and the point, version 2
    // also the kind and the measure, and version 1 the flag too. So the same LONG(1) at the front
    // means the kind in one version's order and the flag in version 2.
    const Fall faelle[] = {
        {4,
         [](CArchive& ar)
         {
             ar << 0.25;
             CPunkt(7, 8, 9).Serialize(ar);
             ar << LONG(1) << Double(0.1) << LONG(1) << Int(1);
         },
         1, TRUE},
        {3, [](CArchive& ar) { ar << LONG(2) << Double(0.1) << LONG(1) << Int(1); }, 2, TRUE},
        {2, [](CArchive& ar) { ar << LONG(1) << Int(1); }, 0, TRUE},
        {1, [](CArchive& ar) { ar << Int(1); }, 0, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.wVersion);
        const Bytes record = AlteFassung<CPfette, COrthogonalHolz>(fall.wVersion, fall.schreibe);
        const CRefPointer<CPfette> pPfette = Load<CPfette>(record);
        ASSERT_NE(pPfette, nullptr);
        EXPECT_DOUBLE_EQ(pPfette->m_dKippwinkel, fall.wVersion == 4 ? 0.25 : 0.0);
        EXPECT_EQ(pPfette->GetLageArt(), fall.nLageArt);
        EXPECT_DOUBLE_EQ(pPfette->m_ZusatzMass, fall.wVersion >= 3 ? 0.1 : 0.0);
        EXPECT_EQ(pPfette->m_bVarianteFest, fall.bVarianteFest);
        // True for version 1 as well, whose own part is a single number, so this cannot come from
        // the record but must be the purlin's default.
        EXPECT_TRUE(pPfette->IstGekippt());
        JederAbschnittScheitert<CPfette>(record);
    }

    const auto leer = [](CArchive&) {};
    // Version 3 is refused although 2 is read, so the upper limit lies at 2 and not at the version
    // 1 the golden record is named for.
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CAufPunktHolz>(AlteFassung<CAufPunktHolz, CHolzMuster>(wVersion, leer)),
                  CArchiveException::badSchema)
            << wVersion;
    EXPECT_EQ(Ursache<CFlaechenHolz>(AlteFassung<CFlaechenHolz, CAufPunktHolz>(3, leer)),
              CArchiveException::badSchema);
    EXPECT_EQ(Ursache<COrthogonalHolz>(AlteFassung<COrthogonalHolz, CFlaechenHolz>(3, leer)),
              CArchiveException::badSchema);
    // One above version 5 of the golden purlin record; the rafter's 3 in the next check likewise
    // follows its version 2.
    EXPECT_EQ(Ursache<CPfette>(AlteFassung<CPfette, COrthogonalHolz>(6, leer)), CArchiveException::badSchema);
    EXPECT_EQ(Ursache<CSparren>(AlteFassung<CSparren, CHolzMuster>(3, leer)), CArchiveException::badSchema);
}

// A position's own part of version 10 with the given pattern object and count of dependents.
void SchreibePosition(CArchive& ar, const CObject* pMuster, DWORD dwAbhaengige)
{
    // An empty array still writes its own header, so it cannot simply be left out when there are
    // no members.
    CRefObjectArray<CHolz>().Serialize(ar);
    ar << 0.0 << LONG(0);
    ar.WriteObject(nullptr);
    // The frame has a fixed four points and is written without a count; one point more or less
    // would shift all that follows.
    for (int i = 0; i < 4; ++i)
        CPunkt().Serialize(ar);
    // Only the count is written and no dependents behind it. With 0 the record is complete, and
    // with a large number it promises entries that are not there.
    ar << WORD(0) << WORD(0) << dwAbhaengige;
    ar.WriteObject(nullptr);
    ar << LONG(0) << LONG(0);
    // The given object goes into the slot unchecked, which lets the caller place a class there
    // that a position would not accept as its pattern.
    ar.WriteObject(pMuster);
    ar << LONG(0);
    ar.WriteObject(nullptr);
}

// Reads versions 4 and 1 of the base part and version 2 of the surface part, then tries the
// version one above the current one for both classes.
TEST_F(HolzMusterArchiv, OlderPositionVersionsAreReadAndWrongClassesRefused)
{
    // Version 4: the dependents in the older list form; the face's pen and layer follow from the
    // kind. Version 1 holds only the pattern, the face flag and the face.
    const CRefPointer<CFlaeche> pPolygon(new CFlaeche);
    // The record names FPfettenPosition, but the version 4 applies to the part of CBasePosition
    // that follows the dialog target's.
    const Bytes version4 =
        AlteFassung<FPfettenPosition, CDialogTarget>(4,
                                                     [&](CArchive& ar)
                                                     {
                                                         CRefObjectArray<CHolz>().Serialize(ar);
                                                         ar.WriteCount(0);
                                                         ar.WriteObject(nullptr);
                                                         ar << LONG(1) << LONG(2);
                                                         ar.WriteObject(CRefPointer<CPfette>(new CPfette));
                                                         ar << LONG(1);
                                                         ar.WriteObject(pPolygon);
                                                         // The base part ends with the polygon. The 3 is the
                                                         // version word of the surface position's own part,
                                                         // and the null after it is the carrier plane.
                                                         ar << WORD(3);
                                                         ar.WriteObject(nullptr);
                                                     });
    const CRefPointer<FPfettenPosition> pVier = Load<FPfettenPosition>(version4);
    ASSERT_NE(pVier, nullptr);
    EXPECT_EQ(pVier->m_nWert2, 2);
    // The record holds only the polygon, so the graphic face around it was made while reading and
    // took its layer 16 from the purlin kind.
    ASSERT_NE(pVier->GetFlaeche(), nullptr);
    EXPECT_EQ(pVier->GetFlaeche()->GetLayer(), 16);
    JederAbschnittScheitert<FPfettenPosition>(version4);

    const CRefPointer<CBasePosition> pEins = Load<CBasePosition>(
        AlteFassung<CBasePosition, CDialogTarget>(1,
                                                  [](CArchive& ar)
                                                  {
                                                      CRefObjectArray<CHolz>().Serialize(ar);
                                                      ar.WriteObject(nullptr);
                                                      ar << LONG(1);
                                                      ar.WriteObject(nullptr);
                                                  }));
    ASSERT_NE(pEins, nullptr);
    // The flag is 1 while the face's slot was null; the reader must keep the flag and not insist
    // on a face.
    EXPECT_EQ(pEins->GetNurFlaeche(), 1);
    EXPECT_EQ(pEins->GetFlaeche(), nullptr);

    // The surface position's version 2 holds a word before its carrier plane.
    const CRefPointer<CFlaechenPosition> pZwei =
        Load<CFlaechenPosition>(AlteFassung<CFlaechenPosition, CBasePosition>(
            2,
            [](CArchive& ar)
            {
                // The reader has to step over these four bytes. If it did not, it would look for
                // the carrier plane's class in them and the check below would fail.
                ar << DWORD(9);
                ar.WriteObject(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche));
            }));
    ASSERT_NE(pZwei, nullptr);
    EXPECT_NE(pZwei->GetTraegerFlaeche(), nullptr);

    const auto leer = [](CArchive&) {};
    // Version 10 is the form the golden position record has, so 11 is the first unknown one; for
    // the surface position 4 follows its version 3 in the same way.
    EXPECT_EQ(Ursache<CBasePosition>(AlteFassung<CBasePosition, CDialogTarget>(11, leer)),
              CArchiveException::badSchema);
    EXPECT_EQ(Ursache<CFlaechenPosition>(AlteFassung<CFlaechenPosition, CBasePosition>(4, leer)),
              CArchiveException::badSchema);
}

TEST_F(HolzMusterArchiv, DamagedPositionRecordsAreRefusedAndLeaveTheStoreAsItWas)
{
    const auto version10 = [](const CObject* pMuster, DWORD dwAbhaengige)
    {
        // The pointer is captured bare, which holds because the record is finished before the call
        // returns and the caller's temporary lives that long.
        return AlteFassung<CBasePosition, CDialogTarget>(10, [=](CArchive& ar)
                                                         { SchreibePosition(ar, pMuster, dwAbhaengige); });
    };
    struct Fall
    {
        const char* pszWas;
        // Bytes and not objects: the patterns and members made to build the record can be released
        // before any case is read.
        Bytes record;
        // The cause matters as much as the failure, since a count without entries must end as
        // endOfFile and a wrong class as badClass.
        int nUrsache;
    };
    // The count 0x7FFFFFFF asks for 2147483647 dependents. The reader has to measure it against
    // the bytes left, because making that many entries first would exhaust memory before the end
    // of the record was noticed.
    const Fall faelle[] = {
        // Refused before any dependent is made.
        {"a count of dependents far beyond the bytes left", version10(nullptr, 0x7FFFFFFF),
         CArchiveException::endOfFile},
        {"a member in the pattern slot", version10(CRefPointer<CHolz>(new CHolz), 0),
         CArchiveException::badClass},
        {"another dialog target in the pattern slot",
         version10(CRefPointer<CTraufschalung>(new CTraufschalung), 0), CArchiveException::badClass},
        {"a pattern in the surface position's carrier-plane slot",
         AlteFassung<CFlaechenPosition, CBasePosition>(
             3, [](CArchive& ar) { ar.WriteObject(CRefPointer<CSparren>(new CSparren)); }),
         CArchiveException::badClass},
    };
    // Counted only after all records are built, so objects made for building them do not blur the
    // comparison.
    const int nVorher = AnzahlImSpeicher();
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        // The surface position's record is read through the base class too, which works because
        // the record names the class to create.
        EXPECT_EQ(Ursache<CBasePosition>(fall.record), fall.nUrsache);
        // Checked after every case and not once at the end, so that the trace names the damage
        // that left an object behind.
        EXPECT_EQ(AnzahlImSpeicher(), nVorher);
    }
}

// A position with every stored value away from its default: bearing distance, third value, frame,
// a graphic face, a dependent, an owner, the two values, a pattern and the face flag. The position
// only observes its dependents and owner, so its pattern, which it owns, stands for both: written
// in full as the dependent, then as back references.
CRefPointer<CBasePosition> GespeichertePosition()
{
    // The local pointer is released on return; from then on the position's own hold on its pattern
    // is all that keeps the dependent and the owner valid.
    const CRefPointer<CBalken> pMuster(new CBalken);
    CRefPointer<CBasePosition> pPosition(new CBasePosition(pMuster, FALSE));
    pPosition->SetRahmen({CPunkt(1, 0, 0, FALSE, FALSE), CPunkt(0, 1, 0, FALSE, FALSE),
                          CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(2, 3, 4)});
    pPosition->m_dLagerabstand = 0.4;
    pPosition->m_nWert1 = 1;
    pPosition->m_nWert2 = 2;
    pPosition->m_nWert3 = 3;
    pPosition->SetzeNurFlaeche(1);
    // The joist pattern decides the pen and layer that come back, so the 3 and 4 given here are
    // not what the golden test expects after reading.
    pPosition->SetFlaeche(CRefPointer<CGOFlaeche>(new CGOFlaeche(3, 4, CRefPointer<CFlaeche>(new CFlaeche))));
    pPosition->AddAbhaengigen(pMuster);
    pPosition->SetBesitzer(pMuster);
    return pPosition;
}

// The position is a plain CBasePosition, so the kind behind the expected pen and layer can come
// only from its joist pattern.
TEST_F(HolzMusterArchiv, PositionAsItsGoldenRecord)
{
    const CRefPointer<CBasePosition> pGelesen =
        WieGolden<CBasePosition>(*GespeichertePosition(), "BasePosition-v10.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(dynamic_cast<CBalken*>(pGelesen->GetMuster()), nullptr);
    EXPECT_TRUE(pGelesen->GetRahmen()[0] == CPunkt(1, 0, 0));
    EXPECT_TRUE(pGelesen->GetRahmen()[3] == CPunkt(2, 3, 4));
    EXPECT_DOUBLE_EQ(pGelesen->m_dLagerabstand, 0.4);
    EXPECT_EQ(pGelesen->m_nWert1, 1);
    EXPECT_EQ(pGelesen->m_nWert2, 2);
    EXPECT_EQ(pGelesen->m_nWert3, 3);
    EXPECT_EQ(pGelesen->GetNurFlaeche(), 1);
    ASSERT_NE(pGelesen->GetFlaeche(), nullptr);
    EXPECT_EQ(pGelesen->GetFlaeche()->GetStift(), StandardStiftNachArt(IDS_KIND_JOIST));
    EXPECT_EQ(pGelesen->GetFlaeche()->GetLayer(), StandardLayerNachArt(IDS_KIND_JOIST));
    ASSERT_EQ(pGelesen->GetAbhaengige().GetCount(), 1);
    // Compares addresses, not contents: the back references in the record must lead to the one
    // pattern that was read. The cast brings both sides to a common base before they are compared.
    EXPECT_EQ(static_cast<CDialogTarget*>(*pGelesen->GetAbhaengige().GetHead()), pGelesen->GetMuster());
    EXPECT_EQ(pGelesen->GetBesitzer(), pGelesen->GetMuster());
}

// A position of class T as version 4 wrote it with the given pattern and a face polygon, and
// nothing of its own after the base part: the kind is the position's or else its pattern's, which
// the record holds after the place where later versions store the face's pen and layer.
template <class T> Bytes MitFlaecheVersion4(const CObject* pMuster)
{
    // T stands in the record as the class to create, while the version 4 applies to the base part.
    // This fits only classes that add no part of their own, as FSparrenPosition and CBasePosition
    // do here.
    return AlteFassung<T, CDialogTarget>(4,
                                         [pMuster](CArchive& ar)
                                         {
                                             const CRefPointer<CFlaeche> pPolygon(new CFlaeche);
                                             CRefObjectArray<CHolz>().Serialize(ar);
                                             ar.WriteCount(0);
                                             ar.WriteObject(nullptr);
                                             ar << LONG(0) << LONG(0);
                                             // The pattern comes before the polygon, so the reader
                                             // can already ask it for its kind when it makes the
                                             // face.
                                             ar.WriteObject(pMuster);
                                             ar << LONG(0);
                                             ar.WriteObject(pPolygon);
                                         });
}

// Loads a freshly stored position with the log switched on, then counts the lines of the log file
// by class and kind of line.
TEST_F(HolzMusterArchiv, WithTheSerialLogOnAPositionAndItsPatternReportTheirRecords)
{
    ScratchFolder ordner;
    // Must be on before the next statement, which both stores and loads; the store lines are
    // expected in the file just like the load lines.
    SetLogModus(TRUE, ordner / kSerialLogDatei);
    const CRefPointer<CBasePosition> pGelesen = Load<CBasePosition>(Store(GespeichertePosition()));
    // Switched off before the file is read, so that the log is finished and the work of other
    // tests does not go into it.
    SetLogModus(FALSE);
    ASSERT_NE(pGelesen, nullptr);
    // Per class and line kind (address left out), how often it was written.
    std::map<std::string, int> anzahl;
    std::istringstream log(ordner.Get(kSerialLogDatei));
    // Cuts each line at its last opening bracket after a blank, so the same kind of line counts
    // together whatever its address. A line without one is kept whole, since rfind then gives npos
    // and substr takes everything.
    for (std::string zeile; std::getline(log, zeile);)
        ++anzahl[zeile.substr(0, zeile.rfind(" ("))];
    for (const std::string klasse : {"CBasePosition", "CHolzMuster"})
    {
        for (const char* modus : {" store ", " load "})
        {
            // The pattern stands in the position three times, as dependent, owner and pattern, yet
            // must be logged once per direction because the later places are back references. A
            // line missing from the log counts 0, as the map makes the entry on access.
            EXPECT_EQ(anzahl[klasse + modus + "begin"], 1) << klasse << modus;
            EXPECT_EQ(anzahl[klasse + modus + "end"], 1) << klasse << modus;
        }
    }
    // Once from storing and once from loading, since this line reads the same in both directions.
    EXPECT_EQ(anzahl["CBasePosition version 10"], 2);
}

// The two cases separate the two sources of the kind: the rafter position knows its own and has no
// pattern, while the plain position has to ask its joist pattern.
TEST_F(HolzMusterArchiv, AFaceOfVersionsOneToFourTakesThePenAndLayerOfThePositionsKind)
{
    struct Fall
    {
        const char* pszWas;
        Bytes record;
        UINT nArt;
        // Stated as the number 14 for the rafter, so at least one case does not depend on the
        // function that assigns the layers.
        WORD wLayer;
    };
    const Fall faelle[] = {
        {"a rafter position", MitFlaecheVersion4<FSparrenPosition>(nullptr), IDS_KIND_RAFTER, 14},
        {"a joist pattern's position", MitFlaecheVersion4<CBasePosition>(CRefPointer<CBalken>(new CBalken)),
         IDS_KIND_JOIST, StandardLayerNachArt(IDS_KIND_JOIST)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        const CRefPointer<CBasePosition> pGelesen = Load<CBasePosition>(fall.record);
        ASSERT_NE(pGelesen, nullptr);
        ASSERT_NE(pGelesen->GetFlaeche(), nullptr);
        EXPECT_EQ(pGelesen->GetFlaeche()->GetLayer(), fall.wLayer);
        EXPECT_EQ(pGelesen->GetFlaeche()->GetStift(), StandardStiftNachArt(fall.nArt));
    }
}

TEST_F(HolzMusterArchiv, ThePositionsMembersAreReadBackAndAnotherStoreObjectInTheirPlaceIsRefused)
{
    // Version 1 with one entry in the members' array, in its present stored form.
    const auto mit = [](const CObject* pEintrag)
    {
        // Version 1 is chosen because it holds little besides the members, so a failure can hardly
        // come from another field.
        return AlteFassung<CBasePosition, CDialogTarget>(1,
                                                         [pEintrag](CArchive& ar)
                                                         {
                                                             // The array is written out by hand so that its entry
                                                             // can be an object that is not a CHolz.
                                                             ar << WORD(0xFFFF) << DWORD(1) << WORD(1)
                                                                << LONG(1);
                                                             ar.WriteObject(pEintrag);
                                                             // The pattern, the face flag and the face complete
                                                             // version 1; all are empty, so only the entry
                                                             // decides whether the record is read.
                                                             ar.WriteObject(nullptr);
                                                             ar << LONG(0);
                                                             ar.WriteObject(nullptr);
                                                         });
    };
    // The members are the store's; the position only observes them, so it is asked during the read.
    const auto lies = [](const Bytes& bytes, bool& bHolz)
    {
        // Reset first, because a refused read leaves the function below by an exception and would
        // otherwise keep the answer of the call before.
        bHolz = false;
        return LoadWith(bytes,
                        [&](CArchive& ar)
                        {
                            // The pointer ends with this function, and so does the position if
                            // nothing else holds it; hence the answer goes out through bHolz.
                            const CRefPointer<CBasePosition> pPosition(
                                dynamic_cast<CBasePosition*>(ar.ReadObject(nullptr)));
                            // Members are numbered from 1, so with one member GetHolzNr(1) is the
                            // first and last. The null check before it covers an object that is
                            // not a position.
                            bHolz = pPosition && pPosition->GetHolzAnzahl() == 1 && pPosition->GetHolzNr(1);
                        });
    };
    bool bHolz = false;
    EXPECT_EQ(lies(mit(CRefPointer<CHolz>(new CHolz)), bHolz), CArchiveException::none);
    EXPECT_TRUE(bHolz);
    // The same record but for the entry's class, so the difference between success and badClass
    // lies in that object alone.
    EXPECT_EQ(lies(mit(CRefPointer<CGeschoss>(new CGeschoss)), bHolz), CArchiveException::badClass)
        << "a storey is a store object, not a member";
}
} // namespace
} // namespace holz_muster_archiv_test
