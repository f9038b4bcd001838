// The import of an older address program's file: the count at its start, the addresses from byte 160
// on in fields of 40 characters or up to a line feed, no more than the count names or the file holds.
#include "timberlist/frame/AdressImport.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace adress_import_test
{
// The text may hold at most 40 bytes; a longer one would make the unsigned difference wrap around
// to a huge count.
std::string Feld(const std::string& text)
{
    return text + std::string(40 - text.size(), ' ');
}

// Puts the count at the left and fills up with blanks, so that whatever is appended starts at byte
// 160.
std::string Kopf(const char* pszAnzahl)
{
    const std::string anzahl = pszAnzahl;
    return anzahl + std::string(160 - anzahl.size(), ' ');
}

// Ends each name with a semicolon, so that one comparison checks the number of addresses, their
// order and their names.
std::string Namen(const std::vector<CTransferAdresse>& liste)
{
    std::string namen;
    for (const CTransferAdresse& adresse : liste)
        namen += std::string(adresse.m_Texte[CTransferAdresse::kName]) + ";";
    return namen;
}

TEST(AdressImport, TheCountAndTheFileBothEndTheAddresses)
{
    const std::string berg = Feld("Holzbau Berg") + Feld("GmbH") + Feld("Am Hang 3") + Feld("Talheim");
    const std::string nord = Feld("Sägewerk Nord") + Feld("KG") + Feld("Hafen 1") + Feld("Kiel");
    // Each expected text begins with "Alt" because the import appends to what the list holds. A
    // count of 5 with one address in the file gives one, and a file of the single byte "3" gives
    // none but still counts as read.
    const struct
    {
        std::string inhalt;
        const char* pszNamen;
    } faelle[] = {
        {Kopf("2") + berg + nord, "Alt;Holzbau Berg;Sägewerk Nord;"},
        {Kopf("1") + berg + nord, "Alt;Holzbau Berg;"},
        {Kopf("5") + berg, "Alt;Holzbau Berg;"},
        {Kopf("0") + berg, "Alt;"},
        {"3", "Alt;"},
        // A field ends after its line feed.
        {Kopf("1") + "Zimmerei Ost\n" + Feld("") + "Weg 2\r\n" + Feld("Au"), "Alt;Zimmerei Ost;"},
    };
    ScratchFolder ordner;
    for (const auto& fall : faelle)
    {
        std::vector<CTransferAdresse> liste(1);
        liste[0].m_Texte[CTransferAdresse::kName] = "Alt";
        EXPECT_TRUE(ImportiereAdressDatei(ordner.Put("Adress.txt", fall.inhalt), liste));
        EXPECT_EQ(Namen(liste), fall.pszNamen);
    }
    // This list starts empty, so the first import lands at index 0 and the second, into the same
    // list, at index 1.
    std::vector<CTransferAdresse> liste;
    ASSERT_TRUE(ImportiereAdressDatei(ordner.Put("Adress.txt", Kopf("1") + berg), liste));
    EXPECT_EQ(liste[0].m_Texte[CTransferAdresse::kBetriebsform], CString("GmbH"));
    EXPECT_EQ(liste[0].m_Texte[CTransferAdresse::kStrasse], CString("Am Hang 3"));
    EXPECT_EQ(liste[0].m_Texte[CTransferAdresse::kOrt], CString("Talheim"));
    ASSERT_TRUE(ImportiereAdressDatei(
        ordner.Put("Adress.txt", Kopf("1") + "Zimmerei Ost\n" + Feld("") + "Weg 2\r\n" + Feld("Au")), liste));
    // The carriage return before the line feed is not part of the street. The next field starts
    // right after the line feed, not 40 bytes on, or the town would not read "Au".
    EXPECT_EQ(liste[1].m_Texte[CTransferAdresse::kStrasse], CString("Weg 2"));
    EXPECT_EQ(liste[1].m_Texte[CTransferAdresse::kOrt], CString("Au"));
}

TEST(AdressImport, AFileThatCannotBeReadLeavesTheListAsItWas)
{
    ScratchFolder ordner;
    std::vector<CTransferAdresse> liste(1);
    // A missing file and the folder itself both make the import return false, and the one entry
    // stays alone in the list.
    EXPECT_FALSE(ImportiereAdressDatei(ordner / "fehlt.txt", liste));
    EXPECT_FALSE(ImportiereAdressDatei(ordner / "", liste)) << "a folder";
    EXPECT_EQ(liste.size(), 1u);
}
} // namespace adress_import_test
