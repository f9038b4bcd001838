// Snapping: what each mode answers near and far from points, edges, circles and the grid, with
// the tolerance of 20 pixels measured on the screen.
#include "sheets/tests/TestBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/circles/Kreis2D.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOKreis.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tools/Magnet.h"
#include "sheets/tools/WZGOAuswahlBase.h"

namespace magnet_test
{
// A page at 1:50: one sheet millimetre (two pixels) is 0.05 drawing units, 20 pixels are 0.5.
class SheetMagnet : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_PICKBAR);
        pBereich->SetMassstab(50.0);
        pBereich->SetZeichnung(&m_Zeichnung);
        pBereich->SetAktiv(TRUE);
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
    }
    CPunkt2D Blatt(double x, double y) const { return m_pBereich->WeltZuBlatt(CPunkt2D(x, y)); }
    using SheetTest::Blatt;
    CRefPointer<CMagnet> Magnet(int nOptionen = 0) { return CRefPointer<CMagnet>(new CMagnet(m_pBereich, nOptionen)); }
    // The result of the mode at the drawing point, and the snapped point in drawing coordinates.
    int Fange(CMagnet& magnet, int nModus, double x, double y, CPunkt2D* pWelt = nullptr)
    {
        CPunkt2D punkt;
        const int n = magnet.Fange(nModus, Blatt(x, y), punkt, m_Kante, m_Kreis);
        if (pWelt)
            *pWelt = m_pBereich->BlattZuWelt(punkt);
        return n;
    }

    CArbeitsZeichnung m_Zeichnung;
    CArbeitsBereich* m_pBereich = nullptr;
    CKante2D m_Kante;
    CKreis2D m_Kreis;
};

TEST_F(SheetMagnet, APointSnapsWithinTwentyPixelsAndOtherwiseTheOptionDecides)
{
    for (const int nOptionen : {0, CMagnet::kFreierPunkt})
    {
        CRefPointer<CMagnet> magnet = Magnet(nOptionen);
        const CRefPointer<CObjPunkt> punkt(new CObjPunkt(CPunkt(2.0, 2.0, 0.0)));
        magnet->AddPunkt(punkt);
        CPunkt2D welt;
        EXPECT_EQ(Fange(*magnet, 2, 2.3, 2.0, &welt), CMagnet::kPunkt);
        EXPECT_NEAR(welt.x, 2.0, 1e-9);
        EXPECT_EQ(Fange(*magnet, 2, 2.7, 2.0, &welt), nOptionen ? CMagnet::kFrei : CMagnet::kNichts);
        EXPECT_NEAR(welt.x, 2.7, 1e-9) << "the cursor point comes back";
        EXPECT_EQ(Fange(*magnet, 8, 2.0, 2.0), CMagnet::kNichts) << "mode 8 never snaps";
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
    EXPECT_EQ(Fange(*magnet, 3, 4.0, 0.25, &fuss), CMagnet::kLot) << "t = 1";
    EXPECT_NEAR(fuss.x, 4.0, 1e-9);
    EXPECT_EQ(Fange(*magnet, 3, 4.1, 0.25), CMagnet::kNichts) << "t > 1";
    EXPECT_EQ(Fange(*magnet, 3, 2.0, 0.6), CMagnet::kNichts) << "beyond 20 pixels";

    EXPECT_EQ(Fange(*magnet, 5, 2.2, 0.1, &fuss), CMagnet::kPunkt) << "the middle";
    EXPECT_NEAR(fuss.x, 2.0, 1e-9);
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
    EXPECT_EQ(Fange(*magnet, 7, 2.0, 2.0), CMagnet::kKante);
    EXPECT_EQ(Fange(*magnet, 12, 2.0, 2.0), CMagnet::kKreis);
    EXPECT_NEAR(m_Kreis.GetRadius(), m_pBereich->WeltZuBlattLaenge(1.0), 1e-12);
    // Near the circle's line below, far from the edge.
    EXPECT_EQ(Fange(*magnet, 7, 2.0, 1.05), CMagnet::kKreis);
}

TEST_F(SheetMagnet, TheGridRoundsToTheNearestLineAndHalfWayUp)
{
    ScratchFolder ordner;
    CGlobalSettings einstellungen(ordner / "TAMROL.INI");
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen);
    for (const char* pSchluessel : {"RasterStepX", "RasterStepY"})
        SetSettingString(pSchluessel, "0.25");
    SetSettingString("OriginX", "0");
    SetSettingString("OriginY", "0");
    CRefPointer<CMagnet> magnet = Magnet();
    CPunkt2D g;
    EXPECT_EQ(Fange(*magnet, 4, 0.125, 0.3, &g), CMagnet::kPunkt);
    EXPECT_NEAR(g.x, 0.25, 1e-9);
    EXPECT_NEAR(g.y, 0.25, 1e-9);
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
    EXPECT_EQ(Fange(*pick->GetMagnet(), 3, 1.0, 2.2, &welt), CMagnet::kLot);
    EXPECT_NEAR(welt.y, 2.0, 1e-9);
    EXPECT_EQ(Fange(*pick->GetMagnet(), 2, 0.1, 0.1, &welt), CMagnet::kPunkt);
    EXPECT_NEAR(welt.x, 0.0, 1e-9);

    m_pBereich->ClearFlags(CArbeitsBereich::BEREICH_PICKBAR);
    pick->InitMagnet(FALSE, 0);
    EXPECT_EQ(Fange(*pick->GetMagnet(), 3, 1.0, 2.2), CMagnet::kNichts) << "the area's objects may not be picked";
}
} // namespace magnet_test
