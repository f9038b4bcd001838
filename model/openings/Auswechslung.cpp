#include "model/openings/Auswechslung.h"

#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CAuswechslung, CDialogTarget)
IMPLEMENT_DYNAMIC(CZangenWechsel, CAuswechslung)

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
