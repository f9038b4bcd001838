#include "platform/base/PointerIndex.h"

#include <gtest/gtest.h>

#include <vector>

// Addresses in a row, as the objects of a store lie, and far apart, filed past many growths of the
// table: each keeps its number and an address never filed has none.
TEST(CPointerIndexTest, EveryFiledAddressKeepsItsNumberThroughGrowth)
{
    std::vector<long long> dicht(20000);
    std::vector<char> weit(2000 * 4096);
    std::vector<const void*> adressen;
    for (std::size_t i = 0; i < dicht.size(); ++i)
        adressen.push_back(&dicht[i]);
    for (std::size_t i = 0; i < weit.size(); i += 4096)
        adressen.push_back(&weit[i]);

    CPointerIndex index;
    EXPECT_EQ(index.Find(adressen.front()), nullptr);
    for (std::size_t i = 0; i < adressen.size(); ++i)
        index.Insert(adressen[i], static_cast<DWORD>(i + 1));
    EXPECT_EQ(index.GetCount(), adressen.size());
    for (std::size_t i = 0; i < adressen.size(); ++i)
    {
        const DWORD* pNummer = index.Find(adressen[i]);
        ASSERT_NE(pNummer, nullptr) << i;
        EXPECT_EQ(*pNummer, i + 1);
    }
    EXPECT_FALSE(index.Contains(&weit[1]));
    EXPECT_FALSE(index.Contains(&dicht.back() + 1));
}
