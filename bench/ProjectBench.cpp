// Saving and opening a project of member bodies, with about 100,000 and 1,000,000 stored and
// shared objects, beside writing (with the file synced to the disk, as a save does) and reading the
// same bytes without the object model (from the page cache, and from the storage with the file's
// cached pages dropped first), as the reference for speed. Each benchmark reports the file's
// size, its objects, the rate and the peak memory it needed beyond what was in use when it started;
// a load also reports its page faults, each the first write into memory the process had not used.
// The loads run first and open files that a child process made, so that the first run of each
// size counts what a load needs in a process that has held no larger project; a load reports that
// peak for every run of its size. A load in a new process each time shows what opening a project
// costs a program just started, whose memory is all taken from the system for the first time.
// A save of a project that also holds older objects which only the store still holds shows what
// dropping those costs.
// Emptying the store of a loaded project, as opening another project does first, shows what the
// objects' deaths cost; the load before each is not timed.
#include "BenchSpeicher.h"
#include "DateiReferenz.h"
#include "core/RefPointer.h"
#include "core/store/DataBase.h"
#include "core/store/StoreHost.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/TMultiPlane.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// The resident memory now and at its peak, in bytes; Reset makes the peak the present.
struct Speicher
{
    static long Kilobytes(const char* pszField)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(pszField, 0) == 0)
                return std::atol(line.c_str() + std::string(pszField).size());
        return 0;
    }
    // Freed memory goes back to the system first, so that the peak counts what is needed anew.
    static void Reset()
    {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    static double Jetzt() { return 1024.0 * static_cast<double>(Kilobytes("VmRSS:")); }
    static double Spitze() { return 1024.0 * static_cast<double>(Kilobytes("VmHWM:")); }
    // The page faults of the process so far that the system served without reading a file: the
    // first writes into memory it had not used yet.
    static long Seitenfehler()
    {
        rusage nutzung{};
        ::getrusage(RUSAGE_SELF, &nutzung);
        return nutzung.ru_minflt;
    }
};

// An empty project under the document's name.
CDataBase& LeeresProjekt()
{
    CDataBase& store = *GetDataBase();
    store.Clear();
    ReleaseDeferred();
    store.Load(nullptr);
    return store;
}

// Runs the work in a child process and hands back what it answers, a value of plain bytes; false
// where no child could run or it gave no answer, as when the work raised. The work's memory stays the
// child's, so that this process never holds what the work allocated.
template <class T, class F> bool ImKindprozess(F&& arbeit, T& ergebnis)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return false;
    const pid_t kind = ::fork();
    if (kind == 0)
    {
        ::close(rohr[0]);
        try
        {
            const T wert = arbeit();
            ::_exit(::write(rohr[1], &wert, sizeof wert) == static_cast<ssize_t>(sizeof wert) ? 0 : 1);
        }
        catch (...)
        {
            // The child says why on its error output and gives no answer, which the parent reports as
            // the benchmark's error; it must never go on into the benchmarks.
            std::fputs("the benchmark's child process failed: its work raised an exception\n", stderr);
            ::_exit(1);
        }
    }
    ::close(rohr[1]);
    const bool bGelesen =
        kind > 0 && ::read(rohr[0], &ergebnis, sizeof ergebnis) == static_cast<ssize_t>(sizeof ergebnis);
    ::close(rohr[0]);
    int nStatus = 0;
    if (kind > 0)
        ::waitpid(kind, &nStatus, 0);
    return bGelesen;
}

// Rafter-like bodies in places of their own, each kept by the store.
void ProjektBauen(int nKoerper)
{
    LeeresProjekt();
    for (int i = 0; i < nKoerper; ++i)
    {
        CRefPointer<CMultiPlane> k(new CSimplePlaneMultiPlane);
        const CPunkt ursprung(0.625 * (i % 40), 4.0 * (i / 40), 0.1 * (i % 7));
        const CAffineAbbildung lage(CPunkt(0, 0, 1), 0.01 * (i % 13), &ursprung);
        k->CreateQuader(3.0 + 0.001 * (i % 3000), 0.08, 0.2, &lage);
        k->AddToDataBase(FALSE);
    }
}

// Counts the objects a read creates.
class CZaehler : public CArchiveLoadListener
{
public:
    void OnObjectCreated(CObject*) override { ++m_nObjekte; }
    long m_nObjekte = 0;
};

// The objects of the project file, counted by reading it into a store of its own, in a child
// process, so that this process's memory stays as the benchmarks left it; counted once per file.
long ObjekteDerDatei(const std::string& strPfad)
{
    static std::map<std::string, long> s_gezaehlt;
    if (const auto gezaehlt = s_gezaehlt.find(strPfad); gezaehlt != s_gezaehlt.end())
        return gezaehlt->second;
    const auto zaehlen = [&strPfad]
    {
        CFile file(strPfad.c_str(), CFile::modeRead);
        file.Seek(256, CFile::begin);
        CZaehler zaehler;
        CDataBase leser;
        CArchive ar(&file, CArchive::load);
        ar.SetLoadListener(&zaehler);
        leser.Serialize(ar);
        ar.Close();
        return zaehler.m_nObjekte;
    };
    long nObjekte = 0;
    if (!ImKindprozess(zaehlen, nObjekte))
        return 0;
    s_gezaehlt[strPfad] = nObjekte;
    return nObjekte;
}

long Dateigroesse(const std::string& strPfad)
{
    std::ifstream datei(strPfad, std::ios::binary | std::ios::ate);
    return static_cast<long>(datei.tellg());
}

// Bodies of 46 objects each (body, set, faces, curves, planes, edges and corners).
int KoerperFuer(long nObjekte)
{
    return static_cast<int>(nObjekte / 46);
}

// The project of the benchmark's size, saved once to the file; the path of the file.
std::string GespeichertesProjekt(benchmark::State& state, const std::string& strPfad)
{
    ProjektBauen(KoerperFuer(state.range(0)));
    GetDataBase()->Save(strPfad.c_str());
    return strPfad;
}

// A file of the project of the benchmark's size, built and saved by a child process, so that this
// process never held the project: the peak of a load then counts what the load needs, not less
// where it reuses memory that building the project left free. Made once per size, which the loads
// and the references share.
std::string ProjektDatei(benchmark::State& state)
{
    const std::string strPfad = Host().Path(("Laden-" + std::to_string(state.range(0)) + ".tam").c_str());
    static std::set<std::int64_t> s_gemacht;
    if (s_gemacht.count(state.range(0)))
        return strPfad;
    const auto speichern = [&state, &strPfad]
    {
        GespeichertesProjekt(state, strPfad);
        return true;
    };
    bool bGespeichert = false;
    if (!ImKindprozess(speichern, bGespeichert))
        state.SkipWithError("the project could not be made");
    else
        s_gemacht.insert(state.range(0));
    return strPfad;
}

void Kennzahlen(benchmark::State& state, const std::string& strPfad, double dSpitze)
{
    const double dBytes = static_cast<double>(Dateigroesse(strPfad));
    state.counters["objects"] = static_cast<double>(ObjekteDerDatei(strPfad));
    state.counters["file_MB"] = dBytes / 1e6;
    state.counters["peak_MB"] = dSpitze / 1e6;
    state.counters["rate"] = benchmark::Counter(dBytes * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate, benchmark::Counter::kIs1000);
}

void ProjektSpeichern(benchmark::State& state)
{
    // A file of its own per size: the objects are counted once per file.
    const std::string strPfad = GespeichertesProjekt(
        state, Host().Path(("Projekt-" + std::to_string(state.range(0)) + ".tam").c_str()));
    CDataBase& store = *GetDataBase();
    Speicher::Reset();
    const double dVorher = Speicher::Jetzt();
    for (auto _ : state)
        store.Save(strPfad.c_str());
    const double dSpitze = Speicher::Spitze() - dVorher;
    Kennzahlen(state, strPfad, dSpitze);
    store.Clear();
}

void ProjektLaden(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    CDataBase& store = *GetDataBase();
    Speicher::Reset();
    const double dVorher = Speicher::Jetzt();
    // The largest peak of any run of this size in the process, which is its first: the benchmark
    // may run a size more than once, and later runs reuse what the first one left free.
    static std::map<std::int64_t, double> s_spitzen;
    double& dSpitze = s_spitzen[state.range(0)];
    long nSeitenfehler = 0;
    for (auto _ : state)
    {
        const long nVorher = Speicher::Seitenfehler();
        if (!store.Load(strPfad.c_str()))
            state.SkipWithError("the project did not load");
        nSeitenfehler += Speicher::Seitenfehler() - nVorher;
        state.PauseTiming();
        dSpitze = std::max(dSpitze, Speicher::Spitze() - dVorher);
        store.Clear();
        state.ResumeTiming();
    }
    Kennzahlen(state, strPfad, dSpitze);
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(nSeitenfehler), benchmark::Counter::kAvgIterations);
}

// The project opened by a process that has held no project before, as the program just started
// opens it: each iteration's child loads the file once and reports how long that took, with the
// page faults of the memory it takes from the system for the first time and its peak memory beyond
// what it started with. Registered first, so that no other benchmark has loaded a project in the
// process the children are forked from.
void ProjektLadenImNeuenProzess(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    struct Ergebnis
    {
        double dSekunden = -1.0;
        double dSpitze = 0.0;
        long nSeitenfehler = 0;
    };
    const auto laden = [&strPfad]
    {
        Ergebnis ergebnis;
        Speicher::Reset();
        const double dVorher = Speicher::Jetzt();
        const long nVorher = Speicher::Seitenfehler();
        const auto beginn = std::chrono::steady_clock::now();
        if (GetDataBase()->Load(strPfad.c_str()))
            ergebnis.dSekunden =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        ergebnis.nSeitenfehler = Speicher::Seitenfehler() - nVorher;
        ergebnis.dSpitze = Speicher::Spitze() - dVorher;
        return ergebnis;
    };
    long nSeitenfehler = 0;
    double dSpitze = 0.0;
    for (auto _ : state)
    {
        Ergebnis ergebnis;
        if (!ImKindprozess(laden, ergebnis) || ergebnis.dSekunden < 0.0)
        {
            state.SkipWithError("the project did not load in the child");
            break;
        }
        state.SetIterationTime(ergebnis.dSekunden);
        nSeitenfehler += ergebnis.nSeitenfehler;
        dSpitze = std::max(dSpitze, ergebnis.dSpitze);
    }
    Kennzahlen(state, strPfad, dSpitze);
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(nSeitenfehler), benchmark::Counter::kAvgIterations);
}

// The store emptied of a loaded project; each iteration loads it first, untimed.
void ProjektLeeren(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    CDataBase& store = *GetDataBase();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!store.Load(strPfad.c_str()))
            state.SkipWithError("the project did not load");
        state.ResumeTiming();
        store.Clear();
    }
    state.counters["objects"] = static_cast<double>(ObjekteDerDatei(strPfad));
}

// The file's bytes written to a new file and synced to the disk, without the object model.
void ReferenzSchreiben(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    const std::vector<char> bytes = DateiBytes(strPfad);
    const std::string strZiel = Host().Path("Kopie.tam");
    for (auto _ : state)
        if (!DateiSchreiben(strZiel, bytes))
        {
            state.SkipWithError("the copy could not be written");
            break;
        }
    Kennzahlen(state, strPfad, 0.0);
}

// Drops the file's pages from the page cache, after syncing them so that none stays dirty; false
// when the system refused.
bool SeitenVerwerfen(const std::string& strPfad)
{
    const int fd = ::open(strPfad.c_str(), O_RDONLY);
    const bool bVerworfen =
        fd >= 0 && ::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    if (fd >= 0)
        ::close(fd);
    return bVerworfen;
}

// The file's bytes read from the page cache without the object model.
void ReferenzLesen(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    std::vector<char> puffer(4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateiLesen(strPfad, puffer));
    Kennzahlen(state, strPfad, 0.0);
}

// The file's bytes read from the storage without the object model, as a load after the file's
// pages left the cache reads them: before each read the pages are dropped, untimed. Each run also
// times a cached read of its own, untimed, and reports how much slower the storage read was
// (cached_x), so that a drop the system ignored shows.
void ReferenzLesenVomDatentraeger(benchmark::State& state)
{
    const std::string strPfad = ProjektDatei(state);
    std::vector<char> puffer(4096);
    double dVomDatentraeger = 0.0;
    double dAusDemCache = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!SeitenVerwerfen(strPfad))
            state.SkipWithError("the file's pages could not be dropped");
        state.ResumeTiming();
        const auto beginn = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DateiLesen(strPfad, puffer));
        const auto mitte = std::chrono::steady_clock::now();
        state.PauseTiming();
        benchmark::DoNotOptimize(DateiLesen(strPfad, puffer));
        dAusDemCache += std::chrono::duration<double>(std::chrono::steady_clock::now() - mitte).count();
        dVomDatentraeger += std::chrono::duration<double>(mitte - beginn).count();
        state.ResumeTiming();
    }
    Kennzahlen(state, strPfad, 0.0);
    state.counters["cached_x"] = dAusDemCache > 0.0 ? dVomDatentraeger / dAusDemCache : 0.0;
}

// A save that first drops 4,000 older model edges which only the store holds, beside 100,000 kept
// ones; each iteration starts from the full project, which is not timed.
void SpeichernMitAltlasten(benchmark::State& state)
{
    const std::string strPfad = Host().Path("Altlasten.tam");
    const int nAltlasten = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        CDataBase& store = LeeresProjekt();
        for (int i = 0; i < nAltlasten + 100000; ++i)
        {
            const CPunkt a(0.5 * (i % 200), 0.5 * (i / 200), 0.0);
            (new CObjKante(a, a + CPunkt(0.25, 0.0, 0.0)))->AddToDataBase(i < nAltlasten);
        }
        state.ResumeTiming();
        store.Save(strPfad.c_str());
    }
    GetDataBase()->Clear();
}

#define PROJEKTE Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(ProjektLadenImNeuenProzess)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(ProjektLaden)->PROJEKTE;
BENCHMARK(ProjektLeeren)->PROJEKTE;
BENCHMARK(ReferenzLesen)->PROJEKTE;
BENCHMARK(ReferenzLesenVomDatentraeger)->PROJEKTE;
BENCHMARK(ProjektSpeichern)->PROJEKTE;
BENCHMARK(ReferenzSchreiben)->PROJEKTE;
BENCHMARK(SpeichernMitAltlasten)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
