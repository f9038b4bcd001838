/*
 * Checks that strings are measured by their stored length and that variants do not share string
 * memory.
 */
#include "platform/base/Variant.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Variant, StringsKeepEveryByteIncludingZeros)
{
    // A length found by searching for the terminator would be 1 here, not 3.
    const char bytes[] = {'a', '\0', '\xE4'};
    BSTR s = SysAllocStringByteLen(bytes, 3);
    EXPECT_EQ(SysStringByteLen(s), 3u);
    EXPECT_EQ(std::memcmp(s, bytes, 3), 0);
    EXPECT_EQ(s[3], '\0');
    SysFreeString(s);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
}

TEST(Variant, CopiesOwnTheirStringAndClearingEmpties)
{
    COleVariant original(CString("Pfette"));
    COleVariant copy(original);
    ASSERT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, original.bstrVal);
    EXPECT_STREQ(copy.bstrVal, "Pfette");

    // Giving the copy another type must leave the original's string intact.
    copy = COleVariant(LONG{4});
    EXPECT_EQ(copy.vt, VT_I4);
    EXPECT_STREQ(original.bstrVal, "Pfette");

    original.Clear();
    EXPECT_EQ(original.vt, VT_EMPTY);
}
