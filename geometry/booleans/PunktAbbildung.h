// CPunktAbbildung: the matrix and the translation of one of the block's affine maps, read once and
// applied to many points in place, exactly as CAffineAbbildung::Abbilden applies them: the map's own
// call goes through two virtual functions and copies each point twice, which the corners of an
// operation pay by the thousand.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt2D.h"

class CPunktAbbildung
{
public:
    // A plain affine map: a projection of another kind maps by a rule of its own.
    explicit CPunktAbbildung(const CAffineAbbildung& abbildung)
        : m_matrix(abbildung.GetMatrix()), m_bVerschiebung(abbildung.HatVerschiebung() != FALSE),
          m_verschiebung(abbildung.GetVerschiebung())
    {
    }

    void Abbilden(CPunkt& p) const
    {
        const double x = m_matrix.ZeileMal(1, p), y = m_matrix.ZeileMal(2, p), z = m_matrix.ZeileMal(3, p);
        p.x = x;
        p.y = y;
        p.z = z;
        p.SetGitterWort(0);
        if (m_bVerschiebung && p.IsPosition())
            p += m_verschiebung;
    }

    // x and y of the image of p, as Abbilden gives them.
    CPunkt2D BildXY(const CPunkt& p) const
    {
        CPunkt2D q(m_matrix.ZeileMal(1, p), m_matrix.ZeileMal(2, p));
        if (m_bVerschiebung && p.IsPosition())
        {
            q.x += m_verschiebung.x;
            q.y += m_verschiebung.y;
        }
        return q;
    }

private:
    CMatrix m_matrix;
    bool m_bVerschiebung;
    CPunkt m_verschiebung;
};
