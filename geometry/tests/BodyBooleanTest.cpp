/*
 * Runs body booleans on small boxes and wedges whose results can be worked out by hand, and checks
 * volumes, face counts, extents and object identity. A table of tool boxes feeds the parameterized
 * tests, which go through the helpers Differenz and Schnittmenge. Tests that look at event
 * heights, the face map or the input sets build a CKoerperOperation themselves and read heights
 * and face map only after GetErgebnis has filled an output array based at 1. The last test leaves
 * that class aside and cuts a corner block off a body in place.
 */
#include "geometry/Ebene.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"

#include <cmath>

namespace
{
const Box s_werkstueck{0, 0, 0, 2, 2, 2};

struct Fall
{
    const char* name;
    Box werkzeug;
    // Volume left of the work piece. With dSchnitt it adds up to the cube's 8 in every row, so a
    // new row needs both numbers: the slot removes 1 · 2 · 1 = 2 inside the cube and leaves 6.
    double dDifferenz;
    double dSchnitt;
};

// The work piece is the cube [0, 2]³.
const Fall s_faelle[] = {
    {"corner", {1, 1, 1, 3, 3, 3}, 7.0, 1.0},
    {"through hole", {0.5, 0.5, -1, 1.5, 1.5, 3}, 6.0, 2.0},
    {"slot from the top", {0.5, -1, 1, 1.5, 3, 3}, 6.0, 2.0},
    {"cavity", {0.5, 0.5, 0.5, 1.5, 1.5, 1.5}, 7.0, 1.0},
    {"column flush with top and bottom", {1, 1, 0, 3, 3, 2}, 6.0, 2.0},
    {"touching faces", {2, 0, 0, 3, 2, 2}, 8.0, 0.0},
    {"identical", {0, 0, 0, 2, 2, 2}, 0.0, 8.0},
    {"disjoint", {5, 5, 5, 6, 6, 6}, 8.0, 0.0},
    {"enclosing", {-1, -1, -1, 3, 3, 3}, 0.0, 8.0},
};

class KoerperOperationFaelle : public ::testing::TestWithParam<Fall>
{
};

TEST_P(KoerperOperationFaelle, DifferenzHatDasVolumenUndIstGeschlossen)
{
    const Fall& fall = GetParam();
    Koerper a = Quader(s_werkstueck), b = Quader(fall.werkzeug);
    const CKoerperArray ergebnis = Differenz(a, b);
    // For the identical and the enclosing tool the expected volume is 0; an empty array satisfies
    // both this check and the next, since both helpers then loop over nothing.
    EXPECT_NEAR(Volumen(ergebnis), fall.dDifferenz, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
}

TEST_P(KoerperOperationFaelle, SchnittmengeHatDasVolumenUndIstGeschlossen)
{
    const Fall& fall = GetParam();
    Koerper a = Quader(s_werkstueck), b = Quader(fall.werkzeug);
    const CKoerperArray ergebnis = Schnittmenge(a, b);
    EXPECT_NEAR(Volumen(ergebnis), fall.dSchnitt, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
    // Compares the bodies as objects, not by shape: with an identical or enclosing tool the
    // intersection looks just like the work piece but must still be a different body.
    for (int i = ergebnis.m_nBase; i <= ergebnis.GetUpperBound(); ++i)
        EXPECT_NE(ergebnis.GetAt(i), a) << "the work piece itself is no intersection";
}

TEST_P(KoerperOperationFaelle, ZusammengefassteFlaechenAendernDasVolumenNicht)
{
    const Fall& fall = GetParam();
    Koerper a = Quader(s_werkstueck), b = Quader(fall.werkzeug);
    // Joining coplanar faces may change only how the surface is divided, so the volumes expected
    // are those of the plain difference.
    const CKoerperArray ergebnis = Differenz(a, b, true);
    EXPECT_NEAR(Volumen(ergebnis), fall.dDifferenz, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(ergebnis));
}

INSTANTIATE_TEST_SUITE_P(WuerfelMinusWuerfel, KoerperOperationFaelle, ::testing::ValuesIn(s_faelle),
                         [](const auto& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique. "slot from the top" becomes
                             // "slot_from_the_top"; two names differing only in punctuation would
                             // collide.
                             std::string s = info.param.name;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char& c : s)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return s;
                         });

TEST(KoerperOperation, DieSchnittmengeIstDerErwarteteQuader)
{
    // The tool sticks out of the cube at x = 2 and below z = 0, so those two limits come from the
    // work piece and the other four from the tool: 1 · 1 · 1.25 = 1.25.
    Koerper a = Quader(s_werkstueck), b = Quader({1, 0.5, -1, 4, 1.5, 1.25});
    const CKoerperArray ergebnis = Schnittmenge(a, b);
    // Stops the test here on a wrong count, as the next line dereferences the first body.
    ASSERT_EQ(ergebnis.GetSize(), 1);
    CMultiPlane& k = *ergebnis.GetAt(1);
    EXPECT_NEAR(k.GetAusdehnungX().m_anfang, 1.0, 1e-9);
    EXPECT_NEAR(k.GetAusdehnungX().m_ende, 2.0, 1e-9);
    EXPECT_NEAR(k.GetAusdehnungY().m_anfang, 0.5, 1e-9);
    EXPECT_NEAR(k.GetAusdehnungY().m_ende, 1.5, 1e-9);
    EXPECT_NEAR(k.GetAusdehnungZ().m_anfang, 0.0, 1e-9);
    EXPECT_NEAR(k.GetAusdehnungZ().m_ende, 1.25, 1e-9);
    EXPECT_NEAR(Volumen(k), 1.25, 1e-9);
}

TEST(KoerperOperation, EinSchraegerKeilWirdGeschnitten)
{
    // The wedge x + z ≤ 2 over [0, 2] in y; the tool takes x ≥ 1, a triangle of area ½ across.
    Koerper keil = Keil(2.0), werkzeug = Quader({1, -1, -1, 3, 3, 3});
    // Checks the fixture first: a triangle of area 2 over a depth of 2. The tool then takes ½ · 2
    // = 1 of these 4.
    ASSERT_NEAR(Volumen(*keil), 4.0, 1e-9);
    const CKoerperArray rest = Differenz(keil, werkzeug);
    EXPECT_NEAR(Volumen(rest), 3.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(rest));
    const CKoerperArray schnitt = Schnittmenge(keil, werkzeug);
    EXPECT_NEAR(Volumen(schnitt), 1.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(schnitt));
}

TEST(KoerperOperation, EineSchraegeFlaecheDurchdringtEinenQuader)
{
    // The tool box's top and bottom faces cut the sloped face: the lines where they meet bound the
    // pieces of the result.
    Koerper keil = Keil(2.0), werkzeug = Quader({0.25, 0.5, 0.5, 3, 1.5, 1.0});
    const double dSchnitt = Volumen(Schnittmenge(keil, werkzeug));
    const CKoerperArray rest = Differenz(keil, werkzeug);
    // Difference and intersection must share out the wedge without gap or overlap, here 3.5 + 0.5.
    EXPECT_NEAR(Volumen(rest) + dSchnitt, 4.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(rest));
    // Inside the tool the wedge holds, for z in [0.5, 1], x from 0.25 to 2 − z: a trapezoid of area
    // ½ · (1.25 + 0.75) · ½ across a depth of 1.
    EXPECT_NEAR(dSchnitt, 0.5, 1e-9);
}

TEST(KoerperOperation, EreignishoehenSindEckenUndDieEndenDerSchnittlinien)
{
    // Boxes side by side with equal heights: only their corners' heights.
    {
        Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 0, 3, 3, 2});
        CKoerperOperation op(a, b);
        CKoerperArray out(1);
        op.GetErgebnis(out);
        // Heights that several corners share appear once, in ascending order. They can be compared
        // exactly because they are plain corner coordinates.
        EXPECT_EQ(op.GetHoehen(), (std::vector<double>{0, 2}));
    }
    // A post through the wedge's sloped face: its edges pierce it at heights no corner has.
    {
        Koerper keil = Keil(2.0), pfosten = Quader({0.5, 0.5, -1, 1, 1.5, 3});
        CKoerperOperation op(keil, pfosten);
        CKoerperArray out(1);
        op.GetErgebnis(out);
        // The post ends at -1 and 3, the wedge at 0 and 2. The slope z = 2 − x meets the post's
        // sides at 1 for x = 1 and at 1.5 for x = 0.5.
        const std::vector<double> soll{-1, 0, 1, 1.5, 2, 3};
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(op.GetHoehen().size(), soll.size());
        for (size_t i = 0; i < soll.size(); ++i)
            EXPECT_NEAR(op.GetHoehen()[i], soll[i], 1e-9) << i;
        // Under the slope between x = 0.5 and 1 stands ∫ (2 − x) dx = 0.625 of the post.
        EXPECT_NEAR(Volumen(out), 4.0 - 0.625, 1e-9);
        EXPECT_TRUE(AlleGeschlossen(out));
    }
}

TEST(KoerperOperation, JedeErgebnisflaecheLiegtInIhrenEingabeflaechen)
{
    Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 1, 3, 3, 3});
    CKoerperOperation op(a, b);
    CKoerperArray ergebnis(1);
    op.GetErgebnis(ergebnis);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    const CMultiPlane& k = *ergebnis.GetAt(1);
    int nVomWerkzeug = 0;
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        CFlaeche* f = k.GetFlaeche(i);
        // The map leads from a result face to the input faces it came from; a face without an
        // entry, or with an empty list, would have lost its origin.
        const FlaechenListe* pListe = op.m_dictFlaechenZuordnung.GetListe(f);
        ASSERT_NE(pListe, nullptr) << "face " << i;
        ASSERT_FALSE(pListe->empty()) << "face " << i;
        for (CFlaeche* q : *pListe)
            EXPECT_TRUE(q->GetEbene()->IsIdentisch(*f->GetEbene())) << "face " << i;
        // FindFlaeche gives a position counted from 1, so a value above 0 means that the first
        // source face belongs to the tool.
        if (b->FindFlaeche(pListe->front()) > 0)
        {
            ++nVomWerkzeug;
            // A tool face bounds the cut-away space: the result face points against it.
            EXPECT_LT(f->GetNormale()->Skalarprodukt(*pListe->front()->GetNormale()), 0.0);
        }
    }
    // The notch has three sides from the tool. More are allowed, since one side may arrive in
    // several coplanar pieces.
    EXPECT_GE(nVomWerkzeug, 3);
    // Looks the map up in reverse, from an input face to a result face. Only three of the tool's
    // six faces bound the notch, so not every tool face can be expected to have one.
    EXPECT_EQ(op.m_dictFlaechenZuordnung.FindeSchluessel(b->GetFlaeche(1)) != nullptr ||
                  op.m_dictFlaechenZuordnung.FindeSchluessel(b->GetFlaeche(2)) != nullptr,
              true);
    const Koerper fremd = Quader({7, 7, 7, 8, 8, 8});
    EXPECT_EQ(op.m_dictFlaechenZuordnung.FindeSchluessel(fremd->GetFlaeche(1)), nullptr);
}

TEST(KoerperOperation, KoplanareFlaechenBleibenGetrenntAusserMitVereinigen)
{
    Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 1, 3, 3, 3});
    const CKoerperArray getrennt = Differenz(a, b, false);
    const CKoerperArray vereinigt = Differenz(a, b, true);
    ASSERT_EQ(getrennt.GetSize(), 1);
    ASSERT_EQ(vereinigt.GetSize(), 1);
    // Three untouched faces, three L-shaped ones and the three faces of the notch.
    EXPECT_EQ(vereinigt.GetAt(1)->GetAnzahlFlaechen(), 9);
    // Only a lower bound is set: the number of pieces depends on how the operation divides the
    // faces.
    EXPECT_GT(getrennt.GetAt(1)->GetAnzahlFlaechen(), 9);
}

TEST(KoerperOperation, OhneKoerperIstDasErgebnisLeer)
{
    // All four input sets may be null; the operation then yields no body and reports no overlap.
    CKoerperOperation op(nullptr, nullptr, nullptr, nullptr);
    CKoerperArray out(1);
    EXPECT_EQ(op.GetErgebnis(out).GetSize(), 0);
    EXPECT_FALSE(op.HatUeberschneidung());
}

TEST(KoerperOperation, EinKoerperOhneWerkzeugIstSeinEigenesErgebnis)
{
    Koerper a = Quader(s_werkstueck);
    CKoerperOperation op(a, nullptr);
    EXPECT_FALSE(op.HatUeberschneidung());
    CKoerperArray out(1);
    op.GetErgebnis(out);
    ASSERT_EQ(out.GetSize(), 1);
    // The body comes back as the same object, not as a copy, so changing the result changes the
    // input.
    EXPECT_EQ(out.GetAt(1), a);
    for (int i = 1; i <= a->GetAnzahlFlaechen(); ++i)
    {
        const FlaechenListe* pListe = op.m_dictFlaechenZuordnung.GetListe(a->GetFlaeche(i));
        ASSERT_NE(pListe, nullptr);
        // The face map is filled on this path too, with each face as its own sole source.
        EXPECT_EQ(*pListe, FlaechenListe{a->GetFlaeche(i)});
    }
}

TEST(KoerperOperation, ZweiUeberlappendeKoerperOhneWerkzeugWerdenVereinigt)
{
    CKoerperArray set1(1);
    Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 1, 3, 3, 3});
    set1.Add(a);
    set1.Add(b);
    CKoerperOperation op(&set1, nullptr, nullptr, nullptr);
    // The overlap is already known here, before a result has been asked for.
    EXPECT_TRUE(op.HatUeberschneidung());
    CKoerperArray out(1);
    op.GetErgebnis(out);
    ASSERT_EQ(out.GetSize(), 1);
    // The shared unit cube counts once: 8 + 8 − 1.
    EXPECT_NEAR(Volumen(out), 15.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(out));
}

TEST(KoerperOperation, EinWerkzeugAbseitsWirdVorherEntfernt)
{
    CKoerperArray set1(1), set3(1);
    Koerper a = Quader(s_werkstueck), nah = Quader({1, 1, 1, 3, 3, 3}), fern = Quader({9, 9, 9, 10, 10, 10});
    set1.Add(a);
    set3.Add(nah);
    set3.Add(fern);
    CKoerperOperation op(&set1, nullptr, &set3, nullptr);
    // Sets are numbered from 0 in the order of the constructor's arguments, so 2 is the third one,
    // holding the tools. The far tool is gone before the result is computed.
    EXPECT_EQ(op.GetAnzahl(2), 1);
    EXPECT_EQ(op.GetSet(2).GetAt(1), nah);
    CKoerperArray out(1);
    EXPECT_NEAR(Volumen(op.GetErgebnis(out)), 7.0, 1e-9);
}

TEST(KoerperOperation, UnberuehrteKoerperKommenZuerstUnveraendert)
{
    CKoerperArray set1(1), set3(1);
    Koerper abseits = Quader({9, 9, 9, 10, 10, 10}), a = Quader(s_werkstueck), b = Quader({1, 1, 1, 3, 3, 3});
    set1.Add(abseits);
    set1.Add(a);
    set3.Add(b);
    CKoerperOperation op(&set1, nullptr, &set3, nullptr);
    CKoerperArray out(1);
    op.GetErgebnis(out);
    ASSERT_EQ(out.GetSize(), 2);
    // A body no tool reaches is handed through as the same object; only the second result is newly
    // cut, 8 − 1 = 7.
    EXPECT_EQ(out.GetAt(1), abseits);
    EXPECT_NEAR(Volumen(*out.GetAt(2)), 7.0, 1e-9);
}

TEST(KoerperOperation, SchnittmengeOhneGemeinsameHoehenHatKeineFlaechen)
{
    // Both boxes cover the same square in x and y but lie apart in z, 0 to 2 against 5 to 6.
    Koerper a = Quader(s_werkstueck), b = Quader({0, 0, 5, 2, 2, 6});
    CKoerperOperation op(a, b);
    EXPECT_FALSE(op.HatUeberschneidung());
    CKoerperArray out(1);
    op.GetSchnittmenge(out);
    // An intersection with nothing in common still yields one body, without faces. Callers must
    // look at the faces, not at the number of bodies, to see that it is empty.
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_NE(out.GetAt(1), a);
    EXPECT_EQ(out.GetAt(1)->GetAnzahlFlaechen(), 0);
}

TEST(KoerperOperation, SchnittmengeNurBeruehrenderHoehenBehaeltEineHoehe)
{
    CKoerperArray set1(1), set3(1);
    // The second box stands on the cube's top and shares only the height z = 2 with it.
    Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 2, 3, 3, 4});
    set1.Add(a);
    set3.Add(b);
    // Boxes that touch do not overlap; a third body makes the pair take part.
    set3.Add(Quader({1, 1, 1, 3, 3, 2}));
    CKoerperOperation op(&set1, nullptr, &set3, nullptr);
    CKoerperArray out(1);
    op.GetSchnittmenge(out);
    // The volume comes from the third box alone, 1 · 1 · 1 below z = 2; the box on top adds a
    // contact face but no volume.
    EXPECT_NEAR(Volumen(out), 1.0, 1e-9);
    EXPECT_TRUE(AlleGeschlossen(out));
}

TEST(KoerperOperation, DasErgebnisIstVonDerArtDesReferenzkoerpers)
{
    Koerper a = Quader(s_werkstueck), b = Quader({1, 1, 1, 3, 3, 3});
    const CKoerperArray out = Differenz(a, b);
    ASSERT_EQ(out.GetSize(), 1);
    // MFC keeps one runtime class record per class, so equal pointers mean the same class.
    EXPECT_EQ(out.GetAt(1)->GetRuntimeClass(), a->GetRuntimeClass());
}
} // namespace

TEST(KoerperOperation, ACornerCutTakesTheBlockFromTheThreeFacesAtTheCornerOrLeavesTheBodyWhole)
{
    // The cube [0, 2]³ cut at its corner (2, 2, 2), the block reaching the lengths into it from the
    // faces x = 2, y = 2 and z = 2 in this order.
    struct Fall
    {
        const char* pszWas;
        double d1, d2, d3;
        // Passes null in place of the second face, which must make the cut refuse.
        bool bFehlt;
        bool bGeschnitten;
        double dVolumen;
    };
    // A cut is refused, and the body kept at 8, when a face is missing, a length is 0 or nothing
    // would remain. Lengths beyond the body are allowed as long as something is left: 1, 2 and 3
    // take 1 · 2 · 2 = 4.
    const Fall faelle[] = {
        {"a small corner block", 0.5, 0.5, 0.5, false, true, 8.0 - 0.125},
        // The transfer's lengths: 1 deep from the first face, through the rest of the cube.
        {"the lengths 1, 2 and 3", 1.0, 2.0, 3.0, false, true, 4.0},
        {"a block taking the whole body", 3.0, 3.0, 3.0, false, false, 8.0},
        {"a face missing", 0.5, 0.5, 0.5, true, false, 8.0},
        {"a flat block", 0.5, 0.0, 0.5, false, false, 8.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWas);
        // The cut changes the body in place, so each case starts with a fresh cube.
        Koerper wuerfel = Quader(s_werkstueck);
        const CPunkt ecke(2, 2, 2);
        CRefObjectArray<CFlaeche> flaechen(1);
        wuerfel->GetFlaechenAnPunkt(ecke, flaechen);
        ASSERT_EQ(flaechen.GetSize(), 3);
        const CFlaeche* seiten[3] = {};
        // The faces at the corner are sorted by their normals, so the test does not depend on the
        // order in which they are found. The products are 1 or 0 here, and 0.5 separates them.
        const CPunkt normalen[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 1; i <= 3; ++i)
            for (int a = 0; a < 3; ++a)
                if (flaechen.GetAt(i)->GetNormale()->Skalarprodukt(normalen[a]) > 0.5)
                    seiten[a] = flaechen.GetAt(i);
        EXPECT_EQ(wuerfel->SchneideEckeAb(ecke, seiten[0], fall.bFehlt ? nullptr : seiten[1], seiten[2],
                                          fall.d1, fall.d2, fall.d3),
                  fall.bGeschnitten ? TRUE : FALSE);
        EXPECT_NEAR(Volumen(*wuerfel), fall.dVolumen, 1e-9);
        // Holds after a refused cut as well: the body must not be left half changed.
        EXPECT_FALSE(wuerfel->HatOffeneKante());
    }
    // A point that is no corner of the body has no faces there.
    Koerper wuerfel = Quader(s_werkstueck);
    CRefObjectArray<CFlaeche> keine(1);
    // The point is the middle of an edge. It lies on two faces, yet only corners count.
    EXPECT_EQ(wuerfel->GetFlaechenAnPunkt(CPunkt(1, 2, 2), keine).GetSize(), 0);
}
