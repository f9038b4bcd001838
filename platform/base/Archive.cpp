#include "platform/base/Archive.h"

#include "platform/base/DeepStack.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/LargePages.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <string>

namespace
{
// Names in class references are shorter than this.
constexpr std::size_t nMaxClassName = 64;
// Strings are read in pieces of this size, so a damaged length never allocates more than the file holds.
constexpr DWORD nStringChunk = 0x10000;

// What a class record makes for a class that makes no objects: none, which the read refuses.
CObject* CreateNoObject()
{
    return nullptr;
}

// How the objects read are kept while no keeper is installed: not at all while they are read, and
// an object whose read failed is deleted.
struct CHoldNothing
{
    using Outer = std::nullptr_t;
    static void Take(CObject*, CArchiveLoadListener*, Outer&) {}
    static void HandOver(CObject*, Outer) noexcept {}
    static void Discard(CObject* pOb, Outer) noexcept { delete pOb; }
};
struct CHoldNothingAndTell : CHoldNothing
{
    static void Take(CObject* pOb, CArchiveLoadListener* pListener, Outer&)
    {
        pListener->OnObjectCreated(pOb);
    }
};

CArchiveObjectKeeper* g_pObjectKeeper = nullptr;
} // namespace

void CArchiveObjectKeeper::Install(CArchiveObjectKeeper* pKeeper)
{
    g_pObjectKeeper = pKeeper;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const WORD nLength = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema & ~VERSIONABLE_SCHEMA) << nLength;
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD nLength = 0;
    ar >> wSchema >> nLength;
    char szName[nMaxClassName];
    if (nLength >= nMaxClassName || ar.Read(szName, nLength) != nLength)
        return nullptr;
    szName[nLength] = '\0';
    if (std::strlen(szName) != nLength)
        return nullptr;
    if (pwSchemaNum)
        *pwSchemaNum = wSchema;
    return FromName(szName);
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<std::size_t>(std::max(nBufSize, 16)))
{
    if (IsStoring() && m_pFile)
        m_nStoreRoom = m_buffer.size();
    if (IsStoring())
        m_nMark = TakeMark();
    if (IsLoading())
    {
        TakeSpareMap();
        m_loadArray.push_back(0);
        m_loadedClasses.push_back({});
        m_objectsKinds[0] = {};
    }
}

CArchive::~CArchive()
{
    if (m_pFile && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Close();
        }
        catch (CException* e)
        {
            e->Delete();
        }
        catch (...)
        {
            // A destructor may not throw: an archive left unclosed ends on a path that already
            // handles a failure, and the data not flushed is lost with it.
        }
    }
    Abort();
    if (m_nMark)
        GiveBackMark();
    if (IsLoading())
        LeaveSpareMap();
}

void CArchive::EnterFirstLevelOrFail(std::uintptr_t nFrame)
{
    if (m_nNestingLevelsLeft != nMaxDeepObjectNesting)
        FailBadIndex();
    if (const std::uintptr_t nFloor = DeepStack::StackFloor())
    {
        m_nNestingStackLimit = nFloor + nDeepStackMargin;
        return;
    }
    m_nNestingLevelsLeft = nMaxObjectNesting;
    m_nNestingStackLimit = nFrame > nMaxObjectNestingStack ? nFrame - nMaxObjectNestingStack : 0;
}

void CArchive::Fail(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString());
}

void CArchive::FailBadIndex() const
{
    Fail(CArchiveException::badIndex);
}

void CArchive::CheckOpen() const
{
    if (!m_pFile)
        Fail(CArchiveException::genericException);
}

UINT CArchive::GetObjectSchema()
{
    const UINT nSchema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nSchema;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring())
        Fail(CArchiveException::writeOnly);
    CheckOpen();
    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax)
    {
        if (m_pReadPos == m_pReadEnd)
        {
            // Large blocks bypass the buffer.
            if (nMax - nDone >= m_buffer.size())
                return nDone + m_pFile->Read(pOut + nDone, nMax - nDone);
            // Empty first, so that a read that fails leaves nothing behind to be taken. A file that
            // reads ahead lends the bytes where its thread read them, which saves copying them here.
            m_pReadPos = m_pReadEnd = m_buffer.data();
            const UINT nRead =
                m_pFile->ReadInPlace(m_pReadPos, m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            m_pReadEnd = m_pReadPos + nRead;
            if (nRead == 0)
                break;
        }
        const std::size_t n =
            std::min<std::size_t>(nMax - nDone, static_cast<std::size_t>(m_pReadEnd - m_pReadPos));
        std::memcpy(pOut + nDone, m_pReadPos, n);
        m_pReadPos += n;
        nDone += static_cast<UINT>(n);
    }
    return nDone;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading())
        Fail(CArchiveException::readOnly);
    CheckOpen();
    if (m_nBufEnd + nMax > m_buffer.size())
    {
        Flush();
        if (nMax >= m_buffer.size())
        {
            m_pFile->Write(lpBuf, nMax);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_nBufEnd, lpBuf, nMax);
    m_nBufEnd += nMax;
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    // The buffer is emptied first, so a failed write is not repeated by a later flush.
    const std::size_t nPending = IsLoading() ? static_cast<std::size_t>(m_pReadEnd - m_pReadPos) : m_nBufEnd;
    m_nBufEnd = 0;
    m_pReadPos = m_pReadEnd = nullptr;
    if (nPending == 0)
        return;
    if (IsLoading())
        m_pFile->Seek(-static_cast<LONGLONG>(nPending), CFile::current);
    else
        m_pFile->Write(m_buffer.data(), static_cast<UINT>(nPending));
}

void CArchive::Close()
{
    if (!m_pFile)
        return;
    Flush();
    m_pFile = nullptr;
    m_nStoreRoom = 0;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nStoreRoom = 0;
    m_nBufEnd = 0;
    m_pReadPos = m_pReadEnd = nullptr;
}

CArchive& CArchive::operator<<(const CString& s)
{
    const DWORD nLength = static_cast<DWORD>(s.GetLength());
    if (nLength < 0xFF)
        *this << static_cast<BYTE>(nLength);
    else if (nLength < 0xFFFE)
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    else
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << nLength;
    Write(s.GetString(), nLength);
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    DWORD nLength = LoadLittleEndian<BYTE>();
    if (nLength == 0xFF)
    {
        nLength = LoadLittleEndian<WORD>();
        // 0xFFFE announces a wide string, which no file of this system holds.
        if (nLength == 0xFFFE)
            Fail(CArchiveException::badIndex);
        if (nLength == 0xFFFF)
            nLength = LoadLittleEndian<DWORD>();
    }
    std::string text;
    while (text.size() < nLength)
    {
        const std::size_t nOld = text.size();
        const DWORD nChunk = std::min<DWORD>(nLength - static_cast<DWORD>(nOld), nStringChunk);
        text.resize(nOld + nChunk);
        ReadExact(text.data() + nOld, nChunk);
    }
    s = CString(std::move(text));
    return *this;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    if (lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

BOOL CArchive::ReadString(CString& rString)
{
    std::string line;
    char ch = 0;
    bool bAny = false;
    while (Read(&ch, 1) == 1)
    {
        bAny = true;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (ch == '\n' && !line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(std::move(line));
    return bAny;
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    if (dwCount < 0xFFFF)
        *this << static_cast<WORD>(dwCount);
    else
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(dwCount);
}

DWORD_PTR CArchive::ReadCount()
{
    const WORD wCount = LoadLittleEndian<WORD>();
    return wCount != 0xFFFF ? wCount : LoadLittleEndian<DWORD>();
}

ULONGLONG CArchive::BytesLeft() const
{
    CheckOpen();
    const LONGLONG nInFile = m_pFile->GetLength() - m_pFile->GetPosition();
    return static_cast<ULONGLONG>(std::max<LONGLONG>(nInFile, 0)) +
           static_cast<ULONGLONG>(m_pReadEnd - m_pReadPos);
}

void CArchive::CheckCountFitsFile(ULONGLONG nCount, UINT nMinBytes) const
{
    const ULONGLONG nLeft = BytesLeft();
    if (nMinBytes > 0 && nCount > nLeft / nMinBytes)
        Fail(CArchiveException::endOfFile);
}

namespace
{
// The room of the largest map of objects that a loading archive of the thread left, empty.
thread_local std::vector<std::uintptr_t, LargePages::CAllocator<std::uintptr_t>> t_spareMap;
} // namespace

void CArchive::TakeSpareMap()
{
    m_loadArray.swap(t_spareMap);
    m_loadArray.clear();
}

void CArchive::LeaveSpareMap() noexcept
{
    if (m_loadArray.capacity() > t_spareMap.capacity())
        m_loadArray.swap(t_spareMap);
}

namespace
{
// Small maps of a load double; from this size on the rate read so far is a fair guess.
constexpr std::size_t nGuessFrom = 4096;
} // namespace

void CArchive::ReserveMapFor(std::size_t nCount)
{
    // A map that a load before left this large has its pages in memory already: new room would
    // fault in fresh ones, and the map grows at the rate read as it fills.
    if (m_loadArray.capacity() >= nGuessFrom || !m_pFile)
        return;
    const ULONGLONG nHeld = std::min<ULONGLONG>({nCount, BytesLeft() / sizeof(WORD) + 1, nMaxMapCount});
    // Its room asks for large pages (see CLoadMap): filling it takes a fault for each large page
    // instead of one for each small page.
    try
    {
        m_loadArray.reserve(m_loadArray.size() + static_cast<std::size_t>(nHeld));
    }
    catch (const std::bad_alloc&)
    {
        // The room did not fit: the map grows as it fills.
    }
}

void CArchive::ReserveForTheRest()
{
    const std::size_t nMapped = m_loadArray.size();
    if (nMapped >= nMaxMapCount)
        FailBadIndex();
    const std::size_t nDoubled = std::min<std::size_t>(std::max<std::size_t>(16, 2 * nMapped), nMaxMapCount);
    if (nMapped >= nGuessFrom && m_pFile)
    {
        const ULONGLONG nLeft = BytesLeft();
        const LONGLONG nRead = m_pFile->GetPosition() - (m_pReadEnd - m_pReadPos);
        if (nRead > 0)
        {
            // An eighth more than the rate promises, so that a denser end needs no copy; at least a
            // quarter more, so that the map still grows geometrically; no more than the rest can
            // hold, each object taking at least its two-byte tag, nor than eight times the map, so
            // that a file whose objects thin out behind a dense start does not ask for a huge map
            // at once.
            const double dMore = std::min({1.125 * static_cast<double>(nMapped) * static_cast<double>(nLeft) /
                                               static_cast<double>(nRead),
                                           static_cast<double>(nLeft / sizeof(WORD)) + 1.0,
                                           7.0 * static_cast<double>(nMapped)});
            try
            {
                m_loadArray.reserve(std::min<std::size_t>(
                    std::max(nMapped + nMapped / 4, nMapped + static_cast<std::size_t>(dMore)),
                    nMaxMapCount));
                return;
            }
            catch (const std::bad_alloc&)
            {
                // The guess did not fit: the map grows as it would without one.
            }
        }
    }
    m_loadArray.reserve(nDoubled);
}

void CArchive::MapObject(const CObject* pOb)
{
    if (!pOb)
        return;
    if (IsStoring())
    {
        if (!NumberOf(pOb))
            MapNewObject(pOb);
    }
    else
    {
        const auto nAddress = reinterpret_cast<std::uintptr_t>(pOb);
        // As for the objects the read makes (ReadNewObject).
        if (!AddressFits(nAddress))
            Fail(CArchiveException::genericException);
        MapLoaded(nAddress << nAddressShift);
    }
}

void CArchive::MapNewObject(const CObject* pOb)
{
    CheckCount();
    const DWORD nIndex = MapCount();
    if (CArchiveNumber* pNumber = m_nMark ? pOb->GetArchiveNumber() : nullptr)
    {
        pNumber->nMark = m_nMark;
        pNumber->nNumber = nIndex;
    }
    else
        m_storeMap.Insert(pOb, nIndex);
    ++m_nNumbered;
}

namespace
{
std::atomic<bool> s_bMarkTaken{false};
std::atomic<std::uint32_t> s_nLastMark{0};
} // namespace

std::uint32_t CArchive::TakeMark() noexcept
{
    if (s_bMarkTaken.exchange(true, std::memory_order_acquire))
        return 0;
    // 0 marks no object.
    std::uint32_t nMark = s_nLastMark.fetch_add(1, std::memory_order_relaxed) + 1;
    if (nMark == 0)
        nMark = s_nLastMark.fetch_add(1, std::memory_order_relaxed) + 1;
    return nMark;
}

void CArchive::GiveBackMark() noexcept
{
    s_bMarkTaken.store(false, std::memory_order_release);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (!pClassRef || pClassRef->m_wSchema == NOT_SERIAL_SCHEMA)
        Fail(CArchiveException::badClass);
    if (const DWORD* pIndex = m_storeMap.Find(pClassRef))
    {
        RememberClass(pClassRef, *pIndex);
        WriteReference(*pIndex, true);
        return;
    }
    CheckCount();
    *this << wNewClassTag;
    pClassRef->Store(*this);
    const DWORD nIndex = MapCount();
    m_storeMap.Insert(pClassRef, nIndex);
    ++m_nNumbered;
    RememberClass(pClassRef, nIndex);
}

void CArchive::FetchObject(const CObject* pOb, const CRuntimeClass* pClass)
{
    if (!pOb || !pClass)
        return;
    const auto* pBytes = reinterpret_cast<const char*>(pOb);
    const std::size_t nSize = static_cast<std::size_t>(std::max(pClass->m_nObjectSize, 0));
    for (std::size_t n = 64 - (reinterpret_cast<std::uintptr_t>(pBytes) & 63); n < nSize; n += 64)
        __builtin_prefetch(pBytes + n);
}

void CArchive::WriteNewObject(const CObject* pOb)
{
    if (m_pKnownObjects)
        if (const DWORD* pNumber = m_pKnownObjects->NumberOf(pOb))
        {
            WriteReference(*pNumber, false);
            return;
        }
    const CNestingLevel level(*this);
    const CRuntimeClass* pClass = pOb->GetRuntimeClass();
    // The lines after the first, which the class look-up has read.
    FetchObject(pOb, pClass);
    if (const CClassSeen* pSeen = pClass ? FindClassSeen(pClass) : nullptr)
        WriteReference(pSeen->nIndex, true);
    else
        WriteClass(pClass);
    MapNewObject(pOb);
    // Storing reads the object only; Serialize is not const for the framework's sake.
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Inline, as the step of every class reference read: called out of line, it would cost more than it
// does.
inline CArchive::CLoadedClass& CArchive::ReferencedClass(DWORD nIndex,
                                                         const CRuntimeClass* pClassRefRequested)
{
    const std::uintptr_t nEntry = IsMapped(nIndex) ? m_loadArray[nIndex] : 0;
    if (!(nEntry & nClassEntry))
        FailBadIndex();
    CLoadedClass& loaded = LoadedClassOfEntry(nEntry);
    if (pClassRefRequested && pClassRefRequested != loaded.pDerivedFrom[0] &&
        pClassRefRequested != loaded.pDerivedFrom[1])
    {
        if (!loaded.pClass->IsDerivedFrom(pClassRefRequested))
            Fail(CArchiveException::badClass);
        loaded.pDerivedFrom[1] = loaded.pDerivedFrom[0];
        loaded.pDerivedFrom[0] = pClassRefRequested;
    }
    return loaded;
}

CArchive::CClassRecordOfTag CArchive::ReadClassRecord(WORD wTag, const CRuntimeClass* pClassRefRequested)
{
    DWORD obTag = wTag;
    if (wTag == wBigObjectTag)
        obTag = LoadLittleEndian<DWORD>();
    else if (wTag & wClassTag)
        obTag = dwBigClassTag | (wTag & ~wClassTag);
    if (!(obTag & dwBigClassTag))
        return {nullptr, obTag};
    if (wTag != wNewClassTag)
        return {&ReferencedClass(obTag & ~dwBigClassTag, pClassRefRequested), obTag};

    UINT nSchema = 0;
    CRuntimeClass* pClass = CRuntimeClass::Load(*this, &nSchema);
    if (!pClass || pClass->m_wSchema == NOT_SERIAL_SCHEMA)
        Fail(CArchiveException::badClass);
    const UINT nOwnSchema = pClass->m_wSchema & ~VERSIONABLE_SCHEMA;
    if (nSchema != nOwnSchema && !(pClass->m_wSchema & VERSIONABLE_SCHEMA))
        Fail(CArchiveException::badSchema);
    // References to a class read with a schema other than its own, under any of its entries,
    // read their objects with the last such schema.
    UINT& nReferenceSchema = m_referenceSchemas.try_emplace(pClass, nSchema).first->second;
    if (nSchema != nOwnSchema)
        nReferenceSchema = nSchema;
    const CArchiveObjectKeeper::ReadFunction pfnRead = ReadOf(pClass);
    const std::size_t nPlace = m_loadedClasses.size();
    std::uintptr_t nMadeByBits = 0;
    if (nPlace < nKindsRows)
    {
        m_objectsKinds[nPlace] = {};
        nMadeByBits = std::uintptr_t{nPlace * sizeof(CObjectsKinds)};
    }
    m_loadedClasses.push_back({pClass,
                               {},
                               pClass->m_pfnCreateObject ? pClass->m_pfnCreateObject : CreateNoObject,
                               pfnRead,
                               nMadeByBits,
                               &nReferenceSchema});
    MapLoaded((std::uintptr_t{nPlace * sizeof(CLoadedClass)} << nAddressShift) | nClassEntry);
    if (pClassRefRequested && !pClass->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    m_loadedClasses.back().pDerivedFrom[0] = pClassRefRequested;
    return {&m_loadedClasses.back(), obTag};
}

CArchiveObjectKeeper::ReadFunction CArchive::ReadOf(const CRuntimeClass* pClass) const noexcept
{
    if (g_pObjectKeeper)
        return g_pObjectKeeper->ReadOf(pClass, m_pLoadListener);
    return m_pLoadListener ? CArchiveObjectKeeper::ReadHeldBy<CHoldNothingAndTell>()
                           : CArchiveObjectKeeper::ReadHeldBy<CHoldNothing>();
}

void CArchive::SetLoadListener(CArchiveLoadListener* pListener)
{
    m_pLoadListener = pListener;
    // The classes read so far tell the new listener from now on; record 0 is no class's.
    for (std::size_t i = 1; i < m_loadedClasses.size(); ++i)
        m_loadedClasses[i].pfnRead = ReadOf(m_loadedClasses[i].pClass);
}

CRuntimeClass* CArchive::ReadClassOfTag(WORD wTag, const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                        DWORD* pObTag)
{
    const auto [pLoaded, obTag] = ReadClassRecord(wTag, pClassRefRequested);
    if (!pLoaded)
    {
        // An object where a class was asked for.
        if (!pObTag)
            Fail(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }
    if (pSchema)
        *pSchema = *pLoaded->pSchema;
    else
        m_nObjectSchema = *pLoaded->pSchema;
    if (pObTag)
        *pObTag = obTag;
    return pLoaded->pClass;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

// Inline, as the first step of nearly every new object read.
inline const CArchive::CLoadedClass* CArchive::ClassAskedBefore(WORD wTag,
                                                                const CRuntimeClass* pClassRefRequested)
{
    if ((wTag & wClassTag) && wTag != wNewClassTag) [[likely]]
        if (const DWORD nIndex = wTag & ~wClassTag; IsMapped(nIndex))
            if (const std::uintptr_t nEntry = m_loadArray.data()[nIndex]; nEntry & nClassEntry)
                if (const CLoadedClass& loaded = LoadedClassOfEntry(nEntry);
                    !pClassRefRequested || pClassRefRequested == loaded.pDerivedFrom[0] ||
                    pClassRefRequested == loaded.pDerivedFrom[1])
                    return &loaded;
    return nullptr;
}

CObject* CArchive::ReadNewObject(WORD wTag, const CRuntimeClass* pClassRefRequested)
{
    // A reference to a class read before, asked for as one of the two classes it was last asked
    // for, the most of what comes here, takes the short way; the rest is the read of the class's
    // objects, as the keeper chose it.
    if (const CLoadedClass* pLoaded = ClassAskedBefore(wTag, pClassRefRequested)) [[likely]]
        return pLoaded->pfnRead(*this, *pLoaded);
    return ReadObjectTheLongWay(wTag, pClassRefRequested);
}

CObject* CArchive::ReadObjectTheLongWay(WORD wTag, const CRuntimeClass* pClassRefRequested)
{
    const CClassRecordOfTag record = ReadClassRecord(wTag, pClassRefRequested);
    if (!record.pLoaded)
        return ReferencedObject(record.obTag, pClassRefRequested);
    return record.pLoaded->pfnRead(*this, *record.pLoaded);
}

void CArchive::FailUnmappable(CObject* pOb) const
{
    if (!pOb)
        Fail(CArchiveException::badClass);
    delete pOb;
    Fail(CArchiveException::genericException);
}

CObject* CArchive::ReadObjectInto(CObject& target, const CRuntimeClass* pClass, const CReadInto& into)
{
    // Nearly every one names a class asked for before, as ReadNewObject finds it.
    const WORD wTag = LoadLittleEndian<WORD>();
    const CLoadedClass* pLoaded = ClassAskedBefore(wTag, pClass);
    if (!pLoaded)
    {
        const CClassRecordOfTag record = ReadClassRecord(wTag, pClass);
        if (!record.pLoaded)
            return ReferencedObject(record.obTag, pClass);
        pLoaded = record.pLoaded;
    }
    if (pLoaded->pClass != pClass)
        return pLoaded->pfnRead(*this, *pLoaded);
    return ReadInto(target, *pLoaded, into);
}

CObject* CArchive::ReadInto(CObject& target, const CLoadedClass& loaded, const CReadInto& into)
{
    const CNestingLevel level(*this);
    // As for an object made: its entry comes first, and a failed read forgets it.
    MapLoaded(0);
    const std::size_t nEntryIndex = m_loadArray.size() - 1;
    struct CUndoFailedRead
    {
        ~CUndoFailedRead()
        {
            if (bRead)
                return;
            ar.ForgetEntriesFrom(nEntryIndex);
            ar.m_nObjectSchema = nSchemaSaved;
        }
        CArchive& ar;
        std::size_t nEntryIndex;
        UINT nSchemaSaved;
        bool bRead = false;
    } read{*this, nEntryIndex, m_nObjectSchema};
    m_nObjectSchema = *loaded.pSchema;
    target.Serialize(*this);
    std::size_t nCopyOf = 0;
    while (m_copiesOfReadInto[nCopyOf] && m_copiesOfReadInto[nCopyOf] != into.pfnCopyOf)
        if (++nCopyOf == nCopiesOfReadInto)
            Fail(CArchiveException::genericException);
    m_copiesOfReadInto[nCopyOf] = into.pfnCopyOf;
    const std::uintptr_t nNumber = into.pfnNoteRead(target);
    if (nNumber >> (64 - nReadIntoNumberShift))
        Fail(CArchiveException::genericException);
    m_loadArray[nEntryIndex] = (nNumber << nReadIntoNumberShift) | (nCopyOf << nCopyOfShift) | nReadIntoEntry;
    read.bRead = true;
    m_nObjectSchema = read.nSchemaSaved;
    return &target;
}

CObject* CArchive::ReferencedObject(DWORD nIndex, const CRuntimeClass* pClassRefRequested)
{
    if (nIndex >= m_loadArray.size() || (m_loadArray[nIndex] & nClassEntry))
        Fail(CArchiveException::badIndex);
    if (const std::uintptr_t nEntry = m_loadArray[nIndex]; nEntry & nReadIntoEntry)
    {
        // The first reference back to an object read into the caller's: its copy takes the entry.
        const std::size_t nCopyOf = (nEntry >> nCopyOfShift) & (nCopiesOfReadInto - 1);
        CObject* pCopy = m_copiesOfReadInto[nCopyOf](nEntry >> nReadIntoNumberShift);
        if (!AddressFits(reinterpret_cast<std::uintptr_t>(pCopy)))
            Fail(CArchiveException::genericException);
        m_loadArray[nIndex] = reinterpret_cast<std::uintptr_t>(pCopy) << nAddressShift;
    }
    const std::uintptr_t nEntry = m_loadArray[nIndex];
    CObject* pOb = ObjectOfEntry(nEntry);
    if (!pOb || !pClassRefRequested)
        return pOb;
    const CRuntimeClass* pClass = pOb->GetRuntimeClass();
    if (!pClass->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    // An object of the class that made it tells that the class's other objects are of that kind too.
    if (const std::size_t nMadeBy = (nEntry & nMadeByMask) / sizeof(CObjectsKinds);
        nMadeBy && m_loadedClasses[nMadeBy].pClass == pClass)
    {
        CObjectsKinds& kinds = m_objectsKinds[nMadeBy];
        kinds.pKindOf[1] = kinds.pKindOf[0];
        kinds.pKindOf[0] = pClassRefRequested;
    }
    return pOb;
}

void CArchive::ForgetEntriesFrom(std::size_t nIndex) noexcept
{
    // The object and whatever was read into it are gone: no entry may point at them. Entries are
    // only ever added behind the others, so that those already forgotten stay so.
    for (std::size_t i = nIndex; i < m_loadArray.size(); ++i)
    {
        if (i == m_nForgottenFrom && m_nForgottenTo > i)
            i = m_nForgottenTo;
        if (i < m_loadArray.size() && !(m_loadArray[i] & nClassEntry))
            m_loadArray[i] = 0;
    }
    if (nIndex < m_nForgottenFrom || m_nForgottenTo < nIndex)
        m_nForgottenFrom = nIndex;
    m_nForgottenTo = m_loadArray.size();
}
