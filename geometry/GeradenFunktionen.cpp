/*
 * Answers small questions about lines and planes and finds the corners of edges moved sideways,
 * with results going out through reference parameters and the return value telling which case
 * occurred. The plan offset corners meet in the long VersatzSchnittpunkt, which moves the edges
 * with GetVersatzPunkte and crosses them with SchnittpunktGeradenXY; the forms around it prepare
 * edges or repack its result. The corner functions that work in space cross their lines with
 * SchneideLinien instead. The only shared state is a constant up direction, so calls may come in
 * any order.
 */
#include "geometry/GeradenFunktionen.h"

#include "geometry/Matrix.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>

namespace
{
// Crossed with a plan direction this gives the left side: (0, 0, 1) × (1, 0, 0) = (0, 1, 0). The
// sign of the offsets taken from it rests on this order of the factors.
const CPunkt oben(0.0, 0.0, 1.0, FALSE, FALSE);

// The second point of an edge's carrier line: the end of a segment, else one unit along it.
CPunkt ZweiterLinienpunkt(const CKante& k)
{
    if (k.IsStrecke())
        return *k.GetEndPunkt();
    CPunkt b = *k.GetAnfangsPunkt() + k.GetRichtung();
    b.SetPosition(TRUE);
    return b;
}

// The result of Normiere is dropped, so a null vector is not reported. A caller that must tell
// this case apart has to test the length itself, as GetVersatzEckpunkt does.
CPunkt Einheit(const CPunkt& v)
{
    CPunkt u(v);
    u.Normiere();
    return u;
}

// Left unit normal in plan, (0, 0, 1) × direction.
CPunkt LinkeNormale(const CPunkt& richtung)
{
    return Einheit(oben.Kreuzprodukt(richtung));
}

CPunkt Plus(const CPunkt& a, const CPunkt& b)
{
    CPunkt s = a + b;
    s.SetPosition(TRUE);
    return s;
}

// Crossing of the lines through a along ra and through b along rb.
BOOL SchneideLinien(const CPunkt& a, const CPunkt& ra, const CPunkt& b, const CPunkt& rb, CPunkt& out)
{
    // Both edges are built from a point and a direction, so they stand for whole lines and the
    // crossing may lie anywhere along them.
    const CKante g1(a, ra, FALSE), g2(b, rb, FALSE);
    CMathSet* pSchnitt = nullptr;
    if (!g1.SchneideKante(pSchnitt, g2, 0))
        return FALSE;
    // The crossing arrives as a heap object owned here, so it is copied out and then deleted.
    // Without a crossing out keeps its value; GetVersatzEckpunkt relies on that for its outcome
    // 101.
    out = *static_cast<CPunkt*>(pSchnitt);
    delete pSchnitt;
    return TRUE;
}
} // namespace

void GetMittelpunkt(const CKante& k, CPunkt& out)
{
    out = 0.5 * (*k.GetAnfangsPunkt() + *k.GetZweitesObjekt());
}

BOOL SchnittpunktDreiEbenen(CPunkt& out, const CEbene& e1, const CEbene& e2, const CEbene& e3)
{
    const CEbene* ebenen[3] = {&e1, &e2, &e3};
    CPunkt normalen[3];
    double abstaende[3];
    for (int i = 0; i < 3; ++i)
    {
        // Only an empty plane is turned away here. Another invalid plane goes on with its normal
        // and distance, and the solver's result decides.
        if (!ebenen[i]->IsValid() && ebenen[i]->IsEmpty())
            return FALSE; // the empty set meets nothing
        normalen[i] = ebenen[i]->GetNormale();
        abstaende[i] = ebenen[i]->GetD();
    }
    return SchneideDreiEbenenGleichungen(normalen, abstaende, out) == 3;
}

BOOL GetSchnittRichtung(const CEbene& e1, const CEbene& e2, const CPunkt& referenz, CPunkt& out)
{
    // Set before the test below, so that parallel planes leave a null vector in out.
    out = CPunkt(0.0, 0.0, 0.0);
    out.SetFlags(0);
    CPunkt c = e1.GetNormale().Kreuzprodukt(e2.GetNormale());
    // A reference perpendicular to the line gives 0 and leaves the direction of e1 × e2 as it is.
    if (c.Skalarprodukt(referenz) < 0.0)
        c = -c;
    if (!c.Normiere())
        return FALSE;
    out = c;
    return TRUE;
}

double KuerzesteVerbindung(const CKante& k1, const CKante& k2, CPunkt& p1, CPunkt& p2)
{
    const CPunkt d1 = k1.GetRichtung(), d2 = k2.GetRichtung();
    const CPunkt &a = *k1.GetAnfangsPunkt(), &b = *k2.GetAnfangsPunkt();
    // c is the common perpendicular. e1 and f1 meet in the first line, and f2 holds the second
    // line together with c, so the three share the first line's nearest point. For the x axis and
    // a line along y through (0, 0, 5) the planes are z = 0, y = 0 and x = 0, giving (0, 0, 0); e2
    // gives (0, 0, 5), distance 5.
    const CPunkt c = d1.Kreuzprodukt(d2);
    const CEbene e1(a, c), e2(b, c), f1(a, d1, c), f2(b, d2, c);
    if (!SchnittpunktDreiEbenen(p1, e1, f1, f2) || !SchnittpunktDreiEbenen(p2, e2, f1, f2))
    {
        // For parallel lines c is null and no single pair is nearest. Dropping perpendiculars from
        // one shared point m puts both feet opposite each other: midpoints (1, 0, 0) and (5, 3, 0)
        // of two edges along x give m = (3, 1.5, 0), feet (3, 0, 0) and (3, 3, 0), distance 3.
        GetMittelpunkt(k1, p1);
        GetMittelpunkt(k2, p2);
        const CPunkt m = 0.5 * (p1 + p2);
        GetLotfusspunktKante(p1, k1, m);
        GetLotfusspunktKante(p2, k2, m);
    }
    return p1.Abstand(p2);
}

BOOL SchnittpunktGeradenXY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& x, double& y)
{
    const double pqx = x1 - x2, pqy = y1 - y2, srx = x4 - x3, sry = y4 - y3;
    // Cross product of the two directions, 0 when they are parallel; x and y then stay untouched.
    const double d = pqx * sry - pqy * srx;
    if (IsZero(d))
        return FALSE;
    // u runs from point 2 towards point 1 and is not limited to 0 … 1. For (0, 0)–(2, 0) and (1,
    // -1)–(1, 1), d = -4 and u = -2 / -4 = 0.5, so x = 2 + 0.5 · (-2) = 1 and y = 0.
    const double u = ((x3 - x2) * sry - (y3 - y2) * srx) / d;
    x = x2 + u * pqx;
    y = y2 + u * pqy;
    return TRUE;
}

BOOL GetLotfusspunkt(CPunkt& out, const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    // The plane through c has the line's direction as its normal, so moving a along that normal
    // keeps it on the line until it meets the plane at the foot.
    const CEbene lot(c, b - a);
    if (!lot.IsValid() || !lot.Durchstosspunkt(a, out, nullptr))
    {
        out = a;
        return FALSE;
    }
    return TRUE;
}

BOOL GetLotfusspunktKante(CPunkt& out, const CKante& k, const CPunkt& c)
{
    // Unlike coinciding points in GetLotfusspunkt, an invalid edge leaves out unchanged.
    if (!k.IsValid())
        return FALSE;
    return GetLotfusspunkt(out, *k.GetAnfangsPunkt(), ZweiterLinienpunkt(k), c);
}

void ProjektionAufRichtung(CPunkt& out, const CPunkt& p, const CPunkt& d)
{
    // Dividing by d·d makes any length of d usable: d = (2, 0, 0) and p = (3, 4, 0) give 6 / 4 · d
    // = (3, 0, 0). The test keeps a null direction from dividing by 0.
    const double dd = d.Skalarprodukt(d);
    out = (dd > 0.0 ? d.Skalarprodukt(p) / dd : 0.0) * d;
}

void LotAufRichtung(CPunkt& out, const CPunkt& p, const CPunkt& d)
{
    // The local keeps p intact until the subtraction, even when out and p are the same object.
    CPunkt projektion;
    ProjektionAufRichtung(projektion, p, d);
    out = p - projektion;
}

BOOL IstParallelImWinkel(const CPunkt& v1, const CPunkt& v2, double dToleranzGrad)
{
    const double tol = DegToRad(dToleranzGrad);
    const double w = v1.GetWinkel(v2);
    // Opposite directions count as parallel too: with a tolerance of 1 degree, 179.5 degrees
    // passes. The comparison is strict, so a tolerance of 0 accepts nothing.
    return std::fabs(w) < tol || std::fabs(w - GeoDienste::dPi) < tol;
}

BOOL IstSenkrechtImWinkel(const CPunkt& v1, const CPunkt& v2, double dToleranzGrad)
{
    const double tol = DegToRad(dToleranzGrad);
    const double w = v1.GetWinkel(v2);
    return std::fabs(w - GeoDienste::dPiHalbe) < tol || std::fabs(w + GeoDienste::dPiHalbe) < tol;
}

double ArcusSinus(double x)
{
    // Rounding can push a computed sine just past 1, where asin would return NaN; such values are
    // clamped to ±π/2.
    if (x >= 1.0)
        return std::asin(1.0);
    if (x <= -1.0)
        return std::asin(-1.0);
    return std::asin(x);
}

double ModuloReell(double x, double m)
{
    const double a = std::fabs(m);
    if (!(a > 0.0))
        return x;
    // trunc rounds towards zero, so r keeps the sign of x and the loop below lifts negatives: -370
    // with m = 360 gives -10, then 350.
    double r = x - a * std::trunc(x / a);
    while (r >= a)
        r -= a;
    while (r < 0.0)
        r += a;
    return r;
}

int ModuloIndex(int i, int m)
{
    // 0 cannot divide, and INT_MIN has no positive counterpart, so negating it would overflow.
    if (m == 0 || m == INT_MIN)
        return i;
    const int a = m < 0 ? -m : m;
    int r = i % a;
    while (r > a)
        r -= a;
    // A remainder of 0 becomes a, which makes the index 1-based: for m = 4, i = 4 gives 4, i = 5
    // gives 1 and i = -1 gives 3.
    while (r <= 0)
        r += a;
    return r;
}

int LoeseQuadratischeGleichung(double a, double b, double c, double& x1, double& x2)
{
    // Both roots are defined even when 0 is returned.
    x1 = x2 = 0.0;
    if (a != 0.0)
    {
        const double d = b * b - 4.0 * a * c;
        if (d > 0.0)
        {
            // For positive a the larger root comes first, for negative a the smaller: x² - 5x + 6
            // has d = 1 and gives 3, then 2.
            x1 = (std::sqrt(d) - b) / (2.0 * a);
            x2 = (-b - std::sqrt(d)) / (2.0 * a);
            return 2;
        }
        if (d < 0.0)
            return 0;
        x1 = x2 = -b / (2.0 * a);
        return 1;
    }
    if (b != 0.0)
    {
        x1 = x2 = -c / b;
        return 1;
    }
    return 0;
}

int NaechsteLoesung(double a, double b, double c, double x, double& loesung)
{
    double x1, x2;
    const int n = LoeseQuadratischeGleichung(a, b, c, x1, x2);
    // A single root stands in both variables, so either choice is right. Without a root this
    // yields 0, so the caller must look at the count.
    loesung = std::fabs(x1 - x) < std::fabs(x2 - x) ? x1 : x2;
    return n;
}

BOOL GetVersatzPunkte(const CKante& k, double h, double& x1, double& y1, double& x2, double& y2)
{
    const CPunkt &s = *k.GetAnfangsPunkt(), &e = *k.GetEndPunkt();
    const double l = std::hypot(e.x - s.x, e.y - s.y);
    if (!(l > 0.0))
        return FALSE;
    // The direction turned left by a quarter and scaled to h: from (0, 0) to (4, 0) with h = 1 the
    // offset is (0, 1). A negative h moves the edge to the right.
    const double ox = h / l * (s.y - e.y), oy = h / l * (e.x - s.x);
    x1 = s.x + ox;
    y1 = s.y + oy;
    x2 = e.x + ox;
    y2 = e.y + oy;
    return TRUE;
}

int VersatzSchnittpunkt(const CKante* k1, double h1, const CKante* k2, double h2, double& x, double& y,
                        double& x2, double& y2)
{
    if (k1 == nullptr && k2 == nullptr)
        return 0;
    if (k1 != nullptr && k2 != nullptr)
    {
        // The zeros matter: an edge without plan length leaves its values at 0, its direction is
        // then null, and SchnittpunktGeradenXY reports parallel, which leads to the case below.
        double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
        GetVersatzPunkte(*k1, h1, ax1, ay1, ax2, ay2);
        GetVersatzPunkte(*k2, h2, bx1, by1, bx2, by2);
        if (SchnittpunktGeradenXY(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y))
        {
            x2 = y2 = -9.99;
            return 1;
        }
    }
    // Parallel offset lines, or only one edge: the offset end of edge 1 and start of edge 2.
    auto flach = [](const CPunkt& p, double z) { return CPunkt(p.x, p.y, z); };
    // Both ends are put at one height so that their difference is a pure plan direction.
    const double z = (k1 != nullptr ? k1 : k2)->GetAnfangsPunkt()->z;
    if (k1 != nullptr)
    {
        const CPunkt ende = flach(*k1->GetEndPunkt(), z);
        const CPunkt n1 = h1 * LinkeNormale(flach(*k1->GetEndPunkt(), z) - flach(*k1->GetAnfangsPunkt(), z));
        x = ende.x + n1.x;
        y = ende.y + n1.y;
    }
    if (k2 != nullptr)
    {
        const CPunkt start = flach(*k2->GetAnfangsPunkt(), z);
        const CPunkt n2 = h2 * LinkeNormale(flach(*k2->GetEndPunkt(), z) - start);
        // With edge 2 alone its start is the main result; with both edges it goes into the second
        // pair, as x and y already hold edge 1's end.
        double& zielX = k1 != nullptr ? x2 : x;
        double& zielY = k1 != nullptr ? y2 : y;
        zielX = start.x + n2.x;
        zielY = start.y + n2.y;
    }
    if (k1 == nullptr || k2 == nullptr)
        return 1;
    // Edges (0, 0)–(4, 0) and (4, 0)–(8, 0) both moved by 1 meet at (4, 1) and give 1; with h2 = 2
    // the points are (4, 1) and (4, 2) and give 2.
    return IsZero(x - x2) && IsZero(y - y2) ? 1 : 2;
}

int VersatzSchnittpunkt(const CKante* k1, double h1, const CKante* k2, double h2, double& x, double& y)
{
    double x2 = 0.0, y2 = 0.0;
    const int n = VersatzSchnittpunkt(k1, h1, k2, h2, x, y, x2, y2);
    // On outcome 2 the caller is left with edge 1's offset end.
    return n == 2 ? 1 : n;
}

int VersatzSchnittpunktMitHoehe(const CKante* k1, double h1, const CKante* k2, double h2, CPunkt& out)
{
    double x = out.x, y = out.y;
    const int n = VersatzSchnittpunkt(k1, h1, k2, h2, x, y);
    // With no edge given, out stays as the caller passed it.
    if (n != 0)
        out = CPunkt(x, y, (k1 != nullptr ? k1 : k2)->GetAnfangsPunkt()->z);
    return n;
}

int VersatzSchnittpunktPunkte(const CPunkt* p1, const CPunkt* q1, double h1, const CPunkt* p2,
                              const CPunkt* q2, double h2, CPunkt& out)
{
    out = CPunkt(0.0, 0.0, 0.0);
    double dHoehe = 0.0;
    // A missing or coinciding pair counts as no edge. A coinciding pair leaves its point in out,
    // which stands as the result if the other pair gives no edge either. The height is taken from
    // the last pair that made an edge, so the order of the two calls below matters.
    auto kanteAus = [&](const CPunkt* p, const CPunkt* q) -> std::unique_ptr<CKante>
    {
        if (p == nullptr || q == nullptr)
            return nullptr;
        if (*p == *q)
        {
            out = *q;
            return nullptr;
        }
        dHoehe = p->z;
        return std::make_unique<CKante>(*p, *q);
    };
    const std::unique_ptr<CKante> k1 = kanteAus(p1, q1);
    const std::unique_ptr<CKante> k2 = kanteAus(p2, q2);
    if (!k1 && !k2)
        return 0;
    double x = 0.0, y = 0.0;
    const int n = VersatzSchnittpunkt(k1.get(), h1, k2.get(), h2, x, y);
    out = CPunkt(x, y, dHoehe);
    return n;
}

int GetVersatzEckpunkt(const CPunkt& v, const CKante* k1, double h1, const CKante* k2, double h2, CPunkt& out)
{
    auto versatz = [&v](const CKante& k, double h) { return h * Einheit(v.Kreuzprodukt(k.GetRichtung())); };
    if (k1 != nullptr && k2 != nullptr)
    {
        const CPunkt n2 = versatz(*k2, h2);
        const CPunkt start2 = Plus(*k2->GetAnfangsPunkt(), n2);
        const CPunkt r1 = k1->GetRichtung(), r2 = k2->GetRichtung();
        // Edge 2's offset start is the answer for outcomes 102 and 101, as SchneideLinien writes
        // out only on success.
        out = start2;
        if (IsZero(r1.Betrag()) || IsZero(r2.Betrag()))
            return 102;
        const CPunkt start1 = Plus(*k1->GetAnfangsPunkt(), versatz(*k1, h1));
        // Lines at different heights along v would miss each other, so edge 2's start is first
        // brought into the plane through edge 1's offset start. With v = (0, 0, 1) and both
        // offsets 1, edges (0, 0, 0)–(4, 0, 0) and (4, 0, 2)–(4, 4, 2) give start2 = (3, 0, 2), q2
        // = (3, 0, 0) and the corner (3, 1, 0).
        const CEbene pi(start1, v);
        CPunkt q2 = start2;
        if (pi.IsValid())
            pi.Durchstosspunkt(start2, q2, nullptr);
        return SchneideLinien(start1, r1, q2, r2, out) ? 1 : 101;
    }
    if (k1 != nullptr)
    {
        out = Plus(*k1->GetEndPunkt(), versatz(*k1, h1));
        return 11;
    }
    if (k2 != nullptr)
    {
        out = Plus(*k2->GetAnfangsPunkt(), versatz(*k2, h2));
        return 12;
    }
    return 0;
}

BOOL SchnittpunktVersetzterGeraden(const CPunkt& p0, const CPunkt& p1, double dWinkel, double h1, double h2,
                                   CPunkt& out)
{
    const CPunkt d1 = Einheit(p1 - p0);
    const CPunkt n1 = Einheit(oben.Kreuzprodukt(d1));
    // The angle is in radians and turns a plan direction to the left. For p0 = (0, 0, 0), p1 = (4,
    // 0, 0), a quarter turn and both offsets 1, d = (0, 1, 0), a = (4, 1, 0), b = (3, 0, 0) and
    // the corner is (3, 1, 0).
    const CPunkt d = std::cos(dWinkel) * d1 + std::sin(dWinkel) * n1;
    const CPunkt n2 = Einheit(oben.Kreuzprodukt(d));
    const CPunkt a = Plus(p1, h1 * n1), b = Plus(p1, h2 * n2);
    if (SchneideLinien(a, d1, b, d, out))
        return TRUE;
    // Without a crossing out is still set, to p1 moved by both offsets in turn.
    out = Plus(a, h2 * n2);
    return FALSE;
}

BOOL SchnittpunktVersetzterRichtungen(const CPunkt& p0, const CPunkt& p1, const CPunkt& p2, double h1,
                                      double h2, CPunkt& out)
{
    const CPunkt d1 = Einheit(p1 - p0), d2 = Einheit(p2 - p1);
    const CPunkt n1 = h1 * LinkeNormale(d1), n2 = h2 * LinkeNormale(d2);
    // Both lines are anchored at the shared corner p1, each moved by its own offset; only the
    // directions come from p0 and p2.
    const CPunkt a = Plus(p1, n1), b = Plus(p1, n2);
    if (SchneideLinien(a, d1, b, d2, out))
        return TRUE;
    out = Plus(a, n2);
    return FALSE;
}
