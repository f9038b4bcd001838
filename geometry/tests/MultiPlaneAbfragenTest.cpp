/*
 * Queries a unit cube for what lies at a line, a point, an edge or a plane: cut points, adjoining
 * faces and edges, the edge matching two points, and section faces. Each test builds its own body,
 * so none depends on another. Results arrive in lists or arrays that the caller supplies, and the
 * arrays count from 1.
 */
#include "geometry/solids/MPSchnittpunkt.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
Koerper Einheitswuerfel()
{
    Koerper k = NeuerKoerper();
    // A fatal assertion needs a function returning void, so a failure here is recorded and the
    // body is returned all the same.
    EXPECT_TRUE(k->CreateQuader(1, 1, 1));
    return k;
}
} // namespace

TEST(MultiPlaneAbfragen, CutPointsOfALineComeByDistance)
{
    // The length of the cube's space diagonal; dividing by it makes the diagonal direction a unit
    // vector, so the distances expected are true lengths.
    const double w = std::sqrt(3.0);
    struct Fall
    {
        const char* name;
        CPunkt p, d;
        // Distances are unsigned and ascending. From x = 0.25 the face at x = 0 lies behind the
        // start at 0.25 and the face at x = 1 ahead at 0.75. At a vertex three faces meet, so its
        // distance appears three times.
        std::vector<double> abstaende;
        bool bAufRand;
    };
    const Fall faelle[] = {
        {"through the middle along x", {-1, 0.5, 0.5}, {1, 0, 0}, {1, 2}, false},
        {"from inside, both ways", {0.25, 0.5, 0.5}, {1, 0, 0}, {0.25, 0.75}, false},
        {"through two vertices, once per face",
         {-1, -1, -1},
         {1 / w, 1 / w, 1 / w},
         {w, w, w, 2 * w, 2 * w, 2 * w},
         true},
        {"missing the body", {-1, 5, 0.5}, {1, 0, 0}, {}, false},
    };
    const Koerper k = Einheitswuerfel();
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CMPSchnittList liste;
        // Missing the body is a success with an empty list, not a failure.
        EXPECT_TRUE(k->SchneideGerade(fall.p, fall.d, liste));
        std::vector<double> abstaende;
        for (auto* s = static_cast<CMPSchnittpunkt*>(liste.m_pFirst); s;
             s = static_cast<CMPSchnittpunkt*>(s->m_pNext))
        {
            abstaende.push_back(s->m_dAbstand);
            EXPECT_EQ(s->m_bAufRand, fall.bAufRand);
            EXPECT_NEAR(s->m_punkt.Abstand(fall.p), s->m_dAbstand, 1e-12);
            EXPECT_GT(k->FindFlaeche(s->m_pFlaeche), 0);
        }
        // Fatal, because the loop below reads both vectors by the same index.
        ASSERT_EQ(abstaende.size(), fall.abstaende.size());
        for (size_t i = 0; i < abstaende.size(); ++i)
            EXPECT_NEAR(abstaende[i], fall.abstaende[i], 1e-9) << i;

        // The same points as new point objects along an edge from the line's start.
        const CKante kante(fall.p, fall.p + fall.d);
        CRefObjectArray<CObjPunkt> punkte(1);
        k->GetSchnittpunkte(kante, punkte);
        ASSERT_EQ(punkte.GetSize(), static_cast<int>(fall.abstaende.size()));
        for (int i = 1; i <= punkte.GetSize(); ++i)
            EXPECT_NEAR(punkte.GetAt(i)->Abstand(fall.p), fall.abstaende[static_cast<size_t>(i - 1)], 1e-9);
    }
}

TEST(MultiPlaneAbfragen, FacesAndEdgesAtAPoint)
{
    const Koerper k = Einheitswuerfel();
    CRefObjectArray<CFlaeche> flaechen(1);
    // Here the coordinates decide: the point passed is a temporary, and the three faces meeting at
    // that vertex are still found.
    EXPECT_EQ(k->GetFlaechenAnPunkt(CPunkt(1, 1, 0), flaechen).GetSize(), 3);
    for (int i = 1; i <= flaechen.GetSize(); ++i)
        EXPECT_GT(k->FindFlaeche(flaechen.GetAt(i)), 0);
    CRefObjectArray<CFlaeche> keine(1);
    // The middle of an edge lies on two faces but is a vertex of neither, so nothing is found.
    EXPECT_EQ(k->GetFlaechenAnPunkt(CPunkt(0.5, 0, 0), keine).GetSize(), 0);
    // A null point object is accepted and adds nothing.
    EXPECT_EQ(k->GetFlaechenAnPunktObjekt(nullptr, keine).GetSize(), 0);

    // Only the very point object counts, not an equal one.
    CRefObjectArray<CObjPunkt> ecken(1);
    k->GetPunkte(ecken);
    CObjKanteArray kanten(1);
    EXPECT_EQ(k->GetKantenAnPunkt(ecken.GetAt(1), kanten).GetSize(), 3);
    const CRefPointer<CObjPunkt> gleich(new CObjPunkt(static_cast<const CPunkt&>(*ecken.GetAt(1))));
    CObjKanteArray fremd(1);
    EXPECT_EQ(k->GetKantenAnPunkt(gleich, fremd).GetSize(), 0);
}

TEST(MultiPlaneAbfragen, BestMatchingEdge)
{
    const Koerper k = Einheitswuerfel();
    const CKante* e = k->GetBesteKante(CPunkt(1, 0, 0), CPunkt(0, 0, 0));
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->GetLaenge(), 1.0, 1e-12);
    // Length 1 and passing through (0.5, 0, 0) identify the edge without fixing its direction; no
    // other edge of the cube contains that point.
    EXPECT_NEAR(e->Abstand(CPunkt(0.5, 0, 0)), 0.0, 1e-12);
    // A body without any edges yields null.
    EXPECT_EQ(NeuerKoerper()->GetBesteKante(CPunkt(1, 0, 0), CPunkt(0, 0, 0)), nullptr);
}

TEST(MultiPlaneAbfragen, SectionFacesLieInTheCuttingPlane)
{
    Koerper k = Einheitswuerfel();
    const struct
    {
        const char* name;
        CEbene ebene;
        int nAnzahl;
    } faelle[] = {
        {"through the middle: the cap of the half that remains", CEbene(CPunkt(0, 0, 1), 0.5), 1},
        {"beside the body", CEbene(CPunkt(0, 0, 1), 5.0), 0},
    };
    for (const auto& fall : faelle)
    {
        CRefObjectArray<CFlaeche> flaechen(1);
        k->GetSchnittFlaechen(fall.ebene, flaechen);
        EXPECT_EQ(flaechen.GetSize(), fall.nAnzahl) << fall.name;
        for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
        {
            const CFlaeche& f = *flaechen.GetAt(i);
            // Fatal, because the plane is dereferenced in the next check.
            ASSERT_NE(f.GetEbene(), nullptr) << fall.name;
            // The absolute value leaves open which side of the plane counts as positive.
            EXPECT_NEAR(std::abs(f.GetEbene()->AbstandEbene(fall.ebene)), 0.0, 1e-9) << fall.name;
            // A level section through the unit cube is a 1 x 1 square.
            EXPECT_NEAR(f.GetInhalt(), 1.0, 1e-9) << fall.name;
        }
    }
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6) << "the body itself stays whole";
}
