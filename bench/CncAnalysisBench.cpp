// The machine transfer's analysis of the machining bench's 60 rafters, each with its bird's mouth at
// the foot (the eaves cut-off, which would take it away, is left out) and the drill bodies of two
// holes square through it: every member made current with a new record list, its bevels, cut
// groups and recogniser chain, the rest groups broken up, and its drilling records, as a transfer's
// member pass runs them; beside the same rafters' body machining in the same run (their cut from
// the carrier plane with the bird's mouth and the drilling machining). The bird's mouth is a head's
// shape that no recogniser takes yet, so each rafter runs the whole chain and the rest pieces and
// logs one line: the counters give the records of the first rafter and the error-file lines of a
// pass. The aim is under 2 ms a member and under 100 ms for the roof.
#include "BearbeiteteSparren.h"

#include "cnc/transfer/MaschinenUebergabe.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using bearbeitete_sparren::nSparren;

// A writer that writes nothing; its error file goes to the bench's own folder.
class CBankUebergabe : public CMaschinenUebergabe
{
public:
    explicit CBankUebergabe(const CString& ordner)
    {
        m_nFamilie = kFamilieK1;
        m_strDatenPfad = ordner;
    }

    BOOL BearbeitungMoeglich(int) override { return TRUE; }
    BOOL DateienOeffnen() override { return TRUE; }
    BOOL ZielpfadPruefen() override { return TRUE; }
    void HolzlaufBeginnen() override {}
    void Schreiben() override {}
    BOOL Abschliessen() override { return TRUE; }
    void NeuerHolzDatensatz() override {}
    void HolzAbschliessen() override {}
};

// The body machining of the first state.range(0) rafters: the reference.
void BM_SparrenKoerperBearbeitung(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
            if (!dach.Bearbeite(i, ausmittlung, false))
            {
                state.SkipWithError("a rafter got no body or not its two holes");
                return;
            }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenKoerperBearbeitung)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The member pass's analysis of the same rafters, their bodies machined once beforehand.
void BM_SparrenMaschinenAnalyse(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    CBankUebergabe uebergabe(CString(dach.host.Path("").c_str()));
    for (std::size_t i = 0; i < nAnzahl; ++i)
    {
        if (!dach.Bearbeite(i, ausmittlung, false))
        {
            state.SkipWithError("a rafter got no body or not its two holes");
            return;
        }
        uebergabe.m_Hoelzer.Add(dach.sparren[i]);
    }
    std::size_t nSaetze = 0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < nAnzahl; ++i)
            dach.sparren[i]->NeueMaschinenListe();
        uebergabe.HoelzerDurchlaufen();
        nSaetze = dach.sparren[0]->GetMaschinenListe()->size();
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["records"] = static_cast<double>(nSaetze);
    state.counters["error_lines"] = uebergabe.GetFehlerAnzahl() / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenMaschinenAnalyse)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);
} // namespace
