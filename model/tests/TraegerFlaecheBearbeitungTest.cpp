// Hand edits of a carrier plane's outline: kept through a recomputation that moved the plane,
// given up on return to the computed outline, joined to an island by a bridge, and reported as
// regions.
#include "model/carriers/TraegerFlaeche.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/areas/FlaecheAusdehnung.h"

#include <gtest/gtest.h>

#include <vector>

namespace traeger_flaeche_bearbeitung_test
{
namespace
{
// A level carrier plane through the corners, counter-clockwise from above.
CRefPointer<CTraegerFlaeche> Umriss(std::initializer_list<CPunkt> ecken, const CPunkt& bezugspunkt = CPunkt())
{
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    auto punkte = PunkteAus(ecken);
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
    pFlaeche->SetBezugspunkt(bezugspunkt);
    return pFlaeche;
}

// Walks the outer curve only, so the corners of openings are not among the result. The order is
// that of the curve, which the bridge test below relies on.
std::vector<CPunkt> Ecken(const CFlaeche& f)
{
    std::vector<CPunkt> ecken;
    FuerJedeEcke(*f.GetAussenKurve(), [&ecken](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}

bool HatEcke(const CFlaeche& f, const CPunkt& p)
{
    for (const CPunkt& q : Ecken(f))
        if (q.Abstand(p) < 1e-6)
            return true;
    return false;
}
} // namespace

TEST(TraegerFlaecheBearbeitung, ACutCornerSurvivesAMoveAndGoesOnReset)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}});
    // The result tells how the face was taken over: 2 for an unedited plane, 1 further down where
    // hand edits had to be carried over to the new outline.
    EXPECT_EQ(pFlaeche->BildeAusObjekt(*Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}})), 2)
        << "an unedited plane takes a face over as it is";
    // The computed outline is held apart only while the plane is edited, so a null here means that
    // there is no hand edit.
    EXPECT_EQ(pFlaeche->GetBerechneteFlaeche(), nullptr);

    // The user cuts the corner (10, 4) off.
    ASSERT_NE(pFlaeche->ManuellAendern(*Umriss({{0, 0, 0}, {10, 0, 0}, {10, 3, 0}, {9, 4, 0}, {0, 4, 0}})),
              0);
    ASSERT_NE(pFlaeche->GetBerechneteFlaeche(), nullptr);
    EXPECT_NEAR(pFlaeche->GetBerechneteFlaeche()->GetInhalt(), 40.0, 1e-9);
    // The triangle cut off at the corner has two sides of 1, so 40 - 0.5 = 39.5 is left. The
    // computed outline keeps its full 40.
    EXPECT_NEAR(pFlaeche->GetInhalt(), 39.5, 1e-9);

    // The building moved 2 m along x.
    const CRefPointer<CTraegerFlaeche> pNeu =
        Umriss({{2, 0, 0}, {12, 0, 0}, {12, 4, 0}, {2, 4, 0}}, CPunkt(2, 0, 0));
    EXPECT_EQ(pFlaeche->BildeAusObjekt(*pNeu), 1);
    // The area alone does not prove that the cut moved along: a triangle left at (10, 4) would
    // also take 0.5 out of the new plane. The corner checks that follow settle it, with (10, 3)
    // and (9, 4) expected at (12, 3) and (11, 4).
    EXPECT_NEAR(pFlaeche->GetInhalt(), 39.5, 1e-6);
    EXPECT_FALSE(HatEcke(*pFlaeche, CPunkt(12, 4, 0))) << "the corner is cut 2 m further along";
    EXPECT_TRUE(HatEcke(*pFlaeche, CPunkt(12, 3, 0)));
    EXPECT_TRUE(HatEcke(*pFlaeche, CPunkt(11, 4, 0)));
    ASSERT_NE(pFlaeche->GetBerechneteFlaeche(), nullptr);
    EXPECT_NEAR(pFlaeche->GetBerechneteFlaeche()->GetInhalt(), 40.0, 1e-9) << "the new computed outline";
    EXPECT_EQ(pFlaeche->GetBeschriftung(TRUE), "0 *");

    // Resetting goes back to the latest computed outline, not to the one the edit was made on. The
    // corner that returns is therefore (12, 4) and not (10, 4).
    EXPECT_NE(pFlaeche->ZuruecksetzenAufBerechnet(), 0);
    EXPECT_EQ(pFlaeche->GetBerechneteFlaeche(), nullptr);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 40.0, 1e-9);
    EXPECT_TRUE(HatEcke(*pFlaeche, CPunkt(12, 4, 0)));
    EXPECT_EQ(pFlaeche->GetBeschriftung(TRUE), "0") << "the edit mark is gone";
    EXPECT_EQ(pFlaeche->ZuruecksetzenAufBerechnet(), 0) << "nothing to return to";
}

TEST(TraegerFlaecheBearbeitung, AnIslandIsJoinedByTheShortestBridge)
{
    // The user adds a tongue; the recomputed plane is narrower, so the tongue stands apart.
    CRefPointer<CTraegerFlaeche> pFlaeche = Umriss({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    ASSERT_NE(pFlaeche->ManuellAendern(*Umriss(
                  {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {6, 1, 0}, {6, 2, 0}, {4, 2, 0}, {4, 4, 0}, {0, 4, 0}})),
              0);
    // The plane now ends at x = 3 while the tongue starts at x = 4, which leaves a gap of 1
    // between them.
    EXPECT_EQ(pFlaeche->BildeAusObjekt(*Umriss({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}})), 1);
    EXPECT_EQ(pFlaeche->GetAnzahlKurven(), 1) << "one face";
    // The plane has 3 × 4 = 12 and the tongue 2 × 1 = 2. The bridge is run there and back along
    // the same line and adds no area.
    EXPECT_NEAR(pFlaeche->GetInhalt(), 14.0, 1e-6);
    EXPECT_TRUE(HatEcke(*pFlaeche, CPunkt(6, 2, 0)));

    // The bridge runs between the nearest corners (3, 0) and (4, 1).
    CRefObjectArray<CFlaeche> flaechen;
    flaechen.Add(Umriss({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}}));
    flaechen.Add(Umriss({{4, 1, 0}, {6, 1, 0}, {6, 2, 0}, {4, 2, 0}}));
    // Joins the faces in the array itself and leaves one in first place. Distances count from
    // corner to corner: (3, 0) to (4, 1) is √2, shorter than √5 from (3, 4) to (4, 2), though the
    // facing edges are only 1 apart.
    ASSERT_EQ(CTraegerFlaeche::Verbinde(flaechen), 1);
    const std::vector<CPunkt> ecken = Ecken(*flaechen.GetAt(1));
    // The outline leaves the plane at (3, 0), goes round the island and comes back, so both ends
    // of the bridge appear twice: 4 + 4 + 2 = 10 corners. The comparison also fixes the starting
    // corner and the direction.
    const std::vector<CPunkt> soll = {{0, 0, 0}, {3, 0, 0}, {4, 1, 0}, {6, 1, 0}, {6, 2, 0},
                                      {4, 2, 0}, {4, 1, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}};
    ASSERT_EQ(ecken.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_LT(ecken[i].Abstand(soll[i]), 1e-9) << i;
}

TEST(TraegerFlaecheBearbeitung, TheEditsAsRegions)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}});
    CRefObjectArray<CFlaeche> hinzu, weg;
    // Without a hand edit there is no second outline to compare with; the result is 0 and both
    // arrays stay empty.
    EXPECT_EQ(pFlaeche->FlaechenDelta(hinzu, weg), 0) << "an unedited plane";
    EXPECT_EQ(hinzu.GetSize() + weg.GetSize(), 0);

    ASSERT_NE(pFlaeche->ManuellAendern(*Umriss({{0, 0, 0},
                                                {10, 0, 0},
                                                {10, 3, 0},
                                                {9, 4, 0},
                                                {0, 4, 0},
                                                {0, 2, 0},
                                                {-1, 2, 0},
                                                {-1, 1, 0},
                                                {0, 1, 0}})),
              0);
    // The two directions are kept apart: what the computed outline has and the edited one lacks
    // goes into weg, the reverse into hinzu. The returned 1 is not the number of regions, of which
    // there are two.
    EXPECT_EQ(pFlaeche->FlaechenDelta(hinzu, weg), 1);
    ASSERT_EQ(weg.GetSize(), 1);
    ASSERT_EQ(hinzu.GetSize(), 1);
    EXPECT_NEAR(weg.GetAt(1)->GetInhalt(), 0.5, 1e-9) << "the corner cut off";
    EXPECT_NEAR(hinzu.GetAt(1)->GetInhalt(), 1.0, 1e-9) << "the tongue added";
}
} // namespace traeger_flaeche_bearbeitung_test

namespace traeger_flaeche_bearbeitung_test
{
TEST(TraegerFlaecheBearbeitung, AnOpeningIsAHandEditThatTheRecomputedPlaneKeepsUntilItIsTakenOut)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}});
    const CRefPointer<CTraegerFlaeche> pOeffnung = Umriss({{2, 1, 0}, {4, 1, 0}, {4, 2, 0}, {2, 2, 0}});
    // An opening counts as a hand edit like a changed outline, so from here on the computed
    // outline is held beside the edited one. The opening of 2 × 1 leaves 40 - 2 = 38.
    ASSERT_NE(pFlaeche->AddOeffnung(*pOeffnung), 0);
    ASSERT_EQ(pFlaeche->GetAnzahlKurven(), 2);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 38.0, 1e-9);
    ASSERT_NE(pFlaeche->GetBerechneteFlaeche(), nullptr);
    EXPECT_NEAR(pFlaeche->GetBerechneteFlaeche()->GetInhalt(), 40.0, 1e-9) << "the computed outline is kept";

    // The recomputation hands the same outline in again: the opening stays.
    EXPECT_NE(pFlaeche->BildeAusObjekt(*Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}})), 0);
    ASSERT_EQ(pFlaeche->GetAnzahlKurven(), 2);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 38.0, 1e-6);

    // A curve of another plane is no opening of this one.
    EXPECT_EQ(pFlaeche->EntferneOeffnung(*pOeffnung->GetAussenKurve()), 0);
    // The curve of pOeffnung was refused although it runs through the same corners as the opening:
    // a curve must belong to this plane, and it must not be the outline.
    EXPECT_EQ(pFlaeche->EntferneOeffnung(*pFlaeche->GetAussenKurve()), 0) << "the outline is no opening";
    // Curves count from 1, and the opening comes after the outline. It is fetched from the plane
    // at this point, after the recomputation has gone over its curves.
    ASSERT_NE(pFlaeche->EntferneOeffnung(*pFlaeche->GetKurve(2)), 0);
    EXPECT_EQ(pFlaeche->GetAnzahlKurven(), 1);
    EXPECT_NEAR(pFlaeche->GetInhalt(), 40.0, 1e-9);
    // Handing the outline in once more shows that the removal lasts: no record of the opening is
    // left that a recomputation could apply again.
    EXPECT_NE(pFlaeche->BildeAusObjekt(*Umriss({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}})), 0);
    EXPECT_EQ(pFlaeche->GetAnzahlKurven(), 1) << "the opening does not come back";

    EXPECT_EQ(pFlaeche->AddOeffnung(*CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche)), 0)
        << "an opening without outline";
}
} // namespace traeger_flaeche_bearbeitung_test
