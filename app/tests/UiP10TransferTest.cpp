// File > Send to machine > Hundegger P8 / P10 in the running program, on the computed first house
// with its roof timber: the machine data file appears in the settings' data folder as "001.BV", with
// one member header and one data record per member part, the part's number and its extents as the
// member pass measures them, height and width as the first planned orientation lies.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "core/iter/SimpleIter.h"
#include "model/members/Holz.h"
#include "platform/base/Path.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace p10_transfer_test
{
struct SMasse
{
    long nLaenge;
    long nHoehe;
    long nBreite;
};

// The member pass of the P10 writer over the members, each part's extents noted.
class CNotierendeUebergabe : public CHundegger_P10_Uebergabe
{
public:
    BOOL DateienOeffnen() override { return TRUE; }
    void HolzAbschliessen() override
    {
        const auto gerundet = [](double dMeter) { return std::lround(dMeter * 10000.0); };
        m_Masse[m_pAktuellesHolz->GetPositionsNummer(m_nKoerperIndex)] = {
            gerundet(m_dLaenge), gerundet(m_dHoehe), gerundet(m_dBreite)};
    }

    std::map<int, SMasse> m_Masse;
};

class UiP10Transfer : public erstes_haus::ErstesHausTest
{
protected:
    ScratchFolder m_Daten;
};

TEST_F(UiP10Transfer, TheFirstHouseBecomesADataFileWithOneDataRecordPerMemberPart)
{
    Menu(ID_FILE_NEW);
    ASSERT_TRUE(cam_schritte::BerechnetesDach());
    {
        const std::filesystem::path strIni(
            AfxResolvePath(CUebergabeUmgebung::Get().GetMaschIni()).GetString());
        std::filesystem::create_directories(strIni.parent_path());
        std::ofstream ini(strIni, std::ios::binary);
        ini << "[Einstellungen P10]\r\nDatenPfad EKP Programm=" << m_Daten.Path()
            << "\r\nBauteil Auswahl=1\r\nZusammenfassen=0\r\nEinzelstabprogramm starten=0\r\n";
    }
    ScriptedUser benutzer;
    EXPECT_TRUE(erstes_haus::MitDialog([](CWnd& wnd) { return wnd.GetDlgItem(IDOK) != nullptr; },
                                       [](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDOK); },
                                       [this] { Menu(ID_SEND_MACHINE_2); }))
        << "the project-number dialog";
    EXPECT_TRUE(benutzer.m_Messages.empty()) << benutzer.m_Messages.front().strText.GetString();
    std::ifstream datei(std::filesystem::path(m_Daten.Path()) / "001.BV", std::ios::binary);
    std::string inhaltDesOrdners;
    for (const auto& eintrag : std::filesystem::directory_iterator(m_Daten.Path()))
        inhaltDesOrdners += eintrag.path().filename().string() + " ";
    ASSERT_TRUE(datei.good()) << inhaltDesOrdners;
    std::stringstream inhalt;
    inhalt << datei.rdbuf();

    // The data records: the second record of each member, "%3.3d   %3d" and four "%9ld".
    std::map<int, SMasse> daten;
    std::istringstream zeilen(inhalt.str());
    std::string zeile;
    std::getline(zeilen, zeile);
    EXPECT_EQ(zeile.rfind("001", 0), 0u) << "the header record";
    int nVorher = -1;
    int nInMember = 0;
    while (std::getline(zeilen, zeile))
    {
        ASSERT_FALSE(zeile.empty());
        EXPECT_EQ(zeile.back(), '\r') << "CR LF";
        const int nNummer = std::atoi(zeile.substr(0, 3).c_str());
        nInMember = nNummer == nVorher ? nInMember + 1 : 0;
        nVorher = nNummer;
        if (nInMember != 1)
            continue;
        ASSERT_EQ(zeile.size(), 46u) << zeile;
        EXPECT_EQ(zeile.substr(3, 6), "     1");
        const auto wert = [&](int i)
        { return std::atol(zeile.substr(9 + 9 * static_cast<std::size_t>(i), 9).c_str()); };
        EXPECT_EQ(wert(2), 0);
        daten[nNummer] = {wert(3), wert(0), wert(1)};
    }

    CRefPointer<CNotierendeUebergabe> pDurchlauf(new CNotierendeUebergabe);
    ASSERT_TRUE(pDurchlauf->LeseEinstellungen());
    CTypIter<CHolz> iter;
    while (CHolz* pHolz = iter.GetNext())
        if (pHolz->GetKoerper())
        {
            pDurchlauf->m_Hoelzer.Add(pHolz);
            pHolz->NeueMaschinenListe();
        }
    ASSERT_TRUE(pDurchlauf->HoelzerDurchlaufen());
    ASSERT_GT(pDurchlauf->m_Masse.size(), 20u) << "the roof has its timber";
    ASSERT_EQ(daten.size(), pDurchlauf->m_Masse.size()) << "one member per part";
    for (const auto& [nNummer, masse] : pDurchlauf->m_Masse)
    {
        SCOPED_TRACE(nNummer);
        ASSERT_EQ(daten.count(nNummer), 1u);
        const SMasse& d = daten[nNummer];
        EXPECT_EQ(d.nLaenge, masse.nLaenge);
        const bool bFlach = d.nHoehe == masse.nHoehe && d.nBreite == masse.nBreite;
        const bool bGedreht = d.nHoehe == masse.nBreite && d.nBreite == masse.nHoehe;
        EXPECT_TRUE(bFlach || bGedreht)
            << d.nHoehe << " × " << d.nBreite << " for " << masse.nHoehe << " × " << masse.nBreite;
    }
}
} // namespace p10_transfer_test
