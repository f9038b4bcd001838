/*
 * Times how long a program takes to map its first top-level window, seen from a separate X client.
 * The constructor opens the display and subscribes to the root window's child events. Starte then
 * clears the queue, takes the start time, forks and executes the program, and waits for a map
 * event or the deadline. In both cases it kills the child and collects its resource usage, so no
 * measured program outlives its measurement.
 */
#include "platform/ui/bench/FensterStartUhr.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

struct CFensterStartUhr::CAnzeige
{
    Display* pDisplay = XOpenDisplay(nullptr);
    ~CAnzeige()
    {
        if (pDisplay)
            XCloseDisplay(pDisplay);
    }
};

CFensterStartUhr::CFensterStartUhr() : m_pAnzeige(std::make_unique<CAnzeige>())
{
    if (Display* d = m_pAnzeige->pDisplay)
    {
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        // The round trip makes sure the server has the subscription before a program can be
        // started.
        XSync(d, False);
    }
}

CFensterStartUhr::~CFensterStartUhr() = default;

bool CFensterStartUhr::IsBereit() const
{
    return m_pAnzeige->pDisplay != nullptr;
}

namespace
{
using Uhr = std::chrono::steady_clock;

pid_t StarteProzess(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung)
{
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        for (const std::string& u : umgebung)
            putenv(const_cast<char*>(u.c_str()));
        execv(argv[0], argv.data());
        // If execv fails, the child leaves without running the parent's exit handlers or flushing
        // its copied buffers.
        _exit(127);
    }
    return pid;
}

// Whether a top-level window was mapped before the deadline; other events are passed over.
bool WarteAufFenster(Display* d, Uhr::time_point frist)
{
    const int fd = ConnectionNumber(d);
    for (;;)
    {
        // Xlib may already have read events off the socket, and poll would not report those, so
        // the queue is emptied before each wait.
        while (XPending(d) > 0)
        {
            XEvent ereignis;
            XNextEvent(d, &ereignis);
            if (ereignis.type == MapNotify && ereignis.xmap.event == DefaultRootWindow(d))
                return true;
        }
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now());
        // The remainder is cut to whole milliseconds: 0.6 ms left counts as 0 and ends the wait.
        if (rest.count() <= 0)
            return false;
        pollfd warten{fd, POLLIN, 0};
        poll(&warten, 1, static_cast<int>(rest.count()));
    }
}
} // namespace

CFensterStartUhr::Messung CFensterStartUhr::Starte(const std::vector<std::string>& argumente,
                                                   const std::vector<std::string>& umgebung,
                                                   double dHoechstensSekunden)
{
    Messung messung;
    Display* d = m_pAnzeige->pDisplay;
    if (!d || argumente.empty())
        return messung;
    // Windows of an earlier start that arrive late must not end this one's wait.
    XSync(d, True);
    const Uhr::time_point start = Uhr::now();
    const pid_t pid = StarteProzess(argumente, umgebung);
    if (pid < 0)
        return messung;
    const auto frist =
        start + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(dHoechstensSekunden));
    if (WarteAufFenster(d, frist))
        messung.dSekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    kill(pid, SIGKILL);
    int nStatus = 0;
    // Reaps the killed child and fills in its usage.
    wait4(pid, &nStatus, 0, &messung.nutzung);
    return messung;
}
