/*
 * Builds drillings and other solids through the geometry classes and compares face counts,
 * closedness, volume, runtime classes and ownership with fixed expectations. The drilling cases go
 * from diameter to side count to the finished prism, then cover the position of its first corner
 * and the input that is refused. The remaining cases follow typed bodies through cloning, storing,
 * loading and copying, where faces and edges must keep the class their body prescribes. Faces are
 * numbered from 1, and a failed ASSERT inside a loop ends the whole test, so later rows are then
 * not run.
 */
#include "geometry/SetElemente.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(KoerperArten, DrillingSidesFollowTheDiameter)
{
    struct Fall
    {
        // In metres, so 0.001 is the millimetre drilling that leaves the loop early.
        double d;
        int nSeiten;
    };
    // The 0.02 row ties in with the next test, which relies on 8 sides for its corner angle and
    // its face count of 10.
    const Fall faelle[] = {{0.001, 5}, {0.01, 6}, {0.02, 8}, {0.1, 19}, {1.0, 62}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.d);
        EXPECT_EQ(CBohrMultiPlane::GetSeitenzahl(fall.d), fall.nSeiten);
        const Koerper k(new CBohrMultiPlane);
        // The handle points to the base class, which the volume helper takes; the cast down is
        // valid because the body was created as this very type one line earlier.
        ASSERT_TRUE(
            static_cast<CBohrMultiPlane&>(*k).CreateBohrung({0, 0, 0}, {0, 0, 0.1}, fall.d, 0, FALSE));
        // The side faces plus the two end faces: 8 sides give 10 faces.
        EXPECT_EQ(k->GetAnzahlFlaechen(), fall.nSeiten + 2);
        EXPECT_TRUE(k->IsGeschlossen());
        // The regular polygon's area times the depth, and positive: every face points outwards. The
        // end faces of a millimetre drilling are below the area tolerance and have no centroid.
        if (fall.d < 0.01)
            continue;
        // A regular polygon is n triangles of area r²/2 · sin(2π/n). For d = 0.02 and n = 8 that
        // is 4 · 0.0001 · 0.7071 = 2.83e-4, and the depth of 0.1 makes it 2.83e-5. The circle's
        // own area would be larger and would not match.
        const double dInhalt =
            0.5 * fall.nSeiten * std::pow(fall.d / 2, 2) * std::sin(2 * M_PI / fall.nSeiten);
        EXPECT_NEAR(Volumen(*k), dInhalt * 0.1, 1e-12);
    }
}

TEST(KoerperArten, DrillingAlongZStartsBesideTheAxisAndTurnsByHalfASide)
{
    // Half the angle of one side at 8 sides: a side spans 45°, so the turn is 22.5°.
    const double dHalb = M_PI / 8.0;
    struct Fall
    {
        BOOL bHalberSchritt;
        CPunkt ersteEcke;
    };
    // Unturned, the first corner lies on the x axis at the radius 0.01. With the half step it
    // moves by -22.5° about z, to about (0.00924, -0.00383).
    const Fall faelle[] = {
        {FALSE, {0.01, 0, 0}},
        {TRUE, {0.01 * std::cos(dHalb), -0.01 * std::sin(dHalb), 0}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.bHalberSchritt);
        CBohrMultiPlane k;
        ASSERT_TRUE(k.CreateBohrung({0, 0, 0}, {0, 0, 0.1}, 0.02, 0, fall.bHalberSchritt));
        EXPECT_EQ(k.GetAnzahlFlaechen(), 10);
        // The first face is the circle around the start, facing away from the end.
        const CFlaeche& boden = *k.GetFlaeche(1);
        EXPECT_NEAR(boden.GetNormale()->z, -1.0, 1e-12);
        // Compares the start of the first edge of the first face, so a change in the order of
        // faces or edges fails here even if the solid keeps its shape.
        EXPECT_TRUE(
            PunktNahe(*boden.GetAussenKurve()->GetKante(1)->GetAnfangsPunkt(), fall.ersteEcke, 1e-12));
    }
}

TEST(KoerperArten, DegenerateDrillingsBuildNothing)
{
    struct Fall
    {
        const char* name;
        CPunkt ende;
        double d;
    };
    // NaN needs its own row beside zero and the negative value, because a comparison such as d <=
    // 0 is false for it.
    const Fall faelle[] = {
        {"start equal to end", {0, 0, 0}, 0.02},
        {"no diameter", {0, 0, 1}, 0.0},
        {"negative diameter", {0, 0, 1}, -0.02},
        {"diameter not a number", {0, 0, 1}, std::nan("")},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CBohrMultiPlane k;
        EXPECT_FALSE(k.CreateBohrung({0, 0, 0}, fall.ende, fall.d, 0, FALSE));
        // A refused call must leave the body as it was before, with neither faces nor stray edges
        // behind.
        EXPECT_TRUE(k.IsLeer());
        EXPECT_EQ(AnzahlKanten(k), 0);
    }
}

TEST(KoerperArten, EachInstanceMakesItsOwnFacesAndEdges)
{
    struct Fall
    {
        Koerper k;
        const char* pszName;
        CRuntimeClass* pFlaeche;
        CRuntimeClass* pKante;
    };
    // The expected names are the registered runtime names, which need not follow from the template
    // argument: the second row's name does not mention its edge type.
    const Fall faelle[] = {
        {Koerper(new CTMultiPlane<CHolzFlaeche>), "CTMultiPlane_CHolzFlaeche", RUNTIME_CLASS(CHolzFlaeche),
         RUNTIME_CLASS(CHolzKante)},
        {Koerper(new CTMultiPlane<CTFlaeche<CDachflaechenKantenTyp>>), "CTMultiPlane_HausgrundFlaeche",
         CTFlaeche<CDachflaechenKantenTyp>::GetThisClass(), RUNTIME_CLASS(CDachflaechenKantenTyp)},
        {Koerper(new CBohrMultiPlane), "CBohrMultiPlane", RUNTIME_CLASS(CHolzFlaeche),
         RUNTIME_CLASS(CHolzKante)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // A clone is an empty body of the same kind on a new set.
        const Koerper klon(fall.k->Clone());
        EXPECT_STREQ(klon->GetRuntimeClass()->m_lpszClassName, fall.pszName);
        EXPECT_TRUE(klon->IsLeer());
        EXPECT_NE(klon->GetGeoSet(), fall.k->GetGeoSet());
        // Called through the base class pointer, so the faces and edges checked below get their
        // type from the clone's actual class and not from the static type of the call.
        ASSERT_TRUE(klon->CreateQuader(1, 2, 3));
        for (int i = 1; i <= klon->GetAnzahlFlaechen(); ++i)
            EXPECT_EQ(klon->GetFlaeche(i)->GetRuntimeClass(), fall.pFlaeche);
        for (CObjKante* e : SetElemente(klon->GetKantenSet()))
            EXPECT_EQ(e->GetRuntimeClass(), fall.pKante);

        // Stored and read back it is the same kind with the same faces and edges.
        const Koerper geladen(Lade(Speichere(klon)));
        // Class pointers are compared here, so loading has to arrive at the same runtime class
        // object and not merely at a class that looks alike.
        EXPECT_EQ(geladen->GetRuntimeClass(), klon->GetRuntimeClass());
        EXPECT_TRUE(geladen->IsGleich(*klon));
        EXPECT_TRUE(geladen->IsGeschlossen());
        EXPECT_EQ(geladen->GetFlaeche(1)->GetRuntimeClass(), fall.pFlaeche);
        for (CObjKante* e : SetElemente(geladen->GetKantenSet()))
            EXPECT_EQ(e->GetRuntimeClass(), fall.pKante);
    }
}

TEST(KoerperArten, TypedCopiesOfAnotherBodysFaces)
{
    CTMultiPlane<CHolzFlaeche> quelle;
    ASSERT_TRUE(quelle.CreateQuader(1, 1, 1));
    CTMultiPlane<CHolzFlaeche> ziel;
    // Four of the box's six faces give the target an open shell of its own, away from the source
    // cube, so that kept and replaced faces can be told apart by count.
    const std::vector<Ecken> kiste = Kiste({5, 5, 5}, {6, 6, 6});
    for (size_t i = 0; i < 4; ++i)
        Flaeche(ziel, kiste[i]);
    ASSERT_EQ(ziel.GetAnzahlFlaechen(), 4);

    // Appending keeps the own faces; assigning leaves the copies only, each owned by the target.
    ziel.UebernehmeKopien(&quelle);
    // 4 own faces and 6 copies; the assignment below then drops all 10 before the count comes to
    // 6.
    EXPECT_EQ(ziel.GetAnzahlFlaechen(), 10);
    ASSERT_TRUE(ziel.Zuweisen(&quelle));
    EXPECT_EQ(ziel.GetAnzahlFlaechen(), 6);
    EXPECT_TRUE(ziel.IsGleich(quelle));
    EXPECT_TRUE(ziel.IsGeschlossen());
    for (int i = 1; i <= 6; ++i)
    {
        EXPECT_NE(ziel.GetFlaeche(i), quelle.GetFlaeche(i));
        EXPECT_EQ(ziel.GetFlaeche(i)->GetMultiPlane(), static_cast<CMultiPlane*>(&ziel));
        EXPECT_EQ(ziel.GetFlaeche(i)->GetGeoSet(), ziel.GetGeoSet());
    }
    // A cube has 12 edges when neighbouring faces share them; separate edges for each of the six
    // squares would make 24.
    EXPECT_EQ(AnzahlKanten(ziel), 12);

    // A single area copied in becomes a face of the body's kind.
    CTMultiPlane<CHolzFlaeche> einzeln;
    // The body is empty before this call, so the copy becomes face number 1.
    EXPECT_NE(einzeln.AddFlaecheKopie(*quelle.GetFlaeche(1)), nullptr);
    EXPECT_EQ(einzeln.GetFlaeche(1)->GetRuntimeClass(), RUNTIME_CLASS(CHolzFlaeche));
}
