// CZeichnungsUmgebung: what a drawing asks of the program around it: the areas of the active sheet,
// the storey bar and its projects, and the folders of the program. The application installs its
// own; without one no sheet is active, there is no storey bar and no folder is known.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <vector>

class CArbeitsBereich;
class CBauvorhaben;
class CGeschoss;
class CGraphObj;
class CHolz;

class CZeichnungsUmgebung : public CInstallierbar<const CZeichnungsUmgebung>
{
public:
    virtual ~CZeichnungsUmgebung() = default;

    // The areas of the active sheet in the sheet's order; none without an active sheet.
    virtual int GetBereichAnzahl() const { return 0; }
    virtual CArbeitsBereich* GetBereich(int /*nIndex*/) const { return nullptr; }

    // Whether the active sheet is a layout sheet, whose drawings show the storeys fixed in them.
    virtual BOOL IsLayoutBlatt() const { return FALSE; }
    // Whether the main frame has a storey bar while a sheet is active.
    virtual BOOL HatGeschossBar() const { return FALSE; }
    // The project of the active sheet and the document's; null for none.
    virtual CBauvorhaben* GetBlattProjekt() const { return nullptr; }
    virtual CBauvorhaben* GetDokumentProjekt() const { return nullptr; }
    // Whether the project has a roof: its roof flag, or a valid roof object with its parts.
    virtual BOOL IsDachVorhanden() const { return FALSE; }
    // Whether the active sheet is the wall sheet.
    virtual BOOL IsWandBlatt() const { return FALSE; }
    // Whether the storey's name is selected in the storey bar's list.
    virtual BOOL IsGewaehlt(const CGeschoss& /*geschoss*/) const { return FALSE; }
    // The storey of the active sheet's project named by the last selected entry of the storey
    // bar's list; null when none is selected.
    virtual CGeschoss* GetGewaehltesGeschoss() const { return nullptr; }
    // Whether a model object (the topmost owner of a graphic object) belongs to the storey. Until
    // the model objects answer it themselves every object belongs everywhere, so that the storey
    // filters hide nothing they cannot tell.
    virtual BOOL GehoertZuGeschoss(const CGraphObj& /*objekt*/, const CGeschoss& /*geschoss*/) const
    {
        return TRUE;
    }

    // The rough lengths of a member, one per piece of its body, in metres. Until the members answer
    // them themselves no member has any.
    virtual std::vector<double> GetRohlaengen(const CHolz& /*holz*/) const { return {}; }

    // The folder of a path kind of Pfade.ini, ending with a separator; empty when unknown.
    virtual CString GetPfad(int /*nArt*/) const { return CString(); }
};
