// HTML character entities of the list output.
#include "values/text/HtmlEntities.h"

#include <gtest/gtest.h>

namespace
{
TEST(HtmlEntities, LettersBeyondAsciiBecomeEntities)
{
    // The second text is split after \xDF because a hex escape swallows each hex digit that
    // follows, and the e would join it. The signs \xD7, \xF7 and \x80 and the markup stay
    // unchanged.
    const struct
    {
        const char* text; // Windows-1252
        const char* html;
    } cases[] = {
        {"\xC6\xD0\xDE\xE6\xF0\xFE\xD7\xF7", "&#198;&#208;&#222;&aelig;&eth;&thorn;\xD7\xF7"},
        {"Gr\xFC\xDF" "e \xC0 \xFF", "Gr&uuml;&szlig;e &Agrave; &yuml;"},
        {"\x8C\x9C \x80 <b>", "&#140;&#156; \x80 <b>"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        CString text = c.text;
        ToHtmlEntities(text);
        EXPECT_EQ(text, CString(c.html)) << c.html;
    }
}
} // namespace
