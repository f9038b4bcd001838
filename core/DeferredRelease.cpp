// What objects released to zero while a project archive is open become: parked, alive, until the
// archives are closed (core/RefObjectArray.h).
#include "core/RefObjectArray.h"

#include "core/Assertion.h"

#include <deque>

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
} // namespace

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
