#include "geometry/ObjPunkt.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CObjPunkt, CRefObject, VERSIONABLE_SCHEMA | 1)

WORD CObjPunkt::HashKey() const
{
    const double dWert = 100.0 * (x * x + y * y + z * z);
    // Beyond 64 bits (or not a number) the key is 0; a sum of squares is never negative.
    if (!(dWert < 9.2e18))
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

namespace
{
// Out of line, so that a point read whole from the buffer needs no frame: storing, and reading a form
// that runs across the buffer's end.
[[gnu::noinline]] void Speichere(CArchive& ar, CPunkt& punkt)
{
    SerializeVersion(ar, 1, 0xFFFF, 0);
    punkt.CPunkt::Serialize(ar);
}

[[gnu::noinline]] void LiesStueckweise(CArchive& ar, CPunkt& punkt)
{
    WORD wVersion = 0;
    punkt.ReadAfter(ar, wVersion);
}
} // namespace

void CObjPunkt::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    if (ar.IsStoring())
        return Speichere(ar, *this);
    // Every version holds the same point form: the version word is read with the point and not
    // looked at. The form is ReadAfter's, here taken whole from the buffer without a call.
    WORD wVersion = 0;
    WORD wFlags = 0;
    if (!ar.ReadNumbersIf([](const auto&...) { return true; }, wVersion, wFlags, x, y, z)) [[unlikely]]
        return LiesStueckweise(ar, *this);
    SetFlags(wFlags);
}
