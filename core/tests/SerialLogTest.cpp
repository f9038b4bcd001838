// The object serial log: silent unless switched on, one line per report, a record's end marked as
// failed when an exception leaves it, and never written through a link planted in its place.
#include "core/SerialLog.h"

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace serial_log_test
{
class SerialLogTest : public ::testing::Test
{
protected:
    void TearDown() override { SetLogModus(FALSE); }
    // The log's lines without the objects' addresses.
    std::string Zeilen() const
    {
        std::string text = m_Ordner.Get("SERIAL.LOG"), zeilen;
        for (std::size_t n = 0; n < text.size();)
        {
            const std::size_t ende = text.find('\n', n);
            const std::string zeile = text.substr(n, ende - n);
            zeilen += zeile.substr(0, zeile.rfind(" (")) + '\n';
            n = ende == std::string::npos ? text.size() : ende + 1;
        }
        return zeilen;
    }

    ScratchFolder m_Ordner;
};

// Serialize of a class whose record reads a version word and fails on a version 0.
void SerializeBeispiel(CArchive& ar, WORD wVersion)
{
    const CSerialTrace trace(nullptr, "CBeispiel", ar);
    trace.Version(wVersion);
    if (wVersion == 0)
        throw std::runtime_error("damaged record");
}

TEST_F(SerialLogTest, SilentUntilSwitchedOnThenOneLinePerReport)
{
    CMemFile gelesen, geschrieben;
    CArchive laden(&gelesen, CArchive::load);
    CArchive speichern(&geschrieben, CArchive::store);
    SetLogModus(FALSE, m_Ordner / "SERIAL.LOG");
    SerializeBeispiel(laden, 1);
    TraceSerialize(nullptr, "CBeispiel", SerialDetail, 3);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner.Path() + "/SERIAL.LOG"));

    SetLogModus(TRUE, m_Ordner / "SERIAL.LOG");
    EXPECT_TRUE(IsLogModus());
    SerializeBeispiel(laden, 2);
    SerializeBeispiel(speichern, 1);
    EXPECT_THROW(SerializeBeispiel(laden, 0), std::runtime_error);
    EXPECT_EQ(Zeilen(), "CBeispiel load begin\nCBeispiel version 2\nCBeispiel load end\n"
                        "CBeispiel store begin\nCBeispiel version 1\nCBeispiel store end\n"
                        "CBeispiel load begin\nCBeispiel version 0\nCBeispiel load failed\n");

    // Switched on anew, the log starts a new file.
    SetLogModus(TRUE, m_Ordner / "SERIAL.LOG");
    SerializeBeispiel(speichern, 4);
    EXPECT_EQ(Zeilen(), "CBeispiel store begin\nCBeispiel version 4\nCBeispiel store end\n");
}

TEST_F(SerialLogTest, ALinkInTheLogsPlaceIsNotFollowed)
{
    const CString ziel = m_Ordner.Put("ziel.txt", "kept");
    std::filesystem::create_symlink(std::string(ziel), m_Ordner.Path() + "/SERIAL.LOG");
    SetLogModus(TRUE, m_Ordner / "SERIAL.LOG");
    TraceSerialize(nullptr, "CBeispiel", SerialDetail, 1);
    EXPECT_EQ(m_Ordner.Get("ziel.txt"), "kept");

    // A folder that does not exist leaves the log silent too.
    SetLogModus(TRUE, m_Ordner / "fehlt/SERIAL.LOG");
    TraceSerialize(nullptr, "CBeispiel", SerialDetail, 1);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner.Path() + "/fehlt"));
}
} // namespace serial_log_test
