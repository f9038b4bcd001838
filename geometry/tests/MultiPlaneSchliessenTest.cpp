#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The unit cube with its top given as two halves, split along y = 0.5; the sides x = 0 and x = 1
// keep one long top edge each.
Koerper WuerfelMitGeteiltemDeckel()
{
    return AusFlaechen({
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 1}, {1, 0.5, 1}, {0, 0.5, 1}},
        {{0, 0.5, 1}, {1, 0.5, 1}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
        {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
    });
}

// Every edge a face uses has both of its sides linked, and every curve runs on from edge to edge.
void ErwarteVerbunden(const CMultiPlane& k)
{
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        const CKurve& kurve = *k.GetFlaeche(i)->GetAussenKurve();
        for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
        {
            const CObjKante* e = kurve.GetKante(j);
            EXPECT_NE(e->GetKurveVorwaerts(), nullptr) << "face " << i << " edge " << j;
            EXPECT_NE(e->GetKurveRueckwaerts(), nullptr) << "face " << i << " edge " << j;
            EXPECT_TRUE(PunktNahe(*e->GetEndPunkt(&kurve), *kurve.GetKante(j + 1)->GetAnfangsPunkt(&kurve)))
                << "face " << i << " edge " << j;
        }
    }
}

CObjKante* KanteZwischen(const CMultiPlane& k, const CPunkt& a, const CPunkt& b)
{
    for (CObjKante* e : SetElemente(k.GetKantenSet()))
        if ((PunktNahe(*e->GetAnfangsPunkt(), a) && PunktNahe(*e->GetEndPunkt(), b)) ||
            (PunktNahe(*e->GetAnfangsPunkt(), b) && PunktNahe(*e->GetEndPunkt(), a)))
            return e;
    return nullptr;
}
} // namespace

TEST(MultiPlaneSchliessen, SplitTopIsClosedByCuttingTheLongSideEdges)
{
    Koerper k = WuerfelMitGeteiltemDeckel();
    ASSERT_EQ(k->GetAnzahlFlaechen(), 7);
    EXPECT_TRUE(k->HatOffeneKante());
    EXPECT_NE(KanteZwischen(*k, {0, 0, 1}, {0, 1, 1}), nullptr);

    EXPECT_TRUE(k->IsGeschlossen());
    EXPECT_FALSE(k->HatOffeneKante());
    // The long edges are gone; each side now meets the halves at their common corner.
    EXPECT_EQ(KanteZwischen(*k, {0, 0, 1}, {0, 1, 1}), nullptr);
    EXPECT_EQ(KanteZwischen(*k, {1, 0, 1}, {1, 1, 1}), nullptr);
    EXPECT_EQ(AnzahlKanten(*k), 15);
    EXPECT_EQ(k->GetFlaeche(6)->GetAussenKurve()->GetAnzahlKanten(), 5);
    ErwarteVerbunden(*k);
}

TEST(MultiPlaneSchliessen, BodyWithoutFacesCountsAsClosed)
{
    Koerper leer = NeuerKoerper();
    EXPECT_TRUE(leer->SchliesseKanten());
    EXPECT_TRUE(leer->IsGeschlossen());
}

TEST(MultiPlaneSchliessen, OnlyOppositeCollinearEdgesAreJoined)
{
    struct Fall
    {
        const char* name;
        Ecken zweite;
        int nUebrig;
        bool bGemeinsam;
    };
    // The first face's edge (0,0,0)→(1,0,0); the second face's lower edge overlaps it on [0.5, 1].
    const Fall faelle[] = {
        {"same direction", {{0.5, 0, 0}, {1.5, 0, 0}, {1.5, 0, 1}, {0.5, 0, 1}}, 2, false},
        {"opposite", {{0.5, 0, 0}, {0.5, 0, 1}, {1.5, 0, 1}, {1.5, 0, 0}}, 2, true},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = NeuerKoerper();
        CFlaeche* a = Flaeche(*k, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        CFlaeche* b = Flaeche(*k, fall.zweite);
        ASSERT_TRUE(a && b);
        CObjKanteArray offen(1);
        offen.Add(KanteZwischen(*k, {0, 0, 0}, {1, 0, 0}));
        offen.Add(KanteZwischen(*k, {0.5, 0, 0}, {1.5, 0, 0}));
        ASSERT_TRUE(offen.GetAt(1) && offen.GetAt(2));
        k->VereinigeGegenlaeufigeKanten(offen);
        // Joined, what is left are the pieces outside the overlap on either edge.
        EXPECT_EQ(offen.GetSize(), fall.nUebrig);
        const CObjKante* gemeinsam = KanteZwischen(*k, {0.5, 0, 0}, {1, 0, 0});
        EXPECT_EQ(gemeinsam != nullptr, fall.bGemeinsam);
        if (gemeinsam)
        {
            EXPECT_EQ(gemeinsam->GetNachbarFlaeche(a, TRUE), b);
            EXPECT_EQ(gemeinsam->GetNachbarFlaeche(b, TRUE), a);
        }
    }
}

TEST(MultiPlaneSchliessen, OpenEdgeInsideAnotherFaceBoundsIt)
{
    struct Fall
    {
        const char* name;
        double y0, y1;
        int nUebrig;
    };
    // A wall on x = 1 stands on the floor square [0, 2]²; its foot runs from y0 to y1.
    const Fall faelle[] = {
        {"foot inside", 0.5, 1.5, 7},
        {"foot half outside", 1.0, 3.0, 8},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = NeuerKoerper();
        CFlaeche* boden = Flaeche(*k, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
        CFlaeche* wand = Flaeche(*k, {{1, fall.y0, 0}, {1, fall.y1, 0}, {1, fall.y1, 1}, {1, fall.y0, 1}});
        ASSERT_TRUE(boden && wand);
        CObjKanteArray offen(1);
        for (CObjKante* e : SetElemente(k->GetKantenSet()))
            offen.Add(e);
        k->TeileKantenAnFlaechen(offen);
        EXPECT_EQ(offen.GetSize(), fall.nUebrig);
        const CObjKante* fuss = KanteZwischen(*k, {1, fall.y0, 0}, {1, std::min(fall.y1, 2.0), 0});
        ASSERT_NE(fuss, nullptr);
        EXPECT_EQ(fuss->GetNachbarFlaeche(wand, TRUE), boden);
    }
}
