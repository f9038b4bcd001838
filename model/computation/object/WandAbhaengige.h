// What a changed wall makes stale, found from one walk of the store: the positions on each wall (by
// the wall itself or by the wall of their carrier plane) and the purlin supports standing on it.
// Marking every wall of a plan asks of each wall what lies on it; walking the store for each wall
// cost the product of walls and positions.
#pragma once

#include "core/RefPointer.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class CBasePosition;
class CPfettenAuflager;
class CWand;

class CWandAbhaengige
{
public:
    // The store as it is now; positions and supports that come later are not known.
    CWandAbhaengige();

    // The supports standing on the wall, in the store's order.
    std::vector<CPfettenAuflager*> Auflager(const CWand& wand) const;
    // The positions on the wall and those the supports refer to, each once, in the store's order.
    // Each is only a candidate: what it is to the wall is asked of it as it is then.
    std::vector<CPtr<CBasePosition>> Positionen(const CWand& wand,
                                                const std::vector<CPfettenAuflager*>& auflager) const;

private:
    // A position with its place in the store's order; the pointer empties when the position goes.
    struct SPosition
    {
        std::size_t nStelle;
        CPtr<CBasePosition> pPosition;
    };

    std::unordered_map<const CBasePosition*, std::size_t> m_Stellen;
    std::unordered_map<const CWand*, std::vector<SPosition>> m_AufWand;
    std::unordered_map<const CWand*, std::vector<CPfettenAuflager*>> m_Auflager;
};
