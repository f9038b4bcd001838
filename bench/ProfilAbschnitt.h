// The part of a benchmark that a profile records, so that a benchmark whose untimed set-up and
// clean-up outweigh its timed work can be profiled: with TAM_PERF_CTL naming the control FIFO of
// `perf record -D -1 --control fifo:CTL[,ACK]` (its events off at the start), only what runs while
// a CProfilAbschnitt lives is recorded. TAM_PERF_ACK names the acknowledgement FIFO: each switch
// then waits for perf. Without TAM_PERF_CTL nothing happens.
//
//   mkfifo /tmp/ctl /tmp/ack
//   TAM_PERF_CTL=/tmp/ctl TAM_PERF_ACK=/tmp/ack perf record -D -1 --control fifo:/tmp/ctl,/tmp/ack ...
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

class CProfilAbschnitt
{
public:
    CProfilAbschnitt() { Schalte("enable\n"); }
    ~CProfilAbschnitt() { Schalte("disable\n"); }
    CProfilAbschnitt(const CProfilAbschnitt&) = delete;
    CProfilAbschnitt& operator=(const CProfilAbschnitt&) = delete;

private:
    struct CFifos
    {
        int nSteuerung = Oeffne("TAM_PERF_CTL", O_WRONLY);
        int nQuittung = nSteuerung < 0 ? -1 : Oeffne("TAM_PERF_ACK", O_RDONLY);
    };
    static int Oeffne(const char* pszVariable, int nModus)
    {
        const char* pszPfad = std::getenv(pszVariable);
        return pszPfad ? ::open(pszPfad, nModus) : -1;
    }
    template <std::size_t n> static void Schalte(const char (&befehl)[n])
    {
        static const CFifos s_fifos;
        const auto nLaenge = static_cast<ssize_t>(n - 1);
        if (s_fifos.nSteuerung < 0 || ::write(s_fifos.nSteuerung, befehl, n - 1) != nLaenge ||
            s_fifos.nQuittung < 0)
            return;
        // Waits for perf's answer; what it says adds nothing.
        char quittung[8];
        const ssize_t nGelesen = ::read(s_fifos.nQuittung, quittung, sizeof quittung);
        static_cast<void>(nGelesen);
    }
};
