// The version of the project or macro file being read, which decides the form in which typed
// values are read. The version belongs to the project store, which takes it from the file's
// header; the application makes the store the holder (GetStoreFileVersionHolder). Until it
// does (and in tools without a store) a plain holder keeps the version, 0 at program start.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

// The file version below which typed values are stored bare.
inline constexpr LONG kTypedValueObjectVersion = 165210;

class CFileVersionHolder : public CInstallierbar<CFileVersionHolder>
{
public:
    virtual ~CFileVersionHolder() = default;

    virtual LONG GetProjektVersion() const { return m_nVersion; }
    virtual void SetProjektVersion(LONG nVersion) { m_nVersion = nVersion; }

private:
    LONG m_nVersion = 0;
};

// The holder over the project store: the version is the store's own, which a project load takes
// from the file's header. The application installs it at start.
CFileVersionHolder* GetStoreFileVersionHolder();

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
