// The corners of a house side's layer faces, where they meet those of its neighbours.
#include "model/groundplan/Wand.h"

#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"

// Under kRand the answer depends on the wall asked, since neighbouring sides may number their
// layers differently: face 0 gives that wall's first layer, face 1 its last. kTragend and kNummer
// ignore both wall and face.
int CWand::SchichtWahl::Fuer(CWand& wand, int nFlaeche) const
{
    switch (art)
    {
    case kTragend:
        return 0;
    case kNummer:
        return nNummer;
    case kRand:
        break;
    }
    return nFlaeche == 0 ? wand.GetErsteSchichtNr() : wand.GetLetzteSchichtNr();
}

// A wall without layers has both faces on its reference line.
double CWand::GetFlaechenVersatz(int n, int nFlaeche) const
{
    const CSchichten* pSchichten = GetVorhandeneSchichten();
    return pSchichten ? pSchichten->GetFlaechenLage(n, nFlaeche == 1) : 0.0;
}

CWandLinie CWand::GetFlaechenLinie(int n, int nFlaeche)
{
    const CWandLinie bezug{GetStartPunkt(), GetEndPunkt()};
    return bezug.Versetzt(GetFlaechenVersatz(n, nFlaeche));
}

// The order of the walls matters even when they cross, because the crossing takes its height from
// the start of pWand2's line. nWahl counts only when both walls exist but have no crossing; two
// null walls give the origin.
CPunkt CWand::BerechneEckpunkt(int n1, int nFlaeche1, CWand* pWand1, int n2, int nFlaeche2, CWand* pWand2,
                               int nWahl)
{
    CPunkt ecke(0.0, 0.0, 0.0);
    // Sides of one direction, or of opposite ones, have no crossing: the corner is then the end of
    // the earlier side's face or the start of the later one's.
    if (pWand1 && pWand2 &&
        SchneideWandLinien(pWand1->GetFlaechenLinie(n1, nFlaeche1), pWand2->GetFlaechenLinie(n2, nFlaeche2),
                           ecke))
        return ecke;
    if (pWand1 && (nWahl == 1 || !pWand2))
        ecke = pWand1->GetFlaechenLinie(n1, nFlaeche1).ende;
    else if (pWand2)
        ecke = pWand2->GetFlaechenLinie(n2, nFlaeche2).anfang;
    return ecke;
}

CPunkt CWand::GetEcke(int nEcke, const SchichtWahl& wahl)
{
    if (nEcke < 1 || nEcke > 4)
        return CPunkt(0.0, 0.0, 0.0);
    // Corners 1 and 2 lie on face 0, 3 and 4 on face 1; odd numbers are the wall's start, even
    // ones its end. Corner 3 is thus face 1 at the joint with the connecting wall.
    const int nFlaeche = nEcke <= 2 ? 0 : 1;
    const bool bAnfang = nEcke == 1 || nEcke == 3;
    CWand* pNachbar = bAnfang ? GetAnschlussWand(TRUE) : GetNachfolger(TRUE);
    const int nEigene = wahl.Fuer(*this, nFlaeche);
    const int nNachbar = pNachbar ? wahl.Fuer(*pNachbar, nFlaeche) : 0;
    // The earlier side goes in first, so this wall is second at its start and first at its end.
    // The choices 2 and 1 both name this wall, whose own end point stands in without a crossing.
    if (bAnfang)
        return BerechneEckpunkt(nNachbar, nFlaeche, pNachbar, nEigene, nFlaeche, this, 2);
    return BerechneEckpunkt(nEigene, nFlaeche, this, nNachbar, nFlaeche, pNachbar, 1);
}

void CWand::BerechneABCD(CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d)
{
    m_A = a = GetA();
    m_B = b = GetB();
    m_C = c = GetC();
    m_D = d = GetD();
}

void CWand::GetSchichtABCD(int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d)
{
    const SchichtWahl schicht{SchichtWahl::kNummer, n};
    a = GetEcke(1, schicht);
    b = GetEcke(2, schicht);
    c = GetEcke(3, schicht);
    d = GetEcke(4, schicht);
}

CPunkt CWand::GetEckpunkt(int nEcke)
{
    if (nEcke < 1 || nEcke > 4)
        return CPunkt(0.0, 0.0, 0.0);
    if (!IsABCDOk())
    {
        if (CHausGrund* pHausGrund = GetHausGrund())
        {
            CPunkt a, b, c, d;
            // Each call yields four corners of one layer, but only the outer pair stays: C and D
            // from the last layer, A and B from the first. The rest lands in locals.
            pHausGrund->GetSchichtEcken(this, GetLetzteSchichtNr(), a, b, m_C, m_D);
            pHausGrund->GetSchichtEcken(this, GetErsteSchichtNr(), m_A, m_B, c, d);
        }
        SetABCDOk();
    }
    const CPunkt* ecken[] = {&m_A, &m_B, &m_C, &m_D};
    return *ecken[nEcke - 1];
}

void CWand::UebertrageBezug()
{
    const CPunkt ecken[8] = {GetA(), GetB(), GetC(), GetD(), GetBezugsA(), GetBezugsB(), GetBezugsC(), GetBezugsD()};
    for (int i = m_InnenWaende.m_nBase; i <= m_InnenWaende.GetUpperBound(); ++i)
        if (CInnenWand* pInnenWand = m_InnenWaende.GetAt(i))
            pInnenWand->UebertrageBezug(ecken);
}
