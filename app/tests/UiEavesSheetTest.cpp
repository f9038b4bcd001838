// The eaves sheet over the computed 10 x 8 hipped house: Change eaves offers the roof planes, shows
// the picked one flat, and its Planes menu cuts a rectangular opening into it by rubber band and
// deletes it again by pick; drawn the other way round the band gives the same opening.
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/views/Blaetter.h"
#include "app/views/WZTraufenLoch.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "platform/ui/Menu.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ui_eaves_sheet_test
{
namespace
{
// The rubber band as the user draws it: two clicks at the model points, seen in the sheet's area.
class FBand : public CWZ_TraufenLoch_Gummiband
{
public:
    using CWZ_TraufenLoch_Gummiband::CWZ_TraufenLoch_Gummiband;
    void Ziehe(const CArbeitsBereich& bereich, const CPunkt& von, const CPunkt& bis)
    {
        for (const CPunkt& p : {von, bis})
        {
            CPunkt2D welt;
            bereich.Projiziere(welt, &p);
            OnPktLDown(bereich.WeltZuBlatt(welt), CPunkt2D(), 0, nullptr);
        }
    }
};

std::vector<CPunkt> LochEcken(const CTraegerFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pLoch = flaeche.GetAnzahlKurven() > 1 ? flaeche.GetKurve(2) : nullptr)
        FuerJedeEcke(*pLoch, [&](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}

bool GleicheEcken(std::vector<CPunkt> a, std::vector<CPunkt> b)
{
    if (a.size() != b.size())
        return false;
    return std::all_of(
        a.begin(), a.end(),
        [&](const CPunkt& p)
        { return std::any_of(b.begin(), b.end(), [&](const CPunkt& q) { return p.Abstand(q) < 1e-6; }); });
}

class UiEavesSheet : public TamrolDachRechteckTest
{
protected:
    CBlattTraufe* Blatt() { return dynamic_cast<CBlattTraufe*>(m_pFrame->GetAktivesBlatt()); }
    bool Aktiv(CBlattTraufe& blatt, UINT nId)
    {
        CRecordingCmdUI ui(nId);
        EXPECT_TRUE(blatt.OnCmdMsg(nId, CN_UPDATE_COMMAND_UI, &ui, nullptr));
        return ui.enabled.value_or(false);
    }
};
} // namespace

TEST_F(UiEavesSheet, ChangeEavesShowsAPickedRoofPlaneFlatWhereOpeningsAreCutAndDeleted)
{
    m_pFrame->SendMessage(WM_COMMAND, ID_EDIT_EAVES);
    AfxPumpMessages();
    CBlattTraufe* pBlatt = Blatt();
    ASSERT_NE(pBlatt, nullptr);
    CBlattTraufe& blatt = *pBlatt;
    EXPECT_EQ(blatt.GetAnsicht(), CBlattTraufe::kAnsichtWahl);
    ASSERT_NE(blatt.GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(blatt.GetAktuellesWerkzeug()->GetToolID(), ID_WZ_TRAUFE_FLAECHE);
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    CString text;
    EXPECT_GT(pMenu->GetMenuString(ID_TRAUFE_LOCH_ERZEUGEN, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, CString("&Create opening"));
    EXPECT_FALSE(Aktiv(blatt, ID_TRAUFE_LOCH_ERZEUGEN)) << "no plane is shown yet";
    EXPECT_FALSE(Aktiv(blatt, ID_TRAUFE_LOCH_LOESCHEN));

    // The hipped house's four roof planes are offered; the largest is picked.
    const std::vector<CTraegerFlaeche*> dach = CBlattTraufe::Dachflaechen();
    ASSERT_EQ(dach.size(), 4u);
    CTraegerFlaeche* pDach = *std::max_element(dach.begin(), dach.end(),
                                               [](const CTraegerFlaeche* a, const CTraegerFlaeche* b)
                                               { return a->GetInhalt() < b->GetInhalt(); });
    blatt.KillAlleWerkzeuge();
    const CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(
        new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_WZ_TRAUFE_FLAECHE, &blatt, blatt.GetAktiverBereich(),
                                                &blatt, 1, 1, nullptr, nullptr, 0, 2, FALSE));
    pWahl->AddFlaecheMitStift(pDach, pDach, CBlattTraufe::kWahlStift, TRUE, FALSE);
    blatt.DTCB_OnEnd(*pWahl);
    EXPECT_EQ(blatt.GetAnsicht(), CBlattTraufe::kAnsichtFlaeche);
    EXPECT_EQ(blatt.GetFlaeche(), pDach);
    EXPECT_TRUE(CArbeitsBlatt::IsSichtbar(*blatt.GetBereich(1)));
    EXPECT_FALSE(CArbeitsBlatt::IsSichtbar(*blatt.GetBereich(0)));
    EXPECT_TRUE(Aktiv(blatt, ID_TRAUFE_LOCH_ERZEUGEN));

    // Planes > Create opening starts the band; a band of 1 m along the eaves and 1 m up the slope.
    blatt.SendMessage(WM_COMMAND, ID_TRAUFE_LOCH_ERZEUGEN);
    ASSERT_NE(blatt.GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(blatt.GetAktuellesWerkzeug()->GetToolID(), ID_TRAUFE_LOCH_ERZEUGEN);
    blatt.KillAlleWerkzeuge();
    std::vector<CPunkt> umriss;
    FuerJedeEcke(*pDach->GetAussenKurve(), [&](const CPunkt& p) { umriss.push_back(p); });
    CPunkt mitte;
    for (const CPunkt& p : umriss)
        mitte = mitte + (1.0 / static_cast<double>(umriss.size())) * p;
    const CPunkt r = pDach->GetRichtungsvektor();
    const CPunkt s = pDach->GetSteigungsvektor();
    const double dVorher = pDach->GetInhalt();
    const CArbeitsBereich& bereich = *blatt.GetAktiverBereich();
    {
        const CRefPointer<FBand> pBand(new FBand(blatt));
        ASSERT_TRUE(pBand->Start());
        pBand->Ziehe(bereich, mitte - 0.5 * r - 0.5 * s, mitte + 0.5 * r + 0.5 * s);
    }
    ASSERT_EQ(pDach->GetAnzahlKurven(), 2) << "one opening";
    const std::vector<CPunkt> ecken = LochEcken(*pDach);
    ASSERT_EQ(ecken.size(), 4u);
    for (const CPunkt& e : ecken)
        EXPECT_LT(e.Abstand(pDach->ProjizierePunkt(e)), 1e-6) << "on the plane";
    // Its sides run along the eaves and up the slope.
    for (std::size_t i = 0; i < 4; ++i)
    {
        const CPunkt d = ecken[(i + 1) % 4] - ecken[i];
        EXPECT_LT(std::min(std::abs(d.Skalarprodukt(r)), std::abs(d.Skalarprodukt(s))), 1e-6) << i;
    }
    EXPECT_GT(dVorher - pDach->GetInhalt(), 0.5);
    EXPECT_TRUE(blatt.IsGeaendert());

    // Planes > Delete opening offers it; picked, it goes.
    EXPECT_TRUE(Aktiv(blatt, ID_TRAUFE_LOCH_LOESCHEN));
    blatt.SendMessage(WM_COMMAND, ID_TRAUFE_LOCH_LOESCHEN);
    auto* pLochwahl = dynamic_cast<CWZ_TraufenLoch_Lochwahl*>(blatt.GetAktuellesWerkzeug());
    ASSERT_NE(pLochwahl, nullptr);
    ASSERT_EQ(pLochwahl->GetGraphObjAnzahl(), 1);
    pLochwahl->SelectObj(pLochwahl->GetGraphObj(1), 0);
    pLochwahl->End();
    EXPECT_EQ(pDach->GetAnzahlKurven(), 1);
    EXPECT_NEAR(pDach->GetInhalt(), dVorher, 1e-6);
    blatt.SendMessage(WM_COMMAND, ID_TRAUFE_LOCH_LOESCHEN);
    EXPECT_EQ(dynamic_cast<CWZ_TraufenLoch_Lochwahl*>(blatt.GetAktuellesWerkzeug()), nullptr)
        << "nothing to pick";

    // Drawn from the upper corner to the lower one, the band gives the same opening.
    {
        const CRefPointer<FBand> pBand(new FBand(blatt));
        ASSERT_TRUE(pBand->Start());
        pBand->Ziehe(bereich, mitte + 0.5 * r + 0.5 * s, mitte - 0.5 * r - 0.5 * s);
    }
    EXPECT_TRUE(GleicheEcken(LochEcken(*pDach), ecken));
}
} // namespace ui_eaves_sheet_test
