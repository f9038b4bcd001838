#include "geometry/circles/Kreis.h"

#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"

#include <cmath>

CKreis::CKreis(const CPunkt& mittelpunkt, const double& dRadius)
{
    SetzeKreis(mittelpunkt, dRadius);
}

CKreis::CKreis(const CPunkt& mittelpunkt, const double& dStart, const double& dBogen, const double& dRadius)
{
    SetzeBogen(mittelpunkt, dStart, dBogen, dRadius);
    m_bVollkreis = std::fabs(dStart) < GeoEps() && std::fabs(dBogen) < GeoEps();
}

void CKreis::SetzeKreis(const CPunkt& mittelpunkt, const double& dRadius)
{
    SetzeBogen(mittelpunkt, 0.0, 0.0, dRadius);
    m_bVollkreis = TRUE;
}

void CKreis::SetzeBogen(const CPunkt& mittelpunkt, const double& dStart, const double& dBogen,
                        const double& dRadius)
{
    m_mittelpunkt = mittelpunkt;
    m_mittelpunkt.SetFlags(mittelpunkt.GetFlags());
    m_dStartwinkel = dStart;
    m_dBogenwinkel = dBogen;
    m_dRadius = dRadius;
    m_bVollkreis = FALSE;
}

void CKreis::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (pAbbildung && pAbbildung->IsRegulaer())
        m_mittelpunkt.Abbilden(*pAbbildung);
}

void CKreis::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        m_mittelpunkt.Serialize(ar);
        ar << m_dStartwinkel << m_dBogenwinkel << m_dRadius << static_cast<LONG>(m_bVollkreis);
        return;
    }
    // Read whole before anything is taken, so that a damaged record leaves the circle as it was.
    CPunkt mittelpunkt(m_mittelpunkt);
    double dStart = 0.0, dBogen = 0.0, dRadius = 0.0;
    LONG nVollkreis = 0;
    mittelpunkt.Serialize(ar);
    ar >> dStart >> dBogen >> dRadius >> nVollkreis;
    SetzeBogen(mittelpunkt, dStart, dBogen, dRadius);
    m_mittelpunkt.SetFlags(mittelpunkt.GetFlags());
    m_bVollkreis = nVollkreis;
}
