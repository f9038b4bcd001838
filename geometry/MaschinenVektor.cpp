/*
 * Computes where a cut plane meets the long edges of a rectangular member and restates the cut's
 * angles for other sides and for a machine. UebertrageAufSeite ties the parts together: it builds
 * a Ma_Ebene from the angles in radians, meets it with a line along the x axis, then applies
 * SeitenWinkel once per quarter turn. The angle functions work in degrees and hold no state.
 */
#include "geometry/MaschinenVektor.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt.h"

#include <cmath>

namespace
{
const double dPiViertel = std::atan2(1.0, 1.0);
}

void Ma_Vektor::Set(double a, double b, double c, BOOL bKugel)
{
    if (bKugel)
    {
        x = a * std::cos(b) * std::cos(c);
        y = a * std::sin(b) * std::cos(c);
        z = a * std::sin(c);
    }
    else
    {
        x = a;
        y = b;
        z = c;
    }
}

double Ma_Vektor::GetWinkelXY() const
{
    return CPunkt::AzimutVon(x, y);
}

double Ma_Vektor::GetNeigungswinkel() const
{
    return CPunkt::ElevationVon(x, y, z);
}

BOOL Ma_Vektor::Normiere()
{
    // The negated comparison also turns away a NaN length.
    const double dLaenge = std::sqrt(Skalarprodukt(*this));
    if (!(dLaenge > GeoEps()))
        return FALSE;
    x /= dLaenge;
    y /= dLaenge;
    z /= dLaenge;
    return TRUE;
}

// The normal has length 1, so m_dAbstand is the plane's signed distance from the origin. It is
// computed from m_normale, which must therefore stay declared first.
Ma_Ebene::Ma_Ebene(const Ma_Vektor& p, double a, double b)
    : m_normale(-std::sin(b) * std::sin(a), std::sin(b) * std::cos(a), std::cos(b)),
      m_dAbstand(m_normale.Skalarprodukt(p))
{
}

BOOL Ma_Ebene::Schnittpunkt(Ma_Vektor& ergebnis, const Ma_Vektor& q, const Ma_Vektor& r) const
{
    const double nr = m_normale.Skalarprodukt(r);
    if (!(std::fabs(nr) > GeoEps2()))
        return FALSE;
    ergebnis = q + ((m_dAbstand - m_normale.Skalarprodukt(q)) / nr) * r;
    return TRUE;
}

double GradZuBogen(double dGrad)
{
    return dGrad * dPiViertel / 45.0;
}

double BogenZuGrad(double dBogen)
{
    return dBogen / dPiViertel * 45.0;
}

int ZyklischeSeite(int n)
{
    // The remainder takes the sign of n - 1, hence the correction: n = 0 gives -1, then 3, then
    // side 4; n = 5 gives side 1.
    const int r = (n - 1) % 4;
    return (r < 0 ? r + 4 : r) + 1;
}

void UebertrageAufSeite(int s, const Ma_Vektor& P, Ma_Vektor& bezugsEcke, Ma_Vektor& schnittPosition,
                        double dBreite, double dHoehe, double alpha, double beta, double& alphaNeu,
                        double& betaNeu, int nBezugsEnde)
{
    const Ma_Ebene ebene(P, GradZuBogen(nBezugsEnde == 3 ? -alpha : alpha), GradZuBogen(beta));
    const Ma_Vektor ecken[4] = {
        {P.x, 0.0, 0.0}, {P.x, dBreite, 0.0}, {P.x, dBreite, dHoehe}, {P.x, 0.0, dHoehe}};
    bezugsEcke = ecken[s >= 2 && s <= 4 ? s - 1 : 0];
    // Cleared first because Schnittpunkt leaves its result untouched for a parallel line.
    schnittPosition.Leere();
    ebene.Schnittpunkt(schnittPosition, bezugsEcke, Ma_Vektor(1.0, 0.0, 0.0));
    schnittPosition.y = 0.0;
    schnittPosition.z = 0.0;
    alphaNeu = alpha;
    betaNeu = beta;
    for (int nSchritt = 1; nSchritt < s; ++nSchritt)
        SeitenWinkel(alphaNeu, betaNeu, alphaNeu, betaNeu);
}

// The angles come in by value, so the outputs may be the caller's input variables, as in
// UebertrageAufSeite. For α = 60, β = 90, tan d is 0 and a = 90, so α′ = 90, e = 30 and β′ = 120.
void SeitenWinkel(double alpha, double beta, double& alphaNeu, double& betaNeu)
{
    const double d = DegToRad(std::fabs(90.0 - beta));
    const double m = DegToRad(std::fabs(90.0 - alpha));
    const double dTanD = std::tan(d);
    const double a = dTanD == 0.0 ? 90.0 : RadToDeg(std::atan(std::cos(m) / dTanD));
    const double dAlpha = beta < 90.0 ? a : 180.0 - a;
    const double c = DegToRad(std::fabs(90.0 - dAlpha));
    const double e = RadToDeg(std::atan(std::tan(m) * std::cos(c)));
    betaNeu = alpha < 90.0 ? 90.0 + e : 90.0 - e;
    alphaNeu = dAlpha;
}

// Both modes give β′ = |90 - β|; the side of 90 on which β lies goes into α′. With α = 60, β =
// 120, mode 0 gives 300 and 30, mode 1 gives 60 and 30.
void MaschinenWinkel(double alpha, double beta, double& alphaNeu, double& betaNeu, int nModus)
{
    if (nModus == 0)
    {
        alphaNeu = beta > 90.0 ? 360.0 - alpha : 180.0 - alpha;
        betaNeu = beta > 90.0 ? beta - 90.0 : 90.0 - beta;
    }
    else if (nModus == 1)
    {
        alphaNeu = beta < 90.0 ? alpha + 180.0 : alpha;
        betaNeu = beta < 90.0 ? 90.0 - beta : beta - 90.0;
    }
}
