// The roof boarding sheet over the computed 10 x 8 hipped house: Edit > Ground Plan > Edit roof
// planes > Boarding shows the boarding face of every roof plane with its area and waits for an edge
// pick; an edge moved to a point in plan lands there and is kept as a record of its roof plane; a
// cancelled distance changes nothing; the resets drop the records and bring the faces back.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/BlattSchalung.h"
#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/kinds/ZeichnungSchalung.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/rooflayers/SchalungsKantenBearbeitung.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "sheets/tools/WZBase.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SchalungIds.h"

#include "core/iter/SimpleIter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

namespace ui_boarding_sheet_test
{
namespace
{
const double kWurzel2 = std::sqrt(2.0);
// The south plane's area in slope: the trapezoid of 10 m eaves and 2 m ridge, 4 m deep in plan at 45°.
const double kSuedFlaeche = 24.0 * kWurzel2;

class UiBoardingSheet : public TamrolDachRechteckTest
{
protected:
    CBlattSchalung* Oeffne()
    {
        m_pFrame->SendMessage(WM_COMMAND, ID_EDIT_BOARDING);
        AfxPumpMessages();
        return dynamic_cast<CBlattSchalung*>(m_pFrame->GetAktivesBlatt());
    }
    // The boarding face of the south plane (eaves on y = 0), and its eaves.
    static CFlaeche* SuedFlaeche(const CZeichnungSchalung& zeichnung)
    {
        for (int i = zeichnung.GetFlaechen().m_nBase; i <= zeichnung.GetFlaechen().GetUpperBound(); ++i)
            if (CFlaeche* pFlaeche = zeichnung.GetFlaechen().GetAt(i);
                pFlaeche && pFlaeche->GetNormale() && pFlaeche->GetNormale()->y < -0.5)
                return pFlaeche;
        return nullptr;
    }
    static CKante Traufe(const CFlaeche& flaeche)
    {
        for (int n = 1; n <= flaeche.GetAnzahlKanten(); ++n)
            if (const CObjKante* pKante = flaeche.GetKante(n, FALSE);
                std::fabs(pKante->GetAnfangsPunkt()->y) < 1e-6 && std::fabs(pKante->GetEndPunkt()->y) < 1e-6)
                return CKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        ADD_FAILURE() << "no eaves";
        return CKante();
    }
    // The sheet opened, with its south face and that face's eaves; false, with a failure, without.
    bool OeffneSueden()
    {
        m_pBlatt = Oeffne();
        m_pSued = m_pBlatt ? SuedFlaeche(m_pBlatt->GetZeichnung()) : nullptr;
        if (!m_pSued)
            return false;
        m_Traufe = Traufe(*m_pSued);
        return true;
    }
    static int Satzanzahl()
    {
        int n = 0;
        for (CTypIter<CFlBearbeitungKante_Schalung> iter(TRUE); iter.GetNext();)
            ++n;
        return n;
    }
    // The edge moved towards the point with the distance dialog answered; the distance it showed.
    CString Verschiebe(CBlattSchalung& blatt, CFlaeche& flaeche, const CKante& kante, const CPunkt& punkt,
                       UINT nAntwort)
    {
        CString gezeigt;
        EXPECT_TRUE(erstes_haus::MitDialog([](CWnd& wnd)
                                           { return dynamic_cast<CDlgValue*>(&wnd) != nullptr; },
                                           [&](CWnd& wnd)
                                           {
                                               wnd.GetDlgItemText(IDC_VALUE_EDIT1, gezeigt);
                                               wnd.SendMessage(WM_COMMAND, nAntwort);
                                           },
                                           [&] { blatt.VerschiebeKante(flaeche, kante, punkt); }));
        AfxPumpMessages();
        return gezeigt;
    }

    CBlattSchalung* m_pBlatt = nullptr;
    CFlaeche* m_pSued = nullptr;
    CKante m_Traufe;
};
} // namespace

// The sheet shows the four faces with pen 28, each with its area to four decimals, and waits for
// the edge pick with its prompt.
TEST_F(UiBoardingSheet, BoardingShowsEveryRoofPlanesFaceWithItsAreaAndWaitsForAnEdge)
{
    CBlattSchalung* pBlatt = Oeffne();
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_WZ_SCHALUNG_KANTE));
    const CZeichnungSchalung& zeichnung = pBlatt->GetZeichnung();
    ASSERT_EQ(zeichnung.GetFlaechen().GetSize(), 4);
    for (int i = zeichnung.GetFlaechen().m_nBase; i <= zeichnung.GetFlaechen().GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pTraeger = zeichnung.GetTraegerFlaeche(zeichnung.GetFlaechen().GetAt(i));
        ASSERT_NE(pTraeger, nullptr);
        EXPECT_TRUE(pTraeger->IsDachflaeche());
    }
    int nFlaechen = 0;
    bool bSuedBeschriftet = false;
    const CGraphObjArray& objekte = zeichnung.GetGOListe();
    for (int i = objekte.m_nBase; i <= objekte.GetUpperBound(); ++i)
    {
        if (const auto* pFlaeche = dynamic_cast<const CGOFlaeche*>(objekte.GetAt(i));
            pFlaeche && pFlaeche->GetStift() == CZeichnungSchalung::kFlaechenStift)
            ++nFlaechen;
        if (const auto* pText = dynamic_cast<const CGOText*>(objekte.GetAt(i));
            pText && pText->GetStift() == CZeichnungSchalung::kTextStift)
        {
            const std::string text = static_cast<LPCTSTR>(pText->GetText());
            EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d+[.,]\d{4})"))) << text;
            std::string punkt = text;
            std::replace(punkt.begin(), punkt.end(), ',', '.');
            bSuedBeschriftet |= std::fabs(std::stod(punkt) - kSuedFlaeche) < 1e-4;
        }
    }
    EXPECT_EQ(nFlaechen, 4);
    EXPECT_TRUE(bSuedBeschriftet) << "the south plane's " << kSuedFlaeche;
}

// The eaves moved to a point half a metre inside in plan: the dialog shows 0.5, the edge passes
// through the point on the plane (half a metre higher, 0.5 √2 up the slope) and a record of the
// plane keeps the move. A cancelled dialog changes nothing; each way the edge pick starts again.
// Resetting all planes drops the record and brings the whole face back.
TEST_F(UiBoardingSheet, AnEdgeMovedInPlanLandsOnThePointAndTheResetBringsTheFaceBack)
{
    ASSERT_TRUE(OeffneSueden());
    CBlattSchalung* pBlatt = m_pBlatt;
    CFlaeche* pSued = m_pSued;
    const CKante& traufe = m_Traufe;
    const double dVorher = pSued->BerechneInhalt();
    EXPECT_NEAR(dVorher, kSuedFlaeche, 1e-6);

    Verschiebe(*pBlatt, *pSued, traufe, CPunkt(5.0, 0.5, 0.0), IDCANCEL);
    EXPECT_NEAR(pSued->BerechneInhalt(), dVorher, 1e-9) << "a cancel changes nothing";
    EXPECT_EQ(Satzanzahl(), 0);
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_WZ_SCHALUNG_KANTE));

    std::string gezeigt =
        static_cast<LPCTSTR>(Verschiebe(*pBlatt, *pSued, traufe, CPunkt(5.0, 0.5, 0.0), IDOK));
    std::replace(gezeigt.begin(), gezeigt.end(), ',', '.');
    EXPECT_NEAR(std::fabs(std::stod(gezeigt)), 0.5, 1e-9) << gezeigt;
    const CPunkt ziel(5.0, 0.5, traufe.GetAnfangsPunkt()->z + 0.5);
    bool bDurchZiel = false;
    for (int n = 1; n <= pSued->GetAnzahlKanten(); ++n)
    {
        const CObjKante* pKante = pSued->GetKante(n, FALSE);
        bDurchZiel |= std::fabs(pKante->GetAnfangsPunkt()->y - 0.5) < 1e-6 &&
                      std::fabs(pKante->GetEndPunkt()->y - 0.5) < 1e-6 &&
                      CKante(*pKante).Abstand(ziel) < 1e-6;
    }
    EXPECT_TRUE(bDurchZiel) << "the eaves run through the point";
    // The strip of 10 m to 9 m across the half metre in plan has left the face.
    EXPECT_NEAR(pSued->BerechneInhalt(), dVorher - 4.75 * kWurzel2, 1e-6);
    ASSERT_EQ(Satzanzahl(), 1);
    CTypIter<CFlBearbeitungKante_Schalung> saetze(TRUE);
    const CFlBearbeitungKante_Schalung* pSatz = saetze.GetNext();
    EXPECT_EQ(pSatz->GetArt(), CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    EXPECT_EQ(pSatz->GetTraegerFlaeche(), pBlatt->GetZeichnung().GetTraegerFlaeche(pSued));
    EXPECT_NEAR(std::fabs(pSatz->GetVersatz()), 0.5 * kWurzel2, 1e-9);
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_WZ_SCHALUNG_KANTE));

    pBlatt->SendMessage(WM_COMMAND, ID_BOARDING_NEW);
    AfxPumpMessages();
    EXPECT_EQ(Satzanzahl(), 0);
    CFlaeche* pNeu = SuedFlaeche(pBlatt->GetZeichnung());
    ASSERT_NE(pNeu, nullptr);
    EXPECT_NEAR(pNeu->BerechneInhalt(), kSuedFlaeche, 1e-6) << "the whole face again";
}

// Reset boarding planes offers the roof planes; the one clicked loses its moves and its face is
// whole again, the other planes keep theirs.
TEST_F(UiBoardingSheet, ResettingAPickedPlaneTakesOnlyItsMovesBack)
{
    ASSERT_TRUE(OeffneSueden());
    CBlattSchalung* pBlatt = m_pBlatt;
    CFlaeche* pSued = m_pSued;
    const CKante& traufe = m_Traufe;
    const double dTraufe = traufe.GetAnfangsPunkt()->z;
    Verschiebe(*pBlatt, *pSued, traufe, CPunkt(5.0, 0.5, 0.0), IDOK);
    CTraegerFlaeche* pAndere = nullptr;
    for (int i = pBlatt->GetZeichnung().GetFlaechen().m_nBase;
         i <= pBlatt->GetZeichnung().GetFlaechen().GetUpperBound(); ++i)
        if (CFlaeche* pFlaeche = pBlatt->GetZeichnung().GetFlaechen().GetAt(i); pFlaeche != pSued)
            pAndere = pBlatt->GetZeichnung().GetTraegerFlaeche(pFlaeche);
    ASSERT_NE(pAndere, nullptr);
    ErzeugeSchalungsKantenBearbeitung(pAndere, CKante(CPunkt(0, 0, dTraufe), CPunkt(0, 8, dTraufe)), 0.2,
                                      CFlBearbeitungKante_Schalung::kTraegerFlaeche);
    ASSERT_EQ(Satzanzahl(), 2);

    pBlatt->SendMessage(WM_COMMAND, ID_SCHALUNG_FLAECHE_ZURUECKSETZEN);
    AfxPumpMessages();
    ASSERT_NE(pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug()->GetToolID(),
              static_cast<UINT>(ID_SCHALUNG_FLAECHE_ZURUECKSETZEN));
    erstes_haus::Klicke(*pBlatt, CPunkt(5.0, 2.0, dTraufe + 2.0));
    AfxPumpMessages();
    ASSERT_EQ(Satzanzahl(), 1) << "the other plane's move stays";
    CTypIter<CFlBearbeitungKante_Schalung> saetze(TRUE);
    EXPECT_EQ(saetze.GetNext()->GetTraegerFlaeche(), pAndere);
    CFlaeche* pNeu = SuedFlaeche(pBlatt->GetZeichnung());
    ASSERT_NE(pNeu, nullptr);
    EXPECT_NEAR(pNeu->BerechneInhalt(), kSuedFlaeche, 1e-6) << "the whole face again";
}
// With the eaves boards switched on in the settings the eaves move by whole boards of the set
// width: of the 0.5 √2 up the slope asked for, six boards of 0.115.
TEST_F(UiBoardingSheet, WithEavesBoardsTheEavesMoveByWholeBoards)
{
    SettingsFixture profil;
    profil.m_Settings.ReadProfile();
    profil.m_Settings.m_Schalbrett_1 = 1;
    profil.m_Settings.m_Schalbrett_2 = 0.115;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&profil.m_Settings);
    ASSERT_TRUE(OeffneSueden());
    Verschiebe(*m_pBlatt, *m_pSued, m_Traufe, CPunkt(5.0, 0.5, 0.0), IDOK);
    CTypIter<CFlBearbeitungKante_Schalung> saetze(TRUE);
    const CFlBearbeitungKante_Schalung* pSatz = saetze.GetNext();
    ASSERT_NE(pSatz, nullptr);
    EXPECT_NEAR(std::fabs(pSatz->GetVersatz()), 6 * 0.115, 1e-9);
}
} // namespace ui_boarding_sheet_test
