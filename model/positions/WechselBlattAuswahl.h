// CWechselBlattAuswahl: what the user-defined trimmer reads of the trimmer sheet and tells it: the
// carrier plane of the trimmer being made or edited while that sheet is the active sheet, and the
// end of the trimmer's dialog. The sheet installs it while it is open; plainly, and whenever another
// sheet is active, there is no plane (the trimmer's dialog values do not follow each other) and no
// one hears of the dialog's end.
#pragma once

#include "core/ScopedInstall.h"

class CFreierWechsel;
class CTraegerFlaeche;

class CWechselBlattAuswahl : public CInstallierbar<CWechselBlattAuswahl>
{
public:
    virtual ~CWechselBlattAuswahl() = default;
    virtual CTraegerFlaeche* GetAktiveWechselFlaeche() const { return nullptr; }
    // The dialog's OK took the trimmer's values: its members are built anew.
    virtual void WechselBestaetigt(CFreierWechsel& wechsel) { (void)wechsel; }
    // The dialog was cancelled: a trimmer made for it leaves the project.
    virtual void WechselVerworfen(CFreierWechsel& wechsel) { (void)wechsel; }
};
