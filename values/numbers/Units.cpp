/*
 * Resolves the input format to use and caps the configured number of decimals by the current one.
 */
#include "values/numbers/Units.h"

#include "values/ValueSettings.h"

#include <algorithm>

namespace
{
struct DecimalCaps
{
    int length, area, volume;
};

// Caps by input format; formats outside 0 to 4 cap lengths at 4 and leave areas and volumes free.
DecimalCaps CapsOf(int nFormat)
{
    switch (nFormat)
    {
    case kFormatMetres:
        return {6, 4, 6};
    case kFormatMillimetres:
        return {3, 0, 0};
    case kFormatCentimetres:
    case kFormatFeet:
    case kFormatInches:
        return {4, 2, 3};
    default:
        return {4, 1 << 30, 1 << 30};
    }
}
} // namespace

int ResolveFormat(int nUnitSystem)
{
    // A number outside the enumeration passes unchanged, so the switches over formats need their
    // default case.
    return nUnitSystem == kFormatCurrent ? GetEingabeformat() : nUnitSystem;
}

int LengthDecimals()
{
    // With 5 decimals configured and millimetres as input format, lengths show min(5, 3) = 3.
    return std::min(CValueSettings::Get().GetZahlNachkomma(), CapsOf(GetEingabeformat()).length);
}

int AreaDecimals()
{
    return std::min(CValueSettings::Get().GetZahlNachkomma(), CapsOf(GetEingabeformat()).area);
}

int VolumeDecimals()
{
    return std::min(CValueSettings::Get().GetZahlNachkomma(), CapsOf(GetEingabeformat()).volume);
}
