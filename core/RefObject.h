// The reference part of shared objects: an owning count and the list of every pointer, array and
// list that refers to the object, so that a dying object leaves no holder dangling.
#pragma once

#include "core/Assertion.h"
#include "core/RuntimeClassOf.h"
#include "platform/base/Object.h"
#include "platform/base/ObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

class CBaseRefObject;
class CRefObject;

// One registration of a pointer, array or list that refers to an object, with the kind of the
// referrer, so that a dying object serves each without asking its type. The list links both ways,
// each node knowing the link that points at it, so that a referrer takes its own registration out
// at once however many others the object has. A pointer's registration lies in the pointer itself
// (CBasePtr), which is its referrer; every other referrer's comes from the object pool and names
// it (CPooledReferrerNode).
struct CReferrerNode
{
    enum Kind : BYTE
    {
        kindOther,
        kindPointer,        // a CBaseCPtr, which counts nothing
        kindOwningPointer,  // a CBaseRefPointer
        kindArray,          // a CBaseRefObjectArray
        kindList            // a CBaseRefObjectList
    };

    // Whether the referrer keeps a count on the object.
    bool IsOwning() const { return m_nKind >= kindOwningPointer; }
    // Whether the node is a pointer's own, rather than one from the pool.
    bool InPointer() const { return m_nKind == kindPointer || m_nKind == kindOwningPointer; }

    CReferrerNode* m_pNext;
    CReferrerNode** m_ppPrev;
    Kind m_nKind;
    // In a pointer's own node: how far the target's reference part lies from its CObject part,
    // nPartAsked where that is too far for the field and the target is asked (see CBasePtr).
    std::int16_t m_nPartOffset;
    static constexpr std::int16_t nPartAsked = INT16_MIN;
    // The load place (see CBaseRefObject::m_nLoadPlace) of the object whose read made the
    // registration, 0 when none was being read: a hint at the object the referrer lies in, which
    // whoever uses it checks against that object's bytes. It lies in the node's padding.
    std::uint32_t m_nHolder;
};

// The registration of a referrer other than a pointer, taken from the object pool.
struct CPooledReferrerNode : CReferrerNode
{
    CObject* m_pReferrer;
};

class CBaseRefObject
{
public:
    enum : WORD
    {
        flagDying = 0x0001,
        flagModified = 0x0002,
        flagKeep = 0x0004,
        flagInStore = 0x0008,
        flagRefObject = 0x0010, // the reference part of a CRefObject
        // The watch of the load that created the object noted an owning holder of it inside another
        // object it follows, and needs to hear of no further one (see OwnershipCycles.h).
        flagHolderNoted = 0x0020,
        // A list of kept objects holds a count on the object without a registration; m_nMark is its
        // place there (see KeptObjects.h).
        flagKept = 0x0040
    };

    // Every object is registered while it lives, linked into its thread's list through the objects
    // themselves: holders found by their address are traced to the objects they lie in, and debug
    // builds report the objects still alive at exit.
    // Defined inline in core/LivingObjects.h.
    CBaseRefObject() noexcept;
    // A copy is a new object: counts and referrers stay with the original.
    CBaseRefObject(const CBaseRefObject&) noexcept : CBaseRefObject() {}
    CBaseRefObject& operator=(const CBaseRefObject&) noexcept
    {
        return *this;
    }

    virtual void RemoveFromSet();
    virtual ~CBaseRefObject();
    // Never overridden, so that taking a reference costs no call.
    void AddRef(int n = 1)
    {
        if (!IsDying()) [[likely]]
            m_nRefCount += n;
    }
    // At zero the object leaves its set and dies, or is parked while an archive is open. Releasing
    // more than the count stops a debug build; elsewhere it counts as zero.
    virtual void Release(int n = 1);
    // References that the object's own members hold on it.
    virtual int GetInternalRefCount() const;

    // References held by others than the object itself and the store.
    int GetExternalRefCount() const;

    // Registers a referrer of the given kind (not a pointer's) in front and answers its node;
    // raises bad_alloc when no node can be had, the list then staying as it was. Inline, as is
    // taking a registration out: every holding of a shared object makes one and gives it back.
    CReferrerNode* AddReferrer(CObject* pReferrer, CReferrerNode::Kind nKind = CReferrerNode::kindOther);
    // AddReferrer for a referrer that registers many elements while one object is read: its caller
    // takes the object being read (RefObjectDetail::t_pBeingRead), which every element's read names
    // again as it ends, and that object's load place (0 for none) once for all of them.
    CReferrerNode* AddReferrerDuringRead(CObject* pReferrer, CReferrerNode::Kind nKind,
                                         const CBaseRefObject* pBeingRead, std::uint32_t nHolder);
    // Removes the newest registration of the referrer. An unknown referrer stops a debug build;
    // elsewhere it is ignored.
    void RemoveReferrer(CObject* pReferrer) noexcept;
    // Removes a registration of this object that the caller holds; a node of another object stops
    // a debug build.
    void RemoveReferrerNode(CReferrerNode* pNode) noexcept;

    BOOL IsDying() const
    {
        return (m_nFlags & flagDying) != 0;
    }
    // An object read as a part of another (a set that is its member) takes that one's load place,
    // so that what it registers is traced to the object it lies in without an address search.
    void TakeLoadPlaceOfReading() noexcept;
    // Gives the object a load place (0 for none), keeping what flagHolderNoted tells of an object
    // that had one: one without counts as noted.
    void SetLoadPlace(std::uint32_t nPlace) noexcept
    {
        if (!m_nLoadPlace)
            m_nFlags &= static_cast<WORD>(~flagHolderNoted);
        m_nLoadPlace = nPlace;
        if (!nPlace)
            m_nFlags |= flagHolderNoted;
    }

    CReferrerNode* m_pReferrers = nullptr;
    int m_nRefCount = 0;
    int m_nMark = 0;
    // An object without a load place counts as noted (flagHolderNoted), so that an owning
    // registration asks one flag whether the watch must hear of it (see LinkReferrerNode).
    WORD m_nFlags = flagHolderNoted;
    // The number of the list of living objects the object is in (see core/LivingObjects.h); it lies
    // in the padding after the flags.
    std::uint16_t m_nLivingList = 0;
    // The object's place, counted from 1, among the objects that the load which created it follows
    // (see OwnershipCycles.h); 0 for none. It lies in the padding after the list's number.
    std::uint32_t m_nLoadPlace = 0;

protected:
    // What an object released to zero does while a project archive is open: it stays alive with
    // count 0, held by nobody, and dies once the archives are closed unless someone took it
    // meanwhile (ParkCountedObject).
    virtual void Park();

private:
    // Registers and unregisters a node that lies in its referrer (a pointer's own, whose kind it
    // carries): what AddReferrer and RemoveReferrerNode do, without the pool. bOwning is what the
    // node's kind tells, which a pointer knows without reading it.
    void LinkReferrerNode(CReferrerNode* pNode, const void* pReferrer, bool bOwning) noexcept;
    // The same, for the object being read and its load place that the caller names.
    void LinkReferrerNode(CReferrerNode* pNode, const void* pReferrer, bool bOwning,
                          const CBaseRefObject* pBeingRead, std::uint32_t nHolder) noexcept;
    void UnlinkReferrerNode(CReferrerNode* pNode, bool bOwning) noexcept;
    void Unlink(CReferrerNode* pNode) noexcept;
    static void FreePooled(CReferrerNode* pNode) noexcept
    {
        ObjectPool::Free(pNode, sizeof(CPooledReferrerNode));
    }
    // What a load's ownership check learns of registrations (see OwnershipCycles.h), out of line:
    // only objects a load created have a load place.
    void NoteOwningHolder(const void* pReferrer, const CBaseRefObject* pBeingRead) noexcept;
    static void NoteOwningHolderGone() noexcept;
    // Whether the node is among the object's registrations: a walk over them, for the checks only.
    bool HoldsNode(const CReferrerNode* pNode) const noexcept;

    // The neighbours in the list of living objects, set as the constructor links the object in.
    CBaseRefObject* m_pPrevLiving;
    CBaseRefObject* m_pNextLiving;
    friend class CLivingList;
    friend class CLivingObjects;
    friend class CBasePtr;
    friend class CBaseRefPointer;
};

namespace RefObjectDetail
{
// The shared object that the innermost read of an archive on this thread is reading, null when none
// is or the object read counts no holders, so that a registration made meanwhile can name it
// (CReferrerNode::m_nHolder). Initial-exec, like the object pool's: one access from the thread pointer.
extern __thread const CBaseRefObject* t_pBeingRead __attribute__((tls_model("initial-exec")));
} // namespace RefObjectDetail

inline void CBaseRefObject::LinkReferrerNode(CReferrerNode* pNode, const void* pReferrer, bool bOwning,
                                             const CBaseRefObject* pBeingRead, std::uint32_t nHolder) noexcept
{
    // The node's two links are stored apart, on either side of the first node's: as a pair they
    // would be joined in a vector register first, which takes more steps than storing each.
    CReferrerNode* pFirst = m_pReferrers;
    pNode->m_pNext = pFirst;
    if (pFirst)
        pFirst->m_ppPrev = &pNode->m_pNext;
    pNode->m_ppPrev = &m_pReferrers;
    pNode->m_nHolder = nHolder;
    m_pReferrers = pNode;
    if (bOwning && !(m_nFlags & flagHolderNoted)) [[unlikely]]
        NoteOwningHolder(pReferrer, pBeingRead);
}

inline void CBaseRefObject::LinkReferrerNode(CReferrerNode* pNode, const void* pReferrer,
                                             bool bOwning) noexcept
{
    const CBaseRefObject* pBeingRead = RefObjectDetail::t_pBeingRead;
    LinkReferrerNode(pNode, pReferrer, bOwning, pBeingRead, pBeingRead ? pBeingRead->m_nLoadPlace : 0);
}

inline CReferrerNode* CBaseRefObject::AddReferrerDuringRead(CObject* pReferrer, CReferrerNode::Kind nKind,
                                                            const CBaseRefObject* pBeingRead,
                                                            std::uint32_t nHolder)
{
    auto* pNode = static_cast<CPooledReferrerNode*>(ObjectPool::Allocate(sizeof(CPooledReferrerNode)));
    pNode->m_nKind = nKind;
    pNode->m_pReferrer = pReferrer;
    LinkReferrerNode(pNode, pReferrer, pNode->IsOwning(), pBeingRead, nHolder);
    return pNode;
}

inline CReferrerNode* CBaseRefObject::AddReferrer(CObject* pReferrer, CReferrerNode::Kind nKind)
{
    const CBaseRefObject* pBeingRead = RefObjectDetail::t_pBeingRead;
    return AddReferrerDuringRead(pReferrer, nKind, pBeingRead, pBeingRead ? pBeingRead->m_nLoadPlace : 0);
}

inline void CBaseRefObject::RemoveReferrerNode(CReferrerNode* pNode) noexcept
{
    TAM_ASSERT(HoldsNode(pNode), "reference counting misused: unknown referrer removed");
    UnlinkReferrerNode(pNode, pNode->IsOwning());
    if (!pNode->InPointer())
        FreePooled(pNode);
}

inline void CBaseRefObject::UnlinkReferrerNode(CReferrerNode* pNode, bool bOwning) noexcept
{
    if (m_nLoadPlace && bOwning) [[unlikely]]
        NoteOwningHolderGone();
    Unlink(pNode);
}

inline void CBaseRefObject::Unlink(CReferrerNode* pNode) noexcept
{
    *pNode->m_ppPrev = pNode->m_pNext;
    if (pNode->m_pNext)
        pNode->m_pNext->m_ppPrev = pNode->m_ppPrev;
}

// Whether a container entry holding a T is the object whose reference part is given. Works by T's
// layout alone, so that it holds for an object whose derived parts are already destroyed.
template <class T> bool IsRefPartOf(const CObject* pEntry, const CBaseRefObject* pRefPart)
{
    if (!pEntry)
        return false;
    alignas(T) static unsigned char s_layout[sizeof(T)];
    static const std::ptrdiff_t s_nOffset =
        reinterpret_cast<const char*>(static_cast<CBaseRefObject*>(reinterpret_cast<T*>(s_layout))) -
        reinterpret_cast<const char*>(static_cast<CObject*>(reinterpret_cast<T*>(s_layout)));
    return reinterpret_cast<const char*>(pEntry) + s_nOffset == reinterpret_cast<const char*>(pRefPart);
}

// What a CRefObject needs of the hash set that holds it; the hash set implements it.
class CRefObjectSet
{
public:
    // Takes the member out and deletes it when its count is zero; 1 when it was a member.
    virtual int Remove(CRefObject* pObject) = 0;
    // Takes the member out without deleting it; 1 when it was a member.
    virtual int RemoveNoDelete(CRefObject* pObject) noexcept = 0;
    // The shared object that is the set, null when the set is none.
    virtual const CBaseRefObject* GetSetObject() const { return nullptr; }

protected:
    ~CRefObjectSet() = default;
};

class CRefObject : public CObject, public CBaseRefObject
{
    DECLARE_SERIAL(CRefObject)
public:
    // The kind's flag only once this part is made: the object is among the living ones from its base's
    // construction on (one made for a read only once built), and a thread walking them takes a flagged
    // one for a whole shared object.
    CRefObject() { m_nFlags |= flagRefObject; }
    // Counts and referrers stay with the original.
    CRefObject(const CRefObject& other) : CObject(other), CBaseRefObject(other) { m_nFlags |= flagRefObject; }
    // The set membership stays with the object.
    CRefObject& operator=(const CRefObject&) { return *this; }
    // Inline, as the end of every shared object: only a member of a set has more to do.
    ~CRefObject() override
    {
        if (m_pSet) [[unlikely]]
            m_pSet->RemoveNoDelete(this);
    }

    // A shared object stores nothing of its own. Inline, as every derived class's reading starts
    // with it.
    void Serialize(CArchive&) override {}
    // Value equality for sets that merge equal objects.
    virtual BOOL IsEqual(const CRefObject* pOther) const;
    // Sum of the bytes of the object's image over the size its run-time class records.
    virtual WORD HashKey() const;
    // Final, so that a release to zero asks no call of an object outside every set.
    void RemoveFromSet() final;
    CArchiveNumber* GetArchiveNumber() const override { return &m_archiveNumber; }

    // A directly deleted object is marked dying before any destructor runs, so that members that
    // give back references to it while they die cannot destroy it a second time. Shared objects
    // come and go by the thousand, so their memory comes from the object model's pool; the
    // deletion is told the size of the object's own class, as its allocation was, so that the
    // piece keeps no size of its own.
    static void operator delete(CRefObject* p, std::destroying_delete_t, std::size_t nSize)
    {
        p->m_nFlags |= flagDying;
        // The whole object's address, which its allocation answered; no type is compared for it.
        void* pBlock = dynamic_cast<void*>(p);
        p->~CRefObject();
        ObjectPool::Free(pBlock, nSize);
    }
    static void* operator new(std::size_t nSize) { return ObjectPool::Allocate(nSize); }
    // Only for a constructor that fails; out of line, as the rare path it is.
    static void operator delete(void* p, std::size_t nSize) noexcept;

    // The birth of an object that a read makes (see NewForReading): it is listed among the living
    // only once it is built, so that its construction stores no table pointer that a later level
    // overwrites, and a thread walking the living never meets it half made. Defined in
    // core/LivingObjects.h.
    template <class T> class CReadingBirth;

    CRefObjectSet* m_pSet = nullptr;

protected:
    // Waits in g_DeferredRelease until the archive is closed.
    void Park() override;

private:
    mutable CArchiveNumber m_archiveNumber;
};
DECLARE_RUNTIME_CLASS_OF(CRefObject)

// The reference part of an object, null for null and for an object without one. Shared objects,
// the common case, are told by their run-time class without a run-time cast.
CBaseRefObject* RefPartOf(CObject* pObject);
// The shared object that a loading archive has just created and is about to read, when the
// archive's keeper named it as the one being read as it took it; null otherwise. Inline, as a load's
// listener asks it of every object.
inline CRefObject* RefObjectNamedByKeeper(CObject* pObject)
{
    if (const CBaseRefObject* pBeingRead = RefObjectDetail::t_pBeingRead;
        pBeingRead && (pBeingRead->m_nFlags & CBaseRefObject::flagRefObject))
        if (auto* pRefObject = const_cast<CRefObject*>(static_cast<const CRefObject*>(pBeingRead));
            pRefObject == pObject)
            return pRefObject;
    return nullptr;
}
// The shared object (CRefObject) that a loading archive has just created and is about to read; null
// for an object of another kind. The keeper told the object's kind when it took it, which a listener
// of the load, told right after, takes instead of testing the class again.
inline CRefObject* CreatedRefObject(CObject* pObject)
{
    if (CRefObject* pNamed = RefObjectNamedByKeeper(pObject))
        return pNamed;
    // Not named by the keeper (another installed), or not shared.
    return pObject && pObject->IsKindOf(RUNTIME_CLASS(CRefObject)) ? static_cast<CRefObject*>(pObject)
                                                                   : nullptr;
}

// Calls the function with each CRefObject in existence, so that a holder found by its address can be
// traced to the object it lies in (see OwnershipCycles.h). The function must create and delete no
// counted object.
void ForEachLiveRefObject(const std::function<void(const CRefObject*)>& visit);

// Number of project archives open. While it is non-zero a CRefObject released to zero is parked
// in g_DeferredRelease (declared in core/RefObjectArray.h) instead of being deleted, and other
// counted objects stay alive with count 0 until ReleaseDeferred. Counted, so that an inner archive that
// closes does not end the parking for an outer one.
extern int g_bArchiveOpen;

// The living list's inline link, which the constructors above use.
#include "core/LivingObjects.h"
