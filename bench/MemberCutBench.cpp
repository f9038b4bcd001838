// The member cut of 1,000 rafters on a roof plane pitched 45°, as every recomputation runs it: each
// rafter cut from its carrier plane, with square heads (the prism) and with a bird's mouth at the
// eaves (the construction run).
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/BasePosition.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr int nSparren = 1000;
constexpr double dLaenge = 6.0;
constexpr double dBreite = 0.08;
constexpr double dStaerke = 0.2;
constexpr double dAbstand = 0.8;

struct SDach
{
    CRefPointer<CSparren> muster{new CSparren};
    CRefPointer<CBasePosition> position{new CBasePosition};
    std::vector<CRefPointer<CHolz>> sparren;
    std::vector<CRefObjectArray<CTraegerFlaeche>> traeger;

    explicit SDach(bool bKlaue)
    {
        const double a = std::sqrt(0.5);
        const CPunkt X(0, a, a);
        const CPunkt Y(-1, 0, 0);
        const CPunkt Z(0, -a, a);
        muster->SetDimension(new Dimension(dBreite, dStaerke));
        position->SetMuster(muster);
        position->SetRahmen({X, Y, Z, CPunkt(0, 0, 0)});
        for (int i = 0; i < nSparren; ++i)
        {
            const CPunkt o(i * dAbstand, 0, 0);
            CRefObjectArray<CObjPunkt> ecken;
            for (const auto& [u, v] :
                 {std::pair{0.0, 0.0}, {dLaenge, 0.0}, {dLaenge, dBreite}, {0.0, dBreite}})
                ecken.Add(new CObjPunkt(o + u * X + v * Y));
            CRefPointer<CTraegerFlaeche> flaeche(new CTraegerFlaeche);
            flaeche->SetPunkteBereinigt(ecken, TRUE);
            if (bKlaue)
                for (CTraegerKante* pKante : flaeche->GetTraegerKanten())
                    if (std::fabs(X.Skalarprodukt(*pKante->GetAnfangsPunkt() - o)) < 1e-9 &&
                        std::fabs(X.Skalarprodukt(*pKante->GetEndPunkt() - o)) < 1e-9)
                        pKante->SetKopfMuster(new CKopfMuster(std::vector<CAbschnittMuster>{
                            {2, 0.0, 0.05}, {1, -std::numbers::pi / 2, 0.1}, {2, 0.0, 0.0}}));
            CRefObjectArray<CTraegerFlaeche> liste;
            liste.Add(flaeche);
            traeger.push_back(liste);
            sparren.emplace_back(new CHolz(position, 0));
        }
    }
};

void Schneide(benchmark::State& state, bool bKlaue)
{
    SDach dach(bKlaue);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (int i = 0; i < nSparren; ++i)
            if (!ausmittlung.Ausmitteln(*dach.sparren[static_cast<std::size_t>(i)],
                                        dach.traeger[static_cast<std::size_t>(i)]))
            {
                state.SkipWithError("a rafter got no body");
                return;
            }
    state.SetItemsProcessed(state.iterations() * nSparren);
}

void BM_TausendSparrenPrisma(benchmark::State& state)
{
    Schneide(state, false);
}
BENCHMARK(BM_TausendSparrenPrisma)->Unit(benchmark::kMillisecond);

void BM_TausendSparrenMitKlaue(benchmark::State& state)
{
    Schneide(state, true);
}
BENCHMARK(BM_TausendSparrenMitKlaue)->Unit(benchmark::kMillisecond);
} // namespace
