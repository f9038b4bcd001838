// CBearbeitungsUmgebung: what the machinings ask of the sheets: whether a "3D - CAM" sheet is open
// and not being closed (a new machining then has its soft members redrawn at once), and the redraw
// of the active sheet after members' markings changed. The sheets install theirs; the plain one
// answers as a program without sheets.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBearbeitungsUmgebung : public CInstallierbar<CBearbeitungsUmgebung>
{
public:
    virtual ~CBearbeitungsUmgebung() = default;

    virtual BOOL IstHolzeditOffen() const { return FALSE; }
    // The active sheet rebuilds its drawings (hint 7).
    virtual void AktivesBlattNeuAufbauen() {}
};
