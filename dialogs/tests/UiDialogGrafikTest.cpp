// The graphic preview of dialogs: the objects fitted into the control with margins of 7.5 % and
// equal scales, a degenerate drawing keeping the fit it had, and the drawing itself with its pens
// and caption.
#include "dialogs/graphics/DialogGrafik.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "graphics/pens/PenTable.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace
{
constexpr int IDC_PREVIEW = 1050;

SPreviewObject Edge(double x0, double y0, double x1, double y1, int nPen)
{
    return {new CObjKante(CPunkt(x0, y0, 0.0), CPunkt(x1, y1, 0.0)), nullptr, nPen};
}

// Pen 1 red, every other pen black.
class CRedPen : public CStiftTabelle
{
public:
    CRedPen()
    {
        LoadStifte(false, {});
        for (int nPen = 0; nPen < kCount; ++nPen)
            GetStiftDaten(nPen).Farbe = nPen == 1 ? RGB(255, 0, 0) : RGB(0, 0, 0);
        m_pVorher = Install(this);
    }
    ~CRedPen() { Install(m_pVorher); }

private:
    CStiftTabelle* m_pVorher;
};
} // namespace

TEST(DialogGrafikTest, ASquareFillsTheHeightCentred)
{
    CDialogGrafik preview(IDC_PREVIEW);
    for (const auto& [x0, y0, x1, y1] : {std::array{0.0, 0.0, 1.0, 0.0}, std::array{1.0, 0.0, 1.0, 1.0},
                                         std::array{1.0, 1.0, 0.0, 1.0}, std::array{0.0, 1.0, 0.0, 0.0}})
        preview.m_Objekte.push_back(Edge(x0, y0, x1, y1, 0));
    preview.FitInto(CRect(0, 0, 200, 100));
    // The box with its margins is 1.15 high and fills the 100 pixels; x grows to stay square.
    const POINT bottomLeft = preview.MapPoint(CPunkt(0.0, 0.0, 0.0));
    const POINT topRight = preview.MapPoint(CPunkt(1.0, 1.0, 0.0));
    EXPECT_EQ(bottomLeft.x, 56);
    EXPECT_EQ(bottomLeft.y, 93);
    EXPECT_EQ(topRight.x, 143);
    EXPECT_EQ(topRight.y, 6);
    EXPECT_EQ(bottomLeft.x + topRight.x, 199);                       // centred
    EXPECT_EQ(topRight.x - bottomLeft.x, bottomLeft.y - topRight.y); // equal scales

    // A face's edges count as well.
    CDialogGrafik face(IDC_PREVIEW);
    const CPunkt corners[] = {CPunkt(0.0, 0.0, 0.0), CPunkt(1.0, 0.0, 0.0), CPunkt(1.0, 1.0, 0.0),
                              CPunkt(0.0, 1.0, 0.0)};
    CRefPointer<CFlaeche> pArea = new CFlaeche;
    ASSERT_TRUE(pArea->SetPunkteArray(corners, 4, true, true, 0));
    face.m_Objekte.push_back({nullptr, pArea, 0});
    face.FitInto(CRect(0, 0, 200, 100));
    EXPECT_EQ(face.MapPoint(CPunkt(1.0, 1.0, 0.0)).x, 143);
}

TEST(DialogGrafikTest, DegenerateDrawingsKeepTheFitTheyHad)
{
    CDialogGrafik preview(IDC_PREVIEW);
    preview.m_Objekte.push_back(Edge(0.0, 0.0, 2.0, 1.0, 0));
    preview.FitInto(CRect(0, 0, 100, 100));
    const POINT fitted = preview.MapPoint(CPunkt(2.0, 1.0, 0.0));

    preview.m_Objekte = {Edge(5.0, 5.0, 5.0, 5.0, 0)}; // one point
    preview.FitInto(CRect(0, 0, 100, 100));
    EXPECT_EQ(preview.MapPoint(CPunkt(2.0, 1.0, 0.0)).x, fitted.x);
    preview.m_Objekte = {Edge(0.0, 0.0, 2.0, 1.0, 0)};
    preview.FitInto(CRect(0, 0, 0, 100)); // a control without area
    EXPECT_EQ(preview.MapPoint(CPunkt(2.0, 1.0, 0.0)).y, fitted.y);
    preview.Clear();
    EXPECT_TRUE(preview.m_Objekte.empty());
}

class UiDialogGrafik : public UiTest
{
};

TEST_F(UiDialogGrafik, DrawsWithThePensOfItsObjects)
{
    CRedPen pens;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        DialogOf("Preview", 140, 90, {DialogItem("Static", "", IDC_PREVIEW, SS_BLACKFRAME, 7, 7, 126, 76)})));
    CDialogGrafik preview(IDC_PREVIEW);
    preview.m_Objekte = {Edge(0.0, 0.0, 4.0, 0.0, 1), Edge(4.0, 0.0, 2.0, 2.0, 0),
                         Edge(2.0, 2.0, 0.0, 0.0, 1)};
    preview.SetCaption("Strebe", RGB(0, 0, 255));
    preview.Paint(&dialog);
    preview.Paint(nullptr); // nothing to draw into
    CDialogGrafik missing(4711);
    missing.Paint(&dialog);
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "ui-preview.png"));
    dialog.DestroyWindow();
}
