// CKreis2D: a circle or arc in drawing coordinates, the working form of CKreis: its centre projected
// through a work area, radius and angles as stored. It answers the questions of the CAD tools and
// the point pick tools: points on the circle and the arc, nearest point, arc lengths, the crossings
// with another circle and with a line, the arc through three points, and the tangent constructions.
#pragma once

#include "geometry/Kante2D.h"
#include "geometry/Punkt2D.h"

class CKreis;
class CZeichenBereich;

class CKreis2D
{
public:
    // The full circle of radius 0 at the origin.
    CKreis2D() = default;
    // The arc from dStart over dBogen (radians, counter-clockwise); both angles below eps make a
    // full circle.
    CKreis2D(const CPunkt2D& mittelpunkt, double dStart, double dBogen, double dRadius);
    CKreis2D(const CZeichenBereich& bereich, const CKreis& kreis) { SetzeAusKreis(bereich, kreis); }

    // The circle's centre projected through the work area; radius and angles as they are.
    void SetzeAusKreis(const CZeichenBereich& bereich, const CKreis& kreis);

    const CPunkt2D& GetMittelpunkt() const { return m_mittelpunkt; }
    double GetStartwinkel() const { return m_dStartwinkel; }
    double GetBogenwinkel() const { return m_dBogenwinkel; }
    double GetRadius() const { return m_dRadius; }
    BOOL IsVollkreis() const { return m_bVollkreis; }

    CPunkt2D GetAnfangspunkt() const;
    CPunkt2D GetEndpunkt() const;
    // On the circle within eps.
    bool IsAufKreis(const CPunkt2D& p) const;
    // On the circle and within the arc's angles: none spared at the start, eps at the end.
    bool IsAufBogen(const CPunkt2D& p) const;
    // The point of the circle nearest to p, and its distance from p.
    CPunkt2D NaechsterPunkt(const CPunkt2D& p, double& dAbstand) const;

    // Arc lengths between two points of the circle: the counter-clockwise one from p to q and the
    // shorter one; DBL_MAX when a point is off the circle or the radius is not positive.
    double GetBogenlaenge(const CPunkt2D& p, const CPunkt2D& q) const;
    double GetKuerzesteBogenlaenge(const CPunkt2D& p, const CPunkt2D& q) const;
    // The counter-clockwise arc length from p to q and the rest of the circumference, unchecked.
    void GetBogenlaengen(const CPunkt2D& p, const CPunkt2D& q, double& dGegenUhrzeiger, double& dRest) const;
    // For a point off the arc the arc lengths from the arc's start to its direction and from there
    // to the arc's end, counter-clockwise, and true; for a point on the arc both 0 and false.
    bool GetAbstaendeZumBogen(const CPunkt2D& p, double& dVomAnfang, double& dZumEnde) const;

    // The crossings of the whole circles: 0, 1 (touching) or 2; the points stay as they were when
    // there is none. Concentric circles have none.
    int SchneideKreis(const CKreis2D& k, CPunkt2D& s1, CPunkt2D& s2) const;
    // The crossings with the line through the edge, counted on the line; with bNurAufKante a point
    // is only written when it lies on the edge's segment.
    int SchneideKante(const CKante2D& kante, CPunkt2D& s1, CPunkt2D& s2, BOOL bNurAufKante) const;
    // Becomes the arc from anfang to ende that passes through zwischen; for three points on a line
    // the centre stays where it was.
    void SetzeBogenDurch(const CPunkt2D& anfang, const CPunkt2D& ende, const CPunkt2D& zwischen);

    // Where the tangent from p touches the circle, of the two touching points the one nearer to q;
    // on an arc a touching point on the arc, else the arc's end nearer to q. False for p inside or
    // on the circle, nothing written.
    bool GetTangentenpunkt(const CPunkt2D& p, const CPunkt2D& q, CPunkt2D& ergebnis) const;
    // The side of the axis (a line through the centre) on which the circle's point nearest to p
    // lies: +1 left of the directed axis, -1 right of it.
    int GetSeite(const CKante2D& achse, const CPunkt2D& p) const;
    // The common tangent of this circle and k on the sides that p1 (picked near this circle) and p2
    // (near k) choose: t1 its point on k, t2 its point on this circle; for touching circles the ends
    // of a short tangent segment through the touching point. False, nothing written, when there is
    // no such tangent (a crossing tangent of overlapping circles, an outer tangent of a circle
    // inside the other, concentric circles).
    bool GetTangente(const CPunkt2D& p1, const CKreis2D& k, const CPunkt2D& p2, CPunkt2D& t1,
                     CPunkt2D& t2) const;

private:
    // The point of the circle in the direction dWinkel.
    CPunkt2D Polar(double dWinkel) const;
    // The direction of p seen from the centre, in [0, 2π).
    double Richtung(const CPunkt2D& p) const { return (p - m_mittelpunkt).GetWinkel(); }
    // The counter-clockwise angle from the direction of p to that of q, in [0, 2π).
    double Drehwinkel(const CPunkt2D& p, const CPunkt2D& q) const;

    CPunkt2D m_mittelpunkt;
    double m_dStartwinkel = 0.0;
    double m_dBogenwinkel = 0.0;
    double m_dRadius = 0.0;
    BOOL m_bVollkreis = TRUE;
};
