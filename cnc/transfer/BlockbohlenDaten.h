// CBlockbohlenDaten: what the log-wall joints of a transfer read of the wall corners, their corner
// macros, the log layers and the joists at walls: the corners with a macro that concern a log, the
// two log thicknesses of a wall's log layer and the pockets a joist at a wall cuts into its logs.
// The program installs its answer; the plain one knows no corner macro, no log layer and no pocket,
// so a log gets no corner joint and no pocket.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <vector>

class CDeckenbalken_an_Wand;
class CHolz;
class CWand;

// The values of a corner macro the log joints use, as the macro stores them.
struct SEckMakroWerte
{
    double dOffsetBreite = 0.0;
    double dOffsetTiefe = 0.0;
    double dKreuzeckeTiefeSeite = 0.0;
    int nKreuzeckeTiefeArt = 0;
    double dDichtungBreite = 0.0;
    double dDichtungTiefe = 0.0;
    int nSchwalbeSchraegWand12 = 0;
    double dSchwalbenschwanzbreite = 0.0;
    double dSchwalbenschwanztiefe = 0.0;
    // The log-corner kind: 0 and 5 cross corner, 1 T dovetail, 2 corner dovetail, 3 and 6 laps.
    int nEckart = 0;
};

// A wall-wall corner with its macro, as the log joints see it.
struct SBlockbohlenEcke
{
    // The corner's walls in its order; the wall running through a T-corner (null at an L-corner).
    const CWand* pWand1 = nullptr;
    const CWand* pWand2 = nullptr;
    const CWand* pTWand = nullptr;
    // The corner point in model coordinates.
    CPunkt Eckpunkt;
    // The corner kind bit (CEckeWandWand::kAussen90 …).
    int nEckTyp = 0;
    // The corner's height range on its first and on its second wall.
    double dVon1 = 0.0;
    double dBis1 = 0.0;
    double dVon2 = 0.0;
    double dBis2 = 0.0;
    // The walls' unit directions at the corner and their direction angles (radians).
    CPunkt Richtung1;
    CPunkt Richtung2;
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    // Whether each wall ends at the corner; whether a T housing goes on the log's bottom (side 3)
    // rather than its top, for each wall.
    bool bEndet1 = false;
    bool bEndet2 = false;
    bool bUntenSeite1 = false;
    bool bUntenSeite2 = false;
    SEckMakroWerte Makro;

    const CWand* GetAndereWand(const CWand* pWand) const
    {
        return pWand == pWand1 ? pWand2 : pWand == pWand2 ? pWand1 : nullptr;
    }
};

// One pocket of a joist at a wall in a log of the wall: its point (model coordinates), its stretch
// u to v, its two further values, its side and whether it exists.
struct SDeckenbalkenTasche
{
    CPunkt Punkt;
    double dU = 0.0;
    double dV = 0.0;
    double dW1 = 0.0;
    double dW2 = 0.0;
    int nSeite = 0;
    bool bVorhanden = false;
};

class CBlockbohlenDaten : public CInstallierbar<CBlockbohlenDaten>
{
public:
    virtual ~CBlockbohlenDaten() = default;
    // The wall-wall corners of the project with a macro that concern the log, in store order.
    virtual std::vector<SBlockbohlenEcke> GetEcken(const CHolz& bohle) const
    {
        (void)bohle;
        return {};
    }
    // The two log thicknesses of the wall's log layer; FALSE when it has none.
    virtual BOOL GetBohlenStaerken(const CWand& wand, double& t1, double& t2) const
    {
        (void)wand, (void)t1, (void)t2;
        return FALSE;
    }
    // The box of the log's pattern (model coordinates, the log's axes); FALSE when the pattern gives
    // none, when the log's own box stands for it.
    virtual BOOL GetMusterBox(const CHolz& bohle, CPunkt& minimum, CPunkt& maximum) const
    {
        (void)bohle, (void)minimum, (void)maximum;
        return FALSE;
    }
    // The pockets the joist at the wall cuts into the log, one by one; none when the log and the
    // joist are no pair the connection joins.
    virtual std::vector<SDeckenbalkenTasche> GetTaschen(const CDeckenbalken_an_Wand& verbindung,
                                                        const CHolz& bohle) const
    {
        (void)verbindung, (void)bohle;
        return {};
    }
};
