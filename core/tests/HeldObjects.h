// What a read in a test creates, held until the read is over: whatever it created that nobody
// took is then freed, also when the read failed, as a project load frees it.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Archive.h"

#include <vector>

// Holds every counted object a read creates, shared objects and counted containers (a set of
// layers) alike; install it as the archive's load listener.
class CHeldObjects : public CArchiveLoadListener
{
public:
    void OnObjectCreated(CObject* pObject) override
    {
        if (RefPartOf(pObject))
            m_objects.emplace_back(pObject);
    }

private:
    std::vector<CRefPointer<CObject>> m_objects;
};
