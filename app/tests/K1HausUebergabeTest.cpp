// A K1 transfer of the computed first house in the running program: every member's cut groups are
// taken by a recogniser or reported, each saw-groove record the pass makes is one code-109 line of
// the machine file, and each hip rafter is one piece of its section bevelled on its top alone.
#include "app/tests/BerechnetesDachRechteck.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/DlgBVNummer.h"
#include "cnc/writers/HundeggerK1.h"
#include "core/iter/SimpleIter.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/roofmembers/GratSparren.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The K1 writer into the test's folder as number 7, with every member, each piece on its own and no
// maker's program started; it counts the saw-groove records of the pieces it converts.
class CZaehlenderK1 : public CHundegger_K1_Uebergabe
{
public:
    explicit CZaehlenderK1(const std::string& ordner) : m_strOrdner(ordner.c_str()) {}

    BOOL LeseEinstellungen() override
    {
        if (!CHundegger_K1_Uebergabe::LeseEinstellungen())
            return FALSE;
        m_strDatenPfad = m_strOrdner;
        m_bAlleUebergeben = 1;
        m_bProgrammStarten = 0;
        m_nProgrammNummer = 7;
        m_bZusammenfassen = 0;
        return TRUE;
    }
    void HolzAbschliessen() override
    {
        if (const CMaschinenSaetze* pSaetze = GetMaschinenListe())
            for (const auto& pSatz : *pSaetze)
                m_nSaegeNuten += pSatz->m_nCode == CMaschinenSaegeNut::kCode;
        CHundegger_K1_Uebergabe::HolzAbschliessen();
    }

    const CString m_strOrdner;
    int m_nSaegeNuten = 0;
};

std::string Lies(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

class K1HausUebergabe : public TamrolDachRechteckMitHoelzernTest
{
protected:
    void TearDown() override
    {
        TamrolDachRechteckMitHoelzernTest::TearDown();
        std::filesystem::remove_all(m_Ordner);
    }

    // The house sent to the K1 writer into the test's folder; the machine file's text.
    std::string Uebergib()
    {
        std::filesystem::create_directories(m_Ordner);
        m_pK1 = new CZaehlenderK1(m_Ordner.string());
        BOOL bUebergeben = FALSE;
        EXPECT_TRUE(erstes_haus::MitDialog<CDlgBV_Nummer>([](CDlgBV_Nummer&) {},
                                                          [&] { bUebergeben = m_pK1->Uebergeben(nullptr); }))
            << "the project number is asked";
        EXPECT_TRUE(bUebergeben) << m_pK1->GetDurchlaufFehler().GetString();
        return Lies(m_Ordner / "00007.BVN");
    }

    const std::filesystem::path m_Ordner =
        std::filesystem::temp_directory_path() / ("k1-haus-" + std::to_string(::getpid()));
    CRefPointer<CZaehlenderK1> m_pK1;
};

// The lines of each piece of a machine file, by its key: the member line, the size line, then its
// machine lines, each from column 7 on.
std::map<std::string, std::vector<std::string>> Stuecke(const std::string& bvn)
{
    std::map<std::string, std::vector<std::string>> stuecke;
    std::istringstream zeilen(bvn);
    std::string zeile;
    std::getline(zeilen, zeile);
    while (std::getline(zeilen, zeile))
        if (zeile.size() > 7)
            stuecke[zeile.substr(0, 6)].push_back(zeile.substr(7, zeile.find_last_not_of('\r') - 6));
    return stuecke;
}
} // namespace

TEST_F(K1HausUebergabe, EveryCutOfTheHouseIsTakenAndEachSawGrooveRecordIsACode109Line)
{
    const std::string bvn = Uebergib();
    ASSERT_FALSE(bvn.empty());
    std::istringstream zeilen(bvn);
    int nStuecke = 0;
    int nCode109 = 0;
    std::string zeile;
    while (std::getline(zeilen, zeile))
    {
        // After the key: the size line has no code, a machine line its four digits.
        if (zeile.size() < 23)
            continue;
        nStuecke += zeile.compare(7, 16, "               1") == 0;
        nCode109 += zeile.compare(7, 5, "0109 ") == 0;
    }
    EXPECT_GE(nStuecke, 40) << "one piece for each member part";
    // The hipped roof's cuts are head cuts the recognisers take whole: no groove is sawn, and a
    // code-109 line without its record would show here.
    EXPECT_EQ(nCode109, m_pK1->m_nSaegeNuten);
    const std::string bericht = Lies(m_Ordner / "00007.TXT");
    EXPECT_EQ(bericht.find(LoadLanguageString(IDS_SCHNITTE_NICHT_BEHANDELT).GetString()), std::string::npos)
        << bericht;
}

// A hip rafter's top is bevelled to its two roof planes and its underside is flat: the piece has
// the hip's section, and of the longitudinal cuts only the bevel along its top (code 102 on side
// 1, as deep as the section is high). A machine that makes one longitudinal cut per member (the
// P8/P10) could place no other line of a piece that also had a groove along its underside.
TEST_F(K1HausUebergabe, EachHipRafterIsAPieceOfItsSectionWithOneBevelAlongItsTop)
{
    const CHolz* pGrat = nullptr;
    CTypIter<CHolz> iter;
    while (const CHolz* pHolz = iter.GetNext())
        if (dynamic_cast<const CGratSparren*>(pHolz->GetMuster()))
            pGrat = pHolz;
    ASSERT_NE(pGrat, nullptr);
    // The section the hip's pattern gives, in the machine file's tenths of a millimetre.
    const CBasePosition* pPosition = pGrat->GetPosition();
    ASSERT_NE(pPosition, nullptr);
    const auto zehntelMm = [](double dMeter) { return std::lround(dMeter * 10000.0); };
    const long nHoehe = zehntelMm(pPosition->GetStaerke());
    const long nBreite = zehntelMm(pPosition->GetBreite());

    // A piece's member line names its kind.
    const std::string art = LoadLanguageString(IDS_KIND_HIP_RAFTER).GetString();
    int nGrate = 0;
    for (const auto& [schluessel, zeilen] : Stuecke(Uebergib()))
    {
        if (zeilen.size() < 2 || zeilen[0].find(art) == std::string::npos)
            continue;
        SCOPED_TRACE(zeilen[0]);
        ++nGrate;
        const std::string& groesse = zeilen[1];
        ASSERT_GE(groesse.size(), 40u);
        EXPECT_EQ(std::stol(groesse.substr(24, 8)), nHoehe) << "the section's height: " << groesse;
        EXPECT_EQ(std::stol(groesse.substr(32, 8)), nBreite) << "the section's width: " << groesse;
        std::vector<std::string> laengs;
        for (std::size_t i = 2; i < zeilen.size(); ++i)
            if (zeilen[i].compare(0, 4, "0101") == 0 || zeilen[i].compare(0, 4, "0102") == 0)
                laengs.push_back(zeilen[i]);
        ASSERT_EQ(laengs.size(), 1u) << "one longitudinal cut";
        EXPECT_EQ(laengs[0].substr(0, 7), "0102 01") << "the bevel along the top";
        // The values from column 7 on, eight wide after the first of nine: the sixth is the depth.
        EXPECT_EQ(std::stol(laengs[0].substr(7 + 9 + 4 * 8, 8)), nHoehe) << laengs[0];
    }
    EXPECT_EQ(nGrate, 4) << "the hipped roof's four hips";
}
