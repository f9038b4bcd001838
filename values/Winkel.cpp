/*
 * Keeps an angle in radians and its degrees in step by sending changes through SetRadians, which
 * does not touch the state. SetBogenmass adds the state for program-set values, while copying and
 * importing take it from their source.
 */
#include "values/Winkel.h"

#include "geometry/NumberFunctions.h"
#include "values/numbers/Units.h"

#include <cmath>

CObject* Winkel::CreateObject()
{
    return new Winkel;
}
TAM_IMPLEMENT_RUNTIMECLASS(Winkel, CBasisWert, VERSIONABLE_SCHEMA | 1, Winkel::CreateObject)

Winkel::Winkel(double dRadians)
{
    SetBogenmass(dRadians);
}

Winkel::Winkel(const Winkel& other) : CBasisWert(other)
{
    // The degrees are computed anew, not copied, so a copy is consistent even if the source's
    // radians were written through its reference operator.
    SetRadians(other.m_Value);
}

Winkel& Winkel::operator=(const Winkel& other)
{
    CBasisWert::operator=(other);
    SetRadians(other.m_Value);
    return *this;
}

void Winkel::SetRadians(double dRadians)
{
    m_Value = dRadians;
    m_Degrees = dRadians / kPi * 180.0;
}

Winkel& Winkel::SetBogenmass(const double& dRadians)
{
    SetRadians(dRadians);
    m_Status = kSet;
    return *this;
}

BOOL Winkel::Normalisieren(double dPeriod)
{
    const double m = std::fabs(dPeriod);
    const double old = m_Value;
    // Written as a negation so that a NaN period is refused as well as zero. The angle stays, but
    // its degrees are refreshed.
    if (!(m > 0.0))
    {
        SetRadians(old);
        return FALSE;
    }
    const double quotient = old / m;
    // Truncation to a 32-bit integer; far-out angles are brought in by the loops below.
    const double whole = std::fabs(quotient) < 2147483647.0 ? std::trunc(quotient) : 0.0;
    double r = old - m * whole;
    // An infinite angle must skip the loops, because subtracting the period would never bring it
    // below m.
    if (std::isfinite(r))
    {
        // Now r lies between -m and m with its old sign; a negative one needs one period added.
        // With a period of 2π, -π/2 ends as 3π/2.
        r = std::fmod(r, m);
        while (r >= m)
            r -= m;
        while (r < 0.0)
            r += m;
    }
    SetRadians(r);
    return r != old;
}

void Winkel::Uebernehmen(const SImportWert& record)
{
    SetRadians(record.m_dValue);
    // Imported states 1 to 3 become 0 to 2; any other number leaves the present state.
    if (record.m_nStatus >= 1 && record.m_nStatus <= 3)
        m_Status = record.m_nStatus - 1;
}

Winkel ToDegreeValue(const Winkel& w)
{
    Winkel result(w);
    // For π the radian field then holds 180, and the degree field holds the conversion of that
    // number, about 10313.24, so only the radian field is meaningful here.
    result.SetRadians(w.m_Value / kPi * 180.0);
    return result;
}

Winkel FromDegreeValue(const Winkel& w)
{
    Winkel result(w);
    result.SetRadians(kPi * w.m_Value * 0.005555555555555556);
    return result;
}
