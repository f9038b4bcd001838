// The machinings of one and of all 60 rafters on a roof plane pitched 45°, per rafter beside its
// plain member cut in the same run: each rafter cut from its carrier plane with its bird's mouth (the
// reference), then the same cut followed by the plumb eaves cut-off of its start head, and both
// followed by the bodies of two drillings square through the rafter, each built only where its axis
// runs inside the body; last the cut-off followed by the drilling machining of the two holes.
#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Bohrung.h"
#include "model/members/HolzAusmittlung.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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

// Two pegs' drillings, 1.5 and 4.5 up the rafter, square through it at the middle of its width.
void BoreDurch(const CHolz& holz, std::size_t i)
{
    for (const double u : {1.5, 4.5})
    {
        const CPunkt mitte = CPunkt(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0) +
                             u * sparren_dach::X + (sparren_dach::dBreite / 2) * sparren_dach::Y;
        const CBohrMultiPlane bohrung(mitte - sparren_dach::Z, mitte + sparren_dach::Z, 0.016,
                                      holz.GetKoerper(), 0);
        benchmark::DoNotOptimize(bohrung.GetAnzahlFlaechen());
    }
}

enum class EBearbeitung
{
    kKeine,
    kAbschnitt,
    kAbschnittUndBohrungen,
};

// The first state.range(0) rafters, one or all.
void Bearbeite(benchmark::State& state, EBearbeitung art)
{
    const bool bAbschnitt = art != EBearbeitung::kKeine;
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    SBearbeitetesDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) ||
                (bAbschnitt && !dach.abschnitte[i]->ModifyKoerper(&holz)))
            {
                state.SkipWithError("a rafter got no body");
                return;
            }
            if (art == EBearbeitung::kAbschnittUndBohrungen)
                BoreDurch(holz, i);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}

void BM_SparrenSchnitt(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kKeine);
}
BENCHMARK(BM_SparrenSchnitt)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitTraufabschnitt(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kAbschnitt);
}
BENCHMARK(BM_SparrenMitTraufabschnitt)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

void BM_SparrenMitTraufabschnittUndBohrungen(benchmark::State& state)
{
    Bearbeite(state, EBearbeitung::kAbschnittUndBohrungen);
}
BENCHMARK(BM_SparrenMitTraufabschnittUndBohrungen)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The same rafters with their eaves cut-off and a drilling machining of two holes square through
// each, 1.5 and 4.5 up the rafter at the middle of its width, measured from the rafter's foot corner.
void BM_SparrenMitTraufabschnittUndBohrung(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    SBearbeitetesDach dach;
    std::vector<CRefPointer<CBohrung>> bohrungen;
    for (std::size_t i = 0; i < nAnzahl; ++i)
    {
        const CPunkt fuss(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0);
        CRefPointer<CBohrung> pBohrung(new CBohrung(*dach.sparren[i], fuss, 1, 0, false));
        SetzeGesetzt(pBohrung->m_Anzahl, 2);
        SetzeGesetzt(pBohrung->m_Anfang, 1.5);
        SetzeGesetzt(pBohrung->m_Abstand, 3.0);
        SetzeGesetzt(pBohrung->m_Seitenabstand, sparren_dach::dBreite / 2);
        SetzeGesetzt(pBohrung->m_Durchmesser, 0.016);
        bohrungen.push_back(pBohrung);
    }
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            CHolz& holz = *dach.sparren[i];
            if (!ausmittlung.Ausmitteln(holz, dach.traeger[i]) || !dach.abschnitte[i]->ModifyKoerper(&holz) ||
                !bohrungen[i]->ModifyKoerper(&holz) || holz.GetBohrungen().GetSize() != 2)
            {
                state.SkipWithError("a rafter got no body or not its two holes");
                return;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenMitTraufabschnittUndBohrung)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace
