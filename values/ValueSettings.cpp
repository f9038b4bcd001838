#include "values/ValueSettings.h"

namespace
{
const CValueSettings s_defaults;
const CValueSettings* s_pInstalled = nullptr;
} // namespace

const CValueSettings& CValueSettings::Get()
{
    return s_pInstalled ? *s_pInstalled : s_defaults;
}

void CValueSettings::Install(const CValueSettings* pSettings)
{
    s_pInstalled = pSettings;
}
