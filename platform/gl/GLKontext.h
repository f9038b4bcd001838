// OpenGL for the sheets: a canvas over a window with a context of its own, an off-screen picture
// with its own context for printing and picture files, and the bounded reader of texture pictures.
// Every context is made current explicitly before it is drawn into; nothing draws through whatever
// context happens to be current. The header names no toolkit or window-system type.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"

#include <cstdint>
#include <memory>
#include <vector>

class CWnd;

// A rendering context that its owner makes current before drawing.
class CGLKontext
{
public:
    virtual ~CGLKontext() = default;
    // Makes this context current on the calling thread; false when the system refuses.
    virtual bool MachAktuell() = 0;
    // The drawing's size in pixels.
    virtual int GetBreite() const = 0;
    virtual int GetHoehe() const = 0;
    // Ends the frame: the window shows it (double buffer), or the picture is complete.
    virtual void Tausche() = 0;
    // The frame's pixels, top row first (row y is the GL row height - 1 - y); this context current.
    std::vector<COLORREF> LesePixel() const;
};

// The canvas in a window's client area: double-buffered RGBA with 32 colour and (or the nearest
// the display has) 32 depth bits, no alpha, stencil or accumulation. The canvas passes its input to
// the window and shows the window's picture, into which the window's paint put the OpenGL frame.
class CGLFenster : public CGLKontext
{
public:
    // The failure texts of the pixel format: none at all offered, or the chosen one refused.
    static constexpr const char* kKeinFormat = "ChoosePixelFormat failed";
    static constexpr const char* kFormatAbgelehnt = "SetPixelFormat failed";

    // The canvas in the window; null with the failure text when the display offers no fitting
    // pixel format or refuses the context.
    static std::unique_ptr<CGLFenster> Erzeuge(CWnd& fenster, CString& fehler);
};

// An off-screen picture of the given size with a context of its own (printing, picture files,
// tests and benchmarks); null with the failure text when the system offers no off-screen OpenGL.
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
