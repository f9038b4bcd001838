// Member bodies of the tests: axis-parallel boxes whose faces carry the side kinds of a frame.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <utility>
#include <vector>

// Each face takes the side kind of its normal in the frame.
inline void BestimmeArten(CHolzMultiPlane& koerper, const CPunkt& x = {1, 0, 0}, const CPunkt& y = {0, 1, 0},
                          const CPunkt& z = {0, 0, 1})
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        koerper.GetFlaeche(i)->SetFlaechenArt(
            CHolzFlaeche::ArtZurNormalen(*koerper.GetFlaeche(i)->GetNormale(), x, y, z));
}

// One body of the boxes, each from its first corner to its second, kinded along the world axes.
inline CRefPointer<CHolzMultiPlane> HolzKisten(const std::vector<std::pair<CPunkt, CPunkt>>& kisten)
{
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    for (const auto& [a, b] : kisten)
        for (const Ecken& ecken : Kiste(a, b))
            Flaeche(*koerper, ecken);
    BestimmeArten(*koerper);
    return koerper;
}
