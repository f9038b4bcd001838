// The scoped guard of installable services: whatever order the guards end in, the service in
// force is always the newest one whose guard is still alive, and the plain one after the last.
#include "core/ScopedInstall.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace
{
struct Service
{
    static Service* Install(Service* pService) { return std::exchange(s_pInstalled, pService); }
    static inline Service* s_pInstalled = nullptr;
};
using Guard = CScopedInstall<Service>;
} // namespace

TEST(ScopedInstall, NestedGuardsRestoreWhatWasBefore)
{
    Service a, b;
    {
        const Guard outer(&a);
        EXPECT_EQ(Service::s_pInstalled, &a);
        {
            const Guard inner(&b);
            EXPECT_EQ(Service::s_pInstalled, &b);
        }
        EXPECT_EQ(Service::s_pInstalled, &a);
    }
    EXPECT_EQ(Service::s_pInstalled, nullptr);
}

TEST(ScopedInstall, GuardsEndingOutOfOrderNeverBringBackAServiceThatIsGone)
{
    // The guards of a, b and c end in every order; after each end the service in force is the
    // newest one still guarded.
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders)
    {
        Service services[3];
        std::optional<Guard> guards[3];
        for (int i = 0; i < 3; ++i)
            guards[i].emplace(&services[i]);
        bool alive[3] = {true, true, true};
        for (int k = 0; k < 3; ++k)
        {
            guards[order[k]].reset();
            alive[order[k]] = false;
            Service* pExpected = nullptr;
            for (int i = 0; i < 3; ++i)
                if (alive[i])
                    pExpected = &services[i];
            EXPECT_EQ(Service::s_pInstalled, pExpected)
                << "order " << order[0] << order[1] << order[2] << " after " << k + 1 << " ended";
        }
    }
}

TEST(ScopedInstall, ReplacingKeepsWhatComesBack)
{
    Service before, first, second, later;
    const Guard outer(&before);
    {
        Guard guard(&first);
        guard.Replace(&second);
        EXPECT_EQ(Service::s_pInstalled, &second);
        {
            const Guard inner(&later);
            // Replaced under a later guard: in force once that guard ends.
            guard.Replace(&first);
            EXPECT_EQ(Service::s_pInstalled, &later);
        }
        EXPECT_EQ(Service::s_pInstalled, &first);
    }
    EXPECT_EQ(Service::s_pInstalled, &before);
}

TEST(ScopedInstall, AServiceInstalledBeneathTheGuardsComesBackWhenTheyAllEnd)
{
    Service program, test, inner;
    // Guards in force, ending in either order: the program's service waits beneath them.
    for (const bool bInnerEndsFirst : {true, false})
    {
        std::optional<Guard> outerGuard(&test);
        std::optional<Guard> innerGuard(&inner);
        Guard::InstallBeneath(&program);
        EXPECT_EQ(Service::s_pInstalled, &inner) << bInnerEndsFirst;
        (bInnerEndsFirst ? innerGuard : outerGuard).reset();
        EXPECT_EQ(Service::s_pInstalled, bInnerEndsFirst ? &test : &inner) << bInnerEndsFirst;
        (bInnerEndsFirst ? outerGuard : innerGuard).reset();
        EXPECT_EQ(Service::s_pInstalled, &program) << bInnerEndsFirst;
        Service::Install(nullptr);
    }
    // No guard in force: it is installed at once.
    Guard::InstallBeneath(&program);
    EXPECT_EQ(Service::s_pInstalled, &program);
    Service::Install(nullptr);
}
