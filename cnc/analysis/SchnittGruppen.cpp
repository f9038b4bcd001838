// The cut groups of the current member: its recess faces, gathered into one group per connected
// recess, and the tests the recognisers ask of a group.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <cfloat>
#include <cmath>

namespace
{
// Faces smaller than this (square metres) are slivers of the booleans, not machined faces.
constexpr double kKleinsteSchnittFlaeche = 1e-6;

// The first pass takes kind 21 alone and the other pass leaves 21 out, so no face is a candidate
// in both.
bool IstKandidatenArt(int nArt, BOOL bErsterDurchlauf)
{
    if (bErsterDurchlauf)
        return nArt == 21;
    return nArt != 9 && nArt != 21 && nArt != 22 && nArt != 23 && nArt != 31 && nArt != 32;
}

// Whether the candidate adjoins the group: across one of its edges lies a face of the group, and
// both are eaves-boarding faces (kind 12) or the two fold concavely at the edge (read along the
// candidate's curve).
bool GrenztAn(const CHolzFlaeche& kandidat, const CESchnittArr& gruppe)
{
    const CPunkt& nKandidat = *kandidat.GetNormale();
    for (int k = 1; k <= kandidat.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = kandidat.GetKurve(k);
        // Curves and edges count from 1; a null curve ends this loop before its edges are asked
        // for.
        for (int i = 1; pKurve && i <= pKurve->GetAnzahlKanten(); ++i)
        {
            const CObjKante* pKante = pKurve->GetKante(i, TRUE);
            if (!pKante)
                continue;
            const auto* pAndere = KindCast<CHolzFlaeche>(pKante->GetNachbarFlaeche(&kandidat, TRUE));
            if (!pAndere || !gruppe.Enthaelt(pAndere))
                continue;
            if (kandidat.GetFlaechenArt() == 12 && pAndere->GetFlaechenArt() == 12)
                return true;
            const CPunkt d = *pKante->GetEndPunkt(pKurve) - *pKante->GetAnfangsPunkt(pKurve);
            // The triple product is negative at a concave fold. With normals (0,0,1) here and
            // (1,0,0) across, the cross product is (0,1,0), so an edge running towards -y joins
            // the faces and one towards +y does not. Coplanar faces give 0 and stay apart.
            if (nKandidat.Kreuzprodukt(*pAndere->GetNormale()).Skalarprodukt(d) < 0.0)
                return true;
        }
    }
    return false;
}
} // namespace

// Tests the face's unbounded plane, not its outline: TRUE once body corners lie more than the
// tolerance on both sides. A face with the whole body on one side of its plane therefore fails, as
// does a null face or one without a plane.
BOOL CMaschinenUebergabe::SchneidetKoerper(const CHolzFlaeche* pFlaeche) const
{
    const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
    if (!pEbene || !m_pAktuellerKoerper)
        return FALSE;
    const CEbene ebene(*pEbene);
    const double eps = GeoEps();
    bool bDavor = false;
    bool bDahinter = false;
    for (const CObjPunkt* pPunkt : SetElemente(m_pAktuellerKoerper->GetPunktSet()))
    {
        if (!pPunkt->IsKantenEnde())
            continue;
        const double d = ebene.Abstand(*pPunkt);
        bDavor = bDavor || d > eps;
        bDahinter = bDahinter || d < -eps;
        if (bDavor && bDahinter)
            return TRUE;
    }
    return FALSE;
}

// Makes one pass over the pool. A face taken counts at once for those after it, but those already
// passed over need another call, so the caller repeats until FALSE.
BOOL CMaschinenUebergabe::ErweitereSchnitt(CESchnittArr* pGruppe, CESchnittArr* pVorrat)
{
    BOOL bErweitert = FALSE;
    for (int i = 0; i < pVorrat->GetAnzahl();)
    {
        if (CHolzFlaeche* pFlaeche = pVorrat->GetFlaeche(i); GrenztAn(*pFlaeche, *pGruppe))
        {
            pGruppe->m_Flaechen.Add(pFlaeche);
            // The next face moves into slot i, so i must stay as it is.
            pVorrat->m_Flaechen.RemoveAt(i);
            bErweitert = TRUE;
        }
        else
            ++i;
    }
    return bErweitert;
}

// Returns the size of the whole list, including groups it held before the call.
int CMaschinenUebergabe::SammleSchnitte(CESchnittListe& schnitte, BOOL bErsterDurchlauf)
{
    if (!m_pAktuellerKoerper)
        return static_cast<int>(schnitte.GetSize());
    CESchnittArr vorrat(m_pAktuellerKoerper);
    for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = m_pAktuellerKoerper->GetFlaeche(i);
        if (pFlaeche && IstKandidatenArt(pFlaeche->GetFlaechenArt(), bErsterDurchlauf) &&
            pFlaeche->GetInhalt() > kKleinsteSchnittFlaeche && SchneidetKoerper(pFlaeche))
            vorrat.m_Flaechen.Add(pFlaeche);
    }
    while (vorrat.GetAnzahl() > 0)
    {
        const int nLetzte = vorrat.GetAnzahl() - 1;
        CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(m_pAktuellerKoerper));
        pGruppe->m_Flaechen.Add(vorrat.GetFlaeche(nLetzte));
        schnitte.Add(pGruppe);
        vorrat.m_Flaechen.RemoveAt(nLetzte);
        // If A adjoins B and B adjoins C, seed C takes B in the first pass and A in the second;
        // the third finds nothing and ends the group.
        while (ErweitereSchnitt(pGruppe, &vorrat))
        {
        }
    }
    return static_cast<int>(schnitte.GetSize());
}

// Any mix of kinds 12 and 13 passes, two of the same kind included.
BOOL CMaschinenUebergabe::IstTraufschalungsPaar(const CESchnittArr& gruppe)
{
    if (gruppe.GetAnzahl() != 2)
        return FALSE;
    for (int i = 0; i < 2; ++i)
        if (const int nArt = gruppe.GetFlaeche(i)->GetFlaechenArt(); nArt != 12 && nArt != 13)
            return FALSE;
    return TRUE;
}

BOOL CMaschinenUebergabe::IstEineSeitenflaeche(const CESchnittArr& gruppe) const
{
    if (gruppe.GetAnzahl() != 2)
        return FALSE;
    const CPunkt n0 = RichtungImHolzSystem(*gruppe.GetFlaeche(0)->GetNormale());
    const CPunkt n1 = RichtungImHolzSystem(*gruppe.GetFlaeche(1)->GetNormale());
    if (std::fabs(n0.Skalarprodukt(n1)) >= GeoEps())
        return FALSE;
    const auto anSeite = [](const CPunkt& n)
    {
        return n.IsParallelWinkel(CPunkt(0.0, 1.0, 0.0), 0.01) ||
               n.IsParallelWinkel(CPunkt(0.0, 0.0, 1.0), 0.01);
    };
    // Exactly one may lie along a side: (0,0,1) with (1,0,0) passes, (0,0,1) with (0,1,0) does
    // not. ErkenneSeitenBlatt relies on this when it tests only the first face to tell the two
    // apart.
    return anSeite(n0) != anSeite(n1);
}

// The plane must be given in the member's system, as the corners are. An invalid plane yields
// DBL_MAX, a null face 0; distances of -0.03 and 0.02 yield 0.03.
double CMaschinenUebergabe::GroessterEckenAbstand(const CEbene& ebene, const CHolzFlaeche* pFlaeche) const
{
    if (!ebene.IsValid())
        return DBL_MAX;
    std::vector<CPunkt> ecken;
    if (pFlaeche)
        EckenImHolzSystem(ecken, *pFlaeche);
    double dGroesster = 0.0;
    for (const CPunkt& ecke : ecken)
        dGroesster = std::max(dGroesster, std::fabs(ebene.Abstand(ecke)));
    return dGroesster;
}
