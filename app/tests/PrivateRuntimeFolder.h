// A runtime folder of the test's own while the object lives, so that the frames that other test
// processes publish at the same time are not found as a running instance of the program.
#pragma once

#include "platform/tests/ScopedEnvironment.h"
#include "platform/tests/ScratchFolder.h"

class PrivateRuntimeFolder
{
private:
    ScratchFolder m_Folder;
    ScopedEnvironment m_Runtime{"XDG_RUNTIME_DIR", m_Folder.Path().c_str()};
};
