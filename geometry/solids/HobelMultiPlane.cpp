#include "geometry/solids/HobelMultiPlane.h"

#include "platform/base/Archive.h"

// Its base has a run-time class of its own, which TAM_IMPLEMENT_KOERPER would pass over.
IMPLEMENT_SERIAL(CHobelMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | CHobelMultiPlane::kVersion)

void CHobelMultiPlane::Serialize(CArchive& ar)
{
    CHolzMultiPlane::Serialize(ar);
    WORD wVersion = kVersion;
    if (ar.IsStoring())
        ar << wVersion;
    else
        ar >> wVersion;
}
