// The longitudinal rebate: two faces meeting square in one free edge along the member, cut into
// the corner of two long sides. Its record (code 51) lies on the side the rebate faces most nearly,
// at the rebate's inner corner in the start plane, with its width measured to the neighbouring side
// and its depth to its own.
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <cmath>

namespace
{
// Distances of this size or more are no side near the rebate.
constexpr double kKeinAbstand = 100000.0;
} // namespace

int CMaschinenUebergabe::FalzSeite(const CPunkt& normalenSumme, const CPunkt& r, CEbene& seitenEbene,
                                   CEbene& nachbarEbene) const
{
    int nSeite = 0;
    double dNaechster = kKeinAbstand;
    for (int s = 1; s <= 4; ++s)
    {
        const CEbene ebene = SeitenEbene(s);
        const double dAbstand = std::fabs(ebene.Abstand(r));
        if (ebene.GetNormale().Skalarprodukt(normalenSumme) >= 0.0 && dAbstand < dNaechster)
        {
            dNaechster = dAbstand;
            nSeite = s;
        }
    }
    if (nSeite == 0)
        return 0;
    const CEbene vorige = SeitenEbene(nSeite - 1);
    seitenEbene = SeitenEbene(nSeite);
    nachbarEbene = vorige.GetNormale().Skalarprodukt(normalenSumme) > 0.0 ? vorige : SeitenEbene(nSeite + 1);
    return nSeite;
}

BOOL CMaschinenUebergabe::ErkenneLaengsFalz(CESchnittArr* pGruppe)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pGruppe || !pListe || pGruppe->GetAnzahl() != 2)
        return FALSE;
    const CObjKanteArray kanten = pGruppe->RechtwinkligeKanten();
    if (kanten.GetSize() != 1)
        return FALSE;
    CObjKante* pKante = kanten.GetAt(0);
    CPunkt richtung;
    pKante->GetRichtung(richtung);
    if (!RichtungImHolzSystem(richtung).IsParallelWinkel(CPunkt(1.0, 0.0, 0.0), 0.01) ||
        !CESchnittArr::IstKonkav(pKante, m_pArbeitsKoerper))
        return FALSE;

    CEbene a;
    CEbene b;
    EbeneImHolzSystem(a, *pGruppe->GetFlaeche(0)->GetEbene());
    EbeneImHolzSystem(b, *pGruppe->GetFlaeche(1)->GetEbene());
    CPunkt r;
    if (!SchnittpunktDreiEbenen(r, a, b, CEbene(CPunkt(1.0, 0.0, 0.0), 0.0)))
        return FALSE;
    CEbene seite;
    CEbene nachbar;
    const int nSeite = FalzSeite(a.GetNormale() + b.GetNormale(), r, seite, nachbar);
    if (nSeite == 0)
        return FALSE;

    auto pSatz = std::make_unique<CMaschinenLaengsFalz>();
    pSatz->m_nSeite = nSeite;
    pSatz->m_Position = r;
    SetzeGesetzt(pSatz->m_Breite, std::fabs(nachbar.Abstand(r)));
    SetzeGesetzt(pSatz->m_Tiefe, std::fabs(seite.Abstand(r)));
    SetzeGesetzt(pSatz->m_Wert, 0);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}
