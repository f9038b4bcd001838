// The roof-plane optimisation sheet in the running program: Edit > Ground Plan > Edit roof planes >
// "Optimize..." opens it on the roof-ground storey with the corners of the roof offered and the
// sheet's "Optimize" menu in the main menu. A click on a corner asks for the target point and the
// adjustment, a pick of roof planes confirmed with Enter changes them; Undo goes back to the state
// after the first step, "Reset all" to the opening state, and leaving with No restores every
// definition (pictures ui-roof-optimize-sheet-<language>.png and ui-roof-optimize-point.png).
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/DachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/OptEdit.h"

#include "dialogs/roof/OptPunktDialog.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/DachEdit.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace roof_optimize_sheet_test
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

constexpr double kNeigung = kPi / 4;

class UiRoofOptimizeSheet : public TamrolDachRechteckEingegebenTest
{
protected:

    COptEdit* Oeffnen() { return OeffneBlatt<COptEdit>(ID_ROOF_OPTIMIZE); }
    // The point 2 m inside side 1, halfway along it, at the height (from the storey's floor).
    CPunkt ZielUeberSeite1(double dHoehe) const
    {
        CPunkt q;
        m_Seiten[0]->GetBezugspunkt(q);
        const double a = m_Seiten[0]->GetAbsolutenWinkel();
        return CPunkt(q.x + 5.0 * std::cos(a) - 2.0 * std::sin(a),
                      q.y + 5.0 * std::sin(a) + 2.0 * std::cos(a), dHoehe);
    }
    // The pitch with which side 1's plane passes through that point, its eaves kept.
    double NeigungDurchZiel(double dHoehe) const
    {
        return std::atan2(dHoehe - m_Seiten[0]->m_Traufhoehe.m_Value,
                          m_Seiten[0]->m_Ueberstand.m_Value + 2.0);
    }
    // One step: a click on the first corner, the target typed into the point dialog with the wall
    // plate height to adjust, side 1's plane picked and confirmed with Enter.
    void Schritt(COptEdit& blatt, double dHoehe)
    {
        ZielGeben(blatt, dHoehe);
        CWZOptFlaechenWahl* pWahl = blatt.GetFlaechenWahl();
        ASSERT_NE(pWahl, nullptr) << "the planes are picked next";
        EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_OPT_ALLES_ZURUECKSETZEN)) << "a pick of the sheet runs";
        WaehleSeite1(*pWahl);
        pWahl->OnEnter();
        EXPECT_EQ(blatt.GetFlaechenWahl(), nullptr);
    }
    // The click on the first corner and the target typed into the point dialog.
    void ZielGeben(COptEdit& blatt, double dHoehe)
    {
        const CPunkt ziel = ZielUeberSeite1(dHoehe);
        CModalCloser punkt(
            [&](CWnd& wnd)
            {
                auto* pDialog = dynamic_cast<COptPunktDialog*>(&wnd);
                if (!pDialog)
                    return false;
                const UINT felder[] = {IDC_OPT_LAENGS, IDC_OPT_QUER, IDC_OPT_HOEHE};
                const double werte[] = {ziel.x, ziel.y, ziel.z};
                for (int i = 0; i < 3; ++i)
                    pDialog->SetDlgItemText(felder[i], DoubleToText(werte[i], 4));
                pDialog->CheckRadioButton(IDC_OPT_RAEHM, IDC_OPT_TRAUFE, IDC_OPT_RAEHM);
                if (m_bBildDesPunkts)
                {
                    EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-roof-optimize-point.png"));
                    m_bBildDesPunkts = false;
                }
                pDialog->SendMessage(WM_COMMAND, IDOK);
                return true;
            });
        punkt.Arm();
        CWZOptPunktWahl& punktWahl = *blatt.GetPunktWahl();
        ASSERT_GT(punktWahl.GetGraphObjAnzahl(), 0);
        punktWahl.SelectObj(punktWahl.GetGraphObj(0), 0);
        EXPECT_EQ(punkt.m_nClosed, 1);
        punkt.DestroyWindow();
    }
    // The face of side 1's plane among those on offer; null without one.
    CGraphObj* FlaecheVonSeite1(CWZOptFlaechenWahl& wahl)
    {
        for (int i = 0; i < wahl.GetGraphObjAnzahl(); ++i)
            if (CDachItem* pItem = wahl.FindeKennung(wahl.GetGraphObj(i));
                pItem && pItem->IndexOf(m_Seiten[0]) >= 0)
                return wahl.GetGraphObj(i);
        return nullptr;
    }
    // Side 1's roof plane picked among the faces on offer.
    void WaehleSeite1(CWZOptFlaechenWahl& wahl)
    {
        for (int i = 0; i < wahl.GetGraphObjAnzahl(); ++i)
        {
            CGraphObj* pFlaeche = wahl.GetGraphObj(i);
            wahl.SelectObj(pFlaeche, 0);
            const std::vector<CDachItem*> items = wahl.GetAuswahlObjekte();
            if (!items.empty() && items.back()->IndexOf(m_Seiten[0]) >= 0)
                return;
            wahl.DeselectObj(pFlaeche);
        }
        ADD_FAILURE() << "side 1 has no face on offer";
    }
    bool Aktiv(UINT nId) { return IsMenuEntryEnabled(*m_pFrame, nId); }

    // The point dialog of the first step is pictured.
    bool m_bBildDesPunkts = true;
};

TEST_F(UiRoofOptimizeSheet, StepsAreUndoneToTheFirstResetToTheOpeningAndRevokedWhenLeavingWithNo)
{
    EXPECT_TRUE(Aktiv(ID_ROOF_OPTIMIZE)) << "the roof-ground storey has a roof";
    COptEdit* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_FALSE(Aktiv(ID_ROOF_OPTIMIZE)) << "the sheet is open";
    ASSERT_NE(pBlatt->GetItems(), nullptr);
    ASSERT_NE(pBlatt->GetPunktWahl(), nullptr) << "the corners are offered from the start";
    EXPECT_TRUE(Aktiv(ID_OPT_BEZUGSEBENE));
    for (UINT nId : {ID_OPT_BEZUG_SEITE_1, ID_OPT_RUECKGAENGIG, ID_OPT_ALLES_ZURUECKSETZEN})
        EXPECT_FALSE(Aktiv(nId)) << nId;

    Schritt(*pBlatt, 3.0);
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), NeigungDurchZiel(3.0), 1e-9);
    EXPECT_NEAR(m_Seiten[1]->GetNeigung(), kNeigung, 1e-12) << "only the picked plane changes";
    EXPECT_FALSE(Aktiv(ID_OPT_RUECKGAENGIG)) << "the first step is taken back by Reset all only";
    EXPECT_TRUE(Aktiv(ID_OPT_ALLES_ZURUECKSETZEN));

    Schritt(*pBlatt, 4.0);
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), NeigungDurchZiel(4.0), 1e-9);
    ASSERT_TRUE(Aktiv(ID_OPT_RUECKGAENGIG));
    m_pFrame->SendMessage(WM_COMMAND, ID_OPT_RUECKGAENGIG);
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), NeigungDurchZiel(3.0), 1e-9)
        << "back to the state after the first step";
    EXPECT_FALSE(Aktiv(ID_OPT_RUECKGAENGIG));

    m_pFrame->SendMessage(WM_COMMAND, ID_OPT_ALLES_ZURUECKSETZEN);
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), kNeigung, 1e-12) << "back to the opening state";
    EXPECT_FALSE(Aktiv(ID_OPT_ALLES_ZURUECKSETZEN));
    EXPECT_NE(pBlatt->GetItems(), nullptr) << "the roof is computed again";

    Schritt(*pBlatt, 3.5);
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), NeigungDurchZiel(3.5), 1e-9);
    ScriptedUser user;
    user.m_nAnswer = IDNO;
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TIMBER_SHEET);
    AfxPumpMessages();
    EXPECT_EQ(dynamic_cast<COptEdit*>(m_pFrame->GetAktivesBlatt()), nullptr);
    ASSERT_EQ(user.m_Messages.size(), 1u) << "Apply new data?";
    EXPECT_EQ(user.m_Messages[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), kNeigung, 1e-12) << "No restores every definition";
}

// The pick of a step offers only the planes that can pass through the target; over a face it shows
// the plane's old and new pitch, elsewhere the request to pick planes.
TEST_F(UiRoofOptimizeSheet, ThePickOfAStepShowsTheOldAndNewSlopeOfThePlaneUnderTheCursor)
{
    COptEdit* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    ZielGeben(*pBlatt, 3.0);
    CWZOptFlaechenWahl* pWahl = pBlatt->GetFlaechenWahl();
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), 33948u);
    CGraphObj* pFlaeche = FlaecheVonSeite1(*pWahl);
    ASSERT_NE(pFlaeche, nullptr);
    CString erwartet;
    erwartet.Format(LoadLanguageString(IDS_OPT_NEIGUNG_ALT_NEU), _T("45,0000"),
                    static_cast<LPCTSTR>(DoubleToText(RadToDeg(NeigungDurchZiel(3.0)), 4)));
    EXPECT_EQ(pBlatt->NeigungsText(pWahl->FindeKennung(pFlaeche)), erwartet);
    EXPECT_EQ(pBlatt->NeigungsText(nullptr), LoadLanguageString(IDS_OPT_FLAECHEN_WAEHLEN));
    // An item of a plain wall, without a roof-plane definition.
    const CRefPointer<CWand> pWand(new CWand);
    const CRefPointer<CDachItem> pOhne(new CDachItem(pWand, nullptr));
    EXPECT_EQ(pBlatt->NeigungsText(pOhne), LoadLanguageString(IDS_OPT_FLAECHEN_WAEHLEN));
    pWahl->SetHover(pFlaeche);
    pWahl->Cancel();
    EXPECT_EQ(pBlatt->GetFlaechenWahl(), nullptr);
}

TEST_F(UiRoofOptimizeSheet, ATargetNoPlaneCanPassThroughStartsNoPick)
{
    COptEdit* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    ScriptedUser user;
    // Below every eaves: no plane turns through it by its wall plate height.
    ZielGeben(*pBlatt, -1.0);
    EXPECT_EQ(pBlatt->GetFlaechenWahl(), nullptr);
    EXPECT_FALSE(pBlatt->IsWerkzeugAktiv());
    ASSERT_EQ(user.m_Messages.size(), 1u);
    EXPECT_EQ(user.m_Messages[0].strText, LoadLanguageString(IDS_OPT_PUNKT_NICHT_MOEGLICH));
    EXPECT_TRUE(Aktiv(ID_OPT_BEZUGSEBENE)) << "the sheet's commands are free again";
    for (Ebene* pSeite : m_Seiten)
        EXPECT_NEAR(pSeite->GetNeigung(), kNeigung, 1e-12) << "nothing changed";
}

TEST_F(UiRoofOptimizeSheet, TheReferencePlaneTurnsTheViewAndTheCoordinatesShown)
{
    COptEdit* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_OPT_BEZUGSEBENE);
    CWZOptFlaechenWahl* pWahl = pBlatt->GetFlaechenWahl();
    ASSERT_NE(pWahl, nullptr);
    // Side 2 stands at 90 degrees to side 1.
    for (int i = 0; i < pWahl->GetGraphObjAnzahl() && pBlatt->GetFlaechenWahl(); ++i)
    {
        CGraphObj* pFlaeche = pWahl->GetGraphObj(i);
        pWahl->SelectObj(pFlaeche, 0);
        const std::vector<CDachItem*> items = pWahl->GetAuswahlObjekte();
        if (!items.empty() && items.back()->IndexOf(m_Seiten[1]) >= 0)
            pWahl->End();
        else
            pWahl->DeselectObj(pFlaeche);
    }
    EXPECT_EQ(pBlatt->GetFlaechenWahl(), nullptr) << "one plane ends the pick";
    ASSERT_TRUE(pBlatt->GetBezug().IsGesetzt());
    const double a = m_Seiten[1]->GetAbsolutenWinkel();
    EXPECT_NEAR(pBlatt->GetAktiverBereich()->GetAnsichtWinkel(1), a, 1e-12);
    EXPECT_TRUE(Aktiv(ID_OPT_BEZUG_SEITE_1));

    CPunkt q;
    m_Seiten[1]->GetBezugspunkt(q);
    q.z = 0.0;
    EXPECT_EQ(pBlatt->SetBezug(&q, a), 0) << "the same plane again changes nothing";

    // A corner 3 m along side 2 and 1.25 m inside it, 2.5 m up, in the plane's coordinates.
    const CPunkt ecke(q.x + 3.0 * std::cos(a) - 1.25 * std::sin(a),
                      q.y + 3.0 * std::sin(a) + 1.25 * std::cos(a), 2.5);
    CString erwartet;
    erwartet.Format(LoadLanguageString(IDS_OPT_KOORDINATEN), _T("3,0000"), _T("1,2500"), _T("2,5000"));
    EXPECT_EQ(pBlatt->KoordinatenText(ecke), erwartet);

    m_pFrame->SendMessage(WM_COMMAND, ID_OPT_BEZUG_SEITE_1);
    EXPECT_FALSE(pBlatt->GetBezug().IsGesetzt());
    EXPECT_EQ(pBlatt->GetAktiverBereich()->GetAnsichtWinkel(1), 0.0);
    EXPECT_FALSE(Aktiv(ID_OPT_BEZUG_SEITE_1));
}

TEST_F(UiRoofOptimizeSheet, TheSheetShowsTheRoofAndItsMenuInEachLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        COptEdit* pBlatt = Oeffnen();
        ASSERT_NE(pBlatt, nullptr) << language;
        CWZOptPunktWahl& punktWahl = *pBlatt->GetPunktWahl();
        ASSERT_GT(punktWahl.GetGraphObjAnzahl(), 0);
        punktWahl.HighlightObj(punktWahl.GetGraphObj(0), nullptr);
        pBlatt->Invalidate();
        pBlatt->UpdateWindow();
        EXPECT_TRUE(SaveWindowPicture(m_pFrame, CString("ui-roof-optimize-sheet-") +
                                                    (*language ? language : "D") + ".png"));
        m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TIMBER_SHEET);
        AfxPumpMessages();
    }
}
} // namespace roof_optimize_sheet_test
