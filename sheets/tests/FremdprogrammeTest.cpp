// The companion programs: which program each command starts with which arguments, what a
// cancelled transfer leaves, and that a missing program is reported instead of failing silently;
// the members a transfer hands over, the transfer file it writes byte for byte, and what it tells
// when the file cannot be written or the program not started.
#include "sheets/tests/TestBlatt.h"

#include "core/GraphObjArray.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/lists/TransferListe.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "sheets/companions/Fremdprogramme.h"
#include "sheets/companions/HolzlistenUebergabe.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fremdprogramme_test
{
// Records what the commands ask of the shell; the program folder is the scratch folder.
class CAufzeichnendeUmgebung : public CFremdprogrammUmgebung
{
public:
    // Paths are built by plain concatenation, so the folder must end in a slash; SetUp adds it.
    CString GetProgrammOrdner() override { return strOrdner; }
    void NummeriereHoelzer(CArbeitsBlatt&) override { ablauf.push_back("numbered"); }
    bool FrageHolzlistenPfad(CArbeitsBlatt&, const CString& strVorschlag, CString& strPfad) override
    {
        // Logs the suggested name, not the path handed back, so a test can check what the dialog
        // would have opened on.
        ablauf.push_back("asked " + std::string(strVorschlag));
        // The path is filled in even when bSpeichern is false, so only the return value tells a
        // caller that the user cancelled.
        strPfad = strOrdner + strZiel;
        return bSpeichern;
    }
    int SchreibeHolzliste(CArbeitsBlatt& blatt, UINT nBefehl, const CString& strPfad) override
    {
        // Logged before the writer runs: a "written" entry shows that writing was requested, not
        // that a file exists. Tests that need the file look on disk.
        ablauf.push_back("written " + std::string(strPfad));
        // The qualified call bypasses this override and runs the base class's writer. Otherwise
        // nHoelzer stands in for the number of members written, and 0 leads to the "No timber"
        // message.
        return bEchterSchreiber ? CFremdprogrammUmgebung::SchreibeHolzliste(blatt, nBefehl, strPfad)
                                : nHoelzer;
    }
    bool Starte(const CString& strProgramm, const std::vector<CString>& argumente, CString& strGrund) override
    {
        // Each argument gets its own brackets, so one argument with a blank, "[a b]", can be told
        // from two, "[a] [b]".
        std::string aufruf(strProgramm);
        for (const CString& a : argumente)
            aufruf += " [" + std::string(a) + "]";
        // Recorded before the real start is tried, so a start that fails leaves its entry too.
        ablauf.push_back("started " + aufruf);
        return bEcht ? CFremdprogrammUmgebung::Starte(strProgramm, argumente, strGrund) : true;
    }

    CString strOrdner;
    // Relative to strOrdner; it may name a subfolder, as "fehlt/liste.hlz" does to make the write
    // fail.
    CString strZiel = "liste.hlz";
    bool bSpeichern = true;
    bool bEchterSchreiber = false;
    bool bEcht = false;
    int nHoelzer = 3;
    std::vector<std::string> ablauf;

private:
    // Declared last, so it is constructed after the fields the overrides read and destroyed before
    // them.
    CScopedInstall<CFremdprogrammUmgebung> m_Install{this};
};

// A document that stays when its last view goes.
class CTestDokument : public CDocument
{
protected:
    // The MFC default closes and deletes a document that has lost its last view. This one is a
    // member of the fixture and must not be deleted.
    void OnChangedViewList() override {}
};

// The message box handler is a plain function pointer without context, so the texts go to a static
// list. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Meldungen()
{
    static std::vector<std::string> meldungen;
    return meldungen;
}

// Answers IDOK at once, so no box waits for a user; caption and flags are dropped.
int MeldungMerken(HWND, LPCTSTR lpText, LPCTSTR, UINT)
{
    Meldungen().push_back(lpText);
    return IDOK;
}

class SheetFremdprogramme : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the sheet is used.
        if (IsSkipped())
            return;
        m_Umgebung.strOrdner = CString(m_Ordner.Path() + "/");
        m_Dokument.AddView(&Blatt());
        // The document's name decides the suggested transfer file: Haus.tam gives Haus.HLZ in the
        // same folder. FALSE keeps the path out of the recent file list.
        m_Dokument.SetPathName(m_Umgebung.strOrdner + "Haus.tam", FALSE);
        Meldungen().clear();
        AfxSetMessageBoxHandler(&MeldungMerken);
    }
    // GoogleTest runs this after a skipped SetUp as well, so nothing here may depend on the steps
    // behind the skip check.
    void TearDown() override
    {
        AfxSetMessageBoxHandler(nullptr);
        SheetTest::TearDown();
    }
    // Calls the command routing directly, so the handler has finished when this returns. The
    // result is dropped: a command nobody handles shows only as a gap in ablauf.
    void Befehl(UINT nId) { Blatt().OnCmdMsg(nId, CN_COMMAND, nullptr, nullptr); }
    std::string Datei(const char* name) const { return std::string(m_Umgebung.strOrdner) + name; }

    ScratchFolder m_Ordner;
    // Hides the member of the same name in SheetTest, which therefore has to be written
    // SheetTest::m_Umgebung where it is meant.
    CAufzeichnendeUmgebung m_Umgebung;
    CTestDokument m_Dokument;
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
};

TEST_F(SheetFremdprogramme, QorvinStartsWithTheProjectsTransferFileOnlyWhenItExists)
{
    Befehl(ID_QORVIN_OHNE_HOLZ);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // second command looks for it.
    std::ofstream(Datei("Haus.HLZ")) << "x";
    Befehl(ID_QORVIN_OHNE_HOLZ);
    EXPECT_EQ(m_Umgebung.ablauf,
              (std::vector<std::string>{"started " + Datei("Qorvin"),
                                        "started " + Datei("Qorvin") + " [" + Datei("Haus.HLZ") + "]"}));
}

TEST_F(SheetFremdprogramme, ACancelledTransferKeepsTheNewNumbersAndWritesNothing)
{
    m_Umgebung.bSpeichern = false;
    Befehl(ID_QORVIN_ALLE_HOELZER);
    // Numbering comes before the question, so cancelling cannot take it back. The log ends there:
    // neither "written" nor "started" follows.
    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"numbered", "asked " + Datei("Haus.HLZ")}));
}

TEST_F(SheetFremdprogramme, TheTransferFilesDialogOpensInTheProjectsFolderOnItsName)
{
    CFileChooserRequest gefragt;
    // Takes the place of the dialog: it keeps the request and answers with an empty optional,
    // which counts as cancelled.
    CFileDialog::SetChooser(
        [&](const CFileChooserRequest& request)
        {
            gefragt = request;
            return std::optional<CFileChooserAnswer>();
        });
    CString pfad;
    // The qualified call reaches the base class's question, which the recording override would
    // otherwise replace.
    const bool bGewaehlt =
        m_Umgebung.CFremdprogrammUmgebung::FrageHolzlistenPfad(Blatt(), GetHolzlistenDatei(Blatt()), pfad);
    // The chooser refers to the local gefragt, so it must be removed before the test returns.
    CFileDialog::SetChooser(nullptr);
    EXPECT_FALSE(bGewaehlt);
    EXPECT_EQ(gefragt.strTitle, CString("Save timber list"));
    std::error_code fehler;
    // Compares the folders themselves and not their spelling, so a trailing slash makes no
    // difference. With the error code a folder that does not exist gives false instead of an
    // exception.
    EXPECT_TRUE(std::filesystem::equivalent(gefragt.strFolder.str(), m_Ordner.Path(), fehler))
        << gefragt.strFolder;
    EXPECT_EQ(gefragt.strFileName, CString("Haus.HLZ"));
}

TEST_F(SheetFremdprogramme, ATransferWritesTheChosenFileAndStartsQorvinWithIt)
{
    Befehl(ID_QORVIN_SICHTBARE_HOELZER);
    EXPECT_EQ(
        m_Umgebung.ablauf,
        (std::vector<std::string>{"numbered", "asked " + Datei("Haus.HLZ"), "written " + Datei("liste.hlz"),
                                  "started " + Datei("Qorvin") + " [" + Datei("liste.hlz") + "]"}));
    m_Umgebung.ablauf.clear();
    m_Umgebung.nHoelzer = 0;
    Befehl(ID_QORVIN_OHNE_LATTEN);
    // The three entries are "numbered", "asked" and "written"; a fourth would be the start.
    EXPECT_EQ(m_Umgebung.ablauf.size(), 3u) << "no member: no program";
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find("No timber"), std::string::npos);
}

TEST_F(SheetFremdprogramme, AMissingProgramIsReported)
{
    // The real start runs against the scratch folder, which holds no Brisol.
    m_Umgebung.bEcht = true;
    Befehl(ID_BRISOL);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find(Datei("Brisol")), std::string::npos) << Meldungen()[0];
}

TEST_F(SheetFremdprogramme, WenkalGetsTheMaterialDatabaseAsOneArgumentWhateverItsName)
{
    // Its own m_Install puts this environment in place of the fixture's while it lives, so the
    // command is logged in umgebung.ablauf and not in m_Umgebung.ablauf.
    struct CDatenbank : CAufzeichnendeUmgebung
    {
        // Blank, quotes and $(rm) would be split or expanded by a shell. The expected entry has
        // them unchanged inside one pair of brackets.
        CString GetDatenbankOrdner() override { return "/daten bank/\"x\" $(rm)/"; }
        CString GetSprache() override { return "E"; }
    } umgebung;
    // A new environment starts with an empty folder, and the program path is built from it.
    umgebung.strOrdner = m_Umgebung.strOrdner;
    Befehl(ID_WENKAL);
    EXPECT_EQ(umgebung.ablauf, (std::vector<std::string>{"started " + Datei("Wenkal") +
                                                         " [/daten bank/\"x\" $(rm)/materialE.mdb]"}));
}
// A division of laths.
class FLattenTeilung : public CTeilung
{
public:
    BOOL IsLattenTeilung() const override { return TRUE; }
};

// A rafter pattern whose cross-section record has the material code and no texts.
CRefPointer<CHolzMuster> MusterAus(LONG nWerkstoff)
{
    CRefPointer<CHolzMuster> muster(new CSparren);
    CRefPointer<Dimension> querschnitt(new Dimension);
    querschnitt->Querschnitt = new Datensatz_Querschnitt("", 0.1, 0.2);
    // Of the codes used here, 0 is handed over and 2 makes the member count as metal.
    querschnitt->Querschnitt->m_iWerkstoff = nWerkstoff;
    muster->SetDimension(querschnitt);
    return muster;
}

// The project of the sheet, with members in the store that the real writer hands over.
class SheetHolzliste : public SheetFremdprogramme
{
protected:
    void SetUp() override
    {
        SheetFremdprogramme::SetUp();
        if (IsSkipped())
            return;
        m_Umgebung.bEchterSchreiber = true;
        SheetTest::m_Umgebung.pProjekt = &m_Projekt;
        // Differs from the document's name on purpose of the check: the file's contents carry
        // Haus12, while its suggested name comes from Haus.tam.
        m_Projekt.m_Beschreibung[CBauvorhaben::kDatei] = "Haus12";
        m_Projekt.m_Beschreibung[CBauvorhaben::kText] = "Neubau Ost";
        m_Projekt.m_Beschreibung[CBauvorhaben::kProjektInfo] = "Zeile1\r\nZeile2\r\nZeile3";
        m_Projekt.m_Beschreibung[CBauvorhaben::kErstelltAm] = "15.03.2024";
        m_Projekt.m_FirmenAdresse = CTransferAdresse();
        m_Projekt.m_FirmenAdresse.m_Texte[CTransferAdresse::kName] = "Zimmerei Holz";
        m_Projekt.m_KundenAdresse = CTransferAdresse();
        m_Projekt.m_KundenAdresse.m_Texte[CTransferAdresse::kName] = "Berger";
        m_Projekt.m_KundenAdresse.m_nAnzeige[CTransferAdresse::kZeigeStrasse] = 0;
    }
    void TearDown() override
    {
        // m_Projekt is destroyed with this class, before the base fixture, so the base must not
        // keep pointing to it.
        SheetTest::m_Umgebung.pProjekt = nullptr;
        // The test's own references to the members go first; the store is emptied last, after the
        // sheet has been torn down.
        m_Hoelzer.clear();
        SheetFremdprogramme::TearDown();
        m_Speicher.Leere();
    }
    // A member of the kind in the store, of one box 4 m long unless given its boxes.
    CHolz* Holz(CBasePosition* pPosition, const char* pszName,
                const std::vector<std::pair<CPunkt, CPunkt>>& kisten = {{{0, 0, 0}, {4, 0.1, 0.2}}})
    {
        CRefPointer<CHolz> pHolz = HolzMit(pPosition, HolzKisten(kisten));
        pHolz->SetBezeichnung(pszName);
        pHolz->AddToDataBase(FALSE);
        // This reference keeps the returned raw pointer valid until TearDown.
        m_Hoelzer.push_back(pHolz);
        return pHolz;
    }
    CHolz* Sparren(const char* pszName) { return Holz(HolzPosition(IDS_KIND_RAFTER, MusterAus(0)), pszName); }
    std::vector<std::string> Gestartet() const
    {
        std::vector<std::string> gestartet;
        // rfind with position 0 can match only at the beginning, so this is a test for the prefix.
        for (const std::string& schritt : m_Umgebung.ablauf)
            if (schritt.rfind("started", 0) == 0)
                gestartet.push_back(schritt);
        return gestartet;
    }
    // Keeps the order of the file. std::get throws if a record is of another kind, so this suits
    // only lists made up of CTransferHolz records.
    std::vector<std::string> Namen(const CTransferListe& liste) const
    {
        std::vector<std::string> namen;
        for (const CTransferListe::Satz& satz : liste.m_Saetze)
            namen.emplace_back(std::get<CTransferHolz>(satz).m_strArtikelNummer);
        return namen;
    }
    // Reads the default target whatever strZiel says, and lets the error of an unreadable file
    // pass through to the test.
    CTransferListe Gelesen() const
    {
        CTransferListe liste;
        liste.Lies(m_Umgebung.strOrdner + "liste.hlz");
        return liste;
    }

    ScratchProjectStore m_Speicher;
    CBauvorhaben m_Projekt;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};

// The lines of a record of one 0.1 by 0.2 piece of a rafter without carrier plane, its
// cross-section record without texts (both classes the timber list's "no class") and of material
// code 0, which is not planed.
std::vector<std::string> SparrenSatz(const std::string& strName, const char* pszLaenge)
{
    // The kind's name comes from the loaded language library, so the expected lines must be built
    // while the fixture's library is in place.
    const std::string art(LoadLanguageString(IDS_KIND_RAFTER));
    return {"4",    "2",  "",  "",  "",         art,        art,        "",         strName,
            "    ", "  ", "1", "0", "0",        pszLaenge,  "0.100000", "0.200000", "0.000000",
            "0",    "-",  "-", "0", "0.000000", "0.000000", "0.000000", "0.000000", ""};
}

TEST_F(SheetHolzliste, ARafterOfThreePiecesIsWrittenByteForByteAndEveryTruncationIsRefused)
{
    // One member of three boxes gives three records, with the lengths 1 - 0 = 1, 4.5 - 2 = 2.5 and
    // 5.25 - 5 = 0.25. In the expected names "/1" to "/3" take the place of the last two
    // characters, so DACH-S-017 becomes DACH-S-0/1 and stays ten characters long.
    Holz(HolzPosition(IDS_KIND_RAFTER, MusterAus(0)), "DACH-S-017",
         {{{0, 0, 0}, {1, 0.1, 0.2}}, {{2, 0, 0}, {4.5, 0.1, 0.2}}, {{5, 0, 0}, {5.25, 0.1, 0.2}}});
    Befehl(ID_QORVIN_ALLE_HOELZER);
    // A field is one line of the file, so the line breaks inside the long text are written as the
    // bytes FE FF; reading turns them back into CR LF, as checked further down.
    std::vector<std::string> zeilen = {"2",
                                       "3",
                                       "Haus12",
                                       "Neubau Ost",
                                       "Zeile1\xFE\xFFZeile2\xFE\xFFZeile3",
                                       "1",
                                       "1",
                                       "15.03.2024",
                                       "1",
                                       "1",
                                       "",
                                       "1",
                                       "1",
                                       ""};
    // Appends 18 lines per address: nine with the flags and the name, then nine empty ones. The
    // street flag is the only one that varies; it is 0 for the customer, as SetUp sets it.
    const auto adresse = [&](const char* pszName, const char* pszStrasse)
    {
        for (const char* pszZeile : {"3", "4", "1", "1", pszStrasse, "1", "", "", pszName})
            zeilen.emplace_back(pszZeile);
        zeilen.insert(zeilen.end(), 9, "");
    };
    adresse("", "1");
    adresse("Zimmerei Holz", "1");
    adresse("Berger", "0");
    zeilen.emplace_back("3");
    for (const auto& [pszName, pszLaenge] :
         {std::pair{"DACH-S-0/1", "1.000000"}, std::pair{"DACH-S-0/2", "2.500000"},
          std::pair{"DACH-S-0/3", "0.250000"}})
        for (const std::string& zeile : SparrenSatz(pszName, pszLaenge))
            zeilen.push_back(zeile);
    // 14 lines of heading, 3 x 18 of addresses, one line and 3 x 27 of records: 14 + 54 + 1 + 81 =
    // 150. It guards the expected text itself before the comparison.
    ASSERT_EQ(zeilen.size(), 150u);
    std::string golden;
    for (const std::string& zeile : zeilen)
        golden += zeile + "\r\n";
    const std::string geschrieben = m_Ordner.Get("liste.hlz");
    EXPECT_EQ(geschrieben, golden);
    EXPECT_EQ(Gestartet(),
              std::vector<std::string>{"started " + Datei("Qorvin") + " [" + Datei("liste.hlz") + "]"});
    EXPECT_EQ(Gelesen().m_Info.m_strLangtext, CString("Zeile1\r\nZeile2\r\nZeile3"));
    // Cuts at every length from 0 to one byte short of the whole, so even a file lacking just its
    // final line feed must be refused. ADD_FAILURE does not end the test, so every cut that is
    // wrongly read gets reported.
    for (std::size_t n = 0; n < geschrieben.size(); ++n)
    {
        CTransferListe liste;
        try
        {
            liste.Lies(m_Ordner.Put("kurz.HLZ", geschrieben.substr(0, n)));
            ADD_FAILURE() << "read whole when cut at " << n;
        }
        catch (const CTransferFileError& fehler)
        {
            EXPECT_EQ(fehler.m_nCode, CTransferFileError::cannotRead) << n;
        }
    }
}

TEST_F(SheetHolzliste, RoundTimberMetalPartsAndRoofBattensAreNeverHandedOver)
{
    Sparren("S1");
    Holz(HolzPosition(IDS_KIND_ROUND_LOG), "R1");
    Holz(HolzPosition(IDS_KIND_STUD, MusterAus(2)), "ST1");
    // Left out without a message: only the round log and the metal stud account for the two texts
    // expected below.
    Holz(HolzPosition(IDS_KIND_BATTEN), "L1");
    const CRefPointer<FLattenTeilung> latten(new FLattenTeilung);
    // Its kind is a rafter; only the division makes it a lath. That is why it goes with all
    // members but not with the command that omits laths.
    FArtPosition* pLatte = CTestPositionen::Halte(new FArtPosition(IDS_KIND_RAFTER, MusterAus(0), latten));
    pLatte->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    Holz(pLatte, "LT1");
    Befehl(ID_QORVIN_ALLE_HOELZER);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0], std::string(LoadLanguageString(IDS_RUNDHOLZ_NICHT_UEBERGEBEN)));
    EXPECT_EQ(Meldungen()[1], std::string(LoadLanguageString(IDS_METALL_NICHT_UEBERGEBEN)));
    std::vector<std::string> namen = Namen(Gelesen());
    // Sorted because the order in which the store yields its members is not what is tested.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"LT1", "S1"})) << "a lathing division's member goes with all";
    Meldungen().clear();
    Befehl(ID_QORVIN_OHNE_LATTEN);
    EXPECT_EQ(Namen(Gelesen()), std::vector<std::string>{"S1"});
}

TEST_F(SheetHolzliste, AMemberDrawnTwiceIsHandedOverOnce)
{
    CHolz* pHolz = Sparren("S1");
    CHolz* pZweiter = Sparren("S2");
    CGraphObjArray objekte;
    // The first member is added again at the end; the result must hold two members in the order
    // they were first met.
    for (CHolz* p : {pHolz, pZweiter, pHolz})
        objekte.Add(p);
    CHolzlistenUebergabe uebergabe(false);
    EXPECT_EQ(uebergabe.SammleSichtbareHoelzer(objekte), 2);
    EXPECT_EQ(uebergabe.GetHoelzer(), (std::vector<CHolz*>{pHolz, pZweiter}));
}

TEST_F(SheetHolzliste, OnlyRoundTimberTellsItAndThatNothingIsHandedOverAndWritesNothing)
{
    Holz(HolzPosition(IDS_KIND_ROUND_RAFTER), "R1");
    Befehl(ID_QORVIN_ALLE_HOELZER);
    // The order matters: first why the member was dropped, then that nothing remains.
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{std::string(LoadLanguageString(IDS_RUNDHOLZ_NICHT_UEBERGEBEN)),
                                        std::string(LoadLanguageString(IDS_KEIN_HOLZ))}));
    struct stat info = {};
    // Looks on disk because the log cannot answer this: the recorder notes "written" before the
    // real writer finds that there is nothing to write.
    EXPECT_NE(stat(Datei("liste.hlz").c_str(), &info), 0);
    EXPECT_TRUE(Gestartet().empty());
}

TEST_F(SheetHolzliste, AFileThatCannotBeWrittenIsToldWithItsPathAndNothingStarts)
{
    Sparren("S1");
    // The folder fehlt is never created, so the file cannot be opened for writing.
    m_Umgebung.strZiel = "fehlt/liste.hlz";
    Befehl(ID_QORVIN_ALLE_HOELZER);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find(Datei("fehlt/liste.hlz")), std::string::npos) << Meldungen()[0];
    EXPECT_TRUE(Gestartet().empty());
}

TEST_F(SheetHolzliste, WithoutQorvinTheWrittenFileIsNamedAndATestProgramGetsItAsItsOneArgument)
{
    Sparren("S1");
    m_Umgebung.bEcht = true;
    Befehl(ID_QORVIN_ALLE_HOELZER);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_NE(Meldungen()[0].find(Datei("liste.hlz")), std::string::npos) << Meldungen()[0];
    // The failed start leaves the written file in place and readable.
    EXPECT_EQ(Namen(Gelesen()), std::vector<std::string>{"S1"});

    // The test program writes how many arguments it got and the first.
    m_Ordner.Put(
        "Qorvin",
        "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
    // Without the execute permission the start would fail as if there were no program.
    chmod(Datei("Qorvin").c_str(), 0755);
    // The blank and $(x) show that the path reaches the program as one argument and is not
    // expanded on the way.
    m_Umgebung.strZiel = "mit blank $(x).hlz";
    Meldungen().clear();
    Befehl(ID_QORVIN_ALLE_HOELZER);
    EXPECT_TRUE(Meldungen().empty());
    struct stat info = {};
    // The program runs on its own, so its output is awaited for at most 500 x 10 ms = 5 s. The
    // script writes to a temporary name and renames it, so once Qorvin.args exists it is complete.
    for (int i = 0; i < 500 && stat(Datei("Qorvin.args").c_str(), &info) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_Ordner.Get("Qorvin.args"), "1\n" + Datei("mit blank $(x).hlz") + "\n");
}
} // namespace fremdprogramme_test
