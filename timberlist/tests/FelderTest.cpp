// The fields of import and stock lines: fixed-width fields cut by position, quoted-line fields read
// one to a line up to the end of the file, and class texts compared with letter case ignored.
#include "timberlist/utility/Felder.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/tests/ScratchFolder.h"
#include "timberlist/utility/Texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace felder_test
{
TEST(Felder, AFixedWidthFieldIsWhatTheLineHoldsThereWithoutItsBlanks)
{
    // The stock line's form: fields of ten characters, the last one of one.
    const CString strZeile = "   12.5       80    KVH       si        1";
    const struct
    {
        int nAnfang, nAnzahl;
        const char* pszFeld;
    } faelle[] = {{0, 10, "12.5"},
                  {10, 10, "80"},
                  {20, 10, "KVH"},
                  {30, 10, "si"},
                  // Past the line's end: as far as it reaches, then nothing.
                  {40, 10, "1"},
                  {41, 10, ""},
                  {100, 1, ""},
                  {-1, 5, ""},
                  {0, 0, ""},
                  {0, -3, ""}};
    for (const auto& fall : faelle)
        EXPECT_EQ(GetFeld(strZeile, fall.nAnfang, fall.nAnzahl), CString(fall.pszFeld))
            << fall.nAnfang << ", " << fall.nAnzahl;
    EXPECT_DOUBLE_EQ(GetFeldDouble(strZeile, 0, 10), 12.5);
    EXPECT_EQ(GetFeldInt(strZeile, 10, 10), 80);
    EXPECT_EQ(GetFeldInt(strZeile, 20, 10), 0);
    EXPECT_EQ(GetFeldInt(strZeile, 40, 10), 1);
    EXPECT_DOUBLE_EQ(GetFeldDouble(strZeile, 45, 10), 0.0);
}

// Reads the bytes' values with LeseFeld until the end of the file, which must end them, or an
// over-long line, which ends them with "#refused".
std::vector<CString> Werte(const ScratchFolder& ordner, const std::string& bytes)
{
    CStdioFile datei;
    EXPECT_TRUE(datei.Open(ordner.Put("werte.txt", bytes), CFile::modeRead | CFile::typeText));
    std::vector<CString> werte;
    try
    {
        for (;;)
            werte.push_back(LeseFeld(datei));
    }
    catch (CFileException* e)
    {
        if (e->m_cause == CFileException::invalidFile)
            werte.push_back("#refused");
        else
            EXPECT_EQ(e->m_cause, CFileException::endOfFile);
        e->Delete();
    }
    return werte;
}

TEST(Felder, AQuotedLineFieldLosesItsQuotesLineEndAndBlanks)
{
    ScratchFolder ordner;
    const std::string lang(300, 'x');
    const struct
    {
        const char* pszFall;
        std::string bytes;
        std::vector<CString> werte;
    } faelle[] = {
        {"quoted", "\"Fichte\"\n", {"Fichte"}},
        {"a closing quote without a line feed stays", "\"Fichte\"", {"Fichte\""}},
        {"plain, blanks, empty, CR LF", "  12.5 \n\n\"KVH\"\r\n-3\r\n", {"12.5", "", "KVH", "-3"}},
        {"only the opening quote", "\"si\n", {"si"}},
        {"a quote inside", "a\"b\n", {"a\"b"}},
        {"no values", "", {}},
        // A longer line is refused, never split into values.
        {"over-long", "12\n" + lang + "\nKVH\n", {"12", "#refused"}},
        {"255 characters", lang.substr(0, 255) + "\n", {"#refused"}},
        {"over-long at the end", lang, {"#refused"}},
        {"254 characters and the line feed",
         lang.substr(0, 254) + "\nsi\n",
         {CString(lang.substr(0, 254).c_str()), "si"}},
        {"a zero byte", std::string("ab\0c\nd\n", 7), {"ab", "d"}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Werte(ordner, fall.bytes), fall.werte) << fall.pszFall;
}

TEST(Felder, QuotedLineNumbersReadAsAtoiAndAtofAndTheIntegerStopsAtA16BitIntsEnds)
{
    ScratchFolder ordner;
    CStdioFile datei;
    ASSERT_TRUE(datei.Open(ordner.Put("zahlen.txt", "\"12\"\n70000\n-70000\n 0.08 m\nx\n"),
                           CFile::modeRead | CFile::typeText));
    EXPECT_EQ(LeseFeldInt(datei), 12);
    EXPECT_EQ(LeseFeldInt(datei), 32767);
    EXPECT_EQ(LeseFeldInt(datei), -32768);
    EXPECT_DOUBLE_EQ(LeseFeldDouble(datei), 0.08);
    EXPECT_DOUBLE_EQ(LeseFeldDouble(datei), 0.0);
}

TEST(Felder, TextsAreTheSameWithLetterCaseIgnoredInWindows1252)
{
    const struct
    {
        const char *a, *b;
        bool bGleich;
    } faelle[] = {{"KVH", "kvh", true},
                  {"Zuma\xDF", "ZUMA\xDF", true},
                  {"\xC4rger", "\xE4RGER", true},
                  {"\x8A\x9F", "\x9A\xFF", true},
                  {"", "", true},
                  {"KVH", "KVH-Fi", false},
                  {"si", "nsi", false},
                  {"KVH", "", false}};
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(IstGleicherText(fall.a, fall.b), fall.bGleich) << fall.a << " " << fall.b;
        EXPECT_EQ(IstGleicherText(fall.b, fall.a), fall.bGleich) << fall.b << " " << fall.a;
    }
}
} // namespace felder_test
