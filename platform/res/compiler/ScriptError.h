// A fault in a resource script, reported with the file and line where it was found.
#pragma once

#include <stdexcept>
#include <string>

namespace rc
{

struct SourcePlace
{
    std::string file;
    int line = 0;
};

class ScriptError : public std::runtime_error
{
public:
    ScriptError(const SourcePlace& place, const std::string& message)
        : std::runtime_error(place.file + ":" + std::to_string(place.line) + ": " + message), m_place(place),
          m_message(message)
    {
    }
    const SourcePlace& place() const { return m_place; }
    const std::string& message() const { return m_message; }

private:
    SourcePlace m_place;
    std::string m_message;
};

} // namespace rc
