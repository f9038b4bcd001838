// Runs a window test again on an X server of its own with Openbox.
#include "platform/ui/tests/WindowManagerDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{
// Set in the run on the display with the window manager.
constexpr char kUnderWindowManager[] = "TAM_TEST_UNDER_WINDOW_MANAGER";

// Tries the program in each folder of PATH. With "/bin:/usr/bin" (13 characters) the first entry
// ends at 4 and the next starts at 5; there find meets no colon, min cuts its npos down to 13, and
// the start of 14 ends the loop.
bool OnPath(const std::string& program)
{
    const char* pPath = std::getenv("PATH");
    std::string path = pPath ? pPath : "";
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t end = std::min(path.find(':', start), path.size());
        if (access((path.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Answers the child's process id, or -1 when it could not be started. argv is taken by value
// because the spawn call wants writable characters. The child inherits this process's open
// descriptors, which the server's start relies on.
pid_t Spawn(std::vector<std::string> argv, const std::vector<std::string>& extraEnvironment)
{
    // The additions come first: a variable is read from its first entry.
    std::vector<std::string> environment = extraEnvironment;
    for (char** p = environ; *p; ++p)
        environment.emplace_back(*p);
    // These arrays point into the strings above, so neither list of strings may change from here
    // until the spawn call has returned. Both arrays end with a null pointer, as the call demands.
    std::vector<char*> args, envp;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// Asks the process to end and waits for it, so that no zombie stays behind. The check matters:
// kill with -1 would signal every process the user may signal, and with 0 this program's own
// group.
void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// An X server of its own with Openbox on it, ended with the object.
class DisplayWithWindowManager
{
public:
    // Starts the server, learns its display number, then starts the manager on it. Each failure
    // leaves the name empty, and the destructor still ends whatever was started.
    DisplayWithWindowManager()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // The server picks a free display number itself and writes it to the inherited end of the
        // pipe once it is ready, so programs running side by side do not compete for a number.
        m_xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp"},
                       {});
        // With this process's copy of the writing end closed, the read below gets the end of the
        // pipe when the server dies or never started, instead of blocking for good.
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = read(fds[0], number, sizeof(number) - 1);
        close(fds[0]);
        if (m_xvfb < 0 || n <= 0)
            return;
        // Cuts the line end off: "99" with its newline is read as 3 bytes, 2 of them are kept, and
        // the name becomes ":99".
        m_name = ":" + std::string(number, static_cast<std::size_t>(n - (number[n - 1] == '\n')));
        m_wm = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + m_name});
        if (m_wm < 0 || !WaitForTheManager())
            m_name.clear();
    }
    ~DisplayWithWindowManager()
    {
        // The manager is a client of the server, so it is ended first.
        End(m_wm);
        End(m_xvfb);
    }
    DisplayWithWindowManager(const DisplayWithWindowManager&) = delete;
    DisplayWithWindowManager& operator=(const DisplayWithWindowManager&) = delete;

    // Empty when the server or the manager did not start.
    const std::string& Name() const { return m_name; }

private:
    // The manager has taken the screen once it names its check window on the root.
    bool WaitForTheManager() const
    {
        Display* pDisplay = XOpenDisplay(m_name.c_str());
        if (!pDisplay)
            return false;
        const Atom check = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
        bool bTaken = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!bTaken && std::chrono::steady_clock::now() < end)
        {
            Atom type = None;
            int format = 0;
            unsigned long nItems = 0, nAfter = 0;
            unsigned char* pData = nullptr;
            // A property that is not there yet is no error: the call succeeds with no items, and
            // the loop asks again after 50 ms until the 30 seconds are over.
            XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &nItems, &nAfter, &pData);
            bTaken = nItems == 1;
            if (pData)
                XFree(pData);
            if (!bTaken)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        XCloseDisplay(pDisplay);
        return bTaken;
    }

    // -1 stands for a process that was not started; End passes over it.
    pid_t m_xvfb = -1;
    pid_t m_wm = -1;
    std::string m_name;
};

// Runs this test program's test of that name on the display; answers its exit status.
int RunOn(const std::string& display, const std::string& test)
{
    // The variable makes RunsOnItsOwnDisplay true in the child, so the child runs the test's body
    // instead of starting yet another display.
    const pid_t pid = Spawn({"/proc/self/exe", "--gtest_filter=" + test},
                            {"DISPLAY=" + display, std::string(kUnderWindowManager) + "=1"});
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    // A child killed by a signal has no exit status; it gets -1, so that a crash fails the
    // caller's comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool RunsOnItsOwnDisplay()
{
    return std::getenv(kUnderWindowManager) != nullptr;
}

void RunTheTestOnItsOwnDisplay()
{
    if (!OnPath("Xvfb") || !OnPath("openbox"))
        GTEST_SKIP() << "Xvfb and Openbox are needed";
    // Lives to the end of the function, so server and manager are ended only after the child's run
    // has been waited for.
    const DisplayWithWindowManager display;
    ASSERT_FALSE(display.Name().empty()) << "no display with a window manager";
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_EQ(RunOn(display.Name(), std::string(pTest->test_suite_name()) + "." + pTest->name()), 0)
        << "the run on its own display failed (its output is above)";
}
