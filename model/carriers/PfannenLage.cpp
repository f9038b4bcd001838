#include "model/carriers/PfannenLage.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CPfannenLage, CRefObject, VERSIONABLE_SCHEMA | 1)

void CPfannenLage::SetGeaendert(int nModus)
{
    if (nModus == 0)
        m_bGeaendert = TRUE;
}

void CPfannenLage::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsLoading())
        m_bGeaendert = TRUE; // a loaded layout is laid anew on its faces
}
