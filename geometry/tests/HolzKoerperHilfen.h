// Member bodies of the tests: axis-parallel boxes whose faces carry the side kinds of a frame.
#pragma once

#include "geometry/Punkt2D.h"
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

// How many faces of the body have the kind.
inline int FlaechenDerArt(const CHolzMultiPlane& koerper, int nArt)
{
    int n = 0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        n += koerper.GetFlaeche(i)->GetFlaechenArt() == nArt ? 1 : 0;
    return n;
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

// A member 0.1 wide along Y whose side view in the XZ plane is the profile, given counter-clockwise
// with x to the right and z up; the faces are kinded along the world axes.
inline CRefPointer<CHolzMultiPlane> Profilkoerper(const std::vector<CPunkt2D>& profil)
{
    const double b = 0.1;
    const auto p = [&](std::size_t i, double y)
    { return CPunkt(profil[i % profil.size()].x, y, profil[i % profil.size()].y); };
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    Ecken vorne;
    Ecken hinten;
    for (std::size_t i = 0; i < profil.size(); ++i)
    {
        vorne.push_back(p(i, 0));
        hinten.insert(hinten.begin(), p(i, b));
        Flaeche(*koerper, {p(i, 0), p(i, b), p(i + 1, b), p(i + 1, 0)});
    }
    Flaeche(*koerper, vorne);
    Flaeche(*koerper, hinten);
    BestimmeArten(*koerper);
    return koerper;
}
