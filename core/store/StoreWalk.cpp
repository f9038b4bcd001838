/*
 * Puts a forwarding host in place for as long as the walk runs, so that code on the deep stack can
 * go on using the installed CStoreHost. Each call passes to the calling thread and there to the
 * host installed before. Progress values alone are held back: the latest waits here until enough
 * calls and time have passed, or the progress ends.
 */
#include "core/store/StoreWalk.h"

#include "core/store/StoreHost.h"
#include "platform/base/DeepStack.h"

#include <chrono>
#include <type_traits>

namespace
{
// The host for the walk: every call runs on the calling thread through the host in place before,
// the progress only when it has moved on and a while has passed since it was last shown.
class CHostOnCallingThread final : public CStoreHost
{
public:
    explicit CHostOnCallingThread(CStoreHost& host) : m_host(host) {}

    BOOL HasDocument() const override
    {
        return Answer([this] { return m_host.HasDocument(); });
    }
    void SetDocumentModified(BOOL bModified) override
    {
        DeepStack::OnCallingThread([&] { m_host.SetDocumentModified(bModified); });
    }
    void OnProjectPathChanged() override
    {
        DeepStack::OnCallingThread([this] { m_host.OnProjectPathChanged(); });
    }
    CString GetDocumentTitle() const override
    {
        return Answer([this] { return m_host.GetDocumentTitle(); });
    }
    CString GetProjectExtension() const override
    {
        return Answer([this] { return m_host.GetProjectExtension(); });
    }
    CString GetUserDataFolder() const override
    {
        return Answer([this] { return m_host.GetUserDataFolder(); });
    }
    void SetStatusText(UINT nTextId) override
    {
        DeepStack::OnCallingThread([&] { m_host.SetStatusText(nTextId); });
    }
    void StartProgress(double dFrom, double dTo) override
    {
        // A value still waiting from an earlier range must not show up in this one.
        m_bProgressWaits = false;
        m_nextShown = Clock::now() + tShownEvery;
        DeepStack::OnCallingThread([&] { m_host.StartProgress(dFrom, dTo); });
    }
    void SetProgress(double dValue) override
    {
        m_dProgress = dValue;
        m_bProgressWaits = true;
        // A load sets it for every object: the clock is asked only now and then.
        if (++m_nUnclocked < nCallsPerClock)
            return;
        m_nUnclocked = 0;
        // Of 1000 quick calls only the 256th, 512th and 768th get here; the values between are
        // overwritten unseen.
        if (Clock::now() >= m_nextShown)
            ShowProgress();
    }
    void EndProgress() override
    {
        // Without this the last value held back would be lost and the display would end short of
        // it.
        if (m_bProgressWaits)
            ShowProgress();
        DeepStack::OnCallingThread([this] { m_host.EndProgress(); });
    }
    BOOL GetConstructionMode(int& nMode) const override
    {
        return Answer([&] { return m_host.GetConstructionMode(nMode); });
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration tShownEvery = std::chrono::milliseconds(100);
    static constexpr int nCallsPerClock = 256;

    // The answer comes back through a captured local, so its type needs a default value, and
    // OnCallingThread must not return before the call has run.
    template <class F> static std::invoke_result_t<F> Answer(F ask)
    {
        std::invoke_result_t<F> answer{};
        DeepStack::OnCallingThread([&] { answer = ask(); });
        return answer;
    }
    void ShowProgress()
    {
        m_bProgressWaits = false;
        m_nextShown = Clock::now() + tShownEvery;
        DeepStack::OnCallingThread([this] { m_host.SetProgress(m_dProgress); });
    }

    CStoreHost& m_host;
    double m_dProgress = 0;
    bool m_bProgressWaits = false;
    int m_nUnclocked = 0;
    Clock::time_point m_nextShown;
};
} // namespace

void RunStoreWalk(const std::function<void()>& walk)
{
    // Fetched before the install below; afterwards it would be this object itself, forwarding to
    // itself without end. Declared first, it also outlives its installation, even when the walk
    // throws.
    CHostOnCallingThread host(CStoreHost::Get());
    const CScopedInstall<CStoreHost> install(&host);
    DeepStack::Run(walk);
}
