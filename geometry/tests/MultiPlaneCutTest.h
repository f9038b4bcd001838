// Shared fixtures of the cut tests: boxes, plane areas and the measures that show a cut body sound.
#pragma once

#include "geometry/areas/Flaeche.h"
#include "geometry/solids/TMultiPlane.h"
#include "geometry/tests/KoerperTestHilfen.h"

#include <gtest/gtest.h>

namespace SchnittTest
{
// The summed areas of faces held from index 1.
inline double Flaechensumme(const CRefObjectArray<CFlaeche>& flaechen)
{
    double d = 0.0;
    for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
        d += flaechen.GetAt(i)->GetInhalt();
    return d;
}

// The square frame 0..2 x 0..2 from z = 0 to z = 4 with the square hole 0.5..1.5 x 0.5..1.5
// through it along z: volume 12.
inline Koerper Rahmen()
{
    Koerper k(new CSimplePlaneMultiPlane);
    CGeoSet& set = *k->GetGeoSet();
    const double aussen[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const double loch[4][2] = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
    const auto ecken = [&](const double(&xy)[4][2], double z, bool bRueckwaerts)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (int i = 0; i < 4; ++i)
        {
            const double* p = xy[bRueckwaerts ? 3 - i : i];
            punkte.Add(set.InsertPunkt(CPunkt(p[0], p[1], z)));
        }
        return punkte;
    };
    const auto viereck = [&](std::initializer_list<CPunkt> eckpunkte)
    {
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& p : eckpunkte)
            punkte.Add(set.InsertPunkt(p));
        EXPECT_NE(k->AddFlaecheAusPunkten(punkte, TRUE), nullptr);
    };
    for (const double z : {0.0, 4.0})
    {
        auto rand = ecken(aussen, z, z == 0.0);
        CFlaeche* pFlaeche = k->AddFlaecheAusPunkten(rand, TRUE);
        EXPECT_NE(pFlaeche, nullptr);
        auto innen = ecken(loch, z, z != 0.0);
        pFlaeche->AddLochAusPunkten(innen);
    }
    for (int i = 0; i < 4; ++i)
    {
        const double* a = aussen[i];
        const double* b = aussen[(i + 1) % 4];
        viereck({CPunkt(a[0], a[1], 0), CPunkt(b[0], b[1], 0), CPunkt(b[0], b[1], 4), CPunkt(a[0], a[1], 4)});
        const double* c = loch[i];
        const double* d = loch[(i + 1) % 4];
        viereck({CPunkt(c[0], c[1], 0), CPunkt(c[0], c[1], 4), CPunkt(d[0], d[1], 4), CPunkt(d[0], d[1], 0)});
    }
    return k;
}

// The whole plane through p with normal n, as the area a caller hands to a cut.
inline CRefPointer<CFlaeche> EbenenFlaeche(const CPunkt& p, const CPunkt& n)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    f->SetEbene(CEbene(p, n), 0);
    return f;
}

inline CRefObjectArray<CFlaeche> Kette(std::initializer_list<CRefPointer<CFlaeche>> flaechen)
{
    CRefObjectArray<CFlaeche> kette(1);
    for (const auto& f : flaechen)
        kette.Add(f);
    return kette;
}

// The chain of a slot across the member's top: from x = a to x = a + w, down to the height z. With
// z below the body the slot cuts it in two.
inline CRefObjectArray<CFlaeche> Schlitz(double a, double w, double z)
{
    return Kette({EbenenFlaeche(CPunkt(a, 0, 0), CPunkt(1, 0, 0)),
                  EbenenFlaeche(CPunkt(0, 0, z), CPunkt(0, 0, 1)),
                  EbenenFlaeche(CPunkt(a + w, 0, 0), CPunkt(-1, 0, 0))});
}

// The faces of a body in a plane, either way round: the caps of a cut.
struct Deckel
{
    int nAnzahl = 0, nLoecher = 0;
    double dInhalt = 0.0;
};

inline Deckel DeckelIn(const CMultiPlane& k, const CEbene& e)
{
    Deckel deckel;
    CFlaeche* pFlaeche = nullptr;
    for (int i = k.FindFlaecheInEbene(e, 1, &pFlaeche); i > 0; i = k.FindFlaecheInEbene(e, i + 1, &pFlaeche))
    {
        ++deckel.nAnzahl;
        deckel.nLoecher += pFlaeche->GetAnzahlKurven() - 1;
        deckel.dInhalt += pFlaeche->GetInhalt();
    }
    return deckel;
}

inline void ErwarteDeckel(const Deckel& ist, const Deckel& soll)
{
    EXPECT_EQ(ist.nAnzahl, soll.nAnzahl);
    EXPECT_EQ(ist.nLoecher, soll.nLoecher);
    EXPECT_NEAR(ist.dInhalt, soll.dInhalt, 1e-9);
}

// Every vertex of the body lies on the non-positive side of the plane (within the tolerance step).
inline bool LiegtUnter(const CMultiPlane& k, const CEbene& e, double dToleranz = 1e-3)
{
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        const CKurve& kurve = *k.GetFlaeche(i)->GetKurve(1);
        for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
            if (e.Abstand(*kurve.GetKante(j, TRUE)->GetAnfangsPunkt()) > dToleranz)
                return false;
    }
    return true;
}
} // namespace SchnittTest
