// The boarding edge's questions to the members and to the rafter divisions, which lie above the
// roof layers.
#include "model/rooflayers/Schalungskante.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/TraufschalungOperation.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"

#include <cmath>

// The member is reduced to its middle plane, through the centre of its bounding box and square to
// its own Y direction; the edge crosses when its two ends lie on opposite sides.
BOOL CSchalungskante::KreuztHolz(const CHolz* pHolz) const
{
    if (pHolz == nullptr || pHolz->GetKoerper() == nullptr || IsEmpty())
        return FALSE;
    CPunkt minimum, maximum, y;
    pHolz->HuellKoerper(minimum, maximum);
    pHolz->GetRichtungY(y);
    if (!y.Normiere())
        return FALSE;
    const CEbene mitte(0.5 * (minimum + maximum), y);
    // Distances of 0.3 and -0.2 give -0.06, a crossing; an end exactly on the plane gives 0 and is
    // none.
    return mitte.Abstand(*GetAnfangsPunkt()) * mitte.Abstand(*GetEndPunkt()) < 0.0;
}

double CSchalungskante::GetKantenVersatz() const
{
    CObjKante* pQuelle = m_Quellen.IsEmpty() ? nullptr : static_cast<CObjKante*>(*m_Quellen.GetHead());
    const auto* pTraeger = KindCast<CTraegerKante>(pQuelle);
    if (pTraeger == nullptr || (!pTraeger->IsArt1() && !pTraeger->IsArt2()))
        return 0.0;
    const CFlaeche* pQ = pTraeger->GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pR = pTraeger->GetFlaecheRueckwaerts(TRUE);
    const CEbene* pEbeneR = pR ? pR->GetEbene() : nullptr;
    CPunkt richtung = GetRichtung();
    if (pQ == nullptr || pQ->GetEbene() == nullptr || pEbeneR == nullptr || !pEbeneR->IsValid() ||
        !richtung.Normiere())
        return 0.0;
    // Square to both the edge and the forward plane's normal, so the offset is measured within
    // that plane.
    const CPunkt c = richtung.Kreuzprodukt(*pQ->GetNormale());
    const CPunkt& n = pEbeneR->GetNormale();
    const double dNenner = c.Skalarprodukt(n);
    // When c runs parallel to the rear plane there is no intersection, and the division below
    // would fail.
    if (std::fabs(dNenner) < GeoEps())
        return 0.0;
    const auto* pTraegerR = KindCast<const CTraegerFlaeche>(pR);
    const double t = pTraegerR ? TraufschalungsDicke(*pTraegerR) : 0.0;
    // With 2.0 for the start point, t = 0.02, D = 1.9 and a divisor of 0.6, the offset is 0.12 /
    // 0.6 = 0.2.
    return (GetAnfangsPunkt()->Skalarprodukt(n) + t - pEbeneR->GetD()) / dNenner;
}
