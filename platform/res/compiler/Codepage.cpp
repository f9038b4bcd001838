/*
 * Converts UTF-8 text to single Windows-1252 bytes, one code point at a time. Each sequence is
 * decoded and checked, then ByteOf looks for its byte. The first bad sequence or character without
 * a byte ends the conversion with no partial text and a description in badCharacter.
 */
#include "platform/res/compiler/Codepage.h"

#include <cstdint>
#include <cstdio>

namespace rc
{
namespace
{

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> ByteOf(char32_t cp)
{
    // These ranges have the same values in both encodings; the bytes between them need the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::string Describe(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

} // namespace

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, std::string& badCharacter)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits give the length; 0 marks a byte that cannot start a sequence,
        // such as a stray continuation byte.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size())
        {
            badCharacter = "an invalid UTF-8 sequence";
            return std::nullopt;
        }
        // The mask keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F,
        // leaving 2; the loop makes that 0x82 and then 0x20AC, which ByteOf turns into byte 0x80.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
            {
                badCharacter = "an invalid UTF-8 sequence";
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Each length has a smallest value that needs it: C1 81 would decode to 0x41, which fits
        // in one byte, so it is refused.
        if (cp < kShortest[length])
        {
            badCharacter = "an overlong UTF-8 sequence";
            return std::nullopt;
        }
        const auto byte = ByteOf(cp);
        if (!byte)
        {
            badCharacter = Describe(cp);
            return std::nullopt;
        }
        out += *byte;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace rc
