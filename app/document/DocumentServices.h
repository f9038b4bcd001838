// What the project document needs of the subsystems around it that are not built yet: the main
// frame's save reminder and the passes of the overall recomputation over the whole project. Each
// subsystem fills its part by installing its own services; until then the plain services do nothing
// and answer 0.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CObject;

class CDocumentServices : public CInstallierbar<CDocumentServices>
{
public:
    virtual ~CDocumentServices() = default;

    // The main frame's reminder to save, started again after New, Open and Save.
    virtual void RestartSaveReminder() {}

    // The overall recomputation's document passes.
    virtual void PrepareNewProject() {}
    virtual void ResetComputation() {}
    // The preparation pass after loading (re-attaches objects to storeys and dormers).
    virtual void PrepareLoadedProject() {}
    // The opened project was read and converted: the computation repairs and starts up with it.
    virtual void StartLoadedProject() {}
    virtual void PrepareSave() {}
    // The conversion of projects of data version below 18.
    virtual void ConvertOldProject() {}
    // Run when the user declines to save the changes.
    virtual void ClearDialogTargetLinks() {}
    // The wall items and the collar-tie and cleat distributions resting on a recomputed object;
    // each answers how many it brought up to date.
    virtual int UpdateWallItems(CObject* /*pObject*/) { return 0; }
    virtual int CheckDistributions(CObject* /*pObject*/) { return 0; }
};
