// The member's body as the member patterns reach it through model/services/HolzKoerperDienste.h.
#include "model/services/HolzKoerperDienste.h"

#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/members/Holz.h"

namespace
{
class CHolzKoerperDiensteDerHoelzer : public CHolzKoerperDienste
{
public:
    CHolzMultiPlane* GetKoerper(const CHolz& holz) const override { return holz.GetKoerper(); }
    void HuellKoerper(const CHolz& holz, CPunkt& minimum, CPunkt& maximum) const override
    {
        holz.HuellKoerper(minimum, maximum);
    }
    CRefPointer<CHolzMultiPlane> HuellQuader(const CHolz& holz) const override
    {
        CPunkt ursprung, x, y, z;
        if (!holz.GetHuellQuaderAchsen(ursprung, x, y, z))
            return nullptr;
        // The box as the prism between its start and its end rectangle.
        CRefObjectArray<CObjPunkt> anfang;
        CRefObjectArray<CObjPunkt> ende;
        for (const CPunkt& ecke : {ursprung, ursprung + y, ursprung + y + z, ursprung + z})
        {
            anfang.Add(new CObjPunkt(ecke));
            ende.Add(new CObjPunkt(ecke + x));
        }
        CRefPointer<CHolzMultiPlane> pQuader(new CHolzMultiPlane);
        if (!pQuader->CreateAusPolygonen(anfang, ende))
            return nullptr;
        return pQuader;
    }
};
CHolzKoerperDiensteDerHoelzer s_holzKoerperDienste;

struct SHolzKoerperDiensteInstallation
{
    SHolzKoerperDiensteInstallation() { CHolzKoerperDienste::Install(&s_holzKoerperDienste); }
    ~SHolzKoerperDiensteInstallation() { CHolzKoerperDienste::Install(nullptr); }
    SHolzKoerperDiensteInstallation(const SHolzKoerperDiensteInstallation&) = delete;
    SHolzKoerperDiensteInstallation& operator=(const SHolzKoerperDiensteInstallation&) = delete;
};
const SHolzKoerperDiensteInstallation s_holzKoerperDiensteInstallation;
} // namespace
