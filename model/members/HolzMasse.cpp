// The member's measures, taken on its body in the member frame.
#include "model/members/Holz.h"

#include "geometry/Ebene.h"
#include "geometry/Matrix.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/positions/BasePosition.h"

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

std::array<double, 3> CHolz::Abmessungen(BOOL bGedreht) const
{
    std::array<double, 3> abmessungen{};
    if (bGedreht)
        GetAbmessungenGedreht(kNurKoerper, abmessungen[0], abmessungen[1], abmessungen[2]);
    else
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

BOOL CHolz::GetAbmessungenGedreht(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                                  const CHolzMultiPlane* pKoerper) const
{
    const BOOL bGemessen = GetAbmessungen(nModus, dLaenge, dBreite, dHoehe, pKoerper);
    const CHolzMuster* pMuster = GetMuster();
    if (pMuster && pMuster->IstBreiteHoeheGetauscht())
        std::swap(dBreite, dHoehe);
    return bGemessen;
}

double CHolz::GetQuerschnittsBreite() const
{
    return Abmessungen(TRUE)[1];
}

double CHolz::GetQuerschnittsHoehe() const
{
    return Abmessungen(TRUE)[2];
}

double CHolz::GetGesamtLaenge() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(kMitKopfKoerpern, l, b, h);
    return l;
}

double CHolz::GetLaenge() const
{
    return Abmessungen(FALSE)[0];
}

double CHolz::GetBreite() const
{
    return Abmessungen(FALSE)[1];
}

double CHolz::GetHoehe() const
{
    return Abmessungen(FALSE)[2];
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
    return QuerschnittsText(GetQuerschnittsBreite(), GetQuerschnittsHoehe());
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
        GetAbmessungenGedreht(kMitKopfKoerpern, l, b, h, teile.GetAt(i));
        dSumme += l;
        if (pLaengen)
            pLaengen->push_back(l);
    }
    return dSumme;
}

BOOL CHolz::GetHuellQuaderAchsen(CPunkt& ursprung, CPunkt& x, CPunkt& y, CPunkt& z) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    const CRahmenBox box(*this, *pKoerper);
    const CPunkt diagonale = box.maximum - box.minimum;
    ursprung = box.minimum;
    x = diagonale.Skalarprodukt(box.x) * box.x;
    y = diagonale.Skalarprodukt(box.y) * box.y;
    z = diagonale.Skalarprodukt(box.z) * box.z;
    return TRUE;
}

BOOL CHolz::GetAchse(CKante& achse) const
{
    CPunkt ursprung, x, y, z;
    if (!GetHuellQuaderAchsen(ursprung, x, y, z))
        return FALSE;
    const CPunkt anfang = ursprung + 0.5 * y + 0.5 * z;
    achse = CKante(anfang, anfang + x);
    return TRUE;
}

BOOL CHolz::GetDrehWinkel(double& dGrundriss, double& dNeigung, double& dKipp) const
{
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    // The frame's rows are the axes: the transposed three-angle form.
    return CMatrix(x, y, z, TRUE).GetDrehwinkel(dGrundriss, dNeigung, dKipp, TRUE);
}

double CHolz::GetKippWinkel() const
{
    CPunkt y;
    GetRichtungY(y);
    const CMatrix zurueck(GetGrundrissWinkel(), GetNeigungsWinkel(), 0.0, TRUE);
    return zurueck.Multipliziere(y).GetNeigungswinkel();
}

namespace
{
// The profile drawing's widening of the boxes and the height the other box may rise above.
constexpr double kProfilZugabe = 0.02;

// A box as ranges along the three axes of the frame turned by a plan angle.
struct CProfilBox
{
    double dMin[3] = {0.0, 0.0, 0.0};
    double dMax[3] = {0.0, 0.0, 0.0};
};

std::array<CPunkt, 3> ProfilAchsen(double dGrundriss)
{
    return {CPunkt(std::cos(dGrundriss), std::sin(dGrundriss), 0.0),
            CPunkt(-std::sin(dGrundriss), std::cos(dGrundriss), 0.0), CPunkt(0.0, 0.0, 1.0)};
}

CProfilBox ProfilBoxVon(const CHolzMultiPlane& koerper, const std::array<CPunkt, 3>& achsen)
{
    CProfilBox box;
    for (int i = 0; i < 3; ++i)
        GetKoerperAusdehnung(koerper, achsen[i], box.dMin[i], box.dMax[i]);
    return box;
}

BOOL ProfileUeberlappen(const CProfilBox& eigene, const CProfilBox& andere)
{
    const auto ueberlappen = [&](int i)
    {
        const double dVon = std::max(eigene.dMin[i], andere.dMin[i]) - kProfilZugabe;
        const double dBis = std::min(eigene.dMax[i], andere.dMax[i]) + kProfilZugabe;
        return dBis - dVon > GeoEps();
    };
    return ueberlappen(1) && ueberlappen(0) && andere.dMax[2] <= eigene.dMax[2] + kProfilZugabe;
}
} // namespace

BOOL CHolz::ProfilUeberlappungHolz(const CHolz& anderes) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    const CHolzMultiPlane* pAnderer = anderes.GetKoerper();
    if (!pKoerper || !pAnderer)
        return FALSE;
    const std::array<CPunkt, 3> achsen = ProfilAchsen(GetGrundrissWinkel());
    return ProfileUeberlappen(ProfilBoxVon(*pKoerper, achsen), ProfilBoxVon(*pAnderer, achsen));
}

BOOL CHolz::ProfilUeberlappungBox(const CPunkt& a, const CPunkt& b) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    const std::array<CPunkt, 3> achsen = ProfilAchsen(GetGrundrissWinkel());
    CProfilBox andere;
    for (int i = 0; i < 3; ++i)
    {
        andere.dMin[i] = std::min(a.Skalarprodukt(achsen[i]), b.Skalarprodukt(achsen[i]));
        andere.dMax[i] = std::max(a.Skalarprodukt(achsen[i]), b.Skalarprodukt(achsen[i]));
    }
    return ProfileUeberlappen(ProfilBoxVon(*pKoerper, achsen), andere);
}
