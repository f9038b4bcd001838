// The database items' dialogs: a new item with the timber settings' classes and no planing; a
// cutting class that does not pair with the item's quality class giving it "-"; fields disabled
// without items; "Add item" listing the items and answering the first of a name; the row an item
// gives the list; a picture of each in each language.
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/Controls.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/DlgArtikel.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/tests/UiStammdaten.h"
#include "timberlist/view/QvView.h"

#include <gtest/gtest.h>

namespace ui_dlg_artikel_test
{
// Adds nothing to the base fixture, which brings m_Daten; it gives these tests a suite name of
// their own.
class UiDlgArtikel : public UiStammdaten<>
{
};

TEST_F(UiDlgArtikel, ANewItemTakesTheSettingsClassesAndACutClassItsQualityClassDoesNotPairWithGivesMinus)
{
    // The dialog works directly on m_Daten, so the checks below find each change there without OK
    // being clicked. Create, not a modal call, lets the test go on operating the controls.
    CDlgArtikel dialog(m_Daten, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgArtikel::IDD, nullptr));
    for (const int nId :
         {IDC_QV_ITEM_NAME, IDC_QV_ITEM_CUT_CLASS, IDC_QV_ITEM_QUALITY_CLASS, IDC_QV_ITEM_PLANING})
        EXPECT_FALSE(IsItemEnabled(dialog, nId)) << "no items: " << nId;

    ClickButton(dialog, CDlgDialogTargetBase::kNewRecord);
    ASSERT_EQ(m_Daten.m_Artikel.size(), 1u);
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strName, "New item");
    EXPECT_EQ(dialog.GetItemText(IDC_QV_ITEM_NAME), "New item");
    // Both classes are "-" here because those are the settings' classes in this fixture.
    EXPECT_EQ(dialog.GetItemText(IDC_QV_ITEM_CUT_CLASS), "-");
    EXPECT_EQ(dialog.GetItemText(IDC_QV_ITEM_QUALITY_CLASS), "-");
    EXPECT_EQ(dialog.GetItemText(IDC_QV_ITEM_PLANING), "-") << "the first planing entry";
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_ITEM_NAME));

    dialog.SetDlgItemText(IDC_QV_ITEM_NAME, "Latte");
    // The change message is sent explicitly, as typing would cause it, so that the dialog takes
    // the new name over into the item.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_ITEM_NAME, EN_CHANGE), 0);
    // The cutting class is chosen before the quality class, since a change of cutting class can
    // reset the quality class to "-", as the step to TJI shows.
    ChooseComboText(dialog, IDC_QV_ITEM_CUT_CLASS, "KVH");
    ChooseComboText(dialog, IDC_QV_ITEM_QUALITY_CLASS, "si");
    ChooseComboText(dialog, IDC_QV_ITEM_PLANING, "BH");
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strName, "Latte");
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strSchnittKlasse, "KVH");
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strQualitaetsKlasse, "si");
    EXPECT_EQ(m_Daten.m_Artikel[0].m_nHobelSeiten, CHobelseite::PlaningSidesCode("BH"));

    ChooseComboText(dialog, IDC_QV_ITEM_CUT_CLASS, "TJI");
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strQualitaetsKlasse, "-") << "si is no class of TJI";
    EXPECT_EQ(dialog.GetItemText(IDC_QV_ITEM_QUALITY_CLASS), "-");

    // The only item goes, so the dialog returns to its state without items and disables its fields
    // again.
    ClickButton(dialog, CDlgDialogTargetBase::kDeleteRecord);
    EXPECT_TRUE(m_Daten.m_Artikel.empty());
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_ITEM_CUT_CLASS));
}

TEST_F(UiDlgArtikel, AddItemListsTheItemsAndAnswersTheFirstOfTheChosenName)
{
    // Two items share a name but differ in both classes, so the answer shows which of them was
    // taken.
    m_Daten.m_Artikel.push_back({"Latte", "si", "KVH", CHobelseite::PlaningSidesCode("BH")});
    m_Daten.m_Artikel.push_back({"Latte", "I", "BSH", 0});
    CDlgArtikelInsert dialog(m_Daten.m_Artikel, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgArtikelInsert::IDD, nullptr));
    EXPECT_EQ(RowTexts(*static_cast<CListBox*>(dialog.GetDlgItem(IDC_QV_ADD_ITEM_HEADING))),
              (std::vector<CString>{"Description:\tCC:\tQC:\tPlaning sides:"}));
    auto* pListe = static_cast<CListBox*>(dialog.GetDlgItem(IDC_QV_ADD_ITEM_LIST));
    // The columns show the cutting class before the quality class, the reverse of the order in
    // CArtikel, and planing sides of 0 appear as "-".
    EXPECT_EQ(RowTexts(*pListe), (std::vector<CString>{"Latte\tKVH\tsi\tBH", "Latte\tBSH\tI\t-"}));
    // The second row is selected, yet the result below is the first item: the choice is looked up
    // by name, so KVH is answered and not BSH.
    pListe->SetCurSel(1);
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(dialog.GetErgebnis());
    EXPECT_EQ(dialog.GetErgebnis()->m_strSchnittKlasse, "KVH") << "the first item of that name";

    // Without a selected row, OK leaves the result empty, so a caller has to test it before using
    // it.
    CDlgArtikelInsert ohneWahl(m_Daten.m_Artikel, nullptr);
    ASSERT_TRUE(ohneWahl.Create(CDlgArtikelInsert::IDD, nullptr));
    ClickButton(ohneWahl, IDOK);
    EXPECT_FALSE(ohneWahl.GetErgebnis());
}

TEST_F(UiDlgArtikel, AnItemGivesTheListATimberRowWithItsClassesAndPlaning)
{
    CQvDoc liste;
    liste.RebuildSums();
    // The view leaves the document, which stays on the stack.
    liste.m_bAutoDelete = FALSE;
    // Declared after the document and therefore destroyed before it; the document also drops the
    // view explicitly below.
    CQvView view;
    liste.AddView(&view);
    view.FuegeArtikelEin({"Latte", "si", "KVH", CHobelseite::PlaningSidesCode("BH")});
    liste.RemoveView(&view);
    // One row comes from the item and one is the total, so the count is asserted before the row is
    // fetched and dereferenced.
    ASSERT_EQ(liste.GetRowCount(), 2) << "the row before the total";
    const CRowHolz& holz = *liste.GetHolz(1);
    // The item's name fills both the timber kind and the description; the position number stays 0.
    EXPECT_EQ(holz.m_strHolzart, "Latte");
    EXPECT_EQ(holz.m_strBezeichnung, "Latte");
    EXPECT_EQ(holz.m_strSchnittKlasse, "KVH");
    EXPECT_EQ(holz.m_strQualitaetsKlasse, "si");
    EXPECT_EQ(holz.GetPlaningSidesText(), "BH");
    EXPECT_EQ(holz.m_nPositionsNummer, 0);
}

TEST_F(UiDlgArtikel, ThePictures)
{
    // One item is enough to fill the fields of the first dialog and the list of the second.
    m_Daten.m_Artikel.push_back({"Latte", "si", "KVH", 0});
    InJederSprache(
        [&](const CString& strEndung)
        {
            // Both dialogs are built anew inside the callback, so each language gets its own, and
            // the ending keeps the picture names of the languages apart.
            CDlgArtikel artikel(m_Daten, nullptr);
            EXPECT_TRUE(DialogBild(artikel, CDlgArtikel::IDD, "ui-database-items" + strEndung));
            CDlgArtikelInsert einfuegen(m_Daten.m_Artikel, nullptr);
            EXPECT_TRUE(DialogBild(einfuegen, CDlgArtikelInsert::IDD, "ui-add-item" + strEndung));
        });
}
} // namespace ui_dlg_artikel_test
