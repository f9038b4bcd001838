// The ridge purlin of a shed dormer: the lines it may lie under, its frame under the steeper plane,
// a cancelled new purlin deleted, and the stored forms of pattern and position.
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/TraegerKoerperTest.h"
#include "platform/tests/LanguageLibrary.h"

#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/OhneQuerschnittLoeschen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace firstpfette_schleppgaupe_test
{
using namespace archiv_fassung;
using namespace golden_satz;
using archiv_test::Load;

// Across x from 0 to 4: a 45-degree main roof up to y = 2, a shed dormer's flatter roof on from
// there up to y = 6 (both facing -y), and past it a plane falling away, facing +y.
class FirstpfetteSchleppgaupeTest : public TraegerKoerperTest
{
protected:
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        // The slopes decide the later results. The first plane rises 2 over 2, so 45 degrees; the
        // second rises 1 over 4, about 14 degrees; the third falls 2 over 2, again 45 degrees but
        // facing the other way. Neighbouring planes repeat the same two corner points, which makes
        // y = 2 and y = 6 common lines.
        for (const std::vector<CPunkt>& ecken :
             {std::vector<CPunkt>{{0, 0, 0}, {4, 0, 0}, {4, 2, 2}, {0, 2, 2}},
              std::vector<CPunkt>{{0, 2, 2}, {4, 2, 2}, {4, 6, 3}, {0, 6, 3}},
              std::vector<CPunkt>{{0, 6, 3}, {4, 6, 3}, {4, 8, 1}, {0, 8, 1}}})
            ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pDach, *TraegerVieleck(ecken), FALSE));
    }
    void TearDown() override
    {
        // The position is released before the pattern it was built on, and both before the base
        // class tears down the body whose edge the position lies on.
        m_pPosition = nullptr;
        m_pMuster = nullptr;
        TraegerKoerperTest::TearDown();
    }
    // Each edge that some carrier plane offers as a shed dormer's ridge line, once.
    std::vector<CTraegerKante*> Firstlinien() const
    {
        std::vector<CTraegerKante*> linien;
        std::set<const CTraegerKante*> gesehen;
        // Planes are counted from 1. The edge is tested first and remembered only when it passes,
        // so a line refused from one plane can still be taken from the other, while one accepted
        // from both sides is listed once. Without the set, the tests that expect exactly one line
        // could count it twice.
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : m_pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if (CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pKante, *m_pKoerper->GetFlaeche(i)) &&
                    gesehen.insert(pKante).second)
                    linien.push_back(pKante);
        return linien;
    }
    // A purlin 0.12 x 0.16 on the line, both in the store.
    CFirstpfetteSchleppgaupePosition& Firstpfette(CTraegerKante& kante)
    {
        // The pattern has to exist first because the position is constructed on it. Both members
        // keep a reference, so the returned position stays valid until the next call or TearDown
        // replaces it. The 0.04, 0.02 and 0.16 set here come back as distances in the frame test.
        m_pMuster = new CFirstpfetteSchleppgaupe(TRUE);
        m_pMuster->SetQuerschnitt(0.12, 0.16);
        m_pMuster->SetObholz(0.04);
        m_pMuster->m_Hoehenversatz = Double(0.02);
        m_pPosition = new CFirstpfetteSchleppgaupePosition(m_pMuster, &kante, TRUE);
        return *m_pPosition;
    }

    // All three planes are assigned to the body under this one object.
    CRefPointer<CKennungsObject> m_pDach{new CKennungsObject};
    CRefPointer<CFirstpfetteSchleppgaupe> m_pMuster;
    CRefPointer<CFirstpfetteSchleppgaupePosition> m_pPosition;
};

TEST_F(FirstpfetteSchleppgaupeTest, OnlyTheLevelLineBetweenPlanesFacingAlikeIsOffered)
{
    // The level lines run at y = 0, 2, 6 and 8. At y = 0 and 8 there is a plane on one side only,
    // and at y = 6 the planes face -y and +y, which leaves y = 2. Checking both end points shows
    // that the line runs across x.
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u) << "not the ridge between planes facing apart, nor eaves or verges";
    EXPECT_NEAR(linien.front()->GetAnfangsPunkt()->y, 2.0, 1e-9);
    EXPECT_NEAR(linien.front()->GetEndPunkt()->y, 2.0, 1e-9);
}

TEST_F(FirstpfetteSchleppgaupeTest, ItsFrameFollowsTheSteeperPlaneAndHangsAtBothDepths)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    CFirstpfetteSchleppgaupePosition& position = Firstpfette(*linien.front());
    // Both planes are found from the edge alone, since the constructor was given none. At y = 2
    // the steeper is the main roof with pi / 4 and the flatter the dormer roof with about 0.245.
    ASSERT_NE(position.GetSteilereFlaeche(), nullptr);
    ASSERT_NE(position.GetFlachereFlaeche(), nullptr);
    EXPECT_NEAR(position.GetSteilereFlaeche()->GetNeigung(), kPi / 4, 1e-9);
    EXPECT_LT(position.GetFlachereFlaeche()->GetNeigung(), kPi / 4);
    EXPECT_EQ(m_pMuster->GetPosition(), &position);
    EXPECT_EQ(CFirstpfetteSchleppgaupePosition::FindeAnKante(*linien.front()), &position);

    CPunkt x, y, z, bezug;
    ASSERT_TRUE(m_pMuster->Init_Berechnung(x, y, z, bezug, position));
    CEbene steiler, flacher;
    position.GetSteilereFlaeche()->GetEbene(steiler);
    position.GetFlachereFlaeche()->GetEbene(flacher);
    // The member's z axis is the steeper plane's normal itself, so the section stands square to
    // the main roof and not to the dormer roof.
    EXPECT_NEAR((z - steiler.GetNormale()).Betrag(), 0.0, 1e-9);
    // For unit vectors the sum's length tells the angle between them: 0 when opposed, about 1.41
    // at a right angle, 2 when alike. At most 1 means at least 120 degrees apart, so x has to run
    // against the steeper plane's direction vector.
    EXPECT_LE((x + position.GetSteilereFlaeche()->GetRichtungsvektor()).Betrag(), 1.0);
    EXPECT_NEAR(std::fabs(x.x), 1.0, 1e-9) << "along the line";
    EXPECT_NEAR(y.Skalarprodukt(x), 0.0, 1e-9);
    // Distances below a plane count negative. Together the two fix the reference point in the
    // cross-section: 0.04 under z = y and 0.18 under z = 1.5 + 0.25 y meet near y = 1.83, z =
    // 1.77, a little before and below the line at y = 2, z = 2.
    EXPECT_NEAR(steiler.Abstand(bezug), -0.04, 1e-6) << "the plane offset below the steeper plane";
    EXPECT_NEAR(flacher.Abstand(bezug), -(0.02 + 0.16), 1e-6) << "height offset and height below the flatter";
    // With the normal of a 45-degree plane this comes to pi / 4. The status is the one for a
    // computed value, not for one entered by the user.
    EXPECT_NEAR(m_pMuster->GetWinkel3Wert().m_Value, kPi / 2 - z.GetNeigungswinkel(), 1e-9);
    EXPECT_EQ(m_pMuster->GetWinkel3Wert().m_Status, CBasisWert::kSet);

    // Another position's frame is none of this pattern's, which then forgets its position.
    const CRefPointer<CKantenPosition> pAndere(
        new CKantenPosition(m_pMuster, linien.front(), FALSE, nullptr));
    // The other position has the same pattern and the same edge, so the refusal depends on the
    // position handed in and not on what it refers to.
    EXPECT_FALSE(m_pMuster->Init_Berechnung(x, y, z, bezug, *pAndere));
    EXPECT_EQ(m_pMuster->GetPosition(), nullptr);
    EXPECT_EQ(m_pMuster->FindePosition(), &position) << "found again in the store";
    EXPECT_EQ(position.GetHolzArtId(), static_cast<UINT>(IDS_KIND_RIDGE_PURLIN_DORMER));
}

TEST_F(FirstpfetteSchleppgaupeTest, ACancelledNewPurlinGoesWithItsPattern)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    CFirstpfetteSchleppgaupePosition& position = Firstpfette(*linien.front());
    // Opened on a purlin without cross-section, as a new one is: cancel leaves it to be deleted.
    m_pMuster->SetQuerschnitt(0.0, 0.0);
    position.ZeigeDialog(FALSE, 0, nullptr);
    // This stands for a section typed in while the dialog is open. Cancel must go back to the
    // section held at opening, 0 by 0, so the valid 0.12 x 0.16 does not survive and the purlin
    // falls to the deletion below.
    m_pMuster->SetQuerschnitt(0.12, 0.16);
    position.DOnRollBack(0, nullptr);
    EXPECT_FALSE(m_pMuster->IstQuerschnittGueltig());
    LoescheOhneQuerschnitt<CFirstpfetteSchleppgaupePosition>();
    // Both objects can still be asked after the deletion because the fixture's reference pointers
    // keep them alive; only their places in the store are gone.
    EXPECT_FALSE(position.IsInDataBase());
    EXPECT_FALSE(m_pMuster->IsInDataBase());
    EXPECT_EQ(CFirstpfetteSchleppgaupePosition::FindeAnKante(*linien.front()), nullptr);
}

TEST_F(FirstpfetteSchleppgaupeTest, AnExistingPurlinKeepsItsSectionOnCancel)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    CFirstpfetteSchleppgaupePosition& position = Firstpfette(*linien.front());
    // The section is valid when the dialog opens, which is the one difference from a new purlin.
    // Cancel therefore restores a valid section, and the same deletion passes this purlin by.
    position.ZeigeDialog(FALSE, 0, nullptr);
    position.DOnRollBack(0, nullptr);
    EXPECT_TRUE(m_pMuster->IstQuerschnittGueltig());
    LoescheOhneQuerschnitt<CFirstpfetteSchleppgaupePosition>();
    EXPECT_TRUE(position.IsInDataBase());
}

TEST_F(FirstpfetteSchleppgaupeTest, EveryInputOfTheDialogShowsItsLabel)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    CFirstpfetteSchleppgaupePosition& position = Firstpfette(*linien.front());
    position.ZeigeDialog(FALSE, 0, nullptr);
    ASSERT_NE(position.GetMapper(), nullptr);
    std::vector<UINT> beschriftungen;
    for (const UINT nWert : {IDS_QUERSCHNITT_DATENSATZ, IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE,
                             IDS_KANTENPFETTE_OBHOLZ1, IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ})
    {
        // An input is found by a key made of its value id and the key of page 0, so an input moved
        // to another page would fail here as well as a missing one.
        const auto* pEintrag =
            position.GetMapper()->GetItem(position.GetItemKey(nWert, position.GetPageKey(0)));
        ASSERT_NE(pEintrag, nullptr) << nWert;
        beschriftungen.push_back(pEintrag->m_nLabelTextId);
    }
    // The label ids have been copied out, so the dialog can be closed before the languages are
    // changed.
    position.DOnRollBack(0, nullptr);
    for (const char* pSprache : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        // The language library holds for one pass of the loop and is released at its end, before
        // the next one is loaded. An empty string below means that this language has no text for
        // the label.
        const ScopedLanguageLibrary sprache(pSprache);
        for (const UINT nText : beschriftungen)
            EXPECT_FALSE(LoadLanguageString(nText).IsEmpty()) << pSprache << ": text " << nText;
    }
}

TEST_F(FirstpfetteSchleppgaupeTest, StoredFormsAsTheirGoldenRecordsAndTheFirstPatternVersion)
{
    CFirstpfetteSchleppgaupe muster;
    muster.SetQuerschnitt(0.12, 0.16);
    muster.m_Hoehenversatz = Double(0.25);
    const CRefPointer<CFirstpfetteSchleppgaupe> pGelesen =
        WieGolden<CFirstpfetteSchleppgaupe>(muster, "FirstpfetteSchleppgaupe-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Hoehenversatz, 0.25);
    EXPECT_EQ(pGelesen->GetPosition(), nullptr);

    // A position built without pattern or edge has no planes to find, so the steeper plane is null
    // after reading too.
    const CFirstpfetteSchleppgaupePosition position;
    const CRefPointer<CFirstpfetteSchleppgaupePosition> pPosition =
        WieGolden<CFirstpfetteSchleppgaupePosition>(position, "FirstpfetteSchleppgaupePosition-v1.hex",
                                                    false);
    ASSERT_NE(pPosition, nullptr);
    EXPECT_EQ(pPosition->GetSteilereFlaeche(), nullptr);

    // Builds a pattern record with the given version number, the edge purlin's part and then the
    // height offset alone. Versions 0, 1 and 3 share this content, so only the number tells the
    // refused records from the one that loads.
    const auto fassung = [](WORD wVersion)
    {
        return AlteFassung<CFirstpfetteSchleppgaupe, CKantenPfette>(wVersion,
                                                                    [](CArchive& ar) { ar << Double(0.3); });
    };
    const CRefPointer<CFirstpfetteSchleppgaupe> pEins = Load<CFirstpfetteSchleppgaupe>(fassung(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_DOUBLE_EQ(pEins->m_Hoehenversatz, 0.3) << "version 1: the height offset alone";
    JederAbschnittScheitert<CFirstpfetteSchleppgaupe>(fassung(1));
    // These numbers lie on either side of the pattern's versions 1 and 2. The position has only
    // version 1, so for it the 3 is turned into 2, the first number past its own.
    for (const WORD wVersion : {WORD(0), WORD(3)})
    {
        EXPECT_EQ(Ursache<CFirstpfetteSchleppgaupe>(fassung(wVersion)), CArchiveException::badSchema)
            << wVersion;
        EXPECT_EQ(
            Ursache<CFirstpfetteSchleppgaupePosition>(
                AlteFassung<CFirstpfetteSchleppgaupePosition, CKantenPosition>(
                    wVersion == 3 ? WORD(2) : wVersion, [](CArchive& ar) { ar << LONG(0) << LONG(0); })),
            CArchiveException::badSchema)
            << wVersion;
    }
    // A plain edge position where the shed dormer's position belongs.
    const Bytes fremd = AlteFassung<CFirstpfetteSchleppgaupe, CKantenPfette>(
        2,
        [](CArchive& ar)
        {
            // Version 2 of the pattern holds the position before the height offset, and this
            // record keeps that order with an object of the base class in the position's place.
            // Reading must throw, whatever cause it gives.
            const CRefPointer<CKantenPosition> pFremd(new CKantenPosition);
            ar.WriteObject(pFremd);
            ar << Double(0.0);
        });
    EXPECT_NE(Ursache<CFirstpfetteSchleppgaupe>(fremd), CArchiveException::none);
}
} // namespace firstpfette_schleppgaupe_test
