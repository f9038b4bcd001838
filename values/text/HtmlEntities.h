// Text for HTML pages of the list output: the Windows-1252 letters beyond ASCII as character
// entities of HTML 4.
#pragma once

#include "platform/base/String.h"

void ToHtmlEntities(CString& text);
