// The timber-frame numbering's identical parts through the machine data: members whose K2 5-axis
// lines are equal share a group, a longer member opens its own, and the run leaves no file and no
// records behind.
#include "cnc/transfer/MaschinenGleichteile.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

namespace
{
class MaschinenGleichteile : public ::testing::Test
{
protected:
    // m_Ordner and m_Umgebung are declared further down but are constructed before this body runs,
    // so both can be used here.
    MaschinenGleichteile() { m_Umgebung.m_strMaschIni = m_Ordner.Pfad() + "/MASCH.INI"; }

    CRefPointer<CHolz> Balkenholz(double dLaenge)
    {
        CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(IDS_KIND_UNKNOWN),
                                           HolzKisten({{CPunkt(0, 0, 0), CPunkt(dLaenge, 0.1, 0.2)}}));
        // All members carry the same designation and section, so their length is the one thing
        // that can part them into groups.
        pHolz->SetBezeichnung("S1");
        return pHolz;
    }

    const ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    CTestOrdner m_Ordner{"gleichteile"};
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_UmgebungInstalliert{&m_Umgebung};
};
} // namespace

TEST_F(MaschinenGleichteile, MembersWithEqualMachineLinesShareAGroupInTheOrderGiven)
{
    // Stays alive to the end of the test though nothing names it again; the analysis below is
    // obtained through CGleichteilDienste::Get() instead.
    const CMaschinenGleichteilDienste dienste;
    const std::vector<CRefPointer<CHolz>> hoelzer = {Balkenholz(4.0), Balkenholz(3.0), Balkenholz(4.0),
                                                     Balkenholz(3.0)};
    // Borrowed pointers: hoelzer keeps the references that hold the members alive during the
    // grouping.
    std::vector<CHolz*> zeiger;
    for (const auto& pHolz : hoelzer)
        zeiger.push_back(pHolz);
    const std::vector<int> gruppen = CGleichteilDienste::Get().ErzeugeAnalyse()->Gruppiere(zeiger);
    // Groups count from 1 in order of first appearance: length 4.0 opens group 1, 3.0 opens group
    // 2, and the third and fourth members join them.
    EXPECT_EQ(gruppen, (std::vector<int>{1, 2, 1, 2}));
    for (const auto& pHolz : hoelzer)
    {
        EXPECT_EQ(pHolz->GetMaschinenListe(), nullptr) << "no records stay on the members";
        EXPECT_EQ(pHolz->GetPositionsNummer(1), 0) << "the machine numbers stay as they were";
    }
}
