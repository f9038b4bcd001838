// The dialogs of the roof sheets: the edit sheet's profile data, where "Gable" stands the plane
// upright and locks pitch and eaves height and a pitch outside (0°, 180°) is refused; the
// optimisation's reference point with its adjustment and the hovered corner's coordinates; pictures
// in the three languages (ui-profile-data- and ui-optimize-point-<language>.png).
#include "dialogs/roof/DachEditDialog.h"
#include "dialogs/roof/OptPunktDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "geometry/NumberFunctions.h"
#include "model/roof/ProfilDaten.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/numbers/Units.h"

#include <cstdlib>
#include <memory>

namespace ui_roof_sheet_dialogs_test
{
namespace
{
// Runs the profile data dialog and the optimisation point dialog modelessly and checks what they
// write to the caller's data. The fixture's record starts with a pitch of 45 degrees, an overhang
// of 0.5 and an eaves height of 2; its dialog shows these values after Create and changes the
// record only on an accepted OK. The tests of the optimisation point create their own dialog and
// use the fixture for the English library and the metre format.
class UiDachEditDialog : public UiTest
{
protected:
    UiDachEditDialog()
    {
        const double dUeberstand = 0.5;
        const double dTraufhoehe = 2.0;
        // The dialog member already exists when this runs. It still shows these values, since it
        // fills its fields at Create, which the tests call later.
        m_Daten.Setze(kPi / 4, &dUeberstand, &dTraufhoehe);
    }
    bool IsEnabled(int nId) { return m_Dialog.GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    // Reads the pitch as displayed, in degrees, while the record holds radians. The comma is
    // replaced because atof would stop at it and read "45,5" as 45.
    double Grad()
    {
        CString text;
        m_Dialog.GetDlgItem(IDC_PD_NEIGUNG)->GetWindowText(text);
        text.Replace(',', '.');
        return std::atof(text);
    }
    void ClickGiebel(UINT nState)
    {
        // Setting the check from code sends no BN_CLICKED, so the message follows by hand. The
        // state has to be set first, as the handler goes by it.
        m_Dialog.CheckDlgButton(IDC_PD_GIEBEL, nState);
        m_Dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PD_GIEBEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(m_Dialog.GetDlgItem(IDC_PD_GIEBEL)->m_hWnd));
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CFormatSettings m_Metres{kFormatMetres};
    CProfilDaten m_Daten;
    // Declared last: library, format and record have to exist before the dialog that refers to
    // them, and outlive it.
    CDachEditDialog m_Dialog{m_Daten, nullptr};
};

TEST_F(UiDachEditDialog, AGableStandsUprightWithoutEaves)
{
    ASSERT_TRUE(m_Dialog.Create(IDD_DACH_PROFILDATEN));
    EXPECT_NEAR(Grad(), 45.0, 1e-9);
    EXPECT_FALSE(m_Dialog.IsDlgButtonChecked(IDC_PD_GIEBEL));
    ClickGiebel(BST_CHECKED);
    EXPECT_NEAR(Grad(), 90.0, 1e-9);
    EXPECT_FALSE(IsEnabled(IDC_PD_NEIGUNG));
    EXPECT_FALSE(IsEnabled(IDC_PD_TRAUFHOEHE));
    // The overhang stays open for a gable, and its 0.5 has to reach the record with OK below.
    EXPECT_TRUE(IsEnabled(IDC_PD_UEBERSTAND));
    ClickGiebel(BST_UNCHECKED);
    EXPECT_TRUE(IsEnabled(IDC_PD_NEIGUNG));
    EXPECT_TRUE(IsEnabled(IDC_PD_TRAUFHOEHE));
    ClickGiebel(BST_CHECKED);
    m_Dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(m_Daten.IstGiebel());
    EXPECT_NEAR(m_Daten.m_U.m_Value, 0.5, 1e-12);
    m_Dialog.DestroyWindow();

    // A gable record opens as a gable.
    CDachEditDialog wieder(m_Daten, nullptr);
    ASSERT_TRUE(wieder.Create(IDD_DACH_PROFILDATEN));
    EXPECT_TRUE(wieder.IsDlgButtonChecked(IDC_PD_GIEBEL));
    EXPECT_FALSE(wieder.GetDlgItem(IDC_PD_NEIGUNG)->IsWindowEnabled());
    wieder.DestroyWindow();
}

TEST_F(UiDachEditDialog, APitchOutsideTheHalfTurnIsRefused)
{
    ASSERT_TRUE(m_Dialog.Create(IDD_DACH_PROFILDATEN));
    // Visibility tells here whether OK was accepted, so the dialog has to be shown first; one
    // never shown would look closed.
    m_Dialog.ShowWindow(SW_SHOW);
    CWnd& neigung = *m_Dialog.GetDlgItem(IDC_PD_NEIGUNG);
    // The limits 0 and 180 are refused themselves, not only the values beyond them.
    for (const char* text : {"0", "180", "-10", "200"})
    {
        SCOPED_TRACE(text);
        neigung.SetWindowText(text);
        // Setting the text moves no focus, so leaving the field is played by hand, with the window
        // that gets the focus in wParam.
        neigung.SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_Dialog.GetDlgItem(IDC_PD_UEBERSTAND)->m_hWnd));
        m_Dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(m_Dialog.IsWindowVisible()) << "no record with that pitch";
        EXPECT_NEAR(m_Daten.m_Alpha.m_Value, kPi / 4, 1e-12);
    }
    // 30 degrees arrive in the record as pi / 6 = 0.5236 rad.
    neigung.SetWindowText("30");
    m_Dialog.GetDlgItem(IDC_PD_TRAUFHOEHE)->SetWindowText("2,5");
    m_Dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(m_Dialog.IsWindowVisible());
    EXPECT_NEAR(m_Daten.m_Alpha.m_Value, kPi / 6, 1e-12);
    EXPECT_NEAR(m_Daten.m_E.m_Value, 2.5, 1e-12);
    // OK has only hidden the modeless window; it still has to be destroyed.
    m_Dialog.DestroyWindow();
}

TEST_F(UiDachEditDialog, TheOptimisationPointAndWhatIsAdjusted)
{
    CPunkt punkt(1.25, -0.5, 3.0);
    // The kind is the index of the radio button: 0 is IDC_OPT_RAEHM, 1 IDC_OPT_UEBERSTAND and 2
    // IDC_OPT_TRAUFE.
    int nArt = 2;
    COptPunktDialog dialog(&punkt, &nArt, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_OPT_PUNKT));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_OPT_TRAUFE));
    CString text;
    dialog.GetDlgItem(IDC_OPT_QUER)->GetWindowText(text);
    EXPECT_STREQ(text, "-0,5000");
    // Only the height is edited: z goes from 3 to 3.2, and x has to come back as exactly 1.25.
    dialog.GetDlgItem(IDC_OPT_HOEHE)->SetWindowText("3,2");
    dialog.CheckRadioButton(IDC_OPT_RAEHM, IDC_OPT_TRAUFE, IDC_OPT_UEBERSTAND);
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_DOUBLE_EQ(punkt.z, 3.2);
    EXPECT_DOUBLE_EQ(punkt.x, 1.25);
    EXPECT_EQ(nArt, 1);
    dialog.DestroyWindow();

    // Each number fills nine places with its leading blanks, so "-0,5000" and "12,0000" leave the
    // text equally long.
    EXPECT_STREQ(OptKoordinatenText(CPunkt(1.25, -0.5, 12.0)),
                 "Long.measure:   1,2500    Ground measure:  -0,5000    Height:  12,0000");
}

TEST_F(UiDachEditDialog, TheOptimisationPointKeepsAnUnknownKindOutAndCancelKeepsBoth)
{
    // An unknown kind shows as the wall plate height and comes back as 0; Cancel changes nothing.
    const struct
    {
        UINT nKnopf;
        int nArtErwartet;
        double dHoeheErwartet;
    } faelle[] = {{IDOK, 0, 4.0}, {IDCANCEL, 5, 3.0}};
    for (const auto& fall : faelle)
    {
        // Point and kind are made anew for each round, since OK writes to them.
        CPunkt punkt(1.25, -0.5, 3.0);
        int nArt = 5;
        COptPunktDialog dialog(&punkt, &nArt, nullptr);
        ASSERT_TRUE(dialog.Create(IDD_OPT_PUNKT));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_OPT_RAEHM));
        for (const int nId : {IDC_OPT_LAENGS_TEXT, IDC_OPT_LAENGS_EINHEIT, IDC_OPT_QUER_TEXT, IDC_OPT_QUER_EINHEIT,
                              IDC_OPT_HOEHE_TEXT, IDC_OPT_HOEHE_EINHEIT, IDC_OPT_HILFE})
            EXPECT_NE(dialog.GetDlgItem(nId), nullptr) << nId;
        CString einheit;
        dialog.GetDlgItem(IDC_OPT_HOEHE_EINHEIT)->GetWindowText(einheit);
        EXPECT_STREQ(einheit, "m");
        // Edited in both rounds, so that Cancel has something to discard: OK gives z = 4, Cancel
        // leaves 3 and the kind 5.
        dialog.GetDlgItem(IDC_OPT_HOEHE)->SetWindowText("4");
        dialog.SendMessage(WM_COMMAND, fall.nKnopf);
        EXPECT_EQ(nArt, fall.nArtErwartet) << fall.nKnopf;
        EXPECT_DOUBLE_EQ(punkt.z, fall.dHoeheErwartet) << fall.nKnopf;
        EXPECT_DOUBLE_EQ(punkt.y, -0.5);
        dialog.DestroyWindow();
    }
}

TEST_F(UiDachEditDialog, PicturesInEveryLanguage)
{
    PictureInEveryLanguage("profile-data",
                           [this]
                           {
                               auto pDialog = std::make_unique<CDachEditDialog>(m_Daten, nullptr);
                               pDialog->Create(IDD_DACH_PROFILDATEN);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
    // Static, because the dialog is given pointers to both and outlives the function that creates
    // it; it also lets that function use them without a capture.
    static CPunkt punkt(1.25, -0.5, 3.0);
    static int nArt = 0;
    PictureInEveryLanguage("optimize-point",
                           []
                           {
                               auto pDialog = std::make_unique<COptPunktDialog>(&punkt, &nArt, nullptr);
                               pDialog->Create(IDD_OPT_PUNKT);
                               return std::unique_ptr<CDialog>(std::move(pDialog));
                           });
}
} // namespace
} // namespace ui_roof_sheet_dialogs_test
