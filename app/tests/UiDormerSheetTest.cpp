// The dormer sheet in the running program: View > Dormer Window opens it on the computed house with
// its menu, "Edit" and "Delete" only once the roof-ground storey has a dormer; "New dormer window"
// offers the house's roof planes, and a picked one gets a shed dormer whose input dialog shows the
// pages of its kind; OK on a dormer that cannot be built says "Wrong dormer window angle!" and
// deletes it (pictures ui-dormer-sheet.png and ui-dormer-dialog.png).
#include "app/shell/MakroDateiDienste.h"
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/ProgrammLoeschNachbarn.h"
#include "app/shell/ProgrammTraegerFlaechenDienste.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blatt3DAnsicht.h"
#include "app/views/BlattGaupen.h"
#include "app/views/BlattHolz.h"
#include "app/views/WZGaupenPosition.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/StoreDump.h"
#include "core/tests/StoreDumpDifference.h"

#include "dialogs/controls/PageKey.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/GenericDialog.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/drawing/GLAusgabe.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/pens/PenTable.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/positions/BasePosition.h"
#include "model/removal/Loeschen.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueSettings.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace dormer_sheet_test
{
class UiDormerSheet : public TamrolDachRechteckTest
{
protected:
    void TearDown() override
    {
        if (m_pGaupenBlatt)
            if (CGaupenEingabe* pEingabe = Eingabe(); pEingabe && pEingabe->GetDialog())
                static_cast<CGenericDialog*>(pEingabe->GetDialog())->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
        TamrolDachRechteckTest::TearDown();
    }

    CBlattGaupen* Oeffnen() { return m_pGaupenBlatt = OeffneBlatt<CBlattGaupen>(ID_EDIT_DORMER); }
    CGaupenEingabe* Eingabe() const
    {
        CGaupe* pGaupe = m_pGaupenBlatt ? m_pGaupenBlatt->GetAktuelleGaupe() : nullptr;
        return pGaupe ? dynamic_cast<CGaupenEingabe*>(static_cast<CDialogTarget*>(pGaupe->m_Abstand.m_Owner))
                      : nullptr;
    }
    // "New dormer window", then a click on the middle of the plane in the top view.
    void NeueGaupeAuf(CTraegerFlaeche& flaeche)
    {
        m_pGaupenBlatt->SendMessage(WM_COMMAND, ID_GAUPE_NEU);
        auto* pWahl =
            dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(m_pGaupenBlatt->GetAktuellesWerkzeug());
        ASSERT_NE(pWahl, nullptr);
        ASSERT_EQ(pWahl->GetToolID(), static_cast<UINT>(ID_WZ_GAUPE_DACHFLAECHE));
        CPunkt mitte;
        ASSERT_TRUE(flaeche.GetSchwerpunkt(mitte));
        const CPunkt2D p = m_pGaupenBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
        pWahl->OnMouseMove(0, p, nullptr);
        pWahl->OnTimer(CWZBase::kHoverTimer);
        pWahl->SelectCurrent(nullptr, 0);
        AfxPumpMessages();
    }

    // The sheet opened and a new dormer put on the first roof plane that takes one.
    void NeueGaupeAufErsterDachflaeche()
    {
        ASSERT_NE(Oeffnen(), nullptr);
        const std::vector<CTraegerFlaeche*> flaechen = CBlattGaupen::DachflaechenFuerGaupen();
        ASSERT_FALSE(flaechen.empty());
        NeueGaupeAuf(*flaechen.front());
    }

    // Whether the input of the id on the page can be typed into.
    static bool IsFrei(const CGaupenEingabe& eingabe, UINT nId, int nSeite)
    {
        const CDialogMapper5& mapper = *eingabe.GetMapper();
        const CEingabe* pFeld = mapper.GetEingabe(mapper.GetItemKey(nId, eingabe.GetPageKey(nSeite)));
        EXPECT_NE(pFeld, nullptr) << nId;
        return pFeld && pFeld->IsEnabled();
    }

    // A hover over the plane's middle and a pick.
    template <class T> void Waehle(CWZFlaechenAuswahl<T>& wahl, CTraegerFlaeche& flaeche)
    {
        CPunkt mitte;
        ASSERT_TRUE(flaeche.GetSchwerpunkt(mitte));
        const CPunkt2D p = m_pGaupenBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
        wahl.OnMouseMove(0, p, nullptr);
        wahl.OnTimer(CWZBase::kHoverTimer);
        wahl.SelectCurrent(nullptr, 0);
        AfxPumpMessages();
    }

    // OK, the button focused first as a click does.
    static void DrueckeOk(CGenericDialog& dialog)
    {
        CWnd* pOk = dialog.GetDlgItem(IDOK);
        ASSERT_NE(pOk, nullptr);
        dialog.GotoDlgCtrl(pOk);
        PumpUntil([&] { return CWnd::GetFocus() == pOk; });
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(pOk->m_hWnd));
        AfxPumpMessages();
    }

    // The pitch each kind is built at: a shed dormer 15°, a ridge dormer 40°, an ox-eye 20°.
    static inline const std::map<int, double> kNeigungen = {
        {CGaupe::kSchlepp, 15}, {CGaupe::kGiebel, 40}, {CGaupe::kOchsenauge, 20}};

    // A dormer of each kind, one per roof plane in their order, 1.6 m wide with its purlin top at
    // 2.6, 3 m along the eaves and 1 m up the roof (an ox-eye's front 1 m up the roof, its arc
    // rising 0.5), entered in its dialog and built on OK; the dormers built.
    std::vector<CGaupe*> BaueGaupen(const std::vector<int>& arten)
    {
        std::vector<CGaupe*> gebaut;
        std::vector<CTraegerFlaeche*> flaechen = CBlattGaupen::DachflaechenFuerGaupen();
        EXPECT_GE(flaechen.size(), arten.size());
        if (flaechen.size() < arten.size())
            return gebaut;
        for (std::size_t i = 0; i < arten.size(); ++i)
        {
            const int nArt = arten[i];
            const double dNeigung = kNeigungen.at(nArt);
            SCOPED_TRACE(nArt);
            NeueGaupeAuf(*flaechen[i]);
            CGaupe* pGaupe = m_pGaupenBlatt->GetAktuelleGaupe();
            CGaupenEingabe* pEingabe = Eingabe();
            auto* pDialog = pEingabe ? dynamic_cast<CGenericDialog*>(pEingabe->GetDialog()) : nullptr;
            EXPECT_NE(pDialog, nullptr) << "the new dormer's dialog is open";
            if (!pGaupe || !pDialog)
                return gebaut;
            const auto eingeben = [](auto& wert, double d)
            {
                wert.m_Value = d;
                wert.m_Status = CBasisWert::kEntered;
                wert.m_Changed = true;
            };
            pEingabe->GetArt().m_Value = nArt;
            pEingabe->GetArt().m_Changed = true;
            int nErgebnis = -1;
            pEingabe->OnUpdateDataItemEx(IDV_GAUPE_ART, 0, 0, nErgebnis);
            eingeben(pGaupe->m_Abstand, 3.0);
            eingeben(pGaupe->m_Versatz, 1.0);
            eingeben(pGaupe->m_Breite, 1.6);
            eingeben(pGaupe->m_Neigung, dNeigung * kPi / 180);
            eingeben(pGaupe->m_Hoehenversatz, 2.6);
            if (nArt == CGaupe::kOchsenauge)
            {
                eingeben(pGaupe->m_DreieckAbstand, 1.0);
                eingeben(pGaupe->m_Stich, 0.5);
            }
            // The dialog shows them, as after typing.
            pEingabe->Refresh();
            AfxPumpMessages();

            RecordedMessageBoxes boxen;
            DrueckeOk(*pDialog);
            EXPECT_TRUE(RecordedMessageBoxes::Texts().empty()) << "no refusal";
            EXPECT_EQ(m_pGaupenBlatt->GetAktuelleGaupe(), pGaupe) << "the dormer stays";
            EXPECT_TRUE(pGaupe->IsGueltig());
            EXPECT_NEAR(pGaupe->m_Neigung.m_Value, dNeigung * kPi / 180, 1e-12);
            gebaut.push_back(pGaupe);
        }
        return gebaut;
    }

    // The computation's current storey, the marking of the storeys and the dormers' walls come from
    // the program's services, as its tables install them, before the house is computed.
    CProgrammBerechnungsPhasen m_Phasen;
    CProgrammLoeschNachbarn m_LoeschNachbarn;
    CProgrammTraegerFlaechenDienste m_TraegerFlaechenDienste{s_pApp->GetGlobalSettings()};
    // The generated dialogs reach the frame and their windows, as the program's tables install them.
    CInstalledTamrolDialogFrame m_DialogFrame;
    // The sheet's drawings reach the building through the program's own environment.
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
    // View > 3D draws its model with OpenGL, as the program installs it; without it the model's
    // picture stays unpainted (black) under the members' lines.
    COpenGLAusgabe m_OpenGL;
    CScopedInstall<CGLAusgabe> m_OpenGLInstall{&m_OpenGL};
    // The macros are saved and loaded through the program's file dialog.
    CStiftTabelle m_Stifte{LoadLanguageString};
    CTamrolMakroDienste m_MakroDienste{m_Stifte};
    CScopedInstall<CMakroDienste> m_MakroDiensteInstall{&m_MakroDienste};
    CBlattGaupen* m_pGaupenBlatt = nullptr;
};

TEST_F(UiDormerSheet, OpensWithTheRoofPlanesOfferedAndEditAndDeleteOnlyWithADormer)
{
    CBlattGaupen* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr) << "View > Dormer Window opens the dormer sheet";
    EXPECT_TRUE(CZeichnungsUmgebung::Get().IsDachVorhanden())
        << "its top view draws the building with its roof";
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_NEU));
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_BEARBEITEN)) << "no dormer yet";
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_LOESCHEN)) << "no dormer yet";
    const std::vector<CTraegerFlaeche*> flaechen = CBlattGaupen::DachflaechenFuerGaupen();
    ASSERT_EQ(flaechen.size(), 4u) << "the hipped roof's four planes";
    for (const CTraegerFlaeche* pFlaeche : flaechen)
    {
        EXPECT_TRUE(pFlaeche->IsDachflaeche());
        EXPECT_NE(pFlaeche->GetFlags() & 0xFC0, 0xC0u) << "no dormer's own plane";
    }
    // A dormer on side 1's plane frees both.
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    pGaupe->SetDachflaechenPtr(m_Seiten[0]);
    m_Seiten[0]->AddGaupe(pGaupe);
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_BEARBEITEN));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_LOESCHEN));
    m_Seiten[0]->LoescheGaupen();
}

TEST_F(UiDormerSheet, ANewDormerShowsThePagesOfItsKindAndOneThatCannotBeBuiltIsRefusedAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(NeueGaupeAufErsterDachflaeche());
    CGaupe* pGaupe = m_pGaupenBlatt->GetAktuelleGaupe();
    ASSERT_NE(pGaupe, nullptr) << "the picked plane got a dormer";
    ASSERT_NE(pGaupe->GetDachflaechenPtr(), nullptr);
    EXPECT_EQ(pGaupe->m_Art.m_Value, CGaupe::kSchlepp) << "a new dormer is a shed dormer";
    CGaupenEingabe* pEingabe = Eingabe();
    ASSERT_NE(pEingabe, nullptr) << "its input dialog is open";
    auto* pDialog = dynamic_cast<CGenericDialog*>(pEingabe->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    AfxPumpMessages();
    erstes_haus::NeuesBild(*pDialog, "ui-dormer-dialog.png");
    erstes_haus::SpeichereBildschirm(*m_pFrame, "ui-dormer-sheet.png");
    const CDialogMapper5& mapper = *pEingabe->GetMapper();
    // Every input of every page is there, with a label the user can read.
    for (int nSeite : CGaupenEingabe::GetSeiten())
        for (UINT nWert : CGaupenEingabe::GetEingaben(nSeite))
        {
            const auto* pItem = mapper.GetItem(mapper.GetItemKey(nWert, pEingabe->GetPageKey(nSeite)));
            ASSERT_NE(pItem, nullptr) << "page " << nSeite << ", input " << nWert;
            EXPECT_FALSE(LoadLanguageString(pItem->m_nLabelTextId).IsEmpty())
                << "page " << nSeite << ", input " << nWert << " has no label";
        }
    // The plane's measures and the longitudinal measure have help topics of their own; the ridge
    // and round dormers' planes show the plane's two measures with each other's labels.
    const struct
    {
        int nSeite;
        UINT nWert, nHilfe, nLabel;
    } hilfen[] = {
        {CGaupenEingabe::kSeiteGaupe, IDV_GAUPE_LAENGSPOSITION, IDV_GAUPE_LAENGSPOSITION,
         IDS_GAUPE_LAENGSMASS},
        {CGaupenEingabe::kSeiteEbeneSchlepp, IDS_WERT_PFETTENBREITE, IDH_GAUPE_EBENE_MASS1,
         IDS_PROFIL_PURLIN_WIDTH},
        {CGaupenEingabe::kSeiteEbeneSchlepp, IDS_WERT_PFETTENSTAERKE, IDH_GAUPE_EBENE_MASS2,
         IDS_PROFIL_PURLIN_STRENGTH},
        {CGaupenEingabe::kSeiteEbeneSchlepp, IDS_OBHOLZ_RECHTWINKLIG, IDH_GAUPE_EBENE_DACHSTAERKE,
         IDS_OBHOLZ_RECHTWINKLIG},
        {CGaupenEingabe::kSeiteEbeneGiebel, IDS_WERT_PFETTENBREITE, IDH_GAUPE_GIEBEL_MASS1,
         IDS_PROFIL_PURLIN_STRENGTH},
        {CGaupenEingabe::kSeiteEbeneRund, IDS_WERT_PFETTENSTAERKE, IDH_GAUPE_GIEBEL_MASS2,
         IDS_PROFIL_PURLIN_WIDTH},
    };
    for (const auto& h : hilfen)
    {
        const auto* pItem = mapper.GetItem(mapper.GetItemKey(h.nWert, pEingabe->GetPageKey(h.nSeite)));
        ASSERT_NE(pItem, nullptr) << "page " << h.nSeite << ", input " << h.nWert;
        EXPECT_EQ(pItem->m_nHilfeId, h.nHilfe) << "page " << h.nSeite << ", input " << h.nWert;
        EXPECT_EQ(pItem->m_nLabelTextId, h.nLabel) << "page " << h.nSeite << ", input " << h.nWert;
    }
    EXPECT_EQ(pDialog->ContextHelpId(pDialog->GetDlgItem(IDV_GAUPE_LAENGSPOSITION)),
              IDV_GAUPE_LAENGSPOSITION);
    // The first page names the kind; choosing another in its list gives the dormer that kind.
    CEingabeFeld* pArtFeld = pDialog->GetFeld(IDV_GAUPE_ART);
    ASSERT_NE(pArtFeld, nullptr);
    auto* pArten = dynamic_cast<CComboBox*>(pArtFeld->GetEditWindow());
    ASSERT_NE(pArten, nullptr) << "the kind is a list";
    ASSERT_EQ(pArten->GetCount(), 8);
    CString gezeigt;
    pArten->GetLBText(pArten->GetCurSel(), gezeigt);
    EXPECT_EQ(std::string(gezeigt), std::string(LoadLanguageString(CGaupe::GetArtTextId(CGaupe::kSchlepp))));
    pArten->CComboBox::SetCurSel(CGaupe::kWalm);
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDV_GAUPE_ART, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pArten->m_hWnd));
    AfxPumpMessages();
    EXPECT_EQ(pGaupe->m_Art.m_Value, CGaupe::kWalm);
    erstes_haus::NeuesBild(*pDialog, "ui-dormer-dialog-hipped.png");
    // "»" leads over the dormer plane's and the ridge's pages to the hip side's.
    for (int n = 0; n < 3 && pDialog->GetCurrentPage() != CGaupenEingabe::kSeiteWalm; ++n)
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(kNextPageButton, BN_CLICKED));
        AfxPumpMessages();
    }
    ASSERT_EQ(pDialog->GetCurrentPage(), CGaupenEingabe::kSeiteWalm) << "the hip side's page";
    EXPECT_NE(pDialog->GetFeld(IDV_GAUPE_WALM_FUSSHOEHE), nullptr) << "the height on the hip side";
    EXPECT_NE(pDialog->GetFeld(IDV_GAUPE_WALMNEIGUNG), nullptr);
    erstes_haus::NeuesBild(*pDialog, "ui-dormer-dialog-hip-side.png");
    // The switch of the computed height is a check box.
    CEingabeFeld* pSchalter = pDialog->GetFeld(IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN);
    ASSERT_NE(pSchalter, nullptr);
    EXPECT_EQ(pSchalter->GetKind(), static_cast<DWORD>(kItemCheck));
    auto* pHaken = dynamic_cast<CButton*>(pSchalter->GetEditWindow());
    ASSERT_NE(pHaken, nullptr) << "the switch shows as a check box, not as a number";
    pHaken->SetCheck(1);
    pSchalter->WriteToValue();
    EXPECT_EQ(pGaupe->m_WalmFussHoeheBerechnen.m_Value, 1) << "ticking it switches the computed height on";
    pHaken->SetCheck(0);
    pSchalter->WriteToValue();
    EXPECT_EQ(pGaupe->m_WalmFussHoeheBerechnen.m_Value, 0);
    // With its switch on, the height on the hip side follows from the purlin top and the right
    // overhang at the pitch.
    pGaupe->m_Neigung = Winkel(40 * kPi / 180);
    pGaupe->m_Neigung.m_Status = CBasisWert::kEntered;
    pGaupe->m_Hoehenversatz = Double(2.6);
    pGaupe->m_SeitenMass[2] = Double(0.1);
    pGaupe->m_WalmFussHoeheBerechnen = Int(1);
    pGaupe->m_WalmFussHoeheBerechnen.m_Changed = true;
    int nWalm = -1;
    pEingabe->OnUpdateDataItemEx(IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN, 0, 0, nWalm);
    EXPECT_NEAR(pGaupe->m_WalmFussHoehe.m_Value, 2.6 + pGaupe->m_Dachstaerke / std::cos(40 * kPi / 180) -
                                                     std::tan(40 * kPi / 180) * 0.1,
                1e-12);
    EXPECT_EQ(pGaupe->m_WalmFussHoehe.m_Status, CBasisWert::kSet);

    // Kind by kind the pages it shows; the others are hidden.
    const struct
    {
        int nArt;
        std::vector<int> sichtbar;
    } faelle[] = {
        {CGaupe::kSchlepp, {1, 6}},  {CGaupe::kGiebel, {2, 7}},      {CGaupe::kWalm, {2, 7, 9}},
        {CGaupe::kDreieck, {5}},     {CGaupe::kTrapez, {1, 6, 11}},  {CGaupe::kFledermaus, {1, 6, 13, 14}},
        {CGaupe::kRund, {3, 8, 12}}, {CGaupe::kOchsenauge, {4, 12}},
    };
    for (const auto& fall : faelle)
    {
        pEingabe->GetArt().m_Value = fall.nArt;
        int nErgebnis = -1;
        pEingabe->OnUpdateDataItemEx(IDV_GAUPE_ART, 0, 0, nErgebnis);
        EXPECT_EQ(nErgebnis, 0);
        EXPECT_EQ(pGaupe->m_Art.m_Value, fall.nArt);
        EXPECT_TRUE(mapper.GetPage(0)->IsEnabled());
        for (int nSeite = 1; nSeite <= CGaupenEingabe::kLetzteSeite; ++nSeite)
        {
            const CDialogPage* pSeite = mapper.GetPage(nSeite);
            // The opening size, fixed rafters, DDS offsets, roof-to-wall distances and walls always.
            const bool bSichtbar = std::count(fall.sichtbar.begin(), fall.sichtbar.end(), nSeite) > 0 ||
                                   nSeite == 10 || nSeite >= 16;
            EXPECT_EQ(pSeite && pSeite->IsEnabled(), bSichtbar) << "kind " << fall.nArt << " page " << nSeite;
        }
    }
    pEingabe->GetArt().m_Value = CGaupe::kSchlepp;
    int nSchlepp = -1;
    pEingabe->OnUpdateDataItemEx(IDV_GAUPE_ART, 0, 0, nSchlepp);

    // The dormer has no roof to build: OK refuses it and the sheet deletes it.
    RecordedMessageBoxes boxen;
    CKonstruktionsDachflaechenDialogTyp* pDach =
        dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pGaupe->GetDachflaechenPtr());
    ASSERT_NE(pDach, nullptr);
    DrueckeOk(*pDialog);
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(IDS_GAUPE_FALSCHER_WINKEL)));
    EXPECT_EQ(pDach->GetGaupenAnzahl(), 0) << "the dormer is deleted";
    EXPECT_EQ(m_pGaupenBlatt->GetAktuelleGaupe(), nullptr);
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_BEARBEITEN));
}

// The inputs that follow from others and the checks that refuse a value, on a new dormer's open
// dialog: the height on the hip side computed from the purlin top, the roof thickness and the right
// overhang at the pitch, and then not to be typed; an ox-eye higher than half its width and a round
// dormer wider than twice its height over the purlin are refused, their limits accepted.
TEST_F(UiDormerSheet, DependentInputsFollowAndTheRoundAndOxEyeChecksRefuseTheirValues)
{
    ASSERT_NO_FATAL_FAILURE(NeueGaupeAufErsterDachflaeche());
    CGaupe* pGaupe = m_pGaupenBlatt->GetAktuelleGaupe();
    CGaupenEingabe* pEingabe = Eingabe();
    ASSERT_TRUE(pGaupe && pEingabe && pEingabe->GetDialog());
    CGaupe& g = *pGaupe;
    const auto eingeben = [&](auto& wert, double d)
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Changed = true;
    };
    const auto aendere = [&](UINT nId)
    {
        int nErgebnis = 99;
        pEingabe->OnUpdateDataItemEx(nId, 0, 0, nErgebnis);
        return nErgebnis;
    };
    const auto waehleArt = [&](int nArt)
    {
        pEingabe->GetArt().m_Value = nArt;
        pEingabe->GetArt().m_Changed = true;
        aendere(IDV_GAUPE_ART);
    };
    waehleArt(CGaupe::kWalm);
    eingeben(g.m_Hoehenversatz, 2.4);
    eingeben(g.m_Dachstaerke, 0.18);
    eingeben(g.m_Neigung, 40 * kPi / 180);
    eingeben(g.m_SeitenMass[2], 0.25);
    eingeben(g.m_WalmFussHoeheBerechnen, 1);
    EXPECT_EQ(aendere(IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN), 0);
    EXPECT_NEAR(g.m_WalmFussHoehe.m_Value, 2.4252, 5e-5);
    EXPECT_EQ(g.m_WalmFussHoehe.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(g.m_WalmFussHoehe.m_Changed);
    EXPECT_FALSE(IsFrei(*pEingabe, IDV_GAUPE_WALM_FUSSHOEHE, CGaupenEingabe::kSeiteWalm)) << "computed, not typed";
    eingeben(g.m_WalmFussHoeheBerechnen, 0);
    aendere(IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN);
    EXPECT_TRUE(IsFrei(*pEingabe, IDV_GAUPE_WALM_FUSSHOEHE, CGaupenEingabe::kSeiteWalm));

    const struct
    {
        int nArt;
        double dBreite, dHoehe, dOberkante, dStich;
        UINT nGeaendert;
        UINT nMeldung;
    } faelle[] = {
        {CGaupe::kOchsenauge, 1.8, 0.0, 0.0, 0.95, IDV_GAUPE_STICH, IDS_GAUPE_OCHSENAUGE_HOEHE},
        {CGaupe::kOchsenauge, 1.8, 0.0, 0.0, 0.9, IDV_GAUPE_STICH, 0},
        {CGaupe::kRund, 1.2, 2.0, 1.3, 0.0, IDV_GAUPE_OBERKANTE_PFETTE, IDS_GAUPE_RUND_BREITE},
        {CGaupe::kRund, 1.2, 2.0, 1.5, 0.0, IDV_GAUPE_OBERKANTE_PFETTE, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        SCOPED_TRACE(fall.nGeaendert == IDV_GAUPE_STICH ? fall.dStich : fall.dOberkante);
        waehleArt(fall.nArt);
        eingeben(g.m_Breite, fall.dBreite);
        eingeben(g.m_Hoehe, fall.dHoehe);
        eingeben(g.m_Hoehenversatz, fall.dOberkante);
        eingeben(g.m_Stich, fall.dStich);
        RecordedMessageBoxes boxen;
        const int nErgebnis = aendere(fall.nGeaendert);
        if (fall.nMeldung)
        {
            EXPECT_EQ(nErgebnis, -1);
            ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
            EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(fall.nMeldung)));
        }
        else
        {
            EXPECT_EQ(nErgebnis, 0);
            EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
        }
    }
}

// A bat-shaped dormer's pages with their help; the side overhangs it has none of are unset. A
// project that is not of timber frame opens the dialog with the timber-frame walls off whatever the
// last entries say, the build-ups not to be entered.
TEST_F(UiDormerSheet, ABatDormerShowsItsPagesAndTimberFrameWallsNeedATimberFrameProject)
{
    ASSERT_FALSE(IsProjektArt2());
    const CString ini = CValueSettings::Get().GetDataFolder() + kLastEntryFile;
    ASSERT_TRUE(WritePrivateProfileString(GaupenLetzteEingaben::kSektion, "HRB", "1", ini));
    ASSERT_TRUE(WritePrivateProfileString(GaupenLetzteEingaben::kSektion, "Wand_Fenster", "1", ini));
    ASSERT_NO_FATAL_FAILURE(NeueGaupeAufErsterDachflaeche());
    CGaupe* pGaupe = m_pGaupenBlatt->GetAktuelleGaupe();
    CGaupenEingabe* pEingabe = Eingabe();
    ASSERT_TRUE(pGaupe && pEingabe && pEingabe->GetDialog());
    EXPECT_EQ(pGaupe->m_Holzrahmen.m_Value, 0);
    EXPECT_EQ(pGaupe->m_Holzrahmen.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pGaupe->m_WandFenster.m_Value, 1) << "the other last entries are taken";
    EXPECT_EQ(pGaupe->m_WandVorne.m_Value, 1) << "without an entry the default";
    for (const UINT nId : {IDV_GAUPE_HRB, IDV_GAUPE_AUFBAU_VORNE, IDV_GAUPE_AUFBAU_LINKS, IDV_GAUPE_AUFBAU_RECHTS})
        EXPECT_FALSE(IsFrei(*pEingabe, nId, CGaupenEingabe::kSeiteWaende)) << nId;

    pGaupe->m_SeitenMass[1] = Double(0.2);
    pGaupe->m_SeitenMass[2] = Double(0.2);
    pEingabe->GetArt().m_Value = CGaupe::kFledermaus;
    pEingabe->GetArt().m_Changed = true;
    int nErgebnis = -1;
    pEingabe->OnUpdateDataItemEx(IDV_GAUPE_ART, 0, 0, nErgebnis);
    const CDialogMapper5& mapper = *pEingabe->GetMapper();
    const std::vector<int> sichtbar = {0, 1, 6, 10, 13, 14, 16, 17, 18, 19};
    for (int nSeite = 0; nSeite <= CGaupenEingabe::kLetzteSeite; ++nSeite)
        EXPECT_EQ(mapper.GetPage(nSeite)->IsEnabled() != FALSE,
                  std::count(sichtbar.begin(), sichtbar.end(), nSeite) > 0)
            << "page " << nSeite;
    EXPECT_EQ(mapper.GetPage(0)->GetHelpId(), static_cast<UINT>(IDH_GAUPE_FLEDERMAUS));
    EXPECT_EQ(mapper.GetPage(16)->GetHelpId(), static_cast<UINT>(IDH_GAUPE_FLEDERMAUS + 7));
    EXPECT_TRUE(pGaupe->m_SeitenMass[1].IsUnset());
    EXPECT_TRUE(pGaupe->m_SeitenMass[2].IsUnset());
}

// A ridge dormer saved as a macro and loaded onto another roof plane: the drag shows where it goes,
// the click opens the position dialog, and OK with one copy leaves two ridge dormers with roofs on
// that plane. A damaged macro is refused with its message and leaves no dormer; Escape in the drag
// takes the loaded dormer off the roof again.
TEST_F(UiDormerSheet, ARidgeDormerSavedAsAMacroIsLoadedDraggedAndPlacedWithACopy)
{
    ASSERT_NE(Oeffnen(), nullptr);
    const std::vector<CGaupe*> gaupen = BaueGaupen({CGaupe::kGiebel});
    ASSERT_EQ(gaupen.size(), 1u);
    ScratchFolder ordner;
    const CString pfad = (ordner.Path() + "/giebel.tgf").c_str();
    ScriptedUser benutzer;
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_MAKRO_WIEDERHOLEN)) << "no macro yet";

    // Save: "Save current dormer window as macro" picks the dormer, which is saved. The file types
    // follow "All Files"; under "All Files" the extension of another kind is refused and asked again.
    const CString fremd = (ordner.Path() + "/giebel.tgt").c_str();
    benutzer.Choose(fremd, 0);
    benutzer.Choose(pfad, 1);
    m_pGaupenBlatt->SendMessage(WM_COMMAND, ID_GAUPE_MAKRO_SPEICHERN);
    ASSERT_NE(m_pGaupenBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(m_pGaupenBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_WZ_GAUPE_MAKRO_GAUPE));
    m_pGaupenBlatt->KillAlleWerkzeuge();
    ASSERT_TRUE(m_pGaupenBlatt->SpeichereGaupenMakro(gaupen[0]));
    ASSERT_EQ(benutzer.m_Requests.size(), 2u);
    EXPECT_FALSE(benutzer.m_Requests[0].bOpen);
    EXPECT_EQ(benutzer.m_Requests[0].strTitle, LoadLanguageString(IDS_GAUPENMAKRO_SPEICHERN));
    ASSERT_EQ(benutzer.m_Requests[0].types.size(), 2u) << "All Files and the dormer's own kind";
    EXPECT_NE(benutzer.m_Requests[0].types[1].strPattern.Find("tgf"), -1);
    EXPECT_TRUE(benutzer.m_Requests[0].typeButtons.empty());
    ASSERT_EQ(benutzer.m_Messages.size(), 1u);
    EXPECT_NE(benutzer.m_Messages[0].strText.Find("\"tgt\""), -1) << benutzer.m_Messages[0].strText;
    EXPECT_FALSE(std::filesystem::exists(static_cast<const char*>(fremd)));
    ASSERT_TRUE(std::filesystem::exists(static_cast<const char*>(pfad)));
    const CString gespeichert = m_pGaupenBlatt->GetLetzterMakroPfad();
    EXPECT_NE(gespeichert.Find("giebel.tgf"), -1);

    // A damaged macro: refused, no dormer stays, the last macro is still the saved one.
    const CString kaputt = (ordner.Path() + "/kaputt.tgf").c_str();
    {
        std::ifstream in(static_cast<const char*>(pfad), std::ios::binary);
        const std::string datei((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(static_cast<const char*>(kaputt), std::ios::binary) << datei.substr(0, datei.size() - 9);
    }
    std::vector<CTraegerFlaeche*> flaechen = CBlattGaupen::DachflaechenFuerGaupen();
    ASSERT_GE(flaechen.size(), 2u);
    CKonstruktionsDachflaechenDialogTyp* pZiel = flaechen[1]->GetKonstruktionsDachflaechenDialogTyp();
    ASSERT_NE(pZiel, nullptr);
    const int nVorher = pZiel->GetGaupenAnzahl();
    const auto lade = [&](const CString& datei)
    {
        benutzer.Choose(datei, 1);
        m_pGaupenBlatt->SendMessage(WM_COMMAND, ID_GAUPE_MAKRO_LADEN);
        auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(m_pGaupenBlatt->GetAktuellesWerkzeug());
        ASSERT_NE(pWahl, nullptr);
        ASSERT_EQ(pWahl->GetToolID(), static_cast<UINT>(ID_GAUPE_ANWENDEN));
        Waehle(*pWahl, *flaechen[1]);
    };
    benutzer.m_Messages.clear();
    lade(kaputt);
    ASSERT_EQ(benutzer.m_Messages.size(), 1u);
    EXPECT_EQ(benutzer.m_Messages[0].strText, LoadLanguageString(IDS_GAUPENMAKRO_NICHT_GELADEN));
    EXPECT_EQ(pZiel->GetGaupenAnzahl(), nVorher) << "no dormer stays";
    EXPECT_EQ(m_pGaupenBlatt->GetPlatzierGaupe(), nullptr);
    EXPECT_EQ(m_pGaupenBlatt->GetLetzterMakroPfad(), gespeichert);

    // Escape in the drag takes the loaded dormer off again. The load made the roof plane's ground
    // plan the current one.
    SetAktuellerHausGrundIndex(0);
    lade(pfad);
    ASSERT_NE(m_pGaupenBlatt->GetPlatzierGaupe(), nullptr);
    EXPECT_EQ(GetAktuellerHausGrundIndex(), GetDachgrundGeschoss()->FindeHausGrund(pZiel->GetHausGrund()));
    EXPECT_GT(GetAktuellerHausGrundIndex(), 0);
    // The load dialog: all files, all dormers and each kind's files, each with its picture button,
    // and the check box "Load standard dormer window".
    {
        const CFileChooserRequest& laden = benutzer.m_Requests.back();
        EXPECT_TRUE(laden.bOpen);
        EXPECT_EQ(laden.strTitle, LoadLanguageString(IDS_GAUPENMAKRO_LADEN));
        ASSERT_EQ(laden.types.size(), 10u);
        std::set<int> gewaehlt;
        for (const CFileTypeButton& knopf : laden.typeButtons)
            gewaehlt.insert(knopf.nTypeIndex);
        EXPECT_EQ(gewaehlt.size(), 10u) << "every type has its own button";
        EXPECT_FALSE(laden.strCheckBox.IsEmpty());
        EXPECT_FALSE(laden.strTypeButtonsLabel.IsEmpty());
    }
    ASSERT_NE(m_pGaupenBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(m_pGaupenBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_WZ_GAUPE_POSITION));
    m_pGaupenBlatt->GetAktuellesWerkzeug()->OnEscape();
    AfxPumpMessages();
    EXPECT_EQ(pZiel->GetGaupenAnzahl(), nVorher);
    EXPECT_EQ(m_pGaupenBlatt->GetPlatzierGaupe(), nullptr);

    // Load, drag, click, one copy 0.5 beside it.
    lade(pfad);
    CGaupe* pGeladen = m_pGaupenBlatt->GetPlatzierGaupe();
    ASSERT_NE(pGeladen, nullptr);
    EXPECT_EQ(pGeladen->m_Art.m_Value, CGaupe::kGiebel);
    CWZBase* pZiehen = m_pGaupenBlatt->GetAktuellesWerkzeug();
    ASSERT_NE(pZiehen, nullptr);
    CPunkt mitte;
    ASSERT_TRUE(flaechen[1]->GetSchwerpunkt(mitte));
    const CPunkt2D p = m_pGaupenBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(mitte.x, mitte.y));
    pZiehen->OnMouseMove(0, p, nullptr);
    const double dBreite = pGeladen->m_Breite.m_Value;
    // A negative width typed and OK pressed by Return, the focus still in the field: refused with
    // its message, the dialog stays and centres nothing, also with "Position middle" ticked. The
    // width shown before, typed back in, is taken. A dialog still open at the end is cancelled, so
    // that the test goes on.
    benutzer.m_Messages.clear();
    bool bKorrekturAbgelehnt = false;
    CModalCloser position(
        [&](CWnd& wnd)
        {
            if (!dynamic_cast<CDlgGaupenPosition*>(&wnd))
                return false;
            CString breite, laengs, jetzt;
            wnd.GetDlgItemText(IDC_GAUPENPOS_BREITE, breite);
            wnd.GetDlgItemText(IDC_GAUPENPOS_LAENGS, laengs);
            wnd.SetDlgItemText(IDC_GAUPENPOS_BREITE, "-1");
            for (const bool bMitte : {false, true})
            {
                SCOPED_TRACE(bMitte ? "centred" : "at its position");
                if (bMitte)
                    erstes_haus::Klicke(wnd, IDC_GAUPENPOS_MITTE);
                wnd.SendMessage(WM_COMMAND, IDOK);
                EXPECT_TRUE(wnd.IsWindowVisible()) << "the dialog stays open";
                EXPECT_EQ(benutzer.m_Messages.size(), bMitte ? 2u : 1u);
                if (!benutzer.m_Messages.empty())
                {
                    EXPECT_EQ(benutzer.m_Messages.back().strText,
                              LoadLanguageString(IDS_GAUPE_POSITION_NEGATIV));
                }
                wnd.GetDlgItemText(IDC_GAUPENPOS_LAENGS, jetzt);
                EXPECT_EQ(jetzt, laengs) << "nothing centred";
            }
            if (auto* pMitte = static_cast<CButton*>(wnd.GetDlgItem(IDC_GAUPENPOS_MITTE)))
                pMitte->SetCheck(BST_UNCHECKED);
            wnd.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GAUPENPOS_MITTE, BN_CLICKED), 0);
            wnd.SetDlgItemText(IDC_GAUPENPOS_BREITE, breite);
            wnd.SetDlgItemText(IDC_GAUPENPOS_ANZAHL, "1");
            wnd.SetDlgItemText(IDC_GAUPENPOS_ABSTAND, "0,5");
            wnd.SendMessage(WM_COMMAND, IDOK);
            if (wnd.IsWindowVisible())
            {
                bKorrekturAbgelehnt = true;
                wnd.SendMessage(WM_COMMAND, IDCANCEL);
            }
            return true;
        });
    position.Arm();
    pZiehen->OnPktLDown(p, p, MK_LBUTTON, nullptr);
    AfxPumpMessages();
    position.DestroyWindow();
    EXPECT_EQ(position.m_nClosed, 1) << "the position dialog came and went";
    EXPECT_FALSE(bKorrekturAbgelehnt) << "the corrected width is taken";
    EXPECT_EQ(benutzer.m_Messages.size(), 2u) << "no message after the correction";
    EXPECT_EQ(m_pGaupenBlatt->GetPlatzierGaupe(), nullptr) << "placed";
    ASSERT_EQ(pZiel->GetGaupenAnzahl(), nVorher + 2) << "the dormer and its copy";
    const CGaupe* pErste = pZiel->GetGaupe(nVorher + 1);
    const CGaupe* pKopie = pZiel->GetGaupe(nVorher + 2);
    for (const CGaupe* pGaupe : {pErste, pKopie})
    {
        ASSERT_NE(pGaupe, nullptr);
        EXPECT_EQ(pGaupe->m_Art.m_Value, CGaupe::kGiebel);
        EXPECT_TRUE(pGaupe->IsGueltig()) << "built";
    }
    EXPECT_NEAR(pKopie->m_Abstand.m_Value - pErste->m_Abstand.m_Value, dBreite + 0.5, 1e-9);
    EXPECT_NEAR(pKopie->m_Hoehenversatz.m_Value, pErste->m_Hoehenversatz.m_Value, 1e-9);
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_MAKRO_WIEDERHOLEN));
    erstes_haus::SpeichereBildschirm(*m_pFrame, "ui-dormer-macro-placed.png");

    // The roof-timber sheet's "Dormers" for all of them: the timber dialog's member values go to
    // every dormer at OK, and Ctrl+Q builds both placed dormers' walls, studs and purlin.
    m_pGaupenBlatt = nullptr;
    auto* pHolzBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
    ASSERT_NE(pHolzBlatt, nullptr);
    CRefObjectArray<CGaupe> alle;
    ASSERT_EQ(GetAlleGaupen(alle), 3);
    pHolzBlatt->SendMessage(WM_COMMAND, ID_GAUPE_HOLZ_ALLE);
    AfxPumpMessages();
    auto* pHolzDialog = dynamic_cast<CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    ASSERT_NE(pHolzDialog, nullptr) << "the timber dialog is open";
    // It shows the storey's first dormer, whose values it hands on.
    CGaupe* pImDialog = alle.GetAt(alle.m_nBase);
    const std::pair<int, double> werte[] = {{CGaupe::kPfostenBreite, 0.06},  {CGaupe::kPfostenHoehe, 0.12},
                                            {CGaupe::kSchwelleBreite, 0.06}, {CGaupe::kSchwelleHoehe, 0.12},
                                            {CGaupe::kRaehmBreite, 0.06},    {CGaupe::kRaehmHoehe, 0.12},
                                            {CGaupe::kPfetteBreite, 0.12},   {CGaupe::kPfetteHoehe, 0.16}};
    for (const auto& [nWert, d] : werte)
    {
        Double& wert = pImDialog->m_Holzwerte[nWert];
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Changed = true;
    }
    ASSERT_NE(pHolzDialog->GetMapper(), nullptr);
    pHolzDialog->GetMapper()->GetOwner()->Refresh();
    AfxPumpMessages();
    DrueckeOk(*pHolzDialog);
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
        for (const auto& [nWert, d] : werte)
            EXPECT_NEAR(alle.GetAt(i)->m_Holzwerte[nWert].m_Value, d, 1e-12)
                << "dormer " << i << ", value " << nWert;

    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    const auto hoelzerAuf = [](const CTraegerFlaeche* pFlaeche)
    {
        int n = 0;
        CTypIter<CBasePosition> positionen(FALSE);
        for (const CBasePosition* pPosition = positionen.GetNext(); pPosition;
             pPosition = positionen.GetNext())
            if (pFlaeche && pPosition->GetTraegerFlaeche() == pFlaeche)
                n += pPosition->GetHolzAnzahl();
        return n;
    };
    for (const CGaupe* pGaupe : {pErste, pKopie})
    {
        SCOPED_TRACE(pGaupe == pErste ? "the placed dormer" : "its copy");
        const CTraegerFlaeche* pFront = pGaupe->GetWandTraegerFlaeche(1);
        ASSERT_NE(pFront, nullptr) << "a front wall plane";
        EXPECT_GT(hoelzerAuf(pFront), 0) << "studs in the front wall";
        CFlaechenPosition* pPfette = nullptr;
        CFlaechenPosition* pZweite = nullptr;
        pGaupe->GetPfettenPositionen(pPfette, pZweite);
        ASSERT_NE(pPfette, nullptr) << "a purlin";
        EXPECT_GT(pPfette->GetHolzAnzahl(), 0) << "the purlin's member";
    }
    CBlatt3DAnsicht* pAnsicht = erstes_haus::Modell3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    erstes_haus::NeuesBild(*pAnsicht, "ui-dormer-macro-3d.png");

    // The copy deleted as the sheet deletes a dormer, and the house computed: its wall planes left
    // the building's carrier body with it, the placed dormer keeps its own.
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    ASSERT_NE(pKoerper, nullptr);
    const CRefPointer<CGaupe> pGeloescht(const_cast<CGaupe*>(pKopie));
    const std::vector<CRefPointer<CFachwerkKennung>> kennungen = {
        pGeloescht->m_pKennungVorne, pGeloescht->m_pKennungLinks, pGeloescht->m_pKennungRechts};
    LoescheGaupe(pGeloescht);
    ASSERT_TRUE(pZiel->EntferneGaupe(pGeloescht->GetIndexAufDachflaeche()));
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    for (const CRefPointer<CFachwerkKennung>& pKennung : kennungen)
    {
        const CTraegerPtrArray* pFlaechen = pKennung ? pKoerper->FindKennungsListe(pKennung) : nullptr;
        EXPECT_TRUE(!pFlaechen || pFlaechen->GetSize() == 0) << "no wall plane of the deleted dormer";
    }
    EXPECT_NE(pErste->GetWandTraegerFlaeche(1), nullptr);
}

// OK on a dormer's dialog enters the dormer for the computation (mode 1), whose wall step builds its
// walls and members, before the sheet computes the house.
TEST_F(UiDormerSheet, AConfirmedDormerIsEnteredForTheComputationOfItsWallsAndMembers)
{
    ASSERT_NE(Oeffnen(), nullptr);
    const std::vector<CGaupe*> gaupen = BaueGaupen({CGaupe::kSchlepp});
    ASSERT_EQ(gaupen.size(), 1u);
    CGaupe& g = *gaupen[0];
    struct FFolge : IGaupenEingabeFolge
    {
        void GaupeBestaetigt(CGaupe& gaupe) override
        {
            nMarkiert = gaupe.m_nMarkiert;
            nModus = gaupe.m_byModus;
        }
        void GaupeVerworfen(CGaupe&) override { ADD_FAILURE() << "the dormer can be built"; }
        int nMarkiert = -1;
        int nModus = -1;
    } folge;
    g.m_nMarkiert = 0;
    g.m_byModus = 0;
    const CRefPointer<CGaupenEingabe> pEingabe(new CGaupenEingabe(g, true, folge));
    pEingabe->EndData(0, nullptr);
    EXPECT_EQ(folge.nMarkiert, 1);
    EXPECT_EQ(folge.nModus, 1);
}

// An ox-eye dormer whose right curved side is switched off (40233 = 0): that side's rafter pattern
// and division value are 0 while the left side takes the curved sides' rafters; both divisions
// are curved-side divisions (40056 = 5).
TEST_F(UiDormerSheet, AnOxEyeWithoutItsRightCurvedSideGivesThatSideNoRafters)
{
    ASSERT_NE(Oeffnen(), nullptr);
    const std::vector<CGaupe*> gaupen = BaueGaupen({CGaupe::kOchsenauge});
    ASSERT_EQ(gaupen.size(), 1u);
    CGaupe& g = *gaupen[0];
    const double gruppe[] = {0.0, 0.0, 0.08, 0.2, 0.7};
    for (int i = 0; i < 5; ++i)
        g.m_FluegelGruppe[i] = Double(gruppe[i]);
    g.m_FluegelSchalter = Int(0);
    g.Update_Hoelzer();

    struct SSeite
    {
        int nSeite;
        double dBreite, dHoehe, dAbstand;
    };
    for (const SSeite& seite : {SSeite{4, 0.08, 0.2, 0.7}, SSeite{2, 0.0, 0.0, 0.0}})
    {
        SCOPED_TRACE(seite.nSeite);
        const CKonstruktionsDachflaechenDialogTyp* pSeite = g.GetDachflaechenTyp(seite.nSeite);
        ASSERT_NE(pSeite, nullptr);
        const CTeilung* pTeilung = pSeite->GetSparrenTeilung();
        ASSERT_NE(pTeilung, nullptr);
        ASSERT_NE(pTeilung->GetMuster(), nullptr);
        EXPECT_NEAR(pTeilung->GetMuster()->GetBreite()->GetWert(), seite.dBreite, 1e-12);
        EXPECT_NEAR(pTeilung->GetMuster()->GetStaerke()->GetWert(), seite.dHoehe, 1e-12);
        EXPECT_NEAR(pTeilung->GetAbstand(), seite.dAbstand, 1e-12);
        EXPECT_EQ(pTeilung->GetArt(), 5);
    }
}

// The timber dialog of a dormer: six member pages with their help, each with its cross-section's
// pick, which says that there is no material database yet and changes nothing.
TEST_F(UiDormerSheet, TheTimberDialogShowsTheMemberPagesAndItsPicksNeedTheMaterialDatabase)
{
    ASSERT_NE(Oeffnen(), nullptr);
    const std::vector<CGaupe*> gaupen = BaueGaupen({CGaupe::kGiebel});
    ASSERT_EQ(gaupen.size(), 1u);
    CGaupe& g = *gaupen[0];
    const CRefPointer<CGaupenEingabe> pHolz(new CGaupenEingabe(g, false, *m_pGaupenBlatt));
    ASSERT_TRUE(pHolz->HoelzerDialog(CGaupenEingabe::kHolzFuerAlle, nullptr));
    auto* pDialog = dynamic_cast<CGenericDialog*>(pHolz->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    AfxPumpMessages();
    erstes_haus::NeuesBild(*pDialog, "ui-dormer-timber-dialog.png");
    const CDialogMapper5& mapper = *pHolz->GetMapper();
    const UINT hilfen[] = {IDH_GAUPE_HOLZ_PFOSTEN, IDH_GAUPE_HOLZ_SCHWELLE,     IDH_GAUPE_HOLZ_BRUESTUNG,
                           IDH_GAUPE_HOLZ_RAEHM,   IDH_GAUPE_HOLZ_ORTGANGRIEGEL, IDH_GAUPE_HOLZ_PFETTE};
    for (int nSeite = 0; nSeite <= CGaupenEingabe::kLetzteHolzSeite; ++nSeite)
    {
        ASSERT_NE(mapper.GetPage(nSeite), nullptr) << nSeite;
        EXPECT_EQ(mapper.GetPage(nSeite)->GetHelpId(), hilfen[nSeite]);
    }
    EXPECT_NE(mapper.GetItem(mapper.GetItemKey(IDV_GAUPE_PFOSTEN_BREITE, pHolz->GetPageKey(0))), nullptr);
    const Double breite = g.m_Holzwerte[CGaupe::kPfostenBreite];
    RecordedMessageBoxes boxen;
    EXPECT_EQ(pHolz->OnDialogButton(ID_GAUPE_QUERSCHNITT_PFOSTEN), 1);
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0], std::string(LoadLanguageString(IDS_KEINE_MATERIALDATENBANK)));
    EXPECT_EQ(g.m_Holzwerte[CGaupe::kPfostenBreite], breite);
    EXPECT_EQ(pHolz->OnDialogButton(ID_GAUPE_MAKRO_SPEICHERN), 0) << "not a button of the dormer's";
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
}

// A shed, a ridge and an ox-eye dormer, each on a roof plane of its own: OK builds each one's roof,
// which the building's computation hands on as its roof planes.
TEST_F(UiDormerSheet, ADormerGivenItsWidthPitchAndPurlinTopIsBuiltOnOk)
{
    ASSERT_NE(Oeffnen(), nullptr);
    for (const CGaupe* pGaupe : BaueGaupen({CGaupe::kSchlepp, CGaupe::kGiebel, CGaupe::kOchsenauge}))
    {
        SCOPED_TRACE(pGaupe->m_Art.m_Value);
        bool bDachflaeche = false;
        const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
        for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->IsDachflaeche() && pFlaeche->GetHausGrund() == pGaupe)
                bDachflaeche = true;
        EXPECT_TRUE(bDachflaeche) << "the dormer's roof plane is a roof carrier plane of the building";
    }
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_GAUPE_BEARBEITEN));
    erstes_haus::SpeichereBildschirm(*m_pFrame, "ui-dormer-built.png");
}

// The two dormers built and the house recomputed with Ctrl+Q: View > 3D draws the dormers' roof
// planes beside the main roof's, and its picture shows them; Ctrl+Q once more leaves the same building; saved
// and opened again, the project is the one that was saved, and Ctrl+Q builds its dormers again (picture
// ui-dormer-3d.png).
TEST_F(UiDormerSheet, BuiltDormersShowInThe3DViewAndReopenAndRecomputeAsSaved)
{
    ASSERT_NE(Oeffnen(), nullptr);
    const std::vector<CGaupe*> gaupen = BaueGaupen({CGaupe::kSchlepp, CGaupe::kGiebel});
    ASSERT_EQ(gaupen.size(), 2u);
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    // As a project read from a file has them: the roof types of the sides count as entered.
    std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten = m_Seiten;
    for (const CGaupe* pGaupe : gaupen)
        for (int n = 1; n <= pGaupe->GetAnzahlHausseiten(); ++n)
            seiten.push_back(pGaupe->GetDachflaechenTyp(n));
    for (CKonstruktionsDachflaechenDialogTyp* pSeite : seiten)
        pSeite->m_Dachart.m_Status = CBasisWert::kEntered;
    const std::vector<std::string> gebaut = DumpStore(*GetDataBase());
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    EXPECT_EQ(DumpDifference(gebaut, DumpStore(*GetDataBase())), "")
        << "Ctrl+Q again leaves the same building";

    CBlatt3DAnsicht* pAnsicht = erstes_haus::Modell3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    const CArbeitsZeichnung* pZeichnung = pAnsicht->GetBereich(CBlatt3DAnsicht::kBereich3D)->GetZeichnung();
    ASSERT_NE(pZeichnung, nullptr);
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    const auto gezeigteFlaeche = [&](const CGraphObj* pObjekt) -> const CTraegerFlaeche*
    {
        if (const auto* pGO = dynamic_cast<const CGOFlaeche*>(pObjekt))
            return dynamic_cast<const CTraegerFlaeche*>(pGO->GetFlaeche());
        return dynamic_cast<const CTraegerFlaeche*>(pObjekt);
    };
    const erstes_haus::Bildschirmbild bild = erstes_haus::NeuesBild(*pAnsicht, "ui-dormer-3d.png");
    ASSERT_GT(bild.nBreite, 0);
    const CArbeitsBereich& bereich = *pAnsicht->GetBereich(CBlatt3DAnsicht::kBereich3D);
    for (const CGaupe* pGaupe : gaupen)
    {
        bool bGezeigt = false;
        for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pFlaeche = gezeigteFlaeche(objekte.GetAt(i));
                pFlaeche && pFlaeche->IsDachflaeche() && pFlaeche->GetHausGrund() == pGaupe)
            {
                bGezeigt = true;
                // Painted, not left black: the plane's face or the lines on it.
                CPunkt mitte;
                ASSERT_TRUE(pFlaeche->GetSchwerpunkt(mitte));
                const std::set<COLORREF> farben =
                    erstes_haus::FarbenBei(bild, bereich, mitte, "ui-dormer-3d.png");
                EXPECT_TRUE(
                    std::any_of(farben.begin(), farben.end(), [](COLORREF f) { return f != RGB(0, 0, 0); }))
                    << "the picture shows the roof plane " << pFlaeche->GetNummer()
                    << " of the dormer of kind " << pGaupe->m_Art.m_Value;
            }
        EXPECT_TRUE(bGezeigt) << "the 3D view draws the roof planes of the dormer of kind "
                              << pGaupe->m_Art.m_Value;
    }

    // File > Save As, File > Open of the saved file, Ctrl+Q.
    ScratchFolder ordner;
    ScriptedUser benutzer;
    const CString datei = ordner / "Gaupen.tam";
    m_pGaupenBlatt = nullptr;
    benutzer.Choose(datei, 1);
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    AfxPumpMessages();
    ASSERT_TRUE(std::filesystem::exists(std::string(datei))) << "saved";
    EXPECT_EQ(DumpDifference(gebaut, DumpStore(*GetDataBase())), "") << "the save changes nothing";
    benutzer.Choose(datei, 0);
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    AfxPumpMessages();
    m_pDoc = GetTamrolDoc();
    EXPECT_EQ(DumpDifference(gebaut, DumpStore(*GetDataBase())), "") << "opened as it was saved";
    // Ctrl+Q on the opened project builds both dormers' roofs again.
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    CRefObjectArray<CGaupe> geoeffnet;
    ASSERT_EQ(GetAlleGaupen(geoeffnet), 2);
    for (int i = geoeffnet.m_nBase; i <= geoeffnet.GetUpperBound(); ++i)
        EXPECT_TRUE(geoeffnet.GetAt(i)->IsGueltig()) << i;
    EXPECT_TRUE(benutzer.m_Answers.empty()) << "every file dialog was shown";
    // Ctrl+Q asks before it recomputes everything.
    for (const ShownMessage& meldung : benutzer.m_Messages)
        if (meldung.strText != LoadLanguageString(IDS_ARE_YOU_SURE))
            ADD_FAILURE() << "unexpected message: " << meldung.strText;
}

} // namespace dormer_sheet_test
