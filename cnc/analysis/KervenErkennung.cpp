// Notch recognition: two perpendicular faces cut into one long side of the member (a birdsmouth, a
// seat cut, a housing), described from their root edge in the member frame.
//
// The open side is the long side both normals point to. A root that is level along that side and
// square across the member is the plain notch (code 5), measured by the depth K of the root below
// the side. Otherwise the notch is described from its faces: W the face turned more towards the
// start, V the other, U the open side's normal; P = U × x runs across the side, Q = V × P along V
// into the member. A sloped root needs a face square across the member and gives code 7, ended at
// the reference plane of the opposite side; a level root oblique in plan gives code 9.
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
double BegrenzterAcos(double d)
{
    return std::acos(std::clamp(d, -1.0, 1.0));
}

CPunkt KervenEinheit(CPunkt p)
{
    p.Normiere();
    return p;
}

// The long side both normals point to along the tested component, the axis the root runs along
// deciding which components count; 0 when none, 5 or 6 for an end.
int OffeneKervenSeite(const CPunkt& n0, const CPunkt& n1, const CPunkt& d)
{
    const double eps = GeoEps();
    const auto beide = [&](double CPunkt::*k, int nPlus, int nMinus)
    {
        if (n0.*k > eps && n1.*k > eps)
            return nPlus;
        if (n0.*k < -eps && n1.*k < -eps)
            return nMinus;
        return 0;
    };
    const double ax = std::fabs(d.x);
    const double ay = std::fabs(d.y);
    const double az = std::fabs(d.z);
    const bool bEntlangX = ax >= ay && ax >= az;
    const bool bEntlangY = ax < ay && ay >= az;
    int nSeite = 0;
    if (bEntlangX)
    {
        nSeite = beide(&CPunkt::y, 4, 2);
        if (nSeite == 0)
            nSeite = beide(&CPunkt::z, 1, 3);
    }
    else
    {
        nSeite = bEntlangY ? beide(&CPunkt::z, 1, 3) : beide(&CPunkt::y, 4, 2);
        if (nSeite == 0)
            nSeite = beide(&CPunkt::x, 6, 5);
    }
    return nSeite;
}
} // namespace

BOOL CMaschinenUebergabe::ErkenneKerve(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() < 2)
        return FALSE;
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    if (innen.GetSize() != 1)
        return FALSE;
    const CObjKante& wurzel = *innen.GetAt(innen.m_nBase);
    if (!wurzel.GetAnfangsPunkt() || !wurzel.GetEndPunkt())
        return FALSE;
    const CPunkt n0 = KervenEinheit(RichtungImHolzSystem(*pGruppe->GetFlaeche(0)->GetNormale()));
    const CPunkt n1 = KervenEinheit(RichtungImHolzSystem(*pGruppe->GetFlaeche(1)->GetNormale()));
    return KerveAusWurzel(n0, n1, InHolzSystem(*wurzel.GetAnfangsPunkt()),
                          InHolzSystem(*wurzel.GetEndPunkt()));
}

BOOL CMaschinenUebergabe::KerveAusWurzel(const CPunkt& n0, const CPunkt& n1, CPunkt a, CPunkt e)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const double eps = GeoEps();
    CPunkt d = e - a;
    if (!pListe || !d.Normiere())
        return FALSE;
    const int b = OffeneKervenSeite(n0, n1, d);
    if (b < 1 || b > 4)
        return FALSE;

    const bool bOben = b == 1 || b == 3;
    const double K = b == 1 ? a.z : b == 3 ? m_dHoehe - a.z : b == 4 ? a.y : m_dBreite - a.y;
    const bool bWaagerecht = bOben ? std::fabs(e.z - a.z) <= eps : std::fabs(e.y - a.y) <= eps;
    const bool bQuer = std::fabs(e.x - a.x) <= eps;

    if (bWaagerecht && bQuer)
    {
        const CPunkt& n = n0.x < 0.0 ? n0 : n1;
        auto pKerve = std::make_unique<CMaschinenKerve>(5);
        pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
        pKerve->m_Position = a;
        pKerve->m_dWinkel1 = std::asin(std::min(1.0, std::fabs(n.x)));
        pKerve->m_dWinkel2 = 0.0;
        pKerve->m_dTiefe = K;
        pKerve->m_nFlaeche = b;
        pListe->push_back(std::move(pKerve));
        return TRUE;
    }

    CPunkt W = KervenEinheit(n0.x < n1.x ? n0 : n1);
    CPunkt V = KervenEinheit(n0.x < n1.x ? n1 : n0);
    const CPunkt U = SeitenEbene(b).GetNormale();
    const CPunkt x(1.0, 0.0, 0.0);
    const bool bWRecht = std::fabs(U.Kreuzprodukt(W).x) <= eps;
    const bool bVRecht = std::fabs(U.Kreuzprodukt(V).x) <= eps;
    if (!bWaagerecht && !bWRecht && !bVRecht)
        return FALSE;
    CPunkt P = KervenEinheit(U.Kreuzprodukt(x));
    if (bVRecht)
    {
        std::swap(W, V);
        P = -P;
    }
    if (d.Skalarprodukt(P) < 0.0)
    {
        std::swap(a, e);
        d = -d;
    }
    CPunkt Q = KervenEinheit(V.Kreuzprodukt(P));
    if (Q.Skalarprodukt(U) < 0.0)
        Q = -Q;

    if (!bWaagerecht)
    {
        if (m_nFamilie == kFamilieSchmidler)
            return FALSE;
        CPunkt T = KervenEinheit((-W).Kreuzprodukt(P));
        if (T.Skalarprodukt(U) < 0.0)
            T = -T;
        double B = BegrenzterAcos(T.x);
        if (bVRecht)
            B = std::numbers::pi - B;
        const double h = BegrenzterAcos(d.Skalarprodukt(T));
        const CEbene R = SeitenEbene(b == 1 ? 3 : b == 3 ? 1 : b == 4 ? 2 : 4);
        CPunkt schnitt;
        if (!R.Durchstosspunkt(e, schnitt, &Q))
            return FALSE;
        auto pKerve = std::make_unique<CMaschinenKerve>(7);
        pKerve->m_nSeite = bVRecht ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
        pKerve->m_Position = schnitt;
        pKerve->m_nLage =
            h > std::numbers::pi / 2.0 ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
        pKerve->m_dWinkel1 = h > std::numbers::pi / 2.0 ? std::numbers::pi - h : h;
        pKerve->m_dWinkel2 = B;
        pKerve->m_dTiefe = (schnitt - e).Betrag();
        pKerve->m_nFlaeche = b;
        pListe->push_back(std::move(pKerve));
        return TRUE;
    }

    if (m_nFamilie == kFamilieP10 || m_nFamilie == kFamilieSchmidler)
        return FALSE;
    const double dQU = Q.Skalarprodukt(U);
    if (std::fabs(dQU) <= eps)
        return FALSE;
    const double C = K / dQU;
    auto pKerve = std::make_unique<CMaschinenKerve>(9);
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_Position = a - C * Q;
    pKerve->m_dWinkel1 = BegrenzterAcos(SenkrechtAnteil(x, Q).Skalarprodukt(SenkrechtAnteil(d, Q)));
    pKerve->m_dWinkel2 = std::numbers::pi / 2.0 - BegrenzterAcos(-Q.x);
    pKerve->m_dTiefe = C;
    pKerve->m_nFlaeche = b;
    pListe->push_back(std::move(pKerve));
    return TRUE;
}

BOOL CMaschinenUebergabe::ErkenneDoppelKerve(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() < 2 || pGruppe->GemeinsameKanten().GetSize() != 1)
        return FALSE;
    const int n = pGruppe->GetAnzahl();
    const CPunkt n1 = RichtungImHolzSystem(*pGruppe->GetFlaeche(1)->GetNormale());
    const CPunkt n2 = RichtungImHolzSystem(*pGruppe->GetFlaeche(2 % n)->GetNormale());
    if (n1.Skalarprodukt(n2) <= 0.0)
        return FALSE;
    // Each half on its own: a record made for the first stays when the second fails.
    for (int nIndex : {1, 2})
    {
        const CRefPointer<CESchnittArr> pHaelfte = pGruppe->KervenStueck(nIndex);
        if (!pHaelfte || !ErkenneKerve(pHaelfte))
            return FALSE;
    }
    return TRUE;
}
