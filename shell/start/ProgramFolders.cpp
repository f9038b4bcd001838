#include "shell/start/ProgramFolders.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "platform/res/Library.h"
#include "shell/start/FileHelpers.h"
#include "sprache/common/ids/SettingsIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <filesystem>
#include <set>
#include <vector>

namespace
{
// Where the default folder of a kind lies for the running program.
enum class EFolderRoot
{
    Installation, // read from the program folder
    UserSettings, // the user's settings folder
    UserData      // the user's data folder
};

struct SFolderKind
{
    UINT nDefaultId;    // the default sub-folder below its root
    const char* pszKey; // its key in "Pfade.ini"; null for a fixed folder
    EFolderRoot root;
};

using EFolderRoot::Installation;
using EFolderRoot::UserData;
using EFolderRoot::UserSettings;

// By folder kind; kind 0, the program folder itself, has no entry of its own.
constexpr std::array<SFolderKind, 17> kFolderKinds = {{
    {0, nullptr, Installation},
    {IDS_FOLDER_INITS, nullptr, UserSettings},
    {IDS_FOLDER_CORNER_MACROS, "Eckmakros", UserData},
    {IDS_FOLDER_PROFILE_HEADS, "Profilierungen", UserData},
    {IDS_FOLDER_WINDOW_MACROS, "Fenstermakros", UserData},
    {IDS_FOLDER_DOOR_MACROS, "Türmakros", UserData},
    {IDS_FOLDER_DORMER_MACROS, "Gaupen", UserData},
    {IDS_FOLDER_DATABASES, "DB_DATA", UserData},
    {IDS_FOLDER_SYMBOLS, "Symbole", UserData},
    {IDS_FOLDER_TEXTURES, nullptr, Installation},
    {IDS_DATA_FOLDER, "UserDaten", UserData},
    {IDS_DATA_FOLDER, nullptr, UserData},
    {IDS_DATA_FOLDER, "GrafikDaten", UserData},
    {IDS_DATA_FOLDER, "HWSDaten", UserData},
    {IDS_DATA_FOLDER, "QorvinDaten", UserData},
    {IDS_FOLDER_OPEN_IN, "OpenIn", UserData},
    {IDS_FOLDER_TEXTURES, "Texturen", Installation},
}};

constexpr const char* kDefaultValue = "default";
constexpr DWORD kPathBuffer = 1000;

// A folder made but never filled (an interrupted first start, or one the user made ahead) holds
// none of the installation's files the program needs: it is seeded like a missing one.
bool NeedsSeeding(const CString& folder)
{
    if (!FolderExists(folder))
        return true;
    std::error_code error;
    return std::filesystem::is_empty(AfxResolvePath(folder).GetString(), error) && !error;
}

void ShowFolderMessage(const CString& text, const CString& caption)
{
    TamrolMessageBoxEx(text, caption, MB_OK | MB_ICONINFORMATION, 0);
}
} // namespace

CProgramFolders::CProgramFolders(CString programFolder, StringSource loadString, Notifier notify,
                                 BOOL bUserFolders, CString userFoldersOf)
    : m_ProgramFolder(std::move(programFolder)), m_UserFoldersOf(std::move(userFoldersOf)),
      m_LoadString(loadString ? std::move(loadString) : StringSource(LoadLanguageString)),
      m_Notify(notify ? std::move(notify) : Notifier(ShowFolderMessage)), m_bUserFolders(bUserFolders)
{
}

CString CProgramFolders::InstalledFolder(int nKind) const
{
    return m_ProgramFolder + m_LoadString(kFolderKinds[static_cast<std::size_t>(nKind)].nDefaultId);
}

CString CProgramFolders::UserFolder(int nKind) const
{
    const SFolderKind& kind = kFolderKinds[static_cast<std::size_t>(nKind)];
    if (!m_bUserFolders || kind.root == Installation)
        return CString();
    // Without its name (no language library answers yet) a kind has no user folder: the user's
    // whole settings or data folder would stand for it.
    const CString name = m_LoadString(kind.nDefaultId);
    if (name.IsEmpty())
        return CString();
    const CString root = kind.root == UserSettings ? AfxGetProgramConfigFolder() : AfxGetProgramDataFolder();
    return UserRoot(root) + name;
}

CString CProgramFolders::UserRoot(const CString& runningProgramsRoot) const
{
    if (m_UserFoldersOf.IsEmpty())
        return runningProgramsRoot;
    // The running program's folder stands beside the other program's, under its own name.
    return runningProgramsRoot.Left(runningProgramsRoot.ReverseFind('/') + 1) + m_UserFoldersOf;
}

CString CProgramFolders::DefaultFolder(int nKind, BOOL bSeparator) const
{
    CString folder = UserFolder(nKind);
    if (folder.IsEmpty() || !FolderExists(folder))
        folder = InstalledFolder(nKind);
    if (!FolderExists(folder))
        return CString();
    if (bSeparator)
        AppendBackslash(folder);
    return folder;
}

void CProgramFolders::SeedUserFolders() const
{
    namespace fs = std::filesystem;
    std::set<CString> seeded;
    for (int nKind = PFAD_INITS; nKind < static_cast<int>(kFolderKinds.size()); ++nKind)
    {
        const CString userFolder = UserFolder(nKind);
        if (userFolder.IsEmpty() || !seeded.insert(userFolder).second || !NeedsSeeding(userFolder))
            continue;
        const fs::path target(AfxResolvePath(userFolder).GetString());
        std::error_code error;
        fs::create_directories(target, error);
        const CString installed = InstalledFolder(nKind);
        if (!error && FolderExists(installed))
            fs::copy(AfxResolvePath(installed).GetString(), target, fs::copy_options::recursive, error);
        if (error)
        {
            // What was copied in part goes again, so that the next start seeds the folder whole.
            std::error_code ignored;
            fs::remove_all(target, ignored);
            CString text;
            text.Format(m_LoadString(IDS_FOLDER_NOT_MADE), static_cast<LPCTSTR>(userFolder),
                        error.message().c_str());
            m_Notify(text, m_LoadString(IDS_APP_TITLE));
        }
    }
}

CString CProgramFolders::PfadeIni() const
{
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
        return DefaultFolder(nKind, bSeparator);

    const CString pfadeIni = PfadeIni();
    std::vector<char> buffer(kPathBuffer);
    GetPrivateProfileString("Pfade", kind.pszKey, kDefaultValue, buffer.data(), kPathBuffer, pfadeIni);
    CString value = buffer.data();
    if (value == kDefaultValue)
        return DefaultFolder(nKind, bSeparator);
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
    WritePrivateProfileString("Pfade", kind.pszKey, DefaultFolder(nKind, FALSE), pfadeIni);
    return DefaultFolder(nKind, bSeparator);
}

namespace
{
const CProgramFolders* g_pInstalledFolders = nullptr;
} // namespace

const CProgramFolders& GetProgramFolders()
{
    static const CProgramFolders folders(AfxGetProgramFolder(), {}, {}, TRUE);
    return g_pInstalledFolders ? *g_pInstalledFolders : folders;
}

const CProgramFolders* InstallProgramFolders(const CProgramFolders* pFolders)
{
    const CProgramFolders* pBefore = g_pInstalledFolders;
    g_pInstalledFolders = pFolders;
    return pBefore;
}

CString GetPfad(int nKind, BOOL bSeparator)
{
    return GetProgramFolders().GetPfad(nKind, bSeparator);
}
