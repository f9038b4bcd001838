/*
 * Runs the pen table against a scratch folder holding a pen file and a profile, and checks the
 * bytes it writes as well as the records it returns. A load with true brings in the files and
 * creates the pen file where there is none, while a load with false stays with the built-in
 * defaults. The fixture hands the table a string function in place of a language library, so
 * expected names and colours come from there. Tests read results back as raw text, because line
 * order, blanks and decimal commas belong to the file format.
 */
#include "graphics/pens/PenTable.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
// Gives fixed text for the numbers the tests depend on and "Pen " plus the number for the rest.
// Text 511 is the profile section that the migration test fills, and the name in 852 reappears as
// the Bezeichnung of StiftNormal.
CString EnglishStrings(UINT nId)
{
    switch (nId)
    {
    case 511:
        return "Pens/Linestyles";
    case 5064:
        return "255 255 255";
    case 852:
        return "0 1 0 0 0 1 Standard";
    case 868:
        return "Black";
    default:
        return "Pen " + CString(std::to_string(nId));
    }
}

class PenTable : public ::testing::Test
{
protected:
    // Builds the paths from m_Folder, which therefore has to be declared before m_Orte. The .keep
    // file makes INITS exist while Stifte.ini itself is still absent, the state of a first start.
    PenTable() : m_Orte{m_Folder / "INITS/Stifte.ini", m_Folder / "Texturen/", m_Folder / "TAMROL.INI"}
    {
        m_Folder.Put("INITS/.keep");
    }

    std::string PenFile() const { return m_Folder.Get("INITS/Stifte.ini"); }
    // The default "<missing>" tells an absent key from one with an empty value.
    std::string Profile(const char* section, const char* key) const
    {
        char buffer[256];
        GetPrivateProfileString(section, key, "<missing>", buffer, sizeof buffer, m_Orte.m_Profile);
        return buffer;
    }

    ScratchFolder m_Folder;
    SStiftOrte m_Orte;
    CStiftTabelle m_Pens{EnglishStrings};
};

// Returns a section from its header up to the next one, or to the end of the file, and an empty
// string when the header is absent. Adding 2 to the end keeps the line break of the last entry, so
// whole sections can be compared exactly.
std::string Section(const std::string& file, const std::string& name)
{
    const std::size_t begin = file.find("[" + name + "]\r\n");
    if (begin == std::string::npos)
        return {};
    const std::size_t end = file.find("\r\n[", begin);
    return file.substr(begin, end == std::string::npos ? std::string::npos : end + 2 - begin);
}
} // namespace

TEST_F(PenTable, FirstStartCreatesThePenFileWithEveryPen)
{
    m_Pens.LoadStifte(true, m_Orte);
    const std::string file = PenFile();
    for (int i = 0; i < CStiftTabelle::kCount; ++i)
        EXPECT_FALSE(Section(file, CStiftTabelle::SectionName(i)).empty()) << i;
    const std::string texture = (m_Folder / "Texturen/").str();
    // Integers carry a blank after the equals sign, and the factor has a decimal comma and three
    // places.
    EXPECT_EQ(Section(file, "StiftNormal"),
              "[StiftNormal]\r\nBezeichnung=Standard\r\nStyle= 0\r\nStiftbreite= 1\r\n"
              "Druckstiftbreite= 1\r\nFarbe R= 0\r\nFarbe G= 0\r\nFarbe B= 0\r\n"
              "Texturpfad=" +
                  texture + "Holz.bmp\r\nTransparenz= 100\r\nFaktor=1,000\r\n");
    EXPECT_NE(Section(file, "StiftWand").find("Faktor=0,500\r\n"), std::string::npos);
    EXPECT_NE(Section(file, "StiftSchwarz").find("Bezeichnung=Black\r\n"), std::string::npos);
    EXPECT_NE(Section(file, "Entwässerung").find("Stiftbreite= 3\r\nDruckstiftbreite= 6\r\n"),
              std::string::npos);

    const StiftDaten& roof = m_Pens.GetStiftDaten(5);
    EXPECT_EQ(roof.Transparenz, 40);
    EXPECT_EQ(roof.Texturpfad, m_Folder / "Texturen/dach.bmp");
    EXPECT_EQ(m_Pens.GetStiftDaten(64).Farbe, MakeRgb(255, 192, 0));
    EXPECT_EQ(m_Pens.GetBlattFarbe(), MakeRgb(255, 255, 255));
}

TEST_F(PenTable, FirstStartTakesNamesFromTheOldProfileSectionAndRemovesIt)
{
    // Numbers around the old name are dropped: "3 Normalstift 2" becomes "Normalstift".
    WritePrivateProfileString("Pens/Linestyles", "StiftNormal", "3 Normalstift 2", m_Orte.m_Profile);
    WritePrivateProfileString("Pens/Linestyles", "StiftGrün", "12", m_Orte.m_Profile);
    m_Pens.LoadStifte(true, m_Orte);
    EXPECT_STREQ(m_Pens.GetStiftDaten(0).Bezeichnung, "Normalstift");
    // A name of digits only becomes empty, and the pen keeps its defaults in the file.
    EXPECT_STREQ(m_Pens.GetStiftDaten(20).Bezeichnung, "");
    EXPECT_EQ(Section(PenFile(), "StiftGrün").find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(Profile("Pens/Linestyles", "StiftNormal"), "<missing>");
    EXPECT_EQ(Profile("Pens/Linestyles", "StiftGrün"), "<missing>");
}

TEST_F(PenTable, ExistingPenFileOverridesTheDefaults)
{
    // Once a section has a name, its absent entries do not fall back to the defaults: StiftNormal
    // has no Stiftbreite and no Texturpfad here, and reads 0 and an empty path. The factor is the
    // exception.
    m_Folder.Put("INITS/Stifte.ini",
                 "[StiftNormal]\r\nBezeichnung=Kontur\r\nStyle= 2\r\nFaktor=1,250\r\n"
                 "[StiftRaster]\r\nBezeichnung=\r\nStyle= 1\r\n"
                 "[StiftPfette]\r\nBezeichnung=Pfette\r\nFarbe R= 300\r\nTransparenz=default\r\n");
    WritePrivateProfileString("Settings", "BlattFarbe", "300 0 0", m_Orte.m_Profile);
    m_Pens.LoadStifte(true, m_Orte);
    const StiftDaten& normal = m_Pens.GetStiftDaten(0);
    EXPECT_STREQ(normal.Bezeichnung, "Kontur");
    EXPECT_EQ(normal.Style, 2);
    EXPECT_EQ(normal.Stiftbreite, 0);
    EXPECT_STREQ(normal.Texturpfad, "");
    EXPECT_DOUBLE_EQ(normal.Faktor, 1.25);
    // An empty name keeps the defaults; a missing factor keeps the default factor.
    EXPECT_EQ(m_Pens.GetStiftDaten(1).Style, 2);
    // Colour parts keep their low byte, 300 - 256 = 44, and a Transparenz that is not a number
    // reads as 0.
    EXPECT_EQ(m_Pens.GetStiftDaten(2).Farbe, MakeRgb(44, 0, 0));
    EXPECT_EQ(m_Pens.GetStiftDaten(2).Transparenz, 0);
    EXPECT_DOUBLE_EQ(m_Pens.GetStiftDaten(2).Faktor, 1.0);
    EXPECT_EQ(m_Pens.GetBlattFarbe(), MakeRgb(44, 0, 0));

    // A load with false ignores the pen file and the profile, although both are still in place.
    CStiftTabelle defaults(EnglishStrings);
    defaults.LoadStifte(false, m_Orte);
    EXPECT_STREQ(defaults.GetStiftDaten(0).Bezeichnung, "Standard");
    EXPECT_EQ(defaults.GetBlattFarbe(), MakeRgb(255, 255, 255));
}

TEST_F(PenTable, SaveWritesAllButTheFixedColourPens)
{
    m_Pens.LoadStifte(true, m_Orte);
    // Taken before pen 17 is changed; the comparison after saving means something only as long as
    // 17 is the number of this section's pen.
    const std::string black = Section(PenFile(), "StiftSchwarz");
    m_Pens.GetStiftDaten(0).Style = 1;
    m_Pens.GetStiftDaten(17).Style = 2;
    m_Pens.SetBlattFarbe(MakeRgb(1, 2, 3));
    m_Pens.SaveStifte(m_Orte);
    EXPECT_NE(Section(PenFile(), "StiftNormal").find("Style= 1\r\n"), std::string::npos);
    EXPECT_EQ(Section(PenFile(), "StiftSchwarz"), black);
    EXPECT_EQ(Profile("Settings", "BlattFarbe"), "255 255 255");

    // A fresh table has nothing in memory, so equality proves the round trip through the file.
    CStiftTabelle again(EnglishStrings);
    again.LoadStifte(true, m_Orte);
    EXPECT_EQ(again.GetStiftDaten(0), m_Pens.GetStiftDaten(0));
}

TEST_F(PenTable, PenNumbersNeverIndexPastTheTable)
{
    m_Pens.LoadStifte(false, m_Orte);
    // Numbers from 0 to 66 name a pen and others fall back to pen 0, after reduction to 16 bits:
    // 65536 + 3 gives 3, and 1000000 gives 16960, which is past the table.
    const struct
    {
        int number;
        int pen;
    } cases[] = {{0, 0}, {66, 66}, {9998, 0}, {67, 0}, {-1, 0}, {65536 + 3, 3}, {1000000, 0}};
    for (const auto& c : cases)
    {
        // Compares addresses, since two different pens with equal contents would otherwise pass.
        EXPECT_EQ(&m_Pens.GetStiftDaten(c.number), &m_Pens.GetStiftDaten(c.pen)) << c.number;
        EXPECT_EQ(m_Pens.GetPenColor(c.number), m_Pens.GetStiftDaten(c.pen).Farbe) << c.number;
    }
    EXPECT_DOUBLE_EQ(PrinterLineWidthMm(3), 0.35);
    EXPECT_DOUBLE_EQ(PrinterLineWidthMm(7), 0.0);
}
