/*
 * Classifies paths by extension, rewrites extensions, and creates, deletes and unlocks files. The
 * text helpers share one reading of separators and of the extension's dot, and the disk helpers
 * keep no state between calls.
 */
#include "shell/start/FileHelpers.h"

#include "platform/base/File.h"
#include "platform/base/Path.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The offset of the extension's dot in the path's last component, or -1.
int ExtensionDot(const CString& path)
{
    // Runs backwards and stops at a separator or colon, so a folder's dot is not taken for an
    // extension: "a.b\c" gives -1, "a.b\c.dxf" gives 5.
    for (int i = path.GetLength() - 1; i >= 0; --i)
    {
        if (path[i] == '.')
            return i;
        if (IsSeparator(path[i]) || path[i] == ':')
            break;
    }
    return -1;
}
} // namespace

EFileKind GetFileKind(const CString& path)
{
    // The index is cast to EFileKind, so the order must follow its values: ".rif" at index 2 is
    // FILEKIND_RIF. The entries stay in lower case, as the path's extension is lowered before
    // comparing.
    static constexpr std::array<const char*, 7> kExtensions = {".tam", ".dxf", ".rif", ".tac",
                                                               ".afm", ".bak", ".dns"};
    const int dot = ExtensionDot(path);
    if (dot < 0)
        return FILEKIND_OTHER;
    CString extension = path.Mid(dot);
    extension.MakeLower();
    for (std::size_t kind = 0; kind < kExtensions.size(); ++kind)
        if (extension == kExtensions[kind])
            return static_cast<EFileKind>(kind);
    return FILEKIND_OTHER;
}

CString MakeTempFileName(const CString& extension)
{
    CString name;
    name.Format("tmpDS%ld.%s", static_cast<long>(std::time(nullptr)), static_cast<LPCTSTR>(extension));
    return name;
}

void ChangeExtension(const CString& extension, CString& path)
{
    const int dot = ExtensionDot(path);
    CString stem = dot >= 0 ? path.Left(dot) : path;
    CString bare = extension;
    bare.TrimLeft('.');
    path = stem + "." + bare;
}

void ChangeExtensionById(UINT nStringId, CString& path)
{
    CString extension;
    extension.LoadString(nStringId);
    ChangeExtension(extension, path);
}

bool EndsWithSeparator(const CString& path)
{
    // The test for empty comes first, since the index would otherwise be -1.
    return !path.IsEmpty() && IsSeparator(path[path.GetLength() - 1]);
}

void AppendBackslash(CString& path)
{
    if (!path.IsEmpty() && !EndsWithSeparator(path))
        path += '\\';
}

bool CreateFolderChain(const CString& path)
{
    CString built;
    int start = 0;
    for (int i = 0; i < path.GetLength(); ++i)
    {
        if (!IsSeparator(path[i]))
            continue;
        // Each piece keeps its separator, so "/x/y/z" makes "/x/" and then "/x/y/", parents before
        // children.
        built += path.Mid(start, i - start + 1);
        start = i + 1;
        if (built.GetLength() == 1)
            continue; // the root
        // A file standing where a folder should be is no folder of the chain.
        if (::mkdir(AfxResolvePath(built), 0777) != 0 && (errno != EEXIST || !FolderExists(built)))
            return false;
    }
    return true;
}

bool FileExists(const CString& path)
{
    return !path.IsEmpty() && ::access(AfxResolvePath(path), F_OK) == 0;
}

bool DeleteFileIfExists(const CString& path)
{
    if (!FileExists(path))
        return false;
    ::unlink(AfxResolvePath(path));
    return true;
}

void ClearReadOnly(const CString& path)
{
    CFileStatus status;
    if (!CFile::GetStatus(path, status) || !(status.m_attribute & CFile::readOnly))
        return;
    status.m_attribute &= ~CFile::readOnly;
    // In MFC a zero time tells SetStatus to leave the file's times alone, so clearing the
    // attribute does not make the file look changed.
    status.m_ctime = status.m_mtime = status.m_atime = CTime();
    CFile::SetStatus(path, status);
}
