// CPunktGitter: the grid of points. A point is filed in the one cell of its projection; the nearest
// point to a drawing point is the candidate projected nearest to it, whatever the distance: callers
// compare it with their catch radius.
#pragma once

#include "geometry/GitterObj.h"
#include "geometry/grids/Gitter.h"

class CPunktGitter : public CTGitter<CPunktGitterObj>
{
public:
    explicit CPunktGitter(double dZellweite) : CTGitter(dZellweite) {}

    // Files every registered point anew for the work area, with a new cell size or the grid's own;
    // with bEindeutig repeated registrations are dropped first. Parts without a point are passed
    // over.
    void Rebuild(CZeichenBereich* pBereich, double dZellweite, BOOL bEindeutig);
    void Rebuild(CZeichenBereich* pBereich, BOOL bEindeutig) { Rebuild(pBereich, m_dZellweite, bEindeutig); }
    // The registered part whose point lies nearest to the drawing point p, among those with a bit of
    // wMit (0: any) and none of wOhne; null when none.
    CPunktGitterObj* FindNaechste(const CPunkt2D& p, WORD wMit, WORD wOhne) const;
    // Deletes every registered part that is a point itself (each once), only forgets the others, and
    // forgets the cells; for owners whose registered points are their own copies.
    void DeleteAll();
};
