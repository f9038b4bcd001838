// The fonts installed for the screen, as the font choice lists them: one description per face and
// script, with the face's full name, its style and the script's name.
#pragma once

#include "platform/gdi/GdiObject.h"

#include <functional>

// Reports every font whose face name matches the filter's (an empty one: every face) and whose
// character set matches (DEFAULT_CHARSET: every one), faces in the toolkit's order.
void EnumFontFamiliesEx(const LOGFONT& filter, const std::function<void(const ENUMLOGFONTEX&)>& report);
