/*
 * Finds the language suffix, checks it and loads the matching resource library, with German as the
 * fallback. ReadLanguageSuffix supplies the suffix for LoadLanguageLibrary, whose handle the
 * caller keeps and gives back through ReleaseLanguageResources.
 */
#include "shell/start/LanguageChoice.h"

#include "platform/base/Profile.h"
#include "platform/res/Library.h"
#include "shell/start/FileHelpers.h"

#include <array>

namespace
{
// Longer than any language suffix the program knows.
constexpr int kMaxSuffix = 8;
constexpr DWORD kSuffixBuffer = 255;
} // namespace

bool IsLanguageSuffix(const CString& suffix)
{
    if (suffix.GetLength() > kMaxSuffix)
        return false;
    for (int i = 0; i < suffix.GetLength(); ++i)
    {
        const char c = suffix[i];
        // Plain ranges do not depend on the locale and refuse dots, separators, digits and umlauts
        // alike. The empty suffix never gets here and passes.
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

CString LanguageLibraryName(const CString& suffix)
{
    return "Sprache" + suffix + ".DLL";
}

CString ReadLanguageSuffix(const CString& profile, const CString& spracheIni, bool& bFromOneShot)
{
    std::array<char, kSuffixBuffer> buffer{};
    GetPrivateProfileString("SPRACHE", "SPRACHE", "", buffer.data(), kSuffixBuffer, profile);
    CString suffix = buffer.data();
    bFromOneShot = FileExists(spracheIni);
    if (bFromOneShot)
    {
        // The default is empty, not the profile's suffix: a one-shot file without the key selects
        // German.
        GetPrivateProfileString("Sprache", "Sprache", "", buffer.data(), kSuffixBuffer, spracheIni);
        suffix = buffer.data();
        DeleteFileIfExists(spracheIni);
    }
    return suffix;
}

HMODULE LoadLanguageResources(const CString& suffix)
{
    HMODULE hLibrary = IsLanguageSuffix(suffix) ? LoadLibrary(LanguageLibraryName(suffix)) : nullptr;
    if (hLibrary && !AfxGetResourceTable(hLibrary))
    {
        // Null leaves the caller no handle to free, so the library has to be unloaded here.
        FreeLibrary(hLibrary);
        return nullptr;
    }
    return hLibrary;
}

void ReleaseLanguageResources(HMODULE& hLibrary)
{
    if (!hLibrary)
        return;
    // The resource handle is cleared first, so that it never refers to an unloaded library.
    AfxSetResourceHandle(nullptr);
    FreeLibrary(hLibrary);
    hLibrary = nullptr;
}

HMODULE LoadLanguageLibrary(const CString& suffix, bool& bFellBack)
{
    bFellBack = false;
    if (HMODULE hLibrary = LoadLanguageResources(suffix))
        return hLibrary;
    // The empty suffix was already the German attempt; bFellBack stays false.
    if (suffix.IsEmpty())
        return nullptr;
    // Stays true even if the German library fails too, so test the handle for null before reading
    // the flag.
    bFellBack = true;
    return LoadLanguageResources(CString());
}

CString LanguageFallbackMessage(const CString& suffix)
{
    return LanguageLibraryName(suffix) + " fehlt. Deutsche Version wird geladen.";
}

CString LanguageMissingMessage()
{
    return LanguageLibraryName(CString()) + " fehlt. Das Programm wird beendet.";
}
