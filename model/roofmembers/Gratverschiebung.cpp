/*
 * Splits the width of a member on a hip or valley between its two roof sides, in halves where the
 * pitches give no split. BerechneHalbeBreiten asks BerechneGratverschiebung for the split; when
 * that fails it notes the edge's end points for the run's message, turns the caller's switch off
 * and halves the width. The split rests on GedrehteSteigung, which reads each plane's slope after
 * the edge's plan angle and pitch are turned out.
 */
#include "model/roofmembers/Gratverschiebung.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/RoofMemberIds.h"
#include "values/BasisWert.h"
#include "values/Int.h"

#include <cmath>
#include <numbers>

namespace
{
// The slope of the plane turned by the map, counted from the far side when it falls against y.
// The hip by its end points, as the message lists it.
CString GratZeile(const CObjKante& grat)
{
    const CObjPunkt* pA = grat.GetAnfangsPunkt();
    const CObjPunkt* pE = grat.GetEndPunkt();
    CString zeile;
    if (!pA || !pE)
        return zeile;
    const CPunkt& a = *pA;
    const CPunkt& e = *pE;
    zeile.Format("(%.3f, %.3f, %.3f) - (%.3f, %.3f, %.3f)", a.x, a.y, a.z, e.x, e.y, e.z);
    return zeile;
}

double GedrehteSteigung(const CEbene& ebene, const CAffineAbbildung& drehung)
{
    // The turn works on a copy, so the roof's own plane stays as it is.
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
    // At αA = 45° and αB = 30°, γ is 105°, so wA = w / 0.966 · 0.5 · 0.707 = 0.366 w and wB takes
    // the other 0.634 w; two slopes of 30° give 0.5 w each.
    wA = dBreite / std::sin(gamma) * std::sin(alphaB) * std::cos(alphaA);
    wB = dBreite - wA;
    return TRUE;
}

BOOL BerechneHalbeBreiten(double& wA, double& wB, const double& dBreite, Int& gratverschiebung,
                          const CObjKante* pKante)
{
    if (dBreite == 0.0)
        return FALSE;
    if (gratverschiebung != 0)
    {
        if (BerechneGratverschiebung(wA, wB, dBreite, pKante))
            return TRUE;
        if (pKante)
            CGesamtBerechnungsDienste::Get().VermerkeLaufHinweis(IDS_GRATVERSCHIEBUNG_UNMOEGLICH,
                                                                 GratZeile(*pKante));
        // With the switch at 0 the next call halves at once, without trying the split or noting
        // the edge again.
        SetzeGesetzt(gratverschiebung, 0);
    }
    wA = wB = dBreite / 2.0;
    return TRUE;
}
