// The body of an inner wall in the plan: where each layer starts against the wall it abuts and
// ends (square, mitred with its continuation, or at the wall it runs on to), its corners, and
// whether a point lies within a wall.
#include "model/groundplan/InnenWand.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/layers/Schichten.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
const CPunkt kLot(0.0, 0.0, 1.0);

bool IstNull(const CPunkt& p)
{
    return p.BetragQuadrat() < GeoEps2();
}

CWandLinie Linie(const CPunkt& punkt, const CPunkt& richtung)
{
    return {punkt, punkt + richtung};
}

CPunkt Richtung(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}

// Where the lines cross; parallel lines have no crossing and answer the point given instead.
CPunkt Schnitt(const CWandLinie& linie1, const CWandLinie& linie2, const CPunkt& parallel)
{
    CPunkt schnitt;
    return SchneideWandLinien(linie1, linie2, schnitt) ? schnitt : parallel;
}

// The corner of face f of the first layers (f 0) or the last (f 1) of a wall and its
// continuation, mitred about the wall's end point.
CPunkt GehrungsEcke(CWand& wand, CWand& fortsetzung, const CPunkt& ende, const CPunkt& dW, int f)
{
    const CPunkt nW = kLot.Kreuzprodukt(dW);
    const double a = fortsetzung.GetWinkel();
    const CPunkt dC = std::cos(a) * dW + std::sin(a) * nW;
    CPunkt nC = kLot.Kreuzprodukt(dC);
    nC.Normiere();
    const int nW0 = f == 0 ? wand.GetErsteSchichtNr() : wand.GetLetzteSchichtNr();
    const int nC0 = f == 0 ? fortsetzung.GetErsteSchichtNr() : fortsetzung.GetLetzteSchichtNr();
    const CPunkt aufW = ende - wand.GetFlaechenVersatz(nW0, f) * nW;
    const CPunkt aufC = ende - fortsetzung.GetFlaechenVersatz(nC0, f) * nC;
    return Schnitt(Linie(aufW, dW), Linie(aufC, dC), aufW + (aufC - ende));
}
} // namespace

CPunkt CInnenWand::GetEcke(int nEcke, const SchichtWahl& wahl)
{
    if (nEcke < 1 || nEcke > 4)
        return CPunkt(0.0, 0.0, 0.0);
    const int f = nEcke <= 2 ? 0 : 1;
    const int n = wahl.Fuer(*this, f);
    if (nEcke == 2 || nEcke == 4)
        return Eckpunkt(n, f, this, 0, f, nullptr);
    CWand* pParent = wahl.art == SchichtWahl::kNummer ? GetParent() : nullptr;
    return Eckpunkt(n, f, pParent, n, f, this);
}

CPunkt CInnenWand::Eckpunkt(int nA, int fA, CWand* pA, int nB, int fB, CWand* pB)
{
    CPunkt ecke(0.0, 0.0, 0.0);
    // A wall that turns straight back meets nothing at its start.
    if (pB && std::fabs(pB->GetWinkel() - kPi) < GeoEps())
    {
        if (pA == this)
            pB = nullptr;
        else
            pA = nullptr;
    }
    if (pA)
    {
        const CWandLinie linie1 = pA->GetFlaechenLinie(nA, fA);
        if (pB)
            ecke = Schnitt(linie1, pB->GetFlaechenLinie(nB, fB), linie1.ende);
        else if (IstNull(m_EndRichtung))
            ecke = linie1.ende;
        else
            ecke = Schnitt(linie1, Linie(pA->GetEndPunkt(), m_EndRichtung), linie1.ende);
    }
    else if (pB)
    {
        const CWandLinie linie2 = pB->GetFlaechenLinie(nB, fB);
        ecke = IstNull(m_AnschlussRichtung)
                   ? linie2.anfang
                   : Schnitt(Linie(pB->GetStartPunkt(), m_AnschlussRichtung), linie2, linie2.anfang);
    }
    return ecke;
}

void CInnenWand::BerechneGeometrie()
{
    m_bABCD_Ok = FALSE;
    CWand& parent = GetParentPflicht();
    CSchichten& schichten = *GetSchichten();
    const CPunkt r1 = parent.GetA(), r2 = parent.GetB(), r3 = parent.GetC(), r4 = parent.GetD();
    const double phi = parent.GetAbsolutenWinkel() + GetWinkel();
    const CPunkt richtung = Richtung(phi);
    // A wall turning to the parent's right abuts its face 1; at exactly π it abuts face 0.
    const bool bRechts = NormalizeAngle(GetWinkel()) > kPi;
    const bool bSeite1 = m_nBezugsseite == 1;
    // The corners of the last computation, before this one changes the edges they rest on.
    const CPunkt eigeneA = GetA(), eigeneC = GetC();

    std::optional<CWandLinie> anfang;
    CPunkt S;
    if (m_nFortsetzung == 1 || m_nFortsetzung == 2)
    {
        anfang = CWandLinie{r4, r2};
        if (m_nFortsetzung == 1)
            S = bSeite1 ? GetBezugsA() : GetBezugsC();
        else
            S = bSeite1 ? parent.GetBezugsB() : parent.GetBezugsD();
    }
    else
    {
        S = bSeite1 ? GetBezugsA() : GetBezugsC();
        if (PunktInWand(parent, S))
            anfang = bRechts ? CWandLinie{r3, r4} : CWandLinie{r1, r2};
    }
    const CPunkt E = S + GetLaenge() * richtung;
    const CWandLinie bezug{S, E};

    CWandLinie endKante{E, E + Richtung(phi + kPi / 2)};
    if (m_bBisZurWand && m_dLaengeSeite0 > 0.0 && m_dLaengeSeite1 > 0.0)
        endKante = {eigeneC + m_dLaengeSeite1 * richtung, eigeneA + m_dLaengeSeite0 * richtung};
    else if (CInnenWand* pFortsetzung = GetFortsetzung())
    {
        const CPunkt dW = bezug.RichtungXY();
        endKante = {GehrungsEcke(*this, *pFortsetzung, E, dW, 0),
                    GehrungsEcke(*this, *pFortsetzung, E, dW, 1)};
    }

    for (int n = GetErsteSchichtNr(); n <= GetLetzteSchichtNr(); ++n)
    {
        CSchicht& schicht = *schichten.GetSchicht(n);
        const CWandLinie innen = bezug.Versetzt(GetFlaechenVersatz(n, 0));
        const CWandLinie aussen = bezug.Versetzt(GetFlaechenVersatz(n, 1));
        schicht.m_A = anfang ? Schnitt(*anfang, innen, innen.anfang) : innen.anfang;
        schicht.m_C = anfang ? Schnitt(*anfang, aussen, aussen.anfang) : aussen.anfang;
        schicht.m_B = Schnitt(endKante, innen, innen.ende);
        schicht.m_D = Schnitt(endKante, aussen, aussen.ende);
        schicht.m_bKonturGueltig = TRUE;
    }
    const CSchicht& erste = *schichten.GetSchicht(GetErsteSchichtNr());
    const CSchicht& letzte = *schichten.GetSchicht(GetLetzteSchichtNr());
    m_A = erste.m_A;
    m_B = erste.m_B;
    m_C = letzte.m_C;
    m_D = letzte.m_D;
    SetABCDOk();
    if (anfang)
        m_AnschlussRichtung = anfang->RichtungXY();
    m_EndRichtung = endKante.RichtungXY();
}

BOOL CInnenWand::PunktInWand(CWand& wand, const CPunkt& punkt)
{
    const CPunkt r1 = wand.GetA();
    const CPunkt ecken[] = {wand.GetB(), wand.GetC(), wand.GetD()};
    CPunkt laengs = ecken[1] - ecken[2];
    CPunkt quer = laengs.Kreuzprodukt(kLot);
    // A wall without length has no footprint to lie in.
    if (!laengs.Normiere() || !quer.Normiere())
        return FALSE;
    const auto bereich = [&](const CPunkt& normale)
    {
        double dMin = 0.0, dMax = 0.0;
        for (const CPunkt& ecke : ecken)
        {
            dMin = std::min(dMin, normale.Skalarprodukt(ecke - r1));
            dMax = std::max(dMax, normale.Skalarprodukt(ecke - r1));
        }
        const double dPunkt = normale.Skalarprodukt(punkt - r1);
        constexpr double kToleranz = 0.011;
        return dMin <= dPunkt + kToleranz && dMax >= dPunkt - kToleranz;
    };
    return bereich(quer) && bereich(laengs);
}
