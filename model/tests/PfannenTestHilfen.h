// Tile faces for tests: a roof plane given in plan with the carrier kinds of its edges, rising
// along +y, its tile face, and the tile edge that starts at a plan point; and the project's tile
// layer over the building's roof.
#pragma once

#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace pfannen_test
{
constexpr double kNeigung = 0.6;

// The edges from each corner get the carrier kinds in turn.
inline CRefPointer<CTraegerFlaeche> Dachflaeche(const std::vector<CPunkt2D>& ecken,
                                                const std::vector<int>& arten)
{
    std::vector<CPunkt> punkte;
    for (const CPunkt2D& p : ecken)
        punkte.emplace_back(p.x, p.y, p.y * std::tan(kNeigung));
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerVieleck(punkte);
    const CKurve& kurve = *pFlaeche->GetKurve(1);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        static_cast<CTraegerKante*>(kurve.GetKante(i))->SetArt(arten[static_cast<size_t>(i - 1)]);
    return pFlaeche;
}

// The tile face of the carrier plane, on the given tile-edge set.
inline CRefPointer<CPfannenFlaeche> Pfannenflaeche(const CTraegerFlaeche& traeger, CGeoSet* pSet)
{
    KantenFlaeche rand;
    EXPECT_TRUE(traeger.GetKantenFlaeche(rand));
    CRefPointer<CPfannenFlaeche> pFlaeche(new CPfannenFlaeche(0.0, pSet));
    EXPECT_TRUE(SetzePlanRand(*pFlaeche, rand));
    return pFlaeche;
}

// The tile face of an x0..x1 by y0..y1 roof plane in plan: eaves at y0, ridge side at y1, verges
// between.
inline CRefPointer<CPfannenFlaeche> Rechteck(double x0, double y0, double x1, double y1)
{
    const CRefPointer<CTraegerFlaeche> pTraeger = Dachflaeche(
        {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
        {CTraegerKante::kTraufe, CTraegerKante::kOrtgang, CTraegerKante::kNachbar, CTraegerKante::kOrtgang});
    return Pfannenflaeche(*pTraeger, nullptr);
}

// A course as version 5 stores it (its typed values in the current project form), on a level plane (both
// stretch factors 1), rows along +x: the faces, the state flags, cut kind 2, its own data, the ventilation
// tiles and what the caller writes for its division.
inline CRefPointer<CPfannenLage> GespeicherterKurs(const CRefObjectArray<CPfannenFlaeche>& flaechen,
                                                   LONG nFlags, PFDataLage* pDaten,
                                                   const std::vector<CPunkt>& lueftung,
                                                   const std::function<void(CArchive&)>& schreibeTeilung)
{
    return archiv_test::Load<CPfannenLage>(archiv_fassung::AlteFassung<CPfannenLage, CRefObject>(
        5,
        [&](CArchive& ar)
        {
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : lueftung)
                punkte.Add(new CObjPunkt(p));
            punkte.Serialize(ar);
            CPunkt richtung(1.0, 0.0, 0.0);
            richtung.Serialize(ar);
            ar << 0.0;
            CEbene ebene(CPunkt(0.0, 0.0, 1.0), 0.0);
            ebene.Serialize(ar);
            const_cast<CRefObjectArray<CPfannenFlaeche>&>(flaechen).Serialize(ar);
            ar << nFlags << LONG(2);
            for (int i = 0; i < 5; ++i)
                ar.WriteObject(nullptr);
            ar << 0.0;
            ar << pDaten;
            schreibeTeilung(ar);
            ar.WriteObject(nullptr);
        }));
}

inline CPfannenKante* KanteAb(const CPfannenFlaeche& flaeche, double x, double y)
{
    const CKurve& kurve = *flaeche.GetKurve(1);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
    {
        const CObjPunkt& p = *kurve.GetKante(i)->GetAnfangsPunkt(&kurve);
        if (std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9)
            return KindCast<CPfannenKante>(kurve.GetKante(i));
    }
    return nullptr;
}

// The project's tile layer at the battens' level 0.05 with laths at 0.33 (at least 0.30), tiles of
// the width and ridge tiles of 0.4, solved over the building's roof.
inline CPfannenSchicht& Lattungsschicht(double dBreite)
{
    auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(TRUE, nullptr));
    const CLevelData level(0.05);
    pSchicht->SetStandardEbene(&level);
    const CRefPointer<PFDataGlobal> pDaten(new PFDataGlobal);
    SetzeGesetzt(pDaten->GetLatten().Teilungsabstand, 0.33);
    SetzeGesetzt(pDaten->GetLatten().TeilungsAbstand_min, 0.30);
    SetzeGesetzt(pDaten->GetEindeckung().Breite, dBreite);
    SetzeGesetzt(pDaten->GetEindeckung().FirstziegelLaenge, 0.4);
    pSchicht->SetGlobaleDaten(pDaten, TRUE);
    pSchicht->Aktualisieren(nullptr, -1);
    return *pSchicht;
}

// Tile data of the tile width, with half tiles or without, laths at 0.33.
inline CRefPointer<PFDataLage> Daten(double dBreite, bool bHalbe)
{
    CRefPointer<PFDataLage> pDaten(new PFDataLage);
    SetzeGesetzt(pDaten->GetEindeckung().Breite, dBreite);
    SetzeGesetzt(pDaten->GetEindeckung().PfanneBreiteHalbe, bHalbe ? 1.0 : 0.0);
    SetzeGesetzt(pDaten->GetLatten().Teilungsabstand, 0.33);
    return pDaten;
}

// A division with the rows along +x and n lines at v0 + i · s (i = 1 .. n), the grid at u = 0,
// over the faces, as its stored form writes it.
inline void SchreibeTeilung(CArchive& ar, int n, double s, double v0,
                            const CRefObjectArray<CPfannenFlaeche>& flaechen)
{
    const CRefPointer<CLagenTeilung> pLeer(new CLagenTeilung);
    ar.WriteClass(CRuntimeClassOf<CLagenTeilung>::Get());
    ar.MapObject(pLeer);
    ar << WORD(1) << LONG(0) << LONG(n) << 0.0 << s;
    ar.WriteObject(nullptr);
    ar << WORD(2) << 1.0;
    CPunkt2D quer(0.0, 1.0), ursprung(0.0, v0), laengs(1.0, 0.0), ecke(0.0, 0.0);
    quer.Serialize(ar);
    const_cast<CRefObjectArray<CPfannenFlaeche>&>(flaechen).Serialize(ar);
    ursprung.Serialize(ar);
    laengs.Serialize(ar);
    ecke.Serialize(ar);
    ecke.Serialize(ar);
    ar << LONG(0) << LONG(n) << 0.0 << 0.0 << 0.0;
}

// A course with its division (three lines at y 0.5, 1.5 and 2.5 over the same faces) built and
// its grid placed, its own data, ventilation tiles at the points; no layout yet.
inline CRefPointer<CPfannenLage> KursMitTeilung(const CRefObjectArray<CPfannenFlaeche>& flaechen,
                                                const std::vector<CPunkt>& lueftung)
{
    const CRefPointer<PFDataLage> pDaten = Daten(0.3, false);
    return pfannen_test::GespeicherterKurs(
        flaechen, CPfannenLage::FlaechenGesammelt | CPfannenLage::TeilungGebaut | CPfannenLage::RasterGesetzt,
        pDaten, lueftung, [&](CArchive& ar) { SchreibeTeilung(ar, 3, 1.0, -0.5, flaechen); });
}
} // namespace pfannen_test
