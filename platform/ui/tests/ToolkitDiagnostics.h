// The toolkit's warnings and criticals, recorded while a recorder lives, so that a window test can
// show that laying out its windows leaves nothing on a session's stderr.
#pragma once

#include <string>
#include <vector>

class ToolkitDiagnostics
{
public:
    // One recorder at a time. The log writer is installed with the first (GLib takes one writer per
    // process); every message still goes on to GLib's own writer.
    ToolkitDiagnostics();
    ~ToolkitDiagnostics();
    ToolkitDiagnostics(const ToolkitDiagnostics&) = delete;
    ToolkitDiagnostics& operator=(const ToolkitDiagnostics&) = delete;

    // The warnings and criticals logged since the recorder was made, each as "domain: message".
    const std::vector<std::string>& Messages() const { return m_messages; }
    // The same, a line each, for a test's failure message.
    std::string Told() const
    {
        std::string told;
        for (const std::string& message : m_messages)
            told += message + "\n";
        return told;
    }

private:
    std::vector<std::string> m_messages;
};
