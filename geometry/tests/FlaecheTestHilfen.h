// Shared fixtures of the area tests: areas built from corner lists.
#pragma once

#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheSchnittUtility.h"

#include <gtest/gtest.h>

#include <cmath>

#include <initializer_list>
#include <vector>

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

// A curve on the set through the points, closed back to the first when bSchliessen.
inline CRefPointer<CKurve> KurveDurch(CGeoSet* pSet, const std::vector<CPunkt>& punkte, BOOL bSchliessen)
{
    std::vector<CPunkt> kopien(punkte);
    std::vector<CPunkt*> zeiger;
    for (CPunkt& p : kopien)
        zeiger.push_back(&p);
    CRefPointer<CKurve> k(new CKurve(pSet));
    k->SetPunkte(zeiger.data(), static_cast<int>(zeiger.size()), bSchliessen, nullptr);
    return k;
}

// Every edge ends where the next one starts, read along the curve; the last one too when bGeschlossen.
inline bool KantenZusammenhaengend(const CKurve& k, bool bGeschlossen)
{
    const int n = k.GetAnzahlKanten();
    for (int i = 1; i < n + (bGeschlossen ? 1 : 0); ++i)
        if (*k.GetKante(i)->GetEndPunkt() != *k.GetKante(i + 1)->GetAnfangsPunkt())
            return false;
    return true;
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

// A direction (position bit clear).
inline CPunkt Richtung(double x, double y, double z)
{
    CPunkt r(x, y, z);
    r.SetPosition(FALSE);
    return r;
}

// A direction in the plane z = 0.
inline CPunkt Richtung2D(double x, double y)
{
    return Richtung(x, y, 0);
}

// The region left of a boundary that comes from infinity along dEin to the apex and leaves along dAus.
inline CRefPointer<CFlaeche> Keil(const CPunkt& spitze, const CPunkt& dEin, const CPunkt& dAus)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    const CPunkt punkte[] = {dEin, spitze, dAus};
    f->SetPunkteArray(punkte, 3, true, false, 0);
    return f;
}

struct LinieDurch
{
    CPunkt p;
    double dAzimut;
};

// The region left of every line (each through p with the given azimuth): a half-plane, a strip.
inline CRefPointer<CFlaeche> LinksVon(std::initializer_list<LinieDurch> geraden)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CKurve> kurven;
    for (LinieDurch g : geraden)
    {
        const CRefPointer<CKurve> k(f->CreateKurve());
        double dElevation = 0.0;
        k->SetGerade(g.p, &g.dAzimut, &dElevation, nullptr);
        kurven.Add(k);
    }
    f->SetKurven(kurven, new CObjEbene(CEbene(CPunkt(0, 0, 1), 0.0)), 1, 0, 0);
    return f;
}

// The whole plane z = 0.
inline CRefPointer<CFlaeche> GanzeEbene()
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    f->SetEbene(CEbene(CPunkt(0, 0, 1), 0.0), 0);
    return f;
}

// Every curve runs head to tail, and no edge keeps a mark of the cutting.
inline ::testing::AssertionResult SauberVerkettet(const CRefObjectArray<CFlaeche>& ergebnis)
{
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
        for (int k = 1; k <= ergebnis.GetAt(i)->GetAnzahlKurven(); ++k)
        {
            const CKurve* K = ergebnis.GetAt(i)->GetKurve(k);
            for (int e = 1; e <= K->GetAnzahlKanten(); ++e)
            {
                const CObjKante* a = K->GetKante(e);
                if (a->GetArtWort() & FlaechenSchnittMarke::Alle)
                    return ::testing::AssertionFailure() << "marked edge in area " << i;
                // A boundary that runs out to infinity does not close from its last edge to its first.
                const bool bUnendlicherSchluss = e == K->GetAnzahlKanten() && !a->IsStrecke();
                if (!bUnendlicherSchluss && *a->GetEndPunkt(K) != *K->GetKante(e + 1)->GetAnfangsPunkt(K))
                    return ::testing::AssertionFailure() << "gap after edge " << e << " of area " << i;
            }
        }
    return ::testing::AssertionSuccess();
}

// Every point and direction of every result edge has finite coordinates.
inline ::testing::AssertionResult Endlich(const CRefObjectArray<CFlaeche>& ergebnis)
{
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
        for (int k = 1; k <= ergebnis.GetAt(i)->GetAnzahlKurven(); ++k)
        {
            const CKurve* K = ergebnis.GetAt(i)->GetKurve(k);
            for (int e = 1; e <= K->GetAnzahlKanten(); ++e)
                for (const CPunkt* p :
                     {K->GetKante(e)->GetAnfangsPunkt(), K->GetKante(e)->GetZweitesObjekt()})
                    if (p != nullptr && !(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z)))
                        return ::testing::AssertionFailure()
                               << "edge " << e << " of area " << i << " at " << p->x << ", " << p->y;
        }
    return ::testing::AssertionSuccess();
}
