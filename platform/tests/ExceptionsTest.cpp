// The failure forms of the framework: memory exhaustion is one object, a std::bad_alloc, whether
// new or the framework itself ran out; and a failure that reaches the top of the message loop
// uncaught is told to the user with its text and freed, whatever was thrown.
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::vector<std::string>& Shown()
{
    static std::vector<std::string> shown;
    return shown;
}

int RecordMessage(HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
{
    Shown().push_back(lpText);
    return AfxDefaultMessageBoxAnswer(uType);
}

// A framework exception that counts how often it is freed.
class CCountedException : public CFileException
{
public:
    CCountedException() : CFileException(CFileException::fileNotFound, -1, "Haus.tam") {}
    ~CCountedException() override { ++s_nFreed; }
    static inline int s_nFreed = 0;
};
} // namespace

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

TEST(UncaughtException, IsToldWithItsTextAndFreed)
{
    AfxSetMessageBoxHandler(&RecordMessage);
    const struct
    {
        void (*raise)();
        const char* text;
    } faelle[] = {
        {[] { throw new CCountedException; }, "Die Datei wurde nicht gefunden: Haus.tam."},
        {[] { AfxThrowMemoryException(); }, "Nicht genügend Arbeitsspeicher."},
        {[] { throw std::bad_alloc(); }, "Nicht genügend Arbeitsspeicher."},
        {[] { throw std::out_of_range("CArray::GetAt: index out of range"); },
         "Exception in CArray::GetAt: index out of range"},
        {[] { throw 8030; }, "Unbekannter Fehler."},
    };
    for (const auto& fall : faelle)
    {
        Shown().clear();
        try
        {
            fall.raise();
        }
        catch (...)
        {
            AfxReportUncaughtException();
        }
        EXPECT_EQ(Shown(), std::vector<std::string>{fall.text});
    }
    EXPECT_EQ(CCountedException::s_nFreed, 1);
    AfxSetMessageBoxHandler(nullptr);
}
