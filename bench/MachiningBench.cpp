// The machinings of 60 rafters on a roof plane pitched 45°, per rafter beside its plain member cut
// in the same run: each rafter cut from its carrier plane with its bird's mouth (the reference), then
// the same cut followed by the plumb eaves cut-off of its start head. The drill bodies of the rafters
// join these rows with the drill-body machining.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/Abschneiden.h"
#include "model/members/HolzAusmittlung.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int nSparren = 60;
using sparren_dach::SDach;

struct SBearbeitetesDach : SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    std::vector<CRefPointer<CAbschneiden>> abschnitte;

    SBearbeitetesDach() : SDach(nSparren, true)
    {
        // The eaves cut: plumb, 0.3 in from the rafters' foot.
        const CEbene lot(CPunkt(0, 0.3, 0), CPunkt(0, 1, 0));
        for (const CRefPointer<CHolz>& pSparren : sparren)
            abschnitte.emplace_back(new CAbschneiden(*pSparren, lot, CHolzFlaeche::kAnfangsKopf, 0));
    }
    ~SBearbeitetesDach() { GetDataBase()->Clear(); }
};

void Bearbeite(benchmark::State& state, bool bAbschnitt)
{
    SBearbeitetesDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nSparren; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) ||
                (bAbschnitt && !dach.abschnitte[i]->ModifyKoerper(&holz)))
            {
                state.SkipWithError("a rafter got no body");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * nSparren);
}

void BM_SechzigSparrenSchnitt(benchmark::State& state)
{
    Bearbeite(state, false);
}
BENCHMARK(BM_SechzigSparrenSchnitt)->Unit(benchmark::kMillisecond);

void BM_SechzigSparrenMitTraufabschnitt(benchmark::State& state)
{
    Bearbeite(state, true);
}
BENCHMARK(BM_SechzigSparrenMitTraufabschnitt)->Unit(benchmark::kMillisecond);
} // namespace
