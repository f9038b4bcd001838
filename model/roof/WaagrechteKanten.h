// The horizontal edges of a roof body's edge set by the height of their start and their place in
// plan, for the cleaning of its faces: each free eaves looks for the eaves beside it at its own
// height, and a walk over the whole set, or over every eaves of its height, for each would make the
// cleaning of a round building quadratic in its corners. Per height the edges stand in a tree of
// boxes, so that a question descends only into the boxes that reach across the eaves' stretch. Made
// on the first question and again after a face moved an edge; it answers in the order of the set's
// walk, so that the nearest of two equally near neighbours is the one the walk meets first.
#pragma once

#include "core/store/HashSet.h"
#include "geometry/ObjKante.h"

#include <cstdint>
#include <map>
#include <vector>

class CWaagrechteKanten
{
public:
    // Calls f, in the order of the set's walk, with every horizontal edge of the set that lies beside
    // the stretch from S along the unit direction d of length l (LiegtDaneben).
    template <class F>
    void FuerDaneben(const CTHashSet<CObjKante>& set, const CPunkt& S, const CPunkt& d, double l, F f)
    {
        for (CObjKante* pKante : Daneben(set, S, d, l))
            f(*pKante);
    }
    // Level within the tolerance.
    static int IstWaagrecht(const CKante& kante);
    // The edge starts at the height of S and overlaps the stretch from S along d of length l by more
    // than the tolerance: eaves that meet end to end share a point, not a stretch.
    static int LiegtDaneben(const CKante& kante, const CPunkt& S, const CPunkt& d, double l);
    // The set's edges may have moved: the next question makes the index again.
    void Veraltet() { m_pSet = nullptr; }

private:
    using Folge = std::vector<std::pair<int, CObjKante*>>;
    // A box of a layer's edges [nVon, nBis), seen over both their ends; an inner one has two
    // children, the first at nLinks.
    struct SKnoten
    {
        double unten[3], oben[3];
        uint32_t nVon, nBis, nLinks;
    };
    // The edges of a layer in the order of their tree, with their places in the walk.
    struct SSchicht
    {
        Folge kanten;
        std::vector<SKnoten> baum;
    };

    std::vector<CObjKante*> Daneben(const CTHashSet<CObjKante>& set, const CPunkt& S, const CPunkt& d,
                                    double l);
    void Aufbauen(const CTHashSet<CObjKante>& set);
    static void BaueBaum(SSchicht& schicht);
    // The edges of the layer that lie beside the stretch, appended to treffer.
    static void Suche(const SSchicht& schicht, const CPunkt& S, const CPunkt& d, double l, Folge& treffer);
    // The layer of a height: four tolerances thick; false where the height has none.
    bool Schicht(double z, long long& nSchicht) const;

    const CTHashSet<CObjKante>* m_pSet = nullptr;
    double m_dDicke = 0.0;
    // The edges of each layer, and those of no layer, with their places in the walk.
    std::map<long long, SSchicht> m_schichten;
    Folge m_ohneSchicht;
};
