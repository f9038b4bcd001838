// CStrecke2D: a segment of the plane between two CPunkt2D, the working edge of the planar booleans.
// Its crossing test measures the tolerance as a distance along both segments, whatever their
// lengths; the drawing edge CKante2D tests parameters and the cross product against eps instead.
#pragma once

#include "geometry/Punkt2D.h"

#include <algorithm>
#include <utility>

class CStrecke2D
{
public:
    CStrecke2D() = default;
    CStrecke2D(const CPunkt2D& a, const CPunkt2D& b) : m_a(a), m_b(b) {}

    const CPunkt2D& GetAnfang() const { return m_a; }
    const CPunkt2D& GetEnde() const { return m_b; }
    void SetAnfang(const CPunkt2D& p) { m_a = p; }
    void SetEnde(const CPunkt2D& p) { m_b = p; }
    CPunkt2D GetRichtung() const { return m_b - m_a; }
    double MinX() const { return std::min(m_a.x, m_b.x); }
    double MaxX() const { return std::max(m_a.x, m_b.x); }
    // The y of the carrier line at x, and its x at y.
    double YBei(double x) const { return m_a.y + (x - m_a.x) * (m_b.y - m_a.y) / (m_b.x - m_a.x); }
    double XBei(double y) const { return m_a.x + (y - m_a.y) * (m_b.x - m_a.x) / (m_b.y - m_a.y); }

    // Swaps the end points.
    void Umdrehen() { std::swap(m_a, m_b); }

    // The crossing point of the two segments, end points included; parallel segments give none.
    bool Schneide(const CStrecke2D& k, CPunkt2D& out) const;
    // Distance of p from the carrier line and the parameter of its foot (0 at the start, 1 at the end).
    bool LotAbstand(const CPunkt2D& p, double& dAbstand, double& dParameter) const;

private:
    CPunkt2D m_a;
    CPunkt2D m_b;
};
