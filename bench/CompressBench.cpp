// The .Z coder of the compressed project archive on 50 MB of text, of program binaries and of random
// bytes, both ways, beside the classic compress tool run through a pipe (its output read by the
// benchmark and written to a file, as the coder writes its own). The coder's output must be the
// tool's byte for byte; a difference fails the benchmark.
#include "core/compress/Compress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr size_t nGroesse = 50u << 20;

// The folder's name lives in a plain array, which its removal at exit can still read: a handler
// registered while a static string is being made runs after that string is destroyed.
std::string Ordner()
{
    static char s_szOrdner[] = "/tmp/tam-compress-bench-XXXXXX";
    static const bool s_bAngelegt = []
    {
        if (::mkdtemp(s_szOrdner) == nullptr)
            std::abort();
        std::atexit(
            []
            {
                std::error_code fehler;
                std::filesystem::remove_all(s_szOrdner, fehler);
            });
        return true;
    }();
    static_cast<void>(s_bAngelegt);
    return s_szOrdner;
}

void Schreiben(const std::string& strPfad, const std::string& inhalt)
{
    std::ofstream(strPfad, std::ios::binary)
        .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::string Lesen(const std::string& strPfad)
{
    std::ifstream datei(strPfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Lines of words drawn from a vocabulary of a few thousand, with numbers among them, as listings and
// reports have them.
std::string Text()
{
    std::mt19937 zufall(7);
    std::vector<std::string> woerter;
    for (int i = 0; i < 4000; ++i)
    {
        std::string wort;
        for (int n = 2 + static_cast<int>(zufall() % 9); n > 0; --n)
            wort += static_cast<char>('a' + zufall() % 26);
        woerter.push_back(wort);
    }
    std::geometric_distribution<int> haeufigkeit(0.002);
    std::string text;
    text.reserve(nGroesse + 100);
    while (text.size() < nGroesse)
    {
        for (int w = 0; w < 12; ++w)
        {
            text += woerter[static_cast<size_t>(std::min(haeufigkeit(zufall), 3999))];
            text += w % 5 == 4 ? std::to_string(zufall() % 10000) + " " : " ";
        }
        text += "\n";
    }
    text.resize(nGroesse);
    return text;
}

// The shared libraries of the system, in the order of their names, one after the other.
std::string Binaerdateien()
{
    const std::string strOrdner = "/usr/lib/x86_64-linux-gnu";
    std::vector<std::string> namen;
    if (DIR* pOrdner = ::opendir(strOrdner.c_str()))
    {
        while (const dirent* pEintrag = ::readdir(pOrdner))
            if (std::string name = pEintrag->d_name; name.find(".so") != std::string::npos)
                namen.push_back(strOrdner + "/" + name);
        ::closedir(pOrdner);
    }
    std::sort(namen.begin(), namen.end());
    std::string bytes;
    for (const std::string& name : namen)
    {
        struct stat st;
        if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        bytes += Lesen(name);
        if (bytes.size() >= nGroesse)
            break;
    }
    bytes.resize(nGroesse);
    return bytes;
}

std::string Zufall()
{
    std::mt19937_64 zufall(11);
    std::string bytes(nGroesse, '\0');
    for (size_t i = 0; i < nGroesse; i += 8)
    {
        const unsigned long long w = zufall();
        for (size_t k = 0; k < 8; ++k)
            bytes[i + k] = static_cast<char>(w >> (8 * k));
    }
    return bytes;
}

const std::array<const char*, 3> Arten = {"text", "binaries", "random"};

// The source of a kind, made once: the plain file, and its .Z made by the tool.
std::string Quelle(int nArt, bool bKomprimiert)
{
    const std::string strPfad = Ordner() + "/" + Arten[static_cast<size_t>(nArt)];
    struct stat st;
    if (::stat(strPfad.c_str(), &st) != 0)
    {
        Schreiben(strPfad, nArt == 0 ? Text() : nArt == 1 ? Binaerdateien() : Zufall());
        // The tool ends with status 2 when its output is no smaller (random bytes), having written it.
        const std::string strBefehl = "compress -c < '" + strPfad + "' > '" + strPfad + ".Z'";
        const int nStatus = std::system(strBefehl.c_str());
        if (!WIFEXITED(nStatus) || (WEXITSTATUS(nStatus) != 0 && WEXITSTATUS(nStatus) != 2))
            std::abort();
    }
    return bKomprimiert ? strPfad + ".Z" : strPfad;
}

// The tool reads the source and writes into a pipe; what arrives is written to the target.
bool Werkzeug(const std::string& strQuelle, const std::string& strZiel, bool bEntpacken)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, strQuelle.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    char szProgramm[] = "compress", szC[] = "-c", szD[] = "-d";
    char* argumente[] = {szProgramm, szC, bEntpacken ? szD : nullptr, nullptr};
    pid_t pid = 0;
    const bool bGestartet = ::posix_spawnp(&pid, "compress", &aktionen, nullptr, argumente, environ) == 0;
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    bool bGut = bGestartet;
    const int fd = ::open(strZiel.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> puffer(1 << 16);
    for (ssize_t n; bGut && (n = ::read(rohr[0], puffer.data(), puffer.size())) > 0;)
        bGut = ::write(fd, puffer.data(), static_cast<size_t>(n)) == n;
    ::close(fd);
    ::close(rohr[0]);
    int nStatus = 0;
    if (bGestartet)
        ::waitpid(pid, &nStatus, 0);
    return bGut && WIFEXITED(nStatus) && (WEXITSTATUS(nStatus) == 0 || (!bEntpacken && WEXITSTATUS(nStatus) == 2));
}

// The rate is counted in plain bytes, either way.
void Ergebnis(benchmark::State& state, int nArt)
{
    state.SetLabel(Arten[static_cast<size_t>(nArt)]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(nGroesse));
}

void Coder(benchmark::State& state, bool bEntpacken)
{
    const int nArt = static_cast<int>(state.range(0));
    const std::string strQuelle = Quelle(nArt, bEntpacken);
    const std::string strZiel = Ordner() + "/coder.out";
    for (auto _ : state)
        if (CCompress(strQuelle.c_str(), strZiel.c_str(), bEntpacken).GetStatus() != CCompress::statusOk)
            state.SkipWithError("the coder failed");
    if (Lesen(strZiel) != Lesen(bEntpacken ? Quelle(nArt, false) : Quelle(nArt, true)))
        state.SkipWithError("the coder's output differs from the tool's");
    Ergebnis(state, nArt);
}

void Referenz(benchmark::State& state, bool bEntpacken)
{
    const int nArt = static_cast<int>(state.range(0));
    const std::string strQuelle = Quelle(nArt, bEntpacken);
    const std::string strZiel = Ordner() + "/tool.out";
    for (auto _ : state)
        if (!Werkzeug(strQuelle, strZiel, bEntpacken))
            state.SkipWithError("the tool failed");
    Ergebnis(state, nArt);
}

void Komprimieren(benchmark::State& state)
{
    Coder(state, false);
}
void ReferenzKomprimieren(benchmark::State& state)
{
    Referenz(state, false);
}
void Entpacken(benchmark::State& state)
{
    Coder(state, true);
}
void ReferenzEntpacken(benchmark::State& state)
{
    Referenz(state, true);
}

#define ARTEN DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(Komprimieren)->ARTEN;
BENCHMARK(ReferenzKomprimieren)->ARTEN;
BENCHMARK(Entpacken)->ARTEN;
BENCHMARK(ReferenzEntpacken)->ARTEN;
} // namespace
