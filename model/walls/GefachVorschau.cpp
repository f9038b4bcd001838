/*
 * Builds a preview figure of four points in the plane's frame, and Zeige carries it into the model
 * and hands it to SetzeVorschau. The functions that take a position or a row resolve the pattern
 * and the bay or stud first and return without drawing when one is missing. A nog runs between
 * corners or edge midpoints of the bay's range, while braces are a line clipped to that range by
 * AchseImGefach. A figure with fewer than four distinct points repeats some of them.
 */
#include "model/walls/GefachVorschau.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Vorschau.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/positions/PositionsHolz.h"
#include "model/walls/Band.h"
#include "model/walls/GefachUmriss.h"
#include "model/walls/Strebe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Carries the corners from the carrier plane's frame into the model and shows them.
void Zeige(CZeichenBereich& bereich, const CTraegerFlaeche* pTraeger, std::array<CPunkt, 4> ecken)
{
    // The array came by value, so the points are changed in place without touching the caller's.
    // Repeated points are transformed too and stay equal.
    for (CPunkt& p : ecken)
        TransformiereZwischenObjekten(p, pTraeger, nullptr);
    SetzeVorschau(bereich, ecken[0], ecken[1], ecken[2], ecken[3]);
}

// The piece of the line through the model point along the plan angle dAzimut and the elevation
// that lies in the bay's range, in the plane's frame (Liang-Barsky); FALSE when it misses it.
BOOL AchseImGefach(const SGefachBereich& b, const CTraegerFlaeche& traeger, CPunkt punkt, double dAzimut,
                   double dElevation, CPunkt& von, CPunkt& bis)
{
    // From here on the point is in the plane's frame; only its x and z are used, and both results
    // get y = 0.
    TransformiereZwischenObjekten(punkt, nullptr, &traeger);
    // The plan angle counts only as along (+1) or against (-1) the plane's x axis. A falling brace
    // comes in with the plane's direction plus kPi: the cosine is -1, so x shrinks as z grows.
    const double s = std::cos(dAzimut - traeger.GetRichtung()) >= 0.0 ? 1.0 : -1.0;
    const double dx = s * std::cos(dElevation);
    const double dz = std::sin(dElevation);
    double t0 = -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    // Narrows t0 to t1 by one pair of bounds. With p = 1, d = 0.5 and bounds 0 and 3, ta is -2 and
    // tb is 4, so t stays within -2 and 4. A negative d swaps the two, hence the min and max.
    const auto grenze = [&](double p, double d, double lo, double hi)
    {
        // A line parallel to the bounds would divide by almost zero. It is either between them for
        // its whole length, leaving t0 and t1 alone, or it misses.
        if (std::fabs(d) < 1e-12)
            return p >= lo && p <= hi;
        const double ta = (lo - p) / d;
        const double tb = (hi - p) / d;
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        return t0 <= t1;
    };
    // The sine and cosine of one angle are never both near zero, so at least one call replaces the
    // infinite limits before the ends are computed. On a miss von and bis stay untouched.
    if (!grenze(punkt.x, dx, b.A, b.C) || !grenze(punkt.z, dz, b.B, b.D))
        return FALSE;
    von = CPunkt(punkt.x + t0 * dx, 0.0, punkt.z + t0 * dz);
    bis = CPunkt(punkt.x + t1 * dx, 0.0, punkt.z + t1 * dz);
    return TRUE;
}

// A figure of one segment, or of two joined to a ring.
std::array<CPunkt, 4> Figur(const std::vector<CPunkt>& punkte)
{
    // BandVorschau adds points in pairs for two sides, so the size is 0, 2 or 4. A single segment
    // repeats its end point.
    if (punkte.size() == 2)
        return {punkte[0], punkte[1], punkte[1], punkte[1]};
    if (punkte.size() == 4)
        return {punkte[0], punkte[1], punkte[2], punkte[3]};
    // Without a laid brace four default points are returned, and Zeige still passes them on.
    return {};
}
} // namespace

void RiegelVorschau(CZeichenBereich& bereich, const CGefach& gefach, int nArt)
{
    const CTraegerFlaeche* pTraeger = gefach.Traeger;
    if (pTraeger == nullptr)
        return;
    const SGefachBereich b = GefachBereich(gefach);
    const double m = (b.B + b.D) / 2.0;
    // Starts as the rising diagonal, which also serves every kind other than falling and level.
    // Level sets both heights to the middle: a bay from 0 to 2.4 gives 1.2.
    CPunkt P(b.A, 0.0, b.B), Q(b.C, 0.0, b.D);
    if (nArt == kRiegelFallend)
    {
        P.z = b.D;
        Q.z = b.B;
    }
    else if (nArt == kRiegelWaagerecht)
        P.z = Q.z = m;
    Zeige(bereich, pTraeger, {Q, Q, P, P});
}

void BandVorschau(const CBand& band, const CPositionsHolz& stud, CZeichenBereich& bereich)
{
    const CTraegerFlaeche* pTraeger = stud.GetTraegerFlaeche();
    if (pTraeger == nullptr)
        return;
    CRefObjectArray<CGefach> vorher, nachher;
    stud.GetNachbarGefache(vorher, nachher, pTraeger);
    std::vector<CPunkt> punkte;
    for (const auto& [pGefache, nSeite] : {std::pair{&vorher, 1}, std::pair{&nachher, 2}})
    {
        if (pGefache->GetSize() == 0 || !band.IstEingeschaltet(nSeite))
            continue;
        // The empty list was skipped above, so both indexes exist. The choice relies on the bays
        // being listed from bottom to top.
        const CGefach* pGefach = pGefache->GetAt(
            band.IstKopfband() ? static_cast<int>(pGefache->GetUpperBound()) : pGefache->m_nBase);
        CPunkt bezug, von, bis;
        double dWinkel1 = 0.0;
        // The order matters: Lege fills the reference point and the plan angle that the clipping
        // then reads, and points are added only when both succeed.
        if (band.Lege(stud, *pTraeger, nSeite, bezug, dWinkel1) &&
            AchseImGefach(GefachBereich(*pGefach), *pTraeger, bezug, dWinkel1, band.m_BandNeigung.m_Value,
                          von, bis))
        {
            punkte.push_back(von);
            punkte.push_back(bis);
        }
    }
    Zeige(bereich, pTraeger, Figur(punkte));
}

void RiegelVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich)
{
    const auto* pMuster = dynamic_cast<const CGefachHolz*>(position.GetMuster());
    const CGefach* pGefach = position.GetGefach();
    if (pMuster == nullptr || pGefach == nullptr)
        return;
    // Level is asked before falling, so a pattern that answers yes to both is drawn level; one
    // that answers no to both is drawn rising.
    const int nArt = pMuster->IstWaagerecht(position) ? kRiegelWaagerecht
                     : pMuster->IstFallend(position)  ? kRiegelFallend
                                                      : kRiegelSteigend;
    RiegelVorschau(bereich, *pGefach, nArt);
}

void BandVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich)
{
    const auto* pBand = dynamic_cast<const CBand*>(position.GetMuster());
    if (const CPositionsHolz* pHolz = position.GetHolz(); pBand != nullptr && pHolz != nullptr)
        BandVorschau(*pBand, *pHolz, bereich);
}

void BandVorschauLage(const CBandLage& lage, CZeichenBereich& bereich)
{
    const CBand* pBand = lage.GetBand();
    if (const CPositionsHolz* pHolz = lage.GetHolz(); pBand != nullptr && pHolz != nullptr)
        BandVorschau(*pBand, *pHolz, bereich);
}

void StrebeVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich)
{
    const auto* pStrebe = dynamic_cast<const CStrebe*>(position.GetMuster());
    CGefach* pAnfang = nullptr;
    CGefach* pEnde = nullptr;
    if (pStrebe == nullptr)
        return;
    pStrebe->GetGefache(pAnfang, pEnde, position);
    if (pAnfang == nullptr || pAnfang->Traeger == nullptr)
        return;
    const CTraegerFlaeche& traeger = *pAnfang->Traeger;
    // For a brace over several bays the range grows to enclose both: (0, 0, 1, 1.2) and (1, 1.2,
    // 2, 2.4) give (0, 0, 2, 2.4). Both ranges are compared as they are, so they must be in the
    // same plane frame.
    SGefachBereich b = GefachBereich(*pAnfang);
    if (pEnde != nullptr)
    {
        const SGefachBereich e = GefachBereich(*pEnde);
        b = {std::min(b.A, e.A), std::min(b.B, e.B), std::max(b.C, e.C), std::max(b.D, e.D)};
    }
    const double dRichtung = traeger.GetRichtung();
    CPunkt von, bis;
    // Uses the reference point and inclination the brace holds at this moment; it does not lay the
    // brace, so the caller runs BerechneLage first when something changed.
    if (!AchseImGefach(b, traeger, pStrebe->GetBezugspunkt(),
                       pStrebe->IstSteigend() ? dRichtung : dRichtung + kPi,
                       pStrebe->GetWinkel2Wert().m_Value, von, bis))
        return;
    Zeige(bereich, &traeger, {bis, bis, von, von});
}
