// The end laps that butt joints leave at a member's end (two or three faces, the end face square to
// the member), and the groove or lap across the member of a floor between two walls.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace
{
// Parallel within 0.01 degrees, as the lap and groove faces are taken.
constexpr double kParallelGrad = 0.01;

// Along the member's second or third axis: the member frame's y or z.
bool LaengsSeite(const CPunkt& v)
{
    return v.IsParallelWinkel(CPunkt(0.0, 1.0, 0.0), kParallelGrad) ||
           v.IsParallelWinkel(CPunkt(0.0, 0.0, 1.0), kParallelGrad);
}

// The group is no plain triple: not three faces, or three of the hanger and support recesses.
bool KeinEinfacherDreier(const CESchnittArr& gruppe)
{
    if (gruppe.GetAnzahl() != 3)
        return true;
    for (int i = 0; i < 3; ++i)
        if (const int nArt = gruppe.GetFlaeche(i)->GetFlaechenArt(); nArt != 27 && nArt != 28)
            return false;
    return true;
}

// The end-lap family: the record code of the faces' kind, or 0 when the group is not the family's.
BOOL StossBlatt(CMaschinenUebergabe& u, CESchnittArr* pGruppe, int nCode)
{
    CHolz* pHolz = u.GetAktuellesHolz();
    CMaschinenSaetze* pListe = u.GetMaschinenListe();
    if (!pGruppe || !pHolz || !pListe)
        return FALSE;
    CPunkt x;
    pHolz->GetRichtungX(x);
    const CHolzFlaeche* pEnde = nullptr;
    for (int i = 0; i < pGruppe->GetAnzahl() && !pEnde; ++i)
        if (pGruppe->GetFlaeche(i)->GetNormale()->IsParallelWinkel(x, kParallelGrad))
            pEnde = pGruppe->GetFlaeche(i);
    if (!pEnde)
        return FALSE;
    CPunkt normale = *pEnde->GetNormale();
    normale.SetPosition(FALSE);
    const int nSeite = (normale - x).BetragQuadrat() < GeoEps2() ? CMaschinenBearbeitung::kEnde
                                                                 : CMaschinenBearbeitung::kAnfang;
    std::vector<CPunkt> ecken;
    if (u.EckenImHolzSystem(ecken, *pEnde) == 0)
        return FALSE;
    CPunkt m = ecken.front();
    CPunkt M = ecken.front();
    for (const CPunkt& p : ecken)
    {
        m = CPunkt(std::min(m.x, p.x), std::min(m.y, p.y), std::min(m.z, p.z));
        M = CPunkt(std::max(M.x, p.x), std::max(M.y, p.y), std::max(M.z, p.z));
    }
    const double eps = GeoEps();
    auto pBlatt = std::make_unique<CMaschinenBlatt>(nCode);
    if (std::fabs(M.y - m.y - u.GetBreite()) < eps)
    {
        const bool bOben = std::fabs(M.z - u.GetHoehe()) < eps;
        pBlatt->m_nBlattSeite = bOben ? 1 : 3;
        pBlatt->m_Position = bOben ? m : M;
    }
    else
    {
        const bool bLinks = std::fabs(M.y - u.GetBreite()) < eps;
        pBlatt->m_nBlattSeite = bLinks ? 4 : 2;
        pBlatt->m_Position = bLinks ? m : M;
    }
    pBlatt->m_Position.SetPosition(TRUE);
    const double dX = pBlatt->m_Position.x;
    if (nSeite == CMaschinenBearbeitung::kEnde)
        u.ZaehleBohrungenImBereich(dX, u.GetLaenge(), pBlatt->m_nWert, pBlatt->m_dWert1);
    else
        u.ZaehleBohrungenImBereich(0.0, dX, pBlatt->m_nWert, pBlatt->m_dWert1);
    pBlatt->m_nSeite = nSeite;
    pListe->push_back(std::move(pBlatt));
    return TRUE;
}
} // namespace

BOOL CMaschinenUebergabe::ErkenneStossBlatt3(CESchnittArr* pGruppe)
{
    return StossBlatt(*this, pGruppe, 15);
}

BOOL CMaschinenUebergabe::ErkenneStossBlatt2(CESchnittArr* pGruppe)
{
    return StossBlatt(*this, pGruppe, 14);
}

BOOL CMaschinenUebergabe::ErkenneNut(CESchnittArr* pGruppe, BOOL bNurStellbrettNut)
{
    if (!pGruppe || pGruppe->GetAnzahl() != 3)
        return FALSE;
    for (int i = 0; i < 3; ++i)
        if (!pGruppe->GetFlaeche(i)->GetEbene())
            return FALSE;
    return ErkenneBlattAusEbenen(*pGruppe->GetFlaeche(0)->GetEbene(), *pGruppe->GetFlaeche(1)->GetEbene(),
                                 *pGruppe->GetFlaeche(2)->GetEbene(), bNurStellbrettNut,
                                 KeinEinfacherDreier(*pGruppe), nullptr);
}

BOOL CMaschinenUebergabe::ErkenneBlattAusEbenen(const CEbene& boden, const CEbene& wand1, const CEbene& wand2,
                                                BOOL bNurStellbrettNut, BOOL bKeinEinfacherDreier,
                                                const CEbene* pBegrenzung)
{
    CEbene f;
    CEbene g;
    CEbene e;
    EbeneImHolzSystem(f, boden);
    EbeneImHolzSystem(g, wand1);
    EbeneImHolzSystem(e, wand2);
    const CPunkt& nf = f.GetNormale();
    // Walls along a long side: a lap at the end whose floor is the first wall.
    if (LaengsSeite(g.GetNormale()))
        return LaengsSeite(nf) ? FALSE : BlattAusDreiEbenen(f, g, e, bKeinEinfacherDreier);
    const bool t = LaengsSeite(nf);

    const double eps = GeoEps();
    int nSeite = 0;
    double dTiefe = 0.0;
    if (std::fabs(nf.y) < std::fabs(nf.z))
    {
        nSeite = nf.z > eps ? 1 : 3;
        dTiefe = m_dBreite;
    }
    else
    {
        nSeite = nf.y > eps ? 4 : 2;
        dTiefe = m_dHoehe;
    }
    const bool bQuer = nSeite == 1 || nSeite == 3;
    const CEbene rand = bQuer ? CEbene(CPunkt(0.0, 1.0, 0.0), 0.0) : CEbene(CPunkt(0.0, 0.0, 1.0), 0.0);
    const CEbene mitte = bQuer ? CEbene(CPunkt(0.0, 1.0, 0.0), m_dBreite / 2.0)
                               : CEbene(CPunkt(0.0, 0.0, 1.0), m_dHoehe / 2.0);

    // From the wall nearer the start: where the floor meets it at the side and in the middle.
    CPunkt D;
    CPunkt E;
    if (!SchnittpunktDreiEbenen(D, rand, f, g) || !SchnittpunktDreiEbenen(E, rand, f, e))
        return FALSE;
    const bool bGZuerst = D.x < E.x;
    const CEbene& erste = bGZuerst ? g : e;
    const CEbene& zweite = bGZuerst ? e : g;
    const CPunkt& basis = bGZuerst ? D : E;
    CPunkt P;
    CPunkt zweiterPunkt;
    if (!SchnittpunktDreiEbenen(P, mitte, f, erste) ||
        (!t && !SchnittpunktDreiEbenen(zweiterPunkt, mitte, f, zweite)))
        return FALSE;
    CPunkt v = P - basis;
    v.SetPosition(FALSE);
    if (!bQuer)
        v = CPunkt(v.x, v.z, 0.0);
    const double dWinkel = v.GetWinkelXY();

    if (bQuer && pBegrenzung)
    {
        CEbene begrenzung;
        EbeneImHolzSystem(begrenzung, *pBegrenzung);
        const double L = begrenzung.Abstand(CPunkt(0.0, 0.0, 0.0));
        if (L < 0.0)
        {
            dTiefe -= std::fabs(L);
            P.y += std::fabs(L) / 2.0;
        }
    }
    const double dLaenge = std::fabs(e.Abstand(D));
    // The groove must run across the member.
    if (!t && !LaengsSeite(v))
        return FALSE;

    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return FALSE;
    auto pBlatt = std::make_unique<CMaschinenBlatt>(bNurStellbrettNut ? 19 : 16);
    pBlatt->m_nSeite = CMaschinenBearbeitung::kAnfang;
    pBlatt->m_dWinkel1 = dWinkel;
    if (!t)
    {
        pBlatt->m_dWinkel2 = std::numbers::pi / 2.0;
        pBlatt->m_Punkt3 = zweiterPunkt;
    }
    pBlatt->m_nBlattSeite = nSeite;
    pBlatt->m_Position = P;
    pBlatt->m_dTiefe = dTiefe;
    pBlatt->m_dLaenge = dLaenge;
    pListe->push_back(std::move(pBlatt));
    return TRUE;
}
