// A division's positions against the walls under its plane: the storey the walls come from, the
// rafters outside and inside the house sides square to the axis that lie under the plane, and the
// rafters beside the inner walls, each by its switch and distance of the settings.
#include "model/computation/TeilungWaende.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/InnenWand.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TeilungTestHilfen.h"

#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace teilung_waende_test
{
namespace
{
constexpr double kRecht = kPi / 2;
constexpr double kDicke = 0.3;

// Stands in for the carrier plane services and reports the storey a test puts in m_pGeschoss, null
// until then.
struct FAktuellesGeschoss : CTraegerFlaechenDienste
{
    CGeschoss* GetAktuellesGeschoss() const override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

class TeilungWaendeTest : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_Umgebung.m_pProjekt = m_pProjekt;
        m_Einstellungen.ReadProfile();
        m_pTeilung = new CTeilung(TRUE);
        // The pattern's width of 0.1 is where the half width of 0.05 in the expected values of
        // both rafter tests comes from.
        m_pTeilung->SetMuster(MusterDerBreite(0.1));
    }

    // A storey of the project with an 8 by 8 ground plan of walls 0.3 thick.
    CGeschoss* Geschoss(const char* pszName, double dUntereHoehe)
    {
        CGeschoss* pGeschoss = m_pProjekt->NeuesGeschoss(pszName, dUntereHoehe, 0.2, 2.5, 2.5);
        // Four sides of 8.0, each with a right angle, close to a square.
        NeuerHausGrund(*pGeschoss, std::vector<std::pair<double, double>>(4, {8.0, kRecht}), kDicke);
        return pGeschoss;
    }

    // The set of a level roof plane at height 5 over [x0, x1] × [-1, 9], the division's axis along x.
    CGesbeFla_Decke& Dach(double x0, double x1)
    {
        CRefPointer<CTraegerFlaeche> pDach = TraegerRechteck(x0, x1, -1, 9, CPunkt(0, 0, 5));
        pDach->SetArt(0, CTraegerFlaeche::kArtDach);
        m_pTeilung->SetTraegerFlaeche(pDach);
        // With the origin at zero and the direction along +x, a position's value on the axis
        // equals its x coordinate, so the expected values can be written in x.
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        // The set is a member that is refilled on each call, so it holds just the new plane, and a
        // reference from an earlier call shows the new content too.
        m_Set.RemoveAll();
        m_Set.Add(pDach);
        return m_Set;
    }

    // The smallest and largest x of the outline of the storey's ground plan: its outer faces
    // across the axis.
    static std::pair<double, double> Aussenseiten(const CGeschoss& geschoss)
    {
        const std::vector<CPunkt> umriss = Umriss(*geschoss.GetHausGrund(1));
        // The outline must not be empty, because both iterators are dereferenced. The values are
        // copied into the returned pair before the local outline goes.
        const auto [min, max] = std::minmax_element(
            umriss.begin(), umriss.end(), [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
        return {min->x, max->x};
    }

    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }

    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    SettingsFixture m_Fixture;
    CGlobalSettings& m_Einstellungen = m_Fixture.m_Settings;
    // Must stay below m_Fixture and m_Einstellungen: members are initialised in the order of
    // declaration, and this one takes the address of the settings. Destruction runs in reverse, so
    // it also ends before they do.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen};
    CRefPointer<CTeilung> m_pTeilung;
    CGesbeFla_Decke m_Set;
};

TEST_F(TeilungWaendeTest, WallsComeFromTheCurrentStoreyElseTheHighestLowerWallHeight)
{
    CRefObjectArray<CWand> seiten;
    CRefObjectArray<CWand> innen;
    SammleWaende(seiten, innen);
    EXPECT_EQ(seiten.GetSize(), 0) << "no storey";

    CGeschoss* pUnten = Geschoss("EG", 0.0);
    CGeschoss* pOben = Geschoss("OG", 2.8);
    // Same height as "OG" but created after it, which makes the tie that the first expectation
    // below decides.
    CGeschoss* pGleich = Geschoss("DG", 2.8);
    // Only the lowest storey gets an inner wall, so the number of inner walls, 1 or 0, also tells
    // which storey was gathered.
    pUnten->GetHausseite(1)->AddInnenWand(CRefPointer<CInnenWand>(
        new CInnenWand(0.2, 2.0, kRecht, pUnten->GetHausseite(1), 1, 0, 1.5, 0.0, FALSE)));
    // Gathers into fresh arrays on each call, so the counts of two calls can't add up.
    const auto gesammelt = [&]
    {
        CRefObjectArray<CWand> s;
        CRefObjectArray<CWand> i;
        SammleWaende(s, i);
        EXPECT_EQ(s.GetSize(), 4);
        // EXPECT_EQ does not stop the test, so an empty array has to be caught here before its
        // first element is read; indices start at 1.
        return std::pair{s.GetSize() ? s.GetAt(1)->GetHausGrund()->GetGeschoss() : nullptr, i.GetSize()};
    };
    // The extra parentheses keep the macro from splitting its arguments at the comma of the
    // template list.
    EXPECT_EQ(gesammelt(), (std::pair<CGeschoss*, INT_PTR>{pOben, 0})) << "the first of the highest";
    EXPECT_NE(pGleich, pOben);
    FAktuellesGeschoss aktuell;
    // The lowest storey is chosen on purpose: by height alone it would lose to the other two.
    aktuell.m_pGeschoss = pUnten;
    const CScopedInstall<CTraegerFlaechenDienste> installiert(&aktuell);
    EXPECT_EQ(gesammelt(), (std::pair<CGeschoss*, INT_PTR>{pUnten, 1}));
}

TEST_F(TeilungWaendeTest, RaftersOutsideAndInsideTheHouseSidesUnderThePlane)
{
    const CGeschoss* pGeschoss = Geschoss("EG", 0.0);
    const auto [xLinks, xRechts] = Aussenseiten(*pGeschoss);
    ASSERT_NEAR(xRechts - xLinks, 8.0, 1e-9);
    m_Einstellungen.m_FSWAND_AWaussen = 0.02;
    m_Einstellungen.m_FSWAND_AWinnen = 0.03;
    const double h = 0.05;
    struct Fall
    {
        const char* pszWas;
        bool bAussen;
        bool bInnen;
        // Measured from the left outer face, not from zero: 9 reaches one past the right face at
        // 8, while 4 stops between the two walls.
        double x1; // the plane's end
        std::vector<double> werte;
    };
    // With the left outer face at 0, the outside rafters lie at -0.05 - 0.02 = -0.07 and 8.07, the
    // inside ones at 0.3 + 0.05 + 0.03 = 0.38 and 7.62. A plane ending at 4 keeps -0.07 and 0.38.
    const Fall faelle[] = {
        {"both switches off", false, false, 9, {}},
        {"outside", true, false, 9, {xLinks - h - 0.02, xRechts + h + 0.02}},
        {"inside", false, true, 9, {xLinks + kDicke + h + 0.03, xRechts - kDicke - h - 0.03}},
        {"both",
         true,
         true,
         9,
         {xLinks - h - 0.02, xLinks + kDicke + h + 0.03, xRechts - kDicke - h - 0.03, xRechts + h + 0.02}},
        {"only the walls under the plane", true, true, 4, {xLinks - h - 0.02, xLinks + kDicke + h + 0.03}},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        // Both switches are written in every pass, since the settings outlive the single case.
        m_Einstellungen.SetFSWANDFlag(CDachEinstellungen::kFSWAND_AWaussen_einbauen, fall.bAussen);
        m_Einstellungen.SetFSWANDFlag(CDachEinstellungen::kFSWAND_AWinnen_einbauen, fall.bInnen);
        m_pTeilung->SetzeAussenwandPositionen(Dach(xLinks - 1, xLinks + fall.x1));
        ErwarteWerte(Werte(), fall.werte);
        for (POSITION pos = m_pTeilung->GetPositionen().GetHeadPosition(); pos;)
            EXPECT_NE(m_pTeilung->GetPositionen().GetNext(pos)->GetTeilungsPunkt(), nullptr) << fall.pszWas;
    }
    // A dormer roof plane (kind 3) gets none.
    m_pTeilung->GetPositionen().LoescheAlle();
    // Both switches are still on from the last case, so an empty result can only come from the
    // plane's kind. The kind is set after Dach, which makes a plain roof plane.
    CGesbeFla_Decke& set = Dach(xLinks - 1, xLinks + 9);
    m_pTeilung->GetTraegerFlaeche()->SetArt(0, CTraegerFlaeche::kArtDachArt3);
    m_pTeilung->SetzeAussenwandPositionen(set);
    EXPECT_TRUE(Werte().empty());
}

TEST_F(TeilungWaendeTest, RaftersLeftAndRightOfTheInnerWalls)
{
    CGeschoss* pGeschoss = Geschoss("EG", 0.0);
    CWand* pSeite = pGeschoss->GetHausseite(1);
    CRefPointer<CInnenWand> pInnen(new CInnenWand(0.2, 2.0, kRecht, pSeite, 1, 0, 1.5, 0.0, FALSE));
    pSeite->AddInnenWand(pInnen);
    // The inner wall stands square to the first side; the axis runs along that side.
    const CPunkt richtung = pSeite->GetRichtung();
    m_Einstellungen.m_FSWAND_IWlinks = 0.04;
    m_Einstellungen.m_FSWAND_IWrechts = 0.06;
    CGesbeFla_Decke& set = Dach(-10, 10);
    // Has to follow Dach, which sets the direction to +x, and precede the axis positions below,
    // which are measured along it.
    m_pTeilung->SetRichtung(CPunkt(richtung.x, richtung.y, 0.0, FALSE, FALSE));
    // Which of the two corners comes first depends on the direction of the side, so a is taken as
    // the lower face and b as the upper one.
    const double a =
        std::min(m_pTeilung->GetAchsposition(pInnen->GetA()), m_pTeilung->GetAchsposition(pInnen->GetC()));
    const double b =
        std::max(m_pTeilung->GetAchsposition(pInnen->GetA()), m_pTeilung->GetAchsposition(pInnen->GetC()));
    ASSERT_NEAR(b - a, 0.2, 1e-9) << "the wall's two faces";
    struct Fall
    {
        bool bLinks;
        bool bRechts;
        std::vector<double> werte;
    };
    // For faces at a = 2.0 and b = 2.2 the rafters would lie at 2.0 - 0.05 - 0.04 = 1.91 and 2.2 +
    // 0.05 + 0.06 = 2.31.
    const Fall faelle[] = {
        {false, false, {}},
        {true, false, {a - 0.05 - 0.04}},
        {false, true, {b + 0.05 + 0.06}},
        {true, true, {a - 0.05 - 0.04, b + 0.05 + 0.06}},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        m_Einstellungen.SetFSWANDFlag(CDachEinstellungen::kFSWAND_IWlinks_einbauen, fall.bLinks);
        m_Einstellungen.SetFSWANDFlag(CDachEinstellungen::kFSWAND_IWrechts_einbauen, fall.bRechts);
        m_pTeilung->SetzeInnenwandPositionen(set);
        ErwarteWerte(Werte(), fall.werte);
    }
    // An axis along the inner wall finds no wall square to it; a dormer roof base plane none at all.
    m_pTeilung->GetPositionen().LoescheAlle();
    // Swapping the coordinates and negating one turns the axis by 90 degrees. Both switches remain
    // on from the last case.
    m_pTeilung->SetRichtung(CPunkt(-richtung.y, richtung.x, 0.0, FALSE, FALSE));
    m_pTeilung->SetzeInnenwandPositionen(set);
    EXPECT_TRUE(Werte().empty());
    // The direction that gave two rafters is restored, so that the kind of the base plane is the
    // only reason left for an empty result.
    m_pTeilung->SetRichtung(CPunkt(richtung.x, richtung.y, 0.0, FALSE, FALSE));
    set.SetBezugsFlaeche(set.GetAt(1));
    set.GetAt(1)->SetArt(0, CTraegerFlaeche::kArtDachArt3);
    m_pTeilung->SetzeInnenwandPositionen(set);
    EXPECT_TRUE(Werte().empty());
}
} // namespace
} // namespace teilung_waende_test
