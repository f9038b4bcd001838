// For the scope of a test, typed values are read in the object form of current project files, as
// the project store has them read while it loads a project.
#pragma once

#include "core/ScopedInstall.h"
#include "values/FileVersion.h"
#include "values/ValueArchive.h"

class CAktuelleProjektVersion : public CFileVersionHolder
{
public:
    CAktuelleProjektVersion() = default;
    // The copies the archive kept of the values written and read go with the test.
    ~CAktuelleProjektVersion() override { g_WertKopien.ReleaseAll(); }
    CAktuelleProjektVersion(const CAktuelleProjektVersion&) = delete;
    CAktuelleProjektVersion& operator=(const CAktuelleProjektVersion&) = delete;

    LONG GetProjektVersion() const override { return m_nVersion; }
    void SetProjektVersion(LONG nVersion) override { m_nVersion = nVersion; }

private:
    LONG m_nVersion = kTypedValueObjectVersion;
    CScopedInstall<CFileVersionHolder> m_Install{this};
};
