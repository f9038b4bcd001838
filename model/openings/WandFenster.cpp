/*
 * Holds a wall window's four values and turns them into the obstruction in its carrier plane;
 * changes to the values reach the obstruction only when Aktualisiere runs.
 */
#include "model/openings/WandFenster.h"

#include "core/VersionWord.h"
#include "model/positions/Wechsel.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CWandFenster, CBaseFenster, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kWandFensterVersion = 1;
// The obstruction's height runs along the wall plane.
} // namespace

CWandFenster::CWandFenster(CTraegerFlaeche* pWand, BOOL bInDataBase) : CBaseFenster(pWand, bInDataBase)
{
    InitFenster(FALSE);
}

void CWandFenster::Serialize(CArchive& ar)
{
    CBaseFenster::Serialize(ar);
    SerializeVersion(ar, kWandFensterVersion, kWandFensterVersion);
    SerializeItems(ar, m_Position, m_Breite, m_OeffnungsHoehe, m_BruestungsHoehe);
}

void CWandFenster::SetWandFlaeche(CTraegerFlaeche* pWand)
{
    // Binding the same plane again is skipped, so SetTraegerFlaeche runs only on a change.
    if (pWand != GetTraegerFlaeche())
        SetTraegerFlaeche(pWand);
}

CWechsel* CWandFenster::GetMuster(Muster nMuster) const
{
    return nMuster == kSturz ? GetWechselOben() : GetWechselUnten();
}

void CWandFenster::Aktualisiere()
{
    // Position 1.5, sill 0.9, width 1.2 and height 1.4 give the reference point (1.5, 0, 0.9), a
    // 1.2 by 1.4 obstruction and m_Laenge 1.4.
    SetStoerung(CPunkt(m_Position.m_Value, 0.0, m_BruestungsHoehe.m_Value), m_Breite.m_Value,
                m_OeffnungsHoehe.m_Value);
    m_Laenge = Double(m_OeffnungsHoehe.m_Value);
    AktualisiereStoerung();
}
