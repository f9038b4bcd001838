// File > Send to machine > Schmidler in the running program, on the computed first house with its
// roof timber: the BTL file appears in the data folder set on the machine settings sheet, named by
// the project, with its report; the tests' reader of the BTL grammar takes it whole, and every piece stands
// for one member part of the model: its number is the one the member carries, its length, height and width
// are the part's as the member pass measures it, rounded to tenths of a millimetre, and it holds one
// processing per machine record the file carries, with the 90-degree cuts of the ends no record cuts.
#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/settings/MaschOptionPropertySheet.h"
#include "cnc/tests/BtlLeser.h"
#include "cnc/writers/SchmidlerUebergabe.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "model/members/Holz.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MaschinenEinstellungIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace schmidler_transfer_test
{
// The "General Schmidler" page of the machine settings sheet.
constexpr int kSchmidlerSeite = 11;

// What the member pass hands the BTL writer for one member part: the part's extents and, per record,
// whether it becomes one processing of the file; the parts whose records the file may write more
// or fewer of (markings, planing) are checked for the least.
struct SErwartet
{
    double dLaenge = 0.0;
    double dHoehe = 0.0;
    double dBreite = 0.0;
    int nBearbeitungen = 0;
    bool bGenau = true;
};

// The member pass of the BTL writer over the members, each part noted before its conversion.
class CNotierendeUebergabe : public CSchmidlerUebergabe
{
public:
    BOOL DateienOeffnen() override { return TRUE; }
    void HolzAbschliessen() override
    {
        SErwartet erwartet{m_dLaenge, m_dHoehe, m_dBreite};
        bool bLinks = false;
        bool bRechts = false;
        static const std::set<int> kEinZuEins = {1,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16,
                                                 19, 20, 21, 22, 23, 24, 25, 26, 27, 32, 35, 36};
        static const std::set<int> kEndJoints = {1, 14, 15, 21, 22, 25, 26, 35};
        for (const auto& pSatz : *GetMaschinenListe())
        {
            const int nArt = pSatz->m_nCode;
            if (nArt == 3 || nArt == 4)
            {
                const auto* pAbgratung = dynamic_cast<const CMaschinenAbgratung*>(pSatz.get());
                erwartet.nBearbeitungen += pAbgratung && pAbgratung->m_nEndCode == 0 ? 1 : 0;
            }
            else if (kEinZuEins.count(nArt))
                ++erwartet.nBearbeitungen;
            else if (nArt == 30 || nArt == 31 || nArt == 34)
                erwartet.bGenau = false;
            if (kEndJoints.count(nArt))
                (pSatz->m_nSeite == CMaschinenBearbeitung::kAnfang ? bLinks : bRechts) = true;
        }
        erwartet.nBearbeitungen += (bLinks ? 0 : 1) + (bRechts ? 0 : 1);
        m_Erwartet[{static_cast<CHolz*>(m_pAktuellesHolz), m_nKoerperIndex}] = erwartet;
    }

    std::map<std::pair<const CHolz*, int>, SErwartet> m_Erwartet;
};

class UiSchmidlerTransfer : public erstes_haus::ErstesHausTest
{
protected:
    static std::vector<CHolz*> HoelzerMitKoerper()
    {
        std::vector<CHolz*> hoelzer;
        CTypIter<CHolz> iter;
        while (CHolz* pHolz = iter.GetNext())
            if (pHolz->GetKoerper())
                hoelzer.push_back(pHolz);
        return hoelzer;
    }

    ScratchFolder m_Daten;
};

TEST_F(UiSchmidlerTransfer, TheFirstHouseBecomesABtlFileWithOnePiecePerMemberPart)
{
    Menu(ID_FILE_NEW);
    ASSERT_TRUE(cam_schritte::BerechnetesDach());
    const std::vector<CHolz*> hoelzer = HoelzerMitKoerper();
    ASSERT_GT(hoelzer.size(), 20u) << "the roof has its timber";
    // Every member to the machine, each part a piece of its own, into the data folder: set on the
    // machine settings sheet as the user does (File > Options/Settings > Settings > Machine).
    ASSERT_TRUE(erstes_haus::MitDialog(
        [](CWnd& wnd) { return dynamic_cast<CMaschOptionPropertySheet*>(&wnd) != nullptr; },
        [this](CWnd& wnd)
        {
            auto& sheet = static_cast<CPropertySheet&>(wnd);
            EXPECT_EQ(sheet.GetPageCount(), 13);
            EXPECT_TRUE(sheet.SetActivePage(kSchmidlerSeite));
            CPropertyPage& seite = *sheet.GetActivePage();
            seite.SetDlgItemText(IDC_SMD_DATENPFAD, CString(m_Daten.Path().c_str()) + "\\");
            ClickRadioButton(seite, IDC_SMD_ALLE_UEBERGEBEN_1);
            ClickRadioButton(seite, IDC_SMD_ZUSAMMENFASSEN);
            sheet.PressButton(IDOK);
        },
        [this] { Menu(ID_SETTINGS_MACHINE); }));
    ScriptedUser benutzer;
    erstes_haus::MitDialog([](CWnd& wnd) { return wnd.GetDlgItem(IDOK) != nullptr; },
                           [](CWnd& wnd) { wnd.SendMessage(WM_COMMAND, IDOK); },
                           [this] { Menu(ID_SEND_MACHINE_6_B); });
    EXPECT_TRUE(benutzer.m_Messages.empty()) << benutzer.m_Messages.front().strText.GetString();

    std::vector<std::string> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(m_Daten.Path()))
        dateien.push_back(eintrag.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    ASSERT_EQ(dateien.size(), 2u);
    const std::string stamm = dateien[0].substr(0, dateien[0].size() - 4);
    EXPECT_EQ(dateien, (std::vector<std::string>{stamm + ".BTL", stamm + ".TXT"}));
    EXPECT_LE(stamm.size(), 8u) << "the title's first 8 characters name the files";
    std::ifstream datei(std::filesystem::path(m_Daten.Path()) / (stamm + ".BTL"), std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    btl_leser::Datei btl;
    ASSERT_NO_THROW(btl = btl_leser::Lies(inhalt.str()));

    // The model's side: the member pass of the same members.
    CRefPointer<CNotierendeUebergabe> pDurchlauf(new CNotierendeUebergabe);
    ASSERT_TRUE(pDurchlauf->LeseEinstellungen());
    for (CHolz* pHolz : hoelzer)
    {
        pDurchlauf->m_Hoelzer.Add(pHolz);
        pHolz->NeueMaschinenListe();
    }
    ASSERT_TRUE(pDurchlauf->HoelzerDurchlaufen());
    ASSERT_EQ(btl.stuecke.size(), pDurchlauf->m_Erwartet.size()) << "one piece per member part";
    const auto gerundet = [](double dMeter) { return std::lround(dMeter * 10000.0); };
    std::set<long> nummern;
    for (const auto& [schluessel, erwartet] : pDurchlauf->m_Erwartet)
    {
        const auto& [pHolz, nTeil] = schluessel;
        SCOPED_TRACE(pHolz->GetBezeichnung().GetString());
        const long nNummer = pHolz->GetPositionsNummer(nTeil);
        nummern.insert(nNummer);
        const auto stueck =
            std::find_if(btl.stuecke.begin(), btl.stuecke.end(),
                         [nNummer](const btl_leser::Stueck& s) { return s.nNummer == nNummer; });
        ASSERT_NE(stueck, btl.stuecke.end()) << "the piece of the member's number " << nNummer;
        EXPECT_EQ(stueck->nAnzahl, 1);
        EXPECT_EQ(stueck->nLaenge, gerundet(erwartet.dLaenge));
        EXPECT_EQ(stueck->nHoehe, gerundet(erwartet.dHoehe));
        EXPECT_EQ(stueck->nBreite, gerundet(erwartet.dBreite));
        if (erwartet.bGenau)
            EXPECT_EQ(static_cast<int>(stueck->bearbeitungen.size()), erwartet.nBearbeitungen);
        else
            EXPECT_GE(static_cast<int>(stueck->bearbeitungen.size()), erwartet.nBearbeitungen);
    }
    EXPECT_EQ(nummern.size(), btl.stuecke.size()) << "every piece its own number";
}
} // namespace schmidler_transfer_test
