/*
 * Holds the recent paths in memory, reads and writes them in the profile and puts them into a
 * menu. Load sets the limit that Add and Save use, so it must run first: with the limit at 0, Add
 * drops the path it has just inserted and Save writes nothing. Entry i has the profile key "File"
 * plus i + 1 and the command ID_FILE_MRU_FILE1 + i.
 */
#include "shell/start/RecentFileList.h"

#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/ShellIds.h"

namespace
{
constexpr const char* kRecentSection = "Recent File List";

CString RecentKey(int nIndex)
{
    CString key;
    key.Format("File%d", nIndex + 1);
    return key;
}

bool IsRecentFileItem(UINT nID)
{
    return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST;
}

// The popup below the menu that holds a recent-file item, and the item's position in it.
CMenu* FindRecentFilePopup(CMenu& menu, int& nPosition)
{
    // Searches depth first. The position is written only on a hit and counts within the returned
    // popup, not within the menu passed in.
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        if (IsRecentFileItem(menu.GetMenuItemID(i)))
        {
            nPosition = i;
            return &menu;
        }
        if (CMenu* pSub = menu.GetSubMenu(i))
            if (CMenu* pFound = FindRecentFilePopup(*pSub, nPosition))
                return pFound;
    }
    return nullptr;
}
} // namespace

void CRecentFileList::Load(const CWinApp& app, int nMaxEntries)
{
    m_nMaxEntries = nMaxEntries;
    m_Files.RemoveAll();
    for (int i = 0; i < nMaxEntries; ++i)
    {
        const CString path = app.GetProfileString(kRecentSection, RecentKey(i));
        // Empty keys are skipped and the gap closes: with only File1 and File3 set, the paths get
        // indices 0 and 1.
        if (!path.IsEmpty())
            m_Files.Add(path);
    }
}

void CRecentFileList::Save(CWinApp& app) const
{
    // Runs to the limit, not to the list's size: a null value deletes the key. With a limit of 4
    // and two files, File3 and File4 go, or removed entries would return at the next Load.
    for (int i = 0; i < m_nMaxEntries; ++i)
        app.WriteProfileString(kRecentSection, RecentKey(i),
                               i < m_Files.GetSize() ? static_cast<LPCTSTR>(m_Files[i]) : nullptr);
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    // Copied before the list changes, since the pointer may refer to a string held in m_Files.
    const CString path = lpszPathName;
    for (int i = 0; i < m_Files.GetSize(); ++i)
        if (m_Files[i] == path)
        {
            m_Files.RemoveAt(i);
            break;
        }
    m_Files.InsertAt(0, path);
    while (m_Files.GetSize() > m_nMaxEntries)
        m_Files.RemoveAt(m_Files.GetSize() - 1);
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_Files.GetSize())
        m_Files.RemoveAt(nIndex);
}

CString CRecentFileList::GetFile(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_Files.GetSize() ? m_Files[nIndex] : CString();
}

void CRecentFileList::ShowInMenu(CMenu& menu) const
{
    int nPosition = 0;
    CMenu* pPopup = FindRecentFilePopup(menu, nPosition);
    if (!pPopup)
        return;
    // The first call sees the menu as the resource made it.
    if (m_strPlaceholder.IsEmpty())
        pPopup->GetMenuString(static_cast<UINT>(nPosition), m_strPlaceholder, MF_BYPOSITION);
    // The position stays fixed because later items move up after each deletion. The loop ends at
    // the first other command, which keeps its place after the entries.
    while (nPosition < pPopup->GetMenuItemCount() && IsRecentFileItem(pPopup->GetMenuItemID(nPosition)))
        pPopup->DeleteMenu(static_cast<UINT>(nPosition), MF_BYPOSITION);
    if (m_Files.GetSize() == 0)
    {
        // The placeholder also marks the place: without an item in the ID range, the next call
        // would find no popup.
        pPopup->InsertMenu(static_cast<UINT>(nPosition), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1,
                           m_strPlaceholder);
        return;
    }
    for (int i = 0; i < m_Files.GetSize(); ++i)
    {
        // Shown with the system's separators; an ampersand of the path is shown, not taken for the
        // entry's key.
        CString path = m_Files[i];
        path.Replace('\\', '/');
        path.Replace("&", "&&");
        CString text;
        // As second entry, "C:\R&D\a.tam" shows as "&2 C:/R&&D/a.tam"; the stored path keeps its
        // backslashes.
        text.Format("&%d %s", i + 1, static_cast<LPCTSTR>(path));
        pPopup->InsertMenu(static_cast<UINT>(nPosition + i), MF_BYPOSITION | MF_STRING,
                           ID_FILE_MRU_FILE1 + static_cast<UINT>(i), text);
    }
}
