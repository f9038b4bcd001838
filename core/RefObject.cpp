#include "core/RefObject.h"

#include "core/KeptObjects.h"
#include "core/KeptOnRead.h"
#include "core/LivingObjects.h"
#include "core/LoadWatch.h"
#include "core/OwnershipCycles.h"
#include "core/ReadObjectOf.h"
#include "core/RefObjectArray.h"
#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"
#include "platform/base/ObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

int g_bArchiveOpen = 0;

// The load places and the living list's number lie in padding: neither the registrations nor the
// shared objects grow for them.
static_assert(sizeof(CPooledReferrerNode) == 4 * sizeof(void*));
static_assert(sizeof(CBaseRefObject) == 6 * sizeof(void*));

namespace
{
// Where the reference part lies in an object of a type that is no CRefObject, for the types last
// asked about: in every whole object of a type whose CObject part it begins with, the part lies at
// the same distance, so the run-time cast, a walk over the type's bases, is asked once per type
// instead of once for each of a load's many values. One entry per set: type records lie close
// together, and a multiplicative hash spreads them.
struct CKnownRefPart
{
    const std::type_info* pType;
    std::ptrdiff_t nOffset; // nNoRefPart for none
};
constexpr std::ptrdiff_t nNoRefPart = PTRDIFF_MIN;
constexpr unsigned nKnownRefPartBits = 6;
__attribute__((
    tls_model("initial-exec"))) thread_local CKnownRefPart t_knownRefParts[1u << nKnownRefPartBits] = {};

CKnownRefPart& KnownRefPartOf(const std::type_info* pType)
{
    return t_knownRefParts[(reinterpret_cast<std::uint64_t>(pType) * 0x9E3779B97F4A7C15u) >>
                           (64 - nKnownRefPartBits)];
}
} // namespace

CBaseRefObject* RefPartOf(CObject* pObject)
{
    if (!pObject)
        return nullptr;
    if (pObject->IsKindOf(RUNTIME_CLASS(CRefObject)))
        return static_cast<CRefObject*>(pObject);
    // A CObject part inside the whole object (a second base) is asked each time.
    if (dynamic_cast<void*>(pObject) != pObject)
        return dynamic_cast<CBaseRefObject*>(pObject);
    const std::type_info* pType = &typeid(*pObject);
    CKnownRefPart& known = KnownRefPartOf(pType);
    if (known.pType != pType) [[unlikely]]
    {
        CBaseRefObject* pRefPart = dynamic_cast<CBaseRefObject*>(pObject);
        known = {pType, pRefPart ? reinterpret_cast<char*>(pRefPart) - reinterpret_cast<char*>(pObject)
                                 : nNoRefPart};
        return pRefPart;
    }
    return known.nOffset == nNoRefPart
               ? nullptr
               : reinterpret_cast<CBaseRefObject*>(reinterpret_cast<char*>(pObject) + known.nOffset);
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

// The thread model that the declaration names, repeated here: without it the code of this file would
// reach the variable through a call.
__thread const CBaseRefObject* RefObjectDetail::t_pBeingRead __attribute__((tls_model("initial-exec"))) =
    nullptr;

namespace
{
// While an archive reads a shared object, the archive holds one count on it, so that nothing read
// into it can release it to zero; a failed read deletes it directly, which marks it dying first.
// Each hold names the object's shared part (null for an object that counts no holders) as the one
// being read, so that a registration made meanwhile can name it (CReferrerNode::m_nHolder); the read
// around it is named again when it ends, however it ends.
struct CHoldShared
{
    using Outer = const CBaseRefObject*;
    static void HandOver(CObject* pOb, Outer outer) noexcept
    {
        // Every read inside this one has named this one again as it ended.
        auto* pRefPart = const_cast<CBaseRefObject*>(std::exchange(RefObjectDetail::t_pBeingRead, outer));
        TAM_ASSERT(pRefPart == RefPartOf(pOb), "reference counting misused: read ended out of turn");
        // Given back without a release: a new object that nobody took has count 0, as it should.
        if (pRefPart)
            --pRefPart->m_nRefCount;
    }
    static void Discard(CObject* pOb, Outer outer) noexcept
    {
        RefObjectDetail::t_pBeingRead = outer;
        if (auto* pRefPart = RefPartOf(pOb))
            pRefPart->m_nFlags |= CBaseRefObject::flagDying;
        delete pOb;
    }

protected:
    // A new object: nothing has let it die yet.
    static Outer HoldRefPart(CBaseRefObject& refPart) noexcept
    {
        ++refPart.m_nRefCount;
        return std::exchange(RefObjectDetail::t_pBeingRead, &refPart);
    }
};

// The objects of a class of shared objects, held without being asked.
struct CHoldRefObject : CHoldShared
{
    static void Take(CObject* pOb, CArchiveLoadListener*, Outer& outer) noexcept
    {
        outer = HoldRefPart(static_cast<CRefObject&>(*pOb));
    }
    // Every object of such a class is its own shared part: its hand-over need not ask.
    static void HandOver(CObject* pOb, Outer outer) noexcept
    {
        CRefObject& refObject = static_cast<CRefObject&>(*pOb);
        TAM_ASSERT(RefObjectDetail::t_pBeingRead == &refObject,
                   "reference counting misused: read ended out of turn");
        RefObjectDetail::t_pBeingRead = outer;
        --refObject.m_nRefCount;
    }
};

// The objects of any other class, each asked for its shared part.
struct CHoldAsked : CHoldShared
{
    static void Take(CObject* pOb, CArchiveLoadListener*, Outer& outer) noexcept
    {
        if (CBaseRefObject* pRefPart = RefPartOf(pOb))
            outer = HoldRefPart(*pRefPart);
        else
            outer = std::exchange(RefObjectDetail::t_pBeingRead, nullptr);
    }
};

// A shared object followed by a load's watch straight from here, without the listener's call that
// would test its kind again.
struct CHoldRefObjectAndWatch : CHoldRefObject
{
    static void Take(CObject* pOb, CArchiveLoadListener* pListener, Outer& outer)
    {
        CHoldRefObject::Take(pOb, pListener, outer);
        static_cast<CLoadWatch*>(pListener)->WatchHeld(static_cast<CRefObject*>(pOb));
    }
};

// A hold, after which the listener is told of the object.
template <class Hold> struct CAndTell : Hold
{
    static void Take(CObject* pOb, CArchiveLoadListener* pListener, typename Hold::Outer& outer)
    {
        Hold::Take(pOb, pListener, outer);
        pListener->OnObjectCreated(pOb);
    }
};

// The family whose objects a list keeps from their making on (KeptOnRead.h).
struct CKeptOnRead
{
    const CRuntimeClass* pBase = nullptr;
    CKeptObjects* pList = nullptr;
    CBaseRefObject& (*pfnRefPart)(CObject&) = nullptr;
} s_keptOnRead;

// Its objects: kept by the list, out of the living list, and named as the one being read, as any
// object with a reference part is; none tells the listener.
struct CHoldKept
{
    using Outer = const CBaseRefObject*;
    static void Take(CObject* pOb, CArchiveLoadListener*, Outer& outer)
    {
        CBaseRefObject& refPart = s_keptOnRead.pfnRefPart(*pOb);
        // Just made, it heads its thread's list: taking it out touches only its neighbour, which was
        // made last.
        CLivingObjects::Remove(&refPart);
        refPart.m_nLivingList = CLivingList::nNotListed;
        outer = std::exchange(RefObjectDetail::t_pBeingRead, &refPart);
        s_keptOnRead.pList->Keep(refPart);
    }
    static void HandOver(CObject*, Outer outer) noexcept { RefObjectDetail::t_pBeingRead = outer; }
    // Its death empties its place in the list, where it has one.
    static void Discard(CObject* pOb, Outer outer) noexcept
    {
        RefObjectDetail::t_pBeingRead = outer;
        s_keptOnRead.pfnRefPart(*pOb).m_nFlags |= CBaseRefObject::flagDying;
        delete pOb;
    }
};

class CRefObjectKeeper : public CArchiveObjectKeeper
{
public:
    CRefObjectKeeper() { Install(this); }
    ~CRefObjectKeeper() { Install(nullptr); }
    CRefObjectKeeper(const CRefObjectKeeper&) = delete;
    CRefObjectKeeper& operator=(const CRefObjectKeeper&) = delete;

    ReadFunction ReadOf(const CRuntimeClass* pClass, CArchiveLoadListener* pListener) noexcept override
    {
        if (s_keptOnRead.pBase && pClass->IsDerivedFrom(s_keptOnRead.pBase))
            return ReadHeldBy<CHoldKept>();
        if (!pClass->IsDerivedFrom(RUNTIME_CLASS(CRefObject)))
            return pListener ? ReadHeldBy<CAndTell<CHoldAsked>>() : ReadHeldBy<CHoldAsked>();
        if (!pListener)
            return ReadHeldBy<CHoldRefObject>();
        return dynamic_cast<CLoadWatch*>(pListener) ? ReadHeldBy<CHoldRefObjectAndWatch>()
                                                    : ReadHeldBy<CAndTell<CHoldRefObject>>();
    }
} s_refObjectKeeper;
} // namespace

bool KeepOnRead(const CRuntimeClass* pBase, CKeptObjects& list, CBaseRefObject& (*pfnRefPart)(CObject&))
{
    TAM_ASSERT(!s_keptOnRead.pBase, "a second family of objects kept on reading");
    s_keptOnRead = {pBase, &list, pfnRefPart};
    return true;
}

void CBaseRefObject::RemoveFromSet() {}

CBaseRefObject::~CBaseRefObject()
{
    CLivingObjects::Remove(this);
    if (m_nFlags & flagKept) [[unlikely]]
        CKeptObjects::Forget(*this);
    if (m_nLoadPlace)
        COwnershipCycles::Forget(this);
    // Every step of the walk is no-throw, so no referrer is ever left holding this object.
    while (CReferrerNode* pNode = m_pReferrers)
    {
        switch (pNode->m_nKind)
        {
        case CReferrerNode::kindPointer:
        case CReferrerNode::kindOwningPointer:
            static_cast<CBasePtr*>(pNode)->Forget();
            Unlink(pNode);
            continue;
        case CReferrerNode::kindArray:
            static_cast<CBaseRefObjectArray*>(static_cast<CPooledReferrerNode*>(pNode)->m_pReferrer)
                ->DetachObject(this);
            break;
        case CReferrerNode::kindList:
            static_cast<CBaseRefObjectList*>(static_cast<CPooledReferrerNode*>(pNode)->m_pReferrer)
                ->DetachObject(this);
            break;
        case CReferrerNode::kindOther:
            break;
        }
        Unlink(pNode);
        FreePooled(pNode);
    }
    m_nMark = 0;
}

void CBaseRefObject::Release(int n)
{
    if (n <= 0 || IsDying())
        return;
    TAM_ASSERT(n <= m_nRefCount, "reference counting misused: released below zero");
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

void CBaseRefObject::Park()
{
    ParkCountedObject(*this);
}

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
        SetLoadPlace(pBeingRead->m_nLoadPlace);
}

void CBaseRefObject::RemoveReferrer(CObject* pReferrer) noexcept
{
    // A pointer takes its own registration out; only one from the pool names its referrer.
    for (CReferrerNode* pNode = m_pReferrers; pNode; pNode = pNode->m_pNext)
    {
        if (!pNode->InPointer() && static_cast<CPooledReferrerNode*>(pNode)->m_pReferrer == pReferrer)
        {
            UnlinkReferrerNode(pNode, pNode->IsOwning());
            FreePooled(pNode);
            return;
        }
    }
    TAM_ASSERT(false, "reference counting misused: unknown referrer removed");
}

bool CBaseRefObject::HoldsNode(const CReferrerNode* pNode) const noexcept
{
    const CReferrerNode* pKnown = m_pReferrers;
    while (pKnown && pKnown != pNode)
        pKnown = pKnown->m_pNext;
    return pKnown != nullptr;
}

CObject* CRefObject::CreateObject()
{
    return NewForReading<CRefObject>();
}
TAM_IMPLEMENT_RUNTIMECLASS(CRefObject, CObject, 1, CRefObject::CreateObject)

void CRefObject::operator delete(void* p, std::size_t nSize) noexcept
{
    ObjectPool::Free(p, nSize);
}

void CRefObject::Park()
{
    TAM_ASSERT(g_bArchiveOpen > 0 && m_nRefCount == 0,
               "only an object released to zero while an archive is open is parked");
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
