// CArchive: the framework's binary archive, byte-exact with its stored form. Scalars are
// little-endian; strings and counts carry the framework's length prefixes; objects are written in
// the persistent object format (null tag, new class with schema and name, class references, object
// back-references, classes and objects numbered together from 1).
#pragma once

#include "platform/base/LargePages.h"
#include "platform/base/Object.h"
#include "platform/base/PointerIndex.h"
#include "platform/base/String.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

class CFile;
class CDocument;
class CArchive;
// What a loading archive keeps of a class it read (see CArchive).
struct CArchiveLoadedClass;

// Told of every object a loading archive creates, before its contents are read: an owner can
// then free what the file created but nobody took, however the load ended.
class CArchiveLoadListener
{
public:
    virtual void OnObjectCreated(CObject* pOb) = 0;

protected:
    ~CArchiveLoadListener() = default;
};

// How a loading archive keeps the objects it creates while their contents are read. Objects that
// count their holders need one: an object that a nested object took and let go again would die in the
// middle of its own read, and when a nested read fails, the object that took it could take its
// holder with it while the archive still means to free that one. Without a keeper an object whose
// read fails is deleted.
class CArchiveObjectKeeper
{
public:
    // How the objects of a class are read from their creation on: made, held, told of, filled and
    // let go, chosen once for each class a file names and each listener. The archive keeps it with
    // the class it read and calls it with every object of that class, so that the hold and its end
    // cost an object no call of their own and ask nothing of its class.
    using ReadFunction = CObject* (*)(CArchive& ar, const CArchiveLoadedClass& loaded);
    virtual ReadFunction ReadOf(const CRuntimeClass* pClass, CArchiveLoadListener* pListener) noexcept = 0;

    // The keeper of every archive; null stops the keeping. The caller keeps ownership. A keeper is
    // installed before any archive reads, as its ways of reading are kept with the classes read.
    static void Install(CArchiveObjectKeeper* pKeeper);

    // What a keeper answers for the objects that a Hold keeps: a class with
    //   Outer, what the hold knows of the read around the object's (kept in the frame of the
    //     object's read, so that a keeper needs no memory of its own between levels);
    //   static void Take(CObject* pOb, CArchiveLoadListener* pListener, Outer& outer), which holds
    //     the object, sets outer and then tells the listener (none when null), which may raise: the
    //     read then fails with the object held;
    //   static void HandOver(CObject* pOb, Outer outer) noexcept, as the read succeeded: the hold
    //     ends without freeing the object, held only by what took it meanwhile;
    //   static void Discard(CObject* pOb, Outer outer) noexcept, as the read failed: the object is
    //     freed, whoever took it meanwhile.
    // Inline, so that each step is a few instructions of the object's read.
    template <class Hold> static ReadFunction ReadHeldBy();

protected:
    CArchiveObjectKeeper() = default;
    ~CArchiveObjectKeeper() = default;
};

// Loading: a class read, with the schema that the objects of its references are read with (one for
// all records of its class), the two classes last asked for that it was found derived from, which
// the objects of a run of one kind ask again and again (the sets and the arrays that hold them ask
// in turn), the function that makes its objects (one that makes none for a class without), and how
// the keeper reads them; one cache line each.
struct alignas(64) CArchiveLoadedClass
{
    CRuntimeClass* pClass;
    const CRuntimeClass* pDerivedFrom[2];
    CObject* (*pfnCreateObject)();
    CArchiveObjectKeeper::ReadFunction pfnRead;
    // What the entries of its objects carry beside their address: the byte offset of its row of
    // kinds, 0 where it has none.
    std::uintptr_t nMadeByBits;
    const UINT* pSchema;
};

// Objects that a storing archive writes as references to numbers of the caller's instead of whole,
// as if it had written them before: what an object writes of its own can so be seen apart from
// the objects it refers to. The numbers should lie above any the archive gives.
class CArchiveKnownObjects
{
public:
    // The object's number, or null when it is written whole.
    virtual const DWORD* NumberOf(const CObject* pOb) = 0;

protected:
    ~CArchiveKnownObjects() = default;
};

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2
    };

    // Objects nest in a file as deep as the objects that hold each other, and each level costs the
    // reader and the writer a few frames of the call stack. Deeper nesting, or nesting that has used
    // the stack the limit allows for, is refused (badIndex) on reading and on writing alike, so that
    // what is saved can be opened and neither ever runs out of stack. On an ordinary thread the
    // levels take at most nMaxObjectNestingStack from where the first one begins; on the deep stack
    // (DeepStack.h), where the store's walk runs, as many levels as the program builds (a roof
    // nests about four for each side of its plan) take the worker's stack down to a margin for what
    // the deepest level calls.
    static constexpr int nMaxObjectNesting = 10000;
    static constexpr std::size_t nMaxObjectNestingStack = std::size_t{4} << 20;
    static constexpr int nMaxDeepObjectNesting = 250000;
    static constexpr std::size_t nDeepStackMargin = std::size_t{4} << 20;

    // Tags of the persistent object format.
    static constexpr WORD wNullTag = 0x0000;
    static constexpr WORD wNewClassTag = 0xFFFF;
    static constexpr WORD wClassTag = 0x8000;
    static constexpr WORD wBigObjectTag = 0x7FFF;
    static constexpr DWORD dwBigClassTag = 0x80000000;
    static constexpr UINT nMaxMapCount = 0x3FFFFFFE;

    // The archive keeps its own buffer of nBufSize bytes; lpBuf is not used.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes the archive, flushing it unless bNoFlushOnDelete was given; never raises.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read, for classes with VERSIONABLE_SCHEMA; (UINT)-1 after one call.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes; Read returns fewer than asked only at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Storing: writes the buffer to the file. Loading: gives the bytes read ahead back to the file.
    void Flush();
    // Flushes and detaches the file (which stays open).
    void Close();
    // Closes without flushing and without raising.
    void Abort();

    // A text line: written as it is; read up to "\n" or "\r\n", without them; FALSE at the end.
    void WriteString(LPCTSTR lpsz);
    BOOL ReadString(CString& rString);

    // The next object, which must be of pClass or derived from it (any class when null).
    // Always inline, also where nothing else is, so that an object read inside another costs the
    // stack no more frames than the nesting limit allows for.
    [[gnu::always_inline]] CObject* ReadObject(const CRuntimeClass* pClass)
    {
        // Null and references back to an object read before are the most of what a load meets, and
        // take the short way. From the 32,767th number on, a reference carries its number in the
        // four bytes after the tag; one look at the buffer covers both, and they are taken here only
        // when they name such an object. ReadNewObject reads every tag, also one of these near the
        // end of the buffer.
        constexpr std::ptrdiff_t nLongestReference = sizeof(WORD) + sizeof(DWORD);
        if (!BufferHolds(nLongestReference)) [[unlikely]]
            return ReadNewObject(LoadLittleEndian<WORD>(), pClass);
        const WORD wTag = DecodeLittleEndian<WORD>(m_pReadPos);
        DWORD nIndex = wTag;
        std::ptrdiff_t nBytes = sizeof(WORD);
        if (wTag == wBigObjectTag)
        {
            nIndex = DecodeLittleEndian<DWORD>(m_pReadPos + sizeof(WORD));
            nBytes = nLongestReference;
        }
        // Entry 0 is null, so that the null tag takes this way too; the tags above the long form's
        // name classes, which take the long way, as does an object read into the caller's (whose copy
        // is made when first named). The object's class is settled by the record of the
        // class that made it, where an earlier reference settled it, without asking the object; a
        // class's entry names the row that knows no class, and takes the long way too. Null names
        // that row as well and is asked for last, as most references name an object.
        if (wTag <= wBigObjectTag && IsMapped(nIndex))
            if (const std::uintptr_t nEntry = m_loadArray.data()[nIndex];
                pClass ? MadeByClassOfKind(nEntry, pClass) || !nEntry : !(nEntry & nNotAnObject))
            {
                m_pReadPos += nBytes;
                return ObjectOfEntry(nEntry);
            }
        m_pReadPos += sizeof(WORD);
        return ReadNewObject(wTag, pClass);
    }
    [[gnu::always_inline]] void WriteObject(const CObject* pOb)
    {
        // Null and references back to an object written before take the short way, as on reading.
        if (!pOb)
            *this << wNullTag;
        else if (const DWORD nIndex = NumberOf(pOb))
            WriteReference(nIndex, false);
        else
            WriteNewObject(pOb);
    }
    // Loading: what the caller of ReadObjectInto keeps of an object read into one of its own, for a
    // reference back to it, which only a damaged file holds: NoteRead answers the caller's number for
    // what the target holds just after its read (raising when it cannot keep it); CopyOf makes a new
    // object of that number, as the read would have made it, which a reference back then names. An
    // archive reads into the targets of up to eight ways to a copy, numbered below 2^43.
    struct CReadInto
    {
        std::size_t (*pfnNoteRead)(const CObject& target);
        CObject* (*pfnCopyOf)(std::size_t nNumber);
    };
    // Loading: where the file holds a new object of pClass itself, the class of target, target's
    // Serialize reads its contents and no object is made; the answer is then target. Anything else the
    // file holds (null, a reference back, an object of a derived class) is read as ReadObject(pClass)
    // reads it, and answered.
    CObject* ReadObjectInto(CObject& target, const CRuntimeClass* pClass, const CReadInto& into);
    // A storing archive fetches where writing the object will look for its number (the object, or
    // its place in the index), so that a caller writing a run of references has each look-up under way
    // that many references ahead.
    static constexpr int nFetchAhead = 8;
    void FetchAhead(const CObject* pOb) const
    {
        if (!IsStoring())
            return;
        if (!m_nMark)
            m_storeMap.FetchAhead(pOb);
        else if (pOb)
            __builtin_prefetch(pOb);
    }
    // An object's members lie on several cache lines, which its Serialize reads one after another,
    // each wait beginning only when the one before it ended: this fetches the lines after the first
    // (of the class's object size) all at once, so that the waits overlap. The class is the object's.
    static void FetchObject(const CObject* pOb, const CRuntimeClass* pClass);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr)
    {
        return ReadClassOfTag(LoadLittleEndian<WORD>(), pClassRefRequested, pSchema, pObTag);
    }
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Gives an object an index without writing it, as if it had been stored.
    void MapObject(const CObject* pOb);
    // The objects and classes numbered so far.
    std::size_t GetObjectCount() const { return MapCount() - 1; }
    // Makes room up front for numbering (storing) or mapping (loading) that many objects and
    // classes; more still fit. A loading archive takes no more room than the rest of the file can
    // name, each entry taking at least its two-byte tag, and keeps the room a load before left it.
    void ExpectObjects(std::size_t nCount)
    {
        if (IsStoring())
        {
            if (!m_nMark)
                m_storeMap.Reserve(nCount);
        }
        else
            ReserveMapFor(nCount);
    }

    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);
    // Refuses (end of file) a count read from the file that the bytes left cannot hold, each
    // item taking at least nMinBytes, so that a damaged count is refused before anything is made.
    // Inline: a count that the bytes read ahead hold, as nearly every count of a load, needs no
    // look at the file.
    void CheckCountFits(ULONGLONG nCount, UINT nMinBytes) const
    {
        if (!m_pReadPos ||
            (nMinBytes > 0 && nCount > static_cast<ULONGLONG>(m_pReadEnd - m_pReadPos) / nMinBytes))
            CheckCountFitsFile(nCount, nMinBytes);
    }

    // Inline, as the reading operators: a save writes some millions of these, nearly all straight
    // into the buffer.
    CArchive& operator<<(BYTE by) { return Store(by); }
    CArchive& operator<<(WORD w) { return Store(w); }
    CArchive& operator<<(LONG l) { return Store(static_cast<DWORD>(l)); }
    CArchive& operator<<(DWORD dw) { return Store(dw); }
    CArchive& operator<<(float f) { return Store(std::bit_cast<DWORD>(f)); }
    CArchive& operator<<(double d) { return Store(std::bit_cast<ULONGLONG>(d)); }
    CArchive& operator<<(LONGLONG n) { return Store(static_cast<ULONGLONG>(n)); }
    CArchive& operator<<(ULONGLONG n) { return Store(n); }
    CArchive& operator<<(short w) { return *this << static_cast<WORD>(w); }
    CArchive& operator<<(char ch) { return *this << static_cast<BYTE>(ch); }
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const CObject* pOb)
    {
        WriteObject(pOb);
        return *this;
    }

    // Inline: a load reads some millions of these, nearly all straight from the buffer.
    CArchive& operator>>(BYTE& by) { return Load(by); }
    CArchive& operator>>(WORD& w) { return Load(w); }
    CArchive& operator>>(LONG& l) { return Load(l); }
    CArchive& operator>>(DWORD& dw) { return Load(dw); }
    CArchive& operator>>(float& f) { return Load(f); }
    CArchive& operator>>(double& d) { return Load(d); }
    CArchive& operator>>(LONGLONG& n) { return Load(n); }
    CArchive& operator>>(ULONGLONG& n) { return Load(n); }
    CArchive& operator>>(short& w) { return Load(w); }
    CArchive& operator>>(char& ch) { return Load(ch); }
    CArchive& operator>>(CString& s);
    // Numbers read one after another, as a chain of >> reads them: while the buffer holds all of
    // them, with one check for all.
    template <class... T> CArchive& ReadNumbers(T&... values)
    {
        static_assert((bNumber<T> && ...));
        constexpr std::ptrdiff_t nBytes = (static_cast<std::ptrdiff_t>(sizeof(T)) + ...);
        if (BufferHolds(nBytes)) [[likely]]
        {
            const BYTE* pBytes = m_pReadPos;
            m_pReadPos += nBytes;
            ((values = DecodeLittleEndian<T>(pBytes), pBytes += sizeof(T)), ...);
        }
        else
            (Load(values), ...);
        return *this;
    }
    // Numbers read one after another, as ReadNumbers reads them, where the buffer holds all of them
    // and the test accepts their values; otherwise nothing is taken (the values may have changed) and
    // the answer is false. A stored form of fixed fields that opens with a marker and a version is so
    // read with one check, while any other form is left to be read field by field.
    template <class Test, class... T> bool ReadNumbersIf(Test accepts, T&... values)
    {
        static_assert((bNumber<T> && ...));
        constexpr std::ptrdiff_t nBytes = (static_cast<std::ptrdiff_t>(sizeof(T)) + ...);
        if (!BufferHolds(nBytes)) [[unlikely]]
            return false;
        const BYTE* pBytes = m_pReadPos;
        ((values = DecodeLittleEndian<T>(pBytes), pBytes += sizeof(T)), ...);
        if (!accepts(static_cast<const T&>(values)...)) [[unlikely]]
            return false;
        m_pReadPos += nBytes;
        return true;
    }
    CArchive& operator>>(CObject*& pOb)
    {
        pOb = ReadObject(nullptr);
        return *this;
    }

    // The listener stays the caller's; null stops the telling.
    void SetLoadListener(CArchiveLoadListener* pListener);
    // A storing archive writes each object that they know as a reference to their number for it,
    // never the object itself. The known objects stay the caller's; null ends them.
    void SetKnownObjects(CArchiveKnownObjects* pKnown) { m_pKnownObjects = pKnown; }

    CDocument* m_pDocument = nullptr;

private:
    // Loading: an entry of the map of objects carries the object's address above its 16 low bits,
    // which hold the byte offset of the row of kinds of the class record that made it, 0 for none (an
    // object mapped by the caller, or one whose record has no row): a reference back takes both with
    // one step each. A class's entry carries the byte offset of its record in the address's place,
    // marked with the address's lowest bit, which no object's address has, and row 0. An object
    // whose address does not fit in 48 bits is refused.
    static constexpr int nAddressShift = 16;
    static constexpr std::uintptr_t nClassEntry = std::uintptr_t{1} << nAddressShift;
    static constexpr std::uintptr_t nMadeByMask = nClassEntry - 1;
    static_assert(alignof(CObject) > 1);
    // An object read into the caller's (ReadObjectInto) has an entry marked with the address's second
    // bit, which no object's address has either, and row 0; above the mark lie the place of the
    // caller's way to a copy in m_copiesOfReadInto and, above it, the caller's number.
    static_assert(alignof(CObject) > 2);
    static constexpr std::uintptr_t nReadIntoEntry = std::uintptr_t{2} << nAddressShift;
    static constexpr int nCopyOfShift = nAddressShift + 2;
    static constexpr std::size_t nCopiesOfReadInto = 8;
    static constexpr int nReadIntoNumberShift = nCopyOfShift + 3;
    static_assert(nCopiesOfReadInto == std::size_t{1} << (nReadIntoNumberShift - nCopyOfShift));
    static constexpr std::uintptr_t nNotAnObject = nClassEntry | nReadIntoEntry;
    static_assert(sizeof(std::uintptr_t) == 8, "an object's entry keeps its class beside a 48-bit address");
    static constexpr int nAddressBits = 64 - nAddressShift;
    static bool AddressFits(std::uintptr_t nAddress) { return (nAddress >> nAddressBits) == 0; }
    static CObject* ObjectOfEntry(std::uintptr_t nEntry)
    {
        return reinterpret_cast<CObject*>(nEntry >> nAddressShift);
    }
    // Loading: a class read (see CArchiveLoadedClass). A class's entry carries the byte offset of its
    // record.
    using CLoadedClass = CArchiveLoadedClass;
    static_assert(((std::uintptr_t{nMaxMapCount} * sizeof(CLoadedClass) + 1) >> nAddressBits) == 0);
    // Loading: the two classes that references back to the objects of a class record were last
    // asked for and found to be (the sets and the arrays that hold an object ask it in turn), once
    // one of them was found of the record's class itself: a class makes objects of one class, but
    // not always of its own. The first records have a row each, in the archive itself, so that an
    // entry finds its row by the byte offset it carries, without a look-up of where the rows lie;
    // row 0 is no class's and knows none.
    struct CObjectsKinds
    {
        const CRuntimeClass* pKindOf[2];
    };
    static constexpr std::size_t nKindsRows = 256;
    static_assert(nKindsRows * sizeof(CObjectsKinds) <= nMadeByMask + 1);
    // Whether the object of an entry is known of pClass by the class that made it; never for a
    // class's entry or null, whose row knows no class.
    bool MadeByClassOfKind(std::uintptr_t nEntry, const CRuntimeClass* pClass) const
    {
        const auto& kinds = *reinterpret_cast<const CObjectsKinds*>(
            reinterpret_cast<const char*>(m_objectsKinds) + (nEntry & nMadeByMask));
        return kinds.pKindOf[0] == pClass || kinds.pKindOf[1] == pClass;
    }
    // Loading: whether the map has an entry nIndex; compared as addresses, which spares a division
    // by the entry's size.
    bool IsMapped(DWORD nIndex) const
    {
        return reinterpret_cast<std::uintptr_t>(m_loadArray.data()) +
                   std::uintptr_t{nIndex} * sizeof(std::uintptr_t) <
               reinterpret_cast<std::uintptr_t>(m_loadArray.data() + m_loadArray.size());
    }
    // Loading: whether the buffer holds the next nBytes, compared as numbers so that no position
    // past the buffer's end is formed.
    bool BufferHolds(std::ptrdiff_t nBytes) const
    {
        return reinterpret_cast<std::uintptr_t>(m_pReadPos) + static_cast<std::uintptr_t>(nBytes) <=
               reinterpret_cast<std::uintptr_t>(m_pReadEnd);
    }

    // The types that the archive stores as numbers.
    template <class T> static constexpr bool bNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

    // One level of objects read or written inside another, for as long as it lives.
    class CNestingLevel;
    // The first level of a read or write sets the limit of the stack; any other level that comes
    // here nests too deep.
    void EnterFirstLevelOrFail(std::uintptr_t nFrame);

    [[noreturn]] void Fail(int cause) const;
    // How the objects of a class are read, with the listener set now.
    CArchiveObjectKeeper::ReadFunction ReadOf(const CRuntimeClass* pClass) const noexcept;
    // The read of an object of a class record from its creation on, its hold as Hold keeps it (see
    // CArchiveObjectKeeper::ReadHeldBy): what every new object of a load takes.
    friend class CArchiveObjectKeeper;
    template <class Hold> static CObject* ReadHeld(CArchive& ar, const CLoadedClass& loaded);
    // Refuses an object made that cannot be mapped (freed here), or none made.
    [[noreturn]] void FailUnmappable(CObject* pOb) const;
    CRuntimeClass* ReadClassOfTag(WORD wTag, const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                  DWORD* pObTag);
    // The record of the class of a tag, checked against the class asked for (any when null); null
    // for an object's tag. Answered in registers, so that the read of an object keeps no room on
    // the stack for it.
    struct CClassRecordOfTag
    {
        CLoadedClass* pLoaded;
        // The tag in its long form.
        DWORD obTag;
    };
    CClassRecordOfTag ReadClassRecord(WORD wTag, const CRuntimeClass* pClassRefRequested);
    // The record of the class that a reference to a class read before names, where the class was
    // asked for as one of the two it was last asked for (any when null); null otherwise.
    const CLoadedClass* ClassAskedBefore(WORD wTag, const CRuntimeClass* pClassRefRequested);
    // The object of any tag: what the short way of ReadObject cannot settle comes here.
    CObject* ReadNewObject(WORD wTag, const CRuntimeClass* pClassRefRequested);
    // The object of any tag, what the short way of ReadNewObject leaves: a new class, a class asked
    // for as another than the two it was last asked for, an object that the short way of ReadObject
    // could not settle, and every tag that is refused. Out of line, so that the short way calls
    // nothing before the class's read and so costs no frame.
    [[gnu::noinline]] CObject* ReadObjectTheLongWay(WORD wTag, const CRuntimeClass* pClassRefRequested);
    // Loading: the record of a class's entry.
    CLoadedClass& LoadedClassOfEntry(std::uintptr_t nEntry)
    {
        // The mark is the offset's lowest bit, which the record's alignment leaves free.
        return *reinterpret_cast<CLoadedClass*>(reinterpret_cast<char*>(m_loadedClasses.data()) +
                                                (nEntry >> nAddressShift) - 1);
    }
    // The object of entry nIndex, which a reference in the long form named.
    CObject* ReferencedObject(DWORD nIndex, const CRuntimeClass* pClassRefRequested);
    // Loading: the read into the caller's target of an object of the class record, as ReadHeld reads
    // an object it makes.
    CObject* ReadInto(CObject& target, const CLoadedClass& loaded, const CReadInto& into);
    // Loading: after a failed read of the object of entry nIndex, the entries of it and of what was
    // read into it name nothing.
    void ForgetEntriesFrom(std::size_t nIndex) noexcept;
    // Writes an object that this archive has not written yet, with its class.
    void WriteNewObject(const CObject* pOb);
    [[noreturn]] void FailBadIndex() const;
    void CheckOpen() const;
    // Inline, as the few steps every object takes: called out of line, they would cost more than
    // they do.
    DWORD MapCount() const { return static_cast<DWORD>(IsStoring() ? m_nNumbered + 1 : m_loadArray.size()); }
    void CheckCount() const
    {
        if (MapCount() >= nMaxMapCount)
            FailBadIndex();
    }
    void ReadExact(void* lpBuf, UINT nCount); // raises endOfFile when the file ends first
    // Loading: the bytes the file and the buffer still hold.
    ULONGLONG BytesLeft() const;
    void CheckCountFitsFile(ULONGLONG nCount, UINT nMinBytes) const;
    // Loading: maps the next object or class entry and answers it, which stays where it is until the
    // next is mapped. A full map makes room once for as many more as the rest of the file holds at
    // the rate read so far, so that a large load copies its map seldom and leaves little of it
    // unused; its room never exceeds the entries allowed, so that only a full map asks whether it
    // may grow.
    std::uintptr_t& MapLoaded(std::uintptr_t nEntry)
    {
        if (m_loadArray.size() == m_loadArray.capacity()) [[unlikely]]
        {
            ReserveForTheRest();
            // It made room or raised, so that the push below never grows the map itself.
            if (m_loadArray.size() == m_loadArray.capacity())
                __builtin_unreachable();
        }
        return m_loadArray.emplace_back(nEntry);
    }
    void ReserveForTheRest();
    void ReserveMapFor(std::size_t nCount);
    // Loading: the record of the class of entry nIndex, which a class reference named, checked
    // against the class asked for (any when null).
    CLoadedClass& ReferencedClass(DWORD nIndex, const CRuntimeClass* pClassRefRequested);
    // Loading: the map of objects takes over the room that the last one of the thread left, and
    // leaves its own for the next, so that a load after another writes into memory the program
    // already has instead of faulting in fresh pages and copying the map as it grows.
    void TakeSpareMap();
    void LeaveSpareMap() noexcept;
    void WriteReference(DWORD nIndex, bool bClass)
    {
        if (nIndex < wBigObjectTag)
            *this << static_cast<WORD>(bClass ? wClassTag | nIndex : nIndex);
        else
            *this << wBigObjectTag << (bClass ? dwBigClassTag | nIndex : nIndex);
    }
    // The classes a storing archive wrote last, by a few bits of their address: a save writes few
    // classes, and each object's class is found there without a look-up in the index of addresses.
    struct CClassSeen
    {
        const CRuntimeClass* pClass = nullptr;
        DWORD nIndex = 0;
    };
    static constexpr std::size_t nClassesSeen = 64;
    static std::size_t ClassSeenSlot(const CRuntimeClass* pClass)
    {
        // Fibonacci hashing: the top six bits of the product.
        const std::uint64_t nProduct = reinterpret_cast<std::uintptr_t>(pClass) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(nProduct >> 58);
    }
    // Two neighbouring places, so that two classes alike in those bits and written by turns both
    // stay.
    const CClassSeen* FindClassSeen(const CRuntimeClass* pClass) const
    {
        const std::size_t n = ClassSeenSlot(pClass);
        if (m_classesSeen[n].pClass == pClass)
            return &m_classesSeen[n];
        const CClassSeen& next = m_classesSeen[(n + 1) % nClassesSeen];
        return next.pClass == pClass ? &next : nullptr;
    }
    void RememberClass(const CRuntimeClass* pClass, DWORD nIndex)
    {
        const std::size_t n = ClassSeenSlot(pClass);
        m_classesSeen[m_classesSeen[n].pClass ? (n + 1) % nClassesSeen : n] = {pClass, nIndex};
    }
    // Gives a new object the next index, which the caller knows it has none of yet.
    void MapNewObject(const CObject* pOb);
    // The index a storing archive gave the object, 0 for none yet.
    DWORD NumberOf(const CObject* pOb) const
    {
        if (const CArchiveNumber* pNumber = m_nMark ? pOb->GetArchiveNumber() : nullptr)
            return pNumber->nMark == m_nMark ? pNumber->nNumber : 0;
        const DWORD* pIndex = m_storeMap.Find(pOb);
        return pIndex ? *pIndex : 0;
    }
    // One storing archive at a time marks the numbers it keeps in the objects with a mark of its own,
    // which no archive of the process had before (a mark comes round again only after 2^32 of them);
    // any other storing archive alive meanwhile (one nested in a save, one on another thread) files
    // its numbers in its index of addresses, so that it leaves the numbers of the first alone.
    static std::uint32_t TakeMark() noexcept;
    static void GiveBackMark() noexcept;
    // The bytes of an unsigned value, least significant first.
    template <class T> CArchive& Store(T value)
    {
        BYTE bytes[sizeof(T)];
        const bool bDirect = m_nBufEnd + sizeof(T) <= m_nStoreRoom;
        BYTE* pBytes = bDirect ? m_buffer.data() + m_nBufEnd : bytes;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(pBytes, &value, sizeof value);
        else
            for (std::size_t i = 0; i < sizeof(T); ++i)
                pBytes[i] = static_cast<BYTE>(value >> (8 * i));
        if (bDirect) [[likely]]
            m_nBufEnd += sizeof(T);
        else
            Write(bytes, sizeof bytes);
        return *this;
    }
    // The value of the next sizeof(T) bytes, least significant first.
    template <class T> T LoadLittleEndian()
    {
        BYTE bytes[sizeof(T)];
        const BYTE* pBytes = bytes;
        if (BufferHolds(sizeof(T))) [[likely]]
        {
            pBytes = m_pReadPos;
            m_pReadPos += sizeof(T);
        }
        else
            ReadExact(bytes, sizeof bytes);
        return DecodeLittleEndian<T>(pBytes);
    }
    // The value of sizeof(T) bytes, least significant first.
    template <class T> static T DecodeLittleEndian(const BYTE* pBytes)
    {
        using Bits = std::conditional_t<
            sizeof(T) == 1, std::uint8_t,
            std::conditional_t<sizeof(T) == 2, std::uint16_t,
                               std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        Bits bits = 0;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&bits, pBytes, sizeof bits);
        else
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bits = static_cast<Bits>(bits | static_cast<Bits>(static_cast<Bits>(pBytes[i]) << (8 * i)));
        return std::bit_cast<T>(bits);
    }
    template <class T> CArchive& Load(T& value)
    {
        value = LoadLittleEndian<T>();
        return *this;
    }

    CFile* m_pFile;
    UINT m_nMode;
    CArchiveLoadListener* m_pLoadListener = nullptr;
    CArchiveKnownObjects* m_pKnownObjects = nullptr;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    // The levels of objects that may still nest inside the read or write under way, and the frame
    // below which they have used up their stack, which the first level sets; nMaxDeepObjectNesting
    // before the first level.
    int m_nNestingLevelsLeft = nMaxDeepObjectNesting;
    std::uintptr_t m_nNestingStackLimit = 0;
    // Storing: this archive's mark in the numbers it keeps in objects, or 0 when it files every number
    // in m_storeMap.
    std::uint32_t m_nMark = 0;
    // Storing: the objects and classes numbered so far.
    std::size_t m_nNumbered = 0;
    // Storing: class, and object that keeps no number of this archive's, -> index; loading: index ->
    // object or class (index 0 is null).
    CPointerIndex m_storeMap;
    CClassSeen m_classesSeen[nClassesSeen];
    // Loading: on large pages from its first entry on, once it is that large.
    using CLoadMap = std::vector<std::uintptr_t, LargePages::CAllocator<std::uintptr_t>>;
    CLoadMap m_loadArray;
    std::vector<CLoadedClass> m_loadedClasses;
    // Loading: the entries [m_nForgottenFrom, m_nForgottenTo) that failed reads have forgotten, so
    // that the reads that fail as one deep failure passes them forget each entry once.
    std::size_t m_nForgottenFrom = 0;
    std::size_t m_nForgottenTo = 0;
    // Loading: the callers' ways to a copy of an object read into theirs, as they came (see
    // nReadIntoEntry).
    CObject* (*m_copiesOfReadInto[nCopiesOfReadInto])(std::size_t nNumber) = {};
    // Loading: the rows of kinds of the first class records; a row is set as its record is read.
    CObjectsKinds m_objectsKinds[nKindsRows];
    // Loading: the schema that the objects of each class read are read with, one for all its records:
    // a class read again with a schema other than its own sets it for all of them.
    std::map<const CRuntimeClass*, UINT> m_referenceSchemas;
    // Storing: bytes [0, m_nBufEnd) wait to be written.
    std::vector<BYTE> m_buffer;
    std::size_t m_nBufEnd = 0;
    // The buffer's size while the archive stores into an open file, else 0: a number goes straight
    // into the buffer while it fits below.
    std::size_t m_nStoreRoom = 0;
    // Loading: the bytes [m_pReadPos, m_pReadEnd) of the buffer, or of the piece that a file reading
    // ahead lent, are read ahead and not taken yet; both are null while the archive reads from no
    // open file, so that a number comes straight out of the buffer only while one is open. Pointers,
    // not places, so that taking a number costs no look-up of where the buffer lies.
    const BYTE* m_pReadPos = nullptr;
    const BYTE* m_pReadEnd = nullptr;
};

class CArchive::CNestingLevel
{
public:
    explicit CNestingLevel(CArchive& ar) : m_ar(ar)
    {
        // The stack grows down on every platform this runs on. Where the caller's frame ends, which
        // unlike the frame's own address keeps no register for a frame pointer.
        const auto nFrame = reinterpret_cast<std::uintptr_t>(__builtin_dwarf_cfa());
        // A level inside another with levels and stack to spare, as nearly every one is, takes one
        // test of each; the first level, and one level too many, take the long way.
        if (static_cast<unsigned>(m_ar.m_nNestingLevelsLeft - 1) >= unsigned{nMaxDeepObjectNesting - 1} ||
            nFrame < m_ar.m_nNestingStackLimit) [[unlikely]]
            m_ar.EnterFirstLevelOrFail(nFrame);
        --m_ar.m_nNestingLevelsLeft;
    }
    ~CNestingLevel() { ++m_ar.m_nNestingLevelsLeft; }
    CNestingLevel(const CNestingLevel&) = delete;
    CNestingLevel& operator=(const CNestingLevel&) = delete;

private:
    CArchive& m_ar;
};

template <class Hold> CObject* CArchive::ReadHeld(CArchive& ar, const CLoadedClass& loaded)
{
    const CNestingLevel level(ar);
    // The object's entry comes first, empty until the object is made: the entries stay numbered as
    // the file numbers them, also where making it fails.
    std::uintptr_t& nEntry = ar.MapLoaded(0);
    const std::size_t nEntryIndex = ar.m_loadArray.size() - 1;
    CObject* pOb = loaded.pfnCreateObject();
    // Mapped before its contents are read, so they may refer back to it.
    const auto nAddress = reinterpret_cast<std::uintptr_t>(pOb);
    // An entry keeps the class of its object beside a 48-bit address: an object that the system
    // placed higher cannot be mapped, and the read stops rather than map it wrongly. No object (of
    // a class that makes none) takes the same one test, as 0 less one lies above every address.
    constexpr std::uintptr_t nAddressEnd = std::uintptr_t{1} << nAddressBits;
    if (nAddress - 1 >= nAddressEnd - 1) [[unlikely]]
        ar.FailUnmappable(pOb);
    nEntry = (nAddress << nAddressShift) | loaded.nMadeByBits;
    // Its schema is set before anything is told of the object, so that only the object needs to be
    // kept for its read; the record goes, which the classes read into the object may move.
    // A read that fails is undone as its exception passes, which is not caught here: catching and
    // throwing it on at every level would cost the address checker a sweep over the whole stack at
    // each, and a deep read that fails would take minutes.
    struct CUndoFailedRead
    {
        ~CUndoFailedRead()
        {
            if (bRead)
                return;
            ar.ForgetEntriesFrom(nEntryIndex);
            ar.m_nObjectSchema = nSchemaSaved;
            Hold::Discard(pOb, outer);
        }
        CArchive& ar;
        CObject* pOb;
        std::size_t nEntryIndex;
        UINT nSchemaSaved;
        typename Hold::Outer outer{};
        bool bRead = false;
    } read{ar, pOb, nEntryIndex, ar.m_nObjectSchema};
    ar.m_nObjectSchema = *loaded.pSchema;
    Hold::Take(pOb, ar.m_pLoadListener, read.outer);
    pOb->Serialize(ar);
    read.bRead = true;
    ar.m_nObjectSchema = read.nSchemaSaved;
    Hold::HandOver(pOb, read.outer);
    return pOb;
}

template <class Hold> CArchiveObjectKeeper::ReadFunction CArchiveObjectKeeper::ReadHeldBy()
{
    return &CArchive::ReadHeld<Hold>;
}
