// What the project store needs of the application around it: the document it reports to, the
// status bar it shows its progress on and the current project's construction mode. The application
// installs its own host; until it does, the plain host answers as a program without document,
// status bar or project.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CStoreHost : public CInstallierbar<CStoreHost>
{
public:
    virtual ~CStoreHost() = default;

    // The document. Without one, nothing is reported and there is no default project name.
    virtual BOOL HasDocument() const { return FALSE; }
    virtual void SetDocumentModified(BOOL /*bModified*/) {}
    // Called after the store's project file name changed.
    virtual void OnProjectPathChanged() {}
    virtual CString GetDocumentTitle() const { return CString(); }
    // The project extension with its dot (".tam").
    virtual CString GetProjectExtension() const { return CString(); }
    // The user-data folder, ending with a path separator.
    virtual CString GetUserDataFolder() const { return CString(); }

    // The status bar: a text by language string id and a progress display over a range.
    virtual void SetStatusText(UINT /*nTextId*/) {}
    virtual void StartProgress(double /*dFrom*/, double /*dTo*/) {}
    virtual void SetProgress(double /*dValue*/) {}
    virtual void EndProgress() {}

    // The current project's construction mode (1 or 0: one layer, 2: several layers); FALSE when
    // there is no project.
    virtual BOOL GetConstructionMode(int& /*nMode*/) const { return FALSE; }
};
