// The update hints: what each rebuilds and repaints, the bits that skip the areas' rebuild or
// repaint at once, the storey bar and the enabling of the tool commands.
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tests/TestBlatt.h"

#include "dialogs/settings/DataChangedParam.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/res/Styles.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Messages.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <optional>

namespace
{
// A drawing that counts its builds of graphic objects.
class CZaehlZeichnung : public CArbeitsZeichnung
{
public:
    // Counts the request and builds nothing, so a test sees how often a hint reached the drawing.
    void ForceGO(const CArbeitsBereich*) override { ++nAufbauten; }
    int nAufbauten = 0;
};

// Notes the first argument of each call for the storey bar, in call order; the second is ignored.
class CBarUmgebung : public CTestBlattUmgebung
{
public:
    void ZeigeGeschossBar(bool bZeigen, bool) override { aufrufe.push_back(bZeigen); }
    std::vector<bool> aufrufe;
};

// Gives each test a visible sheet with one active area on the counting drawing, already painted
// once, so that later counts and unpainted regions come from the test's own hints.
class SheetUpdates : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip in the base's SetUp ends just that function, so the derived one has to ask before
        // it uses the sheet.
        if (IsSkipped())
            return;
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.2, 0.2, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetZeichnung(&m_Zeichnung);
        // The plain pointer is taken before the move below, which empties pBereich and hands the
        // area to the sheet.
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
        // A hidden window collects no update region, so the frame is shown first; UpdateWindow
        // then paints at once instead of waiting for the message loop.
        m_Rahmen.ShowWindow(SW_SHOW);
        Blatt().UpdateWindow();
        // The first paint built the drawing's objects.
        m_Zeichnung.nAufbauten = 0;
    }
    // True while part of the sheet still waits for a paint. Asking does not validate the region,
    // so it can be repeated.
    bool HatUngemaltes()
    {
        CRect r;
        return Blatt().GetUpdateRect(r) != FALSE;
    }

    CZaehlZeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
};
} // namespace

TEST_F(SheetUpdates, TheRebuildHintBuildsTheObjectsAndTheAreasUnlessTold)
{
    // The plain rebuild hint: the drawing builds once, the one area is rebuilt, and the painting
    // is left to a later message.
    Blatt().OnUpdate(nullptr, 7, nullptr);
    EXPECT_EQ(m_Zeichnung.nAufbauten, 1);
    EXPECT_EQ(Blatt().aufgebaut, std::vector<CArbeitsBereich*>{m_pBereich});
    EXPECT_TRUE(HatUngemaltes()) << "painted later";

    Blatt().aufgebaut.clear();
    // Hint 7 with the bit 0x20000000: the drawing builds again, which makes the count 2, but no
    // area is noted as rebuilt.
    Blatt().OnUpdate(nullptr, 0x20000007, nullptr);
    EXPECT_EQ(m_Zeichnung.nAufbauten, 2);
    EXPECT_TRUE(Blatt().aufgebaut.empty()) << "the areas' rebuild is skipped";

    // Hint 7 with the bit 0x10000000. The first hint left the sheet unpainted, so an empty update
    // region here shows that this call painted it.
    Blatt().OnUpdate(nullptr, 0x10000007, nullptr);
    EXPECT_FALSE(HatUngemaltes()) << "painted at once";
}

TEST_F(SheetUpdates, AChangeHintWithoutItsDescriptionDoesNothingAtAll)
{
    // Counts the refreshes that the sheet passes on to its running tool.
    class CWerkzeug : public CWZBase
    {
    public:
        using CWZBase::CWZBase;
        void OnUpdateBlatt() override { ++nAufrufe; }
        int nAufrufe = 0;
    };
    auto* pTool = new CWerkzeug(1, &Blatt(), nullptr, nullptr);
    // Start gives 1 for a tool that goes on running; a finished one would not be there to receive
    // the refresh.
    ASSERT_EQ(pTool->Start(), 1);
    Blatt().OnUpdate(nullptr, 6, nullptr);
    EXPECT_TRUE(Blatt().aufgebaut.empty());
    EXPECT_FALSE(HatUngemaltes());
    EXPECT_EQ(pTool->nAufrufe, 0) << "not even the tool's refresh";
    // The same hint with its description does reach the tool, which shows that the silence before
    // came from the missing description and not from a tool out of reach.
    CDataChangedParam param(CDataChangedParam::kKoordinaten);
    Blatt().OnUpdate(nullptr, 6, &param);
    EXPECT_EQ(pTool->nAufrufe, 1);
}

TEST_F(SheetUpdates, HintsBeyondTheTableInvalidateAsAnyView)
{
    // 16 is one past the last hint used by the partial updates. The sheet is only marked for
    // painting; neither the area nor the drawing's objects are rebuilt.
    Blatt().OnUpdate(nullptr, 16, nullptr);
    EXPECT_TRUE(HatUngemaltes());
    EXPECT_TRUE(Blatt().aufgebaut.empty());
    EXPECT_EQ(m_Zeichnung.nAufbauten, 0);
}

TEST_F(SheetUpdates, ThePartialHintsRebuildOneKindOfObject)
{
    // Dimensions, angles, texts and CAD objects; the area's rebuild follows unless skipped.
    for (const LPARAM nHinweis : {12, 13, 14, 15})
    {
        // The list grows with every hint, so it is emptied before each of the two calls to let the
        // size speak for one call.
        Blatt().aufgebaut.clear();
        Blatt().OnUpdate(nullptr, nHinweis, nullptr);
        EXPECT_EQ(Blatt().aufgebaut.size(), 1u) << nHinweis;
        Blatt().aufgebaut.clear();
        // The skip bit combines with any of these hints: 12 becomes 0x2000000C, and the area's
        // rebuild no longer follows.
        Blatt().OnUpdate(nullptr, nHinweis | 0x20000000, nullptr);
        EXPECT_TRUE(Blatt().aufgebaut.empty()) << nHinweis;
    }
}

TEST_F(SheetUpdates, TheUpdateMessageRunsTheUpdateLater)
{
    // PostMessage returns before the message is handled, so the test has to pump until the hint
    // arrives. The first message parameter, 10, comes out as the hint.
    Blatt().PostMessage(CArbeitsBlatt::kNachrichtUpdate, 10, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Blatt().hinweise.empty(); }));
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{10});
}

TEST_F(SheetUpdates, FinishAndCancelAreEnabledWhileAToolRunsOnAnythingButAList)
{
    for (const UINT nId : {ID_AKTION_FERTIG, ID_AKTION_ABBRECHEN})
    {
        // Asked before a tool exists, so that the change to enabled below can only come from
        // starting one.
        CRecordingCmdUI ohne(nId);
        ohne.DoUpdate(&Blatt(), FALSE);
        EXPECT_EQ(ohne.enabled, false) << nId;
        auto* pTool = new CWZBase(1, &Blatt(), nullptr, nullptr);
        ASSERT_EQ(pTool->Start(), 1);
        CRecordingCmdUI mit(nId);
        mit.DoUpdate(&Blatt(), FALSE);
        EXPECT_EQ(mit.enabled, true) << nId;
        // Clears the tools so that the next id again starts from a sheet without one.
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetUpdates, TheStoreyBarCommandActsOnlyForASheetThatShowedTheBar)
{
    // The shell is not passed to the sheet; while it exists, the sheet's calls arrive at it.
    CBarUmgebung umgebung;
    // The bar has not been shown yet, so the command must not reach the shell and its item stays
    // disabled.
    Blatt().SendMessage(WM_COMMAND, ID_GESCHOSSWAHL, 0);
    EXPECT_TRUE(umgebung.aufrufe.empty());
    CRecordingCmdUI aus(ID_GESCHOSSWAHL);
    aus.DoUpdate(&Blatt(), FALSE);
    EXPECT_EQ(aus.enabled, false);

    // Showing the bar passes the state that fits the active area. From then on each command turns
    // the last state over: false, then true, then false again.
    Blatt().ZeigeGeschossBar();
    EXPECT_EQ(umgebung.aufrufe, std::vector<bool>{false}) << "the area has no storey selection";
    Blatt().SendMessage(WM_COMMAND, ID_GESCHOSSWAHL, 0);
    EXPECT_EQ(umgebung.aufrufe, (std::vector<bool>{false, true}));
    Blatt().SendMessage(WM_COMMAND, ID_GESCHOSSWAHL, 0);
    EXPECT_EQ(umgebung.aufrufe, (std::vector<bool>{false, true, false}));
    Blatt().VersteckeGeschossBar();
    EXPECT_FALSE(Blatt().IsGeschossBar());
}

namespace
{
// A shell with a project and a main frame that notes its updates of all views.
class CProjektUmgebung : public CTestBlattUmgebung
{
public:
    CBauvorhaben* GetBauvorhaben(CDocument*) override { return pProjekt; }
    // Only notes the hint, so the test can tell which update was asked for without real views.
    void AlleAnsichtenAktualisieren(long nHinweis) override { hinweise.push_back(nHinweis); }

    // Holds the project for the life of the shell, since GetBauvorhaben hands out a plain pointer.
    CRefPointer<CBauvorhaben> pProjekt{new CBauvorhaben};
    std::vector<long> hinweise;
};
} // namespace

TEST_F(SheetUpdates, AStoreyByNameIsFollowedByTheActiveAreaAndEveryViewIsBuiltAnew)
{
    CProjektUmgebung umgebung;
    CGeschoss* pOG = umgebung.pProjekt->NeuesGeschoss("OG", 2.7, 0.2, 2.5, 2.4);
    // A known name puts the storey into the area's id. The unknown name that follows clears it
    // instead of leaving the former storey, and both calls ask for a full rebuild, hence the two
    // hints 7.
    Blatt().SetGeschoss("OG");
    EXPECT_EQ(static_cast<CGeschoss*>(m_pBereich->GetBereichsID().m_pGeschoss), pOG);
    Blatt().SetGeschoss("DG");
    EXPECT_EQ(static_cast<CGeschoss*>(m_pBereich->GetBereichsID().m_pGeschoss), nullptr) << "no such storey";
    EXPECT_EQ(umgebung.hinweise, (std::vector<long>{7, 7}));
}

namespace
{
// A shell whose document, roof and members a test switches.
class CDokumentUmgebung : public CTestBlattUmgebung
{
public:
    // The answers come from fields, so a test can change the state between two checks while the
    // same shell stays in place.
    bool HatDokument() override { return bDokument; }
    bool HatDach() override { return bDach; }
    bool HatHoelzer() override { return false; }
    bool IsWandansichtGedreht() override { return bWandansichtGedreht; }
    // Turns the flag over, so a second call restores the first state.
    void WandansichtDrehen() override { bWandansichtGedreht = !bWandansichtGedreht; }

    bool bDokument = false;
    bool bDach = false;
    bool bWandansichtGedreht = false;
};

// Still counts builds, but answers as a wall drawing, which is what the rotate command asks for.
class CWandZeichnung : public CZaehlZeichnung
{
public:
    BOOL IsWandZeichnung() const override { return TRUE; }
};

// One command with its expected state. An empty nHaken means that the handler left the tick alone,
// while 0 means that it took the tick away; the two are not equal in the comparison.
struct BefehlsFall
{
    UINT nId;
    bool bAn;
    std::optional<int> nHaken;
};

// Asks the sheet for the state of each command. A mismatch does not stop the loop, and the message
// names the situation and the id, so one run lists every deviation.
void PruefeBefehle(CArbeitsBlatt& blatt, const std::vector<BefehlsFall>& faelle, const char* zustand)
{
    for (const BefehlsFall& f : faelle)
    {
        CRecordingCmdUI ui(f.nId);
        ui.DoUpdate(&blatt, FALSE);
        EXPECT_EQ(ui.enabled, f.bAn) << zustand << ": " << f.nId;
        EXPECT_EQ(ui.checked, f.nHaken) << zustand << ": " << f.nId;
    }
}
} // namespace

TEST_F(SheetUpdates, TheStandardCommandsFollowTheDocumentTheToolsTheHoverAndTheArea)
{
    CDokumentUmgebung umgebung;
    PruefeBefehle(Blatt(),
                  {
                      {406, false, 0},    {613, true, {}},   {5104, false, {}},  {20033, true, 1},
                      {20034, true, 0},   {20072, true, 1},  {20073, true, 0},   {20078, false, {}},
                      {33442, false, 0},  {33625, false, 0}, {34169, false, 0},  {36231, false, {}},
                      {41009, false, {}}, {36056, true, {}}, {34061, false, {}}, {20088, false, {}},
                      {20151, false, {}}, {33887, false, 0}, {33181, true, {}},
                  },
                  "no document, tool or hover");

    umgebung.bDokument = true;
    umgebung.bDach = true;
    // These modes show in the ticks of the second table: 20036 and 20074 are ticked, and 20033,
    // ticked in the first table, no longer is.
    m_pBereich->SetFangModus(4);
    m_pBereich->SetRasterModus(2);
    m_pBereich->SetFlags(CArbeitsBereich::BEREICH_BEZUGSPUNKT);
    const CRefPointer<CGOText> pText = new CGOText(nullptr, CString("Text"), CPunkt(), 0.0, 1, 0);
    Blatt().SetHover(pText, FALSE);
    auto* pTool = new CWZBase(1, &Blatt(), nullptr, nullptr, CWZBase::kOhneMessen);
    // With the tool running, 613 and 33181, both enabled in the first table, are expected
    // disabled.
    ASSERT_EQ(pTool->Start(), 1);
    PruefeBefehle(Blatt(),
                  {
                      {406, true, 0},
                      {613, false, {}},
                      {5104, true, {}},
                      {33441, true, {}},
                      {20036, true, 1},
                      {20033, true, 0},
                      {20074, true, 1},
                      {20078, true, {}},
                      {20115, false, {}},
                      {33181, false, {}},
                      {41009, true, {}},
                      {34061, true, {}},
                      {33887, true, 0},
                      {33889, true, {}},
                      {33579, false, {}},
                  },
                  "a document with a roof, a tool that forbids measuring, a text under the cursor");
    // The tool goes before the next table, so that the dimension chain is looked at without it;
    // document and roof stay switched on.
    Blatt().KillAlleWerkzeuge();

    // A chain of positions with round marks.
    const CRefPointer<CGOMass> pMass = new CGOMass;
    pMass->SetMassArt(CGOMass::kPositionen);
    // Mark kind 2 puts the tick on 33622 and leaves 33621 without one. The tick is independent of
    // the enabling: 33626 is ticked although disabled.
    pMass->SetMarkenArt(2);
    Blatt().SetHover(pMass, FALSE);
    PruefeBefehle(Blatt(),
                  {
                      {33626, false, 1},
                      {33442, false, 0},
                      {33621, true, 0},
                      {33622, true, 1},
                      {33623, true, {}},
                      {5104, false, {}},
                  },
                  "a dimension chain of positions under the cursor");
    // The hover is taken back while pMass still exists.
    Blatt().SetHover(nullptr, FALSE);
}

TEST_F(SheetUpdates, RotateWallViewIsOfferedOnAWallDrawingAndTickedWhileTheWallViewsAreNotTurned)
{
    CDokumentUmgebung umgebung;
    // The tick stands for wall views that are not turned, so it is set even while the item is
    // disabled.
    PruefeBefehle(Blatt(), {{ID_WANDANSICHT_DREHEN, false, 1}}, "a drawing that shows no wall");
    // Sent although the item is disabled: the shell's flag has to stay as it is.
    Blatt().SendMessage(WM_COMMAND, ID_WANDANSICHT_DREHEN);
    EXPECT_FALSE(umgebung.bWandansichtGedreht) << "only a wall drawing turns the wall views over";

    CWandZeichnung wand;
    m_pBereich->SetZeichnung(&wand);
    PruefeBefehle(Blatt(), {{ID_WANDANSICHT_DREHEN, true, 1}}, "a wall drawing, the wall views as they were");
    // The angle is compared with its value before the command, so the test needs no fixed start
    // angle, just a difference of half a turn.
    const double dVorher = m_pBereich->GetAnsichtWinkel(1);
    Blatt().SendMessage(WM_COMMAND, ID_WANDANSICHT_DREHEN);
    EXPECT_DOUBLE_EQ(m_pBereich->GetAnsichtWinkel(1), dVorher + kPi);
    PruefeBefehle(Blatt(), {{ID_WANDANSICHT_DREHEN, true, 0}}, "the wall views turned over");
    Blatt().SendMessage(WM_COMMAND, ID_WANDANSICHT_DREHEN);
    PruefeBefehle(Blatt(), {{ID_WANDANSICHT_DREHEN, true, 1}}, "turned back");
    // wand is a local of this test and the area outlives it, so the area gets the fixture's
    // drawing back.
    m_pBereich->SetZeichnung(&m_Zeichnung);
}

TEST_F(SheetUpdates, TheDeleteItemsOfDimensionsAndAnglesSayWhatTheyDoToTheOneUnderTheCursor)
{
    CDokumentUmgebung umgebung;
    umgebung.bDokument = true;
    const ScratchProjectStore speicher;
    // The expected texts below are the English ones, so the English language library has to be
    // loaded while they are read.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // Gives the item's text, or "(unchanged)" when the handler set none, which keeps an untouched
    // item apart from one with any real text.
    const auto text = [&](UINT nId)
    {
        CRecordingCmdUI ui(nId);
        ui.DoUpdate(&Blatt(), FALSE);
        return ui.text.value_or(CString("(unchanged)"));
    };
    EXPECT_STREQ(text(ID_MASS_KETTE_LOESCHEN), "(unchanged)") << "no dimension under the cursor";
    EXPECT_STREQ(text(ID_WINKEL_LOESCHEN), "(unchanged)") << "no angle under the cursor";

    // A chain made with nGeneriert 0 reads "Delete" with or without status bit 2. With 1 it reads
    // "Switch off", and "Switch on" once the bit is set.
    for (const int nGeneriert : {0, 1})
    {
        const CRefPointer<CGOMass> pMass =
            new CGOMass(m_pBereich->GetBereichsID(), 0, 2, 5, CPunkt(0, 0, 0), CPunkt(4, 0, 0), 0.0, 1.0,
                        CGOMass::kAbstaende, 0, 0, nGeneriert);
        Blatt().SetHover(pMass, FALSE);
        EXPECT_STREQ(text(ID_MASS_KETTE_LOESCHEN),
                     nGeneriert ? "Switch off measure chain" : "Delete measure chain");
        // The bit changes on the object already under the cursor, so the text must be worked out
        // anew at each query.
        pMass->SetStatusBit(2);
        EXPECT_STREQ(text(ID_MASS_KETTE_LOESCHEN),
                     nGeneriert ? "Switch on measure chain" : "Delete measure chain");
    }
    // For angles the difference is the store: one that was added reads "Delete" whatever its
    // status bit, one that was not switches off and on.
    for (const bool bImProjekt : {true, false})
    {
        const CRefPointer<CGOWinkel> pWinkel =
            new CGOWinkel(0, 3, 12, CKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)),
                          CKante(CPunkt(0, 0, 0), CPunkt(0, 1, 0)), FALSE, 0, FALSE, 0, FALSE, 0);
        if (bImProjekt)
            pWinkel->AddToDataBase(FALSE);
        Blatt().SetHover(pWinkel, FALSE);
        EXPECT_STREQ(text(ID_WINKEL_LOESCHEN), bImProjekt ? "Delete angle" : "Switch off angle");
        pWinkel->SetStatusBit(2);
        EXPECT_STREQ(text(ID_WINKEL_LOESCHEN), bImProjekt ? "Delete angle" : "Switch on angle");
        // pWinkel ends with this pass of the loop, so the hover is cleared first.
        Blatt().SetHover(nullptr, FALSE);
    }
}

TEST_F(SheetUpdates, TheViewCommandsAreTheViewKeysAndTheOpenMenuItemIsKnown)
{
    // A quarter turn in radians, the unit in which the area keeps its angles.
    constexpr double kViertel = 1.5707963267948966;
    m_pBereich->SetFlags(CArbeitsBereich::BEREICH_WINKEL1 | CArbeitsBereich::BEREICH_WINKEL3);
    // The side view sets both angles to a quarter turn; the reset that follows brings both to
    // exactly 0.
    Blatt().SendMessage(WM_COMMAND, ID_ROTATION_SIDE, 0);
    EXPECT_NEAR(m_pBereich->GetAnsichtWinkel(1), kViertel, 1e-12);
    EXPECT_NEAR(m_pBereich->GetAnsichtWinkel(3), kViertel, 1e-12);
    Blatt().SendMessage(WM_COMMAND, ID_ROTATION_RESET, 0);
    EXPECT_EQ(m_pBereich->GetAnsichtWinkel(1), 0.0);
    EXPECT_EQ(m_pBereich->GetAnsichtWinkel(3), 0.0);

    struct Fall
    {
        UINT nId;
        UINT nFlags;
        HMENU hMenu;
        int nPunkt;
    };
    // The handle 1 merely stands for some menu that is not null. A plain item is remembered by its
    // id, a popup or separator as 1, and the last row, flags 0xFFFF with a null menu, is how
    // Windows reports a closed menu and gives 0.
    const Fall faelle[] = {
        {33560, 0, reinterpret_cast<HMENU>(1), 33560}, // a plain item
        {5, MF_POPUP, reinterpret_cast<HMENU>(1), 1},
        {0, MF_SEPARATOR, reinterpret_cast<HMENU>(1), 1},
        {0, 0xFFFF, nullptr, 0},
    };
    for (const Fall& f : faelle)
    {
        // WM_MENUSELECT carries the item in the low word and the flags in the high word of its
        // first parameter.
        Blatt().SendMessage(WM_MENUSELECT, MAKEWPARAM(f.nId, f.nFlags), reinterpret_cast<LPARAM>(f.hMenu));
        EXPECT_EQ(Blatt().GetMenuePunkt(), f.nPunkt) << f.nId << " " << f.nFlags;
    }
}
