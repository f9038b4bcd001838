// A colour of palettes and raster images: red, green and blue bytes, with its stream form
// (a 32-bit little-endian version, 1, and the three bytes).
#pragma once

#include "platform/base/Types.h"

#include <cstdio>

class CRgb
{
public:
    static constexpr DWORD kVersion = 1;

    void Set(BYTE red, BYTE green, BYTE blue);
    // Reads the stream form; a version other than 1 is consumed alone and leaves the colour as it was,
    // as does a stream that ends early. FALSE when no colour was read.
    bool Read(std::FILE* pStream);
    bool Write(std::FILE* pStream) const;

    BYTE m_Red = 0;
    BYTE m_Green = 0;
    BYTE m_Blue = 0;
};
