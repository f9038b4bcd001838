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
#include "DachHoelzer.h"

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
    CString GetProjektTitel() const override { return "Bench"; }
    const std::string& Datei() const { return m_Datei; }
    CString Ordner() const { return CString(m_Ordner.c_str()); }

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

// A writer of the benches for one hand-off: its settings' defaults, its files in the folder (the
// K1's 00001.BVN, the others' named by the title "Bench"), no maker's program started; the folder
// holds nothing of an earlier hand-off.
template <class W> CRefPointer<W> Schreiber(const CMaschIniOrdner& ordner)
{
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.Ordner().GetString()))
        if (eintrag.path().filename() != "MASCH.INI")
            std::filesystem::remove(eintrag.path());
    CRefPointer<W> pSchreiber(new W);
    pSchreiber->LeseEinstellungen();
    pSchreiber->m_strDatenPfad = ordner.Ordner();
    pSchreiber->m_bProgrammStarten = 0;
    pSchreiber->m_nProgrammNummer = 1;
    return pSchreiber;
}

// The pass's files closed and the machine file put in place; false when it was not.
template <class W> bool Beende(W& schreiber)
{
    schreiber.Schreiben();
    schreiber.SchliesseFehlerDatei();
    schreiber.SchliesseKonvertDatei();
    return schreiber.Abschliessen() != FALSE;
}

// The size of the machine file the last hand-off left in the folder.
double MaschinenDateiGroesse(const CMaschIniOrdner& ordner, const char* pszDatei)
{
    return static_cast<double>(
        std::filesystem::file_size(ordner.Ordner().GetString() + std::string("/") + pszDatei));
}

std::unique_ptr<dach_hoelzer::SDachHoelzer> ErstesDach(benchmark::State& state)
{
    auto pDach = std::make_unique<dach_hoelzer::SDachHoelzer>(
        std::vector<CPunkt>{{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}});
    CHolzAusmittlung ausmittlung;
    if (!pDach->BaueKoerper(ausmittlung))
    {
        state.SkipWithError("a member got no body");
        return nullptr;
    }
    return pDach;
}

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
        state.PauseTiming();
        const CRefPointer<W> pSchreiber = Schreiber<W>(ordner);
        state.ResumeTiming();
        if (!pSchreiber->DateienOeffnen())
            return state.SkipWithError("the machine file could not be claimed");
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

constexpr int kStuecke = 500;

// The eight records of a piece of the length: its two end cuts and six drillings from the top.
void Saetze(CMaschinenSaetze& saetze, double dLaenge)
{
    saetze.clear();
    for (const int nEnde : {CMaschinenBearbeitung::kAnfang, CMaschinenBearbeitung::kEnde})
    {
        auto pSchnitt = std::make_unique<CMaschinenBearbeitung>(1);
        pSchnitt->m_nSeite = nEnde;
        pSchnitt->m_Position = CPunkt(nEnde == CMaschinenBearbeitung::kAnfang ? 0.0 : dLaenge, 0.0, 0.0);
        // Square cuts, their planes facing out of the piece as the recognisers give them.
        pSchnitt->m_dWinkel1 = nEnde == CMaschinenBearbeitung::kAnfang ? 1.5 * kPi : kPi / 2;
        pSchnitt->m_dWinkel2 = kPi / 2;
        saetze.push_back(std::move(pSchnitt));
    }
    for (int i = 0; i < 6; ++i)
    {
        auto pBohrung = std::make_unique<CMaschinenBohrung>();
        pBohrung->m_nCode = CMaschinenBohrung::kCodeSeite;
        pBohrung->m_nSeite = CMaschinenBearbeitung::kOben;
        pBohrung->m_Position = CPunkt(0.3 + 0.4 * i, 0.04, 0.18);
        pBohrung->m_dDurchmesser = 0.016;
        pBohrung->m_dTiefe = 0.18;
        saetze.push_back(std::move(pBohrung));
    }
}

// 500 pieces of 8 records handed to the writer W.
template <class W> void StueckUebergabe(benchmark::State& state, const char* pszDatei)
{
    const CMaschIniOrdner ordner;
    const CRefPointer<CHolz> pHolz(new CHolz);
    pHolz->SetBezeichnung("SP-0001");
    for (auto _ : state)
    {
        state.PauseTiming();
        const CRefPointer<W> pSchreiber = Schreiber<W>(ordner);
        state.ResumeTiming();
        if (!pSchreiber->DateienOeffnen())
            return state.SkipWithError("the machine file could not be claimed");
        pSchreiber->HolzlaufBeginnen();
        pSchreiber->m_pAktuellesHolz = pHolz.operator CHolz*();
        CMaschinenSaetze& saetze = pHolz->NeueMaschinenListe();
        for (int i = 0; i < kStuecke; ++i)
        {
            pSchreiber->m_nKoerperIndex = i + 1;
            pSchreiber->m_dLaenge = 3.0 + 0.001 * i;
            pSchreiber->m_dBreite = 0.08;
            pSchreiber->m_dHoehe = 0.18;
            Saetze(saetze, pSchreiber->m_dLaenge);
            pSchreiber->NeuesHolz();
            pSchreiber->KonvertiereHolz();
        }
        pHolz->LoescheMaschinenListe();
        pSchreiber->m_pAktuellesHolz = nullptr;
        if (!Beende(*pSchreiber))
            return state.SkipWithError("the hand-off failed");
    }
    state.counters["bytes"] = MaschinenDateiGroesse(ordner, pszDatei);
}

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
