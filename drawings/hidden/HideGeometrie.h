// What the steps of the hidden-line view ask of a face's outline: its segments along their curves.
#pragma once

#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

// Calls schritt with every segment of the face's curves and the curve it runs along.
template <class Schritt> void FuerJedeStrecke(const CFlaeche& flaeche, Schritt&& schritt)
{
    for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        const CKurve* pKurve = flaeche.GetKurve(c);
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            CObjKante* pKante = pKurve->GetKante(j, TRUE);
            if (pKante && pKante->IsStrecke())
                schritt(*pKurve, *pKante);
        }
    }
}
