/*
 * Checks how the settings record is filled from an INI profile and written back to it. A missing
 * key gives its default text, and a group's text is a comma-separated list parsed into numbered
 * fields, where values that are not reached leave their fields alone. Single entries go through a
 * key table that writes changes straight to the profile. Further tests cover the program-wide
 * functions, which work on the installed record, and the lists that name cross-sections of a
 * catalogue. ReadProfile leaves out the Strebenbock groups, which need their own read call.
 */
#include "model/tests/SettingsTestSupport.h"

#include "core/ScopedInstall.h"
#include "core/tests/Raises.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/SettingsValueSource.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <typeinfo>

namespace
{
using S = CGlobalSettings;

// There is no SetUp here: the tests decide themselves when the profile is read, because many must
// put keys or preset fields first.
class SettingsProfile : public ::testing::Test, public SettingsFixture
{
};

std::string ReadTestData(const char* name)
{
    // Binary mode keeps the line ends as they are, since the text is compared byte for byte. A
    // file that cannot be opened gives an empty string, which then fails the comparison.
    std::ifstream in(TestDataFolder("model") / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST_F(SettingsProfile, ConstructionBuildsTheKeyTableAndReadsNothing)
{
    // Stops the test on a wrong count, because the entries 0 and 95 are accessed by position
    // below.
    ASSERT_EQ(m_Settings.GetProgInitsCount(), 96);
    for (int i = 0; i < m_Settings.GetProgInitsCount(); ++i)
        EXPECT_TRUE(m_Settings.GetProgInits(i).m_Value.IsEmpty()) << i;
    EXPECT_STREQ(m_Settings.GetProgInits(0).m_Key, "ArchitekturAussenwand");
    EXPECT_STREQ(m_Settings.GetProgInits(95).m_Key, "OpenGL_mit_Line");
    // Counts the entries kept in the project. Records take these by position, so adding or moving
    // an entry affects more than this number.
    int flagged = 0;
    for (int i = 0; i < m_Settings.GetProgInitsCount(); ++i)
        flagged += m_Settings.GetProgInits(i).m_InProject;
    EXPECT_EQ(flagged, 27);
    EXPECT_EQ(m_Settings.m_Holzmakro_1, 0);
    EXPECT_TRUE(m_Settings.m_Schwalbenschwanz_5.IsUnset());
    EXPECT_EQ(static_cast<Dimension*>(m_Settings.m_QuerschnittSparren), nullptr);
    // Constructing the record must not write to the profile either.
    EXPECT_TRUE(File().empty());
}

TEST_F(SettingsProfile, FreshProfileGivesTheDefaultTexts)
{
    m_Settings.ReadProfile();
    EXPECT_STREQ(m_Settings.GetEntry("RasterStepX"), "0.25");
    EXPECT_STREQ(m_Settings.GetEntry("GelaendeUnterkante"), "-3");
    EXPECT_STREQ(m_Settings.GetEntry("KI_Firma"), "");
    EXPECT_EQ(m_Settings.m_Zahl_Nachkomma, 4);
    EXPECT_EQ(m_Settings.m_Winkel_Nachkomma, 2);

    // Whole numbers are cast to double so that one table can hold fields of both types; the name
    // tells a failed row from the others.
    const struct
    {
        const char* name;
        double actual;
        double expected;
    } cases[] = {
        {"Minimalinhalt", m_Settings.m_Minimalinhalt, 0.0625},
        {"ErinnernSpeichern_2", double(m_Settings.m_ErinnernSpeichern_2), 30},
        {"Balkenlagen_Schnitt_2", m_Settings.m_Balkenlagen_Schnitt_2, -0.5},
        {"Profilmakro_4", m_Settings.m_Profilmakro_4, -0.418},
        {"GGEIN_SETTINGS_1", m_Settings.m_GGEIN_SETTINGS_1, 20},
        {"GGEIN_SETTINGS_2", double(m_Settings.m_GGEIN_SETTINGS_2), 1},
        {"Arch_Dachaufbau_4", double(m_Settings.m_Arch_Dachaufbau_4), 1},
        {"Holzmakro_9", m_Settings.m_Holzmakro_9, 2.92},
        {"Holzmakro3_11", double(m_Settings.m_Holzmakro3_11), 0},
        {"Holzmakro6_20", m_Settings.m_Holzmakro6_20, 0.625},
        {"Holzmakro6_26", m_Settings.m_Holzmakro6_26, 0.08},
        {"Riegelmakro_10", m_Settings.m_Riegelmakro_10, 1.0},
        {"HRB_Schwellen_16", m_Settings.m_HRB_Schwellen_16, 0.10},
        {"HRB_Pfosten_4", double(m_Settings.m_HRB_Pfosten_4), 4},
        {"HRB_Randbalken_3", m_Settings.m_HRB_Randbalken_3, 0.2},
        {"HRBPlatten_7", m_Settings.m_HRBPlatten_7, 2.5},
        {"HRBListe_1", double(m_Settings.m_HRBListe_1), 0},
        {"HRBBodenPlatten_3", m_Settings.m_HRBBodenPlatten_3, 2.5},
        {"HRBBodenPlatten_4", double(m_Settings.m_HRBBodenPlatten_4), 0},
        {"PfettenAnGiebelSchalter", double(m_Settings.m_PfettenAnGiebelSchalter), 3},
        {"ME_SparrenproAnker", double(m_Settings.m_ME_SparrenproAnker), 3},
        {"FraesungHRB_6", m_Settings.m_FraesungHRB_6, 0.05},
        {"Tuermakro value 10", m_Settings.m_Tuermakro.GetWert(9), 1},
        {"Dachfenstermakro value 2", m_Settings.m_Dachfenstermakro.GetWert(1), 0.16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;

    // The dovetail angle is set with its degrees; the strut-trestle groups are not part of the profile read.
    EXPECT_EQ(m_Settings.m_Schwalbenschwanz_5.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(m_Settings.m_Schwalbenschwanz_5.m_Value, 0.174533);
    // The default is a rounded radian value, so the degrees are not exactly 10: 0.174533 / pi *
    // 180 is about 10.0000043.
    EXPECT_NEAR(m_Settings.m_Schwalbenschwanz_5.m_Degrees, 10.0000043, 1e-7);
    // Zero is the value from construction. ReadStrebenbock would have made it 3, the sixth number
    // of the Strebenbock Kopfband default.
    EXPECT_EQ(m_Settings.m_StrebenbockKopfband_6, 0);
    EXPECT_TRUE(m_Settings.m_Querschnitt_erhalten.IsUnset());
}

// Default texts with fewer values than their format, or that stop parsing early, leave the rest alone.
TEST_F(SettingsProfile, ShortDefaultTextsKeepTheRemainingFields)
{
    // The 7s are markers that differ from the defaults: a field that still holds 7 afterwards was
    // not reached by the parser, while one that reads 0 was assigned.
    m_Settings.m_Sparrenbeschriftung_8 = 7;
    m_Settings.m_Maschinenbeschriftung_8 = 7;
    m_Settings.m_ME_Einheiten_5 = 7;
    m_Settings.m_HRBBodenPlatten_5 = 7;
    m_Settings.m_HRBBodenPlatten_6 = 7;
    m_Settings.m_StartPunktPfostenTeilung_1 = 7;
    m_Settings.m_StartPunktPfostenTeilung_2 = 7.5;
    m_Settings.m_StrebenbockPfosten_3 = 7;
    m_Settings.m_StrebenbockPfosten_4 = 7;
    m_Settings.ReadProfile();
    // Needed for the two m_StrebenbockPfosten markers, since ReadProfile does not touch that
    // group.
    m_Settings.ReadStrebenbock();
    EXPECT_EQ(m_Settings.m_Sparrenbeschriftung_8, 7);
    EXPECT_EQ(m_Settings.m_Maschinenbeschriftung_8, 7);
    EXPECT_EQ(m_Settings.m_ME_Einheiten_5, 7);
    EXPECT_EQ(m_Settings.m_HRBBodenPlatten_5, 7);
    EXPECT_EQ(m_Settings.m_HRBBodenPlatten_6, 7);
    // The first value was read as 0 and parsing ended there, so the second keeps its 7.5.
    EXPECT_EQ(m_Settings.m_StartPunktPfostenTeilung_1, 0);
    EXPECT_EQ(m_Settings.m_StartPunktPfostenTeilung_2, 7.5);
    EXPECT_EQ(m_Settings.m_StrebenbockPfosten_3, 0);
    // The default supplies a second value, 0.2, and a third, 0, but no fourth.
    EXPECT_EQ(m_Settings.m_StrebenbockPfosten_4, 7);
    EXPECT_DOUBLE_EQ(m_Settings.m_StrebenbockPfosten_2, 0.2);
}

TEST_F(SettingsProfile, FreshProfileIsWrittenLineForLine)
{
    m_Settings.ReadProfile();
    m_Settings.WriteProfile();
    // Compares the whole file, so a changed default, number format or order of writing also needs
    // a new TAMROL_fresh.ini.
    EXPECT_EQ(File(), ReadTestData("TAMROL_fresh.ini"));
}

// Keys present in the profile: partial, over-long and malformed lists.
TEST_F(SettingsProfile, ProfileTextsParseAsScanfWould)
{
    // Each row puts one text into an otherwise fresh profile and checks the fields that show how
    // it was parsed. Among the rows, "0x3" is read as hexadecimal 3, and "x,1" stops at the x, so
    // the 1 behind it is not reached either.
    const struct
    {
        const char* section;
        const char* key;
        const char* text;
        std::function<void(const S&)> check;
    } cases[] = {
        {"Settings", "Arbeitsumgebung", "0,0",
         [](const S& s)
         {
             EXPECT_EQ(s.m_Arbeitsumgebung_2, 0);
             // Two numbers were given, so the third field keeps the 5 preset in the loop below.
             EXPECT_EQ(s.m_Arbeitsumgebung_3, 5);
         }},
        {"Settings", "Draufmaß", "0,0,0,0,0,9,9", [](const S& s) { EXPECT_EQ(s.m_Draufmass_5, 0); }},
        {"Settings", "Mauerbreiten", "0,25",
         [](const S& s)
         {
             // The comma separates values and is not a decimal sign: "0,25" is 0 and then 25.
             EXPECT_EQ(s.m_Mauerbreiten_1, 0.0);
             EXPECT_EQ(s.m_Mauerbreiten_2, 25.0);
         }},
        {"Settings", "Massproperties", "70000,1",
         [](const S& s)
         {
             // The field is a 16-bit word, so 70000 wraps round to 70000 - 65536 = 4464.
             EXPECT_EQ(s.m_Massproperties_1, 4464);
             EXPECT_EQ(s.m_Massproperties_2, 1);
         }},
        {"FSWAND", "FSWAND_AWinnen_einbauen", "3",
         [](const S& s) { EXPECT_TRUE(s.IsFSWANDFlag(S::kFSWAND_AWinnen_einbauen)); }},
        {"FSWAND", "FSWAND_IWlinks_einbauen", "2",
         [](const S& s) { EXPECT_FALSE(s.IsFSWANDFlag(S::kFSWAND_IWlinks_einbauen)); }},
        {"FSWAND", "PfettenAnGiebelSchalter", "0x3",
         [](const S& s) { EXPECT_EQ(s.m_PfettenAnGiebelSchalter, 3); }},
        {"Settings", "Querschnitt_erhalten", "1.000000",
         [](const S& s)
         {
             // The text has the form of a decimal number, but the setting is an Int and must read
             // as 1.
             EXPECT_EQ(s.m_Querschnitt_erhalten.m_Value, 1);
             EXPECT_FALSE(s.m_Querschnitt_erhalten.IsUnset());
         }},
        {"Settings", "Holzanschlüsse", "1, 2, 3, 4, 5, 6",
         [](const S& s) { EXPECT_EQ(s.m_Holzanschluesse_5, 5); }},
        {"Settings", "Schwalbenschwanz", "0.045,0.028,0.02,0",
         [](const S& s)
         {
             // No fifth value: the radians stay, the degrees follow them.
             EXPECT_DOUBLE_EQ(s.m_Schwalbenschwanz_5.m_Value, 0.5);
             // The preset 0.5 gives about 28.65 degrees. They are worked out after parsing whether
             // or not the text held an angle.
             EXPECT_DOUBLE_EQ(s.m_Schwalbenschwanz_5.m_Degrees, 0.5 / 3.141592653589793 * 180.0);
         }},
        {"Settings", "Holzmakro", "x,1", [](const S& s) { EXPECT_EQ(s.m_Holzmakro_1, 5); }},
    };
    for (const auto& c : cases)
    {
        // A fresh fixture for each row keeps the keys of one row out of the next.
        SettingsFixture f;
        // These presets stand for the fields' earlier values. They must be set before ReadProfile,
        // and the rows with short or malformed texts expect them back.
        f.m_Settings.m_Arbeitsumgebung_3 = 5;
        f.m_Settings.m_Holzmakro_1 = 5;
        f.m_Settings.m_Schwalbenschwanz_5.m_Value = 0.5;
        f.Put(c.section, c.key, c.text);
        f.m_Settings.ReadProfile();
        SCOPED_TRACE(c.key);
        c.check(f.m_Settings);
    }
}

TEST_F(SettingsProfile, WrittenGroupsReadBackUnchanged)
{
    m_Settings.ReadProfile();
    m_Settings.ReadStrebenbock();
    m_Settings.WriteStrebenbock();
    // The comparison is exact: doubles have six decimals, and the last number of this list is
    // written with a blank before it.
    EXPECT_EQ(Get("Settings", "Strebenbock Schwelle"), "0.200000,0.100000,1.000000,2.000000,0.000000, 0");
    EXPECT_EQ(Get("Settings", "Strebenbock Kopfband"),
              "0.200000,0.100000,0,0.500000,0.785398,3,0.400000,0.400000");

    // -1 becomes 65535 in a 16-bit word and must be written as that unsigned number, not as -1.
    m_Settings.m_Massproperties_1 = static_cast<WORD>(-1);
    m_Settings.SetFSWANDFlag(S::kFSWAND_AWinnen_einbauen, true);
    m_Settings.m_HRB_PfostenAnschluss_1 = -2;
    m_Settings.m_Holzmakro6_26 = 0.33;
    m_Settings.m_StrebenbockSchwelle_6 = 4;
    // Setting the fields did not write them; each group has its own write call. Strebenbock is
    // written a second time because a field of it changed after the first.
    m_Settings.WriteMassproperties();
    m_Settings.WriteFSWAND();
    m_Settings.WriteHRBPfosten();
    m_Settings.WriteHolzmakro();
    m_Settings.WriteStrebenbock();
    EXPECT_EQ(Get("Settings", "Massproperties"), "65535,0");
    EXPECT_EQ(Get("FSWAND", "FSWAND_AWinnen_einbauen"), "1");

    // A second record on the same path shows that the values went through the file and were not
    // just left in memory.
    CGlobalSettings again(m_Settings.GetProfilePath());
    again.ReadProfile();
    again.ReadStrebenbock();
    EXPECT_EQ(again.m_Massproperties_1, 65535);
    EXPECT_TRUE(again.IsFSWANDFlag(S::kFSWAND_AWinnen_einbauen));
    EXPECT_EQ(again.m_HRB_PfostenAnschluss_1, -2);
    EXPECT_DOUBLE_EQ(again.m_Holzmakro6_26, 0.33);
    EXPECT_EQ(again.m_StrebenbockSchwelle_6, 4);
}

TEST_F(SettingsProfile, KeyTableEntries)
{
    Put("Allgemein", "Zahl_Nachkomma", "");
    m_Settings.ReadProfile();
    // A key that is present but empty gives the empty text, not the default.
    EXPECT_EQ(m_Settings.GetEntryInt("Zahl_Nachkomma"), 0);
    // Keys are found whatever their case.
    EXPECT_STREQ(m_Settings.GetEntry("zahl_nachkomma"), "");
    // Reading "0.25" as a whole number stops at the point and gives 0; read as a double, the same
    // entry gives 0.25.
    EXPECT_EQ(m_Settings.GetEntryInt("RasterStepX"), 0);
    EXPECT_DOUBLE_EQ(m_Settings.GetEntryDouble("RasterStepX"), 0.25);
    EXPECT_DOUBLE_EQ(m_Settings.GetEntryDouble("Dachausbau"), 1.0);

    // Setting an entry changes the record and the profile at once, without a WriteProfile. The
    // text is formatted by type: six decimals for a double, plain digits for a long.
    m_Settings.SetEntryDouble("RasterStepX", 0.5);
    m_Settings.SetEntryLong("GelaendeUnterkante", -3);
    EXPECT_EQ(Get("Raster", "RasterStepX"), "0.500000");
    EXPECT_EQ(Get("Architektur", "GelaendeUnterkante"), "-3");
    EXPECT_STREQ(m_Settings.GetEntry("RasterStepX"), "0.500000");

    const std::string before = File();
    // An unknown key is ignored, and no new line appears in the file.
    m_Settings.SetEntry("NoSuchKey", "1");
    EXPECT_EQ(File(), before);

    // The program-wide functions reach the installed record only.
    EXPECT_EQ(GetSettingInt("Fangmode"), 0);
    {
        const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installed(&m_Settings);
        EXPECT_EQ(GetSettingInt("Fangmode"), 1);
        SetSettingString("KI_Firma", "Zimmerei Öhler");
        EXPECT_EQ(Get("MailInfo", "KI_Firma"), "Zimmerei Öhler");
    }
    // Leaving the block took the record out again, so the text is empty although the record still
    // holds the name.
    EXPECT_STREQ(GetSettingString("KI_Firma"), "");
}

// Each group of the installed record is reached through its own header, as part of that record.
TEST_F(SettingsProfile, GroupsAreThoseOfTheInstalledRecord)
{
    // The null pointer passed in serves just to name the group type. The cast to TGruppe* gives
    // the address of that part within the record, which can differ from the record's own address,
    // so the two sides are compared as the same type.
    const auto expectGroup = [this]<class TGruppe>(TGruppe*)
    { EXPECT_EQ(GetEinstellungen<TGruppe>(), static_cast<TGruppe*>(&m_Settings)) << typeid(TGruppe).name(); };
    EXPECT_EQ(GetEinstellungen<CVerbindungsEinstellungen>(), nullptr);
    InstallGlobalSettings(&m_Settings);
    expectGroup(static_cast<CAllgemeineEinstellungen*>(nullptr));
    expectGroup(static_cast<CZeichnungsEinstellungen*>(nullptr));
    expectGroup(static_cast<CBauvorhabenEinstellungen*>(nullptr));
    expectGroup(static_cast<CDachEinstellungen*>(nullptr));
    expectGroup(static_cast<CMassenEinstellungen*>(nullptr));
    expectGroup(static_cast<CVerbindungsEinstellungen*>(nullptr));
    expectGroup(static_cast<CHolzmakroEinstellungen*>(nullptr));
    expectGroup(static_cast<CHolzrahmenEinstellungen*>(nullptr));
    expectGroup(static_cast<COeffnungsEinstellungen*>(nullptr));
    expectGroup(static_cast<CStrebenbockEinstellungen*>(nullptr));
    // A value set through the whole record is read through the group, which shows that the group
    // is no copy.
    m_Settings.SetKammtiefe(0.03, true);
    EXPECT_DOUBLE_EQ(GetEinstellungen<CVerbindungsEinstellungen>()->GetKammtiefe(true), 0.03);
    // The record belongs to this test, so the installed pointer must be cleared before the record
    // goes away. Later tests also expect to start with none installed.
    InstallGlobalSettings(nullptr);
    EXPECT_EQ(GetEinstellungen<CHolzmakroEinstellungen>(), nullptr);
}

TEST_F(SettingsProfile, NumberFormatsComeFromTheProfile)
{
    Put("Allgemein", "Eingabeformat", "2");
    m_Settings.ReadProfile();
    // The source is built on the record itself, so the format put into the profile reaches it by
    // way of ReadProfile; the folder comes back as it was passed in.
    const CSettingsValueSource source(m_Settings, "/inits/");
    EXPECT_EQ(source.GetEingabeformat(), 2);
    EXPECT_EQ(source.GetWinkelNachkomma(), 3);
    EXPECT_EQ(source.GetZahlNachkomma(), 4);
    EXPECT_STREQ(source.GetDataFolder(), "/inits/");
}

namespace
{
// Supplies a small fixed set of cross-sections. Their names and sizes are chosen to show how the
// lists are matched.
class Catalogue : public IQuerschnittQuelle
{
public:
    void LoadAll(Datensatz_Array_Querschnitt& records) const override
    {
        records.Add(new Datensatz_Querschnitt("KVH 6/12", 0.06, 0.12));
        // The leading blank is part of the name, so " b" and "b" are different designations.
        records.Add(new Datensatz_Querschnitt(" b", 0.01, 0.01));
        records.Add(new Datensatz_Querschnitt("KVH 8/16", 0.08, 0.16));
        // Repeats the name above with other sizes. A lookup must return the earlier record, 0.08
        // by 0.16.
        records.Add(new Datensatz_Querschnitt("KVH 8/16", 0.5, 0.5));
        records.Add(new Datensatz_Querschnitt("BSH 10/20", 0.10, 0.20));
    }
};
} // namespace

TEST_F(SettingsProfile, CrossSectionListsFindRecordsByDesignation)
{
    const Catalogue catalogue;
    // The source has to be set before reading, because the lists are resolved while the profile is
    // read.
    m_Settings.SetQuerschnittQuelle(&catalogue);
    // The default "a, b, c" has the elements "a", " b" and " c": only a record named " b" matches.
    m_Settings.ReadProfile();
    ASSERT_NE(static_cast<Dimension*>(m_Settings.m_QuerschnittPfetten), nullptr);
    // The first element, "a", matches no record, so the field stays null.
    EXPECT_EQ(static_cast<Dimension*>(m_Settings.m_QuerschnittSparren), nullptr);

    // The tenth element is the one for m_QuerschnittRiegelInnen; the eleventh, "extra", has no
    // field and is dropped.
    Put("Settings", "Material_Fachwerk", "a,b,c,d,e,f,g,h,i,KVH 8/16,extra");
    Put("Settings", "Material_Dach", "KVH 6/12,,BSH 10/20");
    // Reads the two material lists again over the fields set by the first read.
    m_Settings.ReadHolzmakro();
    const Dimension* pRiegel = m_Settings.m_QuerschnittRiegelInnen;
    ASSERT_NE(pRiegel, nullptr);
    // 0.08 comes from the first "KVH 8/16"; the second would have given 0.5.
    EXPECT_DOUBLE_EQ(pRiegel->Breite.m_Wert.m_Value, 0.08);
    EXPECT_EQ(pRiegel->Breite.m_Bezug, 2);
    const Dimension* pSparren = m_Settings.m_QuerschnittSparren;
    ASSERT_NE(pSparren, nullptr);
    // The record "KVH 6/12" supplies its 0.06 as width and its 0.12 as thickness.
    EXPECT_DOUBLE_EQ(pSparren->Staerke.m_Wert.m_Value, 0.12);
    // An empty element looks up an empty designation and finds nothing: the field is unchanged.
    ASSERT_NE(static_cast<Dimension*>(m_Settings.m_QuerschnittPfetten), nullptr);

    // A null field is written as an empty element, so that the names behind it keep their
    // positions.
    m_Settings.m_QuerschnittPfetten = nullptr;
    m_Settings.WriteMaterialDachFachwerk();
    // The five positions are written even when the last ones are empty, hence the two commas at
    // the end.
    EXPECT_EQ(Get("Settings", "Material_Dach"), "KVH 6/12,,BSH 10/20,,");
    // The second position kept the " b" record of the default text: "b" has no leading blank.
    EXPECT_EQ(Get("Settings", "Material_Fachwerk"), ", b,,,,,,,,KVH 8/16");

    // A cross-section without a record raises the null-pointer exception and leaves the key alone.
    m_Settings.m_QuerschnittZangen = new Dimension(CBreite(2, 0.1), CStaerke(2, 0.2));
    m_Settings.m_QuerschnittZangen->Querschnitt = nullptr;
    EXPECT_TRUE(Raises<CNullPointerException>([&] { m_Settings.WriteMaterialDachFachwerk(); }));
    // The exception comes before the key is replaced, so the profile still has the complete
    // earlier list and not a part of the new one.
    EXPECT_EQ(Get("Settings", "Material_Dach"), "KVH 6/12,,BSH 10/20,,");
}
