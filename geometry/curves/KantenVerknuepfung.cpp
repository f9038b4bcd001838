// The curve links of a model edge with their loose bits. A loose link keeps the edge in the curve's
// loose-edge list, so that the curve can clear the link when it is emptied or handed over.
#include "geometry/ObjKante.h"
#include "geometry/curves/Kurve.h"

namespace
{
CKurve* AlsKurve(CRefObject* pObjekt)
{
    return KindCast<CKurve>(pObjekt);
}
} // namespace

int CObjKante::SetKurveVorwaerts(CKurve* pKurve, BOOL bLose)
{
    CGefuegeBeobachter::MeldeKante(this);
    if (CKurve* pAlt = AlsKurve(m_kurveVorwaerts); pAlt && IsVorwaertsLose())
        pAlt->RemoveLoseKante(this);
    m_kurveVorwaerts = pKurve;
    const BOOL bLoseBit = pKurve != nullptr && bLose;
    SetArtWort(bLoseBit ? (GetArtWort() | LoseVorwaerts) : (GetArtWort() & ~LoseVorwaerts));
    if (bLoseBit)
        return pKurve->AddLoseKante(this);
    if (pKurve == nullptr && IsRueckwaertsLose())
        if (CKurve* pRueck = AlsKurve(m_kurveRueckwaerts))
        {
            m_kurveRueckwaerts = nullptr;
            SetArtWort(GetArtWort() & ~LoseRueckwaerts);
            return pRueck->RemoveLoseKante(this);
        }
    return bLose;
}

int CObjKante::SetKurveRueckwaerts(CKurve* pKurve, BOOL bLose)
{
    CGefuegeBeobachter::MeldeKante(this);
    if (CKurve* pAlt = AlsKurve(m_kurveRueckwaerts); pAlt && IsRueckwaertsLose())
        pAlt->RemoveLoseKante(this);
    m_kurveRueckwaerts = pKurve;
    const BOOL bLoseBit = pKurve != nullptr && bLose;
    SetArtWort(bLoseBit ? (GetArtWort() | LoseRueckwaerts) : (GetArtWort() & ~LoseRueckwaerts));
    if (bLoseBit)
        return pKurve->AddLoseKante(this);
    if (pKurve == nullptr && IsVorwaertsLose())
        if (CKurve* pVor = AlsKurve(m_kurveVorwaerts))
        {
            m_kurveVorwaerts = nullptr;
            SetArtWort(GetArtWort() & ~LoseVorwaerts);
            return pVor->RemoveLoseKante(this);
        }
    return bLose;
}

BOOL CObjKante::ErsetzeDurchTeile(CKurve* pKurve, CRefPointer<CObjKante>& teil1,
                                  CRefPointer<CObjKante>& teil2)
{
    for (CRefPointer<CObjKante>* pTeil : {&teil1, &teil2})
        if ((*pTeil)->GetKurveRueckwaerts() == static_cast<CRefObject*>(pKurve))
            (*pTeil)->Umdrehen();
    // The split curve may already have let go of this edge; the neighbour is the other link.
    CKurve* pNachbar = AlsKurve(GetKurveVorwaerts());
    if (pNachbar == nullptr || pNachbar == pKurve)
        pNachbar = AlsKurve(GetKurveRueckwaerts());
    if (pNachbar == nullptr || pNachbar == pKurve)
        return TRUE;
    return pNachbar->ErsetzeKante(this, teil2, teil1);
}
