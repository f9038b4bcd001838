/*
 * Straightens the nearly right-angled parts of a closed polygon. The constructor does all the
 * work: it copies the corners to the output, marks the right or straight ones and then handles one
 * run after another. For each run it finds two axes, measures by how much the edges laid along
 * them would miss the run's end, and either shares out that error or leaves the run as copied.
 * Lengths and directions are taken from the input, and the corrected corners go to the output. The
 * axis members and their edge counts belong to the current run and are set anew by BestimmeAchsen.
 */
#include "geometry/RechtwinkelAusgleich.h"

#include "geometry/Dienste.h"

#include <cmath>

namespace
{
// Crossing Z with a ground-plan vector turns that vector a quarter turn to the left.
const CPunkt Z(0.0, 0.0, 1.0);

CPunkt Normiert(CPunkt v)
{
    v.Normiere();
    return v;
}
} // namespace

// The size of ausgabe is noted before anything is added, so corners already in the list are
// skipped by Aus and stay unchanged.
CRechtwinkelAusgleich::CRechtwinkelAusgleich(const CRefObjectArray<CObjPunkt>& eingabe,
                                             CRefObjectArray<CObjPunkt>& ausgabe)
    : Eingabe(&eingabe), Ausgabe(&ausgabe), m_nErsteAusgabe(static_cast<int>(ausgabe.GetSize()))
{
    const int n = static_cast<int>(eingabe.GetSize());
    if (n == 0)
        return;
    for (int i = 1; i <= n; ++i)
        ausgabe.Add(new CObjPunkt(CPunkt(Ein(i).x, Ein(i).y, Ein(i).z)));
    Winkelinfos.resize(n);
    // The corners are judged on the output copies, so this has to come after the copying and
    // resizing and before any run is moved.
    for (int j = 1; j <= n; ++j)
        Info(j).RechtOderGerade = IsRechtOderGerade(j) ? 1 : 0;
    // Both branches give the run's corners a status other than StatusOffen; without that
    // FindeAnfang would return the same run again and the loop would not end.
    while (const int s = FindeAnfang())
    {
        BestimmeAchsen(s);
        double e1 = 0.0, e2 = 0.0;
        BerechneSchlussfehler(s, e1, e2);
        if (std::fabs(e1) + std::fabs(e2) < 0.1)
            Ausgleichen(s, e1, e2);
        else
            Zurueckstellen(s);
    }
}

const CPunkt& CRechtwinkelAusgleich::Ein(int i) const
{
    return *Eingabe->GetAt(GeoDienste::ZyklischerIndex(i, static_cast<int>(Eingabe->GetSize())) + 1);
}

CObjPunkt& CRechtwinkelAusgleich::Aus(int i) const
{
    const int n = static_cast<int>(Winkelinfos.size());
    return *Ausgabe->GetAt(m_nErsteAusgabe + GeoDienste::ZyklischerIndex(i, n) + 1);
}

CRechtwinkelAusgleich::info_ueber_winkel& CRechtwinkelAusgleich::Info(int i)
{
    return Winkelinfos[GeoDienste::ZyklischerIndex(i, static_cast<int>(Winkelinfos.size()))];
}

CPunkt CRechtwinkelAusgleich::GetKantenvektor(int i) const
{
    return Ein(i + 1) - Ein(i);
}

// Starts at s + 1 and stops before the first corner that is neither right nor straight, or on
// coming back to s. The index is not reduced, so it can exceed n: in a rectangle with s = 1, f
// gets 2, 3 and 4, and 5 is returned, which is corner 1 again.
template <class F> int CRechtwinkelAusgleich::FuerJedeLaufecke(int s, F f)
{
    const int n = static_cast<int>(Winkelinfos.size());
    int i = s + 1;
    for (; GeoDienste::ZyklischerIndex(i, n) != GeoDienste::ZyklischerIndex(s, n) && Info(i).RechtOderGerade;
         ++i)
        f(i);
    return i;
}

BOOL CRechtwinkelAusgleich::SindParallel(const CPunkt& a, const CPunkt& b) const
{
    const double t = DegToRad(Toleranz);
    const double w = a.GetWinkel(b);
    // An angle near π also counts, so edges running in opposite directions are parallel.
    return std::fabs(w) < t || std::fabs(w - kPi) < t;
}

BOOL CRechtwinkelAusgleich::SindSenkrecht(const CPunkt& a, const CPunkt& b) const
{
    return std::fabs(a.GetWinkel(b) - GeoDienste::dPiHalbe) < DegToRad(Toleranz);
}

BOOL CRechtwinkelAusgleich::SindParallelOderSenkrecht(const CPunkt& a, const CPunkt& b) const
{
    return SindParallel(a, b) || SindSenkrecht(a, b);
}

BOOL CRechtwinkelAusgleich::IsRechtOderGerade(int j) const
{
    CPunkt ein = Aus(j) - Aus(j - 1);
    CPunkt aus = Aus(j + 1) - Aus(j);
    // A corner next to an edge without length has no usable direction, so it counts as neither
    // right nor straight and ends a run.
    if (!ein.Normiere() || !aus.Normiere())
        return FALSE;
    return SindParallelOderSenkrecht(ein, aus);
}

BOOL CRechtwinkelAusgleich::RasteRichtung(const CPunkt& v, CPunkt& a1, CPunkt& a2) const
{
    // Multiples of π/2 computed as in the rest of the kernel; directions near 2π are not among them.
    static const double kandidaten[] = {0.0,
                                        GeoDienste::dPiHalbe / 3.0,
                                        GeoDienste::dPiHalbe / 2.0,
                                        GeoDienste::dPiHalbe * 2.0 / 3.0,
                                        GeoDienste::dPiHalbe,
                                        GeoDienste::dPiHalbe * 4.0 / 3.0,
                                        GeoDienste::dPiHalbe * 1.5,
                                        GeoDienste::dPiHalbe * 5.0 / 3.0,
                                        GeoDienste::dPiHalbe * 2.0};
    const double w = v.GetWinkelXY();
    const double t = DegToRad(Toleranz);
    for (const double c : kandidaten)
        if (std::fabs(w - c) < t)
        {
            a1 = CPunkt(std::cos(c), std::sin(c), 0.0);
            a2 = Z.Kreuzprodukt(a1);
            return TRUE;
        }
    return FALSE;
}

void CRechtwinkelAusgleich::Klassifiziere(CPunkt v, int& k1, int& k2) const
{
    v.Normiere();
    const double c1 = v.Skalarprodukt(Achse1), c2 = v.Skalarprodukt(Achse2);
    // The limit 0.9 admits about 25.8° on either side of an axis. That is far wider than the
    // corner tolerance, so small deviations adding up along a run do not change an edge's class.
    if (c1 > 0.9 || c1 < -0.9)
    {
        k1 = c1 > 0.0 ? 1 : -1;
        k2 = 0;
    }
    else if (c2 > 0.9 || c2 < -0.9)
    {
        k1 = 0;
        k2 = c2 > 0.0 ? 1 : -1;
    }
}

int CRechtwinkelAusgleich::FindeAnfang()
{
    const int n = static_cast<int>(Winkelinfos.size());
    // Looks first for a run behind a corner that is not itself right or straight. The status of
    // corner i is not asked, because the end of one run may also be the start of the next.
    for (int i = 1; i <= n; ++i)
        if (!Info(i).RechtOderGerade && Info(i + 1).RechtOderGerade && Info(i + 1).Status == StatusOffen)
            return i;
    // Reached with an open corner only when the whole polygon is right or straight; any corner can
    // then serve as the start.
    for (int i = 1; i <= n; ++i)
        if (Info(i).RechtOderGerade && Info(i).Status == StatusOffen)
            return i;
    // Corners count from 1, so 0 is free to end the constructor's loop.
    return 0;
}

void CRechtwinkelAusgleich::BestimmeAchsen(int s)
{
    // The count starts at 1 because edge s itself is already in Achse1.
    AnzahlAchse1 = 1;
    AnzahlAchse2 = 0;
    const CPunkt q = Normiert(GetKantenvektor(s));
    const CPunkt p = Z.Kreuzprodukt(q);
    Achse1 = q;
    Achse2 = CPunkt(0.0, 0.0, 0.0);
    FuerJedeLaufecke(s,
                     [&](int i)
                     {
                         const CPunkt e = Normiert(GetKantenvektor(i));
                         const double c = e.Skalarprodukt(q), w = e.Skalarprodukt(p);
                         if (c > 0.9 || c < -0.9)
                         {
                             // Edges running against the axis are turned round before they are
                             // added; otherwise opposite sides of a rectangle would cancel out.
                             // Unit vectors give long and short edges the same weight.
                             Achse1 += c > 0.0 ? e : -e;
                             ++AnzahlAchse1;
                         }
                         else if (w > 0.9 || w < -0.9)
                         {
                             Achse2 += w > 0.0 ? e : -e;
                             ++AnzahlAchse2;
                         }
                     });
    Achse1 = (1.0 / AnzahlAchse1) * Achse1;
    Achse2 = AnzahlAchse2 >= 1 ? (1.0 / AnzahlAchse2) * Achse2 : Z.Kreuzprodukt(Achse1);
    // The mean of the first axis and the second turned back onto it, then exactly perpendicular.
    Achse1 = 0.5 * (Achse1 + Achse2.Kreuzprodukt(Z));
    Achse2 = Z.Kreuzprodukt(Achse1);
    Achse1.Normiere();
    Achse2.Normiere();
    CPunkt a1, a2;
    if (RasteRichtung(Achse1, a1, a2))
    {
        Achse1 = a1;
        Achse2 = a2;
    }
}

void CRechtwinkelAusgleich::BerechneSchlussfehler(int s, double& e1, double& e2)
{
    e1 = e2 = 0.0;
    const auto zaehle = [&](int i)
    {
        const CPunkt kante = GetKantenvektor(i);
        int k1 = 0, k2 = 0;
        Klassifiziere(kante, k1, k2);
        const double L = kante.Betrag();
        e1 += L * k1;
        e2 += L * k2;
    };
    // The run's walk begins at s + 1, so the edge leaving s has to be counted separately.
    zaehle(s);
    const int nEnde = FuerJedeLaufecke(s, zaehle);
    const CPunkt d = Ein(nEnde) - Ein(s);
    // What remains is the laid-out length minus the real way from s to the end. A rectangle with
    // sides 10.02 out and 10 back has d = 0 and so e1 = 0.02.
    e1 -= d.Skalarprodukt(Achse1);
    e2 -= d.Skalarprodukt(Achse2);
}

void CRechtwinkelAusgleich::Ausgleichen(int s, double e1, double e2)
{
    const double a = AnzahlAchse1 != 0 ? e1 / AnzahlAchse1 : 0.0;
    const double b = AnzahlAchse2 != 0 ? e2 / AnzahlAchse2 : 0.0;
    CPunkt Q = Ein(s);
    const double dGrenze = GeoEps() * 0.1;
    FuerJedeLaufecke(s,
                     [&](int i)
                     {
                         const CPunkt kante = Ein(i) - Ein(i - 1);
                         int k1 = 0, k2 = 0;
                         Klassifiziere(kante, k1, k2);
                         const double L = kante.Betrag();
                         // Each edge on an axis takes an equal share of the error, whatever its
                         // direction. With e1 = 0.02 over two edges a is 0.01: the side of 10.02
                         // and the returning side of 10 both become 10.01.
                         const CPunkt neu =
                             k2 != 0 ? Q + ((L - k2 * b) * k2) * Achse2 : Q + ((L - k1 * a) * k1) * Achse1;
                         Aus(i).x = neu.x;
                         Aus(i).y = neu.y;
                         Aus(i).z = neu.z;
                         Q = neu;
                         if (Aus(i).Abstand(Ein(i)) > dGrenze)
                             Geaendert = 1;
                         Info(i).Status = StatusAusgeglichen;
                     });
    // Corner s is not moved, nor is the corner ending the run; the last edge simply joins the last
    // new corner to that fixed end.
    Info(s).Status = StatusAusgeglichen;
}

void CRechtwinkelAusgleich::Zurueckstellen(int s)
{
    // Only the status changes, as the output already holds copies of these corners.
    FuerJedeLaufecke(s, [&](int i) { Info(i).Status = StatusZurueckgestellt; });
    Info(s).Status = StatusZurueckgestellt;
}
