// The invariants' check: a broken one stops the program with what broke and where, in the builds
// that check them (core/Assertion.h).
#include "core/Assertion.h"
#include "core/store/SetIter.h"

#include <gtest/gtest.h>

#include <csignal>

namespace assertion_test
{
#if TAM_ASSERTIONS
TEST(Assertion, ABrokenInvariantStopsWithItsMessageConditionAndPlace)
{
    const int nEcken = 2;
    EXPECT_EXIT(TAM_ASSERT(nEcken >= 3, "a ring has three corners at least"),
                ::testing::KilledBySignal(SIGABRT),
                "Invariant broken: a ring has three corners at least\n"
                "  condition: nEcken >= 3\n"
                "  at core/tests/AssertionTest.cpp:[0-9]+\n");
}

// The store's iterators walk a set, as their constructor states.
TEST(Assertion, AnIteratorWithoutASetStopsTheProgram)
{
    EXPECT_DEATH(CHashSetIter iter(nullptr), "Invariant broken: an iterator walks a set");
}
#endif
} // namespace assertion_test
