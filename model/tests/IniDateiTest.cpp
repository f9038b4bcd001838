/*
 * Writes single keys of a settings file with SchreibeIniText and reads them back with LeseIniText
 * and LeseIniZahl. The readers return 1 when they have set the caller's variable and 0 when they
 * leave it alone. The file does not exist until a test writes it, and its bytes are compared where
 * the layout matters.
 */
#include "model/roof/settingsfile/IniDatei.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class IniDatei : public ::testing::Test
{
protected:
    CString Pfad() const { return m_Ordner / "Pfade.ini"; }
    ScratchFolder m_Ordner;
};
} // namespace

TEST_F(IniDatei, AMissingFileReadsAsDefaultAndAsZero)
{
    CString strText("vorher");
    // A missing file still counts as a value read: the caller's text is replaced and the result is
    // 1.
    EXPECT_EQ(LeseIniText(Pfad(), "Pfade", "Makros", strText), 1);
    EXPECT_STREQ(strText, "default");
    int nZahl = 7;
    EXPECT_EQ(LeseIniZahl(Pfad(), "Pfade", "Makros", nZahl), 1);
    EXPECT_EQ(nZahl, 0);
}

TEST_F(IniDatei, WritingIntoAMissingFileMakesFileSectionAndKey)
{
    ASSERT_TRUE(SchreibeIniText(Pfad(), "Allgemein", "Winkel", "3"));
    EXPECT_EQ(m_Ordner.Get("Pfade.ini"), "[Allgemein]\r\nWinkel=3\r\n");
    CString strText;
    EXPECT_EQ(LeseIniText(Pfad(), "Allgemein", "Winkel", strText), 1);
    EXPECT_STREQ(strText, "3");
}

TEST_F(IniDatei, AKeyStoredEmptyLeavesTheCallersValue)
{
    ASSERT_TRUE(SchreibeIniText(Pfad(), "A", "leer", ""));
    CString strText("vorher");
    // Unlike a missing key, an empty one yields 0, and neither reader touches the variable.
    EXPECT_EQ(LeseIniText(Pfad(), "A", "leer", strText), 0);
    EXPECT_STREQ(strText, "vorher");
    int nZahl = 7;
    EXPECT_EQ(LeseIniZahl(Pfad(), "A", "leer", nZahl), 0);
    EXPECT_EQ(nZahl, 7);
}

TEST_F(IniDatei, NumbersReadLikeTheLeadingDigits)
{
    // Leading blanks are skipped, then a sign and digits are taken up to the first other
    // character, so "+7 m" gives 7 and "abc" gives 0. Numbers beyond 32 bits stop at the nearest
    // limit.
    const struct
    {
        const char* pszWert;
        int nErwartet;
    } faelle[] = {
        {"12abc", 12}, {"abc", 0}, {"  -42", -42}, {"+7 m", 7}, {"99999999999", 2147483647}, {"-99999999999", -2147483648},
    };
    for (const auto& fall : faelle)
    {
        ASSERT_TRUE(SchreibeIniText(Pfad(), "Z", "n", fall.pszWert));
        // None of the expected numbers is 5, so a read that sets nothing is noticed.
        int nZahl = 5;
        EXPECT_EQ(LeseIniZahl(Pfad(), "Z", "n", nZahl), 1) << fall.pszWert;
        EXPECT_EQ(nZahl, fall.nErwartet) << fall.pszWert;
    }
}

TEST_F(IniDatei, LongValuesAreCutTo999Characters)
{
    const std::string strLang(1200, 'x');
    ASSERT_TRUE(SchreibeIniText(Pfad(), "A", "lang", strLang.c_str()));
    CString strText;
    EXPECT_EQ(LeseIniText(Pfad(), "A", "lang", strText), 1);
    EXPECT_EQ(std::string(strText.GetString()), strLang.substr(0, 999));
}

TEST_F(IniDatei, LineBreaksCannotAddKeys)
{
    ASSERT_TRUE(SchreibeIniText(Pfad(), "Eingabe", "Breite", "1"));
    // Written as it stands, the first value would put Ziel on a line of its own and make it a key.
    // Line feed and carriage return are both refused, in the value, the key and the section, and
    // the file keeps its bytes.
    for (const char* pszWert : {"2\nZiel=C:\\", "2\r[Fremd]"})
        EXPECT_FALSE(SchreibeIniText(Pfad(), "Eingabe", "Breite", pszWert));
    EXPECT_FALSE(SchreibeIniText(Pfad(), "Eingabe", "Breite\nZiel", "2"));
    EXPECT_FALSE(SchreibeIniText(Pfad(), "Eingabe]\n[Neu", "Breite", "2"));
    EXPECT_EQ(m_Ordner.Get("Pfade.ini"), "[Eingabe]\r\nBreite=1\r\n");
}
