// The folders of the program by kind: the program folder, the settings folder INITS and the data
// folders. Most data folders can be moved in "Pfade.ini" of the INITS folder; a moved folder that no
// longer exists is reported once and reset to its default.
//
// The program folder is the installation and may be read-only. The running program keeps what the
// user writes in the user's own folders by the desktop's conventions (AfxGetProgramConfigFolder,
// AfxGetProgramDataFolder): the settings folder below the user's settings folder, the data, macro,
// database and symbol folders below the user's data folder, each under the name of its installed
// default, seeded from the installation on the first start; the textures are read from the
// installation. Where a user's folder is missing (it could not be made), its kind answers the
// installation's folder, as a program without user folders does.
#pragma once

#include "platform/base/String.h"

#include <functional>

enum EFolderKind
{
    PFAD_PROGRAMM = 0,
    PFAD_INITS = 1,
    PFAD_ECKMAKROS = 2,
    PFAD_PROFILIERUNGEN = 3,
    PFAD_FENSTER = 4,
    PFAD_TUEREN = 5,
    PFAD_GAUPEN = 6,
    PFAD_DB = 7,
    PFAD_SYMBOLE = 8,
    PFAD_TEXTUREN_FEST = 9,
    PFAD_USERDATEN = 10,
    PFAD_DATEN = 11,
    PFAD_GRAFIKDATEN = 12,
    PFAD_HWSDATEN = 13,
    PFAD_QORVINDATEN = 14,
    PFAD_OPENIN = 15,
    PFAD_TEXTUREN = 16
};

class CProgramFolders
{
public:
    using StringSource = std::function<CString(UINT)>;
    // Shows the reset message of a missing folder.
    using Notifier = std::function<void(const CString& text, const CString& caption)>;

    // The folders of an installation alone (bUserFolders FALSE: every kind below the program folder,
    // as a session's scratch copy of an installation has them) or of the running program with the
    // user's own folders. programFolder without a trailing separator. The default sub-folder names
    // come from the strings (the language library's by default), the messages go to the program's
    // message box by default.
    // A companion program names the program whose user folders it shares (userFoldersOf: the name
    // those folders carry, the main program's); empty, they are the running program's own.
    explicit CProgramFolders(CString programFolder, StringSource loadString = {}, Notifier notify = {},
                             BOOL bUserFolders = FALSE, CString userFoldersOf = CString());

    // The folder of the kind; with bSeparator a backslash is appended to an existing folder. An
    // unknown kind, or a default folder that does not exist, gives the empty text.
    CString GetPfad(int nKind, BOOL bSeparator) const;

    // The path of "Pfade.ini".
    CString PfadeIni() const;

    // Gives each user's folder that does not exist yet its first content: a copy of the
    // installation's folder of its kind, or an empty folder where the installation has none. A
    // folder that cannot be made is told once, naming it and the cause; its kind then answers the
    // installation's folder. Existing user folders are left as they are.
    void SeedUserFolders() const;

private:
    // The default folder of a kind of the table: the user's where it has one and it exists, else the
    // program folder's; empty when missing.
    CString DefaultFolder(int nKind, BOOL bSeparator) const;
    // The installation's default folder of a kind of the table, whether it exists or not.
    CString InstalledFolder(int nKind) const;
    // The user's default folder of a kind of the table; empty for a kind read from the installation.
    CString UserFolder(int nKind) const;

    // The user's settings or data folder of the program whose folders these are.
    CString UserRoot(const CString& runningProgramsRoot) const;

    CString m_ProgramFolder;
    CString m_UserFoldersOf;
    StringSource m_LoadString;
    Notifier m_Notify;
    BOOL m_bUserFolders;
};

// The name of the main program, whose user folders its companion programs share.
inline constexpr const char* kMainProgramName = "Tamrol";
// The name of the timber-list program.
inline constexpr const char* kTimberListProgramName = "Qorvin";

// The folders of the running program: those installed in their place (another installation's, a
// session test's scratch copy), else those of the program folder with the user's own folders.
const CProgramFolders& GetProgramFolders();
// Puts the folders in place of the running program's (null: the program folder's again); answers
// those it replaces. Installs go through CScopedInstall<const CProgramFolders, InstallProgramFolders>.
const CProgramFolders* InstallProgramFolders(const CProgramFolders* pFolders);
// The folder of the kind for the running program; see CProgramFolders::GetPfad.
CString GetPfad(int nKind, BOOL bSeparator);
