// The K2 5-axis machine saws at any angle and cuts tenons and dovetails with a tilted head: its
// writer makes free five-axis cuts of the folds no other recogniser takes, and five-axis records of
// the tenons and dovetails. The angles are those of the machine's head: the cut direction's turn
// in the plane of the reference side (the side the first face's normal points to) and its tilt
// against that plane, and the angle of the face about the cut direction, each by the side in the
// machine's own convention.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/Zapfen.h"
#include "model/members/Holz.h"

#include <cmath>

namespace
{
// The largest signed distance of the corners from the plane.
double GroessterAbstand(const std::vector<CPunkt>& ecken, const CEbene& ebene)
{
    double dGroesster = -1e6;
    for (const CPunkt& p : ecken)
        dGroesster = std::max(dGroesster, ebene.Abstand(p));
    return dGroesster;
}

// What a head joint's five-axis record is placed by: its end (5 or 6), the inclination of the end
// face towards side s + 1 and the angle of its trace there against the member's axis, the centre
// line's end E and where the line meets the plane of side s, with s the side the joint's direction
// points to.
struct SKopfLage
{
    int nEnde = 0;
    int nSeite = 0;
    double dWinkel1 = 0.0;
    double dWinkel2 = 0.0;
    CPunkt anfang;
    CPunkt ende;
    CPunkt q;
    double dTiefeUnterNaechster = 0.0;
};
} // namespace

double NeigungZurEbene(CPunkt v, const CEbene& ebene)
{
    v.Normiere();
    const double y = ebene.GetNormale().Skalarprodukt(v);
    const double x = std::sqrt(std::max(0.0, 1.0 - y * y));
    return x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x);
}

double AzimutInSeite(const CPunkt& p, const CEbene& seite)
{
    const CPunkt& n = seite.GetNormale();
    if (n.z > 0.5)
        return CPunkt::AzimutVon(p.x, p.y);
    if (n.z < -0.5)
        return CPunkt::AzimutVon(p.x, -p.y);
    if (n.y > 0.5)
        return CPunkt::AzimutVon(p.x, -p.z);
    return CPunkt::AzimutVon(p.x, p.z);
}

std::unique_ptr<CMaschinenFuenfAchser>
CMaschinenUebergabe::FuenfAchsSchnittKante(CObjKante& kante, CHolzFlaeche& a, CHolzFlaeche& b) const
{
    if (!kante.GetAnfangsPunkt() || !kante.GetEndPunkt() || !a.GetEbene() || !b.GetEbene())
        return nullptr;
    CPunkt p1 = InHolzSystem(*kante.GetAnfangsPunkt());
    CPunkt p2 = InHolzSystem(*kante.GetEndPunkt());
    CPunkt richtungA = RichtungImHolzSystem(RichtungInDieFlaeche(kante, a));
    CPunkt richtungB = RichtungImHolzSystem(RichtungInDieFlaeche(kante, b));
    CEbene ebeneA;
    CEbene ebeneB;
    EbeneImHolzSystem(ebeneA, *a.GetEbene());
    EbeneImHolzSystem(ebeneB, *b.GetEbene());
    const CHolzFlaeche* pA = &a;
    const CHolzFlaeche* pB = &b;
    if (richtungB.x > richtungA.x)
    {
        std::swap(richtungA, richtungB);
        std::swap(ebeneA, ebeneB);
        std::swap(pA, pB);
    }

    CEbene seite;
    CEbene naechste;
    const int nSeite = BezugsSeiten(ebeneA.GetNormale(), seite, naechste);
    const CPunkt& nG = naechste.GetNormale();
    CPunkt j = richtungA.Kreuzprodukt(richtungB);
    if (!j.Normiere())
        return nullptr;
    if (j.Skalarprodukt(nG) > 0.0)
        j = -j;

    // Face a seen with the cut direction turned into the member's axis: its normal in the frame of
    // J, the level cross direction and their product.
    const double dAzimut = CPunkt::AzimutVon(j.x, j.y);
    const CPunkt quer(-std::sin(dAzimut), std::cos(dAzimut), 0.0, FALSE, FALSE);
    const CPunkt hoch = j.Kreuzprodukt(quer);
    const CPunkt& nA = ebeneA.GetNormale();
    const CPunkt nAGedreht(nA.Skalarprodukt(j), nA.Skalarprodukt(quer), nA.Skalarprodukt(hoch), FALSE, FALSE);

    double dDrehung = AzimutInSeite(j, seite);
    if (dDrehung > kPi)
        dDrehung -= 2.0 * kPi;
    else if (dDrehung < -kPi)
        dDrehung += 2.0 * kPi;
    const double dNeigung = -NeigungZurEbene(j, seite);

    const double g = kPi / 2.0 - std::acos(std::clamp(nG.Skalarprodukt(-nAGedreht), -1.0, 1.0));
    double h = g;
    CPunkt spur;
    if (GetSchnittRichtung(naechste, ebeneB, seite.GetNormale(), spur))
        h = -NeigungZurEbene(spur, seite);

    if ((p2 - p1).Skalarprodukt(nG) < 0.0)
        std::swap(p1, p2);

    double dFlaechenWinkel = 0.0;
    switch (nSeite)
    {
    case 1:
        dFlaechenWinkel = std::fabs(g) < GeoEps() ? 0.0 : g - kPi / 2.0;
        break;
    case 2:
        dFlaechenWinkel = h;
        break;
    case 3:
        dFlaechenWinkel = g - kPi / 2.0;
        if (dFlaechenWinkel < -kPi / 2.0)
            dFlaechenWinkel += kPi / 2.0;
        break;
    default:
        dFlaechenWinkel = -kPi / 2.0 - h;
        break;
    }

    std::vector<CPunkt> eckenA;
    std::vector<CPunkt> eckenB;
    EckenImHolzSystem(eckenA, *pA);
    EckenImHolzSystem(eckenB, *pB);
    const double dTiefe = std::max(GroessterAbstand(eckenB, ebeneA), GroessterAbstand(eckenA, ebeneB));

    auto pSatz = std::make_unique<CMaschinenFuenfAchser>(nSeite, dTiefe, dNeigung, dFlaechenWinkel, p1, p2,
                                                         richtungA.x > 0.0 ? 0 : 10);
    pSatz->m_dWinkel1 = dDrehung;
    return pSatz;
}

std::unique_ptr<CMaschinenFuenfAchser>
CMaschinenUebergabe::FuenfAchsSchnittFlaeche(CObjKante& kante, CHolzFlaeche& flaeche,
                                             CHolzFlaeche& zweite) const
{
    return FuenfAchsSchnittKante(kante, flaeche, zweite);
}

namespace
{
// The five-axis placing of the joint at the current member's end, false when the body has no face
// of that end's kind, the end face lies along side s or s + 1 or the centre line misses side s.
bool KopfLage(const CMaschinenUebergabe& uebergabe, const CZapfen& zapfen, SKopfLage& lage)
{
    const CHolzMultiPlane* pKoerper = uebergabe.m_pArbeitsKoerper;
    if (!pKoerper)
        return false;
    lage.anfang = uebergabe.InHolzSystem(zapfen.GetZapfenAnfang());
    lage.ende = uebergabe.InHolzSystem(zapfen.GetZapfenEnde());
    const CPunkt richtung = uebergabe.RichtungImHolzSystem(zapfen.GetZapfenRichtung());
    CEbene seite;
    CEbene naechste;
    lage.nSeite = uebergabe.BezugsSeiten(richtung, seite, naechste);
    lage.nEnde = zapfen.GetKopfSeite() >= 1 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;

    const CHolzFlaeche* pEndFlaeche = nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen() && !pEndFlaeche; ++i)
        if (pKoerper->GetFlaeche(i)->GetFlaechenArt() == lage.nEnde && pKoerper->GetFlaeche(i)->GetEbene())
            pEndFlaeche = pKoerper->GetFlaeche(i);
    if (!pEndFlaeche)
        return false;
    CEbene endEbene;
    uebergabe.EbeneImHolzSystem(endEbene, *pEndFlaeche->GetEbene());
    if (!endEbene.IsValid() || endEbene.IsParallel(naechste) || endEbene.IsParallel(seite))
        return false;

    CPunkt v = lage.anfang - lage.ende;
    v.SetPosition(FALSE);
    const CPunkt y(lage.nEnde == CMaschinenBearbeitung::kEnde ? -1.0 : 1.0, 0.0, 0.0, FALSE, FALSE);
    CPunkt spur;
    if (!GetSchnittRichtung(endEbene, naechste, v, spur))
        return false;
    lage.dWinkel1 = kPi / 2.0 - naechste.GetNormale().GetWinkel(endEbene.GetNormale());
    lage.dWinkel2 = spur.GetWinkel(y);

    const CKante mittelLinie(lage.anfang, lage.ende);
    if (!seite.Durchstosspunkt(mittelLinie, FALSE, lage.q))
        return false;
    lage.dTiefeUnterNaechster = -naechste.Abstand(lage.q);
    return true;
}
} // namespace

BOOL CHundegger_K2_5Achser_Uebergabe::SchnittErkennenMaschine(CESchnittArr& gruppe)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CObjKanteArray kanten = gruppe.GemeinsameKanten();
    if (!pListe || kanten.GetSize() != 1 || gruppe.GetAnzahl() < 2)
        return FALSE;
    std::unique_ptr<CMaschinenFuenfAchser> pSatz =
        FuenfAchsSchnittKante(*kanten.GetAt(0), *gruppe.GetFlaeche(0), *gruppe.GetFlaeche(1));
    if (!pSatz)
        return FALSE;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CHundegger_K2_5Achser_Uebergabe::FreienSchnittErkennen(CESchnittArr& gruppe)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CObjKanteArray kanten = gruppe.GemeinsameKanten();
    if (!pListe || gruppe.GetAnzahl() != 3 || kanten.GetSize() < 2)
        return FALSE;
    CHolzFlaeche* pBoden = nullptr;
    CHolzFlaeche* pWand1 = nullptr;
    CHolzFlaeche* pWand2 = nullptr;
    CObjKante& kante1 = *kanten.GetAt(0);
    CObjKante& kante2 = *kanten.GetAt(1);
    if (!gruppe.GemeinsameFlaeche(kante1, kante2, pBoden, pWand1, pWand2))
        return FALSE;
    // The smaller wall is sawn: the other is the floor's far side the saw leaves standing.
    const bool bZweite = pWand1->BerechneInhalt() <= pWand2->BerechneInhalt();
    std::unique_ptr<CMaschinenFuenfAchser> pSatz =
        FuenfAchsSchnittFlaeche(bZweite ? kante2 : kante1, *pBoden, bZweite ? *pWand2 : *pWand1);
    if (!pSatz)
        return FALSE;
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CHundegger_K2_5Achser_Uebergabe::ZapfenUmwandeln(CBaseBearbeitung& bearbeitung)
{
    auto* pZapfen = dynamic_cast<CZapfen*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    SKopfLage lage;
    if (!pZapfen || !pListe || !KopfLage(*this, *pZapfen, lage))
        return FALSE;
    auto pSatz = std::make_unique<CMaschinenZapfen_5Achser>(lage.nEnde, lage.dWinkel1, lage.dWinkel2);
    pSatz->m_Position = lage.ende;
    pSatz->m_Position2 = lage.q;
    pSatz->m_nZapfenSeite = lage.nSeite;
    pSatz->m_dLaenge = lage.anfang.Abstand(lage.ende);
    pSatz->m_dWert2 = pZapfen->GetDicke().m_Value;
    pSatz->m_dWert3 = pZapfen->GetLaenge().m_Value;
    pSatz->m_dWert4 = 0.0;
    pSatz->m_dWert5 = pZapfen->GetAbsatzLinks().m_Value;
    SetzeGesetzt(pSatz->m_Wert6, lage.q.x);
    SetzeGesetzt(pSatz->m_Wert7, lage.dTiefeUnterNaechster);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CHundegger_K2_5Achser_Uebergabe::Schwalbe5AchsenUmwandeln(CBaseBearbeitung& bearbeitung)
{
    auto* pSchwalbe = dynamic_cast<CSchwalbe*>(&bearbeitung);
    CMaschinenSaetze* pListe = GetMaschinenListe();
    SKopfLage lage;
    if (!pSchwalbe || !pListe || !KopfLage(*this, *pSchwalbe, lage))
        return FALSE;
    auto pSatz = std::make_unique<CMaschinenSchwalbe_5Achser>(lage.nEnde, lage.dWinkel1, lage.dWinkel2);
    pSatz->m_Position = lage.ende;
    pSatz->m_Position2 = lage.q;
    pSatz->m_dWert2 = pSchwalbe->GetDicke().m_Value;
    pSatz->m_dWert3 = pSchwalbe->GetLaenge().m_Value;
    pSatz->m_dWert5 = pSchwalbe->GetAbsatzLinks().m_Value;
    pSatz->m_nSchwalbenSeite = lage.nSeite;
    pSatz->m_dWert6 = lage.dTiefeUnterNaechster;
    pSatz->m_dWert7 = pSchwalbe->GetKonus();
    SetzeGesetzt(pSatz->m_Wert10, lage.q.x);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}
