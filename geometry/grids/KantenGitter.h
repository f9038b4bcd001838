// CKantenGitter: the grid of edges. An edge is filed in every cell that its projection crosses; a
// line or ray in the one cell of its point. The nearest edge to a drawing point is the candidate
// whose pick test hits with the smallest distance.
#pragma once

#include "geometry/GitterObj.h"
#include "geometry/grids/Gitter.h"

class CKantenGitter : public CTGitter<CKantenGitterObj>
{
public:
    explicit CKantenGitter(double dZellweite) : CTGitter(dZellweite) {}

    // Files every registered edge anew for the work area; with bEindeutig repeated registrations
    // are dropped first. Parts without an edge are passed over.
    void Rebuild(CZeichenBereich* pBereich, BOOL bEindeutig);
    // The registered part whose edge the pick test hits nearest to the drawing point p, among those
    // with a bit of wMit (0: any) and none of wOhne; null when none.
    CKantenGitterObj* FindNaechste(const CPunkt2D& p, WORD wMit, WORD wOhne) const;
    // Deletes every registered part (each once) and forgets them and the cells; for owners whose
    // registered edges are their own copies.
    void DeleteAll();

    // Files the edge of the part in the cells its projection crosses. An edge too far out or too
    // long for the cells is not filed.
    void EnterKante(CKantenGitterObj* pObjekt);
    // Files the part in the cells of one column from row nZeile1 to nZeile2 (either order).
    void EnterSpalte(int nSpalte, int nZeile1, int nZeile2, CKantenGitterObj* pObjekt);
    // Files the part in the cells of one row from column nSpalte1 to nSpalte2 (either order).
    void EnterZeile(int nZeile, int nSpalte1, int nSpalte2, CKantenGitterObj* pObjekt);

private:
    // Walks the cells along the axis u from the end (u1, v1) in cell (nU1, nV1) to (u2, v2) in cell
    // (nU2, nV2), u1 < u2: each cell of u takes the run of cells across it between where the edge
    // enters and leaves it, lauf(u, vFrom, vTo).
    template <class Lauf>
    void Laufen(double u1, double v1, double u2, double v2, int nU1, int nV1, int nU2, int nV2, Lauf&& lauf);
};
