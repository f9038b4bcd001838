#include "app/views/SchichtEditWahl.h"

#include "app/views/SchichtEdit.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/PfannenLage.h"
#include "sprache/common/ids/SchichtEditIds.h"

namespace
{
// The carrier kind of a dormer's own planes, offered first.
constexpr int kArtGaupenFlaeche = 3;
// The pen of the offered tile edges.
constexpr WORD kKantenStift = 47;

bool IstWaehlbar(const CTraegerKennung& gruppe)
{
    const CTraegerFlaeche* pErste = gruppe.GetAnzahlFlaechen() > 0 ? gruppe.GetFlaeche(0) : nullptr;
    return pErste && pErste->IsDachflaeche() && !pErste->IsBogenGaupenSeitenflaeche();
}

CArbeitsBereich* AktiverBereich(CArbeitsBlatt* pBlatt)
{
    if (auto* pSchichtBlatt = dynamic_cast<CSchichtEdit*>(pBlatt))
        pSchichtBlatt->WaehleLage(nullptr);
    return pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
}
} // namespace

CTraegerFlaechenWahl::CTraegerFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CTraegerMultiPlane* pKoerper,
                                           int nFlag)
    : CWZFlaechenAuswahl<CTraegerKennung>(nToolId, pBlatt, AktiverBereich(pBlatt), pBlatt, 1,
                                          nToolId == ID_LATTEN_LAGE_WAEHLEN ? 1 : 0, nullptr, nullptr, 0, 2,
                                          FALSE),
      m_nFlag(nFlag)
{
    const WORD wStift = nToolId == ID_DACHAUFBAU_GEWAEHLTE || nToolId == ID_DACHAUFBAU_LOESCHEN
                            ? kStiftDachaufbau
                            : kStiftLage;
    for (const bool bGaupen : {true, false})
        for (CTraegerKennung* pGruppe = pKoerper ? pKoerper->GetErsteKennung() : nullptr; pGruppe;
             pGruppe = pGruppe->GetNaechste())
        {
            if (!IstWaehlbar(*pGruppe) || (pGruppe->GetFlaeche(0)->GetArt() == kArtGaupenFlaeche) != bGaupen)
                continue;
            for (int i = 0; i < pGruppe->GetAnzahlFlaechen(); ++i)
                AddFlaecheMitStift(pGruppe->GetFlaeche(i), pGruppe, wStift, FALSE, TRUE);
        }
}

std::vector<CTraegerFlaeche*> CTraegerFlaechenWahl::GetGewaehlteFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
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
    RemoveAllObjekte();
    if (m_pErgebnis)
        *m_pErgebnis = nullptr;
}

void CPfannenKantenWahl::SetzeKanten(CPtr<CPfannenKante>* pErgebnis)
{
    RemoveAllObjekte();
    m_pErgebnis = pErgebnis;
    const CPfannenLage* pLage = m_pSchichtBlatt->GetAktuelleLage();
    if (!pLage)
        return;
    const CRefObjectArray<CPfannenFlaeche>& flaechen = pLage->GetFlaechen();
    for (int f = flaechen.m_nBase; f <= flaechen.GetUpperBound(); ++f)
        for (int k = 1; flaechen.GetAt(f) && k <= flaechen.GetAt(f)->GetAnzahlKurven(); ++k)
        {
            const CKurve& kurve = *flaechen.GetAt(f)->GetKurve(k);
            for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
                if (auto* pKante = dynamic_cast<CPfannenKante*>(kurve.GetKante(i)))
                    AddKante(pKante, pKante, kKantenStift, FALSE, FALSE, TRUE);
        }
}

void CPfannenKantenWahl::Gewaehlt(CGraphObj* pObjekt, int nGewaehlt)
{
    if (!m_pErgebnis)
        return;
    CPfannenKante* pKante = nullptr;
    if (nGewaehlt)
        if (const CAI* pPaar = PaarDerAuswahl(pObjekt ? pObjekt->GetErstesGlied() : nullptr))
            pKante = pPaar->objekt;
    *m_pErgebnis = pKante;
    m_pSchichtBlatt->KanteGewaehlt();
}

int CPfannenKantenWahl::GetContextMenu(const CPunkt2D&, WORD& nMenuId)
{
    nMenuId = IDR_LATTEN_KANTEN_KONTEXT;
    return 1;
}
