// The drilled connection: the grid of holes over the crossing of two members and each member's part
// of it, members that no longer cross (parallel, far apart, one crossing of two left), the notice
// when a connection the user placed goes, the one-member form's rectangle, and its stored forms.
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/BohrTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/NotierteMeldungen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"
#include "values/target/DialogUmgebung.h"

#include <gtest/gtest.h>

#include <vector>

namespace bohrungs_verbindung_test
{
using bohr_test::Loecher;
using bohr_test::SLoch;

// The fixture gives each test its own array of members and its own calculation setting. Tests
// build the timbers with Unten, Oben or Holz, join them with a connection, apply it per member
// with ModifyKoerper and then read the holes back from the member.
class BohrungsVerbindung : public ProjektSpeicherTest
{
protected:
    // a and b are opposite corners of the member's box, x is the direction it runs in. The default
    // suits members long in x; a member long in y has to pass (0, 1, 0), because whether two
    // members count as parallel or crossing depends on it.
    CRefPointer<CHolz> Holz(const CPunkt& a, const CPunkt& b, const CPunkt& x = CPunkt(1, 0, 0))
    {
        return bohr_test::KistenHolz(m_hoelzer, a, b, x);
    }
    // A member along x, 0.12 wide and 0.24 high, and one along y of the same section on top of it,
    // crossing it at x = 1.0 with its bottom dZ above the first one's top.
    CRefPointer<CHolz> Unten() { return Holz(CPunkt(0, 0, 0), CPunkt(2, 0.12, 0.24)); }
    // The box is 0.12 wide about x = 1.0 and overlaps the lower member's y range of 0 to 0.12, so
    // seen from above the crossing runs from (0.94, 0) to (1.06, 0.12) with its centre at (1.0,
    // 0.06). The hole positions expected below rest on these numbers.
    CRefPointer<CHolz> Oben(double dZ = 0.0)
    {
        return Holz(CPunkt(0.94, -1, 0.24 + dZ), CPunkt(1.06, 1, 0.48 + dZ), CPunkt(0, 1, 0));
    }
    // A connection of another machining between the two, of the given grid.
    static CRefPointer<CBohrungsVerbindung> Verbindung(CHolz& erstes, CHolz& zweites, int nReihen = 1,
                                                       int nSpalten = 1, int nArt = 1)
    {
        CRefPointer<CBohrungsVerbindung> pVerbindung(new CBohrungsVerbindung(erstes, zweites, nArt, true));
        SetzeGesetzt(pVerbindung->m_Reihen, nReihen);
        SetzeGesetzt(pVerbindung->m_Spalten, nSpalten);
        SetzeGesetzt(pVerbindung->m_Durchmesser, 0.014);
        return pVerbindung;
    }
    // Looks for a connection of any kind among the member's machinings, not for a particular one,
    // and cannot tell one from several. Tests that need the number count for themselves.
    static bool HatVerbindung(const CHolz& holz)
    {
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (pBearbeitung->IsKindOf(RUNTIME_CLASS(CBohrungsVerbindung)))
                return true;
        return false;
    }

    CRefObjectArray<CHolz> m_hoelzer{1};
    // Declared after the array and therefore destroyed before it, so the setting ends while the
    // array of members still exists.
    const CBerechnungEingeschaltet m_berechnung;
};

TEST_F(BohrungsVerbindung, TheGridSpreadsOverTheCrossingAndEachMemberGetsItsPart)
{
    const CRefPointer<CHolz> pUnten = Unten();
    const CRefPointer<CHolz> pOben = Oben();
    // One row and two columns: the columns lie along the crossing member, so the holes differ in y
    // only. The crossing is 0.12 wide there, and three equal gaps of 0.04 put them at 0.04 and
    // 0.08; the centres of two cells would be 0.03 and 0.09.
    const CRefPointer<CBohrungsVerbindung> pVerbindung = Verbindung(*pUnten, *pOben, 1, 2);
    // One call drills one member only, so a connection of two members needs a call for each before
    // both hole lists are complete.
    ASSERT_TRUE(pVerbindung->ModifyKoerper(pUnten));
    ASSERT_TRUE(pVerbindung->ModifyKoerper(pOben));
    const std::vector<SLoch> unten = Loecher(*pUnten);
    const std::vector<SLoch> oben = Loecher(*pOben);
    // These have to be assertions that end the test, since the loop below indexes both lists
    // without looking at their length.
    ASSERT_EQ(unten.size(), 2u);
    ASSERT_EQ(oben.size(), 2u);
    EXPECT_EQ(pVerbindung->m_Bohrkoerper.GetSize(), 2);
    EXPECT_EQ(pVerbindung->m_Gegenkoerper.GetSize(), 2);
    // Along the second member at −0.02 and +0.02 from the crossing's centre (1.0, 0.06), square to
    // both members, each through its own member.
    const double ys[] = {0.04, 0.08};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        // Both parts run upwards, 0 to 0.24 and 0.24 to 0.48, so they meet at the face the two
        // members share and form one continuous hole.
        EXPECT_TRUE(unten[i].start == CPunkt(1.0, ys[i], 0.0));
        EXPECT_TRUE(unten[i].ende == CPunkt(1.0, ys[i], 0.24));
        EXPECT_TRUE(oben[i].start == CPunkt(1.0, ys[i], 0.24));
        EXPECT_TRUE(oben[i].ende == CPunkt(1.0, ys[i], 0.48));
    }
    // A second application replaces each member's part.
    ASSERT_TRUE(pVerbindung->ModifyKoerper(pOben));
    EXPECT_EQ(Loecher(*pOben).size(), 2u);
    // Still 2 and not 4: the parts of the earlier application are dropped before the new ones are
    // entered. Without that, each recalculation would add another set of holes.
    EXPECT_EQ(pVerbindung->m_Gegenkoerper.GetSize(), 2);
}

TEST_F(BohrungsVerbindung, ParallelMembersDissolveTheConnectionAtItsFirstApplication)
{
    const CRefPointer<CHolz> pUnten = Unten();
    // This member shares the face y = 0.12 with the first one, so the two touch along their whole
    // length. It is the equal direction, not a distance, that leaves nothing to drill.
    const CRefPointer<CHolz> pDaneben = Holz(CPunkt(0, 0.12, 0), CPunkt(2, 0.24, 0.24));
    const CRefPointer<CBohrungsVerbindung> pVerbindung = Verbindung(*pUnten, *pDaneben);
    // The constructor alone enters the connection in the member, before any application. Without
    // this check the two below could pass on a connection that was never there.
    ASSERT_TRUE(HatVerbindung(*pUnten));
    // Applying it to one member is enough to take it out of both, and the false result tells the
    // caller that the connection is gone. The local reference keeps the object itself alive
    // meanwhile.
    EXPECT_FALSE(pVerbindung->ModifyKoerper(pUnten));
    EXPECT_FALSE(HatVerbindung(*pUnten));
    EXPECT_FALSE(HatVerbindung(*pDaneben));
}

TEST_F(BohrungsVerbindung, APartnerHalfAMetreAwayLeavesTheConnectionANearerOneStays)
{
    // The gap is measured from the top of the lower member at 0.24 to the bottom of the upper one,
    // which lies at 0.84 for 0.6 and at 0.64 for 0.4. The two cases enclose the limit without
    // testing the limit itself.
    const struct
    {
        double dAbstand;
        bool bBleibt;
    } faelle[] = {{0.6, false}, {0.4, true}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dAbstand);
        // A fresh pair for each case, because the pass before has left its connection in the first
        // member and may have taken the partner out of it.
        const CRefPointer<CHolz> pUnten = Unten();
        const CRefPointer<CHolz> pOben = Oben(fall.dAbstand);
        const CRefPointer<CBohrungsVerbindung> pVerbindung = Verbindung(*pUnten, *pOben);
        // True in both cases: a partner lost to distance only shortens the list of members,
        // whereas parallel members make the call return false and end the connection.
        EXPECT_TRUE(pVerbindung->ModifyKoerper(pUnten));
        EXPECT_EQ(pVerbindung->EnthaeltHolz(pOben) != FALSE, fall.bBleibt);
        EXPECT_TRUE(HatVerbindung(*pUnten)) << "the first member keeps its connection";
    }
}

TEST_F(BohrungsVerbindung, OnlyAConnectionOfWhichNoCrossingCanBeDrilledGoesAndTheUserHearsOfHisOwn)
{
    CNotierteMeldungen meldungen;
    // Installed after the recorder is made, so it is taken down before the recorder it points to
    // is destroyed. The messages then land in a list and no dialog waits for an answer.
    const CScopedInstall<CDialogUmgebung> install(&meldungen);
    // The expected texts are compared word for word in English, so they hold only while this
    // language library is loaded.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    // A crossing member, then a parallel one: the crossing is still drilled.
    const CRefPointer<CHolz> pUnten = Unten();
    const CRefPointer<CHolz> pOben = Oben();
    const CRefPointer<CHolz> pDaneben = Holz(CPunkt(0, 0.12, 0), CPunkt(2, 0.24, 0.24));
    const std::vector<CBearbeitetesHolz*> weitere = {pOben, pDaneben};
    // The third argument is 0 here, which marks a connection the user placed himself; the
    // Verbindung helper passes 1 by default for one that belongs to another machining.
    const CRefPointer<CBohrungsVerbindung> pVerbindung(new CBohrungsVerbindung(*pUnten, weitere, 0, true));
    SetzeGesetzt(pVerbindung->m_Durchmesser, 0.014);
    EXPECT_TRUE(pVerbindung->ModifyKoerper(pUnten));
    EXPECT_TRUE(HatVerbindung(*pUnten));
    // One hole stands for the one crossing that can be drilled, with the grid left at its default
    // of a single row and column. The parallel partner adds none and causes no message either.
    EXPECT_EQ(Loecher(*pUnten).size(), 1u);
    EXPECT_TRUE(meldungen.m_Meldungen.empty());

    // The user's connection of parallel members goes, and says so.
    const CRefPointer<CHolz> pAllein = Unten();
    const CRefPointer<CHolz> pParallel = Holz(CPunkt(0, 0.12, 0), CPunkt(2, 0.24, 0.24));
    const std::vector<CBearbeitetesHolz*> parallele = {pParallel};
    const CRefPointer<CBohrungsVerbindung> pVergeblich(new CBohrungsVerbindung(*pAllein, parallele, 0, true));
    EXPECT_FALSE(pVergeblich->ModifyKoerper(pAllein));
    EXPECT_FALSE(HatVerbindung(*pAllein));
    ASSERT_EQ(meldungen.m_Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.m_Meldungen[0], "The drill connection was removed: its timbers no longer cross.");
}

TEST_F(BohrungsVerbindung, OkRefusesAGridWithoutARowOrAColumnAndADiameterNotAboveZero)
{
    CNotierteMeldungen meldungen;
    const CScopedInstall<CDialogUmgebung> install(&meldungen);
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> pUnten = Unten();
    const CRefPointer<CHolz> pOben = Oben();
    const struct
    {
        int nReihen;
        int nSpalten;
        double dDurchmesser;
        const char* pszMeldung;
    } faelle[] = {
        {0, 1, 0.014, "Rows along the first timber: the value must be at least 1."},
        {1, -2, 0.014, "Columns along the crossing timber: the value must be at least 1."},
        {1, 1, -0.003, "Diameter: the value must be above zero."},
        {1, 2, 0.014, nullptr},
    };
    for (const auto& fall : faelle)
    {
        // The recorder collects over all cases, while the comparison below expects the list to
        // hold this case's message alone.
        meldungen.m_Meldungen.clear();
        const CRefPointer<CBohrungsVerbindung> pVerbindung = Verbindung(*pUnten, *pOben, 1, 1, 0);
        // The values are written straight into the fields after the helper has filled them with
        // valid ones, so EndData is the first to judge them.
        pVerbindung->m_Reihen.m_Value = fall.nReihen;
        pVerbindung->m_Spalten.m_Value = fall.nSpalten;
        pVerbindung->m_Durchmesser.m_Value = fall.dDurchmesser;
        pVerbindung->m_Durchmesser.m_Status = CBasisWert::kEntered;
        if (!fall.pszMeldung)
        {
            EXPECT_EQ(pVerbindung->EndData(0, nullptr), 0);
            EXPECT_TRUE(meldungen.m_Meldungen.empty());
            continue;
        }
        // EndData returns 0 when it accepts the input and anything else when it refuses.
        EXPECT_NE(pVerbindung->EndData(0, nullptr), 0) << fall.pszMeldung;
        EXPECT_EQ(meldungen.m_Meldungen, std::vector<CString>{fall.pszMeldung});
    }
}

TEST_F(BohrungsVerbindung, ANewConnectionOfTheSameMembersReplacesTheOlderOne)
{
    const CRefPointer<CHolz> pUnten = Unten();
    const CRefPointer<CHolz> pOben = Oben();
    const std::vector<CBearbeitetesHolz*> weitere = {pOben};
    const CRefPointer<CBohrungsVerbindung> pAlt(new CBohrungsVerbindung(*pUnten, weitere, 1, true));
    const CRefPointer<CBohrungsVerbindung> pNeu(new CBohrungsVerbindung(*pUnten, weitere, 1, true));
    EXPECT_FALSE(pAlt->EnthaeltHolz(pUnten)) << "the older one left the members";
    // Counted here, because the older connection staying beside the new one would also satisfy
    // HatVerbindung.
    int nVerbindungen = 0;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pUnten->GetBearbeitungen().GetFolge())
        nVerbindungen += pBearbeitung->IsKindOf(RUNTIME_CLASS(CBohrungsVerbindung)) ? 1 : 0;
    EXPECT_EQ(nVerbindungen, 1);
    const Double durchmesser(0.02);
    // Compared as plain addresses: the call must hand back the very object already in the members.
    // It also updates that object, which then carries the diameter 0.02 and the flag passed in.
    EXPECT_EQ(CBohrungsVerbindung::SucheOderErzeugeVerbindung(*pUnten, weitere, 1, durchmesser, 1, 0),
              pNeu.operator CBohrungsVerbindung*())
        << "found, not made";
    EXPECT_DOUBLE_EQ(pNeu->m_Durchmesser.m_Value, 0.02);
    EXPECT_EQ(pNeu->m_OhneWeitereHoelzer.m_Value, 1);
}

TEST_F(BohrungsVerbindung, TheOneMemberFormDrillsTheCentresOfItsRectanglesCells)
{
    const CRefPointer<CHolz> pHolz = Holz(CPunkt(0, 0, 0), CPunkt(2, 0.24, 0.12));
    const CRefPointer<CBohrungsVerbindung> pVerbindung(new CBohrungsVerbindung(*pHolz, 2, true));
    pVerbindung->m_pReferenzpunkt = new CObjPunkt(CPunkt(0, 0, 0.12));
    // The rectangle is 0.6 long and 0.2 wide, measured from the reference point on the top face.
    // Three columns give cells of 0.2 with centres at x = 0.1, 0.3 and 0.5; two rows give cells of
    // 0.1 with centres at y = 0.05 and 0.15.
    SetzeGesetzt(pVerbindung->m_Anfang, 0.6);
    SetzeGesetzt(pVerbindung->m_Seitenabstand, 0.2);
    SetzeGesetzt(pVerbindung->m_Reihen, 2);
    SetzeGesetzt(pVerbindung->m_Spalten, 3);
    SetzeGesetzt(pVerbindung->m_Durchmesser, 0.014);
    // A counterbore of 0.03 and 0.01 deep is asked for on purpose: the count of 6 below shows that
    // this form drills 2 times 3 plain holes and ignores it.
    pVerbindung->m_SenkDurchmesserOben.m_Value = 0.03;
    pVerbindung->m_SenkDurchmesserOben.m_Status = CBasisWert::kEntered;
    SetzeGesetzt(pVerbindung->m_SenkTiefeOben, 0.01);
    ASSERT_TRUE(pVerbindung->ModifyKoerper(pHolz));
    const std::vector<SLoch> loecher = Loecher(*pHolz);
    ASSERT_EQ(loecher.size(), 6u) << "no counterbores";
    std::size_t i = 0;
    // The holes come row by row, x running fastest, and go down from the reference point's face at
    // 0.12 to 0.
    for (double y : {0.05, 0.15})
        for (double x : {0.1, 0.3, 0.5})
        {
            SCOPED_TRACE(i);
            EXPECT_TRUE(loecher[i].start == CPunkt(x, y, 0.12));
            EXPECT_TRUE(loecher[i].ende == CPunkt(x, y, 0.0));
            ++i;
        }
}

TEST_F(BohrungsVerbindung, StoredConnectionsReadBackOlderOnesWithTheirDefaultsAndEveryTruncationIsRefused)
{
    const CRefPointer<CHolz> pUnten = Unten();
    const CRefPointer<CHolz> pOben = Oben();
    const CRefPointer<CBohrungsVerbindung> pVerbindung = Verbindung(*pUnten, *pOben, 2, 3);
    // Set to 1 before storing, so that the 0 read back proves the flag was left out and not merely
    // unset from the start.
    SetzeGesetzt(pVerbindung->m_OhneErstesHolz, 1);
    const archiv_test::Bytes bytes = archiv_test::Store(pVerbindung);
    const CRefPointer<CBohrungsVerbindung> pGelesen = archiv_test::Load<CBohrungsVerbindung>(bytes);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Reihen.m_Value, 2);
    EXPECT_EQ(pGelesen->m_Spalten.m_Value, 3);
    EXPECT_EQ(pGelesen->m_OhneErstesHolz.m_Value, 0) << "the flags are not written";
    archiv_fassung::JederAbschnittScheitert<CBohrungsVerbindung>(bytes);

    using archiv_fassung::AlteFassung;
    // Builds the bytes of a connection stored under the given version number; the function passed
    // in writes only what this class adds to its base CBohrung.
    const auto fassung = [](WORD wVersion, const std::function<void(CArchive&)>& schreibe)
    { return AlteFassung<CBohrungsVerbindung, CBohrung>(wVersion, schreibe); };
    CRefObjectArray<CBohrMultiPlane> keine{1};
    // Version 1 holds nothing but the planes, so the grid has to come from the defaults, one row
    // and one column.
    const CRefPointer<CBohrungsVerbindung> pEins =
        archiv_test::Load<CBohrungsVerbindung>(fassung(1, [&](CArchive& ar) { keine.Serialize(ar); }));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->m_Reihen.m_Value, 1);
    EXPECT_EQ(pEins->m_Spalten.m_Value, 1);
    const archiv_test::Bytes vier = fassung(4,
                                            [&](CArchive& ar)
                                            {
                                                // Version 4 puts the two flags and the two counts
                                                // before the planes. Values are read by position, so
                                                // this order is part of the format. Unlike the
                                                // current form it does carry the flags, hence the 1
                                                // expected below.
                                                Int ohneErstes(1), ohneWeitere(0), reihen(2), spalten(2);
                                                SerializeItems(ar, ohneErstes, ohneWeitere, reihen, spalten);
                                                keine.Serialize(ar);
                                            });
    const CRefPointer<CBohrungsVerbindung> pVier = archiv_test::Load<CBohrungsVerbindung>(vier);
    ASSERT_NE(pVier, nullptr);
    EXPECT_EQ(pVier->m_OhneErstesHolz.m_Value, 1);
    EXPECT_EQ(pVier->m_Reihen.m_Value, 2);
    archiv_fassung::JederAbschnittScheitert<CBohrungsVerbindung>(vier);
    // The cause must be badSchema: the number itself is refused, and the reader does not stumble
    // over the content first.
    EXPECT_EQ(
        archiv_fassung::Ursache<CBohrungsVerbindung>(fassung(5, [&](CArchive& ar) { keine.Serialize(ar); })),
        CArchiveException::badSchema);
}
} // namespace bohrungs_verbindung_test
