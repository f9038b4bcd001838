// The timber-list transfer file: the golden lists read and written back byte for byte, the older
// block and record forms, the line form's limits and numbers, and damaged files refused with the
// whole records before the damage kept.
#include "model/lists/TransferListe.h"
#include "model/tests/fuzz/ModelFuzzInputs.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "platform/tests/fuzz/FuzzCorpus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace transfer_datei_test
{
// The stream's success is not tested here: a file that cannot be opened gives an empty string, and
// the test using it fails on its first comparison or substr.
std::string Golden(const char* name)
{
    // Binary mode keeps every carriage return as stored, which the byte-for-byte comparisons and
    // the searches for \r\n depend on.
    std::ifstream in(TestDataFolder("model") / "transfer" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Takes a copy, so the caller's golden text stays intact. Breaks inside a text survive, because
// they are stored as the bytes FE FF and not as a real line end.
std::string OhneReturn(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// The code a read of the bytes fails with, -1 when it succeeds; the list keeps what was read.
int LiesFehler(const ScratchFolder& folder, const std::string& bytes, CTransferListe& liste)
{
    // Only CTransferFileError becomes a code; any other exception leaves the function and fails
    // the test. That also holds a damaged count or length to the one error type.
    try
    {
        // Every call overwrites the same liste.HLZ, so a test that depends on the file's name has
        // to call Lies itself.
        liste.Lies(folder.Put("liste.HLZ", bytes));
        return -1;
    }
    catch (const CTransferFileError& e)
    {
        return e.m_nCode;
    }
}

// A record as its lines, the independent form to compare records by.
std::string SatzZeilen(const ScratchFolder& folder, const CTransferListe::Satz& satz)
{
    {
        // The inner block ends the writer's life before the text is fetched, so that the lines
        // read back are complete.
        CTransferFile datei(folder / "satz", CTransferSchreiber::kHolzliste, true);
        if (const auto* pHolz = std::get_if<CTransferHolz>(&satz))
            datei.WriteHolz(*pHolz);
        else
            datei.WriteKommentar(std::get<CTransferKommentar>(satz));
        datei.Close();
    }
    return folder.Get("satz");
}

TEST(TransferDatei, HalleReadsAndIsWrittenBackByteForByteWhateverItsLineEnds)
{
    ScratchFolder folder;
    const std::string golden = Golden("halle.HLZ");
    // Both inputs must lead to the same golden bytes: the line ends written come from the writer,
    // not from what was read.
    for (const std::string& bytes : {golden, OhneReturn(golden)})
    {
        CTransferListe liste;
        ASSERT_EQ(LiesFehler(folder, bytes, liste), -1);
        // The literal is split after \xFC because a hex escape takes every hex digit that follows,
        // and the d would be read as part of it.
        EXPECT_EQ(liste.m_Info.m_strName, CString("Halle S\xFC"
                                                  "d"));
        EXPECT_EQ(liste.m_Info.m_strLangtext, CString("Zeile 1\r\nZeile 2"));
        EXPECT_EQ(liste.m_Info.m_Daten[CTransferInfo::kListenDatum].m_strText, CString("5.3.2024"));
        EXPECT_EQ(liste.m_Adressen[CTransferListe::kAbsender].m_Texte[CTransferAdresse::kName],
                  CString("Holzer"));
        EXPECT_EQ(liste.m_Adressen[CTransferListe::kDritte].m_nAnzeige[CTransferAdresse::kZeigeStrasse], 0);
        // Fatal on purpose: the lines below index both records and take each as a fixed kind.
        ASSERT_EQ(liste.m_Saetze.size(), 2u);
        EXPECT_EQ(std::get<CTransferKommentar>(liste.m_Saetze[0]).m_strText, CString("Achtung, nass"));
        const CTransferHolz& holz = std::get<CTransferHolz>(liste.m_Saetze[1]);
        EXPECT_EQ(holz.m_strPositionsNummer, CString("12"));
        EXPECT_EQ(holz.m_strPositionsListe, CString("3, 8"));
        EXPECT_EQ(holz.m_strHolzart, CString("Sparren"));
        EXPECT_EQ(holz.m_nStueck, 4);
        EXPECT_EQ(holz.m_nMaschinenNummer, 7);
        EXPECT_DOUBLE_EQ(holz.m_dLaenge, 2.37);
        EXPECT_DOUBLE_EQ(holz.m_dBreite, 0.08);
        EXPECT_DOUBLE_EQ(holz.m_dHoehe, 0.16);
        EXPECT_DOUBLE_EQ(holz.m_dHobelLaenge, 2.0);
        EXPECT_EQ(holz.m_nHobelSeiten, 3);
        EXPECT_EQ(holz.m_strQualitaetsKlasse, CString("si"));
        EXPECT_EQ(holz.m_strSchnittKlasse, CString("KVH"));
        EXPECT_EQ(holz.m_nZwischensumme, 1);
        EXPECT_DOUBLE_EQ(holz.m_dZugabe, 0.08);
        EXPECT_DOUBLE_EQ(holz.m_dSchrittweite, 0.25);

        liste.Schreibe(folder / "wieder.HLZ", CTransferSchreiber::kHolzliste);
        EXPECT_EQ(folder.Get("wieder.HLZ"), golden);
    }
}

TEST(TransferDatei, DachNordOfTheOldFormsTakesItsNameFromTheFileAndKeepsTheRecipient)
{
    ScratchFolder folder;
    CTransferListe liste;
    // Set before the read, since the old forms leave the recipient alone; a read that cleared all
    // addresses first would lose it.
    liste.m_Adressen[CTransferListe::kEmpfaenger].m_Texte[CTransferAdresse::kName] = "Empf\xE4nger";
    // Read directly and not through LiesFehler: the list's name is derived from the file name,
    // Dach Nord.HLZ without its ending.
    liste.Lies(folder.Put("Dach Nord.HLZ", Golden("Dach Nord.HLZ")));
    EXPECT_EQ(liste.m_Info.m_strName, CString("Dach Nord"));
    EXPECT_EQ(liste.m_Info.m_strKurztext, CString());
    EXPECT_EQ(liste.m_Info.m_strLangtext, CString("Nordseite"));
    EXPECT_EQ(liste.m_Adressen[CTransferListe::kEmpfaenger].m_Texte[CTransferAdresse::kName],
              CString("Empf\xE4nger"));
    const CTransferAdresse& absender = liste.m_Adressen[CTransferListe::kAbsender];
    EXPECT_EQ(absender.m_Texte[CTransferAdresse::kName], CString("Huber"));
    EXPECT_EQ(absender.m_Texte[CTransferAdresse::kPartner], CString());
    EXPECT_EQ(absender.m_nAnzeige[CTransferAdresse::kZeigeStrasse], 1);
    EXPECT_EQ(liste.m_Adressen[CTransferListe::kDritte].m_Texte[CTransferAdresse::kName],
              CString("Zimmerei Nord"));
    ASSERT_EQ(liste.m_Saetze.size(), 2u);
    const struct
    {
        double dLaenge;
    } faelle[] = {{2.3701}, {2.37}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        const CTransferHolz& holz = std::get<CTransferHolz>(liste.m_Saetze[i]);
        EXPECT_DOUBLE_EQ(holz.m_dLaenge, faelle[i].dLaenge) << i;
        EXPECT_EQ(holz.m_strBezeichnung, CString("Pfette"));
        EXPECT_EQ(holz.m_strPositionsNummer, CString());
        EXPECT_EQ(holz.m_strPositionsListe, CString());
        EXPECT_EQ(holz.m_strArtikelNummer, CString("P1"));
        EXPECT_EQ(holz.m_nStueck, 2);
    }
    // Written back in the newest forms, which read the same.
    liste.Schreibe(folder / "neu.HLZ", CTransferSchreiber::kHolzliste);
    // The old bytes cannot serve as the expected result, as writing changes the form. Instead the
    // new file is read and written once more, and the two new files must agree. The name stays
    // Dach Nord and does not become neu, so it now comes from the file's contents.
    CTransferListe wieder;
    wieder.Lies(folder / "neu.HLZ");
    EXPECT_EQ(wieder.m_Info.m_strName, CString("Dach Nord"));
    wieder.Schreibe(folder / "zweimal.HLZ", CTransferSchreiber::kHolzliste);
    EXPECT_EQ(folder.Get("zweimal.HLZ"), folder.Get("neu.HLZ"));
}

TEST(TransferDatei, DamagedFilesAreRefusedWithTheWholeRecordsBeforeKept)
{
    ScratchFolder folder;
    const std::string golden = Golden("halle.HLZ");
    // The lines up to the record count, and the comment record.
    const std::size_t nAnzahl = golden.find("\r\n2\r\n6\r\n") + 2;
    // The + 2 steps over the line end matched in front of the count. kopf therefore ends with a
    // complete line, and each case below appends a count of its own.
    const std::string kopf = golden.substr(0, nAnzahl);
    // Three lines make the record: its kind 6, its version 1 and its text.
    const std::string kommentar = "6\r\n1\r\nAchtung\r\n";
    // Starts at the timber record, kind 4 and version 2 with position number 12, so that the first
    // 2.370000 found after it is the length.
    std::string unendlich = golden.substr(golden.find("4\r\n2\r\n12"));
    // 1e999 is written like a number but lies beyond the range of a double, so only a check of the
    // converted value can refuse it.
    unendlich.replace(unendlich.find("2.370000"), 8, "1e999");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 zufall(132);
    std::string rauschen(64 * 1024, '\0');
    for (char& c : rauschen)
        c = static_cast<char>(zufall());
    const struct
    {
        const char* pszWas;
        std::string bytes;
        // Records expected in the list after the failure. Where a good comment comes first, 1
        // stays. The count beyond int fails before any record is reached, hence 0 although a good
        // comment follows; the count of 2,000,000,000 fits an int, so the comment is read and the
        // failure comes only when the next record is missing.
        std::size_t nSaetze;
    } faelle[] = {
        {"file version 3", "3" + golden.substr(1), 0},
        {"project block version 4", "2\r\n4" + golden.substr(4), 0},
        {"record kind 5", kopf + "2\r\n" + kommentar + "5\r\n1\r\nx\r\n", 1},
        {"comment version 3", kopf + "2\r\n" + kommentar + "6\r\n3\r\nx\r\n", 1},
        {"a count of 2,000,000,000 with one record", kopf + "2000000000\r\n" + kommentar, 1},
        {"a count beyond int", kopf + "99999999999\r\n" + kommentar, 0},
        {"a line of 100,000 characters",
         kopf + "2\r\n" + kommentar + "6\r\n1\r\n" + std::string(100000, 'x') + "\r\n", 1},
        {"a length that is no number", kopf + "1\r\n" + unendlich, 0},
        {"64 KiB of random bytes", rauschen, 0},
    };
    for (const auto& fall : faelle)
    {
        CTransferListe liste;
        EXPECT_EQ(LiesFehler(folder, fall.bytes, liste), CTransferFileError::cannotRead) << fall.pszWas;
        EXPECT_EQ(liste.m_Saetze.size(), fall.nSaetze) << fall.pszWas;
    }
    CTransferListe liste;
    // The counterpart to the damage: cutting the last line end and putting it back yields the
    // golden bytes, which must still read.
    EXPECT_EQ(LiesFehler(folder, golden.substr(0, golden.size() - 2) + "\r\n", liste), -1);
    std::filesystem::create_directory(folder.Path() + "/Ordner.HLZ");
    // Only the exception's type is asked for here, while the missing file below must also give the
    // code cannotOpen.
    EXPECT_THROW(liste.Lies(folder / "Ordner.HLZ"), CTransferFileError);
    try
    {
        liste.Lies(folder / "fehlt.HLZ");
        // Without this the test would pass silently if the read did not throw.
        ADD_FAILURE() << "a missing file was read";
    }
    catch (const CTransferFileError& e)
    {
        EXPECT_EQ(e.m_nCode, CTransferFileError::cannotOpen);
    }
}

TEST(TransferDatei, EveryTruncationOfHalleKeepsOnlyWholeRecords)
{
    ScratchFolder folder;
    const std::string golden = Golden("halle.HLZ");
    CTransferListe ganz;
    ganz.Lies(folder.Put("ganz.HLZ", golden));
    std::vector<std::string> saetze;
    for (const CTransferListe::Satz& satz : ganz.m_Saetze)
        saetze.push_back(SatzZeilen(folder, satz));
    // Runs from the empty file to the one lacking just its last byte; the complete file is left
    // out because it reads without error.
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        CTransferListe liste;
        const int nFehler = LiesFehler(folder, golden.substr(0, n), liste);
        // Even the file's last line feed alone: every line the writers write ends with one.
        EXPECT_EQ(nFehler, CTransferFileError::cannotRead) << n;
        ASSERT_LE(liste.m_Saetze.size(), saetze.size()) << n;
        // CTransferFile hands out a last line even without a line end, so a text cut in the middle
        // could pass for a shorter one. Comparing the written lines with those of the full read
        // would show such a record.
        for (std::size_t i = 0; i < liste.m_Saetze.size(); ++i)
            EXPECT_EQ(SatzZeilen(folder, liste.m_Saetze[i]), saetze[i]) << n;
    }
}

TEST(TransferDatei, LinesKeepBreaksAreCutToTheWritersLimitAndReadAsTheCLibraryReadsNumbers)
{
    ScratchFolder folder;
    // Longer than either writer's limit, so both cuts are seen.
    const CString lang(std::string(5000, 'a').c_str());
    for (const auto& [schreiber, nGrenze] : {std::pair{CTransferSchreiber::kHolzliste, 4093},
                                             std::pair{CTransferSchreiber::kHauptprogramm, 4094}})
    {
        {
            CTransferFile datei(folder / "zeilen", schreiber, true);
            // A text must stay on one line of the file, so \r is stored as FE and \n as FF;
            // reading turns them back.
            datei.WriteString("a\r\nb\nc");
            datei.WriteString(lang);
            datei.WriteDouble(0.12);
            datei.WriteInt(-7);
            datei.Close();
        }
        // The text that is too long is shortened without an error, and the real gets six decimals.
        // The literals are split because b and c would otherwise extend the hex escapes before
        // them.
        EXPECT_EQ(folder.Get("zeilen"), "a\xFE\xFF"
                                        "b\xFF"
                                        "c\r\n" +
                                            std::string(nGrenze, 'a') + "\r\n0.120000\r\n-7\r\n");
        CTransferFile datei(folder / "zeilen", true);
        EXPECT_EQ(datei.ReadString(), CString("a\r\nb\nc"));
        EXPECT_EQ(datei.ReadString().GetLength(), nGrenze);
        EXPECT_DOUBLE_EQ(datei.ReadDouble(), 0.12);
        EXPECT_EQ(datei.ReadInt(), -7);
        // All four lines are used up, and reading past the end throws instead of giving an empty
        // text.
        EXPECT_THROW(datei.ReadString(), CTransferFileError);
    }

    // Leading blanks and one sign are accepted, then the number runs as far as it can and the rest
    // is ignored. So "-3,5" gives -3 in both forms as the comma ends it, "  +7.5" gives 7 as an
    // int but 7.5 as a real, and a line with no number at its start gives 0.
    const struct
    {
        const char* pszZeile;
        int nInt;
        double dReal;
    } zahlen[] = {
        {"12 Sparren", 12, 12.0}, {"", 0, 0.0},   {"  +7.5", 7, 7.5},
        {"-3,5", -3, -3.0},       {"x1", 0, 0.0}, {"+-1", 0, 0.0},
    };
    for (const auto& zahl : zahlen)
    {
        // The text is written twice because each read uses up a line, one for the int and one for
        // the real.
        folder.Put("zahl", std::string(zahl.pszZeile) + "\n" + zahl.pszZeile + "\n");
        CTransferFile datei(folder / "zahl", true);
        EXPECT_EQ(datei.ReadInt(), zahl.nInt) << zahl.pszZeile;
        EXPECT_DOUBLE_EQ(datei.ReadDouble(), zahl.dReal) << zahl.pszZeile;
    }
    // A number that no int or finite real holds is damage, not a value.
    for (const char* pszZeile : {"2147483648", "-2147483649"})
    {
        // One step beyond either end of a 32-bit int.
        folder.Put("zahl", pszZeile);
        EXPECT_THROW(CTransferFile(folder / "zahl", true).ReadInt(), CTransferFileError) << pszZeile;
    }
    for (const char* pszZeile : {"nan", "-inf", "1e400"})
    {
        // The C library accepts nan and -inf as numbers and turns 1e400 into infinity, so these do
        // not fall under the rule that gives 0 for text such as "x1".
        folder.Put("zahl", pszZeile);
        EXPECT_THROW(CTransferFile(folder / "zahl", true).ReadDouble(), CTransferFileError) << pszZeile;
    }

    // A line holds 4094 characters before its line end, whichever end it has; the file's last line
    // keeps its characters without one.
    folder.Put("grenze", std::string(4094, 'g') + "\r\n" + std::string(4094, 'g') + "\n" +
                             std::string(4095, 'g') + "\n");
    CTransferFile grenze(folder / "grenze", true);
    EXPECT_EQ(grenze.ReadString().GetLength(), 4094);
    EXPECT_EQ(grenze.ReadString().GetLength(), 4094);
    // The reader refuses 4095 characters where the writers would cut; both writers' limits stay
    // within the 4094 it accepts.
    EXPECT_THROW(grenze.ReadString(), CTransferFileError);
    folder.Put("ende", "eins\nletzte");
    CTransferFile ende(folder / "ende", true);
    ende.ReadString();
    EXPECT_EQ(ende.ReadString(), CString("letzte"));

    // Without a file every read and write fails.
    CTransferFile ohne(folder / "fehlt/x", CTransferSchreiber::kHolzliste, false);
    // The folder fehlt does not exist. With false as the last argument the constructor still
    // returns, and the failure shows in IsOpen and in the first write.
    EXPECT_FALSE(ohne.IsOpen());
    EXPECT_THROW(ohne.WriteInt(1), CTransferFileError);
}

TEST(TransferDatei, AWriteReplacesTheTargetAndOneThatCannotBeMadeThrows)
{
    ScratchFolder folder;
    CTransferListe liste;
    EXPECT_THROW(liste.Schreibe(folder / "fehlt/liste.HLZ", CTransferSchreiber::kHolzliste),
                 CTransferFileError);
    folder.Put("alt.HLZ", "alt");
    liste.Schreibe(folder / "alt.HLZ", CTransferSchreiber::kHolzliste);
    CTransferListe wieder;
    // The former content "alt" is no valid list, so a successful read shows that it was replaced,
    // and that a list with no records can be stored.
    wieder.Lies(folder / "alt.HLZ");
    EXPECT_TRUE(wieder.m_Saetze.empty());
}

TEST(TransferDatei, KeptFuzzCorpus)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("model", "transfer"), &FuzzTransferListe);
}
} // namespace transfer_datei_test
