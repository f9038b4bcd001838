/*
 * Answers lookups by control id or by value id with a linear search over the entries. A miss gives
 * -1, 0 or null according to the return type, so callers must test for it before using the result.
 */
#include "dialogs/generated/DialogMapper2.h"

#include <algorithm>

// The pointer reaches into the vector, and a later Add may move the entries, so it must not be
// kept.
const CDialogMapper2::SControl* CDialogMapper2::Find(UINT nControlId) const
{
    const auto it = std::find_if(m_Controls.begin(), m_Controls.end(),
                                 [nControlId](const SControl& c) { return c.nControlId == nControlId; });
    return it == m_Controls.end() ? nullptr : &*it;
}

int CDialogMapper2::GetValueIndex(UINT nControlId) const
{
    const SControl* pControl = Find(nControlId);
    return pControl ? pControl->nValueIndex : -1;
}

int CDialogMapper2::GetPageOfControl(UINT nControlId) const
{
    const SControl* pControl = Find(nControlId);
    return pControl ? pControl->nPage : -1;
}

// Control id and page must both match: a control entered for page 2 is not found when asked for on
// page 1.
CEingabe* CDialogMapper2::GetEingabeOfControl(UINT nControlId, int nPage) const
{
    const auto it =
        std::find_if(m_Controls.begin(), m_Controls.end(),
                     [&](const SControl& c) { return c.nControlId == nControlId && c.nPage == nPage; });
    return it == m_Controls.end() ? nullptr : it->pEingabe;
}

UINT CDialogMapper2::GetControlOfValue(UINT nValueId, int nPage) const
{
    const auto it =
        std::find_if(m_Controls.begin(), m_Controls.end(),
                     [&](const SControl& c) { return c.nValueId == nValueId && c.nPage == nPage; });
    return it == m_Controls.end() ? 0 : it->nControlId;
}

CEingabe* CDialogMapper2::GetEingabeOfValue(UINT nValueId, int nPage) const
{
    const auto it =
        std::find_if(m_Controls.begin(), m_Controls.end(),
                     [&](const SControl& c) { return c.nValueId == nValueId && c.nPage == nPage; });
    return it == m_Controls.end() ? nullptr : it->pEingabe;
}
