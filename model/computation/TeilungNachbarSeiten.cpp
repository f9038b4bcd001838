/*
 * Finds the free span around an axis position g: the nearest member face on either side, or the
 * extent of the given planes on a side that has no member.
 */
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"

#include <algorithm>
#include <limits>

void CTeilung::GetNachbarSeiten(double& dUnten, double& dOben, double g, const CTraegerArray& flaechen) const
{
    const double dGross = std::numeric_limits<double>::max();
    // Starts inverted so that the first point sets both ends; without any point it stays inverted.
    double dBereichMin = dGross, dBereichMax = -dGross;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (const CObjPunkt* pPunkt = pKante->GetAnfangsPunkt())
                {
                    const double v = GetAchsposition(*pPunkt);
                    dBereichMin = std::min(dBereichMin, v);
                    dBereichMax = std::max(dBereichMax, v);
                }
    const double e = GeoEps();
    bool bUnten = false, bOben = false;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        const CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        if (!pPosition || !pPosition->HatKontur())
            continue;
        const double dHalb = pPosition->GetHalbeBreite();
        const double dOberseite = pPosition->GetPosition() + dHalb;
        const double dUnterseite = pPosition->GetPosition() - dHalb;
        // With g = 100, members at 50 and 150 of half width 5 give 55 and 145; one centred on 100
        // passes neither test. The tolerance still admits a face lying at g, and the flag keeps
        // the caller's initial value from being compared.
        if (dOberseite < g + e && (!bUnten || dOberseite > dUnten))
            dUnten = dOberseite, bUnten = true;
        if (dUnterseite > g - e && (!bOben || dUnterseite < dOben))
            dOben = dUnterseite, bOben = true;
    }
    if (!bUnten)
        dUnten = dBereichMin;
    if (!bOben)
        dOben = dBereichMax;
}
