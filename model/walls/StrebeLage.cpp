// Laying a bay brace: the bay's corners, the bays it starts and ends in, the edge rule and the
// three solvers that fix the third of the inclination and the two end values from the other two.
#include "model/walls/Strebe.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/walls/GefachUmriss.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
CPunkt Einheit(double dAzimut, double dElevation)
{
    return CPunkt(std::cos(dAzimut) * std::cos(dElevation), std::sin(dAzimut) * std::cos(dElevation),
                  std::sin(dElevation), FALSE, FALSE);
}

double Normiert(double dWinkel)
{
    Winkel w;
    w.m_Value = dWinkel;
    w.Normalisieren(2.0 * kPi);
    return w.m_Value;
}

// Where the line through p along d meets the bay edge, as the signed distance from the edge's
// corner along its direction; FALSE for a line parallel to the edge.
BOOL SchneideKante(const CPunkt& p, const CPunkt& d, const SGefachKante& kante, double& dAbstand)
{
    const CPunkt w = p - kante.Ecke;
    const double a = d.Skalarprodukt(d);
    const double b = d.Skalarprodukt(kante.Richtung);
    const double c = kante.Richtung.Skalarprodukt(kante.Richtung);
    const double nenner = a * c - b * b;
    if (std::fabs(nenner) < GeoEps2())
        return FALSE;
    const double s = (a * kante.Richtung.Skalarprodukt(w) - b * d.Skalarprodukt(w)) / nenner;
    // A distance within the point tolerance keeps its sign.
    dAbstand = std::fabs(s) > GeoEps() && s < 0.0 ? s : std::fabs(s);
    return TRUE;
}

void Ableiten(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kSet;
}
} // namespace

BOOL CStrebe::IstSteigend(const CGefachPosition& /*position*/) const
{
    return IstSteigend();
}

BOOL CStrebe::IstFallend(const CGefachPosition& /*position*/) const
{
    return !IstSteigend();
}

void CStrebe::GetGefache(CGefach*& pAnfang, CGefach*& pEnde, const CGefachPosition& position) const
{
    pAnfang = pEnde = position.GetGefach();
    if ((m_nSpaltenVersatz == 0 && m_nZeilenVersatz == 0) || pAnfang == nullptr)
        return;
    pEnde = GetEndGefach(*pAnfang, m_nSpaltenVersatz, m_nZeilenVersatz);
    if (pEnde == nullptr)
        return;
    // The start is the lower bay of one column, else the bay before along the wall.
    const SGefachBereich a = GefachBereich(*pAnfang);
    const SGefachBereich e = GefachBereich(*pEnde);
    const double eps = GeoEps();
    const BOOL bUeberlappen = std::min(a.C, e.C) - std::max(a.A, e.A) > eps;
    const double dAnfang = bUeberlappen ? a.B : a.A;
    const double dEnde = bUeberlappen ? e.B : e.A;
    if (dEnde + eps < dAnfang)
        std::swap(pAnfang, pEnde);
}

BOOL CStrebe::GetEndEcken(const CGefachPosition& position, SGefachEcke& unten, SGefachEcke& oben) const
{
    const CGefach* pGefach = position.GetGefach();
    if (pGefach == nullptr)
        return FALSE;
    const BOOL bSteigend = IstSteigend();
    SGefachEcke vorher, nachher;
    if (!::GetGefachEcken(*pGefach, bSteigend, vorher, nachher))
        return FALSE;
    if (m_nSpaltenVersatz != 0 || m_nZeilenVersatz != 0)
        if (const CGefach* pEnde = GetEndGefach(*pGefach, m_nSpaltenVersatz, m_nZeilenVersatz))
        {
            SGefachEcke endeVorher, endeNachher;
            if (::GetGefachEcken(*pEnde, bSteigend, endeVorher, endeNachher))
            {
                if (bSteigend)
                    nachher = endeNachher;
                else
                    vorher = endeVorher;
            }
        }
    unten = bSteigend ? vorher : nachher;
    oben = bSteigend ? nachher : vorher;
    return TRUE;
}

BOOL CStrebe::UntenAufOberkante() const
{
    const int nTyp = m_StrebenTyp.m_Value;
    return nTyp == 1 || nTyp == 4;
}

BOOL CStrebe::ObenAufOberkante() const
{
    const int nTyp = m_StrebenTyp.m_Value;
    return nTyp == 2 || nTyp == 4;
}

const SGefachKante& CStrebe::UntereKante(const SGefachEcke& ecke) const
{
    return (IstSteigend() ? IstAbstandA() : IstAbstandB()) ? ecke.Waagerecht : ecke.Senkrecht;
}

const SGefachKante& CStrebe::ObereKante(const SGefachEcke& ecke) const
{
    return (IstSteigend() ? IstAbstandB() : IstAbstandA()) ? ecke.Waagerecht : ecke.Senkrecht;
}

CPunkt CStrebe::Richtung(double dV) const
{
    return Einheit(IstSteigend() ? dV : dV + kPi, GetWinkel2Wert().m_Value);
}

CPunkt CStrebe::Versatz(double dV, BOOL bOberkante) const
{
    const double dAzimut = IstSteigend() ? dV : dV + kPi;
    const double dAlpha = GetWinkel2Wert().m_Value;
    return 0.5 * GetBreiteMass() * Einheit(dAzimut, bOberkante ? dAlpha - kPi / 2 : dAlpha + kPi / 2);
}

void CStrebe::LoeseMitUnteremEnde(const SGefachEcke& unten, const SGefachEcke& oben, double dV)
{
    const CPunkt Pa = unten.Punkt + UntererWert().m_Value * UntereKante(unten).Richtung;
    const CPunkt O = Versatz(dV, UntenAufOberkante());
    SetBezugspunkt(Pa + O);
    const CPunkt Q = UntenAufOberkante() != ObenAufOberkante() ? Pa + 2.0 * O : Pa;
    if (double d = 0.0; SchneideKante(Q, Richtung(dV), ObereKante(oben), d))
        Ableiten(ObererWert(), d);
}

void CStrebe::LoeseMitOberemEnde(const SGefachEcke& unten, const SGefachEcke& oben, double dV)
{
    const CPunkt Pb = oben.Punkt + ObererWert().m_Value * ObereKante(oben).Richtung;
    const CPunkt O = Versatz(dV, ObenAufOberkante());
    SetBezugspunkt(Pb + O);
    const CPunkt Q = UntenAufOberkante() != ObenAufOberkante() ? Pb + 2.0 * O : Pb;
    if (double d = 0.0; SchneideKante(Q, Richtung(dV), UntereKante(unten), d))
        Ableiten(UntererWert(), d);
}

BOOL CStrebe::LoeseMitZweiPunkten(const SGefachEcke& unten, const SGefachEcke& oben)
{
    const CPunkt P1 = unten.Punkt + UntererWert().m_Value * UntereKante(unten).Richtung;
    const CPunkt P2 = oben.Punkt + ObererWert().m_Value * ObereKante(oben).Richtung;
    const CPunkt D = P2 - P1;
    const double L = D.Betrag();
    const double eps = GeoEps();
    const double dBreite = GetBreiteMass();
    const int nTyp = m_StrebenTyp.m_Value;
    const BOOL bSteigend = IstSteigend();
    const double dElevation = CPunkt::ElevationVon(D.x, D.y, D.z);
    const double dAzimut = CPunkt::AzimutVon(D.x, D.y);
    const BOOL bGeneigt = std::fabs(P2.z - P1.z) >= eps;
    if (nTyp == 1 || nTyp == 2)
    {
        // The ends lie on opposite long edges: the axis turns by the angle whose sine is the
        // width over the ends' distance, which a distance below the width cannot give.
        if (L < eps || L < dBreite)
            return FALSE;
        const double delta = std::asin(dBreite / L);
        if (bGeneigt)
            SetWinkel2(Normiert(nTyp == 1 ? dElevation + delta : dElevation - delta), FALSE);
        else
            SetWinkel1(Normiert((nTyp == 1) == bSteigend ? dAzimut + delta : dAzimut - delta), FALSE);
        SetBezugspunkt(0.5 * (P1 + P2));
    }
    else if (nTyp == 3 || nTyp == 4)
    {
        CPunkt c;
        if (bGeneigt)
        {
            SetWinkel2(Normiert(dElevation), FALSE);
            const double s = nTyp == 3 ? 1.0 : -1.0;
            c = 0.5 * dBreite * Einheit(dAzimut, dElevation + s * kPi / 2);
        }
        else
        {
            SetWinkel1(Normiert(dAzimut), FALSE);
            const double s = (nTyp == 3) == bSteigend ? 1.0 : -1.0;
            c = 0.5 * dBreite * Einheit(dAzimut + s * kPi / 2, 0.0);
        }
        SetBezugspunkt(P1 + c);
    }
    GetWinkel2Eingabe().m_Status = CBasisWert::kSet;
    return TRUE;
}

BOOL CStrebe::BerechneLage(const CGefachPosition& position)
{
    const CGefach* pGefach = position.GetGefach();
    if (pGefach == nullptr || pGefach->Traeger == nullptr)
        return FALSE;
    SGefachEcke unten, oben;
    if (!GetEndEcken(position, unten, oben))
        return FALSE;
    if (m_StrebenTyp.m_Value == 0)
    {
        CPunkt D = oben.Punkt - unten.Punkt;
        if (!D.Normiere())
            return FALSE;
        SetWinkel2(CPunkt::ElevationVon(D.x, D.y, D.z), FALSE);
        SetWinkel1(CPunkt::AzimutVon(D.x, D.y), FALSE);
        SetBezugspunkt(unten.Punkt);
        return TRUE;
    }
    const double dV = pGefach->Traeger->GetRichtung();
    const auto gegeben = [](const CBasisWert& wert) { return wert.m_Status == CBasisWert::kEntered; };
    // An end is given by either of its values.
    const BOOL bA = gegeben(m_AbstandA) || gegeben(m_HoeheA);
    const BOOL bB = gegeben(m_AbstandB) || gegeben(m_HoeheB);
    const BOOL bNeigung = gegeben(GetWinkel2Wert());
    const BOOL bUnten = IstSteigend() ? bA : bB;
    const BOOL bOben = IstSteigend() ? bB : bA;
    if (bNeigung && bUnten)
        LoeseMitUnteremEnde(unten, oben, dV);
    else if (bNeigung && bOben)
        LoeseMitOberemEnde(unten, oben, dV);
    else if (!bNeigung && bUnten && bOben)
        return LoeseMitZweiPunkten(unten, oben);
    else if (LegtOhneVorgaben())
        return LoeseMitZweiPunkten(unten, oben);
    else
        return FALSE;
    return TRUE;
}
