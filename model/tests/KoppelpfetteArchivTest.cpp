// The stored forms of the coupled purlins: the layer's record, the pattern with its template joint,
// the division, the joint places and the butt joint as their golden records with every truncation
// refused; the joint's version 1 read without the longest piece; versions beyond the listed ones
// and a place array holding a member refused.
#include "model/computation/Koppelpfette.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "model/computation/KoppelpfetteStoss.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace koppelpfette_archiv_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Bytes;
using archiv_fassung::Ursache;
using golden_satz::WieGolden;

class KoppelpfetteArchiv : public ProjektSpeicherTest
{
protected:
    // A coupled-purlin layer 0.12 thick.
    static CRefPointer<CKoppelpfetteschicht> Schicht()
    {
        CRefPointer<CKoppelpfetteschicht> pSchicht(new CKoppelpfetteschicht);
        pSchicht->GetStaerke() = Double(0.12);
        return pSchicht;
    }
    // A joint of kind 1 in orientation 2, offset 0.05, longest piece 4.5, with places at 1.5
    // (moved by 0.3, state 2) and 3.0 (state 1); running number 1.
    static CRefPointer<CKoppelpfette_Stoss> Stoss()
    {
        CBaseBearbeitung::ZaehlerZuruecksetzen();
        CRefPointer<CKoppelpfette_Stoss> pStoss(new CKoppelpfette_Stoss);
        SetzeGesetzt(pStoss->m_StossArt, 1);
        SetzeGesetzt(pStoss->m_Lage, 2);
        SetzeGesetzt(pStoss->m_Stossversatz, 0.05);
        SetzeGesetzt(pStoss->m_MaxLaenge, 4.5);
        auto* pErste = new CStossabstand(Double(1.5));
        SetzeGesetzt(pErste->m_Versatz, 0.3);
        SetzeGesetzt(pErste->m_Zustand, CStossabstand::kBenutzerGesetzt);
        auto* pZweite = new CStossabstand(Double(3.0));
        SetzeGesetzt(pZweite->m_Zustand, CStossabstand::kNichtNoetig);
        pStoss->m_Stossabstaende.Add(pErste);
        pStoss->m_Stossabstaende.Add(pZweite);
        return pStoss;
    }
};

// The five classes as their golden records.
TEST_F(KoppelpfetteArchiv, TheCoupledPurlinClassesMatchTheirGoldenRecords)
{
    const CRefPointer<CKoppelpfetteschicht> pSchicht = Schicht();
    SetzeGesetzt(pSchicht->GetKoppelpfetteDatensatz()->Ueberdeckung, 0.2);
    SetzeGesetzt(pSchicht->GetKoppelpfetteDatensatz()->VerlegeArt, 1);
    const CRefPointer<Datensatz_Koppelpfette> pDatensatz =
        WieGolden(*pSchicht->GetKoppelpfetteDatensatz(), "DatensatzKoppelpfette-v1.hex");
    ASSERT_TRUE(pDatensatz);
    EXPECT_DOUBLE_EQ(pDatensatz->Staerke.m_Value, 0.12);
    EXPECT_DOUBLE_EQ(pDatensatz->Ueberdeckung.m_Value, 0.2);
    EXPECT_EQ(pDatensatz->VerlegeArt.m_Value, 1);
    EXPECT_TRUE(pDatensatz->Eigenschaft3.IsUnset());

    const CRefPointer<CStossabstand> pAbstand = WieGolden(*Stoss()->GetStoss(1), "Stossabstand-v1.hex");
    ASSERT_TRUE(pAbstand);
    EXPECT_DOUBLE_EQ(pAbstand->GetOrt(), 1.8);
    EXPECT_EQ(pAbstand->m_Zustand.m_Value, CStossabstand::kBenutzerGesetzt);

    const CRefPointer<CKoppelpfette_Stoss> pStoss = WieGolden(*Stoss(), "KoppelpfetteStoss-v2.hex");
    ASSERT_TRUE(pStoss);
    ASSERT_EQ(pStoss->GetStossAnzahl(), 2);
    EXPECT_DOUBLE_EQ(pStoss->GetStoss(2)->m_Abstand.m_Value, 3.0);
    EXPECT_DOUBLE_EQ(pStoss->m_MaxLaenge.m_Value, 4.5);
    EXPECT_DOUBLE_EQ(pStoss->m_Stossversatz.m_Value, 0.05);
    EXPECT_EQ(pStoss->m_Lage.m_Value, 2);
    EXPECT_TRUE(pStoss->HatBenutzerStoesse());

    CKoppelpfette muster(pSchicht, FALSE);
    muster.SetBreite(0.10);
    SetzeGesetzt(muster.m_Bohrdurchmesser, 0.016);
    SetzeGesetzt(muster.m_Schalter1, 1);
    muster.SetVorlage(Stoss());
    const CRefPointer<CKoppelpfette> pMuster = WieGolden(muster, "Koppelpfette-v1.hex");
    ASSERT_TRUE(pMuster);
    EXPECT_EQ(pMuster->GetNameID(), static_cast<UINT>(IDS_KIND_LAP_JOINTED_PURLIN));
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.10);
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.12);
    EXPECT_DOUBLE_EQ(pMuster->m_Bohrdurchmesser.m_Value, 0.016);
    EXPECT_EQ(pMuster->m_Schalter1.m_Value, 1);
    ASSERT_NE(pMuster->GetVorlage(), nullptr);
    EXPECT_EQ(pMuster->GetVorlage()->GetStossAnzahl(), 2);

    // A division only refers to its layer, which a project's build-up holds: the layer a lone
    // record brings goes once read, so the division is not written again the same.
    const CRefPointer<CKoppelpfetteTeilung> pNeu(new CKoppelpfetteTeilung(pSchicht, nullptr, FALSE));
    SetzeGesetzt(pNeu->m_Teilungsart, CKoppelpfetteTeilung::kRestFirst);
    SetzeGesetzt(pNeu->m_RandTraufe, 0.3);
    SetzeGesetzt(pNeu->m_RandFirst, 0.2);
    const CRefPointer<CKoppelpfetteTeilung> pTeilung = WieGolden(*pNeu, "KoppelpfetteTeilung-v1.hex", false);
    ASSERT_TRUE(pTeilung);
    EXPECT_TRUE(pTeilung->GetKoppelpfette());
    EXPECT_EQ(pTeilung->m_Teilungsart.m_Value, CKoppelpfetteTeilung::kRestFirst);
    EXPECT_DOUBLE_EQ(pTeilung->m_RandTraufe.m_Value, 0.3);
    EXPECT_DOUBLE_EQ(pTeilung->m_RandFirst.m_Value, 0.2);
    EXPECT_EQ(pTeilung->GetModus(), 0) << "unlocked";
}

// A version 1 joint has no longest piece: every automatic place is a joint.
TEST_F(KoppelpfetteArchiv, AVersionOneJointIsReadWithoutTheLongestPiece)
{
    // Its typed values in the form of current project files.
    const CAktuelleProjektVersion version;
    const CRefPointer<CKoppelpfette_Stoss> pVorlage = Stoss();
    const Bytes v1 = AlteFassung<CKoppelpfette_Stoss, CStossBearbeitung>(
        1,
        [&](CArchive& ar)
        {
            ar << pVorlage->m_Stossversatz << pVorlage->m_Lage << pVorlage->m_StossArt;
            pVorlage->m_Stossabstaende.Serialize(ar);
        });
    const CRefPointer<CKoppelpfette_Stoss> pStoss = archiv_test::Load<CKoppelpfette_Stoss>(v1);
    ASSERT_TRUE(pStoss);
    EXPECT_TRUE(pStoss->m_MaxLaenge.IsUnset());
    EXPECT_DOUBLE_EQ(pStoss->m_Stossversatz.m_Value, 0.05);
    EXPECT_EQ(pStoss->GetStossAnzahl(), 2);
    archiv_fassung::JederAbschnittScheitert<CKoppelpfette_Stoss>(v1);
}

// Versions beyond the listed ones, a member in the place array and a layer of another kind in the
// division's layer slot are refused.
TEST_F(KoppelpfetteArchiv, OtherVersionsAndObjectsOfTheWrongClassAreRefused)
{
    const CAktuelleProjektVersion version;
    const int kSchema = CArchiveException::badSchema;
    const auto nichts = [](CArchive&) {};
    for (const WORD wVersion : {WORD(0), WORD(2)})
    {
        SCOPED_TRACE(wVersion);
        EXPECT_EQ(Ursache<CStossabstand>(AlteFassung<CStossabstand, CRefObject>(wVersion, nichts)), kSchema);
        EXPECT_EQ(Ursache<CKoppelpfette>(AlteFassung<CKoppelpfette, CHolzMuster>(wVersion, nichts)), kSchema);
        EXPECT_EQ(
            Ursache<CKoppelpfetteTeilung>(AlteFassung<CKoppelpfetteTeilung, CTeilung>(wVersion, nichts)),
            kSchema);
        EXPECT_EQ(Ursache<Datensatz_Koppelpfette>(
                      AlteFassung<Datensatz_Koppelpfette, Datensatz_Schicht>(wVersion, nichts)),
                  kSchema);
    }
    for (const WORD wVersion : {WORD(0), WORD(3)})
        EXPECT_EQ(Ursache<CKoppelpfette_Stoss>(
                      AlteFassung<CKoppelpfette_Stoss, CStossBearbeitung>(wVersion, nichts)),
                  kSchema)
            << wVersion;

    const CRefPointer<CHolz> pHolz(new CHolz);
    EXPECT_EQ(Ursache<CKoppelpfette_Stoss>(AlteFassung<CKoppelpfette_Stoss, CStossBearbeitung>(
                  2,
                  [&](CArchive& ar)
                  {
                      ar << Double(4.5) << Double(0.0) << Int(1) << Int(1);
                      CRefObjectArray<CHolz> falsch(1);
                      falsch.Add(pHolz);
                      falsch.Serialize(ar);
                  })),
              CArchiveException::badClass)
        << "a member in the place array";
    const CRefPointer<CKonterlattungschicht> pKonter(new CKonterlattungschicht);
    EXPECT_EQ(Ursache<CKoppelpfetteTeilung>(AlteFassung<CKoppelpfetteTeilung, CTeilung>(
                  1, [&](CArchive& ar) { ar.WriteObject(pKonter); })),
              CArchiveException::badClass);
}
} // namespace koppelpfette_archiv_test
