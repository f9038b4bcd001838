// The machine writers' own work at every transfer. BM_P10EinstellungLesen constructs the P10
// settings from a MASCH.INI that holds all six machines' sections, as a transfer starts (the file
// read, its section taken, written back when it differs: here it never does); its reference in the
// same run is a plain read of the same file (BM_MaschIniLesen). The aim is under 5 ms.
// BM_MaschinenEinstellungenOeffnen opens the machine settings sheet over the same file as command
// 34045 does, its six settings objects read and its first page shown (the window closed outside
// the time), beside the same plain read; the aim is under 100 ms. It runs on a display (xvfb-run -a).
//
// BM_K1Uebergabe hands the first house's roof timber (10 m × 8 m, hipped) to the K1 writer: the
// member pass with the writer's conversion of every piece, the merge, the lines written and the
// machine file put in place; its reference is the member pass alone over the same members with a
// writer that only counts (BM_Durchlauf). The writer's share, the difference of the two, should be
// at most half the pass. BM_K1Stuecke writes 500 pieces of 8 records each (two end cuts and six
// drillings, every piece of its own length, so none merge): under 100 ms; its reference is a plain
// write of a file of the same size (BM_DateiSchreiben). BM_MafellUebergabe, BM_SPL160Uebergabe,
// BM_SchmidlerUebergabe and the three writers' …Stuecke do the same with the Mafell, the Burmek
// SPL160 and the BTL writer, beside the K1 writer on the same records: within twice its time, the 500 pieces
// under 100 ms. Each hand-off has a writer of its own, made with its settings outside the time.
#include "BankUebergabe.h"
#include "BenchFenster.h"
#include "MaschinenBank.h"

#include "cnc/records/MaschinenBohrung.h"
#include "cnc/settings/MaschOptionPropertySheet.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/BurmekSPL.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/MafellUebergabe.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/SchmidlerUebergabe.h"
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/MessageBox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
using namespace maschinen_bank;

void BM_P10EinstellungLesen(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    for (auto _ : state)
    {
        const P10Einstellung einstellung;
        benchmark::DoNotOptimize(einstellung.m_dMaxBreite);
    }
}
BENCHMARK(BM_P10EinstellungLesen)->Unit(benchmark::kMillisecond);

void BM_MaschIniLesen(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    std::string inhalt;
    for (auto _ : state)
    {
        inhalt.clear();
        if (std::FILE* pDatei = std::fopen(ordner.Datei().c_str(), "rb"))
        {
            char puffer[16384];
            std::size_t n;
            while ((n = std::fread(puffer, 1, sizeof puffer, pDatei)) > 0)
                inhalt.append(puffer, n);
            std::fclose(pDatei);
        }
        benchmark::DoNotOptimize(inhalt.data());
    }
    state.counters["bytes"] = static_cast<double>(inhalt.size());
}
BENCHMARK(BM_MaschIniLesen)->Unit(benchmark::kMillisecond);

void BM_MaschinenEinstellungenOeffnen(benchmark::State& state)
{
    if (!StarteFenster(state, "SpracheE.DLL"))
        return;
    const CMaschIniOrdner ordner;
    for (auto _ : state)
    {
        CMaschOptionPropertySheet sheet(nullptr);
        if (!sheet.Create())
            state.SkipWithError("the sheet did not open");
        state.PauseTiming();
        sheet.PressButton(IDCANCEL);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MaschinenEinstellungenOeffnen)->Unit(benchmark::kMillisecond);

// The first house's roof timber handed to the writer W, as one hand-off does after its questions.
template <class W> void HausUebergabe(benchmark::State& state, const char* pszDatei)
{
    const CMaschIniOrdner ordner;
    const std::unique_ptr<dach_hoelzer::SDachHoelzer> pDach = ErstesDach(state);
    if (!pDach)
        return;
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (auto _ : state)
    {
        const CRefPointer<W> pSchreiber = GeoeffneterSchreiber<W>(state, ordner);
        if (!pSchreiber)
            return;
        for (CHolz* pHolz : hoelzer)
        {
            pSchreiber->m_Hoelzer.Add(pHolz);
            pHolz->NeueMaschinenListe();
        }
        if (!pSchreiber->HoelzerDurchlaufen() || !Beende(*pSchreiber))
            return state.SkipWithError("the hand-off failed");
    }
    state.counters["members"] = static_cast<double>(hoelzer.size());
    state.counters["bytes"] = MaschinenDateiGroesse(ordner, pszDatei);
}

void BM_K1Uebergabe(benchmark::State& state)
{
    HausUebergabe<CHundegger_K1_Uebergabe>(state, "00001.BVN");
}
BENCHMARK(BM_K1Uebergabe)->Unit(benchmark::kMillisecond);

void BM_MafellUebergabe(benchmark::State& state)
{
    HausUebergabe<CMafellUebergabe>(state, "Bench.TXT");
}
BENCHMARK(BM_MafellUebergabe)->Unit(benchmark::kMillisecond);

void BM_SPL160Uebergabe(benchmark::State& state)
{
    HausUebergabe<CBurmekSPL160Uebergabe>(state, "Bench.SPL");
}
BENCHMARK(BM_SPL160Uebergabe)->Unit(benchmark::kMillisecond);

void BM_SchmidlerUebergabe(benchmark::State& state)
{
    HausUebergabe<CSchmidlerUebergabe>(state, "Bench.BTL");
}
BENCHMARK(BM_SchmidlerUebergabe)->Unit(benchmark::kMillisecond);

void BM_Durchlauf(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    const std::unique_ptr<dach_hoelzer::SDachHoelzer> pDach = ErstesDach(state);
    if (!pDach)
        return;
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    bank_uebergabe::CBankUebergabe uebergabe(ordner.Ordner());
    for (auto _ : state)
    {
        for (CHolz* pHolz : hoelzer)
        {
            uebergabe.m_Hoelzer.Add(pHolz);
            pHolz->NeueMaschinenListe();
        }
        if (!uebergabe.HoelzerDurchlaufen())
            return state.SkipWithError("the pass failed");
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["members"] = static_cast<double>(hoelzer.size());
}
BENCHMARK(BM_Durchlauf)->Unit(benchmark::kMillisecond);

void BM_K1Stuecke(benchmark::State& state)
{
    StueckUebergabe<CHundegger_K1_Uebergabe>(state, "00001.BVN");
}
BENCHMARK(BM_K1Stuecke)->Unit(benchmark::kMillisecond);

void BM_MafellStuecke(benchmark::State& state)
{
    StueckUebergabe<CMafellUebergabe>(state, "Bench.TXT");
}
BENCHMARK(BM_MafellStuecke)->Unit(benchmark::kMillisecond);

void BM_SPL160Stuecke(benchmark::State& state)
{
    StueckUebergabe<CBurmekSPL160Uebergabe>(state, "Bench.SPL");
}
BENCHMARK(BM_SPL160Stuecke)->Unit(benchmark::kMillisecond);

void BM_SchmidlerStuecke(benchmark::State& state)
{
    StueckUebergabe<CSchmidlerUebergabe>(state, "Bench.BTL");
}
BENCHMARK(BM_SchmidlerStuecke)->Unit(benchmark::kMillisecond);

// The reference: a file of the size the 500 pieces give, written line by line and closed.
void BM_DateiSchreiben(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    const std::string zeile(93, '0');
    const std::string strDatei = ordner.Ordner().GetString() + std::string("/plain.txt");
    for (auto _ : state)
        if (std::FILE* pDatei = std::fopen(strDatei.c_str(), "wb"))
        {
            for (int i = 0; i < kStuecke * 12; ++i)
                std::fprintf(pDatei, "%s\r\n", zeile.c_str());
            std::fclose(pDatei);
        }
}
BENCHMARK(BM_DateiSchreiben)->Unit(benchmark::kMillisecond);
} // namespace
