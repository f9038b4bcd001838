// What objects released to zero while a project archive is open become: parked, alive, until the
// archives are closed (core/RefObjectArray.h); and the uncounted objects a read took apart, which
// wait as long (core/ReadObjectOf.h).
#include "core/RefObjectArray.h"

#include "core/Assertion.h"
#include "core/ReadObjectOf.h"

#include <deque>
#include <memory>
#include <new>

CRefObjectArray<CRefObject> g_DeferredRelease;

namespace
{
// The counted objects other than CRefObjects parked while an archive was open, each followed by a
// non-owning pointer, which empties itself when its object dies some other way meanwhile. Never
// destroyed: objects may be parked after every static object is gone.
std::deque<CPtr<CObject>>& ParkedCountedObjects()
{
    static auto* const s_pParked = new std::deque<CPtr<CObject>>;
    return *s_pParked;
}

// The uncounted objects that a read took apart, deleted once the archives are closed. Never
// destroyed, as above.
std::deque<std::unique_ptr<CObject>>& EmptiedObjects()
{
    static auto* const s_pEmptied = new std::deque<std::unique_ptr<CObject>>;
    return *s_pEmptied;
}
} // namespace

void DeleteOnceArchivesClose(std::unique_ptr<CObject> pObject) noexcept
{
    try
    {
        EmptiedObjects().push_back(std::move(pObject));
    }
    catch (const std::bad_alloc&)
    {
        // Alive for good rather than freed under the archive.
        static_cast<void>(pObject.release());
    }
}

void ParkCountedObject(CBaseRefObject& object)
{
    TAM_ASSERT(g_bArchiveOpen > 0 && object.m_nRefCount == 0,
               "only an object released to zero while an archive is open is parked");
    // Every counted class is a CObject too; one that were not stays alive, as it did.
    if (auto* pObject = dynamic_cast<CObject*>(&object))
        ParkedCountedObjects().emplace_back(pObject);
}

void ReleaseDeferred()
{
    TAM_ASSERT(g_bArchiveOpen == 0, "parked objects are let go of once no archive is open");
    g_DeferredRelease.RemoveAll();
    // Taken out whole first: an object freed here may release others to zero, which die at once.
    std::deque<std::unique_ptr<CObject>>().swap(EmptiedObjects());
    std::deque<CPtr<CObject>> parked;
    parked.swap(ParkedCountedObjects());
    for (CPtr<CObject>& pParked : parked)
    {
        CBaseRefObject* pRefPart = RefPartOf(pParked);
        pParked = nullptr;
        if (pRefPart && pRefPart->m_nRefCount == 0 && !pRefPart->IsDying())
        {
            pRefPart->AddRef(1);
            pRefPart->Release(1);
        }
    }
    // With no archive open, whatever the releases let go of died at once instead of being parked.
    TAM_ASSERT(g_DeferredRelease.GetSize() == 0 && ParkedCountedObjects().empty(),
               "nothing stays parked once the archives are closed");
}
