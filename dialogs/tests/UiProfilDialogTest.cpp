// The profile input of a house side: the pages, help topics and title of each roof type, the pitch
// derived and never typed where the type computes it, the lath button once the profile is complete,
// the lath dialog's inputs by roof type; and pictures of the profile dialog of a purlin and a
// rafter roof and of the lath dialog in the three languages (ui-profile-purlin-<D|E|I>.png,
// ui-profile-rafter-<D|E|I>.png, ui-profile-laths-<D|E|I>.png).
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/SquarePlanDialogTest.h"
#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/target/Eingabe.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ui_profil_dialog_test
{
namespace
{
using Profil = CProfilflaechenDialogTyp;

// Opens the profile dialog and the lath dialog of one house side and compares pages, fields and
// window texts with the model behind them. Data goes from the side to its profile surface, on to
// that surface's lathing, and back to the side on OK. A test sets the roof type on the profile
// surface, shows a dialog, leaves fields or sends commands, and then reads values together with
// their status: kUnset, kSet for derived ones, kEntered for typed ones. The fixture makes the
// first hand-over from the side, so the tests start from a filled profile surface.
class UiProfilDialog : public UiSquarePlanDialogTest
{
protected:
    void SetUp() override
    {
        UiSquarePlanDialogTest::SetUp();
        // A skip in the base's SetUp only ends that function, so it has to be asked for here
        // before the house side is used.
        if (IsSkipped())
            return;
        Hausseite().ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilHin);
    }
    Profil& Profilflaeche() { return *Hausseite().GetProfilflaeche(); }
    // Sets the roof type before showing, because pages and enabled fields are chosen by it. Gives
    // null if no dialog is open or it is of another class, so callers check the result first.
    CGenericDialog* Zeige(int nDachart)
    {
        Profilflaeche().m_Dachart = Int(nDachart);
        Profilflaeche().ShowProfilDialog();
        return dynamic_cast<CGenericDialog*>(Profilflaeche().GetDialog());
    }
    // The roof type is set on the profile surface although the lath dialog is opened through the
    // side: the lath inputs follow the type of the surface they belong to. The open dialog is then
    // asked of the lathing, not of the surface.
    CGenericDialog* ZeigeLatten(int nDachart)
    {
        Profilflaeche().m_Dachart = Int(nDachart);
        CLattung& lattung = *Profilflaeche().GetLattung();
        Hausseite().ZeigeProfillattenDialog(lattung);
        return dynamic_cast<CGenericDialog*>(lattung.GetDialog());
    }
    // The fourth extra button. Its window exists even while it is hidden, so tests can ask for its
    // visibility without a null check.
    static CWnd* LattenKnopf(CGenericDialog& dialog)
    {
        return dialog.GetDlgItem(CGenericDialog::kFirstExtraButton + 3);
    }
};

TEST_F(UiProfilDialog, PagesHelpTopicsAndTitlePerRoofType)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    struct Fall
    {
        int nDachart;
        // The enabled pages; every other page from 0 to kLetzteSeite has to be disabled.
        std::vector<int> seiten;
        // The one page that carries the help topic; -1 matches no page, so all of them have to
        // read 0.
        int nHilfeSeite;
        UINT nHilfe;
        const char* pszTitel;
    };
    // Type 2, for example, enables pages 2 and 5, and only page 5 carries topic 48134; pages 0, 1,
    // 3, 4 and 6 are disabled and have topic 0. Type 4 still opens a dialog, but without an
    // enabled page.
    for (const Fall& fall : {Fall{0, {0, 4}, 0, 48110, "Profile Input:Purlin roof with overhang"},
                             Fall{1, {1}, 1, 48138, "Profile Input:Purlin roof with eaves 0"},
                             Fall{2, {2, 5}, 5, 48134, "Profile Input:Rafter roof with overhang"},
                             Fall{3, {3, 6}, 6, 48137, "Profile Input:Rafter roof without overhang"},
                             Fall{4, {}, -1, 0, nullptr}})
    {
        CGenericDialog* pDialog = Zeige(fall.nDachart);
        ASSERT_NE(pDialog, nullptr) << fall.nDachart;
        const CDialogMapper5& mapper = *Profilflaeche().GetMapper();
        // Has to hold before the loop, which asks for each page up to this index.
        ASSERT_EQ(mapper.GetLastPage(), Profil::kLetzteSeite);
        for (int nSeite = 0; nSeite <= Profil::kLetzteSeite; ++nSeite)
        {
            const bool bGezeigt =
                std::find(fall.seiten.begin(), fall.seiten.end(), nSeite) != fall.seiten.end();
            EXPECT_EQ(mapper.GetPage(nSeite)->IsEnabled() != FALSE, bGezeigt)
                << fall.nDachart << " page " << nSeite;
            EXPECT_EQ(mapper.GetPage(nSeite)->GetHelpId(), nSeite == fall.nHilfeSeite ? fall.nHilfe : 0u)
                << fall.nDachart << " page " << nSeite;
        }
        // Where the dialog has no such field, the check is left out.
        if (const CEingabeFeld* pNeigung = pDialog->GetFeld(40030))
        {
            EXPECT_EQ(pNeigung->IsEnabled(), fall.nDachart == Profil::kSparrenDachOhneUeberstand)
                << fall.nDachart << ": the pitch is typed only where it is not derived";
        }
        if (fall.pszTitel)
            EXPECT_EQ(WindowText(*pDialog), CString(fall.pszTitel));
        else
            EXPECT_EQ(WindowText(*pDialog).Find(':'), -1) << "another type keeps the plain title";
        // Closes the dialog before the next roof type opens its own on the same profile surface.
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(UiProfilDialog, ThePitchIsDerivedAndTheLathButtonComesWithACompleteProfile)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    // A pitch typed before is emptied: types 0 to 2 derive it.
    Profilflaeche().m_Neigung = Winkel(0.5);
    // Marks the pitch as typed. Showing the dialog has to take it back to kUnset, since this roof
    // type computes the pitch and neither of its measures is there yet.
    Profilflaeche().m_Neigung.m_Status = CBasisWert::kEntered;
    CGenericDialog* pDialog = Zeige(Profil::kPfettenDachTraufeNull);
    ASSERT_NE(pDialog, nullptr);
    // This type has page 1 as its only page, so the dialog has to open there and not on page 0.
    ASSERT_EQ(pDialog->GetCurrentPage(), 1);
    EXPECT_FALSE(pDialog->GetFeld(40030)->IsEnabled());
    EXPECT_EQ(Profilflaeche().m_Neigung.m_Status, CBasisWert::kUnset);
    EXPECT_FALSE(LattenKnopf(*pDialog)->IsWindowVisible()) << "the profile is not complete";

    // The model takes a value when its field is left. Only both measures together give a pitch: 4
    // and 4 make atan(4 / 4) = 0.7854 rad, shown as 45 degrees, with the status kSet because it is
    // computed.
    VerlasseFeld(*pDialog, 40112, "4");
    VerlasseFeld(*pDialog, 40113, "4");
    EXPECT_NEAR(Profilflaeche().m_Neigung.m_Value, std::atan(1.0), 1e-12);
    EXPECT_EQ(Profilflaeche().m_Neigung.m_Status, CBasisWert::kSet);
    // Compares the first two characters only, so decimals and unit of the display do not matter.
    EXPECT_EQ(WindowText(*pDialog->GetFeld(40030)->GetEditWindow()).Left(2), CString("45"));
    ASSERT_TRUE(LattenKnopf(*pDialog)->IsWindowVisible());
    EXPECT_EQ(WindowText(*LattenKnopf(*pDialog)), CString("Lathing"));
    EXPECT_FALSE(m_Grundriss.m_Grundeingabe.empty());
    EXPECT_EQ(m_Grundriss.m_Grundeingabe.front(), "changed");

    // OK hands the values to the side.
    DrueckeOk(*pDialog);
    // The typed values were held by the profile surface; after OK the side has them too.
    EXPECT_DOUBLE_EQ(Hausseite().m_Grundmass, 4.0);
    EXPECT_NEAR(Hausseite().GetNeigung(), std::atan(1.0), 1e-12);
}

TEST_F(UiProfilDialog, ATypedPitchOfARafterRoofWithoutOverhangStays)
{
    CGenericDialog* pDialog = Zeige(Profil::kSparrenDachOhneUeberstand);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(pDialog->GetCurrentPage(), 3);
    EXPECT_TRUE(pDialog->GetFeld(40030)->IsEnabled());
    // This is the roof type whose pitch is typed, so the value gets the status kEntered instead of
    // kSet.
    VerlasseFeld(*pDialog, 40030, "30");
    EXPECT_EQ(Profilflaeche().m_Neigung.m_Status, CBasisWert::kEntered);
    // The comma is the decimal sign, so this is half a degree. The field then counts as unset; it
    // does not fall back to the 30 degrees typed before.
    VerlasseFeld(*pDialog, 40030, "0,5");
    EXPECT_EQ(Profilflaeche().m_Neigung.m_Status, CBasisWert::kUnset) << "below 1 degree it is discarded";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiProfilDialog, TheLathDialogFollowsTheRoofType)
{
    struct Fall
    {
        int nDachart;
        // Whether item 40153 is enabled; bAnpassen says the same of item 40154.
        bool bSchnitt;
        bool bAnpassen;
    };
    for (const Fall& fall :
         {Fall{0, true, true}, Fall{1, true, false}, Fall{2, true, true}, Fall{3, false, false}})
    {
        CLattung& lattung = *Profilflaeche().GetLattung();
        // Set anew for each roof type, as all rounds share one lathing. The maximum is marked as
        // entered and has to survive the opening, while the minimum and the substructure are
        // expected as kSet, that is, filled without being typed.
        lattung.m_AbstandMax = Double(0.35);
        lattung.m_AbstandMax.m_Status = CBasisWert::kEntered;
        // The 2 stays where item 40154 is enabled, types 0 and 2, and is set to 0 for types 1 and
        // 3, where it cannot be chosen.
        lattung.m_UeberstandAnpassen = Int(2);
        CGenericDialog* pDialog = ZeigeLatten(fall.nDachart);
        ASSERT_NE(pDialog, nullptr) << fall.nDachart;
        const CDialogMapper5& mapper = *lattung.GetMapper();
        EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), 48113u);
        EXPECT_EQ(mapper.GetPage(1)->GetHelpId(), 48114u);
        EXPECT_TRUE(lattung.GetItem(40153, 0)->IsEnabled() == fall.bSchnitt) << fall.nDachart;
        EXPECT_TRUE(lattung.GetItem(40154, 0)->IsEnabled() == fall.bAnpassen) << fall.nDachart;
        EXPECT_DOUBLE_EQ(lattung.m_AbstandMax, 0.35) << "an entered distance stays";
        EXPECT_EQ(lattung.m_AbstandMin.m_Status, CBasisWert::kSet);
        EXPECT_EQ(lattung.m_Unterkonstruktion.m_Status, CBasisWert::kSet);
        EXPECT_EQ(lattung.m_UeberstandAnpassen.m_Value, fall.bAnpassen ? 2 : 0) << fall.nDachart;
        // Cancel returns to the profile dialog of the open ground-plan input.
        m_Grundriss.m_bGrundeingabeOffen = TRUE;
        // Cleared right before Cancel, so the list compared below holds just the command that
        // Cancel sends.
        m_Grundriss.m_Befehle.clear();
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_EQ(m_Grundriss.m_Befehle, std::vector<UINT>{CLattung::kBefehlProfil}) << fall.nDachart;
    }
}

TEST_F(UiProfilDialog, TheGroundPlanInputsCommandsOpenTheProfileAndItsLaths)
{
    Hausseite().m_Dachart = Int(Profil::kPfettenDachMitUeberstand);
    Hausseite().m_Grundmass = Double(3.75);
    // An id that is not one of the three profile commands used below is answered with FALSE.
    EXPECT_FALSE(Hausseite().ProfilBefehl(33392));
    ASSERT_TRUE(Hausseite().ProfilBefehl(Profil::kBefehlProfileingabe));
    auto* pProfil = dynamic_cast<CGenericDialog*>(Profilflaeche().GetDialog());
    ASSERT_NE(pProfil, nullptr);
    EXPECT_DOUBLE_EQ(Profilflaeche().m_Grundmass, 3.75) << "the side's values were handed over";
    pProfil->SendMessage(WM_COMMAND, IDCANCEL);

    ASSERT_TRUE(Hausseite().ProfilBefehl(Profil::kBefehlLattendialog));
    auto* pLatten = dynamic_cast<CGenericDialog*>(Profilflaeche().GetLattung()->GetDialog());
    ASSERT_NE(pLatten, nullptr);
    EXPECT_EQ(Profilflaeche().GetLattung()->GetMapper()->GetPage(0)->GetHelpId(), 48113u);
    pLatten->SendMessage(WM_COMMAND, IDCANCEL);

    // Changes the side after the hand-over. The next command reopens the profile without fetching
    // values, so the surface has to keep 3.75 and not show 9.
    Hausseite().m_Grundmass = Double(9.0);
    ASSERT_TRUE(Hausseite().ProfilBefehl(Profil::kBefehlProfil));
    ASSERT_NE(Profilflaeche().GetDialog(), nullptr);
    EXPECT_DOUBLE_EQ(Profilflaeche().m_Grundmass, 3.75) << "reopened without handing over";
    dynamic_cast<CGenericDialog*>(Profilflaeche().GetDialog())->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(UiProfilDialog, PicturesInEveryLanguage)
{
    // Gives the profile measures to show; they stay on the surface for all the pictures.
    Profilflaeche().m_Grundmass = Double(4.5);
    Profilflaeche().m_Hoehe = Double(5.2);
    // The dialog is passed as a function, so that the helper opens it itself while a language is
    // loaded.
    ShownDialogPictureInEveryLanguage("profile-purlin",
                                      [this] { return Zeige(Profil::kPfettenDachMitUeberstand); });
    ShownDialogPictureInEveryLanguage("profile-rafter",
                                      [this] { return Zeige(Profil::kSparrenDachMitUeberstand); });
    ShownDialogPictureInEveryLanguage("profile-laths",
                                      [this] { return ZeigeLatten(Profil::kPfettenDachMitUeberstand); });
}
} // namespace
} // namespace ui_profil_dialog_test
