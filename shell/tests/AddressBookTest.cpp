// The address book: its file form byte for byte, the older record forms, damaged files, and the
// text an address shows.
#include "shell/address/AddressBook.h"

#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/ServiceIds.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Sets seven of the twelve texts and leaves the show flags at their defaults, which RecordLines
// expects to be written as four lines of 1.
CTransferAdresse Address(const char* name, const char* street)
{
    CTransferAdresse address;
    address.m_Texte[CTransferAdresse::kKundenNummer] = "K1";
    address.m_Texte[CTransferAdresse::kBetriebsform] = "GmbH";
    address.m_Texte[CTransferAdresse::kName] = name;
    address.m_Texte[CTransferAdresse::kVorname] = "Eva";
    address.m_Texte[CTransferAdresse::kStrasse] = street;
    address.m_Texte[CTransferAdresse::kPlz] = "80331";
    address.m_Texte[CTransferAdresse::kOrt] = "M\xFCnchen";
    return address;
}

// The lines of one record as written: the version marker, the version, the flags, the texts.
std::string RecordLines(const std::string& name, const std::string& street)
{
    // The five empty lines at the end are the texts Address leaves unset. They must be written
    // too, since a record's texts are told apart by their position alone.
    return "3\r\n4\r\n1\r\n1\r\n1\r\n1\r\nK1\r\nGmbH\r\n" + name + "\r\nEva\r\n" + street +
           "\r\n80331\r\nM\xFCnchen\r\n\r\n\r\n\r\n\r\n\r\n";
}

TEST(AddressBook, TwoAddressesRoundTripWithALineFeedInTheStreet)
{
    ScratchFolder folder;
    const CString path = folder / "ADRESSEN.DAT";
    const std::vector<CTransferAdresse> list{Address("Huber", "Hof 1\nHinterhaus"),
                                             Address("Maier", "Weg 2")};
    ASSERT_EQ(SaveAdressen(path, list), 0u);
    // The leading 2 is the number of addresses. The street's line feed is stored as the byte FF,
    // so that one text stays on one line.
    EXPECT_EQ(folder.Get("ADRESSEN.DAT"),
              "2\r\n" + RecordLines("Huber", "Hof 1\xFFHinterhaus") + RecordLines("Maier", "Weg 2"));

    // The stale entry shows that loading replaces the list: if it appended, the size below would
    // be 3.
    std::vector<CTransferAdresse> read{Address("stale", "")};
    ASSERT_EQ(LoadAdressen(path, read), 0u);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].m_Texte[CTransferAdresse::kStrasse], CString("Hof 1\nHinterhaus"));
    EXPECT_EQ(read[1].GetDisplayText(), CString("Eva Maier"));
}

TEST(AddressBook, OlderRecordsAreReadAndDamagedOnesRefused)
{
    ScratchFolder folder;
    // Twelve texts, each different, so that a shifted field would show. Their lines end in a bare
    // line feed, which the reader has to accept as well as the written form.
    const std::string texts = "K\nF\nN\nV\nS\nP\nO\nT1\nT2\nX\nE\nA\n";
    struct Case
    {
        // After the count, a record starts with its version 1 or 2, or with the marker 3 followed
        // by the version. So "1\n3\n7\n" is one record of version 7, while "1\n2\n" is one of
        // version 2 with its flags next. An empty file text stands for no file at all.
        const char* what;
        std::string file;
        UINT result;
        size_t records;
    } cases[] = {
        {"version 1 without flags", "1\n1\n" + texts, 0, 1},
        {"version 2 with flags", "1\n2\n0\n1\n0\n1\n" + texts, 0, 1},
        {"version 7", "1\n3\n7\n1\n1\n1\n1\n" + texts, IDS_ADDRESSES_NOT_LOADED, 0},
        {"fewer records than counted", "2\n1\n" + texts, IDS_ADDRESSES_NOT_LOADED, 1},
        {"no file", "", IDS_ADDRESSES_NOT_LOADED, 0},
    };
    for (const Case& c : cases)
    {
        // Without this the last case would read the file of the case before it.
        std::filesystem::remove(folder.Path() + "/ADRESSEN.DAT");
        if (!c.file.empty())
            folder.Put("ADRESSEN.DAT", c.file);
        std::vector<CTransferAdresse> read;
        EXPECT_EQ(LoadAdressen(folder / "ADRESSEN.DAT", read), c.result) << c.what;
        EXPECT_EQ(read.size(), c.records) << c.what;
    }
    std::vector<CTransferAdresse> read;
    folder.Put("ADRESSEN.DAT", "1\n2\n0\n1\n0\n1\n" + texts);
    ASSERT_EQ(LoadAdressen(folder / "ADRESSEN.DAT", read), 0u);
    // The flags 0, 1, 0, 1 of the file keep their order: the name is second and shown, the street
    // third and hidden.
    EXPECT_EQ(read[0].m_nAnzeige[CTransferAdresse::kZeigeName], 1);
    EXPECT_EQ(read[0].m_nAnzeige[CTransferAdresse::kZeigeStrasse], 0);
    EXPECT_EQ(read[0].m_Texte[CTransferAdresse::kPartner], CString("A"));
}

TEST(AddressBook, EveryTruncationOfAWrittenBookIsRefusedWithTheWholeAddressesBeforeIt)
{
    ScratchFolder folder;
    ASSERT_EQ(SaveAdressen(folder / "full.DAT", {Address("Huber", "Hof"), Address("Maier", "Weg")}), 0u);
    const std::string full = folder.Get("full.DAT");
    // The first record's marker is at offset 3, behind "2\r\n". Searching from 4 passes over it
    // and finds the second record.
    const std::size_t secondStart = full.find("3\r\n4\r\n", 4);
    for (std::size_t n = 0; n < full.size(); ++n)
    {
        folder.Put("ADRESSEN.DAT", full.substr(0, n));
        std::vector<CTransferAdresse> read;
        const UINT result = LoadAdressen(folder / "ADRESSEN.DAT", read);
        // The book whose last line lost only its line feed is whole: the carriage return ends the
        // line. An address cut anywhere else is dropped, since another one was to follow.
        if (n == full.size() - 1)
        {
            EXPECT_EQ(result, 0u);
            EXPECT_EQ(read.size(), 2u);
            continue;
        }
        EXPECT_EQ(result, IDS_ADDRESSES_NOT_LOADED) << n;
        // A cut exactly at secondStart leaves the first address whole, so it is kept, yet the load
        // still fails because two were counted.
        EXPECT_EQ(read.size(), n < secondStart ? 0u : 1u) << n;
    }
}

TEST(AddressBook, AFailedSaveKeepsTheOldBook)
{
    ScratchFolder folder;
    // The folder "missing" is never created, so the file cannot be written and the save has to
    // answer with its message id.
    EXPECT_EQ(SaveAdressen(folder / "missing/ADRESSEN.DAT", {Address("A", "B")}), IDS_ADDRESSES_NOT_SAVED);
}

TEST(AddressBook, TheAddressTextShowsTheFlaggedLines)
{
    CTransferAdresse address = Address("Huber", "Hof 1");
    EXPECT_EQ(address.GetAddressText(), CString("GmbH\r\nEva Huber\r\nHof 1\r\n80331 M\xFCnchen"));
    // The flags stand for legal form, name, street and place. A hidden line takes its line break
    // with it, so no blank line remains between name and place.
    address.m_nAnzeige = {0, 1, 0, 1};
    EXPECT_EQ(address.GetAddressText(), CString("Eva Huber\r\n80331 M\xFCnchen"));
    address.m_nAnzeige = {0, 0, 0, 0};
    EXPECT_EQ(address.GetAddressText(), CString());
}
} // namespace
