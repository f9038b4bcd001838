#include "model/rooflayers/LagenTeilung.h"

#include "core/VersionWord.h"
#include "model/rooflayers/PfannenLage.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_SERIAL(CTeilungsAbschnitt, CRefObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLagenTeilung, CTeilungsAbschnitt, VERSIONABLE_SCHEMA | 2)

namespace
{
CPunkt2D PlanRichtung(const CPunkt& richtung, const CPunkt2D& ersatz)
{
    const double dLaenge = std::hypot(richtung.x, richtung.y);
    return dLaenge > GeoEps() ? CPunkt2D(richtung.x / dLaenge, richtung.y / dLaenge) : ersatz;
}
} // namespace

void CTeilungsAbschnitt::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nErste) << static_cast<LONG>(m_nLetzte) << m_dStart << m_dAbstand
           << m_pNaechster;
        return;
    }
    LONG nErste = 0, nLetzte = 0;
    ar >> nErste >> nLetzte >> m_dStart >> m_dAbstand >> m_pNaechster;
    if (m_pNaechster == this)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_nErste = nErste;
    m_nLetzte = nLetzte;
}

CLagenTeilung::CLagenTeilung(CPfannenLage* pLage)
{
    Aufbauen(pLage, TRUE);
}

CLagenTeilung::~CLagenTeilung()
{
    m_Flaechen.RemoveAll();
    m_pNaechster = nullptr;
}

void CLagenTeilung::Aufbauen(CPfannenLage* pLage, BOOL bNeuTeilen)
{
    if (!pLage)
        return;
    m_Laengs = PlanRichtung(pLage->GetZeilenRichtung(), CPunkt2D(1.0, 0.0));
    m_Quer = PlanRichtung(pLage->GetQuerRichtung(), CPunkt2D(-m_Laengs.y, m_Laengs.x));
    m_dDet = m_Laengs.x * m_Quer.y - m_Laengs.y * m_Quer.x;
    if (std::abs(m_dDet) < GeoEps())
    {
        m_Quer = CPunkt2D(-m_Laengs.y, m_Laengs.x);
        m_dDet = 1.0;
    }
    const double dQuer = pLage->GetLaengenfaktorQuer();
    const double dFirst = pLage->GetUeberstandOben().m_Value / dQuer;
    m_Flaechen.RemoveAll();
    bool bErste = true;
    for (int i = 0; i < pLage->GetFlaechen().GetSize(); ++i)
    {
        CPfannenFlaeche* pVorlage = pLage->GetFlaechen().GetAt(i);
        if (!pVorlage)
            continue;
        CRefPointer<CPfannenFlaeche> pFlaeche(new CPfannenFlaeche(pVorlage));
        pFlaeche->VerschiebeRandKanten(TRUE, pLage->GetUeberstandUntenGrund(), dFirst, nullptr, nullptr);
        m_Flaechen.Add(pFlaeche);
        for (int n = 0; n < pFlaeche->GetAnzahlKanten(); ++n)
            if (const CPunkt* p = pFlaeche->GetKante(n, FALSE)->GetAnfangsPunkt())
            {
                const CPunkt2D uv(GetU(*p), GetV(*p));
                if (bErste)
                    m_UntenLinks = m_ObenRechts = uv;
                m_UntenLinks = CPunkt2D(std::min(m_UntenLinks.x, uv.x), std::min(m_UntenLinks.y, uv.y));
                m_ObenRechts = CPunkt2D(std::max(m_ObenRechts.x, uv.x), std::max(m_ObenRechts.y, uv.y));
                bErste = false;
            }
    }
    if (!bNeuTeilen)
        return;
    // One section of lines at the largest spacing, line 1 on the eaves side, the last within the
    // ridge side.
    m_pNaechster = nullptr;
    m_dBezugUnten = m_UntenLinks.y;
    m_dBezugOben = m_ObenRechts.y;
    m_dAbstand = pLage->GetTeilungsabstand() / dQuer;
    m_nZeilen = 0;
    if (m_Flaechen.GetSize() > 0 && m_dAbstand > GeoEps() && m_dBezugOben - m_dBezugUnten > GeoEps())
        m_nZeilen = static_cast<int>(std::floor((m_dBezugOben - m_dBezugUnten) / m_dAbstand + GeoEps())) + 1;
    m_nErste = 0;
    m_nLetzte = m_nZeilen;
    m_dStart = 0.0;
    m_Ursprung = CPunkt2D(m_UntenLinks.x, m_dBezugUnten - m_dAbstand);
    m_nFlags = (m_nFlags & Gespiegelt) | (m_nZeilen > 0 ? AbstandImBereich : 0);
}

BOOL CLagenTeilung::BerechneRaster(CPfannenLage* pLage)
{
    (void)pLage;
    const double dAlt = m_Ursprung.x;
    m_dSpaltenBezug = m_UntenLinks.x;
    m_Ursprung.x = m_dSpaltenBezug;
    return std::abs(m_Ursprung.x - dAlt) > GeoEps();
}

void CLagenTeilung::GetPunkt(CPunkt& p, const double& u, const double& v) const
{
    p = CPunkt(u * m_Laengs.x + v * m_Quer.x, u * m_Laengs.y + v * m_Quer.y, 0.0);
}

double CLagenTeilung::GetU(const CPunkt& p) const
{
    return (m_Quer.y * p.x - m_Quer.x * p.y) / m_dDet;
}

double CLagenTeilung::GetV(const CPunkt& p) const
{
    return (m_Laengs.x * p.y - m_Laengs.y * p.x) / m_dDet;
}

const CTeilungsAbschnitt* CLagenTeilung::AbschnittVon(int n) const
{
    for (const CTeilungsAbschnitt* p = this; p; p = p->m_pNaechster)
        if (n >= p->m_nErste && n <= p->m_nLetzte)
            return p;
    return nullptr;
}

int CLagenTeilung::GetZeile(int n, double& u0, double& v, double* pAbstand) const
{
    u0 = m_Ursprung.x;
    const CTeilungsAbschnitt* pAbschnitt = n >= 0 && m_nZeilen > 0 ? AbschnittVon(n) : nullptr;
    if (!pAbschnitt)
        return 0;
    v = m_Ursprung.y + pAbschnitt->m_dStart + pAbschnitt->m_dAbstand * (n - pAbschnitt->m_nErste);
    const CTeilungsAbschnitt* pNaechster = pAbschnitt->m_pNaechster;
    const bool bLetzte = n == pAbschnitt->m_nLetzte;
    if (pAbstand)
        *pAbstand = !bLetzte ? pAbschnitt->m_dAbstand : pNaechster ? pNaechster->m_dAbstand : 0.0;
    return bLetzte && pNaechster ? -1 : 1;
}

int CLagenTeilung::GetZeilenIndex(const CPunkt& p, double* pUnten, double* pOben) const
{
    const double v = GetV(p);
    const double tol = GeoEps();
    double u0 = 0.0, v1 = 0.0, s1 = 0.0;
    if (m_nZeilen <= 0 || v < m_Ursprung.y + tol)
    {
        if (pUnten)
            *pUnten = 0.0;
        if (pOben)
            *pOben = m_nZeilen > 0 && GetZeile(1, u0, v1, &s1)
                         ? (std::abs(v - m_Ursprung.y) <= tol ? s1 : v1 - v)
                         : 0.0;
        return 0;
    }
    for (int n = 1; n <= m_nZeilen; ++n)
    {
        double vn = 0.0, sn = 0.0;
        GetZeile(n, u0, vn, &sn);
        if (std::abs(v - vn) <= tol)
        {
            if (pUnten)
            {
                double vVor = 0.0;
                GetZeile(n - 1, u0, vVor, nullptr);
                *pUnten = vn - vVor;
            }
            if (pOben)
                *pOben = n < m_nZeilen ? sn : DBL_MAX;
            return -n;
        }
        if (v < vn)
        {
            double vVor = 0.0;
            GetZeile(n - 1, u0, vVor, nullptr);
            if (pUnten)
                *pUnten = v - vVor;
            if (pOben)
                *pOben = vn - v;
            return n - 1;
        }
    }
    if (pUnten)
        *pUnten = -DBL_MAX;
    if (pOben)
        *pOben = DBL_MAX;
    return m_nZeilen;
}

double CLagenTeilung::GetZeilenWinkel() const
{
    return CPunkt::AzimutVon(m_Laengs.x, m_Laengs.y);
}

void CLagenTeilung::Serialize(CArchive& ar)
{
    CTeilungsAbschnitt::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << m_dDet;
        m_Quer.Serialize(ar);
        m_Flaechen.Serialize(ar);
        m_Ursprung.Serialize(ar);
        m_Laengs.Serialize(ar);
        m_UntenLinks.Serialize(ar);
        m_ObenRechts.Serialize(ar);
        ar << static_cast<LONG>(m_nFlags) << static_cast<LONG>(m_nZeilen) << m_dSpaltenBezug << m_dBezugUnten
           << m_dBezugOben;
        return;
    }
    if (wVersion >= 2)
    {
        ar >> m_dDet;
        m_Quer.Serialize(ar);
    }
    m_Flaechen.Serialize(ar);
    m_Ursprung.Serialize(ar);
    m_Laengs.Serialize(ar);
    m_UntenLinks.Serialize(ar);
    m_ObenRechts.Serialize(ar);
    LONG nFlags = 0, nZeilen = 0;
    ar >> nFlags >> nZeilen >> m_dSpaltenBezug >> m_dBezugUnten >> m_dBezugOben;
    m_nFlags = nFlags;
    m_nZeilen = std::max<LONG>(nZeilen, 0);
    if (wVersion < 2)
    {
        m_Quer = CPunkt2D(-m_Laengs.y, m_Laengs.x);
        m_dDet = 1.0;
    }
    if (std::abs(m_dDet) < GeoEps())
        AfxThrowArchiveException(CArchiveException::badIndex);
}
