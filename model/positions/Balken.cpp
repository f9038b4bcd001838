#include "model/positions/Balken.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CBalken, CHolzMuster, VERSIONABLE_SCHEMA | 3)

CBalken::CBalken(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CBalken::CBalken(const CHolzMuster& andere, BOOL bSpeichern) : CHolzMuster(andere)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CBalken::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    if (ar.IsStoring() || wVersion == 3)
        return;
    SerializeItems(ar, m_ZusatzTyp);
    if (wVersion == 1 && m_ZusatzTyp.m_Value > 0)
        SetzeGesetzt(m_ZusatzTyp, m_ZusatzTyp.m_Value + 1);
}
