// The class-texts dialogs: a class renamed once when its edit is left, with everything that holds
// it; another class's text refused; "-" neither renamed nor deleted; a deleted class gone from the
// master data with what refers to it; a new cutting class with its pair; OK writing the master
// data; a picture of each in each language.
#include "core/ScopedInstall.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/DlgKlassenTexte.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/rows/RowHolz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui_dlg_g_klasse_test
{
// Fixture of the class-texts tests. The quality class "si" is held in three places, the master
// data's class list, the presets and a row of the list, so that a test can see whether a rename or
// a deletion reaches them together.
class UiDlgGKlasse : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The base may have skipped the test, which does not end this function by itself.
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Daten.LadeStammdaten(m_Ordner / ""));
        m_Daten.m_Vorgaben.m_strQualitaetsKlasse = "si";
        m_Doc.RebuildSums();
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strSchnittKlasse = "KVH";
        pHolz->m_strQualitaetsKlasse = "si";
        // The document owns the row from here on; m_pHolz merely points to it and is valid as long
        // as the row stays in m_Doc.
        m_pHolz = static_cast<CRowHolz*>(m_Doc.InsertRow(std::move(pHolz), -1));
    }

    // Shows the class at the row of the list.
    static void Zeige(CDlgGKlasse& dialog, const CString& strKlasse, const CQvStammdaten& daten)
    {
        // The position in the master data serves as the row to choose, which holds while the
        // dialog lists the classes in that same order. A class that is not found would give the
        // size of the vector, one past the last row, so the class must exist.
        const auto stelle =
            std::find(daten.m_QualitaetsKlassen.begin(), daten.m_QualitaetsKlassen.end(), strKlasse);
        ChooseComboRow(dialog, IDC_QV_CLASS_LIST,
                       static_cast<int>(stelle - daten.m_QualitaetsKlassen.begin()));
    }

    // Stands for typing: sets the text and reports EN_CHANGE, but leaves the edit's focus message
    // out, so no rename is due yet.
    static void Tippe(CDlgGKlasse& dialog, const char* pszText)
    {
        dialog.SetDlgItemText(IDC_QV_CLASS_TEXT, pszText);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_CLASS_TEXT, EN_CHANGE), 0);
    }

    // Sends the EN_KILLFOCUS that an edit gives when the focus goes elsewhere. This is the moment
    // at which the dialog checks the text and renames the class.
    static void Verlasse(CDlgGKlasse& dialog)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_CLASS_TEXT, EN_KILLFOCUS), 0);
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    CQvStammdaten m_Daten;
    // Points to m_Daten and must follow it, so that the services are uninstalled before the data
    // is destroyed.
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
    CQvDoc m_Doc;
    CRowHolz* m_pHolz = nullptr;
};

TEST_F(UiDlgGKlasse, AClassIsRenamedOnceWhenItsEditIsLeftAndAnotherClassesTextIsRefused)
{
    // The folder is the one the master data was loaded from; the dialog writes there on OK.
    CDlgGKlasse dialog(m_Daten, &m_Doc, m_Ordner / "", nullptr);
    ASSERT_TRUE(dialog.Create(CDlgGKlasse::IDD, nullptr));
    Zeige(dialog, "si", m_Daten);
    EXPECT_EQ(dialog.GetItemText(IDC_QV_CLASS_TEXT), CString("si"));
    // Typing through "S" and "SI" renames nothing until the edit is left.
    Tippe(dialog, "S");
    Tippe(dialog, "SI-Fi");
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("si"));
    Verlasse(dialog);
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("SI-Fi"));
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strQualitaetsKlasse, CString("SI-Fi"));
    // The renamed class keeps its place among the qualities of KVH; a removal with a new entry at
    // the end would change this order.
    EXPECT_EQ(m_Daten.GetGKlassen("KVH"), (std::vector<CString>{"nsi", "SI-Fi", "-"}));
    // Row 4 is where "si" stood, so the list shows the new text in the same row.
    EXPECT_EQ(RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(IDC_QV_CLASS_LIST)))[4], CString("SI-Fi"));

    // "NSI" differs from the existing "nsi" in case alone and is still refused, so the comparison
    // of class texts ignores case. The edit then goes back to "SI-Fi", the last valid text.
    Tippe(dialog, "NSI");
    Verlasse(dialog);
    EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Another class already has this text."});
    EXPECT_EQ(dialog.GetItemText(IDC_QV_CLASS_TEXT), CString("SI-Fi"));
    EXPECT_EQ(m_Daten.GetGKlassen("KVH"), (std::vector<CString>{"nsi", "SI-Fi", "-"}));

    // "-" stays as it is.
    Zeige(dialog, "-", m_Daten);
    // "-" is what rows and presets fall back to when their class is deleted, so it has to stay
    // available under that text.
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kDeleteRecord));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_CLASS_TEXT));
    dialog.DestroyWindow();
}

TEST_F(UiDlgGKlasse, EscapeLeavesTheTextBeingTypedWithoutAWord)
{
    CDlgGKlasse dialog(m_Daten, &m_Doc, m_Ordner / "", nullptr);
    ASSERT_TRUE(dialog.Create(CDlgGKlasse::IDD, nullptr));
    Zeige(dialog, "si", m_Daten);
    // The text of another class is chosen on purpose: if leaving the edit after Cancel still tried
    // to rename, the refusal would show up as a recorded message.
    Tippe(dialog, "nsi");
    // Escape reaches a dialog as the command IDCANCEL, so this takes the same path as the key.
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    // The closing window takes the focus from the edit.
    Verlasse(dialog);
    EXPECT_TRUE(m_Boxen.Texts().empty()) << "another class's text, but nothing is renamed";
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("si"));
    dialog.DestroyWindow();
}

TEST_F(UiDlgGKlasse, NewAndDeleteChangeTheMasterDataAndOkWritesIt)
{
    CDlgGKlasse dialog(m_Daten, &m_Doc, m_Ordner / "", nullptr);
    ASSERT_TRUE(dialog.Create(CDlgGKlasse::IDD, nullptr));
    ClickButton(dialog, CDlgDialogTargetBase::kNewRecord);
    // The new class is appended at the end and shown at once, ready to have its text changed in
    // the edit.
    EXPECT_EQ(m_Daten.m_QualitaetsKlassen.back(), CString("New quality class"));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_CLASS_TEXT), CString("New quality class"));
    Zeige(dialog, "si", m_Daten);
    ClickButton(dialog, CDlgDialogTargetBase::kDeleteRecord);
    EXPECT_EQ(
        std::count(m_Daten.m_QualitaetsKlassen.begin(), m_Daten.m_QualitaetsKlassen.end(), CString("si")), 0);
    // Deleting a class does not delete the row that used it: the row and the presets take "-"
    // instead.
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("-"));
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strQualitaetsKlasse, CString("-"));
    ClickButton(dialog, IDOK);
    // A second object loads from the same folder, so the comparison below proves what OK wrote to
    // disk, with the new class in it and "si" gone.
    CQvStammdaten wieder;
    ASSERT_TRUE(wieder.LadeStammdaten(m_Ordner / ""));
    EXPECT_EQ(wieder.m_QualitaetsKlassen, m_Daten.m_QualitaetsKlassen);
}

TEST_F(UiDlgGKlasse, TheCutClassesTwinMakesAClassWithItsPairAndDeletesOneWithWhatRefersToIt)
{
    // An item and a sawmill list that refer to KVH, added before the dialog opens. The list also
    // holds the pair (BSH, I), which has to survive the deletion of KVH.
    m_Daten.m_Artikel.push_back({"Latte", "si", "KVH", 0});
    CSwListe saegewerk;
    saegewerk.m_Kombinationen.push_back({"KVH", "si"});
    saegewerk.m_Kombinationen.push_back({"BSH", "I"});
    m_Daten.m_SwListen.push_back(saegewerk);
    CDlgSKlasse dialog(m_Daten, &m_Doc, m_Ordner / "", nullptr);
    ASSERT_TRUE(dialog.Create(CDlgSKlasse::IDD, nullptr));
    EXPECT_EQ(WindowText(dialog), "Cut classes");
    ClickButton(dialog, CDlgDialogTargetBase::kNewRecord);
    EXPECT_EQ(m_Daten.m_SchnittKlassen.back(), CString("New cut class"));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_CUT_CLASS_TEXT), CString("New cut class"));
    // IsKombinationGueltig takes pointers to strings, so both texts need a variable of their own.
    const CString strNeu = "New cut class";
    const CString strKeine = "-";
    EXPECT_TRUE(m_Daten.IsKombinationGueltig(&strNeu, &strKeine)) << "usable with \"-\" at once";

    // The fixture's Zeige is bound to the quality dialog and its vector; this does the same lookup
    // for the cutting classes. The vector is read again at each call, so it stays right after the
    // new class was added.
    const auto zeige = [&](const char* pszKlasse)
    {
        const auto stelle =
            std::find(m_Daten.m_SchnittKlassen.begin(), m_Daten.m_SchnittKlassen.end(), CString(pszKlasse));
        ChooseComboRow(dialog, IDC_QV_CLASS_LIST,
                       static_cast<int>(stelle - m_Daten.m_SchnittKlassen.begin()));
    };
    zeige("-");
    EXPECT_FALSE(IsItemEnabled(dialog, CDlgDialogTargetBase::kDeleteRecord));
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_CUT_CLASS_TEXT));
    zeige("KVH");
    // The button was disabled while "-" was shown, so this also checks that it comes back with the
    // next choice.
    EXPECT_TRUE(IsItemEnabled(dialog, CDlgDialogTargetBase::kDeleteRecord));
    ClickButton(dialog, CDlgDialogTargetBase::kDeleteRecord);
    EXPECT_EQ(std::count(m_Daten.m_SchnittKlassen.begin(), m_Daten.m_SchnittKlassen.end(), CString("KVH")),
              0);
    EXPECT_TRUE(std::none_of(m_Daten.m_Kombinationen.begin(), m_Daten.m_Kombinationen.end(),
                             [](const CSkGkInfo& info) { return info.GetSchnittKlasse() == "KVH"; }));
    // The item goes as a whole, while the row below stays in the list and just loses its class.
    EXPECT_TRUE(m_Daten.m_Artikel.empty());
    // An ASSERT, because the next line reads element 0 and must not run on an empty vector.
    ASSERT_EQ(m_Daten.m_SwListen[0].m_Kombinationen.size(), 1u);
    EXPECT_EQ(m_Daten.m_SwListen[0].m_Kombinationen[0].m_strSchnittKlasse, "BSH");
    EXPECT_EQ(m_pHolz->m_strSchnittKlasse, CString("-"));
}

TEST_F(UiDlgGKlasse, ThePictures)
{
    InJederSprache(
        [&](const CString& strEndung)
        {
            // Built anew in each run of the callback, after the language has been changed; the row
            // and the master data are shared by the runs.
            CDlgGKlasse dialog(m_Daten, &m_Doc, m_Ordner / "", nullptr);
            EXPECT_TRUE(DialogBild(dialog, CDlgGKlasse::IDD, "ui-quality-classes" + strEndung));
            CDlgSKlasse schnitt(m_Daten, &m_Doc, m_Ordner / "", nullptr);
            EXPECT_TRUE(DialogBild(schnitt, CDlgSKlasse::IDD, "ui-cut-classes" + strEndung));
        });
}
} // namespace ui_dlg_g_klasse_test
