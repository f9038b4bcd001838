// The Burmek SPL160 and SPL270 writers: a piece is written byte for byte in the SPL layout and, on
// the SPL 270-3, as one BL<n>.BVN per piece (goldens made by hand from the layouts); each record kind
// becomes its activity line or the report line of what the machine cannot make; on the SPL 270-3 old
// output goes only when the user agrees, and only the piece files of the project's folder; a folder
// that cannot be made is told and nothing is started; the maker's program starts from the interface
// folder without arguments.
#include "cnc/writers/BurmekSPL.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/TitelSchreiberTest.h"
#include "geometry/NumberFunctions.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/tests/HolzTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// The records of a piece as the cases of a table make them, one call each.
using SatzListe = std::vector<std::function<std::unique_ptr<CMaschinenBearbeitung>()>>;

// A record of the kind at the end or face with its first point and angles in degrees.
template <class T = CMaschinenBearbeitung>
std::unique_ptr<T> Winkelsatz(int nArt, int nSeite, CPunkt p, double dWinkel1 = 90.0, double dWinkel2 = 90.0)
{
    // T must be constructible from the kind number alone; the caller gets the concrete type back,
    // so it can fill in the fields of its own record class before handing the record on as a
    // CMaschinenBearbeitung.
    auto pSatz = std::make_unique<T>(nArt);
    pSatz->m_nSeite = nSeite;
    pSatz->m_Position = p;
    // Records hold radians, while the tables below read in degrees. Both angles default to 90,
    // which is the square cut, so a case names an angle only where it is askew.
    pSatz->m_dWinkel1 = DegToRad(dWinkel1);
    pSatz->m_dWinkel2 = DegToRad(dWinkel2);
    return pSatz;
}

// A notch is kind 5. nEnde goes into m_nSeite and says from which end the record is meant, 5 for
// the start end and 6 for the far end; nFlaeche is the face it lies on, 1 top, 2 front, 3 bottom,
// 4 back. The second angle is 0 here, not the 90 that Winkelsatz would put in.
std::unique_ptr<CMaschinenBearbeitung> Kerve(int nEnde, int nFlaeche, CPunkt p, double dWinkel)
{
    auto pKerve = Winkelsatz<CMaschinenKerve>(5, nEnde, p, dWinkel, 0.0);
    pKerve->m_nFlaeche = nFlaeche;
    return pKerve;
}

// Makes the whole lap family, told apart by nArt: 11 a lap, 12 an end lap, 16 a cog and 19 a
// tilted cog. dB is the depth field and dC the length field; laps in the table give dB, cogs leave
// it 0 and give dC. The second angle defaults to 0, so only a case that passes it, such as 10 for
// the tilted cog, leans the record.
std::unique_ptr<CMaschinenBearbeitung> Blatt(int nArt, int nEnde, int nFlaeche, CPunkt p, double dWinkel1,
                                             double dB, double dC = 0.0, double dWinkel2 = 0.0)
{
    auto pBlatt = Winkelsatz<CMaschinenBlatt>(nArt, nEnde, p, dWinkel1, dWinkel2);
    pBlatt->m_nBlattSeite = nFlaeche;
    pBlatt->m_dTiefe = dB;
    pBlatt->m_dLaenge = dC;
    // Both points are set to the same place, so the record describes no offset between them.
    pBlatt->m_Position2 = p;
    return pBlatt;
}

// A mortise is kind 23 with both angles square. Its length is fixed at 0.12 m, which comes out as
// L1200; only the width varies, because the cases test the limit at which the machine refuses it.
std::unique_ptr<CMaschinenBearbeitung> Zapfenloch(int nSeite, CPunkt p, double dBreite)
{
    auto pZapfen = Winkelsatz<CMaschinenZapfen>(23, nSeite, p);
    pZapfen->m_dLaenge = 0.12;
    pZapfen->m_dWert2 = dBreite;
    return pZapfen;
}

// Kind 30 is a marking at x with the given length, kind 31 a ground-plan mark. The point lies at z
// = 0.2, the upper edge of the 0.1 by 0.2 m member.
std::unique_ptr<CMaschinenBearbeitung> Marker(int nArt, int nSeite, double x, double dLaenge)
{
    auto pMarker = std::make_unique<CMaschinenMarker>(nArt);
    pMarker->m_nSeite = nSeite;
    pMarker->m_Position = CPunkt(x, 0.0, 0.2);
    pMarker->m_dLaenge = dLaenge;
    return pMarker;
}

// The code kCodeSeite makes this a drilling that starts from a face, so nSeite is a face number
// here (1 top, 2 front) and not an end as in the notch and lap records.
std::unique_ptr<CMaschinenBearbeitung> Bohrung(int nSeite, CPunkt p)
{
    auto pBohrung = std::make_unique<CMaschinenBohrung>();
    pBohrung->m_nCode = CMaschinenBohrung::kCodeSeite;
    pBohrung->m_nSeite = nSeite;
    pBohrung->m_Position = p;
    return pBohrung;
}

// The fixture drives a writer through a whole hand-off and reads back what landed in the test's
// folder. Burmek makes the writer, Uebergabe feeds it members, and Zeilen joins the two for one
// member and cuts the result down to its activity lines, so that the table cases compare nothing
// but what their records caused.
class BurmekSPL : public TitelSchreiberTest
{
protected:
    // The writer with its defaults (the SPL 270-3 when asked), no maker's program started.
    template <class T> CRefPointer<T> Burmek(bool bEinzeldateien = false)
    {
        // The setting has to be in place before the writer is made two lines on. Without it the
        // SPL270 writes one shared .SPL file, as the SPL160 does.
        if (bEinzeldateien)
            Einstellungen("[Einstellungen BURMEK SPL270]\r\nSPl270/3=1\r\n");
        CRefPointer<T> pSchreiber = Schreiber<T>();
        // Switched off for each writer made here; the tests about starting the program turn it on
        // again and point m_strProgrammPfad at a folder of their own.
        pSchreiber->m_bProgrammStarten = 0;
        return pSchreiber;
    }
    // The name and the kind together give the piece's heading "#B3Joist", which Zeilen searches
    // for, so a change of either default has to be made there too.
    static CRefPointer<CHolz> Balken3(const char* name = "B3") { return Holz(IDS_KIND_JOIST, name, "Joist"); }
    // Calls each maker once and so gives a fresh set of records. The records are held by
    // unique_ptr and cannot be copied, which is why the tables hold makers: one SatzListe can then
    // serve several pieces or both machines.
    static Saetze Liste(const SatzListe& saetze)
    {
        Saetze liste;
        for (const auto& satz : saetze)
            liste.push_back(satz());
        return liste;
    }
    // A hand-off of the members' pieces (3.0, 3.1, … long) up to its finish.
    static BOOL Uebergabe(CBurmekUebergabe& w, const std::vector<CHolz*>& hoelzer,
                          const SatzListe& saetze = {})
    {
        // A refused opening ends the hand-off here, before any piece is handled, and the caller
        // sees FALSE just as it would from a failed finish.
        if (!w.DateienOeffnen())
            return FALSE;
        w.HolzlaufBeginnen();
        // Each member gets its own records and its own length, so that the pieces can be told
        // apart in the output: the third one is 3.0 + 0.1 * 2 = 3.2 m long and is written as
        // T32000.
        for (std::size_t i = 0; i < hoelzer.size(); ++i)
            Stueck(w, *hoelzer[i], Liste(saetze), 3.0 + 0.1 * static_cast<double>(i));
        return Beende(w);
    }
    // The activity lines of one piece with the records, as the .SPL file holds them.
    template <class T> std::string Zeilen(const SatzListe& saetze)
    {
        // The test folder is shared by the runs of one test. With the old file gone, a run that
        // writes nothing cannot pass on the lines of the run before it. Removing a file that is
        // not there is no error.
        std::filesystem::remove(Datei("Halle.SPL"));
        // Made without the single-file setting, so both machines write Halle.SPL and their lines
        // can be compared in the same form.
        const auto w = Burmek<T>();
        const auto holz = Balken3();
        EXPECT_TRUE(Uebergabe(*w, {holz}, saetze));
        const std::string inhalt = m_Ordner.Lies("Halle.SPL");
        const std::string kopf = "#B3Joist\r\n";
        const std::size_t n = inhalt.find(kopf);
        // If the heading is not found, the whole file is returned, so that the failing comparison
        // shows what was written. Otherwise the text after the heading is returned, including the
        // empty line that closes the piece; callers therefore add one more CR LF to their expected
        // lines.
        return n == std::string::npos ? inhalt : inhalt.substr(n + kopf.size());
    }
    static std::vector<std::string> InhaltVon(const std::string& ordner)
    {
        // A directory iterator gives its entries in no fixed order, so the names are sorted to be
        // comparable with a list. Subfolders are listed by name as well. The folder must exist, or
        // the iterator throws.
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

// The cuts the writer adds to a 3.0 m piece whose ends have none. Lengths are in tenths of a
// millimetre and M counts from the far end, so the right cut stands at M0 and the left one at
// M30000; W is in tenths of a degree, 900 for a square cut.
constexpr char kRechts[] = "M0A10W900\r\n";
constexpr char kLinks[] = "M30000A10W900\r\n";
} // namespace

TEST_F(BurmekSPL, APieceWithoutRecordsIsWrittenInTheSPLLayoutWithBothEndCutsAdded)
{
    const RecordedMessageBoxes antworten;
    const auto spl160 = Burmek<CBurmekSPL160Uebergabe>();
    const auto holz = Balken3();
    ASSERT_TRUE(Uebergabe(*spl160, {holz}));
    // The heading line carries the member's size in tenths of a millimetre: H1000 is the width of
    // 0.1 m, S2000 the height of 0.2 m and T30000 the length of 3.0 m. M1 is the machine number,
    // the one the member is checked for below.
    EXPECT_EQ(m_Ordner.Lies("Halle.SPL"), "@Halle\r\n"
                                          "1\r\n"
                                          "H1000S2000h0s0k1f2a1T30000M1#B3Joist\r\n"
                                          "M0A10W900\r\n"
                                          "M30000A10W900\r\n"
                                          "\r\n");
    EXPECT_EQ(m_Ordner.Lies("Halle.TXT"), "Project: Halle\r\n"
                                          "Joist B3\r\n"
                                          "Right cut of 90 degrees added\r\n"
                                          "Left cut of 90 degrees added\r\n");
    EXPECT_EQ(holz->GetPositionsNummer(1), 1) << "the member carries its machine number";
    // The exact list also proves that no folder for single pieces was made.
    EXPECT_EQ(InhaltVon(m_Ordner.Pfad().GetString()), (std::vector<std::string>{"Halle.SPL", "Halle.TXT"}));
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());

    // In German the SPL160 says "linker", the SPL270 "Linker"; both write the same block.
    const ScopedLanguageLibrary deutsch("Sprache.DLL");
    // Cleared before each further run, so that the file read afterwards comes from that run.
    std::filesystem::remove(Datei("Halle.SPL"));
    ASSERT_TRUE(Uebergabe(*Burmek<CBurmekSPL160Uebergabe>(), {holz}));
    EXPECT_NE(
        m_Ordner.Lies("Halle.TXT").find("\r\nRechter Schnitt mit 90 Grad hinzugefügt\r\nlinker Schnitt"),
        std::string::npos);
    std::filesystem::remove(Datei("Halle.SPL"));
    // Without the single-file setting this writer produces the common file, which is why its block
    // can be looked up in Halle.SPL.
    const auto spl270 = Burmek<CBurmekSPL270Uebergabe>();
    ASSERT_TRUE(Uebergabe(*spl270, {holz}));
    EXPECT_NE(m_Ordner.Lies("Halle.TXT").find("\r\nLinker Schnitt mit 90 Grad hinzugefügt"),
              std::string::npos);
    EXPECT_NE(m_Ordner.Lies("Halle.SPL").find("#B3Joist\r\nM0A10W900\r\nM30000A10W900\r\n\r\n"),
              std::string::npos);
}

TEST_F(BurmekSPL, TheSPL270_3WritesOneFilePerPieceInTheProjectsFolder)
{
    const RecordedMessageBoxes antworten;
    const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
    const auto b3 = Balken3("B3");
    const auto b4 = Balken3("B4");
    const auto b5 = Balken3("B5");
    // The one maker is called for each of the three members. The drilling stays 1.2 m from the
    // start end while the members grow, so its M value grows with them: 30000 - 12000 = 18000 in
    // the first piece and 32000 - 12000 = 20000 in the third.
    ASSERT_TRUE(Uebergabe(*w, {b3, b4, b5}, {[] { return Bohrung(2, CPunkt(1.2, 0.0, 0.08)); }}));
    EXPECT_EQ(InhaltVon(Datei("Halle")), (std::vector<std::string>{"BL1.BVN", "BL2.BVN", "BL3.BVN"}));
    const std::string strOrdner = "Halle/";
    // The single file differs from the block in the .SPL file: N with the piece's number stands
    // where the name was, an empty line follows the heading, and A comes before M in the activity
    // lines.
    EXPECT_EQ(m_Ordner.Lies((strOrdner + "BL1.BVN").c_str()), "H1000S2000h0s0k1f2a1T30000M1N1\r\n"
                                                              "\r\n"
                                                              "A10M0W900\r\n"
                                                              "A62M18000C800\r\n"
                                                              "A10M30000W900\r\n"
                                                              "\r\n");
    EXPECT_EQ(m_Ordner.Lies((strOrdner + "BL3.BVN").c_str()), "H1000S2000h0s0k1f2a1T32000M1N3\r\n"
                                                              "\r\n"
                                                              "A10M0W900\r\n"
                                                              "A62M20000C800\r\n"
                                                              "A10M32000W900\r\n"
                                                              "\r\n");
    // The project's folder takes the place of Halle.SPL; the report is still written beside it,
    // not into it.
    EXPECT_EQ(InhaltVon(m_Ordner.Pfad().GetString()), (std::vector<std::string>{"Halle", "Halle.TXT"}));
}

TEST_F(BurmekSPL, EachRecordKindBecomesItsActivityLineOrItsReport)
{
    // The member is turned by its cogs (the side with strictly the most to the front): the cogs on
    // other faces come in pairs that leave it as it lies.
    const struct
    {
        // The name shown when a case fails. Points in the cases are in metres from the start end,
        // and the expected M counts from the far end in tenths of a millimetre: the notch at x =
        // 1.0 gives (3.0 - 1.0) * 10000 = M20000.
        const char* pszFall;
        // Chooses the writer. Several cases come in pairs with the same records, because the
        // machines differ in activity numbers, in measures or in the wording of the report.
        bool b270;
        // Mostly one record; the cog cases off the front need two, so that no side has strictly
        // the most cogs and the member is not turned.
        SatzListe saetze;
        // The activity lines without the closing empty line. Angles depend on the end: a notch of
        // 60 degrees is W600 at the start end but 90 - 60 = W300 at the far end, and the plain cut
        // of 260 degrees at the start end becomes 260 - 180 = W800. At the far end the second
        // angle of 100 degrees is written as its excess over 90, N100.
        const char* pszZeilen;
        // One or more whole report lines, or null where the case makes no statement about the
        // report.
        const char* pszBericht;
    } faelle[] = {
        {"notch at the start end",
         false,
         {[] { return Kerve(5, 2, CPunkt(1.0, 0.02, 0.15), 60.0); }},
         "M0A10W900\r\nM20000A30W600C200\r\nM30000A10W900\r\n",
         nullptr},
        {"notch at the far end",
         false,
         {[] { return Kerve(6, 2, CPunkt(1.0, 0.02, 0.15), 60.0); }},
         "M0A10W900\r\nM20000A30W300C200\r\nM30000A10W900\r\n",
         nullptr},
        {"notch on top",
         false,
         {[] { return Kerve(5, 1, CPunkt(1.0, 0.02, 0.15), 60.0); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Notch on the top not possible"},
        {"notch on no face",
         true,
         {[] { return Kerve(5, 0, CPunkt(1.0, 0.02, 0.15), 60.0); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Machining 5 not transferred: its face 0 is none of the faces 1 to 4."},
        {"lap on top at the far end",
         false,
         {[] { return Blatt(11, 6, 1, CPunkt(2.8, 0.0, 0.1), 90.0, 0.2); }},
         "M0A35W900C1000B2000\r\nM30000A10W900\r\n",
         nullptr},
        {"lap on top on the SPL270",
         true,
         {[] { return Blatt(11, 6, 1, CPunkt(2.8, 0.0, 0.1), 90.0, 0.2); }},
         "M0A28W900C1000B2000\r\nM30000A10W900\r\n",
         nullptr},
        {"lap in front askew",
         false,
         {[] { return Blatt(11, 5, 2, CPunkt(1.0, 0.0, 0.1), 80.0, 0.2); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Lap at the front at an angle other than 90 degrees not possible"},
        {"lap in front askew on the SPL270",
         true,
         {[] { return Blatt(11, 5, 2, CPunkt(1.0, 0.0, 0.1), 80.0, 0.2); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Machining 11 at this angle is not possible on the machine."},
        {"lap underneath",
         false,
         {[] { return Blatt(11, 5, 3, CPunkt(1.0, 0.0, 0.1), 90.0, 0.2); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Lap on the bottom not possible"},
        {"lap at the back",
         false,
         {[] { return Blatt(11, 5, 4, CPunkt(0.3, 0.06, 0.0), 90.0, 0.2); }},
         "M0A10W900\r\nM27000A16C400\r\nM30000A10W900\r\n",
         nullptr},
        {"lap at the back on the SPL270",
         true,
         {[] { return Blatt(11, 5, 4, CPunkt(0.3, 0.06, 0.0), 90.0, 0.2); }},
         "M0A10W900\r\nM30000A16C400L2000\r\nM30000A10W900\r\n",
         nullptr},
        {"end lap at the far end",
         false,
         {[] { return Blatt(12, 6, 4, CPunkt(2.7, 0.06, 0.0), 90.0, 0.2); }},
         "M0A10W900\r\nM3000A15C400\r\nM30000A10W900\r\n",
         nullptr},
        {"cog in front",
         false,
         {[] { return Blatt(16, 5, 2, CPunkt(1.0, 0.03, 0.2), 90.0, 0.0, 0.05); }},
         "M0A10W900\r\nM19500A31L500C300\r\nM30000A10W900\r\n",
         nullptr},
        {"cogs at the back and on top on the SPL270",
         true,
         {[] { return Blatt(16, 6, 4, CPunkt(1.0, 0.03, 0.2), 90.0, 0.0, 0.05); },
          [] { return Blatt(16, 6, 1, CPunkt(2.0, 0.03, 0.2), 90.0, 0.0, 0.05); }},
         "M0A10W900\r\nM20000A38L500C700\r\nM30000A10W900\r\n",
         "Machining 16 on face 1 is not possible on the machine."},
        {"cogs on top and at the back",
         false,
         {[] { return Blatt(16, 5, 1, CPunkt(1.0, 0.03, 0.2), 90.0, 0.0, 0.05); },
          [] { return Blatt(16, 5, 4, CPunkt(2.0, 0.03, 0.2), 90.0, 0.0, 0.05); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Comb on the top not possible\r\nComb at the back not possible"},
        {"cog tilted",
         false,
         {[] { return Blatt(19, 5, 2, CPunkt(1.0, 0.03, 0.2), 90.0, 0.0, 0.05, 10.0); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Inclined comb not possible"},
        {"mortise 3.95 cm",
         false,
         {[] { return Zapfenloch(1, CPunkt(1.5, 0.05, 0.2), 0.0395); }},
         "M0A10W900\r\nM15000A81C500L1200\r\nM30000A10W900\r\n",
         nullptr},
        {"mortise 3.89 cm",
         false,
         {[] { return Zapfenloch(1, CPunkt(1.5, 0.05, 0.2), 0.0389); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Tenon under 4 cm not possible"},
        {"mortise 3.89 cm on the SPL270",
         true,
         {[] { return Zapfenloch(1, CPunkt(1.5, 0.05, 0.2), 0.0389); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Tenon must be at least 4 cm wide"},
        {"mortise at the back",
         false,
         {[] { return Zapfenloch(4, CPunkt(1.5, 0.05, 0.2), 0.04); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Tenon hole at the back not possible"},
        {"drilling from the top",
         false,
         {[] { return Bohrung(1, CPunkt(1.2, 0.03, 0.2)); }},
         "M0A10W900\r\nM18000A65C700\r\nM30000A10W900\r\n",
         nullptr},
        {"drilling from the top on the SPL270",
         true,
         {[] { return Bohrung(1, CPunkt(1.2, 0.03, 0.2)); }},
         "M0A10W900\r\nM18000A65C300\r\nM30000A10W900\r\n",
         nullptr},
        {"drilling from the front",
         false,
         {[] { return Bohrung(2, CPunkt(1.2, 0.0, 0.08)); }},
         "M0A10W900\r\nM18000A62H800\r\nM30000A10W900\r\n",
         nullptr},
        {"marking of 4 mm",
         false,
         {[] { return Marker(30, 1, 1.0, 0.004); }},
         "M0A10W900\r\nM20000A101\r\nM20040A101\r\nM30000A10W900\r\n",
         nullptr},
        {"ground-plan mark 4 mm from the far end",
         false,
         {[] { return Marker(31, 1, 0.0, 2.996); }},
         "M0A10W900\r\nM90A101\r\nM30000A10W900\r\n",
         nullptr},
        {"planing of the whole length",
         false,
         {[] { return std::make_unique<CHobelBearbeitung>("10"); }},
         "M0A10W900\r\nM30000A25\r\nM30000A10W900\r\n",
         nullptr},
        {"planing from the start end short of the far end",
         false,
         {[] { return std::make_unique<CHobelBearbeitung>(0.0, 1.0, "10"); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Planing at the left end not possible"},
        {"a plain cut askew at the far end",
         false,
         {[] { return Winkelsatz(1, 6, CPunkt(3.0, 0.0, 0.0), 80.0, 100.0); }},
         "M0A12W800N100\r\nM30000A10W900\r\n",
         nullptr},
        {"a plain cut askew at the start end",
         false,
         {[] { return Winkelsatz(1, 5, CPunkt(0.0, 0.0, 0.0), 260.0, 90.0); }},
         "M0A10W900\r\nM30000A10W800\r\n",
         nullptr},
        {"a kind the machine cannot make",
         false,
         {[] { return Winkelsatz(2, 6, CPunkt()); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Machining 2 is not possible on the machine."},
        {"a kind without a conversion",
         false,
         {[] { return Winkelsatz(13, 6, CPunkt()); }},
         "M0A10W900\r\nM30000A10W900\r\n",
         "Machining 13 not handled yet!"},
    };
    // Measures across the 0.1 m width are taken from one side or the other. The drilling from the
    // top at y = 0.03 is C700 on the SPL160 (0.1 - 0.03) and C300 on the SPL270; the lap at the
    // back at y = 0.06 is C400 on both. A cog's start depends on its end: with x = 1.0 and length
    // 0.05 it is M19500 from end 5 and M20000 from end 6.
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const RecordedMessageBoxes antworten;
        // Zeilen makes a new writer and a new member for each case, so neither records nor a turn
        // of the member carry over to the next one.
        const std::string zeilen = fall.b270 ? Zeilen<CBurmekSPL270Uebergabe>(fall.saetze)
                                             : Zeilen<CBurmekSPL160Uebergabe>(fall.saetze);
        // A refused record leaves just the two added end cuts. A record that shapes an end
        // replaces the added cut there: the lap on top at the far end stands at M0 with no square
        // cut beside it, whereas a notch or drilling along the member leaves both cuts in place.
        EXPECT_EQ(zeilen, std::string(fall.pszZeilen) + "\r\n");
        if (fall.pszBericht)
        {
            const std::string bericht = m_Ordner.Lies("Halle.TXT");
            // The line breaks on both sides make this a match of complete lines, so a longer
            // message that merely contains the text does not pass. Where a case names two lines,
            // they must also follow each other directly.
            EXPECT_NE(bericht.find(std::string("\r\n") + fall.pszBericht + "\r\n"), std::string::npos)
                << bericht;
        }
    }
}

TEST_F(BurmekSPL, TwoCutsAtOneEndMakeADoubleCutWhenTheirLineCrossesTheMember)
{
    // A pointed far end: the two vertical cuts meet in the middle of the width.
    const SatzListe spitze = {[] { return Winkelsatz(1, 6, CPunkt(3.0, 0.05, 0.0), 60.0, 90.0); },
                              [] { return Winkelsatz(1, 6, CPunkt(3.0, 0.05, 0.0), 120.0, 90.0); }};
    // Both cuts pass through y = 0.05, inside the width of 0.1 m, and merge into one line with
    // C500 for that place. The angles are written as -600 and 600, the second being 180 - 120 = 60
    // degrees.
    EXPECT_EQ(Zeilen<CBurmekSPL160Uebergabe>(spitze), "M0A11W-600w600C500\r\nM30000A10W900\r\n\r\n")
        << "no right cut is added";
    EXPECT_EQ(Zeilen<CBurmekSPL270Uebergabe>(spitze), "M0A11W-600w600C500\r\nM30000A10W900\r\n\r\n");

    // Their line outside the width: no double cut, and the end gets its plain cut.
    const SatzListe daneben = {[] { return Winkelsatz(1, 6, CPunkt(3.0, 0.15, 0.0), 60.0, 90.0); },
                               [] { return Winkelsatz(1, 6, CPunkt(3.0, 0.15, 0.0), 120.0, 90.0); }};
    // Now the cuts meet at y = 0.15, beyond the width of 0.1 m. Both records are dropped, so the
    // far end counts as uncut and gets its square cut like an untouched piece.
    EXPECT_EQ(Zeilen<CBurmekSPL160Uebergabe>(daneben), std::string(kRechts) + kLinks + "\r\n");
    // Each machine words the refusal in its own way, so the report is read here, before the next
    // run writes its own.
    EXPECT_NE(m_Ordner.Lies("Halle.TXT").find("Oblique double cut not possible"), std::string::npos);
    EXPECT_EQ(Zeilen<CBurmekSPL270Uebergabe>(daneben), std::string(kRechts) + kLinks + "\r\n");
    EXPECT_NE(m_Ordner.Lies("Halle.TXT").find("Only a horizontal double cut is possible"), std::string::npos);
}

TEST_F(BurmekSPL, TheTwoMachinesTurnDoubleTiesOppositeWays)
{
    // A drilling from the top of a double tie: a quarter turn one way brings it to the front, the
    // other way to the back.
    for (const bool b270 : {false, true})
    {
        SCOPED_TRACE(b270);
        const CRefPointer<CHolz> zange = HolzMit(HolzPosition(IDS_KIND_DOUBLE_TIE), Balken(3.0));
        zange->SetBezeichnung("Z1");
        const RecordedMessageBoxes antworten;
        // The two writers are different types, so both are held through their common base to share
        // the checks that follow.
        CRefPointer<CBurmekUebergabe> w =
            b270 ? CRefPointer<CBurmekUebergabe>(Burmek<CBurmekSPL270Uebergabe>())
                 : CRefPointer<CBurmekUebergabe>(Burmek<CBurmekSPL160Uebergabe>());
        // The turn under test depends on this default; if it were off, the values below would say
        // nothing about the direction.
        ASSERT_EQ(w->m_bZangenUmkanten, 1);
        // Only the conversion is wanted, so the piece is handed over without opening files, and
        // the result is read from the writer's own list instead of from a file.
        Stueck(*w, *zange, Liste({[] { return Bohrung(1, CPunkt(1.2, 0.03, 0.2)); }}));
        const auto& daten = w->GetStuecke().back().m_Daten;
        ASSERT_FALSE(daten.empty());
        // The drilling from a side: its depth the height of the point after the turn.
        EXPECT_EQ(daten[0].m_Felder[0], 62);
        // The point lies 0.03 m across the width of 0.1 m. After the quarter turn that distance
        // runs along the height: one way it stays 0.03 and gives 300, the other way it is 0.1 -
        // 0.03 = 0.07 and gives 700.
        EXPECT_EQ(daten[0].m_Felder[2], b270 ? 700 : 300);
        EXPECT_DOUBLE_EQ(w->GetStuecke().back().m_dBreite, 0.2) << "width and height exchanged";
    }
}

TEST_F(BurmekSPL, TheSPL270_3TakesAnExistingFolderAndClearsOnlyItsPieceFilesWhenTheUserAgrees)
{
    const auto b3 = Balken3();
    std::filesystem::create_directory(Datei("Halle"));
    {
        // An earlier run's folder without piece files: taken as it is, without a question.
        std::ofstream(Datei("Halle") + "/Notiz.txt") << "bleibt";
        const RecordedMessageBoxes antworten;
        const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
        // The new piece is added beside the foreign note, and the empty list of messages shows
        // that the user was not asked.
        ASSERT_TRUE(Uebergabe(*w, {b3}));
        EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
        EXPECT_EQ(InhaltVon(Datei("Halle")), (std::vector<std::string>{"BL1.BVN", "Notiz.txt"}));
    }
    // Old pieces: BL1 missing, BL2 and BL9 there; No keeps them all.
    std::filesystem::remove(Datei("Halle") + "/BL1.BVN");
    // Two names the writer takes for its own pieces and two that only resemble them: BL02 has a
    // leading zero and BLX no number, so both must survive the clearing.
    for (const char* name : {"BL2.BVN", "BL9.BVN", "BL02.BVN", "BLX.BVN"})
        std::ofstream(Datei("Halle") + "/" + name) << "alt";
    {
        const RecordedMessageBoxes antworten({IDNO});
        const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
        // The answer No makes the opening itself fail, so the run ends before any piece is
        // converted.
        EXPECT_FALSE(w->DateienOeffnen());
        EXPECT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        // The four files made above and the note, all still there.
        EXPECT_EQ(InhaltVon(Datei("Halle")).size(), 5u);
    }
    {
        const RecordedMessageBoxes antworten({IDYES});
        const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
        ASSERT_TRUE(Uebergabe(*w, {b3}));
        // BL2 and BL9 are gone and BL1 is new.
        EXPECT_EQ(InhaltVon(Datei("Halle")),
                  (std::vector<std::string>{"BL02.BVN", "BL1.BVN", "BLX.BVN", "Notiz.txt"}))
            << "only the piece files went";
    }
    // Nothing but piece files: the folder goes with them, and comes back with the new pieces.
    std::filesystem::remove_all(Datei("Halle"));
    std::filesystem::create_directory(Datei("Halle"));
    std::ofstream(Datei("Halle") + "/BL4.BVN") << "alt";
    const RecordedMessageBoxes antworten({IDYES});
    const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
    // Only the opening is run here, because a full hand-off would create the folder again and hide
    // that it had been removed.
    ASSERT_TRUE(w->DateienOeffnen());
    EXPECT_FALSE(std::filesystem::exists(Datei("Halle")));
}

TEST_F(BurmekSPL, AnOldPieceThatCannotBeDeletedStopsTheTransferAndIsTold)
{
    // A folder by a piece file's name, not empty: no one can unlink it.
    std::filesystem::create_directories(Datei("Halle") + "/BL2.BVN/alt");
    const RecordedMessageBoxes antworten({IDYES});
    const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
    EXPECT_FALSE(w->DateienOeffnen());
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 2u) << "the question, then why nothing is written";
    // Only the beginning is compared, since the reason given after the colon comes from the
    // system. The message shows the path with backslashes although the test itself works with
    // slashes.
    EXPECT_EQ(RecordedMessageBoxes::Texts()[1].rfind(
                  "The old file " + std::string(m_Ordner.Pfad()) + "\\Halle\\BL2.BVN cannot be deleted: ", 0),
              0u)
        << RecordedMessageBoxes::Texts()[1];
    EXPECT_NE(RecordedMessageBoxes::Texts()[1].find("\nNo machine file was written."), std::string::npos);
    // The entry that could not be removed is still there and no new piece has joined it.
    EXPECT_EQ(InhaltVon(Datei("Halle")), (std::vector<std::string>{"BL2.BVN"}));
}

TEST_F(BurmekSPL, APiecesFolderThatCannotBeMadeIsToldAndNothingIsStarted)
{
    // A file in the folder's place: told before anything is asked or written.
    std::ofstream(Datei("Halle")) << "im Weg";
    {
        const RecordedMessageBoxes antworten;
        const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
        EXPECT_FALSE(w->DateienOeffnen());
        // A single message, the reason itself: the question about old pieces is not put to the
        // user when the folder cannot be used anyway.
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0],
                  "The folder " + std::string(m_Ordner.Pfad()) +
                      "\\Halle cannot be created: a file of that name is in its place\n"
                      "No machine file was written.");
    }
    // Clears the way for the second half, in which the opening has to succeed and only the finish
    // fails.
    std::filesystem::remove(Datei("Halle"));
    // The data folder gone before the finish: the pieces' folder cannot be made there, the user is
    // told and the maker's program is not started.
    const CString strProgramme = m_Einstellungen.Pfad() + "/EKP";
    std::filesystem::create_directory(strProgramme.GetString());
    const std::string strProtokoll = std::string(m_Einstellungen.Pfad()) + "/gestartet";
    {
        std::ofstream skript(std::string(strProgramme) + "/SPL270.EXE");
        skript << "#!/bin/sh\ntouch '" << strProtokoll << "'\n";
    }
    ::chmod(strProgramme + "/SPL270.EXE", 0755);
    std::filesystem::create_directory(Datei("weg"));
    const RecordedMessageBoxes antworten;
    const auto w = Burmek<CBurmekSPL270Uebergabe>(true);
    w->m_bProgrammStarten = 1;
    w->m_strProgrammPfad = strProgramme;
    // The output goes to a folder of its own, which can be removed without taking the rest of the
    // test's folder with it.
    w->m_strDatenPfad = m_Ordner.Pfad() + "\\weg";
    ASSERT_TRUE(w->DateienOeffnen());
    w->HolzlaufBeginnen();
    const auto b3 = Balken3();
    Stueck(*w, *b3, {});
    // The steps up to the finish are called one by one instead of through Uebergabe, because the
    // data folder has to vanish between closing the files and Abschliessen.
    w->Schreiben();
    w->SchliesseFehlerDatei();
    w->SchliesseKonvertDatei();
    std::filesystem::remove_all(Datei("weg"));
    // The pieces' folder is made only in this step, so this is where its failure shows, although
    // the opening and the writing went through.
    EXPECT_FALSE(w->Abschliessen());
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0].rfind(
                  "The folder " + std::string(m_Ordner.Pfad()) + "\\weg\\Halle cannot be created: ", 0),
              0u)
        << RecordedMessageBoxes::Texts()[0];
    ::usleep(100000);
    // The short wait before this gives a program that was started after all the time to leave its
    // file; without it the check could pass too early.
    EXPECT_FALSE(std::filesystem::exists(strProtokoll)) << "nothing was started";
}

TEST_F(BurmekSPL, TheMakersProgramStartsFromTheInterfaceFolderWithoutArgumentsOrTheUserHearsWhyNot)
{
    const CString strProgramme = m_Ordner.Pfad() + "/EKP";
    std::filesystem::create_directory(strProgramme.GetString());
    const std::string strProtokoll = std::string(m_Einstellungen.Pfad()) + "/argumente";
    {
        std::ofstream skript(std::string(strProgramme) + "/SPL160.EXE");
        // The script writes down the number of its arguments, so the expected first line is "0".
        skript << "#!/bin/sh\necho \"$#\" > '" << strProtokoll << "'\n";
    }
    ::chmod(strProgramme + "/SPL160.EXE", 0755);
    const auto b3 = Balken3();
    {
        const RecordedMessageBoxes antworten;
        const auto w = Burmek<CBurmekSPL160Uebergabe>();
        w->m_bProgrammStarten = 1;
        w->m_strProgrammPfad = strProgramme;
        // The hand-off must succeed and the program must have run: its record is read next, and
        // the user has been told nothing.
        ASSERT_TRUE(Uebergabe(*w, {b3}));
        EXPECT_EQ(ErsteZeileDesProtokolls(strProtokoll), "0");
        EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());
    }
    std::filesystem::remove(Datei("Halle.SPL"));
    const RecordedMessageBoxes antworten;
    // The folder holds only SPL160.EXE, so this writer looks for SPL270.EXE in vain.
    const auto w = Burmek<CBurmekSPL270Uebergabe>();
    w->m_bProgrammStarten = 1;
    w->m_strProgrammPfad = strProgramme;
    // A program that cannot be started is reported but does not turn the finish into a failure,
    // unlike a folder that cannot be made.
    EXPECT_TRUE(Uebergabe(*w, {b3})) << "the files stay whether the program runs or not";
    EXPECT_EQ(RecordedMessageBoxes::Texts(),
              std::vector<std::string>{std::string(strProgramme) +
                                       "\\SPL270.EXE could not be started:\n"
                                       "The program file is missing or cannot be run."});
}
