// The single-instance test: a second process finds the first one's window by its class and asks it
// to come back to the front.
#include "platform/ui/tests/UiTestSupport.h"

#include "platform/ui/Wnd.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, doneFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, doneFds[1]);
    std::string filter = "--gtest_filter=UiSingleInstance.ActsAsFirstInstance";
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p)
        env.emplace_back(*p);
    env.push_back(std::string(kClassVariable) + "=" + className);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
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
    return poll(&pfd, 1, 0) > 0 && read(STDIN_FILENO, &c, 1) <= 0;
}

// Reads the child's output until the marker line appears; false on end or timeout.
bool WaitForLine(int fd, const std::string& marker, int timeoutMs)
{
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
    const char* className = std::getenv(kClassVariable);
    if (!className)
        GTEST_SKIP() << "the first instance of SecondProcessFindsTheFirstAndRestoresIt";
    WNDCLASS wc{CS_DBLCLKS, className, nullptr, nullptr};
    ASSERT_TRUE(AfxRegisterClass(&wc));
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(className, "first", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_FALSE(wnd.IsWindowVisible());
    std::printf("%s\n", kReady);
    std::fflush(stdout);
    // The second process shows the hidden window again, then asks more until it is done.
    EXPECT_TRUE(PumpUntil([&] { return wnd.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(PumpUntil(InputEnded));
}

TEST_F(UiSingleInstance, SecondProcessFindsTheFirstAndRestoresIt)
{
    if (std::getenv(kClassVariable))
        GTEST_SKIP();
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
    close(doneFd);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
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
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), "other title"), nullptr);
    wnd.DestroyWindow();
    EXPECT_EQ(CWnd::FindWindow(className.c_str(), nullptr), nullptr);
}

namespace
{
// The socket and lock file through which a window of the class is published, as the layer names
// them in the user's runtime folder.
std::string PublishedStem(const std::string& className)
{
    const char* pszRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder =
        pszRuntime && *pszRuntime ? std::string(pszRuntime) : "/tmp/tamrol-" + std::to_string(getuid());
    return folder + "/wndclass-" + className;
}

int ConnectTo(const std::string& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}
} // namespace

// A first instance that holds its lock but takes no more connections (its queue is full) is no
// reason to wait: the second start finds nothing within its time limit and goes on by itself.
TEST_F(UiSingleInstance, AFirstInstanceThatDoesNotAnswerHoldsNothingUp)
{
    const std::string className = "UiSilentClass" + std::to_string(getpid());
    const std::string stem = PublishedStem(className);
    const int lock = open((stem + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", (stem + ".sock").c_str());
    unlink(addr.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    std::vector<int> queued;
    for (int fd; queued.size() < 64 && (fd = ConnectTo(stem + ".sock")) >= 0;)
        queued.push_back(fd);

    auto found = std::async(std::launch::async, [&] { return CWnd::FindWindow(className.c_str(), nullptr); });
    const bool bAnswered = found.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    close(listener); // lets a connection that still waits give up
    EXPECT_TRUE(bAnswered) << "the second start waits for the first one";
    EXPECT_EQ(found.get(), nullptr);
    for (int fd : queued)
        close(fd);
    unlink(addr.sun_path);
    close(lock);
    unlink((stem + ".lock").c_str());
}

// A process of the user that sends its request a byte at a time, or never finishes it, holds up
// neither the window's thread nor the requests of others.
TEST_F(UiSingleInstance, ASlowRequestDoesNotHoldUpTheWindow)
{
    const std::string className = "UiBusyClass" + std::to_string(getpid());
    WNDCLASS wc{CS_DBLCLKS, className.c_str(), nullptr, nullptr};
    ASSERT_TRUE(AfxRegisterClass(&wc));
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(className.c_str(), "busy", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    const std::string socketPath = PublishedStem(className) + ".sock";
    const int slow = ConnectTo(socketPath);
    ASSERT_GE(slow, 0);
    ASSERT_EQ(send(slow, "pi", 2, 0), 2);
    // Another process's whole request is answered while the slow one is unfinished.
    const int other = ConnectTo(socketPath);
    ASSERT_GE(other, 0);
    ASSERT_EQ(send(other, "ping\n", 5, 0), 5);
    char otherReply[8] = {};
    EXPECT_TRUE(PumpUntil([&] { return recv(other, otherReply, sizeof otherReply - 1, 0) > 0; }))
        << "the window's thread waited for the rest of the request";
    EXPECT_STREQ(otherReply, "ok\n");
    close(other);

    ASSERT_EQ(send(slow, "ng\n", 3, 0), 3);
    char reply[8] = {};
    EXPECT_TRUE(PumpUntil([&] { return recv(slow, reply, sizeof reply - 1, 0) > 0; }, 3000));
    EXPECT_STREQ(reply, "ok\n");
    close(slow);
    wnd.DestroyWindow();
}
