/*
 * Checks how a roof is computed from a ring of side profiles and how failures are reported.
 * Profiles are added to a CAusmittlung, Berechne prepares and solves them with a ring of step
 * nodes, and the faces go into the CMultiPlane passed in. A failure is kept as a code with an
 * optional object, and becomes a message box only while reporting is on. The later tests drive the
 * step nodes directly, where nodes must be joined, measured and deleted in a fixed order. The
 * fixture records the boxes and installs the parameter object for the length of one test.
 */
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/StepEngine.h"
#include "model/roof/StepKnoten.h"
#include "model/tests/DachTestHilfen.h"

#include "core/ScopedInstall.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/solids/TMultiPlane.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/Throws.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ausmittlung_berechne_test
{
using namespace dach_test;

// A house side with a name, as the error box shows it.
class CSeite : public CKennungsObject
{
public:
    explicit CSeite(LPCTSTR lpszName) : m_strName(lpszName) {}
    void GetBezeichnung(CString& text) const override { text = m_strName; }

private:
    CString m_strName;
};

// The corners of a 10 by 8 outline, counter-clockwise. The first corner is not repeated at the
// end.
const std::vector<CPunkt> kRechteck = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};

// The order of the members matters: installiert takes the address of bericht, so it has to be
// built after it and is destroyed before it.
struct AusmittlungBerechneTest : ::testing::Test
{
    CParameter bericht;
    CScopedInstall<CParameter> installiert{&bericht};
    ScopedLanguageLibrary sprache{"SpracheE.DLL"};
    CRecordingUmgebung umgebung;
    CRefPointer<CKennungsObject> seite{new CSeite("Side 3")};

    // A fresh, empty body with its own edge set, so that faces from different runs never mix.
    static CRefPointer<CMultiPlane> Koerper() { return new CMultiPlane(new CTGeoSet<CObjKante>); }
};

TEST_F(AusmittlungBerechneTest, TheBoxNamesTheSideAndSaysWhetherTheComputationStopped)
{
    // The expected box is its number, a bar and the text. With a side the text starts with its
    // name, without one with the cancelled line. From 592 on a cancelled line follows in either
    // case, so it appears twice when no side is given. Several codes share a box, such as 592 and
    // 593 with 8018.
    const struct Fall
    {
        int nCode;
        bool bMitSeite;
        const char* pszBox;
    } faelle[] = {
        {528, true,
         "8015|Error in Side 3\n\nEinsatzfläche wurde zu tief angesetzt, Eingabewert wird angepasst."},
        {529, true, "8016|Error in Side 3\n\nFirst plane cannot be a gable, plane will not be considered."},
        {530, false, "8017|Computation cancelled.\n\nPlane could not be generated."},
        {560, true, "8023|Error in Side 3\n\nInternal error."},
        {592, true, "8018|Error in Side 3\nComputation cancelled.\n\nWrong profile."},
        {593, false, "8018|Computation cancelled.\nComputation cancelled.\n\nWrong profile."},
        {594, true,
         "8019|Error in Side 3\nComputation cancelled.\n\nThe inner angle between two neighbor profiles is "
         "0° or 180°."},
        {595, true,
         "8020|Error in Side 3\nComputation cancelled.\n\nSchnittkante kann nicht ausgebildet werden."},
        {596, true,
         "8021|Error in Side 3\nComputation cancelled.\n\nEinsatzfläche kann nicht ausgebildet werden."},
        {597, true, "8022|Error in Side 3\nComputation cancelled.\n\nError in VMT."},
        {598, false, "8035|Computation cancelled.\nComputation cancelled.\n\nError in roof construction!"},
        {599, false, "8036|Computation cancelled.\nComputation cancelled.\n\nError in roof construction!"},
        {600, true, "8037|Error in Side 3\nComputation cancelled.\n\nError in roof construction!"},
        {601, false, "8023|Computation cancelled.\nComputation cancelled.\n\nInternal error."},
        {602, false, "8023|Computation cancelled.\nComputation cancelled.\n\nInternal error."},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nCode);
        umgebung.m_Boxes.clear();
        // A new object for each case, because a code equal to the last one shows no box. The third
        // argument switches reporting on.
        CAusmittlung ausmittlung(nullptr, FALSE, TRUE);
        ausmittlung.SetFehler(fall.nCode, fall.bMitSeite ? static_cast<CKennungsObject*>(seite) : nullptr);
        ASSERT_EQ(umgebung.m_Boxes.size(), 1u);
        EXPECT_EQ(umgebung.m_Boxes[0], CString(fall.pszBox));
    }
}

TEST_F(AusmittlungBerechneTest, BoxesOnlyWhileReportingAndOnlyWhenTheCodeChanges)
{
    CAusmittlung ausmittlung(nullptr, FALSE, TRUE);
    // SetFehler returns the code that was held before: first 0, then 528.
    EXPECT_EQ(ausmittlung.SetFehler(528, seite), 0);
    EXPECT_EQ(ausmittlung.SetFehler(528, seite), 528);
    EXPECT_EQ(umgebung.m_Boxes.size(), 1u) << "the same warning twice";
    ausmittlung.SetFehler(529, seite);
    ausmittlung.SetFehler(0, nullptr);
    EXPECT_EQ(umgebung.m_Boxes.size(), 2u) << "code 0 shows nothing";

    // Bit 8 of the mode word alone decides for the run: here off.
    EXPECT_EQ(ausmittlung.Berechne(1, nullptr), 1);
    EXPECT_FALSE(ausmittlung.IsMelden());
    ausmittlung.SetFehler(530, seite);
    EXPECT_EQ(umgebung.m_Boxes.size(), 2u);
    // This run switches reporting on and also clears the stored 530. Without that, the same code
    // would count as unchanged and show no third box.
    EXPECT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden, nullptr), 1);
    ausmittlung.SetFehler(530, seite);
    EXPECT_EQ(umgebung.m_Boxes.size(), 3u);
    // A fatal code is shown once, then thrown.
    CAusmittlung stumm(nullptr, FALSE, FALSE);
    try
    {
        stumm.Abbruch(595, seite);
        ADD_FAILURE() << "not thrown";
    }
    catch (CAusmittlung::CAMException* e)
    {
        EXPECT_EQ(e->GetCode(), 595);
        EXPECT_EQ(e->GetKennung(), static_cast<CKennungsObject*>(seite));
        // The exception is thrown by pointer, so the code that catches it has to free it.
        e->Delete();
    }
    EXPECT_EQ(umgebung.m_Boxes.size(), 3u);
}

TEST_F(AusmittlungBerechneTest, AnEmptyRingOnlyClearsTheError)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    ausmittlung.SetFehler(530, seite);
    // A ring without profiles counts as success. The old code and its object are gone, and the
    // mode 2 that was passed is not stored, as the flags stay 0.
    EXPECT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | 2, Koerper()), 1);
    EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), nullptr);
    EXPECT_TRUE(ausmittlung.IsMelden());
    EXPECT_EQ(ausmittlung.GetFlags(), 0u);
}

// A stepping engine that finds no way up stops the computation with 599: four gables round a
// rectangle leave nothing to rise.
TEST_F(AusmittlungBerechneTest, AnEngineThatLeavesCornersOpenStopsTheComputation)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 2});
    // Berechne does not let the exception out: it returns 0 and keeps the code. The side is null
    // because the failure concerns the whole ring rather than one profile.
    EXPECT_EQ(ausmittlung.Berechne(1, nullptr), 0);
    EXPECT_EQ(ausmittlung.GetFehlerCode(), CAusmittlung::KeinEreignis);
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), nullptr);
    EXPECT_EQ(ausmittlung.GetFlags() & CAusmittlung::Berechnet, 0u);
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// Any other failure while solving is an internal error: a driver loaded without its point set
// cannot make the roof graph's nodes.
TEST_F(AusmittlungBerechneTest, AFailureOfAnotherKindIsAnInternalError)
{
    CAusmittlung ohneMenge;
    AddGrundriss(ohneMenge, kRechteck, {kPi / 4});
    // The foreign exception is caught inside the run as well and stored under its own code, so a
    // caller tests the return value in the same way for both kinds of failure.
    EXPECT_EQ(ohneMenge.Berechne(1, nullptr), 0);
    EXPECT_EQ(ohneMenge.GetFehlerCode(), CAusmittlung::Ausnahme);
    EXPECT_EQ(ohneMenge.GetFehlerObjekt(), nullptr);
    EXPECT_EQ(ohneMenge.GetFlags() & CAusmittlung::Berechnet, 0u);
}

TEST_F(AusmittlungBerechneTest, TheStoredModeDecidesWhenTheSolverRunsAgain)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    // Mode 0 on a fresh intersection is mode 1, and later the stored one.
    ASSERT_EQ(ausmittlung.Berechne(0, nullptr), 1) << ausmittlung.GetFehlerCode();
    EXPECT_EQ(ausmittlung.GetFlags(), 1u | CAusmittlung::Vorbereitet | CAusmittlung::Berechnet);
    // A rerun would reset the profiles and with them this mark.
    CEbenenProfil& kopf = *ausmittlung.GetErstesProfil();
    // Used as a probe: the mark survives as long as the solver does not run.
    kopf.SetzeMarke(TRUE);
    ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1);
    EXPECT_TRUE(kopf.IstMarkiert()) << "same mode bit 1: not solved again";

    // Mode bit 1 changes: solved again, the profiles marked with it.
    kopf.SetzeMarke(FALSE);
    const CRefPointer<CMultiPlane> pGeschlossen = Koerper();
    // Mode 2 has bit 0 clear, so the body gets further faces besides the four slopes, and bit 1
    // set, which is what forces the new solve after mode 1.
    ASSERT_EQ(ausmittlung.Berechne(2, pGeschlossen), 1) << ausmittlung.GetFehlerCode();
    EXPECT_TRUE(kopf.IstMarkiert());
    EXPECT_EQ(ausmittlung.GetModus(), 2u);
    // Mode 0 falls back to the stored 2 here, not to the 1 it means on a fresh object.
    ASSERT_EQ(ausmittlung.Berechne(0, nullptr), 1);
    EXPECT_EQ(ausmittlung.GetModus(), 2u);

    // Mode bit 0 alone changes only the faces built: the sloped faces alone.
    kopf.SetzeMarke(FALSE);
    const CRefPointer<CMultiPlane> pOffen = Koerper();
    // Going from 2 to 3 keeps bit 1, so the solution is reused and only the building of faces
    // differs: one for each of the four sides.
    ASSERT_EQ(ausmittlung.Berechne(3, pOffen), 1);
    EXPECT_FALSE(kopf.IstMarkiert()) << "not solved again";
    EXPECT_EQ(ausmittlung.GetModus(), 3u);
    EXPECT_EQ(pOffen->GetAnzahlFlaechen(), 4);
    EXPECT_GT(pGeschlossen->GetAnzahlFlaechen(), 4);

    // Adding a profile drops the solved state; Reset forgets the mode.
    AddSeite(ausmittlung, CPunkt(0, 8, 0), CPunkt(0, 0, 0), kPi / 4);
    // The prepared and computed bits are dropped, but the mode 3 is kept for the next run.
    EXPECT_EQ(ausmittlung.GetFlags(), 3u);
    ausmittlung.Reset(nullptr);
    EXPECT_EQ(ausmittlung.GetFlags(), 0u);
}

TEST_F(AusmittlungBerechneTest, WithoutEavesOffsetsTheMarksChangeNoFace)
{
    // The corners of every face, in order.
    const auto ecken = [](const CMultiPlane& koerper)
    {
        // Faces and edges are counted from 1. Taking the start point of each edge lists every
        // corner of the outer curve once, in order, so a different start corner would count as a
        // difference too.
        std::vector<std::vector<CPunkt>> flaechen;
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            const CKurve& kurve = *koerper.GetFlaeche(i)->GetAussenKurve();
            std::vector<CPunkt>& punkte = flaechen.emplace_back();
            for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
                punkte.push_back(*kurve.GetKante(k)->GetAnfangsPunkt());
        }
        return flaechen;
    };
    // Solved with the marks, then without: the profiles lose their marks as a solve without them
    // leaves them, and the faces are those of a solve without marks from the start.
    CAusmittlung erst(nullptr, FALSE, FALSE);
    AddGrundriss(erst, kRechteck, {kPi / 4, kPi / 3});
    const CRefPointer<CMultiPlane> pMitMarken = Koerper();
    // Mode 3 is the sloped faces with marks, mode 1 the same faces without. Both build the same
    // kind of body, so any difference would come from the marks.
    ASSERT_EQ(erst.Berechne(3, pMitMarken), 1) << erst.GetFehlerCode();
    EXPECT_TRUE(erst.GetErstesProfil()->IstMarkiert());
    const CRefPointer<CMultiPlane> pDanach = Koerper();
    // Bit 1 changes from set to clear, so this is a real second solve on the same profiles and not
    // a reuse of the first.
    ASSERT_EQ(erst.Berechne(1, pDanach), 1) << erst.GetFehlerCode();
    EXPECT_FALSE(erst.GetErstesProfil()->IstMarkiert());
    EXPECT_EQ(erst.GetFlags(), 1u | CAusmittlung::Vorbereitet | CAusmittlung::Berechnet);

    CAusmittlung ohneMarken(nullptr, FALSE, FALSE);
    AddGrundriss(ohneMarken, kRechteck, {kPi / 4, kPi / 3});
    const CRefPointer<CMultiPlane> pOhneMarken = Koerper();
    ASSERT_EQ(ohneMarken.Berechne(1, pOhneMarken), 1) << ohneMarken.GetFehlerCode();
    // The first comparison shows that a solve after marks leaves nothing behind, the second that
    // the marks themselves move no corner.
    EXPECT_EQ(ecken(*pDanach), ecken(*pOhneMarken));
    EXPECT_EQ(ecken(*pMitMarken), ecken(*pOhneMarken));
}

TEST_F(AusmittlungBerechneTest, ProfilesWithoutAMeetingStopTheComputation)
{
    constexpr int N = CEbenenProfil::Traufe, V = CEbenenProfil::Frei;
    // Sides given as start and end points, with the kind of profile for each. One side alone has
    // no neighbour to meet and gives 595. Two sides that are parallel have no single meeting and
    // give 594, whether they run against each other (10 to 0 after 0 to 10) or on in the same
    // line.
    const struct Fall
    {
        const char* pszName;
        std::vector<std::pair<CPunkt, CPunkt>> seiten;
        // The kind of each side's profile: normal or compound.
        std::vector<int> arten;
        int nCode;
    } faelle[] = {
        {"a ring of one profile", {{{0, 0, 0}, {10, 0, 0}}}, {N}, 595},
        {"a ring of one compound", {{{0, 0, 0}, {10, 0, 0}}}, {V}, 595},
        {"neighbours running back", {{{0, 0, 0}, {10, 0, 0}}, {{10, 8, 0}, {0, 8, 0}}}, {N, N}, 594},
        {"neighbours in line", {{{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {20, 0, 0}}}, {N, N}, 594},
        {"a compound running back from a profile",
         {{{0, 0, 0}, {10, 0, 0}}, {{10, 8, 0}, {0, 8, 0}}},
         {N, V},
         594},
        {"a profile in line with a compound",
         {{{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {20, 0, 0}}},
         {V, N},
         594},
        {"compounds running back", {{{0, 0, 0}, {10, 0, 0}}, {{10, 8, 0}, {0, 8, 0}}}, {V, V}, 594},
        {"compounds in line", {{{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {20, 0, 0}}}, {V, V}, 594},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        // The kind is set after the profile has joined the ring and before the run, since the run
        // is what looks at it.
        for (size_t i = 0; i < fall.seiten.size(); ++i)
            AddSeite(ausmittlung, fall.seiten[i].first, fall.seiten[i].second, kPi / 4)
                ->SetArt(fall.arten[i]);
        EXPECT_EQ(ausmittlung.Berechne(1, nullptr), 0);
        EXPECT_EQ(ausmittlung.GetFehlerCode(), fall.nCode);
        // Unlike a failure of the stepping engine, this one can be laid to a profile, so an object
        // is named.
        EXPECT_NE(ausmittlung.GetFehlerObjekt(), nullptr);
        EXPECT_EQ(ausmittlung.GetFlags() & CAusmittlung::Berechnet, 0u);
    }
}

TEST_F(AusmittlungBerechneTest, ALoneStepNodeIsItsOwnRingAndAnswersOnlyForItsTwoSides)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    CEbenenProfil* pProfil = AddSeite(ausmittlung, CPunkt(0, 0, 0), CPunkt(10, 0, 0), kPi / 4);
    // The null entry makes the node start a ring of its own, linked to itself in both directions.
    auto* pAllein = new CStepKnoten(nullptr, pProfil, nullptr, nullptr, TRUE);
    EXPECT_EQ(pAllein->GetNaechstes(), pAllein);
    EXPECT_EQ(pAllein->GetVorheriges(), pAllein);
    // Without roof nodes neither side can be marked, and numbers that name no side must give FALSE
    // too rather than fail.
    for (int nSeite : {0, 1, 2, 3})
        EXPECT_FALSE(pAllein->IstMarkiert(nSeite)) << nSeite;
    // Through the node the code names its profile's plane, or nothing.
    EXPECT_TRUE(Throws<CAMException>([&] { pAllein->Abbruch(599, FALSE); }));
    EXPECT_EQ(ausmittlung.GetFehlerObjekt(), nullptr);
    delete pAllein;
}
// A new step node goes after the first node from which the profile ring reaches its profile by the
// profile of that node's successor, so the step nodes keep the order of their profiles, a second
// node of one profile included.
TEST_F(AusmittlungBerechneTest, AStepNodeJoinsTheRingInTheOrderOfItsProfile)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    std::vector<CEbenenProfil*> profile;
    // The callback returns false to keep the search going, so it collects all four profiles in
    // ring order. Their positions serve as the numbers in the table below.
    ausmittlung.SucheProfil(
        [&](CEbenenProfil& profil)
        {
            profile.push_back(&profil);
            return false;
        });
    const struct Fall
    {
        const char* pszName;
        std::vector<size_t> neu;
        std::vector<size_t> ring;
    } faelle[] = {
        {"in the order of the profiles", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"backwards", {3, 2, 1, 0}, {3, 0, 1, 2}},
        {"a second node after the node before it", {0, 1, 2, 2}, {0, 1, 2, 2}},
        {"a second node of the entry's profile", {0, 2, 0}, {0, 0, 2}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CStepKnoten* pEintrag = nullptr;
        for (size_t i : fall.neu)
        {
            auto* pNeu = new CStepKnoten(pEintrag, profile[i], nullptr, nullptr, FALSE);
            // The first node made stays the entry, and the ring is read from it.
            pEintrag = pEintrag ? pEintrag : pNeu;
        }
        std::vector<size_t> ring;
        CStepKnoten* pK = pEintrag;
        do
        {
            ring.push_back(static_cast<size_t>(std::find(profile.begin(), profile.end(), pK->GetProfil()) -
                                               profile.begin()));
            pK = pK->GetNaechstes();
        } while (pK != pEintrag && ring.size() <= fall.neu.size());
        EXPECT_EQ(ring, fall.ring);
        // Deleting a node takes it out of the ring, so the entry's successor moves on until the
        // entry is alone. The entry goes last because the loop reads its links.
        while (pEintrag->GetNaechstes() != pEintrag)
            delete pEintrag->GetNaechstes();
        delete pEintrag;
    }
}

TEST_F(AusmittlungBerechneTest, EachCornerOfARectangleFirstMeetsTheCornerAcrossItsShortSide)
{
    CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
    AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
    // The profiles have to be prepared before the engine builds its nodes from them.
    ausmittlung.BereiteVor();
    CStepEngine engine(ausmittlung);
    ASSERT_EQ(engine.GetAnzahl(), 4);
    CStepKnoten* pK = engine.GetRing();
    for (int i = 0; i < 4; ++i, pK = pK->GetNaechstes())
    {
        SCOPED_TRACE(i);
        pK->Klassifiziere();
        ASSERT_TRUE(pK->HatBit(CStepKnoten::BitKlassifiziert));
        ASSERT_TRUE(pK->GetLinks() && pK->GetRechts());
        // The hips across the short side meet at the ridge's end, 4 m up; across the long side at 5 m.
        const bool bLinks = pK->GetLinks()->z < pK->GetRechts()->z;
        EXPECT_NEAR((bLinks ? pK->GetLinks() : pK->GetRechts())->z, 4.0, 1e-9);
        EXPECT_EQ(pK->GetLinksZustand(), bLinks ? 3 : 0);
        EXPECT_EQ(pK->GetRechtsZustand(), bLinks ? 0 : 3);
        // Neighbours share one and the same point object, not merely equal coordinates.
        EXPECT_EQ(pK->GetRechts(), pK->GetNaechstes()->GetLinks());
        // Meetings that hold are not computed again unless asked for.
        EXPECT_EQ(pK->SchnittpunkteBerechnen(0), 0);
        // The argument picks the sides to compute even though they hold: 2 is the right one, 3
        // both. The return value tells which were computed.
        EXPECT_EQ(pK->SchnittpunkteBerechnen(2), 2);
        EXPECT_EQ(pK->SchnittpunkteBerechnen(3), 3);
        EXPECT_FALSE(pK->HatBit(CStepKnoten::BitKlassifiziert)) << "points computed anew";
        // Classified again, because the recomputation has dropped the state and the next corner
        // shares a point with this one.
        pK->Klassifiziere();
    }
}
} // namespace ausmittlung_berechne_test

namespace ausmittlung_berechne_test
{
// Where the lines of two corners meet more than once, each corner is put on its line and the
// higher of the two becomes the event of both; a single crossing, or a corner without its line,
// is left as it is.
TEST_F(AusmittlungBerechneTest, LinesThatMeetMoreThanOnceMeetAtTheHigherCorner)
{
    // Each corner has a start and an upper point for its line. The first two cases overlap between
    // z = 2 and z = 6, and the higher corner, at z = 2, is the event whichever node comes first.
    // The last case has no event to compare.
    const struct Fall
    {
        const char* pszName;
        CPunkt eckeA, obenA, eckeB, obenB;
        BOOL bLinieB;
        int nErgebnis;
        CPunkt ereignis;
    } faelle[] = {
        {"lines on one line", {0, 0, 0}, {6, 0, 6}, {2, 0, 2}, {8, 0, 8}, TRUE, 1, {2, 0, 2}},
        {"the higher corner first", {2, 0, 2}, {8, 0, 8}, {0, 0, 0}, {6, 0, 6}, TRUE, 1, {2, 0, 2}},
        {"lines crossing once", {0, 0, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 4}, TRUE, 0, {2, 0, 2}},
        {"a corner without its line", {0, 0, 0}, {6, 0, 6}, {2, 0, 2}, {8, 0, 8}, FALSE, 0, {}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        AddGrundriss(ausmittlung, kRechteck, {kPi / 4});
        CGeoSet& punkte = ausmittlung.GetPunktMenge();
        // This node is the corner itself; a second one with the same points is passed to the step
        // node as its line. Leaving that second one out makes the corner without a line.
        CDachKnoten* pEckeA =
            new CDachKnoten(punkte, fall.eckeA, fall.obenA, nullptr, nullptr, CDachKnoten::Vorwaerts);
        CDachKnoten* pEckeB =
            new CDachKnoten(punkte, fall.eckeB, fall.obenB, nullptr, nullptr, CDachKnoten::Vorwaerts);
        auto* pA = new CStepKnoten(
            nullptr, ausmittlung.GetErstesProfil(), pEckeA,
            new CDachKnoten(punkte, fall.eckeA, fall.obenA, nullptr, nullptr, CDachKnoten::Vorwaerts), FALSE);
        auto* pB = new CStepKnoten(pA, ausmittlung.GetErstesProfil()->GetNaechstes(FALSE), pEckeB,
                                   fall.bLinieB ? new CDachKnoten(punkte, fall.eckeB, fall.obenB, nullptr,
                                                                  nullptr, CDachKnoten::Vorwaerts)
                                                : nullptr,
                                   FALSE);
        // The meeting to the right of A has to be tried first, as the merging below starts from
        // its outcome. For the crossing lines it is already the point (2, 0, 2).
        pA->SchnittpunkteBerechnen(2);
        const CObjPunkt* pVorher = pA->GetRechts();
        EXPECT_EQ(pA->VereinigePunkte(), fall.nErgebnis);
        if (!fall.nErgebnis)
        {
            // A return of 0 must leave the very same point in place, or the same null.
            EXPECT_EQ(pA->GetRechts(), pVorher);
        }
        if (fall.bLinieB)
        {
            ASSERT_NE(pA->GetRechts(), nullptr);
            EXPECT_LT(pA->GetRechts()->Abstand(fall.ereignis), 1e-9);
            // The event has to be entered on both nodes as one object: to the right of A and to
            // the left of B.
            EXPECT_EQ(pB->GetLinks(), pA->GetRechts());
        }
        // The step nodes go first, while the roof nodes they refer to still exist; then the two
        // corner chains are freed.
        delete pB;
        delete pA;
        CDachKnoten::LoescheKette(pEckeA);
        CDachKnoten::LoescheKette(pEckeB);
    }
}
} // namespace ausmittlung_berechne_test
