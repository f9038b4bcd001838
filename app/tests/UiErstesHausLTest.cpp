// The first house, second run, in the program started as its main starts it: an L-shaped ground
// plan drawn point by point with the ground-plan tool of the wall sheet (Edit > Graphical Ground
// Plan Input) and every side given a roof of 40 degrees on the roof-plane edit sheet (Edit > Ground
// Plan > Change roof design...), which shows the hipped roof with its valley, computed anew by Ctrl+Q
// and shown in the 3D view's model (View > 3D), turned by a view key and back. The model is checked
// after each step; pictures of the ground plan and of the roof plan (ui-erstes-haus-l-*.png) and of
// the 3D model (erstes-haus-l-modell.bmp, -gedreht turned, -zurueck back), with pixel checks, are
// left in the working folder.
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "app/views/DachEditBlatt.h"
#include "app/views/WandBlatt.h"

#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "dialogs/roof/DachEditDialog.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace erstes_haus_l_test
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

// The L: a wing of 14 x 6 along x and one of 8 x 12 along y, counter-clockwise from the origin.
const std::vector<CPunkt2D> kEcken{{0, 0}, {14, 0}, {14, 6}, {8, 6}, {8, 12}, {0, 12}};
const std::vector<double> kLaengen{14, 6, 6, 6, 8, 12};
constexpr double kFlaeche = 14 * 6 + 8 * 6;
const double kNeigung = 40 * kPi / 180;
// A metre beyond the eaves of each side, and in the notch beyond the inner corner (8, 6): none of
// them under the roof.
const std::vector<CPunkt> kAusserhalb{{7, -1, 0}, {15, 3, 0}, {11, 7, 0}, {9, 9, 0},
                                      {4, 13, 0}, {-1, 6, 0}, {9, 7, 0}};

// The roof faces of the roof object's body, brought up to date.
std::vector<const CDachFlaeche*> Dachflaechen()
{
    std::vector<const CDachFlaeche*> flaechen;
    CDach* pDach = GetDachObjekt();
    if (!pDach)
        return flaechen;
    pDach->Aktualisieren(FALSE);
    const CDachKoerper* pKoerper = pDach->m_Koerper;
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (const CDachFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche->IstDachFlaeche())
            flaechen.push_back(pFlaeche);
    return flaechen;
}

// The plan area under the faces.
double Grundflaeche(const std::vector<const CDachFlaeche*>& flaechen)
{
    double dFlaeche = 0.0;
    for (const CDachFlaeche* pFlaeche : flaechen)
        dFlaeche += pFlaeche->GetInhalt() * std::fabs(pFlaeche->GetNormale()->z);
    return dFlaeche;
}

class UiErstesHausL : public erstes_haus::ErstesHausTest
{
protected:
    void SetUp() override
    {
        ErstesHausTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        erstes_haus::PruefeDachTextur();
    }
    // Every message box is recorded; none is expected on the way.
    ScriptedUser m_Benutzer;

    // Answers the next modal dialog of the class with OK, after a look at it.
    template <class Dialog>
    static CModalCloser Bestaetige(std::function<void(Dialog&)> ansehen = [](Dialog&) {})
    {
        return CModalCloser(
            [ansehen](CWnd& wnd)
            {
                auto* pDialog = dynamic_cast<Dialog*>(&wnd);
                if (!pDialog)
                    return false;
                ansehen(*pDialog);
                pDialog->SendMessage(WM_COMMAND, IDOK);
                return true;
            });
    }
    void Befehl(UINT nId)
    {
        m_pFrame->SendMessage(WM_COMMAND, nId);
        AfxPumpMessages();
    }
    // The sheet painted anew and its client area read as the display shows it.
    // The sheet as the toolkit draws it: the display may not show a sheet shown just now yet. On a
    // loaded machine the frame's layout can come late, so the picture is taken again (for two
    // seconds at most) while it holds nothing but one colour.
    static erstes_haus::Bildschirmbild Bild(CArbeitsBlatt& blatt)
    {
        erstes_haus::Bildschirmbild bild;
        for (int nVersuch = 0; nVersuch < 40; ++nVersuch)
        {
            AfxPumpMessages();
            EXPECT_TRUE(ReadWindowPicture(&blatt, bild.pixel, bild.nBreite, bild.nHoehe));
            if (std::adjacent_find(bild.pixel.begin(), bild.pixel.end(), std::not_equal_to<>()) !=
                bild.pixel.end())
                break;
            AfxWaitMessages(50);
        }
        return bild;
    }
    // Whether a pixel within two of the point differs from the background.
    static bool AufLinie(const erstes_haus::Bildschirmbild& bild, POINT g, COLORREF hintergrund)
    {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (bild.Farbe(POINT{g.x + dx, g.y + dy}).value_or(hintergrund) != hintergrund)
                    return true;
        return false;
    }
    void KeineMeldung(const char* schritt)
    {
        for (const ShownMessage& meldung : m_Benutzer.m_Messages)
            ADD_FAILURE() << schritt << ": " << meldung.strText.GetString();
        m_Benutzer.m_Messages.clear();
    }
};

TEST_F(UiErstesHausL, AnLDrawnWithTheGroundPlanToolGetsItsHippedRoofWithAValley)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pDachgrund = pProjekt->GetDachgrundGeschoss();
    ASSERT_NE(pDachgrund, nullptr) << "a new project has its roof-ground storey";

    // Edit > Graphical Ground Plan Input asks the new project's construction mode first.
    CModalCloser modus = Bestaetige<CDialog>();
    modus.Arm();
    Befehl(ID_EDIT_GROUND_GRAPHIC);
    EXPECT_EQ(modus.m_nClosed, 1);
    modus.DestroyWindow();
    EXPECT_EQ(pProjekt->GetKonstruktionsart(), CBauvorhaben::kEineSchicht);
    auto* pWandBlatt = dynamic_cast<CBlattWand*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pWandBlatt, nullptr);
    ASSERT_EQ(pWandBlatt->GetGeschoss(), pDachgrund);
    CWZGrundEdit* pWerkzeug = pWandBlatt->GetWerkzeug();
    ASSERT_NE(pWerkzeug, nullptr);

    // "Create building ground", the offset of its first corner confirmed, then corner by corner
    // back to the first, snapped: that closes the ground plan; Escape ends the input.
    CHausGrund* pHausGrund = erstes_haus::GrundrissZeichnen(*pWandBlatt, kEcken);
    pWerkzeug->OnEscape();
    EXPECT_EQ(pWerkzeug->GetModus(), polyedit::kLeerlauf);
    KeineMeldung("ground plan");
    ASSERT_NE(pHausGrund, nullptr);
    ASSERT_EQ(pDachgrund->GetAnzahlHausGruende(), 1);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 6);
    for (int n = 1; n <= 6; ++n)
    {
        EXPECT_NEAR(pHausGrund->GetHausseite(n)->GetLaenge(), kLaengen[n - 1], 1e-9) << "side " << n;
        EXPECT_NE(pHausGrund->GetDachflaechenTyp(n), nullptr) << "side " << n << " can carry a roof";
    }
    EXPECT_FALSE(pHausGrund->IsBerechenbar()) << "no side has a pitch yet";

    // The ground plan on its sheet: a side's line in the side pen, the inside background.
    {
        const erstes_haus::Bildschirmbild bild = Bild(*pWandBlatt);
        EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-erstes-haus-l-grundriss.png"));
        ASSERT_FALSE(bild.pixel.empty());
        const CArbeitsBereich& bereich = *pWandBlatt->GetAktiverBereich();
        const std::optional<COLORREF> innen = bild.Farbe(bereich.ModellZuGeraet(CPunkt(4, 4, 0)));
        ASSERT_TRUE(innen.has_value());
        EXPECT_EQ(innen, bild.Farbe(bereich.ModellZuGeraet(CPunkt(12, 10, 0))))
            << "inside and outside the L lie on the background";
        for (const CPunkt2D& p : {CPunkt2D(7, 0), CPunkt2D(0, 6), CPunkt2D(11, 6), CPunkt2D(8, 9)})
            EXPECT_TRUE(AufLinie(bild, bereich.ModellZuGeraet(CPunkt(p.x, p.y, 0)), *innen))
                << "the side through (" << p.x << ", " << p.y << ")";
    }

    // Edit > Ground Plan > Change roof design...: every side picked, Enter, a pitch of 40 degrees.
    Befehl(ID_ROOF_DESIGN_CHANGE);
    auto* pDachBlatt = dynamic_cast<CDachEditBlatt*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pDachBlatt, nullptr);
    ASSERT_NE(pDachBlatt->GetAuswahl(), nullptr);
    for (int n = 1; n <= 6; ++n)
    {
        Ebene& seite = *pHausGrund->GetDachflaechenTyp(n);
        const CPunkt mitte = 0.5 * (seite.GetC() + seite.GetD());
        const CPunkt2D p = pDachBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
        CWZDachItemAuswahl& auswahl = *pDachBlatt->GetAuswahl();
        auswahl.OnMouseMove(0, p, nullptr);
        auswahl.OnTimer(CWZBase::kHoverTimer);
        auswahl.SelectCurrent(nullptr, 0);
    }
    ASSERT_EQ(pDachBlatt->GetAuswahl()->GetGewaehlteItems().size(), 6u);
    CModalCloser neigung = Bestaetige<CDachEditDialog>(
        [](CDachEditDialog& dialog)
        {
            dialog.SetDlgItemText(IDC_PD_NEIGUNG, "40");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PD_NEIGUNG, EN_CHANGE), 0);
        });
    neigung.Arm();
    pDachBlatt->TasteEnter();
    EXPECT_EQ(neigung.m_nClosed, 1);
    neigung.DestroyWindow();
    KeineMeldung("pitch");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NEAR(pHausGrund->GetDachflaechenTyp(n)->GetNeigung(), kNeigung, 1e-9) << "side " << n;
    ASSERT_NE(pDachBlatt->GetKoerper(), nullptr) << "the sheet shows the roof it computed";
    pDachBlatt->Invalidate();
    pDachBlatt->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-erstes-haus-l-dachentwurf.png"));

    // The roof: one face per side, each of 40 degrees, together over the plan; the valley rises
    // from the inner corner (8, 6) to the end of the wing's ridge at (5, 3).
    const std::vector<const CDachFlaeche*> flaechen = Dachflaechen();
    ASSERT_EQ(flaechen.size(), 6u);
    int nKehlen = 0;
    for (const CDachFlaeche* pFlaeche : flaechen)
    {
        EXPECT_NEAR(pFlaeche->GetNormale()->z, std::cos(kNeigung), 1e-9);
        const CKurve& kurve = *pFlaeche->GetAussenKurve();
        for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        {
            const CPunkt a = *kurve.GetKante(k)->GetAnfangsPunkt();
            const CPunkt b = *kurve.GetKante(k)->GetEndPunkt();
            const auto Bei = [](const CPunkt& p, double x, double y)
            { return std::hypot(p.x - x, p.y - y) < 1e-6; };
            if ((Bei(a, 8, 6) && Bei(b, 5, 3)) || (Bei(a, 5, 3) && Bei(b, 8, 6)))
            {
                ++nKehlen;
                EXPECT_NEAR(std::fabs(b.z - a.z), 3 * std::tan(kNeigung), 1e-6);
            }
        }
    }
    EXPECT_NEAR(Grundflaeche(flaechen), kFlaeche, 1e-6);
    EXPECT_EQ(nKehlen, 2) << "the valley is the edge of the two faces beside it";

    // Ctrl+Q on the roof-plane edit sheet, answered Yes: the roof computed anew from the ground plan
    // covers the L again with its six faces.
    m_Benutzer.m_nAnswer = IDYES;
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    ASSERT_EQ(m_Benutzer.m_Messages.size(), 1u);
    EXPECT_EQ(m_Benutzer.m_Messages[0].strText, CString("Are you sure?"));
    m_Benutzer.m_Messages.clear();
    const std::vector<const CDachFlaeche*> neu = Dachflaechen();
    EXPECT_EQ(neu.size(), 6u);
    EXPECT_NEAR(Grundflaeche(neu), kFlaeche, 1e-6);

    // View > 3D: the building's model, its six roof carrier planes as faces in the roof's colour, the
    // background around the L and in its notch; a view key turns it, the other turns it back.
    EXPECT_EQ(erstes_haus::DachTraegerFlaechen().size(), 6u) << "the building's roof carrier planes";
    CBlatt3DAnsicht* pModell = erstes_haus::Modell3D(*m_pFrame);
    ASSERT_NE(pModell, nullptr);
    const erstes_haus::Bildschirmbild modell =
        erstes_haus::PruefeModellBild(*pModell, "erstes-haus-l-modell.bmp", kAusserhalb);
    erstes_haus::Taste(*pModell, VK_LEFT);
    EXPECT_NE(erstes_haus::PruefeModellBild(*pModell, "erstes-haus-l-modell-gedreht.bmp", kAusserhalb).pixel,
              modell.pixel)
        << "the model turns";
    erstes_haus::Taste(*pModell, VK_RIGHT);
    EXPECT_EQ(erstes_haus::NeuesBild(*pModell, "erstes-haus-l-modell-zurueck.bmp").pixel, modell.pixel)
        << "and back";
}
} // namespace erstes_haus_l_test
