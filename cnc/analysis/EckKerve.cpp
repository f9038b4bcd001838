// The corner notch of three mutually perpendicular faces (a housing cut into an edge of the member),
// the five-face group around such a corner, and the eaves-boarding face. The corner notch is
// measured against the member's reference edge: the seat's depth down to the underside along the
// seat's normal, the seat's angle in plan against the member.
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/ProgramExceptions.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Square within 0.1 degrees, as the corner's faces must stand to each other.
constexpr double kEckeRechtGrad = 0.1;
// The common edge along the member within 1 degree.
constexpr double kTraufKanteGrad = 1.0;
} // namespace

BOOL CMaschinenUebergabe::IstEckKerve(CESchnittArr& gruppe, CPunkt& ecke, CObjKanteArray& kanten)
{
    int nSeitenFlaeche = 0;
    if (gruppe.GetAnzahl() != 3 || !gruppe.PruefeAufteilung(nSeitenFlaeche, *this))
        return FALSE;
    const std::vector<CPunkt> knoten = gruppe.Eckpunkte();
    kanten = gruppe.GemeinsameKanten();
    if (knoten.empty() || kanten.GetSize() != 3)
        return FALSE;
    const auto normale = [&gruppe](int i) { return *gruppe.GetFlaeche(i)->GetNormale(); };
    if (!IstSenkrechtWinkel(normale(1), normale(0), kEckeRechtGrad) ||
        !IstSenkrechtWinkel(normale(2), normale(0), kEckeRechtGrad) ||
        !IstSenkrechtWinkel(normale(2), normale(1), kEckeRechtGrad))
        return FALSE;
    ecke = knoten.front();
    return gruppe.FlaechenTreffen(kanten, ecke, m_pArbeitsKoerper);
}

int CMaschinenUebergabe::ErkenneEckKerve(CESchnittArr* pGruppe)
{
    CPunkt ecke;
    CObjKanteArray kanten;
    if (!pGruppe || !IstEckKerve(*pGruppe, ecke, kanten))
        return 0;
    return EckKerve(*pGruppe, ecke) ? 1 : 0;
}

BOOL CMaschinenUebergabe::SchnittErkennen(CESchnittArr& gruppe)
{
    // Five faces around one corner, at least four of their folds square: the three faces at the
    // corner less those along the other square folds must leave exactly one, the seat's wall.
    const std::vector<CPunkt> ecken = gruppe.Eckpunkte();
    if (gruppe.GetAnzahl() != 5 || ecken.size() != 1)
        return FALSE;
    CObjKanteArray rechtwinklig = gruppe.RechtwinkligeKanten();
    if (rechtwinklig.GetSize() < 4)
        return FALSE;
    const CPunkt& ecke = ecken.front();
    const CObjKanteArray anEcke = gruppe.KantenAn(ecke);
    if (anEcke.GetSize() != 3)
        return FALSE;
    for (int i = anEcke.m_nBase; i <= anEcke.GetUpperBound(); ++i)
        if (const int n = rechtwinklig.Find(anEcke.GetAt(i)); n >= 0)
            rechtwinklig.RemoveAt(n);
    std::vector<CHolzFlaeche*> flaechen = gruppe.FlaechenAn(ecke);
    for (CHolzFlaeche* pAndere : CESchnittArr::FlaechenAnKanten(rechtwinklig))
        std::erase(flaechen, pAndere);
    if (flaechen.size() != 1)
        return FALSE;
    const CRefPointer<CESchnittArr> pEcke = gruppe.AusKantenAn(ecke);
    return EckKerve(*pEcke, ecke);
}

BOOL CMaschinenUebergabe::WaehleKervenflaechen(const CESchnittArr& gruppe, int& nSitz, int& nZweite,
                                               CPunkt& p1, CPunkt& p2, CPunkt& p3) const
{
    nSitz = nZweite = -1;
    if (!m_pAktuellesHolz || gruppe.GetAnzahl() < 2)
        return FALSE;
    CPunkt x;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungX(x);
    m_pAktuellesHolz->GetRichtungZ(z);
    // The seat: the face lying most across the member's height; the second: of the others the one
    // standing most across its length.
    double dSitz = -1.0;
    double dZweite = -1.0;
    for (int i = 0; i < gruppe.GetAnzahl(); ++i)
        if (const double d = std::fabs(gruppe.GetFlaeche(i)->GetNormale()->Skalarprodukt(z)); d > dSitz)
        {
            dSitz = d;
            nSitz = i;
        }
    for (int i = 0; i < gruppe.GetAnzahl(); ++i)
        if (const double d = std::fabs(gruppe.GetFlaeche(i)->GetNormale()->Skalarprodukt(x));
            i != nSitz && d > dZweite)
        {
            dZweite = d;
            nZweite = i;
        }
    if (nSitz < 0 || nZweite < 0)
        return FALSE;
    p3 = *gruppe.GetFlaeche(nSitz)->GetNormale();
    p1 = SenkrechtAnteil(-*gruppe.GetFlaeche(nZweite)->GetNormale(), p3);
    p2 = p3.Kreuzprodukt(p1);
    for (CPunkt* p : {&p1, &p2, &p3})
        p->SetPosition(FALSE);
    return TRUE;
}

BOOL CMaschinenUebergabe::EckKerve(CESchnittArr& gruppe, const CPunkt& ecke)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    int a = -1;
    int b = -1;
    CPunkt P1;
    CPunkt P2;
    CPunkt P3;
    if (!pListe || !WaehleKervenflaechen(gruppe, a, b, P1, P2, P3))
        return FALSE;
    CEbene Eb;
    CEbene Ea;
    EbeneImHolzSystem(Eb, *gruppe.GetFlaeche(b)->GetEbene());
    EbeneImHolzSystem(Ea, *gruppe.GetFlaeche(a)->GetEbene());
    CPunkt x;
    m_pAktuellesHolz->GetRichtungX(x);
    const CPunkt R = SenkrechtAnteil(x, P3);
    const double w2 = Eb.GetNormale().GetWinkel(Ea.GetNormale());
    CKante bezug;
    if (!m_pAktuellesHolz->GetBezugskante(bezug))
        return FALSE;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungZ(z);
    z.SetPosition(FALSE);
    z.Normiere();
    const CEbene unterseite(z, z.Skalarprodukt(*bezug.GetAnfangsPunkt()));
    CPunkt S;
    if (!unterseite.Durchstosspunkt(ecke, S, &P3))
        return FALSE;
    const double w = std::acos(std::clamp(R.Skalarprodukt(P1), -1.0, 1.0));
    // A seat square or parallel to the member is no corner notch.
    for (const double v : {w, w - kPi, w + kPi, w - kPi / 2.0, w + kPi / 2.0})
        if (IsZero(v))
            return FALSE;
    auto pKerve = std::make_unique<CMaschinenKerve>(w > kPi / 2.0 ? 6 : 8);
    pKerve->m_dTiefe = (ecke - S).Betrag();
    pKerve->m_Position = InHolzSystem(S);
    pKerve->m_dWinkel1 = w;
    pKerve->m_dWinkel2 = w2;
    pKerve->m_nLage = RichtungImHolzSystem(-P1).x >= GeoEps() ? CMaschinenBearbeitung::kEnde
                                                              : CMaschinenBearbeitung::kAnfang;
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    pListe->push_back(std::move(pKerve));
    return TRUE;
}

int CMaschinenUebergabe::EckKerveSeite(const CESchnittArr& gruppe, int& nSeite, const CPunkt& ecke,
                                       const CObjKanteArray& kanten, CPunkt& flaechenRichtung,
                                       CPunkt& kantenRichtung, CPunkt& querRichtung) const
{
    nSeite = -1;
    int nFlaeche = -1;
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < std::min(gruppe.GetAnzahl(), 3); ++i)
            if (IstSenkrechtWinkel(SeitenEbeneImModell(k).GetNormale(), *gruppe.GetFlaeche(i)->GetNormale(),
                                   kEckeRechtGrad))
            {
                nFlaeche = i;
                nSeite = k;
            }
    if (nFlaeche < 0)
        return -1;

    const CHolzFlaeche* pFlaeche = gruppe.GetFlaeche(nFlaeche);
    const CPunkt normale = *pFlaeche->GetNormale();
    // Of the sides beside the square one, the one the face looks towards; the one before it last.
    const int nGefunden = nSeite;
    for (int nNachbar : {NaechsteSeite(nGefunden, 1), nGefunden == 1 ? 4 : nGefunden - 1})
        if (SeitenEbeneImModell(nNachbar).GetNormale().Skalarprodukt(normale) > 0.0)
            nSeite = nNachbar;
    flaechenRichtung = -normale;
    flaechenRichtung.SetPosition(FALSE);

    for (int i = kanten.m_nBase; i < kanten.m_nBase + 3 && i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* pKante = kanten.GetAt(i);
        if (pKante->GetFlaecheVorwaerts(TRUE) != pFlaeche && pKante->GetFlaecheRueckwaerts(TRUE) != pFlaeche)
            continue;
        const CPunkt& a = *pKante->GetAnfangsPunkt();
        const CPunkt& e = *pKante->GetEndPunkt();
        if ((a - ecke).BetragQuadrat() < GeoEps2())
            kantenRichtung = e - a;
        else if ((e - ecke).BetragQuadrat() < GeoEps2())
            kantenRichtung = a - e;
        else
            continue;
        kantenRichtung.SetPosition(FALSE);
        if (kantenRichtung.Betrag() > GeoEps2())
            kantenRichtung.Normiere();
        break;
    }
    querRichtung = flaechenRichtung.Kreuzprodukt(kantenRichtung);
    return nFlaeche;
}

int CMaschinenUebergabe::ErkenneTraufschalungsFlaeche(CESchnittArr* pGruppe)
{
    if (!m_pHolzRahmen)
        ThrowNullPointer();
    if (!pGruppe || pGruppe->GetAnzahl() < 2)
        return 0;
    // The end the boarding faces look towards and their reach along the member, measured from the
    // plane through the frame's origin square to the member: the x of the member frame.
    int nEnde = CMaschinenBearbeitung::kAnfang;
    double dMin = DBL_MAX;
    double dMax = -DBL_MAX;
    std::vector<CPunkt> ecken;
    for (int i = 1; i < pGruppe->GetAnzahl(); ++i)
    {
        const CHolzFlaeche& flaeche = *pGruppe->GetFlaeche(i);
        if (RichtungImHolzSystem(*flaeche.GetNormale()).x > 0.001)
            nEnde = CMaschinenBearbeitung::kEnde;
        EckenImHolzSystem(ecken, flaeche);
        for (const CPunkt& p : ecken)
        {
            dMin = std::min(dMin, p.x);
            dMax = std::max(dMax, p.x);
        }
    }
    const double dAbstand = nEnde == CMaschinenBearbeitung::kEnde ? dMin : dMax;
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    BOOL bEntlang = FALSE;
    for (int i = innen.m_nBase; i <= innen.GetUpperBound() && !bEntlang; ++i)
        bEntlang = IstParallelGrad(
            RichtungImHolzSystem(*innen.GetAt(i)->GetEndPunkt() - *innen.GetAt(i)->GetAnfangsPunkt()),
            CPunkt(1.0, 0.0, 0.0), kTraufKanteGrad);
    AbgratungEineFlaeche(pGruppe->GetFlaeche(0), TRUE, nEnde, dAbstand, bEntlang);
    return 1;
}
