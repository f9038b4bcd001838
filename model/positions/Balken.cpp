/*
 * Builds the joist pattern on CHolzMuster, offers its cross-section and additional type as dialog
 * values and converts the additional type of older archives.
 */
#include "model/positions/Balken.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CBalken, CHolzMuster, VERSIONABLE_SCHEMA | 3)

CBalken::CBalken(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

// Takes any CHolzMuster, so a joist can be made from a pattern of another kind.
CBalken::CBalken(const CHolzMuster& andere, BOOL bSpeichern) : CHolzMuster(andere)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CBalken::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_BALKEN_BREITE, &GetBreite()->m_Wert},
        {IDV_BALKEN_STAERKE, &GetStaerke()->m_Wert},
        {IDV_BALKEN_ZUSATZTYP, &m_ZusatzTyp},
    };
    AddWerte(werte);
}

void CBalken::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBalken", ar);
    CHolzMuster::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    trace.Version(wVersion);
    if (ar.IsStoring() || wVersion == 3)
        return;
    SerializeItems(ar, m_ZusatzTyp);
    // Version 1 types above 0 move up by one: a stored 2 becomes 3, while 0 stays 0. Version 2
    // values are kept as read.
    if (wVersion == 1 && m_ZusatzTyp.m_Value > 0)
        SetzeGesetzt(m_ZusatzTyp, m_ZusatzTyp.m_Value + 1);
}
