// CTamrolMassenDienste: where the main program keeps the user's texts of the quantity take-off: in
// the user's own data folder, which the installation's data folder seeds on the first start.
#pragma once

#include "model/quantities/MassenDienste.h"
#include "shell/start/ProgramFolders.h"

class CTamrolMassenDienste : public CMassenDienste
{
public:
    CString GetTextDatei() const override
    {
        const CString ordner = GetPfad(PFAD_DATEN, TRUE);
        return ordner.IsEmpty() ? CString() : ordner + kTextDateiName;
    }
};
