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

    // ---- What the dialogs of the sheet's machinings end with ----
    // The active sheet's member-editing drawing forgets its current member.
    virtual void HolzeditHolzVergessen() {}
    // The active sheet drops the selection set of the tool id.
    virtual void EntferneSelektion(UINT nId) { (void)nId; }
    // The command is posted to the active sheet's window, so that the next placement starts.
    virtual void SendeBefehl(UINT nBefehl) { (void)nBefehl; }
};
