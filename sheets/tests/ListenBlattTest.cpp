// The paged list sheets: the rows per page from the body's height, page turning, what a printed page
// shows in its body and foot; and the HTML export read back by an independent parser, its icons by
// an independent picture reader.
#include "sheets/tests/TestBlatt.h"

#include "graphics/pens/FontTable.h"
#include "graphics/pictures/Pic.h"
#include "platform/base/Process.h"
#include "platform/base/Time.h"
#include "platform/gdi/tests/TestPrintJob.h"
#include "platform/tests/ScratchFolder.h"
#include "sheets/lists/ArbeitsBlattListen.h"
#include "sheets/lists/BlattListenBase.h"
#include "sheets/lists/ListenHtml.h"
#include "sheets/tests/HtmlLeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A printer whose page notes every text it receives.
class CTextDrucker final : public PrintService
{
public:
    CTextDrucker() { EXPECT_TRUE(m_DC.CreateDC(nullptr, "Test", nullptr, nullptr)); }
    std::unique_ptr<PrintJob> Open(LPCTSTR, LPCTSTR, const void*) const override
    {
        // 2480 by 3508 pixels are an upright A4 page at 300 dots an inch: 210 mm * 300 / 25.4 =
        // 2480 and 297 mm * 300 / 25.4 = 3508. The last argument reaches the page's constructor,
        // so the page writes straight into this printer's list.
        return std::make_unique<TestPrintJob<Seite>>(2480, 3508, 300, 300, m_Texte);
    }
    CDC& DC() { return m_DC; }
    std::vector<std::string>& Texte() { return m_Texte; }
    // Compares whole texts, not parts of them: "3" is not found in "- 3 -". It looks at what has
    // gathered since the list was last cleared.
    bool Hat(const std::string& text) const
    {
        return std::find(m_Texte.begin(), m_Texte.end(), text) != m_Texte.end();
    }

private:
    class Seite final : public SilentPrintPage
    {
    public:
        // The page keeps a reference to the printer's list, not a list of its own, so the texts
        // outlast the page; the printer must outlive its pages.
        Seite(int nBreite, int nHoehe, std::vector<std::string>& texte)
            : SilentPrintPage(nBreite, nHoehe), m_Texte(texte)
        {
        }
        void Text(const PrintText& text) override { m_Texte.emplace_back(static_cast<LPCTSTR>(text.text)); }

    private:
        std::vector<std::string>& m_Texte;
    };
    // Mutable because Open is const in the interface yet hands the page a list to write to.
    mutable std::vector<std::string> m_Texte;
    // Declared after the list and before the DC: the service is installed by the time the
    // constructor's body calls CreateDC, and on destruction the DC goes first, then the
    // installation, then the texts.
    CScopedInstall<PrintService> m_Installiert{this};
    CDC m_DC;
};

// Fonts of 2.5 mm, the first 3.5 mm, installed while the test lives.
class CListenSchriften : public CFontTable
{
public:
    CListenSchriften()
    {
        Load([](UINT nId)
             { return nId == IDS_FONT_FIRST ? CString("Normal,3.5 Arial") : CString("Other,2.5 Arial"); });
        // Install answers the table that was in force before; the destructor puts it back, so
        // later tests see the fonts they had. Load comes first, so the table is filled when it
        // becomes the current one.
        m_pVorher = Install(this);
    }
    ~CListenSchriften() { Install(m_pVorher); }
    // A copy would put the earlier table back a second time when it died, perhaps while the
    // original was still in use.
    CListenSchriften(const CListenSchriften&) = delete;
    CListenSchriften& operator=(const CListenSchriften&) = delete;

private:
    CFontTable* m_pVorher;
};

// A list of "Zeile 1" to "Zeile N" in pen 4 at pitch 1.0 on an A4 width whose page height gives the
// body room for the rows asked (and half a row more).
class CTestListe : public CBlattListenBase
{
public:
    // With the row height u the page is 8.5 u + 0.02 high outside the body, and the body adds
    // dKoerperZeilen * u. Callers pass 30.5 for 30 rows: the half row keeps the quotient away from
    // a whole number, where rounding could turn 30 into 29.
    CTestListe(int nZeilen, double dKoerperZeilen)
    {
        const double u = TextHoehe(4);
        SetBlattGroesse(0.21, 8.5 * u + 0.02 + dKoerperZeilen * u);
        // One letter a column, l for left and r for right; the tab in each row separates the
        // cells.
        m_strFormat = "lr";
        for (int i = 1; i <= nZeilen; ++i)
        {
            CString zeile;
            zeile.Format("Zeile %d\t%d", i, i);
            m_Zeilen.Add(zeile);
        }
        // The table is set from the rows gathered above, so this call comes after the loop.
        // FuelleBreit repeats it for the same reason after replacing the rows.
        SetzeTabelle(5.0, 1.0, 4);
    }
    // Notes the hint before the base acts on it, so the order in hinweise is the order of arrival.
    // The base still gets the call, and the sheet behaves as usual.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        hinweise.push_back(lHint);
        CBlattListenBase::OnUpdate(pSender, lHint, pHint);
    }
    // Takes the place of the file dialog: the path in antwort is the user's choice and an empty
    // one is Cancel. The count goes up in both cases, which lets a test tell "asked and cancelled"
    // from "never asked".
    bool FrageHtmlDatei(CString& strPfad) override
    {
        ++nGefragt;
        strPfad = antwort;
        return !antwort.IsEmpty();
    }
    // Keeps the message's id and path at the same index of two lists in place of showing them, so
    // that no message box holds up the run.
    void MeldeFehler(UINT nId, const CString& strPfad) override
    {
        fehler.push_back(nId);
        fehlerPfade.push_back(static_cast<LPCTSTR>(strPfad));
    }
    // Rows too wide for the page at the pen's height: "Zeile N" and a long designation, then N.
    void FuelleBreit(int nZeilen)
    {
        m_strFormat = "lr";
        m_Zeilen.RemoveAll();
        for (int i = 1; i <= nZeilen; ++i)
        {
            CString zeile;
            // The hundred W make the first column far wider than the page. The W directly after
            // the number also marks where the number ends, which the row check in the test relies
            // on.
            zeile.Format("Zeile %d %s\t%d", i, std::string(100, 'W').c_str(), i);
            m_Zeilen.Add(zeile);
        }
        SetzeTabelle(5.0, 1.0, 4);
    }
    // Replaces format and rows but does not set the table again; its callers go on to the HTML
    // export and do not print.
    void SetFormat(const CString& format, const std::vector<const char*>& zeilen)
    {
        m_strFormat = format;
        m_Zeilen.RemoveAll();
        for (const char* p : zeilen)
            m_Zeilen.Add(p);
    }

    std::vector<LPARAM> hinweise;
    std::vector<UINT> fehler;
    std::vector<std::string> fehlerPfade;
    CString antwort;
    int nGefragt = 0;
};

class ListSheet : public UiTest
{
protected:
    void Oeffne(int nZeilen, double dKoerperZeilen)
    {
        ASSERT_TRUE(m_Rahmen.Create(nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 460, 700), nullptr, 0));
        // The sheet is made with new and not deleted here. It is a child window of the frame, and
        // destroying the frame in TearDown destroys its children too.
        m_pListe = new CTestListe(nZeilen, dKoerperZeilen);
        ASSERT_TRUE(
            m_pListe->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 640), &m_Rahmen, 1));
        // The page's size in pixels is given before OnInitialUpdate, an order the other set-ups in
        // these tests keep as well.
        m_pListe->SetSeitePixel(420, 640);
        m_pListe->OnInitialUpdate();
    }
    void TearDown() override
    {
        // The frame has no window when Oeffne was not reached or failed early, hence the question
        // before destroying it.
        if (m_Rahmen.GetSafeHwnd())
            m_Rahmen.DestroyWindow();
    }
    // The texts of the current page as printed.
    std::vector<std::string> Seite()
    {
        // The printer only ever appends, so without clearing, the texts of the page drawn before
        // would be counted again.
        m_Drucker.Texte().clear();
        m_pListe->OnDraw(&m_Drucker.DC());
        return m_Drucker.Texte();
    }
    static std::vector<std::string> Zeilen(const std::vector<std::string>& texte)
    {
        std::vector<std::string> zeilen;
        // Keeps the texts that begin with "Zeile ", that is the first column, and drops the
        // numbers of the second column and the texts of head and foot. rfind with position 0
        // compares at the start of the text alone.
        for (const std::string& t : texte)
            if (t.rfind("Zeile ", 0) == 0)
                zeilen.push_back(t);
        return zeilen;
    }

    // Fonts, surroundings and printer are declared before the frame, so they are in place before a
    // sheet can be made and are taken down in reverse order after the test.
    CListenSchriften m_Schriften;
    CTestBlattUmgebung m_Umgebung;
    CTextDrucker m_Drucker;
    CWnd m_Rahmen;
    CTestListe* m_pListe = nullptr;
};

TEST(ListenKopf, AFileNameTooLongForTheRoomBeforeTheDateKeepsItsEnd)
{
    // A character a unit wide.
    const auto breite = [](const CString& text) { return static_cast<double>(text.GetLength()); };
    // The name has 28 characters. Room for 28 shows it whole, so an exact fit counts as fitting;
    // room for 27 leaves 24 characters after the three dots, and 11 leaves the 8 of "Haus.tam".
    // With room for 3 or less the dots stand alone, even where they are wider than the room.
    const struct
    {
        const char* pszName;
        double dPlatz;
        const char* pszGezeigt;
    } faelle[] = {
        {"/home/anna/Projekte/Haus.tam", 40.0, "/home/anna/Projekte/Haus.tam"},
        {"/home/anna/Projekte/Haus.tam", 28.0, "/home/anna/Projekte/Haus.tam"},
        {"/home/anna/Projekte/Haus.tam", 27.0, "...e/anna/Projekte/Haus.tam"},
        {"/home/anna/Projekte/Haus.tam", 11.0, "...Haus.tam"},
        {"/home/anna/Projekte/Haus.tam", 3.0, "..."},
        {"/home/anna/Projekte/Haus.tam", 1.0, "..."},
    };
    for (const auto& fall : faelle)
        EXPECT_STREQ(VorneGekuerzt(fall.pszName, fall.dPlatz, breite).GetString(), fall.pszGezeigt)
            << fall.dPlatz;
}

TEST_F(ListSheet, NinetyFiveRowsInAThirtyRowBodyMakeFourPagesTurnedByPageKeys)
{
    Oeffne(95, 30.5);
    if (IsSkipped())
        return;
    const std::vector<std::string> erste = Seite();
    // The body is 30.5 rows high and the half row is not used. 95 rows then fill three pages of 30
    // and leave 5 for a fourth.
    EXPECT_EQ(m_pListe->GetZeilenProSeite(), 30);
    EXPECT_EQ(m_pListe->GetSeiten(), 4);
    EXPECT_EQ(Zeilen(erste).size(), 30u);
    EXPECT_EQ(Zeilen(erste).front(), "Zeile 1");
    EXPECT_EQ(Zeilen(erste).back(), "Zeile 30");

    m_pListe->hinweise.clear();
    // The key counts as handled on the first page too, but as the page does not change, no hint
    // goes out.
    EXPECT_TRUE(m_pListe->OnTaste(CListenBlatt::kTasteBildAuf)) << "page 1 stays";
    EXPECT_TRUE(m_pListe->hinweise.empty());
    for (int i = 0; i < 3; ++i)
        m_pListe->OnTaste(CListenBlatt::kTasteBildAb);
    EXPECT_EQ(m_pListe->GetSeite(), 4);
    // One hint of value 10 for each page actually turned, none gathered or left out.
    EXPECT_EQ(m_pListe->hinweise, (std::vector<LPARAM>{10, 10, 10}));
    const std::vector<std::string> letzte = Zeilen(Seite());
    // Page 4 begins after 3 * 30 rows, at row 91, and ends with the list, not with a full page.
    EXPECT_EQ(letzte, (std::vector<std::string>{"Zeile 91", "Zeile 92", "Zeile 93", "Zeile 94", "Zeile 95"}));
    m_pListe->hinweise.clear();
    m_pListe->OnTaste(CListenBlatt::kTasteBildAb);
    EXPECT_EQ(m_pListe->GetSeite(), 4);
    EXPECT_TRUE(m_pListe->hinweise.empty()) << "Page Down on the last page sends nothing";

    m_pListe->OnTaste(CListenBlatt::kTasteBildAuf);
    const std::vector<std::string> dritte = Seite();
    // The foot carries the page number between dashes. It must follow the turn back from page 4 to
    // page 3, as the rows 61 to 90 below do.
    EXPECT_TRUE(m_Drucker.Hat("- 3 -"));
    EXPECT_TRUE(m_Drucker.Hat(CListenBlatt::kVersion));
    EXPECT_TRUE(
        m_Drucker.Hat(" : " + std::string(static_cast<LPCTSTR>(CTime::GetCurrentTime().Format("%d.%m.%Y")))))
        << "the head's date";
    EXPECT_EQ(Zeilen(dritte).front(), "Zeile 61");
    EXPECT_EQ(Zeilen(dritte).back(), "Zeile 90");
}

TEST_F(ListSheet, ABodyLowerThanOneRowShowsOneRowAPage)
{
    // 0.4 of a row would round down to no rows a page, and paging could never get through the
    // list. The count is held at one or more, so 5 rows give 5 pages.
    Oeffne(5, 0.4);
    if (IsSkipped())
        return;
    EXPECT_EQ(Zeilen(Seite()), (std::vector<std::string>{"Zeile 1"}));
    EXPECT_EQ(m_pListe->GetZeilenProSeite(), 1);
    EXPECT_EQ(m_pListe->GetSeiten(), 5);
    m_pListe->OnTaste(CListenBlatt::kTasteBildAb);
    EXPECT_EQ(Zeilen(Seite()), (std::vector<std::string>{"Zeile 2"}));
}

TEST_F(ListSheet, ATableWiderThanTheBodyIsSetSmallerAndPrintsEveryRowOnce)
{
    Oeffne(0, 30.5);
    if (IsSkipped())
        return;
    // The sheet is opened empty and filled afterwards, so the narrow rows of the constructor never
    // take part.
    m_pListe->FuelleBreit(70);
    std::vector<std::string> gedruckt = Zeilen(Seite());
    // Walks to the last page with the key and joins the rows of all pages in printing order. The
    // page count is asked anew in each round, after the page has been drawn.
    while (m_pListe->GetSeite() < m_pListe->GetSeiten())
    {
        m_pListe->OnTaste(CListenBlatt::kTasteBildAb);
        const std::vector<std::string> seite = Zeilen(Seite());
        gedruckt.insert(gedruckt.end(), seite.begin(), seite.end());
    }
    CArbeitsBereich* pKoerper = m_pListe->GetBereich(CBlattListenBase::kBereichKoerper);
    // The table's width comes in the body's drawing units; it is converted to a length on the
    // sheet before it is compared with the body's rectangle, which is in sheet measure.
    const double dBreite =
        pKoerper->WeltZuBlattLaenge(m_pListe->GetTabelle().GetGroesse(pKoerper, nullptr).x);
    EXPECT_LE(dBreite, pKoerper->GetBlattRechteck().GetBreite()) << "every column on the page";
    // At full height the body holds 30 rows. Setting the table smaller to fit the width also
    // lowers the rows, so more than 30 must fit.
    EXPECT_GT(m_pListe->GetZeilenProSeite(), 30) << "smaller rows, more of them a page";
    // The exact count rules out rows printed twice or lost at a page break, and it must hold
    // before the loop indexes the list up to 69.
    ASSERT_EQ(gedruckt.size(), 70u);
    // The " W" after the number keeps row 7 from being satisfied by row 70: "Zeile 7 W" is no
    // beginning of "Zeile 70 W...".
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(gedruckt[static_cast<std::size_t>(i - 1)].rfind("Zeile " + std::to_string(i) + " W", 0), 0u)
            << i;
}

// On the screen a list sheet's window is as wide as the page but need not be as high; its view
// centres on the window. The areas must paint where the sheet maps them: the head's frame at its
// place below the page top, the head's texts inside it, the rows inside the body.
TEST_F(ListSheet, OnTheScreenTheAreasPaintWhereTheSheetMapsThemInAWindowLowerThanThePage)
{
    ASSERT_TRUE(m_Rahmen.Create(nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 400), nullptr, 0));
    m_pListe = new CTestListe(40, 30.5);
    // The page is 840 pixels wide, and its height follows from the sheet's proportions. The window
    // gets half of that height, which Oeffne, with its fixed window, does not offer.
    const int nSeiteHoehe = static_cast<int>(840 * m_pListe->GetBlattHoehe() / m_pListe->GetBlattBreite());
    const int nFensterHoehe = nSeiteHoehe / 2;
    ASSERT_TRUE(m_pListe->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 840, nFensterHoehe),
                                 &m_Rahmen, 1));
    m_pListe->SetSeitePixel(840, nSeiteHoehe);
    m_pListe->OnInitialUpdate();
    m_pListe->ZoomAlles();
    std::vector<COLORREF> pixel;
    int nBreite = 0;
    int nHoehe = 0;
    ASSERT_TRUE(m_pListe->MaleFenster(pixel, nBreite, nHoehe));
    ASSERT_EQ(nHoehe, nFensterHoehe);
    const auto dunkel = [&](int x, int y)
    {
        const COLORREF c = pixel[static_cast<std::size_t>(y) * nBreite + x];
        // 384 is half of 3 * 256: black adds up to 0 and is dark, white to 765 and is not. The
        // pixels lie row by row, nBreite to a row.
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
    };
    // The dark pixels within the area's rectangle as the sheet maps it, two pixels inside its edges.
    const auto dunkleImInneren = [&](int k)
    {
        const CRect2D r = m_pListe->GetBereich(k)->GetBlattRechteck();
        // Sheet y grows upwards and device y downwards, so the upper left corner is the smallest x
        // with the largest y. a is that corner, b the upper right and c the lower left.
        const POINT a = m_pListe->BlattZuGeraet(nullptr, CPunkt2D(r.GetMin().x, r.GetMax().y));
        const POINT b = m_pListe->BlattZuGeraet(nullptr, r.GetMax());
        const POINT c = m_pListe->BlattZuGeraet(nullptr, r.GetMin());
        int n = 0;
        // The rows are held within the window because the page is higher than it. Starting two
        // pixels inside keeps the area's own frame out of the count, so that dark pixels mean
        // text.
        for (int y = std::max(a.y + 2, 0); y < std::min(c.y - 1, nHoehe); ++y)
            for (int x = a.x + 2; x < b.x - 1; ++x)
                n += dunkel(x, y) ? 1 : 0;
        return n;
    };
    const CRect2D kopf = m_pListe->GetBereich(CBlattListenBase::kBereichKopf)->GetBlattRechteck();
    const POINT oben = m_pListe->BlattZuGeraet(nullptr, CPunkt2D(kopf.GetMin().x, kopf.GetMax().y));
    // The upper edge must lie within the window before its row is used as an index into the pixels
    // below.
    ASSERT_GT(oben.y, 0);
    // Within a pixel: the frame is rounded, the sheet's points are cut.
    EXPECT_TRUE(dunkel(nBreite / 2, oben.y) || dunkel(nBreite / 2, oben.y + 1)) << "the head's frame";
    EXPECT_GT(dunkleImInneren(CBlattListenBase::kBereichKopf), 0) << "the file name, client and date";
    EXPECT_GT(dunkleImInneren(CBlattListenBase::kBereichKoerper), 0) << "the rows";
}

// The program's form of a path, with backslashes.
CString ProgrammPfad(CString pfad)
{
    // pfad is a copy, so the caller's path keeps its slashes and can still be compared or opened.
    pfad.Replace('/', '\\');
    return pfad;
}

TEST_F(ListSheet, TheExportedPageHasEveryRowClosedItsMarkupAsTextAndItsCharactersAsReferences)
{
    Oeffne(0, 30.5);
    if (IsSkipped())
        return;
    ScratchFolder ordner;
    // The cells are in Windows-1252, where F6 and DF are the two letters in "Größe", B0 the degree
    // sign, D7 the times sign and 80 the euro sign. The literals are split after a hex escape when
    // a hex digit follows: "\xDFe" would be read as one longer escape.
    m_pListe->SetFormat("rl", {"7\tSparren",
                               "Gr\xF6\xDF"
                               "e\t4",
                               "<b>\t&", "1\t2\t3",
                               "40\xB0\t2\xD7"
                               "3 \x80"});
    m_pListe->antwort = ordner / "liste.htm";
    ASSERT_TRUE(m_pListe->SchreibeHTML(m_pListe->antwort));
    // The reader answers UTF-8 with the references resolved, so F6 comes back as C3 B6 and 80 as
    // E2 82 AC. "<b>" returns as text, not as markup, and the third cell of "1\t2\t3" is dropped
    // because the format names two columns.
    EXPECT_EQ(LiesHtml(m_pListe->antwort), (std::vector<std::string>{"7|Sparren",
                                                                     "Gr\xC3\xB6\xC3\x9F"
                                                                     "e|4",
                                                                     "<b>|&", "1|2",
                                                                     "40\xC2\xB0|2\xC3\x97"
                                                                     "3 \xE2\x82\xAC"}));
    const std::string seite = ordner.Get("liste.htm");
    // The reader would accept a raw character as well as a reference, so the file's own text is
    // looked at for the reference.
    EXPECT_NE(seite.find("Gr&ouml;&szlig;e"), std::string::npos);
    EXPECT_EQ(seite.rfind("<HTML>\r\n<HEAD>\r\n<TITLE>\r\n Kormo Systemhaus\r\n</TITLE>\r\n", 0), 0u);
    EXPECT_NE(seite.find("<TR><TD ALIGN=\"right\">7</TD><TD>Sparren</TD></TR>\r\n"), std::string::npos);
}

TEST_F(ListSheet, AnEmptyFormatOrACancelledDialogWritesNothing)
{
    Oeffne(0, 30.5);
    if (IsSkipped())
        return;
    ScratchFolder ordner;
    m_pListe->SetFormat("", {"a\tb"});
    m_pListe->antwort = ordner / "leer.htm";
    // Without columns there is nothing to export, and this is decided before the user is asked for
    // a file: the count stays 0 although an answer is ready.
    m_pListe->ExportiereHTML(1);
    EXPECT_EQ(m_pListe->nGefragt, 0);
    m_pListe->SetFormat("ll", {"a\tb"});
    m_pListe->antwort.Empty();
    m_pListe->ExportiereHTML(2);
    // One question in all: the first export did not ask, the second did and was cancelled.
    EXPECT_EQ(m_pListe->nGefragt, 1);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Path()));
    // The file dialog answers the program's form of the path; the user is told the system's.
    const CString fehlt = ordner / "kein/ordner/liste.htm";
    m_pListe->antwort = ProgrammPfad(fehlt);
    // The format "ll" from above still stands, so the export gets as far as the file. The folder
    // does not exist, writing fails, and exactly one error is reported, with slashes although the
    // answer had backslashes.
    m_pListe->ExportiereHTML(1);
    EXPECT_EQ(m_pListe->fehler, (std::vector<UINT>{IDS_LISTE_NICHT_GESCHRIEBEN}));
    EXPECT_EQ(m_pListe->fehlerPfade, (std::vector<std::string>{static_cast<LPCTSTR>(fehlt)}));
}

TEST(ListenHtml, IconLinesGivePicturesBesideThePageNamedRelativeToIt)
{
    ScratchFolder ordner;
    const int groessen[][2] = {{40, 30}, {24, 50}};
    CStringArray zeilen;
    for (const char* p : {"a\tb", ListenHtml::kIconZeile, "c\td", ListenHtml::kIconZeile})
        zeilen.Add(p);
    // A picture left from an earlier export is replaced, not written through.
    std::filesystem::create_directory(ordner.Path() + "/liste_files");
    // Lies at the very name the first picture will get; the reader below must find a JPEG of 40 by
    // 30 there and not this text.
    ordner.Put("liste_files/1.jpg", "old");
    // k counts the icon lines from 0 while the files are numbered from 1: k = 0 gives 1.jpg with
    // 40 by 30 pixels, k = 1 gives 2.jpg with 24 by 50.
    const auto bild = [&](int k)
    {
        CPic pic(CPic::kEchtfarbe, groessen[k][0], groessen[k][1]);
        return pic.DateiInhalt(CPic::kJpeg);
    };
    // The page's path in the program's form, as the file dialog answers it.
    ASSERT_TRUE(ListenHtml::Schreibe(ProgrammPfad(ordner / "liste.htm"), "ll", zeilen, 1, bild));
    // The reader lists the rows first and the pictures after them, so this comparison does not
    // show where a picture stands in the page.
    EXPECT_EQ(LiesHtml(ordner / "liste.htm"),
              (std::vector<std::string>{"a|b", "c|d", "IMG liste_files/1.jpg JPEG 40 30",
                                        "IMG liste_files/2.jpg JPEG 24 50"}));
    // Settles the place: an icon line closes the table before it, puts the picture between, and
    // the next rows open a new table.
    EXPECT_NE(
        ordner.Get("liste.htm").find("</TABLE>\r\n<IMG SRC=\"liste_files/1.jpg\" ALT=\"Bild\">\r\n<TABLE"),
        std::string::npos);
}

TEST(ListenHtml, RowsAreClosedWhateverTheirCells)
{
    // The cases in turn: a tab at the end still makes an empty cell; cells beyond the format are
    // dropped; a capital R aligns like r, and a row short of cells is not filled up; quotes and
    // angle brackets become references.
    const struct
    {
        const char *format, *zeile, *html;
    } faelle[] = {
        {"lc", "a\t", "<TR><TD>a</TD><TD ALIGN=\"center\"></TD></TR>"},
        {"rl", "1\t2\t3", "<TR><TD ALIGN=\"right\">1</TD><TD>2</TD></TR>"},
        {"Rl", "x", "<TR><TD ALIGN=\"right\">x</TD></TR>"},
        {"l", "\"q\" <i>", "<TR><TD>&quot;q&quot; &lt;i&gt;</TD></TR>"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ListenHtml::Zeile(f.format, f.zeile), CString(f.html)) << f.zeile;
}
} // namespace

namespace
{
// Two blocks, each after one empty line, each with a line for its icon, whose areas lie at
// (0.02, 0.05)-(0.06, 0.08) and (0.10, 0.05)-(0.15, 0.07) of an A4 page shown 2000 pixels a metre.
class CTestBlockListe : public CArbeitsBlatt_Listen_Base
{
public:
    CTestBlockListe() : CArbeitsBlatt_Listen_Base(new CZeichnung_Listen_Base, "ll", 90, 91, 92)
    {
        SetBlattGroesse(0.21, 0.297);
        for (const CRect2D& r : {CRect2D(0.02, 0.05, 0.06, 0.08), CRect2D(0.10, 0.05, 0.15, 0.07)})
            ErzeugeBereich(GetBereichAnzahl(), 93, CArbeitsBereich::BEREICH_ZOOM, r.GetMin().x, r.GetMin().y,
                           r.GetMax().x, r.GetMax().y)
                ->SetAktiv(TRUE);
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        hinweise.push_back(lHint);
        CArbeitsBlatt_Listen_Base::OnUpdate(pSender, lHint, pHint);
    }
    std::vector<LPARAM> hinweise;

protected:
    void ErzeugeListe() override
    {
        for (const char* name : {"Block 1\tA", "Block 2\tB"})
        {
            // The 1 is the number of empty lines ahead of the block, so each block adds three
            // rows: empty, name, icon.
            auto pBlock = std::make_unique<CAusgabeBlock>(1);
            pBlock->AddZeile(name);
            pBlock->AddZeile(ListenHtml::kIconZeile);
            // The lines are appended to the table's rows while pBlock still owns the block; after
            // the move below the pointer is empty.
            pBlock->HaengeZeilenAn(m_Zeilen);
            m_Bloecke.push_back(std::move(pBlock));
        }
    }
};

class BlockListSheet : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Rahmen.Create(nullptr, "list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 460, 700), nullptr, 0));
        m_pListe = new CTestBlockListe;
        ASSERT_TRUE(
            m_pListe->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 640), &m_Rahmen, 1));
        // 420 pixels over 0.21 m are 2000 a metre, and 0.297 m * 2000 gives the 594. The icon
        // sizes expected below depend on this scale.
        m_pListe->SetSeitePixel(420, 594);
        m_pListe->OnInitialUpdate();
    }
    void TearDown() override
    {
        if (m_Rahmen.GetSafeHwnd())
            m_Rahmen.DestroyWindow();
    }
    CListenSchriften m_Schriften;
    CTestBlattUmgebung m_Umgebung;
    CWnd m_Rahmen;
    CTestBlockListe* m_pListe = nullptr;
};
} // namespace

TEST_F(BlockListSheet, TheBlocksFillTheTableOnceAndTheirIconsAreExportedAtTheAreasPixelSize)
{
    m_pListe->ErzeugeTabelle();
    // The second call must not add the blocks again; otherwise the table would have 12 rows
    // instead of 6.
    m_pListe->ErzeugeTabelle();
    const CTabelle& tabelle = m_pListe->GetTabelle();
    ASSERT_EQ(tabelle.GetZeilen(), 6u) << "each block: one empty line, its line, its icon line";
    EXPECT_EQ(tabelle.GetZelle(0, 0).m_strText, CString());
    EXPECT_EQ(tabelle.GetZelle(1, 0).m_strText, CString("Block 1"));
    // Row 4 is the second block's name line: rows 0 to 2 belong to the first block and row 3 is
    // the empty line before the second.
    EXPECT_EQ(tabelle.GetZelle(4, 1).m_strText, CString("B"));

    ScratchFolder ordner;
    // Clears the hints from opening the sheet and building the table, so the front one is the
    // first sent by the export itself.
    m_pListe->hinweise.clear();
    ASSERT_TRUE(m_pListe->SchreibeHTML(ordner / "bloecke.htm"));
    ASSERT_FALSE(m_pListe->hinweise.empty());
    EXPECT_EQ(m_pListe->hinweise.front(), 0x1000000A) << "the icons repainted first";
    EXPECT_EQ(
        LiesHtml(ordner / "bloecke.htm"),
        (std::vector<std::string>{"", "Block 1|A", "", "Block 2|B", "IMG bloecke_files/1.jpg JPEG 80 60",
                                  "IMG bloecke_files/2.jpg JPEG 100 40"}));
}
