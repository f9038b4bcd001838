// Window tests over the object model's store: skipped without a display, like every window test.
#pragma once

#include "core/tests/StoreFixture.h"
#include "platform/ui/tests/UiTestSupport.h"

class UiStoreTest : public StoreTest
{
protected:
    struct Toolkit : UiTest
    {
        using UiTest::ToolkitStarted;
    };
    void SetUp() override
    {
        if (!Toolkit::ToolkitStarted())
            GTEST_SKIP() << "no display";
        StoreTest::SetUp();
    }
};
