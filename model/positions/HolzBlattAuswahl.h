// CHolzBlattAuswahl: what the patterns whose dialogs the roof-timber sheet opens read of that sheet:
// whether it is open and the carrier edges selected on it, in the order they were picked. The sheet
// installs it while it is open; plainly no sheet is open and nothing is selected.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CTraegerKante;

class CHolzBlattAuswahl : public CInstallierbar<CHolzBlattAuswahl>
{
public:
    virtual ~CHolzBlattAuswahl() = default;
    virtual BOOL IstOffen() const { return FALSE; }
    // The i-th selected edge, counted from 0; null past the end.
    virtual CTraegerKante* GetAuswahlKante(int i) const
    {
        (void)i;
        return nullptr;
    }
    virtual int GetAuswahlKantenAnzahl() const { return 0; }
};
