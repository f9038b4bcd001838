// Top-level windows of registered classes seen across processes, for the single-instance test: the
// process that shows such a window holds a lock file and answers a small socket in the user's
// runtime folder, both named after the class; another process finds it there and asks it to come
// to the front or to restore itself.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/Messages.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;

class RemoteWindow
{
public:
    // The window's entry when its class is registered and no other process shows one; else null.
    static std::unique_ptr<RemoteWindow> Publish(LPCTSTR lpszClassName, CWnd* pWnd);
    // A proxy for the window of that class that another process shows; null when there is none.
    static std::unique_ptr<RemoteWindow> Find(LPCTSTR lpszClassName);

    ~RemoteWindow();
    RemoteWindow(const RemoteWindow&) = delete;
    RemoteWindow& operator=(const RemoteWindow&) = delete;

    bool IsProxy() const { return m_pWnd == nullptr; }
    const CString& ClassName() const { return m_className; }

    // Services of a proxy, carried out by the process that owns the window.
    BOOL Raise();
    BOOL Show(int nCmdShow);
    BOOL IsIconic();

private:
    RemoteWindow(CString className, CWnd* pWnd);
    // Asks the window's process; empty when it gives no answer within the time limit.
    CString Request(LPCTSTR lpszRequest) const;
    // Takes the connections that came in and answers the requests that arrived whole.
    void Serve();
    const char* Answer(const std::string& request);
    class Poller;
    struct Pending;

    CString m_className;
    CWnd* m_pWnd;
    int m_lockFd = -1;
    int m_listenFd = -1;
    std::unique_ptr<Poller> m_poller;
    std::vector<Pending> m_pending;
};
