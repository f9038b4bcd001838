#include "geometry/ObjPunkt2D.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CObjPunkt2D, CRefObject, VERSIONABLE_SCHEMA | 1)

void CObjPunkt2D::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 0xFFFF, 0); // every version holds the same point form
    CPunkt2D::Serialize(ar);
}
