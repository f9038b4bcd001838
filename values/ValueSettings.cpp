/*
 * Holds one process-wide pointer to the settings in force, which Get follows or, while it is null,
 * answers built-in defaults.
 */
#include "values/ValueSettings.h"

#include <utility>

namespace
{
const CValueSettings s_defaults;
const CValueSettings* s_pInstalled = nullptr;
} // namespace

const CValueSettings& CValueSettings::Get()
{
    return s_pInstalled ? *s_pInstalled : s_defaults;
}

// Only the pointer is kept, so the settings must outlive their installation; the previous pointer
// comes back for restoring.
const CValueSettings* CValueSettings::Install(const CValueSettings* pSettings)
{
    return std::exchange(s_pInstalled, pSettings);
}
