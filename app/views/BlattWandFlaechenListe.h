// The wall-area list: every wall of the project, storey by storey, with its area whole and without
// its openings (app/views/WandFlaechenMessung.h), then the sums of the exterior and interior walls.
// A timber-frame project of several layers lists each layer side of a wall (interior, construction,
// exterior), any other only the construction layer; dormer walls give their visible area. The list
// is built when the sheet opens and does not follow later changes; without a project it is empty.
#pragma once

#include "sheets/lists/BlattListenBase.h"
#include "values/Double.h"

#include <array>

class CGeschoss;
class CTraegerArray;
class CWand;

class CBlattWandFlaechenListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattWandFlaechenListe)
public:
    CBlattWandFlaechenListe();

    // The rows of every storey's walls and the totals, in place of what was there; nothing without
    // a project.
    void PrepareWandFlaechenListe();

protected:
    void ErzeugeListe() override;

private:
    // Per layer side −1, 0, +1: the whole area and the area without openings.
    using Summen = std::array<std::array<double, 2>, 3>;

    void ListeGeschoss(CGeschoss& geschoss);
    void ListeWand(CWand& wand, int nNummer);
    // The title and the visible-area rows of a dormer wall, added to the dormer sums.
    void ListeGaupenWand(CWand& wand, const CTraegerArray& oeffnungen);
    // The two rows of a layer side.
    void SeitenZeilen(int nSeite, const std::array<double, 2>& flaechen);
    void SummenZeilen(const Summen& summen);

    Summen m_AussenSummen{};
    Double m_GaupenSichtbar;
    Double m_GaupenOhneFehlflaechen;
    Summen m_InnenSummen{};
    // A timber-frame project of several layers: each layer side is listed.
    BOOL m_bSchichten = FALSE;
};
