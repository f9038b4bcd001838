// A runtime folder of the test's own while the object lives, so that the frames that other test
// processes publish at the same time are not found as a running instance of the program.
#pragma once

#include "platform/tests/ScratchFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder()
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            m_old = old;
        ::setenv("XDG_RUNTIME_DIR", m_Folder.Path().c_str(), 1);
    }
    ~PrivateRuntimeFolder()
    {
        if (m_old)
            ::setenv("XDG_RUNTIME_DIR", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    ScratchFolder m_Folder;
    std::optional<std::string> m_old;
};
