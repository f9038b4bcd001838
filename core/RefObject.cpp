#include "core/RefObject.h"

#include "core/LivingObjects.h"
#include "core/OwnershipCycles.h"
#include "core/ReadObjectOf.h"
#include "core/RefObjectArray.h"
#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "platform/base/ObjectPool.h"

#include <algorithm>
#include <cstdlib>

#ifndef NDEBUG
#include "core/UserInfo.h"

#include <cstdio>
#include <typeinfo>
#endif

int g_bArchiveOpen = 0;

// The load places and the living list's number lie in padding: neither the registrations nor the
// shared objects grow for them.
static_assert(sizeof(CReferrerNode) == 4 * sizeof(void*));
static_assert(sizeof(CBaseRefObject) == 7 * sizeof(void*));

namespace
{
#ifndef NDEBUG
// Debug builds stop where the reference counting is misused, instead of going on with a count
// clamped to zero or a registration left behind.
[[noreturn]] void Misused(const char* lpszWhat, const CBaseRefObject* pObject) noexcept
{
    std::fprintf(stderr, "Reference counting misused: %s (%s at %p)\n", lpszWhat,
                 CInfoBase::ClassNameOf(typeid(*pObject)).GetString(), static_cast<const void*>(pObject));
    std::abort();
}
#endif
} // namespace

CBaseRefObject::CBaseRefObject()
{
    CLivingObjects::Add(this);
}

CBaseRefObject::CBaseRefObject(const CBaseRefObject&)
{
    CLivingObjects::Add(this);
}

namespace
{
// Inline here, where a loading archive's keeper asks it of every object it takes.
inline CBaseRefObject* RefPartOfObject(CObject* pObject)
{
    if (!pObject)
        return nullptr;
    if (pObject->IsKindOf(RUNTIME_CLASS(CRefObject)))
        return static_cast<CRefObject*>(pObject);
    return dynamic_cast<CBaseRefObject*>(pObject);
}
} // namespace

CBaseRefObject* RefPartOf(CObject* pObject)
{
    return RefPartOfObject(pObject);
}

void ForEachLiveRefObject(const std::function<void(const CRefObject*)>& visit)
{
    CLivingObjects::ForEach(
        [&](const CBaseRefObject* pObject)
        {
            if (pObject->m_nFlags & CBaseRefObject::flagRefObject)
                visit(static_cast<const CRefObject*>(pObject));
        });
}

__thread const CBaseRefObject* RefObjectDetail::t_pBeingRead = nullptr;

namespace
{
// The objects this thread's archives are reading, innermost last, so that a registration made while
// one is read can name it (CReferrerNode::m_nHolder). A read that finds no room for its entry, and
// every read inside it, counts in nUnrecorded only; while one does, registrations name no object.
// Every registration asks for the innermost one, so that the stack is plain data at one offset from
// the thread pointer (initial-exec, like the object pool's free lists); its entries live while the
// outermost read does.
struct CReading
{
    const CObject* pObject;
    CBaseRefObject* pRefPart; // null for an object that counts no holders
};

struct CReadings
{
    CReading* pEntries;
    std::size_t nCount;
    std::size_t nRoom;
    std::size_t nUnrecorded;
};
__attribute__((tls_model("initial-exec"))) thread_local CReadings t_readings;

// Makes room for one more entry; false when there is none. Out of line, with the other rare steps
// of the stack, so that the steps every read takes save no registers for them.
[[gnu::noinline]] bool GrowReadings(CReadings& readings) noexcept
{
    const std::size_t nRoom = std::max<std::size_t>(16, 2 * readings.nRoom);
    auto* pEntries = static_cast<CReading*>(std::realloc(readings.pEntries, nRoom * sizeof(CReading)));
    if (!pEntries)
        return false;
    readings.pEntries = pEntries;
    readings.nRoom = nRoom;
    return true;
}

inline void EnterRead(const CObject* pObject, CBaseRefObject* pRefPart) noexcept
{
    CReadings& readings = t_readings;
    if (readings.nUnrecorded == 0 && (readings.nCount < readings.nRoom || GrowReadings(readings))) [[likely]]
    {
        readings.pEntries[readings.nCount++] = {pObject, pRefPart};
        RefObjectDetail::t_pBeingRead = pRefPart;
        return;
    }
    ++readings.nUnrecorded;
    RefObjectDetail::t_pBeingRead = nullptr;
}

// LeaveRead for a read without an entry, or the outermost one.
[[gnu::noinline]] CBaseRefObject* LeaveOuterOrUnrecordedRead(CObject* pObject) noexcept
{
    CReadings& readings = t_readings;
    if (readings.nUnrecorded)
    {
        if (--readings.nUnrecorded == 0)
            RefObjectDetail::t_pBeingRead =
                readings.nCount ? readings.pEntries[readings.nCount - 1].pRefPart : nullptr;
        return RefPartOf(pObject);
    }
    const CReading reading = readings.nCount ? readings.pEntries[0] : CReading{nullptr, nullptr};
    std::free(readings.pEntries);
    readings = {};
    RefObjectDetail::t_pBeingRead = nullptr;
    return reading.pObject == pObject ? reading.pRefPart : RefPartOf(pObject);
}

// Ends the innermost read, of the object; returns its shared part, found again only when the read
// had no entry.
inline CBaseRefObject* LeaveRead(CObject* pObject) noexcept
{
    CReadings& readings = t_readings;
    if (readings.nUnrecorded || readings.nCount <= 1) [[unlikely]]
        return LeaveOuterOrUnrecordedRead(pObject);
    const CReading reading = readings.pEntries[--readings.nCount];
    RefObjectDetail::t_pBeingRead = readings.pEntries[readings.nCount - 1].pRefPart;
    return reading.pObject == pObject ? reading.pRefPart : RefPartOf(pObject);
}

// While an archive reads a shared object, the archive holds one count on it, so that nothing read
// into it can release it to zero; a failed read deletes it directly, which marks it dying first.
class CRefObjectKeeper : public CArchiveObjectKeeper
{
public:
    CRefObjectKeeper() { Install(this); }
    ~CRefObjectKeeper() { Install(nullptr); }
    CRefObjectKeeper(const CRefObjectKeeper&) = delete;
    CRefObjectKeeper& operator=(const CRefObjectKeeper&) = delete;

    void Hold(CObject* pOb) noexcept override
    {
        auto* pRefPart = RefPartOfObject(pOb);
        if (pRefPart)
            pRefPart->AddRef(1);
        EnterRead(pOb, pRefPart);
    }
    void HandOver(CObject* pOb) noexcept override
    {
        // Given back without a release: a new object that nobody took has count 0, as it should.
        if (auto* pRefPart = LeaveRead(pOb))
            --pRefPart->m_nRefCount;
    }
    void Discard(CObject* pOb) noexcept override
    {
        if (auto* pRefPart = LeaveRead(pOb))
            pRefPart->m_nFlags |= CBaseRefObject::flagDying;
        delete pOb;
    }
} s_refObjectKeeper;
} // namespace

void CBaseRefObject::RemoveFromSet() {}

CBaseRefObject::~CBaseRefObject()
{
    CLivingObjects::Remove(this);
    if (m_nLoadPlace)
        COwnershipCycles::Forget(this);
    // Every step of the walk is no-throw, so no referrer is ever left holding this object.
    while (CReferrerNode* pNode = m_pReferrers)
    {
        CObject* pReferrer = pNode->m_pReferrer;
        switch (pNode->m_nKind)
        {
        case CReferrerNode::kindPointer:
        case CReferrerNode::kindOwningPointer:
            static_cast<CBasePtr*>(pReferrer)->Forget();
            break;
        case CReferrerNode::kindArray:
            static_cast<CBaseRefObjectArray*>(pReferrer)->DetachObject(this);
            break;
        case CReferrerNode::kindList:
            static_cast<CBaseRefObjectList*>(pReferrer)->DetachObject(this);
            break;
        case CReferrerNode::kindOther:
            break;
        }
        Unlink(pNode);
    }
    delete m_pLinks;
    m_pLinks = nullptr;
    m_nMark = 0;
}

void CBaseRefObject::Release(int n)
{
    if (n <= 0 || IsDying())
        return;
#ifndef NDEBUG
    if (n > m_nRefCount)
        Misused("released below zero", this);
#endif
    m_nRefCount -= n;
    if (m_nRefCount > 0 && m_nRefCount <= GetInternalRefCount())
        m_nRefCount = 0;
    if (m_nRefCount >= 1)
    {
        if (OwnershipDetail::t_pFollowingReleases) [[unlikely]]
            COwnershipCycles::NoteReleased(this);
        return;
    }
    m_nRefCount = 0; // unbalanced releases count as zero
    // A shared object outside every set has nothing to leave: CRefObject's leaving is final, so
    // that this holds for every class derived from it.
    if (!(m_nFlags & flagRefObject) || static_cast<CRefObject*>(this)->m_pSet)
        RemoveFromSet();
    if (!g_bArchiveOpen)
    {
        if (OwnershipDetail::t_pFollowingReleases && (m_nFlags & flagRefObject)) [[unlikely]]
        {
            COwnershipCycles::ReleasedToZero(static_cast<CRefObject*>(this));
            return;
        }
        m_nFlags |= flagDying;
        delete this;
        return;
    }
    Park();
}

void CBaseRefObject::Park() {}

int CBaseRefObject::GetInternalRefCount() const
{
    return 0;
}

int CBaseRefObject::GetExternalRefCount() const
{
    int nCount = m_nRefCount - GetInternalRefCount();
    if ((m_nFlags & flagInStore) && !(m_nFlags & flagKeep))
        --nCount;
    return nCount;
}

void CBaseRefObject::NoteOwningHolderGone() noexcept
{
    COwnershipCycles::NoteHoldingChanged();
}

void CBaseRefObject::TakeLoadPlaceOfReading() noexcept
{
    // A place is only a hint: whoever uses it checks that the holder lies in that object's bytes.
    if (const CBaseRefObject* pBeingRead = RefObjectDetail::t_pBeingRead; pBeingRead && pBeingRead != this)
        m_nLoadPlace = pBeingRead->m_nLoadPlace;
}

void CBaseRefObject::RemoveReferrer(CObject* pReferrer) noexcept
{
    for (CReferrerNode* pNode = m_pReferrers; pNode; pNode = pNode->m_pNext)
    {
        if (pNode->m_pReferrer == pReferrer)
        {
            if (m_nLoadPlace && pNode->IsOwning())
                COwnershipCycles::NoteHoldingChanged();
            Unlink(pNode);
            return;
        }
    }
#ifndef NDEBUG
    Misused("unknown referrer removed", this);
#endif
}

#ifndef NDEBUG
void CBaseRefObject::CheckOwnNode(const CReferrerNode* pNode) const noexcept
{
    const CReferrerNode* pKnown = m_pReferrers;
    while (pKnown && pKnown != pNode)
        pKnown = pKnown->m_pNext;
    if (!pKnown)
        Misused("unknown referrer removed", this);
}
#endif

CObject* CRefObject::CreateObject()
{
    return new CRefObject;
}
TAM_IMPLEMENT_RUNTIMECLASS(CRefObject, CObject, 1, CRefObject::CreateObject)

void CRefObject::operator delete(void* p, std::size_t nSize) noexcept
{
    ObjectPool::Free(p, nSize);
}

void CRefObject::Park()
{
    g_DeferredRelease.Add(this);
}

BOOL CRefObject::IsEqual(const CRefObject*) const
{
    return FALSE;
}

WORD CRefObject::HashKey() const
{
    const auto* pByte = reinterpret_cast<const BYTE*>(static_cast<const CObject*>(this));
    const int nSize = GetRuntimeClass()->m_nObjectSize;
    WORD wSum = 0;
    for (int i = 0; i < nSize; ++i)
        wSum = static_cast<WORD>(wSum + pByte[i]);
    // Without the number a save gave the object, so that saving moves no object to another bucket.
    const auto* pNumber = reinterpret_cast<const BYTE*>(&m_archiveNumber);
    for (std::size_t i = 0; i < sizeof m_archiveNumber; ++i)
        wSum = static_cast<WORD>(wSum - pNumber[i]);
    return wSum;
}

void CRefObject::RemoveFromSet()
{
    if (!m_pSet)
        return;
    // The raised count keeps the set from deleting the object it takes out.
    ++m_nRefCount;
    m_pSet->Remove(this);
    --m_nRefCount;
}

void DiscardRefusedObject(CObject* pObject) noexcept
{
    // Only parked, never deleted here: without a project archive open a refused object that the
    // archive may still refer back to is left alone rather than freed under it.
    auto* pRefPart = RefPartOf(pObject);
    if (!g_bArchiveOpen || !pRefPart || pRefPart->m_nRefCount != 0 || pRefPart->m_pReferrers)
        return;
    pRefPart->AddRef(1);
    SwallowExceptions([&] { pRefPart->Release(1); });
}
