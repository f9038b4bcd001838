// Shared fixtures of the area tests: areas built from corner lists.
#pragma once

#include "geometry/areas/Flaeche.h"

#include <initializer_list>

inline CRefObjectArray<CObjPunkt> PunkteAus(std::initializer_list<CPunkt> liste)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : liste)
        punkte.Add(new CObjPunkt(p));
    return punkte;
}

// A new area through the corners (counter-clockwise seen from above gives the normal (0, 0, 1)),
// on pSet when given.
inline CRefPointer<CFlaeche> FlaecheAus(std::initializer_list<CPunkt> ecken, CGeoSet* pSet = nullptr)
{
    CRefPointer<CFlaeche> f(pSet ? new CFlaeche(pSet) : new CFlaeche);
    auto punkte = PunkteAus(ecken);
    f->SetPunkteBereinigt(punkte, TRUE);
    return f;
}

inline CRefPointer<CFlaeche> Rechteck(double x0, double y0, double x1, double y1, double z = 0.0,
                                      CGeoSet* pSet = nullptr)
{
    return FlaecheAus({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, pSet);
}

inline void AddLoch(CFlaeche& f, std::initializer_list<CPunkt> ecken)
{
    auto punkte = PunkteAus(ecken);
    f.AddLochAusPunkten(punkte);
}
