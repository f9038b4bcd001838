// The wall sheet in the running program: Edit > "Graphical Ground Plan Input" opens it with the
// ground-plan edit tool on its stack; "Create building ground" from its menu and four snapped points
// enter a closed ground plan without a side dialog, and "Split up building side" on a hovered side
// halves it (picture ui-wall-sheet.png); "Edit building side..." shows, checks and sets the side's
// own width. The storeys ticked under "Show" in the storey bar are drawn greyed beneath the edited one
// (picture ui-wall-sheet-shown-storey.bmp).
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/WZWandInfoWahl.h"
#include "app/views/WandBlatt.h"

#include "dialogs/groundplan/DlgAussenwand.h"
#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "dialogs/handmade/DlgEdits.h"
#include "dialogs/handmade/DlgListBoxHolzInfo.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/tests/ObjekteDerArt.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/roof/Dach.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace wall_sheet_test
{
using namespace polyedit;

// Fixture for tests that open the sheet with Oeffnen, enter points in metres through the sheet's
// ground-plan tool or by window messages, and read the outcome from the project's model. Pointers
// to ground plans and sides belong to the model, not to the tests.
class UiWallSheet : public TamrolShownSheetTest
{
protected:
    // The tools' prompts reach the main frame's status bar.
    CInstalledTamrolDialogFrame m_DialogFrame;
    // Gives null when there is no project or the command brought up no sheet of this class, so
    // callers assert the result before they use it.
    CBlattWand* Oeffnen()
    {
        CBauvorhaben* pProjekt = GetBauvorhaben();
        if (!pProjekt)
            return nullptr;
        // Set before the command goes out, so that the sheet already finds this value in the
        // project while it opens.
        pProjekt->m_Konstruktionsart = Int(1);
        return OeffneBlatt<CBlattWand>(ID_EDIT_GROUND_GRAPHIC);
    }
    // The ground plan of an 8 x 6 rectangle entered point by point; null when it did not come.
    static CHausGrund* GrundEingeben(CBlattWand& blatt)
    {
        // The four corners run from the origin along the x axis first, and the start is not
        // repeated at the end. Side 1 is therefore (0, 0) to (8, 0) and 8 m long, which the hover
        // points and length checks in the tests count on.
        return erstes_haus::GrundrissZeichnen(blatt, {{0, 0}, {8, 0}, {8, 6}, {0, 6}});
    }
    // Answers the dialog of the class with OK.
    template <class Dialog> static CModalCloser Bestaetige()
    {
        // The closer comes back unarmed. The caller arms it before sending the command, because a
        // modal dialog keeps SendMessage from returning until something closes it; afterwards
        // m_nClosed tells how many dialogs were answered.
        return CModalCloser(
            [](CWnd& wnd)
            {
                // False leaves any other window alone, so a dialog of an unexpected class is not
                // confirmed by mistake and does not count as closed.
                if (!dynamic_cast<Dialog*>(&wnd))
                    return false;
                wnd.SendMessage(WM_COMMAND, IDOK);
                return true;
            });
    }
};

TEST_F(UiWallSheet, AGroundPlanEnteredSideBySideIsSplitFromItsMenu)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CWZGrundEdit* pWerkzeug = pBlatt->GetWerkzeug();
    ASSERT_NE(pWerkzeug, nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), pWerkzeug);
    CHausGrund* pHausGrund = GrundEingeben(*pBlatt);
    ASSERT_NE(pHausGrund, nullptr);
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(pWerkzeug->GetKanten().size(), 4u);
    // Ends the entry of the outline, so that the pointer move below hovers a side instead of going
    // on with the drawing.
    pWerkzeug->OnEscape();

    // The first side, hovered at its middle, is split at its half.
    const CPunkt2D mitte = pBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(4, 0.05));
    // The tool takes sheet coordinates, hence the conversion. World point (4, 0.05) is halfway
    // along side 1, which runs from x = 0 to 8, and 5 cm off its line: near enough to hit the edge
    // and far from both corners, which could be hit in its place.
    pWerkzeug->OnPktMove(mitte, mitte, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pWerkzeug->GetTreffer(), kKante);
    WORD nMenue = 0;
    EXPECT_EQ(pWerkzeug->GetContextMenu(mitte, nMenue), 1);
    EXPECT_EQ(nMenue, IDR_PE_HAUSSEITE);
    pBlatt->Invalidate();
    // Paints at once; Invalidate alone only marks the window, and the picture is taken before any
    // message loop would get round to painting.
    pBlatt->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-wall-sheet.png"));
    CModalCloser teilen = Bestaetige<CDlgEdits>();
    // Has to precede the command, which returns only when the dialog it opens has been answered.
    teilen.Arm();
    pBlatt->SendMessage(WM_COMMAND, ID_PE_SEITE_TEILEN);
    EXPECT_EQ(teilen.m_nClosed, 1);
    teilen.DestroyWindow();
    // Halving one of the four sides leaves three whole ones and two halves, so five.
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 5);
    EXPECT_EQ(pWerkzeug->GetModus(), kLeerlauf);
}

TEST_F(UiWallSheet, CreateBuildingGroundPromptsInTheStatusBarUntilEscapeGivesTheFormerTextBack)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CWZGrundEdit* pWerkzeug = pBlatt->GetWerkzeug();
    ASSERT_NE(pWerkzeug, nullptr);
    CTamrolStatusBar& status = m_pFrame->GetStatusBar();
    // Kept before any command is sent, as both Escapes below must bring back exactly this text.
    const CString vorher = status.GetPaneText(0);
    EXPECT_EQ(vorher, CString("Press F1 for help.")) << "the resident tool's id has no text";
    const CString prompt("Creates new building ground.");

    // Three modes follow one another during entry: kNeuErsterPunkt waits for the first corner,
    // kNeuErsteKante for the end of the first wall, and kAnhaengen adds further walls. This helper
    // already sets the first corner, so the test meets the second mode here and the first one only
    // further down.
    ASSERT_TRUE(erstes_haus::GrundrissBeginnen(*pBlatt, CPunkt2D(0, 0)));
    EXPECT_EQ(pWerkzeug->GetModus(), kNeuErsteKante);
    EXPECT_EQ(status.GetPaneText(0), prompt) << "after the first corner";
    pWerkzeug->PunktEingabe(CPunkt2D(8, 0));
    EXPECT_EQ(pWerkzeug->GetModus(), kAnhaengen);
    EXPECT_EQ(status.GetPaneText(0), prompt) << "after the next corner";
    // Sent to the sheet as a key press rather than by calling the tool's OnEscape, so the way from
    // the keyboard to the tool is tested as well.
    pBlatt->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(pWerkzeug->GetModus(), kLeerlauf);
    EXPECT_EQ(status.GetPaneText(0), vorher) << "after Escape";

    // The command alone, before the first corner, and Escape at once.
    pBlatt->SendMessage(WM_COMMAND, ID_PE_GRUND_ERSTELLEN);
    EXPECT_EQ(pWerkzeug->GetModus(), kNeuErsterPunkt);
    EXPECT_EQ(status.GetPaneText(0), prompt) << "waiting for the first corner";
    pBlatt->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(status.GetPaneText(0), vorher);
}

TEST_F(UiWallSheet, TimberInfoListsTheLayersOfThePickedWall)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CHausGrund* pHausGrund = GrundEingeben(*pBlatt);
    ASSERT_NE(pHausGrund, nullptr);
    pBlatt->GetWerkzeug()->OnEscape();
    CRefObjectArray<CWand> seiten;
    pHausGrund->GetHausseiten(seiten);
    // The array states its own lowest index in m_nBase and its upper bound is inclusive; counting
    // from a fixed 0 up to a size could miss or overrun an element.
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
    {
        CSchichten* pSchichten = seiten.GetAt(i)->GetSchichten();
        // Every side gets the same layer 0 and the same name, so the expected list does not depend
        // on which wall is picked later.
        pSchichten->SetStaerke(0, 0.24);
        pSchichten->m_Name = String("AW 24");
    }

    pBlatt->SendMessage(WM_COMMAND, ID_EDIT_TIMBER_INFO);
    auto* pWahl = dynamic_cast<CWZ_Wand_InfoWahl*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetKandidaten().size(), 4u) << "every side of the ground plan";
    // The candidates are walls, while the graphic objects are the lines to click on: 4 walls with
    // 4 outline edges each make 16. Picking any one edge stands for its whole wall.
    EXPECT_EQ(pWahl->GetGraphObjAnzahl(), 16) << "by its four outline edges";
    std::vector<CString> zeilen;
    CModalCloser info(
        [&zeilen](CWnd& wnd)
        {
            auto* pInfo = dynamic_cast<CDlgListBox_Holz_Info*>(&wnd);
            if (!pInfo)
                return false;
            auto* pListe = static_cast<CListBox*>(pInfo->GetDlgItem(CDlgListBox::kSingleList));
            // The rows are copied out before OK is sent, since the list box goes away with its
            // dialog.
            for (int i = 0; i < pListe->GetCount(); ++i)
            {
                CString zeile;
                pListe->GetText(i, zeile);
                zeilen.push_back(zeile);
            }
            EXPECT_FALSE(pInfo->GetDlgItem(IDC_HOLZ_INFO_EINZEL_2D)->IsWindowVisible());
            wnd.SendMessage(WM_COMMAND, IDOK);
            return true;
        });
    info.Arm();
    // One edge is enough to pick the wall, and Enter then ends the pick. The dialog opens and is
    // answered inside TasteEnter, so the closer must be armed by now and the rows are complete
    // when the call returns.
    pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
    pBlatt->TasteEnter();
    EXPECT_EQ(info.m_nClosed, 1);
    info.DestroyWindow();
    // The thickness of 0.24 appears with four decimals and a comma. As there is just one layer,
    // the figure below the second rule equals that of layer 0.
    EXPECT_EQ(zeilen, (std::vector<CString>{" AW 24", "---------------------------", "   0  :  0,2400   ",
                                            "         ---------------", "          0,2400"}));
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), pBlatt->GetWerkzeug()) << "the ground-plan tool goes on";
}
// The plan area under the roof faces of the roof object's body; 0 without a body.
double DachGrundflaeche()
{
    // Multiplying a face's true area by the vertical part of its unit normal gives its area seen
    // from above: 10 square metres at 45 degrees count as about 7.07. The sum over a roof without
    // overhang or gaps therefore equals the area of the outline, whatever the pitches are.
    CDach* pDach = GetDachObjekt();
    if (!pDach)
        return 0.0;
    // Brings the roof up to date before its body is read; the pointer to the body is fetched only
    // afterwards.
    pDach->Aktualisieren(FALSE);
    const CDachKoerper* pKoerper = pDach->m_Koerper;
    double dFlaeche = 0.0;
    // Faces are numbered from 1 to the count inclusive. Those that are not roof planes are left
    // out, as they would add to the plan area.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (const CDachFlaeche& flaeche = *pKoerper->GetFlaeche(i); flaeche.IstDachFlaeche())
            dFlaeche += flaeche.GetInhalt() * std::fabs(flaeche.GetNormale()->z);
    return dFlaeche;
}

// The ground plan of the roof-ground storey is one of roof planes, and its roof follows its outline:
// a corner dragged on the sheet computes the roof of the moved outline.
TEST_F(UiWallSheet, TheRoofOfAGroundPlanOnTheRoofGroundFollowsItsOutline)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(pBlatt->GetGeschoss()->IsDachgrund());
    CHausGrund* pHausGrund = GrundEingeben(*pBlatt);
    ASSERT_NE(pHausGrund, nullptr);
    pBlatt->GetWerkzeug()->OnEscape();
    for (int n = 1; n <= 4; ++n)
    {
        CKonstruktionsDachflaechenDialogTyp* pEbene = pHausGrund->GetDachflaechenTyp(n);
        ASSERT_NE(pEbene, nullptr) << "side " << n;
        // All four sides get 45 degrees, given in radians, so the roof slopes up from every side
        // and its planes together cover the whole outline.
        pEbene->m_Neigung = Winkel(kPi / 4);
    }

    // The end of side 1 goes from (8, 0) to (10, 0): a trapezoid of 54 square metres.
    PolyEditNachricht nachricht;
    // The message holds copies of the tool's edges. Only the edge belonging to side 1 goes in,
    // found by comparing object pointers, and the count of one below makes sure that it was found
    // once.
    for (const auto& pKante : pBlatt->GetWerkzeug()->GetKanten())
        if (static_cast<CObject*>(pKante->objekt) == pHausGrund->GetHausseite(1))
            nachricht.kanten.push_back(*pKante);
    ASSERT_EQ(nachricht.kanten.size(), 1u);
    nachricht.punkt = CPunkt(10, 0, 0);
    // Handed straight to the sheet's callback with the new end point, so the test needs no pointer
    // movement or snapping to arrive at exactly (10, 0).
    EXPECT_EQ(pBlatt->DTCB_OnMsgPolyEdit(kEndeVerschieben, &nachricht), 1);
    EXPECT_NEAR(pHausGrund->GetHausseite(1)->GetLaenge(), 10.0, 1e-9);
    EXPECT_FALSE(pHausGrund->m_bDachBerechnen) << "the roof is computed";
    // The corners are now (0, 0), (10, 0), (8, 6) and (0, 6), giving (10 + 8) / 2 * 6 = 54. The
    // old rectangle had 48, so a roof left over from before the move would fail here.
    EXPECT_NEAR(DachGrundflaeche(), 54.0, 1e-6);
}
// Backspace while an outline is entered takes its last wall back, and the first wall too, after which
// the next click starts the outline again; the side taken back is gone from the sheet's edges.
TEST_F(UiWallSheet, BackspaceTakesTheLastWallsOfAnOutlineBack)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CGeschoss* pGeschoss = pBlatt->GetGeschoss();
    // Sets the first corner only; the two points after it make two walls of 10 m and 8 m, and the
    // outline stays open.
    ASSERT_TRUE(erstes_haus::GrundrissBeginnen(*pBlatt, CPunkt2D(0, 0)));
    CWZGrundEdit* pWerkzeug = pBlatt->GetWerkzeug();
    pWerkzeug->PunktEingabe(CPunkt2D(10, 0));
    pWerkzeug->PunktEingabe(CPunkt2D(10, 8));
    ASSERT_EQ(pGeschoss->GetAnzahlHausGruende(), 1);
    CHausGrund* pHausGrund = pGeschoss->GetHausGrund(1);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 2);

    EXPECT_EQ(pWerkzeug->OnKeyDown(VK_BACK, 1, 0), 1);
    ASSERT_EQ(pGeschoss->GetAnzahlHausGruende(), 1);
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 1);
    EXPECT_NEAR(pHausGrund->GetHausseite(1)->GetLaenge(), 10.0, 1e-9);
    // The tool keeps its own list of edges beside the model, so it is checked separately: no edge
    // may still point to the side taken back.
    for (const auto& pKante : pWerkzeug->GetKanten())
        EXPECT_EQ(static_cast<CObject*>(pKante->objekt), pHausGrund->GetHausseite(1));

    EXPECT_EQ(pWerkzeug->OnKeyDown(VK_BACK, 1, 0), 1);
    // The ground plan leaves the storey together with its last wall, so pHausGrund must not be
    // used from here on.
    EXPECT_EQ(pGeschoss->GetAnzahlHausGruende(), 0);
    // This is the mode that follows a first corner, not kNeuErsterPunkt, which waits for one.
    EXPECT_EQ(pWerkzeug->GetModus(), kNeuErsteKante);
    EXPECT_TRUE(pWerkzeug->GetKanten().empty());
}

// The sheet edits the storey chosen in the storey bar: a ground plan entered on the ground floor lands
// there as walls, and choosing the roof ground again gives the tool the roof ground's sides.
TEST_F(UiWallSheet, AGroundPlanEnteredOnTheStoreyChosenInTheStoreyBarLandsThere)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pErdgeschoss = pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
    ASSERT_NE(pErdgeschoss, nullptr);
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CGeschoss* pDachgrund = pBlatt->GetGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    ASSERT_TRUE(pDachgrund->IsDachgrund()) << "the sheet opens on the roof ground";

    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    // The sheet itself stays the same object and only changes its storey, so pBlatt remains valid
    // through all the switches below.
    ASSERT_EQ(pBlatt->GetGeschoss(), pErdgeschoss);
    CHausGrund* pHausGrund = GrundEingeben(*pBlatt);
    ASSERT_NE(pHausGrund, nullptr);
    pBlatt->GetWerkzeug()->OnEscape();
    EXPECT_EQ(pHausGrund->GetGeschoss(), pErdgeschoss);
    EXPECT_EQ(pErdgeschoss->GetAnzahlHausGruende(), 1);
    EXPECT_EQ(pDachgrund->GetAnzahlHausGruende(), 0);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    // On the roof ground the same call gives a type for each side, which is what tells the two
    // kinds of storey apart here.
    EXPECT_EQ(pHausGrund->GetDachflaechenTyp(1), nullptr) << "a wall, not a roof plane";

    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, pDachgrund->GetName()));
    EXPECT_EQ(pBlatt->GetGeschoss(), pDachgrund);
    EXPECT_TRUE(pBlatt->GetWerkzeug()->GetKanten().empty()) << "the roof ground has no sides";
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    // Switching away emptied the tool's edges; coming back must fill them again from the storey's
    // four walls.
    EXPECT_EQ(pBlatt->GetWerkzeug()->GetKanten().size(), 4u);
}

// The first wall of a new ground plan: its dialog shows the width new walls get, refuses a width of
// 90 m at the field and a zero length, and the wall takes the width typed.
TEST_F(UiWallSheet, TheFirstWallOfANewGroundPlanShowsTakesAndChecksItsWidth)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    CGeschoss* pErdgeschoss = pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    ASSERT_TRUE(erstes_haus::GrundrissBeginnen(*pBlatt, CPunkt2D(0, 0)));

    ScriptedUser benutzer;
    CString breiteVorher;
    std::vector<CString> meldungen;
    // The first function recognises the dialog, the second works in it, and the last one, the
    // right arrow key, makes it appear. The result tells whether the dialog came at all; without
    // that check the test could pass over a dialog that never opened.
    const bool bGezeigt = erstes_haus::MitDialog(
        [](CWnd& wnd) { return dynamic_cast<CDlgAussenwandNeu*>(&wnd) != nullptr; },
        [&](CWnd& dialog)
        {
            dialog.GetDlgItemText(IDC_PE_BREITE, breiteVorher);
            erstes_haus::Klicke(dialog, IDC_PE_POLAR);
            erstes_haus::Klicke(dialog, IDC_PE_WINKEL_ABSOLUT);
            // Pairs of length and width, each refused one with a single wrong value: length 0 with
            // a good width, then a good length with 90. The accepted pair must stand last, because
            // its OK ends the dialog while a refusal leaves it open for the next try.
            const char* const eingaben[][2] = {{"0", "0.3"}, {"6", "90"}, {"6", "0.3"}};
            for (const auto& eingabe : eingaben)
            {
                erstes_haus::Tippe(dialog, IDC_PE_LAENGE, eingabe[0]);
                erstes_haus::Tippe(dialog, IDC_PE_WINKEL, "0");
                erstes_haus::Tippe(dialog, IDC_PE_BREITE, eingabe[1]);
                benutzer.m_Messages.clear();
                dialog.SendMessage(WM_COMMAND, IDOK);
                // An attempt without a message adds an empty text, so the entries keep step with
                // the attempts and the third one can be checked for silence.
                meldungen.push_back(benutzer.m_Messages.empty() ? CString() : benutzer.m_Messages[0].strText);
            }
        },
        [&] { pBlatt->SendMessage(WM_KEYDOWN, VK_RIGHT, 0); });
    ASSERT_TRUE(bGezeigt);
    EXPECT_FALSE(breiteVorher.IsEmpty()) << "the width of new walls is shown";
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_STREQ(meldungen[0], "A wall must be longer than 0 and at most 100 km long.");
    EXPECT_STREQ(meldungen[1], "Please enter a value between 0.00 and 10.00 !");
    EXPECT_STREQ(meldungen[2], "");
    ASSERT_EQ(pErdgeschoss->GetAnzahlHausGruende(), 1);
    CWand* pWand = pErdgeschoss->GetHausGrund(1)->GetHausseite(1);
    ASSERT_NE(pWand, nullptr);
    EXPECT_NEAR(pWand->GetLaenge(), 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(pWand->GetSchichten()->GetStaerke(0).m_Value, 0.3);
}

TEST_F(UiWallSheet, AnEditedSideShowsTakesAndChecksItsWidth)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    CHausGrund* pHausGrund = GrundEingeben(*pBlatt);
    ASSERT_NE(pHausGrund, nullptr);
    CWZGrundEdit& werkzeug = *pBlatt->GetWerkzeug();
    werkzeug.OnEscape();
    CWand& seite = *pHausGrund->GetHausseite(1);
    const double dVorher = 0.24;
    // A known width that differs from the 0.3 typed at the end, so the shown value, the refusals
    // and the final change can be told apart.
    seite.SetWandstaerke(dVorher);

    // "Edit building side..." on the first side, hovered at its middle.
    const CPunkt2D mitte = pBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(4, 0.05));
    // The edit command is sent without naming a side, so the hover has to settle beforehand which
    // one it works on.
    werkzeug.OnPktMove(mitte, mitte, nullptr, 0, 0, nullptr);
    ASSERT_EQ(werkzeug.GetTreffer(), kKante);
    const char* const kKeineZahl = "The entry is not a valid number.";
    const char* const kBreite = "Please enter a value between 0.00 and 10.00 !";
    const struct
    {
        const char* pszFall;
        const char* pszText;
        const char* pszMeldung;
    } faelle[] = {
        {"letters", "dick", kKeineZahl},
        {"a negative width", "-0.24", kBreite},
        {"a width of 90 m", "90", kBreite},
    };
    ScriptedUser benutzer;
    CString gezeigt;
    const bool bGezeigt =
        erstes_haus::MitDialog([](CWnd& wnd) { return dynamic_cast<CDlgAussenwandEdit*>(&wnd) != nullptr; },
                               [&](CWnd& dialog)
                               {
                                   dialog.GetDlgItemText(IDC_PE_BREITE, gezeigt);
                                   for (const auto& fall : faelle)
                                   {
                                       SCOPED_TRACE(fall.pszFall);
                                       benutzer.m_Messages.clear();
                                       dialog.SetDlgItemText(IDC_PE_BREITE, fall.pszText);
                                       dialog.SendMessage(WM_COMMAND, IDOK);
                                       // Each OK must bring exactly one message. A failing ASSERT
                                       // leaves only this lambda, and the test function itself
                                       // runs on.
                                       ASSERT_EQ(benutzer.m_Messages.size(), 1u);
                                       EXPECT_STREQ(benutzer.m_Messages[0].strText, fall.pszMeldung);
                                       EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open";
                                       // The focus must be back in the refused field, ready for
                                       // the entry to be corrected.
                                       EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_PE_BREITE));
                                       EXPECT_DOUBLE_EQ(seite.GetSchichten()->GetStaerke(0).m_Value, dVorher)
                                           << "the side keeps its width";
                                   }
                                   benutzer.m_Messages.clear();
                                   erstes_haus::Tippe(dialog, IDC_PE_BREITE, "0.3");
                                   dialog.SendMessage(WM_COMMAND, IDOK);
                                   EXPECT_TRUE(benutzer.m_Messages.empty());
                               },
                               [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_KANTE_BEARBEITEN); });
    ASSERT_TRUE(bGezeigt);
    CString erwartet;
    // The dialog writes lengths with four decimals and a comma, so 0.24 becomes 0.2400 and then
    // 0,2400.
    erwartet.Format("%.4f", dVorher);
    erwartet.Replace('.', ',');
    EXPECT_STREQ(gezeigt, erwartet) << "the side's own width is shown";
    EXPECT_DOUBLE_EQ(seite.GetSchichten()->GetStaerke(0).m_Value, 0.3);
    const CPunkt a = seite.GetA();
    const CPunkt c = seite.GetC();
    // A and C lie opposite each other across the wall, so their distance is its thickness. This
    // shows that the geometry was computed anew and not just the layer's figure changed.
    EXPECT_NEAR(std::hypot(c.x - a.x, c.y - a.y), 0.3, 1e-9) << "the wall's faces follow the new width";
    EXPECT_NEAR(seite.GetLaenge(), 8.0, 1e-9) << "the side stays where it was";
}

// The ground floor's 8 x 6 outline is only shown while the roof ground's 4 x 2 outline inside it is
// edited: ticked, its walls are drawn greyed, in another colour than the edited walls; unticked, they
// are gone, and the edited walls stay.
TEST_F(UiWallSheet, TheStoreysTickedUnderShowAreDrawnGreyedBeneathTheEditedOne)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    // Kept now, since the storey bar is driven by name and the test has to find its way back to
    // this storey.
    const CString dachgrund = pBlatt->GetGeschoss()->GetName();
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    ASSERT_NE(erstes_haus::GrundrissZeichnen(*pBlatt, {{0, 0}, {8, 0}, {8, 6}, {0, 6}}), nullptr);
    pBlatt->GetWerkzeug()->OnEscape();
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, dachgrund));
    ASSERT_NE(erstes_haus::GrundrissZeichnen(*pBlatt, {{2, 2}, {6, 2}, {6, 4}, {2, 4}}), nullptr);
    pBlatt->GetWerkzeug()->OnEscape();
    CArbeitsBereich& bereich = *pBlatt->GetAktiverBereich();
    const CArbeitsZeichnung& zeichnung = *bereich.GetZeichnung();
    // A line of the ground floor reaches beyond the roof ground's outline and its wall band.
    auto IstErdgeschoss = [](const CGOKante& linie)
    {
        // The limits lie 1 m inside the outer outline (0 to 8 by 0 to 6) and 1 m outside the inner
        // one (2 to 6 by 2 to 4). The line from (0, 0) to (8, 0) has an end at x = 0 and belongs
        // to the ground floor; one from (2, 2) to (6, 2) stays within. The margin leaves room for
        // the walls' thickness.
        for (const CPunkt* p : {linie.GetKante()->GetAnfangsPunkt(), linie.GetKante()->GetEndPunkt()})
            if (p->x < 1 || p->x > 7 || p->y < 1 || p->y > 5)
                return true;
        return false;
    };

    // Ticked comes first, so the second pass shows that lines which were there have been taken
    // away.
    for (const bool bGezeigt : {true, false})
    {
        SCOPED_TRACE(bGezeigt ? "ticked" : "unticked");
        ASSERT_TRUE(ZeigeGeschoss(*m_pFrame, "Ground Floor", bGezeigt));
        EXPECT_EQ(pBlatt->GetGeschoss()->GetName(), dachgrund) << "the edited storey stays";
        int nErdgeschoss = 0, nDachgrund = 0;
        for (const CGOKante* pLinie : Objekte<CGOKante>(zeichnung.GetGOListe()))
        {
            const bool bGrau = pLinie->GetGesamtStatus(CArbeitsZeichnung::STATUS_AUS) != 0;
            if (IstErdgeschoss(*pLinie))
            {
                ++nErdgeschoss;
                EXPECT_TRUE(bGrau) << "a wall of the storey only shown is greyed";
            }
            else
            {
                ++nDachgrund;
                EXPECT_FALSE(bGrau) << "a wall of the edited storey is not";
            }
        }
        // One comparison serves both passes: some ground-floor lines when ticked, none when
        // unticked.
        EXPECT_EQ(nErdgeschoss > 0, bGezeigt);
        EXPECT_GT(nDachgrund, 0);

        const char* pszBild =
            bGezeigt ? "ui-wall-sheet-shown-storey.bmp" : "ui-wall-sheet-unticked-storey.bmp";
        const erstes_haus::Bildschirmbild bild = erstes_haus::NeuesBild(*pBlatt, pszBild);
        ASSERT_GT(bild.nBreite, 0);
        // Taken at (4, 3), the middle of both outlines and away from all walls. White stands in
        // when the picture has no pixel for that point.
        const COLORREF hintergrund =
            bild.Farbe(bereich.ModellZuGeraet(CPunkt(4, 3, 0))).value_or(RGB(255, 255, 255));
        // Samples at the middle of each outline's lower side: y = 0 for the ground floor, y = 2
        // for the roof ground. Once the background is removed, an empty set means that nothing is
        // drawn there.
        std::set<COLORREF> erdgeschoss = erstes_haus::FarbenBei(bild, bereich, CPunkt(4, 0, 0), pszBild);
        std::set<COLORREF> dachgrundFarben = erstes_haus::FarbenBei(bild, bereich, CPunkt(4, 2, 0), pszBild);
        erdgeschoss.erase(hintergrund);
        dachgrundFarben.erase(hintergrund);
        EXPECT_FALSE(dachgrundFarben.empty()) << "the edited walls are drawn";
        EXPECT_EQ(!erdgeschoss.empty(), bGezeigt) << "the shown storey's walls";
        if (bGezeigt)
        {
            EXPECT_NE(erdgeschoss, dachgrundFarben) << "greyed, not in the edited walls' colour";
        }
    }
}

} // namespace wall_sheet_test
