// CBefehlsFragen: the questions the view commands ask the user, with the language library's
// dialogs. Tests install answers of their own with CBefehlsFragen::Install.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <optional>
#include <vector>

class CWnd;

class CBefehlsFragen : public CInstallierbar<CBefehlsFragen>
{
public:
    virtual ~CBefehlsFragen() = default;

    // "Select construction mode" for a project that has none yet: 1 one construction layer,
    // 2 several layers, 0 when the user cancels.
    virtual int FrageKonstruktionsModus();
    // "Select active floor" among the storeys named; none when the user cancels or chooses none.
    virtual std::optional<CString> FrageGeschoss(const std::vector<CString>& namen);
    // "Project Info" over the window: the project's texts and addresses, which OK writes.
    virtual void ZeigeProjektbeschreibung(CWnd* pParent);
};

// The questions in force: the installed ones, else the dialogs.
inline CBefehlsFragen& GetBefehlsFragen()
{
    return CBefehlsFragen::Get();
}
