// CBearbeitungsUmgebung: what the machinings ask of the sheets: whether a "3D - CAM" sheet is open
// and not being closed (a new machining then has its soft members redrawn at once), the redraw
// of the active sheet after members' markings changed, and the end of a machining's dialog there. The sheets
// install theirs; the plain one answers as a program without sheets.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

#include <initializer_list>

class CBearbeitungsUmgebung : public CInstallierbar<CBearbeitungsUmgebung>
{
public:
    virtual ~CBearbeitungsUmgebung() = default;

    virtual BOOL IstHolzeditOffen() const { return FALSE; }
    // The active sheet rebuilds its drawings (hint 7).
    virtual void AktivesBlattNeuAufbauen() {}

    // ---- What the machinings' dialogs ask ----
    // Whether a generated dialog is open right now.
    virtual BOOL IstGenerierterDialogOffen() const { return FALSE; }
    // A machining's dialog closed on the active sheet: the selection sets of the keys go, the
    // command is posted again so that the user can go on (none for 0), the sheet is built anew.
    virtual void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart)
    {
        (void)selektionen, (void)nNeustart;
    }
    // The active sheet's member-editing drawing forgets its current member, which a dialog that
    // drops its machining may have shown.
    virtual void HolzeditHolzVergessen() {}
};
