// The cut of one face by planes through corners of the face or of its hole, or along their edges.
// The cut first moves its planes off the face's corners, by snap steps towards the side that
// remains; the pieces must then be exactly the part of the face on the remaining side of the moved
// planes, closed and facing as the face does. A hole that the given planes touch thus opens.
#include "geometry/bodybooleans/Schicht.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/MultiPlaneCutTest.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace multi_plane_cut_corner_test
{
using namespace SchnittTest;

namespace
{
// The face, in points of its own plane as (u, v, 0): the square 0..3 with the hole 1..2 x 0.5..1.5,
// off the middle so that the diagonals of the square and of the hole differ. Area 8.
const Polygon aussen = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
const Polygon loch = {{1, 0.5}, {2, 0.5}, {2, 1.5}, {1, 1.5}};

// A line of the face's plane through p; the side n . (q - p) <= 0 remains.
struct Gerade
{
    CPunkt p, n;

    double Abstand(const CPunkt& q) const
    {
        return (n.x * (q.x - p.x) + n.y * (q.y - p.y)) / std::hypot(n.x, n.y);
    }
};

// The part of the polygon on the remaining side of the line (Sutherland-Hodgman).
Polygon Klippe(const Polygon& polygon, const Gerade& g)
{
    Polygon ergebnis;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const CPunkt& a = polygon[i];
        const CPunkt& b = polygon[(i + 1) % polygon.size()];
        const double da = g.Abstand(a), db = g.Abstand(b);
        if (da <= 0.0)
            ergebnis.push_back(a);
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0))
            ergebnis.push_back(a + (da / (da - db)) * (b - a));
    }
    return ergebnis;
}

double Inhalt(const Polygon& polygon)
{
    return std::fabs(FlaechenInhaltXY(polygon)) / 2.0;
}

// The area of the face on the remaining side of all the lines.
double InhaltInnerhalb(const std::vector<Gerade>& geraden)
{
    Polygon a = aussen, l = loch;
    for (const Gerade& g : geraden)
    {
        a = Klippe(a, g);
        l = Klippe(l, g);
    }
    return Inhalt(a) - Inhalt(l);
}

// The face's plane in space: standing, the plane y = 0 with (u, v) -> (u, 0, v); lying, the plane
// z = 0 with (u, v) -> (u, v, 0).
struct Lage
{
    const char* name;
    bool bStehend;
    bool bUmgedreht;

    CPunkt Raum(const CPunkt& q, bool bRichtung = false) const
    {
        CPunkt r = bStehend ? CPunkt(q.x, 0, q.y) : CPunkt(q.x, q.y, 0);
        r.SetPosition(!bRichtung);
        return r;
    }
    CPunkt Ebene(const CPunkt& r) const { return bStehend ? CPunkt(r.x, r.z) : CPunkt(r.x, r.y); }

    CRefPointer<CFlaeche> Flaeche() const
    {
        CRefPointer<CFlaeche> f(new CFlaeche);
        CRefObjectArray<CObjPunkt> rand, lochRand;
        for (const CPunkt& q : aussen)
            rand.Add(new CObjPunkt(Raum(q)));
        for (const CPunkt& q : loch)
            lochRand.Add(new CObjPunkt(Raum(q)));
        EXPECT_TRUE(f->SetPunkteBereinigt(rand, TRUE));
        EXPECT_TRUE(f->AddLochAusPunkten(lochRand));
        if (bUmgedreht)
            f->Umdrehen();
        return f;
    }
};

const Lage lagen[] = {{"standing", true, false},
                      {"standing, turned", true, true},
                      {"lying", false, false},
                      {"lying, turned", false, true}};

struct EckFall
{
    const char* name;
    std::vector<Gerade> ebenen; // one line, or the two lines of a chain
    BOOL bUmkehren;             // a chain keeps where both lines keep; else where either does
    int nStuecke;
    int nLoecher;
};

// The lines of the cut's planes in the face's plane, as the cut moved them.
std::vector<Gerade> GeradenDesSchnitts(const CMehrEbenenSchnitt& schnitt, const Lage& lage)
{
    std::vector<Gerade> geraden;
    for (int k = 0; k <= schnitt.GetLetzteEbene(); ++k)
    {
        const CEbene& e = schnitt.GetEbene(k);
        geraden.push_back({lage.Ebene(e.GetD() * e.GetNormale()), lage.Ebene(e.GetNormale())});
    }
    return geraden;
}

// The exact area that remains of the face, and whether a point of it remains.
double SollInhalt(const std::vector<Gerade>& geraden, BOOL bUmkehren)
{
    if (geraden.size() == 1 || bUmkehren)
        return InhaltInnerhalb(geraden);
    return InhaltInnerhalb({geraden[0]}) + InhaltInnerhalb({geraden[1]}) - InhaltInnerhalb(geraden);
}

bool Bleibt(const std::vector<Gerade>& geraden, BOOL bUmkehren, const CPunkt& q)
{
    const double dToleranz = 1e-9;
    if (geraden.size() == 1)
        return geraden[0].Abstand(q) <= dToleranz;
    const bool b0 = geraden[0].Abstand(q) <= dToleranz, b1 = geraden[1].Abstand(q) <= dToleranz;
    return bUmkehren ? b0 && b1 : b0 || b1;
}

// Every curve of the face runs round: each edge starts where the one before ends.
bool IstGeschlossen(const CFlaeche& f)
{
    for (int c = 1; c <= f.GetAnzahlKurven(); ++c)
    {
        const CKurve& kurve = *f.GetKurve(c);
        const int n = kurve.GetAnzahlKanten();
        if (n < 3)
            return false;
        for (int e = 1; e <= n; ++e)
        {
            const CObjPunkt* ende = kurve.GetKante(e, TRUE)->GetEndPunkt(&kurve);
            const CObjPunkt* weiter = kurve.GetKante(e % n + 1, TRUE)->GetAnfangsPunkt(&kurve);
            if (ende->AbstandQuadrat(*weiter) > 1e-18)
                return false;
        }
    }
    return true;
}

// The pieces are closed, face as the face does, lie on the side that remains and make up the area.
void PruefeStuecke(const CRefObjectArray<CFlaeche>& stuecke, const CFlaeche& flaeche, double dSollInhalt,
                   int nStuecke, int nLoecher, const std::function<bool(const CPunkt&)>& bleibt)
{
    ASSERT_EQ(stuecke.GetSize(), nStuecke);
    double dInhalt = 0.0;
    int nIstLoecher = 0;
    for (int i = 1; i <= stuecke.GetUpperBound(); ++i)
    {
        const CFlaeche& stueck = *stuecke.GetAt(i);
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_TRUE(IstGeschlossen(stueck));
        EXPECT_GT(stueck.GetNormale()->Skalarprodukt(*flaeche.GetNormale()), 0.0);
        dInhalt += stueck.GetInhalt();
        nIstLoecher += stueck.GetAnzahlKurven() - 1;
        for (int c = 1; c <= stueck.GetAnzahlKurven(); ++c)
        {
            const CKurve& kurve = *stueck.GetKurve(c);
            for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
            {
                const CPunkt& q = *kurve.GetKante(e, TRUE)->GetAnfangsPunkt(&kurve);
                EXPECT_TRUE(bleibt(q))
                    << "corner (" << q.x << ", " << q.y << ", " << q.z << ") of curve " << c;
            }
        }
    }
    EXPECT_NEAR(dInhalt, dSollInhalt, 1e-9);
    EXPECT_EQ(nIstLoecher, nLoecher);
}

std::unique_ptr<CMehrEbenenSchnitt> Schnitt(const EckFall& fall, const Lage& lage)
{
    CRefObjectArray<CFlaeche> kette(1);
    for (const Gerade& g : fall.ebenen)
        kette.Add(EbenenFlaeche(lage.Raum(g.p), lage.Raum(g.n, true)));
    auto schnitt = std::make_unique<CMehrEbenenSchnitt>(kette, fall.bUmkehren);
    EXPECT_TRUE(schnitt->IsGueltig());
    return schnitt;
}

void PruefeSchnitt(const EckFall& fall, const Lage& lage, BOOL bErsterDurchgang)
{
    const CRefPointer<CFlaeche> flaeche = lage.Flaeche();
    const auto pSchnitt = Schnitt(fall, lage);
    CMehrEbenenSchnitt& schnitt = *pSchnitt;
    schnitt.SetErsterDurchgang(bErsterDurchgang);
    CRefObjectArray<CFlaeche> stuecke(1);
    ASSERT_TRUE(schnitt.EchterMehrEbenenSchnittF(flaeche, nullptr, stuecke))
        << "error word " << schnitt.GetFehlerWort();
    EXPECT_EQ(schnitt.GetFehlerAnzahl(), 0);
    // Each plane moved against its normal by a few snap steps at most.
    const double dSchritt = 10.0 * GeoEps();
    const std::vector<Gerade> geraden = GeradenDesSchnitts(schnitt, lage);
    for (size_t k = 0; k < geraden.size(); ++k)
    {
        const double dVersatz = fall.ebenen[k].Abstand(geraden[k].p);
        EXPECT_LE(dVersatz, 1e-12) << "plane " << k;
        EXPECT_GE(dVersatz, -3.0 * dSchritt) << "plane " << k;
    }
    PruefeStuecke(stuecke, *flaeche, SollInhalt(geraden, fall.bUmkehren), fall.nStuecke, fall.nLoecher,
                  [&](const CPunkt& q) { return Bleibt(geraden, fall.bUmkehren, lage.Ebene(q)); });
}

// One plane through corners of the face or of its hole, or along their edges.
std::vector<EckFall> EinzelneEbenen()
{
    const CPunkt o(0, 0), lochEcke(1, 0.5);
    return {
        {"through one outer corner, hole kept", {{o, {1, -6}}}, FALSE, 1, 1},
        {"through one outer corner, hole dropped", {{o, {-1, 6}}}, FALSE, 1, 0},
        {"touching an outer corner, face kept", {{{3, 3}, {1, 1}}}, FALSE, 1, 1},
        {"touching an outer corner, face dropped", {{{3, 3}, {-1, -1}}}, FALSE, 0, 0},
        {"diagonal through two outer corners", {{o, {1, -1}}}, FALSE, 1, 0},
        {"diagonal through two outer corners, other side", {{o, {-1, 1}}}, FALSE, 1, 0},
        {"along an outer edge, face dropped", {{o, {1, 0}}}, FALSE, 0, 0},
        {"along an outer edge, face kept", {{o, {-1, 0}}}, FALSE, 1, 1},
        {"along the outer edge across, face dropped", {{o, {0, 1}}}, FALSE, 0, 0},
        {"along the outer edge across, face kept", {{o, {0, -1}}}, FALSE, 1, 1},
        {"diagonal through two hole corners", {{lochEcke, {1, -1}}}, FALSE, 1, 0},
        {"diagonal through two hole corners, other side", {{lochEcke, {-1, 1}}}, FALSE, 1, 0},
        {"along a hole edge, hole dropped", {{lochEcke, {1, 0}}}, FALSE, 1, 0},
        {"along a hole edge, hole opened", {{lochEcke, {-1, 0}}}, FALSE, 1, 0},
        {"along the hole edge across, hole dropped", {{lochEcke, {0, 1}}}, FALSE, 1, 0},
        {"along the hole edge across, hole opened", {{lochEcke, {0, -1}}}, FALSE, 1, 0},
        {"touching a hole corner, hole opened", {{{2, 1.5}, {1, 1}}}, FALSE, 1, 0},
        {"touching a hole corner, hole dropped", {{{2, 1.5}, {-1, -1}}}, FALSE, 1, 0},
        {"through an outer corner and a hole corner", {{o, {1, -2}}}, FALSE, 1, 0},
        {"through an outer corner and a hole corner, other side", {{o, {-1, 2}}}, FALSE, 1, 0},
    };
}

// Chains of two planes whose corner lies at a corner of the face or of its hole.
std::vector<EckFall> Ketten()
{
    const CPunkt o(0, 0), lochEcke(2, 1.5), ecke(3, 3), rechts(3, 0);
    return {
        {"notch cornered at a hole corner", {{lochEcke, {1, 0}}, {lochEcke, {0, 1}}}, FALSE, 1, 0},
        {"block cornered at a hole corner", {{lochEcke, {1, 0}}, {lochEcke, {0, 1}}}, TRUE, 1, 0},
        {"outside a wedge from an outer corner", {{o, {2, -1}}, {o, {-1, 2}}}, FALSE, 2, 0},
        {"inside a wedge from an outer corner", {{o, {-2, 1}}, {o, {1, -2}}}, TRUE, 1, 0},
        {"along two outer edges, face kept", {{ecke, {1, 0}}, {ecke, {0, 1}}}, FALSE, 1, 1},
        {"along two outer edges, face kept inside", {{ecke, {1, 0}}, {ecke, {0, 1}}}, TRUE, 1, 1},
        {"along two outer edges, face dropped", {{ecke, {-1, 0}}, {ecke, {0, -1}}}, FALSE, 0, 0},
        {"along two outer edges, face dropped inside", {{ecke, {-1, 0}}, {ecke, {0, -1}}}, TRUE, 0, 0},
        {"touching an outer corner, face kept", {{rechts, {1, 1}}, {rechts, {1, -1}}}, FALSE, 1, 1},
        {"cornered at an outer corner, one crossing", {{rechts, {1, 1}}, {rechts, {1, -1}}}, TRUE, 1, 0},
    };
}

// Chains of two planes whose corner lies on an edge of the face or of its hole, through no corner.
std::vector<EckFall> KettenAufKanten()
{
    const CPunkt rand(3, 2.25), lochRand(1.25, 1.5);
    return {
        {"touching an outer edge at its corner", {{rand, {1, 1}}, {rand, {1, -1}}}, FALSE, 1, 1},
        {"cornered on an outer edge", {{rand, {1, 1}}, {rand, {1, -1}}}, TRUE, 1, 0},
        {"cornered on a hole edge", {{lochRand, {1, -1}}, {lochRand, {-1, -1}}}, FALSE, 1, 0},
        {"cornered on a hole edge, inside", {{lochRand, {1, -1}}, {lochRand, {-1, -1}}}, TRUE, 1, 0},
    };
}

void PruefeFaelle(const std::vector<EckFall>& faelle, BOOL bErsterDurchgang = TRUE)
{
    for (const Lage& lage : lagen)
        for (const EckFall& fall : faelle)
        {
            SCOPED_TRACE(std::string(fall.name) + ", " + lage.name);
            PruefeSchnitt(fall, lage, bErsterDurchgang);
        }
}

// A chain bent in the face z = 0, which contains its axis.
struct BiegungsFall
{
    const char* name;
    double dKnickX;  // the bend line x = dKnickX, z = 0 lies in the face
    double dNeigung; // the second plane's normal is dNeigung x (1, 0, -1); the first's is (1, 0, 1)
    BOOL bUmkehren;
    double dInhalt;
    int nStuecke, nLoecher;
};
} // namespace

TEST(MultiPlaneCutCorners, OnePlaneThroughCornersOrAlongEdges)
{
    PruefeFaelle(EinzelneEbenen());
}

TEST(MultiPlaneCutCorners, ChainsCorneredAtCornersOfTheFace)
{
    PruefeFaelle(Ketten());
}

// No corner lies on a plane: the planes stay, whether they may move or not.
TEST(MultiPlaneCutCorners, ChainsCorneredOnEdgesOfTheFace)
{
    for (const BOOL bErsterDurchgang : {TRUE, FALSE})
    {
        SCOPED_TRACE(bErsterDurchgang ? "planes may move" : "planes stay");
        PruefeFaelle(KettenAufKanten(), bErsterDurchgang);
    }
}

// Where the planes may not move, a corner on one of them cannot be cut soundly: the cut fails.
TEST(MultiPlaneCutCorners, PlanesThatMayNotMoveFailOnACorner)
{
    std::vector<EckFall> faelle = EinzelneEbenen();
    const std::vector<EckFall> ketten = Ketten();
    faelle.insert(faelle.end(), ketten.begin(), ketten.end());
    for (const Lage& lage : lagen)
        for (const EckFall& fall : faelle)
        {
            SCOPED_TRACE(std::string(fall.name) + ", " + lage.name);
            const auto schnitt = Schnitt(fall, lage);
            schnitt->SetErsterDurchgang(FALSE);
            CRefObjectArray<CFlaeche> stuecke(1);
            EXPECT_FALSE(schnitt->EchterMehrEbenenSchnittF(lage.Flaeche(), nullptr, stuecke));
            EXPECT_EQ(schnitt->GetFehlerWort(), CMehrEbenenSchnitt::FehlerEckeAufEbene);
            EXPECT_EQ(stuecke.GetSize(), 0);
            const std::vector<Gerade> geraden = GeradenDesSchnitts(*schnitt, lage);
            for (size_t k = 0; k < geraden.size(); ++k)
                EXPECT_NEAR(fall.ebenen[k].Abstand(geraden[k].p), 0.0, 1e-12) << "plane " << k;
        }
}

TEST(MultiPlaneCutCorners, ChainsBentInTheFaceAlongTheirAxis)
{
    const BiegungsFall faelle[] = {
        {"crossing through the hole", 1.5, 1, FALSE, 4.0, 1, 0},
        {"crossing through the hole, reversed", 1.5, 1, TRUE, 4.0, 1, 0},
        {"crossing beside the hole", 2.5, 1, FALSE, 6.5, 1, 1},
        {"touching from above", 1.5, -1, FALSE, 8.0, 1, 1},
        {"touching from above, reversed", 1.5, -1, TRUE, 0.0, 0, 0},
        {"touching beside the hole", 2.5, -1, FALSE, 8.0, 1, 1},
    };
    for (const Lage& lage : {lagen[2], lagen[3]})
        for (const BiegungsFall& fall : faelle)
        {
            SCOPED_TRACE(std::string(fall.name) + ", " + lage.name);
            const CPunkt knick(fall.dKnickX, 0, 0);
            auto kette = Kette({EbenenFlaeche(knick, CPunkt(1, 0, 1)),
                                EbenenFlaeche(knick, CPunkt(fall.dNeigung, 0, -fall.dNeigung))});
            CMehrEbenenSchnitt schnitt(kette, fall.bUmkehren);
            CRefObjectArray<CFlaeche> stuecke(1);
            const CRefPointer<CFlaeche> flaeche = lage.Flaeche();
            ASSERT_TRUE(schnitt.EchterMehrEbenenSchnittF(flaeche, nullptr, stuecke))
                << "error word " << schnitt.GetFehlerWort();
            EXPECT_EQ(schnitt.GetFehlerAnzahl(), 0);
            PruefeStuecke(stuecke, *flaeche, fall.dInhalt, fall.nStuecke, fall.nLoecher,
                          [&](const CPunkt& q) { return fall.dNeigung < 0.0 || q.x <= fall.dKnickX + 1e-9; });
        }
}

// A snap step too small to change a plane's distance cannot take it off a corner: the cut fails
// instead of trying for ever.
TEST(MultiPlaneCutCorners, AStepTooSmallToMoveAPlaneFailsTheCut)
{
    const double dFaktor = 1e-13;
    const CEbene ebene(CPunkt(0.5, 0, 0), CPunkt(1, 0, 0));

    CMehrEbenenSchnitt flaechenSchnitt(&ebene);
    flaechenSchnitt.SetFangFaktor(dFaktor);
    CRefObjectArray<CFlaeche> stuecke(1);
    EXPECT_FALSE(flaechenSchnitt.EchterMehrEbenenSchnittF(Rechteck(0.5, 0, 2, 1), nullptr, stuecke));
    EXPECT_EQ(flaechenSchnitt.GetFehlerWort(), CMehrEbenenSchnitt::FehlerEckeAufEbene);
    EXPECT_EQ(stuecke.GetSize(), 0);

    CMehrEbenenSchnitt koerperSchnitt(&ebene);
    koerperSchnitt.SetFangFaktor(dFaktor);
    CRefObjectArray<CMultiPlane> teile(1);
    EXPECT_FALSE(koerperSchnitt.Mehrebenenschnitt(Quader(CPunkt(0.5, 0, 0), 1, 1, 1), teile));
    EXPECT_EQ(koerperSchnitt.GetFehlerWort(), CMehrEbenenSchnitt::FehlerEckeAufEbene);
    EXPECT_EQ(teile.GetSize(), 0);
}
} // namespace multi_plane_cut_corner_test
