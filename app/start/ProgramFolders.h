// The folders of the installation by kind: the program folder, the settings folder INITS and the
// data folders. Most data folders can be moved in "Pfade.ini" of the INITS folder; a moved folder
// that no longer exists is reported once and reset to its default.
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

    // programFolder without a trailing separator. The default sub-folder names come from the
    // strings (the language library's by default), the reset message goes to the program's
    // message box by default.
    explicit CProgramFolders(CString programFolder, StringSource loadString = {}, Notifier notify = {});

    // The folder of the kind; with bSeparator a backslash is appended to an existing folder. An
    // unknown kind, or a default folder that does not exist, gives the empty text.
    CString GetPfad(int nKind, BOOL bSeparator) const;

    // The path of "Pfade.ini".
    CString PfadeIni() const;

private:
    // The program folder followed by the default sub-folder of the kind; empty when missing.
    CString DefaultFolder(UINT nStringId, BOOL bSeparator) const;

    CString m_ProgramFolder;
    StringSource m_LoadString;
    Notifier m_Notify;
};

// The folders of the running program: those installed in their place (another installation's, a
// session test's scratch copy), else those of the program folder.
const CProgramFolders& GetProgramFolders();
// Puts the folders in place of the running program's (null: the program folder's again); answers
// those it replaces. Installs go through CScopedInstall<const CProgramFolders, InstallProgramFolders>.
const CProgramFolders* InstallProgramFolders(const CProgramFolders* pFolders);
// The folder of the kind for the running program; see CProgramFolders::GetPfad.
CString GetPfad(int nKind, BOOL bSeparator);
