// The roofs of dormers with a ridge on the first plane of the 10 x 8 hipped roof (45°, eaves at 3):
// the ridge dormer's, the hipped dormer's, the triangular dormer's and the ox-eye dormer's roofs
// are intersected on the main roof, and seen from above they are, against an oracle of their own
// planes, the region above the main roof under the lower of the cheeks' planes (and the hip's),
// with the dormer's back in the main roof's plane under all of it.
#include "model/openings/Gaupe.h"

#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/RechteckhausTest.h"

#include "geometry/Ebene.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace gaupen_first_dach_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

// A dormer's measures in the frame of the main roof's plane, which there is z = 3 + y.
struct SMasse
{
    int nArt;
    double L, P, B, phi, dPfette, U1, U4, U2, psi;
};

// An ox-eye dormer's measures: its left edge along the eaves, its width, the main roof's height at
// its front, the rise of its arc, its pitch and the front's overhang. Its front stands where the
// main roof has the foot's height; its ridge runs from the front's top at the pitch up into the
// main roof, which it meets T behind the front at H.
struct SOchsenauge
{
    double L, B, dFuss, dStich, phi, U1;
    double P() const { return dFuss - 3.0; }
    double T() const { return dStich / (1.0 - std::tan(phi)); }
    double H() const { return dFuss + dStich + std::tan(phi) * T(); }
};

// The dormer's own planes seen from above: the height of the lower of its cheeks' planes (and of
// its hip's) over (x, y), the cheeks rising from their eaves outside the overhangs to the ridge
// over the middle of the width, the hip from its eaves outside the front's overhang.
class CGaupenOrakel
{
public:
    explicit CGaupenOrakel(const SMasse& m) : m_m(m), m_dFirst(m.dPfette + std::tan(m.phi) * m.B / 2) {}

    double First() const { return m_dFirst; }
    // The roof stands between the cheeks' walls, the overhangs left to the eaves; from the hip's
    // wall, or from the front gable moved out by its overhang.
    double Front() const { return m_m.nArt == CGaupe::kWalm ? m_m.P : m_m.P - m_m.U1; }
    double HauptDach(double y) const { return 3.0 + y; }
    // The height of the roof over the point; none outside the dormer's width and front.
    std::optional<double> Hoehe(double x, double y) const
    {
        const double dWange = m_dFirst - std::tan(m_m.phi) * std::fabs(x - (m_m.L + m_m.B / 2));
        if (x < m_m.L || x > m_m.L + m_m.B || y < Front())
            return std::nullopt;
        if (m_m.nArt != CGaupe::kWalm)
            return dWange;
        // The hip rises from the cheeks' eaves height at the front's overhang.
        const double dWalm = m_m.dPfette + std::tan(m_m.psi) * (y - (m_m.P - m_m.U1));
        return std::min(dWange, dWalm);
    }

private:
    SMasse m_m;
    double m_dFirst;
};

// The roof of a triangular or an ox-eye dormer seen from above: the lower of its two sides'
// planes, each through three points, behind its front.
class CSeitenOrakel
{
public:
    CSeitenOrakel(const std::array<CPunkt, 3>& links, const std::array<CPunkt, 3>& rechts, double dFront)
        : m_Links(Ebene(links)), m_Rechts(Ebene(rechts)), m_dFront(dFront)
    {
    }
    double HauptDach(double y) const { return 3.0 + y; }
    std::optional<double> Hoehe(double x, double y) const
    {
        if (y < m_dFront)
            return std::nullopt;
        return std::min(m_Links(x, y), m_Rechts(x, y));
    }

private:
    // The height over (x, y) of the plane through the three points.
    struct SEbene
    {
        double nx, ny, nz, d;
        double operator()(double x, double y) const { return (d - nx * x - ny * y) / nz; }
    };
    static SEbene Ebene(const std::array<CPunkt, 3>& p)
    {
        const double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
        const double vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        return {nx, ny, nz, nx * p[0].x + ny * p[0].y + nz * p[0].z};
    }
    SEbene m_Links, m_Rechts;
    double m_dFront;
};

// Whether seen from above p lies inside the face's outer boundary, and how far from it.
bool ImUmriss(const CFlaeche& flaeche, double x, double y, double& dRand)
{
    CPunkt* pPunkte = nullptr;
    const int n = flaeche.GetKurve(0)->GetPunkte(pPunkte, nullptr);
    const std::unique_ptr<CPunkt[]> punkte(pPunkte);
    bool bInnen = false;
    dRand = 1e9;
    for (int i = 0, j = n - 1; i < n; j = i++)
    {
        const CPunkt &a = punkte[j], &b = punkte[i];
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
            bInnen = !bInnen;
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
        dRand = std::min(dRand, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
    }
    return bInnen;
}

double HoeheInEbene(const CFlaeche& flaeche, double x, double y)
{
    const CEbene& e = *flaeche.GetEbene();
    const CPunkt& n = e.GetNormale();
    return (e.GetD() - n.x * x - n.y * y) / n.z;
}

class GaupenFirstDach : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        m_pHaus = Rechteckhaus(false);
    }
    // A new dormer of the measures on the house's first side, built.
    CGaupe& Gaupe(const SMasse& m)
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(m.nArt);
        Eingeben(gaupe.m_Abstand, m.L);
        Eingeben(gaupe.m_Versatz, m.P);
        Eingeben(gaupe.m_Breite, m.B);
        Eingeben(gaupe.m_Neigung, m.phi);
        Eingeben(gaupe.m_Hoehenversatz, m.dPfette);
        Eingeben(gaupe.m_SeitenMass[0], m.U1);
        Eingeben(gaupe.m_SeitenMass[1], m.U4);
        Eingeben(gaupe.m_SeitenMass[2], m.U2);
        if (m.nArt == CGaupe::kWalm)
        {
            Eingeben(gaupe.m_Walmwinkel, m.psi);
            Eingeben(gaupe.m_WalmFussHoehe, m.dPfette);
        }
        EXPECT_TRUE(gaupe.Neuaufbau(FALSE)) << "the dormer's roof closes";
        return gaupe;
    }
    // A new ox-eye dormer of the measures on the house's first side, built.
    CGaupe& Ochsenauge(const SOchsenauge& m)
    {
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(CGaupe::kOchsenauge);
        for (auto [pWert, d] : {std::pair{&gaupe.m_Abstand, m.L},
                                {&gaupe.m_Breite, m.B},
                                {&gaupe.m_DreieckVersatz, m.dFuss},
                                {&gaupe.m_Stich, m.dStich},
                                {&gaupe.m_SeitenMass[0], m.U1}})
        {
            pWert->m_Value = d;
            pWert->m_Status = CBasisWert::kEntered;
        }
        gaupe.m_Neigung = Winkel(m.phi);
        gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
        EXPECT_TRUE(gaupe.Neuaufbau(FALSE))
            << "the dormer's roof closes: " << GetEinzelDach(&gaupe)->GetFehlerCode();
        return gaupe;
    }
    // Each side is the plane from its corner at the front's foot through the ridge, behind the
    // front moved out by its overhang; the main roof lies under them behind the back's wall.
    static void VergleicheMitOrakel(const CGaupe& gaupe, const SOchsenauge& m)
    {
        ASSERT_EQ(gaupe.m_pDachKoerper->GetAnzahlFlaechen(), 3) << "two sides and the back under them";
        const double yFront = m.P() - m.U1, e = 3.0 + yFront, xFirst = m.L + m.B / 2;
        const CPunkt C(xFirst, yFront, m.dFuss + m.dStich), K(xFirst, m.P() + m.T(), m.H());
        const CSeitenOrakel orakel({CPunkt(m.L, yFront, e), C, K}, {CPunkt(m.L + m.B, yFront, e), C, K},
                                   yFront);
        VergleicheMitOrakel(*gaupe.m_pDachKoerper, orakel, m.L - 0.2, m.L + m.B + 0.2, yFront - 0.2,
                            K.y + 0.2);
    }
    static void VergleicheMitOrakel(const CDachKoerper& koerper, const SMasse& m)
    {
        const CGaupenOrakel orakel(m);
        VergleicheMitOrakel(koerper, orakel, m.L - 0.2, m.L + m.B + 0.2, orakel.Front() - 0.2,
                            orakel.First() - 3.0 + 0.2);
    }
    // Seen from above, over a grid of points in x0..x1, y0..y1 the dormer's roof faces give the
    // oracle's height wherever it stands above the main roof and lie nowhere else, and the dormer's
    // back lies in the main roof's plane under them, facing up as the main roof does. Points within
    // a centimetre of a boundary are left out.
    template <class Orakel>
    static void VergleicheMitOrakel(const CDachKoerper& koerper, const Orakel& orakel, double x0, double x1,
                                    double y0, double y1)
    {
        constexpr int kSchritte = 40;
        constexpr double kAbstand = 0.01;
        for (int i = 0; i <= kSchritte; ++i)
            for (int k = 0; k <= kSchritte; ++k)
            {
                const double x = x0 + (x1 - x0) * i / kSchritte, y = y0 + (y1 - y0) * k / kSchritte;
                const std::optional<double> soll = orakel.Hoehe(x, y);
                const double dUeber = soll ? *soll - orakel.HauptDach(y) : -1.0;
                bool bAmRand = std::fabs(dUeber) < kAbstand;
                std::vector<const CDachFlaeche*> ueber;
                for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
                {
                    const CDachFlaeche& flaeche = *koerper.GetFlaeche(f);
                    double dRand = 0.0;
                    if (ImUmriss(flaeche, x, y, dRand) && std::fabs(flaeche.GetNormale()->z) > 1e-9)
                        ueber.push_back(&flaeche);
                    bAmRand = bAmRand || dRand < kAbstand;
                }
                if (bAmRand)
                    continue;
                int nOben = 0, nHinten = 0;
                for (const CDachFlaeche* pFlaeche : ueber)
                {
                    const double z = HoeheInEbene(*pFlaeche, x, y);
                    EXPECT_GT(pFlaeche->GetNormale()->z, 0.0) << "(" << x << ", " << y << ")";
                    if (CDachKoerper::GetFlaechenRolle(*pFlaeche) == 3)
                    {
                        ++nHinten;
                        EXPECT_NEAR(z, orakel.HauptDach(y), 1e-6) << "(" << x << ", " << y << ")";
                    }
                    else
                    {
                        ++nOben;
                        EXPECT_NEAR(z, soll.value_or(-1.0), 1e-6) << "(" << x << ", " << y << ")";
                    }
                }
                EXPECT_EQ(nOben, dUeber > 0 ? 1 : 0) << "(" << x << ", " << y << ")";
                EXPECT_EQ(nHinten, dUeber > 0 ? 1 : 0) << "(" << x << ", " << y << ")";
            }
    }
    CHausGrund* m_pHaus = nullptr;
};

// The figures: a ridge dormer 1.6 m wide at 40° with the purlin top at 5.0, 3 m along the
// eaves and 1 m up the roof, and the same as a hipped dormer with a 50° hip: the ridge at 5.671
// meets the main roof 2.671 up it, the cheeks' eaves meet it 2 m up it, where the dormer's back
// leans out over its wall as the main roof does.
TEST_F(GaupenFirstDach, ARidgeAndAHippedDormerCloseTheirRoofsOnTheMainRoof)
{
    for (const int nArt : {CGaupe::kGiebel, CGaupe::kWalm})
    {
        SCOPED_TRACE(nArt);
        const SMasse m{nArt, 3.0, 1.0, 1.6, 40 * kGrad, 5.0, 0.0, 0.0, 0.0, 50 * kGrad};
        CGaupe& gaupe = Gaupe(m);
        const double h = 5.0 + 0.8 * std::tan(40 * kGrad);
        EXPECT_NEAR(gaupe.m_Hoehe.m_Value, h, 1e-9);
        EXPECT_NEAR(gaupe.m_dPlanTiefe, h - 3.0 - 1.0, 1e-9) << "the ridge's end on the main roof";
        EXPECT_NEAR(gaupe.m_Anschlusspunkt.y, 2.0, 1e-9) << "where the cheeks' eaves meet the main roof";
        EXPECT_NEAR(gaupe.m_Anschlusspunkt.z, 5.0, 1e-9);
        ASSERT_EQ(gaupe.m_pDachKoerper->GetAnzahlFlaechen(), nArt == CGaupe::kWalm ? 4 : 3);
        VergleicheMitOrakel(*gaupe.m_pDachKoerper, m);
        m_pHaus->GetDachflaechenTyp(1)->LoescheGaupen();
    }
}

// A triangular dormer given its width, pitch and purlin top, which puts its front where the main
// roof reaches it: 1.6 m wide at 40° with its purlin top at 5.0 it stands 2 m up the main roof, its
// cheeks rising from the main roof there to a level ridge at 5.671, which runs into the main roof;
// with a front overhang of 0.2 its eaves lie on the main roof 0.2 m further down, moved out so that
// the cheeks still pass the front's corners. Each cheek is a triangle from its eaves corner to the
// ridge's ends, the main roof under its lower edge.
TEST_F(GaupenFirstDach, ATriangularDormerRisesFromTheMainRoof)
{
    for (const double U1 : {0.0, 0.2})
    {
        SCOPED_TRACE("overhang " + std::to_string(U1));
        CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(CGaupe::kDreieck);
        const double L = 4.5, B = 1.6, dPfette = 5.0, t = std::tan(40 * kGrad);
        for (auto [pWert, d] : {std::pair{&gaupe.m_Abstand, L},
                                {&gaupe.m_Breite, B},
                                {&gaupe.m_DreieckVersatz, dPfette},
                                {&gaupe.m_SeitenMass[0], U1}})
        {
            pWert->m_Value = d;
            pWert->m_Status = CBasisWert::kEntered;
        }
        gaupe.m_Neigung = Winkel(40 * kGrad);
        gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
        ASSERT_TRUE(gaupe.Neuaufbau(FALSE))
            << "the dormer's roof closes: " << GetEinzelDach(&gaupe)->GetFehlerCode();
        // The front where the main roof reaches the purlin top.
        const double P = dPfette - 3.0;
        EXPECT_NEAR(gaupe.m_Versatz.m_Value, P, 1e-9);
        EXPECT_GT(gaupe.m_Anschlusspunkt.y, P) << "the plan has a depth";
        const double e = 3.0 + P - U1, o = U1 / t, x0 = L - B / 2 - o, x1 = L + B / 2 + o;
        const double dFirst = dPfette + t * B / 2;
        EXPECT_NEAR(gaupe.m_Hoehe.m_Value, dFirst, 1e-9);
        ASSERT_EQ(gaupe.m_pDachKoerper->GetAnzahlFlaechen(), 3) << "two cheeks and the back under them";
        const CSeitenOrakel orakel({CPunkt(x0, 0, e), CPunkt(x0, 1, e), CPunkt(L, 0, dFirst)},
                                   {CPunkt(x1, 0, e), CPunkt(x1, 1, e), CPunkt(L, 0, dFirst)}, P - U1);
        VergleicheMitOrakel(*gaupe.m_pDachKoerper, orakel, x0 - 0.2, x1 + 0.2, P - U1 - 0.2,
                            dFirst - 3.0 + 0.2);
        dach.LoescheGaupen();
    }
}

// An ox-eye dormer 1.6 m wide whose front stands where the main roof is 4.0 high, its arc rising
// 0.5 to the top of the front, from where its ridge runs at its pitch into the main roof: at 20°
// it meets it 0.786 m behind the front at 4.786, level it meets it 0.5 behind. Each side rises
// from the main roof from its corner at the front's foot to the ridge's end; with an overhang of
// the front of 0.2 the corners and the ridge's front end lie 0.2 further out, the ridge's end where
// it was. The back's wall lies between the front and the ridge's end.
TEST_F(GaupenFirstDach, AnOxEyeDormerRisesFromTheMainRoofToItsRidge)
{
    for (const auto& [dNeigung, U1] : {std::pair{20.0, 0.0}, {20.0, 0.2}, {0.0, 0.0}, {35.0, 0.1}})
    {
        SCOPED_TRACE("pitch " + std::to_string(dNeigung) + ", overhang " + std::to_string(U1));
        const SOchsenauge m{4.0, 1.6, 4.0, 0.5, dNeigung * kGrad, U1};
        CGaupe& gaupe = Ochsenauge(m);
        EXPECT_NEAR(gaupe.m_Versatz.m_Value, m.P(), 1e-9);
        EXPECT_NEAR(gaupe.m_dPlanTiefe, m.T(), 1e-9);
        EXPECT_NEAR(gaupe.m_Hoehe.m_Value, m.H(), 1e-9);
        EXPECT_GT(gaupe.m_Anschlusspunkt.y, m.P() - U1) << "the plan has a depth";
        EXPECT_LT(gaupe.m_Anschlusspunkt.y, m.P() + m.T());
        VergleicheMitOrakel(gaupe, m);
        m_pHaus->GetDachflaechenTyp(1)->LoescheGaupen();
    }
}

// A main roof whose eaves stand out over its walls by an overhang, lower by as much as keeps its
// planes where they were, carries the same dormer roofs: the dormer's planes, its back in the main
// roof's.
TEST_F(GaupenFirstDach, OnAMainRoofWithAnOverhangTheDormersRoofsCloseAlike)
{
    for (int i = 1; i <= 4; ++i)
    {
        CKonstruktionsDachflaechenDialogTyp& seite = *m_pHaus->GetDachflaechenTyp(i);
        seite.m_Ueberstand = Double(0.25);
        seite.m_Traufhoehe = Double(2.75);
        seite.SetDachflaechenGeaendert(TRUE);
    }
    m_pHaus->m_bDachBerechnen = TRUE;
    ASSERT_TRUE(m_pHaus->BerechneDach());
    GetDachObjekt()->Aktualisieren(FALSE);
    for (const int nArt : {CGaupe::kGiebel, CGaupe::kWalm})
    {
        SCOPED_TRACE(nArt);
        const SMasse m{nArt, 3.0, 1.0, 1.6, 40 * kGrad, 5.0, 0.2, 0.1, 0.15, 50 * kGrad};
        VergleicheMitOrakel(*Gaupe(m).m_pDachKoerper, m);
        m_pHaus->GetDachflaechenTyp(1)->LoescheGaupen();
    }
}

// A hip whose eaves over the front wall lie above the ridge would have no face: the dormer is
// refused.
TEST_F(GaupenFirstDach, AHipAboveTheRidgeIsRefused)
{
    CKonstruktionsDachflaechenDialogTyp& dach = *m_pHaus->GetDachflaechenTyp(1);
    dach.NeueGaupe();
    CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
    // The ridge 0.4 m above the purlin top, the hip's eaves 0.6 m above it over the front wall.
    gaupe.m_Art = Int(CGaupe::kWalm);
    for (auto [pWert, d] : {std::pair{&gaupe.m_Abstand, 4.0},
                            {&gaupe.m_Versatz, 1.0},
                            {&gaupe.m_Breite, 0.8},
                            {&gaupe.m_Hoehenversatz, 4.5},
                            {&gaupe.m_SeitenMass[0], 0.6},
                            {&gaupe.m_WalmFussHoehe, 4.5}})
    {
        pWert->m_Value = d;
        pWert->m_Status = CBasisWert::kEntered;
    }
    gaupe.m_Neigung = Winkel(45 * kGrad);
    gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
    gaupe.m_Walmwinkel = Winkel(45 * kGrad);
    gaupe.m_Walmwinkel.m_Status = CBasisWert::kEntered;
    EXPECT_FALSE(gaupe.Neuaufbau(FALSE));
    EXPECT_TRUE(gaupe.m_pDachKoerper->IsLeer());
}

// Seeded dormers of both kinds, of widths, pitches, purlin tops and overhangs as carpenters give
// them, each within the main plane between its hips.
TEST_F(GaupenFirstDach, SeededDormersWithARidgeAreTheirPlanesAboveTheMainRoof)
{
    std::mt19937 zufall(118);
    std::uniform_real_distribution<double> breite(0.8, 1.6), neigung(25.0, 55.0), ueber(0.3, 0.8),
        profil(0.5, 1.5), ueberstand(0.0, 0.3), walm(40.0, 70.0), lage(0.0, 1.0);
    for (int n = 0; n < 12; ++n)
    {
        SMasse m{};
        m.nArt = n % 2 ? CGaupe::kWalm : CGaupe::kGiebel;
        m.B = breite(zufall);
        m.phi = neigung(zufall) * kGrad;
        m.P = profil(zufall);
        m.dPfette = 3.0 + m.P + ueber(zufall);
        m.U1 = ueberstand(zufall);
        m.U4 = ueberstand(zufall);
        m.U2 = ueberstand(zufall);
        m.psi = walm(zufall) * kGrad;
        // The hip's eaves over the front wall stay below the ridge.
        if (m.nArt == CGaupe::kWalm)
            m.U1 = std::min(m.U1, 0.5 * std::tan(m.phi) * m.B / 2 / std::tan(m.psi));
        m.L = 3.8 + m.U4 + lage(zufall) * (2.4 - m.B - m.U4 - m.U2);
        SCOPED_TRACE("dormer " + std::to_string(n));
        CGaupe& gaupe = Gaupe(m);
        ASSERT_TRUE(gaupe.IsGueltig());
        VergleicheMitOrakel(*gaupe.m_pDachKoerper, m);
        m_pHaus->GetDachflaechenTyp(1)->LoescheGaupen();
    }
}

// Seeded ox-eye dormers of widths, pitches, rises, front heights and overhangs as carpenters give
// them, each within the main plane between its hips.
TEST_F(GaupenFirstDach, SeededOxEyeDormersAreTheirSidesAboveTheMainRoof)
{
    std::mt19937 zufall(1187);
    std::uniform_real_distribution<double> breite(0.8, 2.0), neigung(0.0, 30.0), fuss(3.5, 4.8),
        stich(0.2, 0.8), ueberstand(0.0, 0.3), lage(0.0, 1.0);
    for (int n = 0; n < 12; ++n)
    {
        SOchsenauge m{};
        m.B = breite(zufall);
        m.phi = neigung(zufall) * kGrad;
        m.dFuss = fuss(zufall);
        m.dStich = stich(zufall);
        m.U1 = n % 2 ? ueberstand(zufall) : 0.0;
        // The main plane's hips lie as far in from its eaves' ends as it rises above them: clear of
        // them at the ridge's end by 0.1.
        const double dRand = m.P() + m.T() + 0.1;
        m.L = dRand + lage(zufall) * (10.0 - 2 * dRand - m.B);
        SCOPED_TRACE("dormer " + std::to_string(n));
        const CGaupe& gaupe = Ochsenauge(m);
        VergleicheMitOrakel(gaupe, m);
        m_pHaus->GetDachflaechenTyp(1)->LoescheGaupen();
    }
}
} // namespace
} // namespace gaupen_first_dach_test
