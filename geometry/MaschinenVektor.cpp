#include "geometry/MaschinenVektor.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt.h"

#include <cmath>
#include <utility>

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
    const double dLaenge = std::sqrt(Skalarprodukt(*this));
    if (!(dLaenge > GeoEps()))
        return FALSE;
    x /= dLaenge;
    y /= dLaenge;
    z /= dLaenge;
    return TRUE;
}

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
    const int r = (n - 1) % 4;
    return (r < 0 ? r + 4 : r) + 1;
}

void UebertrageAufSeite(int s, const Ma_Vektor& P, Ma_Vektor& bezugsEcke, Ma_Vektor& schnittPosition,
                        double h, double w, double& alpha, double& beta, double& alphaNeu, double& betaNeu,
                        int nModus)
{
    const Ma_Ebene ebene(P, GradZuBogen(nModus == 3 ? -alpha : alpha), GradZuBogen(beta));
    const Ma_Vektor ecken[4] = {{P.x, 0.0, 0.0}, {P.x, h, 0.0}, {P.x, h, w}, {P.x, 0.0, w}};
    const int nSeite = s >= 2 && s <= 4 ? s : 1;
    bezugsEcke = ecken[nSeite - 1];
    schnittPosition.Leere();
    ebene.Schnittpunkt(schnittPosition, bezugsEcke, Ma_Vektor(1.0, 0.0, 0.0));
    alphaNeu = alpha;
    betaNeu = beta;
    for (int nSchritt = 1; nSchritt < nSeite; ++nSchritt)
    {
        double A = 0.0, u = 0.0;
        SeitenWinkel(h, w, alpha, beta, alphaNeu, betaNeu, A, u);
        alpha = alphaNeu;
        beta = betaNeu;
        std::swap(h, w);
    }
    schnittPosition.y = 0.0;
    schnittPosition.z = 0.0;
}

void SeitenWinkel(double h, double w, double alpha, double beta, double& alphaNeu, double& betaNeu, double& A,
                  double& u)
{
    const double d1 = std::fabs(90.0 - beta);
    const double f = w * std::tan(DegToRad(d1));
    const double d2 = std::fabs(90.0 - alpha);
    u = f / std::cos(DegToRad(d2));
    A = h * std::tan(DegToRad(d2));
    double B = RadToDeg(std::atan(w / u));
    if (beta >= 90.0)
        B = 180.0 - B;
    alphaNeu = B;
    const double C = std::fabs(90.0 - B);
    const double D = RadToDeg(std::atan(A * std::cos(DegToRad(C)) / h));
    betaNeu = alpha < 90.0 ? D + 90.0 : 90.0 - D;
}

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
