// The joint machinings of the 60 rafters of a roof plane pitched 45°, per rafter beside its plain
// member cut in the same run: each rafter cut from its carrier plane with its bird's mouth (the
// reference), then the same cut followed by a straight halved joint at the middle of the rafter,
// 0.4 long, with two bolts through the lap.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "model/machining/StossBearbeitung.h"
#include "model/members/HolzAusmittlung.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
constexpr int nSparren = 60;
using sparren_dach::SDach;

// The roof with a halved joint on every rafter.
struct SGestossenesDach : SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    std::vector<CRefPointer<CStossBearbeitung>> stoesse;

    SGestossenesDach() : SDach(nSparren, true)
    {
        for (const CRefPointer<CHolz>& pSparren : sparren)
        {
            CRefPointer<CStossBearbeitung> pStoss(
                new CStossBearbeitung(*pSparren, CStossBearbeitung::kGerade));
            SetzeGesetzt(pStoss->m_StossPosition, sparren_dach::dLaenge / 2);
            SetzeGesetzt(pStoss->m_BlattLaenge, 0.4);
            // The rafters get their bodies in the run: the lap's half depth is set here.
            SetzeGesetzt(pStoss->m_BlattDicke, sparren_dach::dStaerke / 2);
            SetzeGesetzt(pStoss->m_AnzahlBohrungen, 2);
            SetzeGesetzt(pStoss->m_BohrDurchmesser, 0.016);
            stoesse.push_back(pStoss);
        }
    }
    ~SGestossenesDach() { GetDataBase()->Clear(); }
};

void Stosse(benchmark::State& state, bool bStoss)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    SGestossenesDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) ||
                (bStoss && (!dach.stoesse[i]->ModifyKoerper(&holz) || holz.GetBohrungen().GetSize() != 2)))
            {
                state.SkipWithError("a rafter got no body or not its joint");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_SparrenSchnittOhneStoss(benchmark::State& state)
{
    Stosse(state, false);
}
BENCHMARK(BM_SparrenSchnittOhneStoss)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitGeradenBlattstoss(benchmark::State& state)
{
    Stosse(state, true);
}
BENCHMARK(BM_SparrenMitGeradenBlattstoss)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace
