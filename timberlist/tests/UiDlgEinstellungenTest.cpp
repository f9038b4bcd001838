// The settings dialogs: "General Settings" with its currency controls following the choice, the
// currency repeated as typed and a rate not above 0 refused; "Preferences" with its collect mode,
// the quality classes of the chosen cutting class and the rounding and allowance in centimetres
// that the list's rows take; the yes/no question; a picture of each in each language.
#include "core/ScopedInstall.h"
#include "dialogs/handmade/DlgYesNo.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/dialogs/DlgPresettings.h"
#include "timberlist/dialogs/DlgSettings.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvProfilWerte.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/rows/RowHolz.h"

#include <gtest/gtest.h>

namespace ui_dlg_einstellungen_test
{
// Fixture of the settings tests. Master data is loaded from the scratch folder and installed as
// the services before a test body runs, and message boxes are recorded so that a refusal can be
// counted instead of waiting for a click.
class UiDlgEinstellungen : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // load below would still run in a skipped test.
        if (IsSkipped())
            return;
        // The fixture puts no file into the folder first; the tests still count on classes such as
        // KVH, FSH and si being there after the load.
        ASSERT_TRUE(m_Daten.LadeStammdaten(m_Ordner / ""));
    }

    // Puts the text into the edit and then sends EN_CHANGE by hand, so the dialog's handler for
    // typing runs. The lParam is 0, so a handler reached this way gets no window handle of the
    // edit.
    static void Tippe(CDialog& dialog, int nId, const char* pszText)
    {
        dialog.SetDlgItemText(nId, pszText);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, EN_CHANGE), 0);
    }

    // nId must name a combo box that the dialog has: neither the cast nor the dereference is
    // checked.
    static std::vector<CString> Eintraege(CDialog& dialog, int nId)
    {
        return RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(nId)));
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    CQvStammdaten m_Daten;
    // Holds the address of m_Daten and so stands after it: members are destroyed in reverse order,
    // and the installation ends before the data does.
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
};

TEST_F(UiDlgEinstellungen, GeneralSettingsEnableTheCurrencyWithItsChoiceAndRefuseARateNotAboveZero)
{
    CQvPreisEinstellung preise;
    preise.m_nModus = CQvPreisEinstellung::kEuro;
    CDlgSettings dialog(preise, nullptr);
    // Create opens the dialog without a modal loop, which lets the test work its controls and read
    // preise between the clicks.
    ASSERT_TRUE(dialog.Create(CDlgSettings::IDD, nullptr));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_EURO));
    for (const int nId :
         {IDC_QV_RATE_LABEL, IDC_QV_CURRENCY_LABEL, IDC_QV_CURRENCY_ECHO, IDC_QV_CURRENCY, IDC_QV_RATE})
        EXPECT_FALSE(IsItemEnabled(dialog, nId)) << nId;

    ClickRadioButton(dialog, IDC_QV_LOCAL_CURRENCY);
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_CURRENCY));
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_RATE));
    Tippe(dialog, IDC_QV_CURRENCY, "CHF");
    EXPECT_EQ(dialog.GetItemText(IDC_QV_CURRENCY_ECHO), "CHF") << "the label repeats the currency as typed";

    Tippe(dialog, IDC_QV_RATE, "0");
    ClickButton(dialog, IDOK);
    // The recorder keeps counting through the test: one box here, and still one after the second
    // OK, shows that 1,08 was accepted without a message.
    ASSERT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(preise.m_nModus, CQvPreisEinstellung::kEuro) << "a rate of 0 changes nothing";

    // The decimal comma is read as such: "1,08" arrives in m_dKurs as 1.08.
    Tippe(dialog, IDC_QV_RATE, "1,08");
    ClickButton(dialog, IDOK);
    EXPECT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(preise.m_nModus, CQvPreisEinstellung::kLandesWaehrung);
    EXPECT_EQ(preise.m_strWaehrung, "CHF");
    EXPECT_DOUBLE_EQ(preise.m_dKurs, 1.08);
}

TEST_F(UiDlgEinstellungen, PreferencesOfferTheCutClassesPairsAndTheListsRowsTakeThem)
{
    // A reference into the master data, so the checks after OK see what the dialog stored there.
    CHolzVorgaben& vorgaben = m_Daten.m_Vorgaben;
    vorgaben.m_nSammelModus = CHolzVorgaben::kGanzeListe;
    vorgaben.m_strSchnittKlasse = "KVH";
    vorgaben.m_strQualitaetsKlasse = "si";
    CDlgPresettings dialog(m_Daten, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgPresettings::IDD, nullptr));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_COLLECT_ALL));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRESET_QUALITY_CLASS), "si");
    EXPECT_EQ(Eintraege(dialog, IDC_QV_PRESET_PLANING).size(), 9u);

    ChooseComboText(dialog, IDC_QV_PRESET_CUT_CLASS, "FSH");
    // The vectors are compared with their order, so the sequence of the entries is part of the
    // expectation.
    EXPECT_EQ(Eintraege(dialog, IDC_QV_PRESET_QUALITY_CLASS), (std::vector<CString>{"S", "Q", "-"}));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRESET_QUALITY_CLASS), "-") << "si is no class of FSH";
    ChooseComboText(dialog, IDC_QV_PRESET_QUALITY_CLASS, "Q");

    Tippe(dialog, IDC_QV_PRESET_ROUNDING, "-1");
    ClickButton(dialog, IDOK);
    EXPECT_EQ(m_Boxen.Texts().size(), 1u) << "a rounding below 0 is refused";
    // A refusal stores nothing at all: FSH and Q are already chosen in the dialog, yet the presets
    // still hold KVH.
    EXPECT_EQ(vorgaben.m_strSchnittKlasse, "KVH");
    Tippe(dialog, IDC_QV_PRESET_ROUNDING, "5");
    Tippe(dialog, IDC_QV_PRESET_ALLOWANCE, "2");
    ClickRadioButton(dialog, IDC_QV_COLLECT_NONE);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(vorgaben.m_strSchnittKlasse, "FSH");
    EXPECT_EQ(vorgaben.m_strQualitaetsKlasse, "Q");
    // Typed in centimetres, stored in metres: 5 becomes 0.05, and the allowance of 2 becomes 0.02.
    EXPECT_DOUBLE_EQ(vorgaben.m_dRundung, 0.05);
    EXPECT_DOUBLE_EQ(vorgaben.m_dZugabe, 0.02);
    EXPECT_EQ(vorgaben.m_nSammelModus, CHolzVorgaben::kNichtSammeln);

    // What "Yes" to the question does with them.
    CQvDoc liste;
    // One row without a cutting class and one with KVH, to tell apart what ApplyPresets fills in
    // and what it leaves.
    for (const char* pszSk : {"-", "KVH"})
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strSchnittKlasse = pszSk;
        pHolz->m_strQualitaetsKlasse = "-";
        // The list takes over the row. With -1 it goes to the end, so the rows are found below at
        // 1 and 2 in the order of the loop.
        liste.InsertRow(std::move(pHolz), -1);
    }
    liste.ApplyPresets(nullptr);
    // Rounding and allowance reach both rows; the classes go just to the row that had "-".
    for (int i = 1; i <= 2; ++i)
    {
        EXPECT_DOUBLE_EQ(liste.GetHolz(i)->m_dSchrittweite, 0.05);
        EXPECT_DOUBLE_EQ(liste.GetHolz(i)->m_dZugabe, 0.02);
    }
    EXPECT_EQ(liste.GetHolz(1)->m_strSchnittKlasse, "FSH");
    EXPECT_EQ(liste.GetHolz(1)->m_strQualitaetsKlasse, "Q");
    EXPECT_EQ(liste.GetHolz(2)->m_strSchnittKlasse, "KVH") << "a row with a class keeps it";
}

TEST_F(UiDlgEinstellungen, TheQuestionShowsItsTitleAndText)
{
    // Title and question come in as string ids, so the texts checked below are those of the
    // language library that the fixture loaded.
    CDlgYesNo frage(nullptr, IDS_QV_PRESETS_CHANGED_TITLE, IDS_QV_APPLY_PRESETS_QUESTION);
    ASSERT_TRUE(frage.Create(CDlgYesNo::IDD, nullptr));
    EXPECT_EQ(WindowText(frage), "Change of preferences!");
    EXPECT_EQ(frage.GetItemText(IDC_YES_NO_QUESTION), "Would you like to apply changes to current list?");
    EXPECT_EQ(frage.GetItemText(IDOK), "Yes");
    EXPECT_EQ(frage.GetItemText(IDCANCEL), "No");
}

TEST_F(UiDlgEinstellungen, ThePictures)
{
    CQvPreisEinstellung preise;
    InJederSprache(
        [&](const CString& strEndung)
        {
            // The dialogs are built inside the callback, so that each run makes them anew under
            // the language it is called for.
            CDlgSettings einstellungen(preise, nullptr);
            EXPECT_TRUE(DialogBild(einstellungen, CDlgSettings::IDD, "ui-general-settings" + strEndung));
            CDlgPresettings vorgaben(m_Daten, nullptr);
            EXPECT_TRUE(DialogBild(vorgaben, CDlgPresettings::IDD, "ui-preferences" + strEndung));
            CDlgYesNo frage(nullptr, IDS_QV_PRESETS_CHANGED_TITLE, IDS_QV_APPLY_PRESETS_QUESTION);
            EXPECT_TRUE(DialogBild(frage, CDlgYesNo::IDD, "ui-yes-no" + strEndung));
        });
}
} // namespace ui_dlg_einstellungen_test
