// The version of the project or macro file being read, which decides the form in which typed
// values are read. The version belongs to the project store, which takes it from the file's
// header, in every program and tool alike: what a process saves, it reads again by the version the
// file's header gives. A reader that knows better (a test of an old form) installs its own holder.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

// The file version below which typed values are stored bare.
inline constexpr LONG kTypedValueObjectVersion = 165210;

class CFileVersionHolder : public CInstallierbar<CFileVersionHolder>
{
public:
    virtual ~CFileVersionHolder() = default;

    // The project store's version, as its last load found it in the file's header.
    virtual LONG GetProjektVersion() const;
    virtual void SetProjektVersion(LONG nVersion);
};

// The readers of project and macro files set the version from their headers before they read
// typed values.
inline void SetProjektVersion(LONG nVersion)
{
    CFileVersionHolder::Get().SetProjektVersion(nVersion);
}
inline LONG GetProjektVersion()
{
    return CFileVersionHolder::Get().GetProjektVersion();
}
// Whether the file being read holds its typed values in the bare form.
inline BOOL IsAlteProjektVersion()
{
    return GetProjektVersion() < kTypedValueObjectVersion;
}
