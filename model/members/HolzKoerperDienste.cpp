// The members and their bodies as the member patterns reach them through
// model/services/HolzKoerperDienste.h.
#include "model/services/HolzKoerperDienste.h"

#include "core/iter/SimpleIter.h"

#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/members/Holz.h"

namespace
{
// Answers body queries about members by forwarding them to CHolz, and builds a member's bounding
// box as a new solid. One static instance serves the callers, and an installer object registers it
// on construction and withdraws it on destruction.
class CHolzKoerperDiensteDerHoelzer : public CHolzKoerperDienste
{
public:
    std::vector<CPositionsHolz*> GetHoelzer() const override
    {
        std::vector<CPositionsHolz*> hoelzer;
        for (CTypIter<CHolz> iter(TRUE); CHolz* pHolz = iter.GetNext();)
            hoelzer.push_back(pHolz);
        return hoelzer;
    }
    CBasePosition* GetPosition(const CHolz& holz) const override { return holz.GetPosition(); }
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
        // The corners run round the rectangle, so neighbours share an edge: with ursprung 0, y =
        // (0,6,0) and z = (0,0,20) they are (0,0,0), (0,6,0), (0,6,20), (0,0,20). Swapping the
        // last two would cross the outline.
        for (const CPunkt& ecke : {ursprung, ursprung + y, ursprung + y + z, ursprung + z})
        {
            anfang.Add(new CObjPunkt(ecke));
            ende.Add(new CObjPunkt(ecke + x));
        }
        // Held by the smart pointer from the start, so the failure return below releases the
        // solid.
        CRefPointer<CHolzMultiPlane> pQuader(new CHolzMultiPlane);
        if (!pQuader->CreateAusPolygonen(anfang, ende))
            return nullptr;
        return pQuader;
    }
};
// Defined before the installation object: statics here are destroyed in reverse order, so the
// pointer is withdrawn while this instance still exists.
CHolzKoerperDiensteDerHoelzer s_holzKoerperDienste;

struct SHolzKoerperDiensteInstallation
{
    SHolzKoerperDiensteInstallation() { CHolzKoerperDienste::Install(&s_holzKoerperDienste); }
    ~SHolzKoerperDiensteInstallation() { CHolzKoerperDienste::Install(nullptr); }
    // A copy's destructor would uninstall the service early.
    SHolzKoerperDiensteInstallation(const SHolzKoerperDiensteInstallation&) = delete;
    SHolzKoerperDiensteInstallation& operator=(const SHolzKoerperDiensteInstallation&) = delete;
};
const SHolzKoerperDiensteInstallation s_holzKoerperDiensteInstallation;
} // namespace
