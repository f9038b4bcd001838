// Intersection and difference of areas bounded by rays and full lines, checked point by point: on a
// grid of sample points clear of both boundaries, a point lies in exactly one result area when the
// point tests of the two inputs put it in A ∩ B (or A − B), and in none otherwise. The result areas
// are judged from their curves alone, so that a wrong curve cannot hide behind the point test.
#include "geometry/AffineAbbildung.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace area_cut_unbounded_test
{
namespace
{
const double pi = std::acos(-1.0);

// One edge of a curve in the curve's running order: a segment from a to b, a ray arriving at a from
// infinity along r, a ray leaving a along r, or the line through a along r.
struct Stueck
{
    enum Art
    {
        Strecke,
        Ankommend,
        Abgehend,
        Gerade
    } art;
    CPunkt a, b, r;
};

std::vector<Stueck> StueckeVon(const CKurve& K)
{
    std::vector<Stueck> stuecke;
    for (int i = 1; i <= K.GetAnzahlKanten(); ++i)
    {
        const CObjKante* k = K.GetKante(i);
        CPunkt r;
        k->GetRichtung(r, &K);
        const bool bGegen = r.Skalarprodukt(k->GetRichtung()) < 0.0;
        Stueck s{Stueck::Gerade, *k->GetAnfangsPunkt(&K), *k->GetEndPunkt(&K), r};
        switch (k->GetArt())
        {
        case CKante::Strecke:
            s.art = Stueck::Strecke;
            break;
        case CKante::HalbgeradeAb:
            s.art = bGegen ? Stueck::Ankommend : Stueck::Abgehend;
            break;
        case CKante::HalbgeradeBis:
            s.art = bGegen ? Stueck::Abgehend : Stueck::Ankommend;
            break;
        default:
            break;
        }
        stuecke.push_back(s);
    }
    return stuecke;
}

// The signed angle from u to v about +z.
double Winkel(const CPunkt& u, const CPunkt& v)
{
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

CPunkt Richtung(const Stueck& s)
{
    CPunkt r = s.art == Stueck::Strecke ? s.b - s.a : s.r;
    r.z = 0.0;
    return r;
}

// Whether p lies left of the curve. An unbounded curve is closed at infinity by the arc that turns
// it once round in all, so that its winding number about p is 1 on its left; a bounded curve
// keeps p on its left when it winds once round p counter-clockwise, or not at all clockwise.
bool Links(const std::vector<Stueck>& stuecke, const CPunkt& p)
{
    double dUmlauf = 0.0, dDrehung = 0.0, dInhalt = 0.0;
    bool bUnendlich = false;
    const size_t n = stuecke.size();
    for (size_t i = 0; i < n; ++i)
    {
        const Stueck& s = stuecke[i];
        const CPunkt a = s.a - p;
        switch (s.art)
        {
        case Stueck::Strecke:
            dUmlauf += Winkel(a, s.b - p);
            dInhalt += s.a.x * s.b.y - s.a.y * s.b.x;
            break;
        case Stueck::Ankommend:
            dUmlauf += Winkel(-s.r, a);
            bUnendlich = true;
            break;
        case Stueck::Abgehend:
            dUmlauf += Winkel(a, s.r);
            bUnendlich = true;
            break;
        case Stueck::Gerade:
            dUmlauf += Winkel(-s.r, a) + Winkel(a, s.r);
            bUnendlich = true;
            break;
        }
        // The boundary turns at every corner, but not across infinity.
        if (s.art != Stueck::Abgehend && s.art != Stueck::Gerade)
            dDrehung += Winkel(Richtung(s), Richtung(stuecke[(i + 1) % n]));
    }
    if (bUnendlich)
        dUmlauf += pi - dDrehung;
    const long nUmlauf = std::lround(dUmlauf / (2.0 * pi));
    return bUnendlich || dInhalt > 0.0 ? nUmlauf == 1 : nUmlauf == 0;
}

// An area's curves as pieces, taken once, since the grid asks each area about every point. An empty
// curve bounds nothing and is left out.
using Kurven = std::vector<std::vector<Stueck>>;

Kurven KurvenVon(const CFlaeche& f)
{
    Kurven kurven;
    for (int i = 1; i <= f.GetAnzahlKurven(); ++i)
        if (f.GetKurve(i)->GetAnzahlKanten() > 0)
            kurven.push_back(StueckeVon(*f.GetKurve(i)));
    return kurven;
}

// Whether p lies in the area: left of each of its curves.
bool InFlaeche(const Kurven& kurven, const CPunkt& p)
{
    for (const std::vector<Stueck>& kurve : kurven)
        if (!Links(kurve, p))
            return false;
    return true;
}

double Abstand(const Stueck& s, const CPunkt& p)
{
    CPunkt r = Richtung(s);
    const double dLaenge = r.Betrag();
    r = (1.0 / dLaenge) * r;
    double t = (p - s.a).Skalarprodukt(r);
    if ((s.art == Stueck::Strecke || s.art == Stueck::Abgehend) && t < 0.0)
        t = 0.0;
    if (s.art == Stueck::Ankommend && t > 0.0)
        t = 0.0;
    if (s.art == Stueck::Strecke && t > dLaenge)
        t = dLaenge;
    return (s.a + t * r).Abstand(p);
}

double RandAbstand(const Kurven& kurven, const CPunkt& p)
{
    double d = DBL_MAX;
    for (const std::vector<Stueck>& kurve : kurven)
        for (const Stueck& s : kurve)
            d = std::min(d, Abstand(s, p));
    return d;
}

CPunkt R(double x, double y)
{
    const double l = std::hypot(x, y);
    return Richtung2D(x / l, y / l);
}

// Left of the line through (x, y) at the azimuth. The lines of these fixtures are stored through
// points away from where other boundaries cross them.
CRefPointer<CFlaeche> Halbebene(double x, double y, double dAzimutGrad)
{
    const double a = dAzimutGrad * pi / 180.0;
    return LinksVon({{CPunkt(x + 3.7 * std::cos(a), y + 3.7 * std::sin(a), 0), a}});
}

// y0 < y < y1.
CRefPointer<CFlaeche> QuerStreifen(double y0, double y1)
{
    return LinksVon({{CPunkt(3.7, y0, 0), 0.0}, {CPunkt(3.7, y1, 0), pi}});
}

// x0 < x < x1.
CRefPointer<CFlaeche> LaengsStreifen(double x0, double x1)
{
    return LinksVon({{CPunkt(x0, -3.7, 0), -pi / 2}, {CPunkt(x1, -3.7, 0), pi / 2}});
}

// x, y > 0 shifted to the apex.
CRefPointer<CFlaeche> Quadrant(double x, double y)
{
    return Keil(CPunkt(x, y, 0), R(0, -1), R(1, 0));
}

// |x| < y − y0: a right-angled wedge opening upwards.
CRefPointer<CFlaeche> V(double y0)
{
    return Keil(CPunkt(0, y0, 0), R(1, -1), R(1, 1));
}

CRefPointer<CFlaeche> MitLoechern(CRefPointer<CFlaeche> f,
                                  std::initializer_list<CRefPointer<CFlaeche>> loecher)
{
    for (const auto& loch : loecher)
        f->AddLoch(*loch->GetAussenKurve());
    return f;
}

CRefPointer<CFlaeche> Raute()
{
    return FlaecheAus({{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
}

// The result's curves, for the failure message.
std::string Beschreibung(const CRefObjectArray<CFlaeche>& ergebnis)
{
    static const char* const art[] = {"segment", "ray from infinity to", "ray from", "line through"};
    std::ostringstream text;
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
    {
        text << " area " << i << ":";
        for (int k = 1; k <= ergebnis.GetAt(i)->GetAnzahlKurven(); ++k)
        {
            text << " [";
            for (const Stueck& s : StueckeVon(*ergebnis.GetAt(i)->GetKurve(k)))
                text << " " << art[s.art] << " (" << s.a.x << ", " << s.a.y << ") "
                     << (s.art == Stueck::Strecke ? "to" : "along") << " ("
                     << (s.art == Stueck::Strecke ? s.b : s.r).x << ", "
                     << (s.art == Stueck::Strecke ? s.b : s.r).y << ");";
            text << " ]";
        }
    }
    return text.str();
}

struct Fall
{
    const char* name;
    std::function<CRefPointer<CFlaeche>()> a, b;
};

// Points of the grid where the result differs from the inputs' point tests, at most a few.
std::string Abweichungen(const CFlaeche& a, const CFlaeche& b, bool bDifferenz,
                         const CRefObjectArray<CFlaeche>& ergebnis)
{
    std::ostringstream text;
    int nFehler = 0;
    const Kurven kurvenA = KurvenVon(a), kurvenB = KurvenVon(b);
    std::vector<Kurven> kurvenErgebnis;
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
        kurvenErgebnis.push_back(KurvenVon(*ergebnis.GetAt(i)));
    const double dSchritt = 0.2, dRand = 0.02;
    for (double x = -4.8 + 0.0137; x < 4.8; x += dSchritt)
        for (double y = -4.8 + 0.0071; y < 4.8; y += dSchritt)
        {
            const CPunkt p(x, y, 0);
            if (RandAbstand(kurvenA, p) < dRand || RandAbstand(kurvenB, p) < dRand)
                continue;
            const int nA = a.IsInnen(p), nB = b.IsInnen(p);
            // The inputs' own point tests are the judge; they must agree with their curves.
            if (nA != static_cast<int>(InFlaeche(kurvenA, p)) ||
                nB != static_cast<int>(InFlaeche(kurvenB, p)))
            {
                if (nFehler++ < 4)
                    text << " input point test wrong at (" << x << ", " << y << ");";
                continue;
            }
            const int nSoll = nA == 1 && (bDifferenz ? nB == 0 : nB == 1) ? 1 : 0;
            int nIst = 0;
            for (const Kurven& kurven : kurvenErgebnis)
                nIst += InFlaeche(kurven, p) ? 1 : 0;
            if (nIst != nSoll && nFehler++ < 4)
                text << " (" << x << ", " << y << ") in " << nIst << " result areas, expected " << nSoll
                     << ";";
        }
    if (nFehler > 0)
        text << " " << nFehler << " points wrong; result:" << Beschreibung(ergebnis);
    return text.str();
}
} // namespace

TEST(AreaCutUnbounded, ResultAreasCoverExactlyTheIntersectionOrDifference)
{
    const Fall faelle[] = {
        {"half-plane, square across its line", [] { return Halbebene(0, 0, 0); },
         [] { return Rechteck(-1, -1, 1, 1); }},
        {"square, half-plane across it", [] { return Rechteck(-1, -1, 1, 1); },
         [] { return Halbebene(0, 0, 0); }},
        {"half-plane, wedge with its apex inside", [] { return Halbebene(0, 0, 0); },
         [] { return Quadrant(0, 1); }},
        {"half-plane, wedge across its line cutting it in two", [] { return Halbebene(0, 0, 0); },
         [] { return V(-1); }},
        {"wedge, half-plane across it", [] { return V(-1); }, [] { return Halbebene(0, 0, 0); }},
        {"wedge, half-plane through its apex", [] { return V(0); }, [] { return Halbebene(0, 0, 30); }},
        {"half-plane, crossing half-plane", [] { return Halbebene(0, 0, 0); },
         [] { return Halbebene(1, 0, 60); }},
        {"half-plane, parallel half-plane", [] { return Halbebene(0, 0, 0); },
         [] { return Halbebene(0, 1, 0); }},
        {"half-plane, facing half-plane", [] { return Halbebene(0, 0, 0); },
         [] { return Halbebene(0, 1, 180); }},
        {"half-plane, the same half-plane", [] { return Halbebene(0, 0, 0); },
         [] { return Halbebene(2, 0, 0); }},
        {"half-plane, the opposite half-plane", [] { return Halbebene(0, 0, 0); },
         [] { return Halbebene(0, 0, 180); }},
        {"wedge, wedge sharing a ray the other way", [] { return Quadrant(0, 0); },
         [] { return Keil(CPunkt(0, 0, 0), R(1, 0), R(0, 1)); }},
        {"wedge, narrower wedge sharing a ray", [] { return Quadrant(0, 0); },
         [] { return Keil(CPunkt(0, 0, 0), R(0, -1), R(1, 1)); }},
        {"wedge, wedge sharing a ray from another apex", [] { return Quadrant(0, 0); },
         [] { return Keil(CPunkt(0, -1.5, 0), R(0, -1), R(1, 1)); }},
        {"wedge, crossing wedge", [] { return Quadrant(0, 0); }, [] { return V(-2); }},
        {"wedge, half-plane along its ray", [] { return Quadrant(0, 0); },
         [] { return Halbebene(0, 0, -90); }},
        {"wedge, half-plane along its ray the other way", [] { return Quadrant(0, 0); },
         [] { return Halbebene(0, 0, 90); }},
        {"half-plane, wedge along its line", [] { return Halbebene(0, 0, 0); },
         [] { return Keil(CPunkt(0, 0, 0), R(-1, -1), R(1, 0)); }},
        {"wedge, reflex wedge with the same apex", [] { return Quadrant(0, 0); },
         [] { return Keil(CPunkt(0, 0, 0), R(0, 1), R(1, 0)); }},
        {"reflex wedge, half-plane across it", [] { return Keil(CPunkt(0, 0, 0), R(1, 1), R(1, -1)); },
         [] { return Halbebene(0, 1, 0); }},
        {"reflex wedge, square around its apex", [] { return Keil(CPunkt(0, 0, 0), R(1, 1), R(1, -1)); },
         [] { return Rechteck(-1, -1, 1, 1); }},
        {"reflex wedge, crossing wedge", [] { return Keil(CPunkt(0, 0, 0), R(0, 1), R(1, 0)); },
         [] { return V(-2); }},
        {"strip, square across one line", [] { return QuerStreifen(0, 1); },
         [] { return Rechteck(-1, -1, 1, 0.5); }},
        {"square, strip across it", [] { return Rechteck(-1, -1, 1, 2); }, [] { return QuerStreifen(0, 1); }},
        {"strip, wedge across it", [] { return QuerStreifen(0, 1); }, [] { return V(-1); }},
        {"strip, crossing strip", [] { return QuerStreifen(0, 1); }, [] { return LaengsStreifen(0, 1); }},
        {"strip, half-plane along one line", [] { return QuerStreifen(0, 1); },
         [] { return Halbebene(0, 0, 0); }},
        {"strip, narrower strip inside", [] { return QuerStreifen(0, 3); },
         [] { return QuerStreifen(1, 2); }},
        {"half-plane, strip inside", [] { return Halbebene(0, 0, 0); }, [] { return QuerStreifen(1, 2); }},
        {"plane, half-plane", GanzeEbene, [] { return Halbebene(0, 0, 45); }},
        {"plane, wedge", GanzeEbene, [] { return Quadrant(0, 0); }},
        {"plane, strip", GanzeEbene, [] { return QuerStreifen(0, 1); }},
        {"half-plane, plane", [] { return Halbebene(0, 0, 0); }, GanzeEbene},
        {"square, plane", [] { return Rechteck(-1, -1, 1, 1); }, GanzeEbene},
        {"half-plane with a hole, square over the hole",
         [] { return MitLoechern(Halbebene(0, 0, 0), {Rechteck(1, 1, 2, 2)}); },
         [] { return Rechteck(0, 1.5, 3, 3); }},
        {"square, half-plane with a hole", [] { return Rechteck(0, -1, 3, 3); },
         [] { return MitLoechern(Halbebene(0, 0, 0), {Rechteck(1, 1, 2, 2)}); }},
        {"wedge with a hole, half-plane across the hole",
         [] { return MitLoechern(Quadrant(0, 0), {Rechteck(1, 1, 2, 2)}); },
         [] { return Halbebene(0, 1.5, 180); }},
        {"wedge with a hole, half-plane beside the hole",
         [] { return MitLoechern(Quadrant(0, 0), {Rechteck(1, 1, 2, 2)}); },
         [] { return Halbebene(0, 3, 0); }},
        {"half-plane, wedge with a hole", [] { return Halbebene(0, 0, 0); },
         [] { return MitLoechern(Quadrant(0, -0.5), {Rechteck(1, 1, 2, 2)}); }},
        {"square, wedge", [] { return Rechteck(-1, -1, 1, 1); }, [] { return Quadrant(0, 0); }},
        {"square, strip inside it", [] { return Rechteck(-2, -2, 2, 2); }, [] { return QuerStreifen(0, 1); }},
        {"diamond, half-plane through two corners", Raute, [] { return Halbebene(0, 0, 0); }},
        {"half-plane through two corners, diamond", [] { return Halbebene(0, 0, 0); }, Raute},
        {"diamond, half-plane touching a corner", Raute, [] { return Halbebene(0, 1, 0); }},
        {"diamond, half-plane touching a corner from outside", Raute, [] { return Halbebene(0, 1, 180); }},
        {"square, half-plane along its edge", [] { return Rechteck(0, 0, 1, 1); },
         [] { return Halbebene(0, 0, 0); }},
        {"square, half-plane along its edge the other way", [] { return Rechteck(0, 0, 1, 1); },
         [] { return Halbebene(0, 0, 180); }},
        {"half-plane along an edge, square", [] { return Halbebene(0, 1, 180); },
         [] { return Rechteck(0, 0, 1, 1); }},
        {"plane with holes, strip between them",
         [] {
             return MitLoechern(GanzeEbene(), {Rechteck(1, 2, 2, 3), Rechteck(-2, -3, -1, -2)});
         },
         [] { return QuerStreifen(0, 1); }},
        {"half-plane with holes, wedge between them",
         [] {
             return MitLoechern(Halbebene(0, 0, 0), {Rechteck(-3, 0.5, -2, 1), Rechteck(2, 0.5, 3, 1)});
         },
         [] { return V(-1); }},
        {"wedge, facing wedge closing a square", [] { return Quadrant(0, 0); },
         [] { return Keil(CPunkt(2, 2, 0), R(0, 1), R(-1, 0)); }},
        {"wedge, wedge with the same apex", [] { return Quadrant(0, 0); }, [] { return V(0); }},
        {"half-plane, square with a hole across its line", [] { return Halbebene(0, 0, 0); },
         [] { return MitLoechern(Rechteck(-2, -2, 2, 2), {Rechteck(-1, -1, 1, 1)}); }},
        {"plane with a hole, square over the hole",
         [] { return MitLoechern(GanzeEbene(), {Rechteck(-1, -1, 1, 1)}); },
         [] { return Rechteck(-2, -2, 2, 2); }},
        {"strip with holes, crossing strip",
         [] {
             return MitLoechern(QuerStreifen(0, 2), {Rechteck(-3, 0.5, -2, 1), Rechteck(2, 0.5, 3, 1)});
         },
         [] { return LaengsStreifen(-1, 1); }},
    };
    // One case at a time, so that a failed case does not hide the others.
    const auto pruefe = [](const Fall& fall, bool bDifferenz, double dDrehung)
    {
        const auto a = fall.a(), b = fall.b();
        ASSERT_FALSE(a->IsLeer());
        ASSERT_FALSE(b->IsLeer());
        // Turned about the plane's normal, no edge runs along an axis any more.
        CAffineAbbildung drehung(CPunkt(0, 0, 1), dDrehung, nullptr);
        for (CFlaeche* f : {static_cast<CFlaeche*>(a), static_cast<CFlaeche*>(b)})
            ASSERT_EQ(f->Transformiere(&drehung, nullptr), 1);
        CRefObjectArray<CFlaeche> ergebnis;
        int nErgebnis = 0;
        try
        {
            nErgebnis = bDifferenz ? a->Differenz(*b, ergebnis) : a->Schnittmenge(*b, ergebnis);
        }
        catch (CException* e)
        {
            e->Delete();
            FAIL() << "exception";
        }
        EXPECT_EQ(nErgebnis, 1);
        EXPECT_TRUE(Endlich(ergebnis));
        EXPECT_TRUE(SauberVerkettet(ergebnis));
        for (int i = 1; i <= ergebnis.GetSize(); ++i)
            EXPECT_GT(ergebnis.GetAt(i)->GetNormale()->z, 0.0) << "area " << i;
        EXPECT_EQ(Abweichungen(*a, *b, bDifferenz, ergebnis), "");
    };
    for (const Fall& fall : faelle)
        for (const bool bDifferenz : {false, true})
            for (const double dDrehung : {0.0, 0.61})
            {
                SCOPED_TRACE(std::string(fall.name) + (bDifferenz ? ": difference" : ": intersection") +
                             (dDrehung != 0.0 ? ", turned" : ""));
                pruefe(fall, bDifferenz, dDrehung);
            }
}

// The cut splits a line at the very point the line is stored through as anywhere else.
TEST(AreaCutUnbounded, LineCutAtItsStoredPointGivesTheRightAreas)
{
    const Fall faelle[] = {
        {"half-plane, half-plane crossing at its stored point",
         [] {
             return LinksVon({{CPunkt(0, 0, 0), 0.0}});
         },
         [] {
             return LinksVon({{CPunkt(0, 0, 0), pi / 3}});
         }},
        {"wedge, half-plane through its apex at its stored point", [] { return V(0); },
         [] {
             return LinksVon({{CPunkt(0, 0, 0), pi / 6}});
         }},
        {"strip, crossing strip at their stored points",
         [] {
             return LinksVon({{CPunkt(0, 0, 0), 0.0}, {CPunkt(0, 1, 0), pi}});
         },
         [] {
             return LinksVon({{CPunkt(0, 0, 0), -pi / 2}, {CPunkt(1, 0, 0), pi / 2}});
         }},
    };
    for (const Fall& fall : faelle)
        for (const bool bDifferenz : {false, true})
        {
            SCOPED_TRACE(std::string(fall.name) + (bDifferenz ? ": difference" : ": intersection"));
            const auto a = fall.a(), b = fall.b();
            CRefObjectArray<CFlaeche> ergebnis;
            EXPECT_NE(bDifferenz ? a->Differenz(*b, ergebnis) : a->Schnittmenge(*b, ergebnis), 0);
            EXPECT_EQ(Abweichungen(*a, *b, bDifferenz, ergebnis), "");
        }
}
} // namespace area_cut_unbounded_test
