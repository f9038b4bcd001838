// CHolzMultiPlane: the member body, a body of member faces. It caches its enclosing box in the
// frame it was asked for, finds the faces and edges of given kinds, and tells apart the connected
// parts of a body that a machining has cut through.
#pragma once

#include "geometry/solids/KoerperFlaechen.h"

#include <vector>

// The connected parts of a body, ordered along a direction: for each face (0-based, in face order)
// the index of its part, and for each part the least and greatest signed distance of its vertices
// from the plane through the origin square to the direction.
struct CKoerperTeile
{
    std::vector<int> teilJeFlaeche;
    std::vector<double> minima;
    std::vector<double> maxima;

    int GetAnzahl() const { return static_cast<int>(minima.size()); }
};

class CHolzMultiPlane : public CTMultiPlane<CHolzFlaeche>
{
    DECLARE_SERIAL(CHolzMultiPlane)
public:
    CHolzMultiPlane() = default;
    explicit CHolzMultiPlane(CForReading tag) : CTMultiPlane<CHolzFlaeche>(tag) {}

    CMultiPlane* Clone() const override { return new CHolzMultiPlane; }
    // The solid's caches and the enclosing box.
    void ResetCache() override;

    // The enclosing box over the three axes of a member frame: each corner the sum of the axes
    // scaled by the body's least (greatest) extent along them, so with unit axes an absolute point.
    // The box is kept for the axes it was computed for; other axes compute it again. A body without
    // vertices has the box 0, 0.
    void HuellKoerper(CPunkt& minimum, CPunkt& maximum, const CPunkt& x, const CPunkt& y,
                      const CPunkt& z) const;

    // Moves the faces of the kind (0: every face) with their vertices by the distance along the
    // direction; vertices shared with other faces move too, those faces keep their planes. With
    // bNurEnden a start (end) head moves only where it starts within 0.5 of the body's start (end).
    void VerschiebeFlaechen(int nArt, double dAbstand, const CPunkt& richtung, BOOL bNurEnden);
    // Moves the planes of the faces of the kind by the distance along the direction; their vertices
    // slide along the neighbouring faces, which keep their planes. A corner whose three planes meet
    // in no point stays.
    void VersetzeFlaechen(int nArt, double dAbstand, const CPunkt& richtung);

    // Appends each edge of the set whose two faces are member faces of the kinds a and b, in
    // either order; the array's new size.
    WORD GetKantenZwischenArten(CObjKanteArray& kanten, int nArtA, int nArtB) const;
    // Appends, in face order, the faces of the kind whose unit normal points along the direction.
    WORD SammleFlaechenInRichtung(CRefObjectArray<CFlaeche>& flaechen, int nArt,
                                  const CPunkt& richtung) const;
    // Appends, in face order, the faces of kind a, then (when b differs) those of kind b.
    WORD SammleUnterobjekteNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArtA, int nArtB) const;

    // The connected parts along the direction ((0, 0, 1) for a null one), ordered by their least
    // distance. Two faces are neighbours when they share an edge. False when the walk failed.
    BOOL GetKoerperVorbereitung(CPunkt richtung, CKoerperTeile& teile) const;
    // Appends one new body per connected part, in that order; the body itself stays as it is. A
    // body without faces appends nothing. This and the other part queries and the enclosing box
    // drop a failure (shown with /CATCH) and answer what they had.
    void GetKoerper(const CPunkt& richtung, CRefObjectArray<CHolzMultiPlane>& teile) const;
    // For each part in order its start and middle point along the direction from the origin: the
    // first part starts at the origin, each further one at its distance from the first. The count.
    int GetBeschriftungsPunkte(const CPunkt& ursprung, CPunkt richtung, std::vector<CPunkt>& anfaenge,
                               std::vector<CPunkt>& mitten) const;

    // The body, then version 3 and the two box corners (object references that may be null).
    // Versions 1 (no box) to 3 read; the box of a version 2 is dropped. A box read back belongs to
    // no known frame: it is written again as read, and computed anew when it is asked for.
    void Serialize(CArchive& ar) override;

private:
    // Files the moved points and every edge of the faces anew in the point/edge set.
    void MeldeVerschobeneAn(const std::vector<CObjPunkt*>& punkte) const;
    // GetKoerperVorbereitung without its catch.
    void BestimmeTeile(CPunkt richtung, CKoerperTeile& teile) const;
    BOOL IstBoxFuer(const CPunkt& x, const CPunkt& y, const CPunkt& z) const;

    mutable CRefPointer<CObjPunkt> m_pBoxMin;
    mutable CRefPointer<CObjPunkt> m_pBoxMax;
    // The frame the cached box was computed in; empty when the box came from a file.
    mutable std::vector<CPunkt> m_boxAchsen;
};
DECLARE_RUNTIME_CLASS_OF(CHolzMultiPlane)
