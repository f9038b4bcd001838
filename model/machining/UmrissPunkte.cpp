#include "model/machining/UmrissPunkte.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"

#include <algorithm>
#include <cfloat>

BOOL UmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CBearbeitetesHolz& holz, const CMultiPlane* pKoerper,
                  const CEbene& ebene)
{
    if (!pKoerper)
        pKoerper = holz.GetKoerper();
    CRefObjectArray<CObjPunkt> ecken(1);
    if (!pKoerper || pKoerper->GetPunkte(ecken) == 0 || !ebene.IsValid())
        return FALSE;
    CPunkt x;
    holz.GetRichtungX(x);
    const CPunkt q0 = *ecken.GetAt(1);
    const CEbene quer(q0, ebene.GetNormale(), x);
    if (!quer.IsValid())
        return FALSE;
    const CEbene laengs(q0, x);
    double dMinX = DBL_MAX, dMaxX = -DBL_MAX, dMinC = DBL_MAX, dMaxC = -DBL_MAX;
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
    {
        const CPunkt& ecke = *ecken.GetAt(i);
        dMinX = std::min(dMinX, laengs.Abstand(ecke));
        dMaxX = std::max(dMaxX, laengs.Abstand(ecke));
        dMinC = std::min(dMinC, quer.Abstand(ecke));
        dMaxC = std::max(dMaxC, quer.Abstand(ecke));
    }
    const CPunkt& c = quer.GetNormale();
    const CPunkt& xn = laengs.GetNormale();
    erster = q0 + dMinX * xn + dMinC * c;
    zweiter = q0 + dMaxX * xn + dMaxC * c;
    return TRUE;
}

void OrdneUmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CEbene& ebene, const CPunkt& punkt,
                       const CPunkt& richtung)
{
    erster -= ebene.Abstand(erster) * ebene.GetNormale();
    zweiter -= ebene.Abstand(zweiter) * ebene.GetNormale();
    const CEbene ordnung(punkt, richtung, ebene.GetNormale());
    if (ordnung.Abstand(erster) > ordnung.Abstand(zweiter))
        std::swap(erster, zweiter);
}
