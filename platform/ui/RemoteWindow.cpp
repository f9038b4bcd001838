#include "platform/ui/RemoteWindow.h"

#include "platform/ui/Wnd.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <cctype>
#include <cerrno>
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
constexpr int kReplyTimeoutMs = 2000;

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

// Reads one line within the time limit; empty on timeout, error or end.
std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    char c = 0;
    while (line.size() < 64)
    {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0)
            return {};
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
    return {};
}

void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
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
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0)
    {
        CString line(lpszRequest);
        line += '\n';
        WriteAll(fd, line.str());
        reply = ReadLine(fd, kReplyTimeoutMs);
    }
    close(fd);
    return CString(reply);
}

void RemoteWindow::Serve()
{
    for (;;)
    {
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Only processes of the same user may move our window.
        ucred cred{};
        socklen_t len = sizeof(cred);
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid())
        {
            const std::string request = ReadLine(fd, kReplyTimeoutMs);
            const char* reply = "0\n";
            if (request == "ping")
                reply = "ok\n";
            else if (request == "iconic")
                reply = m_pWnd->IsIconic() ? "1\n" : "0\n";
            else if (request.rfind("show ", 0) == 0)
            {
                m_pWnd->ShowWindow(std::atoi(request.c_str() + 5));
                reply = "1\n";
            }
            else if (request == "raise")
            {
                m_pWnd->SetForegroundWindow();
                // The window's open dialogs stay above it.
                for (wxWindow* pTop : wxTopLevelWindows)
                    if (pTop->IsShown() && dynamic_cast<wxDialog*>(pTop))
                        pTop->Raise();
                reply = "1\n";
            }
            WriteAll(fd, reply);
        }
        close(fd);
    }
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
