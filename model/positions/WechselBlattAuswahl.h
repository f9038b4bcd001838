// CWechselBlattAuswahl: what the user-defined trimmer reads of the trimmer sheet: the carrier plane
// of the trimmer being made or edited while that sheet is the active sheet. The sheet installs it
// while it is open; plainly, and whenever another sheet is active, there is none, and the trimmer's
// dialog values do not follow each other.
#pragma once

#include "core/ScopedInstall.h"

class CTraegerFlaeche;

class CWechselBlattAuswahl : public CInstallierbar<CWechselBlattAuswahl>
{
public:
    virtual ~CWechselBlattAuswahl() = default;
    virtual CTraegerFlaeche* GetAktiveWechselFlaeche() const { return nullptr; }
};
