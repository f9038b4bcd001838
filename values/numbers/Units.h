// Input formats, unit factors and the number of decimals shown for lengths, areas and volumes.
// Values are held in metres, square metres, cubic metres and radians; the input format chooses
// only how they are shown and read.
#pragma once

enum EEingabeformat
{
    kFormatMetres = 0,
    kFormatCentimetres = 1,
    kFormatMillimetres = 2,
    kFormatFeet = 3,
    kFormatInches = 4,
    // As a unit-system argument: the program's current input format.
    kFormatCurrent = 5
};

// Unit kinds of a Double.
enum EUnitKind
{
    kUnitLength = 1,
    kUnitArea = 2,
    kUnitVolume = 3
};

inline constexpr double kFeetPerMetre = 3.280839895013123;
inline constexpr double kInchesPerMetre = 39.37007874015748;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerInch = 0.0254;

// A unit-system argument with kFormatCurrent replaced by the current input format.
int ResolveFormat(int nUnitSystem);

// Decimals to show: the configured length decimals capped by the current input format.
int LengthDecimals();
int AreaDecimals();
int VolumeDecimals();
