/*
 * Puts a writer in front of GLib's default log writer. While a recorder lives, a global pointer
 * leads to its message list and warnings and criticals are added there; each message is then
 * passed on to the default writer.
 */
#include "platform/ui/tests/ToolkitDiagnostics.h"

#include <glib.h>

#include <cstring>

namespace
{
std::vector<std::string>* g_pToolkitDiagnostics = nullptr;

std::string LogFieldText(const GLogField& field)
{
    const auto* text = static_cast<const char*>(field.value);
    // A negative length marks zero-terminated text; otherwise the field has exactly that many
    // bytes and needs no terminator.
    return field.length < 0 ? std::string(text) : std::string(text, static_cast<size_t>(field.length));
}

GLogWriterOutput RecordToolkitDiagnostic(GLogLevelFlags level, const GLogField* fields, gsize nFields,
                                         gpointer data)
{
    if (g_pToolkitDiagnostics && (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)))
    {
        std::string domain, message;
        for (gsize i = 0; i < nFields; ++i)
        {
            if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
                domain = LogFieldText(fields[i]);
            else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
                message = LogFieldText(fields[i]);
        }
        g_pToolkitDiagnostics->push_back(domain + ": " + message);
    }
    return g_log_writer_default(level, fields, nFields, data);
}
} // namespace

ToolkitDiagnostics::ToolkitDiagnostics()
{
    // The static initialiser runs once per process, so later recorders only redirect the pointer.
    static const bool installed = []
    {
        g_log_set_writer_func(&RecordToolkitDiagnostic, nullptr, nullptr);
        return true;
    }();
    static_cast<void>(installed);
    g_pToolkitDiagnostics = &m_messages;
}

ToolkitDiagnostics::~ToolkitDiagnostics()
{
    // The writer stays installed and from here on only passes messages on.
    g_pToolkitDiagnostics = nullptr;
}
