// The master data: the defaults of an empty data folder, the binary files byte for byte and their
// reading rules, damaged files refused, the golden saw-mill list, and renaming and deleting classes
// with everything that holds them.
#include "timberlist/masterdata/Stammdaten.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace stammdaten_test
{
// Little-endian bytes, written independently of the program's own writer.
std::string Int(std::uint32_t n)
{
    // The mask keeps one byte per cast; the last shift leaves only eight bits, so it needs none.
    // Int(12) gives 0C 00 00 00.
    return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
            static_cast<char>((n >> 16) & 0xFF), static_cast<char>(n >> 24)};
}

// Copies the bit pattern with memcpy and writes the low half first, so all eight bytes run from
// lowest to highest. 2.5 is 0x4004000000000000 and ends in the bytes 04 40.
std::string Real(double d)
{
    std::uint64_t n = 0;
    std::memcpy(&n, &d, sizeof n);
    return Int(static_cast<std::uint32_t>(n)) + Int(static_cast<std::uint32_t>(n >> 32));
}

// The length counts bytes and no terminator follows: Text("KVH") is 03 00 00 00 and then the three
// letters, seven bytes in all.
std::string Text(const std::string& text)
{
    return Int(static_cast<std::uint32_t>(text.size())) + text;
}

// Opened in binary mode so that line ends stay as they are in the file; the tests compare and cut
// this text byte by byte.
std::string GoldeneSwListe()
{
    std::ifstream in(TestDataFolder("timberlist") / "swListe.ASC", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Turns literals into the type of the class lists, so that one comparison covers content, number
// and order.
std::vector<CString> Texte(std::initializer_list<const char*> texte)
{
    return std::vector<CString>(texte.begin(), texte.end());
}

// m_Daten is both the object under test and the installed services, which rows created in a test
// can reach. Members go in reverse order, so the installation ends before m_Daten is destroyed,
// and m_Daten goes before the folder and the language library.
class Stammdaten : public ::testing::Test
{
protected:
    // The folder as the load and save calls take it; Put and Get on m_Ordner work on the same
    // files.
    CString Ordner() const { return m_Ordner / ""; }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    CQvStammdaten m_Daten;
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
};

TEST_F(Stammdaten, AnEmptyDataFolderGivesTheDefaultClassesAndPairs)
{
    // Missing files are no error: loading succeeds and shows no message, as the last check of this
    // test confirms.
    ASSERT_TRUE(m_Daten.LadeStammdaten(Ordner()));
    EXPECT_EQ(m_Daten.m_QualitaetsKlassen,
              Texte({"I", "II", "S10", "S13", "si", "nsi", "Q", "S", "1", "2", "3", "-"}));
    EXPECT_EQ(m_Daten.m_SchnittKlassen,
              Texte({"-", "S", "A", "AB", "BSH", "KBH", "KVH", "FSH", "TJI", "QLH"}));
    EXPECT_EQ(m_Daten.GetGKlassen("FSH"), Texte({"S", "Q", "-"}));
    EXPECT_EQ(m_Daten.GetGKlassen("KVH"), Texte({"nsi", "si", "-"}));
    const CString strQ = "Q", strTji = "TJI", strI = "I";
    // A null pointer leaves that class open: "Q" is accepted because some cutting class, such as
    // FSH, pairs with it. With both left open the answer is false.
    EXPECT_TRUE(m_Daten.IsKombinationGueltig(nullptr, &strQ));
    EXPECT_FALSE(m_Daten.IsKombinationGueltig(&strTji, &strI));
    EXPECT_FALSE(m_Daten.IsKombinationGueltig(nullptr, nullptr));
    CString strSk, strGk;
    EXPECT_TRUE(m_Daten.SplitKombination("BSH / II", strSk, strGk));
    EXPECT_EQ(strSk + "|" + strGk, CString("BSH|II"));
    // "TJI / I" has the right form and two known classes but is no valid pair; "BSH/II" is a valid
    // pair without the blanks around the slash. Both are refused.
    EXPECT_FALSE(m_Daten.SplitKombination("TJI / I", strSk, strGk));
    EXPECT_FALSE(m_Daten.SplitKombination("BSH/II", strSk, strGk));
    // Names are compared without regard to case, so "s10" counts as the existing "S10".
    EXPECT_FALSE(m_Daten.AddQualitaetsKlasse("s10"));
    EXPECT_TRUE(m_Daten.AddSchnittKlasse("NEU"));
    const CString strNeu = "NEU", strStrich = "-";
    // A new cutting class is usable at once, since it pairs with "-" from the start.
    EXPECT_TRUE(m_Daten.IsKombinationGueltig(&strNeu, &strStrich));

    ASSERT_TRUE(m_Daten.SpeichereStammdaten(Ordner()));
    // Nine bytes are four for the count of 12 classes, four for the length of the first name and
    // one for "I". NEU does not change the count, being a cutting class.
    EXPECT_EQ(m_Ordner.Get("GCLASS.ASC").substr(0, 9), Int(12) + Text("I"));
    // Read again, the files give the same master data.
    CQvStammdaten wieder;
    ASSERT_TRUE(wieder.LadeStammdaten(Ordner()));
    EXPECT_EQ(wieder.m_SchnittKlassen, m_Daten.m_SchnittKlassen);
    EXPECT_EQ(wieder.GetGKlassen("QLH"), m_Daten.GetGKlassen("QLH"));
    EXPECT_TRUE(m_Boxen.Texts().empty());
}

TEST_F(Stammdaten, PairsReadThresholdsOnlyWithTheirSwitchAndNoNegativeValues)
{
    // Quality class, cutting class, valid, length switch and threshold, width switch and threshold,
    // three prices and the weight.
    const std::string paar = Text("si") + Text("KVH") + Int(1) + Int(1) + Real(2.5) + Int(0) + Real(0.012) +
                             Real(350) + Real(25) + Real(-3) + Real(-5);
    // The length threshold of 4.5 has its switch at 0, and the pair is marked as not valid, to
    // show below what becomes of each.
    const std::string strich = Text("-") + Text("TJI") + Int(0) + Int(0) + Real(4.5) + Int(0) + Real(0) +
                               Real(0) + Real(0) + Real(0) + Real(0);
    m_Ordner.Put("GKSKINFO.ASC", Int(2) + paar + strich);
    ASSERT_TRUE(m_Daten.LadeStammdaten(Ordner()));
    // Kombination takes the cutting class first, whereas the record in the file starts with the
    // quality class.
    const CSkGkInfo& info = m_Daten.Kombination("KVH", "si");
    EXPECT_TRUE(info.IsGueltig());
    EXPECT_DOUBLE_EQ(info.GetUeberlaenge(), 2.5);
    // The file holds 0.012, but its switch is 0, so the threshold reads as none.
    EXPECT_DOUBLE_EQ(info.GetUeberbreite(), 0.0);
    double dPreis = 0, dLaenge = 0, dBreite = 0;
    info.GetPreise(dPreis, dLaenge, dBreite);
    EXPECT_DOUBLE_EQ(dPreis, 350.0);
    // The third price, -3 in the file, comes back as 0, and so does the weight of -5 below.
    EXPECT_DOUBLE_EQ(dBreite, 0.0);
    EXPECT_DOUBLE_EQ(info.GetGewicht(), 0.0);
    // The file says 0 for this pair, yet it is valid: "-" stays allowed for the cutting class
    // whatever the record says.
    EXPECT_TRUE(m_Daten.Kombination("TJI", "-").IsGueltig());
    EXPECT_DOUBLE_EQ(m_Daten.Kombination("TJI", "-").GetUeberlaenge(), 0.0);
    // Written, the record is the bytes it was read from with the values it kept.
    ASSERT_TRUE(m_Daten.SpeichereStammdaten(Ordner()));
    // The record is searched for and not compared with the whole file, so its place and the other
    // pairs written with it do not matter. The dropped 0.012, -3 and -5 are expected as zeros.
    const std::string gespeichert = m_Ordner.Get("GKSKINFO.ASC");
    EXPECT_NE(gespeichert.find(Text("si") + Text("KVH") + Int(1) + Int(1) + Real(2.5) + Int(0) + Real(0) +
                               Real(350) + Real(25) + Real(0) + Real(0)),
              std::string::npos);
}

TEST_F(Stammdaten, DamagedFilesAreRefusedWithErrorLoadingAndWhatWasReadStays)
{
    const std::string swListe = GoldeneSwListe();
    // Each file promises more than it holds: a count of 0x7FFFFFFF with one class, a name of
    // 1073741824 bytes with one byte, two classes with one present, a pair that stops after its
    // valid mark, and a list that breaks off after two lines.
    const struct
    {
        const char* pszDatei;
        std::string bytes;
    } faelle[] = {
        {"GCLASS.ASC", Int(0x7FFFFFFF) + Text("I")},
        {"GCLASS.ASC", Int(1) + Int(1u << 30) + "I"},
        {"SCLASS.ASC", Int(2) + Text("KVH")},
        {"GKSKINFO.ASC", Int(1) + Text("si") + Text("KVH") + Int(1)},
        {"swListe.ASC", "1\r\n6\r\n"},
    };
    for (const auto& fall : faelle)
    {
        // A new folder for each case leaves the damaged file alone in it; as absent files are
        // accepted, the failure can only come from this one.
        const ScratchFolder ordner;
        ordner.Put(fall.pszDatei, fall.bytes);
        // The recorder lives as long as the test, so it is emptied to count exactly one message
        // for each case.
        m_Boxen.Texts().clear();
        CQvStammdaten daten;
        EXPECT_FALSE(daten.LadeStammdaten(ordner / "")) << fall.pszDatei;
        EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Error loading"}) << fall.pszDatei;
    }
    // Runs from the empty file to the one lacking only its last byte. An empty file is refused
    // although a missing one is not, and a list cut short is not kept in part.
    for (std::size_t n = 0; n < swListe.size(); ++n)
    {
        const ScratchFolder ordner;
        ordner.Put("swListe.ASC", swListe.substr(0, n));
        CQvStammdaten daten;
        EXPECT_FALSE(daten.LadeStammdaten(ordner / "")) << n;
        EXPECT_TRUE(daten.m_SwListen.empty()) << n;
    }
}

TEST_F(Stammdaten, TheGoldenSawMillListReadsAndIsWrittenBackByteForByte)
{
    m_Ordner.Put("swListe.ASC", GoldeneSwListe());
    ASSERT_TRUE(m_Daten.LadeStammdaten(Ordner()));
    ASSERT_EQ(m_Daten.m_SwListen.size(), 1u);
    const CSwListe& liste = m_Daten.m_SwListen[0];
    // The umlaut is the single byte E4, not two bytes of UTF-8. The escape ends before "g", which
    // is no hex digit.
    EXPECT_EQ(liste.m_strName, CString("S\xE4gewerk Nord"));
    EXPECT_DOUBLE_EQ(liste.m_dSaegeblatt, 0.004);
    ASSERT_EQ(liste.m_Kombinationen.size(), 2u);
    EXPECT_EQ(liste.m_Kombinationen[1].GetText(), CString("BSH / II"));
    CRowHolz holz;
    holz.m_strSchnittKlasse = "KVH";
    holz.m_strQualitaetsKlasse = "si";
    CString strName;
    // The list is asked for with a row that carries only its two classes, KVH and si.
    EXPECT_TRUE(m_Daten.GetSwListeName(holz, strName));
    EXPECT_EQ(strName, liste.m_strName);
    ASSERT_TRUE(m_Daten.SpeichereStammdaten(Ordner()));
    EXPECT_EQ(m_Ordner.Get("swListe.ASC"), GoldeneSwListe());
}

TEST_F(Stammdaten, ItemsAddTheirClassesAsAValidPairAndADamagedItemFileIsTold)
{
    // In an item record the quality class, GL24, stands before the cutting class, LVL; the planing
    // sides come last as a number.
    m_Ordner.Put("ARTIKEL.ASC", Int(1) + Text("Latte") + Text("GL24") + Text("LVL") + Int(3));
    ASSERT_TRUE(m_Daten.LadeArtikel(Ordner()));
    ASSERT_EQ(m_Daten.m_Artikel.size(), 1u);
    EXPECT_EQ(m_Daten.m_Artikel[0].m_nHobelSeiten, 3);
    const CString strLvl = "LVL", strGl = "GL24";
    // Neither class is among the defaults, so the valid pair can only come from loading the item.
    EXPECT_TRUE(m_Daten.IsKombinationGueltig(&strLvl, &strGl));
    ASSERT_TRUE(m_Daten.SpeichereArtikel(Ordner()));
    EXPECT_EQ(m_Ordner.Get("ARTIKEL.ASC"), Int(1) + Text("Latte") + Text("GL24") + Text("LVL") + Int(3));

    // Two items are announced, but the second ends after its name. Loading fails, yet the first,
    // complete item is kept. The single message expected also shows that the earlier load gave
    // none.
    m_Ordner.Put("ARTIKEL.ASC", Int(2) + Text("Latte") + Text("GL24") + Text("LVL") + Int(3) + Text("Brett"));
    CQvStammdaten daten;
    EXPECT_FALSE(daten.LadeArtikel(Ordner()));
    EXPECT_EQ(daten.m_Artikel.size(), 1u);
    EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Item could not be loaded!"});
}

class StammdatenKlassen : public Stammdaten
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Daten.LadeStammdaten(Ordner()));
        // Set before the row is created below, because a new row starts with these classes; the
        // renaming test relies on that.
        m_Daten.m_Vorgaben.m_strSchnittKlasse = "KVH";
        m_Daten.m_Vorgaben.m_strQualitaetsKlasse = "nsi";
        // CArtikel takes the quality class before the cutting class, the pairs of a saw-mill list
        // the other way round.
        m_Daten.m_Artikel.push_back(CArtikel{"Latte", "nsi", "KVH", 0});
        m_Daten.m_Artikel.push_back(CArtikel{"Brett", "I", "S", 0});
        CSwListe liste;
        liste.m_Kombinationen.push_back({"KVH", "nsi"});
        liste.m_Kombinationen.push_back({"BSH", "II"});
        m_Daten.m_SwListen.push_back(liste);
        m_Doc.RebuildSums();
        // The document owns the row; m_pHolz only points to it and holds while the row stays in
        // the document.
        m_pHolz = static_cast<CRowHolz*>(m_Doc.InsertRow(std::make_unique<CRowHolz>(), -1));
    }

    CQvDoc m_Doc;
    CRowHolz* m_pHolz = nullptr;
};

TEST_F(StammdatenKlassen, ARenamedCuttingClassIsFollowedByPairsRowsDefaultAndSawMillListsButNotByItems)
{
    ASSERT_EQ(m_pHolz->m_strSchnittKlasse, CString("KVH"));
    // Refused because BSH exists and case does not count; the next call is refused because "-"
    // cannot be renamed.
    EXPECT_FALSE(m_Daten.RenameSKlasse("KVH", "bsh", &m_Doc));
    EXPECT_FALSE(m_Daten.RenameSKlasse("-", "X", &m_Doc));
    ASSERT_TRUE(m_Daten.RenameSKlasse("KVH", "KVH-Fi", &m_Doc));
    EXPECT_EQ(m_pHolz->m_strSchnittKlasse, CString("KVH-Fi"));
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strSchnittKlasse, CString("KVH-Fi"));
    EXPECT_EQ(m_Daten.m_SwListen[0].m_Kombinationen[0].m_strSchnittKlasse, CString("KVH-Fi"));
    // Items keep the old name, although the pairs of KVH have moved to the new one and KVH itself
    // has none left.
    EXPECT_EQ(m_Daten.m_Artikel[0].m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(m_Daten.GetGKlassen("KVH-Fi"), Texte({"nsi", "si", "-"}));
    EXPECT_TRUE(m_Daten.GetGKlassen("KVH").empty());
}

TEST_F(StammdatenKlassen, ADeletedQualityClassTakesItsItemsAndLeavesRowsAndTheDefaultWithoutOne)
{
    // Of the two items only "Latte" has nsi and goes. The row and the default keep KVH and fall
    // back to "-" for quality, and the saw-mill list loses its pair KVH / nsi but keeps BSH / II.
    m_Daten.DeleteGKlasse("nsi", &m_Doc);
    EXPECT_EQ(m_Daten.m_Artikel.size(), 1u);
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("-"));
    EXPECT_EQ(m_pHolz->m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strQualitaetsKlasse, CString("-"));
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(m_Daten.m_SwListen[0].m_Kombinationen.size(), 1u);
    EXPECT_EQ(m_Daten.GetGKlassen("KVH"), Texte({"si", "-"}));
    // A deleted default cutting class takes the default quality class with it.
    m_Daten.m_Vorgaben.m_strQualitaetsKlasse = "si";
    // The default quality class was "-" after the first deletion; with "si" set again, the "-"
    // checked next must come from this call.
    m_Daten.DeleteSKlasse("KVH", &m_Doc);
    EXPECT_EQ(m_Daten.m_Vorgaben.m_strQualitaetsKlasse, CString("-"));
    EXPECT_EQ(m_pHolz->m_strSchnittKlasse, CString("-"));
}

TEST_F(StammdatenKlassen, AbgleichGivesClasslessRowsTheDefaultsAndAddsTheOthersClasses)
{
    // Both classes must be replaced from the defaults, KVH and nsi, while the second row keeps
    // classes the master data does not know yet.
    m_pHolz->m_strSchnittKlasse = m_pHolz->m_strQualitaetsKlasse = "-";
    CRowHolz& fremd = static_cast<CRowHolz&>(*m_Doc.InsertRow(std::make_unique<CRowHolz>(), -1));
    fremd.m_strSchnittKlasse = "LVL";
    fremd.m_strQualitaetsKlasse = "GL24";
    m_Daten.AbgleichKlassen(m_Doc);
    EXPECT_EQ(m_pHolz->m_strSchnittKlasse, CString("KVH"));
    EXPECT_EQ(m_pHolz->m_strQualitaetsKlasse, CString("nsi"));
    EXPECT_EQ(m_Daten.m_SchnittKlassen.back(), CString("LVL"));
    EXPECT_EQ(m_Daten.m_QualitaetsKlassen.back(), CString("GL24"));
    const CString strLvl = "LVL", strGl = "GL24";
    // Only the two classes are added, not their pair, unlike loading an item, which makes its pair
    // valid.
    EXPECT_FALSE(m_Daten.IsKombinationGueltig(&strLvl, &strGl));
}
} // namespace stammdaten_test
