// Valley boards in the running program: on an L-shaped house with a computed roof, Edit > Roof
// timber... > "Hip/Valley Rafters" opens the roof-timber sheet in its hip and valley view, whose
// "Valley Boards for entire roof" takes every valley edge and opens the valley board's dialog; its OK
// refuses a board without sizes and, with them typed in, lays a board with a body on every valley;
// View > 3D View shows them. Pictures of the dialog
// and the 3D view (ui-kehlbohlen-dialog.bmp, ui-kehlbohlen-3d.bmp) are left in the working folder.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/Blaetter.h"
#include "app/views/ProjektModell.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ui_kehl_bohlen_test
{
namespace
{
constexpr double kRechts = kPi / 2;
constexpr double kInnenecke = 3 * kPi / 2;

// The L of 14 x 6 and 8 x 12 on the roof-ground storey, every side a roof plane of 40 degrees,
// computed: one valley at its inner corner.
bool LHaus()
{
    if (!GetBauvorhaben()->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5))
        return false;
    CGeschoss* pDachgrund = GetBauvorhaben()->GetDachgrundGeschoss();
    CRefPointer<CHausGrund> pHaus(new CHausGrund(pDachgrund));
    for (const auto& [dLaenge, dWinkel] : {std::pair{14.0, kRechts},
                                           {6.0, kRechts},
                                           {6.0, kRechts},
                                           {6.0, kInnenecke},
                                           {8.0, kRechts},
                                           {12.0, kRechts}})
    {
        CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
        pEbene->SetLaenge(dLaenge);
        pEbene->SetWinkel(dWinkel);
        pEbene->m_Neigung = Winkel(40.0 * kPi / 180.0);
        pEbene->SetDachflaechenGeaendert(TRUE);
        pHaus->AnhaengenHausseite(pEbene, FALSE);
    }
    pHaus->m_bDachBerechnen = TRUE;
    pDachgrund->AddHausGrund(pHaus);
    if (!pDachgrund->BerechneDaecher())
        return false;
    GetProjektModell().GesamtBerechnung();
    AktualisiereHausGruende();
    return true;
}

// The carrier edges valley boards are laid on.
std::set<CTraegerKante*> KehlKanten()
{
    std::set<CTraegerKante*> kanten;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        for (CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
            if (pKante->IsArt2() || pKante->IsArt9() || pKante->IsArt20())
                kanten.insert(pKante);
    return kanten;
}

// The valley board positions of the store.
std::vector<CKantenPosition*> KehlBohlen()
{
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const CKehlBohle*>(pPosition->GetMuster()))
            positionen.push_back(pPosition);
    return positionen;
}

class UiKehlBohlen : public erstes_haus::ErstesHausTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
};
} // namespace

TEST_F(UiKehlBohlen, ValleyBoardsForTheEntireRoofOfAnLShapedHouse)
{
    Menu(ID_FILE_NEW);
    ASSERT_TRUE(LHaus());
    const std::set<CTraegerKante*> kehlen = KehlKanten();
    ASSERT_FALSE(kehlen.empty()) << "the L's inner corner makes a valley";

    Menu(ID_INPUT_HIP_RAFTERS);
    auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtGrate);
    Menu(ID_KEHLBOHLEN_GANZES_DACH);
    AfxPumpMessages();
    EXPECT_EQ(pBlatt->GetAuswahlKantenAnzahl(), static_cast<int>(kehlen.size())) << "every valley taken";
    std::vector<CKantenPosition*> bohlen = KehlBohlen();
    ASSERT_EQ(bohlen.size(), 1u) << "one board on the first edge while its dialog is open";
    auto* pDialog = dynamic_cast<CGenericDialog*>(bohlen.front()->GetDialog());
    ASSERT_NE(pDialog, nullptr);
    // A board without its sizes is refused, and the dialog stays for them.
    {
        RecordedMessageBoxes boxen;
        DrueckeOk(*pDialog);
        AfxPumpMessages();
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  std::string(LoadLanguageString(IDS_KEHLBOHLE_OHNE_QUERSCHNITT)));
        ASSERT_EQ(bohlen.front()->GetDialog(), pDialog);
    }
    for (const auto& [nWert, pszText] :
         {std::pair{IDV_KEHLBOHLE_BREITE, "0,24"}, {IDV_KEHLBOHLE_STAERKE, "0,04"}})
        erstes_haus::Tippe(*pDialog, pDialog->GetFeld(nWert)->GetEditWindow()->GetDlgCtrlID(), pszText);
    erstes_haus::NeuesBild(*pDialog, "ui-kehlbohlen-dialog.bmp");
    DrueckeOk(*pDialog);
    AfxPumpMessages();
    bohlen = KehlBohlen();
    EXPECT_EQ(bohlen.size(), kehlen.size());
    for (const CKantenPosition* pPosition : bohlen)
    {
        EXPECT_TRUE(kehlen.count(pPosition->GetTraegerKante())) << "a board on each valley";
        ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
        const CHolz* pHolz = pPosition->GetHolzNr(1);
        ASSERT_NE(pHolz, nullptr);
        EXPECT_NE(pHolz->GetKoerper(), nullptr) << "the board has a body";
        EXPECT_EQ(pHolz->GetBenutzerBezeichnung(), static_cast<UINT>(IDS_KIND_VALLEY_BEAM));
    }

    CBlatt3DAnsicht* pAnsicht = erstes_haus::Modell3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    erstes_haus::NeuesBild(*pAnsicht, "ui-kehlbohlen-3d.bmp");
}
} // namespace ui_kehl_bohlen_test
