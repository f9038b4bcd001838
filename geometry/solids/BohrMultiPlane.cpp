#include "geometry/solids/BohrMultiPlane.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/areas/Flaeche.h"

#include <climits>
#include <cmath>
#include <vector>

TAM_IMPLEMENT_KOERPER(CBohrMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | 2)

int CBohrMultiPlane::GetSeitenzahl(double d)
{
    // The factor is the double one unit in the last place above 62.8, so that the side counts of
    // stored drillings come out the same.
    const double dSeiten = std::sqrt(d) * 62.800000000000004;
    if (!(dSeiten >= 5.0))
        return 5;
    return dSeiten < INT_MAX ? static_cast<int>(dSeiten) : INT_MAX;
}

BOOL CBohrMultiPlane::CreateBohrung(const CPunkt& start, const CPunkt& ende, double d, int nKurvenFlag,
                                    BOOL bHalberSchritt)
{
    ResetCache();
    try
    {
        const CPunkt achse = ende - start;
        if (!std::isfinite(d) || IsZero(d) || d < 0.0 || IsZero(achse.Betrag()))
            return FALSE;
        const int n = GetSeitenzahl(d);
        const double dSchritt = 360.0 / n;
        CPunkt r(achse.y, -achse.x, 0.0);
        if (IsZero(r.Betrag()))
            r = CPunkt(achse.z, 0.0, -achse.x);
        r = (0.5 * d / r.Betrag()) * r;
        if (bHalberSchritt)
            r = CAffineAbbildung(achse, -DegToRad(dSchritt / 2.0), nullptr).GetBild(r);
        // Seen from the end towards the start the corners run clockwise, so the extrusion faces out.
        const CAffineAbbildung drehung(achse, -DegToRad(dSchritt), nullptr);
        std::vector<CPunkt> ecken;
        ecken.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            ecken.push_back(start + r);
            r = drehung.GetBild(r);
        }
        return Extrudiere(ecken.data(), n, achse, nKurvenFlag);
    }
    catch (...)
    {
        // A drilling body that cannot be made answers FALSE, which its callers test.
        DropCaughtException(_T("Fehler in CreateBohrung"));
        return FALSE;
    }
}

BOOL CBohrMultiPlane::GetStartPunkt(CPunkt& out) const
{
    return !IsLeer() && GetFlaeche(1)->GetSchwerpunkt(out);
}

BOOL CBohrMultiPlane::GetEndPunkt(CPunkt& out) const
{
    return !IsLeer() && GetFlaeche(GetAnzahlFlaechen())->GetSchwerpunkt(out);
}
