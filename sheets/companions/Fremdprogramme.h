// The companion programs that a work sheet starts: the timber-list program Qorvin (with the
// project's transfer file, or with a new one of the project's members), the wall-layer editor
// Wenkal on the material database and the building-material editor Brisol. Each is started from its
// absolute path with an argument vector, never through a shell; a program that is missing or does
// not start is reported. The hand-off is one way: the sheet neither waits for the process nor hears
// from it again.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"
#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/SheetIds.h"

#include <vector>

class CArbeitsBlatt;

// What the commands need of the shell and of the subsystems of member numbering and timber lists.
// The plain one takes the programs from the running program's folder, asks for the transfer file
// with the toolkit's save dialog, numbers roof, walls and storeys and writes the members through
// the hand-off collection (HolzlistenUebergabe.h).
class CFremdprogrammUmgebung : public CInstallierbar<CFremdprogrammUmgebung>
{
public:
    virtual ~CFremdprogrammUmgebung() = default;

    // The folder of the running program, the material database and the timber lists, each ending
    // in a separator (the last two may be empty: then the current folder).
    virtual CString GetProgrammOrdner();
    virtual CString GetDatenbankOrdner() { return CString(); }
    virtual CString GetHolzlistenOrdner() { return CString(); }
    // The language setting that names the material database ("material" + it + ".mdb").
    virtual CString GetSprache() { return CString(); }
    // The member numbering that runs before a transfer.
    virtual void NummeriereHoelzer(CArbeitsBlatt& blatt);
    // The save dialog of the transfer file, opened on the proposal (a name, or a path whose folder
    // it starts in); false for Cancel.
    virtual bool FrageHolzlistenPfad(CArbeitsBlatt& blatt, const CString& strVorschlag, CString& strPfad);
    // Writes the members of the command (the visible ones of the sheet, all, all but the laths) to
    // the file; the number of records written, 0 when there was none to write (nothing written,
    // and nothing without the sheet's project). Throws CTransferFileError when the file could not
    // be written; it then stays as it was.
    virtual int SchreibeHolzliste(CArbeitsBlatt& blatt, UINT nBefehl, const CString& strPfad);
    // Starts the program with the arguments; false, with the reason, when it did not start.
    virtual bool Starte(const CString& strProgramm, const std::vector<CString>& argumente, CString& strGrund);
};

// The transfer file of the sheet's project: its folder and title with ".HLZ"; empty without a
// saved project.
CString GetHolzlistenDatei(CArbeitsBlatt& blatt);

class CBlattFremdprogramme : public CCmdTarget
{
public:
    explicit CBlattFremdprogramme(CArbeitsBlatt& blatt) : m_Blatt(blatt) {}

    // The program names in the program folder.
    static constexpr const char* kQorvin = "Qorvin";
    static constexpr const char* kWenkal = "Wenkal";
    static constexpr const char* kBrisol = "Brisol";

protected:
    BOOL OnFremdprogramm(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    void Uebergabe(UINT nId);
    // Starts the program of the program folder; a failure is told to the user, naming the
    // transfer file written for it when there is one.
    void Starte(const char* pszProgramm, const std::vector<CString>& argumente,
                const CString& strGeschrieben = CString());

    CArbeitsBlatt& m_Blatt;
};
