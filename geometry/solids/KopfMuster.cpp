#include "geometry/solids/KopfMuster.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CKopfMuster, CRefObject, VERSIONABLE_SCHEMA | 1)

void CKopfMuster::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << m_dWinkel;
    else
        ar >> m_dWinkel;
}
