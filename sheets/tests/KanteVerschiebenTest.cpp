// The edge shift: the long line and its parallels that follow the pointer and leave the window as
// they came, the axis distance to a reference plane with its start, and the height section that
// catches the pointer at the purlins' heights.
#include "sheets/tests/TestBlatt.h"

#include "model/computation/TeilungsPosition.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "platform/ui/WindowDC.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tools/WZKanteVerschieben.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <vector>

namespace kante_verschieben_test
{
// A shift whose reference plane runs across y through the origin.
class CAchsAbstand : public CWZKanteVerschieben
{
public:
    using CWZKanteVerschieben::CWZKanteVerschieben;

protected:
    // The normal along y and the origin make the distance to the plane equal the pointer's y, so
    // the expected status texts can be worked out by hand.
    BOOL GetBezugsEbene(CPunkt& richtung, CPunkt& bezugspunkt) const override
    {
        richtung = CPunkt(0, 1, 0);
        bezugspunkt = CPunkt(0, 0, 0);
        return TRUE;
    }
};

// Adds nothing to its base; it names the suite and serves as base for the height section fixture.
class SheetEdgeShift : public SheetToolTest
{
};

TEST_F(SheetEdgeShift, TheLineAndItsParallelsFollowThePointerAndLeaveNoTrace)
{
    const std::vector<double> versaetze{0.1, -0.1};
    // The line runs along x, so only the pointer's y moves it. The offsets are passed by address,
    // and their vector is declared before the tool so that it outlives the tool's reference here.
    CRefPointer<CWZKanteVerschieben> pTool =
        new CWZKanteVerschieben(33967, &Blatt(), m_pBereich, nullptr, CPunkt(1, 0, 0), &versaetze);
    ASSERT_EQ(pTool->Start(), 1);
    CClientDC dc(&Blatt());
    // Counts a pixel as drawn when it is anything but white, whatever colour the tool uses.
    const auto gesetzt = [&](POINT p) { return dc.GetPixel(p) != kWeiss; };
    pTool->OnMouseMove(0, ZuBlatt(3.0, 3.0), nullptr);
    // Horizontal across the whole window, which is far less than 200 drawing units wide.
    const POINT mitte = Pixel(3.0, 3.0);
    EXPECT_TRUE(gesetzt(POINT{0, mitte.y}) && gesetzt(POINT{CTestArbeitsBlatt::kPixelBreite - 1, mitte.y}));
    // With the pointer at y 3.0 the offsets 0.1 and -0.1 put the parallels at 3.1 and 2.9. The
    // blank pixel at 3.05 shows that they are separate lines and not a filled band.
    EXPECT_TRUE(gesetzt(Pixel(5.0, 3.1)) && gesetzt(Pixel(5.0, 2.9))) << "the parallels 0.1 off";
    EXPECT_FALSE(gesetzt(Pixel(5.0, 3.05)));
    pTool->OnMouseMove(0, ZuBlatt(3.0, 4.0), nullptr);
    // The pixel lies on the first line, so it turns white again only if the second move removes
    // the earlier drawing before or while making the new one.
    EXPECT_FALSE(gesetzt(mitte)) << "moved away";
    EXPECT_TRUE(gesetzt(Pixel(5.0, 4.0)));
    EXPECT_NEAR(pTool->GetModellPunkt().y, 4.0, 1e-9);
    EXPECT_EQ(pTool->GetModellPunkt().z, 0.0);
    EXPECT_EQ(pTool->OnEscape(), CWZBase::kFertig);
    Blatt().KillAlleWerkzeuge();
}

TEST_F(SheetEdgeShift, TheAxisDistanceAddsHalfTheWidthAndCountsFromTheFirstOne)
{
    CRefPointer<CAchsAbstand> pTool = new CAchsAbstand(33967, &Blatt(), m_pBereich, nullptr, CPunkt(1, 0, 0));
    // Half of 0.08 is 0.04, which turns the pointer's y of 1.0 into 1,0400 and 1.5 into 1,5400.
    pTool->SetBreite(0.08);
    pTool->SetAbstandZeigen(TRUE);
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition);
    pTool->SetBezugsPosition(pPosition);
    ASSERT_EQ(pTool->Start(), 1);
    pTool->OnMouseMove(0, ZuBlatt(3.0, 1.0), nullptr);
    EXPECT_EQ(Status(),
              CString("Distance (axis) to reference point:1,0400   Relative distance (axis):0,0000"));
    // The first move set the start at 1.04, so the relative distance is now 1.54 - 1.04 = 0.5.
    pTool->OnMouseMove(0, ZuBlatt(3.0, 1.5), nullptr);
    EXPECT_EQ(Status(),
              CString("Distance (axis) to reference point:1,5400   Relative distance (axis):0,5000"));
    Blatt().KillAlleWerkzeuge();
}

TEST_F(SheetEdgeShift, WithoutAReferencePositionTheDistancesStayAtZero)
{
    // The reference plane is still supplied, but no position is set. A distance measured from the
    // plane alone would read 1,0000 at this pointer.
    CRefPointer<CAchsAbstand> pTool = new CAchsAbstand(33967, &Blatt(), m_pBereich, nullptr, CPunkt(1, 0, 0));
    pTool->SetAbstandZeigen(TRUE);
    ASSERT_EQ(pTool->Start(), 1);
    pTool->OnMouseMove(0, ZuBlatt(3.0, 1.0), nullptr);
    EXPECT_EQ(Status(),
              CString("Distance (axis) to reference point:0,0000   Relative distance (axis):0,0000"));
    Blatt().KillAlleWerkzeuge();
}

TEST_F(SheetEdgeShift, TheClickGivesTheLastMovesPointAndEnds)
{
    CRefPointer<CWZKanteVerschieben> pTool =
        new CWZKanteVerschieben(33967, &Blatt(), m_pBereich, nullptr, CPunkt(0, 1, 0));
    ASSERT_EQ(pTool->Start(), 1);
    pTool->OnMouseMove(0, ZuBlatt(2.0, 3.0), nullptr);
    const CPunkt ort = pTool->GetModellPunkt();
    // The click lands half a unit to the right of the last move. A tool that took its point from
    // the click would end at x 2.5 instead of 2.0.
    const POINT klick = Pixel(2.5, 3.0);
    EXPECT_EQ(pTool->OnLButtonDown(MK_LBUTTON, klick.x, klick.y), CWZBase::kFertig);
    EXPECT_EQ(pTool->GetModellPunkt(), ort);
    EXPECT_NEAR(ort.x, 2.0, 1e-9);
}

// With a project store holding purlins and other members.
class SheetHeightSection : public SheetEdgeShift
{
protected:
    // A member of the kind the user sees.
    class CArtHolz : public CHolz
    {
    public:
        explicit CArtHolz(UINT nArt) : m_nArt(nArt) {}
        UINT GetBenutzerBezeichnung() const override { return m_nArt; }
        UINT m_nArt;
    };

    void Holz(UINT nArt, const Box& box)
    {
        // The box gives the member its extent and the new object its kind. Adding it to the
        // database is what lets a tool created later find it; the vector keeps a reference for the
        // length of the test.
        CRefPointer<CHolz> pHolz = Balken("", box, 0, new CArtHolz(nArt));
        pHolz->AddToDataBase(TRUE);
        m_Hoelzer.push_back(pHolz);
    }

    // Made before the members and gone after them: the store is emptied once they let go.
    ScratchProjectStore m_Speicher;
    // Must stay declared below the store: members are destroyed in reverse order, so these
    // references go first.
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

TEST_F(SheetHeightSection, ThePointerIsCaughtAtAPurlinHeightCloserThanAFifth)
{
    // Both members must exist before the tool is constructed, as its heights are checked straight
    // afterwards. Only the first kind counts as a purlin and gives the heights 2.0 and 2.2; the
    // second must be ignored.
    Holz(40006, {0, 2.0, 0, 4, 2.2, 0.2});
    Holz(1209, {0, 3.0, 0, 4, 3.2, 0.2});
    CRefPointer<CWZHoehenschnittHoehe> pTool = new CWZHoehenschnittHoehe(
        IDS_BENUTZERDECKE_HOEHE_ANGEBEN, &Blatt(), m_pBereich, nullptr, CPunkt(1, 0, 0));
    EXPECT_EQ(pTool->GetHoehen().size(), 2u) << "the two corners of the one purlin";
    ASSERT_EQ(pTool->StarteHoehenwahl(), 1);
    EXPECT_EQ(Status(), CString("Please enter approximate height of user floor by mouse."));
    struct Fall
    {
        double y;
        double dErwartet;
    };
    // 2.35 and 1.85 are 0.15 from a height and are caught. 2.45 is 0.25 from 2.2 and stays. 3.05
    // is only 0.05 from the other member's edge at 3.0, yet stays because that member is no
    // purlin.
    for (const Fall& f : {Fall{2.35, 2.2}, Fall{1.85, 2.0}, Fall{2.45, 2.45}, Fall{3.05, 3.05}})
    {
        pTool->OnMouseMove(0, ZuBlatt(1.0, f.y), nullptr);
        EXPECT_NEAR(pTool->GetModellPunkt().y, f.dErwartet, 1e-9) << f.y;
    }
    Blatt().KillAlleWerkzeuge();
}

TEST_F(SheetHeightSection, WithoutPurlinsTheLineFollowsThePointer)
{
    CRefPointer<CWZHoehenschnittHoehe> pTool = new CWZHoehenschnittHoehe(
        IDS_BENUTZERDECKE_HOEHE_ANGEBEN, &Blatt(), m_pBereich, nullptr, CPunkt(1, 0, 0));
    EXPECT_TRUE(pTool->GetHoehen().empty());
    ASSERT_EQ(pTool->StarteHoehenwahl(), 1);
    // With the purlin of the test above, 2.05 would have been pulled to 2.0.
    pTool->OnMouseMove(0, ZuBlatt(1.0, 2.05), nullptr);
    EXPECT_NEAR(pTool->GetModellPunkt().y, 2.05, 1e-9);
    Blatt().KillAlleWerkzeuge();
}
} // namespace kante_verschieben_test
