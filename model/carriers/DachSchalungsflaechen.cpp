/*
 * Archives the object as its CRefObject part followed by a version word.
 */
#include "model/carriers/DachSchalungsflaechen.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CDachSchalungsflaechen, CRefObject, VERSIONABLE_SCHEMA | 1)

void CDachSchalungsflaechen::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
