// CDataBase: the project's object store. Every persistent object of the open project lies in it,
// one bucket per class in the order in which the classes first arrived, newest object first. The
// store holds one reference on each object, knows whether it holds unsaved changes, tells its
// iterators of every insertion, removal and change, and reads and writes the project file.
#pragma once

#include "core/store/DBFileName.h"
#include "core/store/HashSet.h"
#include "core/store/LoadRepairs.h"
#include "platform/base/Map.h"
#include "platform/base/TypedPtr.h"

#include <cstdint>
#include <vector>

class CArchiveLoadListener;
class CDBHeader;

class CDataBase : public CHashSet
{
    DECLARE_DYNAMIC(CDataBase)
public:
    CDataBase();
    ~CDataBase() override;

    void Serialize(CArchive& ar) override;
    WORD Hash(const CRefObject* pObject, UINT n) const override;
    BOOL Equal(const CRefObject* pA, const CRefObject* pB) const override;
    BOOL OnRemove(CRefObject* pObject) override;
    void OnInsert(CRefObject* pObject) override;
    void OnRehash() override;
    BOOL Contains(const CRefObject* pObject) const override;

    BOOL IsEmpty() const { return GetAnzahl() == 0; }
    // 1 when added, 0 when the object already is in a store. An unnamed store is first named
    // after the document; when that fails, raises CDataBaseException (cause 20).
    int Add(CRefObject* pObject);
    // 1 when taken out, 0 when this store does not hold it.
    int Remove(CRefObject* pObject) override;
    void NotifyModified(CRefObject* pObject);
    // The index of a class, or the index the next new class would get.
    WORD GetClassIndex(const CRuntimeClass* pClass) const;
    // The change count of the objects of a class and, unless bExakt, of its subclasses: it moves
    // with every insertion and removal among them and whenever the store is emptied or read. While
    // it stands, a walk over the class meets the same objects in the same order.
    std::uint64_t GetKlassenStand(const CRuntimeClass* pClass, BOOL bExakt) const;
    // Empties the store without saving, with what the repairs after its load removed; the version
    // fields stay.
    void Clear();
    // Saves first when asked to; a failed save leaves the store as it is.
    void CloseStore(BOOL bSave);
    // Makes sure that every bucket holds objects of one class only.
    void CheckBuckets();
    BOOL GetProjektName(CString& strName, BOOL bFull) const;
    // 1 when the name changed.
    int SetPath(const CDBFileName& path);
    const CDBFileName& GetPath() const { return m_Path; }
    void RefreshVersionText();
    BOOL IsModified() const { return (m_wModified & 1) != 0; }

    // Reads a project file into the store (null or empty: a new project under the document's
    // default name); TRUE on success and when the user cancelled (cause 23).
    BOOL Load(LPCTSTR lpszName, int* pCause = nullptr);
    // Writes the store to its own file (null: only when modified) or under a new name; raises
    // CDataBaseException.
    void Save(LPCTSTR lpszName = nullptr);
    // Writes the store into a compressed project archive (.tac): a complete project file, then
    // compressed into the archive. The store's own file name and modified bit stay. Raises
    // CDataBaseException; when the compressor fails, the project file stays and its name is given
    // in pstrKept.
    void SaveCompressed(LPCTSTR lpszArchive, CString* pstrKept = nullptr);
    // Decompresses a compressed project archive into the project file chosen for it, replacing that
    // file, and loads it. An archive that cannot be decompressed changes neither the file nor the
    // store (cause 18).
    BOOL LoadCompressed(LPCTSTR lpszArchive, LPCTSTR lpszProject, int* pCause = nullptr);
    // Moves the existing file to the same name with the extension ".bak".
    BOOL MakeBackup(LPCTSTR lpszName);
    // What the repairs after the last load removed, which the start-up after it notes here.
    CLoadRepairs& GetLoadRepairs() { return m_LoadRepairs; }

    CString m_strVersion;
    LONG m_nVersion = 0;

private:
    WORD ClassIndexOf(const CRefObject* pObject) const;
    // Registers the class of a new object and makes room for its bucket.
    void Register(const CRefObject* pObject);
    void SetModifiedBit(BOOL bModified);
    // An object of the class came or went: its class's count takes the next value.
    void KlasseGeaendert(const CRefObject* pObject);
    // Every class's count starts again from the next value.
    void AlleKlassenGeaendert();
    // Tells the listener of every object the file's archive creates.
    BOOL LoadFrom(const CDBFileName& path, int& nCause, CArchiveLoadListener& created);
    void DropUnreferenced();
    // Writes the project file; the file that had that name becomes the backup when asked for.
    void WriteProjectFile(const CString& strPath, BOOL bBackup);

    CTypedPtrMap<CMapPtrToWord, CRuntimeClass*, WORD> m_ClassIndex;
    // The count of each class by its index; one counter gives every value, so that a class's
    // count, and the largest over a class and its subclasses, never returns to an earlier value.
    std::vector<std::uint64_t> m_KlassenStaende;
    std::uint64_t m_nLetzterStand = 0;
    // The value every class without a count of its own since the store was last emptied or read has.
    std::uint64_t m_nGrundStand = 0;
    const CRuntimeClass* m_pLetzteKlasse = nullptr;
    WORD m_nLetzterIndex = 0;
    // The objects and classes that the last load or save of the store numbered: the next save makes
    // room for as many at once, instead of growing its index as it goes.
    std::size_t m_nArchiveObjects = 0;
    CDBFileName m_Path;
    WORD m_wModified = 0;
    CLoadRepairs m_LoadRepairs;
};

// The global store of the open project; never null.
CDataBase* GetDataBase();
// Whether the file being read stores its typed values in the bare form (version below 165210).
BOOL IsOldFileVersion();

// The cause of a project file that cannot be used: 0 when it is usable or absent, else the cause.
int CheckProjectFile(const CDBFileName& path, BOOL bCreate, CDBHeader& header);
// 0, or the cause of the failure to open the file.
int ReadProjectHeader(const CString& strPath, CDBHeader& header);
BOOL CreateEmptyProjectFile(const CString& strPath);
// Decompresses a compressed project archive into the project file, replacing it only by a whole
// project: 0, or the cause (the file is then unchanged).
int DecompressProjectArchive(const CString& strArchive, const CString& strProject);
BOOL DeleteProjectFile(LPCTSTR lpszName);
