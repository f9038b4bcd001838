// The links between the roof planes of the roof-ground storey ("VMT" in the user's messages), which
// number the sides of the storey: the preconditions of a ground plan's roof computation (a link
// must neither end on a gable nor run in a ring), and the numbers kept pointing at the same sides
// when sides come or go or planes are taken over from another project.
#include "model/groundplan/HausGrund.h"

#include "core/iter/FeldSchleifen.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
CKonstruktionsDachflaechenDialogTyp* Ebene(const CGeschoss& geschoss, int n)
{
    return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(geschoss.GetHausseite(n));
}

// The storey whose planes the links number; null unless it is the roof-ground storey.
const CGeschoss* VerbundGeschoss(const CHausGrund& hausGrund)
{
    const CGeschoss* pGeschoss = hausGrund.GetGeschoss();
    return pGeschoss && pGeschoss->IsDachgrund() ? pGeschoss : nullptr;
}

// Follows the links from plane n with a budget of one step per plane of the storey: the plane
// whose link comes back to n, or null when the chain ends, breaks off or runs out of budget.
CKonstruktionsDachflaechenDialogTyp* RingVon(const CGeschoss& geschoss, int n)
{
    CKonstruktionsDachflaechenDialogTyp* pEbene = Ebene(geschoss, n);
    for (int nBudget = geschoss.GetAnzahlHausseiten(); pEbene && nBudget > 0; --nBudget)
    {
        const int nVerbund = pEbene->m_VMT.m_Value;
        if (nVerbund == 0)
            return nullptr;
        if (nVerbund == n)
            return pEbene;
        pEbene = Ebene(geschoss, nVerbund);
    }
    return nullptr;
}
} // namespace

BOOL CHausGrund::IsBerechenbar()
{
    if (IsUngueltig() || PruefeVerbundRing() || GetAnzahlHausseiten() < 3 || !IsKurveGueltig())
        return FALSE;
    return GetUndefinierteSeite() == 0;
}

int CHausGrund::GetUndefinierteSeite() const
{
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (const CKonstruktionsDachflaechenDialogTyp* pEbene = GetDachflaechenTyp(i);
            pEbene && !pEbene->IsDefiniert())
            return i;
    return 0;
}

CKonstruktionsDachflaechenDialogTyp* CHausGrund::PruefeGiebelVerbund()
{
    const CGeschoss* pGeschoss = VerbundGeschoss(*this);
    if (!pGeschoss)
        return nullptr;
    for (int n = pGeschoss->GetAnzahlHausseiten(); n >= 1; --n)
    {
        CKonstruktionsDachflaechenDialogTyp* pQuelle = Ebene(*pGeschoss, n);
        if (!pQuelle || pQuelle->m_VMT.m_Value == 0)
            continue;
        const int nZiel = pQuelle->m_VMT.m_Value;
        const CKonstruktionsDachflaechenDialogTyp* pZiel = Ebene(*pGeschoss, nZiel);
        if (!pZiel || pZiel->m_Dachart.m_Value != CKonstruktionsDachflaechenDialogTyp::kGiebel)
            continue;
        CString text;
        text.Format("%s\nQuellhausseite =  %d Zielhausseite =  %d",
                    static_cast<LPCTSTR>(LoadLanguageString(IDS_VERBUND_AUF_GIEBEL)), n, nZiel);
        CGrundrissUmgebung::Get().ZeigeText(text);
        pQuelle->m_VMT = Int();
        return pQuelle;
    }
    return nullptr;
}

CKonstruktionsDachflaechenDialogTyp* CHausGrund::PruefeVerbundRing()
{
    const CGeschoss* pGeschoss = VerbundGeschoss(*this);
    if (!pGeschoss)
        return nullptr;
    if (CKonstruktionsDachflaechenDialogTyp* pGiebel = PruefeGiebelVerbund())
        return pGiebel;
    for (int n = pGeschoss->GetAnzahlHausseiten(); n >= 1; --n)
    {
        CKonstruktionsDachflaechenDialogTyp* pTreffer = RingVon(*pGeschoss, n);
        if (!pTreffer)
            continue;
        CString text;
        text.Format(LoadLanguageString(IDS_VERBUND_RING), pGeschoss->GetHausseitenNummer(pTreffer),
                    pTreffer->m_VMT.m_Value);
        CGrundrissUmgebung::Get().ZeigeText(text);
        return pTreffer;
    }
    return nullptr;
}

int CGeschoss::VerbundNummernVerschieben(BOOL bEinfuegen, int nVon, int nAnzahl)
{
    if (nVon == 0 || nAnzahl == 0)
        return 0;
    int nGezaehlt = 0;
    VomErsten(m_HausGruende,
              [&](CHausGrund& hausGrund)
              {
                  for (int s = 1; s <= hausGrund.GetAnzahlHausseiten(); ++s)
                  {
                      CKonstruktionsDachflaechenDialogTyp* pEbene = hausGrund.GetDachflaechenTyp(s);
                      if (!pEbene || pEbene->m_VMT.m_Value < nVon)
                          continue;
                      ++nGezaehlt;
                      int& nVerbund = pEbene->m_VMT.m_Value;
                      if (bEinfuegen)
                          nVerbund += nAnzahl;
                      else if (nVerbund < nVon + nAnzahl)
                          pEbene->m_VMT = Int();
                      else
                          nVerbund -= nAnzahl;
                  }
              });
    return nGezaehlt;
}

void CGeschoss::VerbindeUebernommeneVerbuende()
{
    // The planes taken over carry their running wall number as a mark and the running wall number
    // of the linked side as their link.
    const CBauvorhaben* pProjekt = CGrundrissUmgebung::Get().GetBlattBauvorhaben();
    CGeschoss* pDachgrund = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    if (!pDachgrund)
        return;
    CRefObjectArray<CWand> seiten;
    pDachgrund->GetHausseiten(seiten, FALSE, FALSE);
    VomErsten(seiten,
              [&](CWand& seite)
              {
                  auto* pEbene = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(&seite);
                  if (!pEbene || pEbene->m_nMark == 0 || pEbene->m_VMT.m_Value <= 0)
                      return;
                  for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
                      if (const auto* pZiel =
                              dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(seiten.GetAt(i));
                          pZiel && pZiel->m_nMark == pEbene->m_VMT.m_Value)
                      {
                          pEbene->m_VMT = Int(pDachgrund->GetHausseitenNummer(pZiel));
                          break;
                      }
              });
    VomErsten(seiten, [](CWand& seite) { seite.m_nMark = 0; });
}
