/*
 * Checks how a transfer turns sloped faces along a member into bevel records. Each test builds a
 * body, makes it current through the fixture, runs a recognition step and reads the record list,
 * whose reference is taken before the step and filled by it. Most bodies are cross-sections swept
 * along the member; the two eaves-boarding notches are put together face by face. Expected angles
 * and positions come from the measures of the profile. Some tests run the search over the whole
 * body, others hand a single face or a group of cuts to one method.
 */
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/AnalyseTestHilfen.h"
#include "core/RefPointer.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace analyse_test;

namespace
{
// Holds one transfer with its data folder and surroundings. A test may set several bodies one
// after another; the counts it checks then rely on each Setze starting with an empty record list.
class Abgratung : public ::testing::Test
{
protected:
    // The member's box in metres: x runs along L, y across W and z up H. Side 1 is the top, 2 lies
    // at y = 0, 3 is the bottom and 4 lies at y = W.
    static constexpr double L = 3.0;
    static constexpr double W = 0.12;
    static constexpr double H = 0.24;

    Abgratung() : m_Ordner("abgratung"), m_Installiert(&m_Umgebung)
    {
        // Puts the error report into the test's own folder, where the last test reads it back.
        m_Uebergabe.m_strDatenPfad = m_Ordner.Pfad();
    }

    CMaschinenSaetze& Setze(const CRefPointer<CHolzMultiPlane>& koerper)
    {
        // The fixture keeps its own reference, because the pointer passed in is often a temporary
        // and the transfer goes on working with the body after this call.
        m_pKoerper = koerper;
        return m_Uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
    }
    CMaschinenSaetze& SetzeQuerschnitt(const std::vector<CPunkt2D>& profil, int nArt = 8)
    {
        // nArt goes to the faces that lie in no plane of the box; the others take the kind of
        // their side.
        return Setze(Querschnitt(profil, L, W, H, nArt));
    }
    // The faces of the body whose kind is the one given, in body order.
    std::vector<CHolzFlaeche*> FlaechenDerArt(int nArt) const
    {
        std::vector<CHolzFlaeche*> flaechen;
        // Faces are counted from 1, so the last index is the count itself.
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            if (m_pKoerper->GetFlaeche(i)->GetFlaechenArt() == nArt)
                flaechen.push_back(m_pKoerper->GetFlaeche(i));
        return flaechen;
    }
    static const CMaschinenAbgratung& Abgrat(const CMaschinenSaetze& saetze, std::size_t i)
    {
        // Both steps throw on a mistake: at() when there is no such record, the cast to a
        // reference when the record is of another type. The test then fails instead of reading
        // wrong fields.
        return dynamic_cast<const CMaschinenAbgratung&>(*saetze.at(i));
    }

    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    // Takes the address of m_Umgebung, so it must be declared after it: it is then built later and
    // taken down earlier.
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
    CAnalyseUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pHolz{new CHolz};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
};

// The profile started at another corner: the same body with its faces in another order.
std::vector<CPunkt2D> Gedreht(std::vector<CPunkt2D> profil, int n)
{
    // With n = 2, five corners 0 1 2 3 4 become 2 3 4 0 1. The outline and its direction stay the
    // same; n may not exceed the number of corners.
    std::rotate(profil.begin(), profil.begin() + n, profil.end());
    return profil;
}
} // namespace

TEST_F(Abgratung, TwoObliqueFacesAlongAHipAreOneRecordOrderedAcross)
{
    // The ridge at y = a, the two slopes falling r₁ to side 2 and r₂ to side 4. Oracle: each
    // slope's angle from the profile's own rise and run.
    struct Fall
    {
        double a;
        double r1;
        double r2;
    };
    // A symmetric hip and two lopsided ones. The second has slopes of atan(0.05 / 0.04) = 51.3°
    // and atan(0.02 / 0.08) = 14.0°, so a record with its two angles exchanged cannot pass.
    const Fall faelle[] = {{W / 2, 0.03, 0.03}, {0.04, 0.05, 0.02}, {0.09, 0.01, 0.06}};
    for (const Fall& fall : faelle)
        for (const int nDrehung : {0, 2, 4})
        {
            // Prisma adds the faces in profile order, so for all three turns the r2 slope comes
            // before the r1 slope in the body. The record still has to begin with r1, which shows
            // that the order is taken from the position across the member.
            const std::vector<CPunkt2D> profil = {
                {0, 0}, {W, 0}, {W, H - fall.r2}, {fall.a, H}, {0, H - fall.r1}};
            const CMaschinenSaetze& saetze = SetzeQuerschnitt(Gedreht(profil, nDrehung));
            m_Uebergabe.ErkenneAbgratungen();
            ASSERT_EQ(saetze.size(), 1u) << fall.a << " turned " << nDrehung;
            const CMaschinenAbgratung& satz = Abgrat(saetze, 0);
            EXPECT_EQ(satz.m_nCode, 4);
            EXPECT_EQ(satz.m_nSeite, 1);
            EXPECT_NEAR(satz.m_dWinkel1, 0.0, 1e-12);
            EXPECT_NEAR(satz.m_dWinkel2, std::atan(fall.r1 / fall.a), 1e-9) << "the side-2 slope first";
            EXPECT_NEAR(satz.m_dAbgratWinkel, std::atan(fall.r2 / (W - fall.a)), 1e-9);
            EXPECT_NEAR(satz.m_Position.x, 0.0, 1e-12);
            EXPECT_NEAR(satz.m_Position.y, fall.a, 1e-9);
            EXPECT_NEAR(satz.m_Position.z, H, 1e-9);
            // The bevel runs the whole length, so it starts at x = 0 and carries no end code.
            EXPECT_EQ(satz.m_nEndCode, 0);
        }
}

TEST_F(Abgratung, AChamferWithoutPartnerIsAOneFaceRecordBesideThePair)
{
    // The hip pair and a chamfer c on the bottom edge of side 2.
    const double c = 0.02;
    const CMaschinenSaetze& saetze =
        SetzeQuerschnitt({{c, 0}, {W, 0}, {W, H - 0.03}, {W / 2, H}, {0, H - 0.03}, {0, c}});
    m_Uebergabe.ErkenneAbgratungen();
    ASSERT_EQ(saetze.size(), 2u);
    // Looks the record up by its side, since the test does not fix which of the two comes first.
    const auto einzeln =
        std::find_if(saetze.begin(), saetze.end(), [](const auto& p) { return p->m_nSeite == 3; });
    ASSERT_NE(einzeln, saetze.end());
    const auto& satz = dynamic_cast<const CMaschinenAbgratung&>(**einzeln);
    EXPECT_EQ(satz.m_nCode, 4);
    EXPECT_NEAR(satz.m_dWinkel2, 0.0, 1e-12);
    // The chamfer's normal points down and outwards at -45°; a quarter turn on gives +45°.
    EXPECT_NEAR(satz.m_dAbgratWinkel, kPi / 4, 1e-9) << "a quarter turn on from the normal's elevation";
    // The chamfer runs from (0, c) to (c, 0) in the cross-section, so its lowest corner is the one
    // on the bottom face.
    EXPECT_NEAR(satz.m_Position.y, c, 1e-9) << "from its lowest corner";
    EXPECT_NEAR(satz.m_Position.z, 0.0, 1e-9);
}

TEST_F(Abgratung, AFullHeightChamferIsMachinedFromTheSideItFaces)
{
    // The chamfer takes c off the top of side 4 (or side 2) and runs down to its bottom edge.
    const double c = 0.03;
    struct Fall
    {
        const char* was;
        std::vector<CPunkt2D> profil;
        int nSeite;
        double y;
        double z;
        double w1;
        double w2;
    };
    // The lean from the vertical: atan(0.03 / 0.24) = 7.1°.
    const double e = std::atan(c / H);
    // The two cases mirror each other. The lean moves from one angle field to the other with the
    // side: w1 is compared with m_dWinkel2 and w2 with m_dAbgratWinkel.
    const Fall faelle[] = {
        {"facing +y", {{0, 0}, {W, 0}, {W - c, H}, {0, H}}, 4, W, 0.0, e, 0.0},
        {"facing -y", {{0, 0}, {W, 0}, {W, H}, {c, H}}, 2, 0.0, 0.0, 0.0, e},
    };
    for (const Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = SetzeQuerschnitt(fall.profil);
        m_Uebergabe.ErkenneAbgratungen();
        ASSERT_EQ(saetze.size(), 1u) << fall.was;
        const CMaschinenAbgratung& satz = Abgrat(saetze, 0);
        EXPECT_EQ(satz.m_nCode, 4) << fall.was;
        EXPECT_EQ(satz.m_nSeite, fall.nSeite) << fall.was;
        EXPECT_NEAR(satz.m_Position.y, fall.y, 1e-9) << fall.was;
        EXPECT_NEAR(satz.m_Position.z, fall.z, 1e-9) << fall.was;
        EXPECT_NEAR(satz.m_dWinkel2, fall.w1, 1e-9) << fall.was;
        EXPECT_NEAR(satz.m_dAbgratWinkel, fall.w2, 1e-9) << fall.was;
    }
}

TEST_F(Abgratung, TheSwappedFormWritesASquareSideAs89DegreesAndPlacementSetsTheEnd)
{
    const double c = 0.03;
    const CMaschinenSaetze& saetze = SetzeQuerschnitt({{0, 0}, {W, 0}, {W - c, H}, {0, H}});
    // The chamfer is the only face outside the box planes, so it alone has kind 8.
    const std::vector<CHolzFlaeche*> schraeg = FlaechenDerArt(8);
    ASSERT_EQ(schraeg.size(), 1u);
    // Calls the writing step directly, so the end code and the x position are the ones passed in
    // here and must come back unchanged in the record.
    m_Uebergabe.AbgratungEineFlaeche(schraeg[0], TRUE, CMaschinenBearbeitung::kEnde, 1.25, TRUE);
    ASSERT_EQ(saetze.size(), 1u);
    const CMaschinenAbgratung& satz = Abgrat(saetze, 0);
    EXPECT_EQ(satz.m_nCode, 3);
    // The same body gives code 4 with the angles 7.1° and 0 when it is recognised in the test
    // above. Here the code is 3, the lean stands in the second angle, and the 0 is replaced by 89°
    // in radians, compared exactly.
    EXPECT_EQ(satz.m_dWinkel2, 1.5533430342749532) << "the 0 of the open side";
    EXPECT_NEAR(satz.m_dAbgratWinkel, std::atan(c / H), 1e-9);
    EXPECT_EQ(satz.m_nEndCode, CMaschinenBearbeitung::kEnde);
    EXPECT_EQ(satz.m_Position.x, 1.25);
    EXPECT_NEAR(satz.m_Position.y, W, 1e-9) << "the lowest corner";
}

TEST_F(Abgratung, FacesAlongTheMemberThatAreNoBevelMakeNone)
{
    struct Fall
    {
        const char* was;
        std::vector<CPunkt2D> profil;
    };
    // The plain member has no face outside its box. The groove has two, but the body lies on both
    // sides of each slope's plane, so neither cuts off an edge of the member.
    const Fall faelle[] = {
        {"a plain member", {{0, 0}, {W, 0}, {W, H}, {0, H}}},
        {"a groove's slopes, not bounding the body",
         {{0, 0}, {W, 0}, {W, H}, {W - 0.03, H}, {W / 2, H - 0.02}, {0.03, H}, {0, H}}},
    };
    for (const Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = SetzeQuerschnitt(fall.profil);
        m_Uebergabe.ErkenneAbgratungen();
        EXPECT_TRUE(saetze.empty()) << fall.was;
    }
}

TEST_F(Abgratung, TwoRecessFacesMeetingInAFreeEdgeAlongTheMemberAreARidgeBevel)
{
    // A V-groove along the top, its slopes at 45°, and a square rebate along the top of side 4.
    const std::vector<CPunkt2D> v = {{0, 0},    {W, 0}, {W, H}, {W - 0.04, H}, {W / 2, H - 0.02},
                                     {0.04, H}, {0, H}};
    // Both faces of the rebate lie inside the box and so get the cut's kind like the groove's
    // slopes, but one is level and the other upright.
    const std::vector<CPunkt2D> falz = {{0, 0},        {W, 0}, {W, H - 0.03}, {W - 0.04, H - 0.03},
                                        {W - 0.04, H}, {0, H}};
    struct Fall
    {
        const char* was;
        std::vector<CPunkt2D> profil;
        bool bSatz;
    };
    for (const Fall& fall : {Fall{"a V-groove", v, true}, Fall{"a square rebate", falz, false}})
    {
        const CMaschinenSaetze& saetze = SetzeQuerschnitt(fall.profil);
        CESchnittListe schnitte;
        // The two faces share a fold and must arrive as one group, because the step below judges a
        // whole group. A groove like this is passed over by ErkenneAbgratungen, as the test before
        // shows.
        m_Uebergabe.SammleSchnitte(schnitte, FALSE);
        ASSERT_EQ(schnitte.GetSize(), 1) << fall.was;
        EXPECT_EQ(m_Uebergabe.ErkenneFirstAbgratung(schnitte.GetAt(0), FALSE, 0, 0.0) != FALSE, fall.bSatz)
            << fall.was;
        // A refusal must leave no record behind either, not just return FALSE.
        ASSERT_EQ(saetze.size(), fall.bSatz ? 1u : 0u) << fall.was;
        if (!fall.bSatz)
            continue;
        const CMaschinenAbgratung& satz = Abgrat(saetze, 0);
        EXPECT_EQ(satz.m_nCode, 3);
        EXPECT_EQ(satz.m_nSeite, 1);
        EXPECT_NEAR(satz.m_dWinkel2, kPi / 4, 1e-9);
        EXPECT_NEAR(satz.m_dAbgratWinkel, kPi / 4, 1e-9);
        EXPECT_NEAR(satz.m_Position.y, W / 2, 1e-9);
        // The record sits on the fold at the bottom of the groove, 0.02 below the top, not on an
        // upper edge.
        EXPECT_NEAR(satz.m_Position.z, H - 0.02, 1e-9);
    }
}

TEST_F(Abgratung, AnEavesBoardingNotchIsPlacedAtTheEndItsClosingFacesGive)
{
    // Over the last a of the member the top's two long edges are sloped away to a ridge; two
    // triangles close the slopes where they begin.
    const double a = 0.4;
    const double r = 0.03;
    const double x0 = L - a;
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, -ez);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, -ex);
    // The corner at W / 2 splits the top's end edge in two, so that each half matches the edge of
    // one closing triangle. Without it the body would not count as closed.
    OrientierteFlaeche(*koerper, {{0, 0, H}, {x0, 0, H}, {x0, W / 2, H}, {x0, W, H}, {0, W, H}}, ez);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {L, 0, 0}, {L, 0, H - r}, {x0, 0, H - r}, {x0, 0, H}, {0, 0, H}},
                       -ey);
    OrientierteFlaeche(*koerper, {{0, W, 0}, {L, W, 0}, {L, W, H - r}, {x0, W, H - r}, {x0, W, H}, {0, W, H}},
                       ey);
    OrientierteFlaeche(*koerper, {{L, 0, 0}, {L, W, 0}, {L, W, H - r}, {L, W / 2, H}, {L, 0, H - r}}, ex);
    // The wanted direction only has to lie on the outer side of the face; it need not be the exact
    // normal, as just the sign of the scalar product is used.
    CHolzFlaeche* pLinks = OrientierteFlaeche(
        *koerper, {{x0, 0, H - r}, {L, 0, H - r}, {L, W / 2, H}, {x0, W / 2, H}}, -ey + ez);
    CHolzFlaeche* pRechts =
        OrientierteFlaeche(*koerper, {{x0, W / 2, H}, {L, W / 2, H}, {L, W, H - r}, {x0, W, H - r}}, ey + ez);
    // Both triangles stand at x0 and look along +x, towards the part where the top has been sloped
    // away.
    CHolzFlaeche* pZu1 = OrientierteFlaeche(*koerper, {{x0, 0, H}, {x0, 0, H - r}, {x0, W / 2, H}}, ex);
    CHolzFlaeche* pZu2 = OrientierteFlaeche(*koerper, {{x0, W, H}, {x0, W / 2, H}, {x0, W, H - r}}, ex);
    SetzeArten(*koerper, L, W, H, 8);
    // Must follow SetzeArten, which gives these four faces kind 8 and would overwrite the kinds
    // set here: 12 for the slopes, 13 for the faces that close them.
    pLinks->SetFlaechenArt(12);
    pRechts->SetFlaechenArt(12);
    pZu1->SetFlaechenArt(13);
    pZu2->SetFlaechenArt(13);
    ASSERT_TRUE(koerper->IsGeschlossen());

    const CMaschinenSaetze& saetze = Setze(koerper);
    // Runs the whole analysis instead of a single step, so the one record also shows that no other
    // step has claimed the same faces.
    m_Uebergabe.AnalysiereHolz();
    ASSERT_EQ(saetze.size(), 1u);
    const CMaschinenAbgratung& satz = Abgrat(saetze, 0);
    EXPECT_EQ(satz.m_nCode, 4);
    EXPECT_EQ(satz.m_nSeite, 1);
    EXPECT_EQ(satz.m_nEndCode, CMaschinenBearbeitung::kEnde) << "the closing faces face the far end";
    EXPECT_NEAR(satz.m_Position.x, x0, 1e-9) << "where the notch begins";
    // Ridge and edges are the same on both sides, so both angles are atan(0.03 / 0.06) = 26.6°.
    EXPECT_NEAR(satz.m_dWinkel2, std::atan(r / (W / 2)), 1e-9);
    EXPECT_NEAR(satz.m_dAbgratWinkel, std::atan(r / (W / 2)), 1e-9);
    // The group counts as handled, so nothing is left over to be reported.
    EXPECT_EQ(m_Uebergabe.GetFehlerAnzahl(), 0);

    // The two sloped faces alone, without a face that closes them, are no eaves-boarding notch.
    CESchnittArr paar(koerper);
    paar.m_Flaechen.Add(pLinks);
    paar.m_Flaechen.Add(pRechts);
    EXPECT_FALSE(m_Uebergabe.ErkenneTraufschalungsKerve(&paar));
    EXPECT_EQ(saetze.size(), 1u);
}

TEST_F(Abgratung, AnEavesBoardingValleyClosedWhereItBeginsIsNoRidgeBevelAndIsReportedUnhandled)
{
    // Over the last a of the member a valley 30° deep is cut along its top, closed where it begins.
    // The valley's fold is not free (the closing face stands at its end): no ridge bevel is made and
    // the group is not claimed as handled. Nor are the closing face's folds free: beyond the
    // valley's line the member stands across each slope's plane, so no piece of it is a bevel
    // either and the group is left for the report.
    const double a = 0.4;
    const double x0 = L - a;
    const double y1 = 0.03;
    const double y2 = W - 0.03;
    // The valley is 0.03 * tan 30° = 0.017 deep at its middle line.
    const double t = (W / 2 - y1) * std::tan(kPi / 6);
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    const CPunkt ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, -ez);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, -ex);
    OrientierteFlaeche(*koerper, {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {0, 0, H}}, -ey);
    OrientierteFlaeche(*koerper, {{0, W, 0}, {L, W, 0}, {L, W, H}, {0, W, H}}, ey);
    // The top goes around the valley in a U shape. The normal is summed over all edges, so the
    // turning of such a face also comes out right where its corners bend inwards.
    OrientierteFlaeche(
        *koerper,
        {{0, 0, H}, {L, 0, H}, {L, y1, H}, {x0, y1, H}, {x0, y2, H}, {L, y2, H}, {L, W, H}, {0, W, H}}, ez);
    OrientierteFlaeche(
        *koerper, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, y2, H}, {L, W / 2, H - t}, {L, y1, H}, {L, 0, H}},
        ex);
    // The slopes look towards each other across the valley, the reverse of the notch above, whose
    // slopes look away from the ridge.
    CHolzFlaeche* pLinks = OrientierteFlaeche(
        *koerper, {{x0, y1, H}, {L, y1, H}, {L, W / 2, H - t}, {x0, W / 2, H - t}}, ey + ez);
    CHolzFlaeche* pRechts = OrientierteFlaeche(
        *koerper, {{x0, W / 2, H - t}, {L, W / 2, H - t}, {L, y2, H}, {x0, y2, H}}, -ey + ez);
    // Here a single triangle closes both slopes, since the valley's fold ends in its lowest
    // corner.
    CHolzFlaeche* pZu = OrientierteFlaeche(*koerper, {{x0, y1, H}, {x0, W / 2, H - t}, {x0, y2, H}}, ex);
    SetzeArten(*koerper, L, W, H, 8);
    pLinks->SetFlaechenArt(12);
    pRechts->SetFlaechenArt(12);
    pZu->SetFlaechenArt(13);
    ASSERT_TRUE(koerper->IsGeschlossen());

    // The report is searched for English words below, so the English library has to be in place
    // before the analysis writes it.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CMaschinenSaetze& saetze = Setze(koerper);
    CESchnittListe schnitte;
    m_Uebergabe.SammleSchnitte(schnitte, FALSE);
    ASSERT_EQ(schnitte.GetSize(), 1);
    // The group is offered to the notch step by itself first, then the whole analysis runs;
    // neither may make a record.
    EXPECT_FALSE(m_Uebergabe.ErkenneTraufschalungsKerve(schnitte.GetAt(0)));
    EXPECT_TRUE(saetze.empty());
    m_Uebergabe.AnalysiereHolz();
    EXPECT_TRUE(saetze.empty());
    // The report has to be closed before it is read back from the folder.
    m_Uebergabe.SchliesseFehlerDatei();
    EXPECT_NE(m_Ordner.Lies("Fehler.TXT").find("Finite cuts not handled"), std::string::npos);
}
