// CDialogMapper2: the control lookup table of a shown generated dialog: for every input control it
// made, the control id, the value's index in the value map, the page, the value id and the input
// item. Every lookup answers the first entry in the order the controls were made.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CEingabe;

class CDialogMapper2
{
public:
    struct SControl
    {
        UINT nControlId;
        int nValueIndex;
        int nPage;
        UINT nValueId;
        CEingabe* pEingabe;
    };

    void Add(const SControl& control) { m_Controls.push_back(control); }
    const std::vector<SControl>& GetControls() const { return m_Controls; }
    // The value index of the control; -1 when none.
    int GetValueIndex(UINT nControlId) const;
    // The page of the control; -1 when none.
    int GetPageOfControl(UINT nControlId) const;
    CEingabe* GetEingabeOfControl(UINT nControlId, int nPage) const;
    // The control of a value on a page; 0 when none.
    UINT GetControlOfValue(UINT nValueId, int nPage) const;
    CEingabe* GetEingabeOfValue(UINT nValueId, int nPage) const;

private:
    const SControl* Find(UINT nControlId) const;

    std::vector<SControl> m_Controls;
};
