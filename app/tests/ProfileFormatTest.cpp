/*
 * Checks that two comma-separated integers scan into two values.
 */
#include "app/settings/ProfileFormat.h"

#include <gtest/gtest.h>

TEST(ProfileFormat, Placeholder)
{
    EXPECT_EQ(ScanProfileValues("1,2", "%d,%d").size(), 2u);
}
