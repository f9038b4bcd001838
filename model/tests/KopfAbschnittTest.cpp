// The head section: the segment angles each code gives (a plumb cut of the first length, then one
// square to the slope), the extent entered in place of an angle and refused when no angle has it,
// the second segment ending on the rafter's top line, the planes and the cut into a member's start,
// the dialog's confirmation (none deletes, both split into an eaves and a ridge section) and the
// stored form.
#include "model/machining/KopfAbschnitt.h"

#include "geometry/Kante.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/NotierendeLoeschDienste.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kopf_abschnitt_test
{
// One half turn in radians; the angles handed to the section and read back from it are in radians.
constexpr double kPi = std::numbers::pi;
// The slope the tests share, 40 degrees or about 0.698. It is neither 0 nor 45 degrees, so a
// mixed-up sine and cosine would show in the expected values.
constexpr double kAlpha = 40.0 * kPi / 180.0;

// Base of the section's tests. Members come from Sparren and are also entered in m_hoelzer; tests
// that only compute angles or stored values need no member.
class KopfAbschnitt : public ProjektSpeicherTest
{
protected:
    // A member along y, 0.1 wide and 0.2 high, from y = 0 to 4.
    CRefPointer<CHolz> Sparren()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        // Length direction and upward direction. The third one is z × x = (-1, 0, 0), which
        // completes a right-handed frame.
        const CPunkt x(0, 1, 0), z(0, 0, 1);
        pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{CPunkt(0, 0, 0), CPunkt(0.1, 4, 0.2)}});
        // The faces get their kinds in the same frame the member was given. With another frame the
        // face at y = 0 would not count as the start head, which the cutting test looks for.
        BestimmeArten(*pKoerper, x, z.Kreuzprodukt(x), z);
        pHolz->SetKoerper(pKoerper);
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    CRefObjectArray<CHolz> m_hoelzer{1};
};

TEST_F(KopfAbschnitt, CodeSevenCutsPlumbOverTheFirstLengthThenSquareToTheSlope)
{
    // No members are needed here: slope, cut height and the edge are all passed in as arguments.
    const CRefPointer<CKopfAbschnitt> pAbschnitt(new CKopfAbschnitt(std::vector<CBearbeitetesHolz*>{}));
    pAbschnitt->SetFlaechenArt(CHolzFlaeche::kAnfangsKopf);
    pAbschnitt->GetTraufAbschnitt().m_Value = 7;
    SetzeGesetzt(pAbschnitt->GetAbschnittslaenge(0), 0.05);
    // The slope is 40 degrees and the height 0.2. The expected angles are -90 degrees for the
    // plumb part and 40 - 90 = -50 degrees for the part square to the slope.
    ASSERT_TRUE(pAbschnitt->BerechneAbschnitt(CKopfAbschnitt::kTraufe, kAlpha, kPi / 2.0, 0.2));
    EXPECT_NEAR(pAbschnitt->GetAbschnittswinkel(0).m_Value, -kPi / 2.0, 1e-12);
    EXPECT_NEAR(pAbschnitt->GetAbschnittswinkel(1).m_Value, kAlpha - kPi / 2.0, 1e-12);

    // The profile runs along x (the carrier's direction −π/2 plus a quarter turn) from an edge along y.
    const CKante kante(CPunkt(0, 0, 0.2), CPunkt(0, 1, 0.2));
    // One plane for each segment, in the order of the profile. The first passes through the edge
    // at height 0.2, the second through the point where the first segment ends, 0.2 - 0.05 = 0.15.
    const std::vector<CEbene> ebenen = pAbschnitt->BerechneAbschnittsEbenen(-kPi / 2.0, kante);
    ASSERT_EQ(ebenen.size(), 2u);
    // The absolute value leaves open which way the normal points; only the plane's position and
    // tilt are checked.
    EXPECT_NEAR(std::fabs(ebenen[0].GetNormale().x), 1.0, 1e-12) << "plumb";
    EXPECT_NEAR(ebenen[0].Abstand(CPunkt(0, 0, 0.2)), 0.0, 1e-12);
    // Unit vector up the slope, about (0.766, 0, 0.643). A segment at -50 degrees runs along
    // (0.643, 0, -0.766), so their product is 0 and this vector is the plane's normal.
    const CPunkt gefaelle(std::cos(kAlpha), 0, std::sin(kAlpha));
    EXPECT_NEAR(std::fabs(ebenen[1].GetNormale().Skalarprodukt(gefaelle)), 1.0, 1e-12)
        << "square to the slope";
    EXPECT_NEAR(ebenen[1].Abstand(CPunkt(0, 0, 0.15)), 0.0, 1e-12) << "from the end of the plumb 0.05";
}

TEST_F(KopfAbschnitt, AnEnteredExtentGivesTheAngleUnlessNoAngleHasIt)
{
    // The angle is asin(extent / length) - π/2. 0.03 / 0.05 = 0.6 gives about -0.927; 0.06 / 0.05
    // = 1.2 has no arcsine; length 0 has no quotient; -0.05 / 0.05 = -1 is the limit and still
    // counts, giving -π.
    const struct
    {
        double dLaenge, dAusladung;
        bool bGueltig;
    } faelle[] = {{0.05, 0.03, true}, {0.05, 0.06, false}, {0.0, 0.03, false}, {0.05, -0.05, true}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dAusladung);
        CKopfAbschnitt abschnitt;
        abschnitt.GetTraufAbschnitt().m_Value = 16;
        SetzeGesetzt(abschnitt.GetAbschnittslaenge(0), fall.dLaenge);
        abschnitt.GetAusladung(0).m_Value = fall.dAusladung;
        // The entered status makes the extent the given value, from which the angle follows.
        abschnitt.GetAusladung(0).m_Status = CBasisWert::kEntered;
        // A start value that none of the valid cases yields, so a refused extent can be seen to
        // leave the angle untouched.
        abschnitt.GetAbschnittswinkel(0).SetBogenmass(0.25);
        EXPECT_EQ(abschnitt.BerechneAbschnitt(CKopfAbschnitt::kTraufe, kAlpha, kPi / 2.0, 0.2) != FALSE,
                  fall.bGueltig);
        const double dErwartet =
            fall.bGueltig ? std::asin(fall.dAusladung / fall.dLaenge) - kPi / 2.0 : 0.25; // else kept
        EXPECT_NEAR(abschnitt.GetAbschnittswinkel(0).m_Value, dErwartet, 1e-12);
    }
}

// Notes the messages the dialog's values show.
class CNotierendeDialogUmgebung : public CDialogUmgebung
{
public:
    // Answers 1 (IDOK) at once, so no box waits for a user. The text is copied into a CString and
    // stays readable after the call.
    int ShowMessage(LPCTSTR lpszText, UINT, UINT) override
    {
        meldungen.emplace_back(lpszText);
        return 1;
    }
    std::vector<CString> meldungen;

private:
    // Declared after the list of messages, so it is set up last and released first: while the
    // environment is installed, the list exists.
    CScopedInstall<CDialogUmgebung> m_Install{this};
};

TEST_F(KopfAbschnitt, TheDialogRefusesAnExtentWithoutAngleAndKeepsThePreviousValues)
{
    // The message is searched for its English words further down, so the English texts must be
    // loaded before it is shown.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CNotierendeDialogUmgebung umgebung;
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CKopfAbschnitt> pAbschnitt(new CKopfAbschnitt(std::vector<CBearbeitetesHolz*>{pHolz}));
    pAbschnitt->GetTraufAbschnitt().m_Value = 16;
    SetzeGesetzt(pAbschnitt->GetAbschnittslaenge(0), 0.05);
    // A reference to the section's own value: the test writes the input here and sees here whether
    // it was put back.
    Double& ausladung = pAbschnitt->GetAusladung(0);
    ausladung.m_Status = CBasisWert::kEntered;
    // The order matters: 0.03 is accepted first and becomes the previous value that the refused
    // 0.08 (0.08 / 0.05 = 1.6) must fall back to.
    for (const auto& [dWert, bAngenommen] : {std::pair{0.03, true}, std::pair{0.08, false}})
    {
        SCOPED_TRACE(dWert);
        ausladung.m_Value = dWert;
        int nErgebnis = 0;
        // The return value is true for both inputs; acceptance is told by nErgebnis, which is
        // negative when the input is refused.
        EXPECT_TRUE(pAbschnitt->OnUpdateDataItemEx(IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1, 0, 0, nErgebnis));
        EXPECT_EQ(nErgebnis >= 0, bAngenommen);
        // The messages add up over both passes: none after the first, one after the second.
        EXPECT_EQ(umgebung.meldungen.size(), bAngenommen ? 0u : 1u);
        EXPECT_NEAR(ausladung.m_Value, 0.03, 1e-12) << "the previous extent stays";
        EXPECT_NEAR(pAbschnitt->GetAbschnittswinkel(0).m_Value, std::asin(0.6) - kPi / 2.0, 1e-12);
    }
    // Stops the test if there is no message, since front() on an empty vector is undefined.
    ASSERT_EQ(umgebung.meldungen.size(), 1u);
    EXPECT_NE(umgebung.meldungen.front().Find("Extent of the first segment"), -1)
        << umgebung.meldungen.front();
}

TEST_F(KopfAbschnitt, TheSecondSegmentEndsOnTheTopLine)
{
    // Code 8: plumb 0.05, then the entered second angle, level, to the top line.
    CKopfAbschnitt abschnitt;
    abschnitt.GetTraufAbschnitt().m_Value = 8;
    SetzeGesetzt(abschnitt.GetAbschnittslaenge(0), 0.05);
    abschnitt.GetAbschnittswinkel(1).SetBogenmass(0.0);
    abschnitt.GetAbschnittswinkel(1).m_Status = CBasisWert::kEntered;
    ASSERT_TRUE(abschnitt.BerechneAbschnitt(CKopfAbschnitt::kTraufe, kAlpha, kPi / 2.0, 0.2));
    // The top line: through H = 0.2 at α − π/2, along α; at y = −0.05 it lies at x below.
    const CPunkt q(0.2 * std::sin(kAlpha), -0.2 * std::cos(kAlpha), 0);
    // With 40 degrees q is about (0.129, -0.153), so x is 0.129 + 0.103 / 0.839, about 0.252. The
    // plumb part stays at x = 0 and the second is level, so its extent and its length are both
    // this x.
    const double x = q.x + (-0.05 - q.y) / std::tan(kAlpha);
    EXPECT_NEAR(abschnitt.GetAusladung(1).m_Value, x, 1e-12);
    EXPECT_NEAR(abschnitt.GetAbschnittslaenge(1).m_Value, std::fabs(x), 1e-12);

    // A second angle along the top line meets it nowhere: no second segment.
    abschnitt.GetAbschnittswinkel(1).SetBogenmass(kAlpha);
    abschnitt.GetAbschnittswinkel(1).m_Status = CBasisWert::kEntered;
    // Parallel lines are no failure: the calculation still succeeds and reports the missing
    // segment by a length of exactly 0.
    ASSERT_TRUE(abschnitt.BerechneAbschnitt(CKopfAbschnitt::kTraufe, kAlpha, kPi / 2.0, 0.2));
    EXPECT_EQ(abschnitt.GetAbschnittslaenge(1).m_Value, 0.0);
}

TEST_F(KopfAbschnitt, ThePlanesCutTheStartHeadOfTheMember)
{
    const CRefPointer<CHolz> pHolz = Sparren();
    const CRefPointer<CKopfAbschnitt> pAbschnitt(new CKopfAbschnitt(std::vector<CBearbeitetesHolz*>{pHolz}));
    // Must be asked before SetFlaechenArt, because the refusal rests on the end not being chosen.
    EXPECT_FALSE(pAbschnitt->ModifyKoerper(pHolz)) << "no end yet";
    pAbschnitt->SetFlaechenArt(CHolzFlaeche::kAnfangsKopf);
    pAbschnitt->GetTraufAbschnitt().m_Value = 7;
    SetzeGesetzt(pAbschnitt->GetAbschnittslaenge(0), 0.05);
    ASSERT_TRUE(pAbschnitt->BerechneAbschnitt(CKopfAbschnitt::kTraufe, kAlpha, kPi / 2.0, 0.2));
    ASSERT_TRUE(pAbschnitt->ModifyKoerper(pHolz));
    // The box began with one start face; the second one shows that the lower plane cut too.
    EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), CHolzFlaeche::kAnfangsKopf), 2) << "plumb, then square";
    double dMin = 0.0, dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*pHolz->GetKoerper(), CPunkt(0, 1, 0), dMin, dMax));
    // The plumb plane lies in the head the box already had, so the length stays 0 to 4 and cannot
    // by itself show that a cut was made.
    EXPECT_NEAR(dMin, 0.0, 1e-9) << "the plumb cut through the top edge";
    EXPECT_NEAR(dMax, 4.0, 1e-9);
}

// The sheet as the section's dialog ends it: the picks it drops and the command it starts again.
class CNotierteBlattUmgebung : public CBearbeitungsUmgebung
{
public:
    // Both lists are appended to, never replaced. The tests compare them whole, so a second call
    // or an additional pick would fail them.
    void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart) override
    {
        m_Selektionen.insert(m_Selektionen.end(), selektionen);
        m_Befehle.push_back(nNeustart);
    }
    std::vector<UINT> m_Selektionen;
    std::vector<UINT> m_Befehle;
    CScopedInstall<CBearbeitungsUmgebung> m_Install{this};
};

TEST_F(KopfAbschnitt, ConfirmingSetsTheEndsSplitsBothAndDeletesNone)
{
    // Both members serve all four cases, so their machinings are counted afresh in each case and
    // not against a fixed number.
    const CRefPointer<CHolz> a = Sparren(), b = Sparren();
    const struct
    {
        // Code 19 stands for no section at that end. Eaves only expects kind 5, ridge only 6; with
        // both, the section itself becomes 5 and a second one is added; with neither, the kind is
        // 0 and one deletion is noted.
        int nTraufe, nFirst;
        int nArt;
        bool bKopie;
    } faelle[] = {{7, 19, 5, false}, {19, 3, 6, false}, {7, 3, 5, true}, {19, 19, 0, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nTraufe * 100 + fall.nFirst);
        // Made anew for each case, so the notes checked below come from this case's confirmation
        // alone.
        CNotierendeLoeschDienste loeschen;
        CNotierteBlattUmgebung blatt;
        const CRefPointer<CKopfAbschnitt> pAbschnitt(
            new CKopfAbschnitt(std::vector<CBearbeitetesHolz*>{a, b}));
        EXPECT_EQ(pAbschnitt->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{b, a})) << "the last first";
        pAbschnitt->GetTraufAbschnitt().m_Value = fall.nTraufe;
        pAbschnitt->GetFirstAbschnitt().m_Value = fall.nFirst;
        // A value beyond the two codes, to show that a split also hands on the lengths.
        SetzeGesetzt(pAbschnitt->GetAbschnittslaenge(2), 0.07);
        // Taken after the section is built, so only what EndData changes is counted.
        const int nVorher = a->GetBearbeitungen().GetCount();
        EXPECT_EQ(pAbschnitt->EndData(0, nullptr), 0);
        EXPECT_EQ(pAbschnitt->GetFlaechenArt(), fall.nArt);
        EXPECT_EQ(loeschen.geloescht.size(), fall.nArt == 0 ? 1u : 0u);
        EXPECT_EQ(blatt.m_Selektionen, std::vector<UINT>{IDS_HE_ABSCHNITT_WAHL});
        EXPECT_EQ(blatt.m_Befehle, std::vector<UINT>{ID_EINZELHOLZ_SCHNITTE}) << "the pick starts again";
        // Must hold before the tail is read, as it proves that the split appended an entry. When
        // both codes are 19 the count stays too, and the deletion shows only in loeschen.
        ASSERT_EQ(a->GetBearbeitungen().GetCount(), nVorher + (fall.bKopie ? 1 : 0));
        if (!fall.bKopie)
            continue;
        // The list entry is first taken as the base type; dynamic_cast then checks that it really
        // is a head section and gives null if not.
        auto* pFirst =
            dynamic_cast<CKopfAbschnitt*>(static_cast<CBaseBearbeitung*>(*a->GetBearbeitungen().GetTail()));
        ASSERT_NE(pFirst, nullptr);
        EXPECT_EQ(pFirst->GetFlaechenArt(), CHolzFlaeche::kEndKopf);
        EXPECT_EQ(pFirst->GetHoelzer(), pAbschnitt->GetHoelzer());
        // The new section keeps both codes, 7 and 3; what tells it from the first one is its kind.
        EXPECT_EQ(pFirst->GetTraufAbschnitt().m_Value, 7);
        EXPECT_EQ(pFirst->GetFirstAbschnitt().m_Value, 3);
        EXPECT_EQ(pFirst->GetAbschnittslaenge(2).m_Value, 0.07);
    }
}

TEST_F(KopfAbschnitt, CancellingDropsTheSheetsPicksAndStartsNothing)
{
    CNotierteBlattUmgebung blatt;
    CKopfAbschnitt abschnitt;
    EXPECT_EQ(abschnitt.DOnRollBack(0, nullptr), 0);
    EXPECT_EQ(blatt.m_Selektionen, std::vector<UINT>{IDS_HE_ABSCHNITT_WAHL});
    // Exactly one call with command 0, which differs from no call at all: the picks still have to
    // be dropped.
    EXPECT_EQ(blatt.m_Befehle, std::vector<UINT>{0u});
}

TEST_F(KopfAbschnitt, TheTextNamesIt)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CString text;
    // The name needs no member; null is accepted here.
    EXPECT_TRUE(CKopfAbschnitt().GetText(text, nullptr));
    EXPECT_STREQ(text, "Head section");
}

TEST_F(KopfAbschnitt, TheRecordIsItsGoldenRecordAndOlderAndOtherVersionsAreHandled)
{
    // The counters are set back before the section is made, so the record does not depend on
    // machinings made earlier in the same run.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CKopfAbschnitt abschnitt;
    abschnitt.SetFlaechenArt(CHolzFlaeche::kEndKopf);
    abschnitt.GetFirstAbschnitt().m_Value = 18;
    SetzeGesetzt(abschnitt.GetAbschnittslaenge(2), 0.05);
    abschnitt.GetAbschnittswinkel(2).SetBogenmass(-kPi / 2.0);
    SetzeGesetzt(abschnitt.GetAusladung(3), 0.125);
    const CRefPointer<CKopfAbschnitt> pGelesen = golden_satz::WieGolden(abschnitt, "KopfAbschnitt-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetFlaechenArt(), CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pGelesen->GetFirstAbschnitt().m_Value, 18);
    // Never set above, so this is the value a new section starts with.
    EXPECT_EQ(pGelesen->GetTraufAbschnitt().m_Value, 19);
    EXPECT_NEAR(pGelesen->GetAbschnittswinkel(2).m_Value, -kPi / 2.0, 1e-12);
    EXPECT_EQ(pGelesen->GetAusladung(3).m_Value, 0.125);

    using archiv_fassung::AlteFassung;
    // Writes the base part and nothing after it. Reading must not expect more, and the section
    // keeps its starting values.
    const CRefPointer<CKopfAbschnitt> pEins =
        archiv_test::Load<CKopfAbschnitt>(AlteFassung<CKopfAbschnitt, CBaseBearbeitung>(1, [](CArchive&) {}));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->GetTraufAbschnitt().m_Value, 19) << "no fields of its own";
    // The numbers just below and just above the versions that can be read, 1 and 2.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CKopfAbschnitt>(
                      AlteFassung<CKopfAbschnitt, CBaseBearbeitung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

} // namespace kopf_abschnitt_test
