// The outputs of the quantity take-off: the offer's numbering and ordering, its HWS records, HTML
// page and text lines, the layout file with every truncation, and
// the fixed quantity list on given totals.
#include "model/quantities/FesteMengenliste.h"
#include "model/quantities/HWSDatei.h"
#include "model/quantities/MEELayout.h"
#include "model/quantities/MEXAngebot.h"
#include "model/quantities/MEXDatei.h"
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/MEXUmgebung.h"
#include "model/quantities/MassenSummen.h"
#include "model/quantities/Massenermittlung.h"
#include "model/settings/MassenEinstellungen.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Process.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"
#include "values/text/ListenName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mengen_ausgabe_test
{
namespace
{
// Settings that put themselves in force for as long as the object lives, so a test picks an input
// format just by declaring one. A further object may be declared while an earlier one is still
// alive, as the fixed list's test does for centimetres and then metres.
class Eingabeformat : public CValueSettings
{
public:
    explicit Eingabeformat(int nFormat) : m_nFormat(nFormat) {}
    int GetEingabeformat() const override { return m_nFormat; }
    int GetZahlNachkomma() const override { return 3; }

private:
    int m_nFormat;
    // Stands after m_nFormat on purpose: members are initialised in order of declaration, so the
    // format is set before the object can be asked for it.
    CScopedInstall<const CValueSettings> m_Install{this};
};

// The fixture owns all entries through m_Eintraege, while the offers in the tests hold bare
// pointers to them. An offer declared in a test body is gone before the fixture's members are, so
// its pointers do not outlive the entries.
class MengenAusgabe : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Englisch.IsLoaded()); }

    // A computed entry of pieces with that count, or a free text.
    CMEXEintrag* Eintrag(const char* text, int anzahl = 1)
    {
        auto eintrag = std::make_unique<CMEXEintrag>(m_Umgebung);
        // The words before the text give the unit code ST (pieces, unit index 0), the flag T that
        // keeps the text, and the group Roof. Init comes first because it clears the choice and
        // the number.
        eintrag->Init(CString("MEX ST T Roof ") + text, "18342:", -1, 0, 0);
        eintrag->m_Anzahl = anzahl;
        // Without this flag the quantity column stays blank and a count of 0 would not pass as a
        // null quantity.
        eintrag->m_bBerechnet = true;
        m_Eintraege.push_back(std::move(eintrag));
        // The pointer is taken from the vector because the local one has been moved from. It stays
        // valid when the vector grows, as only the unique_ptrs move and not the entries.
        return m_Eintraege.back().get();
    }
    CMEXEintrag* Text(const char* text)
    {
        auto eintrag = std::make_unique<CMEXText>(m_Umgebung);
        eintrag->Init(CString("MEX TX T Text ") + text, "0:", -1, 0, 0);
        m_Eintraege.push_back(std::move(eintrag));
        return m_Eintraege.back().get();
    }
    // The names are found by unit index: pieces, length, area, volume. The superscripts are single
    // Latin-1 bytes, and the empty names fill the list up to index 6, the unit of text entries.
    CStringArray Einheiten() const
    {
        CStringArray einheiten;
        for (const char* name : {"Units", "rn.m", "m\xB2", "m\xB3", "", "", ""})
            einheiten.Add(name);
        return einheiten;
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    Eingabeformat m_Format{0};
    // Declared before m_Eintraege, so it is destroyed after the entries that were built on it.
    CMEXUmgebung m_Umgebung;
    std::vector<std::unique_ptr<CMEXEintrag>> m_Eintraege;
};

// Collects m_Nr, the printed number, which is not the place in the offer: a text and the quantity
// after it share one number, while m_Position differs for each.
std::vector<int> Nummern(const CMEXAngebot& angebot)
{
    std::vector<int> nummern;
    for (const CMEXEintrag* p : angebot.GetPositionen())
        nummern.push_back(p->m_Nr);
    return nummern;
}

// Each comparison adds 0 or 1. Eight semicolons part the nine fields that a HWS record must have,
// whether filled or empty.
int Semikolons(const CString& satz)
{
    int n = 0;
    for (int i = 0; i < satz.GetLength(); ++i)
        n += satz[i] == ';';
    return n;
}
} // namespace

TEST_F(MengenAusgabe, TextsTakeTheNextNumberAndAddedEntriesStandBeforeTheFirstSelectedInReverse)
{
    CMEXEintrag* e1 = Eintrag("E1");
    CMEXEintrag* e2 = Eintrag("E2");
    CMEXEintrag* e3 = Eintrag("E3");
    CMEXAngebot angebot;
    // With -1 the entries go to the end. T1 takes the 2 of e2 behind it, and T2, with no quantity
    // behind it, takes the next free number 4. The braces are evaluated from left to right, so T1
    // is created before T2.
    angebot.Hinzufuegen({e1, Text("T1"), e2, e3, Text("T2")}, -1);
    EXPECT_EQ(Nummern(angebot), (std::vector<int>{1, 2, 2, 3, 4}));

    CMEXEintrag* a = Eintrag("A");
    CMEXEintrag* b = Eintrag("B");
    CMEXEintrag* c = Eintrag("C");
    // This is T1, fetched before the insertion because index 1 holds another entry afterwards.
    CMEXEintrag* zweite = angebot.GetPositionen()[1];
    // Each entry goes in at index 1 in turn: a before T1, then b before a, then c before b, which
    // gives c, b, a.
    angebot.Hinzufuegen({a, b, c}, 1);
    const std::vector<CMEXEintrag*> erwartet = {e1, c, b, a, zweite, e2, e3, m_Eintraege[3].get()};
    ASSERT_EQ(angebot.GetPositionen().size(), 8u);
    EXPECT_EQ(angebot.GetPositionen()[1], c);
    // m_Position counts from 1, so index 1 is position 2. The value 0 is left for entries that are
    // not chosen.
    EXPECT_EQ(c->m_Position, 2);
    EXPECT_EQ(b->m_Position, 3);
    EXPECT_EQ(a->m_Position, 4);
    EXPECT_EQ(zweite->m_Position, 5);

    // The choice lives in the entries: the offer comes back from them.
    CMEXAngebot wieder;
    std::vector<CMEXEintrag*> alle;
    for (const auto& p : m_Eintraege)
        alle.push_back(p.get());
    // The entries are handed over in the order of their creation, with a, b and c last, so the
    // offer's order can only come from what each entry stores.
    wieder.AusEintraegen(alle);
    EXPECT_EQ(wieder.GetPositionen(), angebot.GetPositionen());

    // Removed positions lose their choice and numbers; the rest close up.
    angebot.Entfernen({0, 4});
    EXPECT_FALSE(e1->m_bGewaehlt);
    EXPECT_EQ(e1->m_Nr, 0);
    EXPECT_EQ(zweite->m_Position, 0);
    EXPECT_EQ(angebot.GetPositionen().front(), c);
    // Without T1 no number occurs twice: five quantities take 1 to 5 and the closing text takes 6.
    EXPECT_EQ(Nummern(angebot), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    angebot.EntferneAlle();
    EXPECT_TRUE(angebot.IsLeer());
}

TEST_F(MengenAusgabe, TheHWSRecordsFrameThePositionsWithHeaderAndTitles)
{
    const CStringArray einheiten = Einheiten();
    CMEXEintrag* e = Eintrag("Purlin heads", 7);
    CMEXAngebot angebot;
    angebot.Hinzufuegen({Text("Scaffolding"), e}, -1);
    CStringArray saetze = angebot.HWSSaetze(einheiten, m_Umgebung, false, false);
    // Three elements but four records: a text without a title before it is stored with its made-up
    // title in one element, parted by a line feed.
    ASSERT_EQ(saetze.GetSize(), 3);
    EXPECT_STREQ(saetze[0], "01;;;;;;;;");
    EXPECT_STREQ(saetze[1], "02;;T;Titel 02;;;;;\n03;;T;Scaffolding;;;;;");
    // The fields are record number, position number, kind, text, quantity and unit. Text records
    // leave the position number empty.
    EXPECT_STREQ(saetze[2], "04;01;L;Purlin heads;7;Units;;;");

    // The search mask marks the texts of the positions.
    saetze = angebot.HWSSaetze(einheiten, m_Umgebung, true, false);
    EXPECT_STREQ(saetze[2], "04;01;L;Purlin heads?;7;Units;;;");

    // A null position left out takes no record number.
    e->m_Anzahl = 0;
    CMEXEintrag* f = Eintrag("Rafter heads", 3);
    angebot.Hinzufuegen({f}, -1);
    saetze = angebot.HWSSaetze(einheiten, m_Umgebung, false, true);
    ASSERT_EQ(saetze.GetSize(), 3);
    // The two numbers part here: the record number closes up to 04, but the position number is 02,
    // because the null entry is still in the offer and holds 1.
    EXPECT_STREQ(saetze[2], "04;02;L;Rafter heads;3;Units;;;");

    // An offer beginning with a quantity gets a title and sub-title made up; a title followed by a
    // text is written as the pair.
    CMEXAngebot zweites;
    CMEXEintrag* titel = Text("Title 2");
    // f and e also belong to the first offer. Since number and position are stored in the entry,
    // this call overwrites them, and the first offer must not be used from here on.
    zweites.Hinzufuegen({f, titel, Text("Roof"), e}, -1);
    saetze = zweites.HWSSaetze(einheiten, m_Umgebung, false, false);
    ASSERT_EQ(saetze.GetSize(), 7);
    // The made-up title gets 03 and so does not clash with the Title 2 that the offer brings
    // along.
    EXPECT_STREQ(saetze[1], "02;;T;Titel 03;;;;;");
    EXPECT_STREQ(saetze[2], "03;;T;ohne Bezeichnung;;;;;");
    EXPECT_STREQ(saetze[3], "04;01;L;Rafter heads;3;Units;;;");
    EXPECT_STREQ(saetze[4], "05;;T;Title 2;;;;;");
    EXPECT_STREQ(saetze[5], "06;;T;Roof;;;;;");
    EXPECT_STREQ(saetze[6], "07;02;L;Purlin heads;0;Units;;;");
    for (int i = 0; i < saetze.GetSize(); ++i)
    {
        CString satz = saetze[i];
        // Splits an element into its records at the line feeds. The loop runs while start is at
        // most the length, so that a line feed at the very end would give one more, empty record
        // with no semicolons and fail the check.
        for (int start = 0; start <= satz.GetLength();)
        {
            const int ende = satz.Find('\n', start) < 0 ? satz.GetLength() : satz.Find('\n', start);
            EXPECT_EQ(Semikolons(satz.Mid(start, ende - start)), 8) << satz;
            start = ende + 1;
        }
    }

    // The file: every line ended by CR LF, byte for byte.
    ScratchFolder ordner;
    SchreibeHWSDatei(ordner / "angebot.mas", saetze);
    // The 33 bytes are 10 for the header, 19 for the title record and 2 for each of the two line
    // ends.
    EXPECT_EQ(ordner.Get("angebot.mas").substr(0, 33), "01;;;;;;;;\r\n02;;T;Titel 03;;;;;\r\n");
}

TEST_F(MengenAusgabe, TheHTMLPageParsesWithItsTextsEscapedAndItsLettersAsEntities)
{
    CMEXEintrag* e = Eintrag("Purlin heads", 7);
    // The user's text replaces the catalogue's. It holds a Latin-1 letter and the characters that
    // HTML reserves.
    e->m_Benutzertext = "K\xF6pfe <b>&\"";
    CMEXAngebot angebot;
    angebot.Hinzufuegen({Text("Scaffolding"), e}, -1);
    const CString seite = angebot.HtmlSeite(Einheiten(), false);
    EXPECT_NE(seite.Find("CELLPADDING=\"5\" CELLSPACING=\"10\""), -1);
    // An ampersand that was typed becomes an entity, but the one that opens the entity of the
    // umlaut must not be escaped again.
    EXPECT_NE(seite.Find("K&ouml;pfe &lt;b&gt;&amp;&quot;"), -1) << seite;

    ScratchFolder ordner;
    SchreibeMEXTextDatei(ordner / "angebot.htm", seite);
    // The script keeps a stack of open tags, so a tag left open or closed in the wrong order fails
    // an assertion. Decoding as ASCII fails on any letter not written as an entity. The parser
    // gives names in lower case, hence cellpadding. The Python lines must start at the left
    // margin, as indentation is part of the language.
    constexpr const char* kLeser = R"(
import sys
from html.parser import HTMLParser
class Leser(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.zellen, self.zelle, self.offen, self.attrs = [], None, [], {}
    def handle_starttag(self, tag, attrs):
        self.offen.append(tag)
        if tag == 'table': self.attrs = dict(attrs)
        if tag == 'td': self.zelle = ''
    def handle_endtag(self, tag):
        assert self.offen and self.offen[-1] == tag, (tag, self.offen)
        self.offen.pop()
        if tag == 'td': self.zellen.append(self.zelle.strip()); self.zelle = None
    def handle_data(self, data):
        if self.zelle is not None: self.zelle += data
seite = open(sys.argv[1], 'rb').read()
assert b'\n' not in seite.replace(b'\r\n', b''), 'CR LF line ends'
leser = Leser()
leser.feed(seite.decode('ascii'))
leser.close()
assert leser.offen == [], leser.offen
sys.stdout.buffer.write((leser.attrs['cellpadding'] + ' ' + leser.attrs['cellspacing'] + '\n' +
                         '|'.join(leser.zellen) + '\n').encode('utf-8'))
)";
    CString ausgabe;
    // Starts at 1, so a value that is never filled in counts as a failure. A failed assertion in
    // the script also ends it with a code other than 0.
    DWORD dwEnde = 1;
    ASSERT_EQ(
        AfxReadProgramOutput({"/usr/bin/python3", "-c", kLeser, ordner / "angebot.htm"}, ausgabe, &dwEnde),
        ERROR_SUCCESS);
    EXPECT_EQ(dwEnde, 0u) << ausgabe;
    // The cells as the parser reads them back: the text as typed.
    EXPECT_STREQ(ausgabe, "5 10\n|Scaffolding|1|K\xC3\xB6pfe <b>&\"|7|Units\n");
}

TEST_F(MengenAusgabe, TheTextLinesTakeTheFileWidthAndLeaveOutNullPositions)
{
    CMEXEintrag* e = Eintrag("Purlin heads", 7);
    CMEXEintrag* null = Eintrag("Rafter heads", 0);
    CMEXAngebot angebot;
    angebot.Hinzufuegen({e, null}, -1);
    const CStringArray alle = angebot.TextZeilen(Einheiten(), m_Umgebung, false);
    ASSERT_EQ(alle.GetSize(), 2);
    // The text column 65 wide, a blank, then ten places before the count's end.
    EXPECT_EQ(alle[0].Find('7'), CMEXUmgebung::kBreiteDatei + 10);
    // The environment is shared with the lines of the dialog, so the wider text column must be
    // taken back after the call.
    EXPECT_EQ(m_Umgebung.m_nTextBreite, CMEXUmgebung::kBreiteListe);
    EXPECT_EQ(angebot.TextZeilen(Einheiten(), m_Umgebung, true).GetSize(), 1);
}

TEST_F(MengenAusgabe, TheLayoutFileRoundTripsAndEveryDamageIsRefused)
{
    CMEXAngebot angebot;
    CMEXEintrag* e = Eintrag("Purlin heads");
    angebot.Hinzufuegen({Text("Scaffolding"), e}, -1);
    const std::vector<const CMEXEintrag*> positionen(angebot.GetPositionen().begin(),
                                                     angebot.GetPositionen().end());
    ScratchFolder ordner;
    ASSERT_TRUE(SchreibeMEELayout(ordner / "a.mee", positionen));
    // Numbers are four bytes, lowest first. The head is a length of 7, the name, a 1 and the count
    // 2: 4 + 7 + 4 + 4 = 19 bytes. Each record has its kind (0 text, 1 quantity), then the
    // identifier and the text, each after its length. The sizes are given because a string built
    // from a bare literal would end at the first zero byte. The literals are split before digits,
    // since \0 followed by a 0 or 1 would be read as one octal escape.
    const std::string golden = std::string("\x07\0\0\0meeFile\x01\0\0\0\x02\0\0\0", 19) +
                               std::string("\0\0\0\0\x02\0\0\0"
                                           "0:\x0B\0\0\0Scaffolding",
                                           25) +
                               std::string("\x01\0\0\0\x06\0\0\0"
                                           "18342:\x0C\0\0\0Purlin heads",
                                           30);
    EXPECT_EQ(ordner.Get("a.mee"), golden);

    const std::vector<SMEEPosition> gelesen = LeseMEELayout(ordner / "a.mee");
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_FALSE(gelesen[0].bMenge);
    EXPECT_STREQ(gelesen[0].kennung, "0:");
    EXPECT_STREQ(gelesen[0].text, "Scaffolding");
    EXPECT_TRUE(gelesen[1].bMenge);
    EXPECT_STREQ(gelesen[1].kennung, "18342:");
    EXPECT_STREQ(gelesen[1].text, "Purlin heads");

    // Only a file exception counts as a refusal; any other exception leaves the lambda and fails
    // the test. The exception is thrown as a pointer, so the catcher has to delete it.
    const auto refused = [&](const std::string& damaged)
    {
        const CString pfad = ordner.Put("b.mee", damaged);
        try
        {
            LeseMEELayout(pfad);
        }
        catch (CFileException* pFehler)
        {
            pFehler->Delete();
            return true;
        }
        return false;
    };
    // Runs from the empty file to one byte short of the whole. That includes the cut at 44, right
    // after the first record, where only the count of 2 shows that something is lacking.
    for (std::size_t n = 0; n < golden.size(); ++n)
        EXPECT_TRUE(refused(golden.substr(0, n))) << "cut at " << n;
    std::string fremd = golden;
    fremd[4] = 'n';
    EXPECT_TRUE(refused(fremd)) << "not a layout";
    std::string zuViele = golden;
    // Byte 15 is the low byte of the count, after 4 + 7 + 4 bytes, which makes it 127 instead of
    // 2.
    zuViele[15] = '\x7F';
    EXPECT_TRUE(refused(zuViele)) << "a count beyond the file";
    std::string zuLang = golden;
    // Byte 29 starts the length of the first text: 19 for the head, 4 for the kind, 4 + 2 for the
    // identifier. 0x2C and 0x01 give 44 + 256 = 300.
    zuLang[29] = '\x2C';
    zuLang[30] = '\x01';
    EXPECT_TRUE(refused(zuLang)) << "a text of 300 bytes";

    // A text too long for a record is not written, and the file stays as it was.
    e->m_Text = CString('x', 256);
    EXPECT_FALSE(SchreibeMEELayout(ordner / "a.mee", positionen));
    EXPECT_EQ(ordner.Get("a.mee"), golden);
}

TEST_F(MengenAusgabe, TheFixedListConvertsToTheInputFormatAndWritesItsItemsInOrder)
{
    const Eingabeformat zentimeter(1);
    SMassenSummen summen;
    // 1.5 cubic metres are 1500000 cubic centimetres, as a metre has 100 centimetres in each of
    // three directions.
    summen.m_HolzVolumen = 1.5;
    summen.m_HolzLaenge = 12.0;
    // Pairs of length and count. The length 0 stands for bolts without a measure, and 0.14 goes
    // into the item's name in metres even when the input format is centimetres.
    summen.m_Bolzen = {{0.0, 3}, {0.14, 2}};
    CMEEintragArray baender;
    baender.AddLaengeVolumen(4.0, 0.05, 0.003, "50 * 3");
    const CMassenEinstellungen optionen;
    CStringArray zeilen;
    SchreibeFesteMengenliste(summen, baender, optionen, false, 1, zeilen);

    // The lines as name, number and unit.
    std::vector<std::vector<CString>> spalten;
    for (int i = 0; i < zeilen.GetSize(); ++i)
    {
        const CString& z = zeilen[i];
        const int a = z.Find('\t');
        const int b = z.Find('\t', a + 1);
        // A missing tab gives -1 for b, so this stops the test before Mid is asked for a negative
        // length.
        ASSERT_GT(b, a) << z;
        spalten.push_back({z.Left(a), z.Mid(a + 1, b - a - 1), z.Mid(b + 1)});
    }
    // An unknown name gives three empty strings, so a missing line shows as a failed comparison
    // and not as an access past the end.
    const auto zeile = [&](const CString& name)
    {
        for (const auto& s : spalten)
            if (s[0] == name)
                return s;
        return std::vector<CString>{"", "", ""};
    };
    const CString cm = LoadLanguageString(IDS_UNIT_CENTIMETRE);
    EXPECT_STREQ(spalten[0][0], "Timber");
    EXPECT_EQ(spalten[0][1].Left(8), "1500000,");
    EXPECT_STREQ(spalten[0][2], LoadLanguageString(IDS_UNIT_CUBIC_CENTIMETRE));
    EXPECT_STREQ(zeile("Boarding of eaves")[2], LoadLanguageString(IDS_UNIT_SQUARE_CENTIMETRE));
    EXPECT_STREQ(zeile("Eaves Board")[2], cm);
    EXPECT_STREQ(zeile("Bolts on double ties(without measure)")[1], " 3");
    EXPECT_STREQ(zeile("Bolts 0,14 m")[1], " 2");
    EXPECT_STREQ(zeile("Bolts 0,14 m")[2], "Units");
    // The strap's length converted like every length.
    EXPECT_EQ(zeile("Sprocket 50 * 3")[1].Left(4), "400,");
    EXPECT_STREQ(zeile("Sprocket 50 * 3")[2], cm);
    int nGaupen = 0;
    for (const auto& s : spalten)
        nGaupen += s[0].Find("thereof") >= 0 || s[0].Find("Bonus for Dormer") >= 0;
    // The line for dormers matches one of the two phrases; a second match would mean that the
    // breakdown was written without dormers.
    EXPECT_EQ(nGaupen, 1) << "only the dormer line itself while no dormer is counted";

    // The item's position number, its kind and the first 13 characters of its name.
    EXPECT_STREQ(GetHWSTeil(IDS_ML_BOLZEN), "13;L;Bolts on doub");
    EXPECT_STREQ(GetHWSTeil(IDS_ML_GRATSPARRENKOEPFE), "10;L;Hip/Valley Ra");

    // The HWS form numbers on from the records before it and always marks the text.
    const Eingabeformat meter(0);
    CStringArray saetze;
    // The header is put in first because the list takes its next record number from what the array
    // already holds: one record there, so Timber gets 02.
    saetze.Add(kHWSKopfsatz);
    SchreibeFesteMengenliste(summen, baender, optionen, true, 0, saetze);
    // Asked for the number of decimals of a volume, so that the expected text follows the settings
    // in force.
    const Double volumen(1.5);
    EXPECT_STREQ(saetze[1], "02;01;L;Timber?;" + DoubleToText(1.5, volumen.GetNachkommastellenVolumen()) +
                                ";" + LoadLanguageString(IDS_UNIT_CUBIC_METRE) + ";;;");
    for (int i = 1; i < saetze.GetSize(); ++i)
        EXPECT_EQ(Semikolons(saetze[i]), 8) << saetze[i];

    // The take-off's HWS file: header and list, CR LF; a file that cannot be written is told, with
    // its path, never answered as written.
    ScratchFolder ordner;
    CMassenermittlung massen;
    // Nothing has been computed here, yet the list follows the header with record 02.
    massen.SchreibeHWS(ordner / "liste.mas");
    EXPECT_EQ(ordner.Get("liste.mas").substr(0, 15), "01;;;;;;;;\r\n02;");
    const CString unerreichbar = ordner / "fehlt/liste.mas";
    try
    {
        massen.SchreibeHWS(unerreichbar);
        ADD_FAILURE() << "a file in a missing folder answered as written";
    }
    catch (CFileException* pFehler)
    {
        EXPECT_NE(DateiNichtGeschrieben(unerreichbar, *pFehler).Find(unerreichbar), -1);
        // Deleted only after the message has been built, as the message reads the exception.
        pFehler->Delete();
    }
}
} // namespace mengen_ausgabe_test
