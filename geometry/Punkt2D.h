// CPunkt2D: a point or vector of the drawing plane. It carries no flags and compares with the
// fixed value 1e-5 instead of the program-wide tolerance.
#pragma once

#include "platform/base/Types.h"

#include <cmath>

class CArchive;

class CPunkt2D
{
public:
    static constexpr double dToleranz = 1e-5;

    // With bPolar the two values are a radius and an angle in radians.
    CPunkt2D(double dx = 0.0, double dy = 0.0, BOOL bPolar = FALSE) : x(dx), y(dy)
    {
        if (bPolar)
            VonPolar();
    }

    void Set(double dx, double dy)
    {
        x = dx;
        y = dy;
    }
    void Verschiebe(double dx, double dy)
    {
        x += dx;
        y += dy;
    }

    bool operator==(const CPunkt2D& p) const
    {
        return std::fabs(x - p.x) < dToleranz && std::fabs(y - p.y) < dToleranz;
    }
    // A difference of exactly 1e-5 makes neither == nor != true.
    bool operator!=(const CPunkt2D& p) const
    {
        return std::fabs(x - p.x) > dToleranz || std::fabs(y - p.y) > dToleranz;
    }

    CPunkt2D& operator+=(const CPunkt2D& p)
    {
        x += p.x;
        y += p.y;
        return *this;
    }
    CPunkt2D& operator-=(const CPunkt2D& p)
    {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    CPunkt2D& operator*=(double f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    CPunkt2D& operator/=(double d)
    {
        x /= d;
        y /= d;
        return *this;
    }
    friend CPunkt2D operator+(const CPunkt2D& a, const CPunkt2D& b) { return CPunkt2D(a.x + b.x, a.y + b.y); }
    friend CPunkt2D operator-(const CPunkt2D& a, const CPunkt2D& b) { return CPunkt2D(a.x - b.x, a.y - b.y); }
    CPunkt2D operator-() const { return CPunkt2D(-x, -y); }
    friend CPunkt2D operator*(const CPunkt2D& p, double f) { return CPunkt2D(p.x * f, p.y * f); }
    friend CPunkt2D operator*(double f, const CPunkt2D& p) { return CPunkt2D(p.x * f, p.y * f); }

    double Skalarprodukt(const CPunkt2D& p) const { return x * p.x + y * p.y; }
    // The vector turned a quarter turn anticlockwise and scaled to length 1; a vector of length 0
    // has no normal and gives (0, 0).
    CPunkt2D GetNormale() const
    {
        const double dBetrag = Betrag();
        return dBetrag > 0.0 ? CPunkt2D(-y / dBetrag, x / dBetrag) : CPunkt2D();
    }
    double Betrag() const { return std::sqrt(x * x + y * y); }
    double AbstandQuadrat(const CPunkt2D& p) const { return (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y); }
    double Abstand(const CPunkt2D& p) const { return std::sqrt(AbstandQuadrat(p)); }
    // Scales to length 1; a vector not longer than eps stays as it is and the answer is false.
    BOOL Normiere();

    // With the program-wide tolerance, as for 3D vectors.
    BOOL IsParallel(const CPunkt2D& p) const;
    // Direction of the vector in [0, 2π); 0 for a vector within 1e-5 of zero.
    double GetWinkel() const;
    // Direction of the vector from p to this point.
    double GetRichtungZu(const CPunkt2D& p) const { return (*this - p).GetWinkel(); }
    // Counter-clockwise angle from this direction to that of p, in [0, 2π).
    double GetDrehwinkelZu(const CPunkt2D& p) const;
    void VonPolar();
    void InPolar();
    // Turns the point counter-clockwise about the centre by the angle in radians.
    void Drehe(const CPunkt2D& zentrum, double dWinkel);

    // Signed distance from the line A→B, positive on its left.
    double AbstandZurGeraden(const CPunkt2D& a, const CPunkt2D& b) const;
    // Distance from the segment A–B with its foot point; true when the foot lies on the segment.
    BOOL AbstandZurStrecke(const CPunkt2D& a, const CPunkt2D& b, CPunkt2D& fuss, double& abstand) const;

    // x, then y (16 bytes).
    void Serialize(CArchive& ar);

    double x;
    double y;
};
