// Snapping: what each mode answers near and far from points, edges, circles and the grid, with
// the tolerance of 20 pixels measured on the screen; the point pick constructing an intersection.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis2D.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tools/Magnet.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

#include <optional>

namespace magnet_test
{
// A page at 1:50: one sheet millimetre (two pixels) is 0.05 drawing units, 20 pixels are 0.5.
class SheetMagnet : public SheetDrawingTest<CArbeitsZeichnung>
{
protected:
    // Converts a drawing point to the sheet point a mouse position is given in. This overload
    // hides the inherited Blatt() without arguments, which the using line brings back.
    CPunkt2D Blatt(double x, double y) const { return m_pBereich->WeltZuBlatt(CPunkt2D(x, y)); }
    using SheetTest::Blatt;
    CRefPointer<CMagnet> Magnet(int nOptionen = 0) { return CRefPointer<CMagnet>(new CMagnet(m_pBereich, nOptionen)); }
    // The result of the mode at the drawing point, and the snapped point in drawing coordinates.
    int Fange(CMagnet& magnet, int nModus, double x, double y, CPunkt2D* pWelt = nullptr)
    {
        CPunkt2D punkt;
        // The magnet works in sheet coordinates both ways. Edge and circle go to the members,
        // where a test can look at them after the call; the circle's radius too is a sheet length.
        const int n = magnet.Fange(nModus, Blatt(x, y), punkt, m_Kante, m_Kreis);
        if (pWelt)
            *pWelt = m_pBereich->BlattZuWelt(punkt);
        return n;
    }

    // Written by Fange and of use only after a call that answered an edge; m_Kreis likewise for a
    // circle.
    CKante2D m_Kante;
    CKreis2D m_Kreis;
};

TEST_F(SheetMagnet, APointSnapsWithinTwentyPixelsAndOtherwiseTheOptionDecides)
{
    // Runs the same checks without and with the free point option; it alters the answer for the
    // miss at 2.7 and none of the others.
    for (const int nOptionen : {0, CMagnet::kFreierPunkt})
    {
        CRefPointer<CMagnet> magnet = Magnet(nOptionen);
        const CRefPointer<CObjPunkt> punkt(new CObjPunkt(CPunkt(2.0, 2.0, 0.0)));
        magnet->AddPunkt(punkt);
        CPunkt2D welt;
        // 0.3 units from the point are 12 pixels, inside the 20; the 0.7 units of the next try are
        // 28 and outside.
        EXPECT_EQ(Fange(*magnet, 2, 2.3, 2.0, &welt), CMagnet::kPunkt);
        EXPECT_NEAR(welt.x, 2.0, 1e-9);
        EXPECT_EQ(Fange(*magnet, 2, 2.7, 2.0, &welt), nOptionen ? CMagnet::kFrei : CMagnet::kNichts);
        EXPECT_NEAR(welt.x, 2.7, 1e-9) << "the cursor point comes back";
        // The cursor lies exactly on the point, so distance cannot be the reason for the answer.
        EXPECT_EQ(Fange(*magnet, 8, 2.0, 2.0), CMagnet::kNichts) << "mode 8 never snaps";
        // Mode 1 takes the cursor as a free point even without the option.
        EXPECT_EQ(Fange(*magnet, 1, 9.0, 9.0), CMagnet::kFrei);
    }
}

TEST_F(SheetMagnet, TheFootIsTakenOnTheEdgeItsEndIncludedButNotBeyond)
{
    CRefPointer<CMagnet> magnet = Magnet();
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(0.0, 0.0, 0.0), CPunkt(4.0, 0.0, 0.0)));
    magnet->AddKante(kante);
    CPunkt2D fuss;
    EXPECT_EQ(Fange(*magnet, 3, 1.0, 0.25, &fuss), CMagnet::kLot);
    EXPECT_NEAR(fuss.x, 1.0, 1e-9);
    EXPECT_NEAR(fuss.y, 0.0, 1e-9);
    // The foot's parameter is t = x / 4 on this edge. At x = 4.0 it is exactly 1 and still counts.
    EXPECT_EQ(Fange(*magnet, 3, 4.0, 0.25, &fuss), CMagnet::kLot) << "t = 1";
    EXPECT_NEAR(fuss.x, 4.0, 1e-9);
    // t = 4.1 / 4 = 1.025. The edge's end is only about 0.27 units or 11 pixels away, so it is the
    // parameter and not the distance that refuses the foot.
    EXPECT_EQ(Fange(*magnet, 3, 4.1, 0.25), CMagnet::kNichts) << "t > 1";
    // 0.6 units are 24 pixels, though the foot itself would lie in the middle of the edge.
    EXPECT_EQ(Fange(*magnet, 3, 2.0, 0.6), CMagnet::kNichts) << "beyond 20 pixels";

    EXPECT_EQ(Fange(*magnet, 5, 2.2, 0.1, &fuss), CMagnet::kPunkt) << "the middle";
    EXPECT_NEAR(fuss.x, 2.0, 1e-9);
    // Mode 6 answers the edge itself rather than a point on it.
    EXPECT_EQ(Fange(*magnet, 6, 3.0, 0.3), CMagnet::kKante);
}

TEST_F(SheetMagnet, OnATieTheEdgeWinsOverTheCircleAndACloserCircleOverTheEdge)
{
    CRefPointer<CMagnet> magnet = Magnet();
    // The cursor on the circle's centre, which the edge runs through: both lie at distance 0.
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(0.0, 2.0, 0.0), CPunkt(4.0, 2.0, 0.0)));
    CKreis vollkreis;
    vollkreis.SetzeKreis(CPunkt(2.0, 2.0, 0.0), 1.0);
    const CRefPointer<CGOKreis> kreis(new CGOKreis(0, 0, 0, vollkreis));
    magnet->AddKante(kante);
    magnet->AddKreis(kreis);
    // Both are at distance 0, the circle by its centre, and mode 7 settles the tie for the edge.
    // Mode 12 answers the circle at the same spot.
    EXPECT_EQ(Fange(*magnet, 7, 2.0, 2.0), CMagnet::kKante);
    EXPECT_EQ(Fange(*magnet, 12, 2.0, 2.0), CMagnet::kKreis);
    // The circle comes back in sheet measure: radius 1.0 at 1:50 is 20 mm on the page.
    EXPECT_NEAR(m_Kreis.GetRadius(), m_pBereich->WeltZuBlattLaenge(1.0), 1e-12);
    // Near the circle's line below, far from the edge.
    EXPECT_EQ(Fange(*magnet, 7, 2.0, 1.05), CMagnet::kKreis);
}

TEST_F(SheetMagnet, TheGridRoundsToTheNearestLineAndHalfWayUp)
{
    ScratchFolder ordner;
    CGlobalSettings einstellungen(ordner / "TAMROL.INI");
    // Declared after the settings and the folder, so the installation ends before the settings it
    // points to are gone.
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen);
    for (const char* pSchluessel : {"RasterStepX", "RasterStepY"})
        SetSettingString(pSchluessel, "0.25");
    SetSettingString("OriginX", "0");
    SetSettingString("OriginY", "0");
    CRefPointer<CMagnet> magnet = Magnet();
    CPunkt2D g;
    // 0.125 / 0.25 is exactly half a step and goes up to 0.25; 0.3 / 0.25 = 1.2 goes down to one
    // step.
    EXPECT_EQ(Fange(*magnet, 4, 0.125, 0.3, &g), CMagnet::kPunkt);
    EXPECT_NEAR(g.x, 0.25, 1e-9);
    EXPECT_NEAR(g.y, 0.25, 1e-9);
    // -0.3 / 0.25 = -1.2 must round to -1. Adding a half and cutting towards zero would turn -0.7
    // into 0, so the rounding has to go down to the next whole number on the negative side as
    // well.
    EXPECT_EQ(Fange(*magnet, 4, -0.3, 0.1, &g), CMagnet::kPunkt);
    EXPECT_NEAR(g.x, -0.25, 1e-9);
    EXPECT_NEAR(g.y, 0.0, 1e-9);
}
TEST_F(SheetMagnet, APointModePickSnapsToTheEdgesOfTheSheetsPickableAreasAndTheOrigin)
{
    // A face of the drawing, its lower side on y = 2.
    CPunkt ecken[] = {CPunkt(0, 2, 0), CPunkt(4, 2, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)};
    CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
    auto* pFlaeche = new CGOFlaeche(0, 0, zeiger, 4);
    pFlaeche->SetUmriss(TRUE);
    m_Zeichnung.GetGOListe().Add(pFlaeche);
    const CRefPointer<CWZGOAuswahlBase> pick(
        new CWZGOAuswahlBase(50, &Blatt(), m_pBereich, nullptr, CWZGOAuswahlBase::kPunktModus, 0));
    pick->InitMagnet(TRUE, 0);
    ASSERT_NE(pick->GetMagnet(), nullptr);
    CPunkt2D welt;
    // The cursor is 0.2 units or 8 pixels above the face's lower side, and the foot falls on y =
    // 2.
    EXPECT_EQ(Fange(*pick->GetMagnet(), 3, 1.0, 2.2, &welt), CMagnet::kLot);
    EXPECT_NEAR(welt.y, 2.0, 1e-9);
    // The nearest corner of the face, (0, 2), is about 1.9 units or 76 pixels away, so the point
    // caught can only be the origin.
    EXPECT_EQ(Fange(*pick->GetMagnet(), 2, 0.1, 0.1, &welt), CMagnet::kPunkt);
    EXPECT_NEAR(welt.x, 0.0, 1e-9);

    // The magnet is set up anew after the flag is cleared, and the same cursor that found the
    // lower side before now finds nothing.
    m_pBereich->ClearFlags(CArbeitsBereich::BEREICH_PICKBAR);
    pick->InitMagnet(FALSE, 0);
    EXPECT_EQ(Fange(*pick->GetMagnet(), 3, 1.0, 2.2), CMagnet::kNichts) << "the area's objects may not be picked";
}
class CEndeCallback : public CWZCallback
{
public:
    void TCB_OnEnd(const CWZBase&) override { ++nEnden; }
    int nEnden = 0;
};

// The two clicks of an intersection in catch mode 7 over the outline of the square 0..4 x 2..6.
class SheetIntersection : public SheetMagnet
{
protected:
    void SetUp() override
    {
        SheetMagnet::SetUp();
        // A skipped base set-up leaves no sheet to work on; m_pPick then stays null, which
        // TearDown asks for.
        if (IsSkipped())
            return;
        CPunkt ecken[] = {CPunkt(0, 2, 0), CPunkt(4, 2, 0), CPunkt(4, 6, 0), CPunkt(0, 6, 0)};
        CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
        auto* pFlaeche = new CGOFlaeche(0, 0, zeiger, 4);
        pFlaeche->SetUmriss(TRUE);
        m_Zeichnung.GetGOListe().Add(pFlaeche);
        // The catch mode belongs to the area, not to the tool, and is set before the tool starts.
        m_pBereich->SetFangModus(CWZPunktAuswahlBase::kSchnittpunkt);
        m_pPick = new CWZPunktAuswahlBase(60, &Blatt(), m_pBereich, &m_Callback, 0, CWZGOAuswahlBase::kPunktModus, 1,
                                          CWZPunktAuswahlBase::kLinie, nullptr, nullptr, 0);
        ASSERT_EQ(m_pPick->Start(), 1);
    }
    void TearDown() override
    {
        // The tool goes before the base takes the sheet down. The pointer is null after a skipped
        // set-up or when a test has already killed the tool itself.
        if (m_pPick)
            Blatt().KillTool(m_pPick);
        SheetMagnet::TearDown();
    }
    // The mouse rests at the drawing point, then clicks there.
    void Ruhe(double x, double y)
    {
        m_pPick->OnMouseMove(0, Blatt(x, y), nullptr);
        // What lies under the cursor is worked out when the hover timer fires. The test fires it
        // by hand, so it needs no waiting and does not depend on the machine's speed.
        m_pPick->OnTimer(CWZBase::kHoverTimer);
    }
    int Klick(double x, double y)
    {
        Ruhe(x, y);
        return m_pPick->SelectCurrent(nullptr, 0);
    }
    // The model point of the hovered point graphic, if there is one.
    std::optional<CPunkt> Angebot() const
    {
        // The hovered graphic may be an edge or missing altogether. The cast gives null in both
        // cases, and the answer is then empty.
        const auto* pPunkt = dynamic_cast<const CGOPunkt*>(m_pPick->GetHover());
        return pPunkt ? std::optional<CPunkt>(*pPunkt->GetPunkt()) : std::nullopt;
    }

    CEndeCallback m_Callback;
    CWZPunktAuswahlBase* m_pPick = nullptr;
};

TEST_F(SheetIntersection, TheSecondEdgeOffersTheCrossingAndTheSecondClickPicksIt)
{
    // 0.1 units or 4 pixels above the lower side. The click is handled but does not finish the
    // pick, as the second edge is still to come.
    EXPECT_EQ(Klick(2.0, 2.1), CWZBase::kBehandelt);
    ASSERT_NE(m_pPick->GetErstesObjekt(), nullptr) << "the first click fixes the lower side";
    // Rests beside the right side, x = 4. Its line meets the lower side's y = 2 at (4, 2), two
    // units or 80 pixels from the cursor: the crossing is offered for the edge pointed at, however
    // far away it lies.
    Ruhe(4.1, 4.0);
    ASSERT_TRUE(Angebot());
    EXPECT_NEAR(Angebot()->x, 4.0, 1e-9);
    EXPECT_NEAR(Angebot()->y, 2.0, 1e-9);
    EXPECT_EQ(m_pPick->SelectCurrent(nullptr, 0), CWZBase::kFertig);
    EXPECT_EQ(m_Callback.nEnden, 1);
    // The selection holds the constructed point alone, not the two edges that led to it.
    ASSERT_EQ(m_pPick->GetAuswahl().GetSize(), 1);
    const CPunkt* pGewaehlt = static_cast<CGOPunkt*>(m_pPick->GetAuswahl().GetAt(0))->GetPunkt();
    EXPECT_NEAR(pGewaehlt->x, 4.0, 1e-9);
    EXPECT_NEAR(pGewaehlt->y, 2.0, 1e-9);
}

TEST_F(SheetIntersection, AParallelEdgeOffersNothingAndAClickThenPicksNothing)
{
    Klick(2.0, 2.1);
    Ruhe(4.1, 4.0);
    ASSERT_TRUE(Angebot());
    // Over the upper side, parallel to the first: the crossing offered before is gone.
    Ruhe(2.0, 5.9);
    // The edge itself is still found, so the missing offer comes from the two sides being parallel
    // and not from an empty spot under the cursor.
    EXPECT_NE(m_pPick->GetObjektUnterCursor(), nullptr);
    EXPECT_FALSE(Angebot());
    // The click is taken but the pick stays open, with nothing selected.
    EXPECT_EQ(m_pPick->SelectCurrent(nullptr, 0), CWZBase::kBehandelt);
    EXPECT_EQ(m_pPick->GetAuswahl().GetSize(), 0);
}

TEST_F(SheetIntersection, ChangingTheCatchModeBetweenTheClicksDropsTheFirstEdge)
{
    Klick(2.0, 2.1);
    ASSERT_NE(m_pPick->GetErstesObjekt(), nullptr);
    m_pBereich->SetFangModus(2);
    // The rest in mode 2 lets the tool meet the changed mode. Going back to the intersection mode
    // afterwards does not bring the first edge back.
    Ruhe(4.1, 4.0);
    m_pBereich->SetFangModus(CWZPunktAuswahlBase::kSchnittpunkt);
    Ruhe(4.1, 4.0);
    EXPECT_EQ(m_pPick->GetErstesObjekt(), nullptr);
    EXPECT_FALSE(Angebot()) << "the right side is only the first object of a new construction";
}
TEST_F(SheetIntersection, TheSheetsEdgePickOffersTheVisibleEdgesOfItsPickableAreas)
{
    Blatt().KillTool(m_pPick);
    // Cleared so that TearDown does not kill the same tool a second time.
    m_pPick = nullptr;
    CEndeCallback callback;
    Blatt().StartKantenWahl(61, 1, 0, &callback);
    auto* pKanten = dynamic_cast<CWZGOAuswahlBase*>(Blatt().GetAktuellesWerkzeug());
    ASSERT_NE(pKanten, nullptr);
    EXPECT_EQ(pKanten->GetGraphObjAnzahl(), 4) << "the square's four sides";
    pKanten->OnMouseMove(0, Blatt(2.0, 2.1), nullptr);
    pKanten->OnTimer(CWZBase::kHoverTimer);
    // One edge was asked for, so a single click finishes this pick, unlike the two of an
    // intersection.
    EXPECT_EQ(pKanten->SelectCurrent(nullptr, 0), CWZBase::kFertig);
    EXPECT_EQ(callback.nEnden, 1);
    // The tool was given the local callback, so it is ended before that goes out of scope.
    Blatt().KillTool(pKanten);
}
} // namespace magnet_test
