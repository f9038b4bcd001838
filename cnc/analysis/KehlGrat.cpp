// The cuts that meet at a sloping edge: the valley cut, two faces meeting in a valley line across
// the member's end (where a jack rafter meets a valley rafter), and the hip grinding notch, a
// groove whose floor is ground along a hip.
//
// The valley cut gives each face as its trace in a reference plane of the member (the side y = 0
// for a valley line steeper than wide, mode 1; the bottom z = 0 for a flat one, mode 2) and its
// angle to that plane, taken on the side the face looks to.
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace
{
// The angle of a face to the reference plane, measured on the side its normal's component c
// (along the reference normal) looks to; bZweite takes the second face's rule.
double FlaechenWinkel(const CEbene& flaeche, const CEbene& bezug, double c, bool bZweite)
{
    const double eps = GeoEps();
    double p = flaeche.GetWinkel(bezug);
    const bool bUmkehren = bZweite ? ((c > eps && p > kPi / 2.0) || (c <= eps && p < kPi / 2.0))
                                   : ((c >= eps && p < kPi / 2.0) || (c < eps && p > kPi / 2.0));
    return bUmkehren ? kPi - p : p;
}

CPunkt Spur(const CEbene& flaeche, const CPunkt& bezugsNormale)
{
    CPunkt spur = bezugsNormale.Kreuzprodukt(flaeche.GetNormale());
    spur.SetPosition(FALSE);
    spur.Normiere();
    return spur;
}
} // namespace

BOOL CMaschinenUebergabe::ErkenneKehlSchnitt(CESchnittArr* pGruppe)
{
    if (m_nFamilie != kFamilieK1 || !pGruppe || !pGruppe->IstQuerKante(*this, m_pArbeitsKoerper))
        return FALSE;
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    if (innen.GetSize() == 0)
        return FALSE;
    const CObjKante& kante = *innen.GetAt(0);
    // Oriented so that face 1 lies on the edge's backward side.
    const bool bUmgekehrt = kante.GetFlaecheRueckwaerts(TRUE) != pGruppe->GetFlaeche(1);
    const CPunkt S = InHolzSystem(bUmgekehrt ? *kante.GetEndPunkt() : *kante.GetAnfangsPunkt());
    const CPunkt E = InHolzSystem(bUmgekehrt ? *kante.GetAnfangsPunkt() : *kante.GetEndPunkt());
    CEbene f0;
    CEbene f1;
    EbeneImHolzSystem(f0, *pGruppe->GetFlaeche(0)->GetEbene());
    EbeneImHolzSystem(f1, *pGruppe->GetFlaeche(1)->GetEbene());
    CPunkt d = E - S;
    d.SetPosition(FALSE);
    d.Normiere();

    const double eps = GeoEps();
    auto pSchnitt = std::make_unique<CMaschKehlSchnitt>();
    pSchnitt->m_nSeite = (f0.GetNormale() + f1.GetNormale()).x > 0.0 ? CMaschinenBearbeitung::kEnde
                                                                     : CMaschinenBearbeitung::kAnfang;
    const bool bSteil = std::fabs(d.z) >= eps && (std::fabs(d.y) < eps || std::fabs(d.y) < std::fabs(d.z));
    pSchnitt->m_nKehlSeite = bSteil ? 1 : 2;
    // The reference plane, its normal's axis, and the faces ordered by their normals along it.
    const CPunkt bezugsNormale = bSteil ? CPunkt(0.0, 1.0, 0.0) : CPunkt(0.0, 0.0, 1.0);
    const CEbene bezug(bezugsNormale, 0.0);
    const auto komponente = [bSteil](const CEbene& e)
    { return bSteil ? e.GetNormale().y : e.GetNormale().z; };
    if (komponente(f0) > komponente(f1))
        std::swap(f0, f1);
    CPunkt spur0 = Spur(f0, bezugsNormale);
    CPunkt spur1 = Spur(f1, bezugsNormale);
    if (bSteil)
    {
        pSchnitt->m_Position = E.z > S.z ? E : S;
        // The traces in the side turned upwards, measured from the member's axis.
        for (CPunkt* pSpur : {&spur0, &spur1})
            if (pSpur->z < eps)
                *pSpur = -*pSpur;
        pSchnitt->m_dWinkel1 = spur0.GetWinkel(CPunkt(1.0, 0.0, 0.0));
        pSchnitt->m_dWinkel3 = spur1.GetWinkel(CPunkt(1.0, 0.0, 0.0));
    }
    else
    {
        pSchnitt->m_Position = E.y < S.y ? E : S;
        pSchnitt->m_dWinkel1 = spur0.GetWinkelXY();
        pSchnitt->m_dWinkel3 = spur1.GetWinkelXY();
    }
    pSchnitt->m_dWinkel2 = FlaechenWinkel(f0, bezug, komponente(f0), false);
    pSchnitt->m_dWinkel4 = FlaechenWinkel(f1, bezug, komponente(f1), true);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return FALSE;
    pListe->push_back(std::move(pSchnitt));
    return TRUE;
}

BOOL CMaschinenUebergabe::ErkenneGratschleifkerve(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() != 3 || !m_pAktuellerKoerper)
        return FALSE;
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    CHolzFlaeche* pBoden = nullptr;
    CHolzFlaeche* pWand1 = nullptr;
    CHolzFlaeche* pWand2 = nullptr;
    if (innen.GetSize() != 2 ||
        !pGruppe->GemeinsameFlaeche(*innen.GetAt(0), *innen.GetAt(1), pBoden, pWand1, pWand2))
        return FALSE;
    try
    {
        const double eps = GeoEps();
        const CPunkt N = RichtungImHolzSystem(*pBoden->GetNormale());
        CEbene seiteS;
        CEbene seiteNach;
        const int s = BezugsSeiten(N, seiteS, seiteNach);
        // A floor tilted sideways as well is no hip grinding.
        if (std::fabs(N.Skalarprodukt(seiteNach.GetNormale())) >= eps)
            return FALSE;
        CEbene boden;
        EbeneImHolzSystem(boden, *pBoden->GetEbene());
        const CEbene gegen = SeitenEbene(s + 2);
        const CEbene vor = SeitenEbene(s + 3);
        const CEbene seiteImModell = SeitenEbeneImModell(s);

        // The deep edge and the wall across it from the floor.
        CHolzFlaeche* pWand = pBoden;
        const CObjKante& tief = *NaehereKante(seiteImModell, *innen.GetAt(0), *innen.GetAt(1), pWand);
        if (!pWand || !pWand->GetEbene())
            return FALSE;
        CPunkt K0 = InHolzSystem(*tief.GetAnfangsPunkt());
        CPunkt K1 = InHolzSystem(*tief.GetEndPunkt());
        const CPunkt& nNach = seiteNach.GetNormale();
        if ((K1 - K0).Skalarprodukt(nNach) < 0.0)
            std::swap(K0, K1);
        CPunkt d = K1 - K0;
        d.SetPosition(FALSE);
        d.Normiere();
        const CPunkt M = 0.5 * (K0 + K1);

        // The floor's slope along the member, its trace in the side before s, and the deep edge's
        // angle against it.
        const CPunkt C = seiteS.GetNormale().Kreuzprodukt(nNach);
        double A1 = 0.0;
        double A2 = 0.0;
        CPunkt T;
        if (GetSchnittRichtung(vor, boden, C, T))
        {
            A1 = C.GetWinkel(T);
            A2 = d.GetWinkel(T);
        }

        double dMin = 0.0;
        double dMax = 0.0;
        GetKoerperAbstandsbereich(*m_pAktuellerKoerper, seiteImModell, dMin, dMax);
        const double D = std::max(std::fabs(dMin), std::fabs(dMax));
        CEbene wand;
        EbeneImHolzSystem(wand, *pWand->GetEbene());
        CPunkt X;
        // Planes that do not meet in one point give no measure of the wall: no notch.
        if (!SchnittpunktDreiEbenen(X, gegen, wand, CEbene(M, nNach)))
            return FALSE;
        const double L = M.Abstand(X);
        const CObjKante& andere = &tief == innen.GetAt(0) ? *innen.GetAt(1) : *innen.GetAt(0);
        const double B = andere.Abstand(*tief.GetAnfangsPunkt());
        const double a = -seiteNach.Abstand(M);
        const double b = -vor.Abstand(M);

        Double werte[4];
        SetzeGesetzt(werte[0], D);
        SetzeGesetzt(werte[1], a);
        SetzeGesetzt(werte[2], b);
        SetzeGesetzt(werte[3], X.x);
        auto pKerve = std::make_unique<CGratschleifkerve>(s, 0, A1, A2, L, 0.0, werte);
        pKerve->m_dVerdeckteTiefe = B;
        CMaschinenSaetze* pListe = GetMaschinenListe();
        if (!pListe)
            return FALSE;
        pListe->push_back(std::move(pKerve));
        return TRUE;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}
