// Edge rafters in the running program: on the first house with gables at its short sides, Edit >
// Roof timber... > the edge-rafter button opens the roof-timber sheet in its edge-rafter view, which
// asks for a roof plane; a click on one shows it and offers its edges; the verge edge clicked and
// Enter open the edge rafter's dialog, whose OK refuses a rafter without width and height and then
// builds a member with a body on the verge, seen in View > 3D (ui-flugsparren-3d.bmp in the working
// folder); its dialog opened again through "Edit edge rafters" is pictured in German, English and
// Italian (ui-flugsparren-dialog-D/E/I.png); "Delete edge rafters" takes it away.
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "dialogs/generated/GenericDialog.h"
#include "dialogs/tests/GeneratedDialogTest.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/GratPositionen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_flugsparren_test
{
namespace
{
std::vector<CKantenPosition*> FlugsparrenPositionen()
{
    return KantenPositionenMit<CFlugSparren>();
}

CGenericDialog* OffenerDialog()
{
    for (CKantenPosition* pPosition : FlugsparrenPositionen())
        if (auto* pDialog = dynamic_cast<CGenericDialog*>(pPosition->GetDialog()))
            return pDialog;
    return nullptr;
}

// The middle of the face's outline corners.
CPunkt Mitte(const CTraegerFlaeche& flaeche)
{
    CPunkt summe(0, 0, 0);
    int n = 0;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
    {
        summe = summe + *pKante->GetAnfangsPunkt();
        ++n;
    }
    return (1.0 / n) * summe;
}

class UiFlugsparren : public erstes_haus::ErstesHausTest
{
protected:
    CInstalledTamrolDialogFrame m_DialogFrame;
};
} // namespace

TEST_F(UiFlugsparren, AVergeRafterOnAGableIsEnteredEditedAndDeletedOnTheRoofTimberSheet)
{
    using namespace erstes_haus;
    CHausGrund* pHausGrund = GewalmtesErstesHaus(*m_pFrame);
    ASSERT_NE(pHausGrund, nullptr);
    // Each gable is entered from another sheet, as the user comes to the roof design.
    for (const int nSeite : {2, 4})
    {
        ASSERT_NE(Ansicht3D(*m_pFrame), nullptr);
        ASSERT_TRUE(DachAendern(*m_pFrame, *pHausGrund, {nSeite}, 0.0, true)) << nSeite;
    }
    const std::vector<const CTraegerFlaeche*> dach = DachTraegerFlaechen();
    ASSERT_EQ(dach.size(), 2u) << "a gable roof";

    // The edge-rafter view asks for the roof plane; the commands on a plane wait for one.
    Menu(ID_INPUT_EDGE_RAFTERS);
    auto* pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtFlugsparren);
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_FLUGSPARREN_FLAECHE));
    EXPECT_FALSE(IsMenuEntryEnabled(*m_pFrame, ID_FLUGSPARREN_KANTEN));
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_FLUGSPARREN_FLAECHE));

    // The plane clicked: its view, and its edges offered.
    const CTraegerFlaeche& flaeche = *dach.front();
    Klicke(*pBlatt, Mitte(flaeche));
    ASSERT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtFlugsparrenFlaeche);
    EXPECT_TRUE(IsMenuEntryEnabled(*m_pFrame, ID_FLUGSPARREN_KANTEN));
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_FLUGSPARREN_KANTEN));

    // The verge edge (at the gable wall, across the eaves) clicked, then Enter.
    const CTraegerKante* pOrtgang = nullptr;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        if (pKante->GetArt() == CTraegerKante::kOrtgang && !pOrtgang)
            pOrtgang = pKante;
    ASSERT_NE(pOrtgang, nullptr);
    Klicke(*pBlatt, 0.5 * (*pOrtgang->GetAnfangsPunkt() + *pOrtgang->GetEndPunkt()));
    Taste(*pBlatt, VK_RETURN);
    AfxPumpMessages();
    CGenericDialog* pDialog = OffenerDialog();
    ASSERT_NE(pDialog, nullptr) << "the new edge rafter's dialog";
    ASSERT_EQ(pBlatt->GetAuswahlKante(0), pOrtgang);

    // Without width and height the OK is refused and the dialog stays.
    {
        RecordedMessageBoxes boxen;
        DrueckeOk(*pDialog);
        AfxPumpMessages();
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  std::string(LoadLanguageString(IDS_FLUGSPARREN_OHNE_QUERSCHNITT)));
        ASSERT_EQ(OffenerDialog(), pDialog);
    }
    VerlasseFeld(*pDialog, IDV_FLUGSPARREN_BREITE, "0.1");
    VerlasseFeld(*pDialog, IDV_FLUGSPARREN_STAERKE, "0.2");
    VerlasseFeld(*pDialog, IDV_FLUGSPARREN_ABSTAND, "0.1");
    DrueckeOk(*pDialog);
    AfxPumpMessages();
    EXPECT_EQ(OffenerDialog(), nullptr);

    std::vector<CKantenPosition*> positionen = FlugsparrenPositionen();
    ASSERT_EQ(positionen.size(), 1u);
    ASSERT_EQ(positionen[0]->GetHolzAnzahl(), 1);
    const CHolz& holz = *positionen[0]->GetHolzNr(1);
    ASSERT_NE(holz.GetKoerper(), nullptr) << "the edge rafter has a body";
    EXPECT_EQ(holz.GetBezeichnungsId(), static_cast<UINT>(IDS_KIND_EDGE_RAFTER));
    // As long as the verge less the eaves' overhang and as wide as entered, beside the verge edge.
    CPunkt x;
    holz.GetRichtungX(x);
    x.SetPosition(FALSE);
    double dMin = 0.0, dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), x, dMin, dMax));
    EXPECT_GT(dMax - dMin, 0.5 * pOrtgang->GetLaenge());

    // View > 3D shows it.
    if (CBlatt3DAnsicht* pModell = Modell3D(*m_pFrame))
        NeuesBild(*pModell, "ui-flugsparren-3d.bmp");

    // Its dialog again through "Edit edge rafters", in each language, cancelled.
    Menu(ID_INPUT_EDGE_RAFTERS);
    pBlatt = dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pBlatt, nullptr);
    Klicke(*pBlatt, Mitte(flaeche));
    ASSERT_EQ(pBlatt->GetAnsicht(), CBlattHolz::kAnsichtFlugsparrenFlaeche);
    for (const char* pszSprache : {"", "I", "E"})
    {
        SCOPED_TRACE(pszSprache);
        const ScopedLanguageLibrary sprache(CString("Sprache") + pszSprache + ".DLL");
        // The plane's only edge rafter is picked at once.
        m_pFrame->SendMessage(WM_COMMAND, ID_FLUGSPARREN_AENDERN);
        AfxPumpMessages();
        pDialog = OffenerDialog();
        ASSERT_NE(pDialog, nullptr) << "the picked edge rafter's dialog";
        EXPECT_TRUE(SaveWindowPicture(pDialog, CString("ui-flugsparren-dialog-") +
                                                   (*pszSprache ? pszSprache : "D") + ".png"));
        pDialog->SendMessage(WM_COMMAND, IDCANCEL);
        AfxPumpMessages();
    }
    ASSERT_EQ(FlugsparrenPositionen().size(), 1u) << "cancelled, the edge rafter stays";

    // "Delete edge rafters": Escape keeps it; clicked and Enter, it goes, and with none left on the
    // plane no pick follows.
    CPunkt minimum, maximum;
    ASSERT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), CPunkt(1, 0, 0, FALSE), minimum.x, maximum.x));
    ASSERT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), CPunkt(0, 1, 0, FALSE), minimum.y, maximum.y));
    const CPunkt aufDemHolz(0.5 * (minimum.x + maximum.x), 0.5 * (minimum.y + maximum.y), 10.0);
    m_pFrame->SendMessage(WM_COMMAND, ID_FLUGSPARREN_LOESCHEN);
    AfxPumpMessages();
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr) << "the only edge rafter is not deleted unasked";
    Taste(*pBlatt, VK_ESCAPE);
    AfxPumpMessages();
    ASSERT_EQ(FlugsparrenPositionen().size(), 1u);
    m_pFrame->SendMessage(WM_COMMAND, ID_FLUGSPARREN_LOESCHEN);
    AfxPumpMessages();
    {
        RecordedMessageBoxes boxen;
        Klicke(*pBlatt, aufDemHolz);
        Taste(*pBlatt, VK_RETURN);
        AfxPumpMessages();
        EXPECT_TRUE(FlugsparrenPositionen().empty());
        EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    }
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), nullptr);
}
} // namespace ui_flugsparren_test
