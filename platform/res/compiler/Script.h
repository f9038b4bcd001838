// A resource script compiled into the data of a language library.
#pragma once

#include "platform/res/compiler/Lexer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc
{

struct CompiledResource
{
    std::uint16_t type = 0;
    std::uint16_t id = 0; // when name is empty
    std::string name;     // upper case
    std::vector<std::uint8_t> data;
    SourcePlace place;
};

struct CompiledScript
{
    std::uint16_t language = 0;
    std::vector<CompiledResource> resources; // in the table's order
    std::vector<std::string> picturesRead;   // for the build's dependency list
};

// Reads every statement of the script; throws ScriptError at the first fault. Picture files are
// looked for beside the script that names them, then in includeDirs.
CompiledScript CompileScript(Lexer& lexer, const std::vector<std::string>& includeDirs);

} // namespace rc
