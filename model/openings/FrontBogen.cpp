/*
 * Works out the circular arcs that bound a curved dormer's front, each as a centre, a radius and
 * the range of heights it covers. BerechneFrontBogen picks a helper by the dormer's kind, and the
 * helper appends its arcs to the caller's array. A widening, when asked for, replaces the radii
 * and height limits worked out before it.
 */
#include "model/openings/FrontBogen.h"

#include "geometry/Parameter.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"

#include <algorithm>
#include <cmath>

namespace
{
double Mitte(const CGaupe& gaupe)
{
    return gaupe.m_Abstand + gaupe.m_Breite / 2;
}

void BogenRund(std::vector<SFrontBogen>& boegen, const CGaupe& gaupe, const SFrontBogenUmgebung& u,
               const SFrontBogenWahl& wahl)
{
    const double S = u.dGeschossHoehe, R = gaupe.m_dBogenRadius;
    // The full circle touches the dormer's height from below: storey height 3, dormer height 2 and
    // R = 1 put the centre at 4 and the top at 5. A reduced radius keeps this centre.
    const double z0 = S + gaupe.m_Hoehe - R;
    const double r = wahl.bVollerRadius ? R : R - wahl.dReduktion;
    SFrontBogen bogen{CPunkt(Mitte(gaupe), 0.0, z0), r, S + gaupe.m_Hoehenversatz, S + gaupe.m_Hoehe,
                      wahl.bSeite};
    if (wahl.bAufweiten)
    {
        // The widened circle from where it reaches half the dormer's width.
        const double q = r + u.dAufweitung;
        const double dHalb = gaupe.m_Breite / 2;
        bogen.dRadius = q;
        // A half width of 0.6 with radius 1 starts the arc 0.8 above the centre. When the circle
        // is narrower than the dormer, the clamp keeps the root real and the arc starts at the
        // centre's height.
        bogen.dVon = z0 + std::sqrt(std::max(0.0, q * q - dHalb * dHalb));
        bogen.dBis = z0 + q;
    }
    boegen.push_back(bogen);
}

void BogenOchsenauge(std::vector<SFrontBogen>& boegen, const CGaupe& gaupe, const SFrontBogenUmgebung& u,
                     double d, const SFrontBogenWahl& wahl)
{
    const double S = u.dGeschossHoehe, R = gaupe.m_dBogenRadius;
    const double dc = wahl.bAbstand ? d : d + wahl.dZusatz;
    // The crown climbs with the dormer's pitch: at 45 degrees, with dc = 3, offset 1, base height
    // 1, S = 3 and R = 1, the centre lies at 5 and the crown at 6. An added distance raises the
    // centre but leaves its y at d.
    const double zc = std::tan(gaupe.m_Neigung) * (dc - gaupe.m_Versatz) + gaupe.m_dBasishoehe + S - R;
    SFrontBogen bogen{CPunkt(Mitte(gaupe), d, zc), R, S + gaupe.m_DreieckVersatz, zc + R, wahl.bSeite};
    if (wahl.bAufweiten)
    {
        // Without a profile h stays 0 and the widened arc starts at the storey height.
        double h = 0.0;
        if (u.pProfil)
            u.pProfil->AbstandZuHoehe(d, h);
        bogen.dRadius = R + u.dAufweitung;
        bogen.dVon = S + h;
        bogen.dBis = zc + R + u.dAufweitung;
    }
    boegen.push_back(bogen);
}

void BogenFledermaus(std::vector<SFrontBogen>& boegen, const CGaupe& gaupe, const SFrontBogenUmgebung& u,
                     double d, const SFrontBogenWahl& wahl)
{
    const double S = u.dGeschossHoehe, R = gaupe.m_dBogenRadius, T = gaupe.m_dBasishoehe;
    const double tm = std::tan(u.dDachNeigung), tp = std::tan(gaupe.m_Neigung);
    const double dSeite = gaupe.m_SeitenMass[0];
    const double zf = tm * (gaupe.m_Versatz - dSeite) + u.dDachBezugsHoehe;
    const double U = tp * (d - gaupe.m_Versatz + dSeite);
    double hm = tm * d + u.dDachBezugsHoehe;
    // The lower circle has its lowest point at zf + U and the upper one its highest at S + T + U,
    // where U is the rise along the dormer's pitch.
    CPunkt P1(gaupe.m_Abstand - gaupe.m_TrapezLaenge, d, U + R + zf);
    CPunkt P2(gaupe.m_Abstand, d, S + T - R + U);
    double Z3 = U + T + S;
    if (!wahl.bAbstand)
    {
        const double a = wahl.dZusatz;
        P1.z += tp * a;
        P2.z += tp * a;
        Z3 += tp * a;
        hm += tm * a;
    }
    // Halfway between those two points: S + T = 4, zf = 2 and U = 0.5 give 2.5 and 4.5, so the
    // arcs change over at 3.5.
    const double zm = (S + T - zf) * 0.5 + U + zf;
    if (!wahl.bSeite)
    {
        const double xc = Mitte(gaupe);
        // Mirrored about the dormer's middle: with the middle at x = 4, a centre at 1 moves to 7.
        P1.x = 2 * xc - P1.x;
        P2.x = 2 * xc - P2.x;
    }
    const BOOL bGegenseite = !wahl.bSeite;
    SFrontBogen unten{P1, R, hm, zm, bGegenseite};
    SFrontBogen oben{P2, R, zm, Z3, wahl.bSeite};
    if (wahl.bAufweiten)
    {
        // An offset square to a sloped plane is longer when measured vertically: 0.1 at 60 degrees
        // becomes 0.2.
        const double g1 = u.dAufweitung / std::cos(u.dDachNeigung);
        const double g2 = u.dAufweitung / std::cos(gaupe.m_Neigung);
        const double R2 = R + g2;
        const double D = g1 + zf - P2.z;
        const double L = gaupe.m_TrapezLaenge;
        const double dNenner = 2 * (R2 - D);
        const double rho = dNenner != 0.0 ? (D * D + L * L - R2 * R2) / dNenner : 0.0;
        CPunkt Q1 = P1;
        // Whatever rho turns out to be, the lower circle's lowest point ends up exactly g1 higher
        // than before.
        Q1.z += rho - R + g1;
        const double dSumme = rho + R2;
        // The changeover height divides the line between the two centres in the ratio of their
        // radii.
        const double zj = Q1.z - (dSumme != 0.0 ? (Q1.z - P2.z) * rho / dSumme : 0.0);
        unten = {Q1, rho, hm + g1, zj, bGegenseite};
        oben = {P2, R2, zj, Z3 + g2, wahl.bSeite};
    }
    // Judged on the unwidened heights in both modes.
    const double eps = GeoEps();
    // An arc that fails the test is still appended, so the bat kind adds two entries in either
    // case and the caller has to look at the flag.
    unten.bGueltig = hm + eps < zm;
    oben.bGueltig = zm + eps < Z3;
    boegen.push_back(unten);
    boegen.push_back(oben);
}
} // namespace

int BerechneFrontBogen(std::vector<SFrontBogen>& boegen, const CGaupe& gaupe,
                       const SFrontBogenUmgebung* pUmgebung, double d, const SFrontBogenWahl& wahl)
{
    if (pUmgebung)
        switch (gaupe.m_Art.m_Value)
        {
        case CGaupe::kFledermaus:
            BogenFledermaus(boegen, gaupe, *pUmgebung, d, wahl);
            break;
        case CGaupe::kRund:
            BogenRund(boegen, gaupe, *pUmgebung, wahl);
            break;
        case CGaupe::kOchsenauge:
            BogenOchsenauge(boegen, gaupe, *pUmgebung, d, wahl);
            break;
        default:
            break;
        }
    // Arcs already in the array are counted too, so a result above 0 does not show that this call
    // added one.
    return static_cast<int>(boegen.size());
}
