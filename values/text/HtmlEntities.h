// Text for HTML pages of the list output: the Windows-1252 letters beyond ASCII as character
// entities of HTML 4, and the characters of the markup escaped.
#pragma once

#include "platform/base/String.h"

void ToHtmlEntities(CString& text);
// The letters as above, and every other byte beyond ASCII (°, ², €, ×) as the numeric reference of
// its byte, which a page that names no character set reads as Windows-1252: the text is ASCII.
void ToHtmlAscii(CString& text);
// The text with & < > " as the entities that keep them text inside a page's markup.
CString HtmlMaskiert(const CString& text);
