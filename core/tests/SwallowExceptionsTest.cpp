// Failures dropped on purpose: the caller learns that the operation did not run to its end, a
// framework exception is freed, and only under /CATCH is the place shown.
#include "core/SwallowExceptions.h"

#include "core/ProgramExceptions.h"
#include "platform/tests/RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
class CCountedException : public CNullPointerException
{
public:
    ~CCountedException() override { ++s_nFreed; }
    static inline int s_nFreed = 0;
};

class SwallowExceptionsTest : public ::testing::Test
{
protected:
    void TearDown() override { SetCatchMode(FALSE); }
    static std::vector<std::string>& Shown() { return RecordedMessageBoxes::Texts(); }

    RecordedMessageBoxes m_boxes;
};
} // namespace

TEST_F(SwallowExceptionsTest, TheCallerLearnsWhetherTheOperationRanToItsEnd)
{
    const struct
    {
        const char* name;
        void (*operation)();
        bool bFertig;
        int nFreed;
    } faelle[] = {
        {"nothing raised", [] {}, true, 0},
        {"framework exception", [] { throw new CCountedException; }, false, 1},
        {"standard exception", [] { throw std::runtime_error("kaputt"); }, false, 0},
        {"memory", [] { AfxThrowMemoryException(); }, false, 0},
    };
    for (const auto& fall : faelle)
    {
        CCountedException::s_nFreed = 0;
        EXPECT_EQ(SwallowExceptions(fall.operation, "Fehler in Test"), fall.bFertig) << fall.name;
        EXPECT_EQ(CCountedException::s_nFreed, fall.nFreed) << fall.name;
    }
    EXPECT_TRUE(Shown().empty()) << "without /CATCH nothing is shown";
}

TEST_F(SwallowExceptionsTest, UnderCatchModeTheDroppedFailureIsShownWithItsPlace)
{
    SetCatchMode(TRUE);
    CCountedException::s_nFreed = 0;
    try
    {
        throw new CCountedException;
    }
    catch (...)
    {
        DropCaughtException("Exception in CTest::Schritt");
    }
    EXPECT_EQ(CCountedException::s_nFreed, 1);
    EXPECT_FALSE(SwallowExceptions([] { ThrowNullPointer(); }));
    ReportCaughtFailure("Fehler in CTest::Ende");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Exception in CTest::Schritt", "Fehler in CTest::Ende"}))
        << "a drop without a text shows nothing";
    // Outside a handler there is nothing to free; only the text is shown.
    DropCaughtException("Fehler in CTest::Ohne");
    EXPECT_EQ(Shown().back(), "Fehler in CTest::Ohne");
}
