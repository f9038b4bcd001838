// The P8/P10 machining lines of 500 members with 10 descriptions each (cuts, housings, grooves,
// laps with their mill passes, markings, planings), through SchreibeBearbeitung into the data
// file's text; beside a plain formatted write of the same lines in the same run. The aim is under
// 50 ms for the 5,000 descriptions.
#include "cnc/writers/HundeggrDatei.h"
#include "cnc/writers/P10Beschreibung.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kHoelzer = 500;

// The data file's text in memory; no line is refused.
class CTextDatei : public CHundeggrDatei
{
public:
    using CHundeggrDatei::CHundeggrDatei;
    std::string m_Text;
    std::size_t m_nFehler = 0;

    void Melde(const CString&) override { ++m_nFehler; }

protected:
    void Ausgeben(std::string_view zeile) override { m_Text.append(zeile); }
};

// A description of the type planned in the orientation; a code of an end machining when it is to
// belong to an end (the side's sign telling which).
Beschreibung Beschreibe(int nTyp, int nSeite, int nStirnart, int nOrientierung,
                        std::initializer_list<const char*> spalten)
{
    Beschreibung b;
    b.m_nTyp = nTyp;
    b.m_nSeite = nSeite;
    b.m_strCode = nStirnart == 1 ? "0000" : "0100";
    b.m_Plan[5] = nOrientierung;
    int i = 0;
    for (const char* psz : spalten)
        b.m_P[i++] = psz;
    return b;
}

// A member's ten descriptions: its end cuts, a plumb cut, a housing, a groove, two laps, a
// marking, a planing and a cut carried to side 3.
std::vector<Beschreibung> Beschreibungen()
{
    return {
        Beschreibe(32, 1, 2, 1, {}),
        Beschreibe(32, -1, 3, 1, {}),
        Beschreibe(2, 1, 2, 1, {"12000", "300", "0", "600", "900"}),
        Beschreibe(11, 2, 2, 1, {"18000", "500", "", "600", "", "300", "200"}),
        Beschreibe(10, 1, 2, 1, {"25000", "400", "", "900", "", "300", "200", "", "100"}),
        Beschreibe(16, 3, 2, 1, {"30000", "0", "", "1000", "", "", "900"}),
        Beschreibe(15, -2, 3, 1, {"33000", "", "", "", "", "400"}),
        Beschreibe(26, 2, 2, 1, {"15000", "", "", "200"}),
        Beschreibe(27, 1, 2, 2, {"", "", "", "13", "0"}),
        Beschreibe(1, 1, 2, 3, {"20000", "500", "1000", "-600", "800"}),
    };
}

SP10Werkzeuge Werkzeuge()
{
    SP10Werkzeuge w;
    w.dBlattfraeseDurchmesser = 0.04;
    w.dKervenfraeseDurchmesser = 0.03;
    w.dZapfenlaenge = 0.05;
    return w;
}

void BM_P10ZeilenKonvertieren(benchmark::State& state)
{
    const std::vector<Beschreibung> beschreibungen = Beschreibungen();
    CTextDatei datei(Werkzeuge());
    for (auto _ : state)
    {
        datei.m_Text.clear();
        for (int n = 1; n <= kHoelzer; ++n)
        {
            datei.SetzeHolz(n % 1000, 0.2, 0.1, 5.0);
            for (const Beschreibung& b : beschreibungen)
                datei.SchreibeBearbeitung(&b);
        }
        benchmark::DoNotOptimize(datei.m_Text.data());
    }
    state.counters["lines"] = static_cast<double>(datei.m_Text.size() / 91);
    state.counters["refused"] = static_cast<double>(datei.m_nFehler);
    state.SetItemsProcessed(state.iterations() * kHoelzer * static_cast<std::int64_t>(beschreibungen.size()));
}
BENCHMARK(BM_P10ZeilenKonvertieren)->Unit(benchmark::kMillisecond);

// The same lines' numbers, read back once, written with the line's format.
void BM_P10ZeilenFormatiert(benchmark::State& state)
{
    CTextDatei datei(Werkzeuge());
    for (int n = 1; n <= kHoelzer; ++n)
    {
        datei.SetzeHolz(n % 1000, 0.2, 0.1, 5.0);
        for (const Beschreibung& b : Beschreibungen())
            datei.SchreibeBearbeitung(&b);
    }
    std::vector<std::array<int, 12>> zeilen;
    for (std::size_t i = 0; i + 91 <= datei.m_Text.size(); i += 91)
    {
        std::array<int, 12> z{};
        std::string kopf = datei.m_Text.substr(i, 9);
        std::sscanf(kopf.c_str(), "%3d%3d%3d", &z[0], &z[1], &z[2]);
        for (int k = 0; k < 9; ++k)
            z[3 + k] = std::stoi(datei.m_Text.substr(i + 9 + 9 * k, 9));
        zeilen.push_back(z);
    }
    std::string text;
    for (auto _ : state)
    {
        text.clear();
        char szZeile[128];
        for (const std::array<int, 12>& z : zeilen)
        {
            const int n =
                std::snprintf(szZeile, sizeof szZeile, "%3.3d%3d%3d%9d%9d%9d%9d%9d%9d%9d%9d%9d\n", z[0], z[1],
                              z[2], z[3], z[4], z[5], z[6], z[7], z[8], z[9], z[10], z[11]);
            text.append(szZeile, static_cast<std::size_t>(n));
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["lines"] = static_cast<double>(zeilen.size());
    state.SetItemsProcessed(state.iterations() * kHoelzer * 10);
}
BENCHMARK(BM_P10ZeilenFormatiert)->Unit(benchmark::kMillisecond);
} // namespace
