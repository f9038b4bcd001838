// The butt joints: the straight halved joint's two parts with their lap and bolts (kept by a
// recomputation that gives the member the same body), the refused profiles (bounds strict), the
// hooklike halving's points and its mirror, the blunt joint's gap, the shifted parts of the latest
// joint only, the first-lap position of a wall member kept by opening and confirming the dialog,
// the restart and the cancel, the texts, and the stored forms.
#include "model/machining/StossBearbeitung.h"

#include "geometry/Ebene.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/StossUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/BohrTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/StilleDialoge.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace stoss_test
{
constexpr double kToleranz = 1e-4;

// A member that lies in a wall.
class CWandHolz : public CHolz
{
public:
    CWandHolz() : CHolz(0) {}
    // The one answer that differs from a free member's. A hooked scarf joint made on such a member
    // starts with first-lap position 2 instead of 1.
    BOOL IstInWand() const override { return TRUE; }
};

using stille_dialoge::CNotierteUmgebung;
using stille_dialoge::CStilleUmgebung;

// The faces of the member's body of the kind.
std::vector<CHolzFlaeche*> FlaechenDerArt(const CHolz& holz, int nArt)
{
    std::vector<CHolzFlaeche*> flaechen;
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    // Faces count from 1. The null check in the condition makes a member without a body yield an
    // empty list.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche->GetFlaechenArt() == nArt)
            flaechen.push_back(pFlaeche);
    return flaechen;
}

// The body's separate parts along x, each with its range along x, y and z.
struct STeil
{
    // Lower and upper bound along each axis, in the coordinates of the member, which starts at the
    // origin.
    double x0, x1, y0, y1, z0, z1;
};
std::vector<STeil> Teile(const CHolz& holz)
{
    // Lower bound 1, hence the loop from 1 to GetUpperBound(). The vector returned counts from 0,
    // so part 1 is teile[0] in the tests.
    CRefObjectArray<CHolzMultiPlane> teile(1);
    // The member must have a body here. The parts are separated along x, and the tests rely on
    // that order: teile[0] is the part nearest the member's start.
    holz.GetKoerper()->GetKoerper(CPunkt(1, 0, 0), teile);
    std::vector<STeil> bereiche;
    for (int i = 1; i <= teile.GetUpperBound(); ++i)
    {
        STeil t{};
        GetKoerperAusdehnung(*teile.GetAt(i), CPunkt(1, 0, 0), t.x0, t.x1);
        GetKoerperAusdehnung(*teile.GetAt(i), CPunkt(0, 1, 0), t.y0, t.y1);
        GetKoerperAusdehnung(*teile.GetAt(i), CPunkt(0, 0, 1), t.z0, t.z1);
        bereiche.push_back(t);
    }
    return bereiche;
}

// Each test makes members with Balken, puts joints on them with Stossen and then either cuts with
// ModifyKoerper or goes through DoDialog and EndData. The two environments record notices and
// posted commands for the whole test, so a test running several cases has to clear them itself if
// it checks for none.
class Stoss : public ProjektSpeicherTest
{
protected:
    // A free member 3 long, 0.1 wide and 0.2 high along x from the origin.
    CRefPointer<CHolz> Balken(CHolz* pHolz = nullptr)
    {
        // A member handed in, such as a CWandHolz, is used as it is; null gives a free one. Both
        // get the same directions and the same body.
        const CRefPointer<CHolz> pNeu(pHolz ? pHolz : new CHolz(0));
        pNeu->SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        NeuBerechnet(*pNeu);
        m_hoelzer.Add(pNeu);
        return pNeu;
    }
    // The member's plain body again, as a recomputation starts.
    static void NeuBerechnet(CHolz& holz)
    {
        // A new body object on each call, replacing whatever the joints have cut. The same box
        // each time means the same cut each time.
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}});
        // Gives the faces their kinds from the three directions, which match those set in Balken.
        BestimmeArten(*pKoerper, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        holz.SetKoerper(pKoerper);
    }
    // The constructor enters the joint on the member and presets the remaining values from the
    // kind and the member. Only position and lap length are overwritten, so the lap thickness
    // keeps its preset: 0.1 for the straight halved joint, 0.05 for the hooklike one. For a blunt
    // joint the lap length is the gap.
    static CRefPointer<CStossBearbeitung> Stossen(CHolz& holz, int nArt, double dPosition, double dLaenge)
    {
        CRefPointer<CStossBearbeitung> pStoss(new CStossBearbeitung(holz, nArt));
        SetzeGesetzt(pStoss->m_StossPosition, dPosition);
        SetzeGesetzt(pStoss->m_BlattLaenge, dLaenge);
        return pStoss;
    }

    // The joints' dialogs are never shown; the sheet notes what they post.
    CStilleUmgebung m_dialoge;
    // Declared after the environment it points to, as is the one for the sheet below. Members are
    // destroyed in reverse order, so each installation ends before its environment does.
    const CScopedInstall<CDialogUmgebung> m_dialogeInstall{&m_dialoge};
    CNotierteUmgebung m_blatt;
    const CScopedInstall<CBearbeitungsUmgebung> m_blattInstall{&m_blatt};
    // Holds a reference to each member until the fixture ends, independent of the test's own
    // pointers.
    CRefObjectArray<CHolz> m_hoelzer{1};
    // The expected notices and joint texts are English, so the English texts have to be loaded
    // while the tests run.
    const ScopedLanguageLibrary m_englisch{"SpracheE.DLL"};
};

TEST_F(Stoss, AStraightHalvedJointDividesTheMemberIntoTwoLappedPartsWithItsBolts)
{
    const CRefPointer<CHolz> pHolz = Balken();
    // A lap of 0.4 centred on 1.5 reaches from 1.3 to 1.7.
    const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kGerade, 1.5, 0.4);
    EXPECT_NEAR(pStoss->m_BlattDicke.m_Value, 0.1, 1e-12) << "half the height";
    // Bolts are drilled by ModifyKoerper, so their number and diameter have to be set before it
    // runs.
    SetzeGesetzt(pStoss->m_AnzahlBohrungen, 2);
    SetzeGesetzt(pStoss->m_BohrDurchmesser, 0.016);
    ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));

    ASSERT_EQ(Teile(*pHolz).size(), 2u);
    std::vector<double> stirnen, laps;
    for (const CHolzFlaeche* pFlaeche : FlaechenDerArt(*pHolz, CStossBearbeitung::kFlaecheGerade))
    {
        const CPunkt n = *pFlaeche->GetNormale();
        // The signed distance of the origin, negated, is the plane's offset along its normal.
        // Multiplied by the normal's component of +1 or -1 it becomes a coordinate: a face at x =
        // 1.3 with normal -x gives -1.3, times -1 is 1.3. Faces of opposite direction thus compare
        // alike.
        const double dAbstand = -pFlaeche->GetEbene()->Abstand(CPunkt(0, 0, 0));
        if (std::fabs(n.x) > 0.99)
            stirnen.push_back(dAbstand * n.x);
        else if (std::fabs(n.z) > 0.99)
            laps.push_back(dAbstand * n.z);
    }
    // Without this check, and the one for the laps, an empty list would pass its loop with nothing
    // compared.
    ASSERT_FALSE(stirnen.empty());
    for (double x : stirnen)
        EXPECT_TRUE(std::fabs(x - 1.3) < kToleranz || std::fabs(x - 1.7) < kToleranz) << x;
    ASSERT_FALSE(laps.empty());
    for (double z : laps)
        EXPECT_NEAR(z, 0.1, kToleranz);

    const std::vector<bohr_test::SLoch> loecher = bohr_test::Loecher(*pHolz);
    ASSERT_EQ(loecher.size(), 2u);
    // The last bolt is drilled first.
    const double xs[] = {1.5667, 1.4333};
    // Two bolts divide the lap into thirds: 1.3 + 0.4 / 3 = 1.4333 and 1.3 + 0.8 / 3 = 1.5667.
    // They sit in the middle of the width of 0.1 and run through the full height of 0.2.
    for (std::size_t i = 0; i < loecher.size(); ++i)
    {
        EXPECT_NEAR(loecher[i].start.x, xs[i], kToleranz);
        EXPECT_NEAR(loecher[i].start.y, 0.05, kToleranz);
        EXPECT_NEAR(loecher[i].start.Abstand(loecher[i].ende), 0.2, kToleranz);
        // The holes count from 0 and the joint's drillings from 1, hence the + 1.
        EXPECT_EQ(pStoss->m_BohrKoerper.GetAt(static_cast<int>(i) + 1)->GetBohrart(), 2);
    }
    // A recomputation that gives the member the same body keeps the drillings; one on the lapped
    // body drills other stretches and renews them instead of adding to them.
    const std::vector<CBohrMultiPlane*> vorher{pStoss->m_BohrKoerper.GetAt(1),
                                               pStoss->m_BohrKoerper.GetAt(2)};
    NeuBerechnet(*pHolz);
    ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
    // Compares the pointers, so the very same drilling objects have to be on the member, not equal
    // new ones.
    EXPECT_EQ((std::vector<CBohrMultiPlane*>{pHolz->GetBohrungen().GetAt(1), pHolz->GetBohrungen().GetAt(2)}),
              vorher);
    // No plain body is restored this time, so the joint works on parts it has already lapped.
    ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
    ASSERT_EQ(bohr_test::Loecher(*pHolz).size(), 2u);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(std::count(vorher.begin(), vorher.end(), pHolz->GetBohrungen().GetAt(i)), 0);
}

TEST_F(Stoss, AProfileOutsideTheStrictBoundsLeavesTheBodyAsItWas)
{
    // The first four cases lie exactly on a limit: the lap starts at 0.2 - 0.2 = 0, it ends at 2.8
    // + 0.2 = 3, the lap is 0.2 thick in a member 0.2 high, and twice 0.1 fills that height. Each
    // would pass if the comparison allowed equality. The last two have a lap length or a position
    // of zero.
    const struct
    {
        const char* pszFall;
        int nArt;
        double dPosition, dLaenge, dDicke;
    } faelle[] = {
        {"2 pos = lap length", CStossBearbeitung::kGerade, 0.2, 0.4, 0.1},
        {"pos + lap length / 2 = length", CStossBearbeitung::kGerade, 2.8, 0.4, 0.1},
        {"straight lap as thick as the member", CStossBearbeitung::kGerade, 1.5, 0.4, 0.2},
        {"hooked lap twice half the member", CStossBearbeitung::kHakenblatt, 1.5, 0.4, 0.1},
        {"no lap length", CStossBearbeitung::kHaken, 1.5, 0.0, 0.05},
        {"a new joint at 0", CStossBearbeitung::kStumpf, 0.0, 0.0, 0.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolz> pHolz = Balken();
        const CRefPointer<CStossBearbeitung> pStoss =
            Stossen(*pHolz, fall.nArt, fall.dPosition, fall.dLaenge);
        // Overwrites the preset thickness, which would otherwise hide the thickness cases.
        SetzeGesetzt(pStoss->m_BlattDicke, fall.dDicke);
        const CHolzMultiPlane* pVorher = pHolz->GetKoerper();
        EXPECT_FALSE(pStoss->ModifyKoerper(pHolz));
        // The same object must still be there, and its six faces show that it was not cut in place
        // either.
        EXPECT_EQ(pHolz->GetKoerper(), pVorher);
        EXPECT_EQ(pHolz->GetKoerper()->GetAnzahlFlaechen(), 6);
    }
}

TEST_F(Stoss, TheHooklikeHalvingRunsThroughItsPointsAndPosition3MirrorsIt)
{
    // Offsets along x from the joint position, and heights. The profile is point-symmetric about
    // the middle of the lap at height 0.1: the third point at -0.00822 and 0.12192 answers the
    // fourth at 0.00822 and 0.07808. The steps at 0.05 and 0.15 are the preset thickness of 0.05
    // measured from the bottom and from the top.
    const double punkte[][2] = {{-0.2, 0},          {-0.2, 0.05}, {-0.00822, 0.12192},
                                {0.00822, 0.07808}, {0.2, 0.15},  {0.2, 0.2}};
    for (const int nLage : {1, 3})
    {
        SCOPED_TRACE(nLage);
        const CRefPointer<CHolz> pHolz = Balken();
        const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kHaken, 1.5, 0.4);
        EXPECT_NEAR(pStoss->m_BlattDicke.m_Value, 0.05, 1e-12);
        SetzeGesetzt(pStoss->m_LageDesErstenBlattes, nLage);
        CRefObjectArray<CFlaeche> flaechen(1);
        std::vector<CPunkt> bohrungen;
        CPunkt richtung;
        // Forms the faces without cutting the member, so the profile can be checked by itself
        // before ModifyKoerper applies it.
        ASSERT_TRUE(pStoss->BildeSchnittflaechen(*pHolz, flaechen, bohrungen, richtung));
        // Six points joined in a row give five faces.
        ASSERT_EQ(flaechen.GetSize(), 5);
        // Position 3 mirrors the profile along x about the joint position; the heights stay. The
        // first point moves from x = 1.3 to x = 1.7.
        const double dSpiegel = nLage == 3 ? -1.0 : 1.0;
        for (int j = 1; j <= 5; ++j)
        {
            const auto* pFlaeche = static_cast<const CHolzFlaeche*>(flaechen.GetAt(j));
            EXPECT_EQ(pFlaeche->GetFlaechenArt(), CStossBearbeitung::kFlaecheHaken);
            // Faces count from 1 and points from 0, so face j runs from point j - 1 to point j.
            // Neighbouring faces are both checked against the point they share, which proves that
            // the profile has no break.
            for (int k : {j - 1, j})
            {
                const CPunkt p(1.5 + dSpiegel * punkte[k][0], 0.05, punkte[k][1]);
                EXPECT_NEAR(pFlaeche->GetEbene()->Abstand(p), 0.0, kToleranz)
                    << "face " << j << " point " << k;
            }
        }
        ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
        EXPECT_EQ(Teile(*pHolz).size(), 2u);
    }
}

TEST_F(Stoss, ABluntJointWithAGapSetsItsEndFacesTheGapApart)
{
    for (const double dFuge : {0.03, 0.0})
    {
        SCOPED_TRACE(dFuge);
        const CRefPointer<CHolz> pHolz = Balken();
        // The gap is passed as the lap length, which is how this kind stores it.
        const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kStumpf, 1.5, dFuge);
        ASSERT_TRUE(pStoss->ModifyKoerper(pHolz));
        const std::vector<STeil> teile = Teile(*pHolz);
        ASSERT_EQ(teile.size(), 2u);
        // The gap is split evenly about the position: 0.03 at 1.5 ends the first part at 1.485 and
        // starts the second at 1.515. A gap of 0 puts both at 1.5.
        EXPECT_NEAR(teile[0].x1, 1.5 - dFuge / 2.0, kToleranz);
        EXPECT_NEAR(teile[1].x0, 1.5 + dFuge / 2.0, kToleranz);
        if (dFuge > 0.0)
        {
            const std::vector<CHolzFlaeche*> hinten = FlaechenDerArt(*pHolz, CStossBearbeitung::kFugeHinten);
            ASSERT_EQ(hinten.size(), 1u);
            EXPECT_GT(hinten[0]->GetNormale()->x, 0.99) << "the first part's end faces along x";
            EXPECT_EQ(FlaechenDerArt(*pHolz, CStossBearbeitung::kFugeVorn).size(), 1u);
            // With a gap the two ends carry kinds of their own, so the profile's kind must not
            // remain on the body.
            EXPECT_TRUE(FlaechenDerArt(*pHolz, CStossBearbeitung::kFlaecheMitFuge).empty());
        }
        else
        {
            // The profile is one face of kind 17; both parts end on it.
            const std::vector<CHolzFlaeche*> stirnen =
                FlaechenDerArt(*pHolz, CStossBearbeitung::kFlaecheOhneFuge);
            // One cutting face, but each part gets its own end from it, so two faces of the kind
            // are found.
            ASSERT_EQ(stirnen.size(), 2u);
            for (const CHolzFlaeche* pFlaeche : stirnen)
                EXPECT_NEAR(pFlaeche->GetEbene()->Abstand(CPunkt(1.5, 0, 0)), 0.0, kToleranz);
        }
    }
}

TEST_F(Stoss, OfTwoShiftedJointsOnlyTheLaterDisplacesTheParts)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CStossBearbeitung> pErster =
        Stossen(*pHolz, CStossBearbeitung::kErstesVersetzt, 1.0, 0.0);
    // Both joints must exist before the first one cuts. Made after that, this one would leave
    // pErster the latest joint at its turn, and the parts would already be displaced.
    const CRefPointer<CStossBearbeitung> pZweiter =
        Stossen(*pHolz, CStossBearbeitung::kErstesVersetzt, 2.0, 0.0);
    ASSERT_EQ(CStossBearbeitung::GetLetzterStoss(*pHolz), pZweiter);
    ASSERT_TRUE(pErster->ModifyKoerper(pHolz));
    for (const STeil& teil : Teile(*pHolz))
        EXPECT_NEAR(teil.y0, 0.0, kToleranz) << "the earlier joint displaces nothing";
    // Cuts at 1 and 2 divide the length of 3 into three parts, and this joint displaces the parts
    // on both sides of its own cut, including the one the first joint separated.
    ASSERT_TRUE(pZweiter->ModifyKoerper(pHolz));
    const std::vector<STeil> teile = Teile(*pHolz);
    ASSERT_EQ(teile.size(), 3u);
    // A free member's shifted joint has its first lap at position 4: the odd parts move by the width
    // along +y and keep their height.
    const double soll[] = {0.1, 0.0, 0.1};
    for (std::size_t i = 0; i < teile.size(); ++i)
    {
        EXPECT_NEAR(teile[i].y0, soll[i], kToleranz) << "part " << i + 1;
        EXPECT_NEAR(teile[i].z0, 0.0, kToleranz) << "part " << i + 1;
    }
}

TEST_F(Stoss, OpeningAndConfirmingTheDialogKeepsTheJointAndRestartsItsCommand)
{
    const struct
    {
        bool bWand;
        int nLage;
    } faelle[] = {{false, 1}, {true, 2}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.bWand);
        const CRefPointer<CHolz> pHolz = Balken(fall.bWand ? new CWandHolz : nullptr);
        const CRefPointer<CStossBearbeitung> pStoss =
            Stossen(*pHolz, CStossBearbeitung::kHakenblatt, 1.5, 0.4);
        // The constructor chooses the position from whether the member lies in a wall, before a
        // dialog is involved.
        ASSERT_EQ(pStoss->m_LageDesErstenBlattes.m_Value, fall.nLage);
        // Two rounds, because a value converted on opening and not converted back on OK could look
        // right once and drift the second time.
        for (int nMal = 0; nMal < 2; ++nMal)
        {
            pStoss->DoDialog(FALSE, 0, nullptr);
            // The member starts at the origin and no reference point has been picked, so the
            // position shown equals the stored one.
            EXPECT_NEAR(pStoss->m_PositionZumBezug.m_Value, 1.5, 1e-12) << "the dialog shows the position";
            pStoss->EndData(0, nullptr);
            EXPECT_EQ(pStoss->m_LageDesErstenBlattes.m_Value, fall.nLage) << "open and OK change nothing";
            EXPECT_NEAR(pStoss->m_StossPosition.m_Value, 1.5, 1e-12);
        }
        ASSERT_FALSE(m_blatt.m_Befehle.empty());
        // OK posts the command of the joint's own kind, so that the next joint of that kind can be
        // placed.
        EXPECT_EQ(m_blatt.m_Befehle.back(), static_cast<UINT>(ID_HE_STOSSEN_HAKEN));
    }
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kGerade, 1.5, 0.4);
    pStoss->DoDialog(FALSE, 0, nullptr);
    // This joint was never confirmed, so cancelling detaches it from its member instead of
    // restoring earlier values. The posted command is the one for deleting orphaned machinings.
    EXPECT_TRUE(pStoss->DOnRollBack(0, nullptr));
    EXPECT_EQ(m_blatt.m_Befehle.back(), static_cast<UINT>(ID_HOLZEDIT_VERWAISTE_LOESCHEN));
    EXPECT_EQ(pStoss->GetHolzAnzahl(), 0) << "the cancelled joint is left without members";
    EXPECT_TRUE(pHolz->GetBearbeitungen().GetFolge().empty());
}

TEST_F(Stoss, OkRefusesAValueNoJointCanHaveNamingItAndLeavesTheMemberAsItWas)
{
    // Each refused case has one wrong value and names the field and the reason. Half the lap past
    // the end means 2.9 + 0.2 = 3.1 on a member 3 long. The last two cases are accepted, and one
    // of them shows that a blunt joint may have a lap length of 0.
    const struct
    {
        const char* pszFall;
        int nArt;
        std::optional<double> position; // none: left empty
        double dLaenge, dDicke;
        int nBolzen;
        const char* pszMeldung; // none: the joint is made
    } faelle[] = {
        {"before the start", CStossBearbeitung::kGerade, -1.0, 0.4, 0.1, 0,
         "Joint position: the joint with its lap length does not fit on the timber there."},
        {"half the lap past the end", CStossBearbeitung::kHaken, 2.9, 0.4, 0.05, 0,
         "Joint position: the joint with its lap length does not fit on the timber there."},
        {"left empty", CStossBearbeitung::kGerade, std::nullopt, 0.4, 0.1, 0,
         "Joint position: please enter a value."},
        {"no lap length", CStossBearbeitung::kHakenblatt, 1.5, 0.0, 0.05, 0,
         "Lap length: the value must be above zero."},
        {"as thick as the member", CStossBearbeitung::kGerade, 1.5, 0.4, 0.2, 0,
         "Lap thickness: the lap is too thick for the timber."},
        {"no thickness", CStossBearbeitung::kHaken, 1.5, 0.4, 0.0, 0,
         "Lap thickness: the value must be above zero."},
        {"a gap below zero", CStossBearbeitung::kStumpf, 1.5, -0.03, 0.0, 0,
         "Lap length: the value must not be below zero."},
        {"bolts below zero", CStossBearbeitung::kGerade, 1.5, 0.4, 0.1, -2,
         "Number of holes: the value must not be below zero."},
        {"a tenon past the end", CStossBearbeitung::kZapfen, 2.8, 0.4, 0.04, 0,
         "Joint position: the joint with its lap length does not fit on the timber there."},
        {"a blunt joint without a gap", CStossBearbeitung::kStumpf, 1.5, 0.0, 0.0, 0, nullptr},
        {"a straight halved joint with bolts", CStossBearbeitung::kGerade, 1.5, 0.4, 0.1, 2, nullptr},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The environments belong to the fixture and outlive a case, so notices and commands of
        // the previous case have to go first.
        m_dialoge.m_Meldungen.clear();
        m_blatt.m_Befehle.clear();
        const CRefPointer<CHolz> pHolz = Balken();
        // Made at 1.0, a position none of the cases enters, so a refused value that reached the
        // joint all the same would be noticed.
        const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, fall.nArt, 1.0, fall.dLaenge);
        SetzeGesetzt(pStoss->m_BlattDicke, fall.dDicke);
        SetzeGesetzt(pStoss->m_AnzahlBohrungen, fall.nBolzen);
        pStoss->DoDialog(FALSE, 0, nullptr);
        // The position as the user types it, or an emptied field.
        pStoss->m_PositionZumBezug = Double();
        if (fall.position)
            SetzeGesetzt(pStoss->m_PositionZumBezug, *fall.position);
        // 0 means the values were taken over; any other answer keeps the dialog open.
        const int nAntwort = pStoss->EndData(0, nullptr);
        if (fall.pszMeldung)
        {
            EXPECT_NE(nAntwort, 0) << "the dialog stays open";
            // Exactly one notice: the check stops at the first value it refuses.
            EXPECT_EQ(m_dialoge.m_Meldungen, std::vector<CString>{fall.pszMeldung});
            EXPECT_TRUE(m_blatt.m_Befehle.empty()) << "the command does not start again";
            EXPECT_NEAR(pStoss->m_StossPosition.m_Value, 1.0, 1e-12) << "the joint keeps its place";
        }
        else
        {
            EXPECT_EQ(nAntwort, 0);
            EXPECT_TRUE(m_dialoge.m_Meldungen.empty());
            EXPECT_FALSE(m_blatt.m_Befehle.empty()) << "the command starts again";
            // The position can be dereferenced here, since both accepted cases have one.
            EXPECT_NEAR(pStoss->m_StossPosition.m_Value, *fall.position, 1e-12);
            // Values the dialog accepts must also pass the bounds ModifyKoerper applies, otherwise
            // a confirmed joint would leave the member uncut.
            EXPECT_TRUE(pStoss->ModifyKoerper(pHolz)) << "the values make the joint";
        }
    }
}

TEST_F(Stoss, CancellingAnEditOfAConfirmedJointKeepsItAsItWas)
{
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kGerade, 1.5, 0.4);
    pStoss->DoDialog(FALSE, 0, nullptr);
    // Confirming makes the joint no longer new, and this decides what the cancel below does:
    // restore the values instead of taking the joint off its member.
    stille_dialoge::Ok(*pStoss);

    // Opened again from the machining list, edited and cancelled.
    pStoss->DoDialog(FALSE, 0, nullptr);
    // The edits go straight into the joint's fields, so the cancel has to bring back the values
    // from when the dialog was opened.
    SetzeGesetzt(pStoss->m_PositionZumBezug, 2.0);
    SetzeGesetzt(pStoss->m_BlattLaenge, 0.8);
    SetzeGesetzt(pStoss->m_LageDesErstenBlattes, 2);
    EXPECT_TRUE(pStoss->DOnRollBack(0, nullptr));
    // The same command as for a cancelled new joint, but this one still has its member and so is
    // not an orphan.
    EXPECT_EQ(m_blatt.m_Befehle.back(), static_cast<UINT>(ID_HOLZEDIT_VERWAISTE_LOESCHEN));
    EXPECT_EQ(pStoss->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{pHolz}));
    EXPECT_EQ(pHolz->GetBearbeitungen().GetCount(), 1);
    EXPECT_DOUBLE_EQ(pStoss->m_StossPosition.m_Value, 1.5);
    EXPECT_DOUBLE_EQ(pStoss->m_BlattLaenge.m_Value, 0.4);
    EXPECT_EQ(pStoss->m_LageDesErstenBlattes.m_Value, 1) << "the stored position, not the dialog's choice";
}

// The active area of a sheet, whose reference point the user picks anew.
class CBereichsUmgebung : public CStossUmgebung
{
public:
    // With an active area the dialog measures from the area's reference point, which DoDialog sets
    // and EndData restores through the two methods below.
    BOOL HatAktivenBereich() const override { return TRUE; }
    CRefPointer<CObjPunkt> GetBezugsPunkt() const override { return m_pPunkt; }
    void SetBezugsPunkt(CObjPunkt* pPunkt) override { m_pPunkt = pPunkt; }
    // Away from the member's start at the origin, so that the move on opening the dialog can be
    // seen.
    CRefPointer<CObjPunkt> m_pPunkt{new CObjPunkt(CPunkt(-4.0, 2.0, 0.0))};
};

TEST_F(Stoss, ANewReferencePointKeepsTheJointInPlaceAndTheDialogMeasuresFromIt)
{
    CBereichsUmgebung bereich;
    // Installed before the dialog opens and declared after the area, so it is taken out before the
    // area is destroyed.
    const CScopedInstall<CStossUmgebung> bereichInstall(&bereich);
    const CRefPointer<CHolz> pHolz = Balken();
    const CRefPointer<CStossBearbeitung> pStoss = Stossen(*pHolz, CStossBearbeitung::kGerade, 1.5, 0.4);
    // Holds its own reference, so the earlier point stays alive while the area points elsewhere
    // and can be compared by identity at the end.
    const CRefPointer<CObjPunkt> pFrueher = bereich.m_pPunkt;
    pStoss->DoDialog(FALSE, 0, nullptr);
    EXPECT_NEAR(bereich.m_pPunkt->Abstand(CPunkt(0, 0, 0)), 0.0, 1e-12)
        << "the point moves to the member start";
    ASSERT_NE(pStoss->GetValueMap(), nullptr);
    EXPECT_GE(pStoss->GetValueMap()->FindId(IDS_ZAPFEN_RANDABSTAND), 0) << "registered though not shown";

    // Stands in for the user's pick. The notification below then has to convert the shown position
    // to the new point.
    bereich.m_pPunkt = new CObjPunkt(CPunkt(0.5, 0.3, 0.0));
    pStoss->OnBezugsPunktChanged();
    EXPECT_NEAR(pStoss->m_StossPosition.m_Value, 1.5, 1e-12);
    // Only the distance along the member counts: 1.5 - 0.5 = 1.0, and the point's 0.3 across it
    // has no effect. The joint itself stays where it was.
    EXPECT_NEAR(pStoss->m_PositionZumBezug.m_Value, 1.0, 1e-12);

    // The position typed now is measured from the new point.
    SetzeGesetzt(pStoss->m_PositionZumBezug, 1.2);
    pStoss->EndData(0, nullptr);
    // The point lies 0.5 from the member's start, so the 1.2 entered is stored as 0.5 + 1.2 = 1.7.
    EXPECT_NEAR(pStoss->m_StossPosition.m_Value, 1.7, 1e-12);
    EXPECT_EQ(bereich.m_pPunkt, pFrueher) << "the area gets its point back";
}

TEST_F(Stoss, TheKindsNameThemselvesOnTheMember)
{
    const CRefPointer<CHolz> pHolz = Balken();
    // The kinds are given as plain numbers, so the test also pins the stored value of each kind to
    // its text. Kinds 4 and 9 read the same.
    const struct
    {
        int nArt;
        const char* pszText;
    } faelle[] = {{1, "Divide, straight halved joint"},
                  {2, "Divide, hooklike halving"},
                  {3, "Divide, hooked scarf joint"},
                  {4, "Divide, blunt joint"},
                  {6, "Divide, blunt joint1st timber shifted"},
                  {7, "Divide, blunt joint2nd timber shifted"},
                  {8, "Divide, blunt joint + Tenon"},
                  {9, "Divide, blunt joint"}};
    for (const auto& fall : faelle)
    {
        const CRefPointer<CStossBearbeitung> pStoss(new CStossBearbeitung(*pHolz, fall.nArt));
        CString text;
        EXPECT_TRUE(pStoss->GetText(text, pHolz));
        EXPECT_STREQ(text, fall.pszText);
    }
}
} // namespace stoss_test

namespace stoss_golden_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using golden_satz::WieGolden;

// A hooked scarf joint of every value, without members and bolts, of running number 1.
CRefPointer<CStossBearbeitung> GoldenerStoss()
{
    // Reset before the joint is made. Otherwise its running number, and with it the record, would
    // depend on the machinings earlier tests have made.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CRefPointer<CStossBearbeitung> pStoss(new CStossBearbeitung);
    SetzeGesetzt(pStoss->m_Art, CStossBearbeitung::kHakenblatt);
    SetzeGesetzt(pStoss->m_StossPosition, 1.5);
    SetzeGesetzt(pStoss->m_BlattLaenge, 0.4);
    SetzeGesetzt(pStoss->m_BlattDicke, 0.0625);
    SetzeGesetzt(pStoss->m_AnzahlBohrungen, 2);
    SetzeGesetzt(pStoss->m_BohrDurchmesser, 0.016);
    SetzeGesetzt(pStoss->m_LageDesErstenBlattes, 2);
    return pStoss;
}

void SchreibeWerte(CArchive& ar, CStossBearbeitung& stoss)
{
    // The order is that of the values in the record. The hand-made versions below can only be read
    // back if it matches the order in which the joint reads them.
    SerializeItems(ar, stoss.m_Art, stoss.m_StossPosition, stoss.m_BlattLaenge, stoss.m_BlattDicke,
                   stoss.m_AnzahlBohrungen, stoss.m_BohrDurchmesser, stoss.m_LageDesErstenBlattes);
}

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how tests/data got it.
TEST(StossGolden, WriteGoldenRecords)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    // Without the variable the test is skipped, so a normal run writes no files.
    if (!pszZiel)
        GTEST_SKIP();
    // The file name must be the one the next test passes to WieGolden. A change of the stored form
    // needs a new record written this way.
    std::ofstream(std::string(pszZiel) + "/StossBearbeitung-v2.hex")
        << golden_satz::Hex(archiv_test::Store(GoldenerStoss()));
}

TEST(StossGolden, TheButtJointIsWrittenAsItsGoldenRecordAndEveryTruncationIsRefused)
{
    // Compares the joint's bytes with the stored record and returns the joint read back, whose
    // values are checked below.
    const CRefPointer<CStossBearbeitung> pStoss =
        WieGolden<CStossBearbeitung>(*GoldenerStoss(), "StossBearbeitung-v2.hex");
    ASSERT_NE(pStoss, nullptr);
    EXPECT_EQ(pStoss->m_Art.m_Value, CStossBearbeitung::kHakenblatt);
    EXPECT_DOUBLE_EQ(pStoss->m_StossPosition.m_Value, 1.5);
    EXPECT_EQ(pStoss->m_LageDesErstenBlattes.m_Value, 2);
    EXPECT_EQ(pStoss->m_BohrKoerper.GetSize(), 0);
}

TEST(StossGolden, OlderAndUnknownVersionsAndForeignBoltsAreReadOrRefused)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CStossBearbeitung> pWerte = GoldenerStoss();
    // Version 1: the values without bolts.
    const archiv_test::Bytes v1 = AlteFassung<CStossBearbeitung, CBaseBearbeitung>(
        1, [&](CArchive& ar) { SchreibeWerte(ar, *pWerte); });
    const CRefPointer<CStossBearbeitung> pAlt = archiv_test::Load<CStossBearbeitung>(v1);
    ASSERT_NE(pAlt, nullptr);
    EXPECT_DOUBLE_EQ(pAlt->m_BlattLaenge.m_Value, 0.4);
    // The same bytes under version 3, one above the current one, must be refused because of the
    // version and not fail somewhere in the values.
    EXPECT_EQ(Ursache<CStossBearbeitung>(AlteFassung<CStossBearbeitung, CBaseBearbeitung>(
                  3, [&](CArchive& ar) { SchreibeWerte(ar, *pWerte); })),
              CArchiveException::badSchema);
    // A member body where a bolt belongs, and a bolt count past the bytes left.
    const archiv_test::Bytes fremd =
        AlteFassung<CStossBearbeitung, CBaseBearbeitung>(2,
                                                         [&](CArchive& ar)
                                                         {
                                                             // An otherwise well-formed version 2 record: an
                                                             // array with one element, then the values. Only the
                                                             // element's class is wrong, so only the check of its
                                                             // type can refuse it.
                                                             CRefObjectArray<CHolzMultiPlane> koerper(1);
                                                             koerper.Add(new CHolzMultiPlane);
                                                             koerper.Serialize(ar);
                                                             SchreibeWerte(ar, *pWerte);
                                                         });
    // Any cause will do here, as in the next case; what counts is that the record does not load.
    EXPECT_NE(Ursache<CStossBearbeitung>(fremd), CArchiveException::none);
    const archiv_test::Bytes zuViele = AlteFassung<CStossBearbeitung, CBaseBearbeitung>(
        2, [&](CArchive& ar) { ar << WORD(0xFFFF) << DWORD(1) << WORD(5000) << DWORD(1); });
    // The data ends right after the bolt array's opening, with neither bolts nor values behind it,
    // so the reader has to stop with an archive error.
    EXPECT_NE(Ursache<CStossBearbeitung>(zuViele), CArchiveException::none);
}
} // namespace stoss_golden_test
