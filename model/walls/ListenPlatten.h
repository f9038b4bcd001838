// What the wall and floor timber list reads of the plates: the wall plates of one side (+1 or −1)
// of a wall, of a storey or of the project, and the floor plates of a storey or of the project,
// each with its number and sizes. The wall plates and floor plates keep neither numbers nor sizes
// yet (model/walls/WandPlatten.h, model/floors/BodenPlatten.h): until the timber-frame walls and
// the floors install their own, the plain service answers none.
#pragma once

#include "core/ScopedInstall.h"

#include <vector>

class CGeschoss;
class CWand;

struct SListenPlatte
{
    int nNummer = 0;
    double dBreite = 0.0;
    double dStaerke = 0.0;
    double dHoehe = 0.0;
};

class CListenPlatten : public CInstallierbar<CListenPlatten>
{
public:
    virtual ~CListenPlatten() = default;

    // The plates of the side's plate sets: of the wall when one is given, else of the storey when
    // one is given, else of the project; in the plate sets' order.
    virtual std::vector<SListenPlatte> GetWandPlatten(const CWand* pWand, const CGeschoss* pGeschoss,
                                                      int nSeite) const
    {
        (void)pWand, (void)pGeschoss, (void)nSeite;
        return {};
    }
    // The floor plates of the storey, or of the project without one; in the plate list's order.
    virtual std::vector<SListenPlatte> GetBodenPlatten(const CGeschoss* pGeschoss) const
    {
        (void)pGeschoss;
        return {};
    }
};
