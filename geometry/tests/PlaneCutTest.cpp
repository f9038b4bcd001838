/*
 * Cuts faces and bodies with a plane and checks what is kept, the part on the plane's negative
 * side. Faces come back as a list of pieces, bodies as one closed body whose cut is covered by
 * caps. Expected areas and volumes are worked out by hand from simple shapes. Where holes are
 * involved, the same shape is also cut with the reversed plane, so that the two parts must add up
 * to the whole.
 */
#include "geometry/tests/MultiPlaneCutTest.h"

#include "geometry/areas/TFlaeche.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <cmath>

using namespace SchnittTest;

namespace
{
const CPunkt X(1, 0, 0);

// The same plane with its sides swapped.
CEbene Gegenebene(const CEbene& e)
{
    // Distance is normal times point minus d, so negating both turns the sign of each distance and
    // leaves the points of the plane where they are.
    return CEbene(-e.GetNormale(), -e.GetD());
}
} // namespace

struct FlaechenEbenenFall
{
    const char* name;
    double dEbeneX; // the plane x = dEbeneX, normal +x
    // With 0 pieces the two curve fields below are not looked at.
    int nStuecke;
    double dInhalt;
    int nKurven; // curves of the first piece
    int nKanten; // edges of its outer curve
};

TEST(PlaneCut, FacePiecesOnTheNegativeSideKeepTheirHoles)
{
    // The square 0..4 x 0..1 with the hole 1..2 x 0.25..0.75.
    const FlaechenEbenenFall faelle[] = {
        {"wholly negative", 5.0, 1, 3.5, 2, 4},
        {"wholly positive", -1.0, 0, 0.0, 0, 0},
        {"hole kept", 3.0, 1, 2.5, 2, 4},
        {"hole dropped", 0.5, 1, 0.5, 1, 4},
        {"hole crossed", 1.5, 1, 1.25, 1, 8},
        {"crossing within eps of the corners", 4.0 - 5e-6, 1, 3.5, 2, 4},
    };
    // The whole face has 4 - 0.5 = 3.5. Cut at x = 1.5 it keeps 1.5 - 0.5 * 0.5 = 1.25, and the
    // opened hole becomes a notch in the outline: one curve with 8 edges. At 4 - 5e-6 the right
    // corners are nearer to the plane than 1e-5 and count as on it, so the face stays whole with
    // its 4 edges.
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefPointer<CFlaeche> f = Rechteck(0, 0, 4, 1);
        // The points run clockwise, against the outline, which marks them as a hole.
        AddLoch(*f, {{1, 0.25, 0}, {1, 0.75, 0}, {2, 0.75, 0}, {2, 0.25, 0}});
        const CEbene ebene(CPunkt(fall.dEbeneX, 0, 0), X);
        const CRefPointer<CGeoSet> set(new CGeoSet);
        CRefObjectArray<CFlaeche> stuecke = SchneideFlaecheMitEbene(f, &ebene, set);
        ASSERT_EQ(stuecke.GetSize(), fall.nStuecke);
        EXPECT_NEAR(Flaechensumme(stuecke), fall.dInhalt, 1e-4);
        EXPECT_EQ(f->GetAnzahlKurven(), 2) << "the face stays as it was";
        // No piece exists to look at; the lists count from 1, so GetAt(1) below is the first.
        if (fall.nStuecke == 0)
            continue;
        const CFlaeche& stueck = *stuecke.GetAt(1);
        EXPECT_EQ(stueck.GetGeoSet(), set);
        EXPECT_EQ(stueck.GetAnzahlKurven(), fall.nKurven);
        EXPECT_EQ(stueck.GetKurve(1)->GetAnzahlKanten(), fall.nKanten);
        // The face looks towards +z, and the piece must not come out turned over.
        EXPECT_GT(stueck.GetNormale()->z, 0.0);
    }
}

struct BeruehrungsFall
{
    const char* name;
    CEbene ebene;
    // Such a list does not own its points. They belong to the named lists quadrat and raute in the
    // test, which outlive the table.
    std::initializer_list<CPunkt> loch; // run against the face
    double dInhalt;                     // of the pieces on the negative side
    int nKurven;                        // curves of the first of them
};

TEST(PlaneCut, AHoleTouchingTheCutLineStaysWithThePieceItLiesIn)
{
    const CPunkt Y(0, 1, 0);
    const std::initializer_list<CPunkt> quadrat = {{1, 0.25, 0}, {1, 0.75, 0}, {2, 0.75, 0}, {2, 0.25, 0}};
    // A diamond whose corner (2.5, 0.5) comes first.
    const std::initializer_list<CPunkt> raute = {{2.5, 0.5, 0}, {2, 0.25, 0}, {1.5, 0.5, 0}, {2, 0.75, 0}};
    // The square hole has the area 0.5, the diamond 0.25. Keeping x > 1 leaves 3 - 0.5 = 2.5, and
    // the hole's edge on the line joins the outline, so one curve remains. The diamond meets the
    // line in a single corner and stays a hole of its own: 2.5 - 0.25 = 2.25 with two curves.
    const BeruehrungsFall faelle[] = {
        {"hole on the kept side, its edge on the line", CEbene(CPunkt(1, 0, 0), -X), quadrat, 2.5, 1},
        {"hole on the dropped side, its edge on the line", CEbene(CPunkt(1, 0, 0), X), quadrat, 1.0, 1},
        {"hole on the kept side, its far edge on the line", CEbene(CPunkt(2, 0, 0), X), quadrat, 1.5, 1},
        {"hole on the kept side, its bottom on the line", CEbene(CPunkt(0, 0.25, 0), -Y), quadrat, 2.5, 1},
        {"hole on the kept side, a corner on the line", CEbene(CPunkt(2.5, 0, 0), X), raute, 2.25, 2},
        {"hole on the dropped side, a corner on the line", CEbene(CPunkt(2.5, 0, 0), -X), raute, 1.5, 1},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CEbene gegen = Gegenebene(fall.ebene);
        double dSumme = 0.0;
        // The address tells the two rounds apart: the table's values hold for the first plane, the
        // reversed one counts towards the sum.
        for (const CEbene* pEbene : {&fall.ebene, &gegen})
        {
            CRefPointer<CFlaeche> f = Rechteck(0, 0, 4, 1);
            AddLoch(*f, fall.loch);
            const double dGanz = f->GetInhalt();
            const CRefPointer<CGeoSet> set(new CGeoSet);
            CRefObjectArray<CFlaeche> stuecke = SchneideFlaecheMitEbene(f, pEbene, set);
            ASSERT_EQ(stuecke.GetSize(), 1);
            // Adds shares of the holed face, not areas, so the target is 1 for either hole.
            dSumme += Flaechensumme(stuecke) / dGanz;
            if (pEbene == &fall.ebene)
            {
                EXPECT_NEAR(Flaechensumme(stuecke), fall.dInhalt, 1e-9);
                EXPECT_EQ(stuecke.GetAt(1)->GetAnzahlKurven(), fall.nKurven);
            }
        }
        EXPECT_NEAR(dSumme, 1.0, 1e-9) << "the two sides make up the face";
    }
}

TEST(PlaneCut, AFaceCutInTwoGivesTwoPieces)
{
    // A U-shaped face whose arms the plane cuts off.
    CRefPointer<CFlaeche> u =
        FlaecheAus({{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    // The normal points to -y, so the part above y = 1.5 is kept: two arm ends of 1 x 0.5 each.
    const CEbene ebene(CPunkt(0, 1.5, 0), CPunkt(0, -1, 0));
    const CRefPointer<CGeoSet> set(new CGeoSet);
    CRefObjectArray<CFlaeche> stuecke = SchneideFlaecheMitEbene(u, &ebene, set);
    ASSERT_EQ(stuecke.GetSize(), 2);
    EXPECT_NEAR(Flaechensumme(stuecke), 1.0, 1e-9);
}

struct KoerperEbenenFall
{
    const char* name;
    CEbene ebene;
    int nFlaechen;
    double dVolumen;
};

TEST(PlaneCut, BodyCutIsClosedInThePlane)
{
    const double s = std::sqrt(1.0 / 3.0);
    // For the corner, the normal points to the origin and x + y + z > 2.1 is kept. At (1, 1, 1)
    // the sum is 3, which leaves 0.9 along each of three edges: a tetrahedron with 4 faces and the
    // volume 0.9 cubed over 6.
    const KoerperEbenenFall faelle[] = {
        {"through the middle", CEbene(CPunkt(0.25, 0, 0), X), 6, 0.25},
        {"top face in the plane", CEbene(CPunkt(0, 0, 1), CPunkt(0, 0, 1)), 6, 1.0},
        {"corner kept", CEbene(CPunkt(0.7, 0.7, 0.7), CPunkt(-s, -s, -s)), 4, 0.9 * 0.9 * 0.9 / 6.0},
        {"wholly negative", CEbene(CPunkt(2, 0, 0), X), 6, 1.0},
        {"wholly positive", CEbene(CPunkt(-2, 0, 0), X), 0, 0.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper wuerfel = Quader(CPunkt(0, 0, 0), 1, 1, 1);
        CRefObjectArray<CMultiPlane> ergebnis = SchneideKoerperMitEbene(wuerfel, &fall.ebene, nullptr);
        // Even a body wholly on the positive side yields one entry: a body without faces, which
        // counts as closed and has the volume 0.
        ASSERT_EQ(ergebnis.GetSize(), 1);
        CMultiPlane& teil = *ergebnis.GetAt(1);
        EXPECT_EQ(teil.GetAnzahlFlaechen(), fall.nFlaechen);
        EXPECT_TRUE(teil.IsGeschlossen());
        EXPECT_NEAR(Volumen(teil), fall.dVolumen, 1e-9);
        EXPECT_TRUE(LiegtUnter(teil, fall.ebene));
        EXPECT_EQ(wuerfel->GetAnzahlFlaechen(), 6) << "the body stays as it was";
    }
}

TEST(PlaneCut, TheCapIsMadeLikeTheTemplateFace)
{
    Koerper wuerfel = Quader(CPunkt(0, 0, 0), 1, 1, 1);
    const CEbene ebene(CPunkt(0.5, 0, 0), X);
    CRefPointer<CFlaeche> vorlage(new CTFlaeche<CObjKante>);
    CRefObjectArray<CMultiPlane> ergebnis = SchneideKoerperMitEbene(wuerfel, &ebene, vorlage);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    CFlaeche* pDeckel = nullptr;
    // A cap looks out of the kept part, along the plane's normal. The cube's own +x face at x = 1
    // is cut away, so the cap is the one face found here.
    ASSERT_NE(ergebnis.GetAt(1)->FindFlaecheMitNormale(X, 1, &pDeckel), 0);
    EXPECT_EQ(pDeckel->GetRuntimeClass(), vorlage->GetRuntimeClass());
    EXPECT_NEAR(pDeckel->GetInhalt(), 1.0, 1e-9);
}

struct RahmenEbenenFall
{
    const char* name;
    CEbene ebene;
    double dVolumen;    // of the part below the plane; the part above has the rest of 12
    // In order: number of caps, number of holes in them, and their area added up.
    Deckel unten, oben; // the caps of either part
};

TEST(PlaneCut, ABodyCutAcrossAHoleIsClosedWithCapsAroundTheHole)
{
    // Not of unit length. A level section has the area 4 - 1 = 3; tilting it stretches that by the
    // length over z, here the root of 1.09. The plane passes through the middle of the frame, so
    // both halves have the volume 6.
    const CPunkt schraeg(0.3, 0, 1);
    const RahmenEbenenFall faelle[] = {
        {"across the hole", CEbene(CPunkt(0, 0, 1), CPunkt(0, 0, 1)), 3.0, {1, 1, 3.0}, {1, 1, 3.0}},
        {"obliquely across the hole",
         CEbene(CPunkt(1, 1, 2), schraeg),
         6.0,
         {1, 1, 3.0 * schraeg.Betrag()},
         {1, 1, 3.0 * schraeg.Betrag()}},
        {"along the hole, through it",
         CEbene(CPunkt(0, 1, 0), CPunkt(0, 1, 0)),
         6.0,
         {2, 0, 4.0},
         {2, 0, 4.0}},
        {"along the hole, beside it",
         CEbene(CPunkt(0, 0.25, 0), CPunkt(0, 1, 0)),
         2.0,
         {1, 0, 8.0},
         {1, 0, 8.0}},
        {"in a wall of the hole", CEbene(CPunkt(0.5, 0, 0), X), 4.0, {1, 0, 8.0}, {2, 0, 4.0}},
    };
    // The frame is 2 x 2 x 4 with a 1 x 1 hole along z. Cut at y = 1, the hole parts the section
    // into two strips of 0.5 x 4, so 4.0 in all. In the hole's wall at x = 0.5 the sides differ:
    // below, the cap is the full 2 x 4, which also closes the hole's side; above, the hole stays
    // open between two strips.
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CEbene gegen = Gegenebene(fall.ebene);
        double dSumme = 0.0;
        for (const CEbene* pEbene : {&fall.ebene, &gegen})
        {
            const bool bUnten = pEbene == &fall.ebene;
            SCOPED_TRACE(bUnten ? "below" : "above");
            Koerper rahmen = Rahmen();
            CRefObjectArray<CMultiPlane> ergebnis = SchneideKoerperMitEbene(rahmen, pEbene, nullptr);
            ASSERT_EQ(ergebnis.GetSize(), 1);
            CMultiPlane& teil = *ergebnis.GetAt(1);
            EXPECT_TRUE(teil.IsGeschlossen());
            EXPECT_TRUE(LiegtUnter(teil, *pEbene));
            dSumme += Volumen(teil);
            if (bUnten)
            {
                // The volume above needs no value of its own; the sum of 12 fixes it.
                EXPECT_NEAR(Volumen(teil), fall.dVolumen, 1e-9);
            }
            ErwarteDeckel(DeckelIn(teil, *pEbene), bUnten ? fall.unten : fall.oben);
        }
        EXPECT_NEAR(dSumme, 12.0, 1e-9);
    }
}
