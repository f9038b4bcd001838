#include "model/carriers/TraegerGefach.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"

IMPLEMENT_SERIAL(CGefach, CRefObject, VERSIONABLE_SCHEMA | 1)

void CGefach::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<const CObject*>(static_cast<CFlaeche*>(Flaeche)) << XVon << ZVon << XBis << ZBis;
        return;
    }
    Flaeche = ReadObjectOf<CFlaeche>(ar);
    ar >> XVon >> ZVon >> XBis >> ZBis;
}
