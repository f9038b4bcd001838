// The least distribution of a division over the carrier-plane set of its plane: the range along
// the axis, its end positions, corner and edge positions, the fill between division points and
// the members computed on the set.
#include "model/computation/Teilung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"

#include <algorithm>
#include <cmath>

namespace
{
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

// The edge's unit direction; FALSE for an edge shorter than the tolerance.
BOOL Richtung(const CPunkt& anfang, const CPunkt& ende, CPunkt& richtung)
{
    richtung = ende - anfang;
    richtung.SetPosition(FALSE);
    return richtung.Normiere();
}
} // namespace

BOOL CTeilung::Verteilen(CGesbeFla& set)
{
    if (!VerteileBereich(set))
        return FALSE;
    BearbeiteOeffnungen();
    return TRUE;
}

BOOL CTeilung::VerteileBereich(CGesbeFla& set)
{
    double dMin = 0.0;
    double dMax = 0.0;
    BOOL bAnfang = FALSE;
    BOOL bEnde = FALSE;
    if (GetModus() != 0 || !GetTraegerFlaeche() || set.IsLeer() ||
        !GetBereich(dMin, dMax, bAnfang, bEnde, set))
        return FALSE;
    SetzeEndPositionen(dMin, dMax, bAnfang, bEnde);
    if (GetArt() == 1)
        SetzeEckPositionen(dMin, dMax, set);
    if (GetOptionen().m_Kanten.m_Value != 0)
        SetzeQuerkantenPositionen(set);
    return TRUE;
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
                      CPunkt richtung;
                      if (!Richtung(anfang, ende, richtung) ||
                          std::fabs(richtung.Skalarprodukt(GetRichtung())) >= GeoEps())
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

namespace
{
// A fixed position at v whose point carries a member; type 1 makes its point type 0.
CTeilungsPosition* SetzeRandPosition(CTeilung& teilung, double v)
{
    CTeilungsPosition* pPosition = teilung.FuegeTeilungsPunktEin(v, TRUE);
    if (pPosition && teilung.GetArt() == 1 && pPosition->GetTeilungsPunkt())
        pPosition->GetTeilungsPunkt()->SetTyp(0);
    return pPosition;
}
} // namespace

CTeilungsPosition* CTeilung::SetzeAnfang(double dMin, BOOL bAufLager)
{
    // Without a bearing edge the member stands outside the area, against its end.
    return SetzeRandPosition(*this, bAufLager ? dMin + GetHalbeBreite() : dMin - GetHalbeBreite());
}

CTeilungsPosition* CTeilung::SetzeEnde(double dMax, BOOL bAufLager)
{
    return SetzeRandPosition(*this, bAufLager ? dMax - GetHalbeBreite() : dMax + GetHalbeBreite());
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
                      CPunkt richtung;
                      const CPunkt* pNormale = flaeche.GetNormale();
                      if (!pNormale || !Richtung(anfang, ende, richtung) ||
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

void CTeilung::BildeFelderFuerPositionen(std::vector<CTeilungsPosition*>& positionen, CGesbeFla& set)
{
    std::stable_sort(positionen.begin(), positionen.end(),
                     [](const CTeilungsPosition* a, const CTeilungsPosition* b)
                     { return a->GetPosition() < b->GetPosition(); });
    for (CTeilungsPosition* pPosition : positionen)
        if (pPosition)
            pPosition->BerechneHoelzer(set);
}

void CTeilung::Berechnen(CGesbeFla& set)
{
    std::vector<CTeilungsPosition*> positionen;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        positionen.push_back(m_Positionen.GetNext(pos));
    BildeFelderFuerPositionen(positionen, set);
    std::vector<CRefPointer<CTeilungsPosition>> leere;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = m_Positionen.GetNext(pos); pPosition->IstLeer())
            leere.emplace_back(pPosition);
    for (const CRefPointer<CTeilungsPosition>& pPosition : leere)
        SwallowExceptions([&] { CBerechnungsPhasen::Get().LoeschePosition(*pPosition); },
                          _T("CTeilung::Berechnen"));
    m_nMarkiert = 0;
}
