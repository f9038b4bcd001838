// The end of a test program that drives the model. The model makes its single computation on first
// use, and the main program deletes it at its exit; a test program does the same once its tests
// are over, so that what the computation holds does not outlive the check that every shared object
// died.
#include "model/computation/object/GesamtBerechnung.h"

#include <gtest/gtest.h>

namespace
{
class CBerechnungsEnde : public ::testing::Environment
{
    void TearDown() override { LoescheGesamtBerechnung(); }
};

[[maybe_unused]] ::testing::Environment* const g_pBerechnungsEnde =
    ::testing::AddGlobalTestEnvironment(new CBerechnungsEnde);
} // namespace
