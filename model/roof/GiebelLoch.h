// CGiebelLoch: an opening bounded by a ring of gable faces of a roof body, cut into other faces.
// Each gable face gives a reference plane (its plane moved back by its offset, anchored where it
// meets the previous face); on a face to be cut, the lines where the reference planes cross it,
// clipped to the face, make the opening's outline there.
#pragma once

#include "geometry/curves/Kurve.h"
#include "model/roof/BezugsEbene.h"

#include <memory>
#include <vector>

class CDachFlaeche;

class CGiebelLoch
{
public:
    // Deletes the reference planes and the outline; the ring counts as open.
    void Leere();
    // The reference planes of the gable faces along the ring of edges (each edge with a gable face
    // on one side), lowest edge first in the faces' level-line order; their number. A ring that is
    // not closed or an edge without gable face gives those found so far.
    int BaueBezugsEbenen(const CObjKanteArray& ring);
    // The stretches of the line P + t·D within [dVon, dBis] that run inside the face, as edges of the
    // face's set added to the outline (the boundary split where a stretch ends on it); their number.
    int SchneideLinie(CDachFlaeche& flaeche, const CPunkt& P, const CPunkt& D, double dVon, double dBis);
    // The outline on a vertical face: where the reference planes cross it, vertically.
    void SchneideSenkrechteFlaeche(CDachFlaeche& flaeche);
    // The outline on an inclined face: along the lines where the reference planes cross it.
    void SchneideGeneigteFlaeche(CDachFlaeche& flaeche);

    int GetAnzahl() const { return static_cast<int>(m_Ebenen.size()); }
    const CBezugsEbene& GetBezugsEbene(int i) const { return *m_Ebenen[i]; }
    const CObjKanteArray& GetUmriss() const { return m_Umriss; }
    int IstGeschlossen() const { return m_bGeschlossen; }

private:
    // Whether reference plane i has neighbours on both sides.
    bool IstInnen(int i) const;

    std::vector<std::unique_ptr<CBezugsEbene>> m_Ebenen;
    CObjKanteArray m_Umriss;
    int m_bGeschlossen = 0;
};
