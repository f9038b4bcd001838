// What the repairs after a project was read removed from it, for the user: the start-up after the
// load notes what it takes away (positions that had lost what they rest on, with their members). A
// load begins it anew; the document that opened the project tells it once the open is over.
#pragma once

#include "platform/base/String.h"

#include <utility>
#include <vector>

class CLoadRepairs
{
public:
    // Notes that n objects of what the language text names were removed; n = 0 notes nothing.
    void NoteRemoved(UINT nWhatText, int n = 1);
    BOOL IsEmpty() const { return m_removed.empty(); }
    // How many objects of what the text names were noted.
    int GetRemoved(UINT nWhatText) const;
    // The message for the project file: its heading, then a line for each text noted, in the order
    // first noted, with its number.
    CString Describe(const CString& strProject) const;
    void Clear() { m_removed.clear(); }

private:
    std::vector<std::pair<UINT, int>> m_removed;
};
