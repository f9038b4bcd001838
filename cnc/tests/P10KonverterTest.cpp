// The P8/P10 converter's reading of the conversion file: each K1 code becomes its kind of
// description with its machining type, the header text's words are found after its first
// character, and a conversion file cut off anywhere or with a garbled column converts every whole
// member and refuses the broken one with a report line, never with a shifted record.
#include "cnc/writers/P10Konverter.h"
#include "cnc/tests/HundeggrTestDatei.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/P10Planer.h"
#include "cnc/writers/P10Umschreiben.h"
#include "geometry/Parameter.h"
#include "platform/base/Profile.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// A conversion file of three members written by hand in the K1 layout: the purlin 7 with its two
// square end cuts, the collar beam 8 with a drilling, the valley board 9 with a pair of code-700 lines.
constexpr char kKonvert[] =
    "    Halle\r\n"
    "000007 P7 Purlin                              DG03 C24        /S10   P7\r\n"
    "000007                1       0    1800     800   36000\r\n"
    "000007 0100 03        0       0       0     900     900       0       0       0       0       0\r\n"
    "000007 0100 -3    36000       0       0     900     900       0       0       0       0       0\r\n"
    "000008 Z8 DG Zange 4                          DG03 C24        /S10   Z8\r\n"
    "000008                2       0    2000    1000   42000\r\n"
    "000008 0400 01    21000     500       0     400     100       0       0       0       0       0\r\n"
    "000009 K9 Kehlbohle                           DG03 C24        /S10   K9\r\n"
    "000009                1       0     400    2400   50000\r\n"
    "000009 0700 01     2000       0       0     450       0       0     100       0       0       0\r\n"
    "000009 0700 01     2001       0       0     450       0       0     100       0       0       0\r\n";

// A K1 record line of the member 7: code, side and the ten values in the layout's columns.
std::string Zeile(int nCode, int nSeite, const std::vector<int>& werte)
{
    char sz[128];
    int n = std::snprintf(sz, sizeof sz, "000007 %04d %02d", nCode, nSeite);
    for (std::size_t i = 0; i < 10; ++i)
        n += std::snprintf(sz + n, sizeof sz - static_cast<std::size_t>(n), i == 0 ? "%9d" : "%8d",
                           i < werte.size() ? werte[i] : 0);
    return sz;
}

class P10Konverter : public ::testing::Test
{
protected:
    // A machine with a drill on top.
    P10Konverter()
    {
        m_Umgebung.m_strMaschIni = m_Ordner.Pfad() + "/MASCH.INI";
        WritePrivateProfileString("Einstellungen P10", "Bohrer oben vorhanden", "1",
                                  m_Umgebung.m_strMaschIni);
        m_pEinstellung = std::make_unique<P10Einstellung>();
    }

    // The member read from its member and size lines and the record line.
    SP10Stab Lies(const std::string& kopf, const std::vector<std::string>& zeilen)
    {
        std::vector<std::string> alle = {"000007 " + kopf,
                                         "000007                1       0    1800     800   36000"};
        alle.insert(alle.end(), zeilen.begin(), zeilen.end());
        const std::vector<std::string_view> ansichten(alle.begin(), alle.end());
        SP10Stab stab;
        std::size_t n = 0;
        CString bericht;
        EXPECT_TRUE(CP10Konverter::LiesStab(ansichten, n, false, *m_pEinstellung, stab, bericht))
            << bericht.GetString();
        EXPECT_EQ(n, alle.size());
        return stab;
    }

    // The data file's records and reports for the conversion file's text.
    CTestDatei& Konvertiere(std::string_view text)
    {
        m_pDatei = std::make_unique<CTestDatei>(SP10Werkzeuge());
        CP10Konverter(*m_pEinstellung, *m_pDatei).Konvertiere(text);
        return *m_pDatei;
    }

    const ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CTestOrdner m_Ordner{"p10konverter"};
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert{&m_Umgebung};
    std::unique_ptr<P10Einstellung> m_pEinstellung;
    std::unique_ptr<CTestDatei> m_pDatei;
};
} // namespace

TEST_F(P10Konverter, EachK1CodeBecomesItsKindWithItsMachiningType)
{
    struct Fall
    {
        const char* pszWas;
        std::string zeile;
        int nTyp;
    };
    const Fall faelle[] = {
        {"a lap at an end, square", Zeile(500, 1, {1000, 0, 0, 900}), 10},
        {"a lap at an end, oblique", Zeile(500, 1, {1000, 0, 0, 450}), 11},
        {"a lap at the end face, oblique", Zeile(501, 1, {1000, 0, 0, 450}), 35},
        {"a diagonal lap with P10", Zeile(301, 1, {1000, 0, 0, 0, 0, 0, 900, 0, 0, 10}), 19},
        {"a diagonal lap at 89.6 degrees", Zeile(301, 1, {1000, 0, 0, 0, 0, 0, 896}), 16},
        {"a diagonal lap at 89.8 degrees", Zeile(301, 1, {1000, 0, 0, 0, 0, 0, 898}), 15},
        {"a diagonal lap at 90.3 degrees", Zeile(301, 1, {1000, 0, 0, 0, 0, 0, 903}), 16},
        {"a step joint of a bottom chord", Zeile(1000, 1, {1000, 0, 0, 0, 0, 0, 0, 0, 300}), 33},
        {"an unknown code", Zeile(2000, 1, {1000}), 0},
    };
    for (const Fall& fall : faelle)
    {
        const SP10Stab stab = Lies("P7 Purlin", {fall.zeile});
        ASSERT_EQ(stab.beschreibungen.size(), 1u) << fall.pszWas;
        EXPECT_EQ(stab.beschreibungen[0]->m_nTyp, fall.nTyp) << fall.pszWas;
    }

    const SP10Stab stab =
        Lies("P7 Purlin", {Zeile(1000, 1, {1000, 0, 0, 0, 0, 0, 0, 0, 300}), Zeile(1000, 1, {1000}),
                           Zeile(1001, -2, {1000, 0, 0, 0, 0, 0, 10, 5}), Zeile(301, 3, {1000}),
                           Zeile(109, 1, {1000, 0, 0, 0, 0, 0, 0, 0, 0})});
    const auto& b = stab.beschreibungen;
    EXPECT_TRUE(b[0]->IstUntergurtMitZapfen());
    EXPECT_TRUE(b[1]->IstUntergurt() && !b[1]->IstUntergurtMitZapfen());
    EXPECT_TRUE(b[2]->IstStrebeMitZapfen() && b[2]->IstVersatz() && b[2]->IstZehn());
    EXPECT_EQ(b[2]->Stirnart(), 3) << "a negative side at the far end";
    EXPECT_TRUE(b[3]->IstBlattDiagonalGeneigt());
    EXPECT_EQ(b[3]->Stirnart(), 2);
    EXPECT_EQ(b[4]->Stirnart(), 3) << "a saw groove's end is its P9";
    EXPECT_EQ(b[4]->m_nTyp, 111);
    EXPECT_STREQ(b[4]->m_strCode, "0109");
    EXPECT_STREQ(b[4]->m_strKurzschluessel, "007");
    EXPECT_FALSE(b[3]->m_bLetzte);
    EXPECT_TRUE(b[4]->m_bLetzte);
    EXPECT_DOUBLE_EQ(stab.holz.dHoehe, 0.18);
    EXPECT_DOUBLE_EQ(stab.holz.dBreite, 0.08);
    EXPECT_DOUBLE_EQ(stab.holz.dLaenge, 3.6);

    EXPECT_TRUE(Lies("DG Zange 4", {}).Enthaelt("Zange"));
    EXPECT_TRUE(Lies("DG ZANGE 4", {}).Enthaelt("Zange"));
    EXPECT_FALSE(Lies("Zange 4", {}).Enthaelt("Zange"));
    EXPECT_FALSE(Lies("Kehlbohle 9", {Zeile(100, 1, {})}).beschreibungen[0]->IstKehlbohle());
    EXPECT_TRUE(Lies("K9 Kehlbohle", {Zeile(100, 1, {})}).beschreibungen[0]->IstKehlbohle());
}

TEST_F(P10Konverter, EveryMemberNumberUpTo999IsConvertedAndOneAboveIsRefused)
{
    const std::string text = std::string("    Halle\r\n") +
                             "000999 A\r\n000999                1       0    1800     800   36000\r\n"
                             "001000 B\r\n001000                1       0    1800     800   36000\r\n";
    const CTestDatei& datei = Konvertiere(text);
    ASSERT_EQ(datei.m_Zeilen.size(), 5u) << "the header, and member 999 with its two end cuts";
    EXPECT_EQ(datei.m_Zeilen[1], "999 A\n");
    ASSERT_EQ(datei.m_Fehler.size(), 1u);
    EXPECT_STREQ(datei.m_Fehler[0],
                 "Member 001000 of the conversion file is not sent to the machine: its line 4 "
                 "carries a member number above 999, which the machine data file cannot hold.");
}

TEST_F(P10Konverter, ACutOffOrGarbledMemberIsRefusedAndItsNeighboursAreConvertedUnshifted)
{
    const std::string golden = kKonvert;
    const std::vector<std::string> ganz = Konvertiere(golden).m_Zeilen;
    ASSERT_TRUE(m_pDatei->m_Fehler.empty()) << m_pDatei->m_Fehler[0].GetString();
    // Where each member's lines begin.
    std::vector<std::size_t> anfaenge;
    for (std::size_t p = golden.find("\r\n") + 2; p < golden.size(); p = golden.find("\r\n", p) + 2)
        if (anfaenge.empty() || golden.compare(p, 6, golden, anfaenge.back(), 6) != 0)
            anfaenge.push_back(p);
    for (std::size_t k = 0; k < golden.size(); ++k)
    {
        SCOPED_TRACE(k);
        const std::string teil = golden.substr(0, k);
        const bool bZeilenende = k >= 2 && teil.compare(k - 2, 2, "\r\n") == 0;
        std::size_t nAnfang = 0;
        for (const std::size_t a : anfaenge)
            if (a < k)
                nAnfang = a;
        const CTestDatei& datei = Konvertiere(teil);
        const std::vector<std::string> zeilen = datei.m_Zeilen;
        const std::vector<CString> fehler = datei.m_Fehler;
        // What is written is what the whole file gives, from its start.
        ASSERT_LE(zeilen.size(), ganz.size());
        if (nAnfang == 0)
        {
            EXPECT_TRUE(std::equal(zeilen.begin(), zeilen.end(), ganz.begin()));
            continue;
        }
        // The member the cut falls into is refused, the ones before it are whole; a line cut
        // within its key may continue the member before it, which is refused then. Cut at a line
        // end, the member is what the file holds of it.
        const std::size_t nZeile = teil.rfind('\n') + 1;
        if (!bZeilenende && nZeile == nAnfang && k - nZeile < 6)
        {
            const auto it = std::find(anfaenge.begin(), anfaenge.end(), nAnfang);
            if (it != anfaenge.begin())
                nAnfang = *(it - 1);
        }
        const std::vector<std::string> vorher = Konvertiere(golden.substr(0, nAnfang)).m_Zeilen;
        ASSERT_GE(zeilen.size(), vorher.size());
        EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), zeilen.begin()));
        if (bZeilenende)
            continue;
        EXPECT_EQ(zeilen, vorher);
        ASSERT_EQ(fehler.size(), 1u) << fehler[0].GetString();
        EXPECT_EQ(fehler[0].Find(
                      ("Member " + golden.substr(nAnfang, std::min<std::size_t>(6, k - nAnfang))).c_str()),
                  0)
            << fehler[0].GetString();
    }

    // A letter in the drilling's depth: the collar beam goes, the purlin and the valley board stay.
    std::string verdorben = golden;
    const std::size_t nBohrung = verdorben.find("000008 0400");
    verdorben[nBohrung + 45] = 'x';
    const CTestDatei& datei = Konvertiere(verdorben);
    ASSERT_EQ(datei.m_Fehler.size(), 1u);
    EXPECT_STREQ(datei.m_Fehler[0],
                 "Member 000008 of the conversion file is not sent to the machine: its line 8 holds "
                 "no number in columns 39 to 46.");
    for (const std::string& zeile : datei.m_Zeilen)
    {
        EXPECT_NE(zeile.rfind("008", 0), 0u) << zeile;
        EXPECT_NE(std::find(ganz.begin(), ganz.end(), zeile), ganz.end()) << zeile;
    }
    EXPECT_EQ(datei.m_Zeilen.size(),
              static_cast<std::size_t>(std::count_if(
                  ganz.begin(), ganz.end(), [](const std::string& z) { return z.rfind("008", 0) != 0; })));
}

// The rewrites on members of the purlin's size (3.6 × 0.08 × 0.18).
class P10Umschreiben : public P10Konverter
{
protected:
    // The member's descriptions after the rewrites, with the descriptions they dropped and told.
    SP10Stab Umgeschrieben(const std::vector<std::string>& zeilen, const char* pszKopf = "P7 Purlin")
    {
        SP10Stab stab = Lies(pszKopf, zeilen);
        m_Verworfen.clear();
        SchreibeUm(stab, *m_pEinstellung,
                   [&](const Beschreibung& b) { m_Verworfen.push_back(b.m_strCode.GetString()); });
        return stab;
    }
    void Setze(const char* pszSchluessel, const char* pszWert)
    {
        WritePrivateProfileString("Einstellungen P10", pszSchluessel, pszWert, m_Umgebung.m_strMaschIni);
        m_pEinstellung = std::make_unique<P10Einstellung>();
    }
    // The codes, sides and first columns of the descriptions but the added end cuts.
    static std::vector<std::string> Codes(const SP10Stab& stab)
    {
        std::vector<std::string> codes;
        for (const auto& b : stab.beschreibungen)
            codes.push_back(std::string(b->m_strCode) + " " + std::to_string(b->m_nSeite) + " " +
                            std::to_string(b->I(1)));
        return codes;
    }

    std::vector<std::string> m_Verworfen;
};

TEST_F(P10Umschreiben, Code700LinesStayOnlyAsTheLaterOfAPairAndTheUnpairedAreTold)
{
    const std::string ende0 = Zeile(100, 1, {0, 0, 0, 900, 900});
    const std::string ende1 = Zeile(100, -1, {36000, 0, 0, 900, 900});
    EXPECT_EQ(Codes(Umgeschrieben({ende0, ende1, Zeile(700, 1, {2000, 0, 0, 450, 0, 0, 100}),
                                   Zeile(700, 1, {2003, 0, 0, 450, 0, 0, 100})})),
              (std::vector<std::string>{"0100 1 0", "0100 -1 36000"}));
    EXPECT_EQ(m_Verworfen, (std::vector<std::string>{"0700", "0700"}));
    const SP10Stab paar = Umgeschrieben({ende0, ende1, Zeile(700, 1, {1000, 0, 0, 450, 0, 0, 100}),
                                         Zeile(700, 1, {1002, 0, 0, 450, 0, 0, 100})});
    EXPECT_EQ(Codes(paar), (std::vector<std::string>{"0100 1 0", "0100 -1 36000", "0700 1 1002"}));
    EXPECT_TRUE(paar.beschreibungen[2]->m_bGepaart);
    EXPECT_TRUE(m_Verworfen.empty());
}

TEST_F(P10Umschreiben, A103CutWithComplementaryAnglesBecomesAGoatsFootElseASquareCutOnSide3)
{
    const SP10Stab stab = Umgeschrieben({Zeile(103, 2, {5000, 400, 0, 0, 900, 300, 900, 600})});
    const Beschreibung& g = *stab.beschreibungen[0];
    EXPECT_TRUE(g.IstGeissfuss());
    EXPECT_EQ(g.m_nTyp, 28);
    EXPECT_STREQ(g.m_strCode, "0200");
    EXPECT_EQ(g.m_nUrSeite, 2);
    EXPECT_EQ(g.m_nSeite, 3);
    EXPECT_EQ(g.I(1), 5000);
    EXPECT_EQ(g.I(4), static_cast<int>(0.04 / std::sin(kPi / 3) * 10000));
    EXPECT_EQ(g.I(5), 400);
    EXPECT_EQ(g.I(6), 400);
    EXPECT_DOUBLE_EQ(g.GibNeigung(), 60.0);
    EXPECT_DOUBLE_EQ(g.GibLaenge6(), 0.04);

    EXPECT_EQ(Codes(Umgeschrieben({Zeile(103, 2, {5000, 400, 0, 0, 900, 300, 900, 610})})),
              (std::vector<std::string>{"0100 3 0", "0100 -1 36000"}))
        << "the near end is shaped by the square cut now";
    EXPECT_EQ(Codes(Umgeschrieben({Zeile(103, -2, {5000, 400, 0, 0, 900, 300, 900, 610})})),
              (std::vector<std::string>{"0100 -3 36000", "0100 1 0"}));
}

TEST_F(P10Umschreiben, AMemberWithOnlyADrillingGetsBothEndCuts)
{
    const SP10Stab stab = Umgeschrieben({Zeile(400, 1, {21000, 400, 0, 400, 100})});
    EXPECT_EQ(Codes(stab), (std::vector<std::string>{"0400 1 21000", "0100 1 0", "0100 -1 36000"}));
    for (std::size_t i : {1u, 2u})
    {
        EXPECT_EQ(stab.beschreibungen[i]->m_nTyp, 1);
        EXPECT_EQ(stab.beschreibungen[i]->I(4), 900);
        EXPECT_EQ(stab.beschreibungen[i]->I(5), 900);
    }
    EXPECT_TRUE(stab.beschreibungen[2]->m_bLetzte);
}

TEST_F(P10Umschreiben, OfThreeHipCutsTheFirstWithADepthStaysSplitByItsTwoAngles)
{
    Setze("Abgratung Auskehlung Teilen", "1");
    const SP10Stab stab =
        Umgeschrieben({Zeile(101, 1, {0, 300, 0, 450, 300, 0}), Zeile(101, 1, {0, 310, 0, 450, 300, 200}),
                       Zeile(101, -1, {36000, 320, 0, 450, 300, 300})});
    EXPECT_EQ(Codes(stab), (std::vector<std::string>{"0402 2 0", "0401 2 0", "0100 1 0", "0100 -1 36000"}));
    EXPECT_EQ(stab.beschreibungen[0]->m_nTyp, 402);
    EXPECT_EQ(stab.beschreibungen[0]->I(5), 300);
    EXPECT_EQ(stab.beschreibungen[0]->I(4), 0) << "the second half keeps P2, P5 and P6";
    EXPECT_EQ(stab.beschreibungen[1]->I(4), 450);
    EXPECT_EQ(stab.beschreibungen[1]->I(2), 310);
    EXPECT_EQ(stab.beschreibungen[1]->I(6), 200);
    // As a valley board the member keeps its cuts as they are.
    EXPECT_EQ(
        Umgeschrieben({Zeile(101, 1, {0, 300, 0, 450, 300, 0})}, "K9 Kehlbohle").beschreibungen[0]->m_strCode,
        CString("0101"));
}

namespace
{
// A record of the data file: member 7, the code and variant, the nine values.
std::string Satz(int nCode, int nVariante, const std::vector<int>& werte)
{
    char sz[128];
    int n = std::snprintf(sz, sizeof sz, "007%3d%3d", nCode, nVariante);
    for (std::size_t i = 0; i < 9; ++i)
        n += std::snprintf(sz + n, sizeof sz - static_cast<std::size_t>(n), "%9d",
                           i < werte.size() ? werte[i] : 0);
    return std::string(sz) + "\n";
}

const std::string kKopf =
    "    Halle\r\n000007 P7 Purlin\r\n000007                1       0    1800     800   36000\r\n";
const std::string kEnden =
    "000007 0100 03        0       0       0     900     900       0       0       0       0       0\r\n"
    "000007 0100 -3    36000       0       0     900     900       0       0       0       0       0\r\n";
const std::string k700Paar =
    "000007 0700 01    19999       0       0       0       0       0     100       0       0       0\r\n"
    "000007 0700 01    20000       0       0       0       0       0     100       0       0       0\r\n";
} // namespace

TEST_F(P10Konverter, ThePurlinIsWrittenInItsPlannedOrientationRecordByRecord)
{
    // The code-700 pair can be made from the top only: orientation 1, no turn.
    const CTestDatei& datei = Konvertiere(kKopf + kEnden + k700Paar);
    EXPECT_TRUE(datei.m_Fehler.empty());
    const std::vector<std::string> soll = {
        "001    Halle KormoTamrol Version  xxx \n",
        "007 P7 Purlin\n",
        "007     1     1800      800        0    36000\n",
        "007  7  1    20000        0      900        0        0        0        0        0        0\n",
        "007  1  0        0        0      900        0        0        0        0        0        0\n",
        "007  1  1    36000        0      900        0        0        0        0        0        0\n"};
    EXPECT_EQ(datei.m_Zeilen, soll);
}

TEST_F(P10Konverter, AHipCutComesLastAfterTheTurnThatBringsItsFaceToTheFront)
{
    // The hip cut on side 3 faces the front in orientation 4 only; the code-700 pair needs 1: the
    // member is machined in 1, turned three quarters, and cut.
    const CTestDatei& datei =
        Konvertiere(kKopf + kEnden + k700Paar +
                    "000007 0102 03        0     400       0     450     300    1000       0       "
                    "0       0       0\r\n");
    EXPECT_TRUE(datei.m_Fehler.empty()) << datei.m_Fehler[0].GetString();
    const std::vector<std::string> soll = {"001    Halle KormoTamrol Version  xxx \n",
                                           "007 P7 Purlin\n",
                                           "007     1     1800      800        0    36000\n",
                                           Satz(7, 1, {20000, 0, 900}),
                                           Satz(1, 0, {0, 0, 900}),
                                           Satz(1, 1, {36000, 0, 900}),
                                           Satz(1, 0, {0, 0, 900}),
                                           Satz(8, 0, {0, 0, 2700}),
                                           Satz(28, 1, {0, 0, 300, 450, 1000, 400})};
    EXPECT_EQ(datei.m_Zeilen, soll);
}

TEST_F(P10Konverter, TheCandidatesOfEachSchemeAndTheCutsPenaltyForTheSawsStroke)
{
    using Kandidat = CBearbeitungsMatrix::Kandidat;
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(0, 3), Kandidat{1});
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(1, 1), Kandidat{4});
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(2, 1), Kandidat{1});
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(2, 17), (Kandidat{1, 2, 3}));
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(0, 40), (Kandidat{4, 3, 1}));
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(1, 41), (Kandidat{1, 2, 3, 4}));
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(1, 42), (Kandidat{1, 2, 4, 3}));
    EXPECT_EQ(CBearbeitungsMatrix::GetKandidat(0, 64), (Kandidat{4, 3, 2, 1}));
    EXPECT_TRUE(CBearbeitungsMatrix::GetKandidat(0, 0).empty());

    // 0.10 × 0.20 with its end cuts and a code-700 pair: scheme 0, candidate 3, orientation 1.
    const std::string kopf =
        "    Halle\r\n000007 P7 Purlin\r\n000007                1       0    2000    1000   36000\r\n";
    EXPECT_EQ(Konvertiere(kopf + kEnden + k700Paar).m_Zeilen[2],
              "007     1     2000     1000        0    36000\n");
    // Without the pair any single orientation makes the cuts: scheme 0 takes orientation 2 first.
    EXPECT_EQ(Konvertiere(kopf + kEnden).m_Zeilen[2], "007     1     1000     2000        0    36000\n");

    // 0.10 × 0.30 against a stroke of 0.26: 40 mm too high lying flat, nothing on its side.
    SP10Stab stab;
    stab.holz = {0.30, 0.10, 3.6, FALSE};
    Beschreibung schnitt;
    schnitt.m_nTyp = 1;
    schnitt.m_nSeite = 3;
    schnitt.m_P[3] = schnitt.m_P[4] = "900";
    const CP10Planer planer(*m_pEinstellung, stab, {});
    for (int o = 1; o <= 4; ++o)
        planer.Pruefe(schnitt, o);
    EXPECT_EQ(std::vector<int>(schnitt.m_Plan + 1, schnitt.m_Plan + 5), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>(schnitt.m_Plan + 7, schnitt.m_Plan + 11), (std::vector<int>{-40, 0, -40, 0}));
}

TEST_F(P10Konverter, AMachiningNoOrientationMakesIsToldAndTheOthersAreWritten)
{
    // A code-1100 housing is made from the front, and only with its flag 10 in P9.
    const CTestDatei& datei = Konvertiere(kKopf + kEnden +
                                          "000007 1100 02    21000     400       0     400     100       0   "
                                          "    0       0       0       0\r\n");
    ASSERT_EQ(datei.m_Fehler.size(), 1u);
    EXPECT_STREQ(
        datei.m_Fehler[0],
        "Member 007: machining 1100 on side 2 cannot be made in any planned position and is not sent.");
    EXPECT_EQ(datei.m_Zeilen.size(), 5u) << "the header, the member's two records and its end cuts";
}

TEST_F(P10Umschreiben, ALapAtAnEndGetsTheInclinedHalvesThatTakeOffWhatItLeaves)
{
    // 501 square on the top face: 0.04 deep, 0.14 left below it; the halves of those depths.
    const SP10Stab stab = Umgeschrieben({Zeile(501, 1, {10000, 300, 0, 900, 0, 0, 400, 0, 0})});
    ASSERT_EQ(stab.beschreibungen.size(), 3u) << "the lap and its two halves, which shape the ends";
    const Beschreibung& oben = *stab.beschreibungen[1];
    const Beschreibung& unten = *stab.beschreibungen[2];
    EXPECT_TRUE(oben.IstBlattLaengsGeneigt());
    EXPECT_STREQ(oben.m_strCode, "0301");
    EXPECT_EQ(oben.m_nTyp, 15);
    EXPECT_EQ(oben.m_nSeite, -1);
    EXPECT_EQ(unten.m_nSeite, -3);
    for (const auto& [pB, nTiefe] : {std::pair{&oben, 400}, std::pair{&unten, 1400}})
    {
        EXPECT_EQ(pB->I(1), 10000);
        EXPECT_EQ(pB->I(2), 300);
        EXPECT_EQ(pB->I(4), 1000);
        EXPECT_EQ(pB->I(5), 0);
        EXPECT_NEAR(pB->I(6), nTiefe, 1);
        EXPECT_EQ(pB->I(6), pB->I(7));
    }
    // Half the height deep: what it takes and what it leaves are one, nothing is added.
    EXPECT_EQ(Umgeschrieben({Zeile(501, 1, {10000, 300, 0, 900, 0, 0, 900, 0, 0})}).beschreibungen.size(), 2u)
        << "the lap and the far end's cut";

    // 500 at 60 degrees on the front face: the lap moves back by its depth along the cut, the
    // diagonal halves lie on the same and the opposite face, both at the far end's sign.
    const SP10Stab schraeg = Umgeschrieben({Zeile(500, 2, {10000, 300, 0, 600, 0, 0, 200, 0, 100})});
    ASSERT_EQ(schraeg.beschreibungen.size(), 3u);
    const Beschreibung& blatt = *schraeg.beschreibungen[0];
    EXPECT_NEAR(blatt.I(1), 9900, 1);
    EXPECT_EQ(blatt.I(7), 0);
    const Beschreibung& v1 = *schraeg.beschreibungen[1];
    const Beschreibung& v2 = *schraeg.beschreibungen[2];
    EXPECT_TRUE(v1.IstBlattDiagonalGeneigt() && v2.IstBlattDiagonalGeneigt());
    EXPECT_EQ(v1.m_nVariante, 1);
    EXPECT_EQ(v2.m_nVariante, 2);
    EXPECT_EQ(v1.m_nSeite, -2);
    EXPECT_EQ(v2.m_nSeite, -4);
    EXPECT_EQ(v1.I(1), 10000);
    EXPECT_NEAR(v2.I(1), 10050, 1);
    EXPECT_NEAR(v1.I(6), 173, 1) << "sin 60° × 0.02";
    EXPECT_NEAR(v2.I(6), 540, 1) << "sin 60° × (0.08 / sin 60° - 0.03)";
    for (const Beschreibung* pB : {&v1, &v2})
    {
        EXPECT_EQ(pB->I(7), 900);
        EXPECT_EQ(pB->I(9), 300);
        EXPECT_DOUBLE_EQ(pB->GibNeigung(), 30.0);
    }
}

TEST_F(P10Umschreiben, ASlantedOpeningWithoutAFingerMillBecomesANotchAndAMarking)
{
    // A housing 0.05 deep under the top, its axis across the member at 45 degrees in plan.
    const std::string oeffnung = Zeile(202, 1, {10000, 400, 0, 0, 450, 500, 0, 0});
    const SP10Stab stab = Umgeschrieben({oeffnung});
    ASSERT_EQ(stab.beschreibungen.size(), 4u);
    const Beschreibung& kerve = *stab.beschreibungen[0];
    EXPECT_STREQ(kerve.m_strCode, "0200");
    EXPECT_EQ(kerve.m_nTyp, 5);
    EXPECT_EQ(kerve.m_nSeite, 1);
    EXPECT_NEAR(kerve.I(1), 10400, 1) << "where the axis leaves the back face";
    EXPECT_NEAR(kerve.I(5), 500, 1) << "as deep as the housing";
    const Beschreibung& markierung = *stab.beschreibungen[1];
    EXPECT_EQ(markierung.m_nTyp, 26);
    EXPECT_NEAR(markierung.I(1), 9600, 1) << "where it leaves the front face";

    Setze("Fingerfraese vorhanden", "1");
    EXPECT_STREQ(Umgeschrieben({oeffnung}).beschreibungen[0]->m_strCode, "0202")
        << "the finger mill makes it";
}

TEST_F(P10Konverter, AConversionFileWithoutItsPassHeaderFailsAndAThirdHipCutIsTold)
{
    for (const char* pszText : {"", "    Halle"})
    {
        SCOPED_TRACE(pszText);
        CTestDatei& datei = Konvertiere(pszText);
        EXPECT_FALSE(CP10Konverter(*m_pEinstellung, datei).Konvertiere(pszText));
        EXPECT_TRUE(datei.m_Zeilen.empty());
        ASSERT_FALSE(datei.m_Fehler.empty());
        EXPECT_STREQ(datei.m_Fehler[0],
                     "The conversion file holds no pass header: no machine data file was written.");
    }

    // Three hip cuts on the front: the deepest is written last, the one it displaced stays out
    // without the eaves boarding at hip rafters, the first one met is told.
    const CTestDatei& datei = Konvertiere(
        kKopf + kEnden +
        "000007 0101 02        0     400       0     450     300     500       0       0       0       0\r\n"
        "000007 0101 02        0     400       0     450     300     700       0       0       0       0\r\n"
        "000007 0101 02        0     400       0     450     300     900       0       0       0       "
        "0\r\n");
    ASSERT_EQ(datei.m_Fehler.size(), 1u);
    EXPECT_STREQ(datei.m_Fehler[0],
                 "Member 007: machining 0101 on side 2 is a hip or valley cut beyond the two the "
                 "machine data file takes and is not sent.");
    ASSERT_FALSE(datei.m_Zeilen.empty());
    EXPECT_EQ(datei.m_Zeilen.back(), Satz(28, 0, {0, 0, 300, 450, 900, 400}));
    EXPECT_EQ(std::count_if(datei.m_Zeilen.begin(), datei.m_Zeilen.end(),
                            [](const std::string& z) { return z.rfind("007 28", 0) == 0; }),
              1);
}
