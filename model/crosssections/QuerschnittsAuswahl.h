// CQuerschnittsAuswahl: the user's choice of a cross-section record from the material database's
// record tree, which remembers the last entry in "LetzteEingabe.ini", section "Querschnitt".
// Installed by the material database; plainly there is none to choose from.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "model/crosssections/Querschnitt.h"

class CQuerschnittsAuswahl : public CInstallierbar<CQuerschnittsAuswahl>
{
public:
    virtual ~CQuerschnittsAuswahl() = default;
    // Whether a material database is there to choose from.
    virtual BOOL IstVorhanden() const { return FALSE; }
    // The record the user chose, the record of that designation preselected; null when the user
    // chose none.
    virtual CRefPointer<Datensatz_Querschnitt> Waehle(const CString& strVorgabe) const
    {
        (void)strVorgabe;
        return nullptr;
    }
};
