// Project files opened as File > Open opens them, without its windows: the load, the start-up after
// loading and, at the end, the document's close; Ctrl+Q is the complete recalculation after the
// open. The houses are files the program made; the damaged ones are those houses with a few bytes
// changed. Each is refused with its cause, or opened whole, and its close leaves nothing alive.
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "core/store/StoreDump.h"
#include "core/tests/LiveObjects.h"
#include "core/tests/StoreDumpDifference.h"
#include "geometry/ObjPunkt.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/members/Holz.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/Dach.h"
#include "model/roof/EbenenProfil.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/TestData.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/FileVersion.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace beschaedigte_projekte_test
{
namespace
{
// The status bar's messages.
struct FAnzeige : CFortschrittsAnzeige
{
    void Melde(const CString& strText) override { m_Meldungen.emplace_back(strText.GetString()); }

    std::vector<std::string> m_Meldungen;
    CScopedInstall<CFortschrittsAnzeige> m_installiert{this};
};

template <class T> int ImSpeicher()
{
    CTypIter<T> iter;
    int n = 0;
    while (iter.GetNext())
        ++n;
    return n;
}

class BeschaedigteProjekte : public ProjektSpeicherTest
{
protected:
    void TearDown() override
    {
        Schliesse();
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // The load of the kept file and, when it is taken, the start-up as the document runs it on the
    // project: the computation switched on, the repair after loading and the ground plans' update.
    // The store's cause.
    int Oeffne(const char* pszDatei)
    {
        const std::string pfad = (TestDataFolder("model") / pszDatei).string();
        int nUrsache = CDataBaseException::none;
        if (!GetDataBase()->Load(pfad.c_str(), &nUrsache))
            return nUrsache;
        CTypIter<CBauvorhaben> projekte;
        m_Umgebung.m_pProjekt = static_cast<CBauvorhaben*>(projekte.GetNext());
        CGesamtBerechnung& berechnung = *GetGesamtBerechnung();
        berechnung.Einschalten();
        berechnung.SetVollBerechnungAngefordert(FALSE);
        berechnung.NachLaden();
        AktualisiereHausGruende();
        return nUrsache;
    }
    // As the document empties itself: the computation switched off, the roof object gone, the store
    // closed.
    void Schliesse()
    {
        if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
            pBerechnung->Abschalten();
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        m_Umgebung.m_pProjekt = nullptr;
    }
    // What the file opened as, after its start-up.
    std::vector<std::string> Geoeffnet(const char* pszDatei)
    {
        EXPECT_EQ(Oeffne(pszDatei), CDataBaseException::none) << pszDatei;
        const std::vector<std::string> dump = DumpStore(*GetDataBase());
        Schliesse();
        return dump;
    }

    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CScopedInstall<CFileVersionHolder> m_Version{GetStoreFileVersionHolder()};
    CAufzeichnendeUmgebung m_Umgebung;
    FAnzeige m_Anzeige;
};
} // namespace

TEST_F(BeschaedigteProjekte, TheHousesOpenRecomputeAndCloseWithoutAWord)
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
        ASSERT_EQ(Oeffne(haus.pszDatei), CDataBaseException::none);
        EXPECT_EQ(ImSpeicher<CHolz>(), haus.nHoelzer);
        EXPECT_EQ(ImSpeicher<CTraegerMultiPlane>(), 1);
        KompletteNeuberechnung();
        EXPECT_TRUE(GetGesamtBerechnung()->GetFehler().IsEmpty());
        EXPECT_EQ(ImSpeicher<CHolz>(), haus.nHoelzer);
        EXPECT_TRUE(m_Anzeige.m_Meldungen.empty());
        Schliesse();
        EXPECT_EQ(CountLiveObjects<CHolz>(), 0);
        EXPECT_EQ(CountLiveObjects<CTraegerMultiPlane>(), 0);
    }
}

// 42 bytes copied within the roof: a plane profile fails after it has read roof nodes, deep inside
// the reads of profiles, plane nodes and roof nodes that began before it.
TEST_F(BeschaedigteProjekte, ARoofProfileThatFailsHalfReadIsRefusedAndLeavesNothingOfTheRoof)
{
    EXPECT_EQ(Oeffne("uaf-roof-profile-discard.tam"), 15) << "a reference the file cannot hold";
    EXPECT_TRUE(GetDataBase()->IsEmpty());
    EXPECT_EQ(CountLiveObjects<CAusmittlung>(), 0);
    EXPECT_EQ(CountLiveObjects<CEbenenProfil>(), 0);
    EXPECT_EQ(CountLiveObjects<CEbenenKnoten>(), 0);
    EXPECT_EQ(CountLiveObjects<CObjPunkt>(), 0) << "the roof nodes' points";
}

// A division's keep word 1 turned 0: in the store without it, the division would go with the first
// hold a step gives back on it, while it empties its own position list at Ctrl+Q.
TEST_F(BeschaedigteProjekte, ADivisionTheFileLeavesUnkeptIsKeptAgainWithAMessage)
{
    ASSERT_TRUE(m_Sprache.IsLoaded());
    const std::vector<std::string> haus = Geoeffnet("seed-rect-house.tam");
    ASSERT_EQ(Oeffne("uaf-division-ctrlq-keepword.tam"), CDataBaseException::none);
    EXPECT_EQ(m_Anzeige.m_Meldungen,
              std::vector<std::string>{LoadLanguageString(IDS_BERECHNUNG_UNVOLLSTAENDIG).GetString()});
    EXPECT_EQ(DumpDifference(haus, DumpStore(*GetDataBase())), "") << "the house as it was made";
    KompletteNeuberechnung();
    EXPECT_TRUE(GetGesamtBerechnung()->GetFehler().IsEmpty());
    EXPECT_EQ(ImSpeicher<CHolz>(), 64);
}

// A reference in the store list changed: the members hold a carrier body of their own, which goes
// with them when the close deletes them, before the computation lets go of its body.
TEST_F(BeschaedigteProjekte, MembersThatTakeTheirCarrierBodyAlongCloseWithoutIt)
{
    for (BOOL bNeuberechnung : {FALSE, TRUE})
    {
        SCOPED_TRACE(bNeuberechnung ? "after Ctrl+Q" : "as opened");
        ASSERT_EQ(Oeffne("uaf-close-carrier-body.tam"), CDataBaseException::none);
        if (bNeuberechnung)
            KompletteNeuberechnung();
        Schliesse();
        EXPECT_EQ(CountLiveObjects<CHolz>(), 0);
        EXPECT_EQ(CountLiveObjects<CTraegerMultiPlane>(), 0);
    }
}
} // namespace beschaedigte_projekte_test
