// A failure that reaches the top of the message loop uncaught is told to the user with its text and
// freed, whatever was thrown.
#include "platform/base/Exceptions.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A framework exception that counts how often it is freed.
class CCountedException : public CFileException
{
public:
    CCountedException() : CFileException(CFileException::fileNotFound, -1, "Haus.tam") {}
    ~CCountedException() override { ++s_nFreed; }
    static inline int s_nFreed = 0;
};
} // namespace

TEST(UncaughtException, IsToldWithItsTextAndFreed)
{
    const RecordedMessageBoxes boxes;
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
        boxes.Texts().clear();
        try
        {
            fall.raise();
        }
        catch (...)
        {
            AfxReportUncaughtException();
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{fall.text});
    }
    EXPECT_EQ(CCountedException::s_nFreed, 1);
}
