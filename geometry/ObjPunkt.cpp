#include "geometry/ObjPunkt.h"

#include <cmath>

WORD CObjPunkt::HashKey() const
{
    const double dWert = 100.0 * (x * x + y * y + z * z);
    // Beyond 64 bits (or not a number) the key is 0.
    if (!(std::fabs(dWert) < 9.2e18))
        return 0;
    return static_cast<WORD>(static_cast<LONGLONG>(dWert) & 0xFFFF);
}

BOOL CObjPunkt::IsEqual(const CObjPunkt* pAnderer) const
{
    if (pAnderer == nullptr)
        return FALSE;
    const bool bNahe = pAnderer == this || AbstandQuadrat(*pAnderer) < GeoEps2();
    return bNahe && (GetFlags() & FlagsPunkt) == (pAnderer->GetFlags() & FlagsPunkt);
}
