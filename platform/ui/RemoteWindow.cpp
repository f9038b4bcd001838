#include "platform/ui/RemoteWindow.h"

#include "platform/ui/Wnd.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr int kPollIntervalMs = 100;
// The whole of one request, from connecting to the reply, for either side: a process that does not
// answer within it counts as not there, and one that does not finish its request is dropped.
constexpr int kRequestTimeoutMs = 1000;
constexpr std::size_t kMaxRequest = 64;
// Connections waiting for the rest of their request; more are closed at once.
constexpr std::size_t kMaxPending = 8;

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

std::set<std::string>& RegisteredClasses()
{
    static std::set<std::string> classes;
    return classes;
}

// The user's private runtime folder; a shared temporary folder only through a folder of our own.
std::string RuntimeFolder()
{
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        return xdg;
    CString dirName;
    dirName.Format("/tmp/tamrol-%u", static_cast<unsigned>(getuid()));
    const std::string dir = dirName.str();
    mkdir(dir.c_str(), 0700);
    struct stat st
    {
    };
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return {};
    return dir;
}

// Class names become file names: anything but letters, digits, '-', '_' and '.' is replaced.
std::string FileStem(LPCTSTR lpszClassName)
{
    std::string stem = "wndclass-";
    for (const char* p = lpszClassName; *p; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        stem +=
            (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' || c == '.' ? static_cast<char>(c) : '_';
    }
    return stem;
}

bool MakeAddress(const std::string& path, sockaddr_un& addr)
{
    if (path.size() >= sizeof(addr.sun_path))
        return false;
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits for the descriptor to become ready before the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd pfd{fd, events, 0};
    return poll(&pfd, 1, MillisecondsLeft(deadline)) > 0 && (pfd.revents & events);
}

// Connects without blocking: a process whose queue of connections is full is tried again until the
// deadline.
bool ConnectBefore(int fd, const sockaddr_un& addr, Clock::time_point deadline)
{
    for (;;)
    {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0)
            return true;
        if (errno == EINPROGRESS)
            return WaitFor(fd, POLLOUT, deadline);
        if (errno != EAGAIN || MillisecondsLeft(deadline) == 0)
            return false;
        poll(nullptr, 0, std::min(20, MillisecondsLeft(deadline)));
    }
}

// Reads one line before the deadline; empty on timeout, error or end.
std::string ReadLineBefore(int fd, Clock::time_point deadline)
{
    std::string line;
    char chunk[kMaxRequest];
    while (line.size() < kMaxRequest && WaitFor(fd, POLLIN, deadline))
    {
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return {};
        line.append(chunk, static_cast<std::size_t>(n));
        if (const std::size_t end = line.find('\n'); end != std::string::npos)
            return line.substr(0, end);
    }
    return {};
}

// Sends without waiting; a reply is a few bytes, which a socket always takes at once.
void SendReply(int fd, const char* pszReply)
{
    send(fd, pszReply, std::strlen(pszReply), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Whether another process of this user holds the class's lock.
bool LockHeldElsewhere(const std::string& lockPath)
{
    const int fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bHeld = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return bHeld;
}
} // namespace

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    if (!lpWndClass || !lpWndClass->lpszClassName || !*lpWndClass->lpszClassName)
        return FALSE;
    RegisteredClasses().insert(lpWndClass->lpszClassName);
    TamRegisterClassCursor(lpWndClass->lpszClassName, lpWndClass->hCursor);
    return TRUE;
}

// A connection whose request has not arrived whole yet.
struct RemoteWindow::Pending
{
    int fd;
    std::string request;
    Clock::time_point deadline;
};

class RemoteWindow::Poller : public wxTimer
{
public:
    explicit Poller(RemoteWindow* pOwner) : m_pOwner(pOwner) {}
    void Notify() override { m_pOwner->Serve(); }

private:
    RemoteWindow* m_pOwner;
};

RemoteWindow::RemoteWindow(CString className, CWnd* pWnd) : m_className(std::move(className)), m_pWnd(pWnd) {}

RemoteWindow::~RemoteWindow()
{
    m_poller.reset();
    for (const Pending& pending : m_pending)
        close(pending.fd);
    if (m_listenFd >= 0)
    {
        const std::string sockPath = RuntimeFolder() + "/" + FileStem(m_className) + ".sock";
        close(m_listenFd);
        unlink(sockPath.c_str());
    }
    if (m_lockFd >= 0)
        close(m_lockFd);
}

std::unique_ptr<RemoteWindow> RemoteWindow::Publish(LPCTSTR lpszClassName, CWnd* pWnd)
{
    if (!RegisteredClasses().count(lpszClassName))
        return nullptr;
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return nullptr;
    const std::string stem = folder + "/" + FileStem(lpszClassName);
    std::unique_ptr<RemoteWindow> entry(new RemoteWindow(lpszClassName, pWnd));
    entry->m_lockFd = open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (entry->m_lockFd < 0 || flock(entry->m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    sockaddr_un addr{};
    const std::string sockPath = stem + ".sock";
    if (!MakeAddress(sockPath, addr))
        return entry;
    // A socket file left by a process that ended without cleaning up is ours to replace.
    unlink(sockPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return entry;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 4) != 0)
    {
        close(fd);
        return entry;
    }
    entry->m_listenFd = fd;
    entry->m_poller = std::make_unique<Poller>(entry.get());
    entry->m_poller->Start(kPollIntervalMs);
    return entry;
}

std::unique_ptr<RemoteWindow> RemoteWindow::Find(LPCTSTR lpszClassName)
{
    const std::string folder = RuntimeFolder();
    if (folder.empty() || !LockHeldElsewhere(folder + "/" + FileStem(lpszClassName) + ".lock"))
        return nullptr;
    std::unique_ptr<RemoteWindow> proxy(new RemoteWindow(lpszClassName, nullptr));
    if (proxy->Request("ping") != "ok")
        return nullptr;
    return proxy;
}

CString RemoteWindow::Request(LPCTSTR lpszRequest) const
{
    sockaddr_un addr{};
    if (!MakeAddress(RuntimeFolder() + "/" + FileStem(m_className) + ".sock", addr))
        return {};
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kRequestTimeoutMs);
    std::string reply;
    if (ConnectBefore(fd, addr, deadline))
    {
        const std::string line = CString(lpszRequest).str() + '\n';
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size()))
            reply = ReadLineBefore(fd, deadline);
    }
    close(fd);
    return CString(reply);
}

void RemoteWindow::Serve()
{
    // Requests are read as far as they have come, never waited for: a process that sends slowly,
    // or not at all, cannot hold up the user-interface thread.
    for (;;)
    {
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            break;
        // Only processes of the same user may move our window.
        ucred cred{};
        socklen_t len = sizeof(cred);
        if (m_pending.size() >= kMaxPending || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 ||
            cred.uid != getuid())
        {
            close(fd);
            continue;
        }
        m_pending.push_back({fd, {}, Clock::now() + std::chrono::milliseconds(kRequestTimeoutMs)});
    }
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        char chunk[kMaxRequest];
        const ssize_t n = recv(it->fd, chunk, sizeof chunk, 0);
        const bool bOpen = n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        if (n > 0)
            it->request.append(chunk, static_cast<std::size_t>(n));
        const std::size_t end = it->request.find('\n');
        if (end != std::string::npos)
            SendReply(it->fd, Answer(it->request.substr(0, end)));
        else if (bOpen && it->request.size() < kMaxRequest && Clock::now() < it->deadline)
        {
            ++it;
            continue;
        }
        close(it->fd);
        it = m_pending.erase(it);
    }
}

const char* RemoteWindow::Answer(const std::string& request)
{
    if (request == "ping")
        return "ok\n";
    if (request == "iconic")
        return m_pWnd->IsIconic() ? "1\n" : "0\n";
    if (request.rfind("show ", 0) == 0)
    {
        m_pWnd->ShowWindow(std::atoi(request.c_str() + 5));
        return "1\n";
    }
    if (request == "raise")
    {
        m_pWnd->SetForegroundWindow();
        // The window's open dialogs stay above it.
        for (wxWindow* pTop : wxTopLevelWindows)
            if (pTop->IsShown() && dynamic_cast<wxDialog*>(pTop))
                pTop->Raise();
        return "1\n";
    }
    return "0\n";
}

BOOL RemoteWindow::Raise()
{
    return Request("raise") == "1";
}

BOOL RemoteWindow::Show(int nCmdShow)
{
    CString request;
    request.Format("show %d", nCmdShow);
    return Request(request) == "1";
}

BOOL RemoteWindow::IsIconic()
{
    return Request("iconic") == "1";
}
