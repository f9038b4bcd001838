// CTKante<T>: a light edge that holds its two points by value, for 3D points (CPunkt) and for points
// of the drawing plane (CPunkt2D). Bounded it is the segment from a to b, unbounded the line through
// them.
#pragma once

#include "platform/base/Types.h"

class CArchive;

template <class T> class CTKante
{
public:
    enum Art : int
    {
        Unbegrenzt = 0,
        Begrenzt = 1
    };

    CTKante() = default;
    CTKante(const T& anfang, const T& ende, int nArt = Begrenzt) : a(anfang), b(ende), m_nArt(nArt) {}
    CTKante(const CTKante&) = default;
    CTKante& operator=(const CTKante&) = default;
    virtual ~CTKante() = default;

    int GetArt() const { return m_nArt; }
    void SetArt(int nArt) { m_nArt = nArt; }
    BOOL IsBegrenzt() const { return m_nArt == Begrenzt; }
    T GetRichtung() const { return b - a; }

    // In space the angle between the two directions, in [0, π]; in the plane the counter-clockwise
    // angle from this direction to k's, in [0, 2π).
    virtual double GetWinkel(const CTKante& k) const;
    // Distance of p from the line through a and b; the extent is ignored.
    virtual double Abstand(const T& p) const;
    // Exchanges a and b.
    virtual void Umdrehen();
    // Whether the two points differ: in space by at least eps, in the plane by more than 1e-5 in a
    // coordinate.
    virtual BOOL IsValid() const;
    // a, then b, each in its point's archive form, then the kind as a 32-bit value.
    virtual void Serialize(CArchive& ar);

    T a;
    T b;

private:
    int m_nArt = Begrenzt;
};
