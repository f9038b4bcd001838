// CLinienProtokoll: the device segments drawn in one paint pass on a pen plotter, so that no stretch
// of line is drawn twice. A new segment is cut against those before it: what lies within 4 device
// units of an earlier segment along the same direction is covered, and pieces shorter than 5 units
// are not drawn.
#pragma once

#include "geometry/Punkt2D.h"

#include <utility>
#include <vector>

class CLinienProtokoll
{
public:
    using Strecke = std::pair<CPunkt2D, CPunkt2D>;

    static constexpr double kMindestLaenge = 5.0;
    static constexpr double kAbstand = 4.0;

    void Leeren() { m_Strecken.clear(); }
    // The pieces of the segment still to draw; the segment is recorded.
    std::vector<Strecke> Eintragen(const CPunkt2D& a, const CPunkt2D& b);

    // The one record of the program's paint pass.
    static CLinienProtokoll& Get();

private:
    std::vector<Strecke> m_Strecken;
};
