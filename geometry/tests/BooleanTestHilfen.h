// Shared helpers of the boolean tests: areas from 2D point lists placed in some plane, and measures
// of result faces.
#pragma once

#include "geometry/Punkt2D.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <vector>

using Polygon2D = std::vector<CPunkt2D>;

// A plane frame: 2D coordinates (u, v) go to ursprung + u·achseU + v·achseV.
struct Lage
{
    CPunkt ursprung{0.0, 0.0, 0.0};
    CPunkt achseU{1.0, 0.0, 0.0};
    CPunkt achseV{0.0, 1.0, 0.0};

    CPunkt Bild(const CPunkt2D& p) const
    {
        CPunkt q = ursprung + p.x * achseU + p.y * achseV;
        q.SetPosition(TRUE);
        return q;
    }
    CPunkt Normale() const
    {
        CPunkt n = achseU.Kreuzprodukt(achseV);
        n.Normiere();
        return n;
    }
};

inline CRefPointer<CFlaeche> Flaeche(const Polygon2D& aussen, const std::vector<Polygon2D>& loecher = {},
                                     const Lage& lage = {})
{
    const CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt2D& p : aussen)
        punkte.Add(new CObjPunkt(lage.Bild(p)));
    f->SetPunkteBereinigt(punkte, TRUE);
    for (const Polygon2D& loch : loecher)
    {
        CRefObjectArray<CObjPunkt> l;
        for (const CPunkt2D& p : loch)
            l.Add(new CObjPunkt(lage.Bild(p)));
        f->AddLochAusPunkten(l);
    }
    return f;
}

inline Polygon2D Rechteck(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline double Inhalt(const KantenFlaeche& f)
{
    CPunkt n;
    double dInhalt = 0.0;
    KantenFlaeche::BerechneNormale(f, n, &dInhalt);
    return dInhalt;
}

inline double Inhalt(const KantenFlaechenArray& ergebnis)
{
    double dSumme = 0.0;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
        dSumme += Inhalt(*ergebnis.GetAt(i));
    return dSumme;
}
