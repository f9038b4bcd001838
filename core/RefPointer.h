// Owning (CRefPointer) and non-owning (CPtr) pointers to shared objects. Both register with their
// target, which empties them when it dies, so neither ever dangles. A pointer's registration lies
// in the pointer itself, so that holding and letting go take nothing from the pool; it must never be
// copied bytewise while it holds a target.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/RefObject.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The reference part of a pointer's target: by a static conversion where the type shows it, at run
// time for a target typed only as a CObject.
template <class T> CBaseRefObject* ReferencePartOf(T* pObject)
{
    if constexpr (std::is_convertible_v<T*, CBaseRefObject*>)
        return pObject;
    else
        return RefPartOf(pObject);
}

// The shared object that this thread's innermost read is reading, null when none is: a read that
// fills many pointers takes it once, with its load place, and names both to each SetDuringRead.
inline const CBaseRefObject* ObjectBeingRead() noexcept
{
    return RefObjectDetail::t_pBeingRead;
}

// The load place that the registrations made while pBeingRead is read name (see
// CReferrerNode::m_nHolder): a read that makes many takes it once for all of them.
inline std::uint32_t LoadPlaceOf(const CBaseRefObject* pBeingRead)
{
    return pBeingRead ? pBeingRead->m_nLoadPlace : 0;
}

// Not an object itself: a pointer carries no table, and what asks for its registration's referrer
// gets its address (ReferrerOf).
class CBasePtr : private CReferrerNode
{
public:
    CObject* GetObject() const { return m_pObject; }

protected:
    // Only the kind: the links, the holder and the part's offset are set as the registration is
    // made, and mean nothing while the pointer is empty.
    explicit CBasePtr(Kind nKind) noexcept { m_nKind = nKind; }
    CBasePtr(const CBasePtr&) = delete;
    CBasePtr& operator=(const CBasePtr&) = delete;
    // Never deleted through this part, which keeps it without a table.
    ~CBasePtr() = default;

    // The pointer's registration with its target, linked while there is one.
    CReferrerNode* OwnNode() noexcept { return this; }
    // The reference part of the target, null for none: where the registration says it lies, so
    // that the pointer keeps no second address and needs no complete type to find it.
    CBaseRefObject* RefPart() const noexcept
    {
        if (!m_pObject)
            return nullptr;
        if (m_nPartOffset != nPartAsked) [[likely]]
            return reinterpret_cast<CBaseRefObject*>(reinterpret_cast<char*>(m_pObject) + m_nPartOffset);
        return RefPartOf(m_pObject);
    }
    // How far a target's reference part lies from its CObject part, as a registration keeps it.
    // Where the type shows the part, the pointers compute it from a pointer of that type, so that
    // it is a constant of the type's layout; for a null target it means nothing.
    static std::int16_t PartOffset(const CObject* pObject, const CBaseRefObject* pRefPart) noexcept
    {
        if (!pObject)
            return 0;
        const std::ptrdiff_t nOffset =
            reinterpret_cast<const char*>(pRefPart) - reinterpret_cast<const char*>(pObject);
        return nOffset > nPartAsked && nOffset <= INT16_MAX ? static_cast<std::int16_t>(nOffset) : nPartAsked;
    }
    // The offset of this pointer's target, which a copy of the pointer takes over.
    std::int16_t GetPartOffset() const noexcept { return m_nPartOffset; }
    void NotePartOffset(std::int16_t nOffset) noexcept { m_nPartOffset = nOffset; }

    // Takes the new target (pRefPart its reference part, nPartOffset where that lies). The owning
    // kind counts it before it releases the old one, so that a part of the old target can be taken
    // over safely.
    template <bool bOwning>
    void SetTarget(CObject* pObject, CBaseRefObject* pRefPart, std::int16_t nPartOffset) noexcept(!bOwning)
    {
        Retarget<bOwning>(pObject, pRefPart, nPartOffset,
                          [this](CBaseRefObject* pNew) { pNew->LinkReferrerNode(OwnNode(), this, bOwning); });
    }
    // The typed pointers' ways in: a target of a type that may show its reference part, one that a
    // read has just read, and another pointer's.
    template <bool bOwning, class T> void SetTypedTarget(T* pObject) noexcept(!bOwning)
    {
        CBaseRefObject* pRefPart = ReferencePartOf(pObject);
        SetTarget<bOwning>(pObject, pRefPart, PartOffset(pObject, pRefPart));
    }
    // A read names the object being read and its load place, which it took once for all the
    // pointers it fills. It nearly always fills a pointer of a new object, which holds nothing yet:
    // a pointer that holds a target is retargeted out of line, so that the fill prepares nothing
    // for that.
    template <bool bOwning, class T>
    void SetTypedTargetDuringRead(T* pObject, const CBaseRefObject* pBeingRead,
                                  std::uint32_t nHolder) noexcept(!bOwning)
    {
        if (m_pObject) [[unlikely]]
            return RetargetDuringRead<bOwning>(pObject, pBeingRead, nHolder);
        CBaseRefObject* pRefPart = ReferencePartOf(pObject);
        Fill<bOwning>(pObject, pRefPart, PartOffset(pObject, pRefPart),
                      ReadLink<bOwning>(pBeingRead, nHolder));
    }
    template <bool bOwning> void TakeTargetOf(const CBasePtr& other) noexcept(!bOwning)
    {
        SetTarget<bOwning>(other.m_pObject, other.RefPart(), other.m_pObject ? other.GetPartOffset() : 0);
    }

    CObject* m_pObject = nullptr;

private:
    // A dying target empties the pointer without any release; it takes the registration out itself.
    void Forget() noexcept { m_pObject = nullptr; }
    // How a read links the pointer's registration into its new target.
    template <bool bOwning> auto ReadLink(const CBaseRefObject* pBeingRead, std::uint32_t nHolder) noexcept
    {
        return [=, this](CBaseRefObject* pNew)
        { pNew->LinkReferrerNode(OwnNode(), this, bOwning, pBeingRead, nHolder); };
    }
    template <bool bOwning, class T>
    [[gnu::noinline, gnu::cold]] void RetargetDuringRead(T* pObject, const CBaseRefObject* pBeingRead,
                                                         std::uint32_t nHolder) noexcept(!bOwning)
    {
        CBaseRefObject* pRefPart = ReferencePartOf(pObject);
        Retarget<bOwning>(pObject, pRefPart, PartOffset(pObject, pRefPart),
                          ReadLink<bOwning>(pBeingRead, nHolder));
    }
    template <bool bOwning, class Link>
    void Retarget(CObject* pObject, CBaseRefObject* pRefPart, std::int16_t nPartOffset,
                  Link link) noexcept(!bOwning);
    // Takes, and for the owning kind counts, the new target into a pointer that holds nothing.
    template <bool bOwning, class Link>
    void Fill(CObject* pObject, CBaseRefObject* pRefPart, std::int16_t nPartOffset, Link link) noexcept
    {
        if (pRefPart)
        {
            NotePartOffset(nPartOffset);
            link(pRefPart);
            if constexpr (bOwning)
                pRefPart->AddRef(1);
        }
        m_pObject = pObject;
    }
    friend class CBaseRefObject;
    friend const void* ReferrerOf(const CReferrerNode* pNode) noexcept;
};

// Where the pointer, array, list or other object that made the registration lies: the pointer
// itself, or the CObject part of any other. An identity to compare and to find in the bytes of the
// object holding it, never one to call.
inline const void* ReferrerOf(const CReferrerNode* pNode) noexcept
{
    if (pNode->InPointer())
        return static_cast<const CBasePtr*>(pNode);
    return static_cast<const CPooledReferrerNode*>(pNode)->m_pReferrer;
}

// The owning kind: one reference on the target for as long as it holds it.
class CBaseRefPointer : public CBasePtr
{
public:
    // Exchanges the targets; counts stay, and each registration takes the other's place in its
    // target's list.
    void Swap(CBaseRefPointer& other) noexcept;

protected:
    CBaseRefPointer() noexcept : CBasePtr(::CReferrerNode::kindOwningPointer) {}
};

// The non-owning kind: registered with its target, never counting it.
class CBaseCPtr : public CBasePtr
{
protected:
    CBaseCPtr() noexcept : CBasePtr(::CReferrerNode::kindPointer) {}
};

// Inline: every holding of a shared object passes here twice.
template <bool bOwning, class Link>
inline void CBasePtr::Retarget(CObject* pObject, CBaseRefObject* pRefPart, std::int16_t nPartOffset,
                               Link link) noexcept(!bOwning)
{
    if (pObject == m_pObject)
        return;
    CBaseRefObject* pOld = RefPart();
    if (pOld)
        pOld->UnlinkReferrerNode(OwnNode(), bOwning);
    Fill<bOwning>(pObject, pRefPart, nPartOffset, link);
    if constexpr (bOwning)
        if (pOld)
            pOld->Release(1);
}

template <class T> class CRefPointer : public CBaseRefPointer
{
public:
    CRefPointer() = default;
    CRefPointer(T* pObject) { SetTypedTarget<true>(pObject); }
    CRefPointer(const CRefPointer& other) : CBaseRefPointer() { TakeTargetOf<true>(other); }
    ~CRefPointer() { SetTarget<true>(nullptr, nullptr, 0); }

    CRefPointer& operator=(T* pObject)
    {
        SetTypedTarget<true>(pObject);
        return *this;
    }
    CRefPointer& operator=(const CRefPointer& other)
    {
        TakeTargetOf<true>(other);
        return *this;
    }

    operator T*() const { return static_cast<T*>(m_pObject); }
    T* operator->() const
    {
        if (!m_pObject)
            ThrowNullPointer();
        return static_cast<T*>(m_pObject);
    }
    // Assigns what a read has just read, naming the object being read and its load place
    // (LoadPlaceOf), as CBaseRefObject::AddReferrerDuringRead does.
    void SetDuringRead(T* pObject, const CBaseRefObject* pBeingRead, std::uint32_t nHolder)
    {
        SetTypedTargetDuringRead<true>(pObject, pBeingRead, nHolder);
    }
};

template <class T> class CPtr : public CBaseCPtr
{
public:
    CPtr() = default;
    CPtr(T* pObject) { SetTypedTarget<false>(pObject); }
    CPtr(const CPtr& other) : CBaseCPtr() { TakeTargetOf<false>(other); }
    ~CPtr() { SetTarget<false>(nullptr, nullptr, 0); }

    CPtr& operator=(T* pObject)
    {
        SetTypedTarget<false>(pObject);
        return *this;
    }
    CPtr& operator=(const CPtr& other)
    {
        TakeTargetOf<false>(other);
        return *this;
    }

    operator T*() const { return static_cast<T*>(m_pObject); }
    T* operator->() const { return static_cast<T*>(m_pObject); }
    // As for the owning kind.
    void SetDuringRead(T* pObject, const CBaseRefObject* pBeingRead, std::uint32_t nHolder) noexcept
    {
        SetTypedTargetDuringRead<false>(pObject, pBeingRead, nHolder);
    }
};

// Stores the target of either kind in the persistent object format: in full the first time, as a
// back reference later, the null tag when empty.
CArchive& operator<<(CArchive& ar, const CBasePtr& pointer);

// Reads a target that must be a T; on any failure the pointer keeps its old target.
template <class T> CArchive& operator>>(CArchive& ar, CRefPointer<T>& pointer)
{
    pointer = ReadObjectOf<T>(ar);
    return ar;
}

template <class T> CArchive& operator>>(CArchive& ar, CPtr<T>& pointer)
{
    pointer = ReadObjectOf<T>(ar);
    return ar;
}
