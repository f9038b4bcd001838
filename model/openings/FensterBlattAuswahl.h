// CFensterBlattAuswahl: what an opening reads of the window sheet: whether a drawing area is one of
// that sheet's, where an opening shows the division positions at its sides besides its own
// members. The window sheet installs it while it is open; plainly no area is.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CZeichenBereich;

class CFensterBlattAuswahl : public CInstallierbar<CFensterBlattAuswahl>
{
public:
    virtual ~CFensterBlattAuswahl() = default;
    virtual BOOL IstFensterBereich(const CZeichenBereich* pBereich) const
    {
        (void)pBereich;
        return FALSE;
    }
};
