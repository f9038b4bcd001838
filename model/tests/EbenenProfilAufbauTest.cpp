/*
 * Checks how the stack of planes for one roof side is built from a profile curve and a wall plane.
 * The fixture holds the curve, the owners and the Ausmittlung. A test fills the curve, constructs
 * a CEbenenProfil from it, hands that over with NimmProfil and compares its kind and start
 * heights. The cases of a loop share the fixture, so the curve is emptied or its base set anew
 * before each construction, and Reset clears the Ausmittlung after it.
 */
#include "model/roof/3DProfil.h"
#include "model/roof/AMException.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A side along +x at the origin: the roof rises towards +y, the wall faces -y.
struct EbenenProfilAufbauTest : ::testing::Test
{
    CParameter bericht;
    // Makes bericht the installed CParameter, through which the static SetFehler and the warning
    // codes reach it. It is declared after bericht so that it is destroyed first.
    CScopedInstall<CParameter> installiert{&bericht};
    CAusmittlung ausmittlung{nullptr, FALSE, FALSE};
    CRefPointer<CKennungsObject> wand{new CKennungsObject};
    CRefPointer<CKennungsObject> dach{new CKennungsObject};
    C3DProfil profil{wand, nullptr, nullptr};

    // The wall plane at y = -dAussen, the overhang measured outward.
    CRefPointer<CMittlungsEbene> Wand(double dAussen)
    {
        // The normal looks along -y, so a negative dAussen puts the wall inside the roof: -3 gives
        // a plane at y = 3.
        return new CMittlungsEbene(CPunkt(0, -1, 0), CPunkt(0, -dAussen, 0), wand, 0);
    }
    // Appends points to the shared curve; x is the way inward from the side and y the rise. A
    // failed ASSERT leaves only this helper, and the test itself goes on.
    void Kurve(const std::vector<CPunkt>& punkte)
    {
        for (const CPunkt& p : punkte)
            ASSERT_EQ(profil.GetKurve()->AddPunkt(p.x, p.y, dach), 1);
    }
    // The start heights of the stack from the lowest plane up.
    static std::vector<double> StartHoehen(const CEbenenProfil& ebenen)
    {
        std::vector<double> hoehen;
        // The oldest plane is the lowest, and GetVorheriges leads upward from it.
        for (const CEbenenKnoten* p = ebenen.GetAeltestes(); p; p = p->GetVorheriges())
            hoehen.push_back(p->GetStartHoehe());
        return hoehen;
    }
    static void ErwarteHoehen(const CEbenenProfil& ebenen, const std::vector<double>& erwartet)
    {
        const std::vector<double> hoehen = StartHoehen(ebenen);
        // Equal sizes are asserted first, since the loop indexes both vectors by the same i.
        ASSERT_EQ(hoehen.size(), erwartet.size());
        for (size_t i = 0; i < hoehen.size(); ++i)
            EXPECT_NEAR(hoehen[i], erwartet[i], 1e-9) << "plane " << i;
    }
};

TEST_F(EbenenProfilAufbauTest, RoofPlanesStartWhereTheWallMeetsTheCurve)
{
    // The curve 2,2 then 4,3 rises by 1 and then by 0.5 per unit. An overhang of 0.5 follows the
    // first slope down to -0.5, while the second still starts at the corner's height 2. A wall at
    // y = 3 meets the second slope at 2 + 0.5 = 2.5, so the first drops out. The leading
    // kHoeheUnten is the wall's own start.
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> kurve;
        double dAussen;
        std::vector<double> hoehen;
    } faelle[] = {
        {"eaves over an overhang of 0.5", {{2, 2}}, 0.5, {kHoeheUnten, -0.5}},
        {"without overhang the first slope starts at the eaves", {{2, 2}, {4, 3}}, 0.0, {kHoeheUnten, 0.0, 2.0}},
        {"an overhang moves only the first plane's start", {{2, 2}, {4, 3}}, 0.5, {kHoeheUnten, -0.5, 2.0}},
        {"a wall inside meets the top plane", {{2, 2}, {4, 3}}, -3.0, {kHoeheUnten, 2.5}},
        {"a wall at a corner starts the roof with the plane above", {{2, 2}, {4, 3}, {6, 3.5}}, -4.0, {kHoeheUnten, 3.0}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        profil.GetKurve()->Leeren(nullptr);
        Kurve(fall.kurve);
        auto* pProfil = new CEbenenProfil(ausmittlung, profil, Wand(fall.dAussen), fall.dAussen, FALSE);
        // From here the test keeps only a plain pointer, which it no longer uses once Reset has
        // run.
        ausmittlung.NimmProfil(pProfil);
        EXPECT_EQ(pProfil->GetArt(), CEbenenProfil::Traufe);
        ErwarteHoehen(*pProfil, fall.hoehen);
        // The wall keeps the overhang as its offset; the roof planes face out and up.
        EXPECT_NEAR(pProfil->GetAeltestes()->GetVersatz(), fall.dAussen, 1e-12);
        const CPunkt& n = pProfil->GetAeltestes()->GetVorheriges()->GetNormale();
        EXPECT_LT(n.y, 0.0);
        EXPECT_GT(n.z, 0.0);
        // The roof plane belongs to the object given to AddPunkt with the curve point, not to the
        // wall's owner.
        EXPECT_EQ(pProfil->GetAeltestes()->GetVorheriges()->GetEbene()->GetBesitzer(), static_cast<CKennungsObject*>(dach));
        ausmittlung.Reset(nullptr);
    }
}

// The base point lifts and shifts the whole curve. With the base at 3, 0, 1 and a slope of 1, the
// point 7, 2, 3 lies 2 further in and 2 higher and so must be on the plane; its x does not matter,
// as the plane runs level along x.
TEST_F(EbenenProfilAufbauTest, FirstSlopeGoesThroughTheEavesPoint)
{
    Kurve({{2, 2}});
    CPunkt basis(3, 0, 1);
    profil.SetLage(&basis, nullptr);
    auto* pProfil = new CEbenenProfil(ausmittlung, profil, new CMittlungsEbene(CPunkt(0, -1, 0), basis, wand, 0), 0.0, FALSE);
    ausmittlung.NimmProfil(pProfil);
    const CMittlungsEbene& dachEbene = *pProfil->GetAeltestes()->GetVorheriges()->GetEbene();
    EXPECT_NEAR(dachEbene.Abstand(basis), 0.0, 1e-12);
    EXPECT_NEAR(dachEbene.Abstand(CPunkt(7, 2, 3)), 0.0, 1e-12);
    EXPECT_NEAR(pProfil->GetAeltestes()->GetVorheriges()->GetStartHoehe(), 1.0, 1e-12);
}

TEST_F(EbenenProfilAufbauTest, WallOnAVerticalTopIsAGableOrAnError)
{
    // A step out and a rise: the wall line at x = 1 holds the top edge, nothing is above it.
    Kurve({{1, 0}, {1, 1}});
    // The wall's position and the overhang are separate arguments. The wall stands at y = 1 both
    // times, and only the overhang, 0.0 here and -1.0 below, decides between a gable and an error.
    auto* pGiebel = new CEbenenProfil(ausmittlung, profil, Wand(-1.0), 0.0, FALSE);
    ausmittlung.NimmProfil(pGiebel);
    EXPECT_EQ(pGiebel->GetArt(), CEbenenProfil::Giebel);
    ErwarteHoehen(*pGiebel, {kHoeheUnten});
    // With an overhang the side gives no roof: error 592 for the wall, and nothing is left.
    EXPECT_TRUE(Throws<CAMException>([&] { new CEbenenProfil(ausmittlung, profil, Wand(-1.0), -1.0, FALSE); }));
    EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::FalschesProfil);
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), static_cast<CKennungsObject*>(wand));
    // The constructor throws before anything could be handed over, so the count is still that of
    // the gable taken above.
    EXPECT_EQ(ausmittlung.GetProfilAnzahl(), 1);
}

// With TRUE as the last argument the profile becomes Frei, and its first roof plane starts at
// kHoeheUnten like the wall, not at the height where the two meet. A level step or an upright rise
// at the start of the curve gives no plane: 1,0 then 3,2 yields the wall and one slope, so two
// planes.
TEST_F(EbenenProfilAufbauTest, OwnFirstPlaneTakesTheCurveFromItsFirstSlope)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> kurve;
        int nFehler;
        size_t nEbenen;
    } faelle[] = {
        {"a slope", {{2, 2}, {4, 3}}, 0, 3},
        {"a step first", {{1, 0}, {3, 2}}, 0, 2},
        {"a step and a rise first, warned about", {{1, 0}, {1, 1}, {3, 3}}, CAusmittlung::WarnungStufenbeginn, 2},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // Clears the code in the installed report, so that each case sees only what its own
        // construction reported.
        CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
        profil.GetKurve()->Leeren(nullptr);
        Kurve(fall.kurve);
        auto* pProfil = new CEbenenProfil(ausmittlung, profil, Wand(0.0), 0.0, TRUE);
        ausmittlung.NimmProfil(pProfil);
        EXPECT_EQ(pProfil->GetArt(), CEbenenProfil::Frei);
        EXPECT_EQ(bericht.GetFehlerCode(), fall.nFehler);
        const std::vector<double> hoehen = StartHoehen(*pProfil);
        ASSERT_EQ(hoehen.size(), fall.nEbenen);
        EXPECT_EQ(hoehen[0], kHoeheUnten);
        EXPECT_EQ(hoehen[1], kHoeheUnten);
        ausmittlung.Reset(nullptr);
    }
    // A step and a rise with nothing above: too few edges.
    profil.GetKurve()->Leeren(nullptr);
    Kurve({{1, 0}, {1, 1}});
    EXPECT_TRUE(Throws<CAMException>([&] { new CEbenenProfil(ausmittlung, profil, Wand(0.0), 0.0, TRUE); }));
    EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::FalschesProfil);
}

// An insert is built without a wall plane. With its base at height 2 the stack holds a plane from
// 0 and one from 2; with the base at 0 the single plane starting there is enough.
TEST_F(EbenenProfilAufbauTest, InsertStartsAtItsHeight)
{
    Kurve({{2, 2}});
    const struct
    {
        double dBasis;
        std::vector<double> hoehen;
    } faelle[] = {{0.0, {0.0}}, {2.0, {0.0, 2.0}}};
    for (const auto& fall : faelle)
    {
        CPunkt basis(0, 0, fall.dBasis);
        profil.SetLage(&basis, nullptr);
        auto* pEinsatz = new CEbenenProfil(ausmittlung, profil, 1.5);
        ausmittlung.NimmProfil(pEinsatz);
        EXPECT_EQ(pEinsatz->GetArt(), CEbenenProfil::Einsatz);
        EXPECT_EQ(pEinsatz->GetWartenderVersatz(), 1.5);
        ErwarteHoehen(*pEinsatz, fall.hoehen);
        // The 1.5 is only pending after construction: GetWartenderVersatz returns it, while the
        // effective offset is still 0.
        EXPECT_EQ(pEinsatz->GetVersatz(), 0.0);
        ausmittlung.Reset(nullptr);
    }
}
} // namespace
