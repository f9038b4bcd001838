/*
 * Rewrites text for HTML one byte at a time, collecting the output in a second string. ToHtmlAscii
 * builds on ToHtmlEntities and turns what that leaves beyond ASCII into numeric references.
 * HtmlMaskiert handles markup characters only and has to run before the other two: afterwards it
 * would turn "&auml;" into "&amp;auml;".
 */
#include "values/text/HtmlEntities.h"

namespace
{
// The entities of the bytes 0xC0 to 0xFF; null for × and ÷, which stay as they are.
constexpr const char* kLatin1Entities[64] = {
    "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", "&Auml;",   "&Aring;",  "&#198;",   "&Ccedil;",
    "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;", "&Iacute;", "&Icirc;",  "&Iuml;",
    "&#208;",   "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",  "&Otilde;", "&Ouml;",   nullptr,
    "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",   "&Yacute;", "&#222;",   "&szlig;",
    "&agrave;", "&aacute;", "&acirc;",  "&atilde;", "&auml;",   "&aring;",  "&aelig;",  "&ccedil;",
    "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;", "&iacute;", "&icirc;",  "&iuml;",
    "&eth;",    "&ntilde;", "&ograve;", "&oacute;", "&ocirc;",  "&otilde;", "&ouml;",   nullptr,
    "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",   "&yacute;", "&thorn;",  "&yuml;",
};
} // namespace

void ToHtmlEntities(CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // A plain char may be signed, which would make these bytes negative and break the
        // comparisons and the table index. The byte 0xE4 gives index 36, "&auml;".
        const auto byte = static_cast<unsigned char>(text[i]);
        const char* pEntity = nullptr;
        if (byte == 0x8C)
            pEntity = "&#140;";
        else if (byte == 0x9C)
            pEntity = "&#156;";
        else if (byte >= 0xC0)
            pEntity = kLatin1Entities[byte - 0xC0];
        // Null covers ASCII, other bytes below 0xC0 and the two gaps in the table; the byte is
        // then copied as it is.
        if (pEntity)
            result += pEntity;
        else
            result += text[i];
    }
    text = result;
}

void ToHtmlAscii(CString& text)
{
    // Has to come first: the loop below would otherwise turn the named letters into numbers too.
    // What remains, such as 0xB0, becomes "&#176;".
    ToHtmlEntities(text);
    CString ascii;
    for (int i = 0; i < text.GetLength(); ++i)
        if (const auto byte = static_cast<unsigned char>(text[i]); byte > 127)
        {
            CString referenz;
            referenz.Format("&#%u;", static_cast<unsigned>(byte));
            ascii += referenz;
        }
        else
            ascii += text[i];
    text = ascii;
}

CString HtmlMaskiert(const CString& text)
{
    CString html;
    for (int i = 0; i < text.GetLength(); ++i)
        switch (const char c = text[i])
        {
        // The input is read just once, so the "&" of an inserted entity is not escaped again.
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
            break;
        }
    return html;
}
