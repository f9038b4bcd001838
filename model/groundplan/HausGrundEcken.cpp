// Corner editing of a ground plan: rounding a corner into a polygonal arc, removing a corner
// point, and removing the sides behind a given one.
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"

#include <cmath>

void CHausGrund::RundeEcke(char cArt, double dWert, CWand* pSeite, int nSeiten)
{
    if (!pSeite || nSeiten < 1 || CParameter::IsNull(dWert))
        return;
    CWand* pFolgende = GetNachfolger(pSeite, TRUE);
    if (!pFolgende)
        return;

    double beta = pSeite == GetLetzteHausseite() ? pFolgende->GetAbsolutenWinkel() - pSeite->GetAbsolutenWinkel()
                                                 : pFolgende->GetWinkel();
    while (beta < 0.0)
        beta += kZweiPi;
    while (beta > kZweiPi)
        beta -= kZweiPi;

    // The turn at each of the n + 1 new corners; c the setback of the arc from the corner along
    // both sides, L the chord of each new side.
    const double f = (kPi - beta) / (nSeiten + 1);
    const double m = std::tan(f / 2) * std::tan(beta / 2);
    double c = 0.0;
    double L = 0.0;
    switch (cArt)
    {
    case 'A':
    case 'I':
    {
        // 'A': the arc's points lie on the circle of the radius; 'I': its chords touch it.
        const double d = (cArt == 'A' ? std::cos(f / 2) : 1.0) * dWert * std::tan(f / 2);
        L = 2 * d;
        c = d * (1 - m) / m;
        break;
    }
    case 'E':
        c = dWert;
        L = 2 * m * dWert / (1 - m);
        break;
    default:
        return;
    }
    c = std::fabs(c);
    L = std::fabs(L);
    if (!(c <= pSeite->GetLaenge() && c <= pFolgende->GetLaenge()))
        return;

    const CPunkt anfang = pSeite->GetBezugsC();
    const CPunkt ende = pSeite->GetBezugsD();
    double dAzimut = std::atan2(ende.y - anfang.y, ende.x - anfang.x);
    CPunkt p(ende.x - c * std::cos(dAzimut), ende.y - c * std::sin(dAzimut), ende.z);
    pSeite->SetEndpunkt(p);
    pSeite->SetBerechnen(TRUE);

    const double dStaerke = pSeite->GetWandstaerke();
    for (int i = 0; i < nSeiten; ++i)
    {
        dAzimut += f;
        p = CPunkt(p.x + L * std::cos(dAzimut), p.y + L * std::sin(dAzimut), p.z);
        const int nFolgende = FindeHausseite(pFolgende);
        TeileHausseite(nFolgende, p);
        CWand* pNeu = GetHausseite(nFolgende);
        pNeu->SetWandstaerke(dStaerke);
        pNeu->SetSchichten(*pSeite->GetSchichten());
    }
}

void CHausGrund::EntferneEckpunkt(int n)
{
    CWand* pSeite = GetHausseite(n);
    if (!pSeite)
        return;
    const int nAnzahl = GetAnzahlHausseiten();
    if (IsUngueltig() || nAnzahl < 4)
    {
        RemoveHausseite(pSeite);
        return;
    }
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    m_Hausseiten.RemoveAt(n);
    SeitenGeaendert();
    punkte.RemoveAt(punkte.m_nBase + (n == nAnzahl ? 0 : n));
    m_nAktuelleHausseite = std::min(m_nAktuelleHausseite, GetAnzahlHausseiten());
    SetPunkte(punkte, TRUE);
}

void CHausGrund::EntferneEckpunktVon(CWand* pSeite)
{
    if (const int n = FindeHausseite(pSeite); n >= 1)
        EntferneEckpunkt(n);
}

int CHausGrund::LoescheFolgendeHausseiten(int a)
{
    if (a >= GetAnzahlHausseiten())
        return a;
    // Each removal at a + 1 shifts the storey's link numbers by one, so that together they clear
    // the removed numbers and move the ones behind them down by the count removed.
    while (GetAnzahlHausseiten() > a)
        RemoveHausseiteAt(a + 1, TRUE);
    return a + 1;
}
