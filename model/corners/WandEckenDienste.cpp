// The walls across a wall's corners as the member patterns reach them through
// model/services/WandEckenDienste.h.
#include "model/services/WandEckenDienste.h"

#include "model/corners/EckeWandWand.h"

namespace
{
class CWandEckenDerEcken : public CWandEckenDienste
{
public:
    // Takes the corner at the start, the one at the end, then those the wall runs through, and
    // gives the walls across them in that order. A wall met at two corners appears twice.
    std::vector<CWand*> GetNachbarWaende(const CWand& wand) const override
    {
        CEckeWandWand* pAnfang = nullptr;
        CEckeWandWand* pEnde = nullptr;
        FindeEcke(wand, pAnfang, pEnde);
        std::vector<CEckeWandWand*> ecken = {pAnfang, pEnde};
        for (CEckeWandWand* pEcke : SammleDurchlaufendeEcken(wand))
            ecken.push_back(pEcke);
        std::vector<CWand*> waende;
        // An end without a corner left a null entry in the list; it is skipped here.
        for (const CEckeWandWand* pEcke : ecken)
            if (CWand* pAndere = pEcke ? pEcke->GetAndereWand(&wand) : nullptr)
                waende.push_back(pAndere);
        return waende;
    }
};
CWandEckenDerEcken s_wandEckenDienste;

struct SWandEckenDiensteInstallation
{
    SWandEckenDiensteInstallation() { CWandEckenDienste::Install(&s_wandEckenDienste); }
    ~SWandEckenDiensteInstallation() { CWandEckenDienste::Install(nullptr); }
    SWandEckenDiensteInstallation(const SWandEckenDiensteInstallation&) = delete;
    SWandEckenDiensteInstallation& operator=(const SWandEckenDiensteInstallation&) = delete;
};
// Defined after s_wandEckenDienste, so it is built later and destroyed earlier: the service is
// withdrawn before its object goes.
const SWandEckenDiensteInstallation s_wandEckenDiensteInstallation;
} // namespace
