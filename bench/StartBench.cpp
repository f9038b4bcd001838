// The start of the main program to its mapped main frame, beside the toolkit's bare frame with a menu
// bar and a status bar started the same way in the same run; each iteration is one start on the
// display that DISPLAY names (Xvfb), timed from outside. The programs start with a settings and
// runtime folder of their own, empty, as on a first start. The counters give each program's own peak memory
// and its processor time per start.
#include "platform/ui/bench/FensterStartUhr.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::filesystem::path ProgrammOrdner()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A settings folder for the started programs, removed at the end of the run.
class CEinstellungsOrdner
{
public:
    CEinstellungsOrdner()
    {
        char szMuster[] = "/tmp/tam-start-bench-XXXXXX";
        if (::mkdtemp(szMuster) == nullptr)
            std::abort();
        m_pfad = szMuster;
    }
    ~CEinstellungsOrdner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(m_pfad, fehler);
    }
    CEinstellungsOrdner(const CEinstellungsOrdner&) = delete;
    CEinstellungsOrdner& operator=(const CEinstellungsOrdner&) = delete;

    std::vector<std::string> Umgebung() const
    {
        // The runtime folder too, where a running instance answers: one of the user's must not take
        // over the start.
        return {"HOME=" + m_pfad.string(), "XDG_CONFIG_HOME=" + (m_pfad / "config").string(),
                "XDG_RUNTIME_DIR=" + m_pfad.string()};
    }

private:
    std::filesystem::path m_pfad;
};

double Millisekunden(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

void Start(benchmark::State& state, const char* pszProgramm)
{
    CFensterStartUhr uhr;
    if (!uhr.IsBereit())
    {
        state.SkipWithError("no display");
        return;
    }
    const CEinstellungsOrdner ordner;
    const std::vector<std::string> argumente = {(ProgrammOrdner() / pszProgramm).string()};
    double dSpitze = 0.0;
    double dProzessor = 0.0;
    for (auto _ : state)
    {
        const CFensterStartUhr::Messung messung = uhr.Starte(argumente, ordner.Umgebung(), 20.0);
        if (messung.dSekunden < 0.0)
        {
            state.SkipWithError("the program showed no window");
            return;
        }
        state.SetIterationTime(messung.dSekunden);
        dSpitze = std::max(dSpitze, static_cast<double>(messung.nutzung.ru_maxrss) / 1024.0);
        dProzessor += Millisekunden(messung.nutzung.ru_utime) + Millisekunden(messung.nutzung.ru_stime);
    }
    state.counters["peak_MB"] = dSpitze;
    state.counters["cpu_ms"] = dProzessor / static_cast<double>(state.iterations());
}

void BM_StartToolkitRahmen(benchmark::State& state)
{
    Start(state, "toolkit_frame_reference");
}
BENCHMARK(BM_StartToolkitRahmen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_StartTamrol(benchmark::State& state)
{
    Start(state, "Tamrol");
}
BENCHMARK(BM_StartTamrol)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
} // namespace
