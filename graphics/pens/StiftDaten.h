// The pen record: what every line, face and text that the program draws names by pen number.
#pragma once

#include "platform/base/String.h"

struct StiftDaten
{
    // 0 solid, 1 dashed, 2 dotted, further styles as the platform numbers them.
    int Style = 0;
    // Screen width in device pixels.
    int Stiftbreite = 0;
    // Red in the lowest byte, green in the second, blue in the third.
    DWORD Farbe = 0;
    // Index of the printer line width, see PrinterLineWidthMm.
    int Druckstiftbreite = 0;
    CString Bezeichnung;
    // Full path of the texture bitmap of 3D faces; empty for none.
    CString Texturpfad;
    // Opacity in percent, 100 = opaque.
    int Transparenz = 0;
    double Faktor = 0.0;

    bool operator==(const StiftDaten& other) const = default;
};

inline DWORD MakeRgb(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
inline unsigned RgbRed(DWORD rgb)
{
    return rgb & 0xFF;
}
inline unsigned RgbGreen(DWORD rgb)
{
    return (rgb >> 8) & 0xFF;
}
inline unsigned RgbBlue(DWORD rgb)
{
    return (rgb >> 16) & 0xFF;
}

// The printer line width of an index: 0.13, 0.18, 0.25, 0.35, 0.5, 0.7 or 1.0 mm; 0 for any other index.
double PrinterLineWidthMm(int nDruckstiftbreite);
