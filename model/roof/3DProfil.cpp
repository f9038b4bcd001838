#include "model/roof/3DProfil.h"

#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/SchichtQuelle.h"

#include <cmath>
#include <vector>

namespace
{
// The layers over one edge of the curve: their thickness and their shift in curve coordinates.
struct CKantenSchicht
{
    double dDicke = 0.0;
    CPunkt versatz{0.0, 0.0, 0.0};
};

// Where the curve lines through a and b with the given azimuths cross; FALSE when parallel.
BOOL Schnitt(const CPunkt& a, double dAlpha, const CPunkt& b, double dBeta, CPunkt& p)
{
    double x = 0.0;
    double y = 0.0;
    if (!SchnittpunktGeradenXY(a.x, a.y, a.x + std::cos(dAlpha), a.y + std::sin(dAlpha), b.x, b.y,
                               b.x + std::cos(dBeta), b.y + std::sin(dBeta), x, y))
        return FALSE;
    p = CPunkt(x, y, 0.0);
    return TRUE;
}

// Appends p unless the curve already ends there.
void HaengeAn(CProfilKurve& kurve, const CPunkt& p, CKennungsObject* pKennung)
{
    if (p != kurve.EndPunkt())
        kurve.AddPunkt(p.x, p.y, pKennung);
}
} // namespace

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

int C3DProfil::Aufdoppeln(const CSchichtQuelle& schichten, BOOL bTraufe)
{
    CProfilKurve* pKurve = m_pKurve;
    if (pKurve == nullptr || !schichten.HatSchichten())
        return 0;
    const int n = pKurve->GetAnzahlKanten();
    std::vector<CKantenSchicht> schicht(static_cast<size_t>(n) + 1);
    std::vector<double> azimut(static_cast<size_t>(n) + 1);
    CRefPointer<CProfilKurve> pNeu;
    BOOL bGeschichtet = FALSE;
    double dHebung = 0.0;
    // The layers over every sloped edge, their shift turned into curve coordinates.
    int f = 0;
    for (int j = 1; j <= n; ++j)
    {
        azimut[j] = pKurve->GetKante(j)->GetWinkelXY();
        if (pKurve->IstSenkrecht(j) || pKurve->IstWaagrecht(j))
            continue;
        if (f == 0)
            f = j;
        // The normal in the world's frame of the section: the curve's height is z.
        CPunkt normale(std::cos(azimut[j] + kPi / 2.0), 0.0, std::sin(azimut[j] + kPi / 2.0));
        normale.SetPosition(FALSE);
        CPunkt verschiebung(0.0, 0.0, 0.0);
        verschiebung.SetPosition(FALSE);
        bGeschichtet = schichten.Schichten(pKurve->GetKante(j)->GetKennung(), normale, schicht[j].dDicke,
                                           verschiebung) ||
                       bGeschichtet;
        schicht[j].versatz = CPunkt(verschiebung.x, verschiebung.z, 0.0);
    }
    if (!bGeschichtet)
        return 0;

    // The offset curve, corner by corner: each edge's line moved by its layers, cut with
    // the line of the edge before.
    pNeu = new CProfilKurve(pKurve->GetKante(1)->GetKennung());
    CPunkt r(0.0, 0.0, 0.0);
    double& h = dHebung;
    for (int k = 1;;)
    {
        const BOOL bStufe = pKurve->IstWaagrecht(k + 1) != 0;
        const int i = bStufe ? k + 2 : k + 1;
        CKennungsObject* pKennungK = pKurve->GetKante(k)->GetKennung();
        if (i > n)
        {
            pNeu->AddPolar(azimut[k], 1.0, pKennungK);
            break;
        }
        const CPunkt l = r;
        r = *pKurve->GetPunkt(i);
        r.y -= h;
        CKantenSchicht& si = schicht[i];
        CPunkt p;
        if (bStufe || pKurve->IstSenkrecht(k))
        {
            if (f <= 3 && i == f)
            {
                // The eaves point takes the first layered plane's height.
                if (bTraufe)
                    si.versatz = CPunkt(0.0, si.dDicke / std::fabs(std::cos(azimut[i])), 0.0);
                h = si.versatz.y;
                si.versatz.y = 0.0;
            }
            r = r + si.versatz;
            if (Schnitt(l, azimut[k], r, 0.0, p))
            {
                HaengeAn(*pNeu, p, pKennungK);
                if (std::fabs(r.x - p.x) > GeoEps())
                    pNeu->AddPolar(r.x < p.x ? kPi : 0.0, std::fabs(r.x - p.x),
                                   pKurve->GetKante(i)->GetKennung());
            }
        }
        else
        {
            r = r + si.dDicke * CPunkt(std::cos(azimut[i] + kPi / 2.0), std::sin(azimut[i] + kPi / 2.0), 0.0);
            if (Schnitt(l, azimut[k], r, azimut[i], p))
            {
                r = p;
                HaengeAn(*pNeu, r, pKennungK);
            }
        }
        k = i;
    }
    // The eaves point rises with the first layer; a new point, since the placement may be shared.
    CPunkt basis = GetBasis();
    basis.z += dHebung;
    SetLage(&basis, nullptr);
    m_pKurve = pNeu;
    m_nEigeneKopie = 1;
    return 1;
}
