// Memory exhaustion is one object, a std::bad_alloc, whether new or the framework itself ran out.
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <new>

TEST(MemoryException, EveryRunOutOfMemoryIsAStdBadAllocWithTheFrameworksText)
{
    const std::new_handler handler = std::get_new_handler();
    ASSERT_NE(handler, nullptr) << "failing new goes through the framework";
    for (const auto& raise : {handler, +[] { AfxThrowMemoryException(); }})
    {
        try
        {
            raise();
            FAIL() << "nothing raised";
        }
        catch (const std::bad_alloc& e)
        {
            const auto* pMemory = dynamic_cast<const CMemoryException*>(&e);
            ASSERT_NE(pMemory, nullptr);
            char text[64];
            EXPECT_TRUE(pMemory->GetErrorMessage(text, sizeof text));
            EXPECT_STREQ(text, "Nicht genügend Arbeitsspeicher.");
        }
    }
}
