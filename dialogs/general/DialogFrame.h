// CDialogFrame: what the dialogs need of the main program's frame and tables: the idle text of the
// status bar, the one generated dialog it hosts over the dialog bar and the sheets it tells, its
// bars, folders and the current project as the settings pages meet them, the pens, the hatch lines
// of the active sheet's work area, and the per-input defaults and labels of the item table. The
// application installs its own; without it (in tests and tools) the idle text is kept here, no
// generated dialog is hosted, there is no project, every pen is a black line of one pixel and no
// input has defaults.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Punkt.h"
#include "platform/base/String.h"

#include <vector>

class CBauvorhaben;
class CFlaeche;
class CObject;
class EDataTab;
class CGenericDialogLink;
class CUebernahmeQuelle;
class CWnd;
class CZeichenBereich;
struct SInputDefaults;

class CDialogFrame : public CInstallierbar<CDialogFrame>
{
public:
    virtual ~CDialogFrame() = default;

    virtual CString GetIdleText() const { return m_IdleText; }
    virtual void SetIdleText(const CString& text) { m_IdleText = text; }

    // The generated dialog that is open; null when none. Registering a second one raises
    // CNotSupportedException.
    virtual CGenericDialogLink* GetGenericDialog() const { return nullptr; }
    virtual void SetGenericDialog(CGenericDialogLink* /*pDialog*/) {}
    // Codes of NotifyBlaetter: a generated dialog closed (its result the argument), the frame closes.
    static constexpr int kNotifyGenDlgClosed = 2025;
    static constexpr int kNotifyFrameClosing = 2026;
    virtual void NotifyBlaetter(int /*nCode*/, int /*nArgument*/) {}
    virtual void SignalAktivesBlatt(int /*nCode*/) {}
    // Settings changed: the main frame's bars take them up again.
    virtual void UpdateBars() {}
    // The views of the active sheet are updated with the hint and its object; nothing without one.
    virtual void UpdateAktivesBlatt(LPARAM /*lHint*/, CObject* /*pHint*/) {}
    // The folder of a kind (0 the program folder, 1 the settings folder INITS, the data folders of
    // Pfade.ini), with a closing backslash when asked; empty without a frame.
    virtual CString GetPfad(int /*nKind*/, BOOL /*bSeparator*/) const { return CString(); }
    // The project root of the current document; null without one.
    virtual CBauvorhaben* GetBauvorhaben() const { return nullptr; }
    // Places a modeless dialog exactly over the dialog bar, and hides the bar.
    virtual void ShowDialogOverDialogBar(CWnd* /*pDialog*/, BOOL /*bRemember*/) {}
    virtual void HideDialogBar() {}

    // The window of the active sheet, which the floating windows tell of their closing and the
    // hatch picker offers its hatch; null when no sheet is open.
    virtual CWnd* GetAktivesBlattFenster() const { return nullptr; }
    // The current drawing area of the active sheet; null when no sheet is open or it has none.
    virtual const CZeichenBereich* GetAktiverZeichenBereich() const { return nullptr; }
    // The window of the active sheet when it is the architecture sheet, which places the inserted
    // CAD symbols; null otherwise.
    virtual CWnd* GetArchitekturBlattFenster() const { return nullptr; }
    // The boarding settings changed: the building's carrier body drops its boarding faces and the
    // active sheet builds them anew.
    virtual void VerwirfSchalungen() {}
    // Ends the active sheet's current tool at once with the result.
    virtual void BeendeWerkzeug(int /*nErgebnis*/) {}

    // The pen of a number (its low 16 bits; 9998 and numbers outside the table are pen 0).
    virtual DWORD GetPenColor(int /*nPen*/) const { return 0; }
    virtual int GetPenWidth(int /*nPen*/) const { return 1; }
    virtual CString GetPenName(int /*nPen*/) const { return CString(); }

    // The end points of the lines of hatch pattern nCode over the area, two per line, in the area's
    // coordinates, computed for the active sheet's work area; FALSE when there is no active sheet
    // or it has no work area.
    virtual BOOL GetHatchLines(int /*nCode*/, const CFlaeche& /*area*/, int /*nPen*/,
                               std::vector<CPunkt>& /*points*/) const
    {
        return FALSE;
    }

    // The defaults of an input of the generated dialogs; FALSE when the table has none.
    virtual BOOL GetInputDefaults(UINT /*nValueId*/, SInputDefaults& /*defaults*/) const { return FALSE; }
    // The label of an input of the generated dialogs; empty when the table has none.
    virtual CString GetInputText(UINT /*nValueId*/) const { return CString(); }
    // Whether the program runs in its translation mode (its dialogs show "Translate").
    virtual BOOL IsTranslateMode() const { return FALSE; }
    // What "Use from" reads and changes of the current storey; null until the ground plan and
    // roof subsystems answer.
    virtual CUebernahmeQuelle* GetUebernahmeQuelle() const { return nullptr; }
    // The program's help on the topic of a context id; nothing without a frame.
    virtual void ShowHelp(UINT /*nContextId*/) {}
    // The item-description table of the generated dialogs; null when none is open.
    virtual EDataTab* GetDataTab() const { return nullptr; }

    // The sources of the generated dialogs' lists, empty until their subsystems answer: the names
    // of the building-material records of a kind ("Rispenband", "Sparrenpfettenanker") in the
    // database's order, the name of a drawing layer, the current project's storeys in order.
    virtual std::vector<CString> GetMaterialRecordNames(const CString& /*kind*/) const { return {}; }
    virtual CString GetLayerName(int /*nLayer*/) const { return CString(); }
    virtual std::vector<CString> GetStoreyNames() const { return {}; }
    // The choice of a wall type from the layer database's build-up tree, the current name
    // preselected: list kind 0 interior walls, 1 exterior walls, 2 floor build-ups. Answers the
    // chosen type's name; empty when nothing was chosen or there is no database yet.
    virtual CString WaehleWandtyp(int /*nListe*/, CWnd* /*pParent*/, const CString& /*current*/) const
    {
        return CString();
    }

private:
    CString m_IdleText;
};
