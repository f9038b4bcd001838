// The planar polygon booleans on polygons of 4 to 200 corners, the sizes of drawn outlines, timed
// beside the same operations of the Clipper library as a reference for speed, and at 10,000 corners
// for the cost of the sweep's pieces. Clipper is used here only, never by the product.
#include "geometry/areas/Flaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace
{
struct Ecke
{
    double x;
    double y;
};

// A polygon star-shaped around (cx, cy): n corners at even angles, their distances jittered by a
// fiftieth: outlines as a drawing has them, which cross each other many times when overlaid.
std::vector<Ecke> Stern(int n, double cx, double cy, unsigned nSaat)
{
    std::mt19937 zufall(nSaat);
    std::uniform_real_distribution<double> zittern(-0.02, 0.02);
    std::vector<Ecke> ecken;
    for (int i = 0; i < n; ++i)
    {
        const double w = 2.0 * M_PI * i / n, r = 100.0 * (1.0 + zittern(zufall));
        ecken.push_back({cx + r * std::cos(w), cy + r * std::sin(w)});
    }
    return ecken;
}

CRefPointer<CFlaeche> Flaeche(const std::vector<Ecke>& ecken)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (const Ecke& e : ecken)
        punkte.Add(new CObjPunkt(CPunkt(e.x, e.y, 0.0)));
    f->SetPunkteBereinigt(punkte, TRUE);
    return f;
}

ClipperLib::Path Pfad(const std::vector<Ecke>& ecken)
{
    // Clipper works on integers: a micrometre grid over a metre-sized drawing.
    ClipperLib::Path pfad;
    for (const Ecke& e : ecken)
        pfad.emplace_back(static_cast<ClipperLib::cInt>(std::llround(e.x * 1e6)),
                          static_cast<ClipperLib::cInt>(std::llround(e.y * 1e6)));
    return pfad;
}

using Operation = int (*)(KantenFlaechenArray&, CFlaechenListe*, CFlaechenListe*, CFlaechenListe*,
                          CFlaechenListe*, const CEbene*, const CPunkt*);

void Boolesch(benchmark::State& state, Operation op)
{
    const int n = static_cast<int>(state.range(0));
    CFlaechenListe a, b;
    a.Add(Flaeche(Stern(n, 0.0, 0.0, 1)));
    b.Add(Flaeche(Stern(n, 50.0, 30.0, 2)));
    for (auto _ : state)
    {
        KantenFlaechenArray ergebnis;
        if (op(ergebnis, &a, nullptr, &b, nullptr, nullptr, nullptr) != 1)
            state.SkipWithError("the boolean failed");
        benchmark::DoNotOptimize(ergebnis.GetSize());
    }
}

void Referenz(benchmark::State& state, ClipperLib::ClipType art)
{
    const int n = static_cast<int>(state.range(0));
    const ClipperLib::Path a = Pfad(Stern(n, 0.0, 0.0, 1)), b = Pfad(Stern(n, 50.0, 30.0, 2));
    for (auto _ : state)
    {
        ClipperLib::Clipper clipper;
        clipper.AddPath(a, ClipperLib::ptSubject, true);
        clipper.AddPath(b, ClipperLib::ptClip, true);
        ClipperLib::PolyTree ergebnis;
        clipper.Execute(art, ergebnis);
        benchmark::DoNotOptimize(ergebnis.Total());
    }
}

void Schnitt(benchmark::State& state)
{
    Boolesch(state, FlaechenSchnitt);
}
void Vereinigung(benchmark::State& state)
{
    Boolesch(state, FlaechenVereinigung);
}
void Differenz(benchmark::State& state)
{
    Boolesch(state, FlaechenDifferenz);
}
void ReferenzSchnitt(benchmark::State& state)
{
    Referenz(state, ClipperLib::ctIntersection);
}
void ReferenzVereinigung(benchmark::State& state)
{
    Referenz(state, ClipperLib::ctUnion);
}
void ReferenzDifferenz(benchmark::State& state)
{
    Referenz(state, ClipperLib::ctDifference);
}

// Each size of ours right beside Clipper's, so that the ratio compares runs made under the same load
// of the machine.
const bool g_bRegistriert = []
{
    const std::pair<const char*, void (*)(benchmark::State&)> paare[][2] = {
        {{"Schnitt", Schnitt}, {"ReferenzSchnitt", ReferenzSchnitt}},
        {{"Vereinigung", Vereinigung}, {"ReferenzVereinigung", ReferenzVereinigung}},
        {{"Differenz", Differenz}, {"ReferenzDifferenz", ReferenzDifferenz}}};
    for (const auto& paar : paare)
        for (const int n : {4, 8, 16, 50, 100, 200, 10000})
            for (const auto& [pszName, pLauf] : paar)
                benchmark::RegisterBenchmark(pszName, pLauf)->Arg(n)->Unit(benchmark::kMicrosecond);
    return true;
}();
} // namespace
