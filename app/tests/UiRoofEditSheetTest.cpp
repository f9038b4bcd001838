// The roof-plane edit sheet in the running program: Edit > Ground Plan > "Change roof design..."
// opens it on the roof-ground storey with its sides drawn and the pick of roof items running; a
// click on a side linked into a compound picks its master's item, and Enter gives the picked items
// new profile data through the profile-data dialog, written into the master's definition only
// through its roof-macro hook, a vertical pitch as a gable (pictures
// ui-roof-edit-sheet-<language>.png and ui-roof-edit-gable.png).
#include "app/tests/DachRechteck.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/tests/ZaehlendeAnsicht.h"
#include "app/views/DachEditBlatt.h"

#include "dialogs/roof/DachEditDialog.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOText.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace roof_edit_sheet_test
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

// Gives each test a roof-ground storey with a four-sided ground plan, on which side 3 is linked to
// side 1 and the sides start with a pitch of 45 degrees. Tests that need undefined sides change
// them before opening the sheet.
class UiRoofEditSheet : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        // A skip or fatal failure in the base class only leaves the base class's SetUp, so it has
        // to be asked for here before the project is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        CBauvorhaben* pProjekt = GetBauvorhaben();
        ASSERT_NE(pProjekt, nullptr);
        // A new project has its roof-ground storey.
        CGeschoss* pGeschoss = pProjekt->GetDachgrundGeschoss();
        ASSERT_NE(pGeschoss, nullptr);
        // Side 3 joins the roof plane of side 1.
        m_Seiten = DachRechteck(*pGeschoss, 3);
    }

    // Sides are to be altered before this call where the sheet should open on the altered data,
    // since labels and items are made from the definitions.
    CDachEditBlatt* Oeffnen() { return OeffneBlatt<CDachEditBlatt>(ID_ROOF_DESIGN_CHANGE); }
    // The mouse rests on the middle of the side's line and clicks there.
    static void KlickAufSeite(CDachEditBlatt& blatt, Ebene& seite)
    {
        const CPunkt mitte = 0.5 * (seite.GetC() + seite.GetD());
        // Only x and y count in the plan. The point is turned into sheet coordinates because the
        // pick works with these, so the click hits at whatever scale is shown.
        const CPunkt2D p = blatt.GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
        CWZDachItemAuswahl& auswahl = *blatt.GetAuswahl();
        // The order matters: the move sets the position, the timer call stands for the elapsed
        // hover time without waiting, and SelectCurrent, which is given no point, relies on what
        // those two have found.
        auswahl.OnMouseMove(0, p, nullptr);
        auswahl.OnTimer(CWZBase::kHoverTimer);
        auswahl.SelectCurrent(nullptr, 0);
    }

    // Counted from zero while the sides are named from one: side 3 is m_Seiten[2] and its master,
    // side 1, is m_Seiten[0]. The plain pointers do not own the sides.
    std::vector<Ebene*> m_Seiten;
};

// The link is followed from the click to the result: side 3 is clicked, the dialog makes a gable,
// and the change must arrive in side 1 while sides 2 to 4 keep their own pitch.
TEST_F(UiRoofEditSheet, APickedCompoundGetsTheGableInItsMastersDefinitionOnly)
{
    // The roof-ground storey has a ground plan now.
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_ROOF_DESIGN_CHANGE));
    CDachEditBlatt* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    // The command is disabled while its sheet is shown, so the sheet has to be left before it can
    // be opened again.
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_ROOF_DESIGN_CHANGE)) << "the sheet is open";
    ASSERT_NE(pBlatt->GetAuswahl(), nullptr) << "the pick runs from the start";
    ASSERT_NE(pBlatt->GetItems(), nullptr) << "the items are gathered from the definitions";

    // Every side's label stands nearer the middle of that side than of any other.
    auto Mitte = [](Ebene* pSeite) { return 0.5 * (pSeite->GetC() + pSeite->GetD()); };
    auto NaechsteSeite = [&](const CPunkt& p)
    {
        // The null pointer marks that nothing has been compared yet, so the first side is taken
        // whatever its distance. On a tie the earlier side stays, as only a smaller distance
        // replaces it.
        Ebene* pNaechste = nullptr;
        double dNaechste = 0.0;
        for (Ebene* pSeite : m_Seiten)
            if (const double d = std::hypot(p.x - Mitte(pSeite).x, p.y - Mitte(pSeite).y); !pNaechste || d < dNaechste)
            {
                pNaechste = pSeite;
                dNaechste = d;
            }
        return pNaechste;
    };
    // The drawing holds objects of several kinds, so the casts below pick out the texts.
    const CGraphObjArray& objekte = pBlatt->GetAktiverBereich()->GetZeichnung()->GetGOListe();
    for (Ebene* pSeite : m_Seiten)
    {
        // The count is needed as well as the position check: with no matching label the
        // expectation inside the loop would never run, and a missing label would pass unnoticed.
        int nBeschriftungen = 0;
        for (int i = 0; i < objekte.GetSize(); ++i)
            if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i));
                pText && pText->GetText() == pSeite->GetKurzname())
            {
                ++nBeschriftungen;
                EXPECT_EQ(NaechsteSeite(pText->GetPosition()), pSeite) << pText->GetText();
            }
        EXPECT_EQ(nBeschriftungen, 1) << pSeite->GetKurzname();
    }

    // The linked side is clicked, yet one item is picked, that of the compound.
    KlickAufSeite(*pBlatt, *m_Seiten[2]);
    ASSERT_EQ(pBlatt->GetAuswahl()->GetGewaehlteItems().size(), 1u);

    // The closer answers the dialog from inside its modal loop. Returning false passes over a
    // window that is not the wanted one; true reports it as dealt with.
    CModalCloser gable(
        [&](CWnd& wnd)
        {
            auto* pDialog = dynamic_cast<CDachEditDialog*>(&wnd);
            if (!pDialog)
                return false;
            // Setting the check mark alone runs no handler; the click sent after it is what makes
            // the dialog lock the pitch field.
            pDialog->CheckDlgButton(IDC_PD_GIEBEL, BST_CHECKED);
            pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PD_GIEBEL, BN_CLICKED), 0);
            EXPECT_FALSE(pDialog->GetDlgItem(IDC_PD_NEIGUNG)->IsWindowEnabled());
            EXPECT_TRUE(SaveWindowPicture(pDialog, "ui-roof-edit-gable.png"));
            pDialog->SendMessage(WM_COMMAND, IDOK);
            return true;
        });
    // Armed beforehand, because BearbeiteAuswahl does not return until the dialog has been ended.
    gable.Arm();
    // The result counts changed definitions: 1 here, and 0 further down where OK is pressed on
    // unchanged data.
    EXPECT_EQ(pBlatt->BearbeiteAuswahl(), 1) << "the master's definition changes, not the linked side";
    EXPECT_EQ(gable.m_nClosed, 1);
    gable.DestroyWindow();
    // A gable is a vertical plane, so the pitch becomes 90 degrees, kPi / 2.
    EXPECT_NEAR(m_Seiten[0]->GetNeigung(), kPi / 2, 1e-12);
    EXPECT_EQ(m_Seiten[0]->GetDachart(), Ebene::kGiebel)
        << "the definition's roof-macro hook makes it a gable";
    // n is the side's number, hence n - 1 as the index. Side 3 was the one clicked and still keeps
    // its 45 degrees.
    for (int n : {2, 3, 4})
        EXPECT_NEAR(m_Seiten[n - 1]->GetNeigung(), kPi / 4, 1e-12) << "side " << n;

    // The value 0 means no link. Side 3 had been linked to side 1 in SetUp.
    EXPECT_EQ(m_Seiten[2]->GetVMTWert(), 0) << "the roof computation drops the link onto the gable";

    // The same data again change nothing; the recomputed roof offers its items afresh.
    KlickAufSeite(*pBlatt, *m_Seiten[1]);
    // Presses OK without touching a field, so the dialog hands back the data it was opened with.
    CModalCloser gleich(
        [](CWnd& wnd)
        {
            if (!dynamic_cast<CDachEditDialog*>(&wnd))
                return false;
            wnd.SendMessage(WM_COMMAND, IDOK);
            return true;
        });
    gleich.Arm();
    EXPECT_EQ(pBlatt->BearbeiteAuswahl(), 0);
    EXPECT_EQ(gleich.m_nClosed, 1);
    gleich.DestroyWindow();
}

// Three edits of side 2 run in sequence and build on each other: the first makes the gable, so the
// second, which only presses OK, finds the gable data already in place.
TEST_F(UiRoofEditSheet, OneRoofEditUpdatesEachViewOnceAndOneThatChangesNothingNone)
{
    CDachEditBlatt* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    // Added after the sheet is open, so updates caused by the opening are not recorded.
    CZaehlendeAnsicht ansicht;
    m_pDoc->AddView(&ansicht);
    // Side 2 picked and Enter pressed, as the user edits it; the dialog's answer: a gable, the data
    // as they were, or Cancel.
    const auto Bearbeite = [&](bool bGiebel, UINT nKnopf)
    {
        // Picked anew for each edit, since a recomputed roof gathers its items again.
        KlickAufSeite(*pBlatt, *m_Seiten[1]);
        CModalCloser dialog(
            [&](CWnd& wnd)
            {
                auto* pDialog = dynamic_cast<CDachEditDialog*>(&wnd);
                if (!pDialog)
                    return false;
                if (bGiebel)
                {
                    pDialog->CheckDlgButton(IDC_PD_GIEBEL, BST_CHECKED);
                    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PD_GIEBEL, BN_CLICKED), 0);
                }
                pDialog->SendMessage(WM_COMMAND, nKnopf);
                return true;
            });
        dialog.Arm();
        // Emptied directly before the key press, so that hints from the click or from an earlier
        // edit do not count.
        ansicht.m_Hinweise.clear();
        // The edit goes through the sheet's key handling here and gives no count back, so its
        // effect is read from the side and from the recorded hints.
        pBlatt->SendMessage(WM_KEYDOWN, VK_RETURN, MAKELPARAM(1, 0));
        EXPECT_EQ(dialog.m_nClosed, 1);
        dialog.DestroyWindow();
    };

    Bearbeite(true, IDOK);
    EXPECT_EQ(m_Seiten[1]->GetDachart(), Ebene::kGiebel);
    // Comparing the whole list catches a second update as well as a different hint.
    EXPECT_EQ(ansicht.m_Hinweise, std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau})
        << "the roofs, the carrier planes and the members computed again, shown once";

    Bearbeite(false, IDOK);
    EXPECT_TRUE(ansicht.m_Hinweise.empty()) << "the same data again change nothing";
    Bearbeite(true, IDCANCEL);
    EXPECT_TRUE(ansicht.m_Hinweise.empty()) << "a cancelled edit changes nothing";
}

TEST_F(UiRoofEditSheet, ASideWithoutPitchOrLinkIsMarked)
{
    // Side 4 has no link to take a roof plane from, so without a pitch it is undefined; side 3
    // keeps its link and is labelled normally.
    m_Seiten[3]->m_Neigung = Winkel(0.0);
    CDachEditBlatt* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    std::vector<CString> beschriftungen;
    const CGraphObjArray& objekte = pBlatt->GetAktiverBereich()->GetZeichnung()->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i)))
            beschriftungen.push_back(pText->GetText());
    // Sorted so that the order in which the labels were drawn does not matter. As the full list is
    // compared, an additional text in the drawing would fail the test too.
    std::sort(beschriftungen.begin(), beschriftungen.end());
    EXPECT_EQ(beschriftungen, (std::vector<CString>{"1", "2", "3", "4!"}))
        << "side 3 is linked, side 4 not defined";
}

TEST_F(UiRoofEditSheet, AGroundPlanWithoutARoofIsShownFittedOnTheFirstOpeningAndAPickedSideMarked)
{
    // Pitch and link are both cleared: with its link left, side 3 would be labelled "3" and not
    // "3!".
    for (Ebene* pSeite : m_Seiten)
    {
        pSeite->m_Neigung = Winkel(0.0);
        pSeite->m_VMT = Int(0);
    }
    CDachEditBlatt* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    // With no roof body present, the fitting checked next has to work from the ground plan.
    ASSERT_EQ(pBlatt->GetKoerper(), nullptr) << "no side has a pitch: there is no roof yet";
    const CArbeitsBereich& bereich = *pBlatt->GetAktiverBereich();
    auto Mitte = [](Ebene& seite) { return 0.5 * (seite.GetC() + seite.GetD()); };

    // Fitted: every corner inside the window, the outline filling it in one direction.
    CRect client;
    pBlatt->GetClientRect(client);
    // Starts as an empty rectangle on a real corner. Starting at 0, 0 would draw the window's
    // origin into the outline and make it look larger.
    CRect umriss(bereich.ModellZuGeraet(m_Seiten[0]->GetC()), CSize(0, 0));
    for (Ebene* pSeite : m_Seiten)
        for (const CPunkt& ecke : {pSeite->GetC(), pSeite->GetD()})
        {
            const POINT q = bereich.ModellZuGeraet(ecke);
            // PtInRect counts the left and top edges as inside but the right and bottom edges as
            // outside, so a corner exactly on client.right fails.
            EXPECT_TRUE(client.PtInRect(q)) << pSeite->GetKurzname() << ": " << q.x << ", " << q.y;
            umriss.left = std::min(umriss.left, q.x);
            umriss.right = std::max(umriss.right, q.x);
            umriss.top = std::min(umriss.top, q.y);
            umriss.bottom = std::max(umriss.bottom, q.y);
        }
    // One direction is enough, since the plan and the window differ in proportion. In a window of
    // 800 x 600 the outline must be wider than 600 or higher than 450. Multiplying before dividing
    // matters: 3 / 4 alone is 0 in integers.
    EXPECT_TRUE(umriss.Width() > client.Width() * 3 / 4 || umriss.Height() > client.Height() * 3 / 4)
        << umriss.Width() << " x " << umriss.Height() << " in " << client.Width() << " x " << client.Height();

    // Each side labelled as not defined, 25 mm of paper beside its middle at the scale shown.
    const CGraphObjArray& objekte = bereich.GetZeichnung()->GetGOListe();
    for (Ebene* pSeite : m_Seiten)
    {
        int nBeschriftungen = 0;
        for (int i = 0; i < objekte.GetSize(); ++i)
            if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i));
                pText && pText->GetText() == pSeite->GetKurzname() + "!")
            {
                ++nBeschriftungen;
                // Both points are compared in sheet coordinates, which are metres of paper, so the
                // expected 0.025 holds at any scale.
                const CPunkt2D a =
                    bereich.WeltZuBlatt(CPunkt2D(pText->GetPosition().x, pText->GetPosition().y));
                const CPunkt2D b = bereich.WeltZuBlatt(CPunkt2D(Mitte(*pSeite).x, Mitte(*pSeite).y));
                EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 0.025, 1e-9) << pText->GetText();
            }
        EXPECT_EQ(nBeschriftungen, 1) << pSeite->GetKurzname();
    }

    // Every side drawn where the area maps it, before and after zooming out.
    auto PruefeSeiten = [&](const char* pszBild)
    {
        const erstes_haus::Bildschirmbild bild = erstes_haus::NeuesBild(*pBlatt, pszBild);
        // A fatal assertion inside a lambda leaves only the lambda; the test itself goes on after
        // it.
        ASSERT_GT(bild.nBreite, 0) << pszBild;
        // The background is sampled 2 units beside the middle of side 1, off its line. White is
        // assumed where the picture gives no colour for that point.
        const COLORREF hintergrund = bild.Farbe(bereich.ModellZuGeraet(Mitte(*m_Seiten[0]) + CPunkt(0, 2, 0)))
                                         .value_or(RGB(255, 255, 255));
        for (Ebene* pSeite : m_Seiten)
        {
            // Colours are gathered around the middle of the side; whatever remains after the
            // background is taken out must come from drawing.
            std::set<COLORREF> farben = erstes_haus::FarbenBei(bild, bereich, Mitte(*pSeite), pszBild);
            farben.erase(hintergrund);
            EXPECT_FALSE(farben.empty()) << pszBild << ": side " << pSeite->GetKurzname() << " is not drawn";
        }
    };
    PruefeSeiten("ui-roof-edit-erste-oeffnung.bmp");
    // The area is held by reference, so the second check maps the sides with the smaller scale.
    pBlatt->SendMessage(WM_COMMAND, ID_BLATT_ZOOM_KLEINER);
    AfxPumpMessages();
    PruefeSeiten("ui-roof-edit-verkleinert.bmp");

    // A click marks the side at once, before any repaint; its neighbour stays as drawn.
    const erstes_haus::Bildschirmbild vorher = erstes_haus::NeuesBild(*pBlatt, "ui-roof-edit-vor-klick.bmp");
    KlickAufSeite(*pBlatt, *m_Seiten[0]);
    ASSERT_EQ(pBlatt->GetAuswahl()->GetGewaehlteItems().size(), 1u);
    // No messages are pumped between the click and this picture, so the mark has to come from the
    // click itself.
    const erstes_haus::Bildschirmbild markiert =
        erstes_haus::SpeichereBildschirm(*pBlatt, "ui-roof-edit-markiert.bmp");
    // The scale does not change between the two pictures, so the same points serve for both.
    const POINT seite1 = bereich.ModellZuGeraet(Mitte(*m_Seiten[0]));
    const POINT seite2 = bereich.ModellZuGeraet(Mitte(*m_Seiten[1]));
    // The colours are optional values: if neither picture had one at this point, the two would be
    // equal and this check would fail.
    EXPECT_NE(markiert.Farbe(seite1), vorher.Farbe(seite1)) << "the picked side is marked";
    EXPECT_EQ(markiert.Farbe(seite2), vorher.Farbe(seite2)) << "the other sides are not";
}

TEST_F(UiRoofEditSheet, TheSheetShowsTheSidesAndAsksForThemInEachLanguage)
{
    for (const char* language : {"", "E", "I"})
    {
        // Loaded before the sheet is opened, so that the sheet takes its texts from this language.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded());
        CDachEditBlatt* pBlatt = Oeffnen();
        ASSERT_NE(pBlatt, nullptr) << language;
        KlickAufSeite(*pBlatt, *m_Seiten[1]);
        // UpdateWindow paints at once, so the picked side is in the picture without waiting for
        // the message loop.
        pBlatt->Invalidate();
        pBlatt->UpdateWindow();
        // The whole frame is pictured and not the sheet alone, so what the frame shows around it
        // is included.
        EXPECT_TRUE(
            SaveWindowPicture(m_pFrame, CString("ui-roof-edit-sheet-") + (*language ? language : "D") + ".png"));
        // Leaves the edit sheet while this language is still loaded, so that the next pass can
        // open it afresh with the next one.
        m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TIMBER_SHEET);
        AfxPumpMessages();
    }
}
} // namespace roof_edit_sheet_test
