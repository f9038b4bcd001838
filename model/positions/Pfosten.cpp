#include "model/positions/Pfosten.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CPfosten, CHolzMuster, VERSIONABLE_SCHEMA | 5)

namespace
{
constexpr WORD kPfostenVersion = 5;
} // namespace

CPfosten::CPfosten(BOOL bSpeichern)
{
    SetzeGesetzt(m_Versatz, 0.0);
    SetzeGesetzt(m_Festpunkt, 0);
    SetzeGesetzt(m_FestpunktArt, 1);
    SetWinkel1(kPi / 2, FALSE);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfosten::CPfosten(const CPfosten& muster, BOOL bSpeichern)
    : CHolzMuster(muster), m_Versatz(muster.m_Versatz), m_Festpunkt(muster.m_Festpunkt),
      m_FestpunktArt(muster.m_FestpunktArt)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CPfosten::SetFestpunkt(const CTeilungsPunkt* pPunkt)
{
    SetzeGesetzt(m_Festpunkt, pPunkt ? 1 : 0);
}

void CPfosten::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kPfostenVersion, 1);
    if (wVersion >= 3)
        SerializeItems(ar, m_Versatz);
    if (wVersion >= 2 && wVersion <= 4)
    {
        SerializeItems(ar, m_ZusatzTyp);
        if (wVersion <= 3 && m_ZusatzTyp.m_Value > 0)
            SetzeGesetzt(m_ZusatzTyp, m_ZusatzTyp.m_Value + 1);
    }
}
