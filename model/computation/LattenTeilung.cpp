#include "model/computation/LattenTeilung.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_DYNAMIC(CLattenTeilung, CTeilung)
IMPLEMENT_DYNAMIC(CWandLatten, CHolzMuster)

void CLattenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

void CLattenTeilung::TauscheMuster(CHolzMuster* pNeu)
{
    if (CHolzMuster* pAlt = GetMuster(); pAlt && pAlt != pNeu)
        pAlt->RemoveFromDataBase();
    SetMuster(pNeu);
}

void CLattenTeilung::SetzeLattenOptionen()
{
    CTeilungsOptionen& optionen = GetOptionen();
    SetzeGesetzt(optionen.m_Nachbarn, 1);
    SetzeGesetzt(optionen.m_UeberKanten, 0);
}

void CWandLatten::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
