/*
 * Turns a folder kind into a path. The kind indexes a table that gives the string of its default
 * sub-folder and, for a movable folder, its key in "Pfade.ini"; the key's value wins while that
 * folder exists, else the default is used. The free GetPfad asks whichever folders are installed
 * at the moment, or those of the program folder, which are built on first use.
 */
#include "app/start/ProgramFolders.h"

#include "app/start/FileHelpers.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "platform/res/Library.h"
#include "sprache/common/ids/SettingsIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <vector>

namespace
{
struct SFolderKind
{
    // Kinds may share a default: 48302 serves kinds 10 to 14, and 48327 both the fixed kind 9 and
    // the movable kind 16.
    UINT nDefaultId;    // the default sub-folder below the program folder
    const char* pszKey; // its key in "Pfade.ini"; null for a fixed folder
};

// By folder kind; kind 0, the program folder itself, has no entry of its own.
constexpr std::array<SFolderKind, 17> kFolderKinds = {{
    {0, nullptr},
    {48301, nullptr},
    {48324, "Eckmakros"},
    {48323, "Profilierungen"},
    {48317, "Fenstermakros"},
    {48318, "Türmakros"},
    {48322, "Gaupen"},
    {48325, "DB_DATA"},
    {48326, "Symbole"},
    {48327, nullptr},
    {48302, "UserDaten"},
    {48302, nullptr},
    {48302, "GrafikDaten"},
    {48302, "HWSDaten"},
    {48302, "QorvinDaten"},
    {48328, "OpenIn"},
    {48327, "Texturen"},
}};

// Stands for a missing key and for a key that holds this very word; both lead to the default
// folder.
constexpr const char* kDefaultValue = "default";
constexpr DWORD kReadBuffer = 1000;

void ShowFolderMessage(const CString& text, const CString& caption)
{
    TamrolMessageBoxEx(text, caption, MB_OK | MB_ICONINFORMATION, 0);
}
} // namespace

// An empty function counts as not given and is replaced here, so the methods call both without a
// test.
CProgramFolders::CProgramFolders(CString programFolder, StringSource loadString, Notifier notify)
    : m_ProgramFolder(std::move(programFolder)),
      m_LoadString(loadString ? std::move(loadString) : StringSource(LoadLanguageString)),
      m_Notify(notify ? std::move(notify) : Notifier(ShowFolderMessage))
{
}

CString CProgramFolders::DefaultFolder(UINT nStringId, BOOL bSeparator) const
{
    CString folder = m_ProgramFolder + m_LoadString(nStringId);
    if (!FolderExists(folder))
        return CString();
    if (bSeparator)
        AppendBackslash(folder);
    return folder;
}

CString CProgramFolders::PfadeIni() const
{
    // This does not recurse without end: the INITS kind has a null key, so GetPfad answers it from
    // DefaultFolder before it needs this path.
    return GetPfad(PFAD_INITS, TRUE) + "Pfade.ini";
}

CString CProgramFolders::GetPfad(int nKind, BOOL bSeparator) const
{
    if (nKind < 0 || nKind >= static_cast<int>(kFolderKinds.size()))
        return CString();
    if (nKind == PFAD_PROGRAMM)
    {
        CString folder = m_ProgramFolder;
        if (bSeparator)
            AppendBackslash(folder);
        return folder;
    }
    const SFolderKind& kind = kFolderKinds[static_cast<std::size_t>(nKind)];
    if (!kind.pszKey)
        return DefaultFolder(kind.nDefaultId, bSeparator);

    const CString pfadeIni = PfadeIni();
    std::vector<char> buffer(kReadBuffer);
    GetPrivateProfileString("Pfade", kind.pszKey, kDefaultValue, buffer.data(), kReadBuffer, pfadeIni);
    CString value = buffer.data();
    if (value == kDefaultValue)
        return DefaultFolder(kind.nDefaultId, bSeparator);
    if (FolderExists(value))
    {
        if (bSeparator)
            AppendBackslash(value);
        return value;
    }
    // The folder has gone: say so once and put the default in its place.
    CString text;
    text.Format(m_LoadString(IDS_PFAD_NICHT_GEFUNDEN), static_cast<LPCTSTR>(value));
    m_Notify(text, m_LoadString(IDS_APP_TITLE));
    // The key keeps the folder without its separator, as a user writes it.
    WritePrivateProfileString("Pfade", kind.pszKey, DefaultFolder(kind.nDefaultId, FALSE), pfadeIni);
    return DefaultFolder(kind.nDefaultId, bSeparator);
}

namespace
{
const CProgramFolders* g_pInstalledFolders = nullptr;
} // namespace

const CProgramFolders& GetProgramFolders()
{
    static const CProgramFolders folders(AfxGetProgramFolder());
    return g_pInstalledFolders ? *g_pInstalledFolders : folders;
}

const CProgramFolders* InstallProgramFolders(const CProgramFolders* pFolders)
{
    // The caller keeps ownership and needs the old pointer to put it back; the installed object
    // must outlive its installation.
    const CProgramFolders* pBefore = g_pInstalledFolders;
    g_pInstalledFolders = pFolders;
    return pBefore;
}

CString GetPfad(int nKind, BOOL bSeparator)
{
    return GetProgramFolders().GetPfad(nKind, bSeparator);
}
