// The inner walls on the wall sheet in the running program: a 10 x 8 ground plan entered side by
// side, the sheet switched to its inner-wall mode through Mode > "Edit interior wall"
// in the main menu, then from the context menus an inner wall created with its dialog (corner,
// distances, length, angle), one appended to it, the first edited, the appended one deleted and
// another appended through "Append interior wall";
// then a wall from the dialog's presets taken back with Backspace, and walls by points (their
// dialog, and the small one from a direction key) split and given a height; the model's inner walls are
// checked after each step (picture ui-inner-walls.png).
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/WandBlatt.h"

#include "dialogs/groundplan/DlgInnenmauer.h"
#include "dialogs/groundplan/DlgPeWandhoehe.h"
#include "dialogs/handmade/DlgEdits.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui_inner_walls_test
{
using namespace polyedit;
using erstes_haus::Klicke;
using erstes_haus::MitDialog;
using erstes_haus::Tippe;

// Whether the menu holds the command, at any depth.
bool MenuHat(CMenu* pMenu, UINT nID)
{
    for (int i = 0; pMenu && i < pMenu->GetMenuItemCount(); ++i)
        if (pMenu->GetMenuItemID(i) == nID || MenuHat(pMenu->GetSubMenu(i), nID))
            return true;
    return false;
}

class UiInnerWalls : public TamrolShownSheetTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
    // Every message box is recorded; none is expected on the way.
    ScriptedUser m_Benutzer;

    void Befehl(UINT nId)
    {
        m_pFrame->SendMessage(WM_COMMAND, nId);
        AfxPumpMessages();
    }
    CRecordingCmdUI Zustand(CBlattWand& blatt, UINT nId)
    {
        CRecordingCmdUI zustand(nId);
        blatt.OnCmdMsg(nId, CN_UPDATE_COMMAND_UI, &zustand, nullptr);
        return zustand;
    }
    // The wall sheet with the 10 x 8 rectangle entered side by side; null when it did not come.
    CBlattWand* SheetWithGroundPlan()
    {
        CBlattWand* pBlatt = erstes_haus::GrundrissBlatt(*m_pFrame);
        if (!pBlatt || !erstes_haus::GrundrissEingeben(*pBlatt, {{10, 0}, {8, 90}, {10, 180}}))
            return nullptr;
        return pBlatt;
    }
    // The sheet with its ground plan, switched to its inner-wall mode.
    CBlattWand* SheetInInnerWallMode()
    {
        CBlattWand* pBlatt = SheetWithGroundPlan();
        if (pBlatt)
            Befehl(ID_WB_INNENWAENDE);
        return pBlatt && pBlatt->IsInnenwandModus() ? pBlatt : nullptr;
    }
    // The cursor over the model point: the tool hovers what lies there; the menu it offers.
    static WORD Zeige(CBlattWand& blatt, const CPunkt2D& welt)
    {
        const CPunkt2D p = blatt.GetAktiverBereich()->WeltZuBlatt(welt);
        CWZGrundEdit& werkzeug = *blatt.GetWerkzeug();
        werkzeug.OnPktMove(p, p, nullptr, 0, 0, nullptr);
        WORD nMenue = 0;
        EXPECT_EQ(werkzeug.GetContextMenu(p, nMenue), 1);
        return nMenue;
    }
    void KeineMeldung(const char* schritt)
    {
        for (const ShownMessage& meldung : m_Benutzer.m_Messages)
            ADD_FAILURE() << schritt << ": " << meldung.strText.GetString();
        m_Benutzer.m_Messages.clear();
    }
};

std::vector<CInnenWand*> Innenwaende(CGeschoss& geschoss)
{
    CRefObjectArray<CWand> waende;
    geschoss.GetInnenwaende(waende);
    std::vector<CInnenWand*> innen;
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        innen.push_back(dynamic_cast<CInnenWand*>(waende.GetAt(i)));
    return innen;
}

void ErwartePunkte(CWand& wand, const CPunkt2D& start, const CPunkt2D& ende)
{
    const CPunkt s = wand.GetStartPunkt();
    const CPunkt e = wand.GetEndPunkt();
    EXPECT_NEAR(s.x, start.x, 1e-9);
    EXPECT_NEAR(s.y, start.y, 1e-9);
    EXPECT_NEAR(e.x, ende.x, 1e-9);
    EXPECT_NEAR(e.y, ende.y, 1e-9);
}

// The distance between the wall's two faces.
double Breite(CWand& wand)
{
    const CPunkt a = wand.GetA();
    const CPunkt c = wand.GetC();
    return std::hypot(c.x - a.x, c.y - a.y);
}

TEST_F(UiInnerWalls, InnerWallsAreCreatedAppendedEditedAndDeletedInTheSheetsInnerWallMode)
{
    CBlattWand* pBlatt = SheetWithGroundPlan();
    ASSERT_NE(pBlatt, nullptr);
    CWZGrundEdit& werkzeug = *pBlatt->GetWerkzeug();
    CGeschoss* pGeschoss = pBlatt->GetGeschoss();
    ASSERT_NE(pGeschoss, nullptr);
    ASSERT_EQ(pGeschoss->GetAnzahlHausGruende(), 1);
    CHausGrund& hausGrund = *pGeschoss->GetHausGrund(1);
    ASSERT_EQ(hausGrund.GetAnzahlHausseiten(), 4);
    CWand& seite1 = *hausGrund.GetHausseite(1);
    KeineMeldung("ground plan");

    // Outside the inner-wall mode a side offers the house-side menu only.
    EXPECT_EQ(Zeige(*pBlatt, CPunkt2D(5, 0.05)), IDR_PE_HAUSSEITE);
    EXPECT_EQ(Zustand(*pBlatt, ID_WB_AUSSENWAENDE).checked, 1);

    // Mode > "Edit interior wall" from the main menu.
    ASSERT_TRUE(MenuHat(m_pFrame->GetMenu(), ID_WB_INNENWAENDE))
        << "the sheet's Mode menu is in the main menu";
    EXPECT_EQ(Zustand(*pBlatt, ID_WB_INNENWAENDE).enabled, true);
    Befehl(ID_WB_INNENWAENDE);
    ASSERT_TRUE(pBlatt->IsInnenwandModus());
    EXPECT_EQ(Zustand(*pBlatt, ID_WB_INNENWAENDE).checked, 1);
    EXPECT_EQ(Zustand(*pBlatt, ID_WB_AUSSENWAENDE).checked, 0);
    EXPECT_EQ(werkzeug.GetKanten().size(), 4u) << "the house sides stay in the tool";
    EXPECT_EQ(Zustand(*pBlatt, ID_PE_GRUND_ERSTELLEN).enabled, false)
        << "ground plans among the exterior walls";

    // "Create interior wall..." on side 1: from corner A, 3 along its face, at right angles to it,
    // 4 long. Side 1's face A-B runs from its corner A along x.
    const CPunkt a = seite1.GetA();
    const CPunkt b = seite1.GetB();
    ASSERT_NEAR(a.y, b.y, 1e-9);
    ASSERT_LT(a.x, b.x);
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(5, 0.05)), IDR_PE_SEITE_INNENWAND);
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerNeu>(
        [](CDlgPeInnenmauerNeu& dialog)
        {
            EXPECT_FALSE(dynamic_cast<CDlgPeInnenmauerEdit*>(&dialog));
            Klicke(dialog, IDC_IW_ECKE_A);
            Tippe(dialog, IDC_IW_LAENGS, "3");
            Tippe(dialog, IDC_IW_QUER, "0");
            Tippe(dialog, IDC_IW_LAENGE, "4");
            Tippe(dialog, IDC_IW_WINKEL, "90");
            Tippe(dialog, IDC_IW_BREITE, "0.2");
        },
        [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_NEU); }));
    std::vector<CInnenWand*> innen = Innenwaende(*pGeschoss);
    ASSERT_EQ(innen.size(), 1u);
    CInnenWand& erste = *innen[0];
    EXPECT_EQ(erste.GetParent(), &seite1);
    ErwartePunkte(erste, CPunkt2D(a.x + 3, a.y), CPunkt2D(a.x + 3, a.y + 4));
    EXPECT_NEAR(Breite(erste), 0.2, 1e-9) << "the wall width typed in";
    EXPECT_EQ(werkzeug.GetModus(), kInnenwandAnhaengen) << "without Connect the chain goes on";
    EXPECT_EQ(werkzeug.GetKanten().size(), 5u);
    KeineMeldung("new inner wall");

    // The next click appends: its dialog starts at the first wall's corner B; 2 long along x.
    const CPunkt b1 = erste.GetB();
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerNeu>(
        [](CDlgPeInnenmauerNeu& dialog)
        {
            EXPECT_FALSE(dialog.GetDlgItem(IDC_IW_LAENGS)->IsWindowEnabled()) << "the start is the corner";
            Tippe(dialog, IDC_IW_LAENGE, "2");
            Tippe(dialog, IDC_IW_WINKEL, "0");
            Klicke(dialog, IDC_IW_VERBINDEN);
        },
        [&] { werkzeug.PunktEingabe(CPunkt2D(b1.x + 2, b1.y)); }));
    innen = Innenwaende(*pGeschoss);
    ASSERT_EQ(innen.size(), 2u);
    CInnenWand& zweite = *innen[1];
    EXPECT_EQ(zweite.GetParent(), &erste);
    ErwartePunkte(zweite, CPunkt2D(b1.x, b1.y), CPunkt2D(b1.x + 2, b1.y));
    EXPECT_NEAR(Breite(zweite), 0.2, 1e-9) << "the width of the last inner wall";
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf) << "Connect ends the chain";
    KeineMeldung("appended inner wall");

    // The first wall hovered offers the inner-wall menu; "Edit interior wall..." confirmed as it
    // opens leaves it where it is, with 4 along the face it moves by one.
    const CPunkt2D mitte1(a.x + 3, a.y + 2);
    ASSERT_EQ(Zeige(*pBlatt, mitte1), IDR_PE_INNENWAND);
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerEdit>(
        [](CDlgPeInnenmauerEdit&) {}, [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_KANTE_BEARBEITEN); }));
    ErwartePunkte(erste, CPunkt2D(a.x + 3, a.y), CPunkt2D(a.x + 3, a.y + 4));
    ASSERT_EQ(Zeige(*pBlatt, mitte1), IDR_PE_INNENWAND);
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerEdit>(
        [](CDlgPeInnenmauerEdit& dialog)
        {
            EXPECT_EQ(dialog.m_Bezugsecke.m_Value, CDlgPeInnenmauerNeu::kEckeA)
                << "the corner it was placed from";
            Tippe(dialog, IDC_IW_LAENGS, "4");
        },
        [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_KANTE_BEARBEITEN); }));
    ErwartePunkte(erste, CPunkt2D(a.x + 4, a.y), CPunkt2D(a.x + 4, a.y + 4));
    const CPunkt b2 = erste.GetB();
    EXPECT_NEAR(b2.x - b1.x, 1.0, 1e-9);
    // The appended wall follows.
    ErwartePunkte(zweite, CPunkt2D(b2.x, b2.y), CPunkt2D(b2.x + 2, b2.y));
    KeineMeldung("edited inner wall");

    // The picture of the sheet with both inner walls.
    pBlatt->Invalidate();
    pBlatt->UpdateWindow();
    AfxPumpMessages();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-inner-walls.png"));

    // "Delete interior wall" on the appended one.
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(b2.x + 1, b2.y)), IDR_PE_INNENWAND);
    pBlatt->SendMessage(WM_COMMAND, ID_PE_KANTE_LOESCHEN);
    innen = Innenwaende(*pGeschoss);
    ASSERT_EQ(innen.size(), 1u);
    EXPECT_EQ(innen[0], &erste);
    EXPECT_EQ(werkzeug.GetKanten().size(), 5u);

    // "Append interior wall" on the first wall, whose build-up has become thicker meanwhile: the
    // appended wall is built like it.
    erste.GetSchichten()->SetStaerke(0, 0.3);
    erste.MakeDirty();
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(a.x + 4, a.y + 2)), IDR_PE_INNENWAND);
    EXPECT_EQ(Zustand(*pBlatt, ID_PE_INNENWAND_ANHAENGEN).enabled, true)
        << "the first wall has no continuation";
    pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_ANHAENGEN);
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandAnhaengen);
    const CPunkt b3 = erste.GetB();
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerNeu>(
        [](CDlgPeInnenmauerNeu& dialog)
        {
            Tippe(dialog, IDC_IW_LAENGE, "1.5");
            Tippe(dialog, IDC_IW_WINKEL, "180");
            Klicke(dialog, IDC_IW_VERBINDEN);
        },
        [&] { werkzeug.PunktEingabe(CPunkt2D(b3.x - 1, b3.y)); }));
    innen = Innenwaende(*pGeschoss);
    ASSERT_EQ(innen.size(), 2u);
    ErwartePunkte(*innen[1], CPunkt2D(b3.x, b3.y), CPunkt2D(b3.x - 1.5, b3.y));
    EXPECT_NEAR(Breite(*innen[1]), 0.3, 1e-9);

    // Back to the exterior walls: the tool holds the house sides alone again.
    Befehl(ID_WB_AUSSENWAENDE);
    EXPECT_FALSE(pBlatt->IsInnenwandModus());
    EXPECT_EQ(werkzeug.GetKanten().size(), 4u);
    EXPECT_EQ(Zustand(*pBlatt, ID_PE_GRUND_ERSTELLEN).enabled, true);
    KeineMeldung("deleted inner wall");
}

TEST_F(UiInnerWalls, PresetsBackspaceWallsByPointsSplitAndHeightActOnTheModel)
{
    CBlattWand* pBlatt = SheetInInnerWallMode();
    ASSERT_NE(pBlatt, nullptr);
    CWZGrundEdit& werkzeug = *pBlatt->GetWerkzeug();
    CGeschoss& geschoss = *pBlatt->GetGeschoss();
    CWand& seite1 = *geschoss.GetHausGrund(1)->GetHausseite(1);

    // "Create interior wall..." confirmed with its presets: from the middle of side 1's face C-D at
    // right angles, 1 m; Backspace in the chain that follows takes it away again.
    const CPunkt c = seite1.GetC();
    const CPunkt d = seite1.GetD();
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(5, 0.05)), IDR_PE_SEITE_INNENWAND);
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerNeu>([](CDlgPeInnenmauerNeu&) {}, [&]
                                               { pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_NEU); }));
    ASSERT_EQ(Innenwaende(geschoss).size(), 1u);
    ErwartePunkte(*Innenwaende(geschoss)[0], CPunkt2D((c.x + d.x) / 2, (c.y + d.y) / 2),
                  CPunkt2D((c.x + d.x) / 2, (c.y + d.y) / 2 + 1));
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandAnhaengen);
    werkzeug.OnKeyDown(VK_BACK, 1, 0);
    EXPECT_TRUE(Innenwaende(geschoss).empty());
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf) << "no inner wall before it in the chain";

    // "Interior Wall by points..." on side 1, two clicks: its dialog confirmed as it opens keeps
    // the wall where it was clicked.
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(5, 0.05)), IDR_PE_SEITE_INNENWAND);
    pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_PUNKTE);
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandPunkt1);
    werkzeug.PunktEingabe(CPunkt2D(2, 1));
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandPunkt2);
    EXPECT_TRUE(MitDialog<CDlgPeInnenmauerNeu>([](CDlgPeInnenmauerNeu&) {},
                                               [&] { werkzeug.PunktEingabe(CPunkt2D(2, 5)); }));
    std::vector<CInnenWand*> innen = Innenwaende(geschoss);
    ASSERT_EQ(innen.size(), 1u);
    ErwartePunkte(*innen[0], CPunkt2D(2, 1), CPunkt2D(2, 5));
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);

    // By points again, the second point from a direction key: the small dialog "Append interior
    // wall" gives it 3 m at 0 degrees.
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(5, 0.05)), IDR_PE_SEITE_INNENWAND);
    pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_PUNKTE);
    werkzeug.PunktEingabe(CPunkt2D(5, 2));
    EXPECT_TRUE(MitDialog<CDlgInnenmauerNeuKlein>(
        [](CDlgInnenmauerNeuKlein& dialog)
        {
            Tippe(dialog, IDC_IW_LAENGE, "3");
            Tippe(dialog, IDC_IW_WINKEL, "0");
            Klicke(dialog, IDC_IW_VERBINDEN);
        },
        [&] { werkzeug.OnKeyDown(VK_RIGHT, 1, 0); }));
    innen = Innenwaende(geschoss);
    ASSERT_EQ(innen.size(), 2u);
    ErwartePunkte(*innen[1], CPunkt2D(5, 2), CPunkt2D(8, 2));
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf) << "Connect ends the chain";

    // "Split up interior wall" at 1 m: two pieces, the second running on from the first.
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(6.5, 2)), IDR_PE_INNENWAND);
    const double dLaenge = innen[1]->GetLaenge();
    EXPECT_TRUE(MitDialog<CDlgEdits>([](CDlgEdits& dialog) { Tippe(dialog, 1001, "1"); },
                                     [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_INNENWAND_TEILEN); }));
    innen = Innenwaende(geschoss);
    ASSERT_EQ(innen.size(), 3u);
    EXPECT_NEAR(innen[1]->GetLaenge() + innen[2]->GetLaenge(), dLaenge, 1e-9);
    EXPECT_NEAR(innen[1]->GetLaenge(), 1.0, 1e-9);
    EXPECT_EQ(innen[2]->GetParent(), innen[1]);
    EXPECT_EQ(werkzeug.GetKanten().size(), 7u);
    KeineMeldung("walls by points and split");

    // "Edit wall height" on the wall by points gives it its own height.
    ASSERT_EQ(Zeige(*pBlatt, CPunkt2D(2, 3)), IDR_PE_INNENWAND);
    EXPECT_TRUE(MitDialog<CDlgPe_Wandhoehe>([](CDlgPe_Wandhoehe& dialog)
                                            { Tippe(dialog, IDC_PE_WH_WAND, "2.4"); },
                                            [&] { pBlatt->SendMessage(WM_COMMAND, ID_PE_WANDHOEHE); }));
    EXPECT_NEAR(innen[0]->GetHoehe(), 2.4, 1e-9);
    KeineMeldung("wall height");
}
} // namespace ui_inner_walls_test
