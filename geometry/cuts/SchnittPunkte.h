// The small records of the multi-plane cut: a point on the cut surface with the plane it lies on
// (CPunktMESchnitt), one crossing of the cut profile with a face edge (CSchnittPunktInfo), and the
// 2D tests of the cut, which read two coordinates of a 3D point chosen by a projection selector that
// each cut keeps for the face it is cutting.
#pragma once

#include "geometry/Punkt.h"

class CPunktMESchnitt : public CPunkt
{
public:
    // The origin, plane index -1.
    CPunktMESchnitt() = default;
    // Copies only the coordinates; flags and grid word start afresh, plane index -1.
    explicit CPunktMESchnitt(const CPunkt& p) : CPunkt(p.x, p.y, p.z) {}
    // The whole point with the plane it lies on.
    CPunktMESchnitt(const CPunkt& p, int nEbene) : CPunkt(p), m_nEbene(nEbene) {}
    CPunktMESchnitt(const CPunktMESchnitt&) = default;
    CPunktMESchnitt& operator=(const CPunktMESchnitt&) = default;

    int GetEbene() const { return m_nEbene; }
    void SetEbene(int nEbene) { m_nEbene = nEbene; }

private:
    // The plane of the chain the point lies on; -1 for none.
    int m_nEbene = -1;
};

// One crossing of a profile segment with an edge of the face being cut.
struct CSchnittPunktInfo
{
    enum Zustand
    {
        Frei = 0,
        Erreicht = 1,
        Geschlossen = 2,
        Schleifenstart = 3
    };

    int nSegment = 0;
    // 1-based curve of the face (1 the outer boundary) and 1-based edge within it.
    int nKurve = 0;
    int nKante = 0;
    // Position on the profile segment and on the edge (in its curve's direction), 0 to 1.
    double dProfilParameter = 0.0;
    double dKantenParameter = 0.0;
    int nZustand = Frei;
    // Only where the face contains the axis direction: the pairing order along the axis.
    int nVorzeichen = 0;
    double dAchsenKoordinate = 0.0;
};

// The coordinate that the 2D tests drop: 1 x, 2 y, 3 z (the plain x-y plane).
class CProjektionsachse
{
public:
    CProjektionsachse() = default;
    // An axis outside 1 to 3 drops z.
    explicit CProjektionsachse(int nAchse) : m_nAchse(nAchse >= 1 && nAchse <= 3 ? nAchse : 3) {}
    // The coordinate in which v is largest (z, then y, then x on ties).
    static CProjektionsachse Entlang(const CPunkt& v);

    int GetAchse() const { return m_nAchse; }
    // The two remaining coordinates of p in their order: (y, z), (z, x) or (x, y).
    double U(const CPunkt& p) const;
    double V(const CPunkt& p) const;
    // The 2D cross product of a and b.
    double Kreuz(const CPunkt& a, const CPunkt& b) const { return U(a) * V(b) - V(a) * U(b); }
    // (U, V, 0): the point as the x-y tests below read it.
    CPunkt Zu2D(const CPunkt& p) const { return CPunkt(U(p), V(p), 0.0); }

private:
    int m_nAchse = 3;
};

// Orientation of p2 against the directed line p0 -> p1 in x and y: +1 left, -1 right; collinear
// points give -1 behind p0, 0 within the reach of p1 and +1 beyond it. No tolerance.
int Orientierung2D(const CPunkt& p0, const CPunkt& p1, const CPunkt& p2);
// Whether the segments a-b and c-d in x and y meet, touching included.
bool StreckenSchneidenSich2D(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d);
