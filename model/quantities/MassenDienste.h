// CMassenDienste: what the program's quantity take-off needs of the running program: where the
// user's texts of the take-off (mexText.dat) lie, in the user's own data folder, which the
// installation's file seeds. The application installs its own; until it does there is no file and
// the catalogue keeps its own texts.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CMassenDienste : public CInstallierbar<CMassenDienste>
{
public:
    static constexpr const char* kTextDateiName = "mexText.dat";

    virtual ~CMassenDienste() = default;
    // The full path of mexText.dat; empty for none.
    virtual CString GetTextDatei() const { return CString(); }
};
