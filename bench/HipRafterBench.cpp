// The hip and valley rafters of the hip pass on the 10 m × 8 m rectangle and the 40-side L, every
// side hipped at 45° from its eaves, each hip and valley with a member 0.12 × 0.24. The whole pass
// as the building computation runs it: the store's edge positions collected once for the pass, and
// the timber macros' hip positions in the project's store each computed between the roof sets of
// its two sides (its frame, its two carrier planes with their end cuts, the member and its body
// with the corrections). And the body step alone, as the member core runs it for each member: the
// section made deeper by the drop of its two carrier planes, here the strips of half its width
// beside the line on its two roof planes, the member cut from them, the height restored and the
// body cut back to it. Linked with MemberCutBench.cpp, so that the plain rafter cut, the
// reference, runs in the same process.
#include "DachHaus.h"
#include "GratDach.h"
#include "HausPlaene.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using grat_dach::kBreite;
using grat_dach::kHoehe;
using grat_dach::SDach;
using grat_dach::SGrat;

void BM_GratSparrenKoerper(benchmark::State& state)
{
    SDach dach(state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus());
    for (const std::unique_ptr<SGrat>& pGrat : dach.grate)
        if (!pGrat->position->GetTraegerKante())
            return state.SkipWithError("a strip lost its line");
    if (dach.grate.empty())
        return state.SkipWithError("the roof has no hips");
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        if (!dach.BaueKoerper(ausmittlung))
            return state.SkipWithError("a hip rafter got no body");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dach.grate.size()));
    state.counters["hip_lines"] = static_cast<double>(dach.grate.size());
}
BENCHMARK(BM_GratSparrenKoerper)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GratSparrenDurchgang(benchmark::State& state)
{
    const CDachHaus haus(state.range(0) == 0 ? haus_plaene::Rechteck() : haus_plaene::LHaus());
    if (!haus.GetFehler().empty())
        return state.SkipWithError(haus.GetFehler().c_str());
    // The computation runs while the pass does, as in the program.
    const struct SEingeschaltet
    {
        explicit SEingeschaltet(CGesamtBerechnung& b) : berechnung(b) { berechnung.Einschalten(); }
        ~SEingeschaltet() { berechnung.Ausschalten(); }
        CGesamtBerechnung& berechnung;
    } eingeschaltet(*GetGesamtBerechnung());
    ErzeugeStandardGratSparren(haus.GetTraeger(), kBreite, kHoehe);
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        positionen.push_back(pPosition);
    if (positionen.empty())
        return state.SkipWithError("the roof has no hip positions");
    for (auto _ : state)
    {
        const CKantenPositionsVerzeichnis::CDurchgang durchgang;
        for (CKantenPosition* pPosition : positionen)
        {
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            pPosition->GetTraegerFlaechen(pErste, pZweite);
            CGesbeFla_Dach erstes;
            CGesbeFla_Dach zweites;
            if (!pErste || !pZweite || !erstes.Init(pErste, CGesbeFla::kStufeGratsparren) ||
                !zweites.Init(pZweite, CGesbeFla::kStufeGratsparren))
                return state.SkipWithError("a hip position lacks the sets of its sides");
            pPosition->BerechneZwischen(erstes, zweites);
            if (pPosition->GetHolzAnzahl() != 1 || !pPosition->GetHolzNr(1)->GetKoerper())
                return state.SkipWithError("a hip position built no member");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positionen.size()));
    state.counters["hip_lines"] = static_cast<double>(positionen.size());
}
BENCHMARK(BM_GratSparrenDurchgang)->ArgNames({"L"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
