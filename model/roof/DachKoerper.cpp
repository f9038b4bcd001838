#include "model/roof/DachKoerper.h"

#include "core/VersionWord.h"

TAM_IMPLEMENT_KOERPER(CDachKoerper, CTMultiPlane<CDachFlaeche>, 1)

void CDachKoerper::Serialize(CArchive& ar)
{
    CMultiPlane::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
