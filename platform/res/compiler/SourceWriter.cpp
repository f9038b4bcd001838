/*
 * Turns a compiled script into C++ text in two passes over the resources: the first writes the
 * bytes of each one as an array named r0, r1 and so on, the second an entry that points to that
 * array. The index is all that ties the two together, so both passes must run in the same order.
 * The table and the two functions that return its address close the text.
 */
#include "platform/res/compiler/SourceWriter.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace rc
{

void WriteTableSource(const CompiledScript& script, std::ostream& out)
{
    out << "// Written by the resource compiler; edit the resource scripts instead.\n"
           "#include \"platform/res/ResourceTable.h\"\n\nnamespace\n{\n";
    for (std::size_t i = 0; i < script.resources.size(); ++i)
    {
        const auto& data = script.resources[i].data;
        out << "const unsigned char r" << i << "[] = {";
        for (std::size_t k = 0; k < data.size(); ++k)
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x,", data[k]);
            out << (k % 16 == 0 ? "\n    " : "") << hex;
        }
        if (data.empty())
            out << "0"; // an empty text still needs an array
        out << "};\n";
    }
    out << "\nconst TamResourceEntry entries[] = {\n";
    for (std::size_t i = 0; i < script.resources.size(); ++i)
    {
        const auto& r = script.resources[i];
        out << "    {" << r.type << ", " << r.id << ", ";
        if (r.name.empty())
            out << "nullptr";
        else
        {
            out << '"';
            for (char c : r.name)
            {
                char octal[8];
                // Three octal digits end the escape, so a digit that follows in the name cannot
                // run into it; a dot becomes \056.
                std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
                out << (std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? std::string(1, c) : octal);
            }
            out << '"';
        }
        // The size is the data's own, so an empty resource gets size 0 although its array holds
        // one byte.
        out << ", r" << i << ", " << r.data.size() << "},\n";
    }
    // C++ has no empty array, so one filler row stands here while the count below stays 0.
    if (script.resources.empty())
        out << "    {0, 0, nullptr, nullptr, 0},\n";
    out << "};\n\nconst TamResourceTable table{kTamResourceFormatVersion, " << script.language << ", "
        << script.resources.size() << ", entries};\n\n} // namespace\n\n"
        << "// The library's own table; hidden, so that no other library's table can stand in for it.\n"
           "__attribute__((visibility(\"hidden\"))) const TamResourceTable* TamOwnResourceTable()\n{\n"
           "    return &table;\n}\n\n"
           "extern \"C\" const TamResourceTable* TamGetResourceTable()\n{\n    return &table;\n}\n";
}

} // namespace rc
