#include "model/roof/3DProfil.h"

#include "geometry/NumberFunctions.h"

C3DProfil::C3DProfil(CKennungsObject* pKennung, const CPunkt* pBasis, const CPunkt* pRichtung)
    : m_pKurve(new CProfilKurve(pKennung))
{
    const CPunkt ursprung(0.0, 0.0, 0.0);
    const CPunkt x(1.0, 0.0, 0.0);
    SetLage(pBasis ? pBasis : &ursprung, pRichtung ? pRichtung : &x);
}

C3DProfil& C3DProfil::operator=(const C3DProfil& anderes)
{
    if (this == &anderes)
        return *this;
    if (static_cast<CProfilKurve*>(m_pKurve) != static_cast<CProfilKurve*>(anderes.m_pKurve))
    {
        m_nEigeneKopie = anderes.m_nEigeneKopie;
        m_pKurve = m_nEigeneKopie ? new CProfilKurve(*anderes.m_pKurve)
                                  : static_cast<CProfilKurve*>(anderes.m_pKurve);
    }
    m_pBasis = anderes.m_pBasis;
    m_pRichtung = anderes.m_pRichtung;
    return *this;
}

void C3DProfil::SetLage(const CPunkt* pBasis, const CPunkt* pRichtung)
{
    if (pBasis)
    {
        m_pBasis = new CObjPunkt(*pBasis);
        m_pBasis->SetPosition(TRUE);
    }
    if (pRichtung)
    {
        m_pRichtung = new CObjPunkt(*pRichtung);
        m_pRichtung->SetPosition(FALSE);
    }
}

CAffineAbbildung C3DProfil::GetAbbildung() const
{
    const CPunkt& richtung = *m_pRichtung;
    const CPunkt basis(*m_pBasis);
    return CAffineAbbildung(richtung.GetWinkelXY() + kPi / 2.0, 0.0, kPi / 2.0 - richtung.GetNeigungswinkel(),
                            &basis, FALSE);
}
