// The window-and-door sheet in the running program: View > Windows and Doors opens it with the
// building in 3D and its macro menu; the window and door macros' entries say that they are not
// available yet. "New skylight macro" and "Edit skylight macro" open the skylight macro's dialog
// (the latter after the chooser) and save the macro where the user says, telling a failed save;
// "Position skylight macro" chooses a macro, picks a roof plane among the skylight planes and then
// points on it, each confirmed in the position dialog, until the point pick is cancelled. Pictures
// of the sheet and the position dialog in three languages (ui-window-sheet-*,
// ui-window-position-*).
#include "app/shell/MakroDateiDienste.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/views/Blaetter.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/openings/AuswechslungsPositionDialog.h"
#include "dialogs/openings/FensterMakroDialog.h"
#include "dialogs/openings/FensterMakroWahl.h"
#include "dialogs/preview/VorschauDialog.h"
#include "dialogs/tests/DialogPictures.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "drawings/drawing/ZeichnungsModell.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "graphics/pens/PenTable.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/ZangenDienste.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/DachFenster.h"
#include "model/openings/FensterBlattAuswahl.h"
#include "model/openings/FensterMakro.h"
#include "model/openings/OeffnungsTeile.h"
#include "model/openings/Stoerung.h"
#include "platform/base/Path.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tools/WZAuswahl.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/WindowSheetIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui_window_sheet_test
{
// The language libraries and the letters of their pictures.
constexpr std::pair<const char*, const char*> kSprachen[] = {
    {"Sprache.DLL", "D"}, {"SpracheE.DLL", "E"}, {"SpracheI.DLL", "I"}};

// The program's window-macro folder a scratch folder of the test's own.
class FensterOrdner
{
public:
    FensterOrdner()
        : m_Ordnerarten(CString(m_Ordner.Path().c_str()), [](UINT nId)
                        { return nId == IDS_FOLDER_WINDOW_MACROS ? CString("/FENSTER") : CString("/-"); })
    {
        std::filesystem::create_directory(m_Ordner.Path() + "/FENSTER");
    }
    CString Pfad(const char* pszName) const
    {
        return CString((m_Ordner.Path() + "/FENSTER/" + pszName).c_str());
    }

private:
    ScratchFolder m_Ordner;
    CProgramFolders m_Ordnerarten;
    CScopedInstall<const CProgramFolders, InstallProgramFolders> m_Install{&m_Ordnerarten};
};

class UiWindowSheet : public TamrolDachRechteckTest
{
protected:
    // A window the user answers: whether it was the one and is closed.
    using Schritt = std::function<bool(CWnd&)>;

    UiWindowSheet() { m_Profil.m_Settings.ReadProfile(); }
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pFenster = OeffneBlatt<CBlattFenster>(ID_EDIT_WINDOWS_DOORS);
        ASSERT_NE(m_pFenster, nullptr);
        // The user answers from here on.
        m_User.emplace();
    }
    // The command as the menu sends it, the modal windows it opens answered by the steps, each of
    // which must come; the number of windows answered.
    std::size_t Befehl(UINT nBefehl, std::vector<Schritt> schritte = {})
    {
        const std::size_t nSchritte = schritte.size();
        std::unique_ptr<CModalCloser> antworten;
        if (nSchritte > 0)
        {
            antworten = std::make_unique<CModalCloser>(Nacheinander(std::move(schritte)));
            antworten->Arm();
        }
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        AfxPumpMessages();
        if (!antworten)
            return 0;
        antworten->DestroyWindow();
        return antworten->m_nClosed == 1 ? nSchritte : 0;
    }
    // The windows the user answers, one after the other: each step answers whether it closed the
    // window it was shown. One closer for them all: a closer waits for its window.
    static Schritt Nacheinander(std::vector<Schritt> schritte)
    {
        auto pErledigt = std::make_shared<std::size_t>(0);
        return [schritte = std::move(schritte), pErledigt](CWnd& wnd)
        {
            if (*pErledigt < schritte.size() && schritte[*pErledigt](wnd))
                ++*pErledigt;
            return *pErledigt == schritte.size();
        };
    }
    // The skylight macro's dialog answered with the measures and OK, or with Cancel.
    static Schritt MakroDialog(double dBreite, double dLaenge, double dHoehe, bool bOk = true)
    {
        return [=](CWnd& wnd)
        {
            if (!dynamic_cast<CDachFensterMakroDialog*>(&wnd))
                return false;
            SetItemNumber(wnd, 1038, dBreite);
            SetItemNumber(wnd, 1041, dLaenge);
            SetItemNumber(wnd, 1042, dHoehe);
            wnd.SendMessage(WM_COMMAND, bOk ? IDOK : IDCANCEL);
            return true;
        };
    }
    // The skylight chooser answered with its first macro, or cancelled.
    static Schritt Waehler(bool bErstes = true)
    {
        return [=](CWnd& wnd)
        {
            if (!dynamic_cast<CFensterMakroVorschauDialog*>(&wnd))
                return false;
            // A click on a macro's picture takes it.
            if (bErstes)
                ClickButton(wnd, CVorschauDialog::kFirstSlotButton);
            else
                wnd.SendMessage(WM_COMMAND, IDCANCEL);
            return true;
        };
    }
    static void SetItemNumber(CWnd& dialog, int nId, double dWert)
    {
        CString text;
        text.Format("%.12g", dWert);
        dialog.SetDlgItemText(nId, text);
    }
    static std::vector<CAuswechslung*> Oeffnungen()
    {
        std::vector<CAuswechslung*> oeffnungen;
        CTypIter<CAuswechslung> iter;
        while (CAuswechslung* pOeffnung = iter.GetNext())
            oeffnungen.push_back(pOeffnung);
        return oeffnungen;
    }
    UINT WerkzeugId() const
    {
        const CWZBase* pWerkzeug = m_pFenster->GetAktuellesWerkzeug();
        return pWerkzeug ? pWerkzeug->GetToolID() : 0;
    }
    // A skylight macro saved in the window-macro folder.
    void SpeichereMakro(double dBreite, double dLaenge, double dHoehe)
    {
        const CRefPointer<CFensterMakro> pMakro(
            new CFensterMakro(Double(dBreite), Double(dLaenge), Double(dHoehe), 0.0, 0));
        ASSERT_TRUE(pMakro->Speichern(m_Ordner.Pfad("dach.taf")));
    }

    // The largest of the skylight planes.
    static CTraegerFlaeche* GroessteDachflaeche()
    {
        const std::vector<CTraegerFlaeche*> flaechen = CBlattFenster::DachfensterFlaechen();
        if (flaechen.empty())
            return nullptr;
        return *std::max_element(flaechen.begin(), flaechen.end(),
                                 [](const CTraegerFlaeche* a, const CTraegerFlaeche* b)
                                 { return a->GetNettoInhalt() < b->GetNettoInhalt(); });
    }
    // The middle of the plane's corners.
    static CPunkt EckenMitte(const CTraegerFlaeche& flaeche)
    {
        CArray<CPunkt*> ecken;
        flaeche.GetPunkte(ecken);
        CPunkt mitte;
        for (int i = 0; i < ecken.GetSize(); ++i)
        {
            mitte = mitte + (1.0 / ecken.GetSize()) * *ecken[i];
            delete ecken[i];
        }
        return mitte;
    }
    // Skylights > Insert skylight and a click at the point of a roof plane: the new roof window
    // whose dialog is open; null without one.
    CDachFenster* FensterMitDialog(const CPunkt& punkt)
    {
        Befehl(ID_DACHFENSTER_NEU);
        EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTER_NEU));
        erstes_haus::Klicke(*m_pFenster, punkt);
        CTypIter<CDachFenster> iter;
        for (CDachFenster* p = iter.GetNext(); p; p = iter.GetNext())
            if (dynamic_cast<CGenericDialog*>(p->GetDialog()))
                return p;
        ADD_FAILURE() << "no skylight's dialog is open";
        return nullptr;
    }
    // "Position skylight macro" with a 0.94 x 1.18 macro: the plane clicked at the middle of its
    // corners, then that point confirmed with the centre as the reference and the upper height
    // that puts the window's lower edge 0.3 above the eaves. The point pick goes on.
    void SetzeMakroInMitte(CTraegerFlaeche& flaeche)
    {
        const CPunkt mitte = EckenMitte(flaeche);
        double dUnten = 0.0;
        double dOben = 0.0;
        ASSERT_TRUE(flaeche.GetHoehenbereich(dUnten, dOben));
        const double dObereHoehe = dUnten + 0.3 + 1.18 * std::sin(flaeche.GetNeigung()) -
                                   CZangenDienste::Get().GetAktivesGeschossHoehe();

        SpeichereMakro(0.94, 1.18, 0.0);
        EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_POSITIONIEREN, {Waehler()}), 1u);
        ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTERMAKRO_POSITIONIEREN));
        erstes_haus::Klicke(*m_pFenster, mitte);
        EXPECT_EQ(m_pFenster->GetFlaeche(), &flaeche);
        ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTERMAKRO_PUNKT)) << "the point pick follows";
        CModalCloser position(
            [&](CWnd& wnd)
            {
                if (!dynamic_cast<CDlgAuswechsPos*>(&wnd))
                    return false;
                ClickRadioButton(wnd, IDC_AUSWPOS_MITTE);
                SetItemNumber(wnd, IDC_AUSWPOS_HOEHE, dObereHoehe);
                wnd.SendMessage(WM_COMMAND, IDOK);
                return true;
            });
        position.Arm();
        erstes_haus::Klicke(*m_pFenster, mitte);
        position.DestroyWindow();
        EXPECT_EQ(position.m_nClosed, 1);
    }

    // The roof windows' default values of a fresh profile.
    SettingsFixture m_Profil;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Einstellungen{&m_Profil.m_Settings};
    FensterOrdner m_Ordner;
    // The sheet's building reaches the roof and its members through the program's own environment.
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_UmgebungInstalliert{&m_Umgebung};
    // The choosers read the folders through the program's dialog frame; the macros are saved
    // through the program's file dialog.
    CInstalledTamrolDialogFrame m_DialogFrame;
    CStiftTabelle m_Stifte{LoadLanguageString};
    CTamrolMakroDienste m_MakroDienste{m_Stifte};
    CScopedInstall<CMakroDienste> m_MakroDiensteInstall{&m_MakroDienste};
    std::optional<ScriptedUser> m_User;
    CBlattFenster* m_pFenster = nullptr;
};

TEST_F(UiWindowSheet, ShowsTheBuildingIn3DWithTheMacroMenu)
{
    const CArbeitsBereich* pBereich = m_pFenster->GetBereich(CBlattFenster::kBereichGebaeude);
    ASSERT_NE(pBereich, nullptr);
    EXPECT_NE(dynamic_cast<CZeichnung3D*>(pBereich->GetZeichnung()), nullptr);
    EXPECT_TRUE(pBereich->GetFlags() & CArbeitsBereich::BEREICH_PICKBAR);
    EXPECT_EQ(m_pFenster->GetAnsicht(), CBlattFenster::kAnsichtGebaeude);
    // While the sheet is open its area is the window sheet's, where openings show their side
    // positions; no area is none.
    EXPECT_TRUE(CFensterBlattAuswahl::Get().IstFensterBereich(pBereich));
    EXPECT_FALSE(CFensterBlattAuswahl::Get().IstFensterBereich(nullptr));
    const struct
    {
        UINT nBefehl;
        const char* pszMenu;
    } eintraege[] = {{ID_DACHFENSTERMAKRO_NEU, "New skylight macro"},
                     {ID_DACHFENSTERMAKRO_BEARBEITEN, "Edit skylight macro..."},
                     {ID_DACHFENSTERMAKRO_POSITIONIEREN, "Position skylight macro"}};
    for (const auto& eintrag : eintraege)
    {
        CString text;
        ASSERT_GT(m_pFrame->GetMenu()->GetMenuString(eintrag.nBefehl, text, MF_BYCOMMAND), 0)
            << eintrag.nBefehl;
        text.Remove('&');
        EXPECT_EQ(text, CString(eintrag.pszMenu));
        EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, eintrag.nBefehl)) << eintrag.nBefehl;
    }
    // A building without wall planes offers only the skylights' macros; the window and door macros
    // are not there yet.
    for (const UINT nBefehl :
         {ID_FENSTERMAKRO_NEU, ID_FENSTERMAKRO_BEARBEITEN, ID_TUERMAKRO_NEU, ID_TUERMAKRO_BEARBEITEN})
    {
        CString text;
        EXPECT_EQ(m_pFrame->GetMenu()->GetMenuString(nBefehl, text, MF_BYCOMMAND), 0) << nBefehl;
        Befehl(nBefehl);
        ASSERT_EQ(m_User->m_Messages.size(), 1u) << nBefehl;
        EXPECT_NE(m_User->m_Messages.back().strText.Find("not available yet"), -1)
            << static_cast<LPCTSTR>(m_User->m_Messages.back().strText);
        m_User->m_Messages.clear();
        EXPECT_EQ(m_pFrame->GetAktivesBlatt(), static_cast<CFrameSheet*>(m_pFenster));
    }
    for (const auto& [pszBibliothek, pszBild] : kSprachen)
    {
        const ScopedLanguageLibrary sprache(pszBibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << pszBibliothek;
        m_pFenster->SetAnsicht(CBlattFenster::kAnsichtGebaeude);
        m_pFenster->Invalidate();
        m_pFenster->UpdateWindow();
        EXPECT_TRUE(
            SaveWindowPicture(m_pFrame, (std::string("ui-window-sheet-") + pszBild + ".png").c_str()));
    }
}

TEST_F(UiWindowSheet, ANewSkylightMacroIsSavedWhereTheUserSaysAndAFailedSaveIsTold)
{
    // Cancel in the dialog saves nothing and asks for no file.
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_NEU, {MakroDialog(0.94, 1.18, 3.0, false)}), 1u);
    EXPECT_TRUE(m_User->m_Requests.empty());

    m_User->Choose(m_Ordner.Pfad("velux"), 1);
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_NEU, {MakroDialog(0.94, 1.18, 3.0)}), 1u);
    ASSERT_EQ(m_User->m_Requests.size(), 1u);
    EXPECT_EQ(m_User->m_Requests[0].strTitle, LoadLanguageString(IDS_DACHFENSTERMAKRO_SPEICHERN));
    EXPECT_FALSE(m_User->m_Requests[0].bOpen);
    const CRefPointer<CFensterMakro> pGespeichert = LadeFensterMakro(m_Ordner.Pfad("velux.taf"));
    ASSERT_NE(pGespeichert, nullptr);
    EXPECT_FALSE(pGespeichert->IsWandFensterMakro());
    EXPECT_DOUBLE_EQ(pGespeichert->m_Breite.m_Value, 0.94);
    EXPECT_DOUBLE_EQ(pGespeichert->m_Laenge.m_Value, 1.18);
    EXPECT_DOUBLE_EQ(pGespeichert->m_Hoehe.m_Value, 3.0);
    EXPECT_EQ(m_pFenster->GetFensterMakro(), nullptr) << "the saved macro is no longer the current one";
    EXPECT_TRUE(m_User->m_Messages.empty());

    // A folder that does not exist takes no file: the user is told so.
    m_User->Choose(m_Ordner.Pfad("fehlt/velux"), 1);
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_NEU, {MakroDialog(0.94, 1.18, 3.0)}), 1u);
    ASSERT_EQ(m_User->m_Messages.size(), 1u);
    EXPECT_EQ(m_User->m_Messages[0].strText, LoadLanguageString(IDS_FENSTERMAKRO_NICHT_GESPEICHERT));
    EXPECT_EQ(m_User->m_Messages[0].strCaption, LoadLanguageString(IDS_DACHFENSTERMAKRO_SPEICHERN));
}

TEST_F(UiWindowSheet, EditSkylightMacroSavesTheChosenMacroAndNothingWithoutOne)
{
    SpeichereMakro(0.94, 1.18, 3.0);
    // Cancel in the chooser: no macro, no file dialog (a macro dialog would wait here unanswered).
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_BEARBEITEN, {Waehler(false)}), 1u);
    EXPECT_EQ(m_pFenster->GetFensterMakro(), nullptr);
    EXPECT_TRUE(m_User->m_Requests.empty());

    // The user saves the macro in its own file, which is replaced.
    m_User->Choose(m_Ordner.Pfad("dach.taf"), 1);
    m_User->m_nAnswer = IDYES;
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_BEARBEITEN, {Waehler(), MakroDialog(0.78, 1.4, 2.8)}), 2u);
    EXPECT_EQ(m_User->m_Requests.size(), 1u);
    const CRefPointer<CFensterMakro> pGespeichert = LadeFensterMakro(m_Ordner.Pfad("dach.taf"));
    ASSERT_NE(pGespeichert, nullptr);
    EXPECT_DOUBLE_EQ(pGespeichert->m_Breite.m_Value, 0.78);
    EXPECT_DOUBLE_EQ(pGespeichert->m_Laenge.m_Value, 1.4);
    EXPECT_EQ(m_pFenster->GetFensterMakro(), nullptr);
}

TEST_F(UiWindowSheet, PositionSkylightMacroPicksARoofPlaneOfTheSkylightKindsAfterAMacro)
{
    // Without a macro chosen, nothing is picked.
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_POSITIONIEREN, {Waehler(false)}), 1u);
    EXPECT_EQ(WerkzeugId(), 0u);

    SpeichereMakro(0.94, 1.18, 3.0);
    EXPECT_EQ(Befehl(ID_DACHFENSTERMAKRO_POSITIONIEREN, {Waehler()}), 1u);
    ASSERT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTERMAKRO_POSITIONIEREN));
    ASSERT_NE(m_pFenster->GetFensterMakro(), nullptr);
    const std::vector<CTraegerFlaeche*> flaechen = CBlattFenster::DachfensterFlaechen();
    ASSERT_EQ(flaechen.size(), 4u) << "the hipped roof's four planes";
    for (const CTraegerFlaeche* pFlaeche : flaechen)
        EXPECT_TRUE(pFlaeche->IsDachflaeche());
    // Escape ends the command without a plane.
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
    EXPECT_EQ(WerkzeugId(), 0u);
    EXPECT_EQ(m_pFenster->GetFlaeche(), nullptr);
}

TEST_F(UiWindowSheet, EachPointPickedOnThePlanePlacesAnOpeningOfTheMacrosSizeUntilThePickIsCancelled)
{
    CTraegerFlaeche* pFlaeche = GroessteDachflaeche();
    ASSERT_NE(pFlaeche, nullptr);
    double dUnten = 0.0;
    double dOben = 0.0;
    ASSERT_TRUE(pFlaeche->GetHoehenbereich(dUnten, dOben));
    SetzeMakroInMitte(*pFlaeche);
    if (HasFatalFailure())
        return;
    const std::vector<CAuswechslung*> oeffnungen = Oeffnungen();
    ASSERT_EQ(oeffnungen.size(), 1u);
    const CAuswechslung& oeffnung = *oeffnungen.front();
    EXPECT_EQ(oeffnung.GetTraegerFlaeche(), pFlaeche);
    const CStoerung& stoerung = *oeffnung.GetStoerung();
    EXPECT_DOUBLE_EQ(stoerung.GetBreite(), 0.94);
    EXPECT_DOUBLE_EQ(stoerung.GetHoehe(), 1.18);
    EXPECT_EQ(stoerung.GetHoehenModus(), 0) << "measured along the slope";
    const CPunkt2D punkt = m_pFenster->GetGewaehlterPunkt();
    EXPECT_NEAR(stoerung.GetBezugspunkt().x,
                pFlaeche->GetLaengsKoordinate(CPunkt(punkt.x, punkt.y, 0.0)) - 0.47, 1e-9);
    // The hole lies on the plane, its lower edge 0.3 above the eaves and 1.18 long down the slope.
    CArray<CPunkt*, CPunkt*> kontur;
    stoerung.BildeLochKontur(kontur, pFlaeche);
    ASSERT_EQ(kontur.GetSize(), 4);
    EXPECT_NEAR(kontur[0]->z, dUnten + 0.3, 1e-6);
    EXPECT_NEAR(kontur[1]->z, dUnten + 0.3, 1e-6);
    EXPECT_NEAR(kontur[0]->Abstand(*kontur[1]), 0.94, 1e-6);
    EXPECT_NEAR(kontur[1]->Abstand(*kontur[2]), 1.18, 1e-6);
    for (int i = 0; i < kontur.GetSize(); ++i)
        delete kontur[i];
    // The roof windows' default trimmers and fillers.
    EXPECT_DOUBLE_EQ(oeffnung.GetBreiteWechselUnten(nullptr), 0.08);
    EXPECT_DOUBLE_EQ(oeffnung.GetStaerkeWechselOben(nullptr), 0.16);
    EXPECT_DOUBLE_EQ(oeffnung.GetBreiteFuellholzLinks(nullptr), 0.08);
    EXPECT_TRUE(oeffnung.MitFuellholzLinks(nullptr) && oeffnung.MitFuellholzRechts(nullptr));

    // The next point is picked until Escape ends the placing.
    EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTERMAKRO_PUNKT));
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
    EXPECT_EQ(WerkzeugId(), 0u);
    EXPECT_EQ(Oeffnungen().size(), 1u);
}

// Skylights > Insert skylight: the roof plane clicked, the window's dialog with its three pages;
// width 0.94 and length 1.18, OK: a roof window with its slab, frame and pane on the plane, and the
// next insert begins. Without a size OK removes the window again.
TEST_F(UiWindowSheet, InsertSkylightPlacesARoofWindowOfTheEnteredSizeWithItsFrameAndPane)
{
    CTraegerFlaeche* pFlaeche = GroessteDachflaeche();
    ASSERT_NE(pFlaeche, nullptr);
    const CPunkt mitte = EckenMitte(*pFlaeche);
    double dUnten = 0.0;
    double dOben = 0.0;
    ASSERT_TRUE(pFlaeche->GetHoehenbereich(dUnten, dOben));
    const auto einfuegen = [&](double dBreite, double dLaenge) -> CDachFenster*
    {
        CDachFenster* pFenster = FensterMitDialog(mitte);
        if (!pFenster)
            return nullptr;
        auto* pDialog = static_cast<CGenericDialog*>(pFenster->GetDialog());
        EXPECT_NE(pDialog->GetFeld(IDV_DACHFENSTER_BREITE), nullptr);
        pFenster->GetStoerung()->m_Breite = Double(dBreite);
        pFenster->GetStoerung()->m_Breite.m_Status = CBasisWert::kEntered;
        pFenster->m_Laenge = Double(dLaenge);
        pFenster->m_Laenge.m_Status = CBasisWert::kEntered;
        pFenster->m_ObereHoehe = Double(dUnten + 2.0 - CZangenDienste::Get().GetAktivesGeschossHoehe());
        pFenster->m_ObereHoehe.m_Status = CBasisWert::kEntered;
        pDialog->ReRead();
        pDialog->GetDlgItem(IDOK)->SetFocus();
        pDialog->SendMessage(WM_COMMAND, IDOK);
        AfxPumpMessages();
        return pFenster;
    };
    const CPtr<CDachFenster> pFenster = einfuegen(0.94, 1.18);
    ASSERT_NE(pFenster, nullptr);
    EXPECT_EQ(pFenster->GetTraegerFlaeche(), pFlaeche);
    EXPECT_NEAR(pFenster->GetStoerung()->GetBreite(), 0.94, 1e-9);
    ASSERT_NE(pFenster->GetKoerper(), nullptr);
    const auto* pRahmen =
        dynamic_cast<const COeffnungsTeil*>(pFenster->GetTeil(CAuswechslung::Teil::kRahmen));
    const auto* pScheibe =
        dynamic_cast<const COeffnungsTeil*>(pFenster->GetTeil(CAuswechslung::Teil::kScheibeOderFluegel));
    EXPECT_TRUE(pRahmen && pRahmen->GetKoerper()) << "the frame";
    EXPECT_TRUE(pScheibe && pScheibe->GetKoerper()) << "the pane";
    EXPECT_EQ(CZeichnungsModell::Get().GetOeffnungsKoerper(*pFenster).size(), 2u) << "shown in 3D";
    EXPECT_EQ(WerkzeugId(), static_cast<UINT>(ID_DACHFENSTER_NEU)) << "the next insert begins";

    // A window of no width is left to go: it goes as the next command begins.
    const CPtr<CDachFenster> pOhne = einfuegen(0.0, 1.18);
    ASSERT_NE(pOhne, nullptr);
    EXPECT_EQ(m_pFenster->GetTempAuswechslung(), pOhne);
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
    Befehl(ID_DACHFENSTER_BEARBEITEN);
    EXPECT_EQ(pOhne, nullptr);
    EXPECT_EQ(Oeffnungen().size(), 1u);
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
}

// While the skylight's dialog is open the sheet draws the window's plan outline on the building: a
// width typed and left shows the quadrangle, 1.0 long until a length is given; Cancel takes it
// away with the window just placed.
TEST_F(UiWindowSheet, TheSkylightDialogsPlanPreviewIsDrawnOnTheSheetUntilTheDialogEnds)
{
    CTraegerFlaeche* pFlaeche = GroessteDachflaeche();
    ASSERT_NE(pFlaeche, nullptr);
    CDachFenster* pFenster = FensterMitDialog(EckenMitte(*pFlaeche));
    ASSERT_NE(pFenster, nullptr);
    auto* pDialog = static_cast<CGenericDialog*>(pFenster->GetDialog());
    EXPECT_TRUE(m_pFenster->GetVorschau().empty()) << "nothing shown before a value changes";
    // Typed and left, where the dialog takes an entry; the leaving is told to the field itself.
    const auto tippe = [&](UINT nWert, double dWert)
    {
        CEingabeFeld* pFeld = pDialog->GetFeld(nWert);
        ASSERT_TRUE(pFeld && pFeld->GetEditWindow()) << nWert;
        CString text;
        text.Format("%.12g", dWert);
        pFeld->GetEditWindow()->SetWindowText(text);
        pFeld->GetEditWindow()->SendMessage(WM_KILLFOCUS,
                                            reinterpret_cast<WPARAM>(pDialog->GetDlgItem(IDOK)->m_hWnd));
        AfxPumpMessages();
    };
    double dUnten = 0.0;
    double dOben = 0.0;
    ASSERT_TRUE(pFlaeche->GetHoehenbereich(dUnten, dOben));
    tippe(IDV_DACHFENSTER_POSITION, 4.0);
    // Without an upper height the quadrangle lies below the eaves, where nothing else is drawn.
    const std::vector<CPunkt> zuerst = m_pFenster->GetVorschau();
    ASSERT_EQ(zuerst.size(), 4u);
    tippe(IDV_DACHFENSTER_OBERE_HOEHE, dUnten + 2.0 - CZangenDienste::Get().GetAktivesGeschossHoehe());
    tippe(IDV_DACHFENSTER_BREITE, 0.94);
    const std::vector<CPunkt> vorschau = m_pFenster->GetVorschau();
    ASSERT_EQ(vorschau.size(), 4u);
    EXPECT_NEAR(vorschau[0].Abstand(vorschau[3]), 0.94, 1e-9) << "the width along the eaves";
    EXPECT_NEAR(vorschau[0].Abstand(vorschau[1]), std::cos(pFlaeche->GetNeigung()), 1e-9)
        << "a length of 1.0 in plan";
    const CArbeitsBereich& bereich = *m_pFenster->GetBereich(CBlattFenster::kBereichGebaeude);
    const erstes_haus::Bildschirmbild bild =
        erstes_haus::NeuesBild(*m_pFenster, "ui-window-skylight-preview.bmp");
    for (std::size_t i = 0; i < vorschau.size(); ++i)
    {
        const CPunkt seitenMitte = 0.5 * (vorschau[i] + vorschau[(i + 1) % vorschau.size()]);
        EXPECT_TRUE(erstes_haus::FarbenBei(bild, bereich, seitenMitte, "ui-window-skylight-preview.bmp")
                        .count(RGB(0, 0, 0)) > 0)
            << "side " << i << " drawn black";
    }
    EXPECT_EQ(
        erstes_haus::FarbenBei(bild, bereich, 0.5 * (zuerst[1] + zuerst[2]), "ui-window-skylight-preview.bmp")
            .count(RGB(0, 0, 0)),
        0u)
        << "the quadrangle the height moved is gone";

    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_TRUE(m_pFenster->GetVorschau().empty()) << "the preview goes with the dialog";
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
}

// The house with the timber macros run, its roof planes carrying rafters.
class UiWindowSheetOfATimberedHouse : public UiWindowSheet
{
protected:
    UiWindowSheetOfATimberedHouse() { m_Profil.m_Settings.m_Holzmakroaktiv = 1; }

    // The members by the kind the user sees.
    static std::map<UINT, int> ArtenZaehlen()
    {
        std::map<UINT, int> arten;
        CTypIter<CHolz> iter;
        while (const CHolz* pHolz = iter.GetNext())
            ++arten[pHolz->GetBenutzerBezeichnung()];
        return arten;
    }
    static std::string Arten(const std::map<UINT, int>& arten)
    {
        std::string text;
        for (const auto& [nArt, nAnzahl] : arten)
            text += std::to_string(nArt) + ":" + std::to_string(nAnzahl) + " ";
        return text;
    }
    // The corners of the box round the member's body.
    static bool Box(const CHolz& holz, CPunkt& minimum, CPunkt& maximum)
    {
        const CHolzMultiPlane* pKoerper = holz.GetKoerper();
        CRefObjectArray<CObjPunkt> punkte;
        if (!pKoerper || pKoerper->GetPunkte(punkte) == 0)
            return false;
        minimum = maximum = *punkte.GetAt(punkte.m_nBase);
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        {
            const CObjPunkt& p = *punkte.GetAt(i);
            minimum = CPunkt(std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z));
            maximum = CPunkt(std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z));
        }
        return true;
    }
    // Each member by its kind, the number of its body's faces and its body's box to a tenth of a
    // millimetre, sorted.
    static std::vector<std::string> Hoelzer()
    {
        std::vector<std::string> zeilen;
        CTypIter<CHolz> iter;
        while (const CHolz* pHolz = iter.GetNext())
        {
            CPunkt minimum;
            CPunkt maximum;
            const bool bKoerper = Box(*pHolz, minimum, maximum);
            CString zeile;
            zeile.Format("%u %d %.4f %.4f %.4f %.4f %.4f %.4f", pHolz->GetBenutzerBezeichnung(),
                         bKoerper ? pHolz->GetKoerper()->GetAnzahlFlaechen() : -1, minimum.x, minimum.y,
                         minimum.z, maximum.x, maximum.y, maximum.z);
            zeilen.emplace_back(static_cast<LPCTSTR>(zeile));
        }
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
};

TEST_F(UiWindowSheetOfATimberedHouse,
       ASkylightCutsTheRaftersItCrossesBetweenTwoTrimmersWithRaftersAtItsSidesAndReopensSo)
{
    const std::map<UINT, int> vorher = ArtenZaehlen();
    ASSERT_GT(vorher.count(IDS_KIND_RAFTER), 0u) << "the macros gave the house rafters";
    CTraegerFlaeche* pFlaeche = GroessteDachflaeche();
    ASSERT_NE(pFlaeche, nullptr);
    SetzeMakroInMitte(*pFlaeche);
    if (HasFatalFailure())
        return;
    m_pFenster->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    AfxPumpMessages();
    const std::vector<CAuswechslung*> oeffnungen = Oeffnungen();
    ASSERT_EQ(oeffnungen.size(), 1u);

    const std::map<UINT, int> nachher = ArtenZaehlen();
    const auto anzahl = [](const std::map<UINT, int>& arten, UINT nArt)
    {
        const auto it = arten.find(nArt);
        return it == arten.end() ? 0 : it->second;
    };
    // A roof window's trimmers are window trimmers; the roof windows' defaults ask for a rafter at
    // each side of the hole, which leaves its fillers no room.
    EXPECT_EQ(anzahl(nachher, IDS_KIND_WINDOW_TRIMMER), 2) << Arten(nachher);
    EXPECT_EQ(anzahl(nachher, IDS_KIND_WINDOW_FILLING), 0) << Arten(nachher);
    // A rafter crossing the hole is cut into a piece above it and one below.
    EXPECT_GT(anzahl(nachher, IDS_KIND_RAFTER), anzahl(vorher, IDS_KIND_RAFTER)) << Arten(nachher);
    CArray<CPunkt*, CPunkt*> kontur;
    oeffnungen.front()->GetStoerung()->BildeLochKontur(kontur, pFlaeche);
    ASSERT_EQ(kontur.GetSize(), 4);
    CPunkt mitte;
    for (int i = 0; i < kontur.GetSize(); ++i)
    {
        mitte = mitte + 0.25 * *kontur[i];
        delete kontur[i];
    }
    CTypIter<CHolz> iter;
    while (const CHolz* pHolz = iter.GetNext())
    {
        CPunkt minimum;
        CPunkt maximum;
        if (pHolz->GetBenutzerBezeichnung() != IDS_KIND_RAFTER || !Box(*pHolz, minimum, maximum))
            continue;
        EXPECT_FALSE(minimum.x < mitte.x && mitte.x < maximum.x && minimum.y < mitte.y && mitte.y < maximum.y)
            << "a rafter runs through the hole from " << minimum.x << ", " << minimum.y << " to " << maximum.x
            << ", " << maximum.y;
    }

    // File > Save As, File > Open of the saved file: the same members with the same bodies.
    const std::vector<std::string> hoelzer = Hoelzer();
    ScratchFolder ordner;
    const CString datei = ordner / "Dachfenster.tam";
    m_pFenster = nullptr;
    m_User->Choose(datei, 1);
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    AfxPumpMessages();
    ASSERT_TRUE(std::filesystem::exists(std::string(datei))) << "saved";
    m_User->Choose(datei, 0);
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    AfxPumpMessages();
    m_pDoc = GetTamrolDoc();
    EXPECT_EQ(Oeffnungen().size(), 1u);
    EXPECT_EQ(Hoelzer(), hoelzer);
    EXPECT_TRUE(m_User->m_Answers.empty()) << "every file dialog was shown";
}

// The start along the plane: the picked point's coordinate along the plane's level direction plus the
// distance, less half the width for the centre, less the width for the right.
TEST(BlattFensterPosition, TheStartIsThePickedPointPlusTheDistanceLessThePartOfTheWidthTheReferenceNames)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetBezugspunkt(CPunkt(1.0, 0.0, 0.0));
    const struct
    {
        int nBezug;
        double dAbstand;
        double dErwartet;
    } faelle[] = {{CDlgAuswechsPos::kMitte, 0.5, 2.0},
                  {CDlgAuswechsPos::kLinks, 0.5, 2.5},
                  {CDlgAuswechsPos::kRechts, 0.5, 1.5},
                  {CDlgAuswechsPos::kKeiner, 0.0, 2.0}};
    for (const auto& fall : faelle)
        EXPECT_DOUBLE_EQ(CBlattFenster::BerechneMakroPosition(*pFlaeche, CPunkt2D(3.0, 7.0), 1.0,
                                                              fall.dAbstand, fall.nBezug),
                         fall.dErwartet)
            << fall.nBezug;
}
} // namespace ui_window_sheet_test
