// The rafter notch analysis of a member piece: the horizontal members the piece rests on, found by
// their edges along their length that reach at least 2 cm into the piece below its reference edge,
// each turned into a notch record measured against that edge.
//
// A bearing edge that crosses the piece (it pierces two of its faces) gives a notch across the
// bottom: square and level in plan it is the plain notch (code 5), moved along the member by the
// pitch; otherwise an oblique seat (6 or 7). One that ends inside the piece (one pierce point) gives
// a notch of code 6 or 8 by the way it runs, and a heart notch (8) its cross edge a second one.
// Machines with replacement notches get those in place of oblique seats; bearing members lapped
// with each other at the piece take their notches from the lap (BlattKerven.cpp); what no record
// describes goes to the intersection with the piece.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// A bearing member's body reaches into the piece by more than this.
constexpr double kTraegerUeberlappung = -0.001;
// A crossing edge square in plan, and level, within these degrees.
constexpr double kSparrenQuerGrad = 0.1;
// The seat width a heart notch's cross edge bears on, with the purlin's width switched on.
constexpr double kQuerAuflage = 0.04;

double GradVon(double dRadiant)
{
    return dRadiant * 180.0 / std::numbers::pi;
}

// Where the vertical line through p meets the plane.
bool LotAufUnterseite(const CEbene& ebene, const CPunkt& p, CPunkt& s)
{
    const CPunkt oben(0.0, 0.0, 1.0);
    return ebene.Durchstosspunkt(p, s, &oben) != FALSE;
}
} // namespace

struct CMaschinenUebergabe::SSparrenKerven
{
    std::vector<CHolzFlaeche*> flaechen;
    CKante bezug;
    CEbene unterseite;
    CEbene seite;
    double dNeigung = 0.0;
    CPunkt grundriss;
    CRefObjectArray<CHolz> traeger{1};
    std::vector<CPunkt> enden;
    std::vector<CPunkt> schnitte;
};

int CMaschinenUebergabe::SparrenKervenAnalyse(CESchnittListe& gruppen)
{
    m_Verschneidungshoelzer.RemoveAll();
    if (!m_pAktuellesHolz || !m_pAktuellerKoerper)
        return 0;
    SSparrenKerven k;
    try
    {
        // The underside's normal points out of the bottom, so that what lies in the piece lies
        // below it.
        if (!BezugsEbenen(k.bezug, k.unterseite, k.seite))
            return 0;
        k.flaechen = kerven::SammleSeitenflaechen(*m_pAktuellerKoerper);
        k.dNeigung = k.bezug.GetNeigungswinkel();
        const double az = k.bezug.GetWinkelXY();
        k.grundriss = kerven::AlsRichtung(CPunkt(std::cos(az), std::sin(az), 0.0));
        SortiereSparrenTraeger(k);
        KervenAusBearbeitungen(k.traeger);
        if (m_Verschneidungshoelzer.GetSize() > 0)
            VerschneideMitHoelzern(gruppen);
        VerwerfeEckkopien();
        for (int i = k.traeger.m_nBase; i <= k.traeger.GetUpperBound(); ++i)
            if (CHolz* pTraeger = k.traeger.GetAt(i))
                SparrenKerveAnlegen(k, *pTraeger);
        FasseHerzkervenZusammen();
        return 1;
    }
    catch (...)
    {
        DropCaughtException("CMaschinenUebergabe::SparrenKervenAnalyse");
        VerwerfeEckkopien();
        SchreibeFehler(LoadLanguageString(IDS_KERVEN_ABGEBROCHEN), TRUE);
        return 0;
    }
}

void CMaschinenUebergabe::SortiereSparrenTraeger(SSparrenKerven& k)
{
    CTypIter<CHolz> hoelzer;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        if (pHolz == m_pAktuellesHolz || !pHolz->IstKervenTraeger() || !pHolz->GetKoerper() ||
            pHolz->IstRundholz() ||
            !KoerperUeberschneidenSich(pHolz->GetKoerper(), m_pAktuellerKoerper, kTraegerUeberlappung))
            continue;
        const auto offen = [this, pHolz] { m_Verschneidungshoelzer.Add(pHolz); };
        std::vector<CKante> kanten = kerven::SammleLaengskanten(*m_pAktuellesHolz, *pHolz);
        if (!kerven::PruefeAuflagekanten(kanten, k.unterseite, k.seite))
        {
            offen();
            continue;
        }
        kerven::BehalteDurchstossendeKanten(kanten, k.flaechen);
        // A member whose edges the lap with another member has cut at the piece rests in that lap
        // when its joint corner lies within the piece's width; its notch comes from the lap.
        if (kanten.empty())
        {
            CBaseBearbeitung* pBlatt = nullptr;
            CPunkt ecke;
            if (pHolz->GetVerbindungsPartner(*m_pAktuellesHolz, pBlatt) && VerbindungsEcke(*pBlatt, ecke) &&
                LiegtImStueck(k.seite, ecke))
                k.traeger.Add(pHolz);
            else
                offen();
            continue;
        }
        kerven::BehalteNaechsteKante(kanten, k.bezug);
        const std::size_t n = kerven::SammleDurchstosspunkte(kanten, k.flaechen, true).size();
        const double dKipp = std::fabs(pHolz->GetKippWinkel());
        if (n == 0 || !IsZero(pHolz->GetNeigungsWinkel()) ||
            !(IsZero(dKipp) || IsZero(dKipp - std::numbers::pi / 2.0)))
        {
            offen();
            continue;
        }
        k.traeger.Add(pHolz);
        if (n != 1)
            continue;
        CPunkt P;
        CPunkt anderes;
        kerven::NaeheresEnde(kanten.front(), k.bezug, P, anderes);
        k.enden.push_back(P);
        if (!m_nKervenOption)
            continue;
        // Where the bearing edge leaves the piece through a side plane, for the replacement notch.
        const CPunkt Q = InHolzSystem(anderes);
        const CKante linie(InHolzSystem(P), Q);
        CPunkt schnitt;
        if (!CEbene(CPunkt(0.0, 1.0, 0.0), Q.y < 0.0 ? 0.0 : m_dBreite)
                 .Durchstosspunkt(linie, FALSE, schnitt))
        {
            // The edge runs along the side: no replacement notch can be placed for this member.
            k.traeger.RemoveAt(k.traeger.GetUpperBound());
            k.enden.pop_back();
            SchreibeFehler(LoadLanguageString(IDS_ERSATZKERVE_OHNE_SEITE), TRUE);
            continue;
        }
        k.schnitte.push_back(schnitt);
    }
}

void CMaschinenUebergabe::SparrenKerveAnlegen(const SSparrenKerven& k, CHolz& traeger)
{
    std::vector<CKante> kanten = kerven::SammleLaengskanten(*m_pAktuellesHolz, traeger);
    kerven::BehalteDurchstossendeKanten(kanten, k.flaechen);
    if (kanten.empty())
        return;
    kerven::BehalteNaechsteKante(kanten, k.bezug);
    const std::vector<CPunkt> punkte = kerven::SammleDurchstosspunkte(kanten, k.flaechen, true);
    if (punkte.size() == 1)
        EndendeSparrenKerve(k, traeger, kanten.front(), punkte.front());
    else if (punkte.size() == 2)
        KreuzendeSparrenKerve(k, traeger, kanten.front(), punkte);
}

void CMaschinenUebergabe::SchmidlerSitz(CMaschinenKerve& kerve, CPunkt a, CPunkt b, const SSparrenKerven& k,
                                        double alpha) const
{
    if (a.y > b.y)
        std::swap(a, b);
    kerve.m_Punkt3 = a;
    kerve.m_Punkt4 = b;
    kerve.m_dWinkel2 = (b - a).GetWinkelXY();
    kerve.m_dWinkel1 = std::atan((1.0 / std::tan(k.dNeigung)) / std::sin(alpha));
}

void CMaschinenUebergabe::EndendeSparrenKerve(const SSparrenKerven& k, CHolz& traeger, const CKante& kante,
                                              const CPunkt& durchstoss)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    const double eps = GeoEps();
    const bool bSchmidler = m_nFamilie == kFamilieSchmidler;
    const bool bAuflagebreite = m_bPfettenbreiteBeiKerven || m_nFamilie == kFamilieP10;
    CPunkt P;
    CPunkt anderes;
    kerven::NaeheresEnde(kante, k.bezug, P, anderes);
    CPunkt D = kerven::AlsRichtung(anderes - P);
    D.Normiere();
    const bool bMehrfach = kerven::ZaehleGleichePunkte(k.enden, P) > 1;
    const double alpha = kerven::BegrenzterAcos(k.grundriss.Skalarprodukt(D));
    CPunkt S;
    if (!LotAufUnterseite(k.unterseite, P, S))
        return;
    const double s = (P - S).Betrag();
    const CPunkt Dm = RichtungImHolzSystem(D);
    const bool bRueckwaerts = Dm.x < eps;

    auto pKerve = std::make_unique<CMaschinenKerve>(bRueckwaerts ? 6 : 8);
    if (bAuflagebreite)
        pKerve->m_dAuflagebreite = traeger.GetBreite();
    if (bSchmidler && !m_nKervenOption)
    {
        SchmidlerSitz(*pKerve, InHolzSystem(durchstoss), InHolzSystem(P), k, alpha);
        if (!bRueckwaerts)
        {
            pKerve->m_Punkt5 = P;
            pKerve->m_bEinzelKerve = bMehrfach ? 0 : 1;
        }
    }
    else if (m_nKervenOption)
    {
        if (bRueckwaerts)
            ErsatzkerveUntenAnKante(InHolzSystem(*kante.GetAnfangsPunkt()),
                                    InHolzSystem(*kante.GetEndPunkt()), k.dNeigung);
        else
            ErsatzkerveUntenMehrfach(P, k.enden, k.schnitte, k.dNeigung, traeger);
        return;
    }
    else
    {
        pKerve->m_Position = InHolzSystem(S);
        pKerve->m_dTiefe = s;
        pKerve->m_dWinkel2 = k.dNeigung;
        pKerve->m_dWinkel1 = alpha;
        pKerve->m_nLage = Dm.y > eps ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    }
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    pListe->push_back(std::move(pKerve));

    // A heart notch of one bearing member alone: its cross edge at the end gets a notch too.
    CKante quer;
    CPunkt richtung;
    if (bRueckwaerts || bMehrfach || bSchmidler || !kerven::FindeQuerkante(traeger, P, quer, richtung))
        return;
    if (!LotAufUnterseite(k.unterseite, P, S))
        return;
    auto pQuer = std::make_unique<CMaschinenKerve>(8);
    if (m_bPfettenbreiteBeiKerven)
        pQuer->m_dAuflagebreite = kQuerAuflage;
    pQuer->m_Position = InHolzSystem(S);
    pQuer->m_dTiefe = (P - S).Betrag();
    pQuer->m_dWinkel2 = k.dNeigung;
    pQuer->m_dWinkel1 = kerven::BegrenzterAcos(k.grundriss.Skalarprodukt(richtung));
    pQuer->m_nLage = RichtungImHolzSystem(kerven::AlsRichtung(richtung)).y > eps
                         ? CMaschinenBearbeitung::kAnfang
                         : CMaschinenBearbeitung::kEnde;
    pQuer->m_nSeite = CMaschinenBearbeitung::kEnde;
    pQuer->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    pListe->push_back(std::move(pQuer));
}

void CMaschinenUebergabe::KreuzendeSparrenKerve(const SSparrenKerven& k, CHolz& traeger, const CKante& kante,
                                                const std::vector<CPunkt>& punkte)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    const double eps = GeoEps();
    // The edge's direction taken the way the member's carrier planes run.
    CPunkt D = kerven::AlsRichtung(*kante.GetEndPunkt() - *kante.GetAnfangsPunkt());
    CTraegerFlaeche* ebenen[2] = {nullptr, nullptr};
    if (const CBasePosition* pPosition = m_pAktuellesHolz->GetPosition())
        pPosition->GetTraegerFlaechen(ebenen[0], ebenen[1]);
    const double s1 = ebenen[0] ? ebenen[0]->GetRichtungsvektor().Skalarprodukt(D) : 0.0;
    const double s2 = ebenen[1] ? ebenen[1]->GetRichtungsvektor().Skalarprodukt(D) : 0.0;
    if (std::fabs(s2) <= std::fabs(s1) ? s1 > 0.0 : s2 <= 0.0)
        D = -D;
    CPunkt P;
    if (!k.seite.Durchstosspunkt(kante, TRUE, P))
        return;
    D.Normiere();
    const double alpha = kerven::BegrenzterAcos(k.grundriss.Skalarprodukt(D));
    CPunkt S;
    if (!LotAufUnterseite(k.unterseite, P, S))
        return;
    const double s = (P - S).Betrag();
    const CPunkt Dm = RichtungImHolzSystem(D);

    auto pKerve = std::make_unique<CMaschinenKerve>(Dm.x > eps ? 7 : 6);
    if (m_bPfettenbreiteBeiKerven || m_nFamilie == kFamilieP10)
        pKerve->m_dAuflagebreite = traeger.GetBreite();
    pKerve->m_Position = InHolzSystem(S);
    pKerve->m_dTiefe = s;
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    if (std::fabs(GradVon(alpha) - 90.0) <= kSparrenQuerGrad)
    {
        // Square in plan: a sloping member has no seat; a level one the plain notch, its point where
        // the seat meets the underside square to it.
        if (std::fabs(GradVon(D.GetNeigungswinkel())) > kSparrenQuerGrad)
            return;
        pKerve->m_nCode = 5;
        pKerve->m_Position.x -= s * std::sin(k.dNeigung);
        pKerve->m_dTiefe = s * std::cos(k.dNeigung);
        pKerve->m_dWinkel1 = k.dNeigung;
        pKerve->m_dWinkel2 = 0.0;
    }
    else if (m_nFamilie == kFamilieSchmidler && !m_nKervenOption)
        SchmidlerSitz(*pKerve, InHolzSystem(punkte[0]), InHolzSystem(punkte[1]), k, alpha);
    else if (m_nKervenOption)
    {
        ErsatzkerveUnten(InHolzSystem(punkte[0]), InHolzSystem(punkte[1]), k.dNeigung);
        return;
    }
    else
    {
        pKerve->m_dWinkel2 = k.dNeigung;
        pKerve->m_dWinkel1 = alpha;
        pKerve->m_nLage = Dm.y > eps ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    }
    pListe->push_back(std::move(pKerve));
}

void CMaschinenUebergabe::FasseHerzkervenZusammen()
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    std::vector<CMaschinenKerve*> herz;
    for (const auto& pSatz : *pListe)
        if (pSatz && pSatz->m_nCode == 8)
            if (auto* pKerve = dynamic_cast<CMaschinenKerve*>(pSatz.get()))
                herz.push_back(pKerve);
    for (std::size_t i = 0; i < herz.size(); ++i)
        for (std::size_t j = i + 1; j < herz.size(); ++j)
        {
            CMaschinenKerve& a = *herz[i];
            CMaschinenKerve& b = *herz[j];
            if (a.m_nFlaeche == b.m_nFlaeche && a.m_nSeite == b.m_nSeite &&
                (a.m_Position - b.m_Position).BetragQuadrat() < GeoEps2() && a.m_dWinkel2 == b.m_dWinkel2 &&
                std::fabs(a.m_dWinkel1 - b.m_dWinkel1) < 0.001 && a.m_nLage == b.m_nLage)
                a.m_dTiefe = b.m_dTiefe = std::min(a.m_dTiefe, b.m_dTiefe);
        }
}
