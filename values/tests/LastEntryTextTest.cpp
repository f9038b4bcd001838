/*
 * Checks how values are written as texts for an ini file and filled from them again. A settings
 * object installs itself for its lifetime and supplies the input format, so a stored length reads
 * differently once another format is in force. The first group of tests works on the texts alone.
 * The second goes through WriteIni and ReadIni in a temporary folder, which its settings object
 * creates, names as the data folder and deletes at the end.
 */
#include "core/ScopedInstall.h"
#include "values/numbers/Units.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/Zahl.h"
#include "platform/base/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
class FormatSettings : public CValueSettings
{
public:
    explicit FormatSettings(int nFormat) : m_nFormat(nFormat) {}
    int GetEingabeformat() const override { return m_nFormat; }

private:
    int m_nFormat;
    // Declared last, so the format is set before the object is installed, and the installation
    // ends before the other members go.
    CScopedInstall<const CValueSettings> m_Install{this};
};

CString IniText(const CBasisWert& value)
{
    // GetIniText leaves its target alone when there is nothing to write, and this marker makes
    // that visible.
    CString text("(not written)");
    value.GetIniText(text);
    return text;
}
} // namespace

TEST(LastEntryTextTest, WrittenForms)
{
    FormatSettings settings(kFormatCentimetres);
    Int count(42);
    EXPECT_STREQ(IniText(count), " 42");
    // Angles are written in radians with twelve decimals: 30 degrees are 0,523598775598.
    EXPECT_STREQ(IniText(Winkel(30 * 3.141592653589793 / 180)), "0,523598775598");
    EXPECT_STREQ(IniText(Zahl(1.23456)), "1,235");
    // A length is written in the input format, so 2.5 metres become 250 centimetres.
    EXPECT_STREQ(IniText(Double(2.5)), "250,0000");
    Double area(2.5);
    area.m_Unit = kUnitArea;
    EXPECT_STREQ(IniText(area), "250,0000"); // always as a length
    EXPECT_STREQ(IniText(String("Pfette")), "Pfette");
    EXPECT_STREQ(IniText(String("")), "(not written)");
    EXPECT_STREQ(IniText(Int()), "(not written)");
    EXPECT_STREQ(IniText(Zahl()), "(not written)");
}

TEST(LastEntryTextTest, ReadingFillsOnlyWhatNeedsIt)
{
    // An Int that is set but 0 still counts as needing a value, while 5 is kept. Both calls return
    // TRUE, so the answer means that a value is there, not that the text was used.
    Int five(5), zero(0);
    EXPECT_TRUE(five.FillFromIniText(" 7", nullptr));
    EXPECT_EQ(five.m_Value, 5);
    EXPECT_EQ(five.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(zero.FillFromIniText(" 7", nullptr));
    EXPECT_EQ(zero.m_Value, 7);
    EXPECT_EQ(zero.m_Status, CBasisWert::kEntered);
    EXPECT_TRUE(zero.m_Changed);

    Zahl set(0.0);
    EXPECT_TRUE(set.FillFromIniText("3,5", nullptr)); // a set Zahl is not filled
    EXPECT_EQ(set.m_Value, 0.0);

    Winkel w;
    EXPECT_TRUE(w.FillFromIniText("0,523598775598", nullptr));
    EXPECT_DOUBLE_EQ(w.m_Value, 0.523598775598);
    // Reading an angle also updates its value in degrees, here to about 30.
    EXPECT_DOUBLE_EQ(w.m_Degrees, 0.523598775598 / 3.141592653589793 * 180);
}

TEST(LastEntryTextTest, MissingAndUnreadableTextsUseTheDefault)
{
    const Zahl fallback(2.0);
    const struct
    {
        const char* text;
        const Zahl* pDefault;
        bool answer;
        double value;
        LONG state;
    } cases[] = {
        {"default", &fallback, true, 2.0, CBasisWert::kEntered},
        {"default", nullptr, false, 9.0, CBasisWert::kUnset},
        {"abc", nullptr, false, 9.0, CBasisWert::kUnset}, // never stored as 0
        {"abc", &fallback, true, 2.0, CBasisWert::kEntered},
        {"1,5*2", nullptr, true, 3.0, CBasisWert::kEntered},
    };
    for (const auto& c : cases)
    {
        Zahl z;
        // An unset value that still holds 9.0 shows that a failed fill touches neither the value
        // nor the status.
        z.m_Value = 9.0;
        EXPECT_EQ(z.FillFromIniText(c.text, c.pDefault) != 0, c.answer) << c.text;
        EXPECT_EQ(z.m_Value, c.value) << c.text;
        EXPECT_EQ(z.m_Status, c.state) << c.text;
    }
}

TEST(LastEntryTextTest, LengthsFollowTheInputFormat)
{
    CString text;
    {
        FormatSettings cm(kFormatCentimetres);
        text = IniText(Double(2.5));
        Double d;
        d.FillFromIniText(text, nullptr);
        EXPECT_DOUBLE_EQ(d.m_Value, 2.5);
    }
    // The stored text carries no unit: "250,0000" was written as centimetres and now reads as 250
    // millimetres, which is 0.25 metres.
    FormatSettings mm(kFormatMillimetres);
    Double d;
    d.FillFromIniText(text, nullptr);
    EXPECT_DOUBLE_EQ(d.m_Value, 0.25);

    FormatSettings feet(kFormatFeet);
    Double f;
    // 0.4572 metres are one and a half feet. The text is written and read under the same format,
    // so the length comes back within the tolerance.
    f.FillFromIniText(IniText(Double(0.4572)), nullptr);
    EXPECT_NEAR(f.m_Value, 0.4572, 1e-9);
}

namespace
{
// The data folder of a test: a fresh temporary folder, with an input format.
class IniFolder : public CValueSettings
{
public:
    explicit IniFolder(int nFormat = kFormatMetres) : m_nFormat(nFormat)
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        // The slash is added because file names are appended to the folder directly.
        char pattern[] = "/tmp/lastentryXXXXXX";
        m_folder = CString(mkdtemp(pattern)) + "/";
    }
    ~IniFolder() override { std::filesystem::remove_all(m_folder.GetString()); }
    CString GetDataFolder() const override { return m_folder; }
    int GetEingabeformat() const override { return m_nFormat; }
    // Open to the test, which switches the format while the folder stays installed.
    int m_nFormat;

private:
    CString m_folder;
    CScopedInstall<const CValueSettings> m_Install{this};
};

constexpr LPCTSTR kFile = "LetzteEingabe.ini";
} // namespace

TEST(LastEntryIniTest, WriteAndReadBack)
{
    IniFolder folder(kFormatCentimetres);
    Int count(12);
    count.WriteIni("Kopfplatte", "Anzahl_Bohrungen_zur_Laenge", kFile);
    Winkel angle(30 * 3.141592653589793 / 180);
    angle.WriteIni("Gaupe", "Wand_vorne", kFile);
    Double length(2.5);
    length.WriteIni("Unterzug", "Breite", kFile);
    String(CString()).WriteIni("Geschoss", "Boden_Typ", kFile);
    Zahl().WriteIni("Geschoss", "Aussenwand_Typ", kFile);
    // Written past the value classes, to place the word "default" in the file as an entry of its
    // own.
    WritePrivateProfileString("Hausgrund", "optimieren", "default", folder.GetDataFolder() + kFile);

    Int readCount;
    EXPECT_TRUE(readCount.ReadIni("Kopfplatte", "Anzahl_Bohrungen_zur_Laenge", nullptr, kFile));
    EXPECT_EQ(readCount.m_Value, 12);
    Winkel readAngle;
    EXPECT_TRUE(readAngle.ReadIni("Gaupe", "Wand_vorne", nullptr, kFile));
    EXPECT_DOUBLE_EQ(readAngle.m_Value, 0.523598775598);
    Double readLength;
    EXPECT_TRUE(readLength.ReadIni("Unterzug", "Breite", nullptr, kFile));
    EXPECT_DOUBLE_EQ(readLength.m_Value, 2.5);
    folder.m_nFormat = kFormatMillimetres;
    Double rescaled;
    EXPECT_TRUE(rescaled.ReadIni("Unterzug", "Breite", nullptr, kFile));
    EXPECT_DOUBLE_EQ(rescaled.m_Value, 0.25);

    // Not written: an empty text and an unset value; a stored "default" counts as missing.
    for (const char* key : {"Boden_Typ", "Aussenwand_Typ"})
    {
        // A String takes text of any form, so FALSE here cannot come from a number that failed to
        // parse.
        String s;
        EXPECT_FALSE(s.ReadIni("Geschoss", key, nullptr, kFile)) << key;
    }
    Int optimise;
    EXPECT_FALSE(optimise.ReadIni("Hausgrund", "optimieren", nullptr, kFile));
    const Int fallback(3);
    // With a fallback the same entry succeeds and takes the value 3.
    EXPECT_TRUE(optimise.ReadIni("Hausgrund", "optimieren", &fallback, kFile));
    EXPECT_EQ(optimise.m_Value, 3);
}

TEST(LastEntryIniTest, AMissingFileReadsLikeAMissingKey)
{
    IniFolder folder;
    String s;
    EXPECT_FALSE(s.ReadIni("Knopf", "Knopf", nullptr, "Fehlt.ini"));
    EXPECT_TRUE(s.IsUnset());
}
