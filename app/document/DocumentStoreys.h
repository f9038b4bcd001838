// The storeys of the project as the storey bar meets them: every storey of the model stands behind
// a CBarStorey of its own, and the project's storey lookups and the new storey are the model's.
// The main frame installs them for its lifetime.
#pragma once

#include "app/frame/BarStorey.h"
#include "core/ScopedInstall.h"

#include <map>
#include <memory>

class CGeschoss;

class CProjektGeschosse : public CGeschossServices
{
public:
    CProjektGeschosse();
    ~CProjektGeschosse() override;

    std::vector<CBarStorey*> GetGeschosse(CBauvorhaben* pProject, bool bWithHeightSections) override;
    CBarStorey* FindeGeschoss(CBauvorhaben* pProject, const CString& name) override;
    CBarStorey* GetDachgrundGeschoss(CBauvorhaben* pProject) override;
    // A storey of that name with its heights at 0.
    CBarStorey* NeuesGeschoss(CBauvorhaben* pProject, const CString& name) override;

private:
    class CEintrag;
    // The bar's face of a storey; the same one as long as the storey lives.
    CBarStorey* Eintrag(CGeschoss* pGeschoss);

    std::map<const CGeschoss*, std::unique_ptr<CEintrag>> m_Eintraege;
    CScopedInstall<CGeschossServices> m_Install{this};
};
