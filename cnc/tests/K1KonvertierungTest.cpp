// The K1 conversion of machine records made by hand into K1 lines, on a piece 3.6 m long, 0.08 m
// wide and 0.18 m high: each row's line with its values, the angle checks with their report texts,
// the end cuts added where no record cuts an end, and the turn of rafters.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "geometry/NumberFunctions.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Runs hand-made machining records through the K1 writer and compares the resulting lines and
// report texts with figures worked by hand. Builders fill one record each with fixed measures.
// Konvertiere hands the records to the writer as one member's list, converts them and returns the
// lines, and Bericht then reads the text file the writer left behind. Writer, member and report
// file are shared within a test, so a test that converts several cases clears the collected pieces
// before each one. Bericht is of use only after Konvertiere, which closes the file.
class K1Konvertierung : public ::testing::Test
{
protected:
    static constexpr double L = 3.6;
    static constexpr double B = 0.08;
    static constexpr double H = 0.18;

    // A line as (code, type, Wert2 … Wert11).
    using Zeile = std::array<int, 12>;

    // Code and type take the first two places and m_Werte follows from index 2, so Wert2 stands at
    // zeile[2]. The array has room for ten values; a longer m_Werte would be copied past its end.
    // The line's text is not carried over and has to be checked on the K1Daten itself.
    static Zeile AlsZeile(const K1Daten& daten)
    {
        Zeile zeile{daten.m_nCode, daten.m_nTyp};
        std::copy(daten.m_Werte.begin(), daten.m_Werte.end(), zeile.begin() + 2);
        return zeile;
    }

    // Joins the twelve numbers into one string, so a failed comparison prints both whole lines and
    // the differing value can be found by its place.
    static std::string Text(const Zeile& zeile)
    {
        std::ostringstream text;
        for (int n : zeile)
            text << n << ' ';
        return text.str();
    }

    // The reports as the German library words them.
    static constexpr const char* kRechts = "Rechter Schnitt mit 90 Grad hinzugefügt";
    static constexpr const char* kLinks = "Linker Schnitt mit 90 Grad hinzugefügt";
    // Lengths are in tenths of a millimetre and angles in tenths of a degree. Wert2 counts from
    // the far end: x = 3.6 gives 0 here, x = 0 gives 36000 in the left cut below, and 900 is 90
    // degrees.
    static constexpr Zeile kRechterSchnitt{100, 3, 0, 0, 0, 900, 900, 0, 0, 0, 0, 0};
    static constexpr Zeile kLinkerSchnitt{100, -3, 36000, 0, 0, 900, 900, 0, 0, 0, 0, 0};

    // The body runs after every member is built, so the writer and the member it sets up exist
    // already.
    K1Konvertierung() : m_Ordner("k1konvertierung"), m_Installiert(&m_Umgebung)
    {
        m_Umgebung.m_strTitel = "Hof";
        m_pHolz->SetBezeichnung("P7");
        m_pHolz->SetBenutzerArtText("Pfette");
        // Has to be the same file name that Bericht() opens; a test that replaces the writer must
        // set it again.
        m_pSchreiber->m_strFehlerDatei = m_Ordner.Pfad() + "/00001.TXT";
    }

    // The member becomes the writer's current piece with the records, then is converted; its lines.
    std::vector<Zeile> Konvertiere(std::vector<std::unique_ptr<CMaschinenBearbeitung>> saetze,
                                   CHolz* pHolz = nullptr)
    {
        // Without a member of its own a test converts the fixture's m_pHolz.
        CHolz& holz = pHolz ? *pHolz : *m_pHolz;
        m_pSchreiber->m_pAktuellesHolz = &holz;
        // The piece's measures come from here, with an identity frame, so record coordinates are
        // already the member's own. The members the tests pass in are converted with these same
        // measures.
        m_pSchreiber->SetzeHolzRahmen(CAffineAbbildung(), L, B, H);
        // A list is requested for each conversion, so the records of an earlier case do not turn
        // up among the lines of the next.
        CMaschinenSaetze& liste = holz.NeueMaschinenListe();
        // The records change owner here: afterwards the member's list holds them and the caller's
        // pointers are empty.
        for (auto& pSatz : saetze)
            liste.push_back(std::move(pSatz));
        m_pSchreiber->NeuesHolz();
        EXPECT_TRUE(m_pSchreiber->KonvertiereHolz());
        // Bericht() reads the file from disk, and the table test deletes it between cases; both
        // need it closed first.
        m_pSchreiber->SchliesseFehlerDatei();
        std::vector<Zeile> zeilen;
        // The piece just converted is the last of the writer's collection, hence back().
        for (const K1Daten& daten : m_pSchreiber->GetK1Hoelzer().back().m_Daten)
            zeilen.push_back(AlsZeile(daten));
        return zeilen;
    }

    // The report's lines after the project and member header.
    std::vector<std::string> Bericht() const
    {
        // Returns the lines in the order they were written, so the tests also fix the order of the
        // reports.
        std::vector<std::string> zeilen;
        std::istringstream inhalt(m_Ordner.Lies("00001.TXT"));
        std::string zeile;
        for (int n = 0; std::getline(inhalt, zeile); ++n)
        {
            // The file's lines may end in CR LF; getline removes only the LF, and a CR left over
            // would make every comparison with the expected texts fail.
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            // The first two lines are dropped without looking at them. If the writer left out its
            // header, two real reports would vanish here unnoticed.
            if (n >= 2)
                zeilen.push_back(zeile);
        }
        return zeilen;
    }

    // The order of these members matters: m_Umgebung is built before m_Installiert takes its
    // address and destroyed after it, and the writer is created only once environment and language
    // library are in place.
    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    // The expected texts kRechts, kLinks and those in the table are German and match only while
    // this library is loaded.
    const ScopedLanguageLibrary m_Deutsch{"Sprache.DLL"};
    // Held by a pointer so that a test can put the P10 writer in its place and still use
    // Konvertiere unchanged.
    std::unique_ptr<CHundegger_K1_Uebergabe> m_pSchreiber{new CHundegger_K1_Uebergabe};
    CRefPointer<CHolz> m_pHolz{new CHolz};

    // Wraps one record of any derived type as a list. A braced vector would have to copy its
    // elements, which unique_ptr does not allow, so the record is moved in by push_back.
    template <class T>
    static std::vector<std::unique_ptr<CMaschinenBearbeitung>> Einzeln(std::unique_ptr<T> pSatz)
    {
        std::vector<std::unique_ptr<CMaschinenBearbeitung>> saetze;
        saetze.push_back(std::move(pSatz));
        return saetze;
    }

    // Angles are given in degrees and stored in radians. End 5 is the start at x = 0 and end 6 the
    // far end at x = L. The position is not set: a cut at end 5 still goes out at 36000, the start
    // end.
    static std::unique_ptr<CMaschinenBearbeitung> Schnitt(int nSeite, double a1, double a2)
    {
        auto pSatz = std::make_unique<CMaschinenBearbeitung>(1);
        pSatz->m_nSeite = nSeite;
        pSatz->m_dWinkel1 = DegToRad(a1);
        pSatz->m_dWinkel2 = DegToRad(a2);
        return pSatz;
    }

    // The face (1 top, 3 bottom) comes before the end (5 or 6) in the arguments; swapping the two
    // still compiles. Depth, length and the second point are left to the caller.
    static std::unique_ptr<CMaschinenBlatt> Blatt(int nArt, int nFlaeche, int nSeite, double a1, double a2,
                                                  CPunkt p)
    {
        auto pBlatt = std::make_unique<CMaschinenBlatt>(nArt);
        pBlatt->m_nBlattSeite = nFlaeche;
        pBlatt->m_nSeite = nSeite;
        pBlatt->m_dWinkel1 = DegToRad(a1);
        pBlatt->m_dWinkel2 = DegToRad(a2);
        pBlatt->m_Position = p;
        return pBlatt;
    }

    // Only the two angles vary, so a case can push one past its limit while the other stays valid.
    // The rest gives the constant part of the line: x = 1.0 becomes 36000 − 10000 = 26000, the
    // depth 300 and the seat width 1000.
    static std::unique_ptr<CMaschinenKerve> Herzkerve(double a1, double a2)
    {
        auto pKerve = std::make_unique<CMaschinenKerve>(8);
        pKerve->m_nFlaeche = 1;
        pKerve->m_nSeite = 6;
        pKerve->m_nLage = 6;
        pKerve->m_dWinkel1 = DegToRad(a1);
        pKerve->m_dWinkel2 = DegToRad(a2);
        pKerve->m_Position = CPunkt(1.0, 0.04, 0.18);
        pKerve->m_dTiefe = 0.03;
        pKerve->m_dAuflagebreite = 0.1;
        return pKerve;
    }

    // The measures differ from each other so that each can be found in the line: 0.04 as 400, 0.06
    // as 600, the shoulder value 0.01 as 100 and the length 0.05 as 500.
    static std::unique_ptr<CMaschinenZapfen> Zapfen(int nArt, int nSeite, double a1)
    {
        auto pZapfen = std::make_unique<CMaschinenZapfen>(nArt);
        pZapfen->m_nZapfenSeite = 1;
        pZapfen->m_nSeite = nSeite;
        pZapfen->m_dWinkel1 = DegToRad(a1);
        // The tenon sits in the middle of the end face it belongs to. Any nSeite other than 5 puts
        // it at the far end, where Wert2 starts from 0.
        pZapfen->m_Position = CPunkt(nSeite == 5 ? 0.0 : L, 0.04, 0.09);
        pZapfen->m_dLaenge = 0.05;
        pZapfen->m_dWert2 = 0.04;
        pZapfen->m_dWert3 = 0.06;
        pZapfen->m_dWert5 = 0.01;
        return pZapfen;
    }

    // Describes a dovetail at the start end. The back cut is an argument because a value other
    // than 0 cannot be sent and calls up a report; the cases about something else pass 0.
    static std::unique_ptr<CMaschinenSchwalbe> Schwalbe(int nArt, double dRueckschnitt)
    {
        auto pSchwalbe = std::make_unique<CMaschinenSchwalbe>(nArt);
        pSchwalbe->m_nSchwalbenSeite = 1;
        pSchwalbe->m_nSeite = 5;
        pSchwalbe->m_dWinkel1 = DegToRad(90.0);
        pSchwalbe->m_Position = CPunkt(0.0, 0.04, 0.18);
        pSchwalbe->m_dWert2 = 0.05;
        pSchwalbe->m_dWert3 = 0.03;
        pSchwalbe->m_dWert5 = 0.02;
        pSchwalbe->m_dWert6 = 0.01;
        pSchwalbe->m_dWert7 = DegToRad(10.0);
        pSchwalbe->m_dWert8 = dRueckschnitt;
        return pSchwalbe;
    }

    // With a width of 0.02 the groove reaches 0.01 to either side of y. At y = 0.04 it stays clear
    // of both edges (code 1500); at 0.01 it reaches 0 and at 0.07 it reaches B = 0.08, and both
    // become code 1501, told apart by Wert3 0 or 10.
    static std::unique_ptr<CMaschinenLaengsNut> Nut(double y, double dBreite)
    {
        auto pNut = std::make_unique<CMaschinenLaengsNut>();
        pNut->m_nSeite = 1;
        pNut->m_Position = CPunkt(1.0, y, H);
        pNut->m_Breite.m_Value = dBreite;
        pNut->m_Tiefe.m_Value = 0.02;
        // The line's Wert2 is this distance, 5000, and not the position's x = 1.0 counted from the
        // far end, which would give 26000.
        pNut->m_Abstand.m_Value = 0.5;
        pNut->m_Laenge.m_Value = 2.0;
        return pNut;
    }
};

TEST_F(K1Konvertierung, APieceWithoutRecordsGetsBothEndCutsTheFarEndFirst)
{
    // An empty list is valid input: the conversion still succeeds and gives the two added cuts.
    EXPECT_EQ(Konvertiere({}), (std::vector<Zeile>{kRechterSchnitt, kLinkerSchnitt}));
    EXPECT_EQ(Bericht(), (std::vector<std::string>{kRechts, kLinks}));
}

// Each record's line, then the end cuts its piece still needs, and the report in full.
TEST_F(K1Konvertierung, EachRecordBecomesItsLineWithItsChecks)
{
    const struct
    {
        const char* pszFall;
        // A function rather than the records themselves: Konvertiere takes ownership, and the
        // table's elements are const, so nothing could be moved out of them.
        std::function<std::vector<std::unique_ptr<CMaschinenBearbeitung>>()> saetze;
        // All lines of the piece, the added end cuts included. A cut, tenon, dovetail or step
        // joint at an end saves the added cut there; laps, notches, grooves and drillings do not.
        std::vector<Zeile> zeilen;
        std::vector<std::string> bericht;
    } faelle[] = {
        {"a cut at the start end marks it cut; the far end's is added",
         [] { return Einzeln(Schnitt(5, 60.0, 90.0)); },
         {{100, -3, 36000, 800, 0, 3000, 900, 0, 0, 0, 0, 0}, kRechterSchnitt},
         {kRechts}},
        {"a lap on the bottom face at the start end, its angle mirrored",
         []
         {
             // Traced: x gives 36000 − 5000 = 31000, y on the bottom face is counted from the
             // other side as 800 − 200 = 600, z = 0.05 gives 500, and the angle 180 − 120 = 60
             // degrees gives 600.
             auto pBlatt = Blatt(11, 3, 5, 120.0, 0.0, CPunkt(0.5, 0.02, 0.05));
             // More than the piece's height of 0.18, yet sent as it is: 3000.
             pBlatt->m_dTiefe = 0.3;
             return Einzeln(std::move(pBlatt));
         },
         {{301, 3, 31000, 600, 0, 3000, 800, 500, 600, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a lap on the top face at the far end: type -1, 180 - 30 degrees",
         [] { return Einzeln(Blatt(11, 1, 6, 30.0, 0.0, CPunkt(2.0, 0.0, H))); },
         {{301, -1, 16000, 0, 0, 0, 800, 0, 1500, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a lap angle of half a degree is written as computed and reported",
         [] { return Einzeln(Blatt(11, 1, 5, 0.5, 0.0, CPunkt(2.0, 0.0, H))); },
         {{301, 1, 16000, 0, 0, 0, 800, 0, 5, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {"Blatt Grundwinkel außerhalb der Toleranzgrenze.", kRechts, kLinks}},
        {"a lap square both ways is the plain lap with the depth at both points",
         []
         {
             auto pBlatt = Blatt(16, 3, 5, 90.0, 90.0, CPunkt(1.0, 0.0, 0.02));
             // The second point matters through its height only: the two z values 0.02 and 0.03
             // appear as 200 and 300, while its x = 1.1 appears nowhere in the line.
             pBlatt->m_Position2 = CPunkt(1.1, 0.0, 0.03);
             pBlatt->m_dTiefe = 0.08;
             pBlatt->m_dLaenge = 0.1;
             return Einzeln(std::move(pBlatt));
         },
         {{300, -3, 26000, 800, 0, 1000, 800, 200, 300, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a slot-board groove on the top face is reported and gives no line",
         [] { return Einzeln(Blatt(19, 1, 6, 90.0, 90.0, CPunkt(1.0, 0.0, H))); },
         {kRechterSchnitt, kLinkerSchnitt},
         {"Stellbrettnut Oben nicht behandelt.", kRechts, kLinks}},
        {"a heart notch's slope of half a degree is raised to one degree",
         [] { return Einzeln(Herzkerve(45.0, 0.5)); },
         {{203, 1, 26000, 400, 0, 10, 450, 0, 300, 10, 0, 1000}, kRechterSchnitt, kLinkerSchnitt},
         {"HerzKerve Neigungswinkel außerhalb der Toleranzgrenze. Winkel korrigiert. ", kRechts, kLinks}},
        {"a heart notch's base angle of 95 degrees is lowered to 89",
         [] { return Einzeln(Herzkerve(95.0, 30.0)); },
         {{203, 1, 26000, 400, 0, 300, 890, 0, 300, 10, 0, 1000}, kRechterSchnitt, kLinkerSchnitt},
         {"HerzKerve Grundwinkel außerhalb der Toleranzgrenze. Winkel korrigiert.", kRechts, kLinks}},
        {"a notch's base angle beyond a full turn is taken less 360 degrees",
         []
         {
             auto pKerve = std::make_unique<CMaschinenKerve>(5);
             pKerve->m_nFlaeche = 1;
             pKerve->m_nSeite = 5;
             // 370 − 360 = 10 degrees, sent as 100. Unlike the heart notch's limits this
             // correction leaves no report.
             pKerve->m_dWinkel1 = DegToRad(370.0);
             pKerve->m_Position = CPunkt(0.5, 0.0, H);
             pKerve->m_dTiefe = 0.03;
             pKerve->m_dAuflagebreite = 0.1;
             return Einzeln(std::move(pKerve));
         },
         {{200, -1, 31000, 0, 0, 100, 0, 10, 300, 1000, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a hip grinding notch beyond 90 degrees is ground from the other side",
         []
         {
             // The fourth value is the place along the member: 36000 − 15000 = 21000. The angle of
             // 120 degrees goes out as 180 − 120 = 60, and Wert3 is taken from the third value,
             // 0.02; the second, 0.01, does not appear.
             const Double werte[4] = {Double(0.05), Double(0.01), Double(0.02), Double(1.5)};
             return Einzeln(std::make_unique<CGratschleifkerve>(2, 1, DegToRad(30.0), DegToRad(120.0), 0.04,
                                                                0.1, werte));
         },
         {{202, 2, 21000, 200, 0, 300, 600, 500, 400, 10, 1000, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a straight tenon leaning back 10 degrees cuts the far end and is reported",
         [] { return Einzeln(Zapfen(22, 6, -10.0)); },
         {{501, 1, 0, 400, 0, -100, 400, 600, 100, 10, 500, 0}, kLinkerSchnitt},
         {"Schwalbe  Winkel außerhalb der Toleranzgrenze.", kLinks}},
        {"a slanted tenon at the far end is placed by its shoulder's run",
         [] { return Einzeln(Zapfen(21, 6, 60.0)); },
         {{500, 1, -50, 400, 0, 600, 400, 600, 100, 10, 500, 0}, kLinkerSchnitt},
         {kLinks}},
        {"a dovetail's back cut is sent as 0 and reported",
         [] { return Einzeln(Schwalbe(26, 0.01)); },
         {{1701, -1, 36000, 400, 0, 900, 500, 200, 100, 0, 100, 300}, kRechterSchnitt},
         {"Rückschnitt der Schwalbe kann nicht übergeben werden.", kRechts}},
        {"a dovetail at the start end's face leaning beyond 89 degrees is reported",
         []
         {
             auto pSchwalbe = Schwalbe(46, 0.0);
             // An angle of 0 lies 90 degrees off square, so Wert9 becomes −900, past the limit of
             // 89. The value is reported but not corrected.
             pSchwalbe->m_dWinkel1 = 0.0;
             return Einzeln(std::move(pSchwalbe));
         },
         {{1700, -1, 36000, 400, 0, 0, 500, 200, 100, -900, 100, 300}, kRechterSchnitt},
         {"Schwalbe Neigungswinkel außerhalb der Toleranzgrenze.", kRechts}},
        {"a dovetail mortise on the face after its end's face, without depth F",
         []
         {
             auto pSchwalbe = Schwalbe(27, 0.0);
             // On a long face instead of an end the dovetail does not count as cutting the end, so
             // both end cuts are added although its x is 0.
             pSchwalbe->m_nSeite = 1;
             pSchwalbe->m_nSchwalbenSeite = 2;
             // Wert10 drops from 100 to 0 with this depth. The 100 still in Wert8 is therefore the
             // flank angle of 10 degrees and not a length.
             pSchwalbe->m_dWert6 = 0.0;
             return Einzeln(std::move(pSchwalbe));
         },
         {{1703, 1, 36000, 0, 0, 0, 500, 200, 100, 0, 0, 300}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a kind without a row is reported and gives no line",
         [] { return Einzeln(std::make_unique<CMaschinenBearbeitung>(13)); },
         {kRechterSchnitt, kLinkerSchnitt},
         {"Bearbeitung 13 noch nicht behandelt !", kRechts, kLinks}},
        {"planing the whole length",
         [] { return Einzeln(std::make_unique<CHobelBearbeitung>(CString("130"))); },
         {{1400, 3, 0, 0, 0, 130, 36000, 0, 0, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a planing without faces gives no line and no report",
         [] { return Einzeln(std::make_unique<CHobelBearbeitung>()); },
         {kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a drilling from the start end's face is measured from the far end",
         []
         {
             auto pBohrung = std::make_unique<CMaschinenBohrung>();
             pBohrung->m_nCode = CMaschinenBohrung::kCodeLaengs;
             // Half a millimetre inside the start face still counts as lying on it: Wert2 is
             // 36000, not 35995.
             pBohrung->m_Position = CPunkt(0.0005, 0.04, 0.09);
             pBohrung->m_dDurchmesser = 0.012;
             pBohrung->m_dTiefe = 0.2;
             return Einzeln(std::move(pBohrung));
         },
         {{401, -2, 36000, 900, 400, 120, 2000, 900, 0, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a step joint at the far end takes its second angle on the top face, folded below 90 degrees",
         []
         {
             auto pVersatz = std::make_unique<CMaschinenVersatz>(35);
             pVersatz->m_nVersatzSeite = 1;
             pVersatz->m_nSeite = 6;
             pVersatz->m_Position = CPunkt(L, 0.04, H);
             pVersatz->m_dWinkel1 = DegToRad(30.0);
             // 200 − 180 = 20 degrees, sent as 200.
             pVersatz->m_dWinkel2 = DegToRad(200.0);
             pVersatz->m_dWert2 = 0.03;
             pVersatz->m_dWert3 = 0.02;
             pVersatz->m_bSchalter = 1;
             return Einzeln(std::move(pVersatz));
         },
         {{1001, 1, 0, 0, 0, 200, 300, 200, 10, 0, 0, 0}, kLinkerSchnitt},
         {kLinks}},
        {"a saw groove measured into the face after its own",
         []
         {
             // Both points are counted from the far end, 36000 − 10000 = 26000 and 36000 − 12000 =
             // 24000, while their y values 0.01 and 0.02 stay as 100 and 200.
             return Einzeln(std::make_unique<CMaschinenSaegeNut>(
                 1, 1, 0, 0.03, DegToRad(45.0), CPunkt(1.0, 0.01, 0.15), CPunkt(1.2, 0.02, 0.12)));
         },
         {{109, 1, 26000, 100, 0, 24000, 200, 300, 450, 10, 10, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a groove in the middle of its face",
         [] { return Einzeln(Nut(0.04, 0.02)); },
         {{1500, 1, 5000, 400, 0, 20000, 200, 200, 0, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a groove whose half width reaches the near edge runs along it",
         [] { return Einzeln(Nut(0.01, 0.02)); },
         {{1501, 1, 5000, 0, 0, 20000, 200, 200, 0, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
        {"a groove whose half width reaches the far edge runs along it",
         [] { return Einzeln(Nut(0.07, 0.02)); },
         {{1501, 1, 5000, 10, 0, 20000, 200, 200, 0, 0, 0, 0}, kRechterSchnitt, kLinkerSchnitt},
         {kRechts, kLinks}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        m_pSchreiber->GetK1Hoelzer().clear();
        // Each case expects its report in full, so the previous case's file must go. In the first
        // round there may be none, which remove() accepts.
        std::filesystem::remove(m_pSchreiber->m_strFehlerDatei.GetString());
        // Asks for the header again in the new file; Bericht() drops two lines in every case and
        // would otherwise swallow reports.
        m_pSchreiber->m_bHolzKopfMelden = 1;
        const std::vector<Zeile> zeilen = Konvertiere(fall.saetze());
        // Stops here on a wrong count, since the loop below indexes both lists by the same n.
        ASSERT_EQ(zeilen.size(), fall.zeilen.size());
        for (std::size_t n = 0; n < zeilen.size(); ++n)
            EXPECT_EQ(Text(zeilen[n]), Text(fall.zeilen[n])) << "line " << n;
        EXPECT_EQ(Bericht(), fall.bericht);
    }
}

TEST_F(K1Konvertierung, RaftersToTurnEnterTheMachineFarEndFirst)
{
    // The member's kind is what makes it a rafter for the writer; the fixture's own member would
    // not do for this test.
    const auto pSparren = HolzMit(HolzPosition(IDS_KIND_RAFTER), Balken(L));
    pSparren->SetBezeichnung("S1");
    // Turning is an option of the writer and is switched on for this test only.
    m_pSchreiber->m_bSparrenDrehen = 1;
    // The square cut at the start end (its normal along -x) becomes the far end's, upside down, and
    // the start end gets the added cut.
    EXPECT_EQ(Konvertiere(Einzeln(Schnitt(5, 270.0, 90.0)), pSparren),
              (std::vector<Zeile>{{100, 3, 0, 800, 1800, 900, 900, 0, 0, 0, 0, 0}, kLinkerSchnitt}));
    EXPECT_EQ(Bericht(), (std::vector<std::string>{kLinks}));
}

TEST_F(K1Konvertierung, LogsLieAQuarterTurnOnTheMachine)
{
    // Only the kind differs from an ordinary beam; no option has to be set for the quarter turn.
    const auto pBohle = HolzMit(HolzPosition(IDS_KIND_LOG), Balken(L));
    auto pBohrung = std::make_unique<CMaschinenBohrung>();
    pBohrung->m_nCode = CMaschinenBohrung::kCodeSeite;
    pBohrung->m_nSeite = 1;
    pBohrung->m_Position = CPunkt(1.0, 0.03, H);
    pBohrung->m_dDurchmesser = 0.012;
    pBohrung->m_dTiefe = 0.05;
    // The top face becomes the side at y = 0, the drilling 3 cm up it; width and height exchange.
    const std::vector<Zeile> zeilen = Konvertiere(Einzeln(std::move(pBohrung)), pBohle);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(Text(zeilen[0]), Text({400, 2, 26000, 300, 0, 120, 500, 0, 0, 0, 0, 0}));
    const K1HolzDaten& stueck = m_pSchreiber->GetK1Hoelzer().back();
    // The exchanged measures are stored with the piece as well, so they agree with the turned
    // coordinates of its lines.
    EXPECT_DOUBLE_EQ(stueck.m_dBreite, H);
    EXPECT_DOUBLE_EQ(stueck.m_dHoehe, B);
}

TEST_F(K1Konvertierung, TheP10WritesItsFlagAndPlacesSlantedTenonsUnshifted)
{
    // The fixture's K1 writer is destroyed here and its settings go with it, so the report path is
    // set anew before converting.
    m_pSchreiber.reset(new CHundegger_P10_Uebergabe);
    m_pSchreiber->m_strFehlerDatei = m_Ordner.Pfad() + "/00001.TXT";
    // The same tenon as in the table, where the K1 shifts it to −50; here Wert2 stays 0.
    auto pSaetze = Einzeln(Zapfen(21, 6, 60.0));
    auto pKamm = Blatt(43, 1, 5, 90.0, 90.0, CPunkt(1.0, 0.02, H));
    pKamm->m_dTiefe = 0.1;
    pKamm->m_dLaenge = 0.05;
    pSaetze.push_back(std::move(pKamm));
    const std::vector<Zeile> zeilen = Konvertiere(std::move(pSaetze));
    // Tenon, lap and one end cut: the tenon already cuts the far end, so only the start end's cut
    // is added.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(Text(zeilen[0]), Text({500, 1, 0, 400, 0, 600, 400, 600, 100, 10, 500, 0}));
    // The length 0.05 gives 500 and the depth 0.1 gives 1000; the closing 1 is the flag, which the
    // tenon's line does not carry.
    EXPECT_EQ(Text(zeilen[1]), Text({301, -1, 26000, 200, 0, 500, 1000, 0, 900, 0, 0, 1}));
}

TEST_F(K1Konvertierung, AMarkingWithTextCarriesItsPlacementOrTheWriters)
{
    // The writer's two settings differ from each other, so the line shows which of them went into
    // which value.
    m_pSchreiber->m_nTextPlatzierung = 10;
    m_pSchreiber->m_nTextausrichtung = 20;
    const struct
    {
        // With −1 the record has no placement of its own: the writer's 10 and 20 fill Wert6 and
        // Wert7, and the record's m_nWert2 is left out. With 0, which is a valid placement, that 5
        // stands in Wert8.
        int nPlatzierung;
        Zeile zeile;
    } faelle[] = {
        {0, {601, 1, 26000, 0, 10, 1000, 20, 10, 5, 0, 0, 0}},
        {-1, {601, 1, 26000, 0, 0, 1000, 10, 20, 0, 0, 0, 0}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nPlatzierung);
        // Drops the piece of the previous round, so that the collection holds this round's
        // conversion alone.
        m_pSchreiber->GetK1Hoelzer().clear();
        auto pMarker = std::make_unique<CMaschinenMarker>();
        pMarker->m_nSeite = 1;
        pMarker->m_Position = CPunkt(1.0, 0.0, H);
        pMarker->m_dLaenge = 0.1;
        pMarker->m_strText = "12";
        pMarker->m_nIndex1 = fall.nPlatzierung;
        pMarker->m_nIndex2 = 2;
        pMarker->m_nWert2 = 5;
        const std::vector<Zeile> zeilen = Konvertiere(Einzeln(std::move(pMarker)));
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(Text(zeilen[0]), Text(fall.zeile));
        // The text travels beside the numbers, which a Zeile cannot show, so it is checked on the
        // stored record.
        EXPECT_EQ(m_pSchreiber->GetK1Hoelzer().back().m_Daten[0].m_strText, CString("12"));
    }
}
