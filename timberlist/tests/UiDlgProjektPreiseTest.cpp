// The project and price dialogs and the About box: the project data round trip, marking the list modified
// only when they changed; the prices stored into the pair shown when another is chosen, thresholds,
// surcharges and weight stored as 0 while their switches are off; the pairs no longer valid given
// up by rows, items and the timber settings; a picture of each in each language.
#include "core/ScopedInstall.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "shell/about/AboutDlg.h"
#include "timberlist/dialogs/DlgPreise.h"
#include "timberlist/dialogs/DlgProjekt.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace ui_dlg_projekt_preise_test
{
// The master data that counts the list's modified marks.
class CZaehlendeStammdaten : public CQvStammdaten
{
public:
    // Counts the calls that set the mark; a call with false, which takes the mark away, adds
    // nothing.
    void SetListModified(bool bGeaendert) override { m_nMarken += bGeaendert ? 1 : 0; }
    int m_nMarken = 0;
};

// Fixture of the project and price tests. The counting master data is installed as the services,
// so a dialog that marks the list through them ends up in m_nMarken.
class UiDlgProjektPreise : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Daten.LadeStammdaten(m_Ordner / ""));
    }

    // Sets the text without sending a change message by hand; what the tests check is read from
    // the controls when the dialog stores its values.
    static void Tippe(CDialog& dialog, int nId, const char* pszText) { dialog.SetDlgItemText(nId, pszText); }

    // CheckDlgButton sets the box without any notification, so the click has to follow for the
    // dialog to enable or disable the fields that depend on it.
    static void Kreuze(CDialog& dialog, int nId, bool bAn)
    {
        dialog.CheckDlgButton(nId, bAn ? 1 : 0);
        ClickButton(dialog, nId);
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    CZaehlendeStammdaten m_Daten;
    // Declared after m_Daten, to which it points, so that the installation ends first.
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
};

TEST_F(UiDlgProjektPreise, TheProjectDataRoundTripAndMarkTheListOnlyWhenChanged)
{
    CQvDoc liste;
    liste.m_Projekt.m_strName = "Halle";
    liste.m_Projekt.m_strLangtext = "Zeile 1\r\nZeile 2";
    liste.m_Projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText = "1.4.2025";
    {
        CDlgProjekt dialog(liste, nullptr);
        ASSERT_TRUE(dialog.Create(CDlgProjekt::IDD, nullptr));
        EXPECT_EQ(dialog.GetItemText(IDC_QV_PROJECT_NAME), "Halle");
        EXPECT_EQ(dialog.GetItemText(IDC_QV_PROJECT_DELIVERY), "1.4.2025");
        EXPECT_FALSE(dialog.IsChecked(IDC_QV_PROJECT_TAMROL_MEASURES));
        // OK with nothing edited. The long text has a line break, which has to pass through its
        // edit unchanged or the list would count as changed.
        ClickButton(dialog, IDOK);
        EXPECT_EQ(m_Daten.m_nMarken, 0) << "nothing changed";
        EXPECT_EQ(liste.m_Projekt.m_strLangtext, "Zeile 1\r\nZeile 2");
    }
    CDlgProjekt dialog(liste, nullptr);
    ASSERT_TRUE(dialog.Create(CDlgProjekt::IDD, nullptr));
    Tippe(dialog, IDC_QV_PROJECT_NAME, "Scheune");
    Tippe(dialog, IDC_QV_PROJECT_DATE, "2.4.2025");
    Tippe(dialog, IDC_QV_PROJECT_SHORT, "kurz");
    dialog.CheckDlgButton(IDC_QV_PROJECT_TAMROL_MEASURES, 1);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(liste.m_Projekt.m_strName, "Scheune");
    EXPECT_EQ(liste.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText, "2.4.2025");
    // The delivery date was not touched in this second round and has to keep its old text beside
    // the new list date.
    EXPECT_EQ(liste.m_Projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText, "1.4.2025");
    EXPECT_EQ(liste.m_Projekt.m_strKurztext, "kurz");
    EXPECT_TRUE(liste.m_bTamrolMasse);
    // Four fields were changed, but one OK sets the mark once. The count is still 0 from the first
    // round.
    EXPECT_EQ(m_Daten.m_nMarken, 1);
}

TEST_F(UiDlgProjektPreise, APriceGoesToThePairShownAndSwitchedOffValuesAreStoredAsZero)
{
    // The currency text goes into the label of the unit, so "EUR" appears below as "EUR/m³".
    CDlgPreise dialog(m_Daten, "EUR", nullptr);
    ASSERT_TRUE(dialog.Create(CDlgPreise::IDD, nullptr));
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRICES_CUT_CLASS), "-");
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRICES_QUALITY_CLASS), "-");
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_VALID_COMBINATION)) << "the pairs of \"-\" are always valid";
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRICE_UNIT), "EUR/m³");

    ChooseComboText(dialog, IDC_QV_PRICES_CUT_CLASS, "KVH");
    ChooseComboText(dialog, IDC_QV_PRICES_QUALITY_CLASS, "si");
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_VALID_COMBINATION));
    EXPECT_TRUE(dialog.IsChecked(IDC_QV_VALID_COMBINATION));
    Tippe(dialog, IDC_QV_PRICE, "420");
    // Switched on before the length and the surcharge are typed: their fields are usable just
    // while this box is set.
    Kreuze(dialog, IDC_QV_OVERSIZE, true);
    EXPECT_TRUE(IsItemEnabled(dialog, IDC_QV_OVERSIZE_LENGTH));
    Tippe(dialog, IDC_QV_OVERSIZE_LENGTH, "6");
    Tippe(dialog, IDC_QV_OVERSIZE_PRICE, "30");
    Tippe(dialog, IDC_QV_WEIGHT, "470");
    // Choosing another quality is what stores the values typed so far, without OK. They must go to
    // (KVH, si), the pair being left, and not to (KVH, nsi), which is shown next.
    ChooseComboText(dialog, IDC_QV_PRICES_QUALITY_CLASS, "nsi");

    const CSkGkInfo& kvhSi = m_Daten.Kombination("KVH", "si");
    double dPreis = 0.0, dUeberlaenge = 0.0, dUeberbreite = 0.0;
    // Fills three variables in this order: price, surcharge for oversize length, surcharge for
    // oversize width.
    kvhSi.GetPreise(dPreis, dUeberlaenge, dUeberbreite);
    EXPECT_DOUBLE_EQ(dPreis, 420.0) << "stored into the pair shown before the choice";
    EXPECT_DOUBLE_EQ(dUeberlaenge, 30.0);
    EXPECT_DOUBLE_EQ(kvhSi.GetUeberlaenge(), 6.0);
    EXPECT_DOUBLE_EQ(kvhSi.GetGewicht(), 470.0);

    // Back to (KVH, si): with the oversize switched off and the pair not valid, OK stores zeros.
    ChooseComboText(dialog, IDC_QV_PRICES_QUALITY_CLASS, "si");
    // Read back from the pair when it is shown again, now formatted: the typed "420" comes back as
    // "420,00".
    EXPECT_EQ(dialog.GetItemText(IDC_QV_PRICE), "420,00");
    Kreuze(dialog, IDC_QV_OVERSIZE, false);
    EXPECT_FALSE(IsItemEnabled(dialog, IDC_QV_OVERSIZE_PRICE));
    // No click follows this time, so the validity has to be taken from the state of the box when
    // OK stores the pair.
    dialog.CheckDlgButton(IDC_QV_VALID_COMBINATION, 0);
    ClickButton(dialog, IDOK);
    const CSkGkInfo& danach = m_Daten.Kombination("KVH", "si");
    danach.GetPreise(dPreis, dUeberlaenge, dUeberbreite);
    EXPECT_FALSE(danach.IsUeberlaenge());
    // The 6 and the 30 stored earlier are replaced by 0, so that a switched-off surcharge leaves
    // no old value behind in the pair. The weight goes from 470 to 0 in the same way.
    EXPECT_DOUBLE_EQ(danach.GetUeberlaenge(), 0.0);
    EXPECT_DOUBLE_EQ(dUeberlaenge, 0.0);
    EXPECT_FALSE(danach.IsGueltig());
    EXPECT_DOUBLE_EQ(danach.GetGewicht(), 0.0);
}

TEST_F(UiDlgProjektPreise, PairsNoLongerValidAreGivenUpByRowsItemsAndTheTimberSettings)
{
    // Kombination gives access to the stored pair itself, so this changes the master data that
    // PruefeKombinationen goes by.
    m_Daten.Kombination("KVH", "si").SetGueltig(false);
    // One item with the pair that is no longer valid and one with (KVH, "-"), which still is.
    m_Daten.m_Artikel.push_back({"Latte", "si", "KVH", 0});
    m_Daten.m_Artikel.push_back({"Balken", "-", "KVH", 0});
    m_Daten.m_Vorgaben.m_strSchnittKlasse = "KVH";
    m_Daten.m_Vorgaben.m_strQualitaetsKlasse = "si";
    CQvDoc liste;
    // Row 1 gets the invalid pair (KVH, si), row 2 the valid (KVH, "-").
    for (const char* pszGk : {"si", "-"})
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strSchnittKlasse = "KVH";
        pHolz->m_strQualitaetsKlasse = pszGk;
        liste.InsertRow(std::move(pHolz), -1);
    }
    m_Daten.PruefeKombinationen(&liste);
    // Both classes are given up together, although KVH with "-" would be a valid pair, as row 2
    // shows by keeping it.
    EXPECT_EQ(liste.GetHolz(1)->m_strSchnittKlasse, "-");
    EXPECT_EQ(liste.GetHolz(1)->m_strQualitaetsKlasse, "-");
    EXPECT_EQ(liste.GetHolz(2)->m_strSchnittKlasse, "KVH");
    // Items are treated differently from rows: the one with the invalid pair is removed instead of
    // being set to "-".
    ASSERT_EQ(m_Daten.m_Artikel.size(), 1u);
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strName, "Balken");
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strSchnittKlasse, "-");
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strQualitaetsKlasse, "-");
}

TEST_F(UiDlgProjektPreise, TheAboutBoxShowsTheBuildsAndThePictureOfItsLanguage)
{
    const struct
    {
        const char* pszBibliothek;
        const char* pszEndung;
        const char* pszBuild;
        UINT nBild;
    } faelle[] = {{"SpracheE.DLL", "E", "Build-Nr: [0-9]{5}:[0-9]{5}", IDB_ABOUT_E},
                  {"Sprache.DLL", "", "Build-Nr: [0-9]{5}:[0-9]{5}", IDB_ABOUT},
                  {"SpracheI.DLL", "I", "Build-Nr: [0-9]{5}", 0}};
    for (const auto& fall : faelle)
    {
        // Loaded on top of the fixture's library and released at the end of each turn, before the
        // next one comes. The build text has to be fetched after this line to be in the right
        // language.
        ScopedLanguageLibrary bibliothek(fall.pszBibliothek);
        CAboutDlg dialog(nullptr, CQorvinApp::GetBuildText(), CAboutDlg::BildDerSprache(fall.pszEndung));
        ASSERT_TRUE(dialog.Create(CAboutDlg::IDD, nullptr));
        EXPECT_TRUE(
            std::regex_match(DialogItemText(dialog, IDC_ABOUT_BUILD).GetString(), std::regex(fall.pszBuild)))
            << DialogItemText(dialog, IDC_ABOUT_BUILD).GetString();
        EXPECT_TRUE(
            std::regex_match(DialogItemText(dialog, IDC_ABOUT_BUILD_TEXT).GetString(),
                             std::regex("[A-Z][a-z]{2} [ 0-9]{2} [0-9]{4} - [0-9]{2}:[0-9]{2}:[0-9]{2}")))
            << DialogItemText(dialog, IDC_ABOUT_BUILD_TEXT).GetString();
        EXPECT_EQ(dialog.GetBild(), fall.nBild) << fall.pszEndung;
    }
}

TEST_F(UiDlgProjektPreise, ThePictures)
{
    CQvDoc liste;
    liste.m_Projekt.m_strName = "Halle";
    InJederSprache(
        [&](const CString& strEndung)
        {
            CDlgProjekt projekt(liste, nullptr);
            EXPECT_TRUE(DialogBild(projekt, CDlgProjekt::IDD, "ui-project-info" + strEndung));
            CDlgPreise preise(m_Daten, "EUR", nullptr);
            EXPECT_TRUE(DialogBild(preise, CDlgPreise::IDD, "ui-prices" + strEndung));
            // The ending starts with a dash and the language letter: "-E.png" gives "E". German is
            // the exception, since its library and picture carry no letter, so "-D.png" becomes an
            // empty text.
            const CString strSprache = strEndung == "-D.png" ? CString() : strEndung.Mid(1, 1);
            // A fixed text in place of GetBuildText, so that the picture does not change with the
            // time of the build.
            CAboutDlg info(nullptr, "Mar  3 2025 - 10:00:00", CAboutDlg::BildDerSprache(strSprache));
            EXPECT_TRUE(DialogBild(info, CAboutDlg::IDD, "ui-qorvin-about" + strEndung));
        });
}
} // namespace ui_dlg_projekt_preise_test
