/*
 * Puts machining records on a 5 m member and checks how they are made from drillings and how they
 * change when the member is turned. A drilling solid goes through CMaschinenBohrung::Erzeuge,
 * which adds a record to the transfer's list or returns null; other records are placed in that
 * list by hand. HolzWenden, given a number of quarter turns and an end-flip flag, then changes the
 * listed records in place and leaves out those it has no rule for. The fixture's m_Liste refers to
 * the list in m_Uebergabe, so the results of both steps are read from there.
 */
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "core/RefPointer.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/MaschinenHobelung.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A member 5 m long, 0.10 wide and 0.20 high in the identity frame, current in a K1 transfer.
class MaschinenSaetze : public ::testing::Test
{
protected:
    // m_Liste is declared last because its initialiser uses both the transfer and the member;
    // members are initialised in the order of declaration, not of this list.
    MaschinenSaetze() : m_pHolz(new CHolz), m_Liste(m_Uebergabe.SetzeHolz(*m_pHolz, 5.0, 0.10, 0.20)) {}

    // The record of a drilling of diameter d from a to b, or null.
    const CMaschinenBohrung* Bohre(const CPunkt& a, const CPunkt& b, double d)
    {
        const CRefPointer<CBohrMultiPlane> pBohrung(new CBohrMultiPlane(a, b, d, 0));
        // The solid is released on return, while the record belongs to the transfer's list;
        // callers get a borrowed pointer or null and do not delete it.
        return CMaschinenBohrung::Erzeuge(*pBohrung, m_Uebergabe);
    }

    CTestUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pHolz;
    CMaschinenSaetze& m_Liste;
};
} // namespace

TEST_F(MaschinenSaetze, DrillingsTooFineOrBeyondTheEndsMakeNoRecord)
{
    struct Fall
    {
        const char* was;
        double dDurchmesser;
        double dStartX;
        bool bSatz;
    };
    // The cases close in on each limit with one value that passes and one that fails: a diameter
    // between 1 and 1.2 mm, an overhang between 0.8 and 1.5 mm at the far end and between 0.5 and
    // 2 mm at the near one.
    const Fall faelle[] = {{"a diameter of 1.2 mm", 0.0012, 1.0, true},
                           {"a diameter of 1 mm", 0.0010, 1.0, false},
                           {"a start 0.8 mm beyond the far end", 0.012, 5.0008, true},
                           {"a start 1.5 mm beyond the far end", 0.012, 5.0015, false},
                           {"a start 0.5 mm before the start", 0.012, -0.0005, true},
                           {"a start 2 mm before the start", 0.012, -0.002, false}};
    for (const Fall& fall : faelle)
    {
        const std::size_t nVorher = m_Liste.size();
        const CMaschinenBohrung* pSatz =
            Bohre(CPunkt(fall.dStartX, 0.05, 0.25), CPunkt(fall.dStartX, 0.05, 0.17), fall.dDurchmesser);
        EXPECT_EQ(pSatz != nullptr, fall.bSatz) << fall.was;
        EXPECT_EQ(m_Liste.size(), nVorher + (fall.bSatz ? 1 : 0)) << fall.was;
    }
}

TEST_F(MaschinenSaetze, ADrillingTakesItsSideAndDepthFromItsDirection)
{
    // From above, ending 0.03 below the top: side 1, depth 0.03; reversed: from below.
    const CMaschinenBohrung* pOben = Bohre(CPunkt(1.0, 0.05, 0.25), CPunkt(1.0, 0.05, 0.17), 0.012);
    ASSERT_TRUE(pOben);
    EXPECT_EQ(pOben->m_nCode, CMaschinenBohrung::kCodeSeite);
    EXPECT_EQ(pOben->m_nSeite, 1);
    // The top lies at 0.20 and the drilling ends at 0.17; the 0.05 of its path above the member
    // does not count.
    EXPECT_NEAR(pOben->m_dTiefe, 0.03, 1e-12);
    const CMaschinenBohrung* pUnten = Bohre(CPunkt(1.0, 0.05, 0.17), CPunkt(1.0, 0.05, 0.25), 0.012);
    ASSERT_TRUE(pUnten);
    EXPECT_EQ(pUnten->m_nSeite, 3);
    EXPECT_NEAR(pUnten->m_dTiefe, 0.20, 1e-12) << "limited to the height";

    // Across from y = −0.01 to the width + 0.01: side 2, as deep as the member is wide.
    const CMaschinenBohrung* pQuer = Bohre(CPunkt(2.0, -0.01, 0.1), CPunkt(2.0, 0.11, 0.1), 0.012);
    ASSERT_TRUE(pQuer);
    EXPECT_EQ(pQuer->m_nSeite, 2);
    EXPECT_NEAR(pQuer->m_dTiefe, 0.10, 1e-12);
    EXPECT_FALSE(Bohre(CPunkt(2.0, -0.01, 0.3), CPunkt(2.0, 0.11, 0.3), 0.012)) << "above the member";

    // Along the axis from near either end.
    const CMaschinenBohrung* pAnfang = Bohre(CPunkt(0.0, 0.05, 0.1), CPunkt(0.3, 0.05, 0.1), 0.012);
    ASSERT_TRUE(pAnfang);
    EXPECT_EQ(pAnfang->m_nCode, CMaschinenBohrung::kCodeLaengs);
    EXPECT_EQ(pAnfang->m_nSeite, 5);
    EXPECT_NEAR(pAnfang->m_dTiefe, 0.3, 1e-12);
    const CMaschinenBohrung* pEnde = Bohre(CPunkt(4.9, 0.05, 0.1), CPunkt(4.6, 0.05, 0.1), 0.012);
    ASSERT_TRUE(pEnde);
    EXPECT_EQ(pEnde->m_nSeite, 6);
    EXPECT_EQ(pEnde->m_dDurchmesser, 0.012);
}

TEST_F(MaschinenSaetze, AQuarterTurnMovesPositionsAndSidesAndSwapsTheSection)
{
    auto& satz = static_cast<CMaschinenKerve&>(*m_Liste.emplace_back(new CMaschinenKerve(5)));
    satz.m_Position = CPunkt(2.0, 0.03, 0.05);
    satz.m_nFlaeche = 2;
    satz.m_nSeite = 5;
    // Three quarter turns take y from z, 0.05, and z from the width less y, 0.10 - 0.03 = 0.07.
    // The face moves on by one per turn, 2 to 3 to 4 to 1, and the two further turns below bring
    // it to 3; side 5 is an end and stays.
    EXPECT_EQ(m_Uebergabe.HolzWenden(3, FALSE), 77) << "an odd turn answers HolzWerteSpeichern";
    EXPECT_NEAR(satz.m_Position.x, 2.0, 1e-12);
    EXPECT_NEAR(satz.m_Position.y, 0.05, 1e-12);
    EXPECT_NEAR(satz.m_Position.z, 0.07, 1e-12);
    EXPECT_EQ(satz.m_nFlaeche, 1);
    EXPECT_EQ(satz.m_nSeite, 5);
    EXPECT_DOUBLE_EQ(m_Uebergabe.GetBreite(), 0.20);
    EXPECT_DOUBLE_EQ(m_Uebergabe.GetHoehe(), 0.10);
    EXPECT_EQ(m_Uebergabe.HolzWenden(2, FALSE), 2);
    EXPECT_EQ(satz.m_nFlaeche, 3);
}

TEST_F(MaschinenSaetze, AnEndFlipMeasuresFromTheOtherEnd)
{
    // The list owns the record and the reference points at the record itself, so adding more
    // records below does not invalidate it.
    auto& bohrung = static_cast<CMaschinenBohrung&>(*m_Liste.emplace_back(new CMaschinenBohrung));
    bohrung.m_nCode = CMaschinenBohrung::kCodeLaengs;
    bohrung.m_nSeite = 5;
    bohrung.m_Position = CPunkt(0.2, 0.05, 0.1);
    auto& hobel =
        static_cast<CHobelBearbeitung&>(*m_Liste.emplace_back(new CHobelBearbeitung(0.0, 1.5, "1240")));
    auto& oben = static_cast<CMaschinenBohrung&>(*m_Liste.emplace_back(new CMaschinenBohrung));
    oben.m_nCode = CMaschinenBohrung::kCodeSeite;
    oben.m_nSeite = 1;
    oben.m_Position = CPunkt(0.3, 0.05, 0.2);
    EXPECT_EQ(m_Uebergabe.HolzWenden(0, TRUE), 0);
    EXPECT_NEAR(bohrung.m_Position.x, 4.8, 1e-12);
    EXPECT_EQ(bohrung.m_nSeite, 6);
    EXPECT_STREQ(hobel.GetSeiten(), "3240");
    // The stretch from 0 to 1.5 becomes 5 - 1.5 = 3.5 to 5 - 0 = 5: start and end change roles, so
    // the start stays the smaller one. Of the sides 1240 the flip turns 1 into 3 and keeps 2 and
    // 4.
    EXPECT_NEAR(hobel.GetAnfang(), 3.5, 1e-12);
    EXPECT_NEAR(hobel.GetEnde(), 5.0, 1e-12);
    EXPECT_NEAR(oben.m_Position.x, 4.7, 1e-12);
    EXPECT_EQ(oben.m_nSeite, 3);
    EXPECT_NEAR(oben.m_Position.z, 0.0, 1e-12) << "mirrored in the height";
}

TEST_F(MaschinenSaetze, TheCutAnglesAreBroughtIntoOneTurnAndTurnWithTheMember)
{
    CMaschinenBearbeitung& schnitt = *m_Liste.emplace_back(new CMaschinenBearbeitung(1));
    schnitt.m_dWinkel1 = -kPi / 2.0;
    schnitt.m_dWinkel2 = kPi / 2.0;
    // No turn at all still normalises the angles: -90 degrees becomes 270, and 90 is left alone.
    m_Uebergabe.HolzWenden(0, FALSE);
    EXPECT_NEAR(schnitt.m_dWinkel1, 3.0 * kPi / 2.0, 1e-12);
    EXPECT_NEAR(schnitt.m_dWinkel2, kPi / 2.0, 1e-12);
    // Four quarter turns bring the cut back.
    schnitt.m_dWinkel1 = 0.3;
    schnitt.m_dWinkel2 = 1.1;
    for (int i = 0; i < 4; ++i)
        m_Uebergabe.HolzWenden(1, FALSE);
    EXPECT_NEAR(schnitt.m_dWinkel1, 0.3, 1e-9);
    EXPECT_NEAR(schnitt.m_dWinkel2, 1.1, 1e-9);
}

TEST_F(MaschinenSaetze, ARecordWithoutATurningRuleIsLeftOutOfATurnedMember)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CTestOrdner ordner("wenden");
    m_Uebergabe.m_strDatenPfad = ordner.Pfad();
    m_Liste.emplace_back(new CMaschinenBearbeitung(50));
    m_Liste.emplace_back(new CMaschinenBearbeitung(17));
    auto* pNut = static_cast<CMaschinenLaengsNut*>(m_Liste.emplace_back(new CMaschinenLaengsNut).get());
    SetzeGesetzt(pNut->m_Abstand, 1.0);
    // Not turned: nothing moves and nothing is left out.
    m_Uebergabe.HolzWenden(0, FALSE);
    EXPECT_EQ(m_Liste.size(), 3u);
    EXPECT_EQ(m_Uebergabe.GetFehlerAnzahl(), 0);
    m_Uebergabe.HolzWenden(1, TRUE);
    ASSERT_EQ(m_Liste.size(), 1u);
    EXPECT_EQ(m_Liste.front().get(), pNut) << "the groove turns itself";
    EXPECT_EQ(pNut->m_nBezugsEnde, 6);
    EXPECT_DOUBLE_EQ(pNut->m_Abstand, 4.0);
    EXPECT_EQ(m_Uebergabe.GetFehlerAnzahl(), 2);
    EXPECT_EQ(m_Uebergabe.m_bFehlerZeigen, 1);
    // The report file has to be closed before it is read, so that its text is on disk.
    m_Uebergabe.SchliesseFehlerDatei();
    const std::string text = ordner.Lies("Fehler.TXT");
    EXPECT_NE(text.find("Machining was not turned\r\nMachining was not turned\r\n"), std::string::npos)
        << text;
}

TEST_F(MaschinenSaetze, ARecordTheMachineCannotMakeStaysAsItIs)
{
    m_Uebergabe.m_nUnmoeglich = 33;
    auto& bohrung = static_cast<CMaschinenBohrung&>(*m_Liste.emplace_back(new CMaschinenBohrung));
    bohrung.m_nCode = 33;
    bohrung.m_nSeite = 5;
    bohrung.m_Position = CPunkt(0.2, 0.05, 0.1);
    // Code 33 is set as the impossible one, which exempts the record: an ordinary lengthwise
    // drilling would leave this flip with side 6 and x = 4.8.
    m_Uebergabe.HolzWenden(2, TRUE);
    EXPECT_EQ(bohrung.m_nSeite, 5);
    EXPECT_NEAR(bohrung.m_Position.x, 0.2, 1e-12);
}
