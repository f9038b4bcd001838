// The house side's dialog in the running program: "Edit current building side..." of the menu
// "Edit > Ground Plan" opens the ground-plan input with the dialog of its current side, a new
// ground plan's first side on an empty roof-ground storey; cancelling that new side deletes it.
// The dialog's ">>" goes on to the next side, past the last side of an open ground plan to a new
// one, and its "Profile" takes the side and opens the side's profile input in its place; the sheet's
// "Edit next plane" leads from the side's dialog to its side view, whose menu
// appends and edits following planes in their dialog; the profile's lath dialog computes the lath
// rows and adjusts the overhang on Yes. Pictures of the dialogs in the program:
// ui-tamrol-buildingside.png, ui-tamrol-followingplane.png, ui-tamrol-lathinput.png.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/DachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/TamrolAppTest.h"
#include "app/tests/ZaehlendeAnsicht.h"
#include "app/views/Blaetter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ui_ground_plan_side_test
{
class UiGroundPlanSide : public TamrolShownSheetTest
{
protected:
    // The generated dialogs reach the frame and their windows, as the program's tables install them.
    CInstalledTamrolDialogFrame m_DialogFrame;

    CGeschoss* Dachgrund() const
    {
        CBauvorhaben* pProjekt = GetBauvorhaben();
        return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    }
    CBlattGrundeingabe* Blatt() const
    {
        return dynamic_cast<CBlattGrundeingabe*>(m_pFrame->GetAktivesBlatt());
    }
    static CGenericDialog* OffenerDialog()
    {
        return dynamic_cast<CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    }
    static CString Titel(CWnd* pFenster)
    {
        CString titel;
        if (pFenster)
            pFenster->GetWindowText(titel);
        return titel;
    }
    // The object whose values the open dialog shows; null without one.
    static CDialogTarget* Zielobjekt()
    {
        const CGenericDialog* pDialog = OffenerDialog();
        const CDialogMapper5* pMapper = pDialog ? pDialog->GetMapper() : nullptr;
        return pMapper ? pMapper->GetOwner() : nullptr;
    }
    // Presses the open dialog's extra button of the text.
    static bool Druecke(const CString& text)
    {
        CGenericDialog* pDialog = OffenerDialog();
        for (int i = 0; pDialog && i < 4; ++i)
            if (CWnd* pKnopf = pDialog->GetDlgItem(CGenericDialog::kFirstExtraButton + i);
                pKnopf && Titel(pKnopf) == text)
            {
                pDialog->SendMessage(WM_COMMAND, CGenericDialog::kFirstExtraButton + i);
                AfxPumpMessages();
                return true;
            }
        return false;
    }
    void Befehl(UINT nBefehl)
    {
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
    }
    // The 10 x 8 house of four roof planes, side n current, its dialog open through the menu.
    std::vector<CKonstruktionsDachflaechenDialogTyp*> HausMitDialog(int n)
    {
        CGeschoss* pDachgrund = Dachgrund();
        if (!pDachgrund)
            return {};
        std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = DachRechteck(*pDachgrund, 0);
        seiten.front()->GetHausGrund()->SetAktuelleHausseite(n);
        Befehl(ID_GRUND_SEITE_BEARBEITEN);
        return seiten;
    }
    // The dialog's picture once the toolkit has laid it out.
    static bool Bild(CWnd* pDialog, const char* pszDatei)
    {
        PumpUntil([] { return false; }, 300);
        return pDialog && SaveWindowPicture(pDialog, pszDatei);
    }
    static int Seiten(const CGeschoss& geschoss)
    {
        int n = 0;
        for (int g = 1; g <= geschoss.GetAnzahlHausGruende(); ++g)
            n += geschoss.GetHausGrund(g)->GetAnzahlHausseiten();
        return n;
    }
};

TEST_F(UiGroundPlanSide, TheMenuOpensTheCurrentSidesDialogAndCancelDeletesANewSide)
{
    CString text;
    ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(ID_GRUND_SEITE_BEARBEITEN, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, CString("Edit current building side..."));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GRUND_SEITE_BEARBEITEN));
    CGeschoss* pDachgrund = Dachgrund();
    ASSERT_NE(pDachgrund, nullptr);
    ASSERT_EQ(Seiten(*pDachgrund), 0);

    m_pFrame->SendMessage(WM_COMMAND, ID_GRUND_SEITE_BEARBEITEN);
    AfxPumpMessages();
    EXPECT_NE(dynamic_cast<CBlattGrundeingabe*>(m_pFrame->GetAktivesBlatt()), nullptr);
    EXPECT_EQ(Seiten(*pDachgrund), 1) << "a new ground plan with its first side";
    auto* pDialog = dynamic_cast<CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    ASSERT_NE(pDialog, nullptr);
    CString titel;
    pDialog->GetWindowText(titel);
    EXPECT_EQ(titel.Left(16), CString("Building Side 1:"));
    EXPECT_TRUE(Bild(pDialog, "ui-tamrol-buildingside.png"));

    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(Seiten(*pDachgrund), 0) << "the side the dialog made is gone";
}
TEST_F(UiGroundPlanSide, TheSidesNextButtonGoesOnToTheNextSideAndPastTheLastOfAnOpenGroundPlanToANewOne)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    ASSERT_EQ(Zielobjekt(), seiten[0]);
    ASSERT_TRUE(Druecke(">>"));
    EXPECT_EQ(Zielobjekt(), seiten[1]) << "side 1 taken, side 2 shown";
    EXPECT_EQ(Titel(OffenerDialog()).Left(16), CString("Building Side 2:"));

    // The last side of the closed ground plan goes on to its first.
    CHausGrund* pHausGrund = seiten[0]->GetHausGrund();
    ASSERT_TRUE(Druecke("<<"));
    ASSERT_TRUE(Druecke("<<"));
    ASSERT_EQ(Zielobjekt(), seiten[3]);
    ASSERT_TRUE(Druecke(">>"));
    EXPECT_EQ(Zielobjekt(), seiten[0]);
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);

    // Past the last side of a ground plan still open comes a new side; cancelled, it goes again.
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    pHausGrund->RemoveHausseiteAt(4, TRUE);
    pHausGrund->SetAktuelleHausseite(3);
    ASSERT_TRUE(pHausGrund->IsUngueltig());
    Befehl(ID_GRUND_SEITE_BEARBEITEN);
    ASSERT_TRUE(Druecke(">>"));
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(Zielobjekt(), pHausGrund->GetHausseite(4));
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 3);
}

TEST_F(UiGroundPlanSide, TheSidesProfileButtonTakesTheSideAndOpensItsProfileInputInItsPlace)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    ASSERT_EQ(Zielobjekt(), seiten[0]);
    ASSERT_TRUE(Druecke("Profile"));
    EXPECT_EQ(Zielobjekt(), static_cast<CDialogTarget*>(seiten[0]->GetProfilflaeche()))
        << "the side's profile input, where the side's own dialog was";
    ASSERT_NE(OffenerDialog(), nullptr);
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
}

// The profile input opened from a computed side, its OK and Cancel inside the dialog bar, and
// confirmed without the values that would fix a pitch: back in the side's dialog, whose OK leaves
// the side its own pitch and the roof one that can be computed.
TEST_F(UiGroundPlanSide, TheProfileInputsOkKeepsTheRoof)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    CHausGrund& hausGrund = *seiten[0]->GetHausGrund();
    const auto profile = [&hausGrund]
    {
        const CDach* pDach = GetDachObjekt();
        const CEinzelDach* pEinzel = pDach ? pDach->FindeEinzelDach(&hausGrund) : nullptr;
        return pEinzel ? pEinzel->GetProfilAnzahl() : 0;
    };
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    ASSERT_EQ(profile(), 4) << "the side's OK computed the roof";

    Befehl(ID_GRUND_SEITE_BEARBEITEN);
    ASSERT_TRUE(Druecke("Profile"));
    ASSERT_EQ(Zielobjekt(), static_cast<CDialogTarget*>(seiten[0]->GetProfilflaeche()));
    // Over the dialog bar, its OK lies inside it.
    CRect client, ok;
    OffenerDialog()->GetClientRect(&client);
    OffenerDialog()->GetDlgItem(IDOK)->GetWindowRect(&ok);
    OffenerDialog()->ScreenToClient(&ok);
    EXPECT_LE(ok.bottom, client.bottom)
        << "OK at " << ok.top << " to " << ok.bottom << " of " << client.bottom;
    EXPECT_GE(ok.top, 0);
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    ASSERT_EQ(Zielobjekt(), seiten[0]) << "the profile's OK returns to its side";
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    EXPECT_EQ(OffenerDialog(), nullptr);
    EXPECT_NEAR(seiten[0]->GetNeigung(), kPi / 4, 1e-12) << "the side keeps its pitch";
    EXPECT_TRUE(hausGrund.IsBerechenbar()) << "the ground plan's roof can still be computed";
    EXPECT_EQ(profile(), 4);
}

// The lath dialog (the command of the profile's "Lathing") with the lath distances of a rafter
// 0.02 short of whole rows: OK shows the two proposals, Yes takes the shortened overhang and the
// profile dialog comes back.
TEST_F(UiGroundPlanSide, TheLathInputsYesShortensTheProfilesOverhang)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    // The profile input taken up and left again by its OK and the side's.
    ASSERT_TRUE(Druecke("Profile"));
    for (int i = 0; i < 2 && OffenerDialog(); ++i)
    {
        OffenerDialog()->EndeWieOk();
        AfxPumpMessages();
    }
    ASSERT_EQ(OffenerDialog(), nullptr);
    CProfilflaechenDialogTyp& profil = *seiten[0]->GetProfilflaeche();
    CLattung& lattung = *profil.GetLattung();
    const auto gib = [](auto& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    };
    gib(lattung.m_AbstandFirst, 0.05);
    gib(lattung.m_AbstandTraufe, 0.10);
    gib(lattung.m_AbstandMax, 0.33);
    gib(lattung.m_AbstandMin, 0.32);
    gib(lattung.m_UeberstandAnpassen, 2);
    Befehl(CProfilflaechenDialogTyp::kBefehlLattendialog);
    ASSERT_EQ(Zielobjekt(), static_cast<CDialogTarget*>(&lattung));
    EXPECT_EQ(Titel(OffenerDialog()).Right(11), CString(":Lath Input"));
    EXPECT_TRUE(Bild(OffenerDialog(), "ui-tamrol-lathinput.png"));
    // The rafter of a purlin roof: pitch 40°, overhang 0.5 entered, 2.296062 inside it: 3.65 long,
    // laths over 3.5.
    profil.m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand);
    gib(profil.m_Ueberstand, 0.5);
    gib(profil.m_Grundmass, 2.296062);
    profil.m_Neigung.SetRadians(40.0 * kPi / 180.0);

    ScriptedUser benutzer;
    benutzer.m_nAnswer = IDYES;
    OffenerDialog()->EndeWieOk();
    ASSERT_EQ(benutzer.m_Messages.size(), 1u);
    EXPECT_EQ(benutzer.m_Messages[0].strCaption, CString("Lath Input"));
    EXPECT_EQ(benutzer.m_Messages[0].nType & 0xFFu, UINT(MB_YESNOCANCEL | MB_ICONQUESTION)) << "type 35";
    EXPECT_NE(benutzer.m_Messages[0].strText.Find("\t0,270\t"), -1) << benutzer.m_Messages[0].strText;
    EXPECT_EQ(lattung.m_nLattenAnzahl, 11);
    EXPECT_DOUBLE_EQ(lattung.m_dLattenAbstand, 0.32);
    EXPECT_NEAR(profil.m_Ueberstand.m_Value, 0.2702, 5e-5);
    AfxPumpMessages();
    EXPECT_EQ(Zielobjekt(), static_cast<CDialogTarget*>(&profil)) << "back in the profile dialog";
    ASSERT_NE(OffenerDialog(), nullptr);
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
}

// Each side's purlin typed into its profile input, moving on with ">>" as a carpenter does: every
// side keeps what its profile gave it, also those left for the next one, and the roof is computed
// with all four.
TEST_F(UiGroundPlanSide, EachSidesProfileKeepsItsPurlinWhenTheInputMovesOnToTheNextSide)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    const auto tippe = [](UINT nWert, const char* text)
    {
        CEingabeFeld* pFeld = OffenerDialog()->GetFeld(nWert);
        ASSERT_NE(pFeld, nullptr) << nWert;
        CWnd* pEdit = pFeld->GetEditWindow();
        pEdit->SetWindowText(text);
        pEdit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(OffenerDialog()->GetDlgItem(IDOK)->m_hWnd));
    };
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(testing::Message() << "side " << i + 1);
        ASSERT_EQ(Zielobjekt(), seiten[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(Druecke("Profile"));
        ASSERT_EQ(Zielobjekt(),
                  static_cast<CDialogTarget*>(seiten[static_cast<std::size_t>(i)]->GetProfilflaeche()));
        tippe(IDS_WERT_PFETTE_HOEHE, "2.6");
        tippe(IDS_WERT_PFETTE_ABSTAND, "0.1");
        tippe(IDS_OBHOLZ_RECHTWINKLIG, "0.04");
        // The purlin's cross-section on the purlin roof's second page.
        OffenerDialog()->SetCurrentPage(4);
        tippe(IDS_WERT_PFETTENBREITE, "0.12");
        tippe(IDS_WERT_PFETTENSTAERKE, "0.16");
        OffenerDialog()->EndeWieOk();
        AfxPumpMessages();
        ASSERT_EQ(Zielobjekt(), seiten[static_cast<std::size_t>(i)])
            << "the profile's OK returns to its side";
        if (i < 3)
        {
            ASSERT_TRUE(Druecke(">>"));
        }
    }
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    ASSERT_EQ(OffenerDialog(), nullptr);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(testing::Message() << "side " << i + 1);
        const CKonstruktionsDachflaechenDialogTyp& seite = *seiten[static_cast<std::size_t>(i)];
        EXPECT_NEAR(seite.m_PfetteHoehe, 2.6, 1e-9);
        EXPECT_NEAR(seite.m_PfetteAbstand, 0.1, 1e-9);
        EXPECT_NEAR(seite.m_Obholz, 0.04, 1e-9);
        EXPECT_NEAR(seite.m_Pfettenbreite, 0.12, 1e-9);
        EXPECT_NEAR(seite.m_Pfettenstaerke, 0.16, 1e-9);
        EXPECT_NEAR(seite.GetNeigung(), kPi / 4, 1e-9) << "the side keeps its pitch";
        EXPECT_NEAR(seite.m_Traufhoehe, 2.6 + 0.04 * std::sqrt(2.0) - 0.1, 1e-9)
            << "the eaves from the purlin at 45 degrees";
    }
    const CDach* pDach = GetDachObjekt();
    const CEinzelDach* pEinzel = pDach ? pDach->FindeEinzelDach(seiten[0]->GetHausGrund()) : nullptr;
    ASSERT_NE(pEinzel, nullptr);
    EXPECT_EQ(pEinzel->GetProfilAnzahl(), 4) << "the roof was computed with them";
}

TEST_F(UiGroundPlanSide, TheSidesOkComputesTheRoofAndUpdatesEachViewOnce)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(2);
    ASSERT_EQ(seiten.size(), 4u);
    ASSERT_EQ(Zielobjekt(), seiten[1]);
    const CHausGrund& hausGrund = *seiten[1]->GetHausGrund();
    ASSERT_TRUE(hausGrund.m_bDachBerechnen) << "the roof is still to be computed";
    CZaehlendeAnsicht ansicht;
    m_pDoc->AddView(&ansicht);
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    EXPECT_EQ(OffenerDialog(), nullptr);
    EXPECT_FALSE(hausGrund.m_bDachBerechnen) << "the side's OK computed the roof";
    EXPECT_EQ(ansicht.m_Hinweise, std::vector<LPARAM>{CArbeitsBlatt::kHinweisNeuAufbau})
        << "the side, its ground plan and the roof, shown once";
}

TEST_F(UiGroundPlanSide, FromTheSidesDialogTheSideViewAppendsAndEditsItsFollowingPlanes)
{
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = HausMitDialog(1);
    ASSERT_EQ(seiten.size(), 4u);
    CKonstruktionsDachflaechenDialogTyp& seite = *seiten[0];
    ASSERT_EQ(Zielobjekt(), &seite);
    ASSERT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GRUND_SEITENANSICHT));
    CString text;
    m_pFrame->GetMenu()->GetMenuString(ID_GRUND_SEITENANSICHT, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Edit next plane / &tilting fillet"));

    Befehl(ID_GRUND_SEITENANSICHT);
    EXPECT_EQ(OffenerDialog(), nullptr) << "the side's dialog took its values";
    ASSERT_NE(Blatt(), nullptr);
    EXPECT_EQ(Blatt()->GetAnsicht(), CBlattGrundeingabe::kSeitenAnsicht);
    EXPECT_EQ(Titel(Blatt()->GetParentFrame()), CString("Ground Plan Input: Side view"));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_FOLGE_NEU));
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_FOLGE_BEARBEITEN));
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_GRUND_SEITENANSICHT))
        << "the ground plan's menu gave way to the following planes'";

    // A new plane's dialog; cancelled, the plane is gone again.
    Befehl(ID_FOLGE_NEU);
    ASSERT_EQ(seite.GetFolgeflaechenAnzahl(), 1);
    ASSERT_EQ(Zielobjekt(), seite.GetFolgeflaeche(1));
    EXPECT_EQ(Titel(OffenerDialog()), CString("Next plane (mansard roof)"));
    EXPECT_TRUE(Bild(OffenerDialog(), "ui-tamrol-followingplane.png"));
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(seite.GetFolgeflaechenAnzahl(), 0) << "the plane was never confirmed";

    // Confirmed, it stays when its dialog is opened again and cancelled.
    Befehl(ID_FOLGE_NEU);
    ASSERT_NE(OffenerDialog(), nullptr);
    OffenerDialog()->EndeWieOk();
    AfxPumpMessages();
    ASSERT_EQ(OffenerDialog(), nullptr);
    ASSERT_EQ(seite.GetFolgeflaechenAnzahl(), 1);
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_FOLGE_BEARBEITEN));
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_FOLGE_NAECHSTE));
    Befehl(ID_FOLGE_BEARBEITEN);
    ASSERT_EQ(Zielobjekt(), seite.GetFolgeflaeche(1));
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(seite.GetFolgeflaechenAnzahl(), 1);

    // Its menu's delete removes it; back in the top view the side's dialog opens again.
    Befehl(ID_FOLGE_LOESCHEN);
    EXPECT_EQ(seite.GetFolgeflaechenAnzahl(), 0);
    Befehl(ID_FOLGE_ZURUECK);
    EXPECT_EQ(Blatt()->GetAnsicht(), CBlattGrundeingabe::kDraufsicht);
    EXPECT_EQ(Titel(Blatt()->GetParentFrame()), CString("Ground Plan Input: View from above"));
    Befehl(ID_GRUND_SEITE_BEARBEITEN);
    EXPECT_EQ(Zielobjekt(), &seite);
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
}
} // namespace ui_ground_plan_side_test
