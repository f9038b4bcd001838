// The watch of what a load creates, as its archive's listener: what the file created but nobody
// took is freed once the load is over (see COwnershipCycles::FreeUnheld).
#pragma once

#include "core/OwnershipCycles.h"
#include "platform/base/Archive.h"

class CLoadWatch : public CArchiveLoadListener
{
public:
    void OnObjectCreated(CObject* pObject) final { m_created.WatchCreated(pObject); }
    // What the archive's keeper of shared objects does instead of telling the watch, with a shared
    // object it has just taken: it knows the object's kind, which the watch need not test again.
    void WatchHeld(CRefObject* pObject) { m_created.Watch(pObject); }
    // Room up front for that many objects (see COwnershipCycles::Reserve).
    void Reserve(std::size_t nObjects) noexcept { m_created.Reserve(nObjects); }
    // Call once no archive keeps them alive.
    void FreeUnheld() noexcept { m_created.FreeUnheld(); }

private:
    COwnershipCycles m_created;
};
