// The member positions' own work on 500 point-placed members on one plane, beside the member cut of
// the same members: each position's Berechnen (its frame, the member strip cut with the plane, the
// pattern's filtering and straightening, the face groups, the member's contour faces and axis
// points), with the building computation off so that the cut is not in it; then the plain cut of
// each member from the contour faces its position gave it, as member_cut_bench runs it. And the
// neighbours a rafter's dialog fixes over a division of 200 rafters every 0.625 m, beside the plain
// sort of the same 200 values read from the division's list.
#include "BenchSpeicher.h"
#include "PositionsKonturen.h"

#include "core/store/DataBase.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/crosssections/Querschnitt.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/BasePosition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int nHoelzer = 500;
constexpr double dLaenge = 6.0;
constexpr double dAbstand = 0.2;

// A level plane 6 m along x, the members across it every 0.2 m, 0.08 × 0.2, each placed by its
// point on the plane; the members live in a store of their own.
struct SEbene
{
    SBenchProjekt speicher;
    CRefPointer<CTraegerFlaeche> traeger;
    CTraegerArray flaechen;
    std::vector<CRefPointer<CFlaechenPosition>> positionen;

    SEbene()
    {
        CRefObjectArray<CObjPunkt> ecken;
        const double dBreite = nHoelzer * dAbstand;
        for (const CPunkt& p :
             {CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0), CPunkt(dLaenge, dBreite, 0), CPunkt(0, dBreite, 0)})
            ecken.Add(new CObjPunkt(p));
        traeger = new CTraegerFlaeche;
        traeger->SetPunkteBereinigt(ecken, TRUE);
        flaechen.Add(traeger);
        for (int i = 0; i < nHoelzer; ++i)
        {
            const CRefPointer<CAufPunktHolz> muster(new CAufPunktHolz);
            muster->SetDimension(new Dimension(0.08, 0.2));
            muster->SetPunkt(CPunkt(0, (i + 0.5) * dAbstand, 0));
            positionen.emplace_back(new CFlaechenPosition(muster, traeger, 0));
        }
    }
};

void BM_FuenfhundertPositionenBerechnen(benchmark::State& state)
{
    SEbene ebene;
    for (auto _ : state)
        for (const CRefPointer<CFlaechenPosition>& position : ebene.positionen)
            if (!position->Berechnen(ebene.flaechen) || position->GetHolzAnzahl() != 1)
            {
                state.SkipWithError("a position built no member");
                return;
            }
    state.SetItemsProcessed(state.iterations() * nHoelzer);
}
BENCHMARK(BM_FuenfhundertPositionenBerechnen)->Unit(benchmark::kMillisecond);

void BM_FuenfhundertHoelzerSchneiden(benchmark::State& state)
{
    SEbene ebene;
    const std::vector<CRefObjectArray<CTraegerFlaeche>> konturen =
        KonturenDerPositionen(ebene.positionen, ebene.flaechen);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (int i = 0; i < nHoelzer; ++i)
            if (!ausmittlung.Ausmitteln(*ebene.positionen[static_cast<std::size_t>(i)]->GetHolzNr(1),
                                        konturen[static_cast<std::size_t>(i)]))
            {
                state.SkipWithError("a member got no body");
                return;
            }
    state.SetItemsProcessed(state.iterations() * nHoelzer);
}
BENCHMARK(BM_FuenfhundertHoelzerSchneiden)->Unit(benchmark::kMillisecond);

constexpr int nSparren = 200;
constexpr double dSparrenAbstand = 0.625;

// A rafter division along x over a plane 125 m long, a rafter every 0.625 m.
struct SSparrenTeilung
{
    SBenchProjekt speicher;
    CRefPointer<CTeilung> teilung;

    SSparrenTeilung()
    {
        CRefObjectArray<CObjPunkt> ecken;
        const double dLaenge = nSparren * dSparrenAbstand;
        for (const CPunkt& p :
             {CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0), CPunkt(dLaenge, 8, 0), CPunkt(0, 8, 0)})
            ecken.Add(new CObjPunkt(p));
        CRefPointer<CTraegerFlaeche> traeger(new CTraegerFlaeche);
        traeger->SetPunkteBereinigt(ecken, TRUE);
        teilung = new CTeilung(new CSparren, traeger, dSparrenAbstand, 0, TRUE);
        teilung->SetUrsprung(CPunkt(0, 0, 0));
        teilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        for (int i = 0; i < nSparren; ++i)
            teilung->SortiereEin(new CTeilungsPosition((i + 0.5) * dSparrenAbstand, teilung, TRUE));
    }
    CTeilungsPosition* Mitte() const
    {
        return teilung->FindePosition((nSparren / 2 + 0.5) * dSparrenAbstand);
    }
};

void BM_NachbarnZweihundertSparren(benchmark::State& state)
{
    const SSparrenTeilung sparren;
    CTeilungsPosition* pPosition = sparren.Mitte();
    for (auto _ : state)
    {
        pPosition->BerechneNachbarn(CTeilungsPosition::kNachbarnPositionen, pPosition->GetPosition());
        benchmark::DoNotOptimize(pPosition->GetAbstandLinks());
    }
}
BENCHMARK(BM_NachbarnZweihundertSparren)->Unit(benchmark::kMicrosecond);

void BM_NachbarnReferenzSortieren(benchmark::State& state)
{
    const SSparrenTeilung sparren;
    for (auto _ : state)
    {
        std::vector<double> werte;
        for (POSITION pos = sparren.teilung->GetPositionen().GetHeadPosition(); pos;)
            werte.push_back(sparren.teilung->GetPositionen().GetNext(pos)->GetPosition());
        std::sort(werte.begin(), werte.end());
        benchmark::DoNotOptimize(werte.data());
    }
}
BENCHMARK(BM_NachbarnReferenzSortieren)->Unit(benchmark::kMicrosecond);
} // namespace
