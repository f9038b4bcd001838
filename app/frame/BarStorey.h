// The storeys and the project as the storey bar meets them. The ground-plan subsystem's storey
// (CGeschoss) and project root (CBauvorhaben) implement these; the bar needs nothing more of them.
#pragma once

#include "platform/base/String.h"

#include <vector>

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

class CBarProject
{
public:
    virtual ~CBarProject() = default;
    // The storeys in the project's order, with the flag also the height-section storeys after them.
    virtual std::vector<CBarStorey*> GetGeschosse(bool bWithHeightSections) = 0;
    // The storey of exactly that name; null when none.
    virtual CBarStorey* FindeGeschoss(const CString& name) = 0;
    virtual CBarStorey* GetDachgrundGeschoss() = 0;
    // Creates a storey of that name and appends it to the project's storeys.
    virtual CBarStorey* NeuesGeschoss(const CString& name) = 0;
};
