/*
 * Checks the binary form in which the settings record is kept in a project, by storing records to
 * byte strings and loading them back whole, shortened or patched. The record begins with a version
 * word, followed by its groups from the newest to the oldest. An older record can therefore be
 * built by putting a lower version in front of the tail of a full one. The tests find the cutting
 * points by searching for marker values that Change puts into chosen fields, so those values must
 * stay unique in the stored bytes.
 */
#include "model/tests/SettingsTestSupport.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "values/ValueArchive.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using archiv_test::Bytes;
using S = CGlobalSettings;

Bytes Store(CGlobalSettings& settings)
{
    // g_WertKopien is released after StoreWith has returned, when the bytes are complete.
    const Bytes bytes = archiv_test::StoreWith([&](CArchive& ar) { settings.Serialize(ar); });
    g_WertKopien.ReleaseAll();
    return bytes;
}

// The archive cause of loading bytes; none when the load succeeds.
int LoadCause(CGlobalSettings& settings, const Bytes& bytes)
{
    return archiv_test::LoadWith(bytes, [&](CArchive& ar) { settings.Serialize(ar); });
}

void Load(CGlobalSettings& settings, const Bytes& bytes)
{
    // A failed expectation does not stop the test, so the caller's later checks still run and show
    // how far the load got.
    EXPECT_EQ(LoadCause(settings, bytes), CArchiveException::none);
}

template <class T> Bytes Raw(T value)
{
    // Copies the value's memory as it stands, so the width follows T: Raw<WORD> gives 2 bytes,
    // Raw<LONG> 4 and a double 8. The type must therefore be spelled out wherever the literal's
    // own type has another width.
    Bytes b(sizeof value, '\0');
    std::memcpy(b.data(), &value, sizeof value);
    return b;
}

// The position right after the first occurrence of a marker value in the stored bytes.
std::size_t After(const Bytes& bytes, const Bytes& marker)
{
    // A second occurrence would make the cut ambiguous, so it is reported as a failure. Whoever
    // adds a field to Change must keep the marker values out of it.
    const std::size_t at = bytes.find(marker);
    EXPECT_NE(at, Bytes::npos);
    EXPECT_EQ(bytes.find(marker, at + 1), Bytes::npos) << "marker not unique";
    return at + marker.size();
}

// Typed values in their object form, as project files from the current version store them.
class SettingsArchive : public ::testing::Test, public SettingsFixture
{
protected:
    // The project version is shared state outside the fixture, so TearDown sets it back to 0 for
    // the tests that follow.
    void SetUp() override { SetProjektVersion(kTypedValueObjectVersion); }
    void TearDown() override { SetProjektVersion(0); }

    // A record whose values differ from the fresh profile's in every kind of field.
    void Change(CGlobalSettings& s)
    {
        s.m_ErinnernSpeichern_2 = 45;
        s.m_Sparrenbeschriftung_8 = 1;
        // 65000 fits an unsigned 16-bit word but not a signed one, so a wrong type would show on
        // reading back.
        s.m_Massproperties_2 = 65000;
        s.m_HRBFenster_1 = 0;
        // A marker: this is the last value of group 2, so group 1 starts right behind it.
        s.m_HRBTueren_5 = 1.234567;
        // Together with the next value this marks the start of group 3, where the key table ends.
        s.m_HRBListeBoden_1 = 0x5A5A5A5A;
        s.m_HRBListeBoden_2 = 0x5B5B5B5B;
        // A marker: the roof build-up, where a version 5 record begins, follows directly.
        s.m_ME_Schwellenverankerung = 7.654321;
        s.m_Arch_Dachaufbau_1 = 0.3;
        s.m_Einzelpfosten_10 = 0.5;
        // A marker: the FSWAND flags follow directly, as 4-byte values.
        s.m_FSWAND_AbstandOrtgangsparren = 3.1415;
        s.SetFSWANDFlag(S::kFSWAND_IWlinks_einbauen, true);
        s.m_Reserve1 = 11;
        s.m_Reserve6 = 6.5;
        s.m_PfostenInnenReserve = 3;
        s.m_FraesungHRB_e = 2;
        s.m_Querschnitt_erhalten = Int(1);
        s.m_HRBBodenPlattenWinkel = Winkel(0.25);
        s.m_HRBBodenPlattenWert = Double(1.75);
        s.m_Tuermakro.SetWert(18, 5);
        CRefPointer<Dimension> q;
        // Asking for Sparren creates the setting, so the record has a cross-section to store
        // without one being assigned here.
        s.GetQuerschnitt(S::EQuerschnitt::Sparren, q);
        s.m_QuerschnittBalken = new Dimension(CBreite(2, 0.12), CStaerke(2, 0.24));
        // Two fields refer to one object on purpose, to check that loading restores the sharing
        // and does not make two equal objects.
        s.m_QuerschnittSchwellenInnenHRB = static_cast<Dimension*>(s.m_QuerschnittBalken);
        s.SetEntry("Schneelast", "0.85");
    }
};
} // namespace

TEST_F(SettingsArchive, FreshRecordBeginsWithVersionAndNewestGroups)
{
    m_Settings.ReadProfile();
    const Bytes bytes = Store(m_Settings);
    // A null cross-section is stored as the word 0. The first object of a class starts with the
    // tag 0xFFFF, then the schema number 1, the length of the class name, 3, and the name itself.
    const Bytes begin = Raw<WORD>(21) + Raw<LONG>(1) + Raw<LONG>(30) // group 21
                        + Raw<LONG>(0) + Raw<LONG>(0)                // group 20
                        + Raw<WORD>(0)                               // group 19: no cross-section
                        + Raw<WORD>(0xFFFF) + Raw<WORD>(1) + Raw<WORD>(3) + "Int"; // group 18
    EXPECT_TRUE(bytes.compare(0, begin.size(), begin) == 0);
}

TEST_F(SettingsArchive, StoredRecordReadsBackEveryField)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    const Bytes bytes = Store(m_Settings);

    // The second record has its own profile, so a matching value can have come from the bytes
    // alone.
    SettingsFixture other;
    other.m_Settings.ReadProfile();
    Load(other.m_Settings, bytes);
    // Everything the record stores comes back: its stored form is the same byte for byte.
    EXPECT_TRUE(Store(other.m_Settings) == bytes);

    const CGlobalSettings& s = other.m_Settings;
    EXPECT_EQ(s.m_ErinnernSpeichern_2, 45);
    EXPECT_EQ(s.m_Reserve1, 11);
    EXPECT_TRUE(s.IsFSWANDFlag(S::kFSWAND_IWlinks_einbauen));
    EXPECT_EQ(s.m_Querschnitt_erhalten.m_Value, 1);
    EXPECT_EQ(s.m_HRBBodenPlattenWinkel.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(s.m_HRBBodenPlattenWert.m_Value, 1.75);
    EXPECT_EQ(s.m_Tuermakro, m_Settings.m_Tuermakro);
    EXPECT_EQ(static_cast<Dimension*>(s.m_QuerschnittPfetten), nullptr);
    ASSERT_NE(static_cast<Dimension*>(s.m_QuerschnittBalken), nullptr);
    EXPECT_TRUE(s.m_QuerschnittBalken->HasSameValues(*m_Settings.m_QuerschnittBalken));
    // One cross-section written twice is one object again.
    EXPECT_EQ(static_cast<Dimension*>(s.m_QuerschnittSchwellenInnenHRB),
              static_cast<Dimension*>(s.m_QuerschnittBalken));
    // Project entries take the project's text; the others keep the workstation's.
    EXPECT_STREQ(s.GetEntry("Schneelast"), "0.85");
    // KI_Firma does not belong to the project entries, so the loaded record must keep its own
    // empty text even though the stored one now has a name.
    m_Settings.SetEntry("KI_Firma", "Holzbau Nord");
    Load(other.m_Settings, Store(m_Settings));
    EXPECT_STREQ(s.GetEntry("KI_Firma"), "");
    // The profile is not written by loading.
    EXPECT_EQ(other.Get("Statik", "Schneelast"), "<missing>");
}

TEST_F(SettingsArchive, NewerVersionIsRefusedAndChangesNothing)
{
    m_Settings.ReadProfile();
    const Bytes before = Store(m_Settings);
    // 21 is the newest version and 1 the oldest, so 22 and 0 are the nearest values outside the
    // range.
    for (const WORD version : {WORD(22), WORD(0), WORD(0xFFFF)})
    {
        // substr(2) drops the stored version word so that another can take its place. The refusal
        // has to come before a field is assigned, or the comparison below would differ.
        EXPECT_EQ(LoadCause(m_Settings, Raw(version) + before.substr(2)), CArchiveException::badSchema);
        EXPECT_TRUE(Store(m_Settings) == before);
    }
}

TEST_F(SettingsArchive, OlderVersionsReadOnlyTheirGroups)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    const Bytes full = Store(m_Settings);

    {
        // Version 1: only group 1, which follows group 2's last value.
        SettingsFixture f;
        f.m_Settings.ReadProfile();
        Load(f.m_Settings, Raw<WORD>(1) + full.substr(After(full, Raw(1.234567))));
        EXPECT_EQ(f.m_Settings.m_Reserve1, 11);
        EXPECT_TRUE(f.m_Settings.IsFSWANDFlag(S::kFSWAND_IWlinks_einbauen));
        EXPECT_EQ(f.m_Settings.m_Massproperties_2, 65000);
        // From here on the fields belong to newer groups and must still hold what ReadProfile gave
        // them: 1, "0.75" and 30.
        EXPECT_EQ(f.m_Settings.m_HRBFenster_1, 1);
        EXPECT_STREQ(f.m_Settings.GetEntry("Schneelast"), "0.75");
        EXPECT_EQ(f.m_Settings.m_ErinnernSpeichern_2, 30);
    }
    {
        // Version 5: the roof build-up, the key table, then groups 3 to 1.
        SettingsFixture f;
        f.m_Settings.ReadProfile();
        Load(f.m_Settings, Raw<WORD>(5) + full.substr(After(full, Raw(7.654321))));
        EXPECT_DOUBLE_EQ(f.m_Settings.m_Arch_Dachaufbau_1, 0.3);
        EXPECT_STREQ(f.m_Settings.GetEntry("Schneelast"), "0.85");
        EXPECT_EQ(f.m_Settings.m_HRBListeBoden_1, 0x5A5A5A5A);
        EXPECT_EQ(f.m_Settings.m_HRBFenster_1, 0);
        // These two belong to groups newer than version 5, so they keep the profile's 1.5 and 0.0
        // and not the changed 7.654321 and 0.5.
        EXPECT_DOUBLE_EQ(f.m_Settings.m_ME_Schwellenverankerung, 1.5);
        EXPECT_DOUBLE_EQ(f.m_Settings.m_Einzelpfosten_10, 0.0);
    }
}

TEST_F(SettingsArchive, FlagsTakeTheLowestBit)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    Bytes bytes = Store(m_Settings);
    const std::size_t flags = After(bytes, Raw(3.1415));
    // 2 is binary 10, with the lowest bit clear, and gives false; 3 is binary 11 and gives true. A
    // test for nonzero would wrongly accept the 2.
    for (const auto& [value, expected] : {std::pair{2, false}, std::pair{3, true}})
    {
        bytes.replace(flags, 4, Raw<LONG>(value));
        SettingsFixture f;
        Load(f.m_Settings, bytes);
        EXPECT_EQ(f.m_Settings.IsFSWANDFlag(S::kFSWAND_AWaussen_einbauen), expected) << value;
    }
}

TEST_F(SettingsArchive, ShortKeyTableChangesOnlyItsFlaggedEntriesByPosition)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    const Bytes full = Store(m_Settings);
    // Builds a key table by hand: the count 20, then four texts for each entry in the order value,
    // key, section, default, each a length byte 1 and one character. The entries are alike, so a
    // loader matching by key would find nothing.
    Bytes table = Raw<LONG>(20);
    for (int i = 0; i < 20; ++i)
    {
        for (const char* text : {"v", "k", "s", "d"})
            table += Bytes(1, '\x01') + text;
    }
    const std::size_t group3 = full.find(Raw<LONG>(0x5A5A5A5A) + Raw<LONG>(0x5B5B5B5B));
    ASSERT_NE(group3, Bytes::npos);

    SettingsFixture f;
    f.m_Settings.ReadProfile();
    // A version 4 record starts with the key table, and group 3 follows it.
    Load(f.m_Settings, Raw<WORD>(4) + table + full.substr(group3));
    const CProgInits& raster = f.m_Settings.GetProgInits(7); // OriginX, kept in the project
    EXPECT_STREQ(raster.m_Value, "v");
    // Just the value is taken from the record. Key, section and default stay the program's own,
    // although the table offered "k", "s" and "d".
    EXPECT_STREQ(raster.m_Key, "OriginX");
    EXPECT_STREQ(raster.m_Section, "Raster");
    EXPECT_STREQ(raster.m_Default, "0");
    EXPECT_STREQ(f.m_Settings.GetProgInits(0).m_Value, "1");    // not kept in the project
    EXPECT_STREQ(f.m_Settings.GetEntry("Verkehrslast"), "2.0"); // entry 21, beyond the count
}

TEST_F(SettingsArchive, DamagedRecordsRaiseArchiveErrors)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    const Bytes full = Store(m_Settings);
    // Length 1 ends inside the version word. Length 7 ends inside the second value, since the
    // version takes 2 bytes and the first value 4. One byte less than the whole shows that the
    // loader needs the record to its last byte.
    for (std::size_t length : {std::size_t(1), std::size_t(7), full.size() / 2, full.size() - 1})
    {
        SettingsFixture f;
        EXPECT_EQ(LoadCause(f.m_Settings, full.substr(0, length)), CArchiveException::endOfFile) << length;
    }

    // A cross-section reference that holds another class.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Version 9 puts a cross-section reference first, so the Int object written next stands
        // where a cross-section is expected.
        ar << WORD(9);
        const Int notACrossSection(4);
        ar.WriteObject(&notACrossSection);
        // Closing flushes the archive's buffer; the bytes are taken from the file after that.
        ar.Close();
    }
    SettingsFixture f;
    EXPECT_EQ(LoadCause(f.m_Settings, file.GetData()), CArchiveException::badClass);
}

TEST_F(SettingsArchive, OpeningAProjectKeepsTheWorkstationGroups)
{
    m_Settings.ReadProfile();
    Change(m_Settings);
    m_Settings.m_Arbeitsumgebung_3 = 0;
    m_Settings.m_Holzmakro_2 = 0.4;
    const Bytes project = Store(m_Settings);

    SettingsFixture workstation;
    workstation.Put("Settings", "Arbeitsumgebung", "1,1,1,0,0,0,0");
    workstation.m_Settings.ReadProfile();
    Load(workstation.m_Settings, project);
    // This has to come after the load: it reads the workstation's groups again over the project's
    // values. The project's 0 in m_Arbeitsumgebung_3 gives way to the third number of the list
    // above, 1, and its 0.4 in m_Holzmakro_2 to the default 0.1. Fields outside those groups, such
    // as m_Reserve1, keep what the project brought.
    workstation.m_Settings.ReadLocalProfile();
    const CGlobalSettings& s = workstation.m_Settings;
    EXPECT_EQ(s.m_HRBBodenPlattenWinkel.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(s.m_HRBBodenPlattenWinkel.m_Value, 0.25);
    EXPECT_EQ(s.m_Arbeitsumgebung_3, 1);
    EXPECT_EQ(s.m_Arbeitsumgebung_4, 0);
    EXPECT_DOUBLE_EQ(s.m_Holzmakro_2, 0.1);
    EXPECT_EQ(s.m_Reserve1, 11);
}
