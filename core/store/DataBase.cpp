#include "core/store/DataBase.h"

#include "core/Assertion.h"
#include "core/OwnershipCycles.h"
#include "core/ReadObjectOf.h"
#include "core/store/DBHeader.h"
#include "core/store/DataBaseException.h"
#include "core/store/DataBaseObject.h"
#include "core/store/SetIter.h"
#include "core/store/StoreHost.h"
#include "sprache/common/ids/StoreIds.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CDataBase, CHashSet)

namespace
{
constexpr LONG kTypedValueObjectVersion = 165210;
}

CDataBase* GetDataBase()
{
    static CDataBase s_store;
    return &s_store;
}

BOOL IsOldFileVersion()
{
    return GetDataBase()->m_nVersion < kTypedValueObjectVersion;
}

CDataBase::CDataBase() : CHashSet(17, 20), m_ClassIndex(10) {}

CDataBase::~CDataBase()
{
    Clear();
}

WORD CDataBase::ClassIndexOf(const CRefObject* pObject) const
{
    return GetClassIndex(pObject->GetRuntimeClass());
}

WORD CDataBase::GetClassIndex(const CRuntimeClass* pClass) const
{
    WORD nIndex = 0;
    if (pClass && m_ClassIndex.Lookup(const_cast<CRuntimeClass*>(pClass), nIndex))
        return nIndex;
    return static_cast<WORD>(m_ClassIndex.GetCount());
}

WORD CDataBase::Hash(const CRefObject* pObject, UINT n) const
{
    const WORD nIndex = ClassIndexOf(pObject);
    return static_cast<WORD>(n ? nIndex % n : nIndex);
}

BOOL CDataBase::Equal(const CRefObject* pA, const CRefObject* pB) const
{
    return pA == pB;
}

std::uint64_t CDataBase::GetKlassenStand(const CRuntimeClass* pClass, BOOL bExakt) const
{
    const auto standVon = [this](WORD nIndex)
    {
        return nIndex < m_KlassenStaende.size() ? std::max(m_KlassenStaende[nIndex], m_nGrundStand)
                                                : m_nGrundStand;
    };
    // Each count is the counter's value at its last move: the largest over the classes moves
    // whenever any of them does.
    if (bExakt)
        return standVon(GetClassIndex(pClass));
    std::uint64_t nStand = m_nGrundStand;
    for (POSITION position = m_ClassIndex.GetStartPosition(); position;)
    {
        CRuntimeClass* pEach = nullptr;
        WORD nIndex = 0;
        m_ClassIndex.GetNextAssoc(position, pEach, nIndex);
        if (pEach->IsDerivedFrom(pClass))
            nStand = std::max(nStand, standVon(nIndex));
    }
    return nStand;
}

void CDataBase::KlasseGeaendert(const CRefObject* pObject)
{
    // Objects come and go in runs of one class, as a load reads them and an emptying takes them:
    // the last class's index is kept. Register made room for every class that entered; any other
    // moves every count.
    CRuntimeClass* pClass = pObject->GetRuntimeClass();
    if (pClass != m_pLetzteKlasse)
    {
        WORD nIndex = 0;
        if (!m_ClassIndex.Lookup(pClass, nIndex) || nIndex >= m_KlassenStaende.size())
        {
            m_nGrundStand = ++m_nLetzterStand;
            return;
        }
        m_pLetzteKlasse = pClass;
        m_nLetzterIndex = nIndex;
    }
    m_KlassenStaende[m_nLetzterIndex] = ++m_nLetzterStand;
}

void CDataBase::AlleKlassenGeaendert()
{
    // The counts of the classes stay below the new value, as the indices an emptying gives anew do.
    m_pLetzteKlasse = nullptr;
    m_nGrundStand = ++m_nLetzterStand;
}

BOOL CDataBase::OnRemove(CRefObject* pObject)
{
    TAM_ASSERT(pObject->m_nFlags & flagInStore, "the store lets go only of an object it holds");
    KlasseGeaendert(pObject);
    pObject->m_nFlags &= static_cast<WORD>(~(flagModified | flagKeep | flagInStore));
    pObject->Release(1);
    return FALSE;
}

void CDataBase::OnInsert(CRefObject* pObject)
{
    TAM_ASSERT(!(pObject->m_nFlags & flagInStore), "an object lies in one store at most, held once");
    KlasseGeaendert(pObject);
    pObject->AddRef(1);
    pObject->m_nFlags |= flagInStore | flagModified;
}

void CDataBase::OnRehash()
{
    AlleKlassenGeaendert();
}

BOOL CDataBase::Contains(const CRefObject* pObject) const
{
    return (pObject->m_nFlags & flagInStore) != 0;
}

void CDataBase::SetModifiedBit(BOOL bModified)
{
    m_wModified = bModified ? 1 : 0;
    CStoreHost& host = CStoreHost::Get();
    if (host.HasDocument())
        host.SetDocumentModified(bModified);
}

void CDataBase::Register(const CRefObject* pObject)
{
    CRuntimeClass* pClass = pObject->GetRuntimeClass();
    WORD nIndex = 0;
    if (!m_ClassIndex.Lookup(pClass, nIndex))
    {
        // Class indexes and bucket counts are 16-bit.
        if (m_ClassIndex.GetCount() >= 0xFFFF)
            AfxThrowMemoryException();
        nIndex = static_cast<WORD>(m_ClassIndex.GetCount());
        m_ClassIndex.SetAt(pClass, nIndex);
    }
    if (nIndex >= m_KlassenStaende.size())
        m_KlassenStaende.resize(nIndex + 1u, 0);
    if (nIndex >= GetBucketCount())
        GrowBuckets(nIndex + 1u);
}

int CDataBase::Add(CRefObject* pObject)
{
    if (Contains(pObject))
        return 0;
    if (m_Path.IsEmpty() && !Load(nullptr))
        throw CDataBaseException(CDataBaseException::cannotCreate);
    Register(pObject);
    CHashSet::Add(pObject);
    SetModifiedBit(TRUE);
    return 1;
}

int CDataBase::Remove(CRefObject* pObject)
{
    if (!Contains(pObject))
        return 0;
    const int nRemoved = CHashSet::Remove(pObject);
    if (nRemoved)
        SetModifiedBit(TRUE);
    return nRemoved;
}

void CDataBase::NotifyModified(CRefObject* pObject)
{
    SetModifiedBit(TRUE);
    if (GetFirstIter() && Contains(pObject))
        GetFirstIter()->OnChange(pObject);
}

void CDataBase::Clear()
{
    CSetIter* pIters = DetachIterators();
    // Objects that own each other outlive the store's own references; they go too, unless something
    // outside the store still holds one of them. Every member is first counted once more, so that
    // none dies while others are still stored (a dying member may take another out of the store);
    // once the store is empty they are let go of one by one: what nothing else holds dies of its
    // counts, the watch follows what that leaves counted, and only what survives is searched. Where
    // the watch cannot follow releases, or there is no room to count them, it holds every member
    // until it has searched.
    COwnershipCycles members;
    std::vector<CRefObject*> counted;
    bool bFollow = COwnershipCycles::CanFollowReleases();
    try
    {
        if (bFollow)
            counted.reserve(GetAnzahl());
    }
    catch (const std::bad_alloc&)
    {
        bFollow = false;
    }
    for (UINT i = 0; i < GetBucketCount(); ++i)
        for (CHashSetNode* pNode = GetBucketHead(i); pNode; pNode = pNode->m_pNext)
        {
            CRefObject* pMember = pNode->m_pElement;
            pMember->m_nFlags |= flagKeep;
            if (!bFollow)
                members.Take(pMember);
            else if (!pMember->IsDying())
            {
                pMember->AddRef(1);
                counted.push_back(pMember);
            }
        }
    RemoveAll();
    if (bFollow)
    {
        members.FollowReleases();
        for (CRefObject* pMember : counted)
            pMember->Release(1);
    }
    members.FreeUnheld();
    m_ClassIndex.RemoveAll();
    AlleKlassenGeaendert();
    m_nArchiveObjects = 0;
    m_Path.Clear();
    m_wModified = 0;
    m_LoadRepairs.Clear();
    // What died with the members took nothing into the store meanwhile.
    TAM_ASSERT(IsEmpty(), "a cleared store holds no object");
    AttachIterators(pIters);
    if (pIters)
        pIters->ResetChain();
}

void CDataBase::CloseStore(BOOL bSave)
{
    if (bSave)
        Save(nullptr);
    Clear();
}

void CDataBase::CheckBuckets()
{
    // An object found in another class's bucket is filed again under its own class, so that every
    // walk over a class sees it.
    for (UINT i = 0; i < GetBucketCount(); ++i)
    {
        CHashSetNode* pHead = GetBucketHead(i);
        if (!pHead)
            continue;
        const CRuntimeClass* pClass = pHead->m_pElement->GetRuntimeClass();
        for (CHashSetNode* pNode = pHead->m_pNext; pNode;)
        {
            CRefObject* pObject = pNode->m_pElement;
            pNode = pNode->m_pNext;
            if (pObject->GetRuntimeClass() == pClass)
                continue;
            const WORD wFlags = pObject->m_nFlags;
            pObject->AddRef(1);
            RemoveNoDelete(pObject);
            pObject->m_nFlags |= static_cast<WORD>(wFlags & flagKeep);
            Register(pObject);
            CHashSet::Add(pObject);
            pObject->m_nFlags =
                static_cast<WORD>((pObject->m_nFlags & ~flagModified) | (wFlags & flagModified));
            pObject->Release(1);
        }
    }
}

BOOL CDataBase::GetProjektName(CString& strName, BOOL bFull) const
{
    strName.Empty();
    if (m_Path.IsEmpty())
        return FALSE;
    CDBFileName resolved(m_Path.GetPath());
    if (bFull)
        strName = resolved.GetPath();
    else
        resolved.GetTitle(strName);
    return TRUE;
}

int CDataBase::SetPath(const CDBFileName& path)
{
    if (path.IsEmpty() || path.GetPath().CompareNoCase(m_Path.GetPath()) == 0)
        return 0;
    m_Path = path;
    CStoreHost& host = CStoreHost::Get();
    if (host.HasDocument())
        host.OnProjectPathChanged();
    return 1;
}

void CDataBase::RefreshVersionText()
{
    if (m_Path.IsEmpty())
        return;
    CDBHeader header;
    header.InitForRead();
    if (ReadProjectHeader(m_Path.GetPath(), header) == 0)
        m_strVersion = header.GetVersionText();
}

void CDataBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.ExpectObjects(m_nArchiveObjects);
        CHashSet::Serialize(ar);
        m_nArchiveObjects = ar.GetObjectCount();
        return;
    }
    CStoreHost& host = CStoreHost::Get();
    DWORD nCount = 0;
    ar >> nCount;
    // The integer part of a tenth more than the count; a damaged count may exceed 32 bits so.
    const double dEnd = std::floor(nCount * 1.1);
    host.SetStatusText(IDS_STORE_LOAD);
    host.StartProgress(0, dEnd);
    struct CEndProgress
    {
        ~CEndProgress() { CStoreHost::Get().EndProgress(); }
    } endProgress;
    WORD nBlockSize = 0;
    WORD nBuckets = 0;
    ar >> nBlockSize >> nBuckets;
    SetHashSize(nBuckets, nBlockSize);
    for (DWORD i = 0; i < nCount; ++i)
    {
        host.SetProgress(dEnd - (nCount - 1 - i));
        // Only stored objects enter the store, each through one entry of its own: an entry that
        // names an object of another kind, or one named before, is damage that would otherwise put
        // a stray object in the place of a lost one.
        CDataBaseObject* pObject = ReadObjectOf<CDataBaseObject>(ar);
        if (!pObject)
            continue;
        if (Contains(pObject))
            AfxThrowArchiveException(CArchiveException::badIndex);
        Register(pObject);
        CHashSet::Add(pObject);
        pObject->m_nFlags &= static_cast<WORD>(~flagModified);
    }
    m_nArchiveObjects = ar.GetObjectCount();
}
