#include "geometry/ObjPunkt2D.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CObjPunkt2D, CRefObject, VERSIONABLE_SCHEMA | 1)

void CObjPunkt2D::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    WORD nVersion = 1;
    if (ar.IsStoring())
        ar << nVersion;
    else
        ar >> nVersion; // every version holds the same point form
    CPunkt2D::Serialize(ar);
}
