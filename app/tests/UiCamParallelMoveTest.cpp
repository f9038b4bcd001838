// Move, parallel in the running program: a joist along x beside the computed house and one lying
// across it, whose end edge at y 1 runs along the first. Edit > 3D - CAM, the joist clicked and Enter,
// then the line placed on that end edge: the dialog shows the joist's distance from the line, and
// OK with it as shown moves the joist across so that its side lies on the line; the sheet shows it
// there, the command starts again, and the project saved and opened again holds the move. Cancel
// moves nothing, and a distance of 0 leaves the joist where it is.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/KreuzendeBalkenTest.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/ParallelVerschieben.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace cam_parallel_move_test
{
// The end edge of the crossing joist, which runs along the first joist.
const CPunkt kBezugskante(14.55, 1.0, 0.0);
// More than a pixel of the sheet's view, in metres.
constexpr double kPixel = 0.03;

class UiCamParallelMove : public KreuzendeBalkenTest
{
protected:
    // Move, parallel on the joist, the line placed on the reference edge, and the distance dialog
    // answered by antwort (which sees the distance shown). Whether the dialog came.
    bool Verschiebe(const std::function<void(CWnd&)>& antwort)
    {
        Menu(ID_HE_PARALLEL);
        EXPECT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, IDS_HE_PARALLEL_WAHL));
        erstes_haus::Klicke(*m_pBlatt, CPunkt(13.0, 0.05, 0.0));
        EXPECT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, IDS_HE_PARALLEL_WAHL)) << "members are picked until Enter";
        erstes_haus::Taste(*m_pBlatt, VK_RETURN);
        EXPECT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, IDS_HE_PARALLEL_KANTE)) << "the line to the edge";
        // The line follows the pointer to the edge; the click there places it.
        return erstes_haus::KlickeMitAbstandsDialog(*m_pBlatt, kBezugskante,
                                                    [&](CWnd& wnd, const CString& gezeigt)
                                                    {
                                                        m_Gezeigt = gezeigt;
                                                        antwort(wnd);
                                                    });
    }
    // The least and greatest y of the joist's body.
    std::pair<double, double> AusdehnungY() const
    {
        CPunkt minimum, maximum;
        m_pLaengs->GetKoerper()->HuellKoerper(minimum, maximum, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        return {minimum.y, maximum.y};
    }
    // The move the joist holds; null unless it holds that one alone.
    CParallel_verschieben* Verschiebung() const { return EinzigeBearbeitung<CParallel_verschieben>(); }

    CString m_Gezeigt;
};

TEST_F(UiCamParallelMove, OkWithTheDistanceShownMovesTheJoistOntoTheReferenceEdge)
{
    KreuzendeBalken();
    ASSERT_FALSE(HasFatalFailure());
    const CPunkt vorher(13.0, 0.05, 0.0), nachher(13.0, 1.05, 0.0);
    ASSERT_TRUE(cam_schritte::ZeigtHintergrund(*m_pBlatt, nachher, "ui-cam-parallel-vorher.bmp"));

    ASSERT_TRUE(Verschiebe([](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDOK); }));
    // The line stands where the pointer is, to the pixel: about 1 m from the joist's side, across the
    // view, which way round depends on the view.
    std::string gezeigt(static_cast<const char*>(m_Gezeigt));
    std::ranges::replace(gezeigt, ',', '.');
    const double dGezeigt = std::fabs(std::stod(gezeigt));
    EXPECT_NEAR(dGezeigt, 1.0, kPixel) << gezeigt;
    ASSERT_NE(Verschiebung(), nullptr);
    const CPunkt& v = Verschiebung()->GetVerschiebeVektor();
    EXPECT_NEAR((v - CPunkt(0, dGezeigt, 0)).Betrag(), 0.0, 1e-4) << "across the joist by the distance shown";
    EXPECT_NEAR(AusdehnungY().first, dGezeigt, 1e-4) << "the side on the line";
    EXPECT_NEAR(AusdehnungY().second - AusdehnungY().first, 0.1, 1e-9) << "the shape kept";
    EXPECT_NEAR(cam_schritte::AusdehnungX(*m_pLaengs).first, 12.0, 1e-9) << "along the edge it stays";
    EXPECT_TRUE(cam_schritte::ZeigtHintergrund(*m_pBlatt, vorher, "ui-cam-parallel-nachher.bmp"));
    EXPECT_FALSE(cam_schritte::ZeigtHintergrund(*m_pBlatt, nachher, "ui-cam-parallel-nachher.bmp"))
        << "the sheet shows the joist where it moved";
    EXPECT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, IDS_HE_PARALLEL_WAHL)) << "the command starts again";
    EXPECT_EQ(m_pBlatt->GetSelektionAnzahl(), 0) << "the picks are no longer marked";

    erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), nullptr) << "Esc gives the pick up";
    m_User.Choose(File("Verschoben.tam"), 1);
    Menu(ID_FILE_SAVE_AS);
    Menu(ID_FILE_NEW);
    m_User.Choose(File("Verschoben.tam"), 0);
    Menu(ID_FILE_OPEN);
    m_pLaengs = cam_schritte::HolzAb(12.0);
    ASSERT_NE(m_pLaengs, nullptr);
    ASSERT_NE(Verschiebung(), nullptr) << "the move came back with the project";
    EXPECT_NEAR(AusdehnungY().first, dGezeigt, 1e-4);
}

TEST_F(UiCamParallelMove, CancelMovesNothingAndADistanceOfZeroLeavesTheJoistWhereItIs)
{
    KreuzendeBalken();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Verschiebe([](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDCANCEL); }));
    EXPECT_EQ(m_pLaengs->GetBearbeitungen().GetCount(), 0);
    EXPECT_NEAR(AusdehnungY().first, 0.0, 1e-9);
    EXPECT_TRUE(cam_schritte::LaeuftSchritt(*m_pBlatt, IDS_HE_PARALLEL_WAHL)) << "the command starts again";

    erstes_haus::Taste(*m_pBlatt, VK_ESCAPE);
    ASSERT_TRUE(Verschiebe(
        [](CWnd& wnd)
        {
            erstes_haus::Tippe(wnd, IDC_VALUE_EDIT1, "0");
            wnd.SendMessage(WM_COMMAND, IDOK);
        }));
    ASSERT_NE(Verschiebung(), nullptr);
    EXPECT_NEAR(Verschiebung()->GetVerschiebeVektor().Betrag(), 0.0, 1e-12);
    EXPECT_NEAR(AusdehnungY().first, 0.0, 1e-9);
    EXPECT_NEAR(AusdehnungY().second, 0.1, 1e-9);
}
} // namespace cam_parallel_move_test
