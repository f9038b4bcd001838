// The choice of the language library: a suffix from the application profile, overridden once by
// the file "Sprache.ini" of the INITS folder. A suffix is only ever a language's letters; it never
// reaches the file system as a path.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Whether the suffix is a language's letters (the empty suffix is German).
bool IsLanguageSuffix(const CString& suffix);
// "Sprache" + suffix + ".DLL".
CString LanguageLibraryName(const CString& suffix);

// The suffix of the profile, or of "Sprache.ini" when that file exists; the file is then deleted.
// bFromOneShot tells which of the two decided.
CString ReadLanguageSuffix(const CString& profile, const CString& spracheIni, bool& bFromOneShot);

// The library of the suffix; null when the suffix is not a language, or its library is missing,
// damaged or holds no resources (every text of the program would be empty).
HMODULE LoadLanguageResources(const CString& suffix);
// The resources given back to the program and the library unloaded; the handle becomes null. Nothing
// without a library.
void ReleaseLanguageResources(HMODULE& hLibrary);
// Loads the library of the suffix; when there is none (LoadLanguageResources), loads the German
// library in its place and sets bFellBack. Null when no library can be loaded.
HMODULE LoadLanguageLibrary(const CString& suffix, bool& bFellBack);
// What the user is told when the German library takes the place of the suffix's library.
CString LanguageFallbackMessage(const CString& suffix);
// What the user is told when not even the German library can be loaded. No library gives texts
// then, so this one is the program's own.
CString LanguageMissingMessage();
inline constexpr const char* kLanguageInfoCaption = "Sprach-Info";
