// The planing: a planing placed by hand builds the planed parts of the chosen side faces over its
// length from its head; the calculator finds where a roof member runs under boarding, keeps the two
// ends around the largest unplaned gap, makes the automatic planings with their allowance and
// answers the planed length with the machine records.
#include "model/members/Hobeln.h"
#include "core/ProgramExceptions.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/NotierteMeldungen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

namespace hobeln_test
{
// The least and greatest x of the planing body.
std::pair<double, double> LaengsAusdehnung(const CHolzMultiPlane& koerper)
{
    // Both start at 0 because a failed measurement is noted and the function still returns.
    // ASSERT_TRUE can't be used here, as it needs a function that returns void.
    double dMin = 0.0, dMax = 0.0;
    EXPECT_TRUE(GetKoerperAusdehnung(koerper, CPunkt(1, 0, 0), dMin, dMax));
    return {dMin, dMax};
}

// Walks the member's machinings in list order and keeps the planings; KindCast gives null for
// another kind. Automatic planings are found too, as they pass for this type. The pointers are
// borrowed, so the member has to outlive the result.
std::vector<CHobel_Bearbeitung*> Hobelungen(const CHolz& holz)
{
    std::vector<CHobel_Bearbeitung*> hobel;
    for (POSITION position = holz.GetBearbeitungen().GetHeadPosition(); position;)
        if (auto* pHobel = KindCast<CHobel_Bearbeitung>(
                static_cast<CBaseBearbeitung*>(*holz.GetBearbeitungen().GetNext(position))))
            hobel.push_back(pHobel);
    return hobel;
}

// Sets up one roof plane, m_traeger, and the global settings that rule planing. Dachholz puts a
// member on that plane and Schalung lays boarding over it; the calculator then compares the two
// along the member's x axis. Settings are changed directly in m_einstellungen, which is what the
// calculator reads, so a test can switch the mode halfway through.
class Hobeln : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // The pair means "plane where there is boarding". m_Schalung_1 = 1 would plane the entire
        // roof, and 0 in both would plane nothing.
        m_einstellungen.m_Settings.m_Schalung_1 = 0;
        m_einstellungen.m_Settings.m_Schalung_2 = 1;
        // Allowances added at the inner end of a planed stretch, 0.2 for purlins and 0.1 for
        // rafters. They differ so that a result shows which one was used.
        m_einstellungen.m_Settings.m_Hobeln_1 = 0.2;
        m_einstellungen.m_Settings.m_Hobeln_2 = 0.1;
        m_traeger->SetArt(0, CTraegerFlaeche::kArtDach);
    }

    // A member of the kind with the pattern along x from 0 to the length, on the roof plane; its
    // cross-section record is planeable unless told otherwise.
    CRefPointer<CHolz> Dachholz(UINT nArt, double dLaenge, CHolzMuster* pMuster = nullptr,
                                bool bHobelbar = true)
    {
        // The reference takes over a pattern passed in, so give each call a freshly made one.
        // Without one the member gets a rafter's pattern.
        CRefPointer<CHolzMuster> muster(pMuster ? pMuster : new CSparren);
        Datensatz_Querschnitt& satz = *muster->GetDimension()->Querschnitt;
        // The material decides whether the record is planeable, 1 or 2; the form type is the same
        // for both.
        satz.m_iWerkstoff = bHobelbar ? 1 : 2;
        satz.m_iFormtyp = Int(1);
        return HolzMit(HolzPosition(nArt, muster, m_traeger), Balken(dLaenge));
    }
    // Boarding over the roof plane from x = -1 to the end, level above the members.
    void Schalung(double dBis) { m_traeger->GetSchalungsFlaechen()->Add(Rechteck(-1, -1, dBis, 1, 0.5)); }

    SettingsFixture m_einstellungen;
    // Holds the address of the settings above and so has to be declared after them: members are
    // destroyed in reverse order, and the installation ends before the settings do.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_install{&m_einstellungen.m_Settings};
    CRefPointer<CTraegerFlaeche> m_traeger{new CTraegerFlaeche};
    ScopedLanguageLibrary m_sprache{"SpracheE.DLL"};
    CAktuelleProjektVersion m_version;
};

TEST_F(Hobeln, BothHeadsOfOneMemberGetAPlaningEachFromItsHead)
{
    const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0));
    const CRefPointer<CHobel_Bearbeitung> pHobel(
        new CHobel_Bearbeitung({{holz, CHolzFlaeche::kAnfangsKopf}, {holz, CHolzFlaeche::kEndKopf}}, TRUE));
    // The length is set on the one object the dialog edits. EndData makes the planing for the
    // second head and passes the value on, so the list must be read after it.
    pHobel->m_Laenge = Double(1.0);
    pHobel->EndData(0, nullptr);
    const std::vector<CHobel_Bearbeitung*> hobel = Hobelungen(*holz);
    ASSERT_EQ(hobel.size(), 2u);
    // On a member of 4 m, 1 m from the start head covers 0 to 1, and 1 m from the end head covers
    // 4 - 1 = 3 to 4.
    const struct
    {
        int nKopf;
        double dVon, dBis;
    } faelle[] = {{CHolzFlaeche::kAnfangsKopf, 0.0, 1.0}, {CHolzFlaeche::kEndKopf, 3.0, 4.0}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(faelle[i].nKopf);
        CHobel_Bearbeitung& planung = *hobel[i];
        EXPECT_EQ(planung.m_KopfFlaeche.m_Value, faelle[i].nKopf);
        EXPECT_DOUBLE_EQ(planung.m_Laenge.m_Value, 1.0) << "the copy takes the dialog's values";
        // The body comes into being with this call, so measure it and look for it in the member's
        // list only afterwards.
        EXPECT_TRUE(planung.ModifyKoerper(holz));
        const CHolzMultiPlane& koerper = *planung.GetHobelKoerper();
        const auto [dVon, dBis] = LaengsAusdehnung(koerper);
        EXPECT_NEAR(dVon, faelle[i].dVon, 1e-9);
        EXPECT_NEAR(dBis, faelle[i].dBis, 1e-9);
        // Sides 2, 3 and 4 by default, the top not.
        EXPECT_EQ(FlaechenDerArt(koerper, CHolzFlaeche::kOben), 0);
        for (const int nArt : {CHolzFlaeche::kMinusY, CHolzFlaeche::kUnten, CHolzFlaeche::kPlusY})
            EXPECT_EQ(FlaechenDerArt(koerper, nArt), 1) << nArt;
        EXPECT_TRUE(holz->GetHobel().Contains(planung.GetHobelKoerper()));
    }
    CString text;
    EXPECT_TRUE(hobel[0]->GetText(text, holz));
    EXPECT_EQ(text, CString("Plane (machine)"));
}

TEST_F(Hobeln, OkRefusesALengthNotAboveZeroAndAPlaningOfNoFaceUnlessTheWholeMemberIsPlaned)
{
    CNotierteMeldungen meldungen;
    // Routes the dialog's messages into the recorder for the length of this test, so a refusal can
    // be read as text.
    const CScopedInstall<CDialogUmgebung> install(&meldungen);
    // The fourth case has neither a length nor a face and still passes: planing the whole member
    // needs neither. With nGanz at 0, each of the two gaps is refused with its own message.
    const struct
    {
        const char* pszFall;
        Double laenge;
        bool bSeiten;
        int nGanz;
        const char* pszMeldung;
    } faelle[] = {
        {"empty length", Double(), true, 0, "Length from timber end: please enter a value."},
        {"negative length", Double(-0.5), true, 0, "Length from timber end: the value must be above zero."},
        {"no face", Double(1.0), false, 0,
         "Plane (machine): choose at least one face to plane, or the whole timber."},
        {"the whole member", Double(), false, 1, nullptr},
        {"a usable planing", Double(1.0), true, 0, nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        meldungen.m_Meldungen.clear();
        const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0));
        const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung(
            {{holz, CHolzFlaeche::kAnfangsKopf}, {holz, CHolzFlaeche::kEndKopf}}, TRUE));
        pHobel->m_Laenge = fall.laenge;
        if (!fall.bSeiten)
            for (Int* pSeite : {&pHobel->m_Seite1, &pHobel->m_Seite2, &pHobel->m_Seite3, &pHobel->m_Seite4})
                SetzeGesetzt(*pSeite, 0);
        SetzeGesetzt(pHobel->m_GanzHobeln, fall.nGanz);
        if (!fall.pszMeldung)
        {
            EXPECT_EQ(pHobel->EndData(0, nullptr), 0);
            EXPECT_TRUE(meldungen.m_Meldungen.empty());
            EXPECT_EQ(Hobelungen(*holz).size(), 2u) << "the second head gets its planing";
            continue;
        }
        EXPECT_NE(pHobel->EndData(0, nullptr), 0);
        EXPECT_EQ(meldungen.m_Meldungen, std::vector<CString>{fall.pszMeldung});
        // The one planing left is that of the first head, which exists from construction on. A
        // refused OK neither removes it nor adds another.
        EXPECT_EQ(Hobelungen(*holz).size(), 1u) << "the second head gets none";
    }
}

TEST_F(Hobeln, ACancelledPlaningLeavesTheMemberAndTheProject)
{
    const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0));
    const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung(
        {{holz, CHolzFlaeche::kAnfangsKopf}, {holz, CHolzFlaeche::kEndKopf}}, TRUE));
    // The planing joins the member as soon as it is made, before any OK. Cancel therefore has
    // something to undo, in the member's list and in the project store.
    ASSERT_EQ(Hobelungen(*holz).size(), 1u);
    EXPECT_FALSE(pHobel->DOnRollBack(0, nullptr));
    EXPECT_TRUE(Hobelungen(*holz).empty());
    EXPECT_FALSE(pHobel->IsInDataBase());
}

TEST_F(Hobeln, TheSwitchesAndTheLengthDecideWhatIsPlaned)
{
    const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203), Balken(4.0));
    const CRefPointer<CHobel_Bearbeitung> pHobel(
        new CHobel_Bearbeitung({{holz, CHolzFlaeche::kEndKopf}}, FALSE));
    // All switches off: an empty body, still linked.
    for (Int* pSchalter : {&pHobel->m_Seite1, &pHobel->m_Seite2, &pHobel->m_Seite3, &pHobel->m_Seite4})
        *pSchalter = Int(0);
    pHobel->m_Laenge = Double(1.0);
    EXPECT_TRUE(pHobel->ModifyKoerper(holz));
    // With no side chosen there is no face to plane, but the call still succeeds and links the
    // empty body, so callers must expect a body without faces.
    EXPECT_EQ(pHobel->GetHobelKoerper()->GetAnzahlFlaechen(), 0);
    EXPECT_TRUE(holz->GetHobel().Contains(pHobel->GetHobelKoerper()));
    // A length beyond the member: the whole side faces, the old body's link gone.
    pHobel->m_Seite1 = Int(1);
    // Measured from the end head at 4, a length of 5 would reach x = -1; the planing stops at the
    // member's start and covers 0 to 4.
    pHobel->m_Laenge = Double(5.0);
    EXPECT_TRUE(pHobel->ModifyKoerper(holz));
    const auto [dVon, dBis] = LaengsAusdehnung(*pHobel->GetHobelKoerper());
    EXPECT_NEAR(dVon, 0.0, 1e-9);
    EXPECT_NEAR(dBis, 4.0, 1e-9);
    EXPECT_EQ(FlaechenDerArt(*pHobel->GetHobelKoerper(), CHolzFlaeche::kOben), 1);
    // A rebuilt planing replaces its body: a second entry here would mean that the one from the
    // first call was still linked.
    EXPECT_EQ(holz->GetHobel().GetSize(), 1);
}

TEST_F(Hobeln, BehalteEndenKeepsTheEndsAroundTheLargestGap)
{
    // The stretches before and after the largest gap are each filled up to their end of the 6 m
    // member. {0.5, 1.5} and {2.0, 2.5} leave gaps of 0.5, 0.5 and 3.5; the last is the largest,
    // so all before it becomes 0 to 2.5. For {2.0, 4.0} both gaps are 2 and the first stays open,
    // which gives 2 to 6.
    const struct
    {
        const char* pszFall;
        CHobelIntervalle vorher;
        CHobelIntervalle nachher;
    } faelle[] = {
        {"largest gap after the last", {{0.5, 1.5}, {2.0, 2.5}}, {{0.0, 2.5}}},
        {"largest gap before the first", {{3.0, 4.0}, {5.0, 5.5}}, {{3.0, 6.0}}},
        {"largest gap between", {{0.0, 1.0}, {4.0, 5.0}}, {{0.0, 1.0}, {4.0, 6.0}}},
        {"the first of equal gaps", {{2.0, 4.0}}, {{2.0, 6.0}}},
        {"no gap", {{0.0, 6.0}}, {{0.0, 6.0}}},
        {"none", {}, {}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // BehalteEnden changes the list in place, so it works on a copy and the table keeps its
        // input.
        CHobelIntervalle intervalle = fall.vorher;
        CHobeln::BehalteEnden(intervalle, 6.0);
        ASSERT_EQ(intervalle.size(), fall.nachher.size());
        for (std::size_t i = 0; i < intervalle.size(); ++i)
        {
            EXPECT_NEAR(intervalle[i].dVon, fall.nachher[i].dVon, 1e-12);
            EXPECT_NEAR(intervalle[i].dBis, fall.nachher[i].dBis, 1e-12);
        }
    }
}

TEST_F(Hobeln, OverlappingIntervalsMergeTouchingOnesStay)
{
    // The list isn't sorted: 0.5 to 2.5 comes after 2.0 to 3.0 and bridges the first two into 0 to
    // 3. The last one begins exactly at 3 and shares no length with it, so it stays separate.
    CHobelIntervalle intervalle{{0.0, 1.0}, {2.0, 3.0}, {0.5, 2.5}, {3.0, 4.0}};
    CHobeln::VereinigeIntervalle(intervalle);
    ASSERT_EQ(intervalle.size(), 2u);
    EXPECT_DOUBLE_EQ(intervalle[0].dVon, 0.0);
    EXPECT_DOUBLE_EQ(intervalle[0].dBis, 3.0);
    EXPECT_DOUBLE_EQ(intervalle[1].dVon, 3.0);
}

TEST_F(Hobeln, ARafterUnderTheOverhangsBoardingGetsOnePlaningFromItsStartHead)
{
    // The boarding covers x from -1 to 2.5. The rafter starts at 0, so 0 to 2.5 lies under it, and
    // the allowance of 0.1 at the inner end makes 2.6.
    Schalung(2.5);
    const CRefPointer<CHolz> sparren = Dachholz(1203, 6.0);
    CHobeln hobeln;
    hobeln.ErzeugeHobelBearbeitungen(sparren);
    const std::vector<CHobel_Bearbeitung*> hobel = Hobelungen(*sparren);
    ASSERT_EQ(hobel.size(), 1u);
    auto* pAuto = KindCast<CHobel_AutoBearbeitung>(hobel.front());
    ASSERT_NE(pAuto, nullptr);
    EXPECT_FALSE(pAuto->IstUserBearbeitung());
    EXPECT_NEAR(pAuto->m_Anfang.m_Value, 0.0, 1e-9);
    EXPECT_NEAR(pAuto->m_Laenge.m_Value, 2.6, 1e-9) << "the rafters' allowance at the inner end";
    EXPECT_TRUE(pAuto->ModifyKoerper(sparren));
    // The head isn't set by the calculator's caller; it follows from where the stretch lies. One
    // that begins at 0 is measured from the start head.
    EXPECT_EQ(pAuto->m_KopfFlaeche.m_Value, CHolzFlaeche::kAnfangsKopf);
    const auto [dVon, dBis] = LaengsAusdehnung(*pAuto->GetHobelKoerper());
    EXPECT_NEAR(dVon, 0.0, 1e-9);
    EXPECT_NEAR(dBis, 2.6, 1e-9);
    CString text;
    EXPECT_TRUE(pAuto->GetText(text, sparren));
    EXPECT_EQ(text, CString("Automatic planing"));
}

TEST_F(Hobeln, AStretchAtTheFarEndIsMeasuredFromTheEndHeadWithThePurlinsAllowance)
{
    // Boarding from 4 to 7 over a member that ends at 6 covers 4 to 6. The purlins' allowance of
    // 0.2 goes to the inner end, here the lower one: 3.8 to 6, or 2.2 long.
    m_traeger->GetSchalungsFlaechen()->Add(Rechteck(4.0, -1, 7, 1, 0.5));
    CHobeln hobeln;
    const CRefPointer<CHolz> pfette = Dachholz(40006, 6.0, new CPfette);
    hobeln.ErzeugeHobelBearbeitungen(pfette);
    const std::vector<CHobel_Bearbeitung*> hobel = Hobelungen(*pfette);
    ASSERT_EQ(hobel.size(), 1u);
    auto* pAuto = KindCast<CHobel_AutoBearbeitung>(hobel.front());
    EXPECT_NEAR(pAuto->m_Anfang.m_Value, 3.8, 1e-9);
    EXPECT_NEAR(pAuto->m_Laenge.m_Value, 2.2, 1e-9);
    EXPECT_TRUE(pAuto->ModifyKoerper(pfette));
    // The stretch reaches the far end of the member, so the planing hangs on the end head although
    // m_Anfang is counted from the start.
    EXPECT_EQ(pAuto->m_KopfFlaeche.m_Value, CHolzFlaeche::kEndKopf);
    const auto [dVon, dBis] = LaengsAusdehnung(*pAuto->GetHobelKoerper());
    EXPECT_NEAR(dVon, 3.8, 1e-9);
    EXPECT_NEAR(dBis, 6.0, 1e-9);
}

TEST_F(Hobeln, OnlyQualifyingMembersArePlaned)
{
    // The same boarding gives a rafter its planing in the test above, so an empty result here
    // comes from the member and not from a lack of boarding.
    Schalung(2.5);
    // Each case fails on one point. The stud has no pattern of its own and gets the rafter's from
    // Dachholz, so its kind, 1199, is all that rules it out.
    const struct
    {
        const char* pszFall;
        UINT nArt;
        CHolzMuster* pMuster;
        bool bHobelbar;
    } faelle[] = {
        {"a valley board", 1188, new CKehlBohle, true},
        {"a record not planeable", 1203, nullptr, false},
        {"a stud", 1199, nullptr, true},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolz> holz = Dachholz(fall.nArt, 6.0, fall.pMuster, fall.bHobelbar);
        EXPECT_FALSE(CHobeln::IstHobelbar(holz));
        CHobeln hobeln;
        hobeln.ErzeugeHobelBearbeitungen(holz);
        EXPECT_TRUE(Hobelungen(*holz).empty());
        // The planed length has to agree with IstHobelbar: a member that gets no planing also
        // counts 0, and the list of records may be null.
        EXPECT_EQ(hobeln.GetHobellaenge(holz, holz->GetKoerper(), nullptr, "20"), 0.0);
    }
    CRefPointer<CHolzMuster> ohneDatensatz(new CSparren);
    ohneDatensatz->GetDimension()->Querschnitt = nullptr;
    const CRefPointer<CHolz> holz = HolzMit(HolzPosition(1203, ohneDatensatz, m_traeger), Balken(6.0));
    // A pattern without a cross-section record is an error, not a member that can't be planed, so
    // the call throws where it could have answered FALSE.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CHobeln::IstHobelbar(holz); }));
}

TEST_F(Hobeln, ThePlanedLengthAndItsRecords)
{
    // Boarding up to 3.5 plus the allowance of 0.1 gives 3.6 on a member of 4 m, which leaves 0.4
    // unplaned.
    Schalung(3.5);
    const CRefPointer<CHolz> sparren = Dachholz(1203, 4.0);
    CHobeln hobeln;
    CMaschinenSaetze saetze;
    // Planed over 3.6 of 4 m: the machine plans the member without positions.
    EXPECT_NEAR(hobeln.GetHobellaenge(sparren, sparren->GetKoerper(), &saetze, "2340"), 3.6, 1e-9);
    ASSERT_EQ(saetze.size(), 1u);
    const auto& satz = static_cast<const CHobelBearbeitung&>(*saetze.front());
    EXPECT_EQ(satz.m_nCode, CHobelBearbeitung::kCode);
    EXPECT_EQ(satz.m_nSeite, CHobelBearbeitung::kSeite);
    EXPECT_EQ(satz.GetAnfang(), 0.0);
    EXPECT_EQ(satz.GetEnde(), 0.0);
    // Start and end at 0 don't mark a whole-member planing; that has its own flag, which stays 0
    // here although the record carries no positions.
    EXPECT_EQ(satz.IstGanz(), 0);
    EXPECT_EQ(satz.GetSeiten(), CString("2340"));

    // A shorter stretch keeps its positions; from the start the side is -3.
    m_traeger->GetSchalungsFlaechen()->RemoveAll();
    // Schalung adds to the plane's boarding, so the old piece had to be removed first; it would
    // still cover the rafter up to 3.5. Now 1.0 + 0.1 = 1.1 is planed.
    Schalung(1.0);
    saetze.clear();
    EXPECT_NEAR(hobeln.GetHobellaenge(sparren, sparren->GetKoerper(), &saetze, "2340"), 1.1, 1e-9);
    ASSERT_EQ(saetze.size(), 1u);
    const auto& kurz = static_cast<const CHobelBearbeitung&>(*saetze.front());
    EXPECT_EQ(kurz.m_nSeite, CHobelBearbeitung::kSeiteAbAnfang);
    EXPECT_NEAR(kurz.GetEnde(), 1.1, 1e-9);

    // "Plane entire roof": the whole length, one whole-member record, no planing machining.
    m_einstellungen.m_Settings.m_Schalung_1 = 1;
    saetze.clear();
    // In this mode the boarding, which still ends at 1.0, and the allowance play no part: the
    // whole 4 m count.
    EXPECT_NEAR(hobeln.GetHobellaenge(sparren, sparren->GetKoerper(), &saetze, "2340"), 4.0, 1e-9);
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(static_cast<const CHobelBearbeitung&>(*saetze.front()).IstGanz(), 1);
    // Planing the entire roof shows in the length and the machine record alone. A length above 0
    // therefore doesn't mean that the member holds a planing machining.
    hobeln.ErzeugeHobelBearbeitungen(sparren);
    EXPECT_TRUE(Hobelungen(*sparren).empty());

    // "Don't plane": nothing.
    m_einstellungen.m_Settings.m_Schalung_1 = 0;
    m_einstellungen.m_Settings.m_Schalung_2 = 0;
    EXPECT_EQ(hobeln.GetHobellaenge(sparren, sparren->GetKoerper(), nullptr, ""), 0.0);
}

TEST_F(Hobeln, ACrossingNearAnEndSplitsNothing)
{
    // The edge rises 2 over a run of 4. Crossed at x = 2 its point is (2, 0, 1), so the distance
    // from the start is the root of 4 + 1, not 2.
    const CStrecke kante{{0, 0, 0}, {4, 0, 2}};
    // The first boarding line lies at height 5, far above the edge, and still crosses it: the
    // crossing is sought in plan. The others don't count because they pass 0.0005 from the edge's
    // start, begin 0.0005 beside the edge, lie beyond its end, or run parallel to it.
    const struct
    {
        CStrecke schalung;
        bool bKreuzt;
        double dAbstand;
    } faelle[] = {
        {{{2, -1, 5}, {2, 1, 5}}, true, std::sqrt(5.0)},
        {{{0.0005, -1, 0}, {0.0005, 1, 0}}, false, 0.0},
        {{{2, 0.0005, 0}, {2, 1, 0}}, false, 0.0},
        {{{5, -1, 0}, {5, 1, 0}}, false, 0.0},
        {{{0, 1, 0}, {4, 1, 0}}, false, 0.0},
    };
    for (const auto& fall : faelle)
    {
        double dAbstand = 0.0;
        EXPECT_EQ(CHobeln::GetSchnittAbstand(kante, fall.schalung, dAbstand), fall.bKreuzt ? TRUE : FALSE);
        // Without a crossing the distance has no meaning, so the 0.0 in those rows isn't compared.
        if (fall.bKreuzt)
        {
            EXPECT_NEAR(dAbstand, fall.dAbstand, 1e-12) << "measured in 3D along the edge";
        }
    }
}
} // namespace hobeln_test

namespace hobeln_test
{
using namespace golden_satz;

TEST_F(Hobeln, StoredPlaningsReadBackAndEveryTruncationIsRefused)
{
    // Resetting the counter before a machining is made keeps its stored bytes independent of how
    // many were made before, as the comparison with a stored file needs.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung);
    SetzeGesetzt(pHobel->m_KopfFlaeche, CHolzFlaeche::kEndKopf);
    SetzeGesetzt(pHobel->m_Laenge, 0.75);
    // Sides 1 and 4 get the opposite of their defaults, 0 and 1, so a switch that was not read
    // back would show.
    pHobel->m_Seite1 = Int(1);
    pHobel->m_Seite4 = Int(0);
    const CRefPointer<CHobel_Bearbeitung> pGelesen = WieGolden<CHobel_Bearbeitung>(*pHobel, "Hobel_Bearbeitung-v3.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_KopfFlaeche.m_Value, CHolzFlaeche::kEndKopf);
    EXPECT_DOUBLE_EQ(pGelesen->m_Laenge.m_Value, 0.75);
    EXPECT_EQ(pGelesen->m_Seite1.m_Value, 1);
    EXPECT_EQ(pGelesen->m_Seite4.m_Value, 0);
    // The planed body isn't part of what a planing reads back; it is missing until ModifyKoerper
    // builds it for a member.
    EXPECT_EQ(pGelesen->GetHobelKoerper(), nullptr);

    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CHobel_AutoBearbeitung> pAuto(new CHobel_AutoBearbeitung);
    SetzeGesetzt(pAuto->m_Anfang, 3.8);
    SetzeGesetzt(pAuto->m_Laenge, 2.2);
    const CRefPointer<CHobel_AutoBearbeitung> pAutoGelesen =
        WieGolden<CHobel_AutoBearbeitung>(*pAuto, "Hobel_AutoBearbeitung-v1.hex");
    ASSERT_NE(pAutoGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pAutoGelesen->m_Anfang.m_Value, 3.8);
    EXPECT_DOUBLE_EQ(pAutoGelesen->m_Laenge.m_Value, 2.2);

    const CRefPointer<CHobelMultiPlane> pKoerper(new CHobelMultiPlane);
    EXPECT_NE(WieGolden<CHobelMultiPlane>(*pKoerper, "HobelMultiPlane-v1.hex"), nullptr);
}

TEST_F(Hobeln, OlderPlaningsReadWithWhatTheyHadAndOtherVersionsAreRefused)
{
    // Writes a planing as an older version stored it. Version 2 has the four side switches in
    // front of the other values and version 1 lacks them. The order of the items is the stored
    // format, so it must stay as it is here.
    const auto alt = [](WORD wVersion)
    {
        return archiv_fassung::AlteFassung<CHobel_Bearbeitung, CBaseBearbeitung>(
            wVersion,
            [wVersion](CArchive& ar)
            {
                Int seite(0), ganz(1), kopf(CHolzFlaeche::kAnfangsKopf), reserve(7);
                Double laenge(1.5);
                // One value of 0 is written four times, which turns off all four switches,
                // including the three that are on by default.
                if (wVersion == 2)
                    SerializeItems(ar, seite, seite, seite, seite);
                SerializeItems(ar, ganz, kopf, reserve, laenge);
            });
    };
    const CRefPointer<CHobel_Bearbeitung> pEins = archiv_test::Load<CHobel_Bearbeitung>(alt(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->m_Seite1.m_Value, 0) << "version 1 keeps the switches' defaults";
    EXPECT_EQ(pEins->m_Seite3.m_Value, 1);
    EXPECT_EQ(pEins->m_Seite2.m_Value, 1);
    EXPECT_EQ(pEins->m_Seite4.m_Value, 1);
    EXPECT_EQ(pEins->m_GanzHobeln.m_Value, 1);
    EXPECT_EQ(pEins->m_Reservewert.m_Value, 7);
    EXPECT_DOUBLE_EQ(pEins->m_Laenge.m_Value, 1.5);
    const CRefPointer<CHobel_Bearbeitung> pZwei = archiv_test::Load<CHobel_Bearbeitung>(alt(2));
    ASSERT_NE(pZwei, nullptr);
    // Side 3 is 1 by default, so the 0 must have come from the archive; with version 1 the same
    // field kept its 1.
    EXPECT_EQ(pZwei->m_Seite3.m_Value, 0);
    EXPECT_EQ(pZwei->GetHobelKoerper(), nullptr);
    // Versions 1 to 3 can be read; 0 and 4 are the nearest numbers on either side, and both must
    // be refused as a bad schema rather than read as a neighbouring version.
    for (const WORD wVersion : {0, 4})
        EXPECT_EQ(archiv_fassung::Ursache<CHobel_Bearbeitung>(alt(wVersion)), CArchiveException::badSchema)
            << wVersion;
}
} // namespace hobeln_test
