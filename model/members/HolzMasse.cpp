// The member's measures, taken on its body in the member frame.
#include "model/members/Holz.h"

#include "geometry/Ebene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Faces that the box test passes over: faces of special kinds that machinings make.
constexpr int kNichtGeprueft[] = {10, 14, 15, 16, 17, 22, 23};
// The angle, in degrees, within which two directions count as square or parallel.
constexpr double kWinkelToleranz = 0.09;

double WinkelGrad(const CPunkt& a, const CPunkt& b)
{
    const double dKosinus = std::fmax(-1.0, std::fmin(1.0, a.Skalarprodukt(b) / (a.Betrag() * b.Betrag())));
    return std::acos(dKosinus) * 180.0 / M_PI;
}

// Along a centimetre value, "%.1lf" without a trailing ".0".
CString Zentimeter(double dMeter)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1lf", dMeter * 100.0);
    CString strText(text);
    const int nLaenge = strText.GetLength();
    if (nLaenge > 2 && strText[nLaenge - 1] == '0')
        strText = strText.Left(nLaenge - 2);
    return strText;
}
} // namespace

void CHolz::HuellKoerper(CPunkt& minimum, CPunkt& maximum) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungX(x);
    GetRichtungY(y);
    GetRichtungZ(z);
    pKoerper->HuellKoerper(minimum, maximum, x, y, z);
}

int CHolz::GetFlaechenNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArt) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        pKoerper->SammleUnterobjekteNachArt(flaechen, nArt, nArt);
    return flaechen.GetSize();
}

BOOL CHolz::GetAbmessungen(double& dLaenge, double& dBreite, double& dHoehe,
                           const CHolzMultiPlane* pKoerper) const
{
    dLaenge = dBreite = dHoehe = 0.0;
    if (!pKoerper)
        pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungX(x);
    GetRichtungY(y);
    GetRichtungZ(z);
    CPunkt minimum;
    CPunkt maximum;
    pKoerper->HuellKoerper(minimum, maximum, x, y, z);
    const CPunkt diagonale = maximum - minimum;
    dLaenge = diagonale.Skalarprodukt(x);
    dBreite = diagonale.Skalarprodukt(y);
    dHoehe = diagonale.Skalarprodukt(z);
    return TRUE;
}

double CHolz::GetLaenge() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(l, b, h);
    return l;
}

double CHolz::GetBreite() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(l, b, h);
    return b;
}

double CHolz::GetHoehe() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(l, b, h);
    return h;
}

BOOL CHolz::IstQuader() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return TRUE;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungX(x);
    GetRichtungY(y);
    GetRichtungZ(z);
    CPunkt minimum;
    CPunkt maximum;
    pKoerper->HuellKoerper(minimum, maximum, x, y, z);
    const double dEps = GeoEps();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (std::find(std::begin(kNichtGeprueft), std::end(kNichtGeprueft), pFlaeche->GetFlaechenArt()) !=
            std::end(kNichtGeprueft))
            continue;
        const CPunkt* pNormale = pFlaeche->GetNormale();
        const CEbene* pEbene = pFlaeche->GetEbene();
        if (!pNormale || !pEbene)
            return FALSE;
        // Heads are not checked.
        if (std::fabs(WinkelGrad(*pNormale, x) - 90.0) >= kWinkelToleranz)
            continue;
        const auto parallel = [&](const CPunkt& achse)
        {
            const double dWinkel = WinkelGrad(*pNormale, achse);
            return dWinkel < kWinkelToleranz || dWinkel > 180.0 - kWinkelToleranz;
        };
        if (!parallel(y) && !parallel(z))
            return FALSE;
        if (std::fabs(pEbene->Abstand(minimum)) > dEps && std::fabs(pEbene->Abstand(maximum)) > dEps)
            return FALSE;
    }
    return TRUE;
}

CString CHolz::QuerschnittsText(double dBreite, double dHoehe)
{
    return Zentimeter(dBreite) + "/" + Zentimeter(dHoehe);
}

CString CHolz::GetQuerschnittsText() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(l, b, h);
    return QuerschnittsText(b, h);
}

void CHolz::GetKoerperGeometrie(CRefObjectArray<CHolzMultiPlane>& teile) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    CPunkt x;
    GetRichtungX(x);
    if (pKoerper && x.Betrag() > 0.5)
        pKoerper->GetKoerper(x, teile);
}

int CHolz::GetTeilAnzahl() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return 0;
    CPunkt x;
    GetRichtungX(x);
    CKoerperTeile teile;
    pKoerper->GetKoerperVorbereitung(x, teile);
    return teile.GetAnzahl();
}

double CHolz::GetTeilLaengen(std::vector<double>* pLaengen) const
{
    CRefObjectArray<CHolzMultiPlane> teile(1);
    GetKoerperGeometrie(teile);
    double dSumme = 0.0;
    for (int i = 1; i <= teile.GetSize(); ++i)
    {
        double l = 0.0, b = 0.0, h = 0.0;
        GetAbmessungen(l, b, h, teile.GetAt(i));
        dSumme += l;
        if (pLaengen)
            pLaengen->push_back(l);
    }
    return dSumme;
}
