// CRect2D: an axis-parallel rectangle of the drawing plane given by its minimum and maximum corner.
#pragma once

#include "geometry/Punkt2D.h"

class CRect2D
{
public:
    CRect2D() = default;
    // Sorted corners.
    CRect2D(const CPunkt2D& a, const CPunkt2D& b) { Set(a, b); }
    // (0, 0) to (width, height), not sorted.
    CRect2D(double dBreite, double dHoehe) : m_min(0.0, 0.0), m_max(dBreite, dHoehe) {}
    // Stored as passed, not sorted.
    CRect2D(double x1, double y1, double x2, double y2) : m_min(x1, y1), m_max(x2, y2) {}

    void Set(double x1, double y1, double x2, double y2);
    void Set(const CPunkt2D& a, const CPunkt2D& b) { Set(a.x, a.y, b.x, b.y); }
    // True when any coordinate differs by more than 1e-5.
    bool operator!=(const CRect2D& r) const { return m_min != r.m_min || m_max != r.m_max; }

    // The framework's integer rectangle: min x, min y, max x, max y truncated toward zero.
    struct IntRect
    {
        int left, top, right, bottom;
    };
    IntRect GetRect() const;

    double GetBreite() const { return m_max.x - m_min.x; }
    double GetHoehe() const { return m_max.y - m_min.y; }
    double GetMaxAusdehnung() const { return GetBreite() > GetHoehe() ? GetBreite() : GetHoehe(); }
    BOOL IsLeer() const;
    void SetLeer() { m_min = m_max = CPunkt2D(); }

    CPunkt2D GetLinksUnten() const;
    CPunkt2D GetLinksOben() const;
    CPunkt2D GetRechtsUnten() const;
    CPunkt2D GetRechtsOben() const;
    const CPunkt2D& GetMin() const { return m_min; }
    const CPunkt2D& GetMax() const { return m_max; }

    void Verschiebe(double dx, double dy);
    void Erweitere(const CPunkt2D& p);
    // Grows by dx and dy about the centre; false when empty afterwards.
    BOOL Vergroessere(double dx, double dy);
    BOOL Enthaelt(const CPunkt2D& p, BOOL bInklusive) const;
    // Whether the segment from a to b meets the rectangle, its sides included; false when empty.
    BOOL SchneidetStrecke(const CPunkt2D& a, const CPunkt2D& b) const;
    // This becomes the overlap of r1 and r2; all zeros and false when they do not overlap.
    BOOL Schneide(const CRect2D& r1, const CRect2D& r2);
    // This becomes the union when both extents are below 250; false when empty afterwards.
    BOOL Vereinige(const CRect2D& r1, const CRect2D& r2);

    // The minimum corner, then the maximum corner (32 bytes).
    void Serialize(CArchive& ar);

private:
    double MinX() const;
    double MaxX() const;
    double MinY() const;
    double MaxY() const;

    CPunkt2D m_min;
    CPunkt2D m_max;
};

// Widens s about its centre to the aspect ratio of r; false when r has no width or height.
BOOL PasseSeitenverhaeltnisAn(const CRect2D& r, CRect2D& s);
