// CFortschrittsAnzeige: where the model shows the progress of long work (the building computation,
// a roof computation, the hidden-line drawing) and leaves a message that stays after it: a range
// opened, a value within it, a text line, the end. The application installs its status bar; while
// none is installed nothing is shown.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CFortschrittsAnzeige : public CInstallierbar<CFortschrittsAnzeige>
{
public:
    virtual ~CFortschrittsAnzeige() = default;
    virtual void StartProgress(double dVon, double dBis) { (void)dVon, (void)dBis; }
    virtual void SetProgress(double dWert) { (void)dWert; }
    virtual void EndProgress() {}
    virtual void SetText(const CString& strText) { (void)strText; }
    // A message that stays after the progress ended.
    virtual void Melde(const CString& strText) { (void)strText; }
};
