// CValueMap: the typed values that a dialog target registered, each under the item id of the
// control that edits it, in the order of registration. The generated dialog finds values by id and
// ids by value through it and ends through it. The map can write the state of all its values to a
// value file and read it back into the same values, matched by position; a dialog takes such a
// snapshot in memory when it is shown and restores it when the user cancels.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/String.h"

#include <string>
#include <vector>

class CBasisWert;
class CDialogTarget;
class CFile;

struct _ValueEntry
{
    int m_nId;
    // A member of the owner, not owned by the map.
    CBasisWert* m_pWert;
};

class CValueMap
{
public:
    explicit CValueMap(CDialogTarget* pOwner);
    virtual ~CValueMap() = default;
    CValueMap(const CValueMap&) = delete;

    BOOL Add(int nId, CBasisWert* pWert);
    BOOL Append(const CValueMap& other);
    // Takes the other's entries; nothing when the other is this map or has none.
    CValueMap& operator=(const CValueMap& other);
    // The first entry holding the old value holds the new one.
    void ReplaceValue(const CBasisWert* pOld, CBasisWert* pNew);

    // The index of the first entry with the id, or -1.
    int FindId(int nId) const;
    // The id of the first entry holding the value, or 0.
    int GetId(const CBasisWert* pWert) const;
    // The index of the first entry with the id under which the value is held, or -1.
    int FindValue(const CBasisWert* pWert) const;
    // The index must lie between 0 and the count less one.
    CBasisWert* GetValue(int nIndex) const;
    int GetIdAt(int nIndex) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    CDialogTarget* GetOwner() const { return m_pOwner; }

    // The owner's answer whether the command may not run (0: it may); 0 without an owner.
    int CheckCommand(UINT nID) const;
    // The answer of an EndData that failed; the failure has been told to the user.
    static constexpr int kEndDataFailed = -1;
    // The user confirmed: the owner's EndData. A non-zero answer, a failure among them, keeps the
    // dialog open; with 0 the owner leaves the dialog.
    int EndData(UINT nCBID, void* uData);
    // The user cancelled: the owner undoes and drops its value map, normally this one, which must
    // not be used afterwards. The owner's answer; 0 without an owner.
    BOOL RollBack(UINT nCBID, void* uData);

    // The value file: five header texts, then each entry's id and value. Failures are not raised;
    // the answer tells whether the whole file was written or read. A load fills the entries in
    // order up to the first failure. The named file is never reached through a symbolic link.
    BOOL Save(const CString& strPath);
    BOOL Load(const CString& strPath);

private:
    friend class CValueSnapshot;
    // The value file into or out of an open file; strPath is the name its header records.
    BOOL Write(CFile& file, const CString& strPath);
    BOOL Read(CFile& file);

    std::vector<_ValueEntry> m_entries;
    CPtr<CDialogTarget> m_pOwner;
};

// The values of a map at one moment, in memory: each generated dialog keeps its own, so that a
// nested dialog cannot overwrite what its parent restores.
class CValueSnapshot
{
public:
    // Whether every value was taken.
    BOOL Take(CValueMap& map);
    // Whether every value came back; the map must hold the values it held when the snapshot was taken.
    BOOL Restore(CValueMap& map) const;

private:
    std::string m_bytes;
};
