// The fonts of the screen: every face once per script with its full name, a face asked for by name
// alone, and nothing for a script the faces are not reported in.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/FontEnumeration.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
std::vector<ENUMLOGFONTEX> Fonts(const char* face, BYTE charSet)
{
    LOGFONT filter{};
    std::snprintf(filter.lfFaceName, sizeof filter.lfFaceName, "%s", face);
    filter.lfCharSet = charSet;
    std::vector<ENUMLOGFONTEX> fonts;
    EnumFontFamiliesEx(filter, [&](const ENUMLOGFONTEX& font) { fonts.push_back(font); });
    return fonts;
}
} // namespace

class UiFontEnumeration : public UiTest
{
};

TEST_F(UiFontEnumeration, EveryFaceWithItsFullNameAndScriptOrOneByName)
{
    const std::vector<ENUMLOGFONTEX> all = Fonts("", DEFAULT_CHARSET);
    ASSERT_FALSE(all.empty()) << "the machine has fonts";
    for (const ENUMLOGFONTEX& font : all)
    {
        EXPECT_EQ(std::string(font.elfFullName).rfind(font.elfLogFont.lfFaceName, 0), 0u)
            << "the face name is the full name, cut to its field";
        EXPECT_NE(font.elfScript[0], '\0') << font.elfFullName;
        EXPECT_EQ(font.elfLogFont.lfWeight, FW_NORMAL);
    }
    const std::vector<ENUMLOGFONTEX> one = Fonts(all.back().elfLogFont.lfFaceName, DEFAULT_CHARSET);
    ASSERT_FALSE(one.empty());
    for (const ENUMLOGFONTEX& font : one)
        EXPECT_STREQ(font.elfLogFont.lfFaceName, all.back().elfLogFont.lfFaceName);
    constexpr BYTE kGreekCharSet = 161;
    EXPECT_TRUE(Fonts("", kGreekCharSet).empty());
}
