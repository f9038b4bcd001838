// A member handed on by a posted message: its handle gives it back once, and never a member that
// went from the project or died before the message was handled.
#include "model/members/HolzHandle.h"
#include "model/members/Holz.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

namespace holz_handle_test
{
class HolzHandleTest : public ProjektSpeicherTest
{
};

TEST_F(HolzHandleTest, AHandleGivesItsLiveMemberOnce)
{
    CRefPointer<CHolz> pHolz(new CHolz);
    pHolz->AddToDataBase(FALSE);
    const LPARAM nHandle = HolzHandle::Vergib(pHolz);
    EXPECT_NE(nHandle, 0);
    EXPECT_NE(HolzHandle::Vergib(pHolz), nHandle) << "every message its own handle";
    EXPECT_EQ(HolzHandle::Einloesen(nHandle), pHolz);
    EXPECT_EQ(HolzHandle::Einloesen(nHandle), nullptr) << "redeemed";
    EXPECT_EQ(HolzHandle::Vergib(nullptr), 0);
    EXPECT_EQ(HolzHandle::Einloesen(0), nullptr);
    EXPECT_EQ(HolzHandle::Einloesen(reinterpret_cast<LPARAM>(static_cast<CHolz*>(pHolz))), nullptr)
        << "no address is a handle";
}

TEST_F(HolzHandleTest, AMemberDeletedBeforeTheMessageIsHandledIsNotFound)
{
    CRefPointer<CHolz> pEntfernt(new CHolz);
    pEntfernt->AddToDataBase(FALSE);
    const LPARAM nEntfernt = HolzHandle::Vergib(pEntfernt);
    pEntfernt->RemoveFromDataBase();
    EXPECT_EQ(HolzHandle::Einloesen(nEntfernt), nullptr) << "out of the project, though alive";

    CRefPointer<CHolz> pTot(new CHolz);
    const LPARAM nTot = HolzHandle::Vergib(pTot);
    pTot = nullptr;
    EXPECT_EQ(HolzHandle::Einloesen(nTot), nullptr);
}
} // namespace holz_handle_test
