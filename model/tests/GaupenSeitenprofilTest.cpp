// What a dormer hands the roof intersection for its sides: the profiles of its front and cheeks by
// kind, the upright gables where a side gets none, and its back along the main roof.
#include "model/openings/Gaupe.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/roof/3DProfil.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gaupen_seitenprofil_test
{
namespace
{
// Puts a dormer on side 1 of the test house and checks what it returns for its front (1), cheeks
// (4 and 2) and back (3). BaueSeitenprofil builds a sloping profile; for a ridge front and for
// shed cheeks it returns FALSE, and GetErsatzGiebel gives the upright gable's point, angle and
// overhang. The back comes from BaueAbschlussprofil. Expected points are written in roof-plane
// coordinates and carried into the building by M. Within a test the dormer is changed step by
// step, so later checks rest on values set further up.
constexpr double kGrad = kPi / 180.0;

// A dormer 1.6 m wide, 1 m along the eaves and 1 m up the 30° roof plane of side 1 (eaves height
// 2.5), 1.5 m deep in plan.
class GaupenSeitenprofil : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        haus[1].m_Neigung = Winkel(30 * kGrad);
        haus[1].m_Traufhoehe = Double(2.5);
        // Comes after the pitch and eaves height so that the chain is updated with both new
        // values.
        haus[1].AktualisiereKette();
        gaupe.m_Abstand = Double(1.0);
        gaupe.m_Versatz = Double(1.0);
        gaupe.m_Breite = Double(1.6);
        // Equal to the front width, so the cheeks run parallel until a test narrows the top.
        gaupe.m_Breite2 = Double(1.6);
        gaupe.m_dPlanTiefe = 1.5;
        gaupe.m_Hoehe = Double(3.0);
        gaupe.m_Neigung = Winkel(40 * kGrad);
        // Index 0 is the front's overhang, 1 the left cheek's (side 4), 2 the right cheek's (side
        // 2); at zero, a test sees just the overhangs it sets.
        for (Double& u : gaupe.m_SeitenMass)
            u = Double(0.0);
    }
    // A point of the roof plane's frame in the building: along the eaves from corner C, up the
    // roof square to them, and up.
    CPunkt M(double x, double y, double z)
    {
        const double a = Alpha();
        CPunkt p = haus[1].GetC() + x * CPunkt(std::cos(a), std::sin(a), 0) +
                   y * CPunkt(-std::sin(a), std::cos(a), 0);
        // Overwrites the height taken from corner C, so z is an absolute building height, not a
        // height above the eaves.
        p.z = z;
        return p;
    }
    double Alpha() { return haus[1].GetAbsolutenWinkel(); }
    static double Richtung(const C3DProfil& profil) { return profil.GetRichtung().GetWinkelXY(); }
    static void ErwarteWinkel(double dIst, double dSoll, const char* pszWas)
    {
        // The remainder folds the difference into -π to π, so angles a full turn apart agree: -90°
        // against 270° gives 0.
        EXPECT_NEAR(std::remainder(dIst - dSoll, 2 * kPi), 0.0, 1e-9) << pszWas;
    }
};

// The end of a profile's first segment (the overhang's ledge) and the slope of its last edge.
CPunkt ZweiterPunkt(const C3DProfil& profil)
{
    // Given in the profile's own coordinates, where negative x runs outwards from the wall and
    // positive x inwards.
    return *profil.GetKurve()->GetPunkt(3);
}
double LetzteNeigung(const C3DProfil& profil)
{
    // Reads through the curve pointer, so the profile must have been built; edges count from 1,
    // which makes the count itself the last index.
    const CProfilKurve& kurve = *profil.GetKurve();
    return kurve.GetKante(kurve.GetAnzahlKanten())->GetWinkelXY();
}

TEST_F(GaupenSeitenprofil, ARidgeDormersCheeksStartBelowTheRidgeByHalfTheWidthAndTheirOverhang)
{
    gaupe.m_Art = Int(CGaupe::kGiebel);
    gaupe.m_SeitenMass[1] = Double(0.2);
    // A negative overhang shortens the run down from the ridge: 0.8 - 0.1 = 0.7, so the right foot
    // lies higher than the left, at about 2.413 against 2.161.
    gaupe.m_SeitenMass[2] = Double(-0.1);

    C3DProfil links;
    ASSERT_TRUE(gaupe.BaueSeitenprofil(links, 4));
    EXPECT_NEAR(links.GetBasis().z, 2.1609, 5e-5) << "3.0 - tan 40° (0.8 + 0.2)";
    // The base sits at the cheek's back end, y = 1.0 + 1.5 = 2.5. Its height was checked above, so
    // both points are flattened to z = 0.
    EXPECT_TRUE(PunktNahe(CPunkt(links.GetBasis().x, links.GetBasis().y, 0), M(1.0, 2.5, 0)));
    ErwarteWinkel(Richtung(links), Alpha() - kPi / 2, "the left cheek faces along the eaves");
    EXPECT_TRUE(PunktNahe(ZweiterPunkt(links), CPunkt(-0.2, 0, 0))) << "its overhang runs outwards";
    EXPECT_NEAR(LetzteNeigung(links), 40 * kGrad, 1e-12);
    // The edge carries the dormer's side object as its mark, which ties the roof face back to side
    // 4.
    EXPECT_EQ(links.GetKurve()->GetKante(2)->GetKennung(), gaupe.GetHausseite(4));

    C3DProfil rechts;
    ASSERT_TRUE(gaupe.BaueSeitenprofil(rechts, 2));
    EXPECT_NEAR(rechts.GetBasis().z, 3.0 - std::tan(40 * kGrad) * 0.7, 1e-12);
    EXPECT_TRUE(PunktNahe(CPunkt(rechts.GetBasis().x, rechts.GetBasis().y, 0), M(2.6, 2.5, 0)));
    ErwarteWinkel(Richtung(rechts), Alpha() + kPi / 2, "the right cheek faces against the eaves");
    EXPECT_TRUE(PunktNahe(ZweiterPunkt(rechts), CPunkt(0.1, 0, 0))) << "a negative overhang runs inwards";

    // The ridge dormer's front is its gable, with the front overhang.
    gaupe.m_SeitenMass[0] = Double(0.3);
    C3DProfil front;
    EXPECT_FALSE(gaupe.BaueSeitenprofil(front, 1));
    const std::optional<CGaupe::SGiebel> giebel = gaupe.GetErsatzGiebel(1);
    ASSERT_TRUE(giebel);
    EXPECT_TRUE(PunktNahe(giebel->punkt, M(1.0, 1.0, 0)));
    ErwarteWinkel(giebel->dWinkel, Alpha(), "along the eaves");
    EXPECT_DOUBLE_EQ(giebel->dUeberstand, 0.3);
}

TEST_F(GaupenSeitenprofil, AHippedFrontRisesFromTheHipHeightUnlessItsPitchIsFlatOrUpright)
{
    gaupe.m_Art = Int(CGaupe::kWalm);
    gaupe.m_SeitenMass[0] = Double(0.3);
    gaupe.m_WalmFussHoehe = Double(2.4);
    // Both limits of the pitch are covered: at 0° and 90° no hip profile is built, and only 50°
    // gives one.
    for (const auto& [dGrad, bProfil] :
         {std::pair{50.0, true}, std::pair{90.0, false}, std::pair{0.0, false}})
    {
        gaupe.m_Walmwinkel = Winkel(dGrad * kGrad);
        C3DProfil front;
        EXPECT_EQ(gaupe.BaueSeitenprofil(front, 1), bProfil ? TRUE : FALSE) << dGrad;
        // Without a profile there is no curve to read, so the geometry checks below are skipped.
        if (!bProfil)
            continue;
        EXPECT_TRUE(PunktNahe(front.GetBasis(), M(1.0, 1.0, 2.4)));
        ErwarteWinkel(Richtung(front), Alpha(), "the front faces along the eaves");
        EXPECT_TRUE(PunktNahe(ZweiterPunkt(front), CPunkt(-0.3, 0, 0)));
        EXPECT_NEAR(LetzteNeigung(front), 50 * kGrad, 1e-12);
    }
}

TEST_F(GaupenSeitenprofil, AShedDormersFrontRisesFromItsBaseHeightAndItsCheeksAreGables)
{
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    gaupe.m_Neigung = Winkel(15 * kGrad);
    gaupe.m_dBasishoehe = 2.2;
    gaupe.m_SeitenMass[0] = Double(0.25);
    C3DProfil front;
    ASSERT_TRUE(gaupe.BaueSeitenprofil(front, 1));
    EXPECT_TRUE(PunktNahe(front.GetBasis(), M(1.0, 1.0, 2.2)));
    EXPECT_TRUE(PunktNahe(ZweiterPunkt(front), CPunkt(-0.25, 0, 0)));
    EXPECT_NEAR(LetzteNeigung(front), 15 * kGrad, 1e-12);

    // The cheeks stand where the top width ends at the back: 1.6 at the front, 1.0 at the back,
    // 2 m deep.
    gaupe.m_Breite2 = Double(1.0);
    // The splay depends on this status as well as on the width: only an entered top width turns
    // the cheeks, as the switch to kSet below shows.
    gaupe.m_Breite2.m_Status = CBasisWert::kEntered;
    gaupe.m_dPlanTiefe = 2.0;
    gaupe.m_SeitenMass[1] = Double(0.1);
    gaupe.m_SeitenMass[2] = Double(0.15);
    for (const int nSeite : {4, 2})
    {
        C3DProfil wange;
        EXPECT_FALSE(gaupe.BaueSeitenprofil(wange, nSeite)) << "kind 0 never gets wing profiles";
    }
    // Each cheek moves in by (1.6 - 1.0) / 2 = 0.3 over a depth of 2.0, hence the slope 0.15.
    const double dSpreizung = std::atan(0.15);
    EXPECT_NEAR(dSpreizung, 8.531 * kGrad, 1e-4);
    const std::optional<CGaupe::SGiebel> links = gaupe.GetErsatzGiebel(4), rechts = gaupe.GetErsatzGiebel(2);
    ASSERT_TRUE(links && rechts);
    // The back corner: x = 1.0 + 0.3, y = 1.0 + 2.0; on the right x = 2.6 - 0.3 = 2.3.
    EXPECT_TRUE(PunktNahe(links->punkt, M(1.3, 3.0, 0)));
    EXPECT_TRUE(PunktNahe(rechts->punkt, M(2.3, 3.0, 0)));
    // The cheeks turn by the same angle in opposite senses, so the sign of the splay differs
    // between left and right.
    ErwarteWinkel(links->dWinkel, Alpha() - kPi / 2 - dSpreizung, "turned in by the splay");
    ErwarteWinkel(rechts->dWinkel, Alpha() + kPi / 2 + dSpreizung, "turned in by the splay");
    EXPECT_DOUBLE_EQ(links->dUeberstand, 0.1);
    EXPECT_DOUBLE_EQ(rechts->dUeberstand, 0.15);

    // A top width the program worked out turns nothing.
    gaupe.m_Breite2.m_Status = CBasisWert::kSet;
    ErwarteWinkel(gaupe.GetErsatzGiebel(4)->dWinkel, Alpha() - kPi / 2, "square to the eaves");
    ErwarteWinkel(gaupe.GetErsatzGiebel(2)->dWinkel, Alpha() + kPi / 2, "square to the eaves");
    // A dormer without depth has no splay.
    gaupe.m_Breite2.m_Status = CBasisWert::kEntered;
    gaupe.m_dPlanTiefe = 0.0;
    // A width difference of 0.6 over no depth would otherwise mean a division by zero; the result
    // is defined as 0.
    EXPECT_DOUBLE_EQ(gaupe.GetGiebelSpreizung(), 0.0);
}

TEST_F(GaupenSeitenprofil, ATrapezoidDormersWingsSlopeFromFeetOutsideItsWidth)
{
    gaupe.m_Art = Int(CGaupe::kTrapez);
    gaupe.m_Breite2 = Double(1.0);
    gaupe.m_dPlanTiefe = 2.0;
    gaupe.m_dBasishoehe = 2.9;
    gaupe.m_SeitenMass[0] = Double(0.2);
    C3DProfil wange;
    // m_TrapezLaenge has not been set yet, and without it the narrower top alone makes no sloping
    // wing.
    EXPECT_FALSE(gaupe.BaueSeitenprofil(wange, 4)) << "no wing measure: an upright cheek";

    gaupe.m_TrapezLaenge = Double(0.4);
    CEbene links, rechts;
    ASSERT_TRUE(gaupe.GetFluegelEbenen(links, rechts));
    // The left foot lies F + l1 = 0.4 + (0.3 + 0.4) 0.2 / 2 outside the dormer's start, on the
    // main roof at the front overhang's end.
    const double x = 1.0 - 0.4 - 0.07, y = 0.8, z = 2.5 + 0.8 * std::tan(30 * kGrad);
    for (int nSeite : {4, 2})
    {
        C3DProfil profil;
        ASSERT_TRUE(gaupe.BaueSeitenprofil(profil, nSeite)) << nSeite;
        const CEbene& ebene = nSeite == 4 ? links : rechts;
        const CPunkt fuss = nSeite == 4 ? M(x, y, z) : M(2.6 + 0.47, y, z);
        EXPECT_TRUE(PunktNahe(profil.GetBasis(), fuss)) << nSeite;
        EXPECT_NEAR(ebene.Abstand(fuss), 0.0, 1e-9) << "the wing plane holds the foot";
        // Up the profile's slope from the foot stays in the wing plane.
        const double w = LetzteNeigung(profil), r = Richtung(profil) + kPi / 2;
        const CPunkt oben = fuss + CPunkt(std::cos(w) * std::cos(r), std::cos(w) * std::sin(r), std::sin(w));
        EXPECT_NEAR(ebene.Abstand(oben), 0.0, 1e-9) << nSeite;
        // Foot, slope and this corner together pin the plane down; 3.0 is m_Hoehe, the height of
        // the top.
        EXPECT_NEAR(ebene.Abstand(M(nSeite == 4 ? 1.3 : 2.3, 3.0, 3.0)), 0.0, 1e-9)
            << "and the top's back corner";
    }
    gaupe.m_Art = Int(CGaupe::kGiebel);
    EXPECT_FALSE(gaupe.GetFluegelEbenen(links, rechts)) << "a ridge dormer has no wings";
}

TEST_F(GaupenSeitenprofil, TheBackFollowsTheMainRoofUpFromWhereTheDormerMeetsIt)
{
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    gaupe.m_SeitenMass[0] = Double(0.2);
    // Fills m_Anschlusspunkt, whose height the profile's base is compared with below.
    gaupe.BerechneAnschluss();
    // Front distance 1.0 plus plan depth 1.5; the main roof there is 2.5 + 2.5 tan 30°, about
    // 3.943 high.
    const double yFuss = 2.5;
    EXPECT_NEAR(gaupe.m_Anschlusspunkt.y, yFuss, 1e-12);
    EXPECT_NEAR(gaupe.m_Anschlusspunkt.z, 2.5 + yFuss * std::tan(30 * kGrad), 1e-9);

    C3DProfil ruecken;
    ASSERT_TRUE(gaupe.BaueAbschlussprofil(ruecken));
    ErwarteWinkel(Richtung(ruecken), Alpha() + kPi, "facing back into the dormer");
    EXPECT_TRUE(PunktNahe(ruecken.GetBasis(), M(1.0, yFuss, gaupe.m_Anschlusspunkt.z)));
    CEbene hauptdach;
    haus[1].GetEbene(hauptdach);
    const CProfilKurve& kurve = *ruecken.GetKurve();
    const CAffineAbbildung abbildung = ruecken.GetAbbildung();
    for (int i = 2; i <= kurve.GetAnzahlKanten(); ++i)
    {
        EXPECT_EQ(kurve.GetKante(i)->GetKennung(), gaupe.GetHausseite(3)) << i;
        const double w = kurve.GetKante(i)->GetWinkelXY();
        // A point one unit along the edge from its start, mapped into the building; it shows that
        // the edge's slope, not merely its start, follows the main roof.
        const CPunkt p = abbildung.GetBild(*kurve.GetPunkt(i) + CPunkt(std::cos(w), std::sin(w), 0));
        EXPECT_NEAR(hauptdach.Abstand(p), 0.0, 1e-9) << "in the main roof, edge " << i;
        // The difference of the two M points is the plan direction up the roof, with corner C
        // cancelled out; its z is 0, so height does not affect the sign.
        EXPECT_GT((p - M(0, yFuss, 0)).Skalarprodukt(M(0, 1, 0) - M(0, 0, 0)), 0.0) << "up from the foot";
    }
}
} // namespace
} // namespace gaupen_seitenprofil_test
