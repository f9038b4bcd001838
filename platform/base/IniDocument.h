// One ini file in memory: "[section]" headers, "key=value" lines, comments after ';'. Every line is kept as
// it was read, so writing the file back changes only the lines that were set or deleted.
#pragma once

#include "platform/base/String.h"

#include <string>
#include <unordered_map>
#include <vector>

// Whether the text holds a line break, which no name or value of an ini line can.
bool HoldsLineBreak(LPCTSTR lpsz);

class CIniDocument
{
public:
    enum class LoadResult
    {
        read,
        missing, // no such file: an empty document
        unreadable
    };

    // Names are taken as the layer takes every file name: backslashes and letter case resolved.
    LoadResult Load(LPCTSTR lpszName);
    // Writes the document with "\r\n" line ends through a temporary file in the same folder, so that a
    // crash leaves the old file or the new one, never half of it. FALSE when the file could not be written.
    BOOL Save(LPCTSTR lpszName) const;

    // The text after '=' with the surrounding blanks removed; null when the section or key is missing.
    // Names compare without regard to letter case; of two equal names the first counts.
    const CString* FindValue(LPCTSTR lpszSection, LPCTSTR lpszKey) const;
    BOOL HasSection(LPCTSTR lpszSection) const;
    // Each name once, in the order of the file; in time linear in the file.
    std::vector<CString> GetSectionNames() const;
    std::vector<CString> GetKeyNames(LPCTSTR lpszSection) const;

    // Replaces the value of an existing key (keeping its spelling) or adds the key after the last key of
    // its section, adding the section at the end when it is missing.
    void SetValue(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue);
    void AddSection(LPCTSTR lpszSection);
    // FALSE when there was nothing to delete.
    BOOL DeleteKey(LPCTSTR lpszSection, LPCTSTR lpszKey);
    // The header and every line up to the next section.
    BOOL DeleteSection(LPCTSTR lpszSection);

    // A value as readers see it: one pair of equal quotes (single or double) around it removed.
    static CString Unquote(const CString& strRaw);

private:
    struct Line
    {
        enum class Kind
        {
            other, // blank, comment or unrecognised: kept as it is
            section,
            entry
        };
        CString strText;
        Kind kind = Kind::other;
        CString strName;
        CString strValue;
    };
    using Index = std::size_t;
    static constexpr Index npos = static_cast<Index>(-1);

    static Line ParseLine(CString strText);
    static Line MakeEntry(const CString& strKey, LPCTSTR lpszValue);
    Index FindSection(LPCTSTR lpszSection) const;
    // One past the last line of the section that starts at nHeader.
    Index SectionEnd(Index nHeader) const;
    Index FindKey(Index nHeader, LPCTSTR lpszKey) const;
    // After the lines were read or a section removed: the headers' places are found anew at the next
    // lookup.
    void ForgetSectionHeaders();
    // A line added or an entry removed moves the headers behind it, which stay known: a file written key by
    // key is not scanned again for each key.
    void ShiftSectionHeaders(Index nFrom, int nBy);
    void InsertLine(Index nAt, Line line);

    std::vector<Line> m_lines;
    // The first header of each section by its name in one case, for the many lookups of a start in
    // files of many sections.
    mutable std::unordered_map<std::string, Index> m_sectionHeaders;
    mutable bool m_bSectionHeadersKnown = false;
};
