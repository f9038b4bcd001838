// The pick tools: starting with few candidates or one chain, ties under the cursor, clicks and
// boxes, reading the selection once per model object, and the innermost face.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Rect2D.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZP2DAuswahl.h"

#include <cmath>
#include <string>

namespace auswahl_test
{
// A candidate on the vertical line x: it accepts points within 0.01 of it, the distance being
// the horizontal one; it lies in a box that holds its x, and notes each box's direction flag.
class CStrich : public CGraphObj
{
public:
    explicit CStrich(double x) : m_x(x) {}
    // Writes the distance even when it refuses the point. The height of the point plays no part,
    // and the limit itself is outside: 0.01 is no longer accepted.
    BOOL GetAbstand(const CZeichenBereich*, const CPunkt2D* p, double* pAbstand) override
    {
        *pAbstand = std::fabs(p->x - m_x);
        return *pAbstand < 0.01;
    }
    // Notes the flag before the test, so a box that misses the line is recorded too. Just the x
    // range counts, its ends included.
    BOOL IstImRechteck(const CZeichenBereich*, const CRect2D* pRect, int nModus) override
    {
        boxModi.push_back(nModus);
        return pRect->GetMin().x <= m_x && m_x <= pRect->GetMax().x;
    }
    int Paint(const CZeichenBereich*, CDC*, BOOL) const override { return 1; }

    std::vector<int> boxModi;

private:
    double m_x;
};

// Writes down the calls of a tool in their order, so that a test can compare the whole course at
// once.
class CProtokollCallback : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase&) override { protokoll.push_back("end"); }
    int TCB_OnCancel(const CWZBase&) override
    {
        protokoll.push_back("cancel");
        return 0;
    }
    void TCB_OnStartFailed(const CWZBase&) override { protokoll.push_back("start failed"); }
    void TCB_OnSelect(const CWZBase&, CGraphObj*, int nGewaehlt, int) override
    {
        // A count of 0 marks the call as a deselection.
        protokoll.push_back(nGewaehlt ? "select" : "deselect");
    }

    std::vector<std::string> protokoll;
};

class SheetPicks : public SheetTest
{
protected:
    // Makes a pick with one line for each x, in the given order, so GetGraphObj(i) belongs to the
    // i-th number. It is not started, which lets a test link candidates first.
    CWZGOAuswahlBase* Pick(WORD wFlags, WORD wAnzahl, std::initializer_list<double> xs)
    {
        auto* pTool = new CWZGOAuswahlBase(40, &Blatt(), nullptr, &m_Callback, wFlags, wAnzahl);
        for (const double x : xs)
            pTool->AddGraphObj(new CStrich(x), FALSE);
        // Keeps the tool alive after the sheet has let it go, so its selection can still be read.
        // The next pick takes this place, so an earlier pointer should not be used after it.
        m_Halter = pTool;
        return pTool;
    }
    // The same for the pick that ties graphic objects to model objects; it starts without
    // candidates, flags or steps of its own.
    CWZGraphObjAuswahl<CGraphObj>& ObjektPick()
    {
        auto* pTool = new CWZGraphObjAuswahl<CGraphObj>(41, &Blatt(), nullptr, &m_Callback, 0, 0, nullptr, nullptr, 0, 0);
        m_Halter = pTool;
        return *pTool;
    }
    // The mouse rests at the point: the hover search runs.
    static void Ruhe(CWZBase& tool, const CPunkt2D& p)
    {
        // The move tells the tool the position, and calling the timer by hand runs the search at
        // once, so no test has to wait for the real timer.
        tool.OnMouseMove(0, p, nullptr);
        tool.OnTimer(CWZBase::kHoverTimer);
    }
    // Find takes a pointer that is not const; the tool is only looked for, not changed.
    bool AufStapel(const CWZBase* pTool) { return Blatt().GetWerkzeuge().Find(const_cast<CWZBase*>(pTool)) != nullptr; }

    CProtokollCallback m_Callback;
    CRefPointer<CWZBase> m_Halter;
};

TEST_F(SheetPicks, StartingFinishesAtOnceOnOneCandidateOrOneChainAndFailsOnTooFew)
{
    CWZGOAuswahlBase* pEiner = Pick(0, 0, {0.1});
    // A Start that gives 0 leaves no running tool. Here the single candidate was taken at once,
    // and the selection stays readable through m_Halter.
    EXPECT_EQ(pEiner->Start(), 0);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"end"});
    EXPECT_FALSE(AufStapel(pEiner));
    EXPECT_EQ(pEiner->GetAuswahl().GetSize(), 1);

    m_Callback.protokoll.clear();
    // The flag turns the automatic finish off: the same single candidate now leaves the tool
    // running and the callback silent.
    CWZGOAuswahlBase* pInteraktiv = Pick(CWZGOAuswahlBase::kKeinEinzelStart, 0, {0.1});
    EXPECT_EQ(pInteraktiv->Start(), 1);
    EXPECT_TRUE(AufStapel(pInteraktiv));
    EXPECT_TRUE(m_Callback.protokoll.empty());
    Blatt().KillTool(pInteraktiv);

    CWZGOAuswahlBase* pKette = Pick(0, 0, {0.1, 0.12, 0.14});
    // Both others are linked with the first, so the three form one chain and are selected
    // together.
    pKette->GetGraphObj(0)->Verknuepfe(pKette->GetGraphObj(1));
    pKette->GetGraphObj(0)->Verknuepfe(pKette->GetGraphObj(2));
    EXPECT_EQ(pKette->Start(), 0);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"end"});
    EXPECT_EQ(pKette->GetAuswahl().GetSize(), 3);
    EXPECT_FALSE(AufStapel(pKette));
    // Starting at the first position, the next one is 0, the end, because positions 2 and 3 belong
    // to the same chain.
    int nPos = 1;
    EXPECT_EQ(pKette->GetNextPos(nPos), 0) << "the partners of the first are skipped";

    m_Callback.protokoll.clear();
    // Three objects are wanted and two are there. The callback hears of the failed start first and
    // of the cancel after it.
    CWZGOAuswahlBase* pZuWenige = Pick(0, 3, {0.1, 0.2});
    EXPECT_EQ(pZuWenige->Start(), 0);
    EXPECT_EQ(m_Callback.protokoll, (std::vector<std::string>{"start failed", "cancel"}));
    EXPECT_FALSE(AufStapel(pZuWenige));
}

TEST_F(SheetPicks, OnATieThePickBaseTakesTheLaterAndTheObjectPickTheEarlierCandidate)
{
    // Both lines lie exactly 2^-8 from the point.
    const CPunkt2D p(0.50390625, 0.1);
    // The coordinates are sums of powers of two, so the two distances are equal without rounding,
    // and at about 0.0039 both lie within the limit of 0.01.
    CWZGOAuswahlBase* pBasis = Pick(0, 0, {0.5, 0.5078125});
    EXPECT_EQ(pBasis->GetNearest(p), pBasis->GetGraphObj(1));

    CWZGraphObjAuswahl<CGraphObj>& objekte = ObjektPick();
    CRefPointer<CGraphObj> a(new CStrich(0.5));
    CRefPointer<CGraphObj> b(new CStrich(0.5078125));
    objekte.AddObjekt(a, a, FALSE, FALSE);
    objekte.AddObjekt(b, b, FALSE, FALSE);
    EXPECT_EQ(objekte.GetNearest(p), static_cast<CGraphObj*>(a));
    // 0.1 is farther than 0.01 from both lines, so nothing is found.
    EXPECT_EQ(objekte.GetNearest(CPunkt2D(0.1, 0.1)), nullptr);
}

TEST_F(SheetPicks, ObjectsOfOneModelObjectArePickedTogetherAndReadOnce)
{
    CWZGraphObjAuswahl<CGraphObj>& objekte = ObjektPick();
    CRefPointer<CGraphObj> holz(new CStrich(0.5));
    CRefPointer<CGraphObj> anderes(new CStrich(0.6));
    // The first two lines stand for one model object and the third for another, so three graphic
    // objects make two picks.
    CRefPointer<CGraphObj> teile[] = {new CStrich(0.1), new CStrich(0.2), new CStrich(0.3)};
    objekte.AddObjekt(teile[0], holz, FALSE, TRUE);
    objekte.AddObjekt(teile[1], holz, FALSE, TRUE);
    objekte.AddObjekt(teile[2], anderes, FALSE, TRUE);
    EXPECT_EQ(objekte.AddObjekt(teile[1], anderes, FALSE, TRUE), static_cast<CGraphObj*>(teile[1])) << "registered once";
    // ObjektPick passes no flags, so several picks are allowed here, before the tool starts; the
    // second pick then joins the first.
    objekte.m_wAuswahlFlags = CWZGOAuswahlBase::kMehrfach;
    ASSERT_EQ(objekte.Start(), 1);
    // The mouse rests on the second line, yet the first one lights up as well because both belong
    // to the same model object.
    Ruhe(objekte, CPunkt2D(0.2, 0.1));
    EXPECT_NE(teile[0]->GetStatus() & CWZGOAuswahlBase::kHervorgehoben, 0u) << "the partner is highlighted too";
    EXPECT_EQ(objekte.SelectCurrent(nullptr, 0), CWZBase::kBehandelt);
    Ruhe(objekte, CPunkt2D(0.3, 0.1));
    objekte.SelectCurrent(nullptr, 0);
    // The second pick, at 0.3, must leave the earlier one marked.
    EXPECT_NE(teile[1]->GetStatus() & CWZGOAuswahlBase::kMarkiert, 0u);

    std::vector<CGraphObj*> gelesen;
    // GetAuswahlObjekt moves the position on itself and sets it to 0 after the last. Three marked
    // lines give two entries, in the order of the picks.
    for (int nPos = 1; nPos != 0;)
        gelesen.push_back(objekte.GetAuswahlObjekt(nPos));
    EXPECT_EQ(gelesen, (std::vector<CGraphObj*>{holz, anderes}));
    Blatt().KillTool(&objekte);
}

TEST_F(SheetPicks, AReleaseNearThePressIsAClickAndAFartherOneABoxWithItsDirection)
{
    CWZGOAuswahlBase* pTool = Pick(0, 0, {0.1, 0.15, 0.2});
    ASSERT_EQ(pTool->Start(), 1);
    auto& mitte = static_cast<CStrich&>(*pTool->GetGraphObj(1));

    // Two pixels are half a millimetre of the page.
    Ruhe(*pTool, CPunkt2D(0.15, 0.1));
    // Press and release are 0.001 apart, less than the two pixels, so this is a click on the
    // middle line.
    pTool->OnPktLDown(CPunkt2D(0.15, 0.1), CPunkt2D(), 0, nullptr);
    pTool->OnMouseMove(0, CPunkt2D(0.151, 0.1), nullptr);
    EXPECT_EQ(pTool->OnPktLUp(CPunkt2D(0.151, 0.1), CPunkt2D(), 0, nullptr), CWZBase::kBehandelt);
    ASSERT_EQ(pTool->GetAuswahl().GetSize(), 1);
    EXPECT_EQ(pTool->GetAuswahl().GetAt(0), &mitte);
    // No entry means that the line was never tested against a box.
    EXPECT_TRUE(mitte.boxModi.empty());

    // Right to left over the last two lines, then left to right.
    for (const auto& [von, bis, nModus] : {std::tuple{0.22, 0.12, 0}, std::tuple{0.12, 0.22, 1}})
    {
        // Both boxes span 0.12 to 0.22 and so hold the lines at 0.15 and 0.2 but not the one at
        // 0.1; only the direction differs, with flag 0 for right to left and 1 for left to right.
        pTool->OnPktLDown(CPunkt2D(von, 0.05), CPunkt2D(), 0, nullptr);
        pTool->OnMouseMove(0, CPunkt2D(von, 0.05), nullptr);
        pTool->OnMouseMove(0, CPunkt2D(bis, 0.15), nullptr);
        EXPECT_EQ(pTool->OnPktLUp(CPunkt2D(bis, 0.15), CPunkt2D(), 0, nullptr), CWZBase::kBehandelt);
        // The list collects the flags of all boxes, so the last entry is the one of this pass.
        EXPECT_EQ(mitte.boxModi.back(), nModus);
        EXPECT_EQ(pTool->GetAuswahl().GetSize(), 2) << "the box replaced the selection";
        EXPECT_EQ(pTool->GetAuswahl().Find(pTool->GetGraphObj(0)), -1);
    }
    Blatt().KillTool(pTool);
}

TEST_F(SheetPicks, TheSecondClickOfATwoObjectPickEndsItWithoutABox)
{
    CWZGOAuswahlBase* pTool = Pick(0, 2, {0.1, 0.2, 0.3});
    ASSERT_EQ(pTool->Start(), 1);
    Ruhe(*pTool, CPunkt2D(0.1, 0.1));
    pTool->OnPktLDown(CPunkt2D(0.1, 0.1), CPunkt2D(), 0, nullptr);
    // The mouse leaves the press point and comes back before the release. A box would take in
    // several lines at once; the log below shows a single select for each click.
    pTool->OnMouseMove(0, CPunkt2D(0.25, 0.1), nullptr);
    Ruhe(*pTool, CPunkt2D(0.1, 0.1));
    EXPECT_EQ(pTool->OnPktLUp(CPunkt2D(0.1, 0.1), CPunkt2D(), 0, nullptr), CWZBase::kBehandelt);
    Ruhe(*pTool, CPunkt2D(0.3, 0.1));
    // The second object reaches the wanted number of two, so this release answers kFertig and the
    // end is reported without Enter.
    EXPECT_EQ(pTool->OnPktLUp(CPunkt2D(0.3, 0.1), CPunkt2D(), 0, nullptr), CWZBase::kFertig);
    EXPECT_EQ(m_Callback.protokoll, (std::vector<std::string>{"select", "select", "end"}));
    Blatt().KillTool(pTool);
}

TEST_F(SheetPicks, AClickBeforeTheHoverSearchOfTheLastMovePicksWhatLiesUnderIt)
{
    CWZGOAuswahlBase* pTool = Pick(CWZGOAuswahlBase::kMehrfach, 0, {0.1, 0.2, 0.3});
    ASSERT_EQ(pTool->Start(), 1);
    // Each click follows its move at once, before the mouse has rested: the pick must not take the
    // line found at the previous rest.
    Ruhe(*pTool, CPunkt2D(0.1, 0.1));
    for (const double x : {0.2, 0.3})
    {
        // Unlike Ruhe, no timer call follows, so nothing has searched at the new place when the
        // press arrives.
        pTool->OnMouseMove(0, CPunkt2D(x, 0.1), nullptr);
        pTool->OnPktLDown(CPunkt2D(x, 0.1), CPunkt2D(), 0, nullptr);
        pTool->OnPktLUp(CPunkt2D(x, 0.1), CPunkt2D(), 0, nullptr);
    }
    ASSERT_EQ(pTool->GetAuswahl().GetSize(), 2);
    // The line at 0.1 was only hovered over; had the click used the old hover, it would be in the
    // selection.
    EXPECT_EQ(pTool->GetAuswahl().Find(pTool->GetGraphObj(0)), -1);
    EXPECT_GE(pTool->GetAuswahl().Find(pTool->GetGraphObj(1)), 0);
    EXPECT_GE(pTool->GetAuswahl().Find(pTool->GetGraphObj(2)), 0);
    Blatt().KillTool(pTool);
}

TEST_F(SheetPicks, ShiftRightAfterTheLastCandidateWrapsToTheFirst)
{
    CWZGOAuswahlBase* pTool = Pick(0, 0, {0.1, 0.2});
    ASSERT_EQ(pTool->Start(), 1);
    // Nothing is under the cursor yet, so the first step lands on candidate 0. The next two go to
    // 1 and round to 0, and one step back from there gives 1.
    EXPECT_EQ(pTool->OnNext(), CWZBase::kBehandelt);
    EXPECT_EQ(pTool->GetHover(), pTool->GetGraphObj(0));
    pTool->OnNext();
    pTool->OnNext();
    EXPECT_EQ(pTool->GetHover(), pTool->GetGraphObj(0));
    pTool->OnPrev();
    EXPECT_EQ(pTool->GetHover(), pTool->GetGraphObj(1));
    Blatt().KillTool(pTool);
}

// A square face of the half side h about the model point c, in the xy plane.
CRefPointer<CFlaeche> Quadrat(const CPunkt& c, double h)
{
    // The corners run once around the square, so that neighbours in the array share an edge.
    CPunkt ecken[] = {CPunkt(c.x - h, c.y - h, 0), CPunkt(c.x + h, c.y - h, 0), CPunkt(c.x + h, c.y + h, 0),
                      CPunkt(c.x - h, c.y + h, 0)};
    // The face object takes an array of pointers to the corners, not the corners themselves.
    CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
    const CRefPointer<CGOFlaeche> objekt(new CGOFlaeche(0, 0, zeiger, 4));
    // The result holds its own reference to the face, since objekt is released on return.
    return CRefPointer<CFlaeche>(objekt->GetFlaeche());
}

TEST_F(SheetPicks, TheWindowInsideTheWallWinsUnderTheCursor)
{
    auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.05, 0.05, 0.2, 0.15, 0.0, 0.0, 0, 0);
    // Taken before the move; the area itself lives on in the sheet.
    CArbeitsBereich& bereich = *pBereich;
    Blatt().AddBereich(std::move(pBereich));
    const CPunkt2D blattMitte(0.15, 0.1);
    // The faces are laid out in world coordinates worked out from the sheet, so the test points
    // can be given as distances on the sheet whatever the area's scale.
    const CPunkt2D w = bereich.BlattZuWelt(blattMitte);
    const double l = bereich.BlattZuWeltLaenge(0.01);
    // On the sheet the wall reaches 0.04 to each side of the centre. The window's centre lies 0.01
    // to the right and it reaches 0.005 to each side, so it is wholly inside the wall.
    const CRefPointer<CFlaeche> wand = Quadrat(CPunkt(w.x, w.y, 0), 4 * l);
    const CRefPointer<CFlaeche> fenster = Quadrat(CPunkt(w.x + l, w.y, 0), l / 2);

    CWZFlaechenAuswahl<CFlaeche> flaechen(42, &Blatt(), &bereich, &m_Callback, 0, 0, nullptr, nullptr, 0, 0, FALSE);
    flaechen.AddFlaeche(wand, wand, nullptr, FALSE, FALSE);
    flaechen.AddFlaeche(fenster, fenster, nullptr, FALSE, FALSE);
    flaechen.AddFlaeche(fenster, fenster, nullptr, FALSE, FALSE);
    ASSERT_EQ(flaechen.GetGraphObjAnzahl(), 2) << "a face is registered once";
    const auto flaecheUnter = [&](const CPunkt2D& p)
    {
        // The cast also gives null when GetNearest found nothing, so one check covers both cases.
        auto* pObjekt = dynamic_cast<CGOFlaeche*>(flaechen.GetNearest(p));
        return pObjekt ? pObjekt->GetFlaeche() : nullptr;
    };
    // 0.01 to the right lies in both faces and the inner one wins; 0.02 to the left lies in the
    // wall alone; 0.09 to the right is beyond the wall's 0.04.
    EXPECT_EQ(flaecheUnter(CPunkt2D(blattMitte.x + 0.01, blattMitte.y)), static_cast<CFlaeche*>(fenster));
    EXPECT_EQ(flaecheUnter(CPunkt2D(blattMitte.x - 0.02, blattMitte.y)), static_cast<CFlaeche*>(wand));
    EXPECT_EQ(flaecheUnter(CPunkt2D(blattMitte.x + 0.09, blattMitte.y)), nullptr);
}
// A pick that shows the prompts and cursors of its steps.
template <class Pick> class CMitSchritten : public Pick
{
public:
    using Pick::Pick;
    // The members are reached through this because the base depends on the template parameter; the
    // compiler would not look there for a bare name.
    std::pair<std::vector<WORD>, std::vector<WORD>> Schritte() const
    {
        return {this->m_Prompts, this->m_Cursor};
    }
};

TEST_F(SheetPicks, EachPickFamilyPromptsWithItsOwnTextUnlessGivenItsSteps)
{
    using Schritte = std::pair<std::vector<WORD>, std::vector<WORD>>;
    // Null arrays and a count of 0 mean that no steps are given, so the family's own prompt and
    // cursor are expected as the single step.
    const CRefPointer<CMitSchritten<CWZGraphObjAuswahl<CGraphObj>>> pObjekte(
        new CMitSchritten<CWZGraphObjAuswahl<CGraphObj>>(41, &Blatt(), nullptr, &m_Callback, 0, 0, nullptr,
                                                         nullptr, 0, 0));
    EXPECT_EQ(pObjekte->Schritte(), (Schritte{{IDS_AUSWAHL_OBJEKT}, {IDC_AUSWAHL_OBJEKT}}));
    const CRefPointer<CMitSchritten<CWZFlaechenAuswahl<CFlaeche>>> pFlaechen(
        new CMitSchritten<CWZFlaechenAuswahl<CFlaeche>>(42, &Blatt(), nullptr, &m_Callback, 0, 0, nullptr,
                                                        nullptr, 0, 0, FALSE));
    EXPECT_EQ(pFlaechen->Schritte(), (Schritte{{IDS_AUSWAHL_FLAECHE}, {IDC_AUSWAHL_FLAECHE}}));
    const CRefPointer<CMitSchritten<CWZKantenAuswahl<CObjKante>>> pKanten(
        new CMitSchritten<CWZKantenAuswahl<CObjKante>>(43, &Blatt(), nullptr, &m_Callback, 0, 0, nullptr,
                                                       nullptr, 0, 0));
    EXPECT_EQ(pKanten->Schritte(), (Schritte{{IDS_AUSWAHL_KANTE}, {IDC_AUSWAHL_KANTE}}));

    const WORD prompts[] = {IDS_AUSWAHL_KANTE, IDS_AUSWAHL_FLAECHE};
    const WORD cursor[] = {IDC_AUSWAHL_KANTE, IDC_AUSWAHL_FLAECHE};
    // With arrays and a count of 2 the given steps replace the family's own instead of being added
    // to them.
    const CRefPointer<CMitSchritten<CWZGraphObjAuswahl<CGraphObj>>> pGegeben(
        new CMitSchritten<CWZGraphObjAuswahl<CGraphObj>>(44, &Blatt(), nullptr, &m_Callback, 0, 2, prompts,
                                                         cursor, 2, 0));
    EXPECT_EQ(pGegeben->Schritte(),
              (Schritte{{IDS_AUSWAHL_KANTE, IDS_AUSWAHL_FLAECHE}, {IDC_AUSWAHL_KANTE, IDC_AUSWAHL_FLAECHE}}));
}
} // namespace auswahl_test

namespace p2d_auswahl_test
{
// Copies the picked points when the tool reports its end, so the test can read them from the
// callback.
class CEndeCallback : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase& tool) override
    {
        punkte.clear();
        // The cast holds because this callback is handed to a CWZP2DAuswahl only.
        const CPunkt2DList& liste = static_cast<const CWZP2DAuswahl&>(tool).GetPunkte();
        // GetNext gives the element and moves the position on, which becomes null after the last
        // one.
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            punkte.push_back(liste.GetNext(pos));
    }
    std::vector<CPunkt2D> punkte;
};

TEST_F(SheetTest, TheFreePointPickEndsWithItsLastClickAndLeavesEnterToTheSheet)
{
    CEndeCallback callback;
    const WORD prompts[] = {10004, 10005};
    const WORD cursor[] = {5416, 5416};
    auto* pTool = new CWZP2DAuswahl(33524, &Blatt(), &callback, 2, prompts, cursor, CWZP2DAuswahl::kLinie, 1);
    ASSERT_EQ(pTool->Start(), 1);
    pTool->OnMouseMove(0, CPunkt2D(0.1, 0.1), nullptr);
    // This pick takes its point at the press, without a release. One of the two points is there,
    // so the tool goes on.
    EXPECT_EQ(pTool->OnPktLDown(CPunkt2D(0.1, 0.1), CPunkt2D(), 0, nullptr), CWZBase::kBehandelt);
    // With one point still missing, Enter is reported as not handled and must not end the pick.
    EXPECT_EQ(pTool->OnEnter(), CWZBase::kNichtBehandelt);
    pTool->OnMouseMove(0, CPunkt2D(0.2, 0.15), nullptr);
    // The second press completes the count and reports the end; the points arrive in click order.
    EXPECT_EQ(pTool->OnPktLDown(CPunkt2D(0.2, 0.15), CPunkt2D(), 0, nullptr), CWZBase::kFertig);
    EXPECT_EQ(callback.punkte, (std::vector<CPunkt2D>{CPunkt2D(0.1, 0.1), CPunkt2D(0.2, 0.15)}));
    Blatt().KillTool(pTool);
}
} // namespace p2d_auswahl_test
