// The corner notch of three mutually perpendicular faces (a housing cut into an edge of the member)
// and the eaves-boarding face.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/ProgramExceptions.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cfloat>

namespace
{
// Square within 0.1 degrees, as the corner's faces must stand to each other.
constexpr double kEckeRechtGrad = 0.1;
// The inner edge along the member within 1 degree.
constexpr double kTraufKanteGrad = 1.0;
} // namespace

BOOL CMaschinenUebergabe::IstEckKerve(CESchnittArr& gruppe, CPunkt& ecke, CObjKanteArray& kanten)
{
    if (gruppe.GetAnzahl() != 3 || !gruppe.LiegtAnSeite(this))
        return FALSE;
    const std::vector<CPunkt> knoten = gruppe.Knotenpunkte();
    kanten = gruppe.Innenkanten();
    if (knoten.empty() || kanten.GetSize() != 3)
        return FALSE;
    const auto normale = [&gruppe](int i) { return *gruppe.GetFlaeche(i)->GetNormale(); };
    if (!IstSenkrechtWinkel(normale(1), normale(0), kEckeRechtGrad) ||
        !IstSenkrechtWinkel(normale(2), normale(0), kEckeRechtGrad) ||
        !IstSenkrechtWinkel(normale(2), normale(1), kEckeRechtGrad))
        return FALSE;
    ecke = knoten.front();
    return gruppe.IstFreieEcke(kanten, ecke, m_pArbeitsKoerper);
}

int CMaschinenUebergabe::ErkenneEckKerve(CESchnittArr* pGruppe)
{
    CPunkt ecke;
    CObjKanteArray kanten;
    if (!pGruppe || !IstEckKerve(*pGruppe, ecke, kanten))
        return 0;
    return EckKerve(*pGruppe, ecke, kanten) ? 1 : 0;
}

BOOL CMaschinenUebergabe::EckKerve(CESchnittArr& gruppe, const CPunkt& ecke, const CObjKanteArray& kanten)
{
    (void)gruppe, (void)ecke, (void)kanten;
    return FALSE;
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
    const CObjKanteArray innen = pGruppe->Innenkanten();
    BOOL bEntlang = FALSE;
    for (int i = innen.m_nBase; i <= innen.GetUpperBound() && !bEntlang; ++i)
        bEntlang = IstParallelGrad(
            RichtungImHolzSystem(*innen.GetAt(i)->GetEndPunkt() - *innen.GetAt(i)->GetAnfangsPunkt()),
            CPunkt(1.0, 0.0, 0.0), kTraufKanteGrad);
    AbgratungEineFlaeche(pGruppe->GetFlaeche(0), TRUE, nEnde, dAbstand, bEntlang);
    return 1;
}
