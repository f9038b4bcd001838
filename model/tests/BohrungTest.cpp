// The drilling: where its holes lie (the series from the last hole down, the single distances one
// after another, holes past the member's end left out), how deep they go and which counterbores
// they get, the axis that follows the member's centre until the user places it, the paging of the
// single distances, a further member drilled along the same axis, its list text, its failure and
// its stored forms.
#include "model/machining/Bohrung.h"
#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/BohrTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/NotierteMeldungen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/GenericDialogLink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace bohrung_test
{
using bohr_test::Loecher;
using bohr_test::SLoch;

// A generated dialog that is never shown: its page and caption.
class CSeitenDialog : public CGenericDialogLink
{
public:
    // The state and context values are fixed at 0 and the arguments of no call are checked; the
    // page and the caption are the two things a test can read back here.
    int GetGenDlgState() const override { return 0; }
    int GetGenDlgContext1() const override { return 0; }
    int GetGenDlgContext2() const override { return 0; }
    int GetCurrentPage() const override { return m_nSeite; }
    // Nothing but a call to this or a direct write by a test moves the page, so a changed m_nSeite
    // shows that the drilling itself turned it.
    void SetCurrentPage(int nPage) override { m_nSeite = nPage; }
    void ReRead() override {}
    void SetCaption(const CString& caption) override { m_Titel = caption; }
    void SetButtons(const ExtraButtons&, CWnd*) override {}

    int m_nSeite = 0;
    CString m_Titel;
};

// The dialog environment whose generated dialogs are page dialogs, kept until it goes.
class CSeitenUmgebung : public CDialogUmgebung
{
public:
    // The returned pointer stays owned by m_Dialoge, so the caller must not delete it. The mapper,
    // the flags and the callback are ignored, since nothing is ever shown.
    CGenericDialogLink* CreateGenericDialog(CDialogMapper5&, BOOL, UINT, void*, CEditCallback*) override
    {
        return m_Dialoge.emplace_back(std::make_unique<CSeitenDialog>()).get();
    }
    // Each dialog is allocated on its own, so a reference to one stays valid when the vector
    // grows; it ends with this environment.
    std::vector<std::unique_ptr<CSeitenDialog>> m_Dialoge;
};

// The sheet as the drilling's dialog ends it: what it was asked.
class CNotierteUmgebung : public CBearbeitungsUmgebung
{
public:
    void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart) override
    {
        // Selections add up over several calls in the order given. A restart command of 0 means
        // none and is not recorded, so an empty m_Befehle proves that no restart was asked for.
        m_Selektionen.insert(m_Selektionen.end(), selektionen);
        if (nNeustart)
            m_Befehle.push_back(nNeustart);
    }
    std::vector<UINT> m_Selektionen;
    std::vector<UINT> m_Befehle;
};

// Members made through the fixture are held by m_hoelzer until the test ends, so tests may pass
// raw pointers to them into a drilling.
class Bohrung : public ProjektSpeicherTest
{
protected:
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
    {
        return bohr_test::KistenHolz(m_hoelzer, a, b, x);
    }
    // A member 1.2 long, 0.1 wide and 0.2 high from the origin.
    CRefPointer<CHolz> Balken() { return Holz(CPunkt(0, 0, 0), CPunkt(1.2, 0.1, 0.2)); }

    // A drilling of another machining at the member's origin corner, across its height, 0.05 from
    // its side.
    static CRefPointer<CBohrung> Fremde(CHolz& holz, int nRichtung = 0)
    {
        // The 1 is the kind that ends up in m_Art and marks the drilling as not the user's own;
        // the tests of the user's drilling pass 0 there.
        CRefPointer<CBohrung> pBohrung(new CBohrung(holz, CPunkt(0, 0, 0), 1, nRichtung, true));
        SetzeGesetzt(pBohrung->m_Seitenabstand, 0.05);
        SetzeGesetzt(pBohrung->m_Durchmesser, 0.014);
        return pBohrung;
    }

    // Reads the x of each entry point, in list order. This equals the distance from the reference
    // corner only because the members measured with it start at x = 0 and run along x.
    static std::vector<double> Positionen(CHolz& holz)
    {
        std::vector<double> positionen;
        for (const SLoch& loch : Loecher(holz))
            positionen.push_back(loch.start.x);
        return positionen;
    }
    // Stands for a value typed by the user. The status matters as much as the number: the drilling
    // treats kEntered differently from the kSet that SetzeGesetzt gives, for depth, counterbores
    // and side distance.
    static void Eingeben(Double& wert, double dWert)
    {
        wert.m_Value = dWert;
        wert.m_Status = CBasisWert::kEntered;
    }

    CRefObjectArray<CHolz> m_hoelzer{1};
    // The captions, messages and list texts are compared with English strings, so this library has
    // to be in place while a test body runs.
    const ScopedLanguageLibrary m_englisch{"SpracheE.DLL"};
};

void ErwartePositionen(const std::vector<double>& ist, const std::vector<double>& soll)
{
    // A different count ends this helper before the loop, which would otherwise index past the
    // shorter vector. The assertion leaves only the helper; the calling test goes on.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], 1e-9) << "hole " << i;
}

// The order of the holes is part of what is checked, not just their places: a series is listed
// from its far end back to the start, while single distances are listed outwards.
TEST_F(Bohrung, TheSeriesIsMadeFromItsLastHoleDownAndSingleDistancesFollowOneAnother)
{
    const struct
    {
        int nAnzahl;
        double dAnfang, dAbstand;
        // Each entry is measured from the hole before it, not from the member's end: start 0.1
        // with distances 0.2 and 0.15 gives 0.1, 0.3 and 0.45.
        std::vector<double> einzelne;
        // For a count of 4, start 0.05 and spacing 0.3 the last hole lies at 0.05 + 3 × 0.3 =
        // 0.95. With a count of 0 the start makes no hole but still counts as the base, so 0.05 +
        // 0.25 gives the one hole at 0.30.
        std::vector<double> positionen;
    } faelle[] = {
        {4, 0.05, 0.3, {}, {0.95, 0.65, 0.35, 0.05}},
        {3, 0.1, 0.2, {}, {0.5, 0.3, 0.1}},
        {1, 0.1, 0.0, {0.2, 0.15}, {0.1, 0.3, 0.45}},
        {0, 0.05, 0.0, {0.25}, {0.30}},
        // Past the member's end: that hole is left out, the others are made.
        {3, 0.6, 0.4, {}, {1.0, 0.6}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nAnzahl);
        // A new member for every case, so no holes of an earlier case are counted.
        const CRefPointer<CHolz> pHolz = Balken();
        const CRefPointer<CBohrung> pBohrung = Fremde(*pHolz);
        SetzeGesetzt(pBohrung->m_Anzahl, fall.nAnzahl);
        SetzeGesetzt(pBohrung->m_Anfang, fall.dAnfang);
        SetzeGesetzt(pBohrung->m_Abstand, fall.dAbstand);
        for (double d : fall.einzelne)
            pBohrung->m_Einzelabstaende.Add(new Double(d));
        ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
        ErwartePositionen(Positionen(*pHolz), fall.positionen);
        // With one member and no counterbores there is one body per hole, so the drilling's own
        // list must be as long as the member's. A hole left out past the end, such as 0.6 + 2 ×
        // 0.4 = 1.4 on a length of 1.2, leaves no empty entry.
        EXPECT_EQ(pBohrung->m_Bohrkoerper.GetSize(), static_cast<INT_PTR>(fall.positionen.size()));
        for (const SLoch& loch : Loecher(*pHolz))
        {
            // The reference corner lies at the bottom, z = 0, yet the drill enters at z = 0.2: the
            // corner fixes the distances, not the entry side. The 0.05 in y is the side distance
            // that Fremde sets.
            EXPECT_TRUE(loch.start == CPunkt(loch.start.x, 0.05, 0.2)) << "the drill enters at the top";
            EXPECT_TRUE(loch.ende == CPunkt(loch.start.x, 0.05, 0.0)) << "and goes through";
        }
        // A second application replaces the holes instead of adding to them.
        ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
        EXPECT_EQ(Loecher(*pHolz).size(), fall.positionen.size());
    }
}

TEST_F(Bohrung, OnlyAnEnteredDepthMakesABlindHoleAndOnlyEnteredCounterboresAreMade)
{
    const struct
    {
        const char* pszFall;
        double dTiefe;
        LONG nTiefeStatus;
        LONG nSenkStatus;
        // The z at which the main hole stops. Entered from the top at 0.2, a depth of 0.06 ends at
        // 0.14; a through hole ends at 0.0.
        double dEnde;
        // The main hole plus one body for each counterbore made: 3 when the hole goes through, 2
        // when it is blind.
        std::size_t nKoerper;
    } faelle[] = {
        {"entered depth", 0.06, CBasisWert::kEntered, CBasisWert::kUnset, 0.14, 1},
        {"depth too small", 0.0001, CBasisWert::kEntered, CBasisWert::kUnset, 0.0, 1},
        {"depth set by the program", 0.06, CBasisWert::kSet, CBasisWert::kUnset, 0.0, 1},
        {"counterbores set by the program", 0.0, CBasisWert::kUnset, CBasisWert::kSet, 0.0, 1},
        {"counterbores entered, through", 0.0, CBasisWert::kUnset, CBasisWert::kEntered, 0.0, 3},
        // A blind hole never reaches the exit face: no counterbore there.
        {"counterbores entered, blind", 0.06, CBasisWert::kEntered, CBasisWert::kEntered, 0.14, 2},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolz> pHolz = Balken();
        const CRefPointer<CBohrung> pBohrung = Fremde(*pHolz);
        SetzeGesetzt(pBohrung->m_Anzahl, 1);
        SetzeGesetzt(pBohrung->m_Anfang, 0.5);
        pBohrung->m_Tiefe.m_Value = fall.dTiefe;
        pBohrung->m_Tiefe.m_Status = fall.nTiefeStatus;
        // Both diameters hold 0.03 in every case, so only their status can decide whether a
        // counterbore appears.
        for (Double* pWert : {&pBohrung->m_SenkDurchmesserOben, &pBohrung->m_SenkDurchmesserUnten})
        {
            pWert->m_Value = 0.03;
            pWert->m_Status = fall.nSenkStatus;
        }
        // The counterbore depths are merely set, never entered, and still take effect in the last
        // two cases: it is the status of the diameter that switches a counterbore on.
        SetzeGesetzt(pBohrung->m_SenkTiefeOben, 0.01);
        SetzeGesetzt(pBohrung->m_SenkTiefeUnten, 0.02);
        ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
        const std::vector<SLoch> loecher = Loecher(*pHolz);
        // Stops the test before the fixed indexes below could run past the end. The list order
        // they rely on is main hole, entry counterbore, exit counterbore.
        ASSERT_EQ(loecher.size(), fall.nKoerper);
        EXPECT_TRUE(loecher[0].start == CPunkt(0.5, 0.05, 0.2));
        EXPECT_TRUE(loecher[0].ende == CPunkt(0.5, 0.05, fall.dEnde));
        EXPECT_DOUBLE_EQ(loecher[0].dDurchmesser, 0.014);
        if (fall.nKoerper >= 2)
        {
            EXPECT_TRUE(loecher[1].start == CPunkt(0.5, 0.05, 0.2));
            EXPECT_TRUE(loecher[1].ende == CPunkt(0.5, 0.05, 0.19)) << "the entry counterbore";
            EXPECT_DOUBLE_EQ(loecher[1].dDurchmesser, 0.03);
        }
        if (fall.nKoerper == 3)
        {
            // This counterbore is cut from the exit face inwards, so its depth of 0.02 runs up
            // from z = 0, against the direction of the main hole.
            EXPECT_TRUE(loecher[2].start == CPunkt(0.5, 0.05, 0.0));
            EXPECT_TRUE(loecher[2].ende == CPunkt(0.5, 0.05, 0.02)) << "the exit counterbore";
        }
    }
}

TEST_F(Bohrung, ANewDirectionMovesAnAxisTheUserNeverPlacedToTheNewSidesCentre)
{
    const CRefPointer<CHolz> pHolz = Balken();
    // Kind 0 makes this the user's drilling, which starts with its axis on the member's centre
    // line: half of the width 0.1. The status kSet records that the program chose the value, which
    // is what lets it change later.
    const CRefPointer<CBohrung> pBohrung(new CBohrung(*pHolz, CPunkt(0, 0, 0), 0, 0, true));
    EXPECT_EQ(pBohrung->IstUserBearbeitung(), 1);
    EXPECT_DOUBLE_EQ(pBohrung->m_Seitenabstand.m_Value, 0.05) << "half the width";
    EXPECT_EQ(pBohrung->m_Seitenabstand.m_Status, CBasisWert::kSet);
    SetzeGesetzt(pBohrung->m_Anzahl, 1);
    SetzeGesetzt(pBohrung->m_Anfang, 0.5);
    SetzeGesetzt(pBohrung->m_Durchmesser, 0.014);
    // Starts at a value the call does not give, so the 0 checked below must have been written by
    // it.
    int nErgebnis = -1;
    pBohrung->m_Richtung.m_Value = 1;
    // Reporting a changed direction does two things: it centres the axis on the new side and cuts
    // the member again. No ModifyKoerper is called here, yet the hole is found below.
    EXPECT_TRUE(pBohrung->OnUpdateDataItemEx(IDS_BOHRUNG_RICHTUNG, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    EXPECT_DOUBLE_EQ(pBohrung->m_Seitenabstand.m_Value, 0.1) << "half the height";
    std::vector<SLoch> loecher = Loecher(*pHolz);
    ASSERT_EQ(loecher.size(), 1u) << "the change shows at once";
    // In direction 1 the drill runs across y, from 0.1 to 0, and the side distance is measured up
    // the height, which puts the axis at z = 0.1.
    EXPECT_TRUE(loecher[0].start == CPunkt(0.5, 0.1, 0.1));
    EXPECT_TRUE(loecher[0].ende == CPunkt(0.5, 0.0, 0.1)) << "across the width";

    // The status kEntered fixes the distance. Going back to direction 0 would otherwise centre the
    // axis at 0.05 again instead of leaving it at 0.07.
    Eingeben(pBohrung->m_Seitenabstand, 0.07);
    pBohrung->m_Richtung.m_Value = 0;
    pBohrung->OnUpdateDataItemEx(IDS_BOHRUNG_RICHTUNG, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(pBohrung->m_Seitenabstand.m_Value, 0.07) << "the user's distance stays";
    loecher = Loecher(*pHolz);
    ASSERT_EQ(loecher.size(), 1u);
    EXPECT_TRUE(loecher[0].start == CPunkt(0.5, 0.07, 0.2));
}

TEST_F(Bohrung, PagingEditsTheSingleDistancesOneByOneAndBackPastTheFirstReturnsToTheFirstPage)
{
    // The environment has to be installed before the drilling is made, because the constructor
    // opens the dialog. Declared first, it is also destroyed last, after the drilling that uses
    // its dialog.
    CSeitenUmgebung dialoge;
    const CScopedInstall<CDialogUmgebung> install(&dialoge);
    const CRefPointer<CHolz> pHolz = Balken();
    const std::vector<CBearbeitetesHolz*> hoelzer = {pHolz};
    const CPunkt ecke(0, 0, 0);
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 0, true));
    ASSERT_EQ(dialoge.m_Dialoge.size(), 1u) << "the user's drilling opens its dialog";
    CSeitenDialog& dialog = *dialoge.m_Dialoge.front();
    // The current spacing is the starting value of each single distance that paging forward adds,
    // which is why all three read 0.2 below.
    SetzeGesetzt(pBohrung->m_Abstand, 0.2);

    for (int i = 1; i <= 3; ++i)
    {
        // Index 0 stands for the first page with the series; from 1 on the index names an entry of
        // m_Einzelabstaende. Paging past the last entry adds one.
        pBohrung->OnNextPage();
        EXPECT_EQ(pBohrung->m_EinzelIndex.m_Value, i);
        EXPECT_EQ(dialog.m_nSeite, 1) << "the dialog stays on the page of the single distances";
    }
    // The caption counts holes, not distances: the first hole is on the first page, so index 3
    // shows hole 4.
    EXPECT_EQ(dialog.m_Titel, "Drill Hole Nr. = 4");
    ASSERT_EQ(pBohrung->m_Einzelabstaende.GetSize(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(pBohrung->m_Einzelabstaende.GetAt(i)->m_Value, 0.2);

    // The third distance edited on its page, then back to the second and the first.
    pBohrung->m_Abstand.m_Value = 0.15;
    int nErgebnis = -1;
    // On a single distance's page m_Abstand is only the edit field. The update copies it into the
    // entry the index points at, here the third, and the other entries keep their values.
    pBohrung->OnUpdateDataItemEx(IDS_BOHRUNG_ABSTAND, 0, 0, nErgebnis);
    EXPECT_DOUBLE_EQ(pBohrung->m_Einzelabstaende.GetAt(3)->m_Value, 0.15);
    // The page is set to 0 by hand before each step back, so a 1 afterwards proves that OnPrevPage
    // turned the dialog to the single distances again.
    dialog.m_nSeite = 0;
    pBohrung->OnPrevPage();
    EXPECT_EQ(pBohrung->m_EinzelIndex.m_Value, 2);
    EXPECT_EQ(dialog.m_nSeite, 1);
    EXPECT_EQ(dialog.m_Titel, "Drill Hole Nr. = 3");
    dialog.m_nSeite = 0;
    pBohrung->OnPrevPage();
    dialog.m_nSeite = 0;
    pBohrung->OnPrevPage();
    // From index 1 the step back leads to the series page. Here the drilling must leave the page
    // at 0 instead of turning it to 1.
    EXPECT_EQ(pBohrung->m_EinzelIndex.m_Value, 0);
    EXPECT_EQ(dialog.m_nSeite, 0) << "back past the first single distance";
    EXPECT_EQ(dialog.m_Titel, "Drill Hole Nr. = 1");
}

TEST_F(Bohrung, OkDrillsEveryMemberAndRestartsTheCommandAndCancelTakesTheHolesAway)
{
    CNotierteUmgebung blatt;
    const CScopedInstall<CBearbeitungsUmgebung> install(&blatt);
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Balken();
    const std::vector<CBearbeitetesHolz*> hoelzer = {pHolz};
    const CPunkt ecke(0, 0, 0);
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 0, true));
    SetzeGesetzt(pBohrung->m_Anzahl, 2);
    SetzeGesetzt(pBohrung->m_Anfang, 0.3);
    SetzeGesetzt(pBohrung->m_Abstand, 0.3);
    SetzeGesetzt(pBohrung->m_Durchmesser, 0.014);
    // The answer 0 means that the values were accepted and the dialog may close; the refusal test
    // expects any other value.
    EXPECT_EQ(pBohrung->EndData(0, nullptr), 0);
    const std::vector<UINT> selektionen = {IDS_HE_BOHRUNG_WAHL, IDS_HE_BOHRUNG_PUNKT_WAHL};
    // Compared as a whole, so both selections must be ended, in this order and with no others.
    EXPECT_EQ(blatt.m_Selektionen, selektionen);
    EXPECT_EQ(blatt.m_Befehle, std::vector<UINT>{ID_HE_BOHRUNG}) << "the next drilling starts at once";

    ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
    ASSERT_EQ(Loecher(*pHolz).size(), 2u);
    // Cancelling has to undo the link from both ends: the drilling forgets its member, and the
    // member loses the holes and its entry for the drilling.
    pBohrung->DOnRollBack(0, nullptr);
    EXPECT_TRUE(Loecher(*pHolz).empty());
    EXPECT_EQ(pBohrung->GetErstesHolz(), nullptr);
    EXPECT_FALSE(pBohrung->IsInDataBase());
    EXPECT_TRUE(pHolz->GetBearbeitungen().GetFolge().empty()) << "nor does the member keep the drilling";
}

TEST_F(Bohrung, OkRefusesAValueNoHoleCanBeMadeOfNamingItAndTheShownHolesStay)
{
    CNotierteUmgebung blatt;
    const CScopedInstall<CBearbeitungsUmgebung> install(&blatt);
    CNotierteMeldungen meldungen;
    const CScopedInstall<CDialogUmgebung> meldungenInstall(&meldungen);
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Balken();
    const std::vector<CBearbeitetesHolz*> hoelzer = {pHolz};
    const CPunkt ecke(0, 0, 0);
    // The member is 0.2 high: the holes run across it.
    const struct
    {
        const char* pszFall;
        // Spoils one value of a drilling that is otherwise complete, so the message can only come
        // from that value.
        std::function<void(CBohrung&)> aendere;
        const char* pszMeldung;
    } faelle[] = {
        {"negative diameter", [](CBohrung& b) { Eingeben(b.m_Durchmesser, -3.0); },
         "Diameter: the value must be above zero."},
        {"empty diameter", [](CBohrung& b) { b.m_Durchmesser.m_Status = CBasisWert::kUnset; },
         "Diameter: please enter a value."},
        {"empty start", [](CBohrung& b) { b.m_Anfang.m_Status = CBasisWert::kUnset; },
         "Distance of the first hole: please enter a value."},
        {"empty count", [](CBohrung& b) { b.m_Anzahl.m_Status = CBasisWert::kUnset; },
         "Number of holes: please enter a value."},
        {"no hole counted", [](CBohrung& b) { SetzeGesetzt(b.m_Anzahl, 0); },
         "Number of holes: the value must be at least 1."},
        {"empty spacing", [](CBohrung& b) { b.m_Abstand.m_Status = CBasisWert::kUnset; },
         "Spacing: please enter a value."},
        {"depth of zero", [](CBohrung& b) { Eingeben(b.m_Tiefe, 0.0); },
         "Drilling depth: the value must be above zero."},
        {"counterbore narrower than the hole", [](CBohrung& b) { Eingeben(b.m_SenkDurchmesserOben, 0.01); },
         "Counterbore diameter, top: the counterbore must be wider than the hole."},
        {"negative counterbore depth", [](CBohrung& b) { Eingeben(b.m_SenkTiefeOben, -0.01); },
         "Counterbore depth, top: the value must be above zero."},
        {"counterbore deeper than the member", [](CBohrung& b) { Eingeben(b.m_SenkTiefeUnten, 0.25); },
         "Counterbore depth, bottom: the counterbore is deeper than the timber."},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        meldungen.m_Meldungen.clear();
        const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 0, true));
        Eingeben(pBohrung->m_Anfang, 0.3);
        Eingeben(pBohrung->m_Abstand, 0.3);
        Eingeben(pBohrung->m_Durchmesser, 0.014);
        SetzeGesetzt(pBohrung->m_Anzahl, 2);
        int nErgebnis = 0;
        // Brings the good holes onto the member first. Without them the later check that the holes
        // stay would have nothing to compare with.
        pBohrung->OnUpdateDataItemEx(IDS_BOHRUNG_DURCHMESSER, 0, 0, nErgebnis);
        ASSERT_EQ(Loecher(*pHolz).size(), 2u);

        fall.aendere(*pBohrung);
        // With an unusable value the update leaves the member as it was: it neither removes the
        // holes nor drills with the new value.
        pBohrung->OnUpdateDataItemEx(IDS_BOHRUNG_DURCHMESSER, 0, 0, nErgebnis);
        const std::vector<SLoch> loecher = Loecher(*pHolz);
        ASSERT_EQ(loecher.size(), 2u) << "the holes of the last usable values stay";
        EXPECT_DOUBLE_EQ(loecher[0].dDurchmesser, 0.014);
        EXPECT_NE(pBohrung->EndData(0, nullptr), 0);
        // Exactly one message may appear, and it begins with the name of the field at fault, so
        // the user knows where to look.
        EXPECT_EQ(meldungen.m_Meldungen, std::vector<CString>{fall.pszMeldung});
        EXPECT_TRUE(blatt.m_Befehle.empty()) << "no next drilling starts";
        // All cases share one member. Taking the holes away here keeps the count of 2 right for
        // the next case.
        pBohrung->DOnRollBack(0, nullptr);
    }

    // A single distance alone may place the holes without a series.
    meldungen.m_Meldungen.clear();
    // A count of 0 is refused in the table above but accepted here, because the single distance
    // still places a hole, at 0.05 + 0.25 = 0.30.
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 0, true));
    Eingeben(pBohrung->m_Anfang, 0.05);
    Eingeben(pBohrung->m_Durchmesser, 0.014);
    SetzeGesetzt(pBohrung->m_Anzahl, 0);
    pBohrung->m_Einzelabstaende.Add(new Double(0.25));
    Eingeben(pBohrung->m_Abstand, 0.25);
    EXPECT_EQ(pBohrung->EndData(0, nullptr), 0);
    EXPECT_TRUE(meldungen.m_Meldungen.empty());
    // The recorder is never cleared in this test, so a single entry also confirms that none of the
    // refused cases asked for a restart.
    EXPECT_EQ(blatt.m_Befehle, std::vector<UINT>{ID_HE_BOHRUNG});
}

TEST_F(Bohrung, AFurtherMemberIsDrilledAlongTheSameAxis)
{
    // A joist along x over a beam along y whose width direction is square to the joist's.
    const CRefPointer<CHolz> pBalken = Balken();
    // This beam fills x from 0.4 to 0.6 directly below the joist, so the hole at x = 0.5, y = 0.05
    // passes from one into the other.
    const CRefPointer<CHolz> pQuer = Holz(CPunkt(0.4, -0.5, -0.2), CPunkt(0.6, 0.5, 0.0), CPunkt(0, 1, 0));
    const std::vector<CBearbeitetesHolz*> hoelzer = {pBalken, pQuer};
    const CPunkt ecke(0, 0, 0);
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 1, true));
    SetzeGesetzt(pBohrung->m_Anfang, 0.5);
    SetzeGesetzt(pBohrung->m_Seitenabstand, 0.05);
    // The joist is the first in the array, and its corner and distances define the axis; the beam
    // is then cut along that axis although its own frame is turned.
    ASSERT_TRUE(pBohrung->ModifyKoerper(pBalken));
    ASSERT_TRUE(pBohrung->ModifyKoerper(pQuer));
    const std::vector<SLoch> oben = Loecher(*pBalken);
    const std::vector<SLoch> unten = Loecher(*pQuer);
    ASSERT_EQ(oben.size(), 1u);
    ASSERT_EQ(unten.size(), 1u);
    const CPunkt achse = oben[0].ende - oben[0].start;
    EXPECT_NEAR(achse.Kreuzprodukt(unten[0].ende - unten[0].start).Betrag(), 0.0, 1e-9) << "parallel";
    // Parallel axes could still lie side by side. The vector between the two entry points must
    // also run along the axis, which makes its cross product zero.
    EXPECT_NEAR(achse.Kreuzprodukt(unten[0].start - oben[0].start).Betrag(), 0.0, 1e-9) << "on one line";
    EXPECT_TRUE(pBohrung->m_pReferenzpunkt->operator==(ecke)) << "the values come back";
    // After the further member is cut, the direction and the start must again be those for the
    // first member, or its next cut would put the holes elsewhere.
    EXPECT_EQ(pBohrung->m_Richtung.m_Value, 0);
    EXPECT_DOUBLE_EQ(pBohrung->m_Anfang.m_Value, 0.5);
}

TEST_F(Bohrung, AUserDrillingFollowsTheNearestCornerAndAMovedOneFindsTheMovedCorner)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const std::vector<CBearbeitetesHolz*> hoelzer = {pHolz};
    // Slightly off the corner at the origin in x and y. The cut must replace this point by the
    // corner itself.
    const CPunkt nahe(0.01, -0.01, 0.0);
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &nahe, 0, true));
    SetzeGesetzt(pBohrung->m_Anzahl, 1);
    SetzeGesetzt(pBohrung->m_Anfang, 0.5);
    SetzeGesetzt(pBohrung->m_Seitenabstand, 0.05);
    ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
    EXPECT_TRUE(*pBohrung->m_pReferenzpunkt == CPunkt(0, 0, 0));
    const CPunkt verschiebung(2, 0, 0);
    // The axes keep their directions, so this is a plain shift by 2 along x.
    const CAffineAbbildung abbildung(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &verschiebung);
    // Only the drilling is moved, not the member, so the new corner can come from nothing but the
    // transformation of the stored point.
    pBohrung->Transformiere(&abbildung);
    EXPECT_TRUE(*pBohrung->m_pReferenzpunkt == CPunkt(2, 0, 0));
}

TEST_F(Bohrung, ItsTextNamesItsKindAndDiameterWithADecimalComma)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CBohrung> pBohrung = Fremde(*pHolz);
    const struct
    {
        // Given in metres and shown in millimetres with one decimal place, which stays even when
        // it is zero: 0.014 reads 14,0.
        double d;
        const char* pszText;
    } faelle[] = {
        {0.0105, "Drill Hole  10,5 mm"}, {0.014, "Drill Hole  14,0 mm"}, {0.0165, "Drill Hole  16,5 mm"}};
    for (const auto& fall : faelle)
    {
        SetzeGesetzt(pBohrung->m_Durchmesser, fall.d);
        CString text;
        EXPECT_TRUE(pBohrung->GetText(text, pHolz));
        EXPECT_EQ(text, fall.pszText);
    }
}

TEST_F(Bohrung, WithoutAReferencePointItGoesAndWithoutAMemberArrayItIsANullReference)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CBohrung> pBohrung = Fremde(*pHolz);
    pBohrung->m_pReferenzpunkt = nullptr;
    // The answer is still true: a drilling that has lost its reference point takes itself off the
    // member, which does not count as a failure. The local reference keeps the object alive
    // meanwhile.
    EXPECT_TRUE(pBohrung->ModifyKoerper(pHolz));
    EXPECT_TRUE(pHolz->GetBearbeitungen().GetFolge().empty());
    // A null array is an error of the caller and throws, whereas the empty array below gives a
    // drilling that has no member and is not in the database.
    EXPECT_TRUE(Throws<CNullPointerException>([] { CBohrung(nullptr, nullptr, 0, false); }));
    const std::vector<CBearbeitetesHolz*> keine;
    const CRefPointer<CBohrung> pLeer(new CBohrung(&keine, nullptr, 0, true));
    EXPECT_FALSE(pLeer->IsInDataBase());
    EXPECT_EQ(pLeer->GetErstesHolz(), nullptr);
}

// A member whose frame cannot be read.
class CDefektesHolz : public CHolz
{
public:
    CDefektesHolz() : CHolz(0) {}
    // Throws in the middle of a cut. ModifyKoerper must catch this and answer false, since an
    // exception leaving it would fail the tests that use this member.
    void GetRichtungen(CPunkt&, CPunkt&, CPunkt&) const override { ThrowNullPointer(); }
};

TEST_F(Bohrung, AFailureAnswersFalseForTheFirstAndForAFurtherMember)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CHolz> pDefekt(new CDefektesHolz);
    pDefekt->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(1, 0.1, 0.2)}}));
    const CRefPointer<CBohrung> pErstes = Fremde(*pDefekt);
    SetzeGesetzt(pErstes->m_Anzahl, 1);
    EXPECT_FALSE(pErstes->ModifyKoerper(pDefekt));
    const CRefPointer<CBohrung> pWeiteres = Fremde(*pHolz);
    SetzeGesetzt(pWeiteres->m_Anzahl, 1);
    // The intact member stays first, so the defective one is reached on the path for further
    // members, which has to handle the failure as well.
    pWeiteres->AddHolz(pDefekt);
    EXPECT_FALSE(pWeiteres->ModifyKoerper(pDefekt));
}

TEST_F(Bohrung, StoredDrillingsReadBackAndEveryTruncationIsRefused)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CBohrung> pBohrung = Fremde(*pHolz);
    // One hole keeps the record short: each of its truncations is read.
    SetzeGesetzt(pBohrung->m_Anzahl, 0);
    // With a count of 0 the one hole comes from the single distance, at 0.1 + 0.25 = 0.35.
    SetzeGesetzt(pBohrung->m_Anfang, 0.1);
    pBohrung->m_Einzelabstaende.Add(new Double(0.25));
    Eingeben(pBohrung->m_Tiefe, 0.06);
    ASSERT_TRUE(pBohrung->ModifyKoerper(pHolz));
    const archiv_test::Bytes bytes = archiv_test::Store(pBohrung);
    const CRefPointer<CBohrung> pGelesen = archiv_test::Load<CBohrung>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Art.m_Value, 1);
    // The status has to survive storing along with the value: a depth read back as kSet instead of
    // kEntered would turn the blind hole into a through hole.
    EXPECT_EQ(pGelesen->m_Anzahl.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pGelesen->m_Tiefe.m_Status, CBasisWert::kEntered);
    ASSERT_EQ(pGelesen->m_Einzelabstaende.GetSize(), 1);
    EXPECT_DOUBLE_EQ(pGelesen->m_Einzelabstaende.GetAt(1)->m_Value, 0.25);
    EXPECT_EQ(pGelesen->m_Bohrkoerper.GetSize(), 1);
    ASSERT_NE(pGelesen->m_pReferenzpunkt, nullptr);
    EXPECT_EQ(pGelesen->m_EinzelIndex.m_Value, 0) << "the page's index is not stored";
    archiv_fassung::JederAbschnittScheitert<CBohrung>(bytes);
}
} // namespace bohrung_test

namespace bohrung_golden_test
{
using golden_satz::WieGolden;

// A drilling of every value, without members and bodies, of running number 1.
CRefPointer<CBohrung> GoldeneBohrung()
{
    // Has to come before the constructor, which takes the running number; otherwise the number
    // would depend on the tests that ran earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CBohrung> pBohrung(new CBohrung);
    SetzeGesetzt(pBohrung->m_Art, 1);
    pBohrung->m_pReferenzpunkt = new CObjPunkt(CPunkt(0.1, 0.2, 0.3));
    pBohrung->m_Einzelabstaende.Add(new Double(0.25));
    SetzeGesetzt(pBohrung->m_Anfang, 0.05);
    SetzeGesetzt(pBohrung->m_Abstand, 0.3);
    SetzeGesetzt(pBohrung->m_Anzahl, 4);
    SetzeGesetzt(pBohrung->m_Durchmesser, 0.014);
    pBohrung->m_Tiefe.m_Value = 0.06;
    // Entered while the other values are set, so the record holds both kinds of status.
    pBohrung->m_Tiefe.m_Status = CBasisWert::kEntered;
    SetzeGesetzt(pBohrung->m_SenkDurchmesserOben, 0.03);
    SetzeGesetzt(pBohrung->m_SenkTiefeOben, 0.01);
    return pBohrung;
}

// A connection of two rows and three columns, without members and bodies, of running number 1.
CRefPointer<CBohrungsVerbindung> GoldeneVerbindung()
{
    // The same reset as for the drilling: each golden object starts the count afresh, so neither
    // depends on which was made first.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CBohrungsVerbindung> pVerbindung(new CBohrungsVerbindung);
    SetzeGesetzt(pVerbindung->m_Reihen, 2);
    SetzeGesetzt(pVerbindung->m_Spalten, 3);
    SetzeGesetzt(pVerbindung->m_Durchmesser, 0.016);
    return pVerbindung;
}

// Writes the golden records into the folder TAM_GOLDEN_OUT names; how tests/data got them.
TEST(BohrungGolden, WriteGoldenRecords)
{
    // In a normal run the variable is missing and the test is skipped, so the records are never
    // rewritten by accident.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    // The folder must already exist, as a file stream creates files but no folders. The temporary
    // stream is closed at the end of the statement.
    std::ofstream(std::string(pszZiel) + "/Bohrung-v2.hex")
        << golden_satz::Hex(archiv_test::Store(GoldeneBohrung()));
    std::ofstream(std::string(pszZiel) + "/BohrungsVerbindung-v3.hex")
        << golden_satz::Hex(archiv_test::Store(GoldeneVerbindung()));
}

TEST(BohrungGolden, TheDrillingAndTheConnectionAreWrittenAsTheirGoldenRecords)
{
    const CRefPointer<CBohrung> pBohrung = WieGolden<CBohrung>(*GoldeneBohrung(), "Bohrung-v2.hex");
    // Ends the test before the null pointer would be used; the checks below then read values from
    // the loaded object, not from the one that was built.
    ASSERT_NE(pBohrung, nullptr);
    EXPECT_EQ(pBohrung->m_Anzahl.m_Value, 4);
    EXPECT_EQ(pBohrung->m_Tiefe.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(*pBohrung->m_pReferenzpunkt == CPunkt(0.1, 0.2, 0.3));
    const CRefPointer<CBohrungsVerbindung> pVerbindung =
        WieGolden<CBohrungsVerbindung>(*GoldeneVerbindung(), "BohrungsVerbindung-v3.hex");
    ASSERT_NE(pVerbindung, nullptr);
    EXPECT_EQ(pVerbindung->m_Reihen.m_Value, 2);
    EXPECT_EQ(pVerbindung->m_Spalten.m_Value, 3);
}
} // namespace bohrung_golden_test
