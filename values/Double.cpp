/*
 * Calculates with typed measures kept in metres and their powers, converts them to the input
 * format and takes over imported numbers. Results are built through the number constructor and so
 * start as set lengths with clear flags; only multiplication then gives them another unit kind.
 * The conversions share one length factor, applied once for a length, twice for an area and three
 * times for a volume.
 */
#include "values/Double.h"

#include "geometry/NumberFunctions.h"
#include "values/ValueSettings.h"
#include "values/numbers/Units.h"

#include <cmath>

CObject* Double::CreateObject()
{
    return new Double;
}
TAM_IMPLEMENT_RUNTIMECLASS(Double, CBasisWert, VERSIONABLE_SCHEMA | 2, Double::CreateObject)

namespace
{
// The length factor of the input format; both foot formats convert to feet here.
double InputFormatFactor()
{
    switch (GetEingabeformat())
    {
    case kFormatCentimetres:
        return 100.0;
    case kFormatMillimetres:
        return 1000.0;
    case kFormatFeet:
    case kFormatInches:
        return kFeetPerMetre;
    default:
        return 1.0;
    }
}

} // namespace

Double::Double(const double& dValue) : m_Value(dValue)
{
    m_Status = kSet;
}

Double Double::operator*(const Double& other) const
{
    // The factors' states do not count: an unset factor takes part with the number it holds, and
    // the product is still set.
    Double product(m_Value * other.m_Value);
    product.m_Unit = m_Unit + other.m_Unit;
    return product;
}

Double Double::operator*(const double& d) const
{
    return *this * Double(d);
}

Double Double::operator*(const int& n) const
{
    return *this * Double(static_cast<double>(n));
}

// The factor counts as a length here too, so doubling an area (kind 2) leaves kind 3. The state
// becomes set and the flags are cleared.
Double& Double::operator*=(const double& d)
{
    *this = *this * d;
    return *this;
}

Double Double::InEingabeEinheit() const
{
    return Double(m_Value * InputFormatFactor());
}

Double Double::InEingabeEinheitFlaeche() const
{
    const double f = InputFormatFactor();
    // In centimetres, 0.5 square metres become 0.5 · 100 · 100 = 5000.
    return Double(m_Value * f * f);
}

Double Double::InEingabeEinheitVolumen() const
{
    const double f = InputFormatFactor();
    return Double(m_Value * f * f * f);
}

void Double::Uebernehmen(const SImportWert& record)
{
    m_Value = record.m_dValue;
    // The record's codes lie one above EStatus, so 2 becomes kEntered (1). With any other code the
    // number is still taken but the old state stays.
    if (record.m_nStatus >= 1 && record.m_nStatus <= 3)
        m_Status = record.m_nStatus - 1;
}

// For V = 3 and 45 degrees, c and s are about 4.243, cs is 6, and k and t are both 3.
int Double::WinkelAnteile(double* pC, double* pS, double* pCS, double* pK, double* pT,
                          const double* pWinkel) const
{
    const double dCos = std::cos(*pWinkel);
    const double dSin = std::sin(*pWinkel);
    // A tolerance is needed because the cosine of a right angle comes out as a tiny number rather
    // than exactly 0.
    if (IsZero(dCos) || IsZero(dSin))
        return 0;
    *pC = m_Value / dCos;
    *pS = m_Value / dSin;
    *pCS = *pC / dSin;
    *pK = dCos * *pS;
    *pT = *pCS - *pK;
    return 1;
}

void Double::SetzeCos(double a, double b)
{
    m_Value = a * std::cos(b);
    m_Status = kSet;
}

void Double::SetzeCosDifferenz(double a, double b, double c)
{
    m_Value = a * std::cos(b - c);
    m_Status = kSet;
}
