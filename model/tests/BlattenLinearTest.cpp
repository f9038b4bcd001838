// The lengthwise lap: two members end to end lengthened and lapped over the lap length into opposite
// halves, at the first member's end or start, the bolts on the overlap kept at one set per member
// through every recomputation, the preview, open and OK neutral for a wall member, Cancel of a new
// lap and of an edit, the joint gone with a member's body, and the stored forms.
#include "model/machining/BlattenLinear.h"

#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/Blatten.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/BohrTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/NotierendeLoeschDienste.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/RechnendesHolz.h"
#include "model/tests/StilleDialoge.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace blatten_linear_test
{
using stille_dialoge::CNotierteUmgebung;
using stille_dialoge::CStilleUmgebung;

constexpr double kToleranz = 1e-6;

// Tests the one status bit, so other bits set in the same status do not disturb the answer.
bool Hervorgehoben(const CHolz& holz)
{
    return (holz.GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) != 0;
}

// The start and end of the body along x. They are returned by value, so a result taken earlier
// does not change when the member is recomputed. The member must have a body, as the pointer is
// not checked.
std::pair<double, double> BereichX(const CHolz& holz)
{
    const CAusdehnung& x = const_cast<CHolz&>(holz).GetKoerper()->GetAusdehnungX();
    return {x.m_anfang, x.m_ende};
}

// The lap faces of the member's body: the shoulders' places along x and the halving face's outward
// normal (zero when it has none), the member's half lying behind it.
struct SLappen
{
    // One entry for each lap face across the axis, in the order of the body's faces; equal places
    // are not merged.
    std::vector<double> schultern;
    CPunkt halbierung;
};
SLappen Lappen(const CHolz& holz)
{
    SLappen lappen;
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    // Faces are numbered from 1, so the loop includes the count itself. Faces of another kind than
    // the lap's are passed over, which leaves the list empty for a member without a lap.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (pFlaeche->GetFlaechenArt() != CBlatten::kBlattFlaeche)
            continue;
        const CPunkt n = *pFlaeche->GetNormale();
        // A normal along the member's axis marks a shoulder. The signed distance of the origin
        // times the normal's x, negated, gives its place whichever way the face looks: at x = 1.75
        // with normal -x the distance is 1.75, and -1.75 * -1 is 1.75 again.
        if (std::fabs(n.x) > 0.99)
            lappen.schultern.push_back(-pFlaeche->GetEbene()->Abstand(CPunkt(0, 0, 0)) * n.x);
        else
        {
            // The point is the centre of the 0.1 by 0.2 cross-section. Its x does not matter,
            // because the halving face runs along the axis, and flat and upright halvings both
            // have to pass through it.
            EXPECT_NEAR(pFlaeche->GetEbene()->Abstand(CPunkt(0, 0.05, 0.1)), 0.0, kToleranz)
                << "through the middle";
            lappen.halbierung = n;
        }
    }
    return lappen;
}

// Gives each test silent dialogs, a recorder for the commands sent and a list that holds the
// members it creates.
class BlattenLinear : public ProjektSpeicherTest
{
protected:
    // A member 2 long, 0.1 wide and 0.2 high along x from x0.
    CRefPointer<CRechnendesHolz> Holz(double x0, bool bWand = false)
    {
        const CRefPointer<CRechnendesHolz> pHolz(
            new CRechnendesHolz(CPunkt(x0, 0, 0), CPunkt(x0 + 2.0, 0.1, 0.2)));
        // Set before a lap is made, because the lap treats the position choice of a wall member
        // differently.
        pHolz->m_bInWand = bWand;
        m_hoelzer.Add(pHolz);
        return pHolz;
    }
    // Recomputes both members in turn, nMal times over. Several rounds bring out whatever a joint
    // would pile up from one computation to the next.
    void RechneBeide(CHolz& a, CHolz& b, int nMal = 1)
    {
        for (int i = 0; i < nMal; ++i)
        {
            a.Aktualisieren(TRUE);
            b.Aktualisieren(TRUE);
        }
    }

    // Each environment is declared before the install that takes its address: members are built in
    // this order and destroyed in reverse, so an install never outlives what it points to.
    CStilleUmgebung m_dialoge;
    const CScopedInstall<CDialogUmgebung> m_dialogeInstall{&m_dialoge};
    CNotierteUmgebung m_blatt;
    const CScopedInstall<CBearbeitungsUmgebung> m_blattInstall{&m_blatt};
    CRefObjectArray<CHolz> m_hoelzer{1};
    // The expected messages and the joint's name are English texts, so the English language
    // library has to be loaded while they are fetched.
    const ScopedLanguageLibrary m_englisch{"SpracheE.DLL"};
};

TEST_F(BlattenLinear, MembersEndToEndAreLengthenedAndLappedIntoOppositeHalvesOverTheLapLength)
{
    // The default lap of 0.5 is centred on the butt at x = 2, so each member grows by 0.25 beyond
    // it: 0 to 2 becomes 0 to 2.25, and 2 to 4 becomes 1.75 to 4. Swapping the members swaps the
    // expected spans.
    const struct
    {
        const char* pszFall;
        double dErstes, dZweites;
        // Where the first and the second member's lapped bodies end along x.
        std::pair<double, double> erstes, zweites;
    } faelle[] = {
        {"the second beyond the first's end", 0.0, 2.0, {0.0, 2.25}, {1.75, 4.0}},
        {"the second before the first's start", 2.0, 0.0, {1.75, 4.0}, {0.0, 2.25}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CRechnendesHolz> a = Holz(fall.dErstes);
        const CRefPointer<CRechnendesHolz> b = Holz(fall.dZweites);
        // Constructing the lap already joins both members and computes their bodies; the spans
        // below are read without any further recomputation.
        const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
        EXPECT_TRUE(pBlatt->IsInDataBase());
        EXPECT_EQ(pBlatt->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{a, b}));
        EXPECT_DOUBLE_EQ(pBlatt->m_BlattLaenge.m_Value, 0.5);
        // The starting thickness is a third of the member's height of 0.2.
        EXPECT_NEAR(pBlatt->m_BlattDicke.m_Value, 0.2 / 3.0, 1e-12);
        EXPECT_EQ(pBlatt->m_LageDesErstenBlattes.m_Value, 0) << "the dialog's 0-based choice";
        EXPECT_TRUE(Hervorgehoben(*a)) << "highlighted while the dialog is open";

        for (const auto& [pHolz, soll] : {std::pair{a, fall.erstes}, std::pair{b, fall.zweites}})
        {
            EXPECT_NEAR(BereichX(*pHolz).first, soll.first, kToleranz);
            EXPECT_NEAR(BereichX(*pHolz).second, soll.second, kToleranz);
            const std::vector<double> schultern = Lappen(*pHolz).schultern;
            ASSERT_FALSE(schultern.empty());
            for (double x : schultern)
                EXPECT_TRUE(std::fabs(x - 1.75) < kToleranz || std::fabs(x - 2.25) < kToleranz) << x;
        }
        // Both normals stand along z, so a negative product means that they point in opposite
        // directions. A member without a halving face has a zero normal, and the product of 0
        // would fail the check too.
        EXPECT_LT(Lappen(*a).halbierung.z * Lappen(*b).halbierung.z, 0.0)
            << "the members keep opposite halves";
    }
}

TEST_F(BlattenLinear, EveryRecomputationKeepsOneSetOfBoltsPerMemberOnTheOverlap)
{
    const CRefPointer<CRechnendesHolz> a = Holz(0.0);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0);
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 2);
    SetzeGesetzt(pBlatt->m_BohrDurchmesser, 0.016);
    // Stands for OK in the dialog: it confirms the lap, sends the command recorded below and takes
    // the highlighting off the members.
    pBlatt->EndData(0, nullptr);
    EXPECT_EQ(m_blatt.m_Befehle.back(), static_cast<UINT>(ID_HE_BLATT)) << "the lap command starts again";
    EXPECT_FALSE(Hervorgehoben(*a));
    RechneBeide(*a, *b, 10);

    // Two bolts times two members. If each of the ten rounds added its set instead of replacing
    // the previous one, the list would keep growing.
    EXPECT_EQ(pBlatt->m_BohrKoerper.GetSize(), 4) << "two bolts in each member, none left from before";
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b)})
    {
        const std::vector<bohr_test::SLoch> loecher = bohr_test::Loecher(*pHolz);
        ASSERT_EQ(loecher.size(), 2u);
        // The last bolt is drilled first.
        const double xs[] = {2.0 + 0.25 / 3.0, 2.0 - 0.25 / 3.0};
        // The bolts divide the overlap from 1.75 to 2.25 into three equal parts of 0.5 / 3, which
        // puts them at about 1.917 and 2.083. The size was asserted before, so the index stays
        // within the two expected places.
        for (std::size_t i = 0; i < loecher.size(); ++i)
        {
            EXPECT_NEAR(loecher[i].start.x, xs[i], kToleranz);
            EXPECT_NEAR(loecher[i].start.y, 0.05, kToleranz);
            EXPECT_NEAR(loecher[i].start.z, 0.1, kToleranz) << "from the halving plane";
            EXPECT_NEAR(loecher[i].start.Abstand(loecher[i].ende), 0.1, kToleranz) << "through its half";
        }
    }
    // The list counts from 1, so its upper bound is itself a valid index.
    for (int i = 1; i <= pBlatt->m_BohrKoerper.GetUpperBound(); ++i)
        EXPECT_EQ(pBlatt->m_BohrKoerper.GetAt(i)->GetBohrart(), 1);

    // Recomputing unchanged members keeps their drillings; another diameter renews them all.
    const auto bohrungen = [&]
    {
        std::vector<CBohrMultiPlane*> liste;
        for (int i = 1; i <= pBlatt->m_BohrKoerper.GetUpperBound(); ++i)
            liste.push_back(pBlatt->m_BohrKoerper.GetAt(i));
        return liste;
    };
    // The lists hold pointers, so comparing them asks for the very same drilling objects in the
    // same order, not merely for equal ones.
    const std::vector<CBohrMultiPlane*> vorher = bohrungen();
    RechneBeide(*a, *b);
    EXPECT_EQ(bohrungen(), vorher);
    SetzeGesetzt(pBlatt->m_BohrDurchmesser, 0.02);
    RechneBeide(*a, *b);
    ASSERT_EQ(pBlatt->m_BohrKoerper.GetSize(), 4);
    for (CBohrMultiPlane* pBohrung : bohrungen())
    {
        EXPECT_EQ(std::count(vorher.begin(), vorher.end(), pBohrung), 0);
        EXPECT_EQ(pBohrung->GetDurchmesser(), 0.02);
    }

    // With no bolts asked for, every drilling of the joint goes.
    SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 0);
    // The drillings have to leave the members' bodies as well as the joint's list, so both are
    // looked at.
    RechneBeide(*a, *b);
    EXPECT_EQ(pBlatt->m_BohrKoerper.GetSize(), 0);
    EXPECT_TRUE(bohr_test::Loecher(*a).empty());
}

TEST_F(BlattenLinear, TheFirstLapPositionsHalveFlatOrUprightMirroredInPairsWithTheBoltsInTheHalfThatStays)
{
    const struct
    {
        int nLage;
        // The first member's halving face: its outward normal; the bolts' depth, half the depth
        // across it.
        CPunkt halbierung;
        // A normal along z halves the height of 0.2 and leaves 0.1 to drill through; a normal
        // along y halves the width of 0.1 and leaves 0.05.
        double dTiefe;
    } faelle[] = {
        {1, CPunkt(0, 0, -1), 0.1},
        {2, CPunkt(0, 1, 0), 0.05},
        {3, CPunkt(0, 0, 1), 0.1},
        {4, CPunkt(0, -1, 0), 0.05},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nLage);
        const CRefPointer<CRechnendesHolz> a = Holz(0.0);
        const CRefPointer<CRechnendesHolz> b = Holz(2.0);
        const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
        SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 1);
        // The dialog's choice counts from 0 and the stored position from 1. EndData converts it,
        // so choice 0 is stored as position 1 for members outside a wall.
        SetzeGesetzt(pBlatt->m_LageDesErstenBlattes, fall.nLage - 1);
        pBlatt->EndData(0, nullptr);
        ASSERT_EQ(pBlatt->m_LageDesErstenBlattes.m_Value, fall.nLage);
        // The two halving faces lie against each other, so the second member is expected to have
        // the first one's normal reversed.
        for (const auto& [pHolz, n] : {std::pair{a, fall.halbierung}, std::pair{b, -fall.halbierung}})
        {
            const SLappen lappen = Lappen(*pHolz);
            EXPECT_NEAR(lappen.halbierung.Abstand(n), 0.0, kToleranz) << "the halving face";
            EXPECT_EQ(lappen.schultern.size(), 2u);
            const std::vector<bohr_test::SLoch> loecher = bohr_test::Loecher(*pHolz);
            ASSERT_EQ(loecher.size(), 1u);
            // A single bolt sits in the middle of the overlap, 1.75 + 0.5 / 2 = 2.0, and starts on
            // the centre of the cross-section.
            EXPECT_NEAR(loecher[0].start.Abstand(CPunkt(2.0, 0.05, 0.1)), 0.0, kToleranz);
            // The normal points out of the timber, so the bolt runs against it. In position 1 the
            // first member's normal is -z, and the bolt goes from z = 0.1 up to 0.1 + 0.1 = 0.2.
            EXPECT_NEAR(loecher[0].ende.Abstand(CPunkt(2.0, 0.05, 0.1) - fall.dTiefe * n), 0.0, kToleranz)
                << "into the member's half";
        }
    }
}

TEST_F(BlattenLinear, TheLoadedBoltsAreReplacedNotAddedTo)
{
    const CRefPointer<CRechnendesHolz> a = Holz(0.0);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0);
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 2);
    pBlatt->EndData(0, nullptr);
    // As after reading: the members carry the stored drillings the joint lists.
    const CRefPointer<CBohrMultiPlane> pFremd(
        new CBohrMultiPlane(CPunkt(0.5, 0.05, 0), CPunkt(0.5, 0.05, 0.2), 0.01, a->GetKoerper(), 1));
    // This drilling, far from the overlap at x = 0.5, joins the four that EndData has already
    // made. The next recomputation has to drop it along with them and end at four again.
    pBlatt->m_BohrKoerper.Add(pFremd);
    RechneBeide(*a, *b);
    EXPECT_EQ(pBlatt->m_BohrKoerper.GetSize(), 4);
    // The test's own reference keeps the drilling alive, so the member can still be asked about it
    // after the joint has let it go.
    EXPECT_FALSE(a->HatBohrung(pFremd));
}

TEST_F(BlattenLinear, ChangingAnInputPreviewsAndOpenAndOkKeepAWallMembersFirstLap)
{
    const CRefPointer<CRechnendesHolz> a = Holz(0.0, true);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0, true);
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    SetzeGesetzt(pBlatt->m_BlattLaenge, 0.8);
    // Starts at a value the call must overwrite, so the 0 expected below can only come from the
    // call itself.
    int nErgebnis = -1;
    EXPECT_TRUE(pBlatt->OnUpdateDataItemEx(IDS_STOSS_BLATTLAENGE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    // Half of the new length of 0.8 lies on each side of the butt at x = 2, which gives 2.4 and
    // 1.6.
    EXPECT_NEAR(BereichX(*a).second, 2.4, kToleranz) << "both members computed with the new length";
    EXPECT_NEAR(BereichX(*b).first, 1.6, kToleranz);
    pBlatt->EndData(0, nullptr);
    // The untouched choice 0 is stored as position 2 for a wall member, where another member would
    // get 1.
    EXPECT_EQ(pBlatt->m_LageDesErstenBlattes.m_Value, 2);
    // Opening has to turn the stored position back into the choice that OK converts again. If the
    // two did not cancel out, the position would move with each round, and the second round would
    // show it.
    for (int nMal = 0; nMal < 2; ++nMal)
    {
        pBlatt->DoDialog(FALSE, 0, nullptr);
        pBlatt->EndData(0, nullptr);
        EXPECT_EQ(pBlatt->m_LageDesErstenBlattes.m_Value, 2) << "open and OK change nothing";
    }
}

TEST_F(BlattenLinear, ALapLengthNoLapCanHaveIsNeitherPreviewedNorTakenByOk)
{
    const struct
    {
        const char* pszFall;
        std::optional<double> laenge; // none: left empty
        int nBolzen;
        const char* pszMeldung;
    } faelle[] = {
        {"zero", 0.0, 0, "Lap length: the value must be above zero."},
        {"below zero", -0.4, 0, "Lap length: the value must be above zero."},
        {"left empty", std::nullopt, 0, "Lap length: please enter a value."},
        {"beyond the lengthening", 10.0, 0,
         "Lap length: the lap is longer than the two timbers can be lengthened for it (10 m)."},
        {"bolts below zero", 0.5, -1, "Number of holes: the value must not be below zero."},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The fixture's recorders serve all rows, so they are emptied here; otherwise the messages
        // of the previous row would count against this one.
        m_dialoge.m_Meldungen.clear();
        m_blatt.m_Befehle.clear();
        const CRefPointer<CRechnendesHolz> a = Holz(0.0);
        const CRefPointer<CRechnendesHolz> b = Holz(2.0);
        const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
        // An empty value, not zero. The row without a length leaves it so and gets the message
        // that asks for a value.
        pBlatt->m_BlattLaenge = Double();
        if (fall.laenge)
            SetzeGesetzt(pBlatt->m_BlattLaenge, *fall.laenge);
        SetzeGesetzt(pBlatt->m_AnzahlBohrungen, fall.nBolzen);
        int nErgebnis = -1;
        EXPECT_TRUE(pBlatt->OnUpdateDataItemEx(IDS_STOSS_BLATTLAENGE, 0, 0, nErgebnis));
        // The spans are those of the 0.5 lap the constructor computed. In the last row the length
        // is usable and only the bolt count is refused, so the spans are the same there.
        for (const auto& [pHolz, soll] :
             {std::pair{a, std::pair{0.0, 2.25}}, std::pair{b, std::pair{1.75, 4.0}}})
        {
            EXPECT_NEAR(BereichX(*pHolz).first, soll.first, kToleranz)
                << "the preview keeps the last usable lap";
            EXPECT_NEAR(BereichX(*pHolz).second, soll.second, kToleranz);
        }
        EXPECT_TRUE(m_dialoge.m_Meldungen.empty()) << "typing is not interrupted";
        EXPECT_NE(pBlatt->EndData(0, nullptr), 0) << "the dialog stays open";
        // Comparing the whole list also makes sure that exactly one message appears for each
        // refused input.
        EXPECT_EQ(m_dialoge.m_Meldungen, std::vector<CString>{fall.pszMeldung});
        EXPECT_TRUE(m_blatt.m_Befehle.empty()) << "the command does not start again";
        // The lap was never confirmed, so Cancel is the way to end it after the refused OK.
        EXPECT_TRUE(pBlatt->DOnRollBack(0, nullptr));
    }
}

TEST_F(BlattenLinear, CancelTakesANewLapOffBothMembersAndKeepsAConfirmedOne)
{
    const CRefPointer<CRechnendesHolz> a = Holz(0.0);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0);
    const CRefPointer<CBlatten_Linear> pNeu(new CBlatten_Linear(*a, *b));
    SetzeGesetzt(pNeu->m_AnzahlBohrungen, 2);
    // Puts the bolts into both members first, so that Cancel has drillings to remove as well as
    // the lap.
    RechneBeide(*a, *b);
    EXPECT_TRUE(pNeu->DOnRollBack(0, nullptr));
    // Cancelling a new lap sends the command for orphaned machinings, and the joint no longer
    // lists a member. The local reference keeps the object valid for the checks.
    EXPECT_EQ(m_blatt.m_Befehle.back(), static_cast<UINT>(ID_HOLZEDIT_VERWAISTE_LOESCHEN));
    EXPECT_EQ(pNeu->GetHolzAnzahl(), 0);
    for (CHolz* pHolz : {static_cast<CHolz*>(a), static_cast<CHolz*>(b)})
    {
        EXPECT_TRUE(pHolz->GetBearbeitungen().GetFolge().empty());
        EXPECT_NEAR(BereichX(*pHolz).second - BereichX(*pHolz).first, 2.0, kToleranz) << "no lap left";
        EXPECT_TRUE(Lappen(*pHolz).schultern.empty());
        EXPECT_TRUE(bohr_test::Loecher(*pHolz).empty());
        EXPECT_FALSE(Hervorgehoben(*pHolz));
    }

    // The same two members take a new lap, starting from the bodies that Cancel restored.
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    stille_dialoge::Ok(*pBlatt);
    // Opening the confirmed lap again makes this an edit, so Cancel now goes back to the values
    // held at this moment instead of removing the joint.
    pBlatt->DoDialog(FALSE, 0, nullptr);
    SetzeGesetzt(pBlatt->m_BlattLaenge, 0.8);
    int nErgebnis = 0;
    pBlatt->OnUpdateDataItemEx(IDS_STOSS_BLATTLAENGE, 0, 0, nErgebnis);
    EXPECT_TRUE(pBlatt->DOnRollBack(0, nullptr));
    EXPECT_EQ(pBlatt->GetHolzAnzahl(), 2) << "cancelling an edit keeps the joint";
    EXPECT_DOUBLE_EQ(pBlatt->m_BlattLaenge.m_Value, 0.5);
    // The preview with 0.8 had moved the end to 2.4; with 0.5 restored it is 2 + 0.25 again, so
    // Cancel recomputes the members and does not just reset the value.
    EXPECT_NEAR(BereichX(*a).second, 2.25, kToleranz) << "the members computed with the values it had";
}

TEST_F(BlattenLinear, AJointWhoseMemberLostItsBodyDeletesItself)
{
    CNotierendeLoeschDienste loeschung;
    const CRefPointer<CRechnendesHolz> a = Holz(0.0);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0);
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    // Only the second member loses its body, while the first is the one being computed: the joint
    // has to look at its partner too.
    b->SetKoerper(nullptr);
    EXPECT_FALSE(pBlatt->ModifyKoerper(a));
    // The deletion service notes what it is asked to delete; the joint must appear there exactly
    // once.
    EXPECT_EQ(loeschung.geloescht, (std::vector<CBaseBearbeitung*>{pBlatt}));
}

TEST_F(BlattenLinear, ItNamesItselfAndJoinsMembers)
{
    const CRefPointer<CRechnendesHolz> a = Holz(0.0);
    const CRefPointer<CRechnendesHolz> b = Holz(2.0);
    const CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear(*a, *b));
    CString text;
    EXPECT_TRUE(pBlatt->GetText(text, a));
    EXPECT_STREQ(text, "Straight Halved Joint");
    EXPECT_TRUE(pBlatt->IstHolzHolz());
}
} // namespace blatten_linear_test

namespace blatten_linear_golden_test
{
using archiv_fassung::Ursache;

// A lap of every value, without members and bolts, of running number 1.
CRefPointer<CBlatten_Linear> GoldenesBlatt()
{
    // The running number comes from a counter shared by the machinings, so it is reset before the
    // lap is constructed. Otherwise the number in the record would depend on the tests that ran
    // earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CBlatten_Linear> pBlatt(new CBlatten_Linear);
    SetzeGesetzt(pBlatt->m_Art, CStossBearbeitung::kHakenblatt);
    SetzeGesetzt(pBlatt->m_StossPosition, 2.0);
    SetzeGesetzt(pBlatt->m_BlattLaenge, 0.5);
    SetzeGesetzt(pBlatt->m_AnzahlBohrungen, 2);
    SetzeGesetzt(pBlatt->m_BohrDurchmesser, 0.016);
    SetzeGesetzt(pBlatt->m_LageDesErstenBlattes, 2);
    return pBlatt;
}

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how tests/data got it.
TEST(BlattenLinearGolden, WriteGoldenRecords)
{
    // Without the variable the test is skipped, so an ordinary run leaves the stored record alone.
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    std::ofstream(std::string(pszZiel) + "/BlattenLinear-v1.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenesBlatt()));
}

TEST(BlattenLinearGolden, TheLapIsWrittenAsItsGoldenRecordAndOtherVersionsAreRefused)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CBlatten_Linear> pBlatt =
        golden_satz::WieGolden<CBlatten_Linear>(*GoldenesBlatt(), "BlattenLinear-v1.hex");
    ASSERT_NE(pBlatt, nullptr);
    EXPECT_DOUBLE_EQ(pBlatt->m_StossPosition.m_Value, 2.0);
    EXPECT_EQ(pBlatt->m_LageDesErstenBlattes.m_Value, 2);
    // Builds a record by hand with a chosen version: class, object, the base class's part and then
    // the version word, in the order in which the archive writes an object.
    const auto fassung = [](WORD wVersion)
    {
        return archiv_test::StoreWith(
            [&](CArchive& ar)
            {
                CRefPointer<CBlatten_Linear> pObjekt = GoldenesBlatt();
                ar.WriteClass(CRuntimeClassOf<CBlatten_Linear>::Get());
                // Enters the object in the archive's map, as WriteObject would after the class, so
                // that the numbering matches when the record is read.
                ar.MapObject(pObjekt);
                // The qualified call writes the base part alone; the class's own Serialize would
                // add its own version word.
                pObjekt->CStossBearbeitung::Serialize(ar);
                ar << wVersion;
            });
    };
    // Version 1 has to load first: it shows that the handmade record is well formed, so the
    // refusals of 0 and 2 are due to the version word alone.
    EXPECT_EQ(Ursache<CBlatten_Linear>(fassung(1)), CArchiveException::none);
    for (const WORD wVersion : {WORD(0), WORD(2)})
        EXPECT_EQ(Ursache<CBlatten_Linear>(fassung(wVersion)), CArchiveException::badSchema) << wVersion;
}
} // namespace blatten_linear_golden_test
