/*
 * Takes sheet points through the area's world coordinates to the model at depth 0, and builds
 * device pixels and lines on that one conversion.
 */
#include "graphics/objects/BlattZeichnen.h"

#include "geometry/ZeichenBereich.h"

CPunkt BlattZuModell(const CZeichenBereich& bereich, const CPunkt2D& p)
{
    return bereich.RueckProjektion(bereich.BlattZuWelt(p), 0.0);
}

POINT BlattZuGeraet(const CZeichenBereich& bereich, const CPunkt2D& p)
{
    return bereich.ModellZuGeraet(BlattZuModell(bereich, p));
}

void ZeichneLinieBlatt(const CZeichenBereich& bereich, CDC* pDC, const CPunkt2D& a, const CPunkt2D& b)
{
    // The cast is needed because ZeichneLinie is not const, while callers hold a const area.
    const_cast<CZeichenBereich&>(bereich).ZeichneLinie(BlattZuModell(bereich, a), BlattZuModell(bereich, b),
                                                       pDC, CZeichenBereich::kKeinStift, FALSE,
                                                       CZeichenBereich::kStiftfarbe);
}
