#include "model/rooflayers/PfannenLage.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CPfannenLage, CRefObject, VERSIONABLE_SCHEMA | 1)

void CPfannenLage::SetGeaendert(int nModus)
{
    if (nModus == 0)
        m_bGeaendert = TRUE;
}

void CPfannenLage::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    WORD nVersion = 1;
    if (ar.IsStoring())
    {
        ar << nVersion;
        return;
    }
    ar >> nVersion;
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_bGeaendert = TRUE; // a loaded layout is laid anew on its faces
}
