// A ridge dormer on the computed 10 x 8 hipped house with the macros' timber, its roof planes given
// rafters by the roof-timber sheet's "Enter rafters for all profiles", handed to the timber list as
// "Start with all timber" numbers and collects them: the dormer is numbered from 1, its planes'
// records carry "G01 " and the first letters of their side as element; every member is named by its
// element, but the rafters, which the active storey and their plane's label number name, the
// dormer's planes numbered after the main roof's.
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/ProgrammTraegerFlaechenDienste.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/CamSchritte.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/views/BlattHolz.h"
#include "dialogs/generated/GenericDialog.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sheets/companions/HolzlistenUebergabe.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/Double.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace gaupen_holzliste_test
{
class GaupenHolzliste : public TamrolDachRechteckMitHoelzernTest
{
protected:
    // A ridge dormer on the first side, 1.6 m wide from 3 m along the eaves, its front 1 m up the
    // roof, its roof at 40 degrees on a purlin whose top is 2.6 m high, confirmed as its dialog's
    // OK leaves it, and the house computed with Ctrl+Q.
    CGaupe& BaueGiebelgaupe()
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_Seiten[0];
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(CGaupe::kGiebel);
        const auto eingeben = [](auto& wert, double d)
        {
            wert.m_Value = d;
            wert.m_Status = CBasisWert::kEntered;
            wert.m_Changed = true;
        };
        eingeben(gaupe.m_Abstand, 3.0);
        eingeben(gaupe.m_Versatz, 1.0);
        eingeben(gaupe.m_Breite, 1.6);
        eingeben(gaupe.m_Hoehenversatz, 2.6);
        eingeben(gaupe.m_Neigung, 40 * kPi / 180);
        EXPECT_TRUE(gaupe.Neuaufbau(FALSE));
        GetGesamtBerechnung()->SetHausGrundGeaendert(&gaupe, 1);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
        return gaupe;
    }

    // The roof-timber sheet's "Enter rafters for all profiles" confirmed as its dialog shows it,
    // and Ctrl+Q.
    void SparrenFuerAlleProfile()
    {
        auto* pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        ASSERT_NE(pBlatt, nullptr);
        pBlatt->SendMessage(WM_COMMAND, ID_SPARREN_ALLE_PROFILE);
        AfxPumpMessages();
        CTeilung* pTeilung = pBlatt->GetAktuelleTeilung();
        auto* pDialog = pTeilung ? dynamic_cast<CGenericDialog*>(pTeilung->GetDialog()) : nullptr;
        ASSERT_NE(pDialog, nullptr) << "the rafter dialog opened";
        cam_schritte::BestaetigeDialog(*pDialog);
        erstes_haus::KompletteNeuberechnung(*m_pFrame);
    }

    const CProgrammBerechnungsPhasen m_Phasen;
    const CProgrammTraegerFlaechenDienste m_Dienste{m_Holzmakros.Settings()};
    CInstalledTamrolDialogFrame m_DialogFrame;
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
};

TEST_F(GaupenHolzliste, TheDormerIsNumberedFromOneAndItsRaftersFollowTheMainRoofsPlanes)
{
    const CGaupe& gaupe = BaueGiebelgaupe();
    ASSERT_TRUE(gaupe.IsGueltig());
    EXPECT_EQ(gaupe.GetNummer(), 1) << "the storey's first dormer";
    SparrenFuerAlleProfile();

    const CNummern lauf(CNummern::kAlle);
    CHolzlistenUebergabe uebergabe(false);
    ASSERT_GT(uebergabe.SammleAlleHoelzer(), 0);
    const std::string geschoss((GetBauvorhaben()->GetDachgrundGeschoss()->GetName() + "    ").Left(4));
    const std::string rechts(LoadLanguageString(IDS_PROFIL_RIGHT).Left(2));
    const std::string links(LoadLanguageString(IDS_PROFIL_LEFT).Left(2));
    // The element of each plane's rafter records and the plane labels their names carry.
    std::map<std::string, std::set<std::string>> sparrenLabels;
    CHobeln hobeln;
    for (const CHolz* pHolz : uebergabe.GetHoelzer())
    {
        const std::string name(pHolz->GetBezeichnung());
        SCOPED_TRACE(name);
        std::vector<std::unique_ptr<CTransferHolz>> saetze;
        pHolz->ErzeugeTransferHoelzer(saetze, hobeln);
        const CBasePosition* pPosition = pHolz->GetPosition();
        const CTraegerFlaeche* pFlaeche = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
        const bool bGaupe = pFlaeche && pFlaeche->GetHausGrund() == &gaupe;
        for (const std::unique_ptr<CTransferHolz>& pSatz : saetze)
        {
            const std::string element =
                std::string(pSatz->m_strProfilPraefix) + "/" + std::string(pSatz->m_strProfil);
            EXPECT_EQ(std::string(pSatz->m_strArtikelNummer).substr(0, 8), name.substr(0, 8));
            if (bGaupe)
                EXPECT_TRUE(element == "G01 /" + rechts || element == "G01 /" + links) << element;
            else
                EXPECT_EQ(element.substr(0, 5), geschoss + "/");
            if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER)
            {
                EXPECT_EQ(name.substr(0, 5), geschoss + "/") << "the active storey names every rafter";
                sparrenLabels[element].insert(name.substr(5, 2));
            }
            else
                EXPECT_EQ(name.substr(0, 8), element + "/") << "named by its element";
        }
    }
    const std::map<std::string, std::set<std::string>> erwartet = {
        {geschoss + "/01", {"01"}}, {geschoss + "/02", {"02"}}, {geschoss + "/03", {"03"}},
        {geschoss + "/04", {"04"}}, {"G01 /" + rechts, {"05"}}, {"G01 /" + links, {"06"}}};
    EXPECT_EQ(sparrenLabels, erwartet);
}
} // namespace gaupen_holzliste_test
