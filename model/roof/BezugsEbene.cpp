/*
 * Builds a plane from an anchor point and a normal and maps both together, so that the image of an
 * anchored plane is anchored again.
 */
#include "model/roof/BezugsEbene.h"

#include "geometry/Abbildung.h"

#include <memory>

IMPLEMENT_DYNAMIC(CBezugsEbene, CObject)

CBezugsEbene::CBezugsEbene(const CPunkt& bezugspunkt, const CPunkt& normale) : m_Bezugspunkt(bezugspunkt)
{
    Set(normale, normale.Skalarprodukt(bezugspunkt));
}

CMathSet* CBezugsEbene::CreateAbbild(const CAbbildung& abbildung) const
{
    std::unique_ptr<CMathSet> pBild(CEbene::CreateAbbild(abbildung));
    const auto* pEbene = dynamic_cast<const CEbene*>(pBild.get());
    // An image that is no valid plane is handed on as it is.
    if (!pEbene || !pEbene->IsValid())
        return pBild.release();
    CPunkt punkt = m_Bezugspunkt;
    punkt.SetPosition(TRUE);
    abbildung.Abbilden(punkt);
    return new CBezugsEbene(punkt, pEbene->GetNormale());
}
