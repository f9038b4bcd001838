// The choice of the language library: a suffix from the application profile, overridden once by
// the file "Sprache.ini" of the INITS folder. A suffix is only ever a language's letters; it never
// reaches the file system as a path.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

// Whether the suffix is a language's letters (the empty suffix is German).
bool IsLanguageSuffix(const CString& suffix);
// "Sprache" + suffix + ".DLL".
CString LanguageLibraryName(const CString& suffix);

// The suffix of the profile, or of "Sprache.ini" when that file exists; the file is then deleted.
// bFromOneShot tells which of the two decided.
CString ReadLanguageSuffix(const CString& profile, const CString& spracheIni, bool& bFromOneShot);

// Loads the library of the suffix; when the suffix is not a language or its library is missing,
// tells so through notify (text, caption) and loads the German library. Null when that is missing
// too. bFellBack tells whether the German library took the chosen one's place.
HMODULE LoadLanguageLibrary(const CString& suffix,
                            const std::function<void(const CString&, const CString&)>& notify,
                            bool& bFellBack);
