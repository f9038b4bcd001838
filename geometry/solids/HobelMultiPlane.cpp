#include "geometry/solids/HobelMultiPlane.h"

#include "platform/base/Archive.h"

TAM_IMPLEMENT_KOERPER(CHobelMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | CHobelMultiPlane::kVersion)

void CHobelMultiPlane::Serialize(CArchive& ar)
{
    CHolzMultiPlane::Serialize(ar);
    WORD wVersion = kVersion;
    if (ar.IsStoring())
        ar << wVersion;
    else
        ar >> wVersion;
}
