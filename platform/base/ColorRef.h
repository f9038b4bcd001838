// Colours as the framework passes them: 0x00BBGGRR.
#pragma once

#include "platform/base/Types.h"

using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    // Red lands in the lowest byte and the top byte stays zero: RGB(1, 2, 3) gives 0x00030201.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF rgb)
{
    return static_cast<BYTE>(rgb & 0xFF);
}
constexpr BYTE GetGValue(COLORREF rgb)
{
    return static_cast<BYTE>((rgb >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF rgb)
{
    // Bits above blue are dropped, so 0xFF030201 still gives 3.
    return static_cast<BYTE>((rgb >> 16) & 0xFF);
}
