// The distribution of a division over the carrier-plane set of its plane: the range along the
// axis and its end positions, the corners and edges of the areas, the fill between division
// points; the walls, openings and dormers have files of their own.
#include "model/computation/Teilung.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cmath>

namespace
{
// The division type that places a position at a dormer side plane's connecting line.
constexpr int kArtGaupenLinie = 5;

// Calls f with the start and end of every edge of every curve of every plane of the set, each
// edge read along its curve, and the plane.
template <class F> void FuerJedeKante(const CGesbeFla& set, F f)
{
    for (int i = set.m_nBase; i <= set.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = set.GetAt(i);
        if (!pFlaeche)
            continue;
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
            {
                const CObjKante* pKante = pKurve->GetKante(j);
                const CPunkt* pAnfang = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
                const CPunkt* pEnde = pKante ? pKante->GetEndPunkt(pKurve) : nullptr;
                if (pAnfang && pEnde)
                    f(*pAnfang, *pEnde, *pFlaeche);
            }
        }
    }
}

// The edge's direction as a vector.
CPunkt Richtung(const CPunkt& anfang, const CPunkt& ende)
{
    CPunkt richtung = ende - anfang;
    richtung.SetPosition(FALSE);
    return richtung;
}

// The carrier edges of one curve that have both ends, each turned to run along the curve.
std::vector<const CTraegerKante*> KantenDerKurve(const CKurve& kurve)
{
    std::vector<const CTraegerKante*> kanten;
    for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
        if (const auto* pKante = dynamic_cast<const CTraegerKante*>(kurve.GetKante(j));
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            kanten.push_back(pKante);
    return kanten;
}

// The verge-rafter rule of the settings: whether the plain rafter division puts a rafter against
// a square end (default on) and how far in from the end (default 0.0).
struct SOrtgangRegel
{
    bool bAn = true;
    double dAbstand = 0.0;
};

SOrtgangRegel LiesOrtgangRegel()
{
    const CDachEinstellungen* pEinstellungen = GetEinstellungen<CDachEinstellungen>();
    if (!pEinstellungen)
        return {};
    return {pEinstellungen->m_OrtgangSparrenSchalter != 0, pEinstellungen->m_FSWAND_AbstandOrtgangsparren};
}

// The place of the end position at the range end dWert, dInnen +1 at the start and -1 at the end;
// FALSE when the end gets none.
BOOL GetRandWert(const CTeilung& teilung, double dWert, BOOL bKante, double dInnen, double& v)
{
    const double h = teilung.GetHalbeBreite();
    if (!bKante)
    {
        // Without an edge to bear on, the member stands outside the area, against its end.
        v = dWert - dInnen * h;
        return TRUE;
    }
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    if (!teilung.IsSparrenTeilung() || (pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtDachArt3))
    {
        v = dWert + dInnen * h;
        return TRUE;
    }
    const SOrtgangRegel regel = LiesOrtgangRegel();
    v = dWert + dInnen * (h + regel.dAbstand);
    return regel.bAn ? TRUE : FALSE;
}

// A fixed position at v whose point carries a member; type 1 makes its point type 0.
CTeilungsPosition* SetzeRandPosition(CTeilung& teilung, double v)
{
    CTeilungsPosition* pPosition = teilung.FuegeTeilungsPunktEin(v, TRUE);
    if (pPosition && teilung.GetArt() == CTeilungsPunkt::kHalbesFeld && pPosition->GetTeilungsPunkt())
        pPosition->GetTeilungsPunkt()->SetTyp(CTeilungsPunkt::kGleich);
    return pPosition;
}
} // namespace

BOOL CTeilung::Verteilen(CGesbeFla& set)
{
    double dMin = 0.0;
    double dMax = 0.0;
    if (!SetzeBereichsEnden(set, dMin, dMax))
        return FALSE;
    SetzeAussenwandPositionen(set);
    SetzeInnenwandPositionen(set);
    SetzeEckenUndKanten(dMin, dMax, set);
    if (GetArt() == kArtGaupenLinie)
        SetzeGaupenSeitenPosition(set);
    BearbeiteOeffnungen();
    SetzeGaupenPositionen(set);
    return TRUE;
}

BOOL CTeilung::VerteileBereich(CGesbeFla& set)
{
    double dMin = 0.0;
    double dMax = 0.0;
    if (!SetzeBereichsEnden(set, dMin, dMax))
        return FALSE;
    SetzeEckenUndKanten(dMin, dMax, set);
    return TRUE;
}

BOOL CTeilung::SetzeBereichsEnden(CGesbeFla& set, double& dMin, double& dMax)
{
    BOOL bAnfang = FALSE;
    BOOL bEnde = FALSE;
    if (GetModus() != 0 || !GetTraegerFlaeche() || set.IsLeer() ||
        !GetBereich(dMin, dMax, bAnfang, bEnde, set))
        return FALSE;
    SetzeEndPositionen(dMin, dMax, bAnfang, bEnde);
    return TRUE;
}

void CTeilung::SetzeEckenUndKanten(double dMin, double dMax, const CGesbeFla& set)
{
    if (GetArt() == CTeilungsPunkt::kHalbesFeld)
        SetzeEckPositionen(dMin, dMax, set);
    if (GetOptionen().m_Kanten.m_Value != 0)
        SetzeQuerkantenPositionen(set);
    if (GetOptionen().m_Knicke.m_Value != 0)
        SetzeKantenPositionen(set);
}

BOOL CTeilung::GetBereich(double& dMin, double& dMax, BOOL& bAnfangAufLager, BOOL& bEndeAufLager,
                          const CGesbeFla& set) const
{
    BOOL bErste = TRUE;
    CPunkt tief;
    CPunkt hoch;
    FuerJedeKante(set,
                  [&](const CPunkt& anfang, const CPunkt&, const CTraegerFlaeche&)
                  {
                      const double x = GetAchsposition(anfang);
                      if (bErste || x < dMin)
                      {
                          dMin = x;
                          tief = anfang;
                      }
                      if (bErste || x > dMax)
                      {
                          dMax = x;
                          hoch = anfang;
                      }
                      bErste = FALSE;
                  });
    if (bErste)
        return FALSE;
    bAnfangAufLager = FALSE;
    bEndeAufLager = FALSE;
    // An end on an edge square to the axis bears the member: the range ends at that edge.
    FuerJedeKante(set,
                  [&](const CPunkt& anfang, const CPunkt& ende, const CTraegerFlaeche&)
                  {
                      if (!IstRechtwinklig(Richtung(anfang, ende), GetRichtung()))
                          return;
                      const double a = GetAchsposition(anfang);
                      const double e = GetAchsposition(ende);
                      const auto beruehrt = [&](const CPunkt& p)
                      { return anfang.Abstand(p) <= GeoEps() || ende.Abstand(p) <= GeoEps(); };
                      if (beruehrt(tief))
                      {
                          bAnfangAufLager = TRUE;
                          dMin = std::max(dMin, std::max(a, e));
                      }
                      if (beruehrt(hoch))
                      {
                          bEndeAufLager = TRUE;
                          dMax = std::min(dMax, std::min(a, e));
                      }
                  });
    return TRUE;
}

void CTeilung::SetzeEndPositionen(double dMin, double dMax, BOOL bAnfangAufLager, BOOL bEndeAufLager)
{
    SetzeAnfang(dMin, bAnfangAufLager);
    SetzeEnde(dMax, bEndeAufLager);
}

CTeilungsPosition* CTeilung::SetzeAnfang(double dMin, BOOL bAufLager)
{
    double v = 0.0;
    return GetRandWert(*this, dMin, bAufLager, 1.0, v) ? SetzeRandPosition(*this, v) : nullptr;
}

CTeilungsPosition* CTeilung::SetzeEnde(double dMax, BOOL bAufLager)
{
    double v = 0.0;
    return GetRandWert(*this, dMax, bAufLager, -1.0, v) ? SetzeRandPosition(*this, v) : nullptr;
}

void CTeilung::SetzeEckPositionen(double dMin, double dMax, const CGesbeFla& set)
{
    std::vector<double> werte;
    FuerJedeKante(set,
                  [&](const CPunkt& anfang, const CPunkt&, const CTraegerFlaeche&)
                  {
                      const double x = GetAchsposition(anfang);
                      if (dMin < x && x < dMax)
                          werte.push_back(x);
                  });
    for (const double x : werte)
        FuegeTeilungsPunktEin(x, FALSE);
}

void CTeilung::SetzeQuerkantenPositionen(const CGesbeFla& set)
{
    std::vector<double> werte;
    FuerJedeKante(set,
                  [&](const CPunkt& anfang, const CPunkt& ende, const CTraegerFlaeche& flaeche)
                  {
                      CPunkt richtung = Richtung(anfang, ende);
                      const CPunkt* pNormale = flaeche.GetNormale();
                      if (!pNormale || !richtung.Normiere() ||
                          std::fabs(richtung.Skalarprodukt(GetRichtung())) >= GeoEps())
                          return;
                      // The member lies inside the area, against the edge.
                      CPunkt innen = pNormale->Kreuzprodukt(richtung);
                      innen.Normiere();
                      const double x = GetAchsposition(anfang);
                      werte.push_back(innen.Skalarprodukt(GetRichtung()) > 0.0 ? x + GetHalbeBreite()
                                                                               : x - GetHalbeBreite());
                  });
    for (const double x : werte)
        FuegeTeilungsPunktEin(x, TRUE);
}

void CTeilung::SetzeKantenPositionen(const CGesbeFla& set)
{
    // Each area's edges are numbered over all its curves, as its ridge tests count them; the
    // neighbours of an edge are those of its own curve.
    std::vector<double> werte;
    for (int n = set.m_nBase; n <= set.GetUpperBound(); ++n)
    {
        const CTraegerFlaeche* pFlaeche = set.GetAt(n);
        if (!pFlaeche)
            continue;
        int i = 0;
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            if (!pKurve)
                continue;
            const std::vector<const CTraegerKante*> kanten = KantenDerKurve(*pKurve);
            const std::size_t m = kanten.size();
            for (std::size_t j = 0; j < m; ++j)
            {
                ++i;
                if (pFlaeche->KanteFaelltGegenRichtung(i))
                {
                    if (kanten[(j + m - 1) % m]->IsArt3oder6())
                        werte.push_back(GetAchsposition(*kanten[j]->GetAnfangsPunkt()) + GetHalbeBreite());
                }
                else if (pFlaeche->KanteSteigtGegenRichtung(i) && kanten[(j + 1) % m]->IsArt3oder6())
                    werte.push_back(GetAchsposition(*kanten[j]->GetEndPunkt()) - GetHalbeBreite());
            }
        }
    }
    for (const double x : werte)
        FuegeTeilungsPunktEin(x, TRUE);
}

void CTeilung::FuelleZwischenPunkten()
{
    // The fields are found first: the insertions below change the list being walked.
    std::vector<std::pair<CPtr<CTeilungsPunkt>, CPtr<CTeilungsPunkt>>> felder;
    POSITION pos = nullptr;
    for (CTeilungsPunkt* p = m_Positionen.ErsterPunkt(pos); p;)
    {
        CTeilungsPunkt* q = m_Positionen.NaechsterPunkt(pos);
        if (q)
            felder.emplace_back(p, q);
        p = q;
    }
    for (const auto& [p, q] : felder)
    {
        if (!p || !q || !p->BerechneFeldAbstand(*q))
            continue;
        std::vector<double> werte;
        p->ErzeugeFeldPositionen(werte, *q, 0.0);
        for (const double v : werte)
            FuegePositionEin(v);
    }
}
