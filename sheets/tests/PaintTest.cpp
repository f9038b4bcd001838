// Painting: the grid however small its step, the printout without grid and with its frame, and a
// paint that starts while another sheet paints.
#include "sheets/tests/LinienDrucker.h"
#include "sheets/tests/TestBlatt.h"

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/pens/PenTable.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "sheets/BereichsOptionen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{
// Each test begins with the test sheet carrying one active area over the whole page, with its grid
// switched on. Tests that compare a drawing's pixels turn the grid off first, since its lines
// would be counted as painted edges.
class SheetPaint : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip raised in the base's SetUp returns from that function alone, so it has to be
        // asked for again here before the sheet is touched.
        if (IsSkipped())
            return;
        m_pRaster = MitRaster(Blatt());
    }
    // An area over the whole page that shows grid lines; the settings give no grid step (0).
    static CArbeitsBereich* MitRaster(CArbeitsBlatt& blatt)
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &blatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_ZOOM);
        pBereich->SetAktiv(TRUE);
        pBereich->SetRasterModus(1);
        // The plain pointer is taken before the move, because pBereich is null afterwards. The
        // area then belongs to the sheet, so the pointer returned here must never be deleted by a
        // test.
        CArbeitsBereich* p = pBereich.get();
        blatt.AddBereich(std::move(pBereich));
        return p;
    }
    // The columns of a row that are not white.
    static std::vector<int> Spalten(MemoryCanvas& bild, int y)
    {
        // Filled from left to right, so front() is the leftmost painted column and back() the
        // rightmost. A blank row gives an empty list, on which neither may be called.
        std::vector<int> spalten;
        for (int x = 0; x < CTestArbeitsBlatt::kPixelBreite; ++x)
            if (!bild.IsSet(x, y, kWeiss))
                spalten.push_back(x);
        return spalten;
    }

    CArbeitsBereich* m_pRaster = nullptr;
};
} // namespace

TEST_F(SheetPaint, AGridStepOfZeroEndsWithLinesAtLeastTenPixelsApart)
{
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().OnDraw(&bild.dc);
    // Along one row, a vertical grid line shows up as a single column. If a horizontal line fell
    // on this row, every column would be set and the distances below would be 1.
    const std::vector<int> spalten = Spalten(bild, 100);
    ASSERT_GT(spalten.size(), 20u) << "grid lines across the page";
    for (size_t i = 1; i < spalten.size(); ++i)
        EXPECT_GE(spalten[i] - spalten[i - 1], 10) << spalten[i];
    // Doubling stops at the first step that reaches ten pixels, so the step before it was under
    // ten and the result stays under twenty: 9 becomes 18, while 10 is not doubled again.
    EXPECT_LT(spalten[1] - spalten[0], 20) << "doubled only while below ten pixels";
}

TEST_F(SheetPaint, AGridOfPointsIsOnePixelAtEachCrossing)
{
    m_pRaster->SetRasterModus(2);
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().OnDraw(&bild.dc);
    // Counts the rows holding at least one painted pixel; the negated empty() adds 0 or 1 for a
    // row.
    int nZeilen = 0;
    for (int y = 0; y < CTestArbeitsBlatt::kPixelHoehe; ++y)
        nZeilen += !Spalten(bild, y).empty();
    EXPECT_GT(nZeilen, 10);
    // A vertical line would touch every row of the page. Rows of points at least ten pixels apart
    // touch about a tenth of them, and dividing by 9 leaves some room above that.
    EXPECT_LT(nZeilen, CTestArbeitsBlatt::kPixelHoehe / 9) << "points, not lines";
}

TEST_F(SheetPaint, APrintoutHasNoGridWithoutPrintGridAndAFrameFivePixelsInsideThePage)
{
    CLinienDrucker drucker(300);
    Blatt().OnDraw(&drucker.DC());
    // The frame only: five outlines of four lines.
    ASSERT_EQ(drucker.Striche().size(), 20u);
    // The page width in this printer's own pixels, the unit in which the recorded strokes are
    // given.
    const int nBreite = Blatt().GetPixelLaenge(&drucker.DC(), 0.297, TRUE);
    // The two limits start at opposite extremes, so the first point replaces both. They are LONG
    // like POINT::x, because std::min and std::max need both arguments to be of one type.
    LONG nLinks = INT_MAX;
    LONG nRechts = INT_MIN;
    for (const CLinienDrucker::Strich& strich : drucker.Striche())
        for (const POINT& p : strich.punkte)
        {
            nLinks = std::min(nLinks, p.x);
            nRechts = std::max(nRechts, p.x);
        }
    EXPECT_GE(nLinks, 0);
    EXPECT_LE(nRechts, nBreite);
    // A stroke whose first and last x agree is vertical, and the left half of the page holds the
    // left side of each outline. The set keeps a position once, so five outlines drawn over one
    // another would give 1 instead of 5.
    std::set<LONG> linke;
    for (const CLinienDrucker::Strich& strich : drucker.Striche())
        if (strich.punkte.front().x == strich.punkte.back().x && strich.punkte.front().x < nBreite / 2)
            linke.insert(strich.punkte.front().x);
    EXPECT_EQ(linke.size(), 5u) << "five pixels thick";
}

TEST_F(SheetPaint, AnAreasDrawingIsDrawnThroughTheSheetsPrimitives)
{
    class CKantenZeichnung : public CArbeitsZeichnung
    {
    public:
        // One edge across the drawing's window, on the layer that is always shown.
        BOOL BuildGOArray(const CArbeitsBereich*) override
        {
            // Pen 1, layer 1. The edge runs from x = 0 to x = 20 at y = 5, the full width of the
            // window set below, so its ends should land on the window's left and right borders.
            GetGOListe().AddLinie(1, 1, CPunkt(0.0, 5.0, 0.0), CPunkt(20.0, 5.0, 0.0));
            return TRUE;
        }
    } zeichnung;
    m_pRaster->SetRasterModus(0);
    m_pRaster->SetAusschnittFest(CRect2D(0.0, 0.0, 20.0, 14.0));
    m_pRaster->SetZeichnung(&zeichnung);
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().OnDraw(&bild.dc);
    // The expected ends are mapped after the paint and without its device context, through the
    // area and then the sheet, so they check the paint's own mapping from outside.
    const POINT links = Blatt().BlattZuGeraet(nullptr, m_pRaster->WeltZuBlatt(CPunkt2D(0.0, 5.0)));
    const POINT rechts = Blatt().BlattZuGeraet(nullptr, m_pRaster->WeltZuBlatt(CPunkt2D(20.0, 5.0)));
    // The checks below scan a single row, which is enough only if both ends of the edge lie on it.
    ASSERT_EQ(links.y, rechts.y);
    const std::vector<int> spalten = Spalten(bild, links.y);
    ASSERT_FALSE(spalten.empty());
    EXPECT_LE(std::abs(spalten.front() - links.x), 1);
    // A device line leaves out its last pixel. With the right end at 600, the last painted column
    // is 599, and one pixel of rounding makes 598 acceptable too.
    EXPECT_LE(std::abs(spalten.back() - rechts.x), 2) << "the end pixel is not drawn";
    // A line from column 10 to column 14 has 14 - 10 + 1 = 5 columns; a gap would make the list
    // shorter than that.
    EXPECT_EQ(static_cast<int>(spalten.size()), spalten.back() - spalten.front() + 1) << "one unbroken line";
    // The area holds a plain pointer to a local drawing that is destroyed when the test body ends,
    // before the sheet is torn down, so it has to be detached here.
    m_pRaster->SetZeichnung(nullptr);
}

TEST_F(SheetPaint, APaintDuringAnotherSheetsPaintDrawsNothingAndComesLater)
{
    auto* pAndere = new CTestArbeitsBlatt;
    ASSERT_TRUE(pAndere->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                                CRect(0, 0, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe),
                                &m_Rahmen, 2));
    MitRaster(*pAndere);
    m_Rahmen.ShowWindow(SW_SHOW);
    // Carries out the paint that showing the window left pending and so empties its update region.
    // Otherwise the update rectangle found at the end could stem from the window's first display.
    pAndere->UpdateWindow();
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // The hook runs in the middle of the first sheet's paint and starts the second sheet's paint
    // from there. The second sheet gets a canvas of its own, so anything it draws can be told from
    // the first sheet's output.
    Blatt().beimZeichnen = [&](CDC*) { pAndere->OnDraw(&bild.dc); };
    MemoryCanvas eigenes(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().OnDraw(&eigenes.dc);
    EXPECT_TRUE(Spalten(bild, 100).empty()) << "the other sheet drew nothing";
    CRect r;
    EXPECT_TRUE(pAndere->GetUpdateRect(r)) << "and is painted again once the first paint ended";
    // The hook captured local variables by reference and must not outlive them.
    Blatt().beimZeichnen = nullptr;
    // The same call outside the other paint does draw the grid. This shows that the blank canvas
    // above came from the nesting and that the block ended with the first paint.
    pAndere->OnDraw(&bild.dc);
    EXPECT_FALSE(Spalten(bild, 100).empty());
}

TEST_F(SheetPaint, ASectionSheetMakesItsDotGridAnewOnEveryPaint)
{
    Blatt().nBlattArt = CArbeitsBlatt::kBlattArtSchnitt;
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().OnDraw(&bild.dc);
    EXPECT_EQ(Blatt().GetGraphObjekte().GetSize(), 0) << "the area asks for no dot grid";
    SetzeOption(*m_pRaster, kOptionSchnittRaster, true);
    // Two paints tell replacing from adding: if the second paint appended its points to those of
    // the first, it would end with 5040 objects instead of 2520.
    for (int nPaint = 0; nPaint < 2; ++nPaint)
    {
        Blatt().OnDraw(&bild.dc);
        // 0, 5, ... 295 mm across and 0, 5, ... 205 mm up.
        ASSERT_EQ(Blatt().GetGraphObjekte().GetSize(), 60 * 42) << nPaint;
    }
    // The last of the 2520 points is the far corner of the grid, 295 mm across and 205 mm up,
    // whether the grid is filled row by row or column by column.
    const auto* pLetzter = dynamic_cast<const CGOPunkt*>(Blatt().GetGraphObjekte().GetAt(60 * 42 - 1));
    ASSERT_NE(pLetzter, nullptr);
    EXPECT_EQ(pLetzter->GetArt(), CGOPunkt::kArtMarke);
    CPunkt2D blatt;
    // The point is stored in model coordinates, so it is taken back to the sheet, where the grid's
    // step is defined, before it is compared.
    m_pRaster->ModellZuBlatt(blatt, pLetzter->GetPunkt());
    EXPECT_NEAR(blatt.x, 0.295, 1e-9);
    EXPECT_NEAR(blatt.y, 0.205, 1e-9);
    SetzeOption(*m_pRaster, kOptionSchnittRaster, false);
    Blatt().OnDraw(&bild.dc);
    EXPECT_EQ(Blatt().GetGraphObjekte().GetSize(), 0);
}

// Repainted at one view after another, a drawing's edges land where each view maps their ends: a
// paint keeps nothing of the previous paint's mapping. The oracle is what the sheet paints without
// the edges, with the edges' ends mapped outside any paint drawn over it as plain device lines.
TEST_F(SheetPaint, EachRepaintDrawsTheEdgesWhereItsViewMapsThem)
{
    class CZufallsKanten : public CArbeitsZeichnung
    {
    public:
        // Short edges in the middle of the drawing's window, seen whole at every view below.
        CZufallsKanten()
        {
            // A fixed seed gives the same edges on every run, so a failure can be repeated.
            std::mt19937 zufall(7);
            std::uniform_real_distribution<double> x(8.0, 12.0);
            std::uniform_real_distribution<double> y(5.5, 8.5);
            std::uniform_real_distribution<double> d(-0.5, 0.5);
            for (int i = 0; i < 60; ++i)
            {
                const CPunkt a(x(zufall), y(zufall), 0.0);
                // Both ends are stored as they came out, so the drawing and the reference lines
                // work from the very same numbers. An end lies at most 0.5 from its start on
                // either axis, which keeps all edges within 7.5 to 12.5 by 5 to 9.
                kanten.push_back({a, CPunkt(a.x + d(zufall), a.y + d(zufall), 0.0)});
            }
        }
        BOOL BuildGOArray(const CArbeitsBereich*) override
        {
            // Without the edges the drawing is built empty, and a paint then yields just what the
            // sheet draws around them.
            if (bMitKanten)
                for (const auto& [a, b] : kanten)
                    GetGOListe().AddLinie(1, 1, a, b);
            return TRUE;
        }
        std::vector<std::pair<CPunkt, CPunkt>> kanten;
        bool bMitKanten = true;
    } zeichnung;
    m_pRaster->SetRasterModus(0);
    m_pRaster->SetAusschnittFest(CRect2D(0.0, 0.0, 20.0, 14.0));
    m_pRaster->SetZeichnung(&zeichnung);
    // One canvas for every paint, as a window's: a mapping kept for its context would show.
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // The order matters: the flag is set before ForceGO, which builds the objects by it, and the
    // canvas is wiped before the paint, since it still holds the previous picture. The pixels are
    // returned as a copy, so a result survives the next use of the canvas.
    const auto gemalt = [&](bool bMitKanten)
    {
        zeichnung.bMitKanten = bMitKanten;
        Blatt().NeuAufbau(TRUE);
        zeichnung.ForceGO(m_pRaster);
        std::fill(bild.Pixels().begin(), bild.Pixels().end(), kWeiss);
        Blatt().OnDraw(&bild.dc);
        return bild.Pixels();
    };
    // The first view, centred on the page (0.1485 = 0.297 / 2 and 0.105 = 0.21 / 2), comes back as
    // the third with another one between. A mapping left over from the second view would then
    // show.
    const struct
    {
        CPunkt2D mitte;
        double dZoom;
    } ansichten[] = {
        {{0.1485, 0.105}, 1.0}, {{0.15, 0.1}, 2.0}, {{0.1485, 0.105}, 1.0}, {{0.147, 0.107}, 1.5}};
    for (const auto& ansicht : ansichten)
    {
        Blatt().SetAnsichtZustand(ansicht.mitte, ansicht.dZoom, FALSE);
        MemoryCanvas erwartet(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
        // The sheet's own background goes in first and the edges are drawn over it, so whatever
        // else the sheet paints is equal on both sides.
        erwartet.Pixels() = gemalt(false);
        const std::vector<COLORREF> mitKanten = gemalt(true);
        for (const auto& [a, b] : zeichnung.kanten)
        {
            // MoveTo and LineTo set the pixels of a line and leave out its last one by the same
            // rule as in a paint, which allows a comparison without any tolerance.
            erwartet.dc.MoveTo(Blatt().BlattZuGeraet(nullptr, m_pRaster->WeltZuBlatt(CPunkt2D(a.x, a.y))));
            erwartet.dc.LineTo(Blatt().BlattZuGeraet(nullptr, m_pRaster->WeltZuBlatt(CPunkt2D(b.x, b.y))));
        }
        int nGesetzt = 0;
        int nAnders = 0;
        for (int y = 0; y < CTestArbeitsBlatt::kPixelHoehe; ++y)
            for (int x = 0; x < CTestArbeitsBlatt::kPixelBreite; ++x)
            {
                // Only painted or not painted is compared, since the reference lines are drawn
                // with whatever pen the canvas has and not with the drawing's. The pixels lie row
                // after row, so column 3 of row 2 is at twice the width plus 3.
                const bool bGemalt =
                    mitKanten[static_cast<size_t>(y) * CTestArbeitsBlatt::kPixelBreite + x] != kWeiss;
                nGesetzt += bGemalt;
                nAnders += bGemalt != !erwartet.IsSet(x, y, kWeiss);
            }
        // Keeps two blank pictures from passing as equal.
        EXPECT_GT(nGesetzt, 500) << "zoom " << ansicht.dZoom;
        EXPECT_EQ(nAnders, 0) << "zoom " << ansicht.dZoom;
    }
    m_pRaster->SetZeichnung(nullptr);
}

// Objects changed in place after a paint, with no rebuild of the drawing between, repaint as the
// same drawing built in the changed state paints: an end point moved, another pen, a selection.
// Whatever a paint keeps of its objects must follow them.
TEST_F(SheetPaint, ObjectsChangedAfterAPaintRepaintAsTheDrawingBuiltSo)
{
    // What an edge is built from. The defaults, pen 1 and not selected, are the state before the
    // changes.
    struct SKante
    {
        CPunkt a, b;
        WORD wStift = 1;
        bool bGewaehlt = false;
    };
    class CKantenZeichnung : public CArbeitsZeichnung
    {
    public:
        BOOL BuildGOArray(const CArbeitsBereich*) override
        {
            // AddLinie may hand back null, in which case there is no object to mark. The selection
            // is set on the finished object by the same call that the test later uses in place.
            for (const SKante& k : kanten)
                if (CObjKante* pKante = GetGOListe().AddLinie(k.wStift, 1, k.a, k.b); pKante && k.bGewaehlt)
                    pKante->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
            return TRUE;
        }
        std::vector<SKante> kanten;
    };
    const CStiftTabelle& tabelle = CStiftTabelle::Get();
    WORD wAndererStift = 2;
    // Pens are tried from 2 upwards until one differs in colour from pen 1, since a pen of the
    // same colour could leave the picture unchanged. Reaching 58 means that none was found, and
    // the test stops there.
    while (wAndererStift < 58 && tabelle.GetStiftDaten(wAndererStift).Farbe == tabelle.GetStiftDaten(1).Farbe)
        ++wAndererStift;
    ASSERT_LT(wAndererStift, 58) << "a pen of another colour than pen 1";

    CKantenZeichnung vorher;
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> x(8.0, 12.0);
    std::uniform_real_distribution<double> y(5.5, 8.5);
    std::uniform_real_distribution<double> d(-0.5, 0.5);
    for (int i = 0; i < 40; ++i)
    {
        const CPunkt a(x(zufall), y(zufall), 0.0);
        vorher.kanten.push_back({a, CPunkt(a.x + d(zufall), a.y + d(zufall), 0.0)});
    }
    // Edge i is moved, given the other pen, selected or left, by i modulo 4.
    const CPunkt verschiebung(0.3, -0.2, 0.0);
    CKantenZeichnung nachher;
    // Copied rather than drawn anew from the generator, so the two drawings differ in nothing but
    // the changes made below. The 40 edges give ten to each case.
    nachher.kanten = vorher.kanten;
    for (size_t i = 0; i < nachher.kanten.size(); ++i)
        switch (i % 4)
        {
        case 0:
            nachher.kanten[i].a = nachher.kanten[i].a + verschiebung;
            break;
        case 1:
            nachher.kanten[i].wStift = wAndererStift;
            break;
        case 2:
            nachher.kanten[i].bGewaehlt = true;
            break;
        default:
            break;
        }

    m_pRaster->SetRasterModus(0);
    m_pRaster->SetAusschnittFest(CRect2D(0.0, 0.0, 20.0, 14.0));
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    const auto gemalt = [&]
    {
        std::fill(bild.Pixels().begin(), bild.Pixels().end(), kWeiss);
        Blatt().OnDraw(&bild.dc);
        return bild.Pixels();
    };
    // Builds the objects once and then switches the sheet's rebuilding off. With it left on, a
    // later paint would make the objects anew and lose what was changed on them in place.
    const auto neuGemalt = [&](CKantenZeichnung& zeichnung)
    {
        m_pRaster->SetZeichnung(&zeichnung);
        Blatt().NeuAufbau(TRUE);
        zeichnung.ForceGO(m_pRaster);
        Blatt().NeuAufbau(FALSE);
        return gemalt();
    };
    // The changed drawing is painted first and the unchanged one last, so that the area still
    // shows the unchanged one when its objects are altered below. In the other order the final
    // repaint would show the wrong drawing.
    const std::vector<COLORREF> erwartet = neuGemalt(nachher);
    const std::vector<COLORREF> vorDerAenderung = neuGemalt(vorher);
    ASSERT_TRUE(vorDerAenderung != erwartet) << "the changes show";

    const CGraphObjArray& objekte = std::as_const(vorher).GetGOListe();
    // One object for each edge, in the same order, so that i modulo 4 picks the same edges here as
    // it did in the description above.
    ASSERT_EQ(objekte.GetSize(), static_cast<int>(vorher.kanten.size()));
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        auto* pKante = dynamic_cast<CObjKante*>(objekte.GetAt(i));
        ASSERT_NE(pKante, nullptr);
        switch (i % 4)
        {
        // Only the start point moves, as only a was moved in the drawing built so; the end stays
        // where it is.
        case 0:
            *pKante->GetAnfangsPunkt() += verschiebung;
            break;
        case 1:
            pKante->SetStift(wAndererStift);
            break;
        case 2:
            pKante->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
            break;
        default:
            break;
        }
    }
    // Painted without a rebuild: vorher.kanten still describes the old state, and building from it
    // would undo the changes.
    const std::vector<COLORREF> neu = gemalt();
    int nAnders = 0;
    for (size_t i = 0; i < neu.size(); ++i)
        nAnders += neu[i] != erwartet[i];
    EXPECT_EQ(nAnders, 0) << "pixels of the repaint that differ from the drawing built so";
    m_pRaster->SetZeichnung(nullptr);
}

// The screen's repaint keeps what it worked out of a drawing's objects between paints: after each
// change below, made in place with no rebuild between, a repaint sets exactly the pixels that
// painting every shown object itself sets, in the drawing's order (switched-off objects first,
// underneath), and paints change no object.
TEST_F(SheetPaint, ARepaintSetsThePixelsOfEachObjectsOwnPaintAfterEveryChange)
{
    const CStiftTabelle& tabelle = CStiftTabelle::Get();
    WORD wAndererStift = 2;
    while (wAndererStift < 58 && tabelle.GetStiftDaten(wAndererStift).Farbe == tabelle.GetStiftDaten(1).Farbe)
        ++wAndererStift;
    ASSERT_LT(wAndererStift, 58) << "a pen of another colour than pen 1";

    // Model edges in runs of pens on layers 1 and 2, then graphic edges of one owner that gives
    // them its pen, one of them inverting what lies below. (Dotted edges carry their dots' phase
    // from one paint to the next, so no two paints of them compare.)
    CArbeitsZeichnung zeichnung;
    CGraphObjArray& objekte = zeichnung.GetGOListe();
    std::mt19937 zufall(13);
    std::uniform_real_distribution<double> x(8.0, 12.0);
    std::uniform_real_distribution<double> y(5.5, 8.5);
    std::uniform_real_distribution<double> d(-0.5, 0.5);
    const auto kante = [&]
    {
        const CPunkt a(x(zufall), y(zufall), 0.0);
        return std::pair(a, CPunkt(a.x + d(zufall), a.y + d(zufall), 0.0));
    };
    for (int i = 0; i < 40; ++i)
    {
        const auto [a, b] = kante();
        // In every ten edges the first six take pen 1 and the last four the other pen; every third
        // one goes to layer 2. Edge 0 has pen 1 on layer 1, edge 8 the other pen on layer 2.
        objekte.AddLinie(i % 10 < 6 ? 1 : wAndererStift, i % 3 == 2 ? 2 : 1, a, b);
    }
    const auto [a, b] = kante();
    // The owner is not put into the drawing's list itself. It is held here so that a later step
    // can select it and thereby change the edges that refer to it.
    const CRefPointer<CGOKante> pOwner(new CGOKante(wAndererStift, 1, a, b, CGraphObjDaten::GO_SICHTBAR));
    // The fourth of the five edges inverts, with one more painted after it. The cast gives all
    // entries one type, without which the braced list could not be looped over.
    for (DWORD dwStatus : {0u, 0u, 0u, static_cast<unsigned>(CGraphObjDaten::GO_INVERTIERT), 0u})
    {
        const auto [p, q] = kante();
        objekte.Add(new CGOKante(pOwner, new CObjKante(p, q), TRUE, CGraphObjDaten::GO_SICHTBAR | dwStatus));
    }
    // The reference: the drawing's shown objects, each painted by itself.
    class CEinzelnGemalt : public CArbeitsZeichnung
    {
    public:
        explicit CEinzelnGemalt(const CArbeitsZeichnung& quelle) : m_Quelle(quelle) {}
        BOOL Paint(const CArbeitsBereich* pBereich, CDC* pDC) override
        {
            const CGraphObjArray& gezeigt = m_Quelle.GetAnzeigeListe();
            // Two passes over the same list: switched-off objects in the first, all others in the
            // second, so the others lie on top where they cross.
            for (const bool bAus : {true, false})
            {
                const CStiftFolge folge(pDC);
                // The status is a set of bits, so it is turned into a plain yes or no before it is
                // compared with bAus.
                for (int i = 0; i < gezeigt.GetSize(); ++i)
                    if ((gezeigt.GetAt(i)->GetGesamtStatus(CArbeitsZeichnung::STATUS_AUS) != FALSE) == bAus)
                        gezeigt.GetAt(i)->Paint(pBereich, pDC, TRUE);
            }
            return TRUE;
        }

    private:
        const CArbeitsZeichnung& m_Quelle;
    } einzeln(zeichnung);

    m_pRaster->SetRasterModus(0);
    m_pRaster->SetAusschnittFest(CRect2D(0.0, 0.0, 20.0, 14.0));
    m_pRaster->SetAnzeigeFilter(CArbeitsZeichnung::FILTER_LAYER);
    // Layer 2 gets the same word as layer 1, so the filter shows both until a later step sets that
    // word to 0.
    m_pRaster->GetLayer().SetWort(2, m_pRaster->GetLayer().GetWort(1));
    // The objects are the drawing's as they stand: the sheet does not rebuild them.
    Blatt().NeuAufbau(FALSE);

    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    const auto gemalt = [&](CArbeitsZeichnung& gezeigt)
    {
        m_pRaster->SetZeichnung(&gezeigt);
        std::fill(bild.Pixels().begin(), bild.Pixels().end(), kWeiss);
        Blatt().OnDraw(&bild.dc);
        return bild.Pixels();
    };
    // The steps build on one another. After the fourth edge is removed, index 3 means the edge
    // built as number 4, which is on layer 1 and therefore still shown when layer 2 is hidden and
    // it is switched off.
    const struct
    {
        const char* pszWas;
        std::function<void()> aendere;
    } schritte[] = {
        {"as built", [] {}},
        {"an end point moved",
         [&] { *static_cast<CObjKante*>(objekte.GetAt(0))->GetAnfangsPunkt() += CPunkt(0.3, -0.2, 0.0); }},
        {"an edge deleted", [&] { zeichnung.GetGOListe().RemoveAt(3); }},
        {"another pen", [&] { objekte.GetAt(1)->SetStift(wAndererStift); }},
        {"layer 2 hidden", [&] { m_pRaster->GetLayer().SetWort(2, 0); }},
        {"the owner selected", [&] { pOwner->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT); }},
        {"an edge switched off", [&] { objekte.GetAt(3)->SetStatusBit(CArbeitsZeichnung::STATUS_AUS); }},
    };
    std::vector<COLORREF> vorher = gemalt(zeichnung);
    for (const auto& schritt : schritte)
    {
        // The round before ended with the reference drawing on the area. Painting this one again
        // first makes sure that anything kept from its objects dates from before the change.
        gemalt(zeichnung);
        schritt.aendere();
        // Read after the change, which may itself move the count; from here on only the paint
        // could.
        const std::uint64_t nStand = CGraphObj::GetDarstellungsStand();
        const std::vector<COLORREF> neu = gemalt(zeichnung);
        EXPECT_EQ(CGraphObj::GetDarstellungsStand(), nStand)
            << schritt.pszWas << ": a paint changed an object";
        const std::vector<COLORREF> erwartet = gemalt(einzeln);
        int nGesetzt = 0;
        int nAnders = 0;
        for (size_t i = 0; i < neu.size(); ++i)
        {
            nGesetzt += erwartet[i] != kWeiss;
            nAnders += neu[i] != erwartet[i];
        }
        EXPECT_GT(nGesetzt, 300) << schritt.pszWas;
        EXPECT_EQ(nAnders, 0) << schritt.pszWas;
        // The texts are compared by address, which singles out the first entry. It changes
        // nothing, so its picture must not be expected to differ.
        if (schritt.pszWas != schritte[0].pszWas)
        {
            EXPECT_TRUE(neu != vorher) << schritt.pszWas << " shows";
        }
        // The next step is measured against this picture, so a step has to show by its own effect
        // and not by that of an earlier one.
        vorher = neu;
    }
    m_pRaster->SetZeichnung(nullptr);
}
