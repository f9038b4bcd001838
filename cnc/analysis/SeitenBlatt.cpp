// The laps of two faces: one face lying along a long side with a face crossing the member (the
// lap's floor and its shoulder), and two faces leaning to the same end from one edge across the
// member (a lap inclined along the member, whose depth reaches through the body).
#include "cnc/analysis/KantenLage.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/ProgramExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <cmath>

namespace
{
// A face lies along a side when its normal is parallel to a side's within 0.01 degrees.
constexpr double kSeitenGrad = 0.01;

bool LiegtLaengs(const CPunkt& normale)
{
    return normale.IsParallelWinkel(CPunkt(0.0, 0.0, 1.0), kSeitenGrad) ||
           normale.IsParallelWinkel(CPunkt(0.0, 1.0, 0.0), kSeitenGrad);
}

int Vorzeichen(double x)
{
    return (x > 0.0) - (x < 0.0);
}
} // namespace

int CMaschinenUebergabe::ErkenneSeitenBlatt(CESchnittArr* pGruppe)
{
    if (!pGruppe || !IstEineSeitenflaeche(*pGruppe))
        return 0;
    const double eps2 = GeoEps2();
    CEbene e0;
    CEbene e1;
    EbeneImHolzSystem(e0, *pGruppe->GetFlaeche(0)->GetEbene());
    EbeneImHolzSystem(e1, *pGruppe->GetFlaeche(1)->GetEbene());
    const bool bTraufe = IstTraufschalungsPaar(*pGruppe) != FALSE;
    const int nSeitenFlaeche = LiegtLaengs(e0.GetNormale()) ? 0 : 1;
    const CEbene& seite = nSeitenFlaeche == 0 ? e0 : e1;
    const CEbene& quer = nSeitenFlaeche == 0 ? e1 : e0;
    const CPunkt& N = seite.GetNormale();
    const CPunkt& M = quer.GetNormale();
    const double dTiefe = GroessterEckenAbstand(quer, pGruppe->GetFlaeche(nSeitenFlaeche));

    int nBlattSeite = 0;
    if (std::fabs(N.y) < std::fabs(N.z))
        nBlattSeite = N.z > eps2 ? 1 : 3;
    else
        nBlattSeite = N.y > eps2 ? 4 : 2;
    const int nEnde = M.x > eps2 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;

    // The lap's ridge, where its two faces meet, from the side it starts at to the member's middle.
    const bool bQuer = nBlattSeite == 1 || nBlattSeite == 3;
    const CEbene rand = bQuer ? CEbene(CPunkt(0.0, 1.0, 0.0), 0.0) : CEbene(CPunkt(0.0, 0.0, 1.0), 0.0);
    const CEbene mitte = bQuer ? CEbene(CPunkt(0.0, 1.0, 0.0), m_dBreite / 2.0)
                               : CEbene(CPunkt(0.0, 0.0, 1.0), m_dHoehe / 2.0);
    CPunkt k0;
    CPunkt k1;
    if (!SchnittpunktDreiEbenen(k0, e0, e1, rand) || !SchnittpunktDreiEbenen(k1, e0, e1, mitte))
        return 0;
    CPunkt r = k1 - k0;
    r.SetPosition(FALSE);

    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return 0;
    auto pBlatt = std::make_unique<CMaschinenBlatt>(bTraufe ? 12 : 11);
    if (bTraufe)
    {
        // An eaves boarding's lap is placed at the ridge's end farther along the member.
        const CPunkt w = k1 + r;
        pBlatt->m_Position = k0.x < w.x ? w : k0;
    }
    else
        pBlatt->m_Position = k1;
    pBlatt->m_dTiefe = dTiefe;
    pBlatt->m_dWinkel1 = r.GetWinkel(CPunkt(1.0, 0.0, 0.0));
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    pListe->push_back(std::move(pBlatt));
    return 1;
}

int CMaschinenUebergabe::ErkenneLaengsBlatt(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() != 2 || !m_pAktuellesHolz)
        return 0;
    const CObjKanteArray rechtwinklig = pGruppe->RechtwinkligeKanten();
    if (rechtwinklig.GetSize() != 1)
        return 0;
    CObjKante& kante = *rechtwinklig.GetAt(0);
    if (!(KanteParallelY(kante, *m_pAktuellesHolz) || KanteParallelZ(kante, *m_pAktuellesHolz)) ||
        !CESchnittArr::IstKonkav(&kante, m_pArbeitsKoerper))
        return 0;
    return LaengsBlattBestimmen(kante) != 0 ? 1 : 0;
}

int CMaschinenUebergabe::LaengsBlattBestimmen(CObjKante& kante)
{
    const CFlaeche* pErste = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pZweite = kante.GetFlaecheRueckwaerts(TRUE);
    if (!pErste || !pZweite)
        return 0;
    CPunkt mitte;
    GetMittelpunkt(kante, mitte);
    const CPunkt p = InHolzSystem(mitte);
    CPunkt d1 = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pErste));
    CPunkt d2 = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pZweite));
    // Faces opening to different ends are no lap along the member.
    if (Vorzeichen(d1.x) != Vorzeichen(d2.x))
        return 0;
    const int nEnde = (d1 + d2).x > 0.0 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;
    if (std::fabs(d2.x) > std::fabs(d1.x))
        std::swap(d1, d2);
    int nBlattSeite = 0;
    if (std::fabs(d2.z) < std::fabs(d2.y))
        nBlattSeite = d2.y < 0.0 ? 2 : 4;
    else
        nBlattSeite = d2.z > 0.0 ? 1 : 3;
    // The P10 machines make this lap at one end only: the far end, the start end with turned rafters.
    if (m_nFamilie == kFamilieP10 &&
        nEnde != (m_bSparrenDrehen ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde))
        return 0;
    return LaengsBlattAnlegen(kante, nEnde, nBlattSeite, p, d1, d2) != 0 ? nEnde : 0;
}

int CMaschinenUebergabe::LaengsBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite, const CPunkt& p,
                                            const CPunkt& d1, const CPunkt&)
{
    if (!m_pHolzRahmen)
        ThrowNullPointer();
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return 0;
    auto pBlatt = std::make_unique<CMaschinenBlatt_laengs_geneigt>();
    pBlatt->m_Position = p;
    // The lap reaches through the body along d1, 0.01 beyond its farthest corner.
    const double t = KoerperTiefe(CEbene(p, d1)) + 0.01;
    CPunkt einheit = d1;
    einheit.Normiere();
    pBlatt->m_Punkt3 = p + t * einheit;
    pBlatt->m_dTiefe = t;
    pBlatt->m_dLaenge = kante.GetLaenge();
    const CPunkt x = nEnde == CMaschinenBearbeitung::kAnfang ? CPunkt(-1.0, 0.0, 0.0) : CPunkt(1.0, 0.0, 0.0);
    pBlatt->m_dWinkel2 = d1.GetWinkel(x);
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    pListe->push_back(std::move(pBlatt));
    return 1;
}
