// The nodes of the roof object's planes through a map per single roof, made in one walk over its
// profiles, for a pass that asks for the planes of many faces while the roof graph stands still:
// the cleaning of a roof body asks for the single roofs of every eaves' face and its neighbours,
// and a walk over every profile for each would make it quadratic in the corners of a round
// building. It answers as CDach::FindeEbenenKnoten; the graph must not change while it lives.
#pragma once

#include <unordered_map>

class CAusmittlung;
class CDach;
class CEbenenKnoten;
class CEinzelDach;
class CMittlungsEbene;

class CEbenenVerzeichnis
{
public:
    // The roofs of the roof object, none without one.
    explicit CEbenenVerzeichnis(const CDach* pDach);

    CEbenenKnoten* Finde(const CMittlungsEbene* pEbene) const;

private:
    const CDach* m_pDach;
    // Per single or dormer roof, the first node of each plane in the walk over its profiles.
    std::unordered_map<const CAusmittlung*, std::unordered_map<const CMittlungsEbene*, CEbenenKnoten*>>
        m_knoten;
};
