// The tool protocol: starting, the answers of the event handlers, removal with the exact order of
// the callbacks, the keys that end a tool, and the area that a press marks and drags.
#include "sheets/tests/TestBlatt.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/SheetIds.h"

#include <string>

namespace
{
// A tool that answers each event as the test says and notes what reaches it.
class CTestWerkzeug : public CWZBase
{
public:
    // The protocol is kept by reference, so it must outlive the tool. In the fixture every tool
    // and the callback write to one list, which makes the order between them testable.
    CTestWerkzeug(UINT nId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback,
                  std::vector<std::string>& protokoll)
        : CWZBase(nId, pBlatt, nullptr, pCallback), m_Protokoll(protokoll)
    {
    }
    // The mouse handlers give the preset answer and note nothing, so a protocol after a press or a
    // release holds only what the sheet did with the answer.
    int OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) override { return nLinksDrueck; }
    int OnPktLUp(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) override { return nLinksLos; }
    int OnEnter() override { return Notiere("enter"); }
    int OnEscape() override { return Notiere("escape"); }
    int OnSpace() override { return Notiere("space"); }
    int OnNext() override { return Notiere("next"); }
    int OnPrev() override { return Notiere("prev"); }
    void OnUpdateBlatt() override { m_Protokoll.push_back("update " + std::to_string(GetToolID())); }

    // By default the sheet is free to treat a press or release itself, while a key counts as taken
    // and leaves the tool running. A test sets kFertig to let the tool end.
    int nLinksDrueck = kNichtBehandelt;
    int nLinksLos = kNichtBehandelt;
    int nTaste = kBehandelt;

private:
    // Reads the ending flag while the handler runs. "enter ending" therefore shows that the sheet
    // had set the flag before it called OnEnter, not after the answer.
    int Notiere(const char* was)
    {
        m_Protokoll.push_back(std::string(was) + (m_bBeendet ? " ending" : ""));
        return nTaste;
    }
    std::vector<std::string>& m_Protokoll;
};

// The callback of the tools: notes each removal with what the sheet's stack held at that moment.
class CTestCallback : public CWZCallback
{
public:
    // The sheet is made after the callback, in the fixture's set-up.
    CTestCallback(CTestArbeitsBlatt* const& pBlatt, std::vector<std::string>& protokoll)
        : m_pBlatt(pBlatt), m_Protokoll(protokoll)
    {
    }
    // The count is read during the call: "kill 2 7, 1 left" for the upper of two tools says that
    // tool 2 was already off the stack when its callback heard of result 7.
    void TCB_OnKill(UINT nId, int nErgebnis) override
    {
        m_Protokoll.push_back("kill " + std::to_string(nId) + " " + std::to_string(nErgebnis) + ", " +
                              std::to_string(m_pBlatt->GetWerkzeuge().GetCount()) + " left");
    }

private:
    // A reference to the fixture's pointer, read anew at each removal; a copy would keep the value
    // from before the set-up. The pointer must have exactly this type, or the reference would bind
    // to a temporary.
    CTestArbeitsBlatt* const& m_pBlatt;
    std::vector<std::string>& m_Protokoll;
};

// A tool that hears of its own end.
class CEigenerCallback : public CTestWerkzeug, public CWZCallback
{
public:
    // Hands itself on as callback while its CWZCallback base is not yet constructed, so the base
    // constructors may keep the pointer but must not call through it.
    CEigenerCallback(UINT nId, CArbeitsBlatt* pBlatt, std::vector<std::string>& protokoll)
        : CTestWerkzeug(nId, pBlatt, this, protokoll), m_Protokoll(protokoll)
    {
    }
    // Would leave "own kill" in the protocol, so an empty protocol proves that the call was left
    // out.
    void TCB_OnKill(UINT, int) override { m_Protokoll.push_back("own kill"); }

private:
    std::vector<std::string>& m_Protokoll;
};

class SheetTools : public SheetTest
{
protected:
    // Puts a tool on top of the sheet's stack. Nothing here deletes it: use the pointer only while
    // the tool is on the stack, or hold a CRefPointer as the busy tool's test does. The start is
    // checked with EXPECT because ASSERT cannot stand in a function that returns a value.
    CTestWerkzeug* Starte(UINT nId, CWZCallback* pCallback = nullptr)
    {
        auto* pTool = new CTestWerkzeug(nId, &Blatt(), pCallback ? pCallback : &m_Callback, m_Protokoll);
        EXPECT_EQ(pTool->Start(), 1);
        return pTool;
    }
    // A movable area over the page's middle.
    CArbeitsBereich& BeweglicherBereich()
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.1, 0.05, 0.2, 0.15, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM |
                                                              CArbeitsBereich::BEREICH_GROESSE_AENDERBAR);
        pBereich->SetAktiv(TRUE);
        // Taken before the move, which empties pBereich. The area itself stays where it is, so the
        // reference holds as long as the sheet keeps the area.
        CArbeitsBereich& bereich = *pBereich;
        Blatt().AddBereich(std::move(pBereich));
        return bereich;
    }
    // Takes device pixels; points on the sheet have to go through BlattZuGeraet first.
    LRESULT Maus(UINT nNachricht, int x, int y) { return SendMouse(Blatt(), nNachricht, CPoint(x, y)); }

    std::vector<std::string> m_Protokoll;
    // m_pBlatt belongs to the base class and exists here, though it gets its sheet later. The
    // callback binds to the member itself, not to its present value.
    CTestCallback m_Callback{m_pBlatt, m_Protokoll};
};

// The keys the sheet hands to its tool, with what the test tool notes of each.
struct Taste
{
    // Called as (Blatt().*f.pTaste)(), so the tests run the sheet's key functions directly,
    // without a key message.
    int (CArbeitsBlatt::*pTaste)();
    const char* erwartet;
};
// Shared by two tests, one where the tool stays and one where it ends. Space is the one entry
// without "ending".
constexpr Taste kTasten[] = {
    {&CArbeitsBlatt::TasteLeer, "space"},
    {&CArbeitsBlatt::TasteEnter, "enter ending"},
    {&CArbeitsBlatt::TasteEscape, "escape ending"},
    {&CArbeitsBlatt::TasteShiftRechts, "next ending"},
    {&CArbeitsBlatt::TasteShiftLinks, "prev ending"},
};
} // namespace

TEST_F(SheetTools, AToolFinishedByAPressLeavesBeforeItsCallbackHearsAndTheToolBelowGoesOn)
{
    CArbeitsBereich& bereich = BeweglicherBereich();
    CTestWerkzeug* pUnten = Starte(1);
    CTestWerkzeug* pOben = Starte(2);
    // Switched off by hand, so that finding it active at the end proves that the removal of the
    // upper tool switched it on again.
    pUnten->SetAktiv(FALSE);
    pOben->nLinksDrueck = CWZBase::kFertig;
    // The result travels with the removal to TCB_OnKill. Tools that leave it alone are reported
    // with 0 in the other tests.
    pOben->m_nErgebnis = 7;
    // Over the area, which the press would otherwise mark.
    const POINT mitte = Blatt().BlattZuGeraet(nullptr, CPunkt2D(0.15, 0.1));
    Maus(WM_LBUTTONDOWN, mitte.x, mitte.y);
    EXPECT_EQ(m_Protokoll, std::vector<std::string>{"kill 2 7, 1 left"});
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), pUnten);
    EXPECT_TRUE(pUnten->IsAktiv());
    EXPECT_EQ(Blatt().GetMarkierterBereich(), nullptr) << "the press was the tool's";
    (void)bereich;
}

TEST_F(SheetTools, AToolThatIsItsOwnCallbackHearsNothingOfItsRemoval)
{
    Starte(1);
    auto* pTool = new CEigenerCallback(2, &Blatt(), m_Protokoll);
    ASSERT_EQ(pTool->Start(), 1);
    // Without an argument the current tool goes, here the upper one with id 2.
    Blatt().KillTool();
    EXPECT_TRUE(m_Protokoll.empty());
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug()->GetToolID(), 1u);
    EXPECT_TRUE(Blatt().GetAktuellesWerkzeug()->IsAktiv());
}

TEST_F(SheetTools, OfTwoToolsWithOneIdTheLowerLeaves)
{
    CTestWerkzeug* pUnten = Starte(5);
    CTestWerkzeug* pOben = Starte(5);
    // The upper tool is passed, yet the lower one goes: the id decides, not the pointer. After
    // this call pUnten may point to nothing, so it must not be followed any more.
    Blatt().KillTool(pOben);
    ASSERT_EQ(Blatt().GetWerkzeuge().GetCount(), 1);
    EXPECT_EQ(Blatt().GetWerkzeuge().GetFirst(), pOben);
    EXPECT_EQ(Blatt().GetTool(5), pOben);
    (void)pUnten;
}

TEST_F(SheetTools, ABusyToolStaysUntilItsHandlerAnswers)
{
    // Asks for its removal twice, by KillTool inside the handler and by the answer kFertig. The
    // tool must still be on the stack in between and be reported once.
    class CBeendetSichSelbst : public CTestWerkzeug
    {
    public:
        using CTestWerkzeug::CTestWerkzeug;
        int OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) override
        {
            // Removed from inside its own handler: the removal waits for the answer.
            GetBlatt()->KillTool(this);
            nImStapel = GetBlatt()->GetWerkzeuge().GetCount();
            return kFertig;
        }
        // Starts at -1, so a handler that never ran cannot be taken for an empty stack.
        int nImStapel = -1;
    };
    auto* pTool = new CBeendetSichSelbst(3, &Blatt(), &m_Callback, m_Protokoll);
    ASSERT_EQ(pTool->Start(), 1);
    // Keeps the object alive past its removal; nImStapel is read from it afterwards.
    const CRefPointer<CWZBase> halter(pTool);
    Maus(WM_LBUTTONDOWN, 10, 10);
    EXPECT_EQ(pTool->nImStapel, 1);
    EXPECT_EQ(m_Protokoll, std::vector<std::string>{"kill 3 0, 0 left"}) << "removed once";
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
}

TEST_F(SheetTools, EnterEscapeAndShiftArrowsMarkTheToolAsEndingAndSpaceDoesNot)
{
    for (const Taste& f : kTasten)
    {
        Starte(1);
        // Drops what the start of this round and the clearing of the last one may have noted, so
        // that the key's entry stands alone.
        m_Protokoll.clear();
        EXPECT_EQ((Blatt().*f.pTaste)(), CWZBase::kBehandelt);
        EXPECT_EQ(m_Protokoll, std::vector<std::string>{f.erwartet});
        // The tool answered kBehandelt and is still on the stack; it has to go before the next
        // round starts another.
        Blatt().KillAlleWerkzeuge();
    }
}

TEST_F(SheetTools, EveryKeyAndReleaseTheToolAnswersDoneRemovesItAndWithoutAToolNoneIsTaken)
{
    for (const Taste& f : kTasten)
    {
        // Asked before the tool is started. In later rounds this also shows that the last round
        // left no tool behind.
        EXPECT_EQ((Blatt().*f.pTaste)(), CWZBase::kNichtBehandelt) << f.erwartet;
        Starte(9)->nTaste = CWZBase::kFertig;
        m_Protokoll.clear();
        EXPECT_EQ((Blatt().*f.pTaste)(), CWZBase::kFertig);
        // The handler's note comes first and the removal follows its answer. The extra parentheses
        // keep the macro from splitting its arguments at the comma in the braces.
        EXPECT_EQ(m_Protokoll, (std::vector<std::string>{f.erwartet, "kill 9 0, 0 left"}));
        EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
    }
    Starte(10)->nLinksLos = CWZBase::kFertig;
    m_Protokoll.clear();
    Maus(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(m_Protokoll, std::vector<std::string>{"kill 10 0, 0 left"});
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
}

TEST_F(SheetTools, TheEnterAndEscapeKeysReachTheToolAndItsEndRemovesIt)
{
    CTestWerkzeug* pTool = Starte(4);
    pTool->nTaste = CWZBase::kFertig;
    // Key code 13 is Enter. It goes through the window's message handling, unlike the direct calls
    // above.
    Blatt().SendMessage(WM_KEYDOWN, 13, 0);
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"enter ending", "kill 4 0, 0 left"}));
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
    m_Protokoll.clear();
    Starte(6)->nTaste = CWZBase::kFertig;
    // Escape reaches the sheet as a command, not as a key message.
    Blatt().SendMessage(WM_COMMAND, ID_AKTION_ABBRECHEN, 0);
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"escape ending", "kill 6 0, 0 left"}));
}

TEST_F(SheetTools, APostedRemovalWaitsForTheMessageQueue)
{
    Starte(8);
    // The first argument becomes the tool's result, as "kill 8 3" shows later. The call returns 1
    // once the removal is under way, and 0 with an empty stack.
    EXPECT_EQ(Blatt().PostKillTool(3, TRUE), 1);
    EXPECT_EQ(Blatt().GetWerkzeuge().GetCount(), 1);
    // Runs the message loop until the posted removal has been handled; before that the count must
    // still be 1.
    ASSERT_TRUE(PumpUntil([&] { return Blatt().GetWerkzeuge().GetCount() == 0; }));
    EXPECT_EQ(m_Protokoll, std::vector<std::string>{"kill 8 3, 0 left"});
    EXPECT_EQ(Blatt().PostKillTool(0, FALSE), 0) << "no tool";
}

TEST_F(SheetTools, ADragStartsOnlyBeyondEightPixelsAndTheReleaseAlwaysLetsTheHandleGo)
{
    BeweglicherBereich();
    const POINT druck = Blatt().BlattZuGeraet(nullptr, CPunkt2D(0.15, 0.1));
    Maus(WM_LBUTTONDOWN, druck.x, druck.y);
    ASSERT_NE(Blatt().GetMarkierterBereich(), nullptr);
    EXPECT_EQ(Blatt().GetGriff(), 9) << "inside the area: the whole area moves";
    Maus(WM_MOUSEMOVE, druck.x + 5, druck.y + 3);
    EXPECT_FALSE(Blatt().IsZiehen()) << "5 right and 3 down make 8";
    // The two distances are added: 6 + 3 = 9 is beyond 8, though the straight distance is under 7.
    Maus(WM_MOUSEMOVE, druck.x + 6, druck.y + 3);
    EXPECT_TRUE(Blatt().IsZiehen());
    // A tool that takes the release: the handle is let go all the same.
    Starte(9)->nLinksLos = CWZBase::kBehandelt;
    Maus(WM_LBUTTONUP, druck.x + 6, druck.y + 3);
    EXPECT_EQ(Blatt().GetGriff(), 0);
}

TEST_F(SheetTools, ThePressMarksTheSmallestAreaUnderIt)
{
    auto pKlein = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.12, 0.07, 0.14, 0.09, 0.0, 0.0, 0,
                                                    CArbeitsBereich::BEREICH_ZOOM |
                                                        CArbeitsBereich::BEREICH_GROESSE_AENDERBAR);
    pKlein->SetAktiv(TRUE);
    CArbeitsBereich& klein = *pKlein;
    // The small one first in the list: the size decides, not the order.
    Blatt().AddBereich(std::move(pKlein));
    CArbeitsBereich& gross = BeweglicherBereich();
    // This point lies in both areas, 0.02 and 0.1 wide; the next one, at 0.18, lies in the large
    // one only.
    const POINT innen = Blatt().BlattZuGeraet(nullptr, CPunkt2D(0.13, 0.08));
    EXPECT_EQ(Blatt().FindeBereichAnPunkt(innen.x, innen.y, TRUE), &klein);
    const POINT aussen = Blatt().BlattZuGeraet(nullptr, CPunkt2D(0.18, 0.12));
    EXPECT_EQ(Blatt().FindeBereichAnPunkt(aussen.x, aussen.y, TRUE), &gross);
    EXPECT_EQ(Blatt().FindeBereichAnPunkt(2, 2, TRUE), nullptr);
}

TEST_F(SheetTools, TheUpdateRefreshesTheCurrentToolUnlessItIsEnding)
{
    CTestWerkzeug* pTool = Starte(11);
    Blatt().OnUpdate(nullptr, 10, nullptr);
    EXPECT_EQ(m_Protokoll, std::vector<std::string>{"update 11"});
    // The flag alone silences the update. The tool is still on the stack, and the protocol stays
    // at its one entry.
    pTool->m_bBeendet = 1;
    Blatt().OnUpdate(nullptr, 10, nullptr);
    EXPECT_EQ(m_Protokoll.size(), 1u);
}

TEST_F(SheetTools, ARubberBandFollowsTheMouseWithoutRepaintingTheSheet)
{
    // A line from a fixed start to the mouse, drawn inverting: the old one wiped, the new one drawn.
    class CGummiband : public CWZBase
    {
    public:
        CGummiband(CArbeitsBlatt* pBlatt) : CWZBase(12, pBlatt, nullptr, nullptr) {}
        int OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int nErste, CDC*) override
        {
            // On the first move no band is on the window yet; inverting one here would draw a line
            // instead of wiping it.
            if (!nErste)
                XorLinie(m_Start, m_Ende, nullptr);
            // Must come after the wiping, which needs the old end point to hit the very same
            // pixels.
            m_Ende = p;
            XorLinie(m_Start, m_Ende, nullptr);
            return kBehandelt;
        }
        CPunkt2D m_Start{0.05, 0.05};
        CPunkt2D m_Ende;
    };
    m_Rahmen.ShowWindow(SW_SHOW);
    // Paints at once, so that no area is still waiting for a repaint when GetUpdateRect is asked
    // below.
    Blatt().UpdateWindow();
    CClientDC dc(&Blatt());
    const POINT start = Blatt().BlattZuGeraet(nullptr, CPunkt2D(0.05, 0.05));
    const COLORREF vorher = dc.GetPixel(start);
    auto* pTool = new CGummiband(&Blatt());
    ASSERT_EQ(pTool->Start(), 1);
    // Counted after the start, so that only hints caused by the moves can make a difference.
    const size_t nHinweise = Blatt().hinweise.size();
    for (int i = 0; i < 5; ++i)
        Maus(WM_MOUSEMOVE, 300 + 10 * i, 200 - 5 * i);
    CRect r;
    EXPECT_FALSE(Blatt().GetUpdateRect(r)) << "nothing invalidated";
    EXPECT_EQ(Blatt().hinweise.size(), nHinweise) << "no update";
    // All bands share the start pixel. Five moves invert it 1 + 4 * 2 = 9 times, an odd number, so
    // it differs; the tenth drawing below brings it back.
    EXPECT_NE(dc.GetPixel(start), vorher) << "the band is on the window";
    pTool->XorLinie(pTool->m_Start, pTool->m_Ende, nullptr);
    EXPECT_EQ(dc.GetPixel(start), vorher) << "and wiped by drawing it again";
}
