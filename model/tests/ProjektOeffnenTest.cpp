// Houses made with the program, sound and damaged, opened as File > Open does without its windows:
// the load, the start-up after it and the document's close; Ctrl+Q is the complete recalculation
// after the open. A damaged house is refused with its cause, or opened whole; neither takes long
// nor grows the memory without bound, and its close leaves nothing alive.
#include "core/LiveObjectReport.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/StoreDump.h"
#include "core/tests/LiveObjects.h"
#include "core/tests/StoreDumpDifference.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/Dach.h"
#include "model/roof/EbenenProfil.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesHaus.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/TestData.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace projekt_oeffnen_test
{
// The store's causes for damaged data: an archive that ends or holds what it cannot, a reference
// the file cannot hold.
constexpr int kBeschaedigt = 13;
constexpr int kFalscheReferenz = 15;

// The status bar's messages.
struct FAnzeige : CFortschrittsAnzeige
{
    void Melde(const CString& strText) override { m_Meldungen.emplace_back(strText.GetString()); }

    std::vector<std::string> m_Meldungen;
    CScopedInstall<CFortschrittsAnzeige> m_installiert{this};
};

// The program's settings are those of the main program, and the environment answers with the
// opened project.
class ProjektOeffnen : public ProjektSpeicherTest
{
protected:
    struct Ergebnis
    {
        int nUrsache = CDataBaseException::none;
        int nHoelzer = 0;
        double dSekunden = 0.0;
        long nZusaetzlichKB = 0;
    };

    void TearDown() override
    {
        Schliesse();
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // The open and the close of the kept house, timed.
    Ergebnis Oeffne(const char* pszName)
    {
        const long nVorherKB = SpeicherKB();
        const auto beginn = std::chrono::steady_clock::now();
        Ergebnis ergebnis;
        ergebnis.nUrsache = Lade(pszName);
        if (ergebnis.nUrsache == CDataBaseException::none)
            ergebnis.nHoelzer = CTypIter<CHolz>().Count();
        Schliesse();
        ergebnis.dSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        ergebnis.nZusaetzlichKB = SpeicherKB() - nVorherKB;
        return ergebnis;
    }
    // The load of the kept house and, when it is taken, the document's start-up on it; left open.
    // The store's cause.
    int Lade(const char* pszName) { return LadeDatei(ProjektDatei(pszName)); }
    // The same of the project file at the path.
    int LadeDatei(const std::string& pfad)
    {
        int nUrsache = CDataBaseException::none;
        if (GetDataBase()->Load(pfad.c_str(), &nUrsache) && !StarteGeladenesProjekt(m_Umgebung))
            nUrsache = kBeschaedigt;
        return nUrsache;
    }
    // What the house opened as, after its start-up.
    std::vector<std::string> Geoeffnet(const char* pszName)
    {
        EXPECT_EQ(Lade(pszName), CDataBaseException::none) << pszName;
        const std::vector<std::string> dump = DumpStore(*GetDataBase());
        Schliesse();
        return dump;
    }
    // The document's close, after a refused load too.
    void Schliesse() { SchliesseProjekt(m_Umgebung); }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    FAnzeige m_Anzeige;

private:
    // The most memory the test program has held so far.
    static long SpeicherKB()
    {
        rusage nutzung{};
        ::getrusage(RUSAGE_SELF, &nutzung);
        return nutzung.ru_maxrss;
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_EinstellungenInstalliert{
        &m_Einstellungen.m_Settings};
    CAufzeichnendeUmgebung m_Umgebung;
};

// Stored first indices and layer numbers no array or layer set has: the largest int as a wall's
// inner-wall array and a position's member array begin, the smallest as an empty array's, 1.68e9 as
// a layer set's first layer. The houses they were made from open whole.
TEST_F(ProjektOeffnen, FirstIndicesAndLayerNumbersBeyondTheModelAreRefusedAsDamage)
{
    const struct
    {
        const char* pszDatei;
        int nUrsache;
        int nHoelzer;
    } faelle[] = {
        {"seed-rect-house.tam", CDataBaseException::none, 64},
        {"seed-L-house.tam", CDataBaseException::none, 96},
        {"seed-afm-L-house.tam", CDataBaseException::none, 0},
        {"ub-array-base-intmax-innerwalls.tam", kBeschaedigt, 0},
        {"ub-array-base-intmax-position.tam", kBeschaedigt, 0},
        {"hang-empty-array-base-intmin.tam", kBeschaedigt, 0},
        {"slow-layer-number.tam", kBeschaedigt, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszDatei);
        const Ergebnis ergebnis = Oeffne(fall.pszDatei);
        EXPECT_EQ(ergebnis.nUrsache, fall.nUrsache);
        EXPECT_EQ(ergebnis.nHoelzer, fall.nHoelzer) << "every member of a sound house";
        EXPECT_LT(ergebnis.dSekunden, 10.0);
        EXPECT_LT(ergebnis.nZusaetzlichKB, 1L << 20) << "under a gigabyte more";
    }
}

TEST_F(ProjektOeffnen, TheHousesRecomputeWithoutAWordAndTheirCloseLeavesNothingAlive)
{
    ASSERT_TRUE(m_Sprache.IsLoaded());
    const struct
    {
        const char* pszDatei;
        int nHoelzer;
    } haeuser[] = {{"seed-rect-house.tam", 64}, {"seed-L-house.tam", 96}, {"seed-afm-L-house.tam", 0}};
    for (const auto& haus : haeuser)
    {
        SCOPED_TRACE(haus.pszDatei);
        ASSERT_EQ(Lade(haus.pszDatei), CDataBaseException::none);
        EXPECT_EQ(CTypIter<CTraegerMultiPlane>().Count(), 1);
        KompletteNeuberechnung();
        EXPECT_TRUE(GetGesamtBerechnung()->GetFehler().IsEmpty());
        EXPECT_EQ(CTypIter<CHolz>().Count(), haus.nHoelzer);
        EXPECT_TRUE(m_Anzeige.m_Meldungen.empty());
        Schliesse();
        EXPECT_EQ(CountLiveObjects<CHolz>(), 0);
        EXPECT_EQ(CountLiveObjects<CTraegerMultiPlane>(), 0);
    }
}

// The houses opened and saved again at once, when nothing but the store holds their positions:
// they open again with every member of every position, the store as it was opened.
TEST_F(ProjektOeffnen, TheHousesSavedAfterTheOpenKeepEveryMember)
{
    const struct
    {
        const char* pszDatei;
        int nHoelzer;
    } haeuser[] = {{"seed-rect-house.tam", 64}, {"seed-L-house.tam", 96}};
    const std::string pfad = m_folder.Path() + "/Haus.tam";
    for (const auto& haus : haeuser)
    {
        SCOPED_TRACE(haus.pszDatei);
        ASSERT_EQ(Lade(haus.pszDatei), CDataBaseException::none);
        const std::vector<std::string> geoeffnet = DumpStore(*GetDataBase());
        GetDataBase()->CheckBuckets();
        GetDataBase()->Save(pfad.c_str());
        Schliesse();
        ASSERT_EQ(LadeDatei(pfad), CDataBaseException::none);
        CTypIter<CHolz> hoelzer;
        int nMitPosition = 0;
        for (const CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
            nMitPosition += pHolz->GetPosition() && pHolz->GetPosition()->IsInDataBase() ? 1 : 0;
        EXPECT_EQ(nMitPosition, haus.nHoelzer);
        EXPECT_EQ(DumpDifference(geoeffnet, DumpStore(*GetDataBase())), "");
        Schliesse();
    }
}

// The store emptied with nothing else of the document's close, after the load alone, again and
// again: each time it frees all that the house brought, members, carrier bodies and roofs
// included. (What the computation's start-up hands to the running computation is held by it
// until the document's close switches it off, as the close test above shows.)
TEST_F(ProjektOeffnen, ClearingTheStoreFreesEverythingTheHouseBrought)
{
    const std::string pfad = ProjektDatei("seed-L-house.tam");
    const auto ladeUndLeere = [&]
    {
        ASSERT_TRUE(GetDataBase()->Load(pfad.c_str()));
        ASSERT_GT(CTypIter<CHolz>().Count(), 0);
        GetDataBase()->Clear();
        ReleaseDeferred();
        SchliesseDach();
    };
    // Without the application's settings, the first load of the process makes the standard
    // settings record that every later load reads into, and it lives on.
    ladeUndLeere();
    const std::map<std::string, int> vorher = LiveObjectsByClass();
    for (int nRunde = 0; nRunde < 3; ++nRunde)
    {
        ladeUndLeere();
        EXPECT_EQ(LiveObjectsDifference(vorher, LiveObjectsByClass()), "") << "round " << nRunde;
    }
}

// 42 bytes copied within the roof: a plane profile fails after it has read roof nodes, deep inside
// the reads of profiles, plane nodes and roof nodes that began before it.
TEST_F(ProjektOeffnen, ARoofProfileThatFailsHalfReadIsRefusedAndLeavesNothingOfTheRoof)
{
    EXPECT_EQ(Lade("uaf-roof-profile-discard.tam"), kFalscheReferenz);
    EXPECT_TRUE(GetDataBase()->IsEmpty());
    EXPECT_EQ(CountLiveObjects<CAusmittlung>(), 0);
    EXPECT_EQ(CountLiveObjects<CEbenenProfil>(), 0);
    EXPECT_EQ(CountLiveObjects<CEbenenKnoten>(), 0);
    EXPECT_EQ(CountLiveObjects<CObjPunkt>(), 0) << "the roof nodes' points";
}

// A division's keep word 1 turned 0: in the store without it, the division would go with the first
// hold a step gives back on it, while it empties its own position list at Ctrl+Q.
TEST_F(ProjektOeffnen, ADivisionTheFileLeavesUnkeptIsKeptAgainWithAMessage)
{
    ASSERT_TRUE(m_Sprache.IsLoaded());
    const std::vector<std::string> haus = Geoeffnet("seed-rect-house.tam");
    ASSERT_EQ(Lade("uaf-division-ctrlq-keepword.tam"), CDataBaseException::none);
    EXPECT_EQ(m_Anzeige.m_Meldungen,
              std::vector<std::string>{LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG).GetString()});
    EXPECT_EQ(DumpDifference(haus, DumpStore(*GetDataBase())), "") << "the house as it was made";
    KompletteNeuberechnung();
    EXPECT_TRUE(GetGesamtBerechnung()->GetFehler().IsEmpty());
    EXPECT_EQ(CTypIter<CHolz>().Count(), 64);
}

// A reference in the store list changed: the members hold a carrier body of their own, which goes
// with them when the close deletes them, before the computation lets go of its body.
TEST_F(ProjektOeffnen, MembersThatTakeTheirCarrierBodyAlongCloseWithoutIt)
{
    for (BOOL bNeuberechnung : {FALSE, TRUE})
    {
        SCOPED_TRACE(bNeuberechnung ? "after Ctrl+Q" : "as opened");
        ASSERT_EQ(Lade("uaf-close-carrier-body.tam"), CDataBaseException::none);
        if (bNeuberechnung)
            KompletteNeuberechnung();
        Schliesse();
        EXPECT_EQ(CountLiveObjects<CHolz>(), 0);
        EXPECT_EQ(CountLiveObjects<CTraegerMultiPlane>(), 0);
    }
}
} // namespace projekt_oeffnen_test
