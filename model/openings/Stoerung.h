// CStoerung: an obstruction (an opening of a dormer, chimney, window or door) as far as the overlap
// tests of members use it: the points of its hole contour; for the studs beside a wall opening its
// reference point and width; the height of its top. The openings subsystem fills the class in.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "values/Double.h"

#include <vector>

class CTraegerFlaeche;

class CStoerung : public CRefObject
{
public:
    // Appends the hole contour's points, built without a carrier plane, as new shared points.
    void GetKonturPunkte(CRefObjectArray<CObjPunkt>& punkte, const CRefObject* pTraeger) const;
    void SetKontur(const CRefObjectArray<CObjPunkt>& kontur);
    // The hole outline in the opening's carrier plane, as copies of the contour's points.
    void BildeLochKontur(std::vector<CPunkt>& punkte) const;

    // The opening's reference point (its left side at the sill) and its width along the wall.
    const CPunkt& GetBezugspunkt() const { return m_Bezugspunkt; }
    double GetOeffnungsBreite() const { return m_dBreite; }
    void SetOeffnung(const CPunkt& bezugspunkt, double dBreite)
    {
        m_Bezugspunkt = bezugspunkt;
        m_dBreite = dBreite;
    }

    // The opening's measures: the reference point (the lower corner at its first side), the width
    // along the wall and the height.
    void GetMasse(CPunkt& bezugspunkt, double& dBreite, double& dHoehe) const;
    void SetOeffnungsHoehe(double dHoehe) { m_dOeffnungsHoehe = dHoehe; }
    // The point placed on the carrier plane: dropped vertically onto it, or square onto a plane
    // that stands vertical; unchanged when the plane has no plane equation.
    static void AufTraegerFlaeche(CPunkt& punkt, const CTraegerFlaeche& flaeche);

    // The height of the opening's top; a trimmer in a tie layer reaches the top of the layer's
    // ties, which the building computation sets.
    Double m_Hoehe;

private:
    CRefObjectArray<CObjPunkt> m_kontur;
    CPunkt m_Bezugspunkt;
    double m_dBreite = 0.0;
    double m_dOeffnungsHoehe = 0.0;
};
DECLARE_RUNTIME_CLASS_OF_AS(CStoerung, RUNTIME_CLASS(CRefObject))
