// Large valid plans, as the import of a measurement file and the open of a project meet them: a
// round building of n corners (20 m across its radius), and the 10 m × 8 m house whose first side
// carries a chain of n inner walls zig-zagging along it, every side at 40°. The import is what
// File > Open does with the measurement file, without its windows: the file read, a new project,
// the ground plans built on its roof-ground storey and the building computed. The open reads the
// project the import saved, starts it up as the document does after loading, and closes it.
//
// The time per corner or wall over n shows how the work grows: n log n keeps it nearly level.
#include "BenchSpeicher.h"
#include "BenchUmgebung.h"
#include "DateiReferenz.h"
#include "ProfilAbschnitt.h"
#include "SpitzenSpeicher.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/StoreDump.h"
#include "geometry/NumberFunctions.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/exchange/AfmDatei.h"
#include "model/exchange/GrundrissImport.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/roof/Dach.h"
#include "platform/base/File.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr double kNeigung = 40.0 * kPi / 180.0;

enum EPlan
{
    kKreis,
    kInnenwandKette
};

CCE_Double Wert(double d)
{
    return CCE_Double{CCE_Double::kGesetzt, d};
}

template <class T> std::unique_ptr<T> WandSatz(double x0, double y0, double x1, double y1, double dStaerke)
{
    auto pSatz = std::make_unique<T>();
    pSatz->m_Start = {x0, y0, 0.0};
    pSatz->m_Ende = {x1, y1, 0.0};
    pSatz->m_Werte[2] = Wert(dStaerke);
    return pSatz;
}

// A ground plan of the corners, counter-clockwise, every side 0.3 m thick at the pitch with an
// overhang of 0.5 m.
std::unique_ptr<CCE_Hg> HausGrund(const std::vector<std::array<double, 2>>& ecken)
{
    auto pHausGrund = std::make_unique<CCE_Hg>();
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const std::array<double, 2>& a = ecken[i];
        const std::array<double, 2>& b = ecken[(i + 1) % ecken.size()];
        auto pSeite = WandSatz<CCE_Aw>(a[0], a[1], b[0], b[1], 0.3);
        pSeite->m_Werte8[0] = Wert(kNeigung);
        pSeite->m_Werte8[1] = Wert(0.5);
        pHausGrund->m_Seiten.push_back(std::move(pSeite));
    }
    return pHausGrund;
}

CCE_Bv Kreis(int nEcken)
{
    std::vector<std::array<double, 2>> ecken;
    for (int i = 0; i < nEcken; ++i)
    {
        const double dWinkel = 2.0 * kPi * i / nEcken;
        ecken.push_back({20.0 * std::cos(dWinkel), 20.0 * std::sin(dWinkel)});
    }
    CCE_Bv gebaeude;
    gebaeude.m_HausGruende.push_back(HausGrund(ecken));
    return gebaeude;
}

// The chain runs from x = 1 m to 9 m, 0.3 m inside the first side, every second wall rising
// 0.1 m; each wall continues the one before it.
CCE_Bv InnenwandKette(int nWaende)
{
    CCE_Bv gebaeude;
    gebaeude.m_HausGruende.push_back(HausGrund({{0.0, 0.0}, {10.0, 0.0}, {10.0, 8.0}, {0.0, 8.0}}));
    const double dSchritt = 8.0 / nWaende;
    const auto x = [dSchritt](int i) { return 1.0 + dSchritt * i; };
    auto pKette = WandSatz<CCE_TWand>(x(0), 0.3, x(1), 0.3, 0.12);
    for (int i = 1; i < nWaende; ++i)
        pKette->m_Segmente.push_back(WandSatz<CCE_LWand>(x(i), 0.3, x(i + 1), i % 2 ? 0.4 : 0.3, 0.12));
    gebaeude.m_HausGruende.front()->m_Seiten.front()->m_TeilWaende.push_back(std::move(pKette));
    return gebaeude;
}

// The measurement file of the plan.
std::string Messdatei(EPlan plan, int n)
{
    CCE_Bv gebaeude = plan == kKreis ? Kreis(n) : InnenwandKette(n);
    CMemFile datei;
    gebaeude.Schreiben(datei);
    return datei.GetData();
}

// The project of one benchmark: the program's store and computation, and the document's answers.
class CGrosserPlan
{
public:
    CGrosserPlan() : m_Host(Host()) { m_pBerechnung = GetGesamtBerechnung(); }
    ~CGrosserPlan() { Schliessen(); }
    CGrosserPlan(const CGrosserPlan&) = delete;
    CGrosserPlan& operator=(const CGrosserPlan&) = delete;

    // The file read, New, the import into the roof-ground storey and the computation's run.
    void Importieren(const std::string& messdatei)
    {
        CCE_Bv gebaeude;
        CMemFile datei(reinterpret_cast<const BYTE*>(messdatei.data()), static_cast<UINT>(messdatei.size()));
        gebaeude.Lesen(datei);
        if (!GetDataBase()->Load(nullptr))
            std::abort();
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        m_pBerechnung->SetVollBerechnungAngefordert(TRUE);
        m_pBerechnung->Initialisieren();
        AktualisiereHausGruende();
        CGeschoss* pDachgrund = m_Umgebung.m_pProjekt->NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
        GrundrissImport::GrundrissImportieren(*pDachgrund, gebaeude);
        m_pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    }

    // As the document saves: every bucket of one class first.
    void Speichern(const std::string& strPfad)
    {
        CDataBase& store = *GetDataBase();
        store.CheckBuckets();
        store.Save(strPfad.c_str());
    }

    // The store read and the project started up as the document does after loading.
    void Oeffnen(const std::string& strPfad)
    {
        CDataBase& store = *GetDataBase();
        if (int nUrsache = 0; !store.Load(strPfad.c_str(), &nUrsache))
            return Melde("the project was refused, cause " + std::to_string(nUrsache));
        CTypIter<CBauvorhaben> projekte;
        m_Umgebung.m_pProjekt = static_cast<CBauvorhaben*>(projekte.GetNext());
        if (!m_Umgebung.m_pProjekt)
            return Melde("no project in the file");
        m_Umgebung.m_pProjekt->PruefeKonsistenz();
        m_pBerechnung->Einschalten();
        m_Umgebung.m_pProjekt->KonvertiereAlteTeilwaende();
        m_Umgebung.m_pProjekt->GeschosseNachLaden();
        m_pBerechnung->SetVollBerechnungAngefordert(FALSE);
        m_pBerechnung->NachLaden();
        AktualisiereHausGruende();
    }

    // The store read alone, as the first step of an open.
    void Laden(const std::string& strPfad)
    {
        if (int nUrsache = 0; !GetDataBase()->Load(strPfad.c_str(), &nUrsache))
            return Melde("the project was refused, cause " + std::to_string(nUrsache));
        CTypIter<CBauvorhaben> projekte;
        m_Umgebung.m_pProjekt = static_cast<CBauvorhaben*>(projekte.GetNext());
    }

    // The document's close: the computation switched off, the roof object and the store closed.
    void Schliessen()
    {
        if (!m_Umgebung.m_pProjekt)
            return;
        m_pBerechnung->Abschalten();
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        m_Umgebung.m_pProjekt = nullptr;
    }

    // The plan as built: its sides and inner walls, a roof, no failure told; else the reason.
    std::string Fehler(EPlan plan, int n) const
    {
        if (!m_Umgebung.m_strMeldung.empty())
            return m_Umgebung.m_strMeldung;
        if (!m_pBerechnung->GetFehler().IsEmpty())
            return std::string("phase failed: ") + static_cast<LPCTSTR>(m_pBerechnung->GetFehler()[0]);
        CGeschoss* pDachgrund =
            m_Umgebung.m_pProjekt ? m_Umgebung.m_pProjekt->GetDachgrundGeschoss() : nullptr;
        CHausGrund* pHausGrund = pDachgrund ? pDachgrund->GetHausGrund(1) : nullptr;
        if (!pHausGrund)
            return "no ground plan";
        const int nSeiten = plan == kKreis ? n : 4;
        if (pHausGrund->GetAnzahlHausseiten() != nSeiten)
            return "sides: " + std::to_string(pHausGrund->GetAnzahlHausseiten());
        CRefObjectArray<CWand> innenwaende;
        const int nInnen = plan == kKreis ? 0 : n;
        if (pDachgrund->GetInnenwaende(innenwaende) != nInnen)
            return "inner walls: " + std::to_string(innenwaende.GetSize());
        if (!GetEinzelDach(pHausGrund) || IstDachVeraltet())
            return "no roof";
        return {};
    }

private:
    void Melde(const std::string& text) { m_Umgebung.Melde(text); }

    CBenchHost& m_Host;
    CBenchUmgebung m_Umgebung;
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    CGesamtBerechnung* m_pBerechnung = nullptr;
};

EPlan Plan(const benchmark::State& state)
{
    return state.range(1) == 0 ? kKreis : kInnenwandKette;
}

void Kennzahlen(benchmark::State& state)
{
    state.counters["n"] = static_cast<double>(state.range(0));
    state.counters["time_per_n"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GrosserGrundrissImport(benchmark::State& state)
{
    const EPlan plan = Plan(state);
    const int n = static_cast<int>(state.range(0));
    const std::string messdatei = Messdatei(plan, n);
    CGrosserPlan projekt;
    std::string strFehler;
    for (auto _ : state)
    {
        projekt.Importieren(messdatei);
        state.PauseTiming();
        strFehler = projekt.Fehler(plan, n);
        projekt.Schliessen();
        state.ResumeTiming();
        if (!strFehler.empty())
            break;
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    Kennzahlen(state);
}

void BM_GrosserGrundrissOeffnen(benchmark::State& state)
{
    const EPlan plan = Plan(state);
    const int n = static_cast<int>(state.range(0));
    const std::string strPfad =
        Host().Path(("Gross-" + std::to_string(state.range(1)) + "-" + std::to_string(n) + ".tam").c_str());
    CGrosserPlan projekt;
    std::string strFehler;
    try
    {
        projekt.Importieren(Messdatei(plan, n));
        projekt.Speichern(strPfad);
    }
    catch (CException* e)
    {
        e->Delete();
        strFehler = "the project could not be saved";
    }
    projekt.Schliessen();
    for (auto _ : state)
    {
        if (!strFehler.empty())
            break;
        projekt.Oeffnen(strPfad);
        state.PauseTiming();
        strFehler = projekt.Fehler(plan, n);
        state.ResumeTiming();
        projekt.Schliessen();
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    Kennzahlen(state);
}

// A computed round building of n corners saved by the store, as the open and save benchmarks
// and their references read and write it; empty when it could not be saved.
std::string Rundbau(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string strPfad = Host().Path(("Rundbau-" + std::to_string(n) + ".tam").c_str());
    CGrosserPlan projekt;
    projekt.Importieren(Messdatei(kKreis, n));
    std::string strFehler = projekt.Fehler(kKreis, n);
    if (strFehler.empty())
        projekt.Speichern(strPfad);
    projekt.Schliessen();
    if (!strFehler.empty())
    {
        state.SkipWithError(strFehler.c_str());
        return {};
    }
    return strPfad;
}

// The bytes of the file per second, and the process's peak so far: a benchmark run alone gives its own.
void Durchsatz(benchmark::State& state, const std::string& strPfad)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(strPfad)));
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}

// The store's load of the computed house: the objects read, without the start-up after loading.
// A profile recording only the load takes it alone (ProfilAbschnitt.h).
void BM_RundbauLaden(benchmark::State& state)
{
    const std::string strPfad = Rundbau(state);
    if (strPfad.empty())
        return;
    CGrosserPlan projekt;
    std::string strFehler;
    for (auto _ : state)
    {
        {
            const CProfilAbschnitt profiliert;
            projekt.Laden(strPfad);
        }
        state.PauseTiming();
        strFehler = projekt.Fehler(kKreis, static_cast<int>(state.range(0)));
        projekt.Schliessen();
        state.ResumeTiming();
        if (!strFehler.empty())
            return state.SkipWithError(strFehler.c_str());
    }
    Durchsatz(state, strPfad);
}

// The reference of the load: the same file's bytes read from the page cache.
void BM_RundbauDateiLesen(benchmark::State& state)
{
    const std::string strPfad = Rundbau(state);
    if (strPfad.empty())
        return;
    std::vector<char> puffer(4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateiLesen(strPfad, puffer));
    Durchsatz(state, strPfad);
}

// The store's save of the computed house, as the document saves it.
void BM_RundbauSpeichern(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string strPfad = Host().Path(("Rundbau-Speichern-" + std::to_string(n) + ".tam").c_str());
    CGrosserPlan projekt;
    projekt.Importieren(Messdatei(kKreis, n));
    if (const std::string strFehler = projekt.Fehler(kKreis, n); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    for (auto _ : state)
        projekt.Speichern(strPfad);
    Durchsatz(state, strPfad);
}

// The reference of the save: the same file's bytes written and synced to the disk.
void BM_RundbauDateiSchreiben(benchmark::State& state)
{
    const std::string strPfad = Rundbau(state);
    if (strPfad.empty())
        return;
    const std::vector<char> bytes = DateiBytes(strPfad);
    const std::string strZiel = Host().Path("Rundbau-Kopie.tam");
    for (auto _ : state)
        if (!DateiSchreiben(strZiel, bytes))
            return state.SkipWithError("the copy could not be written");
    Durchsatz(state, strPfad);
}

// The check that a change of the import's or the computation's algorithms keeps every result:
// with TAM_PLAN_ABBILD naming a folder, the imported plan's store dump and its saved project go
// there (PLAN-N.dump, PLAN-N.tam), to be compared with those of the program before the change.
// Run it alone (--benchmark_filter=Abbild): the serial numbers of a process count on from one
// import to the next, so a dump after other imports differs in them.
void BM_GrosserGrundrissAbbild(benchmark::State& state)
{
    const char* pszOrdner = std::getenv("TAM_PLAN_ABBILD");
    if (!pszOrdner)
        return state.SkipWithError("TAM_PLAN_ABBILD names no folder");
    const EPlan plan = Plan(state);
    const int n = static_cast<int>(state.range(0));
    const std::string strStamm =
        std::string(pszOrdner) + "/" + (plan == kKreis ? "kreis-" : "kette-") + std::to_string(n);
    CGrosserPlan projekt;
    for (auto _ : state)
    {
        projekt.Importieren(Messdatei(plan, n));
        if (const std::string strFehler = projekt.Fehler(plan, n); !strFehler.empty())
            return state.SkipWithError(strFehler.c_str());
        std::ofstream abbild(strStamm + ".dump");
        for (const std::string& zeile : DumpStore(*GetDataBase()))
            abbild << zeile << '\n';
        projekt.Speichern(strStamm + ".tam");
        projekt.Schliessen();
    }
}

// Corners (0) and chained inner walls (1), each import or open at least once.
BENCHMARK(BM_GrosserGrundrissImport)
    ->ArgNames({"n", "chain"})
    ->ArgsProduct({{250, 1000, 4000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_GrosserGrundrissOeffnen)
    ->ArgNames({"n", "chain"})
    ->ArgsProduct({{250, 1000, 4000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// A computed house of 64 to 1,024 sides, loaded and saved, each beside its plain read or write. By
// the wall clock: the store's walk runs on a worker thread, whose time the benchmark's thread does
// not count.
#define RUNDBAUTEN Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_RundbauLaden)->RUNDBAUTEN;
BENCHMARK(BM_RundbauDateiLesen)->RUNDBAUTEN;
BENCHMARK(BM_RundbauSpeichern)->RUNDBAUTEN;
BENCHMARK(BM_RundbauDateiSchreiben)->RUNDBAUTEN;
BENCHMARK(BM_GrosserGrundrissAbbild)
    ->ArgNames({"n", "chain"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace
