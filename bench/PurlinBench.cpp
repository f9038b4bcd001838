// The roof member phase's purlin step, beside the plain member cut of the same purlins: for a
// 10 m × 8 m hipped roof (one purlin per plane) and a 192 m² L-shaped one (three purlins per plane,
// 18 in all), roofs at 40°. The step is each purlin position's Berechnen on the faces of its plane,
// as the phase's set of the plane hands them (the purlin's frame on its plane, the member strip cut
// with the faces, the contour with its end rules, the member and its contour faces), and the missing
// faces it leaves in its plane; the cut is each purlin's body from the contour faces its position
// gave it, as member_cut_bench runs it.
#include "BenchSpeicher.h"
#include "DachAusEcken.h"
#include "PositionsKonturen.h"

#include "core/store/DataBase.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/PlaneBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const std::vector<CPunkt> kWalmdach = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
const std::vector<CPunkt> kWinkeldach = {{0, 0, 0}, {16, 0, 0}, {16, 8, 0},
                                         {8, 8, 0}, {8, 16, 0}, {0, 16, 0}};

// A purlin position and the faces of its plane, as the phase's set of that plane hands them to it.
struct SPfette
{
    CRefPointer<CFlaechenPosition> position;
    CTraegerArray* pEbene;
};

// The roof's planes with purlins 0.12 × 0.16 at the heights given, 0.04 below each plane; the
// members live in a store of their own.
struct SDach
{
    SBenchProjekt speicher;
    CTraegerArray flaechen;
    std::vector<std::unique_ptr<CTraegerArray>> ebenen;
    std::vector<SPfette> pfetten;

    SDach(const std::vector<CPunkt>& ecken, const std::vector<double>& hoehen)
    {
        const std::unique_ptr<CAusmittlung> pDach = DachAusEcken(ecken, 40.0);
        pDach->Berechne(1, nullptr);
        CSimplePlaneMultiPlane dachflaechen;
        CPlaneBuilder(*pDach).Baue(&dachflaechen, CPlaneBuilder::Offen);
        for (int i = 1; i <= dachflaechen.GetAnzahlFlaechen(); ++i)
        {
            CRefPointer<CTraegerFlaeche> pFlaeche;
            BildeTraegerFlaecheAusFlaeche(pFlaeche, *dachflaechen.GetFlaeche(i));
            if (!pFlaeche)
                continue;
            pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
            CArray<CPunkt*> punkte;
            pFlaeche->GetPunkte(punkte);
            pFlaeche->SetBezugspunkt(*punkte[0]);
            for (int k = 0; k < punkte.GetSize(); ++k)
                delete punkte[k];
            pFlaeche->OrientiereKanten();
            flaechen.Add(pFlaeche);
        }
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        {
            CTraegerArray& ebene = *ebenen.emplace_back(std::make_unique<CTraegerArray>());
            ebene.Add(flaechen.GetAt(i));
            for (const double dHoehe : hoehen)
            {
                const CRefPointer<CPfette> pPfette(new CPfette);
                pPfette->SetQuerschnitt(0.12, 0.16);
                pPfette->SetzeZObholz(dHoehe, 0.04, flaechen.GetAt(i));
                pfetten.push_back({new CFlaechenPosition(pPfette, flaechen.GetAt(i), 0), &ebene});
            }
        }
    }
};

void PfettenSchritt(benchmark::State& state, const std::vector<CPunkt>& ecken,
                    const std::vector<double>& hoehen)
{
    SDach dach(ecken, hoehen);
    for (auto _ : state)
        for (const SPfette& pfette : dach.pfetten)
        {
            CFlaechenPosition& position = *pfette.position;
            if (!position.Berechnen(*pfette.pEbene) || position.GetHolzAnzahl() != 1)
            {
                state.SkipWithError("a purlin position built no member");
                return;
            }
            CTraegerArray fehlFlaechen;
            position.FehlFlaechen_Pos(fehlFlaechen, position.GetTraegerFlaeche());
            benchmark::DoNotOptimize(fehlFlaechen.GetSize());
        }
    state.counters["purlins"] = static_cast<double>(dach.pfetten.size());
}

void PfettenSchneiden(benchmark::State& state, const std::vector<CPunkt>& ecken,
                      const std::vector<double>& hoehen)
{
    SDach dach(ecken, hoehen);
    std::vector<CRefObjectArray<CTraegerFlaeche>> konturen;
    for (const SPfette& pfette : dach.pfetten)
    {
        pfette.position->Berechnen(*pfette.pEbene);
        konturen.push_back(KonturDesErstenHolzes(*pfette.position));
    }
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < dach.pfetten.size(); ++i)
            if (!ausmittlung.Ausmitteln(*dach.pfetten[i].position->GetHolzNr(1), konturen[i]))
            {
                state.SkipWithError("a purlin got no body");
                return;
            }
    state.counters["purlins"] = static_cast<double>(dach.pfetten.size());
}

void BM_WalmdachPfettenSchritt(benchmark::State& state)
{
    PfettenSchritt(state, kWalmdach, {1.5});
}
BENCHMARK(BM_WalmdachPfettenSchritt)->Unit(benchmark::kMillisecond);

void BM_WalmdachPfettenSchneiden(benchmark::State& state)
{
    PfettenSchneiden(state, kWalmdach, {1.5});
}
BENCHMARK(BM_WalmdachPfettenSchneiden)->Unit(benchmark::kMillisecond);

void BM_WinkeldachPfettenSchritt(benchmark::State& state)
{
    PfettenSchritt(state, kWinkeldach, {1.0, 2.0, 3.0});
}
BENCHMARK(BM_WinkeldachPfettenSchritt)->Unit(benchmark::kMillisecond);

void BM_WinkeldachPfettenSchneiden(benchmark::State& state)
{
    PfettenSchneiden(state, kWinkeldach, {1.0, 2.0, 3.0});
}
BENCHMARK(BM_WinkeldachPfettenSchneiden)->Unit(benchmark::kMillisecond);
} // namespace
