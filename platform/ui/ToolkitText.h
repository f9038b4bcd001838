// Private to the platform layer: text set by the toolkit as glyphs on a cairo context, for printed
// pages and for the ink of the device contexts' text.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"

using cairo_t = struct _cairo;
class wxFont;

// The text in the colour with its cell's top left corner at the context's origin.
void TamDrawText(cairo_t* pCairo, const LOGFONT& font, const CString& text, COLORREF color);

// The toolkit's font of a description (of the last few asked for, kept).
const wxFont& TamToolkitFont(const LOGFONT& logFont);
