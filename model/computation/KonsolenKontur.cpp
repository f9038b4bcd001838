// The pieces of a purlin bracket: one carrier rectangle per piece under the purlin's underside.
//
// The underside is measured in the purlin's frame from its first corner c1: along X from xmin to xmax
// (its length L), across along Y from ymin to ymax; its origin O = c1 + xmin·X + ymin·Y. The wall
// distance D is how far the nearest wall line of the active storey crosses the underside's line
// O → O + L·X in plan, measured from the picked head inward (0 when none crosses). Piece k lies k
// thicknesses below the underside, centred across it, from its set-back A to D plus its reach B:
// length w = D + B − A. Under the end head the piece is mirrored by (L − w − 2A) along X, so that it
// ends A before that head and reaches w toward the start.
#include "model/computation/Konsole.h"

#include "geometry/GeradenFunktionen.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
// The parameter in [0, 1] at which the plan segment a → b crosses the plan segment c → d; none
// when they are parallel or miss each other.
std::optional<double> KonsoleKreuztInPlan(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d)
{
    double x = 0.0, y = 0.0;
    if (!SchnittpunktGeradenXY(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y))
        return std::nullopt;
    const auto parameter = [&](const CPunkt& p, const CPunkt& q) -> std::optional<double>
    {
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double dLaenge2 = dx * dx + dy * dy;
        if (dLaenge2 <= GeoEps2())
            return std::nullopt;
        const double t = ((x - p.x) * dx + (y - p.y) * dy) / dLaenge2;
        const double dToleranz = GeoEps() / std::sqrt(dLaenge2);
        if (t < -dToleranz || t > 1.0 + dToleranz)
            return std::nullopt;
        return std::clamp(t, 0.0, 1.0);
    };
    const std::optional<double> t = parameter(a, b);
    return t && parameter(c, d) ? t : std::nullopt;
}

// How far the nearest wall line of the active storey crosses the underside's line from the head,
// measured inward; 0 without storey or crossing.
double KonsolenWandAbstand(const SPfettenUnterseite& unterseite, int nKopf)
{
    CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    if (!pGeschoss)
        return 0.0;
    CRefObjectArray<CWand> waende;
    pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
    const CPunkt ende = unterseite.ursprung + unterseite.dLaenge * unterseite.x;
    std::optional<double> dNaechster;
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (CWand* pWand = waende.GetAt(i))
            if (const std::optional<double> t = KonsoleKreuztInPlan(
                    unterseite.ursprung, ende, pWand->GetStartPunkt(), pWand->GetEndPunkt()))
            {
                const double dAbstand = nKopf == CKonsole::kAnfangsKopf ? *t * unterseite.dLaenge
                                                                        : (1.0 - *t) * unterseite.dLaenge;
                dNaechster = std::min(dNaechster.value_or(std::numeric_limits<double>::max()), dAbstand);
            }
    return dNaechster.value_or(0.0);
}

CRefPointer<CTraegerFlaeche> KonsolenRechteck(const std::array<CPunkt, 4>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (CPunkt ecke : ecken)
    {
        ecke.SetPosition(TRUE);
        punkte.Add(new CObjPunkt(ecke));
    }
    return CRefPointer<CTraegerFlaeche>(
        new CTraegerFlaeche(ecken[0], CTraegerFlaeche::kArtErgebnis, 0, punkte, nullptr));
}
} // namespace

std::optional<SPfettenUnterseite> MessePfettenUnterseite(const CHolz& pfette)
{
    const CHolzMultiPlane* pKoerper = pfette.GetKoerper();
    if (!pKoerper)
        return std::nullopt;
    CRefObjectArray<CFlaeche> unterseiten;
    pKoerper->SammleUnterobjekteNachArt(unterseiten, CHolzFlaeche::kUnten, CHolzFlaeche::kUnten);
    const CFlaeche* pUnten = unterseiten.GetSize() > 0 ? unterseiten.GetAt(unterseiten.m_nBase) : nullptr;
    const CKurve* pKurve = pUnten ? pUnten->GetAussenKurve() : nullptr;
    if (!pKurve || pKurve->GetAnzahlKanten() == 0)
        return std::nullopt;
    SPfettenUnterseite unterseite;
    pfette.GetRichtungen(unterseite.x, unterseite.y, unterseite.z);
    const CPunkt c1 = *pKurve->GetKante(1, FALSE)->GetAnfangsPunkt();
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    for (int i = 2; i <= pKurve->GetAnzahlKanten(); ++i)
    {
        const CPunkt d = *pKurve->GetKante(i, FALSE)->GetAnfangsPunkt() - c1;
        const double dx = d.Skalarprodukt(unterseite.x);
        const double dy = d.Skalarprodukt(unterseite.y);
        xmin = std::min(xmin, dx);
        xmax = std::max(xmax, dx);
        ymin = std::min(ymin, dy);
        ymax = std::max(ymax, dy);
    }
    unterseite.ursprung = c1 + xmin * unterseite.x + ymin * unterseite.y;
    unterseite.dLaenge = xmax - xmin;
    unterseite.dBreite = ymax - ymin;
    return unterseite;
}

BOOL CKonsole::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                          const CTraegerArray& /*flaechen*/) const
{
    const auto* pKonsole = dynamic_cast<const CPositionKonsole*>(&position);
    const CHolz* pPfette = pKonsole ? pKonsole->GetPfette() : nullptr;
    const std::optional<SPfettenUnterseite> unterseite =
        pPfette ? MessePfettenUnterseite(*pPfette) : std::nullopt;
    if (!unterseite || !IstHoelzerAnzahlGueltig(m_iAnzahlHoelzer.m_Value))
        return TRUE;
    const CPunkt& X = unterseite->x;
    const CPunkt& Y = unterseite->y;
    const CPunkt& Z = unterseite->z;
    const double D = KonsolenWandAbstand(*unterseite, m_iPfettenKopf.m_Value);
    const double b = GetBreiteMass();
    const double h = GetStaerkeMass();
    const double dSeitlich = (unterseite->dBreite - b) / 2.0;
    for (int k = 0; k < m_iAnzahlHoelzer.m_Value; ++k)
    {
        const double A = m_dAbstandKopf[k].m_Value;
        const double w = D + m_dUeberWand[k].m_Value - A;
        if (w <= GeoEps() || b <= GeoEps())
            continue;
        CPunkt p1 = unterseite->ursprung + A * X + dSeitlich * Y - (k * h) * Z;
        if (m_iPfettenKopf.m_Value == kEndKopf)
            p1 = p1 + (unterseite->dLaenge - w - 2.0 * A) * X;
        konturFlaechen.Add(KonsolenRechteck({p1, p1 + w * X, p1 + w * X + b * Y, p1 + b * Y}));
    }
    return TRUE;
}
