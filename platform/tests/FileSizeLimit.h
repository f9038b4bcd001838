// Caps the size any file of the process may grow to while it lives, so that a write runs out of
// room after it started, as on a full disk. The signal such a write raises is ignored meanwhile:
// the write fails with an error instead of ending the process.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t nBytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        rlimit limit{};
        m_bSet = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        limit = m_old;
        limit.rlim_cur = nBytes;
        m_bSet = m_bSet && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_bSet)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the cap holds: a test that relies on it asserts this first.
    bool IsSet() const { return m_bSet; }

private:
    void (*m_oldHandler)(int);
    rlimit m_old{};
    bool m_bSet = false;
};
