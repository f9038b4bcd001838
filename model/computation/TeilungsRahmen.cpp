/*
 * Builds the axes and the reference point that place a member at a division position, combining
 * the carrier plane's rotation with the pattern's.
 */
#include "model/computation/TeilungsRahmen.h"

#include "geometry/Matrix.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzMuster.h"

void BerechneTeilungsRahmen(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CTraegerFlaeche& flaeche,
                            const CTeilung& teilung, double dPosition, const CHolzMuster& muster)
{
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    muster.GetWinkel(a1, a2, a3);
    // The pattern's rotation stands on the right, so its angles act within the plane's frame;
    // swapped factors would give other axes.
    const CMatrix m =
        CMatrix(flaeche.GetRichtung(), 0.0, flaeche.GetNeigung(), FALSE) * CMatrix(a1, a2, a3, FALSE);
    x = m.GetSpalte(1);
    y = m.GetSpalte(2);
    z = m.GetSpalte(3);
    for (CPunkt* pAchse : {&x, &y, &z})
        pAchse->SetPosition(FALSE);
    bezug = teilung.GetUrsprung() + dPosition * teilung.GetRichtung();
    bezug.SetPosition(TRUE);
}
