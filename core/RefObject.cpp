#include "core/RefObject.h"

#include "core/ReadObjectOf.h"
#include "core/RefObjectArray.h"
#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "core/SwallowExceptions.h"

#include <mutex>
#include <unordered_set>

#ifndef NDEBUG
#include "core/UserInfo.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#endif

int g_bArchiveOpen = 0;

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

// The reference-counted objects alive. Debug builds report those left at exit by class.
class CLivingObjects
{
public:
#ifndef NDEBUG
    ~CLivingObjects()
    {
        if (m_objects.empty())
            return;
        std::map<std::string, int> byClass;
        for (const CBaseRefObject* pObject : m_objects)
            ++byClass[CInfoBase::ClassNameOf(typeid(*pObject)).GetString()];
        std::fprintf(stderr, "Reference-counted objects still alive at exit: %zu\n", m_objects.size());
        for (const auto& [name, nCount] : byClass)
            std::fprintf(stderr, "  %d %s\n", nCount, name.c_str());
    }
#endif
    void Add(const CBaseRefObject* pObject)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_objects.insert(pObject);
    }
    void Remove(const CBaseRefObject* pObject) noexcept
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_objects.erase(pObject);
    }
    std::vector<const CRefObject*> GetRefObjects()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<const CRefObject*> objects;
        objects.reserve(m_objects.size());
        for (const CBaseRefObject* pObject : m_objects)
            if (const auto* pRefObject = dynamic_cast<const CRefObject*>(pObject))
                objects.push_back(pRefObject);
        return objects;
    }

private:
    std::mutex m_mutex;
    std::unordered_set<const CBaseRefObject*> m_objects;
};

CLivingObjects& LivingObjects()
{
    static CLivingObjects s_living;
    return s_living;
}
} // namespace

CBaseRefObject::CBaseRefObject()
{
    LivingObjects().Add(this);
}

CBaseRefObject::CBaseRefObject(const CBaseRefObject&)
{
    LivingObjects().Add(this);
}

std::vector<const CRefObject*> GetLiveRefObjects()
{
    return LivingObjects().GetRefObjects();
}

namespace
{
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
        if (auto* pRefPart = dynamic_cast<CBaseRefObject*>(pOb))
            pRefPart->AddRef(1);
    }
    void HandOver(CObject* pOb) noexcept override
    {
        // Given back without a release: a new object that nobody took has count 0, as it should.
        if (auto* pRefPart = dynamic_cast<CBaseRefObject*>(pOb))
            --pRefPart->m_nRefCount;
    }
    void Discard(CObject* pOb) noexcept override
    {
        if (auto* pRefPart = dynamic_cast<CBaseRefObject*>(pOb))
            pRefPart->m_nFlags |= CBaseRefObject::flagDying;
        delete pOb;
    }
} s_refObjectKeeper;
} // namespace

void CBaseRefObject::RemoveFromSet() {}

CBaseRefObject::~CBaseRefObject()
{
    LivingObjects().Remove(this);
    // Every step of the walk is no-throw, so no referrer is ever left holding this object.
    while (CReferrerNode* pNode = m_pReferrers)
    {
        CObject* pReferrer = pNode->m_pReferrer;
        if (auto* pPointer = dynamic_cast<CBasePtr*>(pReferrer))
            pPointer->m_pObject = nullptr;
        else if (auto* pArray = dynamic_cast<CBaseRefObjectArray*>(pReferrer))
            pArray->DetachObject(this);
        else if (auto* pList = dynamic_cast<CBaseRefObjectList*>(pReferrer))
            pList->DetachObject(this);
        m_pReferrers = pNode->m_pNext;
        delete pNode;
    }
    delete m_pLinks;
    m_pLinks = nullptr;
    m_nMark = 0;
}

void CBaseRefObject::AddRef(int n)
{
    if (!IsDying())
        m_nRefCount += n;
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
        return;
    m_nRefCount = 0; // unbalanced releases count as zero
    RemoveFromSet();
    if (!g_bArchiveOpen)
    {
        m_nFlags |= flagDying;
        delete this;
        return;
    }
    if (auto* pObject = dynamic_cast<CRefObject*>(this))
        g_DeferredRelease.Add(pObject);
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

void CBaseRefObject::AddReferrer(CObject* pReferrer)
{
    m_pReferrers = new CReferrerNode{pReferrer, m_pReferrers};
}

void CBaseRefObject::RemoveReferrer(CObject* pReferrer) noexcept
{
    for (CReferrerNode** ppLink = &m_pReferrers; *ppLink; ppLink = &(*ppLink)->m_pNext)
    {
        CReferrerNode* pNode = *ppLink;
        if (pNode->m_pReferrer == pReferrer)
        {
            *ppLink = pNode->m_pNext;
            delete pNode;
            return;
        }
    }
#ifndef NDEBUG
    Misused("unknown referrer removed", this);
#endif
}

CObject* CRefObject::CreateObject()
{
    return new CRefObject;
}
TAM_IMPLEMENT_RUNTIMECLASS(CRefObject, CObject, 1, CRefObject::CreateObject)

CRefObject::~CRefObject()
{
    if (m_pSet)
        m_pSet->RemoveNoDelete(this);
}

void CRefObject::operator delete(CRefObject* p, std::destroying_delete_t)
{
    p->m_nFlags |= flagDying;
    void* pBlock = dynamic_cast<void*>(p);
    p->~CRefObject();
    ::operator delete(pBlock);
}

void CRefObject::Serialize(CArchive&) {}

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
    auto* pRefPart = dynamic_cast<CBaseRefObject*>(pObject);
    if (!g_bArchiveOpen || !pRefPart || pRefPart->m_nRefCount != 0 || pRefPart->m_pReferrers)
        return;
    pRefPart->AddRef(1);
    SwallowExceptions([&] { pRefPart->Release(1); });
}
