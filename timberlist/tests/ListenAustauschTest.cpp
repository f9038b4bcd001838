// The list's exports and imports: the HWS file byte for byte and read back in metres, every cut of
// it keeping the records read whole; the HTML page's cells, escaping and closing tags; the
// Hundegger list's groups and pieces; the old 16-bit list from a golden file, every cut of it and a
// record of another class refused.
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/exchange/AlteListe.h"
#include "timberlist/exchange/HtmlSeite.h"
#include "timberlist/exchange/HwsDatei.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/rows/RowHolz.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace listen_austausch_test
{
using archiv_test::Bytes;
using archiv_test::Le16;
using archiv_test::Le64;
using archiv_test::NewClass;

// Members are built in the order they are declared and destroyed in reverse. The master data must
// therefore stand before the install that points at them, and the document last, so that it goes
// while the services are still there.
class ListenAustausch : public ::testing::Test
{
protected:
    // No test puts anything into this folder, so the master data start without files of their own.
    void SetUp() override { m_Daten.LadeStammdaten(m_Ordner / "leer/"); }

    // Appends one timber row, its measures in metres. What is not passed here, such as the
    // profile, is set through the returned reference.
    CRowHolz& Holz(const char* pszBezeichnung, const char* pszArtikel, const char* pszSk, int nStueck,
                   double b, double h, double l)
    {
        auto pHolz = std::make_unique<CRowHolz>();
        pHolz->m_strBezeichnung = pszBezeichnung;
        pHolz->m_strArtikelNummer = pszArtikel;
        pHolz->m_strSchnittKlasse = pszSk;
        pHolz->m_nStueck = nStueck;
        pHolz->m_dBreite = b;
        pHolz->m_dHoehe = h;
        pHolz->m_dLaenge = l;
        // The document takes over the row, so the reference lasts only as long as the row stays in
        // the list. The cast holds because the object inserted is the CRowHolz made above.
        return static_cast<CRowHolz&>(*m_Doc.InsertRow(std::move(pHolz), -1));
    }

    // Project "Halle" of 12.3.2025: two rafters, a comment, a purlin with prefix and profile.
    void Halle()
    {
        m_Doc.m_Projekt.m_strName = "Halle";
        m_Doc.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText = "12.3.2025";
        Holz("Sparren", "S-1", "KVH", 2, 0.08, 0.16, 2.5);
        m_Doc.InsertRow(std::make_unique<CRowText>("Dach"), -1);
        CRowHolz& pfette = Holz("Pfette", "P-3", "BSH", 1, 0.12, 0.24, 5.0);
        pfette.m_strProfilPraefix = "A";
        pfette.m_strProfil = "120";
        m_Doc.RebuildSums();
        // Rows count from 1, and GetHolz answers null for the comment and the total, which are
        // passed over. The rows are recalculated because the expected HWS text holds derived
        // values, volume and surface among them.
        for (int i = 1; i <= m_Doc.GetRowCount(); ++i)
            if (CRowHolz* pHolz = m_Doc.GetHolz(i))
                pHolz->Recalculate(&m_Spalten);
    }

    // The default texts and captions compared below, such as "New timber" and "Error loading", are
    // those of this library, so it has to be in place before the document is built.
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
    CQvStammdaten m_Daten;
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
    RecordedMessageBoxes m_Boxen;
    CQvSpalten m_Spalten;
    CQvDoc m_Doc;
};

// The HWS lines of the Halle list, without their CR LF.
const std::vector<std::string> kHalleHws = {"\"Halle\"",
                                            "\"12.3.2025\"",
                                            "\"4\"",
                                            "\" 1\"",
                                            "\" 2\"",
                                            "\"Sparren S-1 \"",
                                            "\" KVH\"",
                                            "\" 8.000000\"",
                                            "\" 16.000000\"",
                                            "\" 2.500000\"",
                                            "\"\"",
                                            "\" 0.064000\"",
                                            "\" 5.000000\"",
                                            "\" 2.451200\"",
                                            "\" 3\"",
                                            "\" 1\"",
                                            "\"Pfette P-3 A/120\"",
                                            "\" BSH\"",
                                            "\" 12.000000\"",
                                            "\" 24.000000\"",
                                            "\" 5.000000\"",
                                            "\"\"",
                                            "\" 0.144000\"",
                                            "\" 5.000000\"",
                                            "\" 3.657600\""};

// Every line gets its CR LF, the last one too; the cut test counts two bytes a line for it.
std::string MitZeilenEnden(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen)
        text += zeile + "\r\n";
    return text;
}

TEST_F(ListenAustausch, TheHwsFileHoldsTheListsTimberRowsByteForByte)
{
    Halle();
    // After three header lines each timber takes eleven: row number, pieces, name, cutting class,
    // width and height in centimetres, length in metres, an empty text, volume, total length and
    // surface. For the rafters the volume is 2 * 0.08 * 0.16 * 2.5 = 0.064, the total length 2 *
    // 2.5 = 5 and the surface 2 * (2 * 0.24 * 2.5 + 2 * 0.0128) = 2.4512. The comment gives no
    // record but counts as row 2, so the purlin has number 3.
    EXPECT_EQ(HwsText(m_Doc), MitZeilenEnden(kHalleHws));
    const CString strPfad = m_Ordner / "halle.h2-";
    ASSERT_TRUE(m_Doc.SchreibeHwsDatei(strPfad));
    EXPECT_EQ(m_Ordner.Get("halle.h2-"), MitZeilenEnden(kHalleHws));

    // A folder that is not there: told, nothing answered as success.
    EXPECT_FALSE(m_Doc.SchreibeHwsDatei(m_Ordner / "fehlt/halle.h2-"));
    // One message for both calls together, so the write that worked told nothing.
    ASSERT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(m_Boxen.Captions()[0], "Error saving");
}

TEST_F(ListenAustausch, AnHwsFileOpensWithItsRowsInMetres)
{
    const CString strPfad = m_Ordner.Put("halle.h2-", MitZeilenEnden(kHalleHws));
    ASSERT_TRUE(m_Doc.OnOpenDocument(strPfad));
    EXPECT_TRUE(m_Boxen.Texts().empty());
    EXPECT_EQ(m_Doc.m_Projekt.m_strName, "Halle");
    EXPECT_EQ(m_Doc.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText, "12.3.2025");
    // The third header line says 4, yet two timbers come out and nothing is told: that number is
    // not the count of records to expect.
    ASSERT_EQ(m_Doc.CountTimber(), 2);
    ASSERT_EQ(m_Doc.GetRowCount(), 3) << "the two rows and the total";
    const struct
    {
        const char* pszArt;
        int nStueck;
        double b, h, l;
    } erwartet[] = {{"Sparren S-1", 2, 0.08, 0.16, 2.5}, {"Pfette P-3 A/120", 1, 0.12, 0.24, 5.0}};
    for (int i = 0; i < 2; ++i)
    {
        const CRowHolz& holz = *m_Doc.GetHolz(i + 1);
        // The name line comes back whole as the kind of timber, less its trailing blank. Article
        // number and profile are not taken apart again, and the description keeps the default of a
        // new row.
        EXPECT_EQ(holz.m_strHolzart, erwartet[i].pszArt);
        EXPECT_EQ(holz.m_strBezeichnung, "New timber");
        EXPECT_EQ(holz.m_nStueck, erwartet[i].nStueck);
        // Width and height go from centimetres to metres, 8.000000 giving 0.08, while the length
        // is taken over as it stands.
        EXPECT_DOUBLE_EQ(holz.m_dBreite, erwartet[i].b);
        EXPECT_DOUBLE_EQ(holz.m_dHoehe, erwartet[i].h);
        EXPECT_DOUBLE_EQ(holz.m_dLaenge, erwartet[i].l) << "the length comes back as it was written";
    }
    EXPECT_NE(m_Doc.GetSumme(3), nullptr);
}

TEST_F(ListenAustausch, AnHwsFileCutAnywhereKeepsTheRecordsReadWholeAndIsTold)
{
    const std::string text = MitZeilenEnden(kHalleHws);
    // Where each line starts; a record is kept once its last line has begun.
    std::vector<std::size_t> anfang;
    for (std::size_t n = 0, i = 0; i < kHalleHws.size(); ++i)
    {
        // The offset of the line's first byte; the 2 is its CR LF. The header lines start at 0, 9
        // and 22, the first record at 27.
        anfang.push_back(n);
        n += kHalleHws[i].size() + 2;
    }
    const auto letzteZeile = [&](int nSatz) { return anfang[3 + 11 * nSatz + 10]; };
    const auto ersteZeile = [&](int nSatz) { return anfang[3 + 11 * nSatz]; };
    for (std::size_t n = 0; n < text.size(); ++n)
    {
        // A fresh document and recorder for every length, so that neither rows nor messages of one
        // cut reach the next.
        CQvDoc doc;
        RecordedMessageBoxes boxen;
        // Opening succeeds even for the empty file at n = 0; that something is missing shows in
        // the message and the row count.
        ASSERT_TRUE(doc.OnOpenDocument(m_Ordner.Put("teil.h2-", text.substr(0, n))));
        int nGanz = 0;
        // Told if the third header line has not begun, up to 22 bytes. A cut of 23 to 27 bytes has
        // the header and no record: an empty list, and no message.
        bool bGesagt = n <= anfang[2];
        for (int nSatz = 0; nSatz < 2; ++nSatz)
        {
            // One byte of the last line is enough. The first record's last line starts at 133, so
            // 133 bytes lose the record and 134 keep it.
            nGanz += n > letzteZeile(nSatz);
            // A record begun but not finished is told: for the first one from 28 to 133 bytes.
            // From 134 to 146 bytes it counts as whole and the next has not begun, so nothing is
            // told.
            bGesagt = bGesagt || (n > ersteZeile(nSatz) && n <= letzteZeile(nSatz));
        }
        EXPECT_EQ(doc.CountTimber(), nGanz) << n << " of " << text.size() << " bytes";
        EXPECT_EQ(!boxen.Texts().empty(), bGesagt) << n << " of " << text.size() << " bytes";
        EXPECT_NE(doc.GetSumme(doc.GetRowCount()), nullptr) << "opening ends the list with its total";
    }
}

TEST_F(ListenAustausch, AnHwsLineOver254CharactersIsRefused)
{
    std::vector<std::string> zeilen = kHalleHws;
    // Index 16 is the name line of the second record, 14 + 2. With its quotes it has 302
    // characters, so reading ends inside that record.
    zeilen[16] = "\"" + std::string(300, 'x') + "\"";
    ASSERT_TRUE(m_Doc.OnOpenDocument(m_Ordner.Put("lang.h2-", MitZeilenEnden(zeilen))));
    EXPECT_EQ(m_Doc.CountTimber(), 1) << "the record before it stays";
    ASSERT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(m_Boxen.Captions()[0], "Error loading");
}

// One grid row's cells of a page: the texts between <TD...> and </TD>.
std::vector<std::vector<std::string>> Zellen(const std::string& seite)
{
    std::vector<std::vector<std::string>> zeilen;
    for (std::size_t tr = seite.find("<TR>"); tr != std::string::npos; tr = seite.find("<TR>", tr + 1))
    {
        const std::size_t ende = seite.find("</TR>\n", tr);
        std::vector<std::string>& zellen = zeilen.emplace_back();
        // A search that finds nothing gives npos, which is never below ende, so the loop also ends
        // on the last row of the page.
        for (std::size_t td = seite.find("<TD", tr); td < ende; td = seite.find("<TD", td + 1))
        {
            // The text starts after the bracket that closes the tag, so an ALIGN attribute does
            // not get into it. Brackets within a cell are escaped, so the next end tag is the
            // cell's own.
            const std::size_t text = seite.find('>', td) + 1;
            zellen.push_back(seite.substr(text, seite.find("</TD>", text) - text));
        }
    }
    return zeilen;
}

TEST_F(ListenAustausch, TheHtmlPageHoldsTheVisibleColumnsInGridOrderEscapedAndClosed)
{
    // A width of 0 hides a column. With these two hidden, 23 cells are left in a row.
    m_Spalten[2].m_nBreite = 0;
    m_Spalten[13].m_nBreite = 0;
    // Type 1 (description) moved to the end of the grid, the others one to the left.
    for (int nTyp = 2; nTyp < CSpalte::kTypen; ++nTyp)
        m_Spalten[nTyp].m_nPosition = nTyp - 1;
    // Type 0 keeps place 0, the types from 2 on move one down and type 1 takes the last place, so
    // every place still has exactly one type.
    m_Spalten[1].m_nPosition = CSpalte::kTypen - 1;
    m_Spalten[3].m_nAusrichtung = 1;
    m_Spalten[4].m_nAusrichtung = 2;
    const auto text = [&](int nZeile, int nSpalte)
    {
        // The page asks by grid place, not by type, so the place is turned into a type first. Each
        // text then tells where it belongs: row 2, type 5 gives 205.
        const int nTyp = m_Spalten.FindColumnType(nSpalte);
        return nZeile == 1 && nTyp == 1 ? CString("<Balken & Co> \"x\"")
                                        : CString(std::to_string(nZeile * 100 + nTyp));
    };
    const std::string seite = HtmlText(m_Spalten, 2, text);

    const auto zeilen = Zellen(seite);
    ASSERT_EQ(zeilen.size(), 3u) << "the header and two rows";
    // Built in grid order without the hidden types: 200, 203, 204 and so on, with 201 last because
    // type 1 was moved there.
    std::vector<std::string> erwartet;
    for (int nSpalte = 0; nSpalte < CSpalte::kTypen; ++nSpalte)
        if (const int nTyp = m_Spalten.FindColumnType(nSpalte); nTyp != 2 && nTyp != 13)
            erwartet.push_back(std::to_string(200 + nTyp));
    EXPECT_EQ(zeilen[2], erwartet);
    ASSERT_EQ(zeilen[1].size(), 23u);
    // The ampersand has to be replaced before the other characters or together with them; replaced
    // after them, it would spoil the entities just written.
    EXPECT_EQ(zeilen[1].back(), "&lt;Balken &amp; Co&gt; &quot;x&quot;");
    EXPECT_NE(seite.find("<TD ALIGN=\"center\">103</TD>"), std::string::npos);
    EXPECT_NE(seite.find("<TD ALIGN=\"right\">104</TD>"), std::string::npos);
    EXPECT_NE(seite.find("<TD>105</TD>"), std::string::npos);
    // A backward search from position 0 can match only at the very start, so this asks whether the
    // page begins with these lines.
    EXPECT_EQ(seite.rfind("<HTML>\n<HEAD>\n", 0), 0u);
    EXPECT_NE(seite.find("charset=windows-1252"), std::string::npos);
    // 41 is the length of these five closing lines: 6 + 9 + 10 + 8 + 8.
    EXPECT_EQ(seite.substr(seite.size() - 41), "</TR>\n</TABLE>\n</CENTER>\n</BODY>\n</HTML>\n");

    // A strict reader takes the page: every tag it opens is closed in order.
    const CString strPfad = m_Ordner.Put("liste.htm", seite);
    // The script keeps a stack of open tags: a start tag is pushed, an end tag must match the top
    // one, and at the end the stack must be empty. The meta tag has no end tag and is left out. A
    // failed assertion gives a nonzero exit status.
    const CString strPruefer = m_Ordner.Put(
        "pruefe.py", "import sys\nfrom html.parser import HTMLParser\n"
                     "class P(HTMLParser):\n"
                     "    def __init__(s):\n        super().__init__(); s.offen = []\n"
                     "    def handle_starttag(s, t, a):\n        t != 'meta' and s.offen.append(t)\n"
                     "    def handle_endtag(s, t):\n        assert s.offen.pop() == t, t\n"
                     "p = P(); p.feed(open(sys.argv[1], encoding='cp1252').read()); p.close()\n"
                     "assert not p.offen, p.offen\n");
    // Needs python3 on the search path of the machine that runs the tests.
    EXPECT_EQ(std::system(("python3 " + strPruefer + " " + strPfad).GetString()), 0);
}

// A Hundegger line: the fields at their columns.
std::string Hundegger(std::initializer_list<std::pair<std::size_t, const char*>> felder)
{
    std::string zeile;
    for (const auto& [nSpalte, pszText] : felder)
    {
        // Pads with blanks up to the column: "12" at 0 and "80" at 15 get 13 blanks between them.
        // The maximum keeps a line that is already longer from being cut.
        zeile.resize(std::max(zeile.size(), nSpalte), ' ');
        zeile.replace(nSpalte, std::string(pszText).size(), pszText);
    }
    return zeile + "\r\n";
}

TEST_F(ListenAustausch, AHundeggerListGivesItsGroupsPiecesAndEndsWithItsTotal)
{
    // Two head lines are passed over. A group line holds width, height and class at columns 15, 23
    // and 39; the piece lines below it hold machine number, pieces, length and name at 15, 23, 31
    // and 47. An empty line parts the groups, and the last group ends with the file.
    const std::string liste = "Kopf 1\r\nKopf 2\r\n" +
                              Hundegger({{0, "12"}, {15, "80"}, {23, "200"}, {39, "BSH/II"}}) +
                              Hundegger({{0, "12"}, {15, "3"}, {23, "4"}, {31, "5230"}, {47, "R17 Pfette"}}) +
                              "\r\n" + Hundegger({{0, "13"}, {15, "100"}, {23, "100"}, {39, "BSH"}}) +
                              Hundegger({{0, "13"}, {15, "1"}, {23, "2"}, {31, "1000"}, {47, "Kantholz"}});
    Holz("Alt", "", "KVH", 1, 0.1, 0.1, 1.0);
    ASSERT_TRUE(m_Doc.ImportiereHundegger(m_Ordner.Put("liste.sl1", liste)));
    EXPECT_TRUE(m_Boxen.Texts().empty());
    ASSERT_EQ(m_Doc.GetRowCount(), 3) << "the old row gone, two pieces and the total";
    const CRowHolz& pfette = *m_Doc.GetHolz(1);
    EXPECT_EQ(pfette.m_nStueck, 4);
    // The file's millimetres become metres: 80 gives 0.08, and the length 5230 gives 5.23.
    EXPECT_DOUBLE_EQ(pfette.m_dBreite, 0.08);
    EXPECT_DOUBLE_EQ(pfette.m_dHoehe, 0.2);
    EXPECT_DOUBLE_EQ(pfette.m_dLaenge, 5.23);
    EXPECT_EQ(pfette.m_nMaschinenNummer, 3);
    // The name field is split at its blank, R17 being the article number and Pfette the
    // description. Kantholz has no blank and is all description.
    EXPECT_EQ(pfette.m_strArtikelNummer, "R17");
    EXPECT_EQ(pfette.m_strBezeichnung, "Pfette");
    EXPECT_EQ(pfette.m_strSchnittKlasse, "BSH");
    EXPECT_EQ(pfette.m_strQualitaetsKlasse, "II");
    const CRowHolz& kantholz = *m_Doc.GetHolz(2);
    EXPECT_EQ(kantholz.m_strArtikelNummer, "");
    EXPECT_EQ(kantholz.m_strBezeichnung, "Kantholz");
    EXPECT_EQ(kantholz.m_strSchnittKlasse, "BSH");
    EXPECT_EQ(kantholz.m_strQualitaetsKlasse, "-") << "a class alone is the cutting class";
    ASSERT_NE(m_Doc.GetSumme(3), nullptr);
    EXPECT_TRUE(m_Doc.GetSumme(3)->IsEndsumme());
}

TEST_F(ListenAustausch, AHundeggerListThatCannotBeReadIsToldAndKeepsWhatCameBefore)
{
    Holz("Alt", "", "KVH", 1, 0.1, 0.1, 1.0);
    m_Doc.RebuildSums();
    // A file that cannot be opened leaves the rows alone, whereas one that opens replaces them, as
    // the test above shows.
    EXPECT_FALSE(m_Doc.ImportiereHundegger(m_Ordner / "fehlt.sl1"));
    ASSERT_EQ(m_Boxen.Texts().size(), 1u);
    EXPECT_EQ(m_Boxen.Captions()[0], "Error loading");
    ASSERT_EQ(m_Doc.CountTimber(), 1) << "the list stays";
    EXPECT_EQ(m_Doc.GetHolz(1)->m_strBezeichnung, "Alt");

    const std::string liste = "\r\n\r\n" + Hundegger({{0, "1"}, {15, "80"}, {23, "80"}, {39, "KVH"}}) +
                              Hundegger({{0, "1"}, {23, "1"}, {31, "1000"}, {47, "Latte"}}) +
                              std::string(5000, 'x') + "\r\n" +
                              Hundegger({{0, "1"}, {23, "1"}, {31, "2000"}, {47, "Latte"}});
    // The import answers FALSE although it took a piece. Reading ends at the line of 5000
    // characters, so the piece of length 2000 after it is not reached.
    EXPECT_FALSE(m_Doc.ImportiereHundegger(m_Ordner.Put("lang.sl1", liste)));
    EXPECT_EQ(m_Boxen.Texts().size(), 2u);
    EXPECT_EQ(m_Doc.CountTimber(), 1) << "the piece before the over-long line";
}

// An archive text: its length byte and its characters.
Bytes Text(const std::string& text)
{
    return Bytes(1, static_cast<char>(text.size())) + text;
}

Bytes AlterSatz(const char* pszName, short nFlag, const char* pszGk, const char* pszSk)
{
    // The quality class is written before the cutting class. Of the numbers, 3 comes back as the
    // pieces, 4.0 as the length, 7 as the machine number and 0.05 as the allowance; nFlag asks for
    // an intermediate sum.
    return Text(pszName) + Le16(static_cast<std::uint16_t>(nFlag)) + Le16(3) + Le64(0.1) + Le64(0.2) +
           Le64(4.0) + Le16(0) + Le64(0.0) + Le16(7) + Le64(0.05) + Le64(0.1) + Text(pszGk) + Text(pszSk);
}

// Version 3, measures flag 1, the project, the address and two records, the second of the class the
// first named.
Bytes AlteListe(const Bytes& zweiterSatz)
{
    // The 2 before the records is their count. The archive numbers classes and objects together
    // from 1 as it meets them, so COldHolz is 1 and the first record is 2. The blanks after two of
    // the address texts are there to be dropped on reading.
    return Le16(3) + Le16(1) + Text("Halle") + Text("kurz") + Text("lang") + Text("1.2.1999") +
           Text("3.4.1999") + Text("Musterbau   ") + Text("GmbH ") + Text("Weg 1") + Text("Ort") + Le16(2) +
           NewClass("COldHolz", 1) + AlterSatz("Sparren", 1, "si", "KVH") + zweiterSatz;
}

TEST_F(ListenAustausch, AnOldListOpensWithItsProjectAddressAndRecords)
{
    // 0x8001 is the class mark 0x8000 with index 1, the class the first record named.
    const CString strPfad =
        m_Ordner.Put("alt.HLS", AlteListe(Le16(0x8001) + AlterSatz("Pfette", 0, "II", "BSH")));
    ASSERT_TRUE(m_Doc.OnOpenDocument(strPfad));
    EXPECT_TRUE(m_Boxen.Texts().empty());
    EXPECT_TRUE(m_Doc.m_bTamrolMasse);
    EXPECT_EQ(m_Doc.m_Projekt.m_strName, "Halle");
    EXPECT_EQ(m_Doc.m_Projekt.m_strKurztext, "kurz");
    EXPECT_EQ(m_Doc.m_Projekt.m_strLangtext, "lang");
    EXPECT_EQ(m_Doc.m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText, "1.2.1999");
    EXPECT_EQ(m_Doc.m_Projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText, "3.4.1999");
    const CTransferAdresse& adresse = m_Doc.m_Adressen[CTransferListe::kEmpfaenger];
    EXPECT_EQ(adresse.m_Texte[CTransferAdresse::kName], "Musterbau");
    EXPECT_EQ(adresse.m_Texte[CTransferAdresse::kBetriebsform], "GmbH");
    EXPECT_EQ(adresse.m_Texte[CTransferAdresse::kStrasse], "Weg 1");
    EXPECT_EQ(adresse.m_Texte[CTransferAdresse::kOrt], "Ort");

    // The grid rows are Sparren, its intermediate sum, Pfette and the total, so the second timber
    // is row 3.
    ASSERT_EQ(m_Doc.CountTimber(), 2);
    const CRowHolz& sparren = *m_Doc.GetHolz(1);
    // An old record has a single name, which fills both the kind of timber and the description.
    EXPECT_EQ(sparren.m_strHolzart, "Sparren");
    EXPECT_EQ(sparren.m_strBezeichnung, "Sparren");
    EXPECT_TRUE(sparren.m_bZwischensumme);
    EXPECT_EQ(sparren.m_nStueck, 3);
    EXPECT_DOUBLE_EQ(sparren.m_dLaenge, 4.0);
    EXPECT_EQ(sparren.m_nMaschinenNummer, 7);
    EXPECT_DOUBLE_EQ(sparren.m_dZugabe, 0.05);
    EXPECT_EQ(sparren.m_strSchnittKlasse, "KVH");
    EXPECT_EQ(sparren.m_strQualitaetsKlasse, "si");
    EXPECT_NE(m_Doc.GetSumme(2), nullptr) << "the intermediate sum after the first record";
    EXPECT_EQ(m_Doc.GetHolz(3)->m_strSchnittKlasse, "BSH");
    EXPECT_TRUE(m_Daten.IsKombinationGueltig(&sparren.m_strSchnittKlasse, &sparren.m_strQualitaetsKlasse));
    EXPECT_NE(m_Doc.GetSumme(4), nullptr);
}

TEST_F(ListenAustausch, AnOldListCutAnywhereOrHoldingAnotherClassIsRefused)
{
    const Bytes golden = AlteListe(Le16(0x8001) + AlterSatz("Pfette", 0, "II", "BSH"));
    // All three are sound up to the second record. There they have a class of another name, then
    // index 2, which is the first record itself, then index 0, the archive's null object.
    const Bytes beschaedigt[] = {
        AlteListe(NewClass("CFremd", 1) + AlterSatz("Pfette", 0, "II", "BSH")),
        // The first record named again instead of a second one.
        AlteListe(Le16(2)),
        AlteListe(Le16(0)),
    };
    std::vector<Bytes> faelle(std::begin(beschaedigt), std::end(beschaedigt));
    for (std::size_t n = 0; n < golden.size(); ++n)
        faelle.push_back(golden.substr(0, n));
    for (const Bytes& bytes : faelle)
    {
        CQvDoc doc;
        RecordedMessageBoxes boxen;
        ASSERT_TRUE(doc.OnOpenDocument(m_Ordner.Put("teil.hls", bytes)));
        ASSERT_EQ(boxen.Captions().size(), 1u) << bytes.size() << " bytes";
        EXPECT_EQ(boxen.Captions()[0], "Error loading");
        // The first record may stay when the damage comes after it; the second one does not get
        // in.
        EXPECT_LE(doc.CountTimber(), 1);
    }
}
} // namespace listen_austausch_test
