// The trimming of a member division at an opening: the cut range the division asks for, and the
// trimmers and fillers the opening builds in it. The division's axis A runs along which its
// positions are distributed, its member direction N square to it in the plane (upwards in walls);
// the trimmers lie across the cut members at the hole's lower and upper end along N, the fillers
// beside its left and right side along A.
#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/Form.h"
#include "model/openings/UmrissVersatz.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The layers' divisions (laths, floor covers, boarding) cut their members square at an opening and
// take no trimming.
bool NimmtKeineAuswechslung(const CTeilung& teilung)
{
    return teilung.IsLattenTeilung() || teilung.IsBodendeckelTeilung() || teilung.IsSchalungsTeilung();
}

// The rectangle carrier plane between the two corners in the division's frame.
CRefPointer<CTraegerFlaeche> SchnittRechteck(const CTeilung& teilung, const CPunkt& start, const CPunkt& ende)
{
    CRefPointer<CTraegerFlaeche> pBereich(new CTraegerFlaeche);
    teilung.BildeRechteck(*pBereich, start, ende);
    return pBereich;
}

// The position of the array on the plane, or null.
CFlaechenPosition* PositionAuf(const CRefObjectArray<CFlaechenPosition>& positionen,
                               const CTraegerFlaeche* pFlaeche)
{
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CFlaechenPosition* pPosition = positionen.GetAt(i);
            pPosition && pPosition->GetTraegerFlaeche() == pFlaeche)
            return pPosition;
    return nullptr;
}

// The position of the array on the plane, made for the pattern when there is none.
CFlaechenPosition& PositionFuer(CRefObjectArray<CFlaechenPosition>& positionen, CHolzMuster& muster,
                                CTraegerFlaeche& flaeche)
{
    if (CFlaechenPosition* pPosition = PositionAuf(positionen, &flaeche))
        return *pPosition;
    const CRefPointer<CFlaechenPosition> pNeu(new CFlaechenPosition(&muster, &flaeche, 1));
    positionen.Add(pNeu);
    return *pNeu;
}

// The position's own copy of the opening's pattern, made again from it: a position keeps its
// pattern from one trimming to the next, so that its members and whoever refers to it stay; only a
// position that holds one of the opening's own patterns (a new one does) or one of another kind
// gets a new copy.
template <class TMuster>
TMuster& EigenesMuster(CFlaechenPosition& position, const TMuster& vorlage, const CAuswechslung& oeffnung)
{
    const CHolzMuster* pMuster = position.GetMuster();
    auto* pEigenes = dynamic_cast<TMuster*>(position.GetMuster());
    const bool bVorlage = pMuster == oeffnung.GetWechselUnten() || pMuster == oeffnung.GetWechselOben() ||
                          pMuster == oeffnung.GetFuellholzLinks() || pMuster == oeffnung.GetFuellholzRechts();
    if (pEigenes && !bVorlage)
    {
        pEigenes->WieKopieVon(vorlage);
        return *pEigenes;
    }
    const CRefPointer<TMuster> pKopie(new TMuster(vorlage, TRUE));
    position.SetMuster(pKopie);
    return *pKopie;
}

// The position of the array on the plane taken out and deleted.
void LoeschePositionAuf(CRefObjectArray<CFlaechenPosition>& positionen, const CTraegerFlaeche* pFlaeche)
{
    for (int i = positionen.GetUpperBound(); i >= positionen.m_nBase; --i)
        if (CFlaechenPosition* pPosition = positionen.GetAt(i);
            pPosition && pPosition->GetTraegerFlaeche() == pFlaeche)
        {
            const CRefPointer<CFlaechenPosition> pHalt(pPosition);
            positionen.RemoveAt(i);
            CLoeschDienste::Get().LoeschePosition(pHalt);
        }
}

// Every position of the array after the first nBehalten taken out and deleted, last first.
void LoescheAlleAb(CRefObjectArray<CFlaechenPosition>& positionen, int nBehalten = 0)
{
    for (int i = positionen.GetUpperBound(); i >= positionen.m_nBase + nBehalten; --i)
    {
        const CRefPointer<CFlaechenPosition> pHalt(positionen.GetAt(i));
        positionen.RemoveAt(i);
        if (pHalt)
            CLoeschDienste::Get().LoeschePosition(pHalt);
    }
}

// The point dropped plumb onto the plane; where the plumb line misses it, the point stays.
CPunkt AufFlaeche(const CPunkt& punkt, const CTraegerFlaeche& flaeche)
{
    CPunkt p = punkt;
    flaeche.ProjiziereLotrecht(p);
    return p;
}

// The corners of the macro's outline (its two halves joined, the right one mirrored) chained end to
// end from the origin; none without both halves.
std::vector<CPunkt> MakroEcken(const CAuswechslungsMakro& makro)
{
    std::vector<CPunkt> ecken;
    if (!makro.GetAussenForm() || !makro.GetInnenForm())
        return ecken;
    std::vector<CKante> kanten;
    makro.GetAussenForm()->ErzeugeUmriss(kanten, *makro.GetInnenForm());
    // The line where the two halves meet belongs to both and lies inside the outline; degenerate
    // edges are none.
    std::vector<bool> genommen(kanten.size(), false);
    const auto Gleich = [](const CKante& k, const CPunkt& a, const CPunkt& b)
    { return k.GetAnfangsPunkt()->Abstand(a) < GeoEps() && k.GetEndPunkt()->Abstand(b) < GeoEps(); };
    for (std::size_t i = 0; i < kanten.size(); ++i)
    {
        const CPunkt a = *kanten[i].GetAnfangsPunkt();
        const CPunkt b = *kanten[i].GetEndPunkt();
        if (a.Abstand(b) < GeoEps())
            genommen[i] = true;
        for (std::size_t j = i + 1; j < kanten.size() && !genommen[i]; ++j)
            if (!genommen[j] && (Gleich(kanten[j], a, b) || Gleich(kanten[j], b, a)))
                genommen[i] = genommen[j] = true;
    }
    // The right half's edges run the other way round: the chain takes each edge at either end.
    for (std::size_t n = 0; n < kanten.size(); ++n)
    {
        bool bWeiter = false;
        for (std::size_t i = 0; i < kanten.size() && !bWeiter; ++i)
        {
            if (genommen[i])
                continue;
            const CPunkt a = *kanten[i].GetAnfangsPunkt();
            const CPunkt b = *kanten[i].GetEndPunkt();
            if (ecken.empty())
                ecken = {a, b};
            else if (ecken.back().Abstand(a) < GeoEps())
                ecken.push_back(b);
            else if (ecken.back().Abstand(b) < GeoEps())
                ecken.push_back(a);
            else
                continue;
            genommen[i] = bWeiter = true;
        }
        if (!bWeiter)
            break;
    }
    if (ecken.size() > 1 && ecken.front().Abstand(ecken.back()) < GeoEps())
        ecken.pop_back();
    return ecken;
}
} // namespace

// ----- The outline

void CAuswechslung::BildeKontur(std::vector<CPunkt>& punkte, const CTeilung& teilung) const
{
    if (IstRechteckig())
    {
        const std::vector<CPunkt> kontur = m_Stoerung.GetLochKontur(teilung.GetTraegerFlaeche());
        punkte.insert(punkte.end(), kontur.begin(), kontur.end());
        return;
    }
    std::vector<CPunkt> ecken = MakroEcken(*m_pMakro);
    if (ecken.empty())
        return;
    if (!m_pTraegerFlaeche)
        ThrowNullPointer();
    const double dRichtung = m_pTraegerFlaeche->GetBezugsRichtung();
    const CPunkt p = m_Stoerung.GetBezugspunkt();
    const CPunkt& r = m_pTraegerFlaeche->GetBezugspunkt();
    const CPunkt ort(r.x + std::cos(dRichtung) * p.x - std::sin(dRichtung) * p.y,
                     r.y + std::sin(dRichtung) * p.x + std::cos(dRichtung) * p.y, p.z);
    const CAffineAbbildung abbildung(dRichtung, 0.0, m_pTraegerFlaeche->GetNeigung(), &ort, FALSE);
    CArray<CPunkt*, CPunkt*> zeiger;
    for (CPunkt& ecke : ecken)
    {
        abbildung.Abbilden(ecke);
        zeiger.Add(&ecke);
    }
    CPunkt normale;
    double dInhalt = 0.0;
    GetNormaleUndInhalt(zeiger, normale, dInhalt);
    if (normale.z > GeoEps())
        punkte.insert(punkte.end(), ecken.begin(), ecken.end());
    else
        punkte.insert(punkte.end(), ecken.rbegin(), ecken.rend());
}

// ----- The cut range

void CAuswechslung::VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const
{
    if (NimmtKeineAuswechslung(teilung))
        return;
    const CPunkt n = teilung.GetQuerRichtung();
    start = start - (GetBreiteWechselUnten(&teilung) + GetWechselAbstandUnten()) * n;
    ende = ende + (GetBreiteWechselOben(&teilung) + GetWechselAbstandOben()) * n;
}

void CAuswechslung::ErweitereUmSeitenabstand(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const
{
    if (NimmtKeineAuswechslung(teilung))
        return;
    const CPunkt& a = teilung.GetRichtung();
    if (MitSeitenholzLinks())
        start = start - m_SeitenAbstandLinks.m_Value * a;
    if (MitSeitenholzRechts())
        ende = ende + m_SeitenAbstandRechts.m_Value * a;
}

BOOL CAuswechslung::GetAusdehnungAuf(const CTeilung& teilung, CPunkt& start, CPunkt& ende) const
{
    // A hole below the least measure is swept away and cuts nothing until then.
    return teilung.GetTraegerFlaeche() && HatLoch() &&
           teilung.GetUmgebungsRechteck(m_Stoerung.GetLochKontur(teilung.GetTraegerFlaeche()), start, ende);
}

void CAuswechslung::SchneideTeilung(CRefPointer<CTraegerFlaeche>& bereich, CTeilung& teilung) const
{
    bereich = nullptr;
    CPunkt start;
    CPunkt ende;
    if (IsWandFenster() || IsTuer() || !GetAusdehnungAuf(teilung, start, ende))
        return;
    bereich = SchnittRechteck(teilung, start, ende);
}

void CAuswechslung::SchneideTeilungMitFuellholz(CRefPointer<CTraegerFlaeche>& bereich,
                                                CTeilung& teilung) const
{
    bereich = nullptr;
    CPunkt start;
    CPunkt ende;
    if (!GetAusdehnungAuf(teilung, start, ende))
        return;
    VersetzeHolzEnden(start, ende, teilung);
    const CPunkt& a = teilung.GetRichtung();
    if (MitFuellholzLinks(&teilung))
        start = start - GetFuellholzAbstandLinks(&teilung) * a;
    if (MitFuellholzRechts(&teilung))
        ende = ende + GetFuellholzAbstandRechts(&teilung) * a;
    bereich = SchnittRechteck(teilung, start, ende);
}

void CAuswechslung::BerechneSchnittbereich(CRefPointer<CTraegerFlaeche>& bereich, CPunkt& start, CPunkt& ende,
                                           CTeilung& teilung, const CTraegerArray& flaechen)
{
    (void)flaechen;
    bereich = nullptr;
    if (!GetAusdehnungAuf(teilung, start, ende))
        return;
    if (!NimmtKeineAuswechslung(teilung))
    {
        VersetzeHolzEnden(start, ende, teilung);
        ErweitereUmSeitenabstand(start, ende, teilung);
        teilung.AnNachbarnAnpassen(*this, start, ende);
    }
    bereich = SchnittRechteck(teilung, start, ende);
}

void CAuswechslung::GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& bereich, CPunkt& start, CPunkt& ende,
                                    CTeilung& teilung, const CTraegerArray& flaechen)
{
    BerechneSchnittbereich(bereich, start, ende, teilung, flaechen);
}

// ----- The trimming

BOOL CAuswechslung::LiegtAufTragenderMassivschicht() const
{
    const auto* pWand = dynamic_cast<const CWand*>(GetTraegerObjekt());
    CSchichten* pSchichten = pWand ? pWand->GetVorhandeneSchichten() : nullptr;
    const CSchicht* pTragend = pSchichten && pSchichten->HatSchicht(0) ? pSchichten->GetSchicht(0) : nullptr;
    return pTragend && (pTragend->IsMassivschicht() || pTragend->IsBlockbohlenschicht());
}

void CAuswechslung::Auswechseln(CTeilung& teilung, CGesbeFla& flaechen, CGesbeFla& flaechen2,
                                const CPunkt& start, const CPunkt& ende)
{
    // A division without a plane has no members to trim.
    if (!teilung.GetTraegerFlaeche())
        return;
    const CPunkt a = teilung.GetRichtung();
    const CPunkt n = teilung.GetQuerRichtung();
    BerechneKoerper();
    // Masonry and log planks carry themselves around an opening.
    if (LiegtAufTragenderMassivschicht())
    {
        for (auto* pFeld : {&m_SchraegePositionen, &m_FuellholzPositionenRechts, &m_FuellholzPositionenLinks,
                            &m_WechselPositionenOben, &m_WechselPositionenUnten})
            LoescheAlleAb(*pFeld);
        return;
    }
    CTraegerFlaeche* pFlaeche = flaechen.GetBezugsFlaeche();
    if (!pFlaeche)
        return;
    // In a timber-frame project the members stop at the rough openings of the other wall openings
    // in the plane.
    if (IstBauvorhabenArt2() && (IsTuer() || IsWandFenster()))
    {
        CTraegerArray rohbauten;
        CTypIter<CAuswechslung> iter(FALSE);
        for (CAuswechslung* pAndere = iter.GetNext(); pAndere; pAndere = iter.GetNext())
            if (pAndere != this && (pAndere->IsTuer() || pAndere->IsWandFenster()) &&
                pAndere->LiegtInFlaeche(m_pTraegerFlaeche))
            {
                CRefPointer<CTraegerFlaeche> pRohbau;
                pAndere->SchneideWand(pRohbau, teilung, nullptr);
                rohbauten.Add(pRohbau);
            }
        if (rohbauten.GetSize() > 0)
            flaechen.VerschneideFlaechen(rohbauten);
    }

    CPunkt k;
    CPunkt gegenueber;
    double dBreite = 0.0;
    if (GetAusdehnungAuf(teilung, k, gegenueber))
        dBreite = (gegenueber - k).Skalarprodukt(a);
    const CPunkt pu = AufFlaeche(start + (GetBreiteWechselUnten(&teilung) / 2) * n, *pFlaeche);
    const CPunkt po = AufFlaeche(ende - (GetBreiteWechselOben(&teilung) / 2) * n, *pFlaeche);
    const CPunkt fl = AufFlaeche(
        k - (GetFuellholzAbstandLinks(&teilung) + GetBreiteFuellholzLinks(&teilung) / 2) * a, *pFlaeche);
    const CPunkt fr = AufFlaeche(
        k + (GetFuellholzAbstandRechts(&teilung) + GetBreiteFuellholzRechts(&teilung) / 2 + dBreite) * a,
        *pFlaeche);

    const int nModus = m_AuswechslungsModus.m_Value;
    if (nModus == 1)
        TrimmeObenBegrenzt(pu, po, fl, fr, teilung, flaechen, flaechen2);
    else
    {
        SetzeWechsel(pu, teilung, flaechen, TRUE);
        SetzeWechsel(po, teilung, flaechen, FALSE);
        Feld_Ptr<CBasePosition> wechsel;
        TrimmerInFlaechen(wechsel);
        CGesbeFlaKopie g;
        CGesbeFla* pFuellFlaechen = &flaechen;
        if (nModus == 2)
        {
            g.SetBezugsFlaeche(pFlaeche);
            g.Uebernehme(flaechen2, TRUE);
            g.Uebernehme(flaechen, TRUE);
            g.VerschneideMitPositionen(wechsel);
            pFuellFlaechen = &g;
        }
        else if (nModus == 3)
        {
            flaechen2.VerschneideFlaechen(flaechen);
            pFuellFlaechen = &flaechen2;
        }
        else
            flaechen.VerschneideMitPositionen(wechsel);
        SetzeFuellholz(fl, teilung, *pFuellFlaechen, TRUE, nModus);
        SetzeFuellholz(fr, teilung, *pFuellFlaechen, FALSE, nModus);
    }
    // The oblique trimmers of the last trimming are taken again for the slanted edges; the rest go.
    LoescheAlleAb(m_SchraegePositionen, IstRechteckig() ? 0 : SetzeSchraegeWechsel(teilung, flaechen));
    CGesamtBerechnungsDienste::Get().MeldeAenderung(this, CGesamtBerechnungsDienste::kGeaendert);
}

void CAuswechslung::TrimmeObenBegrenzt(const CPunkt& pu, const CPunkt& po, const CPunkt& fl, const CPunkt& fr,
                                       const CTeilung& teilung, CGesbeFla& flaechen, CGesbeFla& flaechen2)
{
    CTraegerFlaeche& l = *flaechen.GetBezugsFlaeche();
    SetzeWechsel(po, teilung, flaechen, FALSE);
    CGesbeFlaKopie g;
    g.SetBezugsFlaeche(&l);
    g.Uebernehme(flaechen2, TRUE);
    g.Uebernehme(flaechen, TRUE);
    // The second set's extent along the plane's direction from its reference point and in height.
    const CPunkt& r = l.GetBezugspunkt();
    const CPunkt v = l.GetRichtungsvektor();
    double u0 = 0.0;
    double u1 = 0.0;
    double z0 = 0.0;
    double z1 = 0.0;
    flaechen2.GetAbstandsBereich(u0, u1, CEbene(r, v));
    flaechen2.GetAbstandsBereich(z0, z1, CEbene(CPunkt(0, 0, 0), CPunkt(0, 0, 1, FALSE, FALSE)));
    // An upright rectangle over the reference point, u along the direction, heights absolute.
    // Null when either side is within the tolerance.
    const auto Rechteck = [&](double uVon, double uBis, double zVon, double zBis) -> CRefPointer<CTraegerFlaeche>
    {
        if (uBis - uVon <= GeoEps() || zBis - zVon <= GeoEps())
            return nullptr;
        CRefObjectArray<CObjPunkt> ecken;
        for (const auto& [u, z] : {std::pair{uVon, zVon}, std::pair{uBis, zVon}, std::pair{uBis, zBis},
                                   std::pair{uVon, zBis}})
            ecken.Add(new CObjPunkt(CPunkt(r.x + u * v.x, r.y + u * v.y, z)));
        return new CTraegerFlaeche(r, CTraegerFlaeche::kArtErgebnis, 0, ecken, &l);
    };
    // Above the upper trimmer the fillers stand only in the second set.
    const double m = po.z - GetBreiteWechselOben(&teilung) / 2;
    if (const CRefPointer<CTraegerFlaeche> pOben = Rechteck(u0, u1, m, z1 + 1.0))
    {
        CTraegerArray oben;
        oben.Add(pOben);
        g.VerschneideFlaechen(oben);
    }
    SetzeFuellholz(fl, teilung, g, TRUE, 1);
    SetzeFuellholz(fr, teilung, g, FALSE, 1);

    Feld_Ptr<CBasePosition> oberer;
    for (int i = m_WechselPositionenOben.m_nBase; i <= m_WechselPositionenOben.GetUpperBound(); ++i)
        oberer.Add(m_WechselPositionenOben.GetAt(i));
    flaechen.VerschneideMitPositionen(oberer);
    CTraegerArray seiten;
    seiten.SetBezugsFlaeche(&l);
    const auto Achse = [&](const CPunkt& p) { return (p - r).Skalarprodukt(v); };
    if (const CFlaechenPosition* pLinks = PositionAuf(m_FuellholzPositionenLinks, &l);
        pLinks && pLinks->GetHolzAnzahl() > 0)
        seiten.Add(Rechteck(u0, Achse(fl) + GetBreiteFuellholzLinks(&teilung) / 2, z0 - 1.0, z1 + 1.0));
    if (const CFlaechenPosition* pRechts = PositionAuf(m_FuellholzPositionenRechts, &l);
        pRechts && pRechts->GetHolzAnzahl() > 0)
        seiten.Add(Rechteck(Achse(fr) - GetBreiteFuellholzRechts(&teilung) / 2, u1, z0 - 1.0, z1 + 1.0));
    if (seiten.GetSize() > 0)
        flaechen.VerschneideFlaechen(seiten);
    SetzeWechsel(pu, teilung, flaechen, TRUE);
}

void CAuswechslung::SetzeWechsel(const CPunkt& punkt, const CTeilung& teilung, CGesbeFla& flaechen,
                                 BOOL bUnten)
{
    if (!m_pWechselUnten || !m_pWechselOben)
        ThrowNullPointer();
    if (m_HolzZuordnung.m_Status != CBasisWert::kUnset)
    {
        m_pWechselUnten->SetZusatzAngabe(m_HolzZuordnung);
        m_pWechselOben->SetZusatzAngabe(m_HolzZuordnung);
    }
    CTraegerFlaeche* pFlaeche = flaechen.GetBezugsFlaeche();
    if (!pFlaeche)
        return;
    CWechsel& vorlage = bUnten ? *m_pWechselUnten : *m_pWechselOben;
    CFlaechenPosition& position =
        PositionFuer(bUnten ? m_WechselPositionenUnten : m_WechselPositionenOben, vorlage, *pFlaeche);
    CWechsel& muster = EigenesMuster(position, vorlage, *this);
    muster.SetPunkt(punkt);
    muster.SetQuerschnitt(bUnten ? GetBreiteWechselUnten(&teilung) : GetBreiteWechselOben(&teilung),
                          bUnten ? GetStaerkeWechselUnten(&teilung) : GetStaerkeWechselOben(&teilung));
    position.Berechnen(flaechen);
    // The rebate that the macro asks for at this end goes into the members built here.
}

void CAuswechslung::SetzeFuellholz(const CPunkt& punkt, const CTeilung& teilung, CGesbeFla& flaechen,
                                   BOOL bLinks, int nModus)
{
    CTraegerFlaeche* pFlaeche = flaechen.GetBezugsFlaeche();
    if (!pFlaeche)
        return;
    const double dBreite = bLinks ? GetBreiteFuellholzLinks(&teilung) : GetBreiteFuellholzRechts(&teilung);
    const double dStaerke = bLinks ? GetStaerkeFuellholzLinks(&teilung) : GetStaerkeFuellholzRechts(&teilung);
    CRefObjectArray<CFlaechenPosition>& positionen =
        bLinks ? m_FuellholzPositionenLinks : m_FuellholzPositionenRechts;
    BOOL bSetzen = bLinks ? MitFuellholzLinks(&teilung) : MitFuellholzRechts(&teilung);
    // Beside the division's own members a filler goes only where it finds room.
    if (bSetzen && nModus != 0)
        bSetzen = (IstBauvorhabenArt2() && GetTraegerObjekt()) ||
                  teilung.IstFrei(teilung.GetAchsposition(punkt), dBreite);
    if (!bSetzen)
    {
        LoeschePositionAuf(positionen, pFlaeche);
        return;
    }
    if (!m_pFuellholzLinks || !m_pFuellholzRechts)
        ThrowNullPointer();
    if (m_HolzZuordnung.m_Status != CBasisWert::kUnset)
    {
        m_pFuellholzLinks->SetZusatzAngabe(m_HolzZuordnung);
        m_pFuellholzRechts->SetZusatzAngabe(m_HolzZuordnung);
    }
    CFuellHolz& vorlage = bLinks ? *m_pFuellholzLinks : *m_pFuellholzRechts;
    CFlaechenPosition& position = PositionFuer(positionen, vorlage, *pFlaeche);
    CFuellHolz& muster = EigenesMuster(position, vorlage, *this);
    muster.SetPunkt(punkt);
    muster.SetQuerschnitt(dBreite, dStaerke);
    position.Berechnen(flaechen);
}

int CAuswechslung::SetzeSchraegeWechsel(const CTeilung& teilung, CGesbeFla& flaechen)
{
    CTraegerFlaeche* pFlaeche = flaechen.GetBezugsFlaeche();
    if (!pFlaeche || !m_pWechselUnten)
        return 0;
    Feld_Ptr<CBasePosition> schneidend;
    TrimmerInFlaechen(schneidend);
    FuellhoelzerInFlaechen(schneidend);
    flaechen.VerschneideMitPositionen(schneidend);

    std::vector<CPunkt> kontur;
    BildeKontur(kontur, teilung);
    double dLinks = 0.0;
    double dRechts = 0.0;
    double dUnten = 0.0;
    double dOben = 0.0;
    GetRahmenAbstaende(dLinks, dRechts, dUnten, dOben);
    const double dBreite = GetBreiteWechselUnten(&teilung);
    const double dVersatz = dBreite / 2 + dOben;
    const double dRichtung = pFlaeche->GetBezugsRichtung();
    const double c = std::cos(dRichtung);
    const double s = std::sin(dRichtung);
    int nSchraege = 0;
    for (std::size_t i = 0; i < kontur.size(); ++i)
    {
        const CPunkt& anfang = kontur[i];
        CPunkt d = kontur[(i + 1) % kontur.size()] - anfang;
        d.SetPosition(FALSE);
        if (d.Betrag() < GeoEps())
            continue;
        const double dWinkel = d.GetWinkel(teilung.GetRichtung());
        if (std::abs(std::cos(dWinkel)) <= GeoEps() || std::abs(std::sin(dWinkel)) <= GeoEps())
            continue;
        if (m_HolzZuordnung.m_Status != CBasisWert::kUnset)
            m_pWechselUnten->SetZusatzAngabe(m_HolzZuordnung);
        // The next oblique trimmer of the last trimming, moved onto the plane, or a new one.
        const int nIndex = m_SchraegePositionen.m_nBase + nSchraege++;
        CRefPointer<CFlaechenPosition> pPosition =
            nIndex <= m_SchraegePositionen.GetUpperBound() ? m_SchraegePositionen.GetAt(nIndex) : nullptr;
        if (pPosition)
        {
            pPosition->SetTraegerFlaeche(pFlaeche);
            pPosition->SetFlag(1);
        }
        else
        {
            pPosition = new CFlaechenPosition(m_pWechselUnten, pFlaeche, 1);
            m_SchraegePositionen.Add(pPosition);
        }
        CWechsel& muster = EigenesMuster(*pPosition, *m_pWechselUnten, *this);
        muster.SetWinkel2(d.GetNeigungswinkel(), FALSE);
        muster.SetWinkel1(d.GetWinkelXY(), TRUE);
        // The edge's direction in the plane's plan frame; its normal there in the upright plane of
        // the frame's first and third axes, turned back into the world.
        CPunkt e(c * d.x + s * d.y, -s * d.x + c * d.y, d.z, FALSE, FALSE);
        e.Normiere();
        const double nx = e.z * dVersatz;
        const double nz = -e.x * dVersatz;
        muster.SetPunkt(anfang + CPunkt(c * nx, s * nx, nz, FALSE, FALSE));
        muster.SetQuerschnitt(dBreite, GetStaerkeWechselUnten(&teilung));
        pPosition->Berechnen(flaechen);
    }
    return nSchraege;
}

// ----- Wall openings

BOOL CAuswechslung::BestimmeLichteWeite(double& dLinks, double& dRechts, double& dUnten, double& dOben,
                                        const CTeilung& teilung, BOOL bMitte) const
{
    dLinks = dRechts = dUnten = dOben = 0.0;
    if (!m_pTraegerFlaeche || !(IsWandFenster() || IsTuer()))
        return FALSE;
    // The bound on each side and the width of the member that makes it.
    double dBreiteLinks = 0.0;
    double dBreiteRechts = 0.0;
    const CTeilungsPosition* pLinks = GetSeitenPositionLinks();
    const CTeilungsPosition* pRechts = GetSeitenPositionRechts();
    if (pLinks)
    {
        dBreiteLinks = pLinks->GetBreite();
        dLinks = pLinks->GetPosition() + dBreiteLinks / 2;
    }
    if (pRechts)
    {
        dBreiteRechts = pRechts->GetBreite();
        dRechts = pRechts->GetPosition() - dBreiteRechts / 2;
    }
    CPunkt start;
    CPunkt ende;
    if ((!pLinks || !pRechts) && GetAusdehnungAuf(teilung, start, ende))
    {
        teilung.AnNachbarnAnpassen(*this, start, ende);
        // A missing side ends at the inner face of the member whose span holds the range's end.
        const auto Grenze = [&](double x, bool bLinkeSeite, double& dBreite)
        {
            const CTeilungsListe& liste = teilung.GetPositionen();
            for (POSITION pos = liste.GetHeadPosition(); pos;)
                if (const CTeilungsPosition* p = liste.GetNext(pos);
                    std::abs(x - p->GetPosition()) <= p->GetHalbeBreite() + GeoEps())
                {
                    dBreite = p->GetBreite();
                    return bLinkeSeite ? p->GetPosition() + p->GetHalbeBreite() : p->GetPosition() - p->GetHalbeBreite();
                }
            return x;
        };
        if (!pLinks)
            dLinks = Grenze(teilung.GetAchsposition(start), true, dBreiteLinks);
        if (!pRechts)
            dRechts = Grenze(teilung.GetAchsposition(ende), false, dBreiteRechts);
    }
    if (m_FuellholzWahl.m_Value != 0)
    {
        // The fillers with members bound the span where they stand inside it.
        std::vector<std::pair<double, double>> fuellhoelzer;
        Feld_Ptr<CBasePosition> positionen;
        SammlePositionen(positionen);
        for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
            if (const CBasePosition* p = positionen.GetAt(i);
                p && p->GetHolzAnzahl() > 0 && dynamic_cast<const CFuellHolz*>(p->GetMuster()))
                fuellhoelzer.emplace_back(
                    teilung.GetAchsposition(static_cast<const CFuellHolz*>(p->GetMuster())->GetPunkt()),
                    p->GetBreite());
        const auto BegrenzeLinks = [&](const std::pair<double, double>& f)
        {
            if (f.first > dLinks)
            {
                dLinks = f.first + f.second / 2;
                dBreiteLinks = f.second;
            }
        };
        const auto BegrenzeRechts = [&](const std::pair<double, double>& f)
        {
            if (f.first < dRechts)
            {
                dRechts = f.first - f.second / 2;
                dBreiteRechts = f.second;
            }
        };
        if (fuellhoelzer.size() >= 2)
        {
            const bool bErsterLinks = fuellhoelzer[0].first < fuellhoelzer[1].first;
            BegrenzeLinks(fuellhoelzer[bErsterLinks ? 0 : 1]);
            BegrenzeRechts(fuellhoelzer[bErsterLinks ? 1 : 0]);
        }
        else if (fuellhoelzer.size() == 1)
        {
            if (std::abs(fuellhoelzer[0].first - dLinks) <= std::abs(fuellhoelzer[0].first - dRechts))
                BegrenzeLinks(fuellhoelzer[0]);
            else
                BegrenzeRechts(fuellhoelzer[0]);
        }
    }
    if (bMitte)
    {
        dLinks -= dBreiteLinks / 2;
        dRechts += dBreiteRechts / 2;
    }
    dUnten = m_Stoerung.GetBezugspunkt().z;
    dOben = dUnten + m_Stoerung.GetHoehe();
    return TRUE;
}

void CAuswechslung::SchneideWand(CRefPointer<CTraegerFlaeche>& rohbau, CTeilung& teilung, const Double* pWert)
{
    rohbau = nullptr;
    double dLinks = 0.0;
    double dRechts = 0.0;
    double dUnten = 0.0;
    double dOben = 0.0;
    const BOOL bMitte = pWert && static_cast<int>(pWert->m_Value) != 0;
    if (!teilung.IsPfostenTeilung() || !BestimmeLichteWeite(dLinks, dRechts, dUnten, dOben, teilung, bMitte))
        return;
    CTraegerFlaeche& flaeche = *m_pTraegerFlaeche;
    // The outline in the plane's plan frame: along the wall, across it, heights absolute.
    const CPunkt& r = flaeche.GetBezugspunkt();
    const double c = std::cos(flaeche.GetBezugsRichtung());
    const double s = std::sin(flaeche.GetBezugsRichtung());
    const auto InRahmen = [&](const CPunkt& p)
    { return CPunkt(c * (p.x - r.x) + s * (p.y - r.y), -s * (p.x - r.x) + c * (p.y - r.y), p.z); };
    const auto InWelt = [&](const CPunkt& p) { return CPunkt(r.x + c * p.x - s * p.y, r.y + s * p.x + c * p.y, p.z); };
    std::vector<CPunkt> kontur;
    BildeKontur(kontur, teilung);
    if (kontur.size() < 3)
        return;
    for (CPunkt& p : kontur)
        p = InRahmen(p);
    SRahmenAbstaende abstaende;
    GetRahmenAbstaende(abstaende.dLinks, abstaende.dRechts, abstaende.dUnten, abstaende.dOben);
    VersetzeUmriss(kontur, dLinks, dRechts, abstaende);

    const auto Flaeche = [&](const std::vector<CPunkt>& ecken) -> CRefPointer<CTraegerFlaeche>
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(InWelt(p)));
        return new CTraegerFlaeche(r, CTraegerFlaeche::kArtErgebnis, 0, punkte, &flaeche);
    };
    double x0 = kontur.front().x;
    double x1 = x0;
    for (const CPunkt& p : kontur)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
    }
    CTraegerArray oeffnung;
    oeffnung.SetBezugsFlaeche(&flaeche);
    oeffnung.Add(Flaeche(kontur));
    if (x0 - dLinks > GeoEps() && dRechts - x1 > GeoEps())
    {
        // An outline inside the span reaches out to its right bound over every stretch where the
        // upright line just inside its right end crosses it.
        const double x = x1 - 0.01;
        std::vector<double> hoehen;
        for (std::size_t i = 0; i < kontur.size(); ++i)
        {
            const CPunkt& a = kontur[i];
            const CPunkt& b = kontur[(i + 1) % kontur.size()];
            if ((a.x - x) * (b.x - x) < 0.0)
                hoehen.push_back(a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x));
        }
        std::sort(hoehen.begin(), hoehen.end());
        CTraegerArray streifen;
        streifen.SetBezugsFlaeche(&flaeche);
        const double y = kontur.front().y;
        for (std::size_t i = 0; i + 1 < hoehen.size(); i += 2)
            streifen.Add(Flaeche({CPunkt(x, y, hoehen[i]), CPunkt(dRechts, y, hoehen[i]), CPunkt(dRechts, y, hoehen[i + 1]),
                                  CPunkt(x, y, hoehen[i + 1])}));
        VereinigeFlaechen(oeffnung, streifen);
    }
    if (oeffnung.GetSize() == 0 || !oeffnung.GetAt(oeffnung.m_nBase)->IsGueltig())
        return;
    double zMin = 0.0;
    double zMax = 0.0;
    flaeche.GetHoehenbereich(zMin, zMax);
    const double y = kontur.front().y;
    CTraegerArray spanne;
    spanne.SetBezugsFlaeche(&flaeche);
    spanne.Add(Flaeche({CPunkt(dLinks, y, zMin), CPunkt(dRechts, y, zMin), CPunkt(dRechts, y, zMax), CPunkt(dLinks, y, zMax)}));
    CTraegerArray stuecke;
    stuecke.SetBezugsFlaeche(&flaeche);
    for (int i = oeffnung.m_nBase; i <= oeffnung.GetUpperBound(); ++i)
        spanne.SchneideMitFlaeche(oeffnung.GetAt(i), stuecke);
    std::vector<CPunkt> welt;
    for (const CPunkt& p : kontur)
        welt.push_back(InWelt(p));
    rohbau = StueckMitUmriss(stuecke, welt);
}

