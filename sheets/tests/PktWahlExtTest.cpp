// The extended point pick and the polygon input, driven through the sheet's mouse and key handlers
// over a square whose corners and centre are snap points: the constructions "Perpendicular point" and
// "Intersection", the polygon's closing click, its steps, Backspace, Escape, Enter and "Close"; and the
// measuring command on the same pick, started by its command as the toolbar sends it.
#include "sheets/tests/PunktWahlTest.h"

#include "core/RefObjectArray.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"
#include "platform/base/MessageBox.h"
#include "platform/res/Styles.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Messages.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tools/WZMessenExt.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sheets/tools/WZPolygonInput.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pktwahlext_test
{
// The commands' pick option word: point mode, no box, toggling clicks.
constexpr WORD kOptionen = 392;
// The point pick runs under the id of a sheet kind's own tool, whose end the sheet hands to its
// kind (the CAD line's id would make a line in the project store).
constexpr UINT kLinienWahl = 33950;

// The square with a point at its centre (2, 4) and one beside it at (6, 4), catching points.
class SheetPointPick : public SheetPunktWahl
{
protected:
    void SetUp() override
    {
        SheetPunktWahl::SetUp();
        if (IsSkipped())
            return;
        // The square has the corners (0, 2), (4, 2), (4, 6) and (0, 6). The clicks in the tests go
        // slightly beside these, such as (3.9, 2.1) for (4, 2), so a hit depends on the catching.
        ZeigeQuadrat();
        for (const double x : {2.0, 6.0})
            m_Zeichnung.GetGOListe().Add(
                new CGOPunkt(0, 1, new CObjPunkt(CPunkt(x, 4, 0)), CGOPunkt::kArtGesammelt));
        m_pBereich->SetFangModus(2);
    }
    // The tools a test holds go before the sheet they point at.
    void TearDown() override
    {
        m_pUnten = nullptr;
        m_pGehalten = nullptr;
        SheetPunktWahl::TearDown();
    }
    bool AufDemStapel(const CWZBase* pTool)
    {
        // Find takes a pointer that is not const, hence the cast; the tool itself is not changed
        // by the question.
        return Blatt().GetWerkzeuge().Find(const_cast<CWZBase*>(pTool));
    }
    // A plain tool under the one a test starts, with its own callback.
    void StarteUntenliegend()
    {
        // Its callback counts separately from the sheet, so a test can tell whether the end of the
        // upper tool also reached this one.
        m_pUnten = new CWZBase(4711, &Blatt(), m_pBereich, &m_UntenCallback);
        ASSERT_EQ(m_pUnten->Start(), 1);
    }
    // Whatever was posted has been handled.
    static void Verarbeite() { AfxPumpMessages(); }

    // The tests compare English texts, such as the warning about parallel edges. As a member it is
    // set up with the fixture, before SetUp creates anything that might load a text.
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CRefPointer<CWZBase> m_pUnten;
    CZaehlerCallback m_UntenCallback;
    // Holds the tool under test after it has left the sheet's stack, so that its points can still
    // be read then.
    CRefPointer<CWZBase> m_pGehalten;
};

// The line command's pick: two points, a line as rubber band, the sheet as callback.
class SheetLinePick : public SheetPointPick
{
protected:
    void SetUp() override
    {
        SheetPointPick::SetUp();
        if (IsSkipped())
            return;
        m_pWahl = new CWZPktWahlExt(kLinienWahl, &Blatt(), m_pBereich, &Blatt(), kOptionen, 2,
                                    CWZPunktAuswahlBase::kLinie, nullptr, nullptr, 0, 2);
        // Held before Start, so that the tool stays alive even if it should end at once.
        m_pGehalten = m_pWahl;
        ASSERT_EQ(m_pWahl->Start(), 1);
    }
    // Counts from 0. If there is no such point, the test is marked as failed but goes on with the
    // value in p.
    CPunkt Punkt(int i) const
    {
        CObjPunkt p;
        EXPECT_TRUE(m_pWahl->GetPunktNr(i, &p));
        return p;
    }

    CWZPktWahlExt* m_pWahl = nullptr;
};

TEST_F(SheetLinePick, APerpendicularPointCompletesTheLineAndThePickLeavesTheStack)
{
    KlickAufBlatt(2.1, 4.1);
    ASSERT_EQ(m_pWahl->GetAuswahl().GetSize(), 1) << "the centre is caught";
    // The foot is dropped from the point picked last, (2, 4), onto the edge clicked next. The
    // right side lies on x = 4, so the result is (4, 4).
    m_pWahl->OnCommand(ID_PUNKT_LOTPUNKT);
    CWZBase* pKantenWahl = Blatt().GetAktuellesWerkzeug();
    ASSERT_NE(pKantenWahl, m_pWahl) << "an edge pick runs on top";
    KlickAufBlatt(4.1, 3.0);
    EXPECT_FALSE(AufDemStapel(pKantenWahl));
    EXPECT_EQ(Blatt().beendet, std::vector<UINT>{kLinienWahl}) << "the line is made at once";
    ASSERT_EQ(m_pWahl->GetAuswahl().GetSize(), 2);
    EXPECT_NEAR(Punkt(1).x, 4.0, 1e-9);
    EXPECT_NEAR(Punkt(1).y, 4.0, 1e-9);
    // The finished pick is taken off by a posted message, so it is still on the stack until the
    // messages are handled. The edge pick above it was already gone after the click.
    Verarbeite();
    EXPECT_FALSE(AufDemStapel(m_pWahl)) << "the posted kill takes the point pick off";
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
}

TEST_F(SheetLinePick, NoFootIsPickedWithoutAPointToDropItFromOrBeyondThePickedEdge)
{
    // With nothing picked yet, the command must start no edge pick, so the current tool stays the
    // same.
    m_pWahl->OnCommand(ID_PUNKT_LOTPUNKT);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), m_pWahl) << "no point to drop the foot from";
    // Takes the point (6, 4) to the right of the square, from which the foot on a horizontal side
    // misses that side: the top one reaches from x = 0 to x = 4.
    KlickAufBlatt(6.1, 4.1);
    m_pWahl->OnCommand(ID_PUNKT_LOTPUNKT);
    // The foot (6, 6) lies on the top side's line beyond its end.
    KlickAufBlatt(2.0, 5.9);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), m_pWahl) << "the sub-pick has ended";
    EXPECT_EQ(m_pWahl->GetAuswahl().GetSize(), 1);
}

// The caption, text and kind of each message box, answered with its default button.
std::vector<std::string>& Meldungen()
{
    // The message box handler is a plain function without access to the fixture, so the texts are
    // collected in a static list. It outlives a test and must be cleared before use.
    static std::vector<std::string> meldungen;
    return meldungen;
}

int MerkeMeldung(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    Meldungen().push_back(std::string(lpCaption) + ": " + lpText +
                          (uType & MB_ICONWARNING ? " (warning)" : ""));
    // Answers in the user's place, so that no box waits for input during the test.
    return AfxDefaultMessageBoxAnswer(uType);
}

TEST_F(SheetLinePick, TheIntersectionOfTwoEdgesIsPickedAndParallelEdgesAreRefusedWithAWarning)
{
    Meldungen().clear();
    // Set for the whole program and not just for this sheet, so it is taken back as soon as the
    // expected message has come.
    AfxSetMessageBoxHandler(&MerkeMeldung);
    KlickAufBlatt(2.1, 4.1);
    m_pWahl->OnCommand(ID_PUNKT_SCHNITTPUNKT);
    CWZBase* pKantenWahl = Blatt().GetAktuellesWerkzeug();
    // The lower side on y = 2 and then the top side on y = 6: parallel, so there is no common
    // point.
    KlickAufBlatt(2.0, 2.1);
    KlickAufBlatt(2.0, 5.9);
    EXPECT_FALSE(AufDemStapel(pKantenWahl));
    AfxSetMessageBoxHandler(nullptr);
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{"Input error: Selected lines do not intersect! (warning)"});
    EXPECT_EQ(m_pWahl->GetAuswahl().GetSize(), 1) << "nothing is picked";
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), m_pWahl) << "the pick goes on";

    m_pWahl->OnCommand(ID_PUNKT_SCHNITTPUNKT);
    // Now the lower side on y = 2 and the right side on x = 4, which meet in (4, 2). The centre
    // picked at the start is still there, so this becomes the second point and completes the line.
    KlickAufBlatt(2.0, 2.1);
    KlickAufBlatt(3.9, 4.5);
    EXPECT_EQ(Blatt().beendet, std::vector<UINT>{kLinienWahl});
    ASSERT_EQ(m_pWahl->GetAuswahl().GetSize(), 2);
    EXPECT_NEAR(Punkt(1).x, 4.0, 1e-9);
    EXPECT_NEAR(Punkt(1).y, 2.0, 1e-9);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << "both the sub-pick and the pick are gone at once";
}

TEST_F(SheetLinePick, ThePickedPointsComeOutAsModelPointsInPickOrder)
{
    KlickAufBlatt(0.1, 2.1);
    EXPECT_TRUE(m_pWahl->GetPunkt());
    KlickAufBlatt(3.9, 5.9);
    const CRefObjectArray<CObjPunkt> punkte = m_pWahl->GetPunkte();
    ASSERT_EQ(punkte.GetSize(), 2);
    // This array is read from 1, while GetPunktNr counts from 0: GetAt(1) is the first click and
    // GetPunktNr(2) below is already past the last of the two points.
    EXPECT_EQ(static_cast<const CPunkt&>(*punkte.GetAt(1)), CPunkt(0, 2, 0));
    EXPECT_EQ(static_cast<const CPunkt&>(*punkte.GetAt(2)), CPunkt(4, 6, 0));
    // Filled with 7 beforehand, so that the zeros after the failed call can only have been written
    // by it.
    CObjPunkt p(CPunkt(7, 7, 7));
    EXPECT_FALSE(m_pWahl->GetPunktNr(2, &p));
    EXPECT_EQ(static_cast<const CPunkt&>(p), CPunkt(0, 0, 0)) << "cleared first";
}

TEST_F(SheetLinePick, StartPointsAndAddedPointsBecomeCandidateMarkersOnTheSameModelPoints)
{
    const int nVorher = m_pWahl->GetGraphObjAnzahl();
    const CRefPointer<CObjPunkt> punkt(new CObjPunkt(CPunkt(1, 1, 0)));
    CRefPointer<CGraphObjArray> start(new CGraphObjArray);
    // Pen 5, layer 7 and another kind than the markers checked below, so that taking over the
    // given object unchanged would be noticed.
    start->Add(new CGOPunkt(5, 7, punkt, CGOPunkt::kArtMarke));
    // SetUp put two points behind the square in the list. Showing the square again makes its face
    // the last entry, which is the one added next.
    ZeigeQuadrat();
    start->Add(m_Zeichnung.GetGOListe().GetAt(m_Zeichnung.GetGOListe().GetSize() - 1));
    m_pWahl->SetStartPunkte(start);
    CGraphObj* pHinzu = m_pWahl->AddPunkt(punkt);
    // Three things were handed over, but the face is left out: one marker comes from the start
    // list and one from AddPunkt. The first of them is therefore at index nVorher.
    ASSERT_EQ(m_pWahl->GetGraphObjAnzahl(), nVorher + 2) << "the face is no point";
    for (CGraphObj* pKandidat : {m_pWahl->GetGraphObj(nVorher), pHinzu})
    {
        const auto* pMarke = dynamic_cast<const CGOPunkt*>(pKandidat);
        ASSERT_NE(pMarke, nullptr);
        // Compared as pointers: the marker has to refer to the same model point, not to an equal
        // copy.
        EXPECT_EQ(pMarke->GetPunkt(), punkt.operator->());
        EXPECT_EQ(pMarke->GetStift(), 22);
        EXPECT_EQ(pMarke->GetLayer(), 1);
        EXPECT_EQ(pMarke->GetArt(), CGOPunkt::kArtGesammelt);
    }
    EXPECT_EQ(m_pWahl->GetAuswahl().GetSize(), 0) << "not selected";
}

TEST_F(SheetPointPick, TheSheetsStarterAddsPointModeAndCatchesPoints)
{
    // Some other mode than 2, so that the check below can see the starter change it.
    m_pBereich->SetFangModus(7);
    CZaehlerCallback callback;
    // One point is asked for and no options are given, so the single click further down ends the
    // pick and the point mode found in its flags was added by the starter.
    ASSERT_EQ(Blatt().StartPunktWahlExt(34061, 1, 0, 0, &callback), 1);
    auto* pPick = dynamic_cast<CWZPktWahlExt*>(Blatt().GetAktuellesWerkzeug());
    ASSERT_NE(pPick, nullptr);
    EXPECT_EQ(pPick->GetToolID(), 34061u);
    EXPECT_EQ(pPick->GetAuswahlFlags(), CWZGOAuswahlBase::kPunktModus);
    EXPECT_NE(pPick->GetMagnet(), nullptr);
    EXPECT_EQ(m_pBereich->GetFangModus(), 2);
    KlickAufBlatt(3.9, 2.1);
    EXPECT_EQ(callback.nEnden, 1);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
}

// ---- the polygon input

class SheetPolygonInput : public SheetPointPick
{
protected:
    // How often the input's end reached the sheet: the CAD command then made its polygon and
    // rebuilt the sheet.
    long Enden() const
    {
        const auto& hinweise = m_pBlatt->hinweise;
        return std::count(hinweise.begin(), hinweise.end(), CArbeitsBlatt::kHinweisNeuAufbau);
    }

    // The input's end makes a CAD polygon in a project store of the test's own.
    ScratchProjectStore m_Speicher;
    void Starte(UINT nId = ID_CAD_POLYGON_NEU)
    {
        Halte(new CWZPolygonInput(nId, &Blatt(), m_pBereich, kOptionen));
        ASSERT_EQ(m_pPolygon->Start(), 1);
    }
    // The vertex in drawing coordinates.
    CPunkt2D Ecke(int i) const { return m_pPolygon->GetPolygon().GetAt(i); }

    // Sets the pointer used for calls together with the one that keeps the tool alive. It comes
    // before Start, since the tests read the polygon after the input has gone from the stack.
    void Halte(CWZPolygonInput* pPolygon)
    {
        m_pPolygon = pPolygon;
        m_pGehalten = pPolygon;
    }

    CWZPolygonInput* m_pPolygon = nullptr;
};

TEST_F(SheetPolygonInput, AClickOnTheFirstPointClosesThePolygonAndEndsNoToolBelow)
{
    StarteUntenliegend();
    Starte();
    KlickAufBlatt(0.1, 2.1);
    KlickAufBlatt(3.9, 2.1);
    // Two points enclose nothing, so this click is taken as an ordinary third vertex. The list
    // then runs (0, 2), (4, 2), (0, 2), (4, 6), and the last click closes it with (0, 2) as the
    // fifth entry.
    KlickAufBlatt(0.1, 2.1);
    EXPECT_TRUE(AufDemStapel(m_pPolygon)) << "with two points the first one is a third";
    KlickAufBlatt(3.9, 5.9);
    KlickAufBlatt(0.1, 2.1);
    EXPECT_FALSE(AufDemStapel(m_pPolygon));
    EXPECT_EQ(Enden(), 1);
    ASSERT_EQ(m_pPolygon->GetPolygon().GetSize(), 5);
    EXPECT_EQ(Ecke(4), Ecke(0)) << "the list ends with the first point again";
    EXPECT_EQ(Ecke(3), CPunkt2D(4, 6));
    // A kill posted to the wrong tool would arrive only now, so the lower tool is checked after
    // the messages have been handled.
    Verarbeite();
    EXPECT_TRUE(AufDemStapel(m_pUnten));
    EXPECT_EQ(m_UntenCallback.nEnden + m_UntenCallback.nKills + m_UntenCallback.nAbbrueche, 0);
}

TEST_F(SheetPolygonInput, CloseFinishesTheInputAtOnceAndEndsNoToolBelow)
{
    StarteUntenliegend();
    Starte();
    KlickAufBlatt(0.1, 2.1);
    KlickAufBlatt(3.9, 2.1);
    KlickAufBlatt(3.9, 5.9);
    EXPECT_EQ(m_pPolygon->OnCommand(ID_CAD_POLYGON_SCHLIESSEN), 1);
    EXPECT_FALSE(AufDemStapel(m_pPolygon));
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), static_cast<CWZBase*>(m_pUnten));
    EXPECT_EQ(Enden(), 1);
    // Three vertices for three clicks: closing by command does not add the first point again,
    // unlike the closing click.
    EXPECT_EQ(m_pPolygon->GetPolygon().GetSize(), 3);
    Verarbeite();
    EXPECT_TRUE(AufDemStapel(m_pUnten));
    EXPECT_EQ(m_UntenCallback.nEnden + m_UntenCallback.nKills + m_UntenCallback.nAbbrueche, 0);
}

TEST_F(SheetPolygonInput, EscapeHandsTheSheetWhatThereIsAndEnterDoesNothing)
{
    Starte();
    KlickAufBlatt(0.1, 2.1);
    Taste(VK_RETURN);
    EXPECT_TRUE(AufDemStapel(m_pPolygon));
    EXPECT_EQ(Enden(), 0);
    Taste(VK_ESCAPE);
    EXPECT_FALSE(AufDemStapel(m_pPolygon));
    // The sheet is told of the end even though the polygon handed over is empty, so whoever
    // receives it has to expect a list without points.
    EXPECT_EQ(Enden(), 1);
    EXPECT_EQ(m_pPolygon->GetPolygon().GetSize(), 0) << "one point is no polygon";
}

TEST_F(SheetPolygonInput, EachCursorKeyStepsFiveUnitsAlongTheAxesAndTwoAndAHalfOnEachAxisDiagonally)
{
    const double h = 2.5;
    struct Fall
    {
        UINT nTaste;
        UINT nZiffernblock;
        CPunkt2D schritt;
    } faelle[] = {
        {VK_RIGHT, VK_NUMPAD0 + 6, {5, 0}}, {VK_PRIOR, VK_NUMPAD0 + 9, {h, h}},
        {VK_UP, VK_NUMPAD0 + 8, {0, 5}},    {VK_HOME, VK_NUMPAD0 + 7, {-h, h}},
        {VK_LEFT, VK_NUMPAD0 + 4, {-5, 0}}, {VK_END, VK_NUMPAD0 + 1, {-h, -h}},
        {VK_DOWN, VK_NUMPAD0 + 2, {0, -5}}, {VK_NEXT, VK_NUMPAD0 + 3, {h, -h}},
    };
    Starte();
    Taste(VK_RIGHT);
    EXPECT_EQ(m_pPolygon->GetAuswahl().GetSize(), 0) << "no point to step from";
    KlickAufBlatt(2.1, 4.1);
    // Follows the expected position. Each step is made twice, and the sixteen steps lead round an
    // octagon: (12, 4), (17, 9), (17, 19), (12, 24), (2, 24), (-3, 19), (-3, 9) and back to (2,
    // 4). A route that met the first point earlier would close the polygon too soon.
    CPunkt2D letzter(2, 4);
    for (const Fall& f : faelle)
        for (const UINT nTaste : {f.nTaste, f.nZiffernblock})
        {
            Taste(nTaste);
            const int n = m_pPolygon->GetAuswahl().GetSize();
            CObjPunkt p;
            ASSERT_TRUE(m_pPolygon->GetPunktNr(n - 1, &p)) << nTaste;
            letzter = letzter + f.schritt;
            EXPECT_NEAR(p.x, letzter.x, 1e-9) << nTaste;
            EXPECT_NEAR(p.y, letzter.y, 1e-9) << nTaste;
        }
    // The clicked point and sixteen steps.
    EXPECT_EQ(m_pPolygon->GetAuswahl().GetSize(), 17);
}

TEST_F(SheetPolygonInput, BackspaceTakesTheLastPointBackAndTheStepsGoOnFromTheOneBefore)
{
    Starte();
    KlickAufBlatt(0.1, 2.1);
    KlickAufBlatt(3.9, 2.1);
    KlickAufBlatt(3.9, 5.9);
    Taste(VK_BACK);
    ASSERT_EQ(m_pPolygon->GetAuswahl().GetSize(), 2);
    // With (4, 6) taken back, the step starts from (4, 2) and leads five units up to (4, 7), which
    // takes the free index 2.
    Taste(VK_UP);
    CObjPunkt p;
    ASSERT_TRUE(m_pPolygon->GetPunktNr(2, &p));
    EXPECT_EQ(static_cast<const CPunkt&>(p), CPunkt(4, 7, 0));
    Taste(VK_BACK);
    Taste(VK_BACK);
    Taste(VK_BACK);
    EXPECT_EQ(m_pPolygon->GetAuswahl().GetSize(), 0);
    // With nothing left to remove, the call returns 0 and the selection stays empty.
    EXPECT_EQ(m_pPolygon->EntferneLetztenPunkt(), 0);
}

TEST_F(SheetPolygonInput, StepsBackOntoTheFirstPointCloseThePolygon)
{
    Starte();
    KlickAufBlatt(0.1, 2.1);
    // From (0, 2) the steps lead over (5, 2), (5, 7) and (0, 7) back to (0, 2). The last one meets
    // the first point and closes the polygon just as a click would, with that point listed twice.
    for (const UINT nTaste : {VK_RIGHT, VK_UP, VK_LEFT, VK_DOWN})
        Taste(nTaste);
    EXPECT_FALSE(AufDemStapel(m_pPolygon));
    EXPECT_EQ(m_pPolygon->GetPolygon().GetSize(), 5);
}

// The living-area input with the user's answer to "New polygon".
class CWohnflaechenEingabe : public CWZPolygonInput
{
public:
    CWohnflaechenEingabe(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, bool bOk)
        : CWZPolygonInput(ID_WOHNFLAECHE, pBlatt, pBereich, kOptionen), m_bOk(bOk)
    {
    }
    CPunkt2D angeboten;

protected:
    // Stands in for the question to the user. It notes the value offered, puts (1, 1) in its place
    // and answers with OK or Cancel as the constructor was told.
    bool FrageStartpunkt(CPunkt2D& abstand) override
    {
        angeboten = abstand;
        abstand.Set(1.0, 1.0);
        return m_bOk;
    }

private:
    bool m_bOk;
};

TEST_F(SheetPolygonInput, TheLivingAreaStartsAtTheEnteredDistanceBeforeTheClickedPoint)
{
    auto* pEingabe = new CWohnflaechenEingabe(&Blatt(), m_pBereich, true);
    Halte(pEingabe);
    ASSERT_EQ(pEingabe->Start(), 1);
    KlickAufBlatt(0.1, 2.1);
    EXPECT_EQ(pEingabe->angeboten, CPunkt2D(0, 2)) << "the clicked point's drawing position";
    // One click gives two points here: the start at the entered place comes first, at index 0.
    ASSERT_EQ(pEingabe->GetAuswahl().GetSize(), 2);
    CObjPunkt p;
    pEingabe->GetPunktNr(0, &p);
    EXPECT_EQ(static_cast<const CPunkt&>(p), CPunkt(1, 1, 0));
    Taste(VK_ESCAPE);
    // The end of this input is reported through werkzeugEnden, while beendet, which the line's
    // pick fills, stays empty.
    EXPECT_EQ(Blatt().werkzeugEnden, std::vector<UINT>{CWZPolygonInput::ID_WOHNFLAECHE});
    EXPECT_TRUE(Blatt().beendet.empty());
    EXPECT_EQ(pEingabe->GetPolygon().GetSize(), 2);
}

TEST_F(SheetPolygonInput, CancellingTheLivingAreasFirstPointEndsTheInput)
{
    auto* pEingabe = new CWohnflaechenEingabe(&Blatt(), m_pBereich, false);
    Halte(pEingabe);
    ASSERT_EQ(pEingabe->Start(), 1);
    KlickAufBlatt(0.1, 2.1);
    EXPECT_FALSE(AufDemStapel(pEingabe));
    // After a cancel the sheet is still told to rebuild, but no finished tool is reported to it,
    // so no area can be made from the input.
    EXPECT_EQ(Blatt().hinweise.back(), CArbeitsBlatt::kHinweisNeuAufbau);
    EXPECT_TRUE(Blatt().werkzeugEnden.empty());
}

// "Measure": the sheet's command starts the measurement on the extended point pick.
class SheetMeasureByPick : public SheetPointPick
{
protected:
    void SetUp() override
    {
        SheetPointPick::SetUp();
        if (IsSkipped())
            return;
        // SendMessage returns after the command has been handled, so the measuring tool is already
        // the current one on the next line.
        Blatt().SendMessage(WM_COMMAND, ID_MESSEN_POSITIONIERUNG, 0);
        m_pMessen = dynamic_cast<CWZMessenExt*>(Blatt().GetAktuellesWerkzeug());
        ASSERT_NE(m_pMessen, nullptr);
        m_pGehalten = m_pMessen;
    }
    static CString Status() { return CDialogFrame::Get().GetIdleText(); }

    CWZMessenExt* m_pMessen = nullptr;
};

TEST_F(SheetMeasureByPick, EachClickedPointStartsANewMeasurementUntilEnter)
{
    RuheAufBlatt(2, 4);
    EXPECT_EQ(Status(), CString("Projection length=0.000")) << "nothing to measure from yet";
    KlickAufBlatt(2, 4);
    // From the clicked point (2, 4) to the cursor at (6, 4) are four units. Resting the cursor
    // updates the text and fixes nothing; only the click below moves the start.
    RuheAufBlatt(6, 4);
    EXPECT_EQ(Status(), CString("Projection length=4.000"));
    KlickAufBlatt(6, 4);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), m_pMessen) << "a click never ends it";
    EXPECT_EQ(m_pMessen->GetAuswahl().GetSize(), 1) << "it collects no points";
    RuheAufBlatt(4, 2);
    EXPECT_EQ(Status(), CString("Projection length=2.828")) << "from the point clicked last";
    Taste(VK_RETURN);
    EXPECT_FALSE(AufDemStapel(m_pMessen));
    EXPECT_TRUE(Blatt().werkzeugEnden.empty()) << "the sheet is not told: the tool is its own callback";
}

TEST_F(SheetMeasureByPick, AnIntersectionOfTwoEdgesBecomesTheStartPoint)
{
    // In this mode a start point takes two clicks, one for each edge. The first edge is kept in
    // GetErstesObjekt until the second one is found.
    m_pBereich->SetFangModus(CWZPunktAuswahlBase::kSchnittpunkt);
    KlickAufBlatt(10, 0);
    EXPECT_EQ(m_pMessen->GetErstesObjekt(), nullptr) << "a click on nothing changes nothing";
    KlickAufBlatt(2, 2);
    ASSERT_NE(m_pMessen->GetErstesObjekt(), nullptr) << "the lower edge is fixed";
    // Hits the left side on x = 0, which meets the lower side on y = 2 in (0, 2). The kept edge is
    // then released, so the next click would begin a new pair.
    KlickAufBlatt(0, 3);
    EXPECT_EQ(m_pMessen->GetErstesObjekt(), nullptr) << "the corner (0, 2) is taken";
    m_pBereich->SetFangModus(2);
    // From the corner (0, 2) to (2, 4) the distance is the root of 2 * 2 + 2 * 2 = 8, about 2.828.
    // This confirms the corner as the start, although neither click was made there.
    RuheAufBlatt(2, 4);
    EXPECT_EQ(Status(), CString("Projection length=2.828"));
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), m_pMessen);
}
} // namespace pktwahlext_test
