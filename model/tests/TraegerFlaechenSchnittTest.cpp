/*
 * Exercises the free functions that cut, trim, rebuild and create carrier planes. They take the
 * caller's CRefPointer by reference, so a result arrives as a swapped pointer, a null pointer or
 * the untouched old one, and the tests tell these apart by comparing addresses before and after
 * the call. Small helpers build planes from corner lists and read the resulting outline back as
 * corners, x ranges and single edges.
 */
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "core/ProgramExceptions.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace traeger_flaechen_schnitt_test
{
namespace
{
// The corners are given in outline order without repeating the first one at the end. Number 0
// serves the tests that do not look at it.
CRefPointer<CTraegerFlaeche> Ebene(std::initializer_list<CPunkt> ecken, int nNummer = 0)
{
    CRefPointer<CTraegerFlaeche> f(new CTraegerFlaeche);
    auto punkte = PunkteAus(ecken);
    f->SetPunkteBereinigt(punkte, TRUE);
    f->SetNummer(nNummer);
    return f;
}

// Lies in z = 0 with its long sides along x and an area of 8. A cut at x = c therefore leaves an
// area of 2c, for instance 6 at x = 3.
CRefPointer<CTraegerFlaeche> Rechteck4x2(int nNummer = 0)
{
    return Ebene({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, nNummer);
}

// Takes the start point of each edge, so a closed outline of four edges yields four corners, none
// of them twice. Edges count from 1. The outer curve is dereferenced unchecked, so the area must
// have one.
std::vector<CPunkt> Ecken(const CFlaeche& f)
{
    std::vector<CPunkt> e;
    const CKurve& k = *f.GetAussenKurve();
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
        e.push_back(*k.GetKante(i)->GetAnfangsPunkt());
    return e;
}

// The range of the outline's corners along x.
std::pair<double, double> XBereich(const CFlaeche& f)
{
    // The limits start out reversed so that the first corner replaces both.
    double a = 1e9, b = -1e9;
    for (const CPunkt& p : Ecken(f))
    {
        a = std::min(a, p.x);
        b = std::max(b, p.x);
    }
    return {a, b};
}

// Matches in the edge's own direction and by x alone: on the 4 by 2 rectangle (0, 4) finds the
// side at y = 0, (4, 0) the side at y = 2 and (4, 4) the right end. The first match wins; null
// means there is none.
CTraegerKante* KanteBei(const CFlaeche& f, double x0, double x1)
{
    const CKurve& k = *f.GetAussenKurve();
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
    {
        // The cast is unchecked, so only pass planes whose outline consists of carrier edges.
        auto* e = static_cast<CTraegerKante*>(k.GetKante(i));
        if (std::fabs(e->GetAnfangsPunkt()->x - x0) < 1e-9 && std::fabs(e->GetEndPunkt()->x - x1) < 1e-9)
            return e;
    }
    return nullptr;
}

// The normal points to +x, so "below" this plane means a smaller x.
CEbene xGleich(double x)
{
    return CEbene(CPunkt(1, 0, 0), x);
}
} // namespace

TEST(TraegerFlaechenSchnitt, ClippingKeepsThePartBelowThePlane)
{
    CRefPointer<CTraegerFlaeche> f = Rechteck4x2(7);
    // Kept for comparing addresses only; the old plane may no longer exist after the call, so it
    // must not be dereferenced.
    const CTraegerFlaeche* pAlt = f;
    BeschneideTraegerFlaeche(f, xGleich(3), nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f, pAlt) << "a new plane replaces the old";
    EXPECT_EQ(XBereich(*f), std::make_pair(0.0, 3.0));
    EXPECT_NEAR(f->GetInhalt(), 6.0, 1e-12);
    EXPECT_EQ(f->GetNummer(), 7);
    // Both ends of the new edge lie at x = 3, which no edge of the uncut rectangle has.
    const CTraegerKante* pNeu = KanteBei(*f, 3, 3);
    ASSERT_NE(pNeu, nullptr);
    ASSERT_NE(pNeu->GetKopfMuster(), nullptr) << "the new edge in the cutting plane";
    // Without an angle the plane's own direction (0) is the members': the cut across them is the
    // cutting plane's slope.
    EXPECT_NEAR(pNeu->GetKopfMuster()->GetElement(0).GetWinkel(), kPi / 2, 1e-12);
    EXPECT_EQ(KanteBei(*f, 0, 3)->GetKopfMuster(), nullptr);

    // Members along y meet the vertical cut in a vertical line.
    CRefPointer<CTraegerFlaeche> g = Rechteck4x2();
    // The members' direction is passed by pointer because null has a meaning of its own: use the
    // plane's direction, as in the first cut.
    const double dLaengs = kPi / 2;
    BeschneideTraegerFlaeche(g, xGleich(3), &dLaengs);
    // -pi/2 and 3 pi/2 are the same direction, hence the comparison after NormalizeAngle.
    EXPECT_NEAR(NormalizeAngle(KanteBei(*g, 3, 3)->GetKopfMuster()->GetElement(0).GetWinkel()), 3 * kPi / 2,
                1e-12);

    struct Fall
    {
        const char* name;
        double x;
        bool bBleibt;
    };
    // The rectangle spans x = 0 to 4, so 5 and -1 lie clear of it on either side. At 0 the left
    // edge only touches the plane, and corners on the plane do not count as a part to keep.
    const Fall faelle[] = {
        {"every corner below: unchanged", 5.0, true},
        {"no corner below: gone", -1.0, false},
        {"one edge on the plane, the rest above: gone", 0.0, false},
    };
    for (const Fall& fall : faelle)
    {
        CRefPointer<CTraegerFlaeche> h = Rechteck4x2();
        const CTraegerFlaeche* pVorher = h;
        BeschneideTraegerFlaeche(h, xGleich(fall.x), nullptr);
        EXPECT_EQ(h == pVorher, fall.bBleibt) << fall.name;
        EXPECT_EQ(h != nullptr, fall.bBleibt) << fall.name;
    }
}

TEST(TraegerFlaechenSchnitt, ClippedArraysComeBackRotated)
{
    CRefObjectArray<CTraegerFlaeche> flaechen;
    flaechen.Add(Rechteck4x2(1));
    // Starts at x = 5 and so lies wholly past the cut at 4.5, while both rectangles end at 4 and
    // survive.
    flaechen.Add(Ebene({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}}, 2));
    flaechen.Add(Rechteck4x2(3));
    BeschneideTraegerFlaechen(flaechen, xGleich(4.5), nullptr);
    ASSERT_EQ(flaechen.GetSize(), 2) << "the plane beyond the cut is gone";
    // The array counts from 1. Numbers 1, 2, 3 go in and 3, 1 come out, so an index noted before
    // the cut does not find the same plane afterwards.
    EXPECT_EQ(flaechen.GetAt(1)->GetNummer(), 3);
    EXPECT_EQ(flaechen.GetAt(2)->GetNummer(), 1);
}

TEST(TraegerFlaechenSchnitt, NewOutlineKeepsWhatTheEdgesCarried)
{
    CRefPointer<CTraegerFlaeche> f = Rechteck4x2(9);
    f->SetBezugspunkt(CPunkt(1, 1, 0));
    KanteBei(*f, 0, 4)->SetArt(17);
    KanteBei(*f, 0, 4)->SetKopfMuster(new CKopfMuster(0.25, 0.0));
    // The new side from (0, 0) to (2, 0) lies on the old one to (4, 0), and that is how it
    // inherits the kind and the pattern set above.
    auto punkte = PunkteAus({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    ASSERT_EQ(ErneuereTraegerFlaeche(f, punkte), 1);
    EXPECT_EQ(f->GetNummer(), 9);
    EXPECT_TRUE(PunktNahe(f->GetBezugspunkt(), CPunkt(1, 1, 0)));
    EXPECT_EQ(Ecken(*f).size(), 4u) << "the closing repetition is dropped";
    const CTraegerKante* e = KanteBei(*f, 0, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetArt(), 17);
    EXPECT_EQ(e->GetKopfMuster()->GetElement(0).GetWinkel(), 0.25);
    // No old edge lies along x = 2, so there is nothing to inherit.
    EXPECT_EQ(KanteBei(*f, 2, 2)->GetArt(), CTraegerKante::kUnbestimmt);

    const CTraegerFlaeche* pVorher = f;
    // Three points on one line span no area: the call answers 0 and leaves the plane in place.
    auto gerade = PunkteAus({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(ErneuereTraegerFlaeche(f, gerade), 0);
    EXPECT_EQ(f, pVorher);
    CRefPointer<CTraegerFlaeche> keine;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ErneuereTraegerFlaeche(keine, punkte); }));
}

TEST(TraegerFlaechenSchnitt, PlanesFromAreasAndCorners)
{
    CRefPointer<CTraegerFlaeche> f;
    BildeTraegerFlaecheAusFlaeche(f, *Rechteck(0, 0, 3, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->GetInhalt(), 3.0, 1e-12);
    // Failure clears the result of the previous call instead of leaving it standing.
    BildeTraegerFlaecheAusFlaeche(f, CFlaeche());
    EXPECT_EQ(f, nullptr);

    BildeTraegerFlaecheAusEcken(f, CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 2, 0), CPunkt(0, 2, 0));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->GetInhalt(), 4.0, 1e-12);
    // The first two corners coincide. The other three would still span a triangle, yet no plane is
    // made.
    BildeTraegerFlaecheAusEcken(f, CPunkt(0, 0, 0), CPunkt(0, 0, 0), CPunkt(2, 2, 0), CPunkt(0, 2, 0));
    EXPECT_EQ(f, nullptr);
}

TEST(TraegerFlaechenSchnitt, TrimmingAlongACuttingLine)
{
    // The sides along x are cut at x = 3 and joined across.
    CRefPointer<CTraegerFlaeche> f = Rechteck4x2();
    const CPunkt D(1, 0, 0), V(0, 1, 0);
    KappeTraegerFlaeche(f, D, V, CEbene(CPunkt(1, 0, 0), 3.0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(XBereich(*f), std::make_pair(0.0, 3.0));
    EXPECT_NEAR(f->GetInhalt(), 6.0, 1e-12);

    // A cutting plane along D trims nothing.
    const CTraegerFlaeche* pVorher = f;
    // The plane y = 1 is parallel to D, so the sides along D have no intersection with it.
    KappeTraegerFlaeche(f, D, V, CEbene(CPunkt(0, 1, 0), 1.0));
    EXPECT_EQ(f, pVorher);

    // Of several planes the one reaching furthest past the cut is trimmed.
    CRefObjectArray<CTraegerFlaeche> flaechen;
    flaechen.Add(Rechteck4x2(1));
    // Reaches x = 6, which is 3 past the cut, against 1 for the first plane; only this one is
    // shortened, and it keeps its slot and number.
    flaechen.Add(Ebene({{0, 3, 0}, {6, 3, 0}, {6, 5, 0}, {0, 5, 0}}, 2));
    KappeTraegerFlaechen(flaechen, D, V, CEbene(CPunkt(1, 0, 0), 3.0));
    EXPECT_EQ(XBereich(*flaechen.GetAt(1)), std::make_pair(0.0, 4.0));
    EXPECT_EQ(XBereich(*flaechen.GetAt(2)), std::make_pair(0.0, 3.0));
    EXPECT_EQ(flaechen.GetAt(2)->GetNummer(), 2);
}

TEST(TraegerFlaechenSchnitt, CurrentPlaneOfAnIdentification)
{
    CRefPointer<CTraegerFlaeche> f = Rechteck4x2();
    EXPECT_EQ(GetAktuelleTraegerFlaeche(f), f);
    EXPECT_EQ(GetAktuelleTraegerFlaeche(nullptr), nullptr);
    f->SetZustand(CTraegerFlaeche::Alt);
    EXPECT_EQ(GetAktuelleTraegerFlaeche(f), nullptr) << "replaced, without a carrier body to ask";
    CObArray dach;
    EXPECT_EQ(SammleDachTraegerFlaechen(dach, TRUE), 0);
}

TEST(TraegerFlaeche, LayerPlanesByKind)
{
    CTraegerFlaeche f;
    // 13 and 17 sit just outside the accepted range 14 to 16 and pin its limits; the second loop
    // shows that the sub-kind has no influence.
    for (int nArt : {13, 14, 15, 16, 17, 1, 5})
        for (int nUnterArt : {0, 5})
        {
            f.SetArt(nUnterArt, nArt);
            EXPECT_EQ(f.IsSchichtflaeche(), nArt >= 14 && nArt <= 16) << nArt << " " << nUnterArt;
        }
    // Preset with a normal along x, so that a GetEbene which wrote nothing would be noticed.
    CEbene ebene(CPunkt(1, 0, 0), 5.0);
    f.GetEbene(ebene);
    EXPECT_TRUE(PunktNahe(ebene.GetNormale(), CPunkt(0, 0, 1))) << "no plane: the level one";
}

TEST(TraegerFlaechenSchnitt, PlanesWithoutOutlineStayAsTheyAre)
{
    CRefPointer<CTraegerFlaeche> leer(new CTraegerFlaeche);
    const CTraegerFlaeche* pLeer = leer;
    BeschneideTraegerFlaeche(leer, xGleich(3), nullptr);
    EXPECT_EQ(leer, pLeer);
    KappeTraegerFlaeche(leer, CPunkt(1, 0, 0), CPunkt(0, 1, 0), xGleich(3));
    EXPECT_EQ(leer, pLeer);
    CRefObjectArray<CTraegerFlaeche> flaechen;
    // The plane without outline comes first, so the search for the furthest reaching plane has to
    // pass over it to get to the rectangle.
    flaechen.Add(new CTraegerFlaeche);
    flaechen.Add(Rechteck4x2());
    KappeTraegerFlaechen(flaechen, CPunkt(1, 0, 0), CPunkt(0, 1, 0), xGleich(3));
    EXPECT_EQ(XBereich(*flaechen.GetAt(2)), std::make_pair(0.0, 3.0));
}
} // namespace traeger_flaechen_schnitt_test
