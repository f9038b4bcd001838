// The Hundegger K1 writer: the program number names the machine file and its report, an existing
// file is overwritten, passed over or kept as the user answers; a piece is written byte for byte in
// the K1 layout (a golden made by hand); the file appears in the data folder whole or not at all,
// and a number too wide for its column refuses its piece; the maker's program starts from the
// interface folder with the file, or the user hears why not. The P8/P10 writers put their data file
// under one name inside the data folder or nowhere, start WEKP.EXE and never the batch file.
#include "cnc/writers/HundeggerK1.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKennung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/positions/Pfette.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Profile.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScopedEnvironment.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// While it lives, message boxes are answered from the list (then by their default button) and their
// texts recorded.
class FAntworten
{
public:
    // The answers and texts are static because the handler is a plain function pointer without an
    // object to reach. Clearing both here keeps leftovers of an earlier test out, and a second
    // object made while the first still lives also starts with no texts, which the Speedcut test
    // relies on.
    explicit FAntworten(std::deque<int> antworten = {})
    {
        Antworten() = std::move(antworten);
        Texte().clear();
        AfxSetMessageBoxHandler(&Antworte);
    }
    // The handler is set to null, not to an earlier one, so of two objects alive together the
    // first to go ends the recording for both.
    ~FAntworten() { AfxSetMessageBoxHandler(nullptr); }
    FAntworten(const FAntworten&) = delete;
    FAntworten& operator=(const FAntworten&) = delete;

    // The texts outlive the object and stay readable until the next one is made.
    static std::vector<std::string>& Texte()
    {
        static std::vector<std::string> texte;
        return texte;
    }

private:
    static std::deque<int>& Antworten()
    {
        static std::deque<int> antworten;
        return antworten;
    }
    // The text is recorded before an answer is picked, so the texts stand in the order the boxes
    // came up, whoever answers them. With {IDNO, IDYES} the first box gets No, the second Yes and
    // a third the default button of its type.
    static int Antworte(HWND, LPCTSTR lpText, LPCTSTR, UINT uType)
    {
        Texte().push_back(lpText);
        if (Antworten().empty())
            return AfxDefaultMessageBoxAnswer(uType);
        const int nAntwort = Antworten().front();
        Antworten().pop_front();
        return nAntwort;
    }
};

// A wall of the ground plan with its own number, the identity of a carrier plane.
class FWand : public CWand
{
public:
    // The number given here is what the header lines show after the storey: 3 appears as the 03 in
    // "DG03" and in "DG  /03/P7".
    FWand(CHausGrund* pHausGrund, int nNummer) : CWand(0.3, 4.0, kPi / 2, pHausGrund), m_nNummer(nNummer) {}
    int GetNummer() const override { return m_nNummer; }

private:
    int m_nNummer;
};

// Answers with the storey a test sets, or null for no current storey. The pointer is not owned, so
// the storey must live on elsewhere; here the fixture's m_pDg holds it.
class FDienste : public CTraegerFlaechenDienste
{
public:
    CGeschoss* GetAktuellesGeschoss() const override { return m_pAktuell; }
    CGeschoss* m_pAktuell = nullptr;
};

class HundeggerK1 : public ::testing::Test
{
protected:
    // The environment is installed by address first and filled in the body, so its fields may
    // still be changed after that. MASCH.INI lies in a folder of its own, which keeps it out of
    // what Inhalt lists for the data folder.
    HundeggerK1() : m_Ordner("k1"), m_Einstellungen("k1-ini"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strTitel = "Müller-Straße";
        m_Umgebung.m_strMaschIni = m_Einstellungen.Pfad() + "/MASCH.INI";
    }

    // The writer of the family with its defaults, its data folder the test's.
    template <class T = CHundegger_K1_Uebergabe> CRefPointer<T> Schreiber()
    {
        // The data folder is set after the settings are read, so the test's scratch folder holds
        // whatever the settings say. Tests that need MASCH.INI entries at this point must write
        // them before calling this. A failed read is reported with EXPECT, since ASSERT cannot be
        // used in a function that returns a value.
        CRefPointer<T> pSchreiber(new T);
        EXPECT_TRUE(pSchreiber->LeseEinstellungen());
        pSchreiber->m_strDatenPfad = m_Ordner.Pfad();
        return pSchreiber;
    }
    void Lege(const char* name) const { m_Ordner.Lege(name); }
    bool Da(const char* name) const { return m_Ordner.Da(name); }
    std::string Datei(const char* name) const { return m_Ordner.Datei(name); }
    // The names in the data folder.
    std::vector<std::string> Inhalt() const { return m_Ordner.Inhalt(); }

    // The purlin "P7": "Purlin", 3.60 × 0.08 × 0.18, C24/S10, on plane 3 of the storey "DG" (one
    // plane for all the test's purlins).
    CRefPointer<CHolz> Pfette(const char* name = "P7")
    {
        // The storey, ground plan, wall and plane are made on the first call and kept by the
        // fixture. Until then m_pDg is null, so a test that needs the storey must make a purlin
        // first.
        if (!m_pFlaeche)
        {
            m_pDg = new CGeschoss("DG", 2.7, 0.2, 2.5, 2.4);
            m_pGrund = new CHausGrund(m_pDg);
            m_pWand = new FWand(m_pGrund, 3);
            m_pFlaeche = TraegerRechteck(0, 4, 0, 3);
            m_pFlaeche->SetArt(0, 5);
            m_pFlaeche->SetKennung(new CTraegerKennung(nullptr, m_pWand));
        }
        CRefPointer<CHolzMuster> pMuster(new CPfette);
        CRefPointer<Dimension> pQuerschnitt(new Dimension);
        pQuerschnitt->Querschnitt = new Datensatz_Querschnitt("KVH 8/18", 0.08, 0.18);
        pQuerschnitt->Querschnitt->m_BEZ_Kat1 = "C24";
        pQuerschnitt->Querschnitt->m_BEZ_Kat2 = "S10";
        pQuerschnitt->Querschnitt->m_nHaupttyp = 1;
        pMuster->SetDimension(pQuerschnitt);
        CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(IDS_KIND_PURLIN, pMuster, m_pFlaeche), Balken(3.6));
        // The plane is now known in two places, the member's position and the member itself. The
        // header line test takes the second away and still expects "DG03", found through the
        // position.
        pHolz->SetTraegerFlaeche(m_pFlaeche);
        pHolz->SetBezeichnung(name);
        pHolz->SetBenutzerArtText("Purlin");
        return pHolz;
    }

    // The pieces (3.60 × 0.08 × 0.18) of the member handed to the writer, each with the lines the
    // conversion gives and those of its list.
    static void Stuecke(CHundegger_K1_Uebergabe& k1, CHolz& holz,
                        const std::vector<std::vector<K1Daten>>& zusatz)
    {
        // The outer list has one entry per piece, the inner ones the extra lines of that piece:
        // {{}} is one piece without extra lines, {{zuBreit}, {}} two pieces of which the first has
        // one. The number of pieces is set before the loop, because a piece's name depends on it:
        // "P7" when alone, "P7/1" when there are two.
        k1.m_pAktuellesHolz = &holz;
        k1.m_nKoerperAnzahl = static_cast<int>(zusatz.size());
        holz.NeueMaschinenListe();
        for (std::size_t i = 0; i < zusatz.size(); ++i)
        {
            // Pieces count from 1, as in "P7/1" and in GetPositionsNummer(1). The index and the
            // sizes are set before NeuesHolz, so that the piece it begins can find its own values,
            // and KonvertiereHolz follows before the extra lines are added.
            k1.m_nKoerperIndex = static_cast<int>(i) + 1;
            k1.m_dLaenge = 3.6;
            k1.m_dBreite = 0.08;
            k1.m_dHoehe = 0.18;
            k1.NeuesHolz();
            k1.KonvertiereHolz();
            for (const K1Daten& d : zusatz[i])
            {
                const auto& w = d.m_Werte;
                k1.NeueK1Daten(d.m_nCode, d.m_nTyp, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]);
            }
        }
        // The member's list is closed and the writer's pointer to the member taken back, so the
        // next member starts with a list of its own and the writer holds no pointer to one that is
        // done.
        holz.LoescheMaschinenListe();
        k1.m_pAktuellesHolz = nullptr;
    }
    // The pass's pieces written and its files closed.
    static void Schreibe(CHundegger_K1_Uebergabe& k1)
    {
        // Writing comes before closing, and both files are closed before a test calls
        // Abschliessen, which puts the finished file in its place. Tests that hand over two
        // members call this once after both.
        k1.Schreiben();
        k1.SchliesseFehlerDatei();
        k1.SchliesseKonvertDatei();
    }
    // One pass of the member's pieces, numbered on from nVorher.
    static void Durchlauf(CHundegger_K1_Uebergabe& k1, CHolz& holz, int nVorher,
                          const std::vector<std::vector<K1Daten>>& zusatz = {{}})
    {
        // The highest number so far is set before the pass begins, and numbering goes on from it:
        // nVorher = 3 makes the first piece 000004.
        k1.m_nHoechsterLauf = nVorher;
        k1.HolzlaufBeginnen();
        Stuecke(k1, holz, zusatz);
        Schreibe(k1);
    }

    // The order of these members matters. m_Installiert holds the address of m_Umgebung, so it is
    // declared after it and, as members are destroyed in reverse, lets go of it before it dies.
    // The English library stays loaded for the whole test, because the expected message texts are
    // English.
    CTestOrdner m_Ordner;
    CTestOrdner m_Einstellungen;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    const ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CRefPointer<CGeschoss> m_pDg;
    CRefPointer<CHausGrund> m_pGrund;
    CRefPointer<CWand> m_pWand;
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
};

// The P8/P10's cache folder (where its data file HUNDEGGR.DAT is made) a scratch folder while it lives.
class FCacheOrdner
{
public:
    // Looks the folder up anew on each call and does not ask for it to be created, so that the
    // check itself leaves nothing behind.
    static bool DatenDateiDa() { return IstDatei(AfxGetProgramCacheFolder(FALSE) + "/HUNDEGGR.DAT"); }

private:
    // The folder is declared before the variable that is given its path. On the way out the
    // variable is put back first and the folder goes after it.
    CTestOrdner m_Ordner{"cache"};
    ScopedEnvironment m_Cache{"XDG_CACHE_HOME", m_Ordner.Pfad()};
};

// A program of the interface folder that notes how it was started: its path and arguments on one line.
std::string ProtokollierendesProgramm(const CString& strOrdner, const char* pszName)
{
    std::filesystem::create_directories(strOrdner.GetString());
    const std::string strProtokoll = std::string(strOrdner) + "/" + pszName + ".gestartet";
    const std::string strProgramm = std::string(strOrdner) + "/" + pszName;
    std::ofstream(strProgramm)
        << "#!/bin/sh\n{ printf '%s' \"$0\"; for a; do printf ' %s' \"$a\"; done; echo; } > '" << strProtokoll
        << "'\n";
    ::chmod(strProgramm.c_str(), 0755);
    return strProtokoll;
}

// The piece's lines as the golden gives them, after the pass header.
constexpr char kPfettenZeilen[] =
    "000004 P7 Purlin                              DG03 C24        /S10   P7\r\n"
    "000004                1       0    1800     800   36000\r\n"
    "000004 0100 03        0       0       0     900     900       0       0       0       0       0\r\n"
    "000004 0100 -3    36000       0       0     900     900       0       0       0       0       0\r\n"
    "000004 0400 01    35000     400       0     400      50       0 \r\n";
} // namespace

TEST_F(HundeggerK1, TheSettingsGiveTheWritersFieldsWithThePlacementsAsTheLinesCarryThem)
{
    // The file must be there before Schreiber is called, since that is where the settings are
    // read. The two sections have different keys for the program number, so the K1 gets 42 and the
    // P8 17.
    std::ofstream(m_Umgebung.m_strMaschIni.GetString())
        << "[Einstellungen K1]\r\nTextplazierung Pfette=1\r\nTextausrichtung Pfette=2\r\nTextplazierung=2\r\n"
           "Textausrichtung=7\r\nProgrammnummer=42\r\nK2 Einzelstab starten=1\r\nK1K2FontHeight=0.05\r\n"
           "[Einstellungen P10]\r\nP8-Maschine=1\r\nGewaehlte Programmnummer=17\r\n";
    const auto k1 = Schreiber();
    // Placements 1 and 2 become 10 and 20, the form in which the lines carry them. The 7 further
    // down is neither and passes unchanged.
    EXPECT_EQ(k1->m_nTextplazierungPfette, 10);
    EXPECT_EQ(k1->m_nTextausrichtungPfette, 20);
    EXPECT_EQ(k1->m_nTextPlatzierung, 20);
    EXPECT_EQ(k1->m_nTextausrichtung, 7) << "other values stay as they are";
    EXPECT_EQ(k1->m_nProgrammNummer, 42);
    EXPECT_EQ(k1->m_bK2Einzelstab, 1);
    EXPECT_DOUBLE_EQ(k1->m_dSchriftHoehe, 0.05);
    // P8-Maschine=1 stands in the P10 section, so it makes a series for the P8 and leaves the K1
    // without one.
    EXPECT_EQ(k1->m_bSerie, 0);
    const auto p8 = Schreiber<CHundegger_P8_Uebergabe>();
    EXPECT_EQ(p8->m_bSerie, 1);
    EXPECT_EQ(p8->m_nProgrammNummer, 17);
    // This and the next value have no entry in the P10 section: they are defaults, and the purlin
    // placement of the K1 section does not reach the P8.
    EXPECT_EQ(p8->m_bKerveMitObholz, 1);
    EXPECT_EQ(p8->m_nTextplazierungPfette, 0);
    CRefPointer<CHundegger_K1_Uebergabe> pruefung(new CHundegger_K1_Uebergabe);
    // The flag must be set before the settings are read. MASCH.INI still says 42 here, so the 0
    // comes from the flag.
    pruefung->m_bNummerierungslauf = 1;
    ASSERT_TRUE(pruefung->LeseEinstellungen());
    EXPECT_EQ(pruefung->m_nProgrammNummer, 0) << "a check-only run has no program number";
}

TEST_F(HundeggerK1, ADataFolderThatIsNotThereOrClimbsOutIsRefusedWith11007)
{
    // With this folder in place, "unter\.." leads to a folder that exists. It is refused because
    // it climbs, not because it is missing.
    std::filesystem::create_directory(Datei("unter"));
    const struct
    {
        CString strOrdner;
        bool bAngenommen;
    } faelle[] = {
        {m_Ordner.Pfad(), true},
        {"c:\\K1", false},
        {m_Ordner.Pfad() + "\\fehlt", false},
        {m_Ordner.Pfad() + "\\unter\\..", false},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.strOrdner.GetString());
        const FAntworten antworten;
        const auto k1 = Schreiber();
        // Replaces the scratch folder that Schreiber has set. The message must repeat this path
        // exactly as given, with its backslashes and dots, so that the user recognises the
        // setting.
        k1->m_strDatenPfad = fall.strOrdner;
        EXPECT_EQ(k1->ZielpfadPruefen() != FALSE, fall.bAngenommen);
        if (fall.bAngenommen)
            EXPECT_TRUE(FAntworten::Texte().empty());
        else
            EXPECT_EQ(FAntworten::Texte(),
                      std::vector<std::string>{"Destination path " + std::string(fall.strOrdner) +
                                               " does not exist!\nPlease check path settings."});
    }
}

TEST_F(HundeggerK1, TheProgramNumberNamesTheMachineFileAndItsReport)
{
    // The K1 pads its number to five digits and lets a longer one grow, so 100000 keeps all six.
    // The P10 pads to three. In a series the data file carries a letter, 042A.BV, while the report
    // stays 042.TXT for the whole series.
    const struct
    {
        int nFamilie;
        int bSerie;
        int nNummer;
        const char* pszDatei;
        const char* pszBericht;
    } faelle[] = {
        {kFamilieK1, 0, 42, "00042.BVN", "00042.TXT"},
        {kFamilieK1, 0, 99999, "99999.BVN", "99999.TXT"},
        {kFamilieK1, 0, 100000, "100000.BVN", "100000.TXT"},
        {kFamilieP10, 0, 42, "042.BV", "042.TXT"},
        {kFamilieP10, 1, 42, "042A.BV", "042.TXT"},
        {kFamilieP10, 0, 999, "999.BV", "999.TXT"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszDatei);
        const FAntworten antworten;
        const CRefPointer<CHundegger_K1_Uebergabe> k1 =
            fall.nFamilie == kFamilieK1 ? Schreiber() : CRefPointer<CHundegger_K1_Uebergabe>(Schreiber<CHundegger_P10_Uebergabe>());
        k1->m_bSerie = fall.bSerie;
        k1->m_nProgrammNummer = fall.nNummer;
        ASSERT_TRUE(k1->DateienOeffnen());
        // The output name is the bare file name, whereas the report is held with its full path,
        // joined by a backslash.
        EXPECT_EQ(k1->m_strAusgabeDatei, CString(fall.pszDatei));
        EXPECT_EQ(k1->m_strFehlerDatei, m_Ordner.Pfad() + "\\" + fall.pszBericht);
        // Opening does not yet put a machine file into the folder, so 042 is still free when the
        // second P10 case comes to it.
        EXPECT_TRUE(FAntworten::Texte().empty()) << "a free file is taken without a question";
    }

    // A P10 names its files with three digits: 1000 would be "000.BV", another program's file.
    const FAntworten antworten;
    const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
    p10->m_nProgrammNummer = 1500;
    EXPECT_FALSE(p10->DateienOeffnen());
    // The one box is the refusal itself: no question about another number comes before it.
    ASSERT_EQ(FAntworten::Texte().size(), 1u);
    EXPECT_EQ(FAntworten::Texte()[0], "No program number available!\nTransfer cancelled!");
    EXPECT_EQ(Inhalt(), std::vector<std::string>{}) << "no file";
}

TEST_F(HundeggerK1, AnExistingFileIsOverwrittenPassedOverOrKeptAsTheUserAnswers)
{
    // The blocks below share these two files and must keep their order: Cancel leaves both, No
    // still needs 00042.BVN to be in the way, and Yes finally removes them.
    Lege("00042.BVN");
    Lege("00042.TXT");
    {
        // Cancel: nothing is touched and the hand-off ends.
        const FAntworten antworten({IDCANCEL});
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        EXPECT_FALSE(k1->DateienOeffnen());
        ASSERT_EQ(FAntworten::Texte().size(), 1u);
        EXPECT_EQ(FAntworten::Texte()[0], "Destination file 42 already exists!\nWould you like to overwrite file 42 ?");
        EXPECT_EQ(Inhalt(), (std::vector<std::string>{"00042.BVN", "00042.TXT"}));
    }
    {
        // No: the next free number, offered with 11006.
        const FAntworten antworten({IDNO, IDYES});
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        // 43 is taken as well, so the search goes on to 44. The user is not asked about 43, which
        // is why two boxes are expected: one about 42 and one offering 44.
        Lege("00043.BVN");
        ASSERT_TRUE(k1->DateienOeffnen());
        EXPECT_EQ(k1->m_strAusgabeDatei, CString("00044.BVN"));
        EXPECT_EQ(k1->m_strFehlerDatei, m_Ordner.Pfad() + "\\00044.TXT") << "the report goes with the number";
        ASSERT_EQ(FAntworten::Texte().size(), 2u);
        EXPECT_EQ(FAntworten::Texte()[1], "File 44 is available!\nWould you like to use file 44 ?");
        // Cleared away so that the next block can expect an empty folder.
        std::filesystem::remove(Datei("00043.BVN"));
    }
    {
        // Yes: the file and its report go.
        const FAntworten antworten({IDYES});
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        ASSERT_TRUE(k1->DateienOeffnen());
        EXPECT_EQ(k1->m_strAusgabeDatei, CString("00042.BVN"));
        // The old pair is gone and the new file not yet there: it reaches the folder in
        // Abschliessen, after the pieces are written.
        EXPECT_EQ(Inhalt(), std::vector<std::string>{});
    }
    {
        // No on a P10 at 999 passes no further than its last number.
        Lege("999.BV");
        // One answer is enough: No goes to the question about 999, and the refusal that follows
        // gets its default button. Counting on would give 1000, which in three digits is 000.BV.
        const FAntworten antworten({IDNO});
        const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
        p10->m_nProgrammNummer = 999;
        EXPECT_FALSE(p10->DateienOeffnen());
        ASSERT_EQ(FAntworten::Texte().size(), 2u);
        EXPECT_EQ(FAntworten::Texte()[1], "No program number available!\nTransfer cancelled!");
        EXPECT_NE(p10->m_strAusgabeDatei, CString("000.BV"));
    }
}

TEST_F(HundeggerK1, OverwritingASeriesRemovesEveryFileOfItUpToFourMissingLetters)
{
    // C is missing, yet D is still removed, so a gap of one letter does not end the search. 043A
    // belongs to another program number and stays.
    for (const char* name : {"042A.BV", "042B.BV", "042D.BV", "042I.BV", "043A.BV"})
        Lege(name);
    const FAntworten antworten({IDYES});
    const auto p8 = Schreiber<CHundegger_P8_Uebergabe>();
    p8->m_bSerie = 1;
    p8->m_nProgrammNummer = 42;
    ASSERT_TRUE(p8->DateienOeffnen());
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"042I.BV", "043A.BV"}))
        << "E to H are missing: the search stops before I";
}

TEST_F(HundeggerK1, APieceIsWrittenInTheK1Layout)
{
    const FAntworten antworten;
    const auto k1 = Schreiber();
    k1->m_nProgrammNummer = 42;
    ASSERT_TRUE(k1->DateienOeffnen());
    const auto pfette = Pfette();
    Durchlauf(*k1, *pfette, 3);
    ASSERT_TRUE(k1->Abschliessen());
    // The title's ü and ß are written as the single bytes 0x81 and 0xE1, their places in the DOS
    // code pages 437 and 850. The literal is split after \xe1 because the "e" that follows is a
    // hex digit and would be read as part of the escape. In the size line the metres appear as
    // tenths of a millimetre: 0.18 is 1800, 0.08 is 800 and 3.6 is 36000.
    EXPECT_EQ(m_Ordner.Lies("00042.BVN"), std::string("    M\x81ller-Stra\xe1" "e\r\n") + kPfettenZeilen);
    EXPECT_EQ(pfette->GetPositionsNummer(1), 4) << "the member carries its machine number";
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"00042.BVN", "00042.TXT"}))
        << "nothing else is left in the data folder";
}

TEST_F(HundeggerK1, TheHeaderLineShortensLongNamesAndNamesThePlaneInTheCurrentStorey)
{
    // Declared before the installation that points to it, so that it outlives it.
    FDienste dienste;
    const CScopedInstall<CTraegerFlaechenDienste> installiert(&dienste);
    // Two columns carry the name. The first shortens "DG-Pfet-03" to "03", while the last keeps it
    // in full. With two pieces both get the piece number, "P7/1". When the member's storey is the
    // current one, the last column names storey, plane and member instead: "DG  /03/P7".
    const struct
    {
        const char* pszName;
        int nTeile;
        bool bImGeschoss;
        bool bEigeneFlaeche;
        const char* pszKopf;
    } faelle[] = {
        {"P7", 1, true, true,
         "000001 P7 Purlin                              DG03 C24        /S10   DG  /03/P7"},
        {"DG-Pfet-03", 1, false, true,
         "000001 03 Purlin                              DG03 C24        /S10   DG-Pfet-03"},
        {"P7", 2, false, true, "000001 P7/1 Purlin                            DG03 C24        /S10   P7/1"},
        // A computed roof member: only its position knows the plane.
        {"P7", 1, true, false,
         "000001 P7 Purlin                              DG03 C24        /S10   DG  /03/P7"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // Every case uses number 1, so the file of the case before must go, or DateienOeffnen
        // would ask about it.
        std::filesystem::remove(Datei("00001.BVN"));
        const FAntworten antworten;
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 1;
        ASSERT_TRUE(k1->DateienOeffnen());
        const auto pfette = Pfette(fall.pszName);
        if (!fall.bEigeneFlaeche)
            pfette->SetTraegerFlaeche(nullptr);
        // Must follow the call of Pfette, which makes the storey in the first round. The
        // conversion is called by name so that the conditional has a plain pointer to pair with
        // nullptr.
        dienste.m_pAktuell = fall.bImGeschoss ? m_pDg.operator CGeschoss*() : nullptr;
        // A member of one piece after it: each piece knows its own member's pieces.
        const CRefPointer<CHolz> einteilig = Pfette("Q1");
        k1->HolzlaufBeginnen();
        // A list made from its size holds that many empty entries, so nTeile = 2 gives two pieces
        // without extra lines.
        Stuecke(*k1, *pfette, std::vector<std::vector<K1Daten>>(static_cast<std::size_t>(fall.nTeile)));
        Stuecke(*k1, *einteilig, {{}});
        Schreibe(*k1);
        ASSERT_TRUE(k1->Abschliessen());
        const std::string inhalt = m_Ordner.Lies("00001.BVN");
        // The first line is the pass header, so the search starts behind its CR LF and takes the
        // text up to the next one: the header line of the first piece.
        const std::size_t nZeile = inhalt.find("\r\n") + 2;
        EXPECT_EQ(inhalt.substr(nZeile, inhalt.find("\r\n", nZeile) - nZeile), fall.pszKopf);
    }
}

TEST_F(HundeggerK1, ANumberTooWideForItsColumnRefusesItsPieceAndTheOthersAreWritten)
{
    const FAntworten antworten;
    const auto k1 = Schreiber();
    k1->m_nProgrammNummer = 42;
    ASSERT_TRUE(k1->DateienOeffnen());
    K1Daten zuBreit;
    zuBreit.m_nCode = 300;
    zuBreit.m_nTyp = 1;
    // Nine digits for a column of eight, in the extra line of the first piece. The second piece
    // has no such line.
    zuBreit.m_Werte[1] = 100000000;
    const auto pfette = Pfette();
    Durchlauf(*k1, *pfette, 0, {{zuBreit}, {}});
    ASSERT_TRUE(k1->Abschliessen());
    const std::string inhalt = m_Ordner.Lies("00042.BVN");
    // The piece is gone as a whole, including the lines that would have fitted. The second keeps
    // the number 000002 and the name P7/2: a refused piece leaves a gap and the rest are not
    // renumbered.
    EXPECT_EQ(inhalt.find("000001"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("000002 P7/2 Purlin"), std::string::npos) << inhalt;
    EXPECT_NE(m_Ordner.Lies("00042.TXT").find("Timber P7: the value 100000000 does not fit its column of 8 "
                                              "characters. The timber is not transferred."),
              std::string::npos);
}

TEST_F(HundeggerK1, AFailedWriteEndsTheHandOffNamingTheFileAndPutsNothingInPlace)
{
    const auto pfette = Pfette();
    {
        // The data folder gone before the finish: the file cannot take its place.
        const FAntworten antworten;
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        // A subfolder of its own, so that it can be taken away later without touching the
        // fixture's folder. It has to exist for DateienOeffnen and disappears between the pass and
        // the finish; the pass itself writes its lines elsewhere and does not notice.
        k1->m_strDatenPfad = m_Ordner.Pfad() + "/weg";
        std::filesystem::create_directory(Datei("weg"));
        ASSERT_TRUE(k1->DateienOeffnen());
        Durchlauf(*k1, *pfette, 0);
        std::filesystem::remove_all(Datei("weg"));
        EXPECT_FALSE(k1->Abschliessen());
        ASSERT_EQ(FAntworten::Texte().size(), 1u);
        EXPECT_NE(FAntworten::Texte()[0].find("The file " + Datei("weg") + "\\00042.BVN cannot be written"),
                  std::string::npos)
            << FAntworten::Texte()[0];
    }
    {
        // The disk full at the third line: the conversion file is named, nothing reaches the folder.
        const FAntworten antworten;
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        ASSERT_TRUE(k1->DateienOeffnen());
        {
            // The pass header, the header line and ten characters of the size line.
            const FileSizeLimit voll(19 + 74 + 10);
            // Without the limit in force the pass would succeed and the checks below would fail
            // for the wrong reason.
            ASSERT_TRUE(voll.IsSet());
            Durchlauf(*k1, *pfette, 0);
        }
        // The limit ended with the inner block, so the disk is no longer full here. The finish
        // refuses because the write failed during the pass, an error that must be kept until now.
        EXPECT_FALSE(k1->Abschliessen());
        ASSERT_EQ(FAntworten::Texte().size(), 1u);
        EXPECT_NE(FAntworten::Texte()[0].find(std::string("The file ") + k1->GetKonvertDateiName().GetString()),
                  std::string::npos)
            << FAntworten::Texte()[0];
        EXPECT_FALSE(Da("00042.BVN"));
        // Takes away the conversion file that the failed hand-off leaves behind.
        k1->EntferneKonvertDatei();
    }
}

TEST_F(HundeggerK1, AReadOnlyDataFolderGetsNeitherTheMachineFileNorATemporary)
{
    // Root is not bound by the permission bits, so the finish would succeed and the test prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    const auto pfette = Pfette();
    const FAntworten antworten;
    const auto k1 = Schreiber();
    k1->m_nProgrammNummer = 42;
    ASSERT_TRUE(k1->DateienOeffnen());
    // The pass runs while the folder can still be written to, which is how the report gets there.
    // The mode is changed for the finish alone and put back before the checks, so the scratch
    // folder can be cleared even when one of them fails.
    Durchlauf(*k1, *pfette, 0);
    ::chmod(m_Ordner.Pfad(), 0555);
    EXPECT_FALSE(k1->Abschliessen());
    ::chmod(m_Ordner.Pfad(), 0755);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"00042.TXT"}) << "no machine file, no temporary";
    ASSERT_EQ(FAntworten::Texte().size(), 1u);
    EXPECT_NE(FAntworten::Texte()[0].find("00042.BVN cannot be written"), std::string::npos);
}

TEST_F(HundeggerK1, TheMakersProgramStartsFromTheInterfaceFolderWithTheFileOrTheUserHearsWhyNot)
{
    const CString strProgramme = m_Ordner.Pfad() + "/EKP";
    // K2 is the one program put into the folder. The first round starts it; the second asks for
    // K1, which is missing.
    const std::string strProtokoll = ProtokollierendesProgramm(strProgramme, "K2");
    const auto pfette = Pfette();
    for (const int bK2 : {1, 0})
    {
        SCOPED_TRACE(bK2);
        // The first round leaves both files in place. Without removing them the second would be
        // asked about number 42, and its single expected message would no longer be alone.
        std::filesystem::remove(Datei("00042.BVN"));
        std::filesystem::remove(Datei("00042.TXT"));
        const FAntworten antworten;
        const auto k1 = Schreiber();
        k1->m_nProgrammNummer = 42;
        k1->m_bProgrammStarten = 1;
        k1->m_bK2Einzelstab = bK2;
        k1->m_strProgrammPfad = strProgramme;
        ASSERT_TRUE(k1->DateienOeffnen());
        Durchlauf(*k1, *pfette, 0);
        // True in both rounds: a program that cannot be started does not undo the hand-off, and
        // the user learns of it from the message.
        EXPECT_TRUE(k1->Abschliessen());
        EXPECT_TRUE(Da("00042.BVN")) << "the files stay whether the program runs or not";
        if (bK2)
        {
            // The program gets the file as its one argument, with forward slashes throughout. The
            // message in the other branch shows the program's path with a backslash before the
            // name.
            EXPECT_EQ(ErsteZeileDesProtokolls(strProtokoll),
                      std::string(strProgramme) + "/K2 " + Datei("00042.BVN"));
            EXPECT_TRUE(FAntworten::Texte().empty());
        }
        else
        {
            ASSERT_EQ(FAntworten::Texte().size(), 1u);
            EXPECT_EQ(FAntworten::Texte()[0], std::string(strProgramme) + "\\K1 could not be started:\n"
                                                                           "The program file is missing or cannot be run.");
        }
    }
}

TEST_F(HundeggerK1, ASpeedcutFileGoesIntoTheInterfaceFoldersBvnFolderAndStartsSc)
{
    const CString strProgramme = m_Ordner.Pfad() + "/k1";
    const std::string strProtokoll = ProtokollierendesProgramm(strProgramme, "SC");
    const auto pfette = Pfette();
    const FAntworten antworten;
    const auto sc = Schreiber<CSpeedcut_Uebergabe>();
    sc->m_nProgrammNummer = 77;
    sc->m_bProgrammStarten = 1;
    sc->m_strProgrammPfad = strProgramme;
    ASSERT_TRUE(sc->DateienOeffnen());
    Durchlauf(*sc, *pfette, 0);
    EXPECT_TRUE(sc->Abschliessen());
    EXPECT_TRUE(FAntworten::Texte().empty());
    // The machine file goes below the interface folder, not into the data folder. The report stays
    // with the data folder, so one hand-off fills two places.
    const std::string strZiel = std::string(strProgramme) + "/BVN/00077.BVN";
    EXPECT_TRUE(std::filesystem::is_regular_file(strZiel)) << "the folder BVN is made";
    EXPECT_FALSE(Da("00077.BVN")) << "nothing in the data folder but the report";
    EXPECT_TRUE(Da("00077.TXT"));
    EXPECT_EQ(ErsteZeileDesProtokolls(strProtokoll), std::string(strProgramme) + "/SC " + strZiel);

    // A file where the folder BVN should be: told, nothing written, nothing started.
    std::filesystem::remove_all(std::string(strProgramme) + "/BVN");
    // Removed so that a log found at the end can come from the second hand-off alone.
    std::filesystem::remove(strProtokoll);
    std::ofstream(std::string(strProgramme) + "/BVN") << "belegt";
    // Starts with an empty list of texts although the first object is still alive, so the count
    // below covers the second hand-off.
    const FAntworten belegt;
    const auto sc2 = Schreiber<CSpeedcut_Uebergabe>();
    sc2->m_nProgrammNummer = 78;
    sc2->m_bProgrammStarten = 1;
    sc2->m_strProgrammPfad = strProgramme;
    // Still succeeds with the folder blocked, since BVN is made in the finish and not when the
    // files are opened.
    ASSERT_TRUE(sc2->DateienOeffnen());
    Durchlauf(*sc2, *pfette, 0);
    EXPECT_FALSE(sc2->Abschliessen());
    ASSERT_EQ(FAntworten::Texte().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins and leaves the rest of it open.
    EXPECT_EQ(FAntworten::Texte()[0].rfind(
                  "The folder " + std::string(strProgramme) + "\\BVN cannot be created", 0),
              0u);
    ::usleep(50000);
    // The 50 ms before this check give a program started in the background time to leave its log.
    // Looking at once could miss it.
    EXPECT_FALSE(std::filesystem::exists(strProtokoll));
}

// The P8/P10's data file from the purlin's pieces: its records (CR LF) for each piece.
TEST_F(HundeggerK1, AP10DataFileReplacesTheOldOneAndStartsWekp)
{
    const CString strProgramme = m_Ordner.Pfad() + "/EKP";
    const std::string strProtokoll = ProtokollierendesProgramm(strProgramme, "WEKP.EXE");
    std::ofstream(Datei("042.BV")) << "alt";
    const auto pfette = Pfette();
    // Yes answers the question about the old 042.BV. A further box would get its default button
    // and show up in the texts.
    const FAntworten antworten({IDYES});
    const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
    p10->m_nProgrammNummer = 42;
    p10->m_bProgrammStarten = 1;
    // Without this flag the start would go by way of HH.BAT, which is refused with a message.
    p10->m_bWindowsEinzelstab = 1;
    p10->m_strProgrammPfad = strProgramme;
    ASSERT_TRUE(p10->DateienOeffnen());
    Durchlauf(*p10, *pfette, 0);
    EXPECT_TRUE(p10->Abschliessen());
    const std::string text = m_Ordner.Lies("042.BV");
    EXPECT_EQ(text.rfind("001    M", 0), 0u) << text;
    // Two end cuts only: any orientation makes them, and a purlin higher than wide lies on its side.
    EXPECT_NE(text.find("\r\n001 P7 Purlin"), std::string::npos) << text;
    // The record has 800 before 1800, the reverse of the K1's size line, in the same tenths of a
    // millimetre: 0.08, 0.18 and 3.6 become 800, 1800 and 36000.
    EXPECT_NE(text.find("\r\n001     1      800     1800        0    36000\r\n"), std::string::npos) << text;
    EXPECT_EQ(ErsteZeileDesProtokolls(strProtokoll), std::string(strProgramme) + "/WEKP.EXE")
        << "WEKP.EXE without arguments";
    EXPECT_NE(m_Ordner.Lies("042.TXT").find("Right cut of 90 degrees added"), std::string::npos)
        << "the pass's report lines stay when the finish reports again";
}

TEST_F(HundeggerK1, AP8DataFileIsSplitWhereTheMemberNumberReaches99)
{
    // Written before Schreiber reads the settings, this makes the writer produce a series, hence
    // the letters A and B in the file names.
    WritePrivateProfileString("Einstellungen P10", "P8-Maschine", "1", m_Umgebung.m_strMaschIni);
    const auto pfette = Pfette();
    const FAntworten antworten;
    const auto p8 = Schreiber<CHundegger_P8_Uebergabe>();
    p8->m_nProgrammNummer = 42;
    // The 120 pieces are alike. With this at 0 they are expected as members of their own, numbered
    // up to 120.
    p8->m_bZusammenfassen = 0;
    ASSERT_TRUE(p8->DateienOeffnen());
    Durchlauf(*p8, *pfette, 0, std::vector<std::vector<K1Daten>>(120));
    EXPECT_TRUE(p8->Abschliessen());
    const std::string a = m_Ordner.Lies("042A.BV");
    const std::string b = m_Ordner.Lies("042B.BV");
    // The first line with its CR LF. The second file must open with the same line and go straight
    // on with member 099, so that either file can be used without the other: A holds 001 to 098
    // and B 099 to 120.
    const std::string kopf = a.substr(0, a.find("\r\n") + 2);
    EXPECT_EQ(b.rfind(kopf + "099 ", 0), 0u) << b.substr(0, 300);
    // The searches include the CR LF before the number, so that digits inside another record
    // cannot match.
    EXPECT_NE(a.find("\r\n098 "), std::string::npos) << a.substr(0, 600);
    EXPECT_EQ(a.find("\r\n099 "), std::string::npos);
    EXPECT_NE(b.find("\r\n120 "), std::string::npos);
    EXPECT_FALSE(Da("042C.BV"));
}

TEST_F(HundeggerK1,
       AP10DataFileNameThatIsNotOneNameInTheDataFolderIsRefusedWith11007AndNothingIsWrittenOrStarted)
{
    // Gives the writer an empty cache folder, so that a HUNDEGGR.DAT found there could come from
    // this test alone.
    const FCacheOrdner cache;
    // The programs lie in the settings folder, because the check below expects nothing but the
    // report in the data folder.
    const CString strProgramme = m_Einstellungen.Pfad() + "/EKP";
    const std::string strProtokoll = ProtokollierendesProgramm(strProgramme, "WEKP.EXE");
    const auto pfette = Pfette();
    // Both kinds of slash are tried, upwards and into a subfolder, as is ".." by itself. A name
    // has to stand for one file directly in the data folder.
    for (const char* pszName : {"..\\042.BV", "../042.BV", "sub/042.BV", "sub\\042.BV", "..", ""})
    {
        SCOPED_TRACE(pszName);
        const FAntworten antworten;
        const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
        p10->m_nProgrammNummer = 42;
        p10->m_bProgrammStarten = 1;
        p10->m_bWindowsEinzelstab = 1;
        p10->m_strProgrammPfad = strProgramme;
        ASSERT_TRUE(p10->DateienOeffnen());
        Durchlauf(*p10, *pfette, 0);
        // Written after the pass, so the finish is what has to read and check the name. Up to here
        // the hand-off runs as usual with number 42, and DateienOeffnen has no objection.
        WritePrivateProfileString("Einstellungen P10", "Dateiname", pszName, m_Umgebung.m_strMaschIni);
        EXPECT_FALSE(p10->Abschliessen());
        ASSERT_EQ(FAntworten::Texte().size(), 1u);
        EXPECT_EQ(FAntworten::Texte()[0], "Destination path " + std::string(m_Ordner.Pfad()) + "\\" +
                                              pszName + " does not exist!\nPlease check path settings.");
        // The report is left over from one name to the next, yet the single message shows that a
        // report without a data file brings no question about overwriting.
        EXPECT_EQ(Inhalt(), std::vector<std::string>{"042.TXT"}) << "nothing beside the report";
        EXPECT_FALSE(std::filesystem::exists(m_Ordner.Datei("../042.BV")));
        // The name is checked before the data file is even made in the cache folder, so a refusal
        // leaves nothing to clear up there.
        EXPECT_FALSE(cache.DatenDateiDa());
    }
    ::usleep(50000);
    EXPECT_FALSE(std::filesystem::exists(strProtokoll)) << "WEKP.EXE not started";
}

// The batch file is never run: without "Windows Einzelstab" the user hears it cannot be started;
// with it WEKP.EXE starts by its argument vector.
TEST_F(HundeggerK1, AP10StartsWekpByItsArgumentVectorAndNeverRunsTheBatchFile)
{
    const CString strProgramme = m_Einstellungen.Pfad() + "/EKP";
    // Both programs are present and can be run, so a missing log means that the writer chose not
    // to start one, not that it failed to find it.
    const std::string strWekp = ProtokollierendesProgramm(strProgramme, "WEKP.EXE");
    const std::string strBatch = ProtokollierendesProgramm(strProgramme, "HH.BAT");
    const auto pfette = Pfette();
    // 0 comes first and 1 second. Removing the log and 043.BV at the top of the loop keeps the
    // rounds apart: no question about an existing file, and no log from before.
    for (const int bEinzelstab : {0, 1})
    {
        SCOPED_TRACE(bEinzelstab);
        std::filesystem::remove(strWekp);
        std::filesystem::remove(Datei("043.BV"));
        const FAntworten antworten;
        const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
        p10->m_nProgrammNummer = 43;
        p10->m_bProgrammStarten = 1;
        p10->m_bWindowsEinzelstab = bEinzelstab;
        p10->m_strProgrammPfad = strProgramme;
        ASSERT_TRUE(p10->DateienOeffnen());
        Durchlauf(*p10, *pfette, 0);
        EXPECT_TRUE(p10->Abschliessen()) << "the file is written all the same";
        EXPECT_TRUE(Da("043.BV"));
        if (bEinzelstab)
        {
            EXPECT_EQ(ErsteZeileDesProtokolls(strWekp), std::string(strProgramme) + "/WEKP.EXE")
                << "WEKP.EXE without arguments";
            EXPECT_TRUE(FAntworten::Texte().empty());
        }
        else
        {
            ASSERT_EQ(FAntworten::Texte().size(), 1u);
            EXPECT_EQ(FAntworten::Texte()[0],
                      std::string(strProgramme) +
                          "\\HH.BAT is a batch file and no interpreter is set for it: it cannot be started.");
            ::usleep(50000);
            // WEKP.EXE does not step in for the batch file: without the flag neither of them runs,
            // and the message is the one result beside the written file.
            EXPECT_FALSE(std::filesystem::exists(strWekp));
        }
    }
    // Checked once after the loop, so it covers both rounds.
    EXPECT_FALSE(std::filesystem::exists(strBatch)) << "HH.BAT never run";
}

// A file standing where the data folder was: told, HUNDEGGR.DAT kept, nothing started.
TEST_F(HundeggerK1, AP10DataFolderThatCannotTakeTheFileKeepsHundeggrDatAndStartsNothing)
{
    const FCacheOrdner cache;
    const CString strProgramme = m_Einstellungen.Pfad() + "/EKP";
    const std::string strProtokoll = ProtokollierendesProgramm(strProgramme, "WEKP.EXE");
    const auto pfette = Pfette();
    const FAntworten antworten;
    const auto p10 = Schreiber<CHundegger_P10_Uebergabe>();
    // A subfolder again, since a file is to take its place later. It must exist when the files are
    // opened and during the pass.
    p10->m_strDatenPfad = m_Ordner.Pfad() + "/daten";
    std::filesystem::create_directory(Datei("daten"));
    p10->m_nProgrammNummer = 42;
    p10->m_bProgrammStarten = 1;
    p10->m_bWindowsEinzelstab = 1;
    p10->m_strProgrammPfad = strProgramme;
    ASSERT_TRUE(p10->DateienOeffnen());
    Durchlauf(*p10, *pfette, 0);
    std::filesystem::remove_all(Datei("daten"));
    // The name now belongs to a plain file, so 042.BV cannot be created below it. The last check
    // on its content makes sure the failed hand-off does not overwrite what stands in the way.
    std::ofstream(Datei("daten")) << "belegt";
    EXPECT_FALSE(p10->Abschliessen());
    ASSERT_EQ(FAntworten::Texte().size(), 1u);
    EXPECT_NE(FAntworten::Texte()[0].find("042.BV cannot be written"), std::string::npos)
        << FAntworten::Texte()[0];
    // Unlike a refused name, this failure comes after the data file was made in the cache folder.
    // It is kept there, so the finished result is not lost when it cannot be moved to its place.
    EXPECT_TRUE(cache.DatenDateiDa()) << "HUNDEGGR.DAT kept";
    EXPECT_EQ(m_Ordner.Lies("daten"), "belegt");
    ::usleep(50000);
    // Checked after the same 50 ms wait: with no data file in place the program must not start,
    // although the flag and the program are both there.
    EXPECT_FALSE(std::filesystem::exists(strProtokoll)) << "WEKP.EXE not started";
}
