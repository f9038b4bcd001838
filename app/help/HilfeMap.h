// The help-id map "Hilfe_map.txt": for each resource symbol, the help id that the current resource
// header gives it and the help id it had under the base header, so that help topics written for the
// base numbering are found again. The map is rebuilt from the two headers "resource_org.h" (base)
// and "resource.h" (current), which lie with it in the folder "Handbuch" of the program folder.
#pragma once

#include "platform/base/String.h"

#include <vector>

// Help ids of resource symbols are their values plus this.
constexpr int kHelpIdOffset = 0x10000;

// One entry: made from a header's define line, or read from a map line.
class Hilfe_map_Zeile
{
public:
    static Hilfe_map_Zeile FromHeader(const CString& header);
    static Hilfe_map_Zeile FromLine(const CString& line);
    // The line of a new entry: the name padded to the width, the help id, the mapped id, the
    // symbol's value and the attribute 0.
    static CString BuildLine(const CString& name, int nHelpId, int nMappedId, int nWidth);

    // 0 when the header holds no "#define ", else where it starts (1 at the start).
    int IsDefine() const;
    CString GetSymbol() const;
    // The define's value plus kHelpIdOffset.
    int GetDefineId() const;
    // The entry's map line, built from its header when it has none yet.
    const CString& GetMapLine(int nWidth);
    CString GetName() const;
    int GetHelpId() const;
    int GetMappedId() const;
    void SetHelpId(int nHelpId);
    void SetMappedId(int nMappedId);
    void UpdateHelpId(const Hilfe_map_Zeile& headerEntry);

private:
    // The text between comma nField and the next one (field 1 is before the first comma); the
    // search for each comma starts two characters after the one before.
    CString Field(int nField, int* pStart = nullptr, int* pEnd = nullptr) const;
    void ReplaceField(int nField, int nValue);

    CString m_Header;
    CString m_Line;
};

class Hilfe_map_Zeilen
{
public:
    static constexpr int kWidth = 60;

    // strFolder: the help-map folder with its trailing separator.
    explicit Hilfe_map_Zeilen(CString strFolder);

    void ReadResourceOrg();
    void ReadMap();
    void MergeResource();
    // Writes the whole map; false when the file cannot be written (the old one then stays).
    BOOL WriteMap();

    Hilfe_map_Zeile* FindByName(const CString& name);
    // The mapped id of the entry with the help id, with its name; -1 without one. Ids of 32000 and
    // more are searched from the end.
    int Lookup(int nId, CString& rName) const;
    void SetMappedByName(const CString& name, int nMapped);
    void AddEntry(const CString& name, int nId, int nMapped);

    const std::vector<Hilfe_map_Zeile>& GetEntries() const { return m_Entries; }
    void RemoveAll() { m_Entries.clear(); }

private:
    std::vector<CString> ReadLines(LPCTSTR lpszName) const;

    CString m_Folder;
    std::vector<Hilfe_map_Zeile> m_Entries;
};

// Rebuilds "Hilfe_map.txt" in the folder from the two headers.
void RebuildHilfeMap(const CString& strFolder);
// The help-map folder of the running program: its folder "Handbuch".
CString HilfeMapFolder();
