// Memory exhaustion is one object, a std::bad_alloc, whether new or the framework itself ran out; a
// file's and an archive's failure say why.
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// A file's and an archive's failure name their reason and, when known, the file; a cause the
// framework does not know reads as the generic one.
TEST(FileAndArchiveException, TheMessageNamesTheReasonAndTheFile)
{
    const struct
    {
        std::function<CException*()> make;
        const char* expected;
    } cases[] = {
        {[] { return new CFileException(CFileException::fileNotFound, -1, "a.tam"); },
         "Die Datei wurde nicht gefunden: a.tam."},
        {[] { return new CFileException(CFileException::diskFull); }, "Der Datenträger ist voll."},
        {[] { return new CFileException(99, -1, "a.tam"); }, "Unerwarteter Fehler: a.tam."},
        {[] { return new CArchiveException(CArchiveException::badClass, "a.tac"); },
         "Das Archiv enthält ein Objekt einer unerwarteten Klasse: a.tac."},
        {[] { return new CArchiveException(-1); }, "Unerwarteter Fehler im Archiv."},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CException> pException(c.make());
        char text[128];
        EXPECT_TRUE(pException->GetErrorMessage(text, sizeof text));
        EXPECT_STREQ(text, c.expected);
    }
}
