// OpenGL for the sheets: an off-screen picture with a context of its own, into which a sheet draws
// its frames for the screen, for printing and for picture files, and the bounded reader of texture
// pictures. Every context is made current explicitly before it is drawn into; nothing draws through
// whatever context happens to be current. The header names no toolkit or window-system type.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"

#include <cstdint>
#include <memory>
#include <vector>

// A rendering context that its owner makes current before drawing.
class CGLKontext
{
public:
    // The failure texts of the pixel format: none offered at all, or the context refused.
    static constexpr const char* kKeinFormat = "ChoosePixelFormat failed";
    static constexpr const char* kFormatAbgelehnt = "SetPixelFormat failed";

    virtual ~CGLKontext() = default;
    // Makes this context current on the calling thread; false when the system refuses.
    virtual bool MachAktuell() = 0;
    // The drawing's size in pixels.
    virtual int GetBreite() const = 0;
    virtual int GetHoehe() const = 0;
    // The frame's pixels, top row first (row y is the GL row height - 1 - y); this context current.
    std::vector<COLORREF> LesePixel() const;
};

// An off-screen picture of the given size with a context of its own: RGBA with 8 bits a channel and
// no alpha, 32 depth bits or the nearest the system offers, no stencil. Null with the failure text
// when the system offers no off-screen OpenGL.
class CGLBildpuffer : public CGLKontext
{
public:
    static std::unique_ptr<CGLBildpuffer> Erzeuge(int nBreite, int nHoehe, CString& fehler);
};

// A texture picture: three bytes a pixel (red, green, blue), the bottom row first, as OpenGL takes it.
struct SGLTexturBild
{
    int nBreite = 0;
    int nHoehe = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads a picture file for a texture through the toolkit's decoder, checked against the file's
// length, a largest side and the size of its pixel data; false with the reason when the file is
// missing, damaged or too large.
bool LeseTexturBild(const CString& strDatei, SGLTexturBild& bild, CString& fehler);
