#include "geometry/ObjPunkt.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"

#include <cmath>

IMPLEMENT_SERIAL(CObjPunkt, CRefObject, VERSIONABLE_SCHEMA | 1)

WORD CObjPunkt::HashKey() const
{
    const double dWert = 100.0 * (x * x + y * y + z * z);
    // Beyond 64 bits (or not a number) the key is 0.
    if (!(std::fabs(dWert) < 9.2e18))
        return 0;
    return static_cast<WORD>(static_cast<LONGLONG>(dWert) & 0xFFFF);
}

BOOL CObjPunkt::IsEqual(const CRefObject* pAnderer) const
{
    const auto* pPunkt = KindCast<const CObjPunkt>(pAnderer);
    if (pPunkt == nullptr)
        return FALSE;
    const bool bNahe = pPunkt == this || AbstandQuadrat(*pPunkt) < GeoEps2();
    return bNahe && (GetFlags() & FlagsPunkt) == (pPunkt->GetFlags() & FlagsPunkt);
}

void CObjPunkt::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
    {
        SerializeVersion(ar, 1, 0xFFFF, 0);
        CPunkt::Serialize(ar);
        return;
    }
    // Every version holds the same point form: the version word is read with the point and not
    // looked at.
    WORD wVersion = 0;
    ReadAfter(ar, wVersion);
}
