#include "model/openings/Auswechslung.h"

#include "core/VersionWord.h"
#include "model/positions/BasePosition.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CAuswechslung, CDialogTarget)
IMPLEMENT_DYNAMIC(CZangenWechsel, CAuswechslung)
IMPLEMENT_SERIAL(CBalkenWechsel, CAuswechslung, VERSIONABLE_SCHEMA | 2)

namespace
{
// "Door"
constexpr UINT IDS_TUER = 1168;
} // namespace

CString CAuswechslung::GetName() const
{
    if (m_strName.IsEmpty() && IsTuer())
        return LoadLanguageString(IDS_TUER);
    return m_strName;
}

CBasePosition* CAuswechslung::GetSeitenPosition(int nSeite) const
{
    return nSeite == 1 || nSeite == 2 ? static_cast<CBasePosition*>(m_pSeitenPositionen[nSeite - 1])
                                      : nullptr;
}

void CAuswechslung::SetSeitenPosition(int nSeite, CBasePosition* pPosition)
{
    if (nSeite == 1 || nSeite == 2)
        m_pSeitenPositionen[nSeite - 1] = pPosition;
}

BOOL CAuswechslung::HatSeitenPosition(const CBasePosition* pPosition) const
{
    return pPosition && (GetSeitenPosition(1) == pPosition || GetSeitenPosition(2) == pPosition);
}

CBalkenWechsel::CBalkenWechsel() : m_HolzIndex(0)
{
    m_HolzIndex.m_Status = CBasisWert::kSet;
}

CBalkenWechsel& CBalkenWechsel::operator=(const CBalkenWechsel& andere)
{
    SetName(andere.GetName());
    return *this;
}

void CBalkenWechsel::Serialize(CArchive& ar)
{
    CAuswechslung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    SerializeItems(ar, m_HolzIndex);
    if (wVersion == 1 && m_HolzIndex.m_Value > 0)
        SetzeGesetzt(m_HolzIndex, m_HolzIndex.m_Value + 1);
}
