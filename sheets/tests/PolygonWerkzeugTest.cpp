// The polygon pick, the side choice and the polygon move: what each tells its caller, and that their
// inverted figures leave the window as they found it.
#include "sheets/tests/TestBlatt.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOWinkel.h"
#include "platform/ui/Messages.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "platform/ui/WindowDC.h"
#include "sheets/tools/WZPolygonVerschieben.h"
#include "sheets/tools/WZPolygonWahl.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <string>
#include <vector>

namespace polygonwerkzeug_test
{
// What the tools tell their caller, with the result each ending tool has then.
class CErgebnisCallback : public CWZCallback
{
public:
    // Reads the result while the tool is still reporting its end, since the tests look at the
    // copies afterwards. The casts sort out which tool it is; a polygon pick matches neither and
    // leaves just its "end" entry.
    void TCB_OnEnd(const CWZBase& tool) override
    {
        ereignisse.push_back("end");
        if (const auto* pSeite = dynamic_cast<const CWZSeiteWaehlen*>(&tool))
        {
            nSeite = pSeite->GetSeite();
            versatz = pSeite->GetVersatz();
        }
        if (const auto* pVerschieben = dynamic_cast<const CWZPolygonVerschieben*>(&tool))
            verschiebung = pVerschieben->GetVerschiebung();
    }
    int TCB_OnCancel(const CWZBase&) override
    {
        ereignisse.push_back("cancel");
        return 0;
    }
    void TCB_OnStartFailed(const CWZBase&) override { ereignisse.push_back("start failed"); }

    std::vector<std::string> ereignisse;
    // The start values differ from every result the tests expect, so a reported side 0 or a
    // displacement of (0, 0) can be told from a callback that never came.
    int nSeite = -1;
    CPunkt2D versatz{-1, -1};
    CPunkt2D verschiebung{-1, -1};
};

class SheetPolygonTools : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    void SetUp() override
    {
        SheetDrawingTest::SetUp();
        // A skip in the base set-up returns from that function alone, so it has to be asked for
        // again before the window is touched.
        if (IsSkipped())
            return;
        // Carries out the pending paint now; left until later, it could fall between two captures
        // and change pixels that no tool drew.
        Blatt().UpdateWindow();
    }
    void TearDown() override
    {
        // Tools started through the window are ended first, while the window and the callback they
        // report to still exist.
        Blatt().KillAlleWerkzeuge();
        SheetTest::TearDown();
    }
    // The window's pixels as they show now.
    std::vector<COLORREF> Fenster()
    {
        MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, RGB(1, 2, 3));
        CClientDC fenster(&Blatt());
        bild.dc.BitBlt(0, 0, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, &fenster, 0, 0, SRCCOPY);
        return bild.Pixels();
    }
    // Hands the sheet point to the tool directly, without a detour over pixels, which is why
    // results of moves can be compared to within 1e-12.
    void Bewege(CWZBase& tool, const CPunkt2D& p) { tool.OnMouseMove(0, p, nullptr); }
    // Goes through device pixels as a real click does, so the position is rounded. Returns the
    // tool's own answer, kFertig when the click ended it.
    int Klick(CWZBase& tool, const CPunkt2D& p)
    {
        const POINT q = Blatt().BlattZuGeraet(nullptr, p);
        return tool.OnLButtonDown(MK_LBUTTON, q.x, q.y);
    }
    // A pick decides at the release whether it was a click.
    int PickKlick(CWZBase& tool, const CPunkt2D& p)
    {
        // The answer to the press is dropped; the one to the release is what the caller gets.
        Klick(tool, p);
        const POINT q = Blatt().BlattZuGeraet(nullptr, p);
        return tool.OnLButtonUp(0, q.x, q.y);
    }
    // The model point (from above) at the sheet point.
    CPunkt Modell(double x, double y) const
    {
        // Sheet lengths grow by the scale: at 1:50, the 0.10 between x = 0.05 and x = 0.15 is 5 in
        // the model.
        const CPunkt2D w = m_pBereich->BlattZuWelt(CPunkt2D(x, y));
        return CPunkt(w.x, w.y, 0.0);
    }
    // A drawn CAD polygon through the drawing points.
    CGOCadPolyline* Polygon(std::initializer_list<CPunkt> ecken)
    {
        // The references keep the points alive until the polyline is built. The plain pointers
        // beside them stay valid when this vector grows, because they point at the points and not
        // at its slots.
        std::vector<CRefPointer<CObjPunkt>> punkte;
        std::vector<CObjPunkt*> zeiger;
        for (const CPunkt& p : ecken)
            zeiger.push_back(punkte.emplace_back(new CObjPunkt(p)));
        auto* pPolygon = new CGOCadPolyline(static_cast<int>(zeiger.size()), zeiger.data(), 0, 1, m_pBereich, 0x580, 0);
        m_Zeichnung.GetGOListe().Add(pPolygon);
        return pPolygon;
    }

    CErgebnisCallback m_Callback;
};

TEST_F(SheetPolygonTools, ThePolygonPickCarriesTheHoverPolygonOrAsksForOne)
{
    {
        const CRefPointer<CWZPolygonWahl> wahl(new CWZPolygonWahl(20172, &Blatt(), m_pBereich, &m_Callback, nullptr));
        EXPECT_EQ(wahl->Start(), 0) << "no polygon in the drawing";
        // A failed start is reported twice, in this order, so a caller that handles the cancel
        // alone still hears of it.
        EXPECT_EQ(m_Callback.ereignisse, (std::vector<std::string>{"start failed", "cancel"}));
        EXPECT_EQ(wahl->GetPolygon(), nullptr);
    }
    CGOCadPolyline* pPolygon = Polygon({Modell(0.05, 0.05), Modell(0.15, 0.05), Modell(0.15, 0.10)});
    {
        m_Callback.ereignisse.clear();
        const CRefPointer<CWZPolygonWahl> wahl(new CWZPolygonWahl(20172, &Blatt(), m_pBereich, &m_Callback, nullptr));
        ASSERT_EQ(wahl->Start(), 1) << "the only polygon is not taken by itself";
        EXPECT_TRUE(m_Callback.ereignisse.empty());
        EXPECT_EQ(wahl->GetPolygon(), nullptr) << "nothing picked yet";
        // On its first side.
        const CPunkt2D aufDerSeite(0.10, 0.05);
        Bewege(*wahl, aufDerSeite);
        // The hover timer is fired by hand between move and click, so the test need not wait for
        // real time to pass.
        wahl->OnTimer(CWZBase::kHoverTimer);
        EXPECT_EQ(PickKlick(*wahl, aufDerSeite), CWZBase::kFertig);
        EXPECT_EQ(m_Callback.ereignisse, std::vector<std::string>{"end"});
        EXPECT_EQ(wahl->GetPolygon(), pPolygon);
    }
    Blatt().SetHover(pPolygon, FALSE);
    // Given its polygon at construction, the tool answers with it at once; Start is never called
    // here.
    const CRefPointer<CWZPolygonWahl> wahl(new CWZPolygonWahl(20173, &Blatt(), m_pBereich, &m_Callback, pPolygon));
    EXPECT_EQ(wahl->GetGraphObjAnzahl(), 0) << "a carrier of the hover polygon offers nothing";
    EXPECT_EQ(wahl->GetPolygon(), pPolygon);
}

TEST_F(SheetPolygonTools, TheSideChoiceTellsTheSideAndTheOffsetOfTheLastDrawing)
{
    const CPunkt2D a(0.05, 0.05);
    const CPunkt2D b(0.15, 0.05);
    {
        const CRefPointer<CWZSeiteWaehlen> seite(new CWZSeiteWaehlen(553, &Blatt(), m_pBereich, &m_Callback, a, b, TRUE));
        ASSERT_EQ(seite->Start(), 1);
        // Taken after Start, so the comparison covers what moves and clicks draw, not what
        // starting may have painted.
        const std::vector<COLORREF> vorher = Fenster();
        EXPECT_EQ(Klick(*seite, CPunkt2D(0.1, 0.02)), CWZBase::kFertig);
        // The click lies below the line, where a move would give side 1. Side 0 therefore shows
        // that the click's position is not evaluated.
        EXPECT_EQ(m_Callback.nSeite, 0) << "no move, nothing drawn";
        EXPECT_EQ(m_Callback.versatz, CPunkt2D(0, 0));
        EXPECT_EQ(Fenster(), vorher);
    }
    {
        // The arrow alone, until Escape takes it away.
        const CRefPointer<CWZSeiteWaehlen> seite(new CWZSeiteWaehlen(553, &Blatt(), m_pBereich, &m_Callback, a, b, FALSE));
        ASSERT_EQ(seite->Start(), 1);
        const std::vector<COLORREF> vorher = Fenster();
        Bewege(*seite, CPunkt2D(0.1, 0.02));
        EXPECT_NE(Fenster(), vorher);
        // Drops the "end" left by the block before, so the list holds the events of this tool
        // alone.
        m_Callback.ereignisse.clear();
        EXPECT_EQ(seite->OnEscape(), CWZBase::kFertig);
        EXPECT_EQ(m_Callback.ereignisse, std::vector<std::string>{"cancel"});
        EXPECT_EQ(Fenster(), vorher);
    }
    // The offset is the cursor's distance square to the line through a and b: for (0.13, 0.03) it
    // is 0.03 - 0.05 = -0.02 in y, and x plays no part. The line counts beyond its ends too, as
    // (0.30, 0.01) shows, and a cursor exactly on it gives side 0 with no offset.
    struct Fall
    {
        CPunkt2D cursor;
        int nSeite;
        CPunkt2D versatz;
    };
    // a → b runs along x: right of it is below.
    const Fall faelle[] = {
        {{0.10, 0.03}, 1, {0, -0.02}},
        {{0.13, 0.03}, 1, {0, -0.02}},
        {{0.10, 0.08}, 0, {0, 0.03}},
        {{0.12, 0.05}, 0, {0, 0}},
        {{0.30, 0.01}, 1, {0, -0.04}},
    };
    const CRefPointer<CWZSeiteWaehlen> seite(new CWZSeiteWaehlen(553, &Blatt(), m_pBereich, &m_Callback, a, b, TRUE));
    ASSERT_EQ(seite->Start(), 1);
    const std::vector<COLORREF> vorher = Fenster();
    // One tool runs through all cases, so the last one, (0.30, 0.01), decides what the click below
    // reports.
    for (const Fall& f : faelle)
    {
        Bewege(*seite, f.cursor);
        EXPECT_EQ(seite->GetSeite(), f.nSeite) << f.cursor.x << ", " << f.cursor.y;
        EXPECT_NEAR(seite->GetVersatz().x, f.versatz.x, 1e-12);
        EXPECT_NEAR(seite->GetVersatz().y, f.versatz.y, 1e-12);
        EXPECT_NE(Fenster(), vorher) << "the arrow and the moved line show";
    }
    m_Callback.ereignisse.clear();
    // A click away from the last move: the figure of the last move is taken away.
    EXPECT_EQ(Klick(*seite, CPunkt2D(0.2, 0.2)), CWZBase::kFertig);
    EXPECT_EQ(m_Callback.ereignisse, std::vector<std::string>{"end"});
    // The click at (0.2, 0.2) lies above the line and would itself give side 0 and an offset of
    // 0.15.
    EXPECT_EQ(m_Callback.nSeite, 1);
    EXPECT_NEAR(m_Callback.versatz.y, -0.04, 1e-12);
    EXPECT_EQ(Fenster(), vorher);
}

TEST_F(SheetPolygonTools, ThePolygonMoveMeasuresFromTheFirstMoveAndLeavesNoFigure)
{
    // Builds and starts a tool with two edges to draw, or with none. The start is checked with
    // EXPECT because ASSERT returns without a value, which a lambda returning the tool cannot do.
    const auto Werkzeug = [&](bool bKanten)
    {
        CRefPointer<CWZPolygonVerschieben> tool(new CWZPolygonVerschieben(20082, &Blatt(), m_pBereich, &m_Callback));
        if (bKanten)
        {
            tool->AddKante(Modell(0.05, 0.05), Modell(0.15, 0.05));
            tool->AddKante(Modell(0.15, 0.05), Modell(0.15, 0.10));
        }
        EXPECT_EQ(tool->Start(), 1);
        return tool;
    };
    // Captured before any tool starts, so here starting must leave no trace either.
    const std::vector<COLORREF> vorher = Fenster();
    {
        const CRefPointer<CWZPolygonVerschieben> tool = Werkzeug(true);
        EXPECT_EQ(Klick(*tool, CPunkt2D(0.1, 0.1)), CWZBase::kFertig);
        EXPECT_EQ(m_Callback.verschiebung, CPunkt2D(0, 0)) << "a click before any move";
        EXPECT_EQ(Fenster(), vorher) << "nothing drawn, nothing left";
    }
    // Without edges there is no figure to see, yet the displacement is measured just the same.
    for (const bool bKanten : {true, false})
    {
        const CRefPointer<CWZPolygonVerschieben> tool = Werkzeug(bKanten);
        // The first move fixes the point from which all later ones are measured, so its own
        // displacement is zero.
        Bewege(*tool, CPunkt2D(0.10, 0.10));
        EXPECT_EQ(tool->GetVerschiebung(), CPunkt2D(0, 0));
        EXPECT_EQ(Fenster() != vorher, bKanten) << "the figure in place";
        Bewege(*tool, CPunkt2D(0.13, 0.06));
        // 0.13 - 0.10 = 0.03 and 0.06 - 0.10 = -0.04, counted from the first move and not added up
        // from move to move.
        EXPECT_NEAR(tool->GetVerschiebung().x, 0.03, 1e-12);
        EXPECT_NEAR(tool->GetVerschiebung().y, -0.04, 1e-12);
        Bewege(*tool, CPunkt2D(0.10, 0.10));
        EXPECT_EQ(tool->GetVerschiebung(), CPunkt2D(0, 0)) << "back where the first move was";
        Bewege(*tool, CPunkt2D(0.12, 0.11));
        // The click's own position does not count.
        EXPECT_EQ(Klick(*tool, CPunkt2D(0.2, 0.2)), CWZBase::kFertig);
        // From the last move, 0.12 - 0.10 = 0.02; the click's position would have given 0.10.
        EXPECT_NEAR(m_Callback.verschiebung.x, 0.02, 1e-12);
        EXPECT_NEAR(m_Callback.verschiebung.y, 0.01, 1e-12);
        EXPECT_EQ(Fenster(), vorher) << "the figure is taken away";
    }
    const CRefPointer<CWZPolygonVerschieben> tool = Werkzeug(true);
    Bewege(*tool, CPunkt2D(0.10, 0.10));
    Bewege(*tool, CPunkt2D(0.11, 0.10));
    EXPECT_EQ(tool->OnEnter(), CWZBase::kFertig);
    EXPECT_NEAR(m_Callback.verschiebung.x, 0.01, 1e-12) << "Enter ends with the last move's displacement";
}
// Runs the whole path through window messages: command, moves, click, and the dimension changed at
// the end. SendMessage returns after the message is handled, so each effect can be checked on the
// next line.
TEST_F(SheetPolygonTools, MoveAngleShiftsTheHoverAngleDimensionByTheMousesDisplacement)
{
    // The angle is not added to the drawing; the command finds it through the hover object set
    // below.
    const CRefPointer<CGOWinkel> pWinkel =
        new CGOWinkel(0, 3, 12, CKante(Modell(0.05, 0.05), Modell(0.10, 0.05)),
                      CKante(Modell(0.05, 0.05), Modell(0.05, 0.10)), FALSE, 0, FALSE, 0, FALSE, 0);
    Blatt().SendMessage(WM_COMMAND, ID_WINKEL_VERSCHIEBEN, 0);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr) << "no angle dimension under the cursor";

    Blatt().SetHover(pWinkel, FALSE);
    Blatt().SendMessage(WM_COMMAND, ID_WINKEL_VERSCHIEBEN, 0);
    auto* pTool = dynamic_cast<CWZPolygonVerschieben*>(Blatt().GetTool(ID_WINKEL_VERSCHIEBEN));
    ASSERT_NE(pTool, nullptr);
    EXPECT_EQ(pTool->GetKanten().size(), 2u) << "its two legs";
    // Packs the client pixels into the message as the system does, x in the low word and y in the
    // high word, with the button flag on the press alone.
    const auto Maus = [&](UINT nNachricht, double x, double y)
    {
        const POINT q = Blatt().BlattZuGeraet(nullptr, CPunkt2D(x, y));
        Blatt().SendMessage(nNachricht, nNachricht == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(q.x, q.y));
    };
    Maus(WM_MOUSEMOVE, 0.10, 0.10);
    Maus(WM_MOUSEMOVE, 0.12, 0.09);
    // Emptied just before the click, so the check below sees exactly the hints that finishing the
    // move sends.
    Blatt().hinweise.clear();
    Maus(WM_LBUTTONDOWN, 0.12, 0.09);
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
    // 2 cm and -1 cm of paper at 1:50, with the pixels' rounding.
    EXPECT_NEAR(pWinkel->GetVerschiebung().x, 1.0, 0.05);
    // The tolerance of 0.05 in the model is 1 mm of paper at 1:50.
    EXPECT_NEAR(pWinkel->GetVerschiebung().y, -0.5, 0.05);
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{CArbeitsBlatt::kHinweisMittelpunkt});
    // The test's own reference to the angle ends with this body, so the hover is cleared while the
    // object still exists.
    Blatt().SetHover(nullptr, FALSE);
}
} // namespace polygonwerkzeug_test
