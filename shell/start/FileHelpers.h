// Small file helpers of the main program. Paths are the program's own texts: backslashes and
// slashes both separate, and the platform resolves them when a file is touched.
#pragma once

#include "platform/base/Path.h"
#include "platform/base/String.h"

// The kinds of file the program opens by extension.
enum EFileKind
{
    FILEKIND_OTHER = -1,
    FILEKIND_TAM = 0,
    FILEKIND_DXF = 1,
    FILEKIND_RIF = 2,
    FILEKIND_TAC = 3,
    FILEKIND_AFM = 4,
    FILEKIND_BAK = 5,
    FILEKIND_DNS = 6
};

// The kind of a path by its extension, whatever the extension's letter case.
EFileKind GetFileKind(const CString& path);
// "tmpDS" + the seconds since 1970 + "." + extension.
CString MakeTempFileName(const CString& extension);
// Replaces the path's extension (or adds one) with the given extension without its leading dots.
void ChangeExtension(const CString& extension, CString& path);
// The same with the text of a language string as the extension.
void ChangeExtensionById(UINT nStringId, CString& path);
// Whether the text ends with a path separator.
bool EndsWithSeparator(const CString& path);
// Appends a backslash unless the text is empty or already ends with a separator.
void AppendBackslash(CString& path);
// Creates every folder of the path from its first component on; a component without a separator
// after it is not created. False when a folder cannot be made, or something else than a folder
// stands under its name.
bool CreateFolderChain(const CString& path);
bool FileExists(const CString& path);
// Deletes the file when it exists; answers whether it existed.
bool DeleteFileIfExists(const CString& path);
// Makes an existing file writable for its owner.
void ClearReadOnly(const CString& path);
