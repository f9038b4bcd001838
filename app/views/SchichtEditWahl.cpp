/*
 * Fills the two pickers with candidates and turns picks and mouse positions into results for the
 * sheet. The plane picker collects its groups once, while it is constructed, and afterwards only
 * answers what was picked. The edge picker is refilled through FuelleKantenKandidaten, which also
 * hands it the slot that Gewaehlt writes and Messe reads. Until that first fill there is no slot,
 * and picks are dropped. The last measurement is remembered, so that the prompt is written again
 * only when a shown value changes.
 */
#include "app/views/SchichtEditWahl.h"

#include "app/views/SchichtEdit.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/TeilungFolge.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SchichtEditIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <deque>

namespace
{
// The carrier kind of a dormer's own planes, offered first.
constexpr int kArtGaupenFlaeche = 3;

// Only the first face decides for the whole group. An empty group is refused, which is why the
// constructor below may read face 0 without asking again.
bool IstWaehlbar(const CTraegerKennung& gruppe)
{
    const CTraegerFlaeche* pErste = gruppe.GetAnzahlFlaechen() > 0 ? gruppe.GetFlaeche(0) : nullptr;
    return pErste && pErste->IsDachflaeche() && !pErste->IsBogenGaupenSeitenflaeche();
}

// Runs while the base class arguments are evaluated, so the course is already left when the area
// is asked for. In the other order the sheet would still answer with its lath area.
CArbeitsBereich* AktiverBereich(CArbeitsBlatt* pBlatt)
{
    if (auto* pSchichtBlatt = dynamic_cast<CSchichtEdit*>(pBlatt))
        pSchichtBlatt->WaehleLage(nullptr);
    return pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
}

CString Formatiert(UINT nTextId, double a, double b)
{
    CString text;
    text.Format(LoadLanguageString(nTextId), a, b);
    return text;
}

// Kept apart from the double version because Format takes its values unchecked: integer
// placeholders need real int arguments.
CString Formatiert(UINT nTextId, int a, int b)
{
    CString text;
    text.Format(LoadLanguageString(nTextId), a, b);
    return text;
}

CString Formatiert(UINT nTextId, double a)
{
    CString text;
    text.Format(LoadLanguageString(nTextId), a);
    return text;
}

// Differences up to GeoEps count as equal, so rounding noise does not rewrite the prompt.
bool Anders(double a, double b)
{
    return std::abs(a - b) > GeoEps();
}
} // namespace

CTraegerFlaechenWahl::CTraegerFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CTraegerKennung* pStart,
                                           int nFlag)
    : CWZFlaechenAuswahl<CTraegerKennung>(nToolId, pBlatt, AktiverBereich(pBlatt), pBlatt, 1,
                                          nToolId == ID_LATTEN_LAGE_WAEHLEN ? 1 : 0, nullptr, nullptr, 0, 2,
                                          FALSE),
      m_nFlag(nFlag)
{
    const WORD wStift = nToolId == ID_DACHAUFBAU_GEWAEHLTE || nToolId == ID_DACHAUFBAU_LOESCHEN
                            ? kStiftDachaufbau
                            : kStiftLage;
    // Posted, not sent: the command is handled from the message queue, after this constructor has
    // gone on to fill the candidates.
    if (pBlatt && pBlatt->GetSafeHwnd())
        pBlatt->PostMessage(WM_COMMAND, ID_BLATT_ZOOM_ALLES, 0);
    // Each dormer group goes in front as it is met, every other one behind.
    std::deque<CTraegerKennung*> gruppen;
    for (CTraegerKennung* pGruppe = pStart; pGruppe; pGruppe = pGruppe->GetNaechste())
        if (IstWaehlbar(*pGruppe))
        {
            // Pushing to the front reverses the dormer groups among themselves: A, G1, B, G2 with
            // dormers G1 and G2 becomes G2, G1, A, B.
            if (pGruppe->GetFlaeche(0)->GetArt() == kArtGaupenFlaeche)
                gruppen.push_front(pGruppe);
            else
                gruppen.push_back(pGruppe);
        }
    // Each face carries its group as the picked object, so a hit on one face stands for all of
    // them.
    for (CTraegerKennung* pGruppe : gruppen)
        for (int i = pGruppe->GetAnzahlFlaechen() - 1; i >= 0; --i)
            AddFlaecheMitStift(pGruppe->GetFlaeche(i), pGruppe, wStift, FALSE, TRUE);
}

std::vector<CTraegerFlaeche*> CTraegerFlaechenWahl::GetGewaehlteFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    // Groups without faces are skipped, so the result can be shorter than the selection.
    for (CTraegerKennung* pGruppe : GetAuswahlObjekte())
        if (pGruppe->GetAnzahlFlaechen() > 0)
            flaechen.push_back(pGruppe->GetFlaeche(0));
    return flaechen;
}

CPfannenKantenWahl::CPfannenKantenWahl(CSchichtEdit* pBlatt)
    : CWZKantenAuswahl<CPfannenKante>(ID_WZ_PFANNEN_KANTEN, pBlatt,
                                      pBlatt->GetBereich(CSchichtEdit::kIndexLatten), pBlatt, kOhneAuswahl, 0,
                                      nullptr, nullptr, 0, 0),
      m_pSchichtBlatt(pBlatt)
{
}

void CPfannenKantenWahl::Zuruecksetzen()
{
    // The slot is emptied but stays connected, so later picks are still written to it.
    RemoveAllObjekte();
    m_nMessung = kKeine;
    if (m_pErgebnis)
        *m_pErgebnis = nullptr;
}

int CPfannenKantenWahl::FuelleKantenKandidaten(CPtr<CPfannenKante>* pAktuell)
{
    // The old candidates must go first, since the count and the search for the marked edge below
    // read the whole pair list.
    RemoveAllObjekte();
    m_nMessung = kKeine;
    // The address is kept beyond this call; the slot has to live as long as the picker may still
    // write to it.
    m_pErgebnis = pAktuell;
    const CPfannenLage* pLage = m_pSchichtBlatt->GetAktuelleLage();
    const CRefObjectArray<CPfannenFlaeche>* pFlaechen = pLage ? &pLage->GetFlaechen() : nullptr;
    for (int f = pFlaechen ? pFlaechen->GetUpperBound() : -1; pFlaechen && f >= pFlaechen->m_nBase; --f)
    {
        const CKurve* pAussen = pFlaechen->GetAt(f) ? pFlaechen->GetAt(f)->GetAussenKurve() : nullptr;
        for (int i = pAussen ? pAussen->GetAnzahlKanten() : 0; i >= 1; --i)
            if (auto* pKante = dynamic_cast<CPfannenKante*>(pAussen->GetKante(i)))
                if (pLage->IstKantenKandidat(*pKante))
                    AddKante(pKante, pKante, kStiftKante, FALSE, FALSE, TRUE);
    }
    const int nAnzahl = static_cast<int>(m_Paare.size());
    const CPfannenKante* pMarkiert = pAktuell ? static_cast<CPfannenKante*>(*pAktuell) : nullptr;
    // An edge that is no longer offered, for instance after a change of course, must not remain
    // selected. Clearing the slot here keeps it in step with the marks.
    if (pMarkiert && !FindeQuelle(pMarkiert))
    {
        *pAktuell = nullptr;
        pMarkiert = nullptr;
    }
    MarkiereKante(pMarkiert);
    // Only the part before the first line break is used, as the prompt has one line.
    m_strBasis = nAnzahl > 0 ? LoadLanguageString(IDS_AUSWAHL_KANTE).SpanExcluding("\n") : CString();
    SetStatusText(m_strBasis);
    return nAnzahl;
}

void CPfannenKantenWahl::MarkiereKante(const CPfannenKante* pKante)
{
    for (const auto& paar : m_Paare)
        paar->pick->SetStift(pKante && paar->objekt == pKante ? kStiftGewaehlt : kStiftKante);
}

void CPfannenKantenWahl::Gewaehlt(CGraphObj* pObjekt, int nGewaehlt)
{
    // A deselection (nGewaehlt 0) goes on with a null edge, which clears the slot and every mark.
    // Slot and pens are set before the sheet is told, because it draws the selection again from
    // them.
    if (!m_pErgebnis)
        return;
    CPfannenKante* pKante = nullptr;
    if (nGewaehlt)
        if (const CAI* pPaar = PaarDerAuswahl(pObjekt ? pObjekt->GetErstesGlied() : nullptr))
            pKante = pPaar->objekt;
    *m_pErgebnis = pKante;
    MarkiereKante(pKante);
    m_pSchichtBlatt->KanteGewaehlt();
}

int CPfannenKantenWahl::GetContextMenu(const CPunkt2D& p, WORD& nMenuId)
{
    if (!GetNearest(p))
        return 0;
    nMenuId = IDR_LATTEN_KANTEN_KONTEXT;
    return 1;
}

void CPfannenKantenWahl::SetHover(CGraphObj* pObjekt)
{
    CWZKantenAuswahl<CPfannenKante>::SetHover(pObjekt);
    if (m_pBereich)
        Messe(pObjekt, m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(m_AktuellerPunkt), 0.0));
}

void CPfannenKantenWahl::ZeigeMessung(EMessung nMessung, const CString& text)
{
    m_nMessung = nMessung;
    SetStatusText(text);
}

void CPfannenKantenWahl::Messe(CGraphObj* pObjekt, const CPunkt& p)
{
    // The first measurement that applies wins: the moves of the picked edge, then the lath spacing
    // or the tile row, depending on what the sheet displays. When none applies, the basic prompt
    // comes back.
    CPfannenLage* pLage = m_pSchichtBlatt->GetAktuelleLage();
    CPfannenKante* pGewaehlt = m_pErgebnis ? static_cast<CPfannenKante*>(*m_pErgebnis) : nullptr;
    const CAI* pPaar = pObjekt ? PaarDerAuswahl(pObjekt->GetErstesGlied()) : nullptr;
    double a = 0.0, b = 0.0;
    if (pLage && pGewaehlt && pPaar && pPaar->objekt == pGewaehlt &&
        pLage->GetVerschiebeSchritte(pGewaehlt, a, b))
    {
        if (m_nMessung != kVerschiebung || Anders(a, m_dWert1) || Anders(b, m_dWert2))
        {
            m_dWert1 = a;
            m_dWert2 = b;
            ZeigeMessung(kVerschiebung, Formatiert(IDS_LATTEN_VERSCHIEBE_SCHRITTE, a, b));
        }
        return;
    }
    if (pLage && !m_pSchichtBlatt->IsPfannenZeigen())
    {
        // The course's spacing at the mouse, in plan, its rise and along the slope.
        double dGrund = 0.0;
        const bool bLatte = pLage->FindeLatte(p, &dGrund, nullptr) != nullptr;
        const double f = pLage->GetLaengenfaktorQuer();
        const double dSchraeg = dGrund * f;
        // A spacing of practically zero is not shown; control then falls to the basic prompt at
        // the end.
        if (bLatte && dSchraeg > GeoEps())
        {
            if (m_nMessung != kLage || Anders(dSchraeg, m_dWert1))
            {
                m_dWert1 = dSchraeg;
                // The factor f is slope length over plan length, so the rise is plan times the
                // root of f² - 1. With 300 in plan and f = 1.25 the slope is 375 and the rise 225.
                // The lower bound of 0 keeps an f rounded to just under 1 from giving the root of
                // a negative number.
                const double dHoehe = dGrund * std::sqrt(std::max(0.0, f * f - 1.0));
                ZeigeMessung(kLage, Formatiert(IDS_LATTEN_MESSUNG_LAGE, dGrund, dHoehe) +
                                        Formatiert(IDS_LATTEN_MESSUNG_TEILUNG, dSchraeg));
            }
            return;
        }
    }
    else if (const CPfannenZeile* pZeile = pLage ? pLage->FindePfannenZeile(p) : nullptr)
    {
        const double dBreite = pZeile->GetEinzelbreite() * pLage->GetLaengenfaktorLatten();
        const int nHalbe = pZeile->GetHalbeAnzahl();
        if (dBreite > GeoEps())
        {
            // Neighbouring rows often share one tile width, so the row and its counts are compared
            // too. The row pointer serves only for this comparison and is never read through.
            if (m_nMessung != kPfanne || Anders(dBreite, m_dWert1) || pZeile != m_pZeile ||
                nHalbe != m_nHalbe || pZeile->m_nAnzahl != m_nGanze)
            {
                m_dWert1 = dBreite;
                m_pZeile = pZeile;
                m_nHalbe = nHalbe;
                m_nGanze = pZeile->m_nAnzahl;
                const CString zeile = (pZeile->m_nFlags & CPfannenZeile::Randpfanne)
                                          ? LoadLanguageString(IDS_LATTEN_MESSUNG_RANDPFANNE)
                                          : Formatiert(IDS_LATTEN_MESSUNG_PFANNEN, nHalbe, pZeile->m_nAnzahl);
                ZeigeMessung(kPfanne, zeile + Formatiert(IDS_LATTEN_MESSUNG_TEILUNG, dBreite));
            }
            return;
        }
    }
    // Written once on leaving a measurement; further mouse moves over empty ground leave the
    // status text alone.
    if (m_nMessung != kKeine)
        ZeigeMessung(kKeine, m_strBasis);
}
