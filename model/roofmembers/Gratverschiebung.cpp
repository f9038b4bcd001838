#include "model/roofmembers/Gratverschiebung.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaechenAbstaende.h"

#include <cmath>
#include <numbers>

namespace
{
// The slope of the plane turned by the map, counted from the far side when it falls against y.
double GedrehteSteigung(const CEbene& ebene, const CAffineAbbildung& drehung)
{
    CEbene gedreht(ebene);
    gedreht.Abbilden(drehung);
    double dSteigung = gedreht.GetNeigungswinkel();
    if (std::fabs(gedreht.GetHorizontalWinkel() - std::numbers::pi) <= GeoEps())
        dSteigung += std::numbers::pi;
    return dSteigung;
}
} // namespace

BOOL BerechneGratverschiebung(double& wA, double& wB, const double& dBreite, const CObjKante* pKante)
{
    CFlaeche* pA = nullptr;
    CFlaeche* pB = nullptr;
    if (!pKante || std::fabs(dBreite) <= GeoEps() || !GetNachbarFlaechen(pA, pB, *pKante) ||
        !pA->GetEbene() || !pB->GetEbene())
        return FALSE;
    const CAffineAbbildung drehung(pKante->GetWinkelXY(), pKante->GetNeigungswinkel(), 0.0, nullptr, TRUE);
    const double alphaB = GedrehteSteigung(*pB->GetEbene(), drehung);
    const double alphaA = GedrehteSteigung(*pA->GetEbene(), drehung);
    const double gamma = std::numbers::pi - alphaB - alphaA;
    const auto istNull = [](double d) { return std::fabs(d) <= GeoEps(); };
    if (istNull(alphaB) || istNull(alphaA) || istNull(gamma))
        return FALSE;
    wA = dBreite / std::sin(gamma) * std::sin(alphaB) * std::cos(alphaA);
    wB = dBreite - wA;
    return TRUE;
}
