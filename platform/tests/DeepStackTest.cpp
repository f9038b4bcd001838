// Work on the deep stack: it nests deeper than the caller's stack holds, and to the caller it is as
// if it had run itself: what it throws, what it makes of the thread's parts that follow it, and
// what it hands back to the calling thread.
#include "platform/base/DeepStack.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace deep_stack_test
{
thread_local int t_nPart = 0;
const CThreadPartThatFollows s_partFollows([]() noexcept -> void* { return &t_nPart; }, sizeof t_nPart);

// Nests n frames of 2 KB each and answers n.
int Nest(int n)
{
    volatile char frame[2048];
    frame[0] = static_cast<char>(n);
    return n == 0 ? frame[0] : 1 + Nest(n - 1);
}

TEST(DeepStack, WorkNestsDeeperThanTheCallersStackHolds)
{
    // 40 MB of frames: five times an ordinary thread's stack.
    constexpr int nFrames = 20000;
    int nNested = 0;
    bool bOnWorker = false;
    DeepStack::Run(
        [&]
        {
            bOnWorker = DeepStack::IsWorker() && DeepStack::StackFloor() != 0;
            nNested = Nest(nFrames);
        });
    EXPECT_TRUE(bOnWorker);
    EXPECT_EQ(nNested, nFrames);
    EXPECT_FALSE(DeepStack::IsWorker());
    EXPECT_EQ(DeepStack::StackFloor(), 0u);
}

TEST(DeepStack, WhatTheWorkThrowsReachesTheCaller)
{
    EXPECT_THROW(DeepStack::Run([] { throw std::runtime_error("work"); }), std::runtime_error);
    try
    {
        DeepStack::Run([] { AfxThrowArchiveException(CArchiveException::badIndex); });
        FAIL() << "nothing thrown";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::badIndex);
        e->Delete();
    }
    // A call handed to the caller throws into the work, which may pass it on.
    EXPECT_THROW(DeepStack::Run([] { DeepStack::OnCallingThread([] { throw std::logic_error("call"); }); }),
                 std::logic_error);
}

TEST(DeepStack, TheThreadsPartsFollowTheWorkAndWhatItHandsBack)
{
    const std::thread::id caller = std::this_thread::get_id();
    t_nPart = 5;
    int nSeenByWork = 0;
    int nSeenByCall = 0;
    std::thread::id ranCall;
    DeepStack::Run(
        [&]
        {
            nSeenByWork = t_nPart;
            t_nPart = 9;
            DeepStack::OnCallingThread(
                [&]
                {
                    ranCall = std::this_thread::get_id();
                    nSeenByCall = t_nPart;
                    t_nPart = 11;
                });
            EXPECT_NE(std::this_thread::get_id(), caller);
            EXPECT_EQ(t_nPart, 11);
            t_nPart = 12;
        });
    EXPECT_EQ(nSeenByWork, 5);
    EXPECT_EQ(ranCall, caller);
    EXPECT_EQ(nSeenByCall, 9);
    EXPECT_EQ(t_nPart, 12);
    t_nPart = 0;
}

TEST(DeepStack, WorkOnAWorkerRunsInPlace)
{
    std::thread::id outer;
    std::thread::id inner;
    DeepStack::Run(
        [&]
        {
            outer = std::this_thread::get_id();
            DeepStack::Run([&] { inner = std::this_thread::get_id(); });
        });
    EXPECT_EQ(inner, outer);
    EXPECT_NE(outer, std::this_thread::get_id());
}
} // namespace deep_stack_test
