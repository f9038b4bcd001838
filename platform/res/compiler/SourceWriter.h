// Writes a compiled script as a C++ source file: the resource bytes and the table that the
// library's entry point answers.
#pragma once

#include "platform/res/compiler/Script.h"

#include <ostream>

namespace rc
{

void WriteTableSource(const CompiledScript& script, std::ostream& out);

} // namespace rc
