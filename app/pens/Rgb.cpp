/*
 * Converts a colour to and from a seven-byte record, handled byte by byte so that the layout does
 * not depend on the machine's byte order.
 */
#include "app/pens/Rgb.h"

void CRgb::Set(BYTE red, BYTE green, BYTE blue)
{
    m_Red = red;
    m_Green = green;
    m_Blue = blue;
}

bool CRgb::Read(std::FILE* pStream)
{
    unsigned char version[4];
    if (std::fread(version, 1, sizeof version, pStream) != sizeof version)
        return false;
    // The top byte is widened to DWORD first, because shifting it by 24 as an int could reach the
    // sign bit.
    const DWORD nVersion =
        version[0] | (version[1] << 8) | (version[2] << 16) | (static_cast<DWORD>(version[3]) << 24);
    if (nVersion != kVersion)
        return false;
    unsigned char rgb[3];
    if (std::fread(rgb, 1, sizeof rgb, pStream) != sizeof rgb)
        return false;
    Set(rgb[0], rgb[1], rgb[2]);
    return true;
}

bool CRgb::Write(std::FILE* pStream) const
{
    const unsigned char bytes[7] = {kVersion & 0xFF, 0, 0, 0, m_Red, m_Green, m_Blue};
    return std::fwrite(bytes, 1, sizeof bytes, pStream) == sizeof bytes;
}
