// The storeys of a project as the storey bar meets them: the storey's name, flags and carriers, and
// the project's storey operations. They belong to the ground-plan subsystem, which implements
// CBarStorey with its storey and installs its CGeschossServices; until then a project offers no
// storeys to the bar.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

#include <vector>

class CBauvorhaben;

class CBarStorey
{
public:
    virtual ~CBarStorey() = default;
    virtual CString GetName() const = 0;
    // The project's roof-ground storey, the one named by string 6010.
    virtual bool IsDachgrund() const = 0;
    virtual int GetHausGrundAnzahl() const = 0;
    // Selected in the Edit list / in the Show list.
    virtual int GetEditFlag() const = 0;
    virtual void SetEditFlag(int nEdit) = 0;
    virtual int GetShowFlag() const = 0;
    virtual void SetShowFlag(int nShow) = 0;
    // Whether the storey has a carrier plane of kind 5 (wall) or 6 (joist layer).
    virtual bool HatWandTraeger() const = 0;
    virtual bool HatBalkenlagenTraeger() const = 0;
};

class CGeschossServices : public CInstallierbar<CGeschossServices>
{
public:
    virtual ~CGeschossServices() = default;

    // The storeys in the project's order, with the flag also the height-section storeys after them.
    virtual std::vector<CBarStorey*> GetGeschosse(CBauvorhaben* /*pProject*/, bool /*bWithHeightSections*/)
    {
        return {};
    }
    // The storey of exactly that name; null when none.
    virtual CBarStorey* FindeGeschoss(CBauvorhaben* /*pProject*/, const CString& /*name*/) { return nullptr; }
    virtual CBarStorey* GetDachgrundGeschoss(CBauvorhaben* /*pProject*/) { return nullptr; }
    // Creates a storey of that name and appends it to the project's storeys; null when it cannot.
    virtual CBarStorey* NeuesGeschoss(CBauvorhaben* /*pProject*/, const CString& /*name*/) { return nullptr; }
};
