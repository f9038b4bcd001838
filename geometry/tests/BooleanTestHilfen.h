// Shared helpers of the boolean tests: areas from 2D point lists placed in some plane, and measures
// of result faces.
#pragma once

#include "geometry/Punkt2D.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <vector>

using Polygon2D = std::vector<CPunkt2D>;

// One of the planar booleans as the driver offers them.
using Operation = int (*)(KantenFlaechenArray&, CFlaechenListe*, CFlaechenListe*, CFlaechenListe*,
                          CFlaechenListe*, const CEbene*, const CPunkt*);

// The operation on the areas A in set 0 and the areas B in set 2.
inline int Ausfuehren(Operation op, const std::vector<CRefPointer<CFlaeche>>& a,
                      const std::vector<CRefPointer<CFlaeche>>& b, KantenFlaechenArray& ergebnis)
{
    CFlaechenListe setA, setB;
    for (const CRefPointer<CFlaeche>& f : a)
        setA.Add(f);
    for (const CRefPointer<CFlaeche>& f : b)
        setB.Add(f);
    return op(ergebnis, &setA, nullptr, &setB, nullptr, nullptr, nullptr);
}

inline int Ausfuehren(Operation op, const CRefPointer<CFlaeche>& a, const CRefPointer<CFlaeche>& b,
                      KantenFlaechenArray& ergebnis)
{
    return Ausfuehren(op, std::vector{a}, std::vector{b}, ergebnis);
}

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

// In a namespace of its own: the area of the same name (FlaecheTestHilfen.h) takes the same arguments.
namespace polygon2d
{
inline Polygon2D Rechteck(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
} // namespace polygon2d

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
