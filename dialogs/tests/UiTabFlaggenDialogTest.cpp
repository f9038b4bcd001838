// Settings construction drawing: the layer switches of the chosen tab, their locks, All on and All
// off, the help context by tab, and what OK and Cancel hand back (pictures ui-drawing-settings-*.png).
#include "dialogs/drawing/TabFlaggenDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace ui_tab_flaggen_dialog_test
{
// Drives the dialog without a modal loop: Oeffne creates the window, Klick sends what a pressed
// button would send, and Haken reads a switch by column and row. After OK or Cancel the tests
// compare GetErgebnis() with the words they put into the layers.
class UiTabFlaggenDialog : public UiTest
{
protected:
    // Opens the dialog modeless on the layers; the test then drives it.
    void Oeffne(CTabFlaggenDialog& dialog) { ASSERT_TRUE(dialog.Create(CTabFlaggenDialog::IDD)); }
    static void Klick(CWnd& dialog, int nId)
    {
        // SendMessage returns only when the dialog has dealt with the click, so its effect can be
        // checked on the next line.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
    }
    static bool Haken(CWnd& dialog, int nSpalte, int nZeile)
    {
        return dialog.IsDlgButtonChecked(CTabFlaggenDialog::CheckId(nSpalte, nZeile)) == BST_CHECKED;
    }

    // Built with the fixture, before the test body creates a dialog, so the texts are there when
    // the dialog needs them.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};

TEST_F(UiTabFlaggenDialog, TheRowsShowTheLayersOfTheTabAndEmptySlotsAreHidden)
{
    CLayer layer;
    // Layer 5 gets drawing and labelling but no third flag, so its row must show ticks in columns
    // 0 and 2 and none in column 1.
    layer.SetWort(5, CLayer::ZEICHNEN | CLayer::BESCHRIFTEN);
    CTabFlaggenDialog dialog(nullptr, nullptr, layer);
    Oeffne(dialog);
    // The roof tab opens first: rafters in its first row, eleven rows in all.
    EXPECT_EQ(dialog.GetTab(), 1);
    CString name;
    dialog.GetDlgItemText(CTabFlaggenDialog::LabelId(0), name);
    EXPECT_EQ(name, CLayer::GetLayerName(5));
    EXPECT_TRUE(Haken(dialog, 0, 0));
    EXPECT_FALSE(Haken(dialog, 1, 0));
    EXPECT_TRUE(Haken(dialog, 2, 0));
    // Rows count from 0: row 10 is the eleventh and last one in use, row 11 the first empty slot.
    EXPECT_TRUE(dialog.GetDlgItem(CTabFlaggenDialog::CheckId(2, 10))->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(CTabFlaggenDialog::CheckId(2, 11))->IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_F(UiTabFlaggenDialog, OkClearsTheHiddenLineLayerAndKeepsTheChangesOfEveryTab)
{
    CLayer layer;
    // The draw flag of layer 22 is expected to be gone after OK although no switch for it is
    // touched; its dimension flag has to stay.
    layer.SetWort(22, CLayer::ZEICHNEN | CLayer::BEMASSEN);
    layer.SetWort(5, 0);
    CTabFlaggenDialog dialog(nullptr, nullptr, layer);
    Oeffne(dialog);
    // Rafters drawn on the roof tab, then a change of tab, then the general tab's legend off.
    dialog.CheckDlgButton(CTabFlaggenDialog::CheckId(0, 0), BST_CHECKED);
    // The same check boxes serve every tab, so the tick for layer 5 must be taken over before the
    // rows are filled for the next tab.
    dialog.WaehleTab(0);
    EXPECT_EQ(dialog.GetHilfeId(), 161u);
    dialog.CheckDlgButton(CTabFlaggenDialog::CheckId(0, 1), BST_UNCHECKED);
    // Tab 6 is chosen straight after tab 0, so 161 can only be the number carried over. After a
    // tab with another help number, that number would be expected here.
    dialog.WaehleTab(6);
    EXPECT_EQ(dialog.GetHilfeId(), 161u) << "the statics tab keeps the previous help";
    dialog.WaehleTab(4);
    EXPECT_EQ(dialog.GetHilfeId(), 1181259u);
    // OK is pressed with tab 4 showing, so the changes made on tabs 1 and 0 must have been kept
    // since then.
    Klick(dialog, IDOK);
    const CLayer& ergebnis = dialog.GetErgebnis();
    EXPECT_EQ(ergebnis.GetWort(22), CLayer::BEMASSEN);
    EXPECT_EQ(ergebnis.GetWort(5), CLayer::ZEICHNEN);
    EXPECT_FALSE(ergebnis.GetWort(3) & CLayer::ZEICHNEN);
    // OK may already have taken the window away; only one that is left is destroyed.
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiTabFlaggenDialog, ALockedSwitchStaysThroughAllOnAndAllOff)
{
    CLayer layer;
    // Rafters: Draw locked off; purlins: Draw locked on.
    layer.SetWort(5, CLayer::ZEICHNEN_FEST);
    // Three cases for column 0: layer 5 is locked without the flag, layer 6 locked with it, and
    // layer 7 is free. They appear in rows 0, 2 and 3.
    layer.SetWort(6, CLayer::ZEICHNEN | CLayer::ZEICHNEN_FEST);
    layer.SetWort(7, 0);
    CTabFlaggenDialog dialog(nullptr, nullptr, layer);
    Oeffne(dialog);
    // The lock holds for one column only: Draw is disabled in row 0 while the next switch of the
    // same row can still be used.
    EXPECT_FALSE(dialog.GetDlgItem(CTabFlaggenDialog::CheckId(0, 0))->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(CTabFlaggenDialog::CheckId(1, 0))->IsWindowEnabled());
    Klick(dialog, CTabFlaggenDialog::kAlleAn[0]);
    EXPECT_FALSE(Haken(dialog, 0, 0));
    EXPECT_TRUE(Haken(dialog, 0, 3)) << "double ties";
    // After All on, the locked row 0 was still off; after All off, the locked row 2 is still on
    // and only the free row 3 has followed both buttons.
    Klick(dialog, CTabFlaggenDialog::kAlleAus[0]);
    EXPECT_TRUE(Haken(dialog, 0, 2)) << "purlins";
    EXPECT_FALSE(Haken(dialog, 0, 3));
    Klick(dialog, IDOK);
    // The lock flag itself comes back unchanged along with the draw flag.
    EXPECT_EQ(dialog.GetErgebnis().GetWort(5), CLayer::ZEICHNEN_FEST);
    EXPECT_EQ(dialog.GetErgebnis().GetWort(6), CLayer::ZEICHNEN | CLayer::ZEICHNEN_FEST);
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiTabFlaggenDialog, CancelHandsBackTheLayersAsTheyWere)
{
    CLayer layer;
    layer.SetWort(22, CLayer::ZEICHNEN);
    CTabFlaggenDialog dialog(nullptr, nullptr, layer);
    Oeffne(dialog);
    // All off makes a change that Cancel has to discard. Layer 22 also keeps its draw flag, which
    // OK would have cleared.
    Klick(dialog, CTabFlaggenDialog::kAlleAus[0]);
    Klick(dialog, IDCANCEL);
    // Every word is compared, so a change in a layer of another tab would show up too.
    for (int i = 0; i < CLayer::kAnzahl; ++i)
        EXPECT_EQ(dialog.GetErgebnis().GetWort(i), layer.GetWort(i)) << i;
    if (dialog.m_hWnd)
        dialog.DestroyWindow();
}

TEST_F(UiTabFlaggenDialog, PicturesInEveryLanguage)
{
    PictureInEveryLanguage("drawing-settings",
                           []
                           {
                               // Static, so the layer lives on after the lambda has returned the
                               // dialog built on it.
                               static CLayer layer;
                               auto pDialog = std::make_unique<CTabFlaggenDialog>(nullptr, nullptr, layer);
                               pDialog->Create(CTabFlaggenDialog::IDD);
                               return pDialog;
                           });
}
} // namespace ui_tab_flaggen_dialog_test
