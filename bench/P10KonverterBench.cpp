// The P8/P10 converter: the conversion file of the first house's roof timber (10 m × 8 m, hipped)
// as the K1 writer writes it, and of 500 members with 10 descriptions each (two end cuts, eight
// drillings from the top, every member of its own length), read, rewritten, planned over the four
// orientations and written as the machine data file's text (BM_P10KonverterHaus,
// BM_P10KonverterStuecke). The reference in the same run is the K1 writing of the same lines: the
// house's pieces merged and written and put in place (BM_K1SchreibenHaus), the 500 pieces converted
// from their records, written and put in place (BM_K1StueckeZehn). The aim is at most three times the
// K1 writing, and the 500 members under 200 ms.
#include "MaschinenBank.h"

#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/HundeggrDatei.h"
#include "cnc/writers/P10Konverter.h"
#include "platform/base/Profile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace
{
using namespace maschinen_bank;

// The data file's text in memory.
class CTextDatei : public CHundeggrDatei
{
public:
    using CHundeggrDatei::CHundeggrDatei;
    void Melde(const CString&) override { ++m_nFehler; }

    std::string m_Text;
    std::size_t m_nFehler = 0;

protected:
    void Ausgeben(std::string_view zeile) override { m_Text.append(zeile); }
};

std::string Lies(const CMaschIniOrdner& ordner, const char* pszDatei)
{
    std::ifstream datei(ordner.Ordner().GetString() + std::string("/") + pszDatei, std::ios::binary);
    std::stringstream text;
    text << datei.rdbuf();
    return text.str();
}

// The house's pieces as the K1 writer holds them after the member pass.
std::vector<K1HolzDaten> HausStuecke(benchmark::State& state, const CMaschIniOrdner& ordner,
                                     std::unique_ptr<dach_hoelzer::SDachHoelzer>& pDach)
{
    pDach = ErstesDach(state);
    if (!pDach)
        return {};
    const CRefPointer<CHundegger_K1_Uebergabe> pSchreiber = Schreiber<CHundegger_K1_Uebergabe>(ordner);
    if (!pSchreiber->DateienOeffnen())
        return {};
    for (CHolz* pHolz : pDach->Hoelzer())
    {
        pSchreiber->m_Hoelzer.Add(pHolz);
        pHolz->NeueMaschinenListe();
    }
    pSchreiber->HolzlaufBeginnen();
    if (!pSchreiber->HoelzerDurchlaufen())
        return {};
    return pSchreiber->GetK1Hoelzer();
}

void BM_K1SchreibenHaus(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    std::unique_ptr<dach_hoelzer::SDachHoelzer> pDach;
    const std::vector<K1HolzDaten> stuecke = HausStuecke(state, ordner, pDach);
    if (stuecke.empty())
        return state.SkipWithError("the house gave no pieces");
    for (auto _ : state)
    {
        const CRefPointer<CHundegger_K1_Uebergabe> pSchreiber =
            GeoeffneterSchreiber<CHundegger_K1_Uebergabe>(state, ordner);
        if (!pSchreiber)
            return;
        pSchreiber->HolzlaufBeginnen();
        pSchreiber->GetK1Hoelzer() = stuecke;
        if (!Beende(*pSchreiber))
            return state.SkipWithError("the hand-off failed");
    }
    state.counters["pieces"] = static_cast<double>(stuecke.size());
}
BENCHMARK(BM_K1SchreibenHaus)->Unit(benchmark::kMillisecond);

// The converter over the conversion file's text, into the data file's text, on a machine with a
// drill on top.
void Konvertiere(benchmark::State& state, const std::string& text)
{
    WritePrivateProfileString(P10Einstellung::kAbschnitt, "Bohrer oben vorhanden", "1",
                              CUebergabeUmgebung::Get().GetMaschIni());
    const P10Einstellung einstellung;
    std::size_t nBytes = 0;
    std::size_t nFehler = 0;
    for (auto _ : state)
    {
        CTextDatei datei(P10Werkzeuge(einstellung));
        if (!CP10Konverter(einstellung, datei).Konvertiere(text))
            return state.SkipWithError("the conversion failed");
        nBytes = datei.m_Text.size();
        nFehler = datei.m_nFehler;
        benchmark::DoNotOptimize(datei.m_Text.data());
    }
    state.counters["bytes"] = static_cast<double>(nBytes);
    state.counters["reports"] = static_cast<double>(nFehler);
}

void BM_P10KonverterHaus(benchmark::State& state)
{
    const CMaschIniOrdner ordner;
    std::unique_ptr<dach_hoelzer::SDachHoelzer> pDach;
    const std::vector<K1HolzDaten> stuecke = HausStuecke(state, ordner, pDach);
    const CRefPointer<CHundegger_K1_Uebergabe> pSchreiber = Schreiber<CHundegger_K1_Uebergabe>(ordner);
    if (stuecke.empty() || !pSchreiber->DateienOeffnen())
        return state.SkipWithError("the house gave no pieces");
    pSchreiber->HolzlaufBeginnen();
    pSchreiber->GetK1Hoelzer() = stuecke;
    if (!Beende(*pSchreiber))
        return state.SkipWithError("the hand-off failed");
    Konvertiere(state, Lies(ordner, "00001.BVN"));
}
BENCHMARK(BM_P10KonverterHaus)->Unit(benchmark::kMillisecond);

void BM_K1StueckeZehn(benchmark::State& state)
{
    StueckUebergabe<CHundegger_K1_Uebergabe>(state, "00001.BVN", 8);
}
BENCHMARK(BM_K1StueckeZehn)->Unit(benchmark::kMillisecond);

void BM_P10KonverterStuecke(benchmark::State& state)
{
    std::string text;
    {
        const CMaschIniOrdner ordner;
        const CRefPointer<CHolz> pHolz(new CHolz);
        pHolz->SetBezeichnung("SP-0001");
        const CRefPointer<CHundegger_K1_Uebergabe> pSchreiber = Schreiber<CHundegger_K1_Uebergabe>(ordner);
        if (!pSchreiber->DateienOeffnen())
            return state.SkipWithError("the machine file could not be claimed");
        SchreibeStuecke(*pSchreiber, *pHolz, 8);
        if (!Beende(*pSchreiber))
            return state.SkipWithError("the hand-off failed");
        text = Lies(ordner, "00001.BVN");
    }
    const CMaschIniOrdner ordner;
    Konvertiere(state, text);
}
BENCHMARK(BM_P10KonverterStuecke)->Unit(benchmark::kMillisecond);
} // namespace
