/*
 * Stores the remaining timber height as a value object and derives a notch's depth and shift from
 * it.
 */
#include "model/positions/Obholz.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CObholz, Double, 1)

void CObholz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CObholz", ar);
    Double::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 1));
}

CArchive& operator<<(CArchive& ar, const CObholz& wert)
{
    return WriteValueCopy(ar, wert);
}

CArchive& operator>>(CArchive& ar, CObholz& wert)
{
    if (IsAlteProjektVersion())
        return ar >> static_cast<Double&>(wert);
    return ReadValueObject(ar, wert);
}

BOOL CObholz::BerechneKerve(double o, double w, double& dTiefe, double& dVersatz)
{
    const double c = std::cos(w);
    // Also keeps the division below from a cosine near zero.
    if (IsZero(c) || IsZero(std::sin(w)))
        return FALSE;
    // With o = 100 and w = 45 degrees the depth is about 141.4 and the shift 100.
    dTiefe = o / c;
    dVersatz = o * std::tan(w);
    return TRUE;
}
