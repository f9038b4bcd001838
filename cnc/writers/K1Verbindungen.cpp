// The K1 conversion's rows of the joints: laps, cogs, slots and hooked laps; tenons and mortises,
// dovetails and step joints. Each names its face by the face field of its record; the type is that
// face, negative where the joint is measured from the start end.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/K1Zeilen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "sprache/common/ids/CncIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// The angle less 180 degrees above 180.
double UmHalbeDrehung(double dGrad)
{
    return dGrad > 180.0 ? dGrad - 180.0 : dGrad;
}
} // namespace

BOOL CK1Zeilen::Blatt(const CMaschinenBearbeitung& satz)
{
    const auto* pBlatt = dynamic_cast<const CMaschinenBlatt*>(&satz);
    if (!pBlatt)
        return FALSE;
    const CMaschinenBlatt& b = *pBlatt;
    const int F = b.m_nBlattSeite;
    const int E = satz.m_nSeite;
    const CPunkt& p = satz.m_Position;
    const double a1 = RadToDeg(satz.m_dWinkel1);
    const double a2 = RadToDeg(satz.m_dWinkel2);
    // The lap's values A to D.
    const double m1 = b.m_dWert1;
    const double m2 = b.m_dTiefe;
    const double m3 = b.m_dLaenge;
    const double m4 = b.m_dWert4;
    const bool bLangeFlaeche = F >= 1 && F <= 4;
    const bool bQuerAB = F == 1 || F == 3;
    // An end lap measured from the end it belongs to.
    const double R = E == kAnfang ? m_dL : 0.0;
    const double S = E == kAnfang ? p.x : X(p);
    const int nTypAnfang = Typ(F, E == kAnfang);
    const int nTypEnde = Typ(F, E == kEnde);
    switch (satz.m_nCode)
    {
    case 11:
        if (dynamic_cast<const CMaschinenBlatt_laengs_geneigt*>(&b))
            Zeile(300, nTypEnde,
                  {Len(X(p)), 0, 0, Len(m2), 0, -Len(AbstandFlaeche(F, p)),
                   -Len(AbstandFlaeche(F, satz.m_Position2)), Ang(a2)});
        else
        {
            const bool bSpiegeln = ((F == 1 || F == 2) && E == kEnde) || ((F == 3 || F == 4) && E == kAnfang);
            const int a1m = Ang(bSpiegeln ? 180.0 - a1 : a1);
            PruefeBereich(a1m, 10, 1790, IDS_K1_BLATT_GRUNDWINKEL);
            Zeile(301, nTypEnde,
                  {Len(X(p)), Len(Quer(F, p)), 0, Len(m2), Len(Flaechenbreite(F)), Len(Tiefe(F, p)), a1m});
        }
        return TRUE;
    case 12:
        Zeile(303, nTypAnfang, {Len(R), 0, 0, Len(Tiefe(F, p)), Len(S)});
        return TRUE;
    case 14:
        Zeile(1200, nTypAnfang,
              {Len(R), 0, 0, Len(Tiefe(F, p)), Len(Tiefe(F, p)), Len(S), std::min(b.m_nWert * 10, 20),
               Len(m1)});
        return TRUE;
    case 15:
        Zeile(1300, nTypAnfang, {Len(R), 0, 0, Len(Tiefe(F, p)), Len(S), Len(m1)});
        return TRUE;
    case 16:
    case 17:
    case 19:
        return satz.m_nCode == 19 && m_Schreiber.m_bStellbrettfraese ? Stellbrettnut(b) : BlattMitKamm(b);
    case 18:
        if (bLangeFlaeche)
            Zeile(
                304, nTypAnfang,
                {Len(R), Len((bQuerAB ? m_dB : m_dH) / 2.0), Len(Tiefe(F, p)), 0, Len(m3), Len(m4), Ang(a1)});
        return TRUE;
    case 20:
        if (bLangeFlaeche)
            Zeile(800, Typ(bQuerAB ? 2 : 1, E == kAnfang),
                  {Len(R), Len(bQuerAB ? p.z : p.y), 0, Len(m4), Len(bQuerAB ? m_dB : m_dH), Len(m3)});
        return TRUE;
    case 43:
        if (bLangeFlaeche)
        {
            const double c43 = bQuerAB ? p.y : F == 2 ? p.z : m_dH - p.z;
            Zeile(301, nTypAnfang, {Len(X(p)), Len(c43), 0, Len(m3), Len(m2), Len(m4), 900, 0, 0, T2()});
        }
        return TRUE;
    case 45:
        Zeile(301, Typ(E, E == kEnde), {Len(X(p)), Len(p.z), 0, Len(m2), 0, Len(m4), Ang(a1), 0, 0, 1});
        return TRUE;
    case 48:
        PruefeBereich(Ang(a1), 10, 1790, IDS_K1_BLATT_GRUNDWINKEL);
        Zeile(301, nTypEnde,
              {Len(X(p)), Len(Quer(F, p)), 0, Len(m2), Len(m3), Len(Tiefe(F, p)), Ang(a1), 0, Ang(a2)});
        return TRUE;
    case 49:
    {
        const auto* pQuer = dynamic_cast<const CMaschinenBlatt_quer_geneigt*>(&b);
        if (!pQuer)
            return FALSE;
        Zeile(302, nTypEnde,
              {Len(X(p)), 0, 0, Len(m2), Len(m4), Len(pQuer->m_TiefeZweiteSeite.m_Value), 0, 0, 0, T2()});
        return TRUE;
    }
    default:
    {
        const auto* pGekippt = dynamic_cast<const CMaschinenBlatt_gekippt*>(&b);
        if (!pGekippt)
            return FALSE;
        const int nKippung = Ang(RadToDeg(pGekippt->m_Kippwinkel.m_Value));
        PruefeBereich(nKippung, -900, 900, IDS_K1_BLATT_KIPPWINKEL);
        Zeile(306, nTypEnde,
              {Len(X(p)), Len(Quer(F, p)), 0, Len(m2), 0, Len(Tiefe(F, p)), Ang(a1), nKippung, Ang(a2)});
        return TRUE;
    }
    }
}

BOOL CK1Zeilen::BlattMitKamm(const CMaschinenBlatt& b)
{
    const int F = b.m_nBlattSeite;
    const int E = b.m_nSeite;
    const CPunkt& p = b.m_Position;
    const CPunkt& q = b.m_Position2;
    double a1 = Gefaltet(RadToDeg(b.m_dWinkel1));
    if (((F == 1 || F == 2) && E == kAnfang) || ((F == 3 || F == 4) && E == kEnde))
        a1 = 180.0 - a1;
    const int nA1 = Ang(a1);
    const int nA2 = Ang(RadToDeg(b.m_dWinkel2));
    const int nTyp = Typ(F, E == kAnfang);
    if (b.m_nCode == 17)
    {
        PruefeBereich(nA2, -890, 890, IDS_K1_BLATT_NEIGUNGSWINKEL);
        Zeile(302, nTyp,
              {Len(X(p)), 0, 0, Len(b.m_dLaenge), Len(Tiefe(F, p)), Len(Tiefe(F, q)), nA2, 0, 0, T2()});
        return TRUE;
    }
    // Square both ways: the plain lap with the depth at both points.
    if (nA1 == 900 && nA2 == 900)
    {
        Zeile(300, nTyp,
              {Len(X(p)), Len(Quer(F, p)), 0, Len(b.m_dLaenge), Len(b.m_dTiefe), Len(Tiefe(F, p)),
               Len(Tiefe(F, q)), 0, 0, T2()});
        return TRUE;
    }
    PruefeBereich(nA1, 10, 1790, IDS_K1_BLATT_GRUNDWINKEL);
    PruefeBereich(nA2, -890, 890, IDS_K1_BLATT_NEIGUNGSWINKEL);
    Zeile(301, nTyp,
          {Len(X(p)), Len(Quer(F, p)), 0, Len(b.m_dLaenge), Len(b.m_dTiefe), Len(Tiefe(F, p)), nA1, 0, nA2,
           T2()});
    return TRUE;
}

BOOL CK1Zeilen::Stellbrettnut(const CMaschinenBlatt& b)
{
    const int F = b.m_nBlattSeite;
    const CPunkt& p = b.m_Position;
    const double a1 = Gefaltet(RadToDeg(b.m_dWinkel1));
    // The slot-board cutter works from the sides only.
    if (F == 1)
        Melde(IDS_K1_STELLBRETTNUT_OBEN);
    else if (F == 3)
        Melde(IDS_K1_STELLBRETTNUT_UNTEN);
    else if (F == 2 || F == 4)
        Zeile(700, Typ(F, b.m_nSeite == kAnfang),
              {Len(X(p)), Len(p.z), 0, Ang(F == 2 ? 90.0 - a1 : a1 - 90.0), Len(F == 2 ? p.y : m_dB - p.y),
               Len(b.m_dLaenge), 10});
    return TRUE;
}

BOOL CK1Zeilen::Zapfen(const CMaschinenBearbeitung& satz)
{
    if (satz.m_nCode > 24)
    {
        const auto* pSchwalbe = dynamic_cast<const CMaschinenSchwalbe*>(&satz);
        return pSchwalbe && Schwalbe(*pSchwalbe);
    }
    const auto* pZapfen = dynamic_cast<const CMaschinenZapfen*>(&satz);
    if (!pZapfen)
        return FALSE;
    const CMaschinenZapfen& z = *pZapfen;
    const int E = satz.m_nSeite;
    const CPunkt& p = satz.m_Position;
    const double a1 = RadToDeg(satz.m_dWinkel1);
    const int z2f = m_Schreiber.m_bZapfenRund == 1 ? 0 : 10;
    if (const auto* p5 = dynamic_cast<const CMaschinenZapfen_5Achser*>(&z))
    {
        Zeile(500, Typ(z.m_nZapfenSeite, E == kAnfang),
              {Len(m_dL - satz.m_Position2.x), Len(p5->m_Wert6.m_Value), 0, Ang(RadToDeg(satz.m_dWinkel2)),
               Len(z.m_dWert2), Len(z.m_dWert3), Len(z.m_dWert5), z2f, Len(z.m_dLaenge), Ang(a1)});
        return TRUE;
    }
    const int a1f = Ang(UmHalbeDrehung(a1));
    if (satz.m_nCode >= 23)
    {
        Zeile(satz.m_nCode == 23 ? 502 : 503, E,
              {Len(X(p)), Len(Quer(E, p)), 0, Len(z.m_dLaenge), Len(z.m_dWert3), Len(z.m_dWert2), a1f});
        return TRUE;
    }
    PruefeBereich(a1f, 0, 1800, IDS_K1_ZAPFEN_WINKEL);
    const int F = z.m_nZapfenSeite;
    Zeile(satz.m_nCode == 21 ? 500 : 501, Typ(F, E == kAnfang),
          {Len(X(p) + Schulterversatz(satz, z.m_dWert5)), Len(Quer(F, p)), 0, a1f, Len(z.m_dWert2),
           Len(z.m_dWert3), Len(z.m_dWert5), z2f, Len(z.m_dLaenge)});
    return TRUE;
}

double CK1Zeilen::Schulterversatz(const CMaschinenBearbeitung& satz, double m5) const
{
    // A slanted tenon or dovetail on the K1 family: its reference moves along the piece by the
    // shoulder's run, towards the far end or the start end by the way the tenon leans.
    if ((satz.m_nCode != 21 && satz.m_nCode != 25) || m_Schreiber.GetFamilie() != kFamilieK1)
        return 0.0;
    const double a = satz.m_dWinkel1;
    const bool bSteil = a >= 0.5 * kPi;
    const double u = m5 * std::cos(bSteil ? kPi - a : a);
    const bool bNegiert = (satz.m_nSeite == kEnde && !bSteil) || (satz.m_nSeite == kAnfang && bSteil);
    return bNegiert ? -u : u;
}

BOOL CK1Zeilen::Schwalbe(const CMaschinenSchwalbe& s)
{
    const int E = s.m_nSeite;
    const int F = s.m_nSchwalbenSeite;
    const CPunkt& p = s.m_Position;
    const double a1 = RadToDeg(s.m_dWinkel1);
    const int nKonus = Ang(RadToDeg(s.m_dWert7));
    const int nTyp = Typ(F, E == kAnfang);
    switch (s.m_nCode)
    {
    case 25:
    case 26:
    {
        PruefeBereich(Ang(a1), 0, 1800, IDS_K1_SCHWALBE_WINKEL);
        PruefeBereich(nKonus, 0, 300, IDS_K1_SCHWALBE_KONUS);
        // The machine cuts no back cut.
        int rs = Len(s.m_dWert8);
        if (s.m_dWert8 > 0.0)
        {
            Melde(IDS_K1_SCHWALBE_RUECKSCHNITT);
            rs = 0;
        }
        Zeile(s.m_nCode == 25 ? 1700 : 1701, nTyp,
              {Len(X(p) + Schulterversatz(s, s.m_dWert5)), Len(Quer(F, p)), 0, Ang(a1), Len(s.m_dWert2),
               Len(s.m_dWert5), nKonus, rs, Len(s.m_dWert6), Len(s.m_dWert3)});
        return TRUE;
    }
    case 27:
    {
        PruefeBereich(nKonus, 0, 300, IDS_K1_SCHWALBE_KONUS);
        // 0 when the dovetail's face follows the end's face round the piece.
        const int r = E >= 1 && E <= 4 && F == E % 4 + 1 ? 0 : 10;
        if (s.m_dWert6 > GeoEps())
            Zeile(1702, E,
                  {Len(X(p)), Len(s.m_dWert5), 0, r, Len(s.m_dWert2), Len(s.m_dWert6), nKonus, 0, Ang(a1),
                   Len(s.m_dWert3)});
        else
            Zeile(1703, E,
                  {Len(X(p)), 0, 0, r, Len(s.m_dWert2), Len(s.m_dWert5), nKonus, 0, 0, Len(s.m_dWert3)});
        return TRUE;
    }
    case 28:
        return TRUE;
    case 29:
    {
        const double c29 = F == 1 ? p.y : F == 3 ? m_dB - p.y : F == 2 || F == 4 ? p.z : 0.0;
        Zeile(1705, nTyp,
              {Len(X(p)), Len(c29), 0, Ang(Gefaltet(a1)), Len(s.m_dWert2), Len(s.m_dWert5), nKonus});
        return TRUE;
    }
    default:
    {
        const int nA2 = Ang(RadToDeg(s.m_dWinkel2));
        PruefeBereich(nA2, 0, 1800, IDS_K1_SCHWALBE_WINKEL);
        PruefeBereich(nKonus, 0, 300, IDS_K1_SCHWALBE_KONUS);
        const double x = m_dL - s.m_Position2.x;
        if (dynamic_cast<const CMaschinenSchwalbe_5Achser*>(&s))
        {
            Zeile(1700, nTyp,
                  {Len(x), Len(s.m_dWert6), 0, nA2, Len(s.m_dWert2), Len(s.m_dWert5), nKonus, Ang(a1), 0,
                   Len(s.m_dWert3)});
            return TRUE;
        }
        const int nNeigung = Ang(a1 - 90.0);
        PruefeBereich(nNeigung, -890, 890, IDS_K1_SCHWALBE_NEIGUNGSWINKEL);
        Zeile(1700, nTyp,
              {Len(x), Len(Quer(F, p)), 0, nA2, Len(s.m_dWert2), Len(s.m_dWert5), nKonus, nNeigung,
               Len(s.m_dWert6), Len(s.m_dWert3)});
        return TRUE;
    }
    }
}

BOOL CK1Zeilen::Versatz(const CMaschinenBearbeitung& satz)
{
    const auto* pVersatz = dynamic_cast<const CMaschinenVersatz*>(&satz);
    if (!pVersatz)
        return FALSE;
    const CMaschinenVersatz& v = *pVersatz;
    const int F = v.m_nVersatzSeite;
    // The step angle folded into 0 … 90 degrees; the step joint at a strut's end takes its second
    // angle on the top and bottom faces.
    const bool bZweiter = satz.m_nCode == 35 && (F == 1 || F == 3);
    double av = Gefaltet(RadToDeg(bZweiter ? satz.m_dWinkel2 : satz.m_dWinkel1));
    if (av > 90.0)
        av = 180.0 - av;
    const int f140 = v.m_bSchalter ? 10 : 0;
    const int nTyp = Typ(F, satz.m_nSeite == kAnfang);
    const int x = Len(X(satz.m_Position));
    if (satz.m_nCode == 35)
        Zeile(1001, nTyp, {x, 0, 0, Ang(av), Len(v.m_dWert2), Len(v.m_dWert3), f140});
    else
        Zeile(1000, nTyp, {x, 0, 0, Ang(av), Len(v.m_dWert2), Len(v.m_dWert3), Len(v.m_dWert1), f140});
    return TRUE;
}
