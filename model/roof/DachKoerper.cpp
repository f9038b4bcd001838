#include "model/roof/DachKoerper.h"

TAM_IMPLEMENT_KOERPER(CDachKoerper, CTMultiPlane<CDachFlaeche>, 1)

void CDachKoerper::Serialize(CArchive& ar)
{
    CMultiPlane::Serialize(ar);
    WORD nVersion = 1;
    if (ar.IsStoring())
    {
        ar << nVersion;
        return;
    }
    ar >> nVersion;
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
}
