// The user's bookmarked folders: the favourites of the program's file dialogs. The toolkit's file
// dialogs list them beside the folders, so a folder added here is one click away in every dialog.
// They live in the desktop's bookmark file, one "file://" address per line with an optional label.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CFolderBookmarks
{
public:
    // $XDG_CONFIG_HOME (or ~/.config) followed by "/gtk-3.0/bookmarks".
    static CString DefaultFile();

    explicit CFolderBookmarks(CString file = DefaultFile()) : m_File(std::move(file)) {}

    // The bookmarked folders, in their order; lines of other kinds are passed over.
    std::vector<CString> Folders() const;
    bool Contains(const CString& folder) const;
    // Adds the folder at the end unless it is there; the other lines stay as they are. False when
    // the file cannot be written.
    bool Add(const CString& folder, const CString& label);

private:
    CString m_File;
};
