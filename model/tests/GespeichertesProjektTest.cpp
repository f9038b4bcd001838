// A house made in the process, saved and opened again in the same process: the open takes back
// what the save wrote, with the program's settings installed and without them.
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/StoreDump.h"
#include "core/tests/StoreDumpDifference.h"
#include "geometry/NumberFunctions.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/exchange/AfmDatei.h"
#include "model/exchange/GrundrissImport.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace gespeichertes_projekt_test
{
// A round building of that many corners, 20 m across its radius, every side at 40°.
CCE_Bv Rundbau(int nEcken)
{
    auto pHausGrund = std::make_unique<CCE_Hg>();
    for (int i = 0; i < nEcken; ++i)
    {
        const auto ecke = [nEcken](int j, int nAchse)
        {
            const double dWinkel = 2.0 * kPi * j / nEcken;
            return 20.0 * (nAchse ? std::sin(dWinkel) : std::cos(dWinkel));
        };
        auto pSeite = std::make_unique<CCE_Aw>();
        pSeite->m_Start = {ecke(i, 0), ecke(i, 1), 0.0};
        pSeite->m_Ende = {ecke(i + 1, 0), ecke(i + 1, 1), 0.0};
        pSeite->m_Werte[2] = CCE_Double{CCE_Double::kGesetzt, 0.3};
        pSeite->m_Werte8[0] = CCE_Double{CCE_Double::kGesetzt, 40.0 * kPi / 180.0};
        pSeite->m_Werte8[1] = CCE_Double{CCE_Double::kGesetzt, 0.5};
        pHausGrund->m_Seiten.push_back(std::move(pSeite));
    }
    CCE_Bv gebaeude;
    gebaeude.m_HausGruende.push_back(std::move(pHausGrund));
    return gebaeude;
}

class GespeichertesProjekt : public ProjektSpeicherTest
{
protected:
    void TearDown() override
    {
        Schliesse();
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // File > New and the import of the measured building into the roof-ground storey, computed.
    void Importiere(const CCE_Bv& gebaeude)
    {
        ASSERT_TRUE(GetDataBase()->Load(nullptr));
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
        berechnung.SetVollBerechnungAngefordert(TRUE);
        berechnung.Initialisieren();
        AktualisiereHausGruende();
        GrundrissImport::GrundrissImportieren(
            *m_Umgebung.m_pProjekt->NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0), gebaeude);
        ASSERT_TRUE(berechnung.Berechnen(FALSE, TRUE, TRUE));
    }
    // As the document saves: every bucket of one class first.
    std::string Speichere()
    {
        const std::string pfad = m_folder.Path() + "/Rundbau.tam";
        GetDataBase()->CheckBuckets();
        GetDataBase()->Save(pfad.c_str());
        return pfad;
    }
    // The store's cause of the open.
    int Oeffne(const std::string& pfad)
    {
        int nUrsache = CDataBaseException::none;
        GetDataBase()->Load(pfad.c_str(), &nUrsache);
        return nUrsache;
    }
    void Schliesse() { SchliesseProjekt(m_Umgebung); }

    CAufzeichnendeUmgebung m_Umgebung;
};

// As the large-plan benchmark makes it, with nothing of the program installed, and with the
// program's settings, whose record the project stores with it: saved, the house opens again as it
// was saved, every object of the store and every side of the plan.
TEST_F(GespeichertesProjekt, ARoundBuildingSavedInTheProcessOpensAgainAsItWasSaved)
{
    for (const bool bEinstellungen : {false, true})
    {
        SCOPED_TRACE(bEinstellungen ? "with the program's settings" : "nothing of the program installed");
        SettingsFixture einstellungen;
        std::optional<CScopedInstall<CGlobalSettings, InstallGlobalSettings>> installiert;
        if (bEinstellungen)
            installiert.emplace(&einstellungen.m_Settings);
        Importiere(Rundbau(64));
        const std::string pfad = Speichere();
        const UINT nGespeichert = GetDataBase()->GetAnzahl();
        Schliesse();
        ASSERT_EQ(Oeffne(pfad), CDataBaseException::none);
        EXPECT_EQ(GetDataBase()->GetAnzahl(), nGespeichert);
        CTypIter<CBauvorhaben> projekte;
        CBauvorhaben* pProjekt = static_cast<CBauvorhaben*>(projekte.GetNext());
        ASSERT_NE(pProjekt, nullptr);
        ASSERT_NE(pProjekt->GetDachgrundGeschoss(), nullptr);
        const CHausGrund* pHausGrund = pProjekt->GetDachgrundGeschoss()->GetHausGrund(1);
        ASSERT_NE(pHausGrund, nullptr);
        EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 64);
        Schliesse();
    }
}

// A round building opened, saved and opened again: its roof's chain of neighbouring faces, edges
// and planes, which nests about four levels deep for each side, is written and read by the store's
// walk on its deep stack, with everything a load of the model tells its watches and registries
// there.
TEST_F(GespeichertesProjekt, ARoundBuildingOpenedSavesAndOpensAgainWithAnIdenticalDump)
{
    Importiere(Rundbau(32));
    const std::string pfad = Speichere();
    Schliesse();
    ASSERT_EQ(Oeffne(pfad), CDataBaseException::none);
    const std::vector<std::string> geoeffnet = DumpStore(*GetDataBase());
    Speichere();
    Schliesse();
    ASSERT_EQ(Oeffne(pfad), CDataBaseException::none);
    EXPECT_EQ(DumpDifference(geoeffnet, DumpStore(*GetDataBase())), "");
    Schliesse();
}
} // namespace gespeichertes_projekt_test
