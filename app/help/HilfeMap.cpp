/*
 * Turns "#define" lines of two resource headers into lines of a comma-separated text map and looks
 * ids up in it. An entry carries a header line, a map line or both; the name and id getters and
 * setters work on the map line alone, which GetMapLine builds from the header when it is still
 * empty. The list class appends what it reads to one vector, looks entries up by linear search and
 * writes the whole vector back, so the order of entries decides which duplicate wins.
 */
#include "app/help/HilfeMap.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "shell/start/ProgramFolders.h"
#include "values/numbers/NumberText.h"

#include <utility>

namespace
{
constexpr LPCTSTR kDefine = "#define ";
constexpr LPCTSTR kMapFile = "Hilfe_map.txt";

int ToInt(CString text)
{
    return TextToInt(text);
}
} // namespace

Hilfe_map_Zeile Hilfe_map_Zeile::FromHeader(const CString& header)
{
    Hilfe_map_Zeile entry;
    entry.m_Header = header;
    return entry;
}

Hilfe_map_Zeile Hilfe_map_Zeile::FromLine(const CString& line)
{
    Hilfe_map_Zeile entry;
    entry.m_Line = line;
    return entry;
}

// A name of nWidth characters or more is neither cut nor padded, so the columns then shift;
// reading goes by the commas, not by column.
CString Hilfe_map_Zeile::BuildLine(const CString& name, int nHelpId, int nMappedId, int nWidth)
{
    CString line = name;
    for (int i = name.GetLength(); i < nWidth; ++i)
        line += ' ';
    return line + " , " + IntToText(nHelpId) + " , " + IntToText(nMappedId) + " , id =" +
           IntToText(nHelpId - kHelpIdOffset) + " , Attrid =" + IntToText(0);
}

int Hilfe_map_Zeile::IsDefine() const
{
    // A match at position 0 is returned as 1, because callers use the result as a truth value and
    // 0 means no define.
    const int nAt = m_Header.Find(kDefine);
    return nAt < 0 ? 0 : (nAt == 0 ? 1 : nAt);
}

CString Hilfe_map_Zeile::GetSymbol() const
{
    const int nAt = m_Header.Find(kDefine);
    if (nAt < 0)
        return CString();
    const int nStart = nAt + static_cast<int>(CString(kDefine).GetLength());
    // The search starts one past the symbol's first character. In "#define IDC_A 100" the symbol
    // starts at 8 and the blank is at 13, which gives "IDC_A".
    const int nBlank = m_Header.Find(' ', nStart + 1);
    return nBlank < 0 ? m_Header.Mid(nStart) : m_Header.Mid(nStart, nBlank - nStart);
}

int Hilfe_map_Zeile::GetDefineId() const
{
    const int nAt = m_Header.Find(kDefine);
    if (nAt < 0)
        return kHelpIdOffset;
    const int nStart = nAt + static_cast<int>(CString(kDefine).GetLength());
    const int nBlank = m_Header.Find(' ', nStart + 1);
    // A define without a value counts as 0 and yields 65536; a value of 100 yields 65636.
    return (nBlank < 0 ? 0 : ToInt(m_Header.Mid(nBlank))) + kHelpIdOffset;
}

const CString& Hilfe_map_Zeile::GetMapLine(int nWidth)
{
    // A new entry gets its own id in both columns and so maps to itself until one of them is
    // changed. A blank line read from the map has no header either and stays blank.
    if (m_Line.IsEmpty() && !m_Header.IsEmpty())
        m_Line = BuildLine(GetSymbol(), GetDefineId(), GetDefineId(), nWidth);
    return m_Line;
}

CString Hilfe_map_Zeile::Field(int nField, int* pStart, int* pEnd) const
{
    int nStart = 0;
    int nComma = m_Line.Find(',');
    for (int i = 1; i < nField && nComma >= 0; ++i)
    {
        nStart = nComma + 1;
        nComma = m_Line.Find(',', nComma + 2);
    }
    // nStart is still 0 here when the line has no comma at all; pStart and pEnd are then left
    // untouched, which ReplaceField relies on.
    if (nField > 1 && nStart == 0)
        return CString();
    const int nEnd = nComma < 0 ? m_Line.GetLength() : nComma;
    if (pStart)
        *pStart = nStart;
    if (pEnd)
        *pEnd = nEnd;
    return m_Line.Mid(nStart, nEnd - nStart);
}

CString Hilfe_map_Zeile::GetName() const
{
    // The padding that BuildLine adds has to go, or the name would never equal a header's symbol
    // in FindByName.
    CString name = m_Line.Find(',') < 0 ? m_Line : Field(1);
    return name.Trim();
}

int Hilfe_map_Zeile::GetHelpId() const
{
    return ToInt(Field(2));
}

int Hilfe_map_Zeile::GetMappedId() const
{
    return ToInt(Field(3));
}

void Hilfe_map_Zeile::ReplaceField(int nField, int nValue)
{
    int nStart = -1;
    int nEnd = -1;
    Field(nField, &nStart, &nEnd);
    // -1 means that the field was not found, 0 that it is the name; neither is overwritten. The
    // new number replaces the blanks around the old one too, so " 5 " becomes "9".
    if (nStart <= 0)
        return;
    m_Line = m_Line.Left(nStart) + IntToText(nValue) + m_Line.Mid(nEnd);
}

void Hilfe_map_Zeile::SetHelpId(int nHelpId)
{
    ReplaceField(2, nHelpId);
}

void Hilfe_map_Zeile::SetMappedId(int nMappedId)
{
    ReplaceField(3, nMappedId);
}

// Changes the help id alone. With 100 in the base header and 120 in the current one, the entry
// goes from 65636, 65636 to 65656, 65636, and a lookup of 65656 then finds the base id 65636.
void Hilfe_map_Zeile::UpdateHelpId(const Hilfe_map_Zeile& headerEntry)
{
    if (GetHelpId() != headerEntry.GetDefineId())
        SetHelpId(headerEntry.GetDefineId());
}

Hilfe_map_Zeilen::Hilfe_map_Zeilen(CString strFolder) : m_Folder(std::move(strFolder)) {}

std::vector<CString> Hilfe_map_Zeilen::ReadLines(LPCTSTR lpszName) const
{
    std::vector<CString> lines;
    CStdioFile file;
    // A file that cannot be opened counts as empty, and a read error keeps the lines read up to
    // then; the caller is told of neither.
    if (!file.Open(m_Folder + lpszName, CFile::modeRead))
        return lines;
    try
    {
        CString line;
        while (file.ReadString(line))
            lines.push_back(line);
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    return lines;
}

void Hilfe_map_Zeilen::ReadResourceOrg()
{
    for (const CString& line : ReadLines("resource_org.h"))
        if (Hilfe_map_Zeile entry = Hilfe_map_Zeile::FromHeader(line); entry.IsDefine())
            m_Entries.push_back(std::move(entry));
}

void Hilfe_map_Zeilen::ReadMap()
{
    for (const CString& line : ReadLines(kMapFile))
        m_Entries.push_back(Hilfe_map_Zeile::FromLine(line));
}

void Hilfe_map_Zeilen::MergeResource()
{
    for (const CString& line : ReadLines("resource.h"))
    {
        Hilfe_map_Zeile header = Hilfe_map_Zeile::FromHeader(line);
        if (!header.IsDefine())
            continue;
        if (Hilfe_map_Zeile* pEntry = FindByName(header.GetSymbol()))
            pEntry->UpdateHelpId(header);
        else
        {
            // The line is built now because FindByName reads names from it: a symbol defined again
            // further down then updates this entry instead of adding a second one.
            header.GetMapLine(kWidth);
            m_Entries.push_back(std::move(header));
        }
    }
}

BOOL Hilfe_map_Zeilen::WriteMap()
{
    return WriteReplacing(m_Folder + kMapFile,
                          [this](const CString& strPath)
                          {
                              CStdioFile file;
                              if (!file.Open(strPath, CFile::modeWrite))
                                  AfxThrowFileException(CFileException::genericException, -1, strPath);
                              for (Hilfe_map_Zeile& entry : m_Entries)
                                  file.WriteString(entry.GetMapLine(kWidth) + "\n");
                              // Closed inside the callback, so that the file is complete before
                              // WriteReplacing goes on.
                              file.Close();
                          });
}

// The pointer leads into the vector and is valid only until entries are added or removed.
Hilfe_map_Zeile* Hilfe_map_Zeilen::FindByName(const CString& name)
{
    for (Hilfe_map_Zeile& entry : m_Entries)
        if (entry.GetName() == name)
            return &entry;
    return nullptr;
}

int Hilfe_map_Zeilen::Lookup(int nId, CString& rName) const
{
    const auto match = [&](const Hilfe_map_Zeile& entry)
    {
        if (entry.GetHelpId() != nId)
            return false;
        rName = entry.GetName();
        return true;
    };
    // With several entries of one id, the last one wins from 32000 up and the first one below. Ids
    // made from defines with values of 0 or more start at 65536 and so take the backward search.
    // rName stays unchanged without a match.
    if (nId >= 32000)
    {
        for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it)
            if (match(*it))
                return it->GetMappedId();
    }
    else
        for (const Hilfe_map_Zeile& entry : m_Entries)
            if (match(entry))
                return entry.GetMappedId();
    return -1;
}

void Hilfe_map_Zeilen::SetMappedByName(const CString& name, int nMapped)
{
    if (Hilfe_map_Zeile* pEntry = FindByName(name))
    {
        pEntry->SetMappedId(nMapped);
        WriteMap();
    }
}

// Does not look for an entry of the same name: FindByName goes on finding the older one, while
// Lookup of an id from 32000 up finds the new one first.
void Hilfe_map_Zeilen::AddEntry(const CString& name, int nId, int nMapped)
{
    m_Entries.push_back(Hilfe_map_Zeile::FromLine(Hilfe_map_Zeile::BuildLine(name, nId, nMapped, kWidth)));
    WriteMap();
}

void RebuildHilfeMap(const CString& strFolder)
{
    Hilfe_map_Zeilen map(strFolder);
    map.ReadResourceOrg();
    map.WriteMap();
    // ReadMap appends, so without clearing first each base entry would stand in the list twice.
    map.RemoveAll();
    map.ReadMap();
    map.MergeResource();
    map.WriteMap();
}

CString HilfeMapFolder()
{
    // The trailing slash is required, since file names are appended to the folder as they are.
    return GetPfad(PFAD_PROGRAMM, TRUE) + "Handbuch/";
}
