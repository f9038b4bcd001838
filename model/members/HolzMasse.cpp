// The member's measures, taken on its body in the member frame.
#include "model/members/Holz.h"

#include "geometry/Ebene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr UINT kKnagge = 40015;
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
// A body's box in the member frame with the frame's axes.
struct CRahmenBox
{
    CRahmenBox(const CHolz& holz, const CHolzMultiPlane& koerper)
    {
        holz.GetRichtungen(x, y, z);
        koerper.HuellKoerper(minimum, maximum, x, y, z);
    }
    CPunkt x, y, z, minimum, maximum;
};
} // namespace

void CHolz::HuellKoerper(CPunkt& minimum, CPunkt& maximum) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        HuellKoerper(*pKoerper, minimum, maximum);
}

void CHolz::HuellKoerper(const CHolzMultiPlane& koerper, CPunkt& minimum, CPunkt& maximum) const
{
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungen(x, y, z);
    koerper.HuellKoerper(minimum, maximum, x, y, z);
}

int CHolz::GetKantenZwischenArten(CObjKanteArray& kanten, int nArtA, int nArtB) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        pKoerper->GetKantenZwischenArten(kanten, nArtA, nArtB);
    return kanten.GetSize();
}

int CHolz::GetFlaechenNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArt) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        pKoerper->SammleUnterobjekteNachArt(flaechen, nArt, nArt);
    return flaechen.GetSize();
}

std::array<double, 3> CHolz::Abmessungen() const
{
    std::array<double, 3> abmessungen{};
    GetAbmessungen(kNurKoerper, abmessungen[0], abmessungen[1], abmessungen[2]);
    return abmessungen;
}

BOOL CHolz::GetAbmessungen(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                           const CHolzMultiPlane* pKoerper) const
{
    dLaenge = dBreite = dHoehe = 0.0;
    if (!pKoerper)
        pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    std::vector<const CHolzMultiPlane*> koerper(1, pKoerper);
    // A cleat never counts its head bodies.
    if (nModus == kMitKopfKoerpern && GetBezeichnungsId() != kKnagge)
        for (const int nSeite : {0, 1})
        {
            CRefObjectArray<CFlaeche> koepfe(1);
            const int nArt = nSeite ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
            if (m_pKopfKoerper[nSeite] && pKoerper->SammleUnterobjekteNachArt(koepfe, nArt, nArt) > 0)
                koerper.push_back(m_pKopfKoerper[nSeite]);
        }
    std::array<double, 3> minima{};
    std::array<double, 3> maxima{};
    for (std::size_t k = 0; k < koerper.size(); ++k)
    {
        const CRahmenBox box(*this, *koerper[k]);
        const CPunkt* achsen[3] = {&box.x, &box.y, &box.z};
        for (int i = 0; i < 3; ++i)
        {
            const double dMin = box.minimum.Skalarprodukt(*achsen[i]);
            const double dMax = box.maximum.Skalarprodukt(*achsen[i]);
            minima[i] = k == 0 ? dMin : std::min(minima[i], dMin);
            maxima[i] = k == 0 ? dMax : std::max(maxima[i], dMax);
        }
    }
    dLaenge = maxima[0] - minima[0];
    dBreite = maxima[1] - minima[1];
    dHoehe = maxima[2] - minima[2];
    return TRUE;
}

double CHolz::GetGesamtLaenge() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(kMitKopfKoerpern, l, b, h);
    return l;
}

double CHolz::GetLaenge() const
{
    return Abmessungen()[0];
}

double CHolz::GetBreite() const
{
    return Abmessungen()[1];
}

double CHolz::GetHoehe() const
{
    return Abmessungen()[2];
}

BOOL CHolz::IstQuader() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return TRUE;
    const CRahmenBox box(*this, *pKoerper);
    const CPunkt &x = box.x, &y = box.y, &z = box.z, &minimum = box.minimum, &maximum = box.maximum;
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
    const std::array<double, 3> abmessungen = Abmessungen();
    return QuerschnittsText(abmessungen[1], abmessungen[2]);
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
        GetAbmessungen(kMitKopfKoerpern, l, b, h, teile.GetAt(i));
        dSumme += l;
        if (pLaengen)
            pLaengen->push_back(l);
    }
    return dSumme;
}
