// The log-wall joints: the cross corner's record and its turn, the joists' pockets of an active
// connection only, and laps at oblique corners only.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/transfer/BlockbohlenDaten.h"
#include "geometry/Matrix.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace blockbohlen_test
{
// The corners, log thicknesses and pockets the test gives.
class FBlockbohlenDaten : public CBlockbohlenDaten
{
public:
    // The log asked about is ignored, so whichever log is current gets the corners the test set.
    // The list is returned by value, so a change to m_Ecken shows from the next call on.
    std::vector<SBlockbohlenEcke> GetEcken(const CHolz&) const override { return m_Ecken; }
    BOOL GetBohlenStaerken(const CWand&, double& t1, double& t2) const override
    {
        // The two logs differ on purpose, so a depth worked out from them shows which of the two
        // was used.
        t1 = 0.1;
        t2 = 0.12;
        return TRUE;
    }
    std::vector<SDeckenbalkenTasche> GetTaschen(const CDeckenbalken_an_Wand&, const CHolz&) const override
    {
        return m_Taschen;
    }

    std::vector<SBlockbohlenEcke> m_Ecken;
    std::vector<SDeckenbalkenTasche> m_Taschen;
};

// A joist at a wall that names its joist as switched off when told.
class FDeckenbalkenAnWand : public CDeckenbalken_an_Wand
{
public:
    // The state travels only in the text: the connection counts as switched off when its text is
    // the inactive string from the language library. That library must therefore be loaded while
    // the test runs.
    BOOL GetText(CString& text, const CBearbeitetesHolz*) const override
    {
        text = m_bInaktiv ? LoadLanguageString(IDS_BEARB_DECKENBALKEN_INAKTIV) : CString("Deckenbalken");
        return TRUE;
    }
    bool m_bInaktiv = false;
};

// Sets up two walls whose logs cross at the origin and feeds the transfer one square corner
// between them. Each test alters the corner, the pockets or a body, then calls Aktuell() before it
// runs the transfer.
class Blockbohlen : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        CSchichten schichten;
        schichten.Add(new CSchicht(0.2));
        // Only the other wall gets a layer; its 0.2 is the thickness the joint's widths are
        // checked against.
        m_pAndereWand->SetSchichten(schichten);
        // The log along x from 0 to 4, 0.12 thick and 0.2 high; the other wall's log across its
        // start, along y.
        m_pBohle = Bohle(m_pWandFlaeche, CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2));
        // Raised by half a log height: it spans z 0.1 to 0.3 against the log's 0 to 0.2, so the
        // two overlap from 0.1 to 0.2.
        m_pQuerBohle = Bohle(m_pAndereFlaeche, CPunkt(0, -1, 0.1), CPunkt(0.12, 3, 0.3));
        SBlockbohlenEcke ecke;
        ecke.pWand1 = m_pAndereWand;
        ecke.pWand2 = m_pWand;
        // The middle of the crossing in plan, both logs being 0.12 thick, at the height of the
        // cross log's underside.
        ecke.Eckpunkt = CPunkt(0.06, 0.06, 0.1);
        ecke.nEckTyp = CEckeWandWand::kAussen90;
        ecke.dBis1 = ecke.dBis2 = 3.0;
        ecke.Richtung1 = CPunkt(0, 1, 0, FALSE);
        ecke.Richtung2 = CPunkt(1, 0, 0, FALSE);
        ecke.Makro.dOffsetBreite = 0.002;
        ecke.Makro.dOffsetTiefe = 0.001;
        ecke.Makro.dKreuzeckeTiefeSeite = 0.01;
        ecke.Makro.nKreuzeckeTiefeArt = 1;
        m_daten.m_Ecken = {ecke};
    }
    CRefPointer<CHolz> Bohle(CTraegerFlaeche* pFlaeche, const CPunkt& a, const CPunkt& b)
    {
        return GespeichertesHolz(HolzPosition(CHolz::kArtBlockbohle, new CHolzMuster, pFlaeche), a, b);
    }
    // Must come before BlockbohlenVerbindungen(): it names the log to work on and starts a list of
    // its own, so records of an earlier run do not count in the sizes a test expects.
    CMaschinenSaetze& Aktuell()
    {
        m_uebergabe.SetzeAktuellesHolz(m_pBohle);
        return m_pBohle->NeueMaschinenListe();
    }

    FBlockbohlenDaten m_daten;
    // Takes the address of m_daten and so stands after it: built later, destroyed earlier.
    CScopedInstall<CBlockbohlenDaten> m_install{&m_daten};
    CRefPointer<CWand> m_pWand{new CWand};
    CRefPointer<CWand> m_pAndereWand{new CWand};
    // The carrier faces are initialised from the wall pointers, so the walls have to be declared
    // above them.
    CRefPointer<CTraegerFlaeche> m_pWandFlaeche{new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 1, m_pWand)};
    CRefPointer<CTraegerFlaeche> m_pAndereFlaeche{
        new FTraegerFlaeche(CTraegerFlaeche::kArtWand, 2, m_pAndereWand)};
    CRefPointer<CHolz> m_pBohle;
    CRefPointer<CHolz> m_pQuerBohle;
    CTestUebergabe m_uebergabe;
};

TEST_F(Blockbohlen, ALogAtACrossCornerGetsOneJointRecordThatTurnsWithIt)
{
    // The log was given only a carrier face; its wall has to come from there, and the corner names
    // that wall as pWand2.
    ASSERT_EQ(m_pBohle->GetWand(), static_cast<CWand*>(m_pWand));
    CMaschinenSaetze& saetze = Aktuell();
    m_uebergabe.BlockbohlenVerbindungen();
    ASSERT_EQ(saetze.size(), 1u);
    auto& satz = dynamic_cast<CMaschinenBlockbohlenverbindung&>(*saetze[0]);
    EXPECT_EQ(satz.m_nCode, 42);
    EXPECT_EQ(satz.m_nSeite, 2);
    EXPECT_LT(satz.m_Position.Abstand(CPunkt(0.06, 0.06, 0.1)), 1e-12);
    // The other wall 0.2 thick, the logs 0.1 and 0.12.
    EXPECT_NEAR(satz.m_dBreite1, 0.2 - 0.02 + 0.002, 1e-12);
    // 0.005 + 0.05 + 0.001 = 0.056, the last term being the macro's dOffsetTiefe.
    EXPECT_NEAR(satz.m_dTiefe, 0.02 / 4 + 0.05 + 0.001, 1e-12);
    EXPECT_EQ(satz.m_dTiefe2, satz.m_dTiefe);
    EXPECT_NEAR(satz.m_dBreite2, 0.202, 1e-12);
    EXPECT_EQ(satz.m_dSeitenTiefe, 0.01);
    EXPECT_EQ(satz.m_nTiefenArt, 1);

    // A quarter turn: (y, z) to (height − z, y), the code on to 3.
    ASSERT_TRUE(satz.Wenden(m_uebergabe, 1, FALSE));
    // The turn changes the record in place: y 0.06 and z 0.1 become y 0.1 and z 0.06, while x
    // stays.
    EXPECT_LT(satz.m_Position.Abstand(CPunkt(0.06, 0.2 - 0.1, 0.06)), 1e-12);
    EXPECT_EQ(satz.m_nSeite, 3);

    // A log of the other wall that does not reach the piece: no joint.
    const CPunkt hoch(0, 0, 1.0);
    // Lifts the cross log to z 1.1 to 1.3, clear of the log's top at 0.2. The corner data still
    // names both walls, so only the body's position can rule the joint out.
    CAffineAbbildung anheben(CMatrix(), &hoch);
    m_pQuerBohle->GetKoerper()->Transformiere(&anheben);
    CMaschinenSaetze& ohne = Aktuell();
    m_uebergabe.BlockbohlenVerbindungen();
    EXPECT_TRUE(ohne.empty());
}

TEST_F(Blockbohlen, AJoistAtTheWallCutsItsPocketsOnlyWhileActive)
{
    const ScopedLanguageLibrary sprache("Sprache.DLL");
    ASSERT_TRUE(sprache.IsLoaded());
    // Without corners, every record in the list comes from a pocket.
    m_daten.m_Ecken.clear();
    SDeckenbalkenTasche tasche;
    tasche.Punkt = CPunkt(2, 0, 0.2);
    tasche.dU = 0.1;
    tasche.dV = 0.3;
    tasche.dW1 = 0.05;
    tasche.dW2 = 0.04;
    tasche.nSeite = 2;
    tasche.bVorhanden = true;
    SDeckenbalkenTasche fehlende = tasche;
    // Differs from the first pocket in this flag alone, so the single record expected below shows
    // that an absent pocket is skipped.
    fehlende.bVorhanden = false;
    m_daten.m_Taschen = {tasche, fehlende};
    const CRefPointer<FDeckenbalkenAnWand> pVerbindung(new FDeckenbalkenAnWand);
    pVerbindung->AddToDataBase(FALSE);
    // The wall is the only link the test makes between the connection and the log.
    pVerbindung->SetWand(m_pWand);
    // The active pass has to come last, because the checks after the loop read the list it leaves
    // behind.
    for (const bool bInaktiv : {true, false})
    {
        pVerbindung->m_bInaktiv = bInaktiv;
        CMaschinenSaetze& saetze = Aktuell();
        m_uebergabe.BlockbohlenVerbindungen();
        ASSERT_EQ(saetze.size(), bInaktiv ? 0u : 1u) << bInaktiv;
    }
    const auto& satz = dynamic_cast<const CMaschinenBlatt&>(*m_pBohle->GetMaschinenListe()->front());
    EXPECT_EQ(satz.m_nCode, 43);
    EXPECT_EQ(satz.m_nSeite, 2);
    EXPECT_EQ(satz.m_nBlattSeite, 3);
    EXPECT_NEAR(satz.m_dWert1, 0.2, 1e-12);
    // The pocket's dW2 and dW1 pass through uncalculated, hence the exact comparison here and for
    // the length.
    EXPECT_EQ(satz.m_dTiefe, 0.04);
    EXPECT_EQ(satz.m_dLaenge, 0.05);
    EXPECT_NEAR(satz.m_dWinkel1, kPi / 2, 1e-12);
}

TEST_F(Blockbohlen, OnlyAnObliqueCornerIsLapped)
{
    for (const int nEckart : {3, 6})
    {
        // The corner is still the square one from SetUp. The last value, 6, stays set for the
        // oblique case below.
        m_daten.m_Ecken[0].Makro.nEckart = nEckart;
        CMaschinenSaetze& saetze = Aktuell();
        m_uebergabe.BlockbohlenVerbindungen();
        EXPECT_TRUE(saetze.empty()) << nEckart;
    }
    // The same corner oblique: two laps on top and bottom, two seal grooves with the macro's seal.
    SBlockbohlenEcke& ecke = m_daten.m_Ecken[0];
    ecke.nEckTyp = CEckeWandWand::kAussenSchraeg;
    // A unit vector 1 radian, about 57.3°, from the log's own direction along x. The bodies stay
    // square to each other; only the corner's data is oblique.
    ecke.Richtung1 = CPunkt(std::cos(1.0), std::sin(1.0), 0, FALSE);
    ecke.Makro.dDichtungBreite = 0.01;
    ecke.Makro.dDichtungTiefe = 0.005;
    CMaschinenSaetze& saetze = Aktuell();
    m_uebergabe.BlockbohlenVerbindungen();
    // Has to stop the test on a mismatch, since the loop indexes the four entries of seiten by
    // record.
    ASSERT_EQ(saetze.size(), 4u);
    // The order of the records is checked too: sides 1 and 3 first, then 2 and 4.
    const int seiten[] = {1, 3, 2, 4};
    for (std::size_t i = 0; i < saetze.size(); ++i)
    {
        EXPECT_EQ(saetze[i]->m_nCode, 45);
        EXPECT_EQ(saetze[i]->m_nSeite, seiten[i]);
    }
    // Seen from opposite faces the same slant gives supplementary angles, a on one and π − a on
    // the other. Only their sum is fixed here, not which face has which.
    EXPECT_NEAR(saetze[0]->m_dWinkel1 + saetze[1]->m_dWinkel1, kPi, 1e-12);
}
} // namespace blockbohlen_test
