/*
 * Drives one CGesamtBerechnung through runs, scope calls, marks and its on/off switch, and checks
 * what reaches the outside. Two recording doubles are installed for the phases and the status bar;
 * the computation calls them during a run, and the tests then read their lists along with the flag
 * word, the error list and the counters in the buffer. A run needs the computation switched on and
 * at least one object in the store, so most run tests begin with Einschalten and FuelleSpeicher.
 * The later tests turn to the queue of members, its stored form and the progress display.
 */
#include "model/computation/object/GesamtBerechnung.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "core/store/DataBase.h"
#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "sprache/common/ids/StoreIds.h"
#include "values/tests/ArchivTestHilfen.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The phases as a list of what ran, with the flag word each saw; a phase named in m_strWirft
// fails, and one named in m_strVerschachtelt starts another run from inside.
struct FPhasen : CBerechnungsPhasen
{
    // Keeps a reference, not a copy, so that each phase can read the flag word as it stands at
    // that moment of the run.
    explicit FPhasen(CGesamtBerechnung& berechnung) : m_Berechnung(berechnung) {}

    // Name and flags are recorded before anything is thrown, so a failing phase still shows up in
    // m_Lauf. Both lists grow together: m_Flags[2] is what the third phase, "Waende", saw.
    void Lauf(const char* pszName)
    {
        m_Lauf.push_back(pszName);
        m_Flags.push_back(m_Berechnung.GetFlags());
        if (m_strWirft == pszName)
            AfxThrowArchiveException(CArchiveException::genericException);
        // Unlike the throw above, this failure is caught inside VersucheSchritt, which answers
        // FALSE. The phase then returns normally, and the computation has to remember the failure
        // by itself.
        if (m_strSchrittWirft == pszName)
        {
            EXPECT_FALSE(
                VersucheSchritt("Schritt", [] { ThrowConstructionFailed(IDS_KONSTRUKTION_HOLZKOERPER); }));
        }
        if (m_strVerschachtelt == pszName)
        {
            // Cleared before the nested call: the run it asks for comes through the same phase
            // again and would otherwise ask for yet another run without end.
            m_strVerschachtelt.clear();
            m_Berechnung.Berechnen(TRUE, FALSE, FALSE);
        }
    }
    // The names passed to Lauf are the keys that the three name fields are compared with, and the
    // expected lists spell them the same way.
    void ResetSparrenCache() override { Lauf("Sparren"); }
    void AktualisiereGeschosse() override { Lauf("Geschosse"); }
    void BerechneWaende(BOOL, BOOL) override { Lauf("Waende"); }
    void BerechneWandHoelzer() override { Lauf("WandHoelzer"); }
    void AutomatischeBearbeitungen() override { Lauf("Bearbeitungen"); }
    CGeschoss* GetAktuellesGeschoss() override { return m_pAktuell; }
    // Answers for the one division set in m_pKnaggen. While that is null no argument can match, so
    // by default there is no division under a cleat division.
    CTeilung* GetTeilungUnterKnaggen(CTeilung& knaggen) override
    {
        return &knaggen == m_pKnaggen ? m_pUnterKnaggen : nullptr;
    }

    CGesamtBerechnung& m_Berechnung;
    std::vector<std::string> m_Lauf;
    // Parallel to m_Lauf. A test that looks up flags by index has to clear both lists together, or
    // the index no longer matches the phase.
    std::vector<DWORD> m_Flags;
    // Stays set from run to run until the test clears it, whereas m_strVerschachtelt empties
    // itself at its first use.
    std::string m_strWirft;
    std::string m_strVerschachtelt;
    std::string m_strSchrittWirft;
    CTeilung* m_pKnaggen = nullptr;
    CTeilung* m_pUnterKnaggen = nullptr;
    CGeschoss* m_pAktuell = nullptr;
};

// The status bar as a list of calls.
struct FAnzeige : CFortschrittsAnzeige
{
    void StartProgress(double dVon, double dBis) override { m_Aufrufe.push_back("Start " + Zahl(dVon) + " " + Zahl(dBis)); }
    void SetProgress(double dWert) override { m_Aufrufe.push_back("Wert " + Zahl(dWert)); }
    void EndProgress() override { m_Aufrufe.push_back("Ende"); }
    void SetText(const CString& strText) override { m_strText = strText.GetString(); }
    void Melde(const CString& strText) override
    {
        m_strMeldung = strText.GetString();
        ++m_nMeldungen;
    }
    // Cuts the fraction off, so 1.9 would read "1". The expected lists therefore hold whole
    // numbers only.
    static std::string Zahl(double d) { return std::to_string(static_cast<int>(d)); }

    std::vector<std::string> m_Aufrufe;
    // Tells a text that was never set from one that was set to empty; the progress test checks for
    // both.
    std::string m_strText = "<nie>";
    std::string m_strMeldung;
    int m_nMeldungen = 0;
};

// The order of the members matters: the phases bind to m_Berechnung, and the two installs point to
// the doubles declared before them. Destruction runs backwards, so the installs end while the
// doubles still exist.
struct GesamtBerechnungTest : ProjektSpeicherTest
{
    // One object in the store, so that a run does not stop at an empty project.
    void FuelleSpeicher() { m_pImSpeicher->AddToDataBase(FALSE); }

    CGesamtBerechnung m_Berechnung;
    FPhasen m_Phasen{m_Berechnung};
    FAnzeige m_Anzeige;
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
    CScopedInstall<CFortschrittsAnzeige> m_AnzeigeInstall{&m_Anzeige};
    CRefPointer<CDialogTarget> m_pImSpeicher{new CDialogTarget};
    CRefPointer<CDialogTarget> m_pObjekt{new CDialogTarget};
    CRefPointer<CDialogTarget> m_pHausGrund{new CDialogTarget};
};
} // namespace

// The store keeps the carrier body; members of a damaged project may hold another and take it
// along when the switch-off deletes them. A body that went is forgotten.
TEST_F(GesamtBerechnungTest, ACarrierBodyThatGoesIsForgotten)
{
    m_Berechnung.Einschalten();
    CTraegerMultiPlane* pKoerper = m_Berechnung.GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper && pKoerper->IsInDataBase());
    // The body leaves the store before the switch-off, so Abschalten meets one that is already
    // gone. Nothing here holds the body, hence pKoerper is not read again until it gets its new
    // value.
    pKoerper->RemoveFromDataBase();
    m_Berechnung.Abschalten();
    m_Berechnung.Einschalten();
    pKoerper = m_Berechnung.GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper);
    EXPECT_TRUE(pKoerper->IsInDataBase()) << "a new one";
}

// The first round runs switched off, the second switched on but with the store still empty, as
// FuelleSpeicher is not called. Either condition alone must keep the phases from starting.
TEST_F(GesamtBerechnungTest, SwitchedOffOrOnAnEmptyStoreARunChangesNothing)
{
    for (BOOL bAn : {FALSE, TRUE})
    {
        if (bAn)
            m_Berechnung.Einschalten();
        // SetBereich sets the scope without starting a run. The flag word is read after it, so the
        // comparison covers the effect of Berechnen alone.
        m_Berechnung.SetBereich(CGesamtBerechnung::kBereichDaecher, TRUE, nullptr);
        m_Berechnung.SetGeaendert(m_pObjekt, 1);
        const DWORD dwFlags = m_Berechnung.GetFlags();
        m_Berechnung.Berechnen(TRUE, TRUE, TRUE);
        EXPECT_EQ(m_Berechnung.GetFlags(), dwFlags) << bAn;
        // Still 1 in the second round, although the same object was marked again: a repeated mark
        // does not add to the count.
        EXPECT_EQ(m_Berechnung.GetBuffer().GetGeaendertAnzahl(), 1) << bAn;
        EXPECT_EQ(m_pObjekt->m_nMarkiert, 1);
        EXPECT_TRUE(m_Phasen.m_Lauf.empty()) << bAn;
    }
}

TEST_F(GesamtBerechnungTest, ARunGoesThroughItsPhasesAndKeepsOnlyTheOnSwitch)
{
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    // This call runs the phases itself, which is why both lists are cleared below. Its scope bits
    // must be gone afterwards, or they would turn up in the flags checked for the next run.
    m_Berechnung.BerechneBereich(CGesamtBerechnung::kBereichWaende, TRUE, nullptr, TRUE, TRUE);
    // The marks are set after the first run, so that they are still pending when Berechnen starts.
    m_Berechnung.SetGeaendert(m_pObjekt, 1);
    m_Berechnung.SetHausGrundGeaendert(m_pHausGrund, 1);
    CRefPointer<CDialogTarget> pSchicht(new CDialogTarget);
    m_Berechnung.SetSchichtGeaendert(pSchicht);
    m_Phasen.m_Lauf.clear();
    m_Phasen.m_Flags.clear();

    m_Berechnung.Berechnen(TRUE, TRUE, TRUE);
    // WandHoelzer would be recorded too if it were called; its absence shows that the run leaves
    // the wall members to a separate step.
    EXPECT_EQ(m_Phasen.m_Lauf, (std::vector<std::string>{"Sparren", "Geschosse", "Waende", "Bearbeitungen"}));
    EXPECT_EQ(m_Phasen.m_Flags[2], CGesamtBerechnung::kAn | CGesamtBerechnung::kDachGeometrie);
    EXPECT_EQ(m_Berechnung.GetFlags(), 0x01u);
    const CGesbeBuffer& buffer = m_Berechnung.GetBuffer();
    EXPECT_EQ(buffer.GetGeaendertAnzahl() + buffer.GetBerechnenAnzahl() + buffer.GetHausGrundAnzahl(), 0);
    EXPECT_EQ(buffer.GetSchichtAnzahl(), 1) << "the layer count waits for the member phases";
    EXPECT_EQ(m_pObjekt->m_nMarkiert, 1) << "marks stay until the object is recomputed";
    EXPECT_TRUE(m_Berechnung.GetFehler().IsEmpty());

    // The member phases use up the layer count that the run left at 1, and only then is the buffer
    // empty.
    m_Berechnung.BerechneHoelzer();
    EXPECT_TRUE(m_Berechnung.GetBuffer().IsLeer());

    m_Phasen.m_Lauf.clear();
    m_Phasen.m_Flags.clear();
    // NachSpeichern goes through the same four phases, but without the kDachGeometrie bit that
    // Berechnen set above.
    m_Berechnung.NachSpeichern();
    EXPECT_EQ(m_Phasen.m_Lauf, (std::vector<std::string>{"Sparren", "Geschosse", "Waende", "Bearbeitungen"}));
    EXPECT_EQ(m_Phasen.m_Flags[2], CGesamtBerechnung::kAn) << "after saving, the roof geometry is kept";
    EXPECT_EQ(m_Berechnung.GetFlags(), 0x01u);
}

TEST_F(GesamtBerechnungTest, ScopesSetTheirFlagBits)
{
    const struct
    {
        int nBereich;
        BOOL bArt2;
        BOOL bStandard;
        BOOL bSchicht;
        // Expected bits without kAn, which is added in the comparison. 0x20 goes with bArt2, 0x40
        // with bStandard and 0x80 with bSchicht, but the roof row sets the last two and still gets
        // 0x04 alone. The scope 7 takes all three areas: 0x04 + 0x08 + 0x10 + 0x20 + 0x40 + 0x80 =
        // 0xFC.
        DWORD dwFlags;
    } faelle[] = {
        {CGesamtBerechnung::kBereichDaecher, FALSE, TRUE, TRUE, 0x04},
        {CGesamtBerechnung::kBereichWaende, TRUE, TRUE, FALSE, 0x08 | 0x20 | 0x40},
        {CGesamtBerechnung::kBereichDecken, TRUE, FALSE, TRUE, 0x10 | 0x20 | 0x80},
        {7, TRUE, TRUE, TRUE, 0xFC},
    };
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    for (const auto& fall : faelle)
    {
        m_Phasen.m_Flags.clear();
        m_Berechnung.BerechneBereich(fall.nBereich, fall.bArt2, nullptr, fall.bStandard, fall.bSchicht);
        ASSERT_FALSE(m_Phasen.m_Flags.empty());
        // Read from the first phase, so the bits must be set before any phase starts. A bit left
        // over from the previous row would show here as well.
        EXPECT_EQ(m_Phasen.m_Flags.front(), fall.dwFlags | CGesamtBerechnung::kAn) << fall.nBereich;
        EXPECT_EQ(m_Berechnung.GetFlags(), 0x01u);
    }
}

TEST_F(GesamtBerechnungTest, AWallScopeMarksItsStoreyAndWithoutTheSwitchEveryOtherButTheCurrentOne)
{
    CAufzeichnendeUmgebung umgebung;
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    umgebung.m_pProjekt = pProjekt;
    std::vector<CGeschoss*> geschosse;
    for (const char* pszName : {"EG", "OG", "DG"})
    {
        // The size is read before the new storey is added, so the second argument is 0, then 2.7,
        // then 5.4.
        geschosse.push_back(
            pProjekt->NeuesGeschoss(pszName, 2.7 * static_cast<double>(geschosse.size()), 0.2, 2.5, 2.5));
        NeuerHausGrund(*geschosse.back(), std::vector<std::pair<double, double>>(4, {8.0, kPi / 2}), 0.3);
    }
    // The lowest storey is the current one, the one that the call without the switch has to leave
    // out.
    m_Phasen.m_pAktuell = geschosse[0];
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    // Whether every wall of each storey is to be computed again; all are cleared after.
    const auto markiert = [&]
    {
        std::vector<bool> ergebnis;
        for (CGeschoss* pGeschoss : geschosse)
        {
            CRefObjectArray<CWand> waende;
            pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
            // Starts from "has walls", so that a storey without any answers false instead of
            // counting as fully marked.
            bool bAlle = waende.GetSize() > 0;
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            {
                // The mark is read before the next line clears it; each call of the lambda thus
                // reports only what happened since the previous call.
                bAlle = bAlle && waende.GetAt(i)->IsBerechnen();
                waende.GetAt(i)->SetBerechnen(FALSE);
            }
            ergebnis.push_back(bAlle);
        }
        return ergebnis;
    };
    // Called for its side effect: it clears whatever marks the building of the storeys left
    // behind.
    markiert();
    m_Berechnung.BerechneBereich(CGesamtBerechnung::kBereichWaende, TRUE, geschosse[1], TRUE, TRUE);
    EXPECT_EQ(markiert(), (std::vector<bool>{false, true, false}));
    m_Berechnung.BerechneBereich(CGesamtBerechnung::kBereichWaende, FALSE, geschosse[1], TRUE, TRUE);
    // With FALSE, the given storey 1 is marked and so is storey 2; storey 0 is spared as the
    // current one.
    EXPECT_EQ(markiert(), (std::vector<bool>{false, true, true}));
}

TEST_F(GesamtBerechnungTest, RepeatedMarksRaiseAClearedCountExceptForGroundPlans)
{
    CGesbeBuffer& buffer = m_Berechnung.GetBuffer();
    // The second mark replaces the mode, 3 becoming 1, while the count stays at 1.
    m_Berechnung.SetGeaendert(m_pObjekt, 3);
    m_Berechnung.SetGeaendert(m_pObjekt, 1);
    EXPECT_EQ(buffer.GetGeaendertAnzahl(), 1);
    EXPECT_EQ(m_pObjekt->m_byModus, 1);
    m_Berechnung.SetHausGrundGeaendert(m_pHausGrund, 2);
    EXPECT_EQ(buffer.GetHausGrundAnzahl(), 1);
    EXPECT_EQ(m_pHausGrund->m_byModus, 2);

    // Sets the counts to zero but leaves the marks on the objects. From here a further mark
    // behaves differently: an object already marked raises the changed count from 0 to 1 again, a
    // ground plan does not.
    buffer.LoescheAlleZaehler();
    m_Berechnung.SetHausGrundGeaendert(m_pHausGrund, 1);
    EXPECT_TRUE(buffer.IsLeer());
    m_Berechnung.SetGeaendert(m_pObjekt, 1);
    EXPECT_EQ(buffer.GetGeaendertAnzahl(), 1);
    EXPECT_FALSE(buffer.IsLeer());

    Feld_Ptr<CDialogTarget> liste;
    CRefPointer<CDialogTarget> pZweites(new CDialogTarget);
    liste.Add(m_pObjekt);
    liste.Add(pZweites);
    // One object is already counted and the other is new, so the count goes from 1 to 2; the mode
    // 4 is written to both.
    m_Berechnung.SetGeaendertListe(liste, 4);
    EXPECT_EQ(buffer.GetGeaendertAnzahl(), 2);
    EXPECT_EQ(pZweites->m_byModus, 4);
    EXPECT_EQ(m_pObjekt->m_byModus, 4);
}

TEST_F(GesamtBerechnungTest, ACleatDivisionMarksTheDivisionOnItsPlane)
{
    CRefPointer<CKnaggenTeilung> pKnaggen(new CKnaggenTeilung);
    CRefPointer<FTeilung> pUnter(new FTeilung);
    // The phases know no division under this one yet. The mode is stored all the same, but no
    // count is raised.
    m_Berechnung.SetBerechnen(pKnaggen, 3);
    EXPECT_TRUE(m_Berechnung.GetBuffer().IsLeer()) << "without a division under it nothing is marked";
    EXPECT_EQ(pKnaggen->m_byModus, 3);

    m_Phasen.m_pKnaggen = pKnaggen;
    m_Phasen.m_pUnterKnaggen = pUnter;
    m_Berechnung.SetBerechnen(pKnaggen, 1);
    // Mark and mode part ways: the division underneath is marked for computing, while the mode 1
    // stays with the cleat division.
    EXPECT_EQ(pUnter->m_nMarkiert, 1);
    EXPECT_EQ(pKnaggen->m_nMarkiert, 0);
    EXPECT_EQ(pKnaggen->m_byModus, 1);
    EXPECT_EQ(pUnter->m_byModus, 0);
    EXPECT_EQ(m_Berechnung.GetBuffer().GetBerechnenAnzahl(), 1);
}

TEST_F(GesamtBerechnungTest, AFailedPhaseDoesNotStopTheRunAndIsToldOnce)
{
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    // The storey preparation fails like every other phase: the run is not answered complete.
    const struct
    {
        const char* pszPhase;
        // The name under which the computation lists the failure, which differs from the short
        // name the double uses for the same phase.
        const char* pszFehler;
    } faelle[] = {{"Waende", "BerechneWaende"}, {"Geschosse", "AktualisiereGeschosse"}};
    for (const auto& fall : faelle)
    {
        m_Phasen.m_Lauf.clear();
        m_Anzeige.m_nMeldungen = 0;
        m_Phasen.m_strWirft = fall.pszPhase;
        EXPECT_FALSE(m_Berechnung.Berechnen(FALSE, TRUE, TRUE)) << fall.pszPhase;
        EXPECT_EQ(m_Phasen.m_Lauf.back(), "Bearbeitungen") << fall.pszPhase;
        // One entry in the second round too, so the error list starts afresh with each run.
        ASSERT_EQ(m_Berechnung.GetFehler().GetSize(), 1) << fall.pszPhase;
        EXPECT_STREQ(m_Berechnung.GetFehler()[0], fall.pszFehler);
        EXPECT_EQ(m_Anzeige.m_strMeldung, LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG).GetString());
        EXPECT_EQ(m_Anzeige.m_nMeldungen, 1) << fall.pszPhase;
        EXPECT_EQ(m_Berechnung.GetFlags(), 0x01u);
    }

    m_Phasen.m_strWirft.clear();
    m_Anzeige.m_nMeldungen = 0;
    // A complete run after the failed ones answers TRUE, empties the error list and gives no
    // message.
    EXPECT_TRUE(m_Berechnung.Berechnen(FALSE, TRUE, TRUE));
    EXPECT_TRUE(m_Berechnung.GetFehler().IsEmpty());
    EXPECT_EQ(m_Anzeige.m_nMeldungen, 0);
}

TEST_F(GesamtBerechnungTest, AFailedStepInsideAPhaseLeavesTheRunFailed)
{
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    m_Phasen.m_strVerschachtelt.clear();
    // A step of a phase that ends only itself, as a member whose body cannot be built.
    m_Phasen.m_strSchrittWirft = "Waende";
    // The phase itself came back without an exception, yet the run answers FALSE, and the list
    // names the step, not the phase.
    EXPECT_FALSE(m_Berechnung.Berechnen(FALSE, TRUE, TRUE));
    EXPECT_EQ(m_Phasen.m_Lauf.back(), "Bearbeitungen");
    ASSERT_EQ(m_Berechnung.GetFehler().GetSize(), 1);
    EXPECT_STREQ(m_Berechnung.GetFehler()[0], "Schritt");
    EXPECT_EQ(m_Anzeige.m_nMeldungen, 1);
}

TEST_F(GesamtBerechnungTest, ARunStartedDuringARunFollowsIt)
{
    m_Berechnung.Einschalten();
    FuelleSpeicher();
    m_Phasen.m_strVerschachtelt = "Waende";
    m_Berechnung.Berechnen(FALSE, TRUE, TRUE);
    const std::vector<std::string> einLauf{"Sparren", "Geschosse", "Waende", "Bearbeitungen"};
    std::vector<std::string> erwartet = einLauf;
    // The second run begins after the first one's "Bearbeitungen". Had it run nested, "Sparren"
    // would follow directly on the first "Waende".
    erwartet.insert(erwartet.end(), einLauf.begin(), einLauf.end());
    EXPECT_EQ(m_Phasen.m_Lauf, erwartet);
    EXPECT_EQ(m_Berechnung.GetFlags(), 0x01u);
}

TEST_F(GesamtBerechnungTest, TheCarrierBodyIsMadeOnlyWhileSwitchedOn)
{
    // Asking while switched off answers null and leaves nothing behind in the store.
    EXPECT_EQ(m_Berechnung.GetTraegerMultiPlane(), nullptr);
    EXPECT_TRUE(GetDataBase()->IsEmpty());
    m_Berechnung.Einschalten();
    CTraegerMultiPlane* pKoerper = m_Berechnung.GetTraegerMultiPlane();
    ASSERT_NE(pKoerper, nullptr);
    EXPECT_EQ(GetDataBase()->GetAnzahl(), 1);
    EXPECT_EQ(m_Berechnung.GetTraegerMultiPlane(), pKoerper);

    m_Berechnung.Abschalten();
    EXPECT_FALSE(m_Berechnung.IsAktiv());
    EXPECT_TRUE(GetDataBase()->IsEmpty());
    EXPECT_EQ(m_Berechnung.GetTraegerMultiPlane(), nullptr);
}

TEST_F(GesamtBerechnungTest, TheSingleComputationIsMadeOnceAndDeleted)
{
    CGesamtBerechnung* pErste = GetGesamtBerechnung();
    ASSERT_NE(pErste, nullptr);
    EXPECT_EQ(GetGesamtBerechnung(), pErste);
    EXPECT_FALSE(pErste->IsAktiv());
    LoescheGesamtBerechnung();
    // A second deletion finds nothing left and must pass quietly. pErste is not used after the
    // first.
    LoescheGesamtBerechnung();
}

TEST_F(GesamtBerechnungTest, QueuedMembersAreHeldOnceAndStoredWithTheDeadAsNull)
{
    CRefPointer<FPosition<CKantenPosition>> pPosition(new FPosition<CKantenPosition>);
    CRefPointer<FHolz> pErstes(new FHolz(pPosition, "a"));
    CRefPointer<FHolz> pZweites(new FHolz(pPosition, "b"));
    CRefPointer<FHolz> pDrittes(new FHolz(pPosition, "c"));
    // "a" is queued twice, so four calls leave three entries. The casts give the braced list one
    // element type.
    for (FHolz* pHolz : {static_cast<FHolz*>(pErstes), static_cast<FHolz*>(pZweites), static_cast<FHolz*>(pErstes),
                         static_cast<FHolz*>(pDrittes)})
        m_Berechnung.AddHolz(pHolz);
    CTypedHolzList& liste = m_Berechnung.GetHolzListe();
    EXPECT_EQ(liste.GetCount(), 3);
    EXPECT_EQ(pPosition->m_nMarkiert, 1);
    EXPECT_TRUE(m_Berechnung.GetBuffer().IsLeer()) << "a queued member's position is marked without a count";

    // Drops the last reference to "b". The queue does not keep its members alive, so the entry
    // remains but now reads as null.
    pZweites = nullptr;
    const archiv_test::Bytes bytes = archiv_test::StoreWith([&](CArchive& ar) { liste.Serialize(ar); });
    // The count comes first, in four bytes, and includes the dead entry, so that the positions of
    // the others are kept.
    EXPECT_EQ(bytes.substr(0, 4), archiv_test::Le32(3));

    std::vector<bool> belegt;
    const int nUrsache = archiv_test::LoadWith(bytes,
                                               [&](CArchive& ar)
                                               {
                                                   CTypedHolzList geladen;
                                                   geladen.Serialize(ar);
                                                   for (POSITION position = geladen.GetHeadPosition(); position;)
                                                       belegt.push_back(*geladen.GetNext(position) != nullptr);
                                               });
    EXPECT_EQ(nUrsache, CArchiveException::none);
    EXPECT_EQ(belegt, (std::vector<bool>{true, false, true}));
    // Cuts the stored bytes at each length from 0 to one below the full size. None of these
    // beginnings may load as if it were complete.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_NE(archiv_test::LoadWith(bytes.substr(0, n), [](CArchive& ar) { CTypedHolzList().Serialize(ar); }),
                  CArchiveException::none)
            << n;

    liste.EntferneTote();
    EXPECT_EQ(liste.GetCount(), 2);
    EXPECT_EQ(*liste.GetHead(), static_cast<CHolz*>(pErstes));
    EXPECT_EQ(*liste.GetTail(), static_cast<CHolz*>(pDrittes));
}

TEST_F(GesamtBerechnungTest, AForgedCountOfAStoredListIsRefusedWithoutFillingTheList)
{
    // Six zero bytes, read as three null objects. They satisfy a count of 3 and are far too few
    // for 0xFFFFFFFF.
    const archiv_test::Bytes nullen = archiv_test::Le16(0) + archiv_test::Le16(0) + archiv_test::Le16(0);

    CTypedHolzList liste;
    EXPECT_EQ(archiv_test::LoadWith(archiv_test::Le32(0xFFFFFFFF) + nullen, [&](CArchive& ar) { liste.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(liste.GetCount(), 0) << "refused before any node is made";
    EXPECT_EQ(archiv_test::LoadWith(archiv_test::Le32(3) + nullen, [&](CArchive& ar) { liste.Serialize(ar); }),
              CArchiveException::none);
    EXPECT_EQ(liste.GetCount(), 3) << "a count the file holds is read";

    // The carrier-plane arrays grow with what they read, so a forged count ends at the file's end.
    CTraegerArray flaechen;
    EXPECT_EQ(archiv_test::LoadWith(archiv_test::Le16(0xFFFF) + archiv_test::Le32(1) + archiv_test::Le16(0xFFFE) +
                                        archiv_test::Le32(1) + nullen,
                                    [&](CArchive& ar) { flaechen.Serialize(ar); }),
              CArchiveException::endOfFile);
    CTraegerPtrArray zeiger;
    EXPECT_EQ(archiv_test::LoadWith(archiv_test::Le32(0xFFFFFFFF) + nullen, [&](CArchive& ar) { zeiger.Serialize(ar); }),
              CArchiveException::endOfFile);
}

TEST_F(GesamtBerechnungTest, TheProgressDisplayDrivesTheStatusBar)
{
    CGesbeLuegenBalken& balken = m_Berechnung.GetLuegenBalken();
    balken.SetText(0, "null");
    balken.SetText(4, "vier");
    EXPECT_TRUE(m_Anzeige.m_Aufrufe.empty());
    EXPECT_EQ(m_Anzeige.m_strText, "<nie>");

    // A step without a start opens the bar itself over 0 to 100, then shows 1.
    balken.Schritt();
    EXPECT_EQ(m_Anzeige.m_Aufrufe, (std::vector<std::string>{"Start 0 100", "Wert 1"}));
    balken.Ende();
    m_Anzeige.m_Aufrufe.clear();

    // The expected calls show the bar first opened over 0 to 100, then ended and opened anew over
    // 0 to 5 before the first step.
    balken.StartId(6011, 5);
    balken.SetText(3, "Dach");
    EXPECT_EQ(balken.GetZeile(1), LoadLanguageString(IDS_STORE_LOAD) + " ");
    // The text joins the lines that are set, each followed by a blank, which explains the blank at
    // the end.
    EXPECT_EQ(m_Anzeige.m_strText, (LoadLanguageString(IDS_STORE_LOAD) + " Dach ").GetString());
    balken.Schritt();
    balken.Schritt();
    EXPECT_EQ(balken.GetZaehler(), 2);
    balken.Ende();
    EXPECT_EQ(m_Anzeige.m_Aufrufe,
              (std::vector<std::string>{"Start 0 100", "Ende", "Start 0 5", "Wert 1", "Wert 2", "Ende"}));
    EXPECT_EQ(m_Anzeige.m_strText, "");
    EXPECT_FALSE(balken.IsLaufend());
    EXPECT_EQ(balken.GetZaehler(), 0);
}
