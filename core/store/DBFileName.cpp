/*
 * Turns project file names into full paths and keeps the result with flags. Set and IsSame both go
 * through ResolveProjectPath, so a stored and a compared name get their extension and form by the
 * same rules.
 */
#include "core/store/DBFileName.h"

#include "core/store/RemovableDisks.h"
#include "core/store/StoreHost.h"
#include "platform/base/Path.h"

namespace
{
int LastSeparator(const CString& strPath)
{
    return std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\'));
}

BOOL IsNetworkPath(const CString& strPath)
{
    return strPath.Left(2) == "\\\\" || strPath.Left(2) == "//";
}
} // namespace

int ResolveProjectPath(LPCTSTR lpszName, CString& strPath)
{
    strPath.Empty();
    // Null gives 0; only an empty string leads on to the document's default name.
    if (!lpszName)
        return 0;
    const CStoreHost& host = CStoreHost::Get();
    const CString strExtension = host.HasDocument() ? host.GetProjectExtension() : CString();
    CString strName(lpszName);
    if (!strName.IsEmpty())
    {
        const int nDot = strName.ReverseFind('.');
        // A dot before the last separator belongs to a folder: a.b/haus gets the extension
        // appended. The comparison below includes the dot, so the host's extension must start with
        // one.
        if (nDot < 0 || nDot < LastSeparator(strName))
            strName += strExtension;
        else if (strName.Mid(nDot).CompareNoCase(strExtension) != 0)
            return 0; // the store names only project files
    }
    else
    {
        if (!host.HasDocument())
            return 0;
        strName = host.GetUserDataFolder() + host.GetDocumentTitle() + strExtension;
    }
    // A UNC name keeps its form; everything else becomes a full path of the file system.
    if (IsNetworkPath(strName))
    {
        strPath = strName;
        return 2;
    }
    strPath = AfxFullPath(strName);
    return strPath.IsEmpty() ? 0 : 1;
}

BOOL CDBFileName::Set(LPCTSTR lpszName)
{
    // Clearing first means that a refused name leaves an empty path without flags.
    Clear();
    const int nKind = ResolveProjectPath(lpszName, m_strPath);
    if (nKind == 0)
        return FALSE;
    if (nKind == 2)
        m_wFlags |= flagNetwork;
    else if (!CRemovableDisks::Get().GetDiskRoot(m_strPath).IsEmpty())
        m_wFlags |= flagRemovable;
    if (!lpszName || !*lpszName)
        m_wFlags |= flagDefaulted;
    return TRUE;
}

BOOL CDBFileName::IsSame(LPCTSTR lpszName) const
{
    CString strOther;
    // A refused name resolves to an empty path and thus equals an object that is empty.
    ResolveProjectPath(lpszName, strOther);
    return strOther.CompareNoCase(m_strPath) == 0;
}

BOOL CDBFileName::GetTitle(CString& strTitle) const
{
    strTitle.Empty();
    const int nSeparator = LastSeparator(m_strPath);
    if (nSeparator < 0)
        return FALSE;
    strTitle = m_strPath.Mid(nSeparator + 1);
    // Only the last dot counts: haus.v2.tam gives haus.v2.
    const int nDot = strTitle.ReverseFind('.');
    if (nDot >= 0)
        strTitle = strTitle.Left(nDot);
    return TRUE;
}

void CDBFileName::Clear()
{
    m_strPath.Empty();
    m_wFlags = 0;
}
