// The tools that give the mouse a rectangle or a dragged picture: the box's corners and pixel
// diagonal, the rubber band's frame that leaves the window before its callback hears, and the
// dragged picture of objects that lies exactly over them at the start and leaves no trace.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "platform/ui/WindowDC.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZGraphObjMove.h"
#include "sheets/tools/WZGummiband.h"
#include "sheets/tools/WZKanteVerschieben.h"
#include "sheets/tools/WZMass.h"
#include "sheets/tools/WzBox.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <functional>
#include <string>
#include <vector>

namespace rahmen_test
{
// Runs the mouse tools that draw feedback against a real test window and judges them by its pixels
// and by what their callback hears. A tool is fed either through window messages, which need it to
// be the sheet's current tool, or by calling its handlers directly. The pattern is to copy the
// untouched window, start the tool, move and click, and compare the window with the copy. The
// callback logs "end" or "cancel" in order and can run a hook from inside the end call, which
// shows the window exactly as the callback finds it.
class CProtokoll : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase&) override
    {
        protokoll.push_back("end");
        if (beimEnde)
            beimEnde();
    }
    int TCB_OnCancel(const CWZBase&) override
    {
        protokoll.push_back("cancel");
        return 0;
    }

    std::vector<std::string> protokoll;
    std::function<void()> beimEnde;
};

class SheetFrames : public SheetToolTest
{
protected:
    // The window's pixels, row by row.
    std::vector<COLORREF> Fenster()
    {
        // Pixel (x, y) ends up at index y * kPixelBreite + x; the drag test relies on this order
        // when it looks up single pixels.
        CClientDC dc(&Blatt());
        std::vector<COLORREF> pixel;
        for (int y = 0; y < CTestArbeitsBlatt::kPixelHoehe; ++y)
            for (int x = 0; x < CTestArbeitsBlatt::kPixelBreite; ++x)
                pixel.push_back(dc.GetPixel(x, y));
        return pixel;
    }
    // Goes from a window pixel to its sheet point, so tests can state moves in pixels. Declaring
    // this overload hides the inherited ones, which is why the using declaration has to follow.
    CPunkt2D Blatt(int x, int y) { return m_pBlatt->GeraetZuBlatt(nullptr, POINT{x, y}); }
    using SheetTest::Blatt;

    CProtokoll m_Callback;
};

TEST_F(SheetFrames, TheBoxSpansItsFirstPressAndTheReleaseWhateverTheirOrder)
{
    CRefPointer<CWzBox> pBox = new CWzBox(ID_BLATT_ZOOM_RAHMEN, &Blatt(), &m_Callback);
    ASSERT_EQ(pBox->Start(), 1);
    // Start values that no corner in this test has, so an untouched output can be told from a
    // written one.
    CPunkt2D minimum(-9, -9);
    CPunkt2D maximum(-9, -9);
    pBox->OnPktLDown(CPunkt2D(1, 1), CPunkt2D(1, 1), MK_LBUTTON, nullptr);
    EXPECT_FALSE(pBox->GetRechteck(minimum, maximum)) << "one corner is no box";
    EXPECT_EQ(minimum, CPunkt2D(-9, -9)) << "and leaves the outputs";
    pBox->OnPktMove(CPunkt2D(0, 3), CPunkt2D(1, 1), nullptr, MK_LBUTTON, 0, nullptr);
    // A second press without a release in between. The corners stay (1, 1) and (0, 3), giving 0..1
    // by 1..3; had the press replaced the first corner, (2, 2) and (0, 3) would give 0..2 by 2..3.
    pBox->OnPktLDown(CPunkt2D(2, 2), CPunkt2D(0, 3), MK_LBUTTON, nullptr);
    EXPECT_EQ(pBox->OnPktLUp(CPunkt2D(0, 3), CPunkt2D(0, 3), 0, nullptr), CWZBase::kFertig);
    ASSERT_TRUE(pBox->GetRechteck(minimum, maximum));
    EXPECT_EQ(minimum, CPunkt2D(0, 1)) << "a second press keeps the first corner";
    EXPECT_EQ(maximum, CPunkt2D(1, 3));
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"end"});
    Blatt().KillAlleWerkzeuge();
}

TEST_F(SheetFrames, TheBoxsPixelDiagonalDecidesBetweenAZoomAndAClick)
{
    struct Fall
    {
        int dx;
        int dy;
        double dDiagonale;
    };
    // The diagonal is the root of dx² + dy²: 6 and 8 give 10, 6 and 7 give the root of 85, about
    // 9.2195. The negative dx shows that the direction of the drag doesn't count.
    for (const Fall& f : {Fall{6, 8, 10.0}, Fall{6, 7, 9.2195}, Fall{-6, 8, 10.0}})
    {
        CRefPointer<CWzBox> pBox = new CWzBox(ID_BLATT_ZOOM_RAHMEN, &Blatt(), nullptr);
        pBox->OnPktLDown(Blatt(200, 200), Blatt(200, 200), MK_LBUTTON, nullptr);
        pBox->OnPktMove(Blatt(200 + f.dx, 200 + f.dy), Blatt(200, 200), nullptr, MK_LBUTTON, 0, nullptr);
        EXPECT_NEAR(pBox->GetPixelDiagonale(), f.dDiagonale, 1e-4) << f.dx << " " << f.dy;
        pBox->Cancel();
    }
    CRefPointer<CWzBox> pKlick = new CWzBox(ID_BLATT_ZOOM_RAHMEN, &Blatt(), nullptr);
    pKlick->OnPktLDown(Blatt(200, 200), Blatt(200, 200), MK_LBUTTON, nullptr);
    // Press and current point coincide, so the value is exactly zero and needs no tolerance.
    EXPECT_EQ(pKlick->GetPixelDiagonale(), 0.0) << "released without a move";
    EXPECT_EQ(pKlick->OnPktLUp(Blatt(200, 200), Blatt(200, 200), 0, nullptr), CWZBase::kFertig)
        << "without a callback";
}

TEST_F(SheetFrames, TheRubberBandEndsOnTheSecondClickWithItsFrameGoneBeforeTheCallback)
{
    // Taken before the tool exists, so every later comparison covers the whole window and not only
    // the frame's surroundings.
    const std::vector<COLORREF> leer = Fenster();
    CRefPointer<CWZGummiband> pBand = new CWZGummiband(7, &Blatt(), &m_Callback);
    ASSERT_EQ(pBand->Start(), 1);
    const auto maus = [&](UINT nNachricht, int x, int y)
    { return SendMouse(Blatt(), nNachricht, CPoint(x, y)); };
    maus(WM_MOUSEMOVE, 100, 100);
    EXPECT_EQ(Fenster(), leer) << "no frame before the first click";
    maus(WM_LBUTTONDOWN, 100, 100);
    maus(WM_LBUTTONUP, 100, 100);
    maus(WM_MOUSEMOVE, 150, 130);
    // The first frame reached only to x = 150. The pixels at x = 175 on the top border can
    // therefore come only from this second move.
    maus(WM_MOUSEMOVE, 250, 180);
    {
        CClientDC dc(&Blatt());
        EXPECT_NE(dc.GetPixel(175, 100), kWeiss) << "the frame's top border, halftone";
        // Exactly one of two neighbours is white. The comparison leaves open which one, so it
        // doesn't depend on where the pattern begins.
        EXPECT_NE(dc.GetPixel(175, 101) == kWeiss, dc.GetPixel(176, 101) == kWeiss) << "a checkered pattern";
        EXPECT_EQ(dc.GetPixel(175, 103), kWeiss) << "three pixels wide";
        EXPECT_EQ(dc.GetPixel(200, 130), kWeiss) << "the old frame's bottom has gone";
    }
    std::vector<COLORREF> beimEnde;
    // The copy is made while the callback runs. Looking only after the click would also pass if
    // the frame were removed after the callback.
    m_Callback.beimEnde = [&] { beimEnde = Fenster(); };
    maus(WM_LBUTTONDOWN, 250, 180);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"end"});
    EXPECT_EQ(beimEnde, leer);
    ASSERT_EQ(pBand->GetPunkte().GetCount(), 2);
    // The second click has already taken the band off the sheet, so no tool has to be killed here.
    EXPECT_EQ(Blatt().GetAktuellesWerkzeug(), nullptr);
}

TEST_F(SheetFrames, ARubberBandEndedBeforeAnyClickDrawsNothingAndStillTellsItsCallback)
{
    const std::vector<COLORREF> leer = Fenster();
    CRefPointer<CWZGummiband> pBand = new CWZGummiband(7, &Blatt(), &m_Callback);
    ASSERT_EQ(pBand->Start(), 1);
    pBand->OnMouseMove(0, Blatt(120, 120), nullptr);
    EXPECT_EQ(pBand->OnEscape(), CWZBase::kFertig);
    EXPECT_EQ(Fenster(), leer);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"cancel"});
    Blatt().KillAlleWerkzeuge();
}

// A black block of 6 by 4 pixels at a sheet point.
class CKlotz : public CGraphObj
{
public:
    // Keeps a reference to the sheet, not a copy, so the sheet must outlive the block.
    CKlotz(const CArbeitsBlatt& blatt, const CPunkt2D& p) : m_Blatt(blatt), m_Punkt(p) {}
    int Paint(const CZeichenBereich*, CDC* pDC, BOOL) const override
    {
        // The position is converted anew for the context being painted on. From (100, 100) the
        // block covers x 100 to 105 and y 100 to 103.
        const POINT p = m_Blatt.BlattZuGeraet(pDC, m_Punkt);
        pDC->PatBlt(p.x, p.y, 6, 4, BLACKNESS);
        return 1;
    }

private:
    const CArbeitsBlatt& m_Blatt;
    CPunkt2D m_Punkt;
};

TEST_F(SheetFrames, TheDraggedPictureLiesOverTheObjectsAtTheStartAndLeavesNoTrace)
{
    CArbeitsBereich* pBereich = m_pBereich;
    const std::vector<COLORREF> leer = Fenster();
    CRefPointer<CWZGraphObjMove> pZiehen = new CWZGraphObjMove(8, &Blatt(), pBereich, &m_Callback);
    const CPunkt2D klotz = Blatt(100, 100);
    const CRefPointer<CGraphObj> pKlotz(new CKlotz(Blatt(), klotz));
    pZiehen->AddObjekt(pKlotz);
    pZiehen->AddObjekt(pKlotz);
    EXPECT_EQ(pZiehen->GetObjekte().GetSize(), 1) << "each object once";
    // The reference point is the block's own point. A mouse resting there means a shift of zero,
    // which is what lets the first picture lie exactly over the object.
    pZiehen->SetBezugspunkt(pBereich->RueckProjektion(pBereich->BlattZuWelt(klotz), 0.0));
    ASSERT_EQ(pZiehen->Start(), 1);

    // The block where it is, inverted; then 20 pixels right and down, the start left as it was.
    const auto schwarz = [&](int x, int y)
    { return Fenster()[static_cast<size_t>(y) * CTestArbeitsBlatt::kPixelBreite + x] != kWeiss; };
    // Zero shift: the corners (100, 100) and (105, 103) are set, while the pixels just right of,
    // below and left of the block stay white.
    pZiehen->OnMouseMove(0, klotz, nullptr);
    EXPECT_TRUE(schwarz(100, 100) && schwarz(105, 103));
    EXPECT_FALSE(schwarz(106, 100) || schwarz(100, 104) || schwarz(99, 100));
    // The start place turns white because only the dragged picture ever drew there; the object
    // itself was never painted into this window.
    pZiehen->OnMouseMove(0, Blatt(120, 120), nullptr);
    EXPECT_FALSE(schwarz(100, 100));
    EXPECT_TRUE(schwarz(120, 120) && schwarz(125, 123));

    const POINT klick{120, 120};
    // This handler takes window pixels, whereas OnMouseMove above takes a sheet point.
    EXPECT_EQ(pZiehen->OnLButtonDown(MK_LBUTTON, klick.x, klick.y), CWZBase::kFertig);
    EXPECT_EQ(Fenster(), leer);
    CPunkt2D welt;
    pZiehen->GetWeltPunkt(welt);
    EXPECT_NEAR(welt.Abstand(pBereich->BlattZuWelt(Blatt(120, 120))), 0.0, 1e-12);
    EXPECT_EQ(m_Callback.protokoll, std::vector<std::string>{"end"});
    Blatt().KillAlleWerkzeuge();
}
TEST_F(SheetFrames, AFeedbackRedrawnByARepaintIsStillTakenAwayByTheNextMoveAndTheEnd)
{
    // The drag case captures this by reference, so it is declared before the table and lives
    // through all rounds.
    const CRefPointer<CGraphObj> pKlotz(new CKlotz(Blatt(), Blatt(100, 100)));
    // Each case holds a function and not a finished tool, so a tool is created only once the
    // previous one has been killed.
    struct Fall
    {
        const char* was;
        std::function<CWZBase*()> neu;
    };
    const Fall faelle[] = {
        {"rubber band",
         [&]
         {
             auto* pBand = new CWZGummiband(7, &Blatt(), &m_Callback);
             // The band shows no frame before its first click, so the first corner is set here;
             // otherwise the repaint would have nothing to redraw.
             pBand->OnPktLDown(Blatt(50, 50), Blatt(50, 50), MK_LBUTTON, nullptr);
             return pBand;
         }},
        {"drag",
         [&]
         {
             auto* pZiehen = new CWZGraphObjMove(8, &Blatt(), m_pBereich, &m_Callback);
             pZiehen->AddObjekt(pKlotz);
             return pZiehen;
         }},
        {"dimension line",
         [&]
         {
             return new CWZMassPos(ID_MASS_NEU_POSITIONIEREN, &Blatt(), m_pBereich, &m_Callback, 0.2,
                                   CPunkt2D(1.0, 1.0), CPunkt2D(5.0, 1.0));
         }},
        {"edge shift",
         [&] { return new CWZKanteVerschieben(9, &Blatt(), m_pBereich, &m_Callback, CPunkt(1, 0, 0)); }},
    };
    const std::vector<COLORREF> leer = Fenster();
    // The repaint erases the window and has the tool draw its feedback again.
    for (const Fall& f : faelle)
    {
        CRefPointer<CWZBase> pTool = f.neu();
        ASSERT_EQ(pTool->Start(), 1) << f.was;
        pTool->OnMouseMove(0, Blatt(150, 120), nullptr);
        // Erasing removes the feedback without the tool's doing, and UpdateWindow paints at once,
        // before the next move. A tool that lost track of what is on the screen would leave
        // remains at the old or the new place.
        Blatt().Invalidate(TRUE);
        Blatt().UpdateWindow();
        pTool->OnMouseMove(0, Blatt(200, 160), nullptr);
        pTool->OnEscape();
        EXPECT_EQ(Fenster(), leer) << f.was;
        Blatt().KillAlleWerkzeuge();
    }
}
} // namespace rahmen_test
