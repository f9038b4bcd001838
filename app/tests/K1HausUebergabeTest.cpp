// A K1 transfer of the computed first house in the running program: every member's cut groups are
// taken by a recogniser or reported, and each saw-groove record the pass makes is one code-109
// line of the machine file.
#include "app/tests/BerechnetesDachRechteck.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/DlgBVNummer.h"
#include "cnc/writers/HundeggerK1.h"
#include "model/members/Holz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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

    const std::filesystem::path m_Ordner =
        std::filesystem::temp_directory_path() / ("k1-haus-" + std::to_string(::getpid()));
};
} // namespace

TEST_F(K1HausUebergabe, EveryCutOfTheHouseIsTakenAndEachSawGrooveRecordIsACode109Line)
{
    std::filesystem::create_directories(m_Ordner);
    CRefPointer<CZaehlenderK1> pK1(new CZaehlenderK1(m_Ordner.string()));
    BOOL bUebergeben = FALSE;
    ASSERT_TRUE(erstes_haus::MitDialog<CDlgBV_Nummer>([](CDlgBV_Nummer&) {},
                                                      [&] { bUebergeben = pK1->Uebergeben(nullptr); }))
        << "the project number is asked";
    ASSERT_TRUE(bUebergeben) << pK1->GetDurchlaufFehler().GetString();

    const std::string bvn = Lies(m_Ordner / "00007.BVN");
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
    EXPECT_EQ(nCode109, pK1->m_nSaegeNuten);
    const std::string bericht = Lies(m_Ordner / "00007.TXT");
    EXPECT_EQ(bericht.find("Nicht behandelte endliche Schnitte"), std::string::npos) << bericht;
}
