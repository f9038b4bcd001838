// CZangenBearbeitung: the automatic joints of double ties, renewed whenever the building computation
// processes a tie or a purlin. The tie division's bolting choice (0 none, 1 rafter bolts, 2 purlin
// bolts, 3 both) decides the bolts through a tie and the purlins and rafters it meets; its end joint
// choice decides whether a purlin the tie crosses cogs it (0) or cuts the tie off at the purlin's
// side (any other value). The purlin pass always cogs.
//
// The tie division's band runs from zT = the height of its plane's reference point + 25·ε down to
// zB = zT − the depth of its ties − 50·ε: the rafters a tie may clasp and the purlins a division
// crosses reach into it.
//
// A cut-off belongs to its tie, the crossing member and the tie's end: it stands at the plane of the
// member's first side face of kind 4. A pass keeps a cut-off whose member still stands there and
// makes one where a member newly crosses; the tie's other automatic plane cut-offs, whose members
// moved or went, go at the end of the pass. So a cut tie, which no longer overlaps the purlin, keeps
// its cut-off, and repeated passes never add one.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"

#include <vector>

class CAbschneiden;
class CHolz;
class CZangenTeilung;

class CZangenBearbeitung
{
public:
    // The tie pass of the division's tie, or of every member of every position of the division
    // (positions in list order, pieces 1..n) when the tie is null.
    CZangenBearbeitung(CZangenTeilung& teilung, CHolz* pZange);
    // The purlin pass; nothing for a member whose kind is not "Purlin". Its tie-purlin bolts go and
    // are made anew with the divisions found before they went, so that the ties of a division whose
    // band the purlin left lose their cogs too.
    explicit CZangenBearbeitung(CHolz& pfette);

    // The band of the division: its top and bottom height.
    static void GetBand(const CZangenTeilung& teilung, double& dOben, double& dUnten);
    // Whether the tie lies beside the rafter: the extents of both boxes across the rafter's width
    // direction, the tie's widened by 25·ε and then by 0.001 on both sides, overlap properly.
    static bool LiegtAnSparren(const CHolz& zange, const CHolz& sparren);
    // Whether the division's band crosses the purlin: the purlin lies level, stands upright and its
    // box reaches properly into the band.
    static bool ZangeKreuztPfette(const CZangenTeilung& teilung, const CHolz& pfette);

private:
    // The rafters of the collection that stand across the division's direction, have a body and
    // reach properly into its band, last first.
    void SammleSparren(const CZangenTeilung& teilung);
    void ZangeAnHolz(const CZangenTeilung& teilung, CHolz& zange);
    // The joint at a purlin the tie crosses (kept for the sweep at the end of the tie's pass).
    void Endverbindung(const CZangenTeilung& teilung, CHolz& zange, CHolz& holz, bool bKreuzung,
                       std::vector<CAbschneiden*>& gehalten);
    void BearbeitePfette(CHolz& pfette);
    // The tie divisions of the purlin's bolts' ties, then every division of the store whose band
    // crosses it, each once.
    static std::vector<CZangenTeilung*> SammleTeilungen(const CHolz& pfette);

    CRefObjectArray<CHolz> m_sparren;
};
