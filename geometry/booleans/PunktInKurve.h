// Even-odd tests whether a point lies inside a closed loop of a plane, in the two coordinates that
// remain when the axis along which the plane's normal is largest is dropped.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"

class CObjKante;

// 1 when the point lies inside the loop of model edges (array order, each in its own direction),
// 0 outside or on the loop.
int IsPunktInKurve(const CPunkt& p, const CRefObjectArray<CObjKante>& kanten, const CPunkt& normale);

// Counts the crossings of a ray from the point with edges handed in one by one.
class CStrahlZaehler
{
public:
    // bBetrag: the dropped axis is chosen by the absolute size of the normal's components, else by
    // their signed values.
    CStrahlZaehler(const CPunkt& p, const CPunkt& normale, bool bBetrag);

    // The edge from a to b; false when the point lies on it, which decides the test at once.
    bool Kante(const CPunkt& a, const CPunkt& b);
    // The edge from the previous end point to b: the loop runs on.
    bool Weiter(const CPunkt& b) { return Kante(m_vorher, b); }
    bool IsInnen() const { return (m_nKreuzungen & 1) != 0; }
    // The coordinate across the ray, along which a vertex level with the point is moved: of a point,
    // and of the ray's own point.
    double Quer(const CPunkt& q) const { return q.*m_pA; }
    double Quer() const { return m_p.a; }
    // False when no edge with its end points in the box between the corners can be crossed by the
    // ray or hold the point: the point is outside whatever loop they form.
    bool KannTreffen(const CPunkt& minEcke, const CPunkt& maxEcke) const;

private:
    struct Ab
    {
        double a;
        double b;
    };
    Ab Koordinaten(const CPunkt& q) const { return {q.*m_pA, q.*m_pB}; }
    void Schiebe(Ab& q) const;

    // The two coordinates that remain.
    double CPunkt::*m_pA = &CPunkt::y;
    double CPunkt::*m_pB = &CPunkt::x;
    Ab m_p{};
    CPunkt m_vorher;
    int m_nKreuzungen = 0;
};
