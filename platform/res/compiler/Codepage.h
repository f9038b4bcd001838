// Conversion of the UTF-8 resource scripts into the Windows-1252 bytes of the programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rc
{

// The Windows-1252 form of a UTF-8 text; nullopt when the text is not valid UTF-8 or holds a
// character that Windows-1252 lacks. badCharacter then names the offending character.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, std::string& badCharacter);

} // namespace rc
