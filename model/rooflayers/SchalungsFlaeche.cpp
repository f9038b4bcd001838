#include "model/rooflayers/SchalungsFlaeche.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CSchalungs_Flaeche, CFlaeche, VERSIONABLE_SCHEMA | 1)

CFlaeche* CSchalungs_Flaeche::CreateFlaeche(CGeoSet* pSet)
{
    return new CSchalungs_Flaeche(KindCast<CTGeoSet<CSchalungskante>>(pSet));
}

void CSchalungs_Flaeche::Serialize(CArchive& ar)
{
    CFlaeche::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
