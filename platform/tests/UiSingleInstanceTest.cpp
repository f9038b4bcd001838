// The single-instance test: a second process finds the first one's window by its class and asks it
// to come back to the front.
#include "UiTestSupport.h"

#include "platform/ui/Wnd.h"

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs this test program a second time as a child, which plays the first instance while the parent
// plays the second. An environment variable tells the child its role and the window class to use.
// Two pipes keep the processes in step: the child prints a marker once its window exists, and the
// parent closes the child's input when it has finished asking. The last test needs no child and
// checks the class lookup within one process.
extern char** environ;

namespace
{
constexpr const char* kClassVariable = "TAM_UI_INSTANCE_CLASS";
constexpr const char* kReady = "first-instance-ready";

using UiSingleInstance = UiTest;

// Starts this test program as the first instance; its standard output comes through *pFd, and it
// keeps answering until *pDoneFd, its standard input, is closed.
pid_t StartFirstInstance(const std::string& className, int* pFd, int* pDoneFd)
{
    int fds[2];
    int doneFds[2];
    if (pipe(fds) != 0)
        return -1;
    if (pipe(doneFds) != 0)
    {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the write end of one pipe as its output and the read end of the other as its
    // input.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, doneFds[0], STDIN_FILENO);
    // If the child kept this write end, it would hold its own input open and InputEnded would
    // never see the end.
    posix_spawn_file_actions_addclose(&actions, doneFds[1]);
    std::string filter = "--gtest_filter=UiSingleInstance.ActsAsFirstInstance";
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p)
        env.emplace_back(*p);
    // The variable goes into a copy of the environment, so the parent's own stays unset and the
    // parent is not taken for the child.
    env.push_back(std::string(kClassVariable) + "=" + className);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, WaitForLine reads an end of file as soon as
    // a failing child exits, instead of waiting for the timeout.
    close(fds[1]);
    close(doneFds[0]);
    *pFd = fds[0];
    *pDoneFd = doneFds[1];
    return pid;
}

// Whether the standard input has ended.
bool InputEnded()
{
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    char c;
    // The zero timeout lets PumpUntil call this repeatedly without blocking. A closed pipe makes
    // poll report an event and read return 0; an open, silent one makes poll return 0.
    return poll(&pfd, 1, 0) > 0 && read(STDIN_FILENO, &c, 1) <= 0;
}

// Reads the child's output until the marker line appears; false on end or timeout.
bool WaitForLine(int fd, const std::string& marker, int timeoutMs)
{
    // Output is collected because the marker may be split between two reads and the test
    // framework's own lines come before it. The timeout applies to each wait, not to the whole
    // search.
    std::string buffer;
    char chunk[256];
    while (buffer.find(marker) == std::string::npos)
    {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0)
            return false;
        const ssize_t n = read(fd, chunk, sizeof(chunk));
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}
} // namespace

// Run by SecondProcessFindsTheFirstAndRestoresIt in a process of its own.
TEST_F(UiSingleInstance, ActsAsFirstInstance)
{
    // In an ordinary run the variable is unset and this test is skipped.
    const char* className = std::getenv(kClassVariable);
    if (!className)
        GTEST_SKIP() << "the first instance of SecondProcessFindsTheFirstAndRestoresIt";
    WNDCLASS wc{CS_DBLCLKS, className, nullptr, nullptr};
    ASSERT_TRUE(AfxRegisterClass(&wc));
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(className, "first", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_FALSE(wnd.IsWindowVisible());
    std::printf("%s\n", kReady);
    // Output to a pipe is buffered in full, so without the flush the marker would stay in the
    // child while the parent waits.
    std::fflush(stdout);
    // The second process shows the hidden window again, then asks more until it is done.
    EXPECT_TRUE(PumpUntil([&] { return wnd.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(PumpUntil(InputEnded));
}

TEST_F(UiSingleInstance, SecondProcessFindsTheFirstAndRestoresIt)
{
    // Keeps a child from starting a child of its own.
    if (std::getenv(kClassVariable))
        GTEST_SKIP();
    // The process id keeps test runs going on at the same time from finding each other's windows.
    const std::string className = "UiTestClass" + std::to_string(getpid());
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), nullptr) << "nobody shows it yet";

    int fd = -1;
    int doneFd = -1;
    const pid_t pid = StartFirstInstance(className, &fd, &doneFd);
    ASSERT_GT(pid, 0);
    const bool bReady = WaitForLine(fd, kReady, 20000);
    CWnd* pFirst = bReady ? CWnd::FindWindow(className.c_str(), nullptr) : nullptr;
    EXPECT_NE(pFirst, nullptr);
    if (pFirst)
    {
        EXPECT_FALSE(pFirst->IsIconic());
        EXPECT_TRUE(pFirst->ShowWindow(SW_RESTORE));
        EXPECT_TRUE(pFirst->SetForegroundWindow());
        EXPECT_EQ(pFirst->GetLastActivePopup(), pFirst);
        EXPECT_FALSE(pFirst->DestroyWindow()) << "another process's window is not ours to destroy";
    }
    // Must come before waitpid: the child pumps messages until its input ends.
    close(doneFd);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Closed only after the child has ended, since it still prints its test results, and writing
    // to a pipe without a reader would kill it by a signal.
    close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the first instance saw its window restored";
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), nullptr) << "gone with its process";
}

TEST_F(UiSingleInstance, WindowOfThisProcessIsFoundByItsRegisteredClass)
{
    const std::string className = "UiLocalClass" + std::to_string(getpid());
    CWnd unregistered;
    ASSERT_TRUE(unregistered.Create(className.c_str(), "local", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50),
                                    nullptr, 0));
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), nullptr)
        << "only registered classes are published";
    unregistered.DestroyWindow();

    WNDCLASS wc{CS_DBLCLKS, className.c_str(), nullptr, nullptr};
    ASSERT_TRUE(AfxRegisterClass(&wc));
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(className.c_str(), "local", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), &wnd);
    // A title, when given, must match as well as the class.
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), "other title"), nullptr);
    wnd.DestroyWindow();
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), nullptr);
}
