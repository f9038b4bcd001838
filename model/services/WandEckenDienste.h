// What the member patterns and positions (model/positions) ask of the wall corners
// (model/corners), which lie above them: the walls that meet a wall at its corners. The corners
// install it as the model's library is loaded; the plain one knows no corner.
#pragma once

#include "core/ScopedInstall.h"

#include <vector>

class CWand;

class CWandEckenDienste : public CInstallierbar<CWandEckenDienste>
{
public:
    virtual ~CWandEckenDienste() = default;

    // The wall on the other side of each of the wall's corners: at its start, at its end and where
    // another wall abuts it, in that order.
    virtual std::vector<CWand*> GetNachbarWaende(const CWand& wand) const
    {
        (void)wand;
        return {};
    }
};
