// Cutting a line with an area: classified cut points, point in area, piercing points, the pieces of
// an edge inside an area and overlapping inside intervals.
#include "geometry/areas/FlaecheGeradenSchnitt.h"
#include "core/tests/Raises.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using Eintrag = std::pair<double, int>;

// The list's parameters and kind words in list order.
std::vector<Eintrag> Eintraege(const CSchnittList& liste)
{
    std::vector<Eintrag> e;
    for (const CSchnittpunkt* s = liste.GetErster(); s; s = s->GetNext())
        e.emplace_back(s->m_t, s->m_nArt);
    return e;
}

struct Schnitt
{
    int nAnzahl;
    std::unique_ptr<CSchnittList> liste;
};

Schnitt Schneide(const CFlaeche& f, const CPunkt& p, const CPunkt& d)
{
    // A null pointer passed by address makes SchneideGerade create the list, which then belongs to
    // the caller; the unique_ptr takes it over.
    CSchnittList* pListe = nullptr;
    const int n = f.SchneideGerade(p, d, &pListe);
    return {n, std::unique_ptr<CSchnittList>(pListe)};
}
} // namespace

TEST(FlaecheGeradenSchnitt, PointInArea)
{
    const auto quadrat = Rechteck(0, 0, 1, 1);
    const auto gelocht = Rechteck(0, 0, 1, 1);
    AddLoch(*gelocht, {{0.4, 0.4, 0}, {0.6, 0.4, 0}, {0.6, 0.6, 0}, {0.4, 0.6, 0}});
    const auto stufe = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    struct Fall
    {
        const char* name;
        const CFlaeche& f;
        CPunkt p;
        int nSoll;
    };
    // A line along x through (0.5, 1) runs along the step's inner edge from (2, 1) to (1, 1),
    // which would have to count as one passage of the boundary for the point to come out as
    // inside. (1.5, 1) lies on that edge itself.
    const Fall faelle[] = {
        {"centre", *quadrat, {0.5, 0.5, 0}, 1},
        {"beside", *quadrat, {1.5, 0.5, 0}, 0},
        {"on an edge", *quadrat, {0.5, 0, 0}, -1},
        {"on a corner", *quadrat, {1, 1, 0}, -1},
        {"above the plane", *quadrat, {0.5, 0.5, 0.1}, 0},
        {"in the hole", *gelocht, {0.5, 0.5, 0}, 0},
        {"beside the hole", *gelocht, {0.2, 0.5, 0}, 1},
        {"on the hole's edge", *gelocht, {0.4, 0.5, 0}, -1},
        {"in the step's foot", *stufe, {1.5, 0.5, 0}, 1},
        {"in the step's notch", *stufe, {1.5, 1.5, 0}, 0},
        {"level with the step", *stufe, {0.5, 1, 0}, 1},
        {"on the step's edge", *stufe, {1.5, 1, 0}, -1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const int r = fall.f.IsInnen(fall.p);
        if (fall.nSoll < 0)
            EXPECT_LT(r, 0);
        else
            EXPECT_EQ(r, fall.nSoll);
    }
}

TEST(FlaecheGeradenSchnitt, ClassifiedCutPoints)
{
    const auto quadrat = Rechteck(0, 0, 1, 1);
    struct Fall
    {
        const char* name;
        CPunkt p, d;
        // Not the number of records: the count leaves out those with a negative parameter, as in
        // the case from inside, and takes in a corner merely touched ahead as 2, although it has
        // no record.
        int nAnzahl;
        // The kind word's top hex digit says how the record is held: 0x1 for a single one, 0x2 for
        // the first of an array, 0x4 for its further members (Einzeln, FeldAnfang, FeldRest). In
        // the crossings below the last digit is 4 for a hit inside an edge and 9 for one at a
        // corner.
        std::vector<Eintrag> eintraege;
    };
    // The parameter is the scalar product of (q − p) with the direction d, not the factor of d.
    // From (−1, 0.5) along (2, 0, 0) the side x = 0 is at 1 · 2 = 2 and x = 1 at 2 · 2 = 4; from
    // the centre along (1, 1, 0) the corner (1, 1) is at 0.5 + 0.5 = 1.
    const Fall faelle[] = {
        {"straight across", {-1, 0.5, 0}, {1, 0, 0}, 2, {{1, 0x1004}, {2, 0x1004}}},
        {"from inside", {0.5, 0.5, 0}, {1, 0, 0}, 1, {{-0.5, 0x1004}, {0.5, 0x1004}}},
        {"diagonal through two corners", {0.5, 0.5, 0}, {1, 1, 0}, 1, {{-1, 0x1009}, {1, 0x1009}}},
        {"along an edge from outside", {-1, 0, 0}, {1, 0, 0}, 2, {{1, 0x2001}, {2, 0x4002}}},
        {"touching a corner ahead", {-1, 1, 0}, {1, -1, 0}, 2, {}},
        {"touching a corner behind", {1, -1, 0}, {1, -1, 0}, 0, {}},
        {"parameters scale with the direction", {-1, 0.5, 0}, {2, 0, 0}, 2, {{2, 0x1004}, {4, 0x1004}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const Schnitt s = Schneide(*quadrat, fall.p, fall.d);
        EXPECT_EQ(s.nAnzahl, fall.nAnzahl);
        ASSERT_NE(s.liste, nullptr);
        const std::vector<Eintrag> ist = Eintraege(*s.liste);
        ASSERT_EQ(ist.size(), fall.eintraege.size());
        for (size_t i = 0; i < ist.size(); ++i)
        {
            EXPECT_NEAR(ist[i].first, fall.eintraege[i].first, 1e-9);
            EXPECT_EQ(ist[i].second, fall.eintraege[i].second) << "record " << i;
        }
        // Without a list the count must be the same, so a caller who needs no records can pass
        // null.
        EXPECT_EQ(quadrat->SchneideGerade(fall.p, fall.d, nullptr), fall.nAnzahl);
    }
}

TEST(FlaecheGeradenSchnitt, RunCrossingTheLineThroughTwoVertices)
{
    // The step's inner edge (2,1)–(1,1) lies on the line y = 1 and the boundary crosses there.
    const auto stufe = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    const Schnitt s = Schneide(*stufe, CPunkt(-1, 1, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(s.nAnzahl, 2);
    // Crossing at x = 0, then the run (2,1)–(1,1) against the line: its entry record at its first
    // vertex and the array of its two ends.
    const std::vector<Eintrag> soll = {{1, 0x1004}, {2, 0x4001}, {3, 0x1002}, {3, 0x2002}};
    // The edge runs against the line, so the array's first member (0x2002) belongs to (2, 1) at 3
    // and its second (0x4001) to (1, 1) at 2. Sorting by parameter puts the second ahead of the
    // first: list order is not array order.
    const std::vector<Eintrag> ist = Eintraege(*s.liste);
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i)
    {
        EXPECT_NEAR(ist[i].first, soll[i].first, 1e-9);
        EXPECT_EQ(ist[i].second, soll[i].second) << "record " << i;
    }
}

// The same step with a further vertex (1.5, 1) inside the run: it ends one edge on the line and
// starts the next, two records at its parameter between those of the run's ends.
TEST(FlaecheGeradenSchnitt, RunCrossingTheLineThroughThreeVertices)
{
    const auto stufe =
        FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    // The vertex in the middle of a straight side has to survive the construction; with 6 edges
    // this would be the previous case again.
    ASSERT_EQ(stufe->GetAnzahlKanten(), 7);
    const Schnitt s = Schneide(*stufe, CPunkt(-1, 1, 0), CPunkt(1, 0, 0));
    // The extra vertex adds two records but leaves the count at 2, as the run is still one passage
    // of the boundary.
    EXPECT_EQ(s.nAnzahl, 2);
    const std::vector<Eintrag> soll = {{1, 0x1004},   {2, 0x4001}, {2.5, 0x4002},
                                       {2.5, 0x4001}, {3, 0x1002}, {3, 0x2002}};
    EXPECT_EQ(Eintraege(*s.liste), soll);
}

TEST(FlaecheGeradenSchnitt, CollinearRunAlongTheLine)
{
    // The bottom side is two collinear edges; the line runs along both from outside.
    const auto f = FlaecheAus({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    ASSERT_EQ(f->GetAnzahlKanten(), 5);
    const Schnitt s = Schneide(*f, CPunkt(-1, 0, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(s.nAnzahl, 2);
    // Both edges bring their own start and end, so the parameter 2 of the shared vertex (1, 0)
    // occurs twice: as the end of the first edge and the start of the second.
    const std::vector<Eintrag> soll = {{1, 0x2001}, {2, 0x2002}, {2, 0x4001}, {3, 0x4002}};
    EXPECT_EQ(Eintraege(*s.liste), soll);
    EXPECT_LT(f->IsInnen(CPunkt(1, 0, 0)), 0);
    EXPECT_EQ(f->IsInnen(CPunkt(1, 1, 0)), 1);
    // On the straight extension of the bottom side, but past its end at x = 2, and therefore
    // outside and not on the boundary.
    EXPECT_EQ(f->IsInnen(CPunkt(3, 0, 0)), 0);
}

TEST(FlaecheGeradenSchnitt, WholePlaneAndDegenerateInput)
{
    auto ganz = Rechteck(0, 0, 1, 1);
    // Taking the edges away leaves the plane, and an area with a plane but no edges is the whole
    // plane. A line in it is then inside throughout, from −DBL_MAX to DBL_MAX, and of these two
    // ends the one ahead is counted.
    ASSERT_TRUE(ganz->GetAussenKurve()->RemoveAllKanten(TRUE));
    const Schnitt s = Schneide(*ganz, CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    EXPECT_EQ(s.nAnzahl, 1);
    const std::vector<Eintrag> soll = {{-DBL_MAX, 0x2001}, {DBL_MAX, 0x4002}};
    EXPECT_EQ(Eintraege(*s.liste), soll);

    const auto quadrat = Rechteck(0, 0, 1, 1);
    EXPECT_EQ(quadrat->SchneideGerade(CPunkt(0.5, 0.5, 0), CPunkt(0, 0, 0), nullptr), 0);
    const CRefPointer<CFlaeche> ohneEbene(new CFlaeche);
    EXPECT_EQ(ohneEbene->SchneideGerade(CPunkt(0.5, 0.5, 0), CPunkt(1, 0, 0), nullptr), 0);
    EXPECT_EQ(ohneEbene->IsInnen(CPunkt(0.5, 0.5, 0)), 0);

    // A given list is emptied first.
    CSchnittList* pListe = new CSchnittList;
    // The old record at 7 must be gone: 2 records afterwards, not 3.
    pListe->Insert(new CSchnittpunkt(7.0, nullptr, nullptr, CSchnittpunkt::Einzeln));
    EXPECT_EQ(quadrat->SchneideGerade(CPunkt(-1, 0.5, 0), CPunkt(1, 0, 0), &pListe), 2);
    EXPECT_EQ(pListe->m_nCount, 2);
    delete pListe;
}

TEST(FlaecheGeradenSchnitt, EqualParametersKeepTheirInsertionOrder)
{
    CSchnittList liste;
    // Three records in one allocation, entered in the list at their own places: the third goes
    // ahead of the first because of its 0.5. Among the records with parameter 1.0 the order of
    // insertion decides, so the single one added last stays behind the two from the array.
    CSchnittpunkt* pFeld = new CSchnittpunkt[3];
    pFeld[0].Setze(1.0, nullptr, nullptr, CSchnittpunkt::FeldAnfang | 1);
    pFeld[1].Setze(1.0, nullptr, nullptr, CSchnittpunkt::FeldRest | 2);
    pFeld[2].Setze(0.5, nullptr, nullptr, CSchnittpunkt::FeldRest | 4);
    liste.FuegeEin(pFeld, 3, false);
    liste.Insert(new CSchnittpunkt(1.0, nullptr, nullptr, CSchnittpunkt::Einzeln | 8));
    const std::vector<Eintrag> soll = {{0.5, 0x4004}, {1.0, 0x2001}, {1.0, 0x4002}, {1.0, 0x1008}};
    EXPECT_EQ(Eintraege(liste), soll);
}

TEST(FlaecheGeradenSchnitt, PiercingPoints)
{
    const auto quadrat = Rechteck(0, 0, 1, 1);
    CPunkt q;
    EXPECT_EQ(quadrat->DurchstossPunkt(q, CKante(CPunkt(0.5, 0.5, -1), CPunkt(0.5, 0.5, 1)), TRUE), 1);
    EXPECT_TRUE(PunktNahe(q, CPunkt(0.5, 0.5, 0)));
    EXPECT_EQ(quadrat->DurchstossPunkt(q, CKante(CPunkt(2, 0.5, -1), CPunkt(2, 0.5, 1)), TRUE), 0);
    // This edge ends at z = 0.5, above the area. Its line meets the area at (0.5, 0.5, 0), which
    // counts once the permitted extension is large enough: 0 is not, 1.0 is.
    const CKante kurz(CPunkt(0.5, 0.5, 0.5), CPunkt(0.5, 0.5, 1));
    EXPECT_EQ(quadrat->DurchstossPunkt(q, kurz, TRUE), 0);
    EXPECT_EQ(quadrat->DurchstossPunktVerlaengert(q, kurz, 0.0), 0);
    EXPECT_EQ(quadrat->DurchstossPunktVerlaengert(q, kurz, 1.0), 1);
    EXPECT_TRUE(PunktNahe(q, CPunkt(0.5, 0.5, 0)));
    // Parallel to the plane: no piercing point.
    EXPECT_EQ(quadrat->DurchstossPunkt(q, CKante(CPunkt(0, 0, 1), CPunkt(1, 0, 1)), FALSE), 0);
}

TEST(FlaecheGeradenSchnitt, PiecesOfAnEdgeInsideTheArea)
{
    const auto stufe = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    struct Fall
    {
        const char* name;
        CPunkt a, b;
        std::vector<std::pair<CPunkt, CPunkt>> teile;
    };
    // Pieces keep the direction of the edge that is cut: going from x = 3 to −1, the piece runs
    // from 1 to 0. An edge that starts inside starts its piece there. On the diagonal the line
    // leaves for the notch at the reentrant corner (1, 1), and a corner merely touched gives no
    // piece of length 0.
    const Fall faelle[] = {
        {"across the foot", {-1, 0.5, 0}, {3, 0.5, 0}, {{{0, 0.5, 0}, {2, 0.5, 0}}}},
        {"from inside", {0.5, 0.5, 0}, {3, 0.5, 0}, {{{0.5, 0.5, 0}, {2, 0.5, 0}}}},
        {"through the notch", {3, 1.5, 0}, {-1, 1.5, 0}, {{{1, 1.5, 0}, {0, 1.5, 0}}}},
        {"touching a corner", {-0.5, 0.5, 0}, {0.5, -0.5, 0}, {}},
        {"outside", {3, 3, 0}, {4, 3, 0}, {}},
        {"diagonal over the notch", {0, 0, 0}, {2, 2, 0}, {{{0, 0, 0}, {1, 1, 0}}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefObjectArray<CObjKante> teile;
        EXPECT_EQ(stufe->SchneideKante(CKante(fall.a, fall.b), teile), fall.teile.empty() ? 0 : 1);
        ASSERT_EQ(teile.GetSize(), static_cast<INT_PTR>(fall.teile.size()));
        for (size_t i = 0; i < fall.teile.size(); ++i)
        {
            // m_nBase is the array's lowest index, so the zero-based i is shifted by it.
            const CObjKante* e = teile.GetAt(static_cast<int>(i) + teile.m_nBase);
            EXPECT_TRUE(PunktNahe(*e->GetAnfangsPunkt(), fall.teile[i].first, 1e-9));
            EXPECT_TRUE(PunktNahe(*e->GetEndPunkt(), fall.teile[i].second, 1e-9));
        }
    }
}

TEST(FlaecheGeradenSchnitt, OverlapOfInsideIntervals)
{
    const auto links = Rechteck(0, 0, 2, 1);
    const auto rechts = Rechteck(1, 0, 3, 1);
    CSchnittIntervallList a, b, ergebnis;
    int nA = 0, nB = 0;
    // Both areas must be cut with the same start and direction, or the parameters could not be
    // compared. From x = −1 the left area covers 1 to 3 and the right one 2 to 4, so the overlap
    // is 2 to 3. The returned list is the caller's to delete.
    const std::unique_ptr<CSchnittList> la(
        BildeSchnittIntervalle(*links, CPunkt(-1, 0.5, 0), CPunkt(1, 0, 0), a, nA));
    const std::unique_ptr<CSchnittList> lb(
        BildeSchnittIntervalle(*rechts, CPunkt(-1, 0.5, 0), CPunkt(1, 0, 0), b, nB));
    EXPECT_EQ(nA, 2);
    EXPECT_EQ(a.m_nCount, 1);
    CSchnittList punkte;
    SchneideIntervalle(a, b, ergebnis, punkte);
    ASSERT_EQ(ergebnis.m_nCount, 1);
    const auto* pStueck = static_cast<const CSchnittIntervall*>(ergebnis.m_pFirst);
    EXPECT_NEAR(pStueck->m_anfang->m_t, 2.0, 1e-9);
    EXPECT_NEAR(pStueck->m_ende->m_t, 3.0, 1e-9);
    // The start comes from the right area's left edge, the end from the left area's right edge.
    const auto* pAnfang = static_cast<const CSchnittpunkt2*>(static_cast<CSchnittpunkt*>(pStueck->m_anfang));
    // A record from the second area is entered in the second edge slot and the first stays null;
    // the two slots tell which area an end comes from.
    EXPECT_EQ(pAnfang->m_pKante2, rechts->GetKante(4, FALSE));
    EXPECT_EQ(pAnfang->m_pKante, nullptr);
    EXPECT_EQ(pAnfang->m_nArt & 0xF000, 0x2000);
    EXPECT_EQ(punkte.m_nCount, 2);
}

TEST(FlaecheGeradenSchnitt, WhereTwoAreasMeet)
{
    struct Fall
    {
        const char* name;
        double dWandX;
        int nModus;
        int nErgebnisse;
        int nBodenKanten;
    };
    // The wall reaches past the floor on both sides, so the segment ends on the floor's bottom and
    // top sides: splitting both turns 4 edges into 6. Mode 1 returns these 4 halves plus the
    // segment, 5 edges. Mode 3 leaves the outline alone. At x = 2 the segment already is a floor
    // edge; mode 0 returns nothing for it, mode 2 does.
    const Fall faelle[] = {
        {"crossing, split", 1.0, 0, 1, 6},
        {"crossing, split edges returned too", 1.0, 1, 5, 6},
        {"crossing, split, every segment", 1.0, 2, 1, 6},
        {"crossing, no split", 1.0, 3, 1, 4},
        {"along the floor's edge", 2.0, 0, 0, 4},
        {"along the floor's edge, every segment", 2.0, 2, 1, 4},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const double x = fall.dWandX;
        const auto boden = Rechteck(0, 0, 2, 2);
        const auto wand = FlaecheAus({{x, -1, -1}, {x, 3, -1}, {x, 3, 1}, {x, -1, 1}});
        CRefObjectArray<CObjKante> ergebnis;
        // The result says whether the areas meet, not whether an edge was returned: along the
        // floor's edge mode 0 gives 1 and an empty array.
        EXPECT_EQ(boden->SchneideFlaeche(*wand, ergebnis, fall.nModus), 1);
        EXPECT_EQ(ergebnis.GetSize(), fall.nErgebnisse);
        EXPECT_EQ(boden->GetAnzahlKanten(), fall.nBodenKanten);
        bool bSegment = false;
        for (int i = 1; i <= ergebnis.GetSize(); ++i)
        {
            const CObjKante& e = *ergebnis.GetAt(i);
            bSegment = bSegment || (e.IsGleichUngerichtet(CKante(CPunkt(x, 0, 0), CPunkt(x, 2, 0))));
        }
        EXPECT_EQ(bSegment, fall.nErgebnisse > 0);
    }
    const auto boden = Rechteck(0, 0, 2, 2);
    const auto decke = Rechteck(0, 0, 2, 2, 3.0);
    CRefObjectArray<CObjKante> ergebnis;
    EXPECT_EQ(boden->SchneideFlaeche(*decke, ergebnis, 0), 0);
    const CRefPointer<CFlaeche> ohneEbene(new CFlaeche);
    // A missing plane raises an exception here, unlike in SchneideGerade, which answers 0.
    EXPECT_TRUE(Raises<CNullPointerException>([&] { ohneEbene->SchneideFlaeche(*boden, ergebnis, 0); }));
}

TEST(FlaecheGeradenSchnitt, MeetingOfTwoAreas)
{
    // A floor square and a wall square standing across it on y = 1: they meet on x in [1, 2].
    struct Fall
    {
        int nModus;
        int nErgebnisKanten;
        int nBodenKanten, nWandKanten;
    };
    // The segment from (1, 1) to (2, 1) starts on the wall's side x = 1 and ends on the floor's
    // side x = 2, so one side of either area is split and 4 edges become 5. Mode 1 returns the 2 +
    // 2 halves and the segment, 5 edges; mode 3 splits nothing.
    const Fall faelle[] = {{0, 1, 5, 5}, {1, 5, 5, 5}, {2, 1, 5, 5}, {3, 1, 4, 4}};
    for (const Fall& f : faelle)
    {
        const auto boden = Rechteck(0, 0, 2, 2);
        const auto wand = FlaecheAus({{1, 1, -1}, {3, 1, -1}, {3, 1, 1}, {1, 1, 1}});
        CRefObjectArray<CObjKante> ergebnis;
        ASSERT_EQ(boden->SchneideFlaeche(*wand, ergebnis, f.nModus), 1);
        EXPECT_EQ(ergebnis.GetSize(), f.nErgebnisKanten) << f.nModus;
        EXPECT_EQ(boden->GetAnzahlKanten(), f.nBodenKanten) << f.nModus;
        EXPECT_EQ(wand->GetAnzahlKanten(), f.nWandKanten) << f.nModus;
        // The meeting segment comes last; the split edges run to its ends.
        const CObjKante* s = ergebnis.GetAt(ergebnis.GetUpperBound());
        const CPunkt a(1, 1, 0), b(2, 1, 0);
        const bool bAB = *s->GetAnfangsPunkt() == a && *s->GetEndPunkt() == b;
        const bool bBA = *s->GetAnfangsPunkt() == b && *s->GetEndPunkt() == a;
        EXPECT_TRUE(bAB || bBA) << f.nModus;
        if (f.nModus < 3)
        {
            EXPECT_EQ(boden->IsInnen(CPunkt(2, 1, 0)), -1);
            int nEcken = 0;
            for (int i = 1; i <= boden->GetAnzahlKanten(); ++i)
                nEcken += *boden->GetKante(i, FALSE)->GetAnfangsPunkt() == b;
            // Exactly 1: a split that put the corner in twice, with an edge of length 0 between,
            // would show as 2.
            EXPECT_EQ(nEcken, 1) << "the floor has a corner where the wall ends";
        }
    }

    // Parallel planes do not meet.
    const auto unten = Rechteck(0, 0, 2, 2);
    const auto oben = Rechteck(0, 0, 2, 2, 1.0);
    CRefObjectArray<CObjKante> ergebnis;
    EXPECT_EQ(unten->SchneideFlaeche(*oben, ergebnis, 0), 0);
    EXPECT_EQ(ergebnis.GetSize(), 0);
}

TEST(FlaecheGeradenSchnitt, SplittingAnEdgeAtCutRecords)
{
    // The bottom edge (0,0)–(4,0) split at x = 1 and 3, given along and against the edge.
    struct Fall
    {
        CPunkt P, Y;
        double t1, t2;
        double xErstes, xZweites, xRest;
    };
    // In the first case the parameters 1 and 3 are x = 1 and 3, and the pieces start at 0, 1 and
    // 3. In the second, counted backwards from (4, 0), they are x = 3 and 1: the first record gets
    // the piece from 3 to 4, the second the one from 1 to 3, and the rest starts at 0.
    const Fall faelle[] = {
        {CPunkt(0, 0, 0), CPunkt(1, 0, 0), 1.0, 3.0, 0.0, 1.0, 3.0},
        {CPunkt(4, 0, 0), CPunkt(-1, 0, 0), 1.0, 3.0, 3.0, 1.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        const auto flaeche = Rechteck(0, 0, 4, 2);
        // Held by reference, because the split takes this edge out of the curve and the last check
        // still uses the pointer.
        const CRefPointer<CObjKante> kante(flaeche->GetKante(1, FALSE));
        CSchnittList liste;
        CSchnittpunkt* pFeld = new CSchnittpunkt[2];
        pFeld[0].Setze(f.t1, kante, nullptr, CSchnittpunkt::FeldAnfang);
        pFeld[1].Setze(f.t2, kante, nullptr, CSchnittpunkt::FeldRest);
        liste.FuegeEin(pFeld, 2, false);
        CRefPointer<CObjKante> rest;
        ASSERT_TRUE(kante->Teile(2, liste.GetErster(), f.P, f.Y, rest));
        EXPECT_EQ(flaeche->GetAnzahlKanten(), 6);
        // Each record holds the piece that ends at it along Y; the rest runs on from the last.
        const CKurve* k = flaeche->GetAussenKurve();
        // Start in the sense of the curve, as an edge's own direction may run against it.
        auto anfangX = [&](const CObjKante* e) { return e->GetAnfangsPunkt(k)->x; };
        EXPECT_NEAR(anfangX(pFeld[0].m_pKante), f.xErstes, 1e-9);
        EXPECT_NEAR(anfangX(pFeld[1].m_pKante), f.xZweites, 1e-9);
        EXPECT_NEAR(anfangX(rest), f.xRest, 1e-9);
        EXPECT_EQ(k->FindKante(kante, 1), 0);
    }

    // An edge that bounds no curve splits nothing: true only for no records.
    CObjKante frei(CPunkt(0, 0, 0), CPunkt(1, 0, 0));
    CRefPointer<CObjKante> rest;
    EXPECT_TRUE(frei.Teile(0, nullptr, CPunkt(0, 0, 0), CPunkt(1, 0, 0), rest));
    CSchnittpunkt s(0.5, &frei, nullptr, CSchnittpunkt::Einzeln);
    EXPECT_FALSE(frei.Teile(1, &s, CPunkt(0, 0, 0), CPunkt(1, 0, 0), rest));
}

// Areas bounded by rays and full lines: the quadrant x, y > 0 as a wedge, the half-plane y > 0 and
// the strip 0 < y < 1.
TEST(FlaecheGeradenSchnitt, PointInRayAndLineBoundedAreas)
{
    const double pi = std::acos(-1.0);
    // The first direction is that of travel towards the apex, the second that away from it, and
    // the area lies to the left: coming down the y axis and leaving along x encloses x, y > 0.
    // Coming up from below gives the reflex area. In the strip the second line runs at angle π, so
    // that its left is y < 1.
    const auto keil = Keil(CPunkt(0, 0, 0), Richtung2D(0, -1), Richtung2D(1, 0));
    const auto halbebene = LinksVon({{CPunkt(0, 0, 0), 0.0}});
    const auto streifen = LinksVon({{CPunkt(0, 0, 0), 0.0}, {CPunkt(0, 1, 0), pi}});
    // All but the quadrant x > 0, y < 0.
    const auto reflex = Keil(CPunkt(0, 0, 0), Richtung2D(0, 1), Richtung2D(1, 0));
    EXPECT_EQ(keil->GetInhalt(), CFlaeche::dUnendlich);
    EXPECT_GT(keil->GetNormale()->z, 0.0);
    struct Fall
    {
        const CFlaeche* f;
        CPunkt p;
        int nInnen;
    };
    // (0, 1) is inside the reflex area: the incoming ray ends at the apex, and its extension up
    // the y axis is no boundary. (0, −1) is on that ray itself and (2, 0) on the outgoing one,
    // hence −1.
    const Fall faelle[] = {
        {keil, {1, 1, 0}, 1},       {keil, {-1, 1, 0}, 0},      {keil, {1, -1, 0}, 0},
        {keil, {-1, -1, 0}, 0},     {keil, {0.5, 3, 0}, 1},     {halbebene, {1, 1, 0}, 1},
        {halbebene, {1, -1, 0}, 0}, {streifen, {1, 0.5, 0}, 1}, {streifen, {1, -1, 0}, 0},
        {streifen, {1, 2, 0}, 0},   {reflex, {-1, 1, 0}, 1},    {reflex, {1, -1, 0}, 0},
        {reflex, {-3, -1, 0}, 1},   {reflex, {0, 1, 0}, 1},     {reflex, {2, 0, 0}, -1},
        {reflex, {0, -1, 0}, -1},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(fall.f->IsInnen(fall.p), fall.nInnen) << fall.p.x << ", " << fall.p.y;
}

TEST(FlaecheGeradenSchnitt, RaysEndingOnOrRunningBesideTheLine)
{
    // The wedge x, y > 0 with its left ray ending at (0, 1) and a segment on to the apex.
    CPunkt punkte[] = {Richtung2D(0, -1), CPunkt(0, 1, 0), CPunkt(0, 0, 0), Richtung2D(1, 0)};
    // In the point array the first and last entries are directions of rays, the two between are
    // real corners. (0, 1) lies straight above the apex, so the ray and the segment are collinear.
    const CRefPointer<CFlaeche> f(new CFlaeche);
    ASSERT_TRUE(f->SetPunkteArray(punkte, 4, true, false, 0));
    // A line through the end of the ray crosses there, at a finite parameter.
    const Schnitt durchsEnde = Schneide(*f, CPunkt(2, 1, 0), CPunkt(-1, 0, 0));
    ASSERT_NE(durchsEnde.liste, nullptr);
    // A single record, although the ray and the segment both end at (0, 1): the crossing at their
    // common corner must not be entered twice.
    EXPECT_EQ(Eintraege(*durchsEnde.liste), (std::vector<Eintrag>{{2.0, 0x1009}}));
    // A line beside the ray along x, nearly parallel to it: one crossing of the left ray, no run.
    const Schnitt daneben = Schneide(*f, CPunkt(1, 1, 0), CPunkt(1, 1e-17, 0));
    ASSERT_NE(daneben.liste, nullptr);
    ASSERT_EQ(daneben.liste->m_nCount, 1);
    // At x = 0 the line is 1e-17 below y = 1, which a double cannot tell from 1. The crossing lies
    // behind the start, so the count is 0. The x axis would be met about 1e17 backwards, where x
    // is negative and the ray does not run.
    EXPECT_NEAR(daneben.liste->GetErster()->m_t, -1.0, 1e-9);
    EXPECT_EQ(daneben.nAnzahl, 0);
    // A full line is crossed wherever it is met, also at a right angle.
    const auto halbebene = LinksVon({{CPunkt(0, 0, 0), 0.0}});
    EXPECT_EQ(Schneide(*halbebene, CPunkt(1, -1, 0), CPunkt(0, 1, 0)).nAnzahl, 1);
}
