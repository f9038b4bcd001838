// The planar polygon booleans on polygons of 4 to 200 corners, the sizes of drawn outlines, timed
// beside the same operations of the Clipper library as a reference for speed, and at 10,000 corners
// for the cost of the sweep's pieces; at the sizes of drawn outlines also both in turn, for their
// ratio under one load. Clipper is used here only, never by the product.
#include "geometry/areas/Flaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <chrono>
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

// The two operands of n corners, ours and Clipper's.
struct Operanden
{
    explicit Operanden(int n)
        : eckenA(Stern(n, 0.0, 0.0, 1)), eckenB(Stern(n, 50.0, 30.0, 2)), pfadA(Pfad(eckenA)),
          pfadB(Pfad(eckenB))
    {
        a.Add(Flaeche(eckenA));
        b.Add(Flaeche(eckenB));
    }

    std::vector<Ecke> eckenA, eckenB;
    CFlaechenListe a, b;
    ClipperLib::Path pfadA, pfadB;
};

void Unsere(benchmark::State& state, Operation op, Operanden& o)
{
    KantenFlaechenArray ergebnis;
    if (op(ergebnis, &o.a, nullptr, &o.b, nullptr, nullptr, nullptr) != 1)
        state.SkipWithError("the boolean failed");
    benchmark::DoNotOptimize(ergebnis.GetSize());
}

void Clippers(ClipperLib::ClipType art, const Operanden& o)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(o.pfadA, ClipperLib::ptSubject, true);
    clipper.AddPath(o.pfadB, ClipperLib::ptClip, true);
    ClipperLib::PolyTree ergebnis;
    clipper.Execute(art, ergebnis);
    benchmark::DoNotOptimize(ergebnis.Total());
}

void Boolesch(benchmark::State& state, Operation op)
{
    Operanden o(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Unsere(state, op, o);
}

void Referenz(benchmark::State& state, ClipperLib::ClipType art)
{
    const Operanden o(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Clippers(art, o);
}

// Ours and Clipper's in turn, a block of operations of each per iteration, which of the two goes
// first alternating: the load of the machine, which changes between separate runs, is then the same
// for both, and the median of the iterations' ratios (x_clipper) compares them under it. A block
// takes about half a millisecond, long enough that the two do not evict each other's working data
// from the caches all the time. The time is that of our block of je operations; us and clipper_us
// are the medians of ours and Clipper's per operation.
void ImWechsel(benchmark::State& state, Operation op, ClipperLib::ClipType art)
{
    const int n = static_cast<int>(state.range(0));
    Operanden o(n);
    const int nJe = std::max(1, 1024 / n);
    using Uhr = std::chrono::steady_clock;
    std::vector<double> verhaeltnisse, unsere, referenzen;
    bool bUnsereZuerst = true;
    for (auto _ : state)
    {
        double dUnsere = 0.0, dReferenz = 0.0;
        for (int nTeil = 0; nTeil < 2; ++nTeil)
        {
            const bool bUnsere = (nTeil == 0) == bUnsereZuerst;
            const Uhr::time_point t0 = Uhr::now();
            for (int i = 0; i < nJe; ++i)
                bUnsere ? Unsere(state, op, o) : Clippers(art, o);
            (bUnsere ? dUnsere : dReferenz) = std::chrono::duration<double>(Uhr::now() - t0).count() / nJe;
        }
        bUnsereZuerst = !bUnsereZuerst;
        state.SetIterationTime(dUnsere * nJe);
        verhaeltnisse.push_back(dUnsere / dReferenz);
        unsere.push_back(dUnsere);
        referenzen.push_back(dReferenz);
    }
    const auto median = [](std::vector<double>& werte)
    {
        if (werte.empty())
            return 0.0;
        const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
        std::nth_element(werte.begin(), mitte, werte.end());
        return *mitte;
    };
    state.counters["je"] = nJe;
    state.counters["x_clipper"] = median(verhaeltnisse);
    state.counters["us"] = median(unsere) * 1e6;
    state.counters["clipper_us"] = median(referenzen) * 1e6;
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
void SchnittImWechsel(benchmark::State& state)
{
    ImWechsel(state, FlaechenSchnitt, ClipperLib::ctIntersection);
}
void VereinigungImWechsel(benchmark::State& state)
{
    ImWechsel(state, FlaechenVereinigung, ClipperLib::ctUnion);
}
void DifferenzImWechsel(benchmark::State& state)
{
    ImWechsel(state, FlaechenDifferenz, ClipperLib::ctDifference);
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
    const std::pair<const char*, void (*)(benchmark::State&)> wechsel[] = {
        {"SchnittImWechsel", SchnittImWechsel},
        {"VereinigungImWechsel", VereinigungImWechsel},
        {"DifferenzImWechsel", DifferenzImWechsel}};
    for (const auto& [pszName, pLauf] : wechsel)
        for (const int n : {4, 8, 16, 50, 100, 200})
            benchmark::RegisterBenchmark(pszName, pLauf)
                ->Arg(n)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    return true;
}();
} // namespace
