// The machine writers' own work at every transfer. BM_P10EinstellungLesen constructs the P10
// settings from a MASCH.INI that holds all six machines' sections, as a transfer starts (the file
// read, its section taken, written back when it differs: here it never does); its reference in the
// same run is a plain read of the same file (BM_MaschIniLesen). The aim is under 5 ms.
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "core/ScopedInstall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// A scratch folder with the settings file that every machine's settings wrote.
class CMaschIniOrdner : public CUebergabeUmgebung
{
public:
    CMaschIniOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "tamwriterXXXXXX").string();
        m_Ordner = ::mkdtemp(muster.data());
        m_Datei = m_Ordner + "/MASCH.INI";
        const SPL160Einstellung spl160;
        const SPL270Einstellung spl270;
        const K1Einstellung k1;
        const MafellEinstellung mafell;
        const P10Einstellung p10;
        const SchmidlerEinstellung schmidler;
    }
    ~CMaschIniOrdner() override { std::filesystem::remove_all(m_Ordner); }
    CMaschIniOrdner(const CMaschIniOrdner&) = delete;
    CMaschIniOrdner& operator=(const CMaschIniOrdner&) = delete;

    CString GetMaschIni() const override { return CString(m_Datei.c_str()); }
    const std::string& Datei() const { return m_Datei; }

private:
    std::string m_Ordner;
    std::string m_Datei;
    CScopedInstall<CUebergabeUmgebung> m_Installiert{this};
};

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
} // namespace
