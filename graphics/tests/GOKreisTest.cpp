/*
 * Tests circles, arcs and point marks through their public calls: picking, collecting points,
 * painting, bounding rectangle and the stored record. A test area stands in for the view. It
 * converts between drawing and sheet coordinates and records in m_Linien the lines that Paint
 * sends to it, so geometry can be checked without reading pixels. Pick points are built in drawing
 * units, converted to the sheet and then handed to GetAbstand together with an area that knows its
 * sheet. The storage test builds the expected bytes by hand and feeds whole, altered and shortened
 * records back through Serialize.
 */
#include "graphics/objects/GOKreis.h"
#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A distance of n pixels of the test sheet in drawing units (1:100).
double Pixel(double n)
{
    // Dividing by the pixels per sheet unit gives a length on the sheet, and multiplying by the
    // scale turns that into drawing units. Tolerances that the code keeps in pixels can so be laid
    // out around a circle given in drawing units.
    return n / CTestZeichenBlatt::kPixelJeBlattEinheit * CTestArbeitsBereich::kMassstab;
}

// The pick point at the drawing point (x, y), in sheet coordinates.
CPunkt2D Pick(double x, double y)
{
    return CTestArbeitsBereich().WeltZuBlatt(CPunkt2D(x, y));
}

// Holds one arc and an area joined to a sheet. Picking is measured in pixels of the sheet, so the
// area needs m_pBlatt set before GetAbstand is called. m_Blatt is declared before m_Bereich and is
// therefore destroyed after it, which keeps the pointer valid for the area's whole life.
class GOKreisPick : public ::testing::Test
{
protected:
    GOKreisPick() { m_Bereich.m_pBlatt = &m_Blatt; }

    CTestZeichenBlatt m_Blatt;
    CTestArbeitsBereich m_Bereich;
    // A quarter arc of radius 1 round (2, 1), from 0 to 90 degrees.
    CRefPointer<CGOKreis> m_pBogen = new CGOKreis(0, 1, 1, CPunkt(2.0, 1.0, 0.0), 0.0, kPi / 2, 1.0);
};
} // namespace

TEST_F(GOKreisPick, TheLineCountsWithinTheSweepAndTheCentreWithinTenPixels)
{
    struct Case
    {
        const char* name;
        double dWinkel, dVonMitte;
        BOOL bTreffer;
        double dPixel; // the distance answered, in pixels of the sheet
    };
    // The cases enclose both limits: the line is hit at 15 pixels and missed at 25, the centre is
    // hit at 8 and missed at 12. The 25 pixel case misses and still answers its distance, so a
    // caller must go by the return value and not by the distance. The value -1 marks cases in
    // which no distance applies.
    const Case cases[] = {
        {"15 px outside the line, inside the sweep", kPi / 4, 1.0 + Pixel(15), TRUE, 15},
        {"15 px inside the line, inside the sweep", kPi / 4, 1.0 - Pixel(15), TRUE, 15},
        {"15 px beside the line, outside the sweep", kPi, 1.0 + Pixel(15), FALSE, -1},
        {"15 px beside the line, past the sweep's end", kPi / 2 + 0.05, 1.0 + Pixel(15), FALSE, -1},
        {"25 px beside the line, inside the sweep", kPi / 4, 1.0 + Pixel(25), FALSE, 25},
        {"8 px from the centre, outside the sweep", kPi, Pixel(8), TRUE, 8},
        {"12 px from the centre", kPi, Pixel(12), FALSE, -1},
    };
    for (const Case& c : cases)
    {
        // The pick is laid out in polar form round the centre (2, 1). For the angle kPi and a
        // distance of 1 + Pixel(15) it lies to the left of the circle, opposite the arc's start
        // and outside its sweep.
        const CPunkt2D p =
            Pick(2.0 + c.dVonMitte * std::cos(c.dWinkel), 1.0 + c.dVonMitte * std::sin(c.dWinkel));
        // Starting at 0 shows whether GetAbstand writes its answer: neither the largest double nor
        // one of the listed pixel distances is 0, so an untouched variable fails in every case.
        double dAbstand = 0.0;
        EXPECT_EQ(m_pBogen->GetAbstand(&m_Bereich, &p, &dAbstand), c.bTreffer) << c.name;
        if (c.dPixel < 0)
            EXPECT_EQ(dAbstand, std::numeric_limits<double>::max()) << c.name;
        else
            EXPECT_NEAR(dAbstand * CTestZeichenBlatt::kPixelJeBlattEinheit, c.dPixel, 1e-6) << c.name;
    }

    CRefPointer<CGOKreis> pVoll = new CGOKreis(0, 1, 1, CKreis(CPunkt(2.0, 1.0, 0.0), 1.0));
    // This point lies 15 pixels left of the circle's leftmost point (1, 1), at the angle kPi where
    // the quarter arc above gives no hit. The full circle must accept it.
    const CPunkt2D p = Pick(2.0 - 1.0 - Pixel(15), 1.0);
    double dAbstand = 0.0;
    EXPECT_TRUE(pVoll->GetAbstand(&m_Bereich, &p, &dAbstand)) << "a full circle has no sweep";
}

TEST(GOKreisTest, AnArcHandsOutThreePointsAFullCircleOne)
{
    CTestArbeitsBereich bereich;
    // The root carries two status bits so that the points collected below can be seen to take
    // their status from it, and not from a default.
    CRefPointer<CGraphObj> pWurzel = new CGraphObj(nullptr, 0x80 | CGraphObjDaten::GO_GESPERRT, 0);
    CRefPointer<CGOKreis> pBogen = new CGOKreis(0, pWurzel, CPunkt(2.0, 1.0, 0.5), 0.0, kPi / 2, 1.0);
    CGraphObjArray punkte;
    ASSERT_EQ(pBogen->SammlePunkte(&bereich, &punkte), 3);
    // The order is part of the contract: centre, start of the arc, end of the arc. With radius 1
    // round (2, 1) the angle 0 gives (3, 1) and the angle kPi / 2 gives (2, 2). The centre keeps
    // its height of 0.5, while the ends are listed at height 0. The centre is also the one point
    // with a grid word of its own.
    const CPunkt erwartet[] = {{2.0, 1.0, 0.5}, {3.0, 1.0, 0.0}, {2.0, 2.0, 0.0}};
    for (int i = 0; i < 3; ++i)
    {
        auto* pPunkt = dynamic_cast<CGOPunkt*>(punkte.GetAt(i));
        ASSERT_NE(pPunkt, nullptr);
        EXPECT_NEAR(pPunkt->GetPunkt()->Abstand(erwartet[i]), 0.0, 1e-12) << i;
        EXPECT_EQ(pPunkt->GetArt(), CGOPunkt::kArtGesammelt);
        EXPECT_EQ(pPunkt->GetStatus(), 0x80u | CGraphObjDaten::GO_GESPERRT) << "the status of the root";
        EXPECT_EQ(pPunkt->GetPunkt()->GetGitterWort(), i == 0 ? CGOKreis::kGitterWortMittelpunkt : 0);
    }

    CRefPointer<CGOKreis> pVoll = new CGOKreis(0, 1, 1, CKreis(CPunkt(2.0, 1.0, 0.0), 1.0));
    CGraphObjArray mitte;
    EXPECT_EQ(pVoll->SammlePunkte(&bereich, &mitte), 1);
    CGraphObjArray kreise;
    EXPECT_EQ(pVoll->SammleKreise(&bereich, &kreise), 1);
    // The circle hands out itself and not a copy, so the pointers are compared. A caller that
    // changes a collected circle changes the original.
    EXPECT_EQ(kreise.GetAt(0), static_cast<CGraphObj*>(pVoll));
    EXPECT_EQ(pVoll->GetGOKreis(), static_cast<CGraphObj*>(pVoll));
}

TEST(GOKreisTest, PaintsItsArcOrCircleAndBoundsTheWholeCircle)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRefPointer<CGOKreis> pBogen = new CGOKreis(0, 1, 1, CPunkt(2.0, 1.0, 0.0), 0.0, kPi / 2, 1.0);
    EXPECT_TRUE(pBogen->Paint(&bereich, &dc, TRUE));
    ASSERT_FALSE(bereich.m_Linien.empty());
    // The arc is drawn as a chain of lines that runs from its start angle to its end angle, so the
    // first line begins at (3, 1) and the last one ends at (2, 2).
    EXPECT_NEAR(bereich.m_Linien.front().a.Abstand(CPunkt(3.0, 1.0, 0.0)), 0.0, 1e-12);
    EXPECT_NEAR(bereich.m_Linien.back().b.Abstand(CPunkt(2.0, 2.0, 0.0)), 0.0, 1e-12);

    CRect2D rect;
    ASSERT_TRUE(pBogen->GetRect(&bereich, &rect));
    // The rectangle is the centre less and plus the radius: 2 - 1 and 1 - 1 give (1, 0), 2 + 1 and
    // 1 + 1 give (3, 2). The quarter arc itself would fill just the upper right quarter of it.
    EXPECT_EQ(rect.GetMin(), CPunkt2D(1.0, 0.0)) << "the whole circle, also for an arc";
    EXPECT_EQ(rect.GetMax(), CPunkt2D(3.0, 2.0));

    // The area keeps adding to its record, so without this call front() would still be the first
    // line of the arc.
    bereich.m_Linien.clear();
    CRefPointer<CGOKreis> pVoll = new CGOKreis(0, 1, 1, CKreis(CPunkt(2.0, 1.0, 0.0), 1.0));
    EXPECT_TRUE(pVoll->Paint(&bereich, &dc, TRUE));
    ASSERT_FALSE(bereich.m_Linien.empty());
    EXPECT_NEAR(bereich.m_Linien.front().a.Abstand(bereich.m_Linien.back().b), 0.0, 1e-12) << "closed";
}

namespace
{
// The stored form of an arc, written field by field: the keep word, the version, the display
// data by the program's own writer, the centre (flags, x, y, z), start, sweep, radius, full flag.
std::string Gespeichert(WORD wVersion, const CGOKreis& kreis, LONG nVoll)
{
    // The qualified call goes past the virtual Serialize and writes the base part alone. The cast
    // is needed because Serialize also loads and is therefore not const.
    const std::string anzeige =
        StoredBytes([&](CArchive& ar) { const_cast<CGOKreis&>(kreis).CGraphObj::Serialize(ar); });
    // Only the display data come from the circle passed in; centre, angles and radius are fixed
    // here. A comparison with written bytes thus holds only for a circle built with these same
    // values, as pQuelle is below. Version and full flag are parameters so that the callers can
    // make records of other versions and of a full circle.
    return Bytes("0000") + StoredBytes([&](CArchive& ar) { ar << wVersion; }) + anzeige +
           Bytes("0100 0000000000000040 000000000000F03F 000000000000E03F" // centre (2, 1, 0.5)
                 "182D4454FB21F93F 182D4454FB21F93F 0000000000000840") +   // start, sweep pi/2, radius 3
           StoredBytes([&](CArchive& ar) { ar << nVoll; });
}
} // namespace

TEST(GOKreisTest, StoredFormAndEveryTruncation)
{
    CRefPointer<CGOKreis> pQuelle = new CGOKreis(7, 3, 12, CPunkt(2.0, 1.0, 0.5), kPi / 2, kPi / 2, 3.0);
    const std::string geschrieben = StoredBytes([&](CArchive& ar) { pQuelle->Serialize(ar); });
    EXPECT_EQ(Hex(geschrieben), Hex(Gespeichert(1, *pQuelle, 0)));

    CRefPointer<CGOKreis> pGelesen = new CGOKreis;
    LoadBytes(geschrieben, [&](CArchive& ar) { pGelesen->Serialize(ar); });
    EXPECT_FALSE(pGelesen->GetKreis().IsVollkreis()) << "full flag 0 is an arc";
    // The angles and the radius are compared exactly, because a double goes through the record bit
    // by bit and must come back without any rounding.
    EXPECT_EQ(pGelesen->GetStartWinkel(), kPi / 2);
    EXPECT_EQ(pGelesen->GetOeffnung(), kPi / 2);
    EXPECT_EQ(pGelesen->GetRadius(), 3.0);
    EXPECT_EQ(pGelesen->GetKreis().GetMittelpunkt(), CPunkt(2.0, 1.0, 0.5));
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Tag, 7);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Stift, 3);

    CRefPointer<CGOKreis> pVoll = new CGOKreis;
    // The record is the same as for the arc except for its last field, so the full flag alone
    // decides between arc and circle. The radius must still be read.
    LoadBytes(Gespeichert(1, *pQuelle, 1), [&](CArchive& ar) { pVoll->Serialize(ar); });
    EXPECT_TRUE(pVoll->GetKreis().IsVollkreis());
    EXPECT_EQ(pVoll->GetRadius(), 3.0);

    // The neighbours on both sides of the valid version 1 are tried, so an older as well as a
    // newer number has to be refused.
    for (WORD wVersion : {0, 2})
    {
        CRefPointer<CGOKreis> pFalsch = new CGOKreis;
        EXPECT_EQ(
            LoadCause(Gespeichert(wVersion, *pQuelle, 0), [&](CArchive& ar) { pFalsch->Serialize(ar); }),
            CArchiveException::badSchema)
            << wVersion;
    }
    // Every proper beginning of the record is tried, from no byte up to one byte short. The
    // complete length is left out because it loads without an error.
    for (std::size_t nLaenge = 0; nLaenge < geschrieben.size(); ++nLaenge)
    {
        // The radius 2 differs from the stored 3, so a partial load would show. The radius comes
        // before the full flag in the record. When the cut falls into that flag, the 3 has already
        // been read, so Serialize has to collect all values first and take them over only at the
        // end.
        CRefPointer<CGOKreis> pTeil = new CGOKreis(0, 1, 1, CPunkt(5.0, 5.0, 0.0), 0.0, 1.0, 2.0);
        EXPECT_EQ(LoadCause(geschrieben.substr(0, nLaenge), [&](CArchive& ar) { pTeil->Serialize(ar); }),
                  CArchiveException::endOfFile)
            << nLaenge << " bytes";
        EXPECT_EQ(pTeil->GetRadius(), 2.0) << "a damaged record leaves the circle as it was";
    }
}

TEST(GOPunktTest, ASelectedMarkOfKind16IsDrawnAsKind15)
{
    // Records the symbol number that reaches the drawing call instead of drawing it, so the test
    // sees what Paint chose for each state of the mark.
    class CMarkenBereich : public CTestArbeitsBereich
    {
    public:
        void ZeichnePunkt(const CPunkt&, int nSymbol, CDC*, int, BOOL, COLORREF) override
        {
            m_Symbole.push_back(nSymbol);
        }
        std::vector<int> m_Symbole;
    } bereich;
    CDC bildschirm;
    ASSERT_TRUE(bildschirm.CreateCompatibleDC(nullptr));
    CRefPointer<CGOPunkt> pMarke =
        new CGOPunkt(1, CGOPunkt::kLayerNurBildschirm, new CObjPunkt(CPunkt(1, 2, 0)), 16);
    EXPECT_TRUE(pMarke->Paint(&bereich, &bildschirm, FALSE));
    // The same mark is painted before and after this bit is set, so the change from 16 to 15 comes
    // from the status and not from a changed kind.
    pMarke->SetStatusBit(CGraphObjDaten::GO_VORAUSGEWAEHLT);
    EXPECT_TRUE(pMarke->Paint(&bereich, &bildschirm, FALSE));
    EXPECT_EQ(bereich.m_Symbole, (std::vector<int>{16, 15}));
}

TEST(GOPunktTest, LiesInARectangleWithItsBordersAndCollectsItself)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CObjPunkt> pOrt = new CObjPunkt(CPunkt(100.0, 200.0, 0.0));
    CRefPointer<CGOPunkt> pMarke = new CGOPunkt(1, 1, pOrt, 4);
    // At 1:100 the point (100, 200) lies at (1, 2) on the sheet, which is exactly the upper corner
    // of this rectangle. The borders therefore belong to it, for both values of the last argument.
    const CRect2D rand(CPunkt2D(0.5, 1.0), CPunkt2D(1.0, 2.0));
    EXPECT_TRUE(pMarke->IstImRechteck(&bereich, &rand, FALSE)) << "(1, 2) on the sheet, on the border";
    EXPECT_TRUE(pMarke->IstImRechteck(&bereich, &rand, TRUE));
    const CRect2D daneben(CPunkt2D(1.1, 1.0), CPunkt2D(2.0, 2.0));
    EXPECT_FALSE(pMarke->IstImRechteck(&bereich, &daneben, FALSE));
    CRect2D rect;
    EXPECT_FALSE(pMarke->GetRect(&bereich, &rect));

    CGraphObjArray punkte;
    ASSERT_EQ(pMarke->SammlePunkte(&bereich, &punkte), 1);
    auto* pGesammelt = dynamic_cast<CGOPunkt*>(punkte.GetAt(0));
    ASSERT_NE(pGesammelt, nullptr);
    EXPECT_EQ(pGesammelt->GetPunkt(), pOrt) << "the same shared point";
    EXPECT_EQ(pGesammelt->GetArt(), CGOPunkt::kArtGesammelt);
    EXPECT_EQ(pGesammelt->GetMathSet(), static_cast<CPunkt*>(pOrt));

    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    pMarke->SetOwner(pOwner);
    // The sibling is expected to have 0x80 alone: the selection bit is dropped on the way while
    // the other bit is kept, so a copy of a selected mark does not start out selected.
    pMarke->SetStatus(0x80 | CGraphObjDaten::GO_AUSGEWAEHLT);
    CRefPointer<CGOPunkt> pGeschwister = new CGOPunkt(*pMarke, new CObjPunkt(CPunkt(5, 5, 0)));
    EXPECT_EQ(pGeschwister->GetOwner(), pOwner) << "a sibling takes owner, pen, layer and kind";
    EXPECT_EQ(pGeschwister->GetGraphObjDaten()->m_Stift, 1);
    EXPECT_EQ(pGeschwister->GetArt(), 4);
    EXPECT_EQ(pGeschwister->GetStatus(), 0x80u);
}
