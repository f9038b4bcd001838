// The member-editing sheet: its machining commands make their tools with the right tool ids, the
// enabling of its commands, the reset pick's states, and its display filters.
#include "sheets/tests/TestBlatt.h"

#include "core/store/DataBase.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "graphics/objects/GOPunkt.h"
#include "model/cad/CadKreis.h"
#include "model/cad/CadLinien.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/crosssections/QuerschnittFormen.h"
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Balkenschuh.h"
#include "model/machining/Blatten.h"
#include "model/machining/BlattenLinear.h"
#include "model/machining/Bohrung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/DimensionAendern.h"
#include "model/machining/HolzLoeschen.h"
#include "model/machining/KopfAbschnitt.h"
#include "model/machining/MaterialAendern.h"
#include "model/machining/DoppelSchnitt.h"
#include "model/machining/SchnittBearbeitung.h"
#include "model/machining/TeilenKante.h"
#include "model/machining/Trimmen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/removal/Loeschen.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sheets/ogl/Blatt3DHolz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/ogl/DefekteHoelzerAnzeigen.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sheets/ogl/WZAbschneiden.h"
#include "sheets/ogl/WZAbschneidenLinienzug.h"
#include "sheets/ogl/WZAbschnittHolzWahl.h"
#include "sheets/ogl/WZBalkenschuh.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZBlattWenden.h"
#include "sheets/ogl/WZBlattenHolzWahl.h"
#include "sheets/ogl/WZBohrung.h"
#include "sheets/ogl/WZDimensionAendern.h"
#include "sheets/ogl/WZHolzLoeschen.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sheets/ogl/WZKamm.h"
#include "sheets/ogl/WZKanten.h"
#include "sheets/ogl/WZLaengsschnitt.h"
#include "sheets/ogl/WZMarker.h"
#include "sheets/ogl/WZMaterialAendern.h"
#include "sheets/ogl/WZParallelVerschieben.h"
#include "sheets/ogl/WZTeilen.h"
#include "sheets/ogl/WZZapfenHolzWahl.h"
#include "sheets/ogl/WZTrimmen.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <cmath>
#include <utility>
#include <vector>

namespace holzedit_test
{
// A position with its kind and its two carrier planes.
class CTestPosition : public CBasePosition
{
public:
    CTestPosition(UINT nArt, CTraegerFlaeche* pErste) : m_nArt(nArt), m_pErste(pErste) {}
    UINT GetNameID() const override { return m_nArt; }
    // Hands out the plane given to the constructor and null for the second, so the tests place a
    // member on one plane at most.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override
    {
        pErste = m_pErste;
        pZweite = nullptr;
    }

private:
    UINT m_nArt;
    CPtr<CTraegerFlaeche> m_pErste;
};

// A pattern that counts the members it is told were machined by hand.
class CZaehlendesMuster : public CHolzMuster
{
public:
    // Members are noted in call order and repeats are kept, so a test can check who was reported
    // and how often.
    void VonHandBearbeitet(CHolz& holz) override { vonHand.push_back(&holz); }
    std::vector<CHolz*> vonHand;
};

// A trimmer made from its plane alone; the second argument of the base is fixed to FALSE.
class CTestWechsel : public CAuswechslung
{
public:
    explicit CTestWechsel(CTraegerFlaeche* pFlaeche) : CAuswechslung(pFlaeche, FALSE) {}
};

// The shell with a document open.
class CDokumentUmgebung : public CTestBlattUmgebung
{
public:
    bool HatDokument() override { return true; }
    // Notes the hint in place of a refresh; the reset pick's test reads it to see that all views
    // were told.
    void AlleAnsichtenAktualisieren(long nHinweis) override { alleAnsichten.push_back(nHinweis); }
    std::vector<long> alleAnsichten;
};

// A machining that shows a pick body of its own through each of its members.
class CGewaehlteBearbeitung : public CBaseBearbeitung
{
public:
    // Makes a new body on each call and keeps a reference to it, so the plain pointer handed out
    // stays valid while the machining lives. When the vector grows it moves the references, not
    // the bodies.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz*) const override
    {
        return m_Koerper.emplace_back(new CHolzMultiPlane);
    }
    mutable std::vector<CRefPointer<CHolzMultiPlane>> m_Koerper;
};

// A material database whose record tree answers one record, or none (cancelled), and notes what it
// offered.
class CTestDatenbank : public CQuerschnittsAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    // The offered text is noted before the answer is given, so a cancelled choice, which is a null
    // m_pAntwort, still counts as a question asked.
    CRefPointer<Datensatz_Querschnitt> Waehle(const CString& strVorgabe) const override
    {
        angeboten.push_back(strVorgabe);
        return m_pAntwort;
    }
    CRefPointer<Datensatz_Querschnitt> m_pAntwort;
    mutable std::vector<CString> angeboten;
};

// The machining framework as the sheet meets it: every call noted.
class CAufzeichnendeDienste : public CHolzeditDienste
{
public:
    // The three overrides note the member and do nothing else: no dialog opens and no body is
    // computed, so a test that calls them needs no answer from a user.
    void ZeigeBearbeitungsListe(CHolz& holz, CArbeitsBlatt*, UINT) override { listen.push_back(&holz); }
    void BearbeitungenZuruecksetzen(CHolz& holz) override { zurueckgesetzt.push_back(&holz); }
    void Aktualisieren(CHolz& holz, BOOL) override { aktualisiert.push_back(&holz); }
    std::vector<CHolz*> listen;
    std::vector<CHolz*> zurueckgesetzt;
    std::vector<CHolz*> aktualisiert;

private:
    // Declared after the three lists, so it is constructed when they exist and destroyed before
    // them; the service is installed for a shorter span than the lists it writes to.
    CScopedInstall<CHolzeditDienste> m_Install{this};
};

// The sheet's drawing in the tests: its objects, built again on every rebuild as the model would.
class CFesteZeichnung : public CArbeitsZeichnung
{
public:
    // Appends every kept object and does not empty the list first. Called on a list that still
    // holds them, it would put each object in twice.
    BOOL BuildGOArray(const CArbeitsBereich*) override
    {
        for (const CRefPointer<CGraphObj>& pObjekt : objekte)
            GetGOListe().Add(pObjekt);
        return TRUE;
    }
    // The object goes into both lists: into objekte to survive a rebuild, into the drawing's list
    // to be found at once without one. The reference in objekte is taken first, so a freshly made
    // object has an owner before the drawing sees it.
    void Zeige(CGraphObj* pObjekt)
    {
        objekte.emplace_back(pObjekt);
        GetGOListe().Add(pObjekt);
    }
    std::vector<CRefPointer<CGraphObj>> objekte;
};

// The sheet under test with two taps: each update hint is noted before the real handling runs, and
// building up an area does nothing, so area 0 keeps the drawing the fixture gives it.
class CTestHolzedit : public CBlattHolzedit
{
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        // Noted before the base handles the hint, so a hint sent from within that handling comes
        // later in the list, in the order of arrival.
        hinweise.push_back(lHint);
        CBlattHolzedit::OnUpdate(pSender, lHint, pHint);
    }
    void BaueBereichAuf(CArbeitsBereich&) override {}
    std::vector<LPARAM> hinweise;
};

// Puts a member-editing sheet on a store, a document, recording services and a fixed drawing.
// Tests fill the drawing with NeuesHolz, start a command on the sheet, pick through the running
// tool and then read the machinings at the members and the notes in m_Dienste and hinweise. SetUp
// makes the sheet last and TearDown goes the other way: tools, owners, base, store.
class HolzeditSheet : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // If the base skipped the test there is no sheet to build; m_pHolzedit stays null, which
        // TearDown must allow for.
        if (IsSkipped())
            return;
        m_pHolzedit = new CTestHolzedit;
        // Not shown: a paint would build its drawing from the model, which draws these members
        // without bodies as nothing.
        ASSERT_TRUE(m_pHolzedit->Create(
            nullptr, nullptr, WS_CHILD,
            CRect(0, 0, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe), &m_Rahmen, 2));
        // Area 0 shows the fixture's drawing and is made the active one, since tools take their
        // members from the area they are started in.
        m_pHolzedit->GetBereich(0)->SetZeichnung(&m_Zeichnung);
        m_pHolzedit->GetBereich(0)->SetAktiv(TRUE);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, hence the null check. The tools go
        // first because they hold candidates from the drawing and references to members.
        if (m_pHolzedit)
            m_pHolzedit->KillAlleWerkzeuge();
        // Cuts the link from each drawn object to its member while the members still exist. It
        // covers the objects of Zeige, which is how the fixture's own objects enter the drawing.
        for (const CRefPointer<CGraphObj>& pObjekt : m_Zeichnung.objekte)
            pObjekt->SetOwner(nullptr);
        SheetTest::TearDown();
        // Emptied while the members the stored objects lean on still stand.
        m_Speicher.Leere();
    }
    CTestHolzedit& Holzedit() { return *m_pHolzedit; }
    // A member in the store, drawn by one object of the sheet's drawing.
    CHolz* NeuesHolz(CTraegerFlaeche* pFlaeche = nullptr, UINT nArt = 1203)
    {
        // The new member has a position of its own but no body, pattern or frame; tests that need
        // one of these set it afterwards. The number 1203 is the default kind, and without a plane
        // the position answers null for both planes.
        CHolz* pHolz = new CHolz(Position(nArt, pFlaeche), 0);
        // m_Hoelzer owns the member before the store and the drawing get the plain pointer, so the
        // pointer returned stays usable until the fixture goes or a test erases the entry.
        m_Hoelzer.emplace_back(pHolz);
        GetDataBase()->Add(pHolz);
        // The drawing holds a plain object whose owner is the member, not the member itself. A
        // pick has to go from the object to its owner to offer the member.
        m_Zeichnung.Zeige(new CGraphObj(pHolz, 0, 0));
        return pHolz;
    }
    // A position of the kind on the plane, which the fixture keeps: a member only refers to its own.
    CBasePosition* Position(UINT nArt, CTraegerFlaeche* pFlaeche)
    {
        // emplace_back returns the new reference, which converts to the plain pointer handed out.
        // Later growth of the vector leaves the position itself where it is.
        return m_Positionen.emplace_back(new CTestPosition(nArt, pFlaeche));
    }
    // Null when no tool runs and also when the running tool is no member pick, so tests use it
    // both to reach the pick and to show that it has ended.
    CWZGraphObjAuswahl<CHolz>* HolzWahl()
    {
        return dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(Holzedit().GetAktuellesWerkzeug());
    }

    // The first of these members, so the last to be destroyed; TearDown has emptied it by then.
    ScratchProjectStore m_Speicher;
    CDokumentUmgebung m_Dokument;
    CAufzeichnendeDienste m_Dienste;
    // Prompts and message texts are compared as English strings, so this library has to be loaded
    // before any command runs.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFesteZeichnung m_Zeichnung;
    CTestHolzedit* m_pHolzedit = nullptr;
    // The store lets a member go with its last owner.
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    // Declared after m_Positionen and therefore destroyed before it: the members go while the
    // positions they refer to still exist.
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

// Runs two commands whose tool is the placeholder and compares the id and prompt of each, then
// counts through the whole command table how often the id 0 occurs.
TEST_F(HolzeditSheet, EachMachiningCommandMakesItsToolWithTheToolIdThatPicksTheVariant)
{
    NeuesHolz();
    NeuesHolz();
    struct Fall
    {
        UINT nBefehl;
        UINT nToolId;
        LPCTSTR pszPrompt;
    };
    // Commands of one tool class differ only by the tool id; 36164 runs with id 0 and the prompt of
    // ids without a text.
    for (const Fall& fall :
         {Fall{33648, 657, "Please select 1st timber"}, Fall{36164, 0, "Please select timber"}})
    {
        // Each case starts from a sheet without tools, so the tool read below cannot be one left
        // over from the case before.
        Holzedit().KillAlleWerkzeuge();
        ASSERT_TRUE(Holzedit().Befehl(fall.nBefehl));
        auto* pTool = dynamic_cast<CWZHolzeditPlatzhalter*>(Holzedit().GetAktuellesWerkzeug());
        ASSERT_NE(pTool, nullptr) << fall.nBefehl;
        EXPECT_EQ(pTool->GetToolID(), fall.nToolId) << fall.nBefehl;
        EXPECT_EQ(CDialogFrame::Get().GetIdleText(), fall.pszPrompt) << fall.nBefehl;
        EXPECT_EQ(pTool->GetGraphObjAnzahl(), 2) << "the members of the area are offered";
    }
    // The case with id 0 above is an exception. Counting the entries keeps it one: a new table row
    // without an id makes this sum 2 and the test fail.
    int nOhneId = 0;
    for (const HolzeditBefehl& befehl : HolzeditBefehle())
        nOhneId += befehl.nToolId == 0 ? 1 : 0;
    EXPECT_EQ(nOhneId, 1) << "only the stud supports run with tool id 0";
}

namespace formen
{
// One entry per call: the letter of the constructor form and the tool id handed over. It outlives
// a test, so the test clears it before use.
std::vector<std::pair<char, UINT>> s_Aufrufe;
// The short form: id, sheet and area. It returns null, so the command creates no tool and the call
// itself is what the test looks at.
CWZBase* FormA(UINT nToolId, CArbeitsBlatt*, CArbeitsBereich*)
{
    s_Aufrufe.emplace_back('A', nToolId);
    return nullptr;
}
// The long form, which also gets a reference to a preselection and a start value. The class name
// registered with it decides nothing here; the type of the function picks the form.
CWZBase* FormB(UINT nToolId, CArbeitsBlatt*, CArbeitsBereich*, CRefPointer<CGraphObjArray>& vorwahl,
               int nStart)
{
    EXPECT_FALSE(vorwahl) << "the sheet hands no preset";
    EXPECT_EQ(nStart, 0);
    s_Aufrufe.emplace_back('B', nToolId);
    return nullptr;
}
} // namespace formen

// Classes the program registers none for yet, so that taking the test's registrations back leaves
// the program's own in place for the tests after it.
TEST_F(HolzeditSheet, ARegisteredToolClassIsMadeInItsConstructorForm)
{
    // Two names are registered, one in each form, but three commands run below. The command
    // between them has no registered class, so two calls are expected, A first and B second, in
    // the order of the commands.
    RegistriereHolzeditWerkzeug("CWZ_Metallverbinder_Wahl", &formen::FormA);
    RegistriereHolzeditWerkzeug("CWZ_Scherzapfen_HolzWahl", &formen::FormB);
    formen::s_Aufrufe.clear();
    for (const UINT nBefehl : {ID_HE_METALL_LOESCHEN, ID_HE_RISPENBAND, ID_HE_SCHERZAPFEN})
        Holzedit().Befehl(nBefehl);
    // The registered functions are free functions that no destructor of the fixture takes back, so
    // the test does so itself, before it compares.
    EntferneHolzeditWerkzeug("CWZ_Metallverbinder_Wahl");
    EntferneHolzeditWerkzeug("CWZ_Scherzapfen_HolzWahl");
    EXPECT_EQ(formen::s_Aufrufe, (std::vector<std::pair<char, UINT>>{{'A', IDS_HE_METALL_LOESCHEN_WAHL},
                                                                     {'B', IDS_HE_SCHERZAPFEN_WAHL}}))
        << "the wind-bracing band's class is not registered: its stand-in runs";
}

TEST_F(HolzeditSheet, CommandsAreEnabledByTheirGroupsRules)
{
    NeuesHolz();
    // Cut at polygon line, a command that joins two members, change material, view mode.
    auto aktiv = [&]
    {
        // Asks the sheet anew on each call and keeps the order of the ids, so the same five
        // answers can be compared before and after the state changes.
        return std::vector<bool>{Holzedit().IstBefehlAktiv(526), Holzedit().IstBefehlAktiv(33648),
                                 Holzedit().IstBefehlAktiv(33645), Holzedit().IstBefehlAktiv(36150),
                                 Holzedit().IstBefehlAktiv(34125)};
    };
    EXPECT_EQ(aktiv(), (std::vector<bool>{false, false, true, true, true}))
        << "no CAD polyline; one member object only";

    // Two changes at once, each freeing one command: the second member enables 33648, the polyline
    // 526. The polyline goes into the store and not into the drawing, which is enough.
    NeuesHolz();
    CRefPointer<CGOCadPolyline> pLinie(new CGOCadPolyline);
    GetDataBase()->Add(pLinie);
    EXPECT_EQ(aktiv(), (std::vector<bool>{true, true, true, true, true}));

    // A running pick with the option bits 0x22 locks every command but the always-enabled ones.
    Holzedit().Befehl(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_NE(HolzWahl(), nullptr);
    // Against the state before, 526, 33648 and 33645 have turned off, while 36150 and 34125 stay
    // on during the pick.
    EXPECT_EQ(aktiv(), (std::vector<bool>{false, false, false, true, true}));
}

// Walks the reset pick through its three endings by Enter: no member restarts the pick, one member
// opens its machining list, two or more are reset directly. The steps build on one another, since
// the lists in m_Dienste are not cleared in between.
TEST_F(HolzeditSheet, TheResetPickRestartsWithoutMembersListsOneAndResetsSeveral)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();

    // Enter without a member: the pick is posted again, the selection set goes, the sheet repaints.
    Holzedit().Befehl(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_NE(HolzWahl(), nullptr);
    EXPECT_EQ(HolzWahl()->GetToolID(), 33725u);
    // Puts something into the selection set, so that the count of 0 after Enter shows a real
    // clearing.
    Holzedit().AddSelektion(33725, FALSE);
    // Starting the pick may have sent hints of its own; after this the list holds those of the
    // Enter key alone.
    Holzedit().hinweise.clear();
    Holzedit().TasteEnter();
    EXPECT_EQ(CBlattHolzedit::GetZuruecksetzZustand(), CBlattHolzedit::kOhneHolz);
    EXPECT_EQ(Holzedit().GetSelektionAnzahl(), 0);
    EXPECT_EQ(Holzedit().hinweise, (std::vector<LPARAM>{10}));
    // Enter ends the pick at once and merely posts the command. Until messages are pumped there is
    // no pick, which is why the next check has to wait for it.
    EXPECT_EQ(HolzWahl(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return HolzWahl() != nullptr; })) << "the posted command restarts the pick";
    EXPECT_EQ(CBlattHolzedit::GetZuruecksetzZustand(), CBlattHolzedit::kLaeuft);

    // One member: its machining list, which recomputes the member and offers the pick again.
    HolzWahl()->SelectObj(HolzWahl()->GetGraphObj(0), 0);
    Holzedit().TasteEnter();
    EXPECT_EQ(m_Dienste.listen, (std::vector<CHolz*>{pErstes}));
    // Neither a reset nor an update was asked of the services directly: with one member the sheet
    // leaves both to the list it opened.
    EXPECT_TRUE(m_Dienste.zurueckgesetzt.empty());
    EXPECT_TRUE(m_Dienste.aktualisiert.empty());
    EXPECT_EQ(m_Dokument.alleAnsichten, (std::vector<long>{7}));
    // Called directly here; the restart through the message queue was already shown above.
    Holzedit().Befehl(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_NE(HolzWahl(), nullptr);

    // Two members: both reset without a dialog.
    HolzWahl()->SelectObj(HolzWahl()->GetGraphObj(0), 0);
    HolzWahl()->SelectObj(HolzWahl()->GetGraphObj(1), 0);
    Holzedit().TasteEnter();
    // Still the one entry from the step before, so the list was not opened again for two members.
    EXPECT_EQ(m_Dienste.listen.size(), 1u);
    EXPECT_EQ(m_Dienste.zurueckgesetzt, (std::vector<CHolz*>{pErstes, pZweites}));
}

// Two members are picked and one is deleted, so one is left when the pick ends. The number left
// decides the path: the remaining member gets its list, as a single pick would, and no reset takes
// place.
TEST_F(HolzeditSheet, AMemberDeletedWhileTheResetPickRunsIsLeftOutWhenItEnds)
{
    CHolz* pGeloescht = NeuesHolz();
    CHolz* pBleibt = NeuesHolz();
    Holzedit().Befehl(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_NE(HolzWahl(), nullptr);
    HolzWahl()->SelectObj(HolzWahl()->GetGraphObj(0), 0);
    HolzWahl()->SelectObj(HolzWahl()->GetGraphObj(1), 0);

    // The member goes from the project with its last owner outside the pick.
    LoescheHolz(pGeloescht);
    // The member is taken out of the store and then out of the fixture's list. After the erase,
    // pGeloescht must not be followed any more, as the fixture no longer keeps the member alive.
    pGeloescht->RemoveFromDataBase();
    std::erase(m_Hoelzer, pGeloescht);
    Holzedit().TasteEnter();
    EXPECT_EQ(m_Dienste.listen, (std::vector<CHolz*>{pBleibt})) << "the one member left is listed";
    EXPECT_TRUE(m_Dienste.zurueckgesetzt.empty());
}

// Escape differs from an empty Enter in three ways checked here: the state is kAbgebrochen, hint 7
// comes before 10, and no command is posted.
TEST_F(HolzeditSheet, EscapeEndsTheResetPickWithoutARestart)
{
    NeuesHolz();
    Holzedit().Befehl(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    ASSERT_NE(HolzWahl(), nullptr);
    Holzedit().AddSelektion(33725, FALSE);
    Holzedit().hinweise.clear();
    Holzedit().TasteEscape();
    EXPECT_EQ(CBlattHolzedit::GetZuruecksetzZustand(), CBlattHolzedit::kAbgebrochen);
    EXPECT_EQ(Holzedit().hinweise, (std::vector<LPARAM>{7, 10}));
    EXPECT_EQ(Holzedit().GetSelektionAnzahl(), 0);
    // A posted restart would be handled in this call, so the null pick afterwards proves that none
    // was waiting. Without pumping, the check would pass too early to mean anything.
    AfxPumpMessages();
    EXPECT_EQ(HolzWahl(), nullptr) << "no restart";
    EXPECT_TRUE(m_Dienste.listen.empty());
}

// Builds the plane filter by hand with one picked and one unpicked plane, ends it, and reads the
// hidden bit of members, trimmer and planes. Leaving the sheet must take the filter back.
TEST_F(HolzeditSheet, ThePlaneFilterKeepsTheMembersOfThePickedPlaneUntilTheSheetIsLeft)
{
    CRefPointer<CTraegerFlaeche> pDach(new CTraegerFlaeche);
    CRefPointer<CTraegerFlaeche> pAndere(new CTraegerFlaeche);
    CHolz* pAufDach = NeuesHolz(pDach);
    CHolz* pAnders = NeuesHolz(pAndere);
    CRefPointer<CTestWechsel> pWechsel(new CTestWechsel(pAndere));
    GetDataBase()->Add(pWechsel);
    // The trimmer is drawn through an object of its own, as the members are, so the filter meets
    // it in the drawing. It lies on the plane that is not picked.
    m_Zeichnung.Zeige(new CGraphObj(pWechsel, 0, 0));

    Holzedit().ZeigeAlleHoelzer();
    auto* pFilter = new CWZAnsichtFlaechenWahl(IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN, &Holzedit(),
                                               Holzedit().GetAktiverBereich());
    // The tool was made without a command, so this reference keeps it alive through TCB_OnEnd and
    // the checks.
    const CRefPointer<CWZBase> halter(pFilter);
    // The two calls differ in the fourth argument: TRUE enters the plane as picked, FALSE as a
    // mere candidate.
    pFilter->AddFlaeche(pDach, pDach, pDach, TRUE, FALSE);
    pFilter->AddFlaeche(pAndere, pAndere, pAndere, FALSE, FALSE);
    // Ends the pick directly, with the tool as its own argument. Many tests below finish a step in
    // this way instead of sending a key.
    pFilter->TCB_OnEnd(*pFilter);

    auto versteckt = [](const CGraphObj* p) { return (p->GetStatus() & kVersteckt) != 0; };
    EXPECT_FALSE(versteckt(pAufDach));
    EXPECT_TRUE(versteckt(pAnders));
    EXPECT_TRUE(versteckt(pWechsel)) << "a trimmer on another plane";
    EXPECT_TRUE(versteckt(pAndere)) << "a candidate plane not picked";
    EXPECT_FALSE(versteckt(pDach));
    EXPECT_EQ(Holzedit().GetGewaehlteFlaeche(), static_cast<CTraegerFlaeche*>(pDach))
        << "the K key turns onto it";

    // Leaving must both succeed and show the hidden objects again, or the next sheet would meet
    // members with the bit still set.
    EXPECT_TRUE(Holzedit().PrepareLeave());
    EXPECT_FALSE(versteckt(pAnders));
    EXPECT_FALSE(versteckt(pWechsel));
}

// A box body for the member; without one of its faces it is open.
void GibKoerper(CHolz& holz, bool bGeschlossen)
{
    // A new body on each call, so a test can repair or break a member between two runs by calling
    // this again.
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    ASSERT_TRUE(pKoerper->CreateQuader(4.0, 0.1, 0.2));
    if (!bGeschlossen)
    {
        // A box is closed by its six faces; taking out one leaves a gap that the test for a closed
        // body has to find. A failed ASSERT here leaves this helper, not the calling test, and the
        // member then keeps the body it had.
        ASSERT_TRUE(pKoerper->RemoveFlaeche(pKoerper->GetFlaeche(1)));
    }
    holz.SetKoerper(pKoerper);
}

// Both marks in one mask, so the status checks can ignore all other bits a member carries.
constexpr DWORD kMarken = Defekte_Hoelzer_Anzeigen::kDefekt | Defekte_Hoelzer_Anzeigen::kGeschlossen;

// One member for each outcome: a closed body, an open one, none at all, and an open one on a
// member that is hidden. The marks are read from the status bits, the highlighting from the pen.
TEST_F(HolzeditSheet, F4MarksTheMembersWhoseBodyIsNotClosedAndHidesThoseWithAClosedOne)
{
    CHolz* pGeschlossen = NeuesHolz();
    GibKoerper(*pGeschlossen, true);
    CHolz* pOffen = NeuesHolz();
    GibKoerper(*pOffen, false);
    // A pen of its own, 12, which the run replaces by kStiftDefekt and which has to come back
    // later.
    pOffen->SetStift(12);
    CHolz* pOhneKoerper = NeuesHolz();
    CHolz* pVerborgenOffen = NeuesHolz();
    GibKoerper(*pVerborgenOffen, false);
    pVerborgenOffen->SetStatusBit(CHolz::kVerborgen);

    // 0x73 is the virtual key code of F4. SendMessage returns after the key has been handled, so
    // the marks can be read on the next line.
    Holzedit().SendMessage(WM_KEYDOWN, 0x73, 0);
    // Includes the hidden bit beside the marks, so a member that was shown for the test and not
    // hidden again would be noticed.
    const auto status = [](const CHolz* p) { return p->GetStatus() & (kMarken | CHolz::kVerborgen); };
    EXPECT_EQ(status(pGeschlossen), Defekte_Hoelzer_Anzeigen::kGeschlossen);
    EXPECT_EQ(status(pOffen), Defekte_Hoelzer_Anzeigen::kDefekt);
    EXPECT_EQ(pOffen->GetStift(), Defekte_Hoelzer_Anzeigen::kStiftDefekt);
    EXPECT_EQ(status(pOhneKoerper), 0u) << "no body, no mark";
    EXPECT_EQ(status(pVerborgenOffen), Defekte_Hoelzer_Anzeigen::kDefekt | CHolz::kVerborgen)
        << "tested although hidden, and hidden again";
    EXPECT_NE(pGeschlossen->GetStift(), Defekte_Hoelzer_Anzeigen::kStiftDefekt);
    // One hint for the whole run, however many members were marked.
    EXPECT_EQ(Holzedit().hinweise, std::vector<LPARAM>{7});

    // "Show all" takes the marks back: the user's pen returns.
    Holzedit().SendMessage(WM_COMMAND, ID_HOLZEDIT_ALLE_ZEIGEN);
    EXPECT_EQ(status(pGeschlossen), 0u);
    EXPECT_EQ(status(pOffen), 0u);
    // The pen has to be remembered from before the marking: with kStiftDefekt in place the number
    // 12 can no longer be read from the member.
    EXPECT_EQ(pOffen->GetStift(), 12);
}

// Runs F4 twice with the bodies exchanged in between. Two members change from open to closed and
// two from closed to open; one of each pair already carried a mark bit of its own before the first
// run, so the test can tell restored bits from cleared ones.
TEST_F(HolzeditSheet, F4TakesTheMarksOfTheLastRunBackBeforeItMarksAgain)
{
    CHolz* pRepariert = NeuesHolz();
    GibKoerper(*pRepariert, false);
    pRepariert->SetStift(12);
    CHolz* pGebrochen = NeuesHolz();
    GibKoerper(*pGebrochen, true);
    CHolz* pVorherVersteckt = NeuesHolz();
    GibKoerper(*pVorherVersteckt, true);
    // This bit is set before any run, so it belongs to the member. After the second run its body
    // is open: kDefekt is added, its own kGeschlossen stays, and the two together make kMarken.
    pVorherVersteckt->SetStatusBit(Defekte_Hoelzer_Anzeigen::kGeschlossen);
    CHolz* pVorherGewaehlt = NeuesHolz();
    GibKoerper(*pVorherGewaehlt, false);
    // The mirrored case: kDefekt is its own, and the closed body of the second run adds
    // kGeschlossen, which again gives kMarken.
    pVorherGewaehlt->SetStatusBit(Defekte_Hoelzer_Anzeigen::kDefekt);
    Holzedit().SendMessage(WM_KEYDOWN, 0x73, 0);

    // All four bodies change state, so a mark kept from the first run would show as a wrong or an
    // additional bit.
    GibKoerper(*pRepariert, true);
    GibKoerper(*pGebrochen, false);
    GibKoerper(*pVorherVersteckt, false);
    GibKoerper(*pVorherGewaehlt, true);
    Holzedit().SendMessage(WM_KEYDOWN, 0x73, 0);
    const auto marken = [](const CHolz* p) { return p->GetStatus() & kMarken; };
    EXPECT_EQ(marken(pRepariert), Defekte_Hoelzer_Anzeigen::kGeschlossen) << "the defect mark is gone";
    EXPECT_EQ(pRepariert->GetStift(), 12) << "its own pen again";
    EXPECT_EQ(marken(pGebrochen), Defekte_Hoelzer_Anzeigen::kDefekt) << "drawn again, marked";
    EXPECT_EQ(pGebrochen->GetStift(), Defekte_Hoelzer_Anzeigen::kStiftDefekt);
    // Bits the members had before the first run are theirs, not the marks'.
    EXPECT_EQ(marken(pVorherVersteckt), kMarken);
    EXPECT_EQ(marken(pVorherGewaehlt), kMarken);
}

// Tries all four pairings of the member's own hidden bit with a hidden or absent owner. The run
// has to put back what the member itself had; taking over the owner's state would turn the first
// pairing, a visible member under a hidden owner, into a hidden one.
TEST_F(HolzeditSheet, F4LeavesEachMembersOwnHiddenBitAsItWas)
{
    CRefPointer<CGraphObj> pVerborgenerOwner(new CGraphObj(nullptr, 0x80 | CHolz::kVerborgen, 0));
    for (const auto& [bEigenVerborgen, pOwner] :
         {std::pair{false, static_cast<CGraphObj*>(pVerborgenerOwner)},
          std::pair{true, static_cast<CGraphObj*>(nullptr)},
          std::pair{true, static_cast<CGraphObj*>(pVerborgenerOwner)},
          std::pair{false, static_cast<CGraphObj*>(nullptr)}})
    {
        // Each round adds a member and leaves the earlier ones in the drawing. The checks look at
        // the newest alone.
        CHolz* pHolz = NeuesHolz();
        GibKoerper(*pHolz, false);
        pHolz->SetOwner(pOwner);
        if (bEigenVerborgen)
            pHolz->SetStatusBit(CHolz::kVerborgen);
        Holzedit().SendMessage(WM_KEYDOWN, 0x73, 0);
        EXPECT_EQ(pHolz->IstVerborgen() != FALSE, bEigenVerborgen) << "with owner " << (pOwner != nullptr);
        EXPECT_TRUE(pHolz->GetStatus() & Defekte_Hoelzer_Anzeigen::kDefekt) << "its body was tested";
        // The owner is a local of this test, so each member lets go of it before the round ends.
        pHolz->SetOwner(nullptr);
    }
}

// Needs no sheet or window: the rule is asked through a static call on plain objects. The cases
// show that it depends on the kind and on the distance in x of the reference points: 2622 stays at
// 0.5 and goes at exactly 1.0, 1183 stays at -0.99, and 1203 goes even at 0.0.
TEST(HolzeditFilter, LogsStayWithAnIdenticalPlaneWhoseReferencePointLiesLessThanOneApartInX)
{
    // Two plane objects of the same geometric plane, as log walls have one per log.
    auto ebene = [](double dBezugX)
    {
        // A rectangle of 4 by 2 at y = 0, the same for every call. The reference point is what
        // varies, so the planes of two calls are geometrically identical but are different
        // objects.
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 0, 2), CPunkt(0, 0, 2)})
            punkte.Add(new CObjPunkt(p));
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
        pFlaeche->SetBezugspunkt(CPunkt(dBezugX, 0, 0));
        return pFlaeche;
    };
    const CRefPointer<CTraegerFlaeche> pWand = ebene(0.0);
    for (const auto& [nArt, dBezugX, bSichtbar] :
         {std::tuple{2622u, 0.5, true}, std::tuple{2622u, 1.0, false}, std::tuple{1183u, -0.99, true},
          std::tuple{1203u, 0.0, false}})
    {
        const CRefPointer<CBasePosition> pPosition(new CTestPosition(nArt, pWand));
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, 0));
        // A new plane object in each case, so the chosen plane is not the one the position refers
        // to, and a comparison of pointers could not let the logs stay.
        const CRefPointer<CTraegerFlaeche> pGewaehlt = ebene(dBezugX);
        EXPECT_EQ(CWZAnsichtFlaechenWahl::BleibtSichtbar(*pHolz, std::vector<CTraegerFlaeche*>{pGewaehlt}),
                  bSichtbar)
            << nArt << " " << dBezugX;
    }
}
// Four members are drawn and one is fit for the command: it has a body and a pattern with a plain
// rectangular section. The others each fail one condition, so a dropped condition shows up as an
// additional candidate.
TEST_F(HolzeditSheet, ChangeOfWidthOffersTheMembersWithAPlainRectangularSection)
{
    const auto mitQuerschnitt = [this](Dimension* pDimension, BOOL bKoerper)
    {
        CHolz* pHolz = NeuesHolz();
        auto* pMuster = new CHolzMuster;
        pMuster->SetDimension(pDimension);
        // Every member from NeuesHolz has its own position, so a pattern set here does not reach
        // the other members.
        pHolz->GetPosition()->SetMuster(pMuster);
        if (bKoerper)
            pHolz->SetKoerper(new CHolzMultiPlane);
        return pHolz;
    };
    CHolz* pRechteck = mitQuerschnitt(new Dimension(0.12, 0.24), TRUE);
    mitQuerschnitt(new Dimension_TT(Dimension(0.12, 0.24)), TRUE);
    mitQuerschnitt(new Dimension(0.12, 0.24), FALSE);
    NeuesHolz();

    ASSERT_TRUE(Holzedit().Befehl(ID_HOLZ_DIMENSION_AENDERN));
    auto* pWahl = dynamic_cast<CWZ_Dimension_aendern_HolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), IDS_DIMENSION_HOLZ_WAEHLEN);
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Please select timber");
    EXPECT_TRUE(Holzedit().HatWerkzeugMitOption(0x20)) << "the sheet's commands are locked";
    EXPECT_EQ(pWahl->GetKandidaten(), std::vector<CHolz*>{pRechteck})
        << "not the double-T, not the member without a body, not the one without a pattern";

    // The picked member gets its change, whose dialog opens for it highlighted.
    pWahl->SelectObj(pRechteck, 0);
    // Drops the hints sent while the pick was started, so the comparison below sees the end of the
    // pick alone.
    Holzedit().hinweise.clear();
    pWahl->TCB_OnEnd(*pWahl);
    ASSERT_EQ(pRechteck->GetBearbeitungen().GetCount(), 1);
    // The list holds references to the common base, so the entry is first turned into a base
    // pointer and then cast to the class expected. The count is asserted before, because an empty
    // list has no head to read.
    auto* pAenderung = dynamic_cast<CDimension_aendern*>(
        static_cast<CBaseBearbeitung*>(*pRechteck->GetBearbeitungen().GetHead()));
    ASSERT_NE(pAenderung, nullptr);
    EXPECT_TRUE(pAenderung->IsInDataBase());
    // The pen is read after the end of the pick: the member is still drawn highlighted at this
    // point.
    EXPECT_EQ(pRechteck->GetGraphObjDaten()->m_Stift, CDimension_aendern::kStiftHervorgehoben);
    EXPECT_EQ(Holzedit().hinweise, std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau});
}

// Two of three members are picked. What counts is that they share one machining object: it sits in
// both members' lists and knows two members.
TEST_F(HolzeditSheet, DeleteTakesEveryPickedMemberIntoOneDeletion)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();
    // The body on this one member makes the candidates a mix, so the count of 3 shows that a body
    // is not asked for.
    NeuesHolz()->SetKoerper(new CHolzMultiPlane);

    ASSERT_TRUE(Holzedit().Befehl(ID_HE_LOESCHEN));
    auto* pWahl = dynamic_cast<CWZLoeschenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), ID_HE_LOESCHEN);
    EXPECT_EQ(pWahl->GetKandidaten().size(), 3u) << "members are offered with or without a body";
    EXPECT_TRUE(Holzedit().HatWerkzeugMitOption(0x20)) << "the sheet's commands are locked";

    for (CHolz* pHolz : {pErstes, pZweites})
        pWahl->SelectObj(pHolz, 0);
    pWahl->TCB_OnEnd(*pWahl);
    ASSERT_EQ(pErstes->GetBearbeitungen().GetCount(), 1);
    auto* pLoeschen =
        dynamic_cast<CHolzLoeschen*>(static_cast<CBaseBearbeitung*>(*pErstes->GetBearbeitungen().GetHead()));
    ASSERT_NE(pLoeschen, nullptr);
    EXPECT_EQ(pLoeschen->GetHolzAnzahl(), 2) << "one deletion for the whole pick";
    // Compares the pointer found at the first member, so two separate deletions of one member each
    // would fail here.
    EXPECT_TRUE(pZweites->GetBearbeitungen().Enthaelt(pLoeschen));
    EXPECT_TRUE(pLoeschen->IsInDataBase());
}

// Picks three of four members out of order, ends the pick, and checks for each one two tenons, the
// update order and the restart. The fourth member stays as the control.
TEST_F(HolzeditSheet, AttachTenonGivesEveryPickedMemberATenonAtBothEndsAndStartsAgain)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();
    CHolz* pDrittes = NeuesHolz();
    CHolz* pUngewaehlt = NeuesHolz();

    ASSERT_TRUE(Holzedit().Befehl(ID_HE_ZAPFEN));
    auto* pWahl = dynamic_cast<CWZZapfenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr) << "the command no longer ends in the placeholder";
    EXPECT_EQ(pWahl->GetToolID(), ID_HE_ZAPFEN);
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Attaches tenons at both ends");
    EXPECT_EQ(pWahl->GetKandidaten().size(), 4u);
    EXPECT_TRUE(Holzedit().HatWerkzeugMitOption(0x20)) << "the sheet's commands are locked";

    // Picked out of the drawing's order: the members are machined in pick order.
    for (CHolz* pHolz : {pDrittes, pErstes, pZweites})
        pWahl->SelectObj(pHolz, 0);
    pWahl->TCB_OnEnd(*pWahl);
    for (CHolz* pHolz : {pErstes, pZweites, pDrittes})
    {
        // Collects per tenon whether it sits at the end, in list order, so the comparison covers
        // the number of tenons and their order in one step.
        std::vector<int> enden;
        CTypedBearbeitungsList& bearbeitungen = pHolz->GetBearbeitungen();
        // GetNext returns the current entry and moves the position on; it becomes null after the
        // last entry, which ends the loop.
        for (POSITION position = bearbeitungen.GetHeadPosition(); position;)
        {
            auto* pZapfen =
                dynamic_cast<CZapfen*>(static_cast<CBaseBearbeitung*>(*bearbeitungen.GetNext(position)));
            ASSERT_NE(pZapfen, nullptr);
            EXPECT_TRUE(pZapfen->IsInDataBase());
            EXPECT_EQ(pZapfen->GetHolzAnzahl(), 1);
            enden.push_back(pZapfen->IstAmEnde() ? 1 : 0);
        }
        EXPECT_EQ(enden, (std::vector<int>{0, 1})) << "a tenon at the start and one at the end";
    }
    EXPECT_EQ(pUngewaehlt->GetBearbeitungen().GetCount(), 0);
    // Three updates for six tenons, in pick order: each member is computed once, after both of its
    // tenons are in place.
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{pDrittes, pErstes, pZweites}));
    EXPECT_EQ(Holzedit().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);

    // The wait below asks for any tool at all. With the old pick still running it would be
    // satisfied at once and would prove nothing about the posted command.
    Holzedit().KillAlleWerkzeuge();
    ASSERT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
        << "the posted command restarts the pick";
    EXPECT_NE(dynamic_cast<CWZZapfenHolzWahl*>(Holzedit().GetAktuellesWerkzeug()), nullptr);
}

// One machining on two members is offered through each of them and picked both times, which must
// turn it twice. Two others, one without a pick body and one on a member without a body, must not
// be offered.
TEST_F(HolzeditSheet, ChangeWorkSideTurnsEachPickOnceSoAMachiningPickedTwiceTurnsTwice)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();
    CHolz* pOhneKoerper = NeuesHolz();
    for (CHolz* pHolz : {pErstes, pZweites})
        pHolz->SetKoerper(new CHolzMultiPlane);
    const CRefPointer<CGewaehlteBearbeitung> pBeide(new CGewaehlteBearbeitung);
    const CRefPointer<CBaseBearbeitung> pOhneWahlkoerper(new CBaseBearbeitung);
    const CRefPointer<CGewaehlteBearbeitung> pVerdeckt(new CGewaehlteBearbeitung);
    // The same machining goes to both members; this is what yields two candidates for one object
    // below.
    for (CHolz* pHolz : {pErstes, pZweites})
        pBeide->AddHolz(pHolz);
    pOhneWahlkoerper->AddHolz(pErstes);
    // This machining could show a pick body, but the member it belongs to has none of its own.
    pVerdeckt->AddHolz(pOhneKoerper);

    ASSERT_TRUE(Holzedit().Befehl(ID_HE_BLATT_WENDEN));
    auto* pWahl = dynamic_cast<CWZ_Blatt_wenden_Bearbeitungswahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Please select page");
    // GetKandidaten names the machining once, while the pick holds two graphic objects for it, as
    // the next count shows.
    EXPECT_EQ(pWahl->GetKandidaten(), std::vector<CBaseBearbeitung*>{pBeide})
        << "not the machining without a pick body, not that of a member without a body";
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 2) << "offered once through each member";

    for (int i = 0; i < 2; ++i)
        pWahl->SelectObj(pWahl->GetGraphObj(i), 0);
    pWahl->TCB_OnEnd(*pWahl);
    // One turn per pick, 1 + 1 = 2; the machining that was not offered stays at 0.
    EXPECT_EQ(pBeide->GetWendung(), 2);
    EXPECT_EQ(pOhneWahlkoerper->GetWendung(), 0);
}

// Goes through the same pick three times: without a database, with a choice that is cancelled, and
// with one that answers a record. Only the last may leave machinings behind.
TEST_F(HolzeditSheet, ChangeMaterialAsksOnceForThePickAndChangesEveryPickedMember)
{
    const auto mitDatensatz = [this](const char* pszBez)
    {
        CHolz* pHolz = NeuesHolz();
        auto* pMuster = new CHolzMuster;
        auto* pDimension = new Dimension(0.12, 0.24);
        // The record name is what the later question offers as its preset, so the two members get
        // different names, and the test can tell whose was taken.
        pDimension->Querschnitt = new Datensatz_Querschnitt(pszBez, 0.12, 0.24);
        pMuster->SetDimension(pDimension);
        pHolz->GetPosition()->SetMuster(pMuster);
        return pHolz;
    };
    CHolz* pErstes = mitDatensatz("KVH 12/24");
    CHolz* pZweites = mitDatensatz("BSH 12/24");
    // A member without a position has no pattern to change. It is drawn, so the pick meets it and
    // has to leave it out.
    CHolz* pOhnePosition = new CHolz(nullptr, 0);
    m_Hoelzer.emplace_back(pOhnePosition);
    m_Zeichnung.Zeige(new CGraphObj(pOhnePosition, 0, 0));
    // Counts by class instead of by list length, so the result covers material changes alone.
    const auto aenderungen = [](CHolz* pHolz)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
            n += pBearbeitung->IsKindOf(RUNTIME_CLASS(CMaterial_aendern)) ? 1 : 0;
        return n;
    };
    // One whole cycle: command, both members, end, all tools ended. It leaves the sheet empty, so
    // the three rounds do not influence one another.
    const auto waehleUndEnde = [this, pErstes, pZweites]
    {
        EXPECT_TRUE(Holzedit().Befehl(ID_HE_MATERIAL));
        auto* pWahl = dynamic_cast<CWZ_Material_aendern_HolzWahl*>(Holzedit().GetAktuellesWerkzeug());
        if (!pWahl)
            return;
        EXPECT_EQ(pWahl->GetToolID(), IDS_HE_MATERIAL_WAHL);
        EXPECT_EQ(pWahl->GetKandidaten(), (std::vector<CHolz*>{pErstes, pZweites}))
            << "members with a position";
        for (CHolz* pHolz : {pErstes, pZweites})
            pWahl->SelectObj(pHolz, 0);
        pWahl->TCB_OnEnd(*pWahl);
        Holzedit().KillAlleWerkzeuge();
    };

    {
        // Recorded in a scope of its own: the message about the absent database is expected in
        // this round, before a database is installed below.
        const RecordedMessageBoxes boxen;
        waehleUndEnde();
        EXPECT_EQ(
            RecordedMessageBoxes::Texts(),
            std::vector<std::string>{"There is no material database. The cross-section is left as it is."});
    }
    CTestDatenbank datenbank;
    // Installed after the database is built and removed before it goes, as locals are destroyed in
    // reverse order. Its answer is still null, which stands for a cancelled choice.
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&datenbank);
    waehleUndEnde();
    EXPECT_EQ(datenbank.angeboten, std::vector<CString>{"KVH 12/24"})
        << "one choice, the first member's record";
    EXPECT_EQ(aenderungen(pErstes) + aenderungen(pZweites), 0) << "a cancelled choice creates nothing";

    datenbank.m_pAntwort = new Datensatz_Querschnitt("KVH 10/20", 0.1, 0.2);
    waehleUndEnde();
    for (CHolz* pHolz : {pErstes, pZweites})
    {
        // One change per member after three rounds, so the first two left nothing. The new record
        // is read through the pattern, which shows that the change took effect.
        EXPECT_EQ(aenderungen(pHolz), 1);
        EXPECT_EQ(pHolz->GetMuster()->GetDimension()->Querschnitt->m_BEZ.m_Text, "KVH 10/20");
    }
}

// A table of commands with a pick of their own: each must start a tool other than the placeholder,
// with its id and prompt, that locks the sheet's commands. After it come the head candidates and a
// command from the free-timber table.
TEST_F(HolzeditSheet, TheCutOffKantAndLongitudinalCommandsRunTheirOwnPicks)
{
    NeuesHolz()->SetKoerper(new CHolzMultiPlane);
    NeuesHolz()->SetKoerper(new CHolzMultiPlane);
    CRefPointer<CGOCadPolyline> pLinie(new CGOCadPolyline);
    // The polyline lies in the store for the command 526, which is disabled without one.
    GetDataBase()->Add(pLinie);
    struct Fall
    {
        UINT nBefehl;
        UINT nToolId;
        LPCTSTR pszPrompt;
    };
    for (const Fall& fall :
         {Fall{33645, 34038, "Please select timber to be trimmed"}, Fall{560, 561, "Please select timber"},
          Fall{526, 63477, "Please select timber"}, Fall{33646, 34039, "Please select the soft timbers"},
          Fall{36248, 36250, "Please select timber"}, Fall{36249, 36252, "Please select timber"},
          Fall{20121, 20122, "Please select timber"}, Fall{33650, 659, "Please select 1st timber"},
          Fall{34030, 1767, "Please select timber to get upper (leading) joint."},
          Fall{34376, 34375, "Please select timber with comb"},
          Fall{33961, 34042, "Please select timber to be trimmed"},
          Fall{33962, 34043, "Please select timber to be trimmed"},
          Fall{33965, 34044, "Please select timber to be trimmed"},
          Fall{34326, 34327, "Please select timber to be trimmed"},
          Fall{34029, 34084, "Please select first timber"}, Fall{34359, 34357, "Please select timber"},
          Fall{481, 482, "Please select timber"}})
    {
        // Without this, a command that starts nothing would be judged by the tool of the case
        // before.
        Holzedit().KillAlleWerkzeuge();
        ASSERT_TRUE(Holzedit().Befehl(fall.nBefehl)) << fall.nBefehl;
        CWZBase* pTool = Holzedit().GetAktuellesWerkzeug();
        ASSERT_NE(pTool, nullptr) << fall.nBefehl;
        EXPECT_EQ(dynamic_cast<CWZHolzeditPlatzhalter*>(pTool), nullptr) << fall.nBefehl;
        EXPECT_EQ(pTool->GetToolID(), fall.nToolId) << fall.nBefehl;
        EXPECT_EQ(CDialogFrame::Get().GetIdleText(), fall.pszPrompt) << fall.nBefehl;
        EXPECT_TRUE(Holzedit().HatWerkzeugMitOption(0x20)) << fall.nBefehl;
    }
    Holzedit().KillAlleWerkzeuge();
    ASSERT_TRUE(Holzedit().Befehl(33645));
    auto* pKoepfe = dynamic_cast<CWZAbschneidenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pKoepfe, nullptr);
    // Two members with two heads each, 2 * 2 = 4.
    EXPECT_EQ(pKoepfe->GetGraphObjAnzahl(), 4) << "both heads of each member";

    Holzedit().KillAlleWerkzeuge();
    const HolzeditBefehl* pOeffnungen = FindeFreiholzBefehl(ID_FREIHOLZ_OEFFNUNGEN);
    ASSERT_NE(pOeffnungen, nullptr);
    // The tool is made straight from the table entry instead of through the sheet, since this
    // sheet has no such command to send. The same function thus serves two command tables.
    CWZBase* pWahl = ErzeugeHolzeditWerkzeug(*pOeffnungen, &Holzedit(), Holzedit().GetBereich(0));
    ASSERT_NE(dynamic_cast<CWZ_Abschneiden_an_Linienzug_HolzWahl*>(pWahl), nullptr)
        << "the free-timber sheet's openings cut along a polyline";
    EXPECT_EQ(pWahl->GetToolID(), 1u);
    // The lookup returns null for an id that is not in its table; the polyline command belongs to
    // the member-editing sheet.
    EXPECT_EQ(FindeFreiholzBefehl(ID_HE_ABSCHNEIDEN_LINIENZUG), nullptr);
}

// Ends the edge step twice on the same picked head. An edge along the member gives no cut; one
// across it gives a cut whose plane holds the edge and the view. In both cases the command starts
// again.
TEST_F(HolzeditSheet, AnEdgeCutsThePickedHeadsAlongTheViewUnlessItRunsAlongTheFirst)
{
    CHolz* pHolz = NeuesHolz();
    pHolz->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    pHolz->SetKoerper(new CHolzMultiPlane);
    const CRefPointer<CZaehlendesMuster> pMuster(new CZaehlendesMuster);
    pHolz->GetPosition()->SetMuster(pMuster);
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CPunkt blick = GetBlickrichtung(pBereich);
    // The cross product is perpendicular to the view and to x, so it gives an edge across the
    // member as seen on the sheet. Looking along x it would shrink to nothing, which the next line
    // rules out.
    const CPunkt quer = blick.Kreuzprodukt(CPunkt(1, 0, 0));
    ASSERT_GT(quer.Betrag(), 0.1) << "the test sheet does not look along the member";
    // The order matters: the member is shared by both rounds and the first adds nothing, so the
    // counts 0 and 1 are those of each round. The other way round, the cut would still be there in
    // the second.
    for (const bool bQuer : {false, true})
    {
        SCOPED_TRACE(bQuer);
        const CRefPointer<CGraphObjArray> pKoepfe(new CGraphObjArray);
        // The picks of the step before, built by hand: the end head of the member. The edge step
        // receives them and applies its plane to each.
        pKoepfe->Add(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kEnde));
        const CRefPointer<CWZAbschneidenKantenWahl> pWahl(
            new CWZAbschneidenKantenWahl(IDS_HE_ABSCHNEIDEN_KANTE_SCHRITT, &Holzedit(), pBereich, pKoepfe));
        const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
        const CPunkt a(2.5, 0, 0);
        pKanten->Add(new CObjKante(a, a + (bQuer ? quer : CPunkt(1, 0, 0))));
        // Gives the step its candidates directly, as the test drawing contains no edges. Candidate
        // 0 is then the edge just made.
        pWahl->SetzeKanten(pKanten, FALSE);
        pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
        m_Dienste.aktualisiert.clear();
        pWahl->TCB_OnEnd(*pWahl);
        ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), bQuer ? 1 : 0);
        EXPECT_EQ(m_Dienste.aktualisiert.size(), bQuer ? 1u : 0u);
        EXPECT_EQ(pMuster->vonHand.size(), bQuer ? 1u : 0u) << "the pattern is told of the cut";
        EXPECT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
            << "the command starts again";
        Holzedit().KillAlleWerkzeuge();
    }
    auto* pSchnitt =
        dynamic_cast<CAbschneiden*>(static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead()));
    ASSERT_NE(pSchnitt, nullptr);
    // The picked head reaches the machining: kEnde in the pick becomes kEndKopf in the cut.
    EXPECT_EQ(pSchnitt->GetKopfArt().m_Value, CHolzFlaeche::kEndKopf);
    EXPECT_EQ(pSchnitt->IstUserBearbeitung(), 1);
    EXPECT_NEAR(std::fabs(pSchnitt->GetSchnittebene().GetNormale().x), 1.0, 1e-9);
    // With its normal along x the plane through the edge point (2.5, 0, 0) is x = 2.5, at a
    // distance of 2.5 from the origin. The absolute values leave open which way the normal points.
    EXPECT_NEAR(std::fabs(pSchnitt->GetSchnittebene().Abstand(CPunkt(0, 0, 0))), 2.5, 1e-9);
}

// Shows the two results of the trim step on one picked head: an edge alone gives a plane cut, and
// an edge in a step that already holds a plane gives a double cut. The step is built by hand both
// times.
TEST_F(HolzeditSheet, TheTrimEdgesCutThePickedHeadsAtOneEdgeOrDoubleAtTwo)
{
    CHolz* pHolz = NeuesHolz();
    pHolz->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    pHolz->SetKoerper(new CHolzMultiPlane);
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CPunkt quer = GetBlickrichtung(pBereich).Kreuzprodukt(CPunkt(1, 0, 0));
    ASSERT_GT(quer.Betrag(), 0.1) << "the test sheet does not look along the member";
    const CRefPointer<CGraphObjArray> pKoepfe(new CGraphObjArray);
    pKoepfe->Add(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kEnde));
    // Picks the edge from a across the member (or askew) in the step and ends it.
    const auto waehle = [&](CWZTrimmenKantenWahl& wahl, const CPunkt& a, const CPunkt& richtung)
    {
        // Ends the step with one edge given by hand, so the outcome depends on the plane the step
        // was made with and on nothing else.
        const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
        pKanten->Add(new CObjKante(a, a + richtung));
        wahl.SetzeKanten(pKanten, FALSE);
        wahl.SelectObj(wahl.GetGraphObj(0), 0);
        wahl.TCB_OnEnd(wahl);
    };
    {
        const CRefPointer<CWZTrimmenKantenWahl> pWahl(
            new CWZTrimmenKantenWahl(IDS_HE_TRIMMEN_SCHNITTKANTE, &Holzedit(), pBereich, pKoepfe));
        waehle(*pWahl, CPunkt(2.5, 0, 0), quer);
        auto* pSchnitt = dynamic_cast<CSchnittBearbeitung*>(static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead()));
        ASSERT_NE(pSchnitt, nullptr) << "a cut at the edge's plane";
        // Not a trim but a cut in plane mode, at the end head that was picked.
        EXPECT_EQ(pSchnitt->GetModus(), CSchnittBearbeitung::kModusEbene);
        EXPECT_EQ(pSchnitt->GetKopfArt(), CHolzFlaeche::kEndKopf);
        EXPECT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
            << "the command starts again";
        Holzedit().KillAlleWerkzeuge();
    }
    // The second edge's step holds the first edge's plane (the test sheet offers no edges to a
    // step the first one starts).
    const CEbene erste(CPunkt(2.5, 0, 0), GetBlickrichtung(pBereich), quer + CPunkt(0.3, 0, 0));
    // The additional argument, the plane of the first edge, is what turns this into the second
    // step.
    const CRefPointer<CWZTrimmenKantenWahl> pZweite(new CWZTrimmenKantenWahl(
        IDS_HE_TRIMMEN_STUMPF_ZWEITE_KANTE, &Holzedit(), pBereich, pKoepfe, erste));
    // The first edge leans by +0.3 in x and this one by -0.3, both through x = 2.5. The two planes
    // meet there and cannot be parallel, as a double cut needs.
    waehle(*pZweite, CPunkt(2.5, 0, 0), quer - CPunkt(0.3, 0, 0));
    // The head still carries the cut of the first part, so the double cut is looked for by its
    // class and not taken from the head of the list.
    CDoppelSchnitt* pDoppel = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (auto* p = dynamic_cast<CDoppelSchnitt*>(pBearbeitung.operator CBaseBearbeitung*()))
            pDoppel = p;
    ASSERT_NE(pDoppel, nullptr);
    EXPECT_TRUE(pDoppel->IstStumpf());
    EXPECT_EQ(pDoppel->GetKopfArt(), CHolzFlaeche::kEndKopf);
    EXPECT_TRUE(pDoppel->GetZweiteEbene().IsIdentisch(erste)) << "the first edge's plane comes second";
    // Together with the line before, this shows that the first plane is the one of the edge just
    // picked and not a second copy of the earlier one.
    EXPECT_FALSE(pDoppel->GetErsteEbene().IsParallel(erste));
    EXPECT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
        << "the command starts again";
    Holzedit().KillAlleWerkzeuge();
}

// Here no edge is picked: a line across the member follows the cursor, and a click fixes it. The
// trim plane has to go through that point, hold the view and stand across the member.
TEST_F(HolzeditSheet, TheCursorTrimEndsThePickedHeadsWhereTheLineAcrossTheMemberIsPlaced)
{
    CHolz* pHolz = NeuesHolz();
    pHolz->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    pHolz->SetKoerper(new CHolzMultiPlane);
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CPunkt blick = GetBlickrichtung(pBereich);
    const CRefPointer<CGraphObjArray> pKoepfe(new CGraphObjArray);
    pKoepfe->Add(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kEnde));
    // The direction handed over, x crossed with the view, is the direction of the line on the
    // sheet: across the member and flat to the viewer.
    const CRefPointer<CWZTrimmenKantenVerschieben> pTool(new CWZTrimmenKantenVerschieben(
        IDS_HE_TRIMMEN_ENDLAGE, &Holzedit(), pBereich, CPunkt(1, 0, 0).Kreuzprodukt(blick), pKoepfe));
    ASSERT_EQ(pTool->Start(), 1);
    // The move gives the line its place on the sheet and the button press ends the tool; the press
    // alone would come without a cursor position from this test.
    pTool->OnMouseMove(0, CPunkt2D(2.0, 1.0), nullptr);
    pTool->OnLButtonDown(0, 40, 30);
    CTrimmen* pTrimmen = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (auto* p = dynamic_cast<CTrimmen*>(pBearbeitung.operator CBaseBearbeitung*()))
            pTrimmen = p;
    ASSERT_NE(pTrimmen, nullptr) << "a trim of the picked head";
    EXPECT_EQ(pTrimmen->GetKopfArt().m_Value, CHolzFlaeche::kEndKopf);
    // A normal at right angles to the view means that the view direction lies in the plane, so the
    // cut is seen as a line.
    EXPECT_NEAR(pTrimmen->GetTrimmebene().GetNormale().Skalarprodukt(blick), 0.0, 1e-9) << "it holds the view";
    EXPECT_NEAR(std::fabs(pTrimmen->GetTrimmebene().GetNormale().x), 1.0, 1e-9) << "and stands across the member";
    // Measured against the point the tool reports, so the test does not depend on how sheet
    // coordinates are turned into model ones.
    EXPECT_NEAR(pTrimmen->GetTrimmebene().Abstand(pTool->GetModellPunkt()), 0.0, 1e-9);
    EXPECT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
        << "the command starts again";
    Holzedit().KillAlleWerkzeuge();
}

// The soft member comes as a preset from the step before; two further ones are picked as hard. The
// cut belongs to the soft member, and all three share a pattern so that a report about a wrong
// member would be noticed.
TEST_F(HolzeditSheet, TheHardMembersPickCutsEverySoftMemberAndAddsTheFurtherOnes)
{
    CHolz* pWeich = NeuesHolz();
    CHolz* pHart = NeuesHolz();
    CHolz* pWeiterer = NeuesHolz();
    for (CHolz* pHolz : {pWeich, pHart, pWeiterer})
        pHolz->SetKoerper(new CHolzMultiPlane);
    const CRefPointer<CZaehlendesMuster> pMuster(new CZaehlendesMuster);
    for (CHolz* pHolz : {pWeich, pHart, pWeiterer})
        pHolz->GetPosition()->SetMuster(pMuster);
    const CRefPointer<CGraphObjArray> pWeiche(new CGraphObjArray);
    pWeiche->Add(new CGOWahlMultiPlane(pWeich, CGOWahlMultiPlane::kGanzesHolz));
    const CRefPointer<CWZAbschneidenHolzWahl> pWahl(new CWZAbschneidenHolzWahl(
        IDS_HE_ABSCHNEIDEN_HOLZ_HART, &Holzedit(), Holzedit().GetBereich(0), pWeiche));
    // The soft member is still among the candidates: three members, one candidate each, unlike the
    // head picks with two.
    EXPECT_EQ(pWahl->GetGraphObjAnzahl(), 3) << "whole members";
    pWahl->SelectObj(pWahl->GetGraphObj(1), 0);
    pWahl->SelectObj(pWahl->GetGraphObj(2), 0);
    pWahl->TCB_OnEnd(*pWahl);
    ASSERT_EQ(pWeich->GetBearbeitungen().GetCount(), 1);
    auto* pSchnitt =
        dynamic_cast<CAbschneiden*>(static_cast<CBaseBearbeitung*>(*pWeich->GetBearbeitungen().GetHead()));
    ASSERT_NE(pSchnitt, nullptr);
    EXPECT_EQ(pSchnitt->GetModus(), CAbschneiden::kModusHoelzer);
    // The first hard member comes first, then the soft one that is cut; the further hard member is
    // added behind them.
    EXPECT_EQ(pSchnitt->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{pHart, pWeich, pWeiterer}));
    // One update for three members in the cut, as the body of the soft member is the one that
    // changes.
    EXPECT_EQ(m_Dienste.aktualisiert, std::vector<CHolz*>{pWeich});
    EXPECT_EQ(pMuster->vonHand, std::vector<CHolz*>{pWeich}) << "the soft member's pattern is told";
}

// First checks that the circle is offered when the area has its pickable flag and not otherwise,
// then picks it for two members. Each gets a cut of its own that refers to the same circle.
TEST_F(HolzeditSheet, ACircleIsOfferedInAPickableAreaOnlyAndCutsItsCylinderOutOfEveryPickedMember)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();
    const CRefPointer<CGOCadCircle> pKreis(new CGOCadCircle(CPunkt(0, 0, 0), 0.05, 1, 1, nullptr, 0, 0));
    m_Zeichnung.Zeige(pKreis);
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CRefPointer<CGraphObjArray> pHoelzer(new CGraphObjArray);
    for (CHolz* pHolz : {pErstes, pZweites})
        pHoelzer->Add(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kGanzesHolz));
    // Makes a new step on every call, so the area's flag is read afresh; a step made before the
    // flag changes says nothing about the new state.
    const auto kreisWahl = [&]
    {
        return CRefPointer<CWZAbschneidenKreisWahl>(
            new CWZAbschneidenKreisWahl(IDS_HE_ABSCHNEIDEN_KREIS_SCHRITT, &Holzedit(), pBereich, pHoelzer));
    };
    pBereich->ClearFlags(CArbeitsBereich::BEREICH_PICKBAR);
    EXPECT_EQ(kreisWahl()->GetGraphObjAnzahl(), 0) << "an area that is not pickable offers no circle";
    pBereich->SetFlags(CArbeitsBereich::BEREICH_PICKBAR);
    const CRefPointer<CWZAbschneidenKreisWahl> pWahl = kreisWahl();
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 1);
    pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
    pWahl->TCB_OnEnd(*pWahl);
    for (CHolz* pHolz : {pErstes, pZweites})
    {
        ASSERT_EQ(pHolz->GetBearbeitungen().GetCount(), 1);
        auto* pSchnitt = dynamic_cast<CAbschneiden_an_Kreis*>(
            static_cast<CBaseBearbeitung*>(*pHolz->GetBearbeitungen().GetHead()));
        ASSERT_NE(pSchnitt, nullptr);
        // The very circle of the drawing and not an equal copy, in the cuts of both members.
        EXPECT_EQ(pSchnitt->GetKreis(), pKreis.operator CGOCadCircle*());
        EXPECT_TRUE(pSchnitt->GetSchnittebene().GetNormale().IsParallel(GetBlickrichtung(pBereich)))
            << "the cylinder runs along the view";
    }
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{pErstes, pZweites}));
}

// Takes the edge step and the side step that follows it. Two members are picked, but the first
// alone is cut, and not even that one if the edge is seen end on.
TEST_F(HolzeditSheet, ALongitudinalCutCutsTheFirstPickedMemberUnlessItsEdgeRunsAlongTheView)
{
    CHolz* pErstes = NeuesHolz();
    CHolz* pZweites = NeuesHolz();
    CRefObjectArray<CHolz> hoelzer(1);
    for (CHolz* pHolz : {pErstes, pZweites})
    {
        // The restarted member pick offers members with a body.
        pHolz->SetKoerper(new CHolzMultiPlane);
        hoelzer.Add(pHolz);
    }
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CPunkt blick = GetBlickrichtung(pBereich);
    const CPunkt quer = blick.Kreuzprodukt(CPunkt(1, 0, 0));
    ASSERT_GT(quer.Betrag(), 0.1) << "the test sheet does not look along x";
    // The refused edge comes first, so that the member shared by both rounds has 0 machinings
    // after the first and 1 after the second.
    for (const bool bLaengsDerSicht : {true, false})
    {
        SCOPED_TRACE(bLaengsDerSicht);
        const CRefPointer<CWZLaengsschnittKantenWahl> pWahl(new CWZLaengsschnittKantenWahl(
            IDS_HE_LAENGS_KANTE_SCHRITT, &Holzedit(), pBereich, hoelzer, nullptr));
        const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
        const CPunkt a(0, 0.05, 0);
        // An edge along the view is seen as a point and, together with the view, spans no plane;
        // the one across gives the plane of the cut.
        pKanten->Add(new CObjKante(a, a + (bLaengsDerSicht ? blick : quer)));
        pWahl->SetzeKanten(pKanten, FALSE);
        pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
        pWahl->TCB_OnEnd(*pWahl);
        // The side step follows for the refused edge as well. Whether a cut is made shows when
        // that step ends, so the test has to go through it in both rounds.
        auto* pSeite = dynamic_cast<CWZ_Laengsscnitt_SeiteWaehle*>(Holzedit().GetAktuellesWerkzeug());
        ASSERT_NE(pSeite, nullptr);
        EXPECT_EQ(pSeite->GetToolID(), static_cast<UINT>(IDS_HE_LAENGS_SEITE));
        m_Dienste.aktualisiert.clear();
        pSeite->TCB_OnEnd(*pSeite);
        // Ends the step on the sheet, so the wait below cannot take it for the restarted command.
        Holzedit().KillAlleWerkzeuge();
        EXPECT_EQ(pErstes->GetBearbeitungen().GetCount(), bLaengsDerSicht ? 0 : 1);
        EXPECT_EQ(pZweites->GetBearbeitungen().GetCount(), 0) << "only the first member is cut";
        EXPECT_EQ(m_Dienste.aktualisiert.size(), bLaengsDerSicht ? 0u : 1u);
        EXPECT_TRUE(PumpUntil(
            [&] { return dynamic_cast<CWZLaengsschnittHolzWahl*>(Holzedit().GetAktuellesWerkzeug()); }))
            << "the command starts again";
        Holzedit().KillAlleWerkzeuge();
    }
}

// Two members with the same section, of which the last is picked. The first shows that the
// cross-section turned belongs to the picked member alone.
TEST_F(HolzeditSheet, CantTurnsEveryPickedMembersCrossSection)
{
    std::vector<CHolzMuster*> muster;
    for (int i = 0; i < 2; ++i)
    {
        CHolz* pHolz = NeuesHolz();
        pHolz->SetKoerper(new CHolzMultiPlane);
        // Each position gets its own pattern and dimension. A shared one would turn for both
        // members, and the comparison below could not tell them apart.
        muster.push_back(new CHolzMuster);
        muster.back()->SetDimension(new Dimension(0.12, 0.24));
        pHolz->GetPosition()->SetMuster(muster.back());
    }
    ASSERT_TRUE(Holzedit().Befehl(ID_HE_KANTEN));
    auto* pWahl = dynamic_cast<CWZ_Kanten_HolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    pWahl->SelectObj(m_Hoelzer.back(), 0);
    // Ends the pick through the sheet's Enter key, the way a user would, and not by calling the
    // tool.
    Holzedit().TasteEnter();
    EXPECT_EQ(m_Hoelzer.front()->GetBearbeitungen().GetCount(), 0);
    EXPECT_EQ(m_Hoelzer.back()->GetBearbeitungen().GetCount(), 1);
    EXPECT_EQ(muster.front()->GetDimension()->GetLageWert(), 0);
    // The position value goes from 0 to 1 for one quarter of the two members' state, the picked
    // one; the other keeps 0.
    EXPECT_EQ(muster.back()->GetDimension()->GetLageWert(), 1);
    EXPECT_EQ(Holzedit().GetAktuellesWerkzeug(), nullptr);
}

// ---- The lap picks

class BlattenWahl : public HolzeditSheet
{
protected:
    // A member with a body and its length along the direction.
    CHolz* HolzEntlang(const CPunkt& x)
    {
        // The frame is x, z × x, z, which is right-handed for any x in the ground plane: x = (1,
        // 0, 0) gives y = (0, 1, 0), and x = (0, 1, 0) gives y = (-1, 0, 0).
        CHolz* pHolz = NeuesHolz();
        const CPunkt z(0, 0, 1);
        pHolz->GetPosition()->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(0, 0, 0)});
        // A body without faces is enough for the member to be offered; the lap picks ask whether
        // there is one.
        pHolz->SetKoerper(new CHolzMultiPlane);
        return pHolz;
    }
    // The step's tool on the sheet, which picks its candidate and ends; the next step's tool or null.
    CWZBlattenHolzWahl* Waehle(CWZBlattenHolzWahl& wahl, int nKandidat)
    {
        // Head candidates come member by member, start head before end head, so with two members
        // index 1 is the end of the first and index 2 the start of the second.
        wahl.SelectObj(wahl.GetGraphObj(nKandidat), 0);
        wahl.TCB_OnEnd(wahl);
        return dynamic_cast<CWZBlattenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    }
    // The tool id of the step the command starts again with, 0 when none follows.
    UINT Neustart(int nWarteMs = 15000)
    {
        // Ends the tools first, since the wait is for any tool. A result of 0 costs the full
        // waiting time, so a test that expects no restart passes a short one.
        Holzedit().KillAlleWerkzeuge();
        if (!PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }, nWarteMs))
            return 0;
        return Holzedit().GetAktuellesWerkzeug()->GetToolID();
    }
    CWZBlattenHolzWahl* ErsterSchritt(UINT nBefehl)
    {
        Holzedit().KillAlleWerkzeuge();
        EXPECT_TRUE(Holzedit().Befehl(nBefehl));
        return dynamic_cast<CWZBlattenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    }
};

// Goes through both steps for members at a right angle: the start head of one and the end head of
// the other. The lap must keep the pick order, remember which head was picked at which member, and
// count as a corner lap.
TEST_F(BlattenWahl, ACornerLapTakesThePickedHeadsAndStartsAgain)
{
    CHolz* a = HolzEntlang(CPunkt(1, 0, 0));
    CHolz* b = HolzEntlang(CPunkt(0, 1, 0));
    CWZBlattenHolzWahl* pErste = ErsterSchritt(ID_HE_BLATT);
    ASSERT_NE(pErste, nullptr);
    EXPECT_EQ(pErste->GetGraphObjAnzahl(), 4) << "both heads of each member";
    CWZBlattenHolzWahl* pZweite = Waehle(*pErste, 0); // the first member's start head
    ASSERT_NE(pZweite, nullptr);
    EXPECT_EQ(pZweite->GetToolID(), static_cast<UINT>(IDS_HE_BLATT_SCHRITT));
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Please select 2nd timber");
    ASSERT_EQ(pZweite->GetGraphObjAnzahl(), 2) << "the member picked first is not offered again";
    const auto* pAngeboten = dynamic_cast<const CGOWahlMultiPlane*>(pZweite->GetGraphObj(0));
    ASSERT_NE(pAngeboten, nullptr);
    EXPECT_EQ(pAngeboten->GetHolz(), b);
    // Drops the updates from before, so that the list compared below is that of the lap: each
    // member once, in pick order.
    m_Dienste.aktualisiert.clear();
    Waehle(*pZweite, 1); // the second member's end head
    ASSERT_EQ(a->GetBearbeitungen().GetCount(), 1);
    auto* pBlatt = dynamic_cast<CBlatten*>(static_cast<CBaseBearbeitung*>(*a->GetBearbeitungen().GetHead()));
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetErstesHolz(), a);
    EXPECT_EQ(pBlatt->GetHolzEnde(a), CHolzFlaeche::kAnfangsKopf);
    EXPECT_EQ(pBlatt->GetHolzEnde(b), CHolzFlaeche::kEndKopf);
    EXPECT_TRUE(pBlatt->IstEckblatt());
    EXPECT_EQ(pBlatt->IstUserBearbeitung(), 1);
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{a, b}));
    EXPECT_EQ(Neustart(), static_cast<UINT>(IDS_HE_BLATT_WAHL)) << "the command starts again";
}

// Both members run along x, so the same command has to produce the lengthwise lap instead of the
// corner lap. The picks are the end head of the first and the start head of the second.
TEST_F(BlattenWahl, MembersInLineGetTheLengthwiseLapAndNoRestart)
{
    CHolz* a = HolzEntlang(CPunkt(1, 0, 0));
    CHolz* b = HolzEntlang(CPunkt(1, 0, 0));
    CWZBlattenHolzWahl* pZweite = Waehle(*ErsterSchritt(ID_HE_BLATT), 1);
    ASSERT_NE(pZweite, nullptr);
    Waehle(*pZweite, 0);
    ASSERT_EQ(a->GetBearbeitungen().GetCount(), 1);
    auto* pLinear =
        dynamic_cast<CBlatten_Linear*>(static_cast<CBaseBearbeitung*>(*a->GetBearbeitungen().GetHead()));
    ASSERT_NE(pLinear, nullptr);
    EXPECT_EQ(pLinear->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{a, b}));
    EXPECT_TRUE(pLinear->IsInDataBase());
    // Waits 300 milliseconds and not the default 15 seconds, because the expected result is that
    // nothing comes.
    EXPECT_EQ(Neustart(300), 0u) << "nothing follows";
}

// Covers two laps whose first step offers whole members. They differ in the second step, whole
// members or heads, and in which member the finished lap names first.
TEST_F(BlattenWahl, CrossAndStepLapsTakeWholeMembersFirstAndPutTheirMembersInOrder)
{
    // nKandidaten is the number of candidates per member in the second step: 1 for the whole
    // member, 2 for its heads.
    const struct
    {
        UINT nBefehl;
        int nKandidaten;
        bool bMitVersatz;
    } faelle[] = {{ID_HE_BLATT_MITTE, 1, false}, {ID_HE_KAMM_LEISTE, 2, true}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nBefehl);
        // A third member, so that the second step offers a choice; members of earlier cases stay
        // in the drawing, before this case's.
        CHolz* pErstes = HolzEntlang(CPunkt(1, 0, 0));
        CHolz* pZweites = HolzEntlang(CPunkt(0, 1, 0));
        HolzEntlang(CPunkt(0, 1, 0));
        CWZBlattenHolzWahl* pErste = ErsterSchritt(fall.nBefehl);
        ASSERT_NE(pErste, nullptr);
        const int nAlle = pErste->GetGraphObjAnzahl();
        // Three members were just added behind all earlier ones, so nAlle - 3 is the first of
        // them. In the first case nAlle is 3 and the index 0, in the second 6 and 3.
        CWZBlattenHolzWahl* pZweite = Waehle(*pErste, nAlle - 3);
        ASSERT_NE(pZweite, nullptr);
        // The picked member drops out: (3 - 1) * 1 = 2 candidates in the first case, (6 - 1) * 2 =
        // 10 in the second. In the latter the last four are the heads of the second and third
        // member, so 10 - 3 = 7 is the end head of the second.
        ASSERT_EQ(pZweite->GetGraphObjAnzahl(), (nAlle - 1) * fall.nKandidaten);
        // The second member's whole body, or its end head.
        Waehle(*pZweite, pZweite->GetGraphObjAnzahl() - (fall.bMitVersatz ? 3 : 2));
        ASSERT_EQ(pErstes->GetBearbeitungen().GetCount(), 1);
        auto* pBlatt =
            dynamic_cast<CBlatten*>(static_cast<CBaseBearbeitung*>(*pErstes->GetBearbeitungen().GetHead()));
        ASSERT_NE(pBlatt, nullptr);
        EXPECT_EQ(pBlatt->IstMitVersatz() != FALSE, fall.bMitVersatz);
        EXPECT_FALSE(pBlatt->IstEckblatt());
        // The cross lap keeps the pick order, the lap with step puts the joint member first.
        EXPECT_EQ(pBlatt->GetErstesHolz(), fall.bMitVersatz ? pZweites : pErstes);
        // The cross lap was picked on a whole member and reports the start head all the same; the
        // lap with step reports the head that was picked.
        EXPECT_EQ(pBlatt->GetHolzEnde(pZweites),
                  fall.bMitVersatz ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf);
        EXPECT_EQ(Neustart(), fall.nBefehl == ID_HE_BLATT_MITTE ? 1767u : 34375u);
    }
}

// ---- The marking lines' and the joist hangers' picks

TEST_F(HolzeditSheet, MarkingOffersNoMemberParallelToTheMarkedOneAndMarksItOnceForEachCrossingMember)
{
    // The members get no bodies, and the first step offers all four: marking does not ask for one.
    CHolz* pPfette = NeuesHolz();
    CHolz* pParallel = NeuesHolz();
    CHolz* pErster = NeuesHolz();
    CHolz* pZweiter = NeuesHolz();
    // The frames alone decide what is parallel here: two members run along x, two along y.
    for (CHolz* pLaengs : {pPfette, pParallel})
        pLaengs->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt()});
    for (CHolz* pSparren : {pErster, pZweiter})
        pSparren->GetPosition()->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt()});
    ASSERT_TRUE(Holzedit().Befehl(ID_HE_MARKER));
    auto* pWahl = dynamic_cast<CWZMarkerHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), IDS_HE_MARKER_WAHL);
    EXPECT_EQ(pWahl->GetKandidaten(), (std::vector<CHolz*>{pPfette, pParallel, pErster, pZweiter}));
    pWahl->SelectObj(pPfette, 0);
    // The step may end by itself as soon as its one member is picked. It is ended by hand only if
    // it is still the current tool, otherwise it would end twice.
    if (Holzedit().GetAktuellesWerkzeug() == pWahl)
        pWahl->TCB_OnEnd(*pWahl);
    auto* pKreuzende = dynamic_cast<CWZMarkerHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pKreuzende, nullptr);
    ASSERT_EQ(pKreuzende->GetToolID(), IDS_HE_MARKER_SCHRITT);
    EXPECT_EQ(pKreuzende->GetKandidaten(), (std::vector<CHolz*>{pPfette, pErster, pZweiter}))
        << "the parallel member is not offered, the marked one is";
    for (CHolz* pSparren : {pErster, pZweiter})
        pKreuzende->SelectObj(pSparren, 0);
    EXPECT_EQ(Holzedit().GetAktuellesWerkzeug(), pKreuzende) << "any number of crossing members";
    pKreuzende->TCB_OnEnd(*pKreuzende);
    for (CHolz* pSparren : {pErster, pZweiter})
    {
        // At each crossing member the marking names that member first and the marked one second,
        // whatever was picked first.
        const CBearbeitungsFolge folge = pSparren->GetBearbeitungen().GetFolge();
        ASSERT_EQ(folge.size(), 1u);
        EXPECT_TRUE(folge[0]->IstKlasse("CMarker"));
        EXPECT_EQ(folge[0]->GetErstesHolz(), pSparren);
        EXPECT_EQ(folge[0]->GetZweitesHolz(), pPfette);
        EXPECT_EQ(folge[0]->IstUserBearbeitung(), 1);
    }
    // One marking for each of the two crossing members, both also in the list of the marked
    // member.
    EXPECT_EQ(pPfette->GetBearbeitungen().GetFolge().size(), 2u);
    EXPECT_EQ(pParallel->GetBearbeitungen().GetFolge().size(), 0u);
}

// Of four members two run along x and two along y, one of the latter without a body. After the
// first pick one candidate must be left, and it must wait for the user.
TEST_F(HolzeditSheet, SplitAtTimberOffersNoMemberParallelToTheOneToBeSplitAsTheCrossingMember)
{
    CHolz* pPfette = NeuesHolz();
    CHolz* pParallel = NeuesHolz();
    CHolz* pSparren = NeuesHolz();
    CHolz* pOhneKoerper = NeuesHolz();
    for (CHolz* pLaengs : {pPfette, pParallel})
        pLaengs->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt()});
    for (CHolz* pQuer : {pSparren, pOhneKoerper})
        pQuer->GetPosition()->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt()});
    for (CHolz* pHolz : {pPfette, pParallel, pSparren})
        pHolz->SetKoerper(new CHolzMultiPlane);
    ASSERT_TRUE(Holzedit().Befehl(ID_HE_TEILEN_HOLZ));
    auto* pWahl = dynamic_cast<CWZTeilenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetKandidaten(), (std::vector<CHolz*>{pPfette, pParallel, pSparren}))
        << "members with a body";
    pWahl->SelectObj(pPfette, 0);
    if (Holzedit().GetAktuellesWerkzeug() == pWahl)
        pWahl->TCB_OnEnd(*pWahl);
    auto* pKreuzend = dynamic_cast<CWZTeilenHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pKreuzend, nullptr);
    ASSERT_EQ(pKreuzend->GetToolID(), IDS_HE_TEILEN_HOLZ_SCHRITT);
    EXPECT_EQ(pKreuzend->GetKandidaten(), (std::vector<CHolz*>{pSparren}))
        << "neither the member itself nor its parallel one, and the only one left is not picked unasked";
    // Checked before the pick is made, so a step that took its sole candidate unasked would be
    // caught here.
    EXPECT_TRUE(pKreuzend->GetAuswahlObjekte().empty());
    pKreuzend->SelectObj(pSparren, 0);
    if (Holzedit().GetAktuellesWerkzeug() == pKreuzend)
        pKreuzend->TCB_OnEnd(*pKreuzend);
    // The split hangs on the member that was picked first; the crossing one appears in it as the
    // second member.
    const CBearbeitungsFolge folge = pPfette->GetBearbeitungen().GetFolge();
    ASSERT_EQ(folge.size(), 1u);
    EXPECT_TRUE(folge[0]->IstKlasse("CTeilen"));
    EXPECT_EQ(folge[0]->GetZweitesHolz(), pSparren);
    EXPECT_EQ(folge[0]->IstUserBearbeitung(), 1);
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{pPfette})) << "the split member is computed anew";
    // The step ends as the sheet ends it when the pick completes; then the posted command comes.
    Holzedit().KillAlleWerkzeuge();
    // Waits for the id of the first step and not for any tool, so that a step of the same command
    // further on would not pass for a restart.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const CWZBase* pWerkzeug = Holzedit().GetAktuellesWerkzeug();
            return pWerkzeug && pWerkzeug->GetToolID() == IDS_HE_TEILEN_HOLZ_WAHL;
        }))
        << "the command starts again";
}

// The edge and the view span the splitting plane. The first picked member decides whether there is
// a split at all; after that, each picked member is judged by whether the plane crosses it.
TEST_F(HolzeditSheet, SplitAtEdgeSplitsEveryPickedMemberTheEdgesPlaneCrosses)
{
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);
    const CPunkt blick = GetBlickrichtung(pBereich);
    const CPunkt quer = blick.Kreuzprodukt(CPunkt(1, 0, 0));
    ASSERT_GT(quer.Betrag(), 0.1) << "the test sheet does not look along the member";
    struct Fall
    {
        bool bQuerZuerst;
        CPunkt kante;
        bool bLaengsGeteilt;
        bool bQuerGeteilt;
    };
    // A member along x and one along y: an edge across the first picked member splits it and every
    // other picked member its plane crosses; one along the first picked member splits none.
    for (const Fall& fall : {Fall{false, quer, true, false}, Fall{false, CPunkt(1, 0, 0), false, false},
                             Fall{true, CPunkt(1, 0, 0), false, true}})
    {
        // New members in every round, so the machining counts start from zero, whatever the
        // earlier cases split.
        CHolz* pLaengs = NeuesHolz();
        CHolz* pQuer = NeuesHolz();
        pLaengs->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt()});
        pQuer->GetPosition()->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt()});
        for (CHolz* pHolz : {pLaengs, pQuer})
            pHolz->SetKoerper(new CHolzMultiPlane);
        // The order of this list is the pick order. The second and third case use the same edge
        // along x and differ in it alone: with the member along x first nothing is split, with the
        // one along y first that one is.
        const std::vector<CRefPointer<CHolz>> gewaehlt =
            fall.bQuerZuerst ? std::vector<CRefPointer<CHolz>>{pQuer, pLaengs}
                             : std::vector<CRefPointer<CHolz>>{pLaengs, pQuer};
        const CRefPointer<CWZ_Holz_trennen_KantenWahl> pWahl(
            new CWZ_Holz_trennen_KantenWahl(IDS_HE_TEILEN_KANTE_SCHRITT, &Holzedit(), pBereich, gewaehlt));
        const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
        const CPunkt a(2.5, 0, 0);
        pKanten->Add(new CObjKante(a, a + fall.kante));
        pWahl->SetzeKanten(pKanten, FALSE);
        pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
        pWahl->TCB_OnEnd(*pWahl);
        for (const auto& [pHolz, bGeteilt] : {std::pair{pLaengs, fall.bLaengsGeteilt}, std::pair{pQuer, fall.bQuerGeteilt}})
        {
            const CBearbeitungsFolge folge = pHolz->GetBearbeitungen().GetFolge();
            ASSERT_EQ(folge.size(), bGeteilt ? 1u : 0u);
            // A member that was not split has no machining whose plane could be compared.
            if (!bGeteilt)
                continue;
            const auto* pTeilen = dynamic_cast<const CTeilen_Kante*>(static_cast<CBaseBearbeitung*>(folge[0]));
            ASSERT_NE(pTeilen, nullptr);
            EXPECT_NEAR(pTeilen->GetEbene().Abstand(a), 0.0, 1e-9) << "the plane holds the edge";
            EXPECT_NEAR(pTeilen->GetEbene().GetNormale().Skalarprodukt(blick), 0.0, 1e-9) << "and the view";
        }
        // The command restarts in the case without a split, too.
        EXPECT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }))
            << "the command starts again";
        Holzedit().KillAlleWerkzeuge();
    }
}

// Builds members at chosen angles to the view and expects those within five degrees of it, in
// either direction, to be left out. The expected list grows in creation order, which is the order
// of the candidates.
TEST_F(HolzeditSheet, MoveParallelOffersNoMemberSeenWithinFiveDegreesOfEndOn)
{
    const CPunkt blick = GetBlickrichtung(Holzedit().GetBereich(0));
    CPunkt quer = blick.Kreuzprodukt(CPunkt(1, 0, 0));
    // A view along x would give no usable cross product, so y takes its place. Any direction
    // across the view will do for this test.
    if (quer.Betrag() < 0.1)
        quer = blick.Kreuzprodukt(CPunkt(0, 1, 0));
    quer.Normiere();
    CPunkt y = blick.Kreuzprodukt(quer);
    y.Normiere();
    struct Fall
    {
        double dGrad;
        bool bAngeboten;
    };
    // The angle between the member's length and the view, either way round.
    std::vector<CHolz*> angeboten;
    // Pairs on either side of both limits: 4.9 and 5.1 around 5 degrees, 174.9 and 175.1 around
    // 175, where the member points back along the view.
    for (const Fall& fall : {Fall{0.0, false}, Fall{4.9, false}, Fall{5.1, true}, Fall{90.0, true},
                             Fall{175.1, false}, Fall{174.9, true}})
    {
        const double dWinkel = fall.dGrad * kPi / 180.0;
        // Turns from the view towards quer: 0 degrees gives the view direction itself, 90 gives
        // quer. As y stands at right angles to both, it fits every angle of the frame.
        const CPunkt x = std::cos(dWinkel) * blick + std::sin(dWinkel) * quer;
        CHolz* pHolz = NeuesHolz();
        pHolz->GetPosition()->SetRahmen({x, y, x.Kreuzprodukt(y), CPunkt()});
        pHolz->SetKoerper(new CHolzMultiPlane);
        if (fall.bAngeboten)
            angeboten.push_back(pHolz);
    }
    // Seen fully from the side, so its angle would allow it; it is left out for want of a body.
    NeuesHolz()->GetPosition()->SetRahmen({quer, y, quer.Kreuzprodukt(y), CPunkt()});
    ASSERT_TRUE(Holzedit().Befehl(ID_HE_PARALLEL));
    auto* pWahl = dynamic_cast<CWZ_Parallel_verschieben_HolzWahl*>(Holzedit().GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetKandidaten(), angeboten) << "nor a member without a body";
}

// Starts the second step directly, with a member whose length is the view direction. Its end must
// leave no machining and no update, but still clear the marked picks.
TEST_F(HolzeditSheet, MoveParallelEndsWithoutADialogWhenTheLastPickedMemberIsSeenEndOn)
{
    const CPunkt blick = GetBlickrichtung(Holzedit().GetBereich(0));
    CHolz* pHolz = NeuesHolz();
    pHolz->GetPosition()->SetRahmen({blick, CPunkt(0, 1, 0), blick.Kreuzprodukt(CPunkt(0, 1, 0)), CPunkt()});
    pHolz->SetKoerper(new CHolzMultiPlane);
    // Gives the selection set an entry, so the count of 0 at the end shows that the step cleared
    // it.
    Holzedit().AddSelektion(IDS_HE_PARALLEL_WAHL, TRUE);
    const CRefPointer<CWZ_Parallel_verschieben_KantenVerschieben> pTool(new CWZ_Parallel_verschieben_KantenVerschieben(
        IDS_HE_PARALLEL_KANTE, &Holzedit(), Holzedit().GetBereich(0), {pHolz}, blick));
    pTool->TCB_OnEnd(*pTool);
    EXPECT_EQ(pHolz->GetBearbeitungen().GetCount(), 0);
    EXPECT_TRUE(m_Dienste.aktualisiert.empty());
    EXPECT_EQ(Holzedit().GetSelektionAnzahl(), 0) << "the picks are no longer marked";
}

// A material database whose record tree answers one joist hanger, or none (cancelled).
class CTestVerbinder : public CBalkenverbinderAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    void Lade(CRefObjectArray<Datensatz_Balkenverbinder>& saetze) const override
    {
        // The list of records and the choice depend on the same field: without an answer the list
        // stays empty, too.
        if (m_pAntwort)
            saetze.Add(m_pAntwort);
    }
    CRefPointer<Datensatz_Balkenverbinder>
    Waehle(const CRefObjectArray<Datensatz_Balkenverbinder>&) const override
    {
        // Counts every question, cancelled or not, so a test can see that one choice covers
        // several joists.
        ++m_nGefragt;
        return m_pAntwort;
    }
    CRefPointer<Datensatz_Balkenverbinder> m_pAntwort;
    mutable int m_nGefragt = 0;
};

// Three rounds: no database, a cancelled choice, and a record. The carrier is picked whole and the
// joists by their heads; each joist end gives one hanger that also hangs on the carrier.
TEST_F(HolzeditSheet, JoistHangersGoOnThePickedCarrierAtEachPickedJoistEnd)
{
    CHolz* pTraeger = NeuesHolz();
    std::vector<CHolz*> balken = {NeuesHolz(), NeuesHolz(), NeuesHolz()};
    for (CHolz* pHolz : {pTraeger, balken[0], balken[1], balken[2]})
        pHolz->SetKoerper(new CHolzMultiPlane);
    // Collects the hangers of a member in list order, so the tests can count them and look at them
    // one by one.
    const auto hanger = [](CHolz* pHolz)
    {
        std::vector<CBalkenschuh*> schuhe;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
            if (auto* pSchuh = dynamic_cast<CBalkenschuh*>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                schuhe.push_back(pSchuh);
        return schuhe;
    };
    {
        const RecordedMessageBoxes boxen;
        EXPECT_TRUE(Holzedit().Befehl(ID_HE_BALKENSCHUH));
        EXPECT_EQ(
            RecordedMessageBoxes::Texts(),
            std::vector<std::string>{"Joist hangers are chosen from the material database, which is not "
                                     "there. No joist hanger is placed."});
        EXPECT_EQ(dynamic_cast<CWZBalkenschuhHolzWahl*>(Holzedit().GetAktuellesWerkzeug()), nullptr);
    }
    CTestVerbinder datenbank;
    const CScopedInstall<CBalkenverbinderAuswahl> installiert(&datenbank);
    // The two picks up to the end of the second, used once with a cancelled choice and once with a
    // record. It ends all tools first, so it can be called repeatedly.
    const auto setze = [&]
    {
        Holzedit().KillAlleWerkzeuge();
        ASSERT_TRUE(Holzedit().Befehl(ID_HE_BALKENSCHUH));
        auto* pWahl = dynamic_cast<CWZBalkenschuhHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
        ASSERT_NE(pWahl, nullptr);
        EXPECT_EQ(pWahl->GetToolID(), IDS_HE_BALKENSCHUH_WAHL);
        // Four members as a whole here, 4 * 2 = 8 heads in the next step. The heads of member k
        // are 2k and 2k + 1: the carrier has 0 and 1, the joists 2 and 3, 4 and 5, 6 and 7.
        ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 4) << "every member as a whole";
        pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
        if (Holzedit().GetAktuellesWerkzeug() == pWahl)
            pWahl->TCB_OnEnd(*pWahl);
        auto* pEnden = dynamic_cast<CWZBalkenschuhHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
        ASSERT_NE(pEnden, nullptr);
        ASSERT_EQ(pEnden->GetToolID(), IDS_HE_BALKENSCHUH_SCHRITT);
        ASSERT_EQ(pEnden->GetGraphObjAnzahl(), 8) << "both heads of every member";
        // The end head of the first joist, the start heads of the others.
        for (const int i : {3, 4, 6})
            pEnden->SelectObj(pEnden->GetGraphObj(i), 0);
        pEnden->TCB_OnEnd(*pEnden);
    };
    setze();
    // Asked once although three joist ends were picked.
    EXPECT_EQ(datenbank.m_nGefragt, 1);
    EXPECT_TRUE(hanger(pTraeger).empty()) << "a cancelled choice places none";

    datenbank.m_pAntwort = new Datensatz_Balkenverbinder;
    setze();
    ASSERT_EQ(hanger(pTraeger).size(), 3u);
    // The expected heads of the three joists, from the candidates 3, 4 and 6: an odd index is an
    // end head, an even one a start head.
    const int enden[] = {CHolzFlaeche::kEndKopf, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kAnfangsKopf};
    for (std::size_t i = 0; i < balken.size(); ++i)
    {
        const std::vector<CBalkenschuh*> schuhe = hanger(balken[i]);
        ASSERT_EQ(schuhe.size(), 1u);
        EXPECT_EQ(schuhe[0]->GetErstesHolz(), pTraeger);
        EXPECT_EQ(schuhe[0]->GetHolzEnde(), enden[i]);
        EXPECT_EQ(schuhe[0]->GetVerbinder(), datenbank.m_pAntwort);
        // Unlike the cuts, laps and drillings of the other tests, the hanger does not count as a
        // user machining.
        EXPECT_EQ(schuhe[0]->IstUserBearbeitung(), 0);
    }
    // The carrier is updated after every joist and so appears three times: three hangers, six
    // updates.
    EXPECT_EQ(m_Dienste.aktualisiert,
              (std::vector<CHolz*>{balken[0], pTraeger, balken[1], pTraeger, balken[2], pTraeger}))
        << "each joist, then the carrier";
}

// Starts both drilling commands through the sheet, then builds their second steps by hand: the
// crossing members for the connection, the corners for the single drilling. Both take the same
// first member.
TEST_F(HolzeditSheet, DrillPicksMembersThenACornerOfTheFirstAndDrillConnectionTheMembersCrossingTheFirst)
{
    CHolz* pHolz = NeuesHolz();
    pHolz->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    // A box of 2 by 0.1 by 0.2. The parallel one touches it at y = 0.1, and the crossing one lies
    // on its top at z = 0.2, between x = 0.9 and 1.1.
    pHolz->SetKoerper(HolzKisten({{CPunkt(0, 0, 0), CPunkt(2, 0.1, 0.2)}}));
    CHolz* pParallel = NeuesHolz();
    pParallel->GetPosition()->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    pParallel->SetKoerper(HolzKisten({{CPunkt(0, 0.1, 0), CPunkt(2, 0.2, 0.2)}}));
    CHolz* pQuer = NeuesHolz();
    pQuer->GetPosition()->SetRahmen({CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    pQuer->SetKoerper(HolzKisten({{CPunkt(0.9, -1, 0.2), CPunkt(1.1, 1, 0.4)}}));
    struct Fall
    {
        UINT nBefehl;
        UINT nToolId;
        LPCTSTR pszPrompt;
    };
    for (const Fall& fall :
         {Fall{ID_HE_BOHRUNG, IDS_HE_BOHRUNG_WAHL, "Please select timber to be drilled"},
          Fall{ID_HE_BOHRVERBINDUNG, IDS_HE_BOHRVERBINDUNG_WAHL, "Please select first timber"}})
    {
        Holzedit().KillAlleWerkzeuge();
        ASSERT_TRUE(Holzedit().Befehl(fall.nBefehl));
        auto* pWahl = dynamic_cast<CWZBohrungHolzWahl*>(Holzedit().GetAktuellesWerkzeug());
        ASSERT_NE(pWahl, nullptr) << fall.nBefehl;
        EXPECT_EQ(pWahl->GetToolID(), fall.nToolId);
        EXPECT_EQ(CDialogFrame::Get().GetIdleText(), fall.pszPrompt);
        EXPECT_EQ(pWahl->GetGraphObjAnzahl(), 3) << "every member with a body";
    }
    Holzedit().KillAlleWerkzeuge();
    CArbeitsBereich* pBereich = Holzedit().GetBereich(0);

    // The crossing members' step offers no member parallel to the first.
    const CRefPointer<CGraphObjArray> pErstes(new CGraphObjArray);
    pErstes->Add(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kGanzesHolz));
    const CRefPointer<CWZBohrungHolzWahl> pKreuzende(
        new CWZBohrungHolzWahl(IDS_HE_BOHRVERBINDUNG_ZWEITES_WAHL, &Holzedit(), pBereich, pErstes));
    // Three members have a body; the first one and its parallel neighbour drop out, which leaves
    // the crossing one.
    ASSERT_EQ(pKreuzende->GetGraphObjAnzahl(), 1);
    pKreuzende->SelectObj(pKreuzende->GetGraphObj(0), 0);
    pKreuzende->TCB_OnEnd(*pKreuzende);
    ASSERT_EQ(pQuer->GetBearbeitungen().GetCount(), 1);
    auto* pVerbindung = dynamic_cast<CBohrungsVerbindung*>(
        static_cast<CBaseBearbeitung*>(*pQuer->GetBearbeitungen().GetHead()));
    ASSERT_NE(pVerbindung, nullptr);
    // The member picked first leads, although the connection was looked up at the crossing one.
    EXPECT_EQ(pVerbindung->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{pHolz, pQuer}));
    EXPECT_EQ(pVerbindung->IstUserBearbeitung(), 1);

    // The corner step offers the first member's eight corners; the picked one makes the drilling.
    const CRefPointer<CWZBohrungPunktWahl> pEcken(
        new CWZBohrungPunktWahl(IDS_HE_BOHRUNG_PUNKT_WAHL, &Holzedit(), pBereich, pErstes));
    ASSERT_EQ(pEcken->GetGraphObjAnzahl(), 8);
    pEcken->SelectObj(pEcken->GetGraphObj(0), 0);
    pEcken->TCB_OnEnd(*pEcken);
    CBohrung* pBohrung = nullptr;
    // The member already carries the connection from the step before, so the loop passes over
    // connections and takes the drilling of its own.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (pBearbeitung->IsKindOf(RUNTIME_CLASS(CBohrung)) && !pBearbeitung->IstVerbindung())
            pBohrung = static_cast<CBohrung*>(pBearbeitung.operator CBaseBearbeitung*());
    ASSERT_NE(pBohrung, nullptr);
    EXPECT_TRUE(pBohrung->IsInDataBase());
    EXPECT_EQ(pBohrung->m_Art.m_Value, 0);
    ASSERT_NE(pBohrung->m_pReferenzpunkt, nullptr);
    // Compared by value: the reference point has to lie at the picked corner, whichever object
    // holds it.
    const CObjPunkt* pGewaehlt = static_cast<CGOPunkt*>(pEcken->GetGraphObj(0))->GetPunkt();
    EXPECT_TRUE(*pBohrung->m_pReferenzpunkt == *pGewaehlt);
}

// ---- The head-section pick, on a 3D - CAM area until the roof-timber sheet draws rafters

TEST_F(HolzeditSheet, TheHeadSectionPickOffersRaftersAndGivesThePickedOneSection)
{
    // Both members share this pattern, and it is what makes them rafters for the pick; the kind
    // number is the same default as for the third member.
    const CRefPointer<CSparren> pSparrenMuster(new CSparren);
    std::vector<CHolz*> sparren;
    for (int i = 0; i < 2; ++i)
    {
        CHolz* pHolz = NeuesHolz();
        pHolz->GetPosition()->SetMuster(pSparrenMuster);
        pHolz->SetKoerper(new CHolzMultiPlane);
        sparren.push_back(pHolz);
    }
    NeuesHolz()->SetKoerper(new CHolzMultiPlane); // no rafter
    const CRefPointer<CWZAbschnittHolzWahl> pWahl(
        new CWZAbschnittHolzWahl(&Holzedit(), Holzedit().GetBereich(0)));
    EXPECT_EQ(pWahl->GetToolID(), static_cast<UINT>(IDS_HE_ABSCHNITT_WAHL));
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 2) << "the rafters alone";
    pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
    pWahl->SelectObj(pWahl->GetGraphObj(1), 0);
    pWahl->TCB_OnEnd(*pWahl);
    // Two rafters are picked and the first one has a single section, which names both members.
    ASSERT_EQ(sparren[0]->GetBearbeitungen().GetCount(), 1);
    auto* pAbschnitt = dynamic_cast<CKopfAbschnitt*>(
        static_cast<CBaseBearbeitung*>(*sparren[0]->GetBearbeitungen().GetHead()));
    ASSERT_NE(pAbschnitt, nullptr);
    EXPECT_EQ(pAbschnitt->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{sparren[0], sparren[1]}))
        << "attached from the last of the picks, last picked first";
    EXPECT_EQ(pAbschnitt->GetTraufAbschnitt().m_Value, CKopfAbschnitt::kOhneAbschnitt);
    EXPECT_EQ(pAbschnitt->GetFlaechenArt(), 0) << "no end until the dialog is confirmed";
}

// ---- The cogging pick

class KammWahl : public HolzeditSheet
{
protected:
    // A member 0.12 wide and 0.24 thick whose body is the box, its length along x (frame x, z × x, z).
    CHolz* Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        CHolz* pHolz = NeuesHolz();
        const CPunkt z(0, 0, 1);
        pHolz->GetPosition()->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt(0, 0, 0)});
        // Every member has a pattern of its own with the section 0.12 by 0.24, the same measures
        // the boxes of the test are built with.
        auto* pMuster = new CHolzMuster;
        pMuster->SetDimension(new Dimension(0.12, 0.24));
        pHolz->GetPosition()->SetMuster(pMuster);
        pHolz->SetKoerper(HolzKisten({{a, b}}));
        return pHolz;
    }
    // Null if another kind of tool runs or none, so comparing it with an earlier step tells
    // whether that step is still the current one.
    CWZKammHolzWahl* Wahl() { return dynamic_cast<CWZKammHolzWahl*>(Holzedit().GetAktuellesWerkzeug()); }
};

// Soft members are picked first, in any number, then one hard member out of those that cross and
// enter the first soft one. Each soft member gets its own cogging with the hard one, and the
// command starts again.
TEST_F(KammWahl, SoftMembersThenAHardMemberAmongTheFirstOnesPartnersGiveACoggingEachAndTheCommandStartsAgain)
{
    CHolz* pPfette = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24), CPunkt(1, 0, 0));
    CHolz* pZweite = Holz(CPunkt(0, 2, 0), CPunkt(4, 2.12, 0.24), CPunkt(1, 0, 0));
    // Along the purlins; two across them 0.04 deep into them; one across them only resting on them.
    CHolz* pParallel = Holz(CPunkt(0, 0, 0.2), CPunkt(4, 0.12, 0.44), CPunkt(1, 0, 0));
    // The purlins end at z = 0.24 and the rafters begin at 0.2, so they overlap by 0.04 in height.
    // The member added two lines below begins at 0.24 and has no height in common with them.
    CHolz* pSparren = Holz(CPunkt(1, -1, 0.2), CPunkt(1.12, 3, 0.44), CPunkt(0, 1, 0));
    CHolz* pAndererSparren = Holz(CPunkt(3, -1, 0.2), CPunkt(3.12, 3, 0.44), CPunkt(0, 1, 0));
    Holz(CPunkt(2, -1, 0.24), CPunkt(2.12, 3, 0.48), CPunkt(0, 1, 0));
    ASSERT_TRUE(Holzedit().Befehl(ID_HE_KAMM));
    CWZKammHolzWahl* pWeich = Wahl();
    ASSERT_NE(pWeich, nullptr);
    EXPECT_EQ(pWeich->GetToolID(), static_cast<UINT>(IDS_HE_KAMM_WAHL));
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Select the timbers to get the combs (soft).");
    EXPECT_EQ(pWeich->GetKandidaten().size(), 6u) << "every member";
    for (CHolz* pHolz : {pPfette, pZweite})
        pWeich->SelectObj(pHolz, 0);
    EXPECT_EQ(Wahl(), pWeich) << "any number of soft members";
    // With an open number of picks the step cannot end by itself; Enter closes it and opens the
    // choice of the hard member.
    Holzedit().TasteEnter();
    CWZKammHolzWahl* pHart = Wahl();
    ASSERT_NE(pHart, nullptr);
    EXPECT_EQ(pHart->GetToolID(), static_cast<UINT>(IDS_HE_KAMM_HART));
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Select the timber to make the combs (hard).");
    // The second purlin is left out as well: it is parallel to the first and lies away from it.
    EXPECT_EQ(pHart->GetKandidaten(), (std::vector<CHolz*>{pSparren, pAndererSparren}))
        << "neither the parallel member nor the one only resting on the first purlin";
    m_Dienste.aktualisiert.clear();
    pHart->SelectObj(pSparren, 0);
    // One hard member is enough, so the step may already be over; it is ended by hand only while
    // it is still current.
    if (Wahl() == pHart)
        pHart->TCB_OnEnd(*pHart);
    for (CHolz* pWeichHolz : {pPfette, pZweite})
    {
        // The hard member is the first one in every cogging and the soft one the second, the
        // reverse of the order in which they were picked.
        const CBearbeitungsFolge folge = pWeichHolz->GetBearbeitungen().GetFolge();
        ASSERT_EQ(folge.size(), 1u);
        EXPECT_TRUE(folge[0]->IstKlasse("CKamm"));
        EXPECT_EQ(folge[0]->GetErstesHolz(), pSparren);
        EXPECT_EQ(folge[0]->GetZweitesHolz(), pWeichHolz);
        EXPECT_EQ(folge[0]->IstUserBearbeitung(), 1);
    }
    EXPECT_EQ(pParallel->GetBearbeitungen().GetCount(), 0);
    EXPECT_EQ(m_Dienste.aktualisiert, (std::vector<CHolz*>{pZweite, pPfette}))
        << "the soft members, last first";
    // The ended step has to go before the wait, which would otherwise find it at once.
    Holzedit().KillAlleWerkzeuge();
    ASSERT_TRUE(PumpUntil([&] { return Holzedit().GetAktuellesWerkzeug() != nullptr; }, 15000));
    EXPECT_EQ(Holzedit().GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(IDS_HE_KAMM_WAHL))
        << "the command starts again";
}

} // namespace holzedit_test

namespace holz3d_test
{
// The single-member sheet without a window: its view keys and its pick.
class Holz3DSheet : public UiTest
{
protected:
    // Tools are ended before the drawn objects let go of their owners, and both happen before the
    // members of the fixture are destroyed.
    void TearDown() override
    {
        if (m_pBlatt)
            m_pBlatt->KillAlleWerkzeuge();
        for (int i = 0; i < m_Objekte.GetSize(); ++i)
            m_Objekte.GetAt(i)->SetOwner(nullptr);
    }
    std::unique_ptr<CBlatt3DHolz> m_pBlatt{new CBlatt3DHolz};
    CGraphObjArray m_Objekte;
};

// Two steps that leave the range from 0 to a full circle, one at each side. The angles must come
// back wrapped and not cut off at the limit.
TEST_F(Holz3DSheet, TheViewKeysTurnAndTiltWithinAFullCircle)
{
    constexpr double kVoll = 2.0 * 3.14159265358979323846;
    CArbeitsBereich& bereich = *m_pBlatt->GetBereich(CBlatt3DHolz::kAnsichtHoelzer);
    bereich.SetAnsichtWinkel(6.0, 0.0, 0.5, TRUE);
    // Both values go in as steps and come out as the resulting angles. The turn is 6.0 + 0.5 =
    // 6.5, less 6.2832 about 0.2168; the tilt is 0.5 - 1.0 = -0.5, plus 6.2832 about 5.7832.
    double dDrehung = 0.5;
    double dNeigung = -1.0;
    m_pBlatt->DreheAnsicht(&bereich, dDrehung, dNeigung);
    EXPECT_NEAR(dDrehung, 6.5 - kVoll, 1e-12) << "past a full turn";
    EXPECT_NEAR(dNeigung, kVoll - 0.5, 1e-12) << "below zero";
}

// Starts the pick in the model area, ends it with nothing picked, and expects the member view with
// no member. Then it looks at the links between the drawings of the areas.
TEST_F(Holz3DSheet, APickEndedWithoutAMemberShowsTheEmptyMemberView)
{
    // Two members: a single candidate would be taken at once.
    const CRefPointer<CHolz> pHolz(new CHolz(1203));
    const CRefPointer<CHolz> pAnderes(new CHolz(1203));
    CArbeitsBereich& modell = *m_pBlatt->GetBereich(CBlatt3DHolz::kAnsichtModell);
    m_Objekte.Add(new CGraphObj(pHolz, 0, 0));
    m_Objekte.Add(new CGraphObj(pAnderes, 0, 0));
    // The objects go into the model area's drawing and stay in m_Objekte, through which TearDown
    // later reaches them to cut the owners.
    modell.GetZeichnung()->GetGOListe().Append(m_Objekte);
    // Asking for a new choice starts the pick and makes the model area the active one, since the
    // members are offered there.
    m_pBlatt->SetAnsicht(CBlatt3DHolz::kNeueWahl);
    auto* pWahl = dynamic_cast<CWZ_3DHolz_Holzwahl*>(m_pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), IDS_HOLZ_EINZELN_WAEHLEN);
    EXPECT_TRUE(m_pBlatt->HatWerkzeugMitOption(0x20)) << "the sheet's commands are locked";
    EXPECT_EQ(m_pBlatt->GetAktiverBereich(), &modell);

    pWahl->TCB_OnEnd(*pWahl);
    EXPECT_EQ(m_pBlatt->GetAnsicht(), CBlatt3DHolz::kAnsichtHoelzer);
    EXPECT_EQ(m_pBlatt->GetAktiverBereich(), m_pBlatt->GetBereich(CBlatt3DHolz::kAnsichtHoelzer));
    EXPECT_EQ(m_pBlatt->GetHolzZeichnung().GetBezuege().m_Hoelzer.GetSize(), 0);
    // The icon shows the chosen members.
    const CArbeitsZeichnung& icon = *m_pBlatt->GetBereich(CBlatt3DHolz::kBereichIcon)->GetZeichnung();
    EXPECT_EQ(icon.GetBezugsZeichnung(), &m_pBlatt->GetHolzZeichnung());
    // The number of areas is one past the last valid index, the nearest value out of range. The
    // link to the member drawing must then be removed, not kept.
    m_pBlatt->VerbindeZeichnungen(CBlatt3DHolz::kBereichIcon, m_pBlatt->GetBereichAnzahl());
    EXPECT_EQ(icon.GetBezugsZeichnung(), nullptr) << "an area out of range is none";
    // The title area has no drawing of its own yet: linking it changes nothing.
    m_pBlatt->VerbindeZeichnungen(CBlatt3DHolz::kBereichBeschriftung, CBlatt3DHolz::kAnsichtHoelzer);
}
} // namespace holz3d_test
