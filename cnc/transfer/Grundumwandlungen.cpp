// The base conversions of the end joints every writer inherits: the tenon on its member's end, the
// dovetail on its member's end or its housing in the receiving member, the step joint and its seat,
// and the five-axis dovetail of the base. Each reads the piece's measures and frame and appends one
// record, or none when the joint cannot be placed.
//
// The angle of an end joint comes from the end face's plane in the machine frame and is folded to
// the side the joint's state gives: folded up, an angle below a right angle becomes its supplement;
// folded down, one above it does.
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"

#include <cmath>

namespace
{
constexpr double kHalbPi = kPi / 2.0;

double FalteAuf(double w)
{
    return w < kHalbPi ? kPi - w : w;
}

double FalteAb(double w)
{
    return w > kHalbPi ? kPi - w : w;
}

// The horizontal angle of a plane, brought below a half turn.
double HorizontalWinkel(const CEbene& ebene)
{
    const double w = ebene.GetHorizontalWinkel();
    return w > kPi ? w - kPi : w;
}

// The end code of a head machining's end side: below 1 the start.
int EndeVonKopfSeite(int nKopfSeite)
{
    return nKopfSeite < 1 ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
}

// Whether the machining's face value and turn add up to an even number: its joint lies across Y.
bool IstLageGerade(const CBaseBearbeitung& bearbeitung)
{
    return (bearbeitung.GetFlaechenArt() + bearbeitung.GetWendung()) % 2 == 0;
}

// The state of a dovetail by its corners in the machine frame; the tenon's state is its opposite.
int SchwalbenSeite(const CBaseBearbeitung& bearbeitung, const CPunkt& p1, const CPunkt& p2)
{
    if (IstLageGerade(bearbeitung))
        return p1.y < p2.y ? 4 : 2;
    return p1.z > p2.z ? 3 : 1;
}
} // namespace

double CMaschinenUebergabe::FalteWinkel(double w, BOOL bAb)
{
    return bAb ? FalteAb(w) : FalteAuf(w);
}

const CHolzFlaeche* CMaschinenUebergabe::ErsteFlaecheNachArt(int nArt) const
{
    if (!m_pAktuellerKoerper)
        return nullptr;
    for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen(); ++i)
        if (const CHolzFlaeche* pFlaeche = m_pAktuellerKoerper->GetFlaeche(i);
            pFlaeche && pFlaeche->GetFlaechenArt() == nArt && pFlaeche->GetEbene())
            return pFlaeche;
    return nullptr;
}

BOOL CMaschinenUebergabe::EndEbene(int nEnde, CEbene& ebene) const
{
    const CHolzFlaeche* pFlaeche = ErsteFlaecheNachArt(nEnde);
    if (!pFlaeche)
        return FALSE;
    EbeneInHolzsystem(ebene, *pFlaeche->GetEbene());
    return TRUE;
}

BOOL CMaschinenUebergabe::ZapfenUmwandeln(CBaseBearbeitung& bearbeitung)
{
    auto* pZapfen = dynamic_cast<CZapfen*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pZapfen || !pListe)
        return FALSE;
    const CPunkt p1 = InHolzSystem(pZapfen->GetZapfenAnfang());
    const CPunkt p2 = InHolzSystem(pZapfen->GetZapfenEnde());
    const int nLage = IstLageGerade(*pZapfen) ? (p1.y < p2.y ? 2 : 4) : (p1.z > p2.z ? 1 : 3);
    const int nEnde = EndeVonKopfSeite(pZapfen->GetKopfSeite());
    CEbene ende;
    if (!EndEbene(nEnde, ende))
        return FALSE;
    const CPunkt& n = ende.GetNormale();
    const double eps = GeoEps();
    // A face oblique both ways takes no tenon of the base.
    if (std::fabs(n.y) > eps && std::fabs(n.z) > eps)
        return FALSE;
    double w = 0.0;
    if (std::fabs(n.x) > eps && std::fabs(n.z) > eps)
    {
        const bool bUntenAb = nLage == 1 || nLage == 4;
        w = FalteWinkel(ende.GetNeigungswinkel(), n.z < eps ? bUntenAb : !bUntenAb);
    }
    else
    {
        const bool bVorneAuf = nLage == 1 || nLage == 2;
        w = FalteWinkel(HorizontalWinkel(ende), n.y < eps ? !bVorneAuf : bVorneAuf);
    }
    auto pSatz = std::make_unique<CMaschinenZapfen>(IstQuerRichtung(pZapfen->GetZapfenRichtung()) ? 22 : 21);
    pSatz->m_Position = p1;
    pSatz->m_nSeite = nEnde;
    pSatz->m_dWinkel1 = w;
    pSatz->m_nZapfenSeite = nLage;
    pSatz->m_dLaenge = p1.Abstand(p2);
    pSatz->m_dWert2 = pZapfen->GetDicke().m_Value;
    pSatz->m_dWert3 = pZapfen->GetLaenge().m_Value;
    pSatz->m_dWert4 = pZapfen->GetAbsatzLinks().m_Value;
    pSatz->m_dWert5 = pZapfen->GetAbsatzRechts();
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

namespace
{
// The dovetail's values every dovetail record carries: its width, length, third value and cone
// angle; the length along the housing for a keyhole dovetail or with bLaengs.
void SchwalbenWerte(CMaschinenSchwalbe& satz, const CSchwalbe& schwalbe, const CPunkt& p1, const CPunkt& p2,
                    bool bLaengs)
{
    satz.m_dWert2 = schwalbe.GetBreite().m_Value;
    satz.m_dWert3 = schwalbe.GetStaerke().m_Value;
    satz.m_dWert4 = schwalbe.GetAbsatzWert().m_Value;
    satz.m_dWert7 = schwalbe.GetKonus();
    satz.m_dLaenge =
        bLaengs || dynamic_cast<const CSchwalbe_Schluesselloch*>(&schwalbe) ? p1.Abstand(p2) : 0.0;
}
} // namespace

BOOL CMaschinenUebergabe::SchwalbeUmwandeln(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend)
{
    auto* pSchwalbe = dynamic_cast<CSchwalbe*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pSchwalbe || !pListe)
        return FALSE;
    const CPunkt p1 = InHolzSystem(pSchwalbe->GetZapfenAnfang());
    const CPunkt p2 = InHolzSystem(pSchwalbe->GetZapfenEnde());
    const double eps = GeoEps();
    if (bEmpfangend)
    {
        // The housing in the receiving member, on the outer face its middle lies on.
        const double dHalbeBreite = pSchwalbe->GetBreite().m_Value / 2.0;
        if (p1.x + dHalbeBreite < 0.0 || p1.x - dHalbeBreite > m_dLaenge)
            return FALSE;
        const double ym = (p1.y + p2.y) / 2.0;
        const double zm = (p1.z + p2.z) / 2.0;
        int nSeite = 0;
        if (ym < 0.001)
            nSeite = 2;
        else if (zm < 0.001)
            nSeite = 3;
        else if (m_dBreite - ym < 0.001)
            nSeite = 4;
        else if (m_dHoehe - zm < 0.001)
            nSeite = 1;
        else
            return FALSE;
        const bool bObenUnten = nSeite == 1 || nSeite == 3;
        double a =
            (p2 - p1).GetWinkel(bObenUnten ? CPunkt(0.0, 1.0, 0.0, FALSE) : CPunkt(0.0, 0.0, 1.0, FALSE));
        if (a > kHalbPi)
            a = kPi - a;
        int nBezug = 0;
        double t = 0.0;
        if (bObenUnten)
        {
            nBezug = p1.y < p2.y ? 4 : 2;
            t = p1.y < p2.y ? m_dBreite - p2.y : p2.y;
        }
        else
        {
            nBezug = p1.z < p2.z ? 1 : 3;
            t = p1.z < p2.z ? m_dHoehe - p2.z : p2.z;
        }
        // The sign follows the reference side going round the member.
        const bool bVorwaerts = CMaschinenUebergabe::NaechsteSeite(nSeite, 3) == nBezug;
        if (bVorwaerts ? p1.x > p2.x : p1.x < p2.x)
            a = -a;
        auto pSatz = std::make_unique<CMaschinenSchwalbe>(27);
        pSatz->m_Position = p2;
        pSatz->m_nSeite = nSeite;
        pSatz->m_nSchwalbenSeite = nBezug;
        pSatz->m_dWinkel1 = a;
        SchwalbenWerte(*pSatz, *pSchwalbe, p1, p2, std::fabs(p2.x - p1.x) > eps);
        pSatz->m_dWert4 = t;
        pListe->push_back(std::move(pSatz));
        return TRUE;
    }

    const bool bQuer = IstQuerRichtung(pSchwalbe->GetZapfenRichtung()) != FALSE;
    const int nSeite = SchwalbenSeite(*pSchwalbe, p1, p2);
    const int nEnde = EndeVonKopfSeite(pSchwalbe->GetKopfSeite());
    double w = 0.0;
    CEbene ende;
    if (EndEbene(nEnde, ende))
    {
        const CPunkt& n = ende.GetNormale();
        if (std::fabs(n.y) > eps && std::fabs(n.z) > eps)
            return bQuer ? FALSE : Schwalbe5AchsenUmwandeln(bearbeitung);
        // The face's angle that lies across the dovetail, folded by the side it stands on.
        const bool bNeigung = (nSeite == 1 || nSeite == 3) != bQuer;
        const double dWinkel = bNeigung ? ende.GetNeigungswinkel() : HorizontalWinkel(ende);
        bool bAb = false;
        switch (nSeite)
        {
        case 1:
            bAb = bQuer ? n.y >= eps : n.z < eps;
            break;
        case 3:
            bAb = bQuer ? n.y < eps : n.z >= eps;
            break;
        case 2:
            bAb = bQuer ? n.z >= eps : n.y >= eps;
            break;
        default:
            bAb = bQuer ? n.z < eps : n.y < eps;
            break;
        }
        w = FalteWinkel(dWinkel, bAb);
    }
    auto pSatz = std::make_unique<CMaschinenSchwalbe>(bQuer ? 26 : 25);
    pSatz->m_Position = p2;
    pSatz->m_nSeite = nEnde;
    pSatz->m_nSchwalbenSeite = nSeite;
    pSatz->m_dWinkel1 = w;
    SchwalbenWerte(*pSatz, *pSchwalbe, p1, p2, false);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CMaschinenUebergabe::Schwalbe5AchsenUmwandeln(CBaseBearbeitung& bearbeitung)
{
    auto* pSchwalbe = dynamic_cast<CSchwalbe*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pSchwalbe || !pListe)
        return FALSE;
    const CPunkt p1 = InHolzSystem(pSchwalbe->GetZapfenAnfang());
    const CPunkt p2 = InHolzSystem(pSchwalbe->GetZapfenEnde());
    const int nEnde = EndeVonKopfSeite(pSchwalbe->GetKopfSeite());
    CEbene ende;
    // The base mills the five-axis dovetail from below only.
    if (!EndEbene(nEnde, ende) || SchwalbenSeite(*pSchwalbe, p1, p2) != 3)
        return FALSE;
    const double eps = GeoEps();
    const CPunkt& n = ende.GetNormale();
    const double b = FalteWinkel(n.GetWinkel(CPunkt(0.0, 1.0, 0.0, FALSE)), !(n.y > eps));
    CPunkt u;
    CPunkt v;
    const CEbene hinten(CPunkt(0.0, 1.0, 0.0, FALSE), m_dBreite);
    if (!SchnittpunktDreiEbenen(u, ende, CEbene(CPunkt(0.0, 0.0, 1.0, FALSE), m_dHoehe), hinten) ||
        !SchnittpunktDreiEbenen(v, ende, CEbene(CPunkt(0.0, 0.0, 1.0, FALSE), 0.0), hinten))
        return FALSE;
    const CPunkt uv = u - v;
    double c = uv.GetNeigungswinkel();
    if (uv.x > eps)
        c = nEnde == CMaschinenBearbeitung::kEnde ? FalteAuf(c) : c;
    else
        c = FalteAb(c);
    // Where the dovetail's line meets the bottom.
    CPunkt q = p1;
    if (const double dz = p2.z - p1.z; std::fabs(dz) > GeoEps2())
        q = p1 + (-p1.z / dz) * (p2 - p1);
    auto pSatz = std::make_unique<CMaschinenSchwalbe_5Achser>(nEnde, b, c);
    pSatz->m_Position = p2;
    pSatz->m_Position2 = q;
    pSatz->m_nSchwalbenSeite = 3;
    SchwalbenWerte(*pSatz, *pSchwalbe, p1, p2, false);
    pSatz->m_dLaenge = 0.0;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CMaschinenUebergabe::VersatzUmwandeln(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend)
{
    auto* pVersatz = dynamic_cast<CVersatz*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pVersatz || !pListe)
        return FALSE;
    auto pSatz = std::make_unique<CMaschinenVersatz>(bEmpfangend ? 36 : 35);
    switch (pVersatz->GetVersatzArt().m_Value)
    {
    case CVersatz::kStirnversatz:
        pSatz->m_dWert1 = pVersatz->GetStirntiefe().m_Value;
        break;
    case CVersatz::kFersenversatz:
        pSatz->m_dWert2 = pVersatz->GetFersentiefe().m_Value;
        break;
    case CVersatz::kDoppelterVersatz:
        pSatz->m_dWert1 = pVersatz->GetStirntiefe().m_Value;
        pSatz->m_dWert2 = pVersatz->GetFersentiefe().m_Value;
        break;
    case CVersatz::kStirnversatzMitZapfen:
        pSatz->m_dWert1 = pVersatz->GetStirntiefe().m_Value;
        pSatz->m_bSchalter = 1;
        break;
    default:
        return FALSE;
    }
    const CPunkt p1 = InHolzSystem(pVersatz->GetStirnPunkt());
    const CPunkt p2 = InHolzSystem(pVersatz->GetFersenPunkt());
    const CPunkt d = p2 - p1;
    const double eps = GeoEps();
    if (!bEmpfangend)
    {
        pSatz->m_nSeite = EndeVonKopfSeite(pVersatz->GetKopfSeite());
        if (CEbene ende; EndEbene(pSatz->m_nSeite, ende))
        {
            pSatz->m_dWinkel1 = ende.GetHorizontalWinkel();
            pSatz->m_dWinkel2 = ende.GetNeigungswinkel();
        }
        pSatz->m_nVersatzSeite = std::fabs(d.y) < std::fabs(d.z) ? (d.z < eps ? 1 : 3) : (d.y < eps ? 4 : 2);
    }
    else
    {
        const auto ausserhalb = [this](double x) { return x < 0.0 || x > m_dLaenge; };
        auto* pStrebe = dynamic_cast<CHolz*>(pVersatz->GetErstesHolz());
        if ((ausserhalb(p1.x) && ausserhalb(p2.x)) || !pStrebe)
            return FALSE;
        pSatz->m_nSeite = d.x > eps ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;
        // The strut's own step joint into this member gives its end face.
        const CVersatz* pEigener = nullptr;
        for (const CRefPointer<CBaseBearbeitung>& pAndere : pStrebe->GetBearbeitungen().GetFolge())
            if (auto* pKandidat =
                    dynamic_cast<const CVersatz*>(static_cast<const CBaseBearbeitung*>(pAndere));
                pKandidat && pKandidat->IstErstesHolz(pStrebe) &&
                pKandidat->GetZweitesHolz() == m_pAktuellesHolz)
            {
                pEigener = pKandidat;
                break;
            }
        const CHolzFlaeche* pEndFlaeche = nullptr;
        if (pEigener && pStrebe->GetKoerper())
        {
            const int nArt = EndeVonKopfSeite(pEigener->GetKopfSeite(pStrebe));
            for (int i = 1; i <= pStrebe->GetKoerper()->GetAnzahlFlaechen() && !pEndFlaeche; ++i)
                if (const CHolzFlaeche* pFlaeche = pStrebe->GetKoerper()->GetFlaeche(i);
                    pFlaeche && pFlaeche->GetFlaechenArt() == nArt && pFlaeche->GetNormale())
                    pEndFlaeche = pFlaeche;
        }
        if (!pEndFlaeche)
            return FALSE;
        CPunkt x;
        CPunkt y;
        CPunkt z;
        pStrebe->GetRichtungen(x, y, z);
        const CPunkt zImHolz = RichtungImHolzSystem(z);
        pSatz->m_dWert3 = std::fabs(d.Skalarprodukt(zImHolz)) < eps * d.Betrag() ? pStrebe->GetBreite()
                                                                                 : pStrebe->GetHoehe();
        pSatz->m_dWinkel1 = RichtungImHolzSystem(x).GetWinkel(CPunkt(1.0, 0.0, 0.0, FALSE));
        const CPunkt u = RichtungImHolzSystem(*pEndFlaeche->GetNormale());
        pSatz->m_nVersatzSeite = std::fabs(u.z) < std::fabs(u.y) ? (u.y > eps ? 2 : 4) : (u.z > eps ? 3 : 1);
    }
    pSatz->m_Position = p2;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}
