// CBitmap: a picture in memory that a memory device context draws on.
#pragma once

#include "platform/gdi/GdiObject.h"

#include <cstdint>
#include <span>

class CDC;

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    // A bitmap of one plane with 1 (monochrome) or 32 bits per pixel; rows of lpBits are padded to
    // whole 16-bit words, as the framework lays them out. Without bits it is black.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    // A bitmap of the device's kind: monochrome for a memory context with its initial bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // A bitmap of the resource handle's pictures.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // Replaces the pixels by those of a packed bitmap of the same size (Dib.h); FALSE, with the
    // pixels unchanged, for a damaged one or one of another size.
    BOOL SetDIBits(std::span<const std::uint8_t> packedDib);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
    static CBitmap* FromHandle(HBITMAP hBitmap)
    {
        return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
    }
};
