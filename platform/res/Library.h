// Shared libraries of the program folder, loaded under their Windows names, and the resource handle
// from which every resource is taken.
//
// "Name.DLL" (or "Name") maps to the file "Name.so" in the program folder, found whatever its
// letter case. Only plain names of letters, digits and underscores are accepted, never a path; for
// the language libraries ("Sprache" + suffix) the suffix must be letters only.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct TamResourceTable;

using FARPROC = void (*)();

// The library, loaded once per process and counted; null when the name is refused, no such
// library is installed or its file is cut off or no shared object.
HMODULE LoadLibrary(LPCTSTR lpszLibFileName);
// Releases one load; the library is unloaded with its last. FALSE for a null or unknown handle.
BOOL FreeLibrary(HMODULE hModule);
// An exported function of the library; null when it has none by that name.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpszProcName);

// Whether every part that the headers of a shared object name lies within its file: the system's
// loader maps them without looking, and touching a part beyond the end of a cut-off file ends the
// process.
bool AfxIsWholeSharedObject(const std::string& path);

// The library that resources come from; null before one is set.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// The resource data that a library carries; null for a library without resources.
const TamResourceTable* AfxGetResourceTable(HINSTANCE hInst);
// The folder of the running program, without a trailing separator.
const char* AfxGetProgramFolder();
