// The purlins of a 10 x 8 hipped roof: each side's profile input gives its purlin, and the
// building's full computation builds one member per side, lying under the side's roof plane at the
// given height and timber above and running to its hips.
#include "model/tests/DachProjektTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SettingsTestSupport.h"

#include "geometry/Ebene.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace pfetten_walmdach_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The purlin of every side: 0.12 wide, 0.16 high, at 4.0 above the storey's base, 0.04 below
// the roof plane.
constexpr double kBreite = 0.12;
constexpr double kStaerke = 0.16;
constexpr double kHoehe = 4.0;
constexpr double kObholz = 0.04;

Double Eingegeben(double d)
{
    Double wert(d);
    wert.m_Status = CBasisWert::kEntered;
    return wert;
}

class PfettenWalmdach : public DachProjektTest
{
protected:
    void SetUp() override
    {
        DachProjektTest::SetUp();
        ASSERT_TRUE(m_Library.IsLoaded());
        m_pHausGrund = DachRechteck(*m_pGeschoss);
        // As the profile input takes them: the purlin's height and timber above entered, the
        // eaves height of the purlin roof computed from them.
        for (int i = 1; i <= 4; ++i)
        {
            Seite& seite = *m_pHausGrund->GetDachflaechenTyp(i);
            seite.m_Ueberstand = Eingegeben(0.0);
            seite.m_Pfettenbreite = Eingegeben(kBreite);
            seite.m_Pfettenstaerke = Eingegeben(kStaerke);
            seite.m_PfetteHoehe = Eingegeben(kHoehe);
            seite.m_Obholz = Eingegeben(kObholz);
            seite.m_Traufhoehe.m_Status = CBasisWert::kSet;
            ASSERT_EQ(seite.BerechneAbhaengige(0), 1);
            seite.SetDachflaechenGeaendert(TRUE);
        }
        m_pHausGrund->m_bDachBerechnen = TRUE;
        ASSERT_TRUE(m_pHausGrund->BerechneDach());
    }
    void TearDown() override
    {
        LoescheGesamtBerechnung();
        m_pGeschoss = nullptr;
        DachProjektTest::TearDown();
    }
    // The building's full computation with the six purlin settings: hip moving with its distance,
    // valleys and gables left alone.
    void Berechne(int nGratVerlaengern, double dGrat)
    {
        CDachEinstellungen& regeln = m_Einstellungen.m_Settings;
        regeln.m_PfettenAnGraten = dGrat;
        regeln.m_PfettenAnGrateVerlaengern = nGratVerlaengern;
        regeln.m_PfettenAnKehlen = 0.0;
        regeln.m_PfettenAnKehlenVerlaengern = 0;
        regeln.m_PfettenAnGiebeln = 0.0;
        regeln.m_PfettenAnGiebelSchalter = 3;
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
        m_pBerechnung->BerechneBereich(7, FALSE, nullptr, TRUE, TRUE);
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAktuelleProjektVersion m_Version;
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};

    CHausGrund* m_pHausGrund = nullptr;
    CGesamtBerechnung* m_pBerechnung = nullptr;
};

// Where a member lies on its side's roof plane: its corners measured from the eaves' first corner,
// s along the eaves and y into the house in plan, and each corner's depth under the plane.
struct SLage
{
    double sMin = DBL_MAX, sMax = -DBL_MAX, yMin = DBL_MAX, zMin = DBL_MAX, zMax = -DBL_MAX;
    double dUnterMin = DBL_MAX, dUnterMax = -DBL_MAX;
    double dTraufe = 0.0; // the eaves' length
};

SLage LageAufDachflaeche(const CHolzMultiPlane& koerper, const CTraegerFlaeche& flaeche)
{
    CEbene ebene;
    flaeche.GetEbene(ebene);
    // The face's eaves: its two lowest corners, A to B along the plane's direction; u points into
    // the house in plan.
    std::vector<CPunkt> ecken;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        ecken.push_back(*pKante->GetAnfangsPunkt());
    std::sort(ecken.begin(), ecken.end(), [](const CPunkt& p, const CPunkt& q) { return p.z < q.z; });
    SLage lage;
    if (ecken.size() < 3)
        return lage;
    const CPunkt r = flaeche.GetRichtungsvektor();
    const bool bVorwaerts = r.Skalarprodukt(ecken[1] - ecken[0]) > 0.0;
    const CPunkt a = bVorwaerts ? ecken[0] : ecken[1];
    lage.dTraufe = std::abs(r.Skalarprodukt(ecken[1] - ecken[0]));
    CPunkt u(-r.y, r.x, 0.0);
    if (u.Skalarprodukt(ecken.back() - a) < 0.0)
        u = CPunkt(r.y, -r.x, 0.0);
    for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
        FuerJedeEcke(*koerper.GetFlaeche(f),
                     [&](const CPunkt& p)
                     {
                         const double s = r.Skalarprodukt(p - a);
                         lage.sMin = std::min(lage.sMin, s);
                         lage.sMax = std::max(lage.sMax, s);
                         lage.yMin = std::min(lage.yMin, u.Skalarprodukt(p - a));
                         lage.zMin = std::min(lage.zMin, p.z);
                         lage.zMax = std::max(lage.zMax, p.z);
                         lage.dUnterMin = std::min(lage.dUnterMin, -ebene.Abstand(p));
                         lage.dUnterMax = std::max(lage.dUnterMax, -ebene.Abstand(p));
                     });
    return lage;
}

// The hip settings of one computation, and how much longer they make a purlin at each hip.
struct SGratFall
{
    const char* pszName;
    int nGratVerlaengern;
    double dGrat;
    double dLaenger;
};

void PrintTo(const SGratFall& fall, std::ostream* pAusgabe)
{
    *pAusgabe << fall.pszName;
}

class PfettenAnGraten : public PfettenWalmdach, public testing::WithParamInterface<SGratFall>
{
};

TEST_P(PfettenAnGraten, EachSidesPurlinLiesUnderItsPlaneAtTheGivenHeightAndRunsToItsHips)
{
    // The hips run at 45 degrees in plan from the eaves' corners: the outer face of a purlin y in
    // from the eaves meets them at s = y and s = L - y, where its square ends lie; hip moving
    // moves both ends by its distance.
    const SGratFall& fall = GetParam();
    Berechne(fall.nGratVerlaengern, fall.dGrat);
    EXPECT_TRUE(m_pBerechnung->GetFehler().IsEmpty());
    for (int i = 1; i <= 4; ++i)
    {
        SCOPED_TRACE(testing::Message() << "side " << i);
        Seite& seite = *m_pHausGrund->GetDachflaechenTyp(i);
        CFlaechenPosition* pPosition = seite.GetPfettenPosition();
        ASSERT_NE(pPosition, nullptr);
        ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
        const CHolz* pHolz = pPosition->GetHolzNr(1);
        ASSERT_NE(pHolz, nullptr);
        ASSERT_NE(pHolz->GetKoerper(), nullptr);
        ASSERT_NE(pPosition->GetTraegerFlaeche(), nullptr);
        const SLage lage = LageAufDachflaeche(*pHolz->GetKoerper(), *pPosition->GetTraegerFlaeche());

        EXPECT_NEAR(lage.zMax, kHoehe, 1e-6) << "the top edge at the given height";
        EXPECT_NEAR(lage.zMax - lage.zMin, kStaerke, 1e-6);
        EXPECT_NEAR(lage.dUnterMin, kObholz, 1e-6) << "the timber above";
        EXPECT_GT(lage.dUnterMax, kObholz) << "the whole body under the plane";
        EXPECT_GE(lage.yMin, -1e-6) << "inside the eaves";
        EXPECT_NEAR(lage.sMin, lage.yMin - fall.dLaenger, 1e-6) << "at the first hip";
        EXPECT_NEAR(lage.sMax, lage.dTraufe - lage.yMin + fall.dLaenger, 1e-6) << "at the second hip";
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, PfettenAnGraten,
                         testing::Values(SGratFall{"HipMovingOff", 0, 0.3, 0.0},
                                         SGratFall{"Longer", 1, 0.3, 0.3},
                                         SGratFall{"Shorter", 1, -0.3, -0.3}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The profile input's OK takes its values back to the side and computes the roof with them, though
// the roof was up to date before: after it, nothing is left to compute.
TEST_F(PfettenWalmdach, TheProfilesOkComputesTheRoofAndLeavesNothingToCompute)
{
    ASSERT_FALSE(m_pHausGrund->m_bDachBerechnen);
    Seite& seite = *m_pHausGrund->GetDachflaechenTyp(1);
    seite.ProfilUebernehmen(Seite::kProfilHin);
    CProfilflaechenDialogTyp& profil = *seite.GetProfilflaeche();
    profil.m_PfetteHoehe = Eingegeben(kHoehe + 0.2);
    profil.m_PfetteHoehe.m_Changed = true;
    profil.EndData(CProfilflaechenDialogTyp::kBefehlProfileingabe, nullptr);
    EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe, kHoehe + 0.2) << "the side took the profile's purlin";
    EXPECT_FALSE(m_pHausGrund->m_bDachBerechnen) << "the OK computed the roof";
    EXPECT_FALSE(m_pHausGrund->IsDachGeaendert()) << "with every change";
}

// A purlin roof's profile derives neither pitch nor eaves from the purlin alone: the side keeps its
// pitch, its eaves follow from the purlin with it (an empty overhang is none), and the roof
// computed with them places the purlin where it was entered.
TEST_F(PfettenWalmdach, AProfileWithoutPitchGivesTheSideItsEavesFromThePurlin)
{
    Seite& seite = *m_pHausGrund->GetDachflaechenTyp(2);
    const double a = seite.GetNeigung();
    const double dAbstand = seite.m_PfetteAbstand.m_Value;
    const double dTraufe = seite.m_Traufhoehe.m_Value;
    seite.ProfilUebernehmen(Seite::kProfilHin);
    CProfilflaechenDialogTyp& profil = *seite.GetProfilflaeche();
    // As the profile dialog leaves them: emptied.
    const auto leer = [](auto& wert)
    {
        wert.m_Value = 0.0;
        wert.m_Status = CBasisWert::kUnset;
    };
    leer(profil.m_Neigung);
    leer(profil.m_Traufhoehe);
    leer(profil.m_Ueberstand);
    profil.m_PfetteHoehe = Eingegeben(kHoehe);
    profil.m_PfetteAbstand = Eingegeben(dAbstand);
    profil.m_Obholz = Eingegeben(kObholz);
    seite.ProfilUebernehmen(Seite::kProfilZurueck);
    EXPECT_DOUBLE_EQ(seite.GetNeigung(), a) << "the side's own pitch";
    EXPECT_NEAR(seite.m_Ueberstand, 0.0, 1e-12);
    EXPECT_NEAR(seite.m_Traufhoehe, kHoehe + kObholz / std::cos(a) - dAbstand * std::tan(a), 1e-9);
    EXPECT_NEAR(seite.m_Traufhoehe, dTraufe, 1e-9) << "as the other sides'";

    seite.SetDachflaechenGeaendert(TRUE);
    m_pHausGrund->m_bDachBerechnen = TRUE;
    ASSERT_TRUE(m_pHausGrund->BerechneDach());
    seite.LiesPfettenwerte();
    EXPECT_NEAR(seite.m_PfetteHoehe, kHoehe, 1e-9);
    EXPECT_NEAR(seite.m_PfetteAbstand, dAbstand, 1e-9) << "the purlin placed at the entered distance";
}

} // namespace
} // namespace pfetten_walmdach_test
