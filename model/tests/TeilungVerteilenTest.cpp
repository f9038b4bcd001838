// The division's least distribution: insertion with the room test, the range and its end, corner
// and edge positions over a carrier-plane set, the lock's clearing, the fill between points, the
// member step, the settings taken over and the update against the carrier body.
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TeilungsTest.h"
#include "values/target/ValueMap.h"

#include "core/ScopedInstall.h"

#include "core/ProgramExceptions.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace teilung_verteilen_test
{
namespace
{
// A corner-stud pattern, as the wall corners make them.
struct FEckStaender : CHolzMuster
{
    // The division tells a corner stud by this ID; a plain CHolzMuster would be saved like any
    // other position.
    UINT GetNameID() const override { return IDS_KIND_CORNER_STUD; }
};

// The division's axis starts at the origin, as the distribution's range is measured from it.
class TeilungVerteilenTest : public TeilungsTest
{
protected:
    // The base has to run first, as it provides m_pTeilung. With the origin at 0, a position's
    // value equals the x coordinate in the polygons below.
    void SetUp() override
    {
        TeilungsTest::SetUp();
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
    }
};

// A division that divides no rafters, as every division derived from the plain one.
struct FAndereTeilung : CTeilung
{
    // The plain CTeilung counts as a rafter division, so this class is needed to reach the rules
    // for the others.
    BOOL IsSparrenTeilung() const override { return FALSE; }
};

// The settings of a profile in a scratch folder, installed while the guard lives.
struct FEinstellungen : SettingsFixture
{
    // The guard below is a member and is initialised before this body runs, so the profile is read
    // into settings that are already installed.
    FEinstellungen() { m_Settings.ReadProfile(); }
    // Holds the address of the base's m_Settings. The base is destroyed after this member, so the
    // installation ends before the settings go.
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Settings};
};

// Two members 0.1 wide need 0.1 between their positions. 1.05 would span 1.00 to 1.10 and run into
// the left one, which ends at 1.05. At 1.2 a width of 0.4 reaches back to 1.0 and fails too,
// though 0.1 would have fitted.
TEST_F(TeilungVerteilenTest, InsertionNeedsRoomBetweenTheNeighbours)
{
    struct Fall
    {
        double v;
        double dBreite; // 0: the pattern's
        bool bEingefuegt;
    };
    const Fall faelle[] = {
        {1.0 + 1e-7, 0.0, false},                    // within the tolerance of a position
        {1.05, 0.0, false},                          // overlaps the left neighbour
        {1.1, 0.0, true},                            // touches it
        {1.9 + 1e-6, 0.0, true},                     // touches the right one within the tolerance
        {1.5, 0.0, true},         {1.2, 0.4, false}, // a wider member overlaps
        {0.5, 0.0, true},                            // at the head
        {3.0, 0.0, true},                            // at the tail
    };
    for (const Fall& fall : faelle)
    {
        // An accepted insertion stays in the list, so the two neighbours are set up anew for each
        // row.
        m_pTeilung->GetPositionen().LoescheAlle();
        Position(1.0, FALSE, m_pMuster);
        Position(2.0, FALSE, m_pMuster);
        // A null width means that the pattern's own counts; the pointer is passed only where the
        // row names a width.
        CTeilungsPosition* pNeu =
            m_pTeilung->FuegePositionEin(fall.v, fall.dBreite > 0.0 ? &fall.dBreite : nullptr);
        EXPECT_EQ(pNeu != nullptr, fall.bEingefuegt) << fall.v;
        EXPECT_EQ(Werte().size(), fall.bEingefuegt ? 3U : 2U) << fall.v;
        if (!pNeu)
            continue;
        // A successful insertion yields a complete position: in the database, tied to its
        // division, but without a point, which FuegeTeilungsPunktEin adds.
        EXPECT_TRUE(pNeu->IsInDataBase());
        EXPECT_EQ(pNeu->GetTeilung(), m_pTeilung);
        EXPECT_EQ(pNeu->GetTeilungsPunkt(), nullptr);
        const std::vector<double> werte = Werte();
        EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end())) << fall.v;
    }
}

// The neighbour has no width of its own, so the division's 0.1 stands in: 0.09 away is too close,
// 0.1 just fits.
TEST_F(TeilungVerteilenTest, NeighbourWithoutPatternCountsWithTheDivisionsWidth)
{
    Position(1.0, FALSE);
    EXPECT_EQ(m_pTeilung->FuegePositionEin(1.09), nullptr);
    EXPECT_NE(m_pTeilung->FuegePositionEin(1.1), nullptr);
    // With the division's pattern gone there is no width to fall back on, and the room test throws
    // even when no neighbour is given.
    m_pTeilung->SetMuster(nullptr);
    EXPECT_TRUE(
        Throws<CNullPointerException>([&] { m_pTeilung->PasstZwischen(nullptr, nullptr, 0.0, 0.1); }));
}

// The search runs backwards from the new place and stops at the first regular position that has a
// point; if it finds none, the division's pattern is used. For 2.5 with the own pattern at 1, it
// passes over the pointless position at 2 and still finds it.
TEST_F(TeilungVerteilenTest, NewPositionTakesThePatternOfTheRegularPositionWithAPointBefore)
{
    const CRefPointer<CHolzMuster> pEigenes = MusterDerBreite(0.1);
    struct Fall
    {
        const char* pszWas;
        double v;
        double dEigenes; // where the position of the own pattern stands, the other at 3 - it
        BOOL bPunkt;
        BOOL bRegulaer;
        bool bEigenes;
    };
    const Fall faelle[] = {
        {"regular with a point", 1.5, 1.0, TRUE, TRUE, true},
        {"not regular", 1.5, 1.0, TRUE, FALSE, false},
        {"without a point", 1.5, 1.0, FALSE, TRUE, false},
        {"before it", 0.5, 1.0, TRUE, TRUE, false},
        {"further on", 2.5, 1.0, TRUE, TRUE, true},
        {"at the tail, the last is not asked", 2.5, 2.0, TRUE, TRUE, false},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        Position(fall.dEigenes, fall.bPunkt, pEigenes)->SetRegulaer(fall.bRegulaer);
        // The second position mirrors the first around 1.5: own at 1 puts this one at 2, own at 2
        // puts it at 1. It has no point and so never hands on its pattern.
        Position(3.0 - fall.dEigenes, FALSE, m_pMuster);
        CTeilungsPosition* pNeu = m_pTeilung->FuegePositionEin(fall.v);
        ASSERT_NE(pNeu, nullptr) << fall.pszWas;
        EXPECT_EQ(pNeu->GetMuster(), fall.bEigenes ? pEigenes.operator->() : m_pMuster.operator->())
            << fall.pszWas;
    }
}

// The flag says whether a member is to stand on the point. A taken place gives null, so a caller
// has to check before it uses the result.
TEST_F(TeilungVerteilenTest, PointInsertionCarriesTheMemberFlag)
{
    CTeilungsPosition* pMit = m_pTeilung->FuegeTeilungsPunktEin(1.0, TRUE);
    CTeilungsPosition* pOhne = m_pTeilung->FuegeTeilungsPunktEin(2.0, FALSE);
    ASSERT_TRUE(pMit && pOhne);
    ASSERT_TRUE(pMit->GetTeilungsPunkt() && pOhne->GetTeilungsPunkt());
    EXPECT_TRUE(pMit->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_FALSE(pOhne->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_EQ(m_pTeilung->FuegeTeilungsPunktEin(1.0, TRUE), nullptr) << "taken";
}

TEST_F(TeilungVerteilenTest, PositionsTakenOutComeBackInOrder)
{
    for (double v : {1.0, 2.0, 3.0})
        Position(v, v == 2.0, m_pMuster);
    CTeilungsListe heraus;
    m_pTeilung->NimmPositionenHeraus(heraus, [](const CTeilungsPosition& p)
                                     { return p.GetTeilungsPunkt() != nullptr; });
    ErwarteWerte(Werte(), {1.0, 3.0});
    ErwarteWerte(PositionsWerte(heraus), {2.0});
    Position(2.5, FALSE, m_pMuster);
    m_pTeilung->FuegePositionenWiederEin(heraus);
    ErwarteWerte(Werte(), {1.0, 2.0, 2.5, 3.0});
    EXPECT_EQ(heraus.GetCount(), 0);
}

// Lock 0 clears everything, lock 1 spares the positions with a point, and from 2 on nothing is
// touched and the answer is no longer 0. Under lock 1 the position at 2.0 both stays and is saved,
// hence two saved with one left.
TEST_F(TeilungVerteilenTest, ClearingFollowsTheLock)
{
    const CRefPointer<FEckStaender> pEck(new FEckStaender);
    struct Fall
    {
        int nSperre;
        int nAntwort;
        std::vector<double> bleiben;
        int nGesichert;
    };
    const Fall faelle[] = {
        {0, 0, {}, 2},
        {1, 0, {2.0}, 2},
        {2, 1, {1.0, 2.0, 3.0}, 0},
        {3, 2, {1.0, 2.0, 3.0}, 0},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        // The rows with lock 2 and 3 expect nothing saved, so the copies made by the rows before
        // them must be gone first.
        m_pTeilung->LoescheGesichertePositionen();
        Position(1.0, FALSE, m_pMuster);
        Position(2.0, TRUE, m_pMuster);
        Position(3.0, FALSE, pEck);
        m_pTeilung->SetModus(fall.nSperre);
        EXPECT_EQ(m_pTeilung->VorbereitenVerteilung(), fall.nAntwort) << fall.nSperre;
        ErwarteWerte(Werte(), fall.bleiben);
        EXPECT_EQ(m_pTeilung->GetGesichertePositionen().GetCount(), fall.nGesichert)
            << "every position but the corner stud is saved";
    }
    m_pTeilung->LoescheGesichertePositionen();
    EXPECT_EQ(m_pTeilung->GetGesichertePositionen().GetCount(), 0);
}

TEST_F(TeilungVerteilenTest, RangeEndsOnBearingEdgesAndOutsideOthers)
{
    // A plane over [0, 4] × [0, 1] with ends square to the axis; the same ends sloping.
    CRefPointer<CTraegerFlaeche> pRechteck = TraegerRechteck(0, 4);
    double dMin = 0.0;
    double dMax = 0.0;
    BOOL bAnfang = FALSE;
    BOOL bEnde = FALSE;
    ASSERT_TRUE(m_pTeilung->GetBereich(dMin, dMax, bAnfang, bEnde, Set(pRechteck)));
    EXPECT_TRUE(bAnfang && bEnde);
    ASSERT_TRUE(m_pTeilung->Verteilen(m_Set));
    ErwarteWerte(Werte(), {0.05, 3.95});

    // Set binds the plane to the division and also adds it to m_Set, so the rectangle has to be
    // taken out before the trapezoid is tried.
    m_Set.RemoveAll();
    m_pTeilung->GetPositionen().LoescheAlle();
    CRefPointer<CTraegerFlaeche> pTrapez = TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {5, 1, 0}, {-1, 1, 0}});
    ASSERT_TRUE(m_pTeilung->GetBereich(dMin, dMax, bAnfang, bEnde, Set(pTrapez)));
    EXPECT_FALSE(bAnfang || bEnde);
    EXPECT_DOUBLE_EQ(dMin, -1.0);
    EXPECT_DOUBLE_EQ(dMax, 5.0);
    ASSERT_TRUE(m_pTeilung->Verteilen(m_Set));
    ErwarteWerte(Werte(), {-1.05, 5.05});
    // The end positions are division points that carry a member, on sloping ends as well.
    for (POSITION pos = m_pTeilung->GetPositionen().GetHeadPosition(); pos;)
    {
        const CTeilungsPunkt* pPunkt = m_pTeilung->GetPositionen().GetNext(pos)->GetTeilungsPunkt();
        ASSERT_NE(pPunkt, nullptr);
        EXPECT_TRUE(pPunkt->IstMitHolz());
    }
}

// Art 1 puts a point exactly on the corner at 3.0, while the option m_Kanten places a member
// against the edge there: the area lies at lower x, so it stands at 3 - 0.05 = 2.95.
TEST_F(TeilungVerteilenTest, CornersForType1AndEdgesForTheFirstOption)
{
    // A notch at x = 3: a corner inside the range, and an edge square to the axis whose area lies
    // on its low side.
    const auto flaeche = [] {
        return TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}, {3, 2, 0}, {0, 2, 0}});
    };
    struct Fall
    {
        int nArt;
        int nKanten;
        std::vector<double> werte;
    };
    const Fall faelle[] = {
        {0, 0, {0.05, 3.95}},
        {1, 0, {0.05, 3.0, 3.95}},
        {0, 1, {0.05, 2.95, 3.95}},
    };
    for (const Fall& fall : faelle)
    {
        m_Set.RemoveAll();
        m_pTeilung->GetPositionen().LoescheAlle();
        m_pTeilung->SetArt(fall.nArt);
        m_pTeilung->GetOptionen().m_Kanten = Int(fall.nKanten);
        ASSERT_TRUE(m_pTeilung->Verteilen(Set(flaeche())));
        ErwarteWerte(Werte(), fall.werte);
        if (fall.nArt == 1)
        {
            const CTeilungsListe& liste = m_pTeilung->GetPositionen();
            EXPECT_EQ(liste.GetFirst()->GetTeilungsPunkt()->GetTyp(), 0) << "end points turn into type 0";
            EXPECT_EQ(liste.GetFirst()->GetLage(), 0);
            // A corner point only divides the axis, so it is made without a member, unlike the end
            // points.
            EXPECT_FALSE(m_pTeilung->FindePosition(3.0)->GetTeilungsPunkt()->IstMitHolz());
        }
    }
}

TEST_F(TeilungVerteilenTest, NothingIsDistributedWhenLockedWithoutPlaneOrAreas)
{
    CRefPointer<CTraegerFlaeche> pRechteck = TraegerRechteck(0, 4);
    CGesbeFla_Decke& set = Set(pRechteck);
    // The division has its plane in this case; it is the set that is empty.
    CGesbeFla_Decke leer;
    const CRefPointer<CTeilung> pOhneFlaeche(new CTeilung(FALSE));
    pOhneFlaeche->SetMuster(m_pMuster);
    struct Fall
    {
        const char* pszWas;
        CTeilung* pTeilung;
        int nModus;
        CGesbeFla* pSet;
    };
    const Fall faelle[] = {
        {"mode 1", m_pTeilung, 1, &set},
        {"mode 2", m_pTeilung, 2, &set},
        {"no carrier plane", pOhneFlaeche, 0, &set},
        {"no area", m_pTeilung, 0, &leer},
    };
    for (const Fall& fall : faelle)
    {
        fall.pTeilung->GetPositionen().LoescheAlle();
        fall.pTeilung->SetArt(1);
        // Built for the row's own division, because the fixture's Position would put it into
        // m_pTeilung.
        const CRefPointer<CTeilungsPosition> pDa(new CTeilungsPosition(2.5, fall.pTeilung, TRUE));
        fall.pTeilung->SortiereEin(pDa);
        fall.pTeilung->SetModus(fall.nModus);
        EXPECT_FALSE(fall.pTeilung->Verteilen(*fall.pSet)) << fall.pszWas;
        ErwarteWerte(PositionsWerte(fall.pTeilung->GetPositionen()), {2.5});
        EXPECT_EQ(pDa->GetTeilungsPunkt(), nullptr) << fall.pszWas;
    }
}

// Without a square edge the member stands outside by half its width, -0.05, even with the switch
// off. On a square edge the switch and the verge distance count only for rafters on an ordinary
// roof plane: 0 + 0.1 + 0.05 = 0.15. A plane of kind 3 or another division ignores both and stays
// at 0.05.
TEST_F(TeilungVerteilenTest, EndPositionsByTheEdgeThePlaneAndTheVergeRafterRule)
{
    const CRefPointer<CTeilung> pAndere(new FAndereTeilung);
    pAndere->SetMuster(m_pMuster);
    struct Fall
    {
        const char* pszWas;
        CTeilung* pTeilung;
        int nFlaechenArt;
        int nSchalter;
        double dAbstand;
        BOOL bKanten;
        std::vector<double> werte; // over the range [0, 4], the pattern 0.1 wide
    };
    const int kDach = CTraegerFlaeche::kArtDach;
    const int kArt3 = CTraegerFlaeche::kArtDachArt3;
    const Fall faelle[] = {
        {"no square edge: outside", m_pTeilung, kDach, 0, 0.0, FALSE, {-0.05, 4.05}},
        {"rafters, switch off: none", m_pTeilung, kDach, 0, 0.1, TRUE, {}},
        {"rafters, switch on", m_pTeilung, kDach, 1, 0.0, TRUE, {0.05, 3.95}},
        {"rafters, switch on, verge distance", m_pTeilung, kDach, 1, 0.1, TRUE, {0.15, 3.85}},
        {"plane of kind 3: inside whatever the switch", m_pTeilung, kArt3, 0, 0.1, TRUE, {0.05, 3.95}},
        {"another division: inside whatever the switch", pAndere, kDach, 0, 0.1, TRUE, {0.05, 3.95}},
    };
    // Installed once for the whole loop; the rows change its fields directly, with no need for the
    // profile.
    FEinstellungen einstellungen;
    for (const Fall& fall : faelle)
    {
        CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4);
        pFlaeche->SetArt(0, fall.nFlaechenArt);
        fall.pTeilung->SetTraegerFlaeche(pFlaeche);
        fall.pTeilung->GetPositionen().LoescheAlle();
        einstellungen.m_Settings.m_OrtgangSparrenSchalter = fall.nSchalter;
        einstellungen.m_Settings.m_FSWAND_AbstandOrtgangsparren = fall.dAbstand;
        // Range and edge flags are passed in by hand, so the rectangle's shape does not matter
        // here, only its kind.
        fall.pTeilung->SetzeEndPositionen(0.0, 4.0, fall.bKanten, fall.bKanten);
        ErwarteWerte(PositionsWerte(fall.pTeilung->GetPositionen()), fall.werte);
        for (POSITION pos = fall.pTeilung->GetPositionen().GetHeadPosition(); pos;)
        {
            const CTeilungsPunkt* pPunkt = fall.pTeilung->GetPositionen().GetNext(pos)->GetTeilungsPunkt();
            ASSERT_NE(pPunkt, nullptr) << fall.pszWas;
            EXPECT_TRUE(pPunkt->IstMitHolz()) << fall.pszWas;
        }
    }
}

// Takes the switch through the profile and a full Verteilen, where the test above sets the field
// and calls the end step alone. An empty result still counts as success.
TEST_F(TeilungVerteilenTest, GableEndsWithTheVergeRafterSwitchOffGetNoRafterAHippedEndOneOutside)
{
    FEinstellungen einstellungen;
    einstellungen.Put("FSWAND", "OrtgangSparrenSchalter", "0");
    einstellungen.m_Settings.ReadProfile();
    ASSERT_TRUE(m_pTeilung->Verteilen(Set(TraegerRechteck(0, 4))));
    EXPECT_TRUE(Werte().empty()) << "neither a first nor a last rafter";

    // Each end is judged on its own: the start leans from x 0 to 1 and gets a rafter at 0 - 0.05,
    // while the square end at 4 falls under the switch and gets none.
    m_Set.RemoveAll();
    // Hipped at the start, a gable at the end.
    ASSERT_TRUE(m_pTeilung->Verteilen(Set(TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}}))));
    ErwarteWerte(Werte(), {-0.05});
}

TEST_F(TeilungVerteilenTest, WallAndVergeRulesReadTheirKeysWithTheirDefaults)
{
    {
        // Nothing has been written to this profile, so the values are the defaults. The block
        // closes this guard before the second one installs its own settings.
        FEinstellungen einstellungen;
        const CGlobalSettings& s = einstellungen.m_Settings;
        EXPECT_EQ(s.m_OrtgangSparrenSchalter, 1);
        for (const double d : {s.m_FSWAND_AbstandOrtgangsparren, s.m_FSWAND_AWaussen, s.m_FSWAND_AWinnen,
                               s.m_FSWAND_IWlinks, s.m_FSWAND_IWrechts})
            EXPECT_EQ(d, 0.0);
        EXPECT_EQ(s.m_FSWANDFlags, 0U) << "every wall switch off";
    }
    FEinstellungen einstellungen;
    // The keys share the section FSWAND, but the switch has no FSWAND_ prefix in its name. The
    // numbers all differ, so a key read into the wrong field would show; likewise two of the four
    // wall flags are left unset.
    const struct
    {
        const char* pszSchluessel;
        const char* pszWert;
    } schluessel[] = {
        {"OrtgangSparrenSchalter", "0"},   {"FSWAND_AbstandOrtgangsparren", "0.12"},
        {"FSWAND_AWaussen", "0.2"},        {"FSWAND_AWinnen", "0.3"},
        {"FSWAND_IWlinks", "0.4"},         {"FSWAND_IWrechts", "0.5"},
        {"FSWAND_AWaussen_einbauen", "1"}, {"FSWAND_IWrechts_einbauen", "1"},
    };
    for (const auto& k : schluessel)
        einstellungen.Put("FSWAND", k.pszSchluessel, k.pszWert);
    CGlobalSettings& s = einstellungen.m_Settings;
    // The constructor has already read the profile while it was empty, so the keys written since
    // take effect only with this second reading.
    s.ReadProfile();
    EXPECT_EQ(s.m_OrtgangSparrenSchalter, 0);
    EXPECT_DOUBLE_EQ(s.m_FSWAND_AbstandOrtgangsparren, 0.12);
    EXPECT_DOUBLE_EQ(s.m_FSWAND_AWaussen, 0.2);
    EXPECT_DOUBLE_EQ(s.m_FSWAND_AWinnen, 0.3);
    EXPECT_DOUBLE_EQ(s.m_FSWAND_IWlinks, 0.4);
    EXPECT_DOUBLE_EQ(s.m_FSWAND_IWrechts, 0.5);
    EXPECT_TRUE(s.IsFSWANDFlag(CDachEinstellungen::kFSWAND_AWaussen_einbauen));
    EXPECT_FALSE(s.IsFSWANDFlag(CDachEinstellungen::kFSWAND_AWinnen_einbauen));
    EXPECT_FALSE(s.IsFSWANDFlag(CDachEinstellungen::kFSWAND_IWlinks_einbauen));
    EXPECT_TRUE(s.IsFSWANDFlag(CDachEinstellungen::kFSWAND_IWrechts_einbauen));
}

// The steps at 1 and 2.5 each have an upper and a lower corner with the same x, which give one
// position between them. The corners at 0 and 4 add nothing to the end positions at 0.05 and 3.95.
TEST_F(TeilungVerteilenTest, Type1PutsAPointAtEveryCornerInsideTheRangeButNotAtItsEnds)
{
    // A plane stepping down twice, with corners at x = 1 and 2.5 inside and at 0 and 4 at its ends.
    CRefPointer<CTraegerFlaeche> pStufen = TraegerVieleck(
        {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {2.5, 1, 0}, {2.5, 2, 0}, {1, 2, 0}, {1, 3, 0}, {0, 3, 0}});
    m_pTeilung->SetArt(1);
    ASSERT_TRUE(m_pTeilung->Verteilen(Set(pStufen)));
    ErwarteWerte(Werte(), {0.05, 1.0, 2.5, 3.95});
    for (const double x : {1.0, 2.5})
    {
        const CTeilungsPunkt* pPunkt = m_pTeilung->FindePosition(x)->GetTeilungsPunkt();
        ASSERT_NE(pPunkt, nullptr) << x;
        EXPECT_FALSE(pPunkt->IstMitHolz()) << "a corner bounds a field, it carries no member";
    }
}

TEST_F(TeilungVerteilenTest, EndsOnEdgesSquareWithinATenthOfADegreeClampTheRange)
{
    // The left end leans by the offset over a height of 1: 0.001 is 0.057° off square, 0.003 is
    // 0.17°.
    struct Fall
    {
        double dVersatz;
        bool bKante;
        double dMin;
        double dErste;
    };
    const Fall faelle[] = {
        {0.0, true, 0.0, 0.05},
        {0.001, true, 0.001, 0.051}, // the range ends at the edge's inner end
        {0.003, false, 0.0, -0.05},  // sloping: the first rafter stands outside
    };
    for (const Fall& fall : faelle)
    {
        m_Set.RemoveAll();
        m_pTeilung->GetPositionen().LoescheAlle();
        CRefPointer<CTraegerFlaeche> pFlaeche =
            TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {fall.dVersatz, 1, 0}});
        double dMin = 0.0;
        double dMax = 0.0;
        BOOL bAnfang = FALSE;
        BOOL bEnde = FALSE;
        ASSERT_TRUE(m_pTeilung->GetBereich(dMin, dMax, bAnfang, bEnde, Set(pFlaeche)));
        EXPECT_EQ(bAnfang != FALSE, fall.bKante) << fall.dVersatz;
        EXPECT_TRUE(bEnde);
        EXPECT_NEAR(dMin, fall.dMin, 1e-12) << fall.dVersatz;
        EXPECT_DOUBLE_EQ(dMax, 4.0);
        // m_Set still holds the plane that Set added for GetBereich, so both calls work on the
        // same area.
        ASSERT_TRUE(m_pTeilung->Verteilen(m_Set));
        ErwarteWerte(Werte(), {fall.dErste, 3.95});
    }
}

TEST_F(TeilungVerteilenTest, RidgeCornersMeetingSharedOrFreeEdgesGetPositions)
{
    // Planes rising with y (z = y), their level lines along x: a hipped end falls from its start
    // at the ridge to the eaves, the other end rises to the ridge; both against x.
    const auto kanteAb = [](CTraegerFlaeche& flaeche, const CPunkt& anfang) -> CTraegerKante*
    {
        // Edges are looked up by their start point within 1e-9, so the table does not depend on
        // the order in which the plane keeps them. Null means that no edge starts there.
        for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (pKante->GetAnfangsPunkt()->Abstand(anfang) < 1e-9)
                return pKante;
        return nullptr;
    };
    // A position arises where an edge of kind 1 meets a ridge edge of kind 3 or 6, half a width in
    // from the ridge's end: the falling edge starts at x = 2, giving 2.05, the rising one ends at
    // 4, giving 3.95. Kind 8 between them gives nothing.
    struct Fall
    {
        const char* pszWas;
        std::vector<CPunkt> ecken;
        std::vector<std::pair<CPunkt, int>> arten; // edge by its start, its kind
        bool bEigeneFlaeche;                       // the set holds the division's own plane
        std::vector<double> werte;
    };
    // In the last row the falling edge is the first of five, so the edge before it is the fifth,
    // of kind 6. Wrapping with the four edges of the division's own plane would land on the
    // fourth, of kind 8, and lose 2.05. Its rising edge has kind 8, so no second position is due.
    const Fall faelle[] = {
        {"hip end: the falling edge after the ridge, the rising one before it",
         {{0, 0, 0}, {6, 0, 0}, {4, 2, 2}, {2, 2, 2}},
         {{{0, 0, 0}, 8}, {{6, 0, 0}, 1}, {{4, 2, 2}, 3}, {{2, 2, 2}, 1}},
         true,
         {2.05, 3.95}},
        {"a free ridge edge counts as a shared one",
         {{0, 0, 0}, {6, 0, 0}, {4, 2, 2}, {2, 2, 2}},
         {{{0, 0, 0}, 8}, {{6, 0, 0}, 1}, {{4, 2, 2}, 6}, {{2, 2, 2}, 1}},
         true,
         {2.05, 3.95}},
        {"no ridge edge between them",
         {{0, 0, 0}, {6, 0, 0}, {4, 2, 2}, {2, 2, 2}},
         {{{0, 0, 0}, 8}, {{6, 0, 0}, 1}, {{4, 2, 2}, 8}, {{2, 2, 2}, 1}},
         true,
         {}},
        {"another area of the set: its own last edge precedes its first",
         {{2, 2, 2}, {0, 0, 0}, {6, 0, 0}, {6, 1, 1}, {5, 2, 2}},
         {{{2, 2, 2}, 1}, {{0, 0, 0}, 8}, {{6, 0, 0}, 8}, {{6, 1, 1}, 8}, {{5, 2, 2}, 6}},
         false,
         {2.05}},
    };
    for (const Fall& fall : faelle)
    {
        m_Set.RemoveAll();
        m_pTeilung->GetPositionen().LoescheAlle();
        CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : fall.ecken)
            punkte.Add(new CObjPunkt(p));
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
        for (const auto& [anfang, nArt] : fall.arten)
        {
            CTraegerKante* pKante = kanteAb(*pFlaeche, anfang);
            ASSERT_NE(pKante, nullptr) << fall.pszWas;
            pKante->SetArt(nArt);
        }
        // The division's own plane has four edges, so the edge count it gives differs.
        Set(fall.bEigeneFlaeche ? pFlaeche.operator->() : TraegerRechteck(0, 4).operator->());
        // Set has just bound the rectangle and put it into the set as well. Replacing it there
        // leaves the division on one plane and the set on another.
        if (!fall.bEigeneFlaeche)
        {
            m_Set.RemoveAll();
            m_Set.Add(pFlaeche);
        }
        // Called on its own, without Verteilen, so no end positions mix with those at the ridge.
        m_pTeilung->SetzeKantenPositionen(m_Set);
        ErwarteWerte(Werte(), fall.werte);
    }
}

// Follows a division through its steps: Verteilen sets the end points, UebernimmAenderungen fills
// the field between them, and Berechnen drops what has neither a point nor a member.
TEST_F(TeilungVerteilenTest, FillBetweenPointsAndMembersStep)
{
    CRefPointer<CTraegerFlaeche> pRechteck = TraegerRechteck(0, 4);
    ASSERT_TRUE(m_pTeilung->Verteilen(Set(pRechteck)));
    // Set by hand so that the check after Berechnen can see the mark being taken back to 0.
    m_pTeilung->m_nMarkiert = 1;
    ASSERT_TRUE(m_pTeilung->UebernimmAenderungen(m_Set));
    const std::vector<double> werte = Werte();
    ASSERT_GT(werte.size(), 2U) << "the field between the end points is filled";
    // The field of 3.9 between the end points is divided so that no bay passes the spacing of 1;
    // the 1e-9 absorbs rounding.
    for (std::size_t i = 1; i < werte.size(); ++i)
        EXPECT_LE(werte[i] - werte[i - 1], 1.0 + 1e-9) << "no bay wider than the spacing";

    // No member step fills the positions yet: those without a point are void and go.
    m_pTeilung->Berechnen(m_Set);
    ErwarteWerte(Werte(), {0.05, 3.95});
    EXPECT_EQ(m_pTeilung->m_nMarkiert, 0);

    // A manual division refuses the update, so the user's positions are not redistributed.
    m_pTeilung->SetModus(2);
    EXPECT_FALSE(m_pTeilung->UebernimmAenderungen(m_Set));
}

// The flag TRUE leaves the pattern out, FALSE brings it along as a copy. The width of 0.24 differs
// from the fixture's 0.1, so the copied pattern can be told from the old one.
TEST_F(TeilungVerteilenTest, SettingsTakenOverFromAnotherDivision)
{
    const CRefPointer<CTeilung> pQuelle(new CTeilung(FALSE));
    pQuelle->SetMuster(MusterDerBreite(0.24));
    pQuelle->SetArt(3);
    pQuelle->SetModus(1);
    pQuelle->SetAbstand(0.8);
    pQuelle->GetOptionen().m_Kanten = Int(1);
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4);
    // The source has no plane, so the later check shows that taking over settings does not
    // overwrite the division's own.
    m_pTeilung->SetTraegerFlaeche(pFlaeche);

    m_pTeilung->UebernimmEinstellungen(pQuelle, TRUE);
    EXPECT_EQ(m_pTeilung->GetMuster(), m_pMuster) << "without the pattern";
    EXPECT_EQ(m_pTeilung->GetArt(), 3);
    EXPECT_EQ(m_pTeilung->GetModus(), 1);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetAbstand(), 0.8);
    EXPECT_EQ(m_pTeilung->GetOptionen().m_Kanten.m_Value, 1);

    m_pTeilung->UebernimmEinstellungen(pQuelle, FALSE);
    ASSERT_NE(m_pTeilung->GetMuster(), nullptr);
    EXPECT_NE(m_pTeilung->GetMuster(), pQuelle->GetMuster()) << "a copy of its own";
    EXPECT_DOUBLE_EQ(m_pTeilung->GetHolzBreite(), 0.24);
    EXPECT_TRUE(m_pTeilung->GetMuster()->IsInDataBase());
    EXPECT_EQ(m_pTeilung->GetTraegerFlaeche(), pFlaeche);

    // A null source changes nothing; Art is still the 3 taken over before.
    m_pTeilung->UebernimmEinstellungen(nullptr, FALSE);
    EXPECT_EQ(m_pTeilung->GetArt(), 3);
}

// Aktualisieren first settles which plane the division belongs to and leaves the database if there
// is none. Only then do the flags matter: kDachGeometrie and kDaecher mark it by setting m_byModus
// to 1, while kDecken and 0 do not.
TEST_F(TeilungVerteilenTest, UpdateDeletesWithoutPlaneAndMarksOnRoofFlags)
{
    // The reference pointer keeps the object alive after the division has left the database, so
    // its state can still be asked.
    const CRefPointer<CTeilung> pOhne(new CTeilung(TRUE));
    pOhne->SetMuster(m_pMuster);
    pOhne->Aktualisieren(CGesamtBerechnung::kDachGeometrie);
    EXPECT_FALSE(pOhne->IsInDataBase()) << "no plane: the division goes";

    CTraegerFlaeche* pFlaeche = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    struct Fall
    {
        DWORD dwFlags;
        bool bMarkiert;
    };
    for (const Fall& fall :
         {Fall{0, false}, Fall{CGesamtBerechnung::kDecken, false},
          Fall{CGesamtBerechnung::kDachGeometrie, true}, Fall{CGesamtBerechnung::kDaecher, true}})
    {
        // A new division for each row, since the mark set by one update would still be there for
        // the next.
        const CRefPointer<CTeilung> pTeilung(new CTeilung(m_pMuster, pFlaeche, 0.0, 0, TRUE));
        pTeilung->Aktualisieren(fall.dwFlags);
        EXPECT_TRUE(pTeilung->IsInDataBase());
        EXPECT_EQ(pTeilung->GetTraegerFlaeche(), pFlaeche);
        EXPECT_EQ(pTeilung->m_byModus == 1, fall.bMarkiert) << fall.dwFlags;
    }
    // A plane outside the carrier body is bound but not marked.
    const CRefPointer<CTeilung> pAussen(
        new CTeilung(m_pMuster, TraegerVieleck({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 0.0, 0, TRUE));
    pAussen->Aktualisieren(CGesamtBerechnung::kDachGeometrie);
    EXPECT_TRUE(pAussen->IsInDataBase());
    EXPECT_EQ(pAussen->m_byModus, 0);

    // A plane the recomputation superseded is followed to its successor; without one the division
    // goes with it.
    CTraegerFlaeche* pErsetzt = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pNachfolger = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 5, 6);
    pErsetzt->SetZustand(CTraegerFlaeche::Alt);
    const CRefPointer<CTeilung> pFolgend(new CTeilung(m_pMuster, pErsetzt, 0.0, 0, TRUE));
    pFolgend->Aktualisieren(0);
    EXPECT_EQ(pFolgend->GetTraegerFlaeche(), pNachfolger);
    EXPECT_TRUE(pFolgend->IsInDataBase());
    // Now neither plane is current, and the same call that followed the plane before removes the
    // division.
    pNachfolger->SetZustand(CTraegerFlaeche::Alt);
    pFolgend->Aktualisieren(0);
    EXPECT_FALSE(pFolgend->IsInDataBase()) << "its plane vanished";
}

// Kind and reference number come from the bound plane: the kind is 0 before one is set, and
// afterwards the answers are the plane's own kind and its number 12.
TEST_F(TeilungVerteilenTest, KindAnswersOfThePlainDivision)
{
    EXPECT_FALSE(m_pTeilung->IsPfostenTeilung() || m_pTeilung->IsZangenTeilung() ||
                 m_pTeilung->IsKnaggenTeilung() || m_pTeilung->IsBalkenTeilung());
    EXPECT_TRUE(m_pTeilung->MitAuswechslungen());
    EXPECT_EQ(m_pTeilung->GetWechselVorlage(), nullptr);
    EXPECT_EQ(m_pTeilung->GetTraegerArt(), 0);
    CTraegerFlaeche* pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    pFlaeche->SetNummer(12);
    m_pTeilung->SetTraegerFlaeche(pFlaeche);
    EXPECT_EQ(m_pTeilung->GetTraegerArt(), CTraegerFlaeche::kArtWand);
    EXPECT_EQ(m_pTeilung->GetReferenzNummer(), 12);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetHalbeBreite(), 0.05);
    // The division found for a plane is the plain one on a plane of the same identity object.
    EXPECT_EQ(CTeilung::FindeTeilung(Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 5, 6)), m_pTeilung);
    // m_pDecke is another identity object, so no division is found for it; a null plane is
    // likewise answered with null.
    EXPECT_EQ(CTeilung::FindeTeilung(Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage)), nullptr);
    EXPECT_EQ(CTeilung::FindeTeilung(nullptr), nullptr);

    CRefPointer<CHolzMuster> pKopie;
    // The copy comes back through the reference parameter, as an object of its own that is already
    // in the database.
    m_pTeilung->KopiereMuster(pKopie);
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, m_pMuster);
    EXPECT_DOUBLE_EQ(pKopie->GetBreiteMass(), 0.1);
    EXPECT_TRUE(pKopie->IsInDataBase());
}

TEST_F(TeilungVerteilenTest, ValuesRegisteredUnderTheirIds)
{
    // The map has to be created before it is asked for. Its size must match GetWertAnzahl, so a
    // value added to one and not the other fails here.
    m_pTeilung->CreateValueMap();
    const CValueMap* pMap = m_pTeilung->GetValueMap();
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->GetCount(), m_pTeilung->GetWertAnzahl());
    // FindId answers with an index, so 0 is a hit and only a negative number means that the ID is
    // not registered.
    for (UINT nId : {IDS_TEILUNG_ART, IDS_TEILUNG_ABSTAND, IDS_TEILUNG_SPERRE})
        EXPECT_GE(pMap->FindId(static_cast<int>(nId)), 0) << nId;
}
} // namespace
} // namespace teilung_verteilen_test
