// The statics sheet's load and bearing dialogs: the general data read from and written to the
// settings, the load factors raised to 1 as the edit reports them, Cancel changing nothing, the
// bearing flags in and out, and their pictures in the three languages.
#include "dialogs/statics/StatikGrundwerte.h"
#include "dialogs/statics/StatikLager.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/numbers/Units.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui_statik_dialoge_test
{
namespace
{
// Opens the dialog modeless without a parent, so Create returns at once and no message loop runs
// here. The result is handed on as the base type so that the instantiations for different dialogs
// share one function pointer type, which the picture table in the last test relies on.
template <class TDialog> std::unique_ptr<CDialog> Geoeffnet()
{
    auto pDialog = std::make_unique<TDialog>(nullptr);
    pDialog->Create(TDialog::IDD);
    return pDialog;
}

// The settings as a fresh profile gives them: every key at its default.
class UiStatikDialoge : public UiTest
{
protected:
    // The body runs after the members are built, so it fills the same settings object whose
    // address m_Installiert already received. Dialogs constructed in a test body then find the
    // defaults.
    UiStatikDialoge() { m_Settings.m_Settings.ReadProfile(); }

    // The id must belong to the dialog: GetDlgItem returns null for an unknown one, and the result
    // is used unchecked.
    static CString Text(const CWnd& dialog, int nId)
    {
        CString text;
        dialog.GetDlgItem(nId)->GetWindowText(text);
        return text;
    }
    // Types the text into the edit and moves the focus on, as the user leaves the field.
    static void Tippe(CWnd& dialog, int nId, const char* text, int nWeiter)
    {
        CWnd& edit = *dialog.GetDlgItem(nId);
        edit.SetWindowText(text);
        // The message is sent directly, so the edit's leave handling runs without the window
        // really having the focus. SendMessage returns only after it is handled, so a test can
        // check the corrected text or the shown box on its next line. As Windows does, wParam
        // names the window that gets the focus.
        edit.SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetDlgItem(nWeiter)->m_hWnd));
    }

    // The expected titles and messages in the tests are the English ones, so this library has to
    // be in place before a dialog is created.
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
    SettingsFixture m_Settings;
    // Must stay below m_Settings: members are built in declaration order and destroyed in reverse,
    // so the pointer is taken from a finished object and the install ends before that object goes
    // away.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Settings.m_Settings};
};

TEST_F(UiStatikDialoge, GeneralDataShowsTheStoredLoadsWithThreeDecimals)
{
    // The constructor already takes the values from the settings; Create then shows them in the
    // controls, and its initialisation is finished when it returns.
    CDlgGrundwerte dach(nullptr);
    ASSERT_TRUE(dach.Create(CDlgGrundwerte::IDD));
    EXPECT_STREQ(WindowText(dach), "General data");
    // The number of decimals depends on the field: loads and factors show three, as in 0,550,
    // while entries such as the support heights and overhangs show four, as in 0,1000.
    const std::vector<std::pair<int, const char*>> dachFelder = {
        {IDC_STATIK_EINDECKUNG, "0,550"},   {IDC_STATIK_AUSBAU_SPARREN, "0,200"},
        {IDC_STATIK_AUSBAU_ZANGE, "0,250"}, {IDC_STATIK_VERKEHRSLAST, "2,000"},
        {IDC_STATIK_SCHNEELAST, "0,750"},   {IDC_STATIK_SCHNEESACKFAKTOR, "1,000"},
        {IDC_STATIK_SCHNEESACK, "1,5000"},  {IDC_STATIK_BEZUGSHOEHE, "0,0000"},
        {IDC_STATIK_WINDLAST, "1,250"},     {IDC_STATIK_MIN_KRAGARM, "0,1000"}};
    for (const auto& [nId, text] : dachFelder)
        EXPECT_STREQ(Text(dach, nId), text) << nId;
    EXPECT_TRUE(dach.IsDlgButtonChecked(IDC_STATIK_DACHAUSBAU));
    EXPECT_TRUE(dach.IsDlgButtonChecked(IDC_STATIK_MIT_SCHNEESACK));
    EXPECT_FALSE(dach.IsDlgButtonChecked(IDC_STATIK_MIT_SCHNEELAST));
    EXPECT_EQ(dach.m_Windlast.m_Status, CBasisWert::kSet);
    dach.DestroyWindow();

    // The floor variant has the same title and shares the minimum overhang's control id, but has
    // its own fields for the joists and the bearing distance.
    CDlgGrundwerteBoden boden(nullptr);
    ASSERT_TRUE(boden.Create(CDlgGrundwerteBoden::IDD));
    EXPECT_STREQ(WindowText(boden), "General data");
    const std::vector<std::pair<int, const char*>> bodenFelder = {{IDC_STATIK_AUSBAU_BALKEN, "0,300"},
                                                                  {IDC_STATIK_VERKEHRSLAST_BALKEN, "2,000"},
                                                                  {IDC_STATIK_LAGERABSTAND, "1,5000"},
                                                                  {IDC_STATIK_MIN_KRAGARM, "0,1000"}};
    for (const auto& [nId, text] : bodenFelder)
        EXPECT_STREQ(Text(boden, nId), text) << nId;
    boden.DestroyWindow();
}

TEST_F(UiStatikDialoge, ALoadFactorBelowOneBecomesOneAsItsEditReportsIt)
{
    // One case: the factor's edit, the text typed into it and the full message expected when the
    // focus leaves.
    struct SFall
    {
        int nId;
        const char* text;
        const char* meldung;
    };
    const SFall faelle[] = {
        {IDC_STATIK_SCHNEESACKFAKTOR, "0,6",
         "Invalid snow valley increase factor!\nSnow valley increase factor set to 1"},
        {IDC_STATIK_WINDLAST, "0,8", "Invalid wind pressure factor!\nWind pressure factor set to 1"},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.text);
        // Created anew in each pass, so the count of one below covers this case alone.
        CShownBoxes boxen;
        CDlgGrundwerte dialog(nullptr);
        ASSERT_TRUE(dialog.Create(CDlgGrundwerte::IDD));
        Tippe(dialog, fall.nId, fall.text, IDC_STATIK_EINDECKUNG);
        // The edit itself is rewritten before OK: 0,6 typed becomes 1,000 on leaving the field,
        // and OK then carries 1.0 into the member.
        EXPECT_STREQ(Text(dialog, fall.nId), "1,000");
        ASSERT_EQ(boxen.m_Boxes.size(), 1U);
        EXPECT_STREQ(boxen.m_Boxes[0].text, fall.meldung);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // Picks the member that belongs to the edit. An id other than the wind load's falls to the
        // snow valley factor, so a further case needs its own branch here.
        const Zahl& faktor = fall.nId == IDC_STATIK_WINDLAST ? dialog.m_Windlast : dialog.m_Schneesackfaktor;
        EXPECT_DOUBLE_EQ(faktor.m_Value, 1.0);
        EXPECT_EQ(faktor.m_Status, CBasisWert::kSet);
        dialog.DestroyWindow();
    }

    // Other edits take a value below 1, and a factor of 1 or more stands.
    CShownBoxes boxen;
    CDlgGrundwerte dialog(nullptr);
    ASSERT_TRUE(dialog.Create(CDlgGrundwerte::IDD));
    Tippe(dialog, IDC_STATIK_SCHNEELAST, "0,5", IDC_STATIK_EINDECKUNG);
    Tippe(dialog, IDC_STATIK_WINDLAST, "1,1", IDC_STATIK_EINDECKUNG);
    EXPECT_TRUE(boxen.m_Boxes.empty());
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_Schneelast.m_Value, 0.5);
    EXPECT_DOUBLE_EQ(dialog.m_Windlast.m_Value, 1.1);
    dialog.DestroyWindow();
}

TEST_F(UiStatikDialoge, OkWritesTheEntriesBackAndCancelChangesNoSetting)
{
    {
        CDlgGrundwerte dialog(nullptr);
        ASSERT_TRUE(dialog.Create(CDlgGrundwerte::IDD));
        Tippe(dialog, IDC_STATIK_EINDECKUNG, "0,9", IDC_STATIK_SCHNEELAST);
        dialog.CheckDlgButton(IDC_STATIK_DACHAUSBAU, BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
        // MFC's default handling of OK and Cancel does not destroy a modeless dialog's window, so
        // the test does it explicitly.
        dialog.DestroyWindow();
    }
    EXPECT_DOUBLE_EQ(GetSettingDouble("Eindeckung"), 0.55);
    EXPECT_EQ(GetSettingInt("Dachausbau"), 1);

    // Starts again from the unchanged settings, so the same entry of 0,9 now differs from the
    // cancelled run only in ending with OK.
    CDlgGrundwerte dialog(nullptr);
    ASSERT_TRUE(dialog.Create(CDlgGrundwerte::IDD));
    Tippe(dialog, IDC_STATIK_EINDECKUNG, "0,9", IDC_STATIK_SCHNEELAST);
    Tippe(dialog, IDC_STATIK_SCHNEESACK, "2", IDC_STATIK_SCHNEELAST);
    dialog.CheckDlgButton(IDC_STATIK_DACHAUSBAU, BST_UNCHECKED);
    dialog.CheckDlgButton(IDC_STATIK_MIT_SCHNEELAST, BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, IDOK);
    dialog.DestroyWindow();
    // The members outlive the window, so the values taken over by OK can still be read after
    // DestroyWindow.
    EXPECT_EQ(dialog.m_bDachausbau, 0);
    EXPECT_EQ(dialog.m_bMitSchneelast, 1);
    EXPECT_DOUBLE_EQ(GetSettingDouble("Eindeckung"), 0.55) << "only the caller writes the settings";

    // The caller's write-back raises a factor that came in below 1 as the edit check does.
    dialog.m_Windlast = Zahl(0.4);
    CShownBoxes boxen;
    // Works from the members, as the window is already gone: the 0.4 assigned above reports one
    // box and is stored as 1.0.
    dialog.SchreibeEinstellungen();
    ASSERT_EQ(boxen.m_Boxes.size(), 1U);
    EXPECT_STREQ(boxen.m_Boxes[0].text, "Invalid wind pressure factor!\nWind pressure factor set to 1");
    EXPECT_DOUBLE_EQ(GetSettingDouble("Eindeckung"), 0.9);
    EXPECT_DOUBLE_EQ(GetSettingDouble("Schneesack"), 2.0);
    EXPECT_DOUBLE_EQ(GetSettingDouble("Windlast"), 1.0);
    EXPECT_EQ(GetSettingInt("Dachausbau"), 0);
    EXPECT_EQ(GetSettingInt("MitSchneelast"), 1);
    EXPECT_EQ(GetSettingInt("MitSchneesack"), 1);
    // A temporary dialog without a window is enough, because the constructor does the reading.
    EXPECT_DOUBLE_EQ(CDlgGrundwerte(nullptr).m_Eindeckung.m_Value, 0.9) << "the next dialog reads it";
}

TEST_F(UiStatikDialoge, TheBearingFlagsComeInAndGoOutThroughTheirCheckBoxes)
{
    CDlgAnschluss anschluss(nullptr);
    // Flags are set before Create, which turns them into check marks; a later change to the member
    // would not be seen by the checks below.
    anschluss.m_bGegenseite = 1;
    ASSERT_TRUE(anschluss.Create(CDlgAnschluss::IDD));
    EXPECT_STREQ(WindowText(anschluss), "System double ties");
    EXPECT_FALSE(anschluss.IsDlgButtonChecked(IDC_STATIK_ANSCHLUSS_BEZUGSSEITE));
    EXPECT_TRUE(anschluss.IsDlgButtonChecked(IDC_STATIK_ANSCHLUSS_GEGENSEITE));
    anschluss.CheckDlgButton(IDC_STATIK_SCHEIBE, BST_CHECKED);
    anschluss.CheckDlgButton(IDC_STATIK_ANSCHLUSS_GEGENSEITE, BST_UNCHECKED);
    anschluss.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(anschluss.m_bBezugsseite, 0);
    EXPECT_EQ(anschluss.m_bGegenseite, 0);
    EXPECT_EQ(anschluss.m_bScheibe, 1);
    anschluss.DestroyWindow();

    CDlgBalkenLager lager(nullptr);
    lager.m_Abstand = Double(1.2);
    ASSERT_TRUE(lager.Create(CDlgBalkenLager::IDD));
    EXPECT_STREQ(WindowText(lager), "Edge Joist Bearing");
    EXPECT_STREQ(Text(lager, IDC_STATIK_LAGERABSTAND), "1,2000");
    // The distance has no lower limit of 1 as the load factors have: 0,8 is taken over as 0.8.
    Tippe(lager, IDC_STATIK_LAGERABSTAND, "0,8", IDC_STATIK_RANDBALKEN_VERSCHIEBLICH);
    lager.CheckDlgButton(IDC_STATIK_RANDBALKEN_VERSCHIEBLICH, BST_CHECKED);
    lager.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(lager.m_Abstand.m_Value, 0.8);
    EXPECT_EQ(lager.m_bVerschieblich, 1);
    lager.DestroyWindow();

    // Cancel leaves the flags as the caller set them.
    CDlgFirstLager first(nullptr);
    first.m_bTragend = 1;
    ASSERT_TRUE(first.Create(CDlgFirstLager::IDD));
    EXPECT_STREQ(WindowText(first), "Ridge support");
    first.CheckDlgButton(IDC_STATIK_FIRSTLAGER_TRAGEND, BST_UNCHECKED);
    first.SendMessage(WM_COMMAND, IDCANCEL);
    // The box was unchecked before Cancel, so a 1 here shows that the control's state was not
    // copied back.
    EXPECT_EQ(first.m_bTragend, 1);
    first.DestroyWindow();
}

TEST_F(UiStatikDialoge, PicturesInEveryLanguage)
{
    // The table holds functions, not open dialogs, so a dialog comes into being only when its
    // entry is called.
    const std::pair<const char*, std::unique_ptr<CDialog> (*)()> dialoge[] = {
        {"statik-grundwerte", &Geoeffnet<CDlgGrundwerte>},
        {"statik-grundwerte-boden", &Geoeffnet<CDlgGrundwerteBoden>},
        {"statik-anschluss", &Geoeffnet<CDlgAnschluss>},
        {"statik-balkenanschluss", &Geoeffnet<CDlgBalkenAnschluss>},
        {"statik-sparrenlager", &Geoeffnet<CDlgSparrenLager>},
        {"statik-balkenlager", &Geoeffnet<CDlgBalkenLager>},
        {"statik-firstlager", &Geoeffnet<CDlgFirstLager>},
    };
    for (const auto& [name, oeffne] : dialoge)
        PictureInEveryLanguage(name, oeffne);
}
} // namespace
} // namespace ui_statik_dialoge_test
