// The file types of a program file dialog, given by language string ids: each string holds a
// description, a line feed and a pattern ("Tamrol (*.tam)\n*.tam"). String 265, "All Files", may
// lead the list.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <utility>
#include <vector>

class CFileTypeList
{
public:
    using StringSource = std::function<CString(UINT)>;

    // The types of the ids in order. "All Files" is kept (first) when the list names it or
    // bKeepAllFiles is set. Strings without a line feed have an empty pattern.
    CFileTypeList(const std::vector<UINT>& typeIds, bool bKeepAllFiles, const StringSource& loadString);

    bool KeepsAllFiles() const { return m_bKeepAllFiles; }
    // The types the dialog shows, 1-based as the dialog counts them.
    int GetCount() const { return static_cast<int>(m_Types.size()); }
    const CString& Description(int nType) const
    {
        return m_Types.at(static_cast<std::size_t>(nType - 1)).first;
    }
    const CString& Pattern(int nType) const { return m_Types.at(static_cast<std::size_t>(nType - 1)).second; }
    // The type preselected when none was chosen: the first real type.
    int InitialType() const { return m_bKeepAllFiles && GetCount() > 1 ? 2 : 1; }
    // The first extension of the type's pattern without wildcards, at most 3 characters; empty for
    // "All Files" and patterns of wildcards only. Type 1 counts as type 2 while "All Files" leads.
    CString DefaultExtension(int nType) const;

private:
    std::vector<std::pair<CString, CString>> m_Types;
    bool m_bKeepAllFiles = false;
};
