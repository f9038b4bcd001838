// CKante2D: the edge of drawing coordinates. Work areas project model edges into it, circles cut
// it, and the trim, extend and offset tools of the drawings use its crossings, distances and sides.
// Bounded it is the segment from a to b, unbounded the line through them.
#pragma once

#include "geometry/Punkt2D.h"
#include "geometry/TKante.h"

class CKante2D : public CTKante<CPunkt2D>
{
public:
    // The bounded edge from (0, 0) to (0, 0).
    CKante2D() = default;
    CKante2D(const CPunkt2D& anfang, const CPunkt2D& ende, int nArt = Begrenzt) : CTKante(anfang, ende, nArt)
    {
    }

    // Signed distance of p from the line: positive to the right of the direction a → b, negative to
    // its left; for two equal points the distance from that point.
    double Abstand(const CPunkt2D& p) const override;
    // For an edge k parallel to this one the signed distance of k's start, else 0.
    double AbstandParallel(const CKante2D& k) const;
    // The common part of the two edges in r: the crossing point of their lines twice (bBegrenzt:
    // only when it lies on this edge), or for collinear edges the common piece, whose ends are
    // the end points of the two edges that bound it. Collinear edges without a common piece
    // give the unbounded line in r and true without bBegrenzt, false with it.
    BOOL Ueberlappung(CKante2D& r, const CKante2D& k, BOOL bBegrenzt) const;
    // The crossing point of the two lines in p (bBegrenzt: true only when it lies within both
    // edges, p is set either way). Distinct parallels give false and leave p; collinear edges give
    // true only when they touch in one point, p being that point or the start of their common piece.
    BOOL Schnittpunkt(CPunkt2D& p, const CKante2D& k, BOOL bBegrenzt) const;

    // The unit normal to the right of a → b; (0, 0) for an edge shorter than eps.
    CPunkt2D GetNormale() const;
    // The foot of p on the line and p's distance from it; a point within eps of the line is its own
    // foot. True for an unbounded edge, else whether the foot lies on the segment within eps.
    BOOL GetLotfusspunkt(const CPunkt2D& p, CPunkt2D& fuss, double& dAbstand) const;
    // Whether p lies on the line within eps and, with bBegrenzt, on the bounded edge's segment.
    BOOL IsAufKante(const CPunkt2D& p, BOOL bBegrenzt) const;
    // +1 when p lies to the left of a → b, -1 to its right, 0 on the line (within eps²).
    int Seite(const CPunkt2D& p) const;
    // dSeite -1 when a is the end nearer to p, else +1; dAbstand the distance from p to that end, or
    // DBL_MAX when p lies on the edge.
    void AbstandZumEnde(const CPunkt2D& p, double& dAbstand, double& dSeite) const;
    // dAbstand = |p − q|; dSeite -1 when q lies farther from a than p, else +1.
    void AbstandUndSeite(const CPunkt2D& q, const CPunkt2D& p, double& dAbstand, double& dSeite) const;
};
