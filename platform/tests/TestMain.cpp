// The main of every test program. CTest runs each program as one process with GoogleTest's brief
// output, which names no test until one fails; a test that ends the process by a signal is named
// here before the signal takes its usual course (the sanitizers' own handlers included).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace
{
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[std::size(kFatalSignals)];
// The line to write, made when the test starts: a signal handler may not format.
char g_line[512];
std::size_t g_lineLength = 0;

void OnFatalSignal(int signal)
{
    if (g_lineLength > 0)
    {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, g_line, g_lineLength);
    }
    // The previous handler takes the signal: a fault repeats when the handler returns, and abort
    // raises its signal again.
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal)
            sigaction(signal, &g_previous[i], nullptr);
}

class CrashNamer : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        const int n = std::snprintf(g_line, sizeof(g_line), "[ CRASHED  ] %s.%s\n", test.test_suite_name(),
                                    test.name());
        g_lineLength = n > 0 ? std::min(static_cast<std::size_t>(n), sizeof(g_line) - 1) : 0;
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_lineLength = 0; }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CrashNamer);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    {
        struct sigaction action = {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kFatalSignals[i], &action, &g_previous[i]);
    }
    return RUN_ALL_TESTS();
}
