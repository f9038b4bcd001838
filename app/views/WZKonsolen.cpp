/*
 * Offers purlin ends for new brackets, and existing brackets for editing or deleting. The
 * constructors search the model and fill the candidates, Starte begins the pick only if there are
 * some, and TCB_OnEnd passes the whole selection to the timber sheet in one call. Candidates are
 * gathered nowhere else, so a pick shows the model as it was at its construction.
 */
#include "app/views/WZKonsolen.h"

#include "app/views/BlattHolz.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/Konsole.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/Pfette.h"
#include "sheets/BefehlsFehler.h"

#include <utility>
#include <vector>

namespace
{
// A position without a pattern is no purlin: dynamic_cast of a null pointer gives null.
bool IstPfettenMuster(const CHolzMuster* pMuster)
{
    return dynamic_cast<const CPfette*>(pMuster) || dynamic_cast<const CKantenPfette*>(pMuster);
}

// A pick with candidates started with its tool's text as its prompt.
bool StarteMitKandidaten(CWZGOAuswahlBase& wahl)
{
    // With no candidates Start is not even called. False covers both this and a failed start, so
    // the caller cannot tell them apart.
    if (wahl.GetGraphObjAnzahl() == 0 || !wahl.Start())
        return false;
    wahl.SetStatusText(wahl.GetToolID());
    return true;
}
} // namespace

// ---- the purlin ends

CAuswahlPfetteKonsole::CAuswahlPfetteKonsole(UINT uiToolID, CBlattHolz* pBlatt)
    : CWZGraphObjAuswahl<CGOWahlMultiPlane>(uiToolID, pBlatt, pBlatt->GetBereich(0), this,
                                            kKeinEinzelStart | kMehrfach, 0, nullptr, nullptr, 0,
                                            CWZBase::kOption2),
      m_pHolzBlatt(pBlatt)
{
    // Members are numbered from 1, and those without a body are passed over. Each remaining one
    // gives two candidates, its start and its end: a purlin with three such members offers six.
    CTypIter<CBasePosition> iter;
    for (CBasePosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (IstPfettenMuster(pPosition->GetMuster()))
            for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
                if (CHolz* pHolz = pPosition->GetHolzNr(n); pHolz && pHolz->GetKoerper())
                    for (const int nKopf : {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde})
                    {
                        // The pick object serves as the graphic and as the selected object at
                        // once, because the result needs the member together with its end and not
                        // the member alone.
                        CGOWahlMultiPlane* pPick = new CGOWahlMultiPlane(pHolz, nKopf);
                        AddObjekt(pPick, pPick, FALSE, FALSE);
                    }
}

bool CAuswahlPfetteKonsole::Starte()
{
    return StarteMitKandidaten(*this);
}

void CAuswahlPfetteKonsole::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // An empty selection reaches NeueKonsolen as an empty list.
        std::vector<std::pair<CHolz*, int>> koepfe;
        for (const CGOWahlMultiPlane* pPick : GetAuswahlObjekte())
            if (pPick && pPick->GetHolz())
                koepfe.emplace_back(pPick->GetHolz(), pPick->GetTeil());
        m_pHolzBlatt->NeueKonsolen(koepfe);
    }
    catch (...)
    {
        // The user picked the purlin ends: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CAuswahlPfetteKonsole::TCB_OnEnd");
    }
}

// ---- the brackets

CAuswahlKonsole::CAuswahlKonsole(UINT uiToolID, CBlattHolz* pBlatt)
    : CWZGraphObjAuswahl<CPositionKonsole>(uiToolID, pBlatt, pBlatt->GetBereich(0), this,
                                           kKeinEinzelStart | kMehrfach, 0, nullptr, nullptr, 0,
                                           CWZBase::kOption2),
      m_pHolzBlatt(pBlatt)
{
    // The graphic is a whole member, but the object behind it is the bracket position. Clicking
    // one of its members therefore selects the bracket.
    CTypIter<CPositionKonsole> iter;
    for (CPositionKonsole* pKonsole = iter.GetNext(); pKonsole; pKonsole = iter.GetNext())
        for (int n = 1; n <= pKonsole->GetHolzAnzahl(); ++n)
            if (CHolz* pHolz = pKonsole->GetHolzNr(n); pHolz && pHolz->GetKoerper())
                AddObjekt(new CGOWahlMultiPlane(pHolz, CGOWahlMultiPlane::kGanzesHolz), pKonsole, FALSE,
                          TRUE);
}

bool CAuswahlKonsole::Starte()
{
    return StarteMitKandidaten(*this);
}

// Also drops the candidates, which only the constructor adds. After a reset this object has
// nothing to offer, and another pick needs a new one.
void CAuswahlKonsole::ResetAuswahl()
{
    CWZGraphObjAuswahl<CPositionKonsole>::ResetAuswahl();
    RemoveAllObjekte();
}

void CAuswahlKonsole::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // A copy of the selection, taken before DeselectAll clears the marks, so the delete still
        // knows its brackets.
        const std::vector<CPositionKonsole*> konsolen = GetAuswahlObjekte();
        if (GetToolID() == ID_KONSOLE_LOESCHEN)
        {
            // Unmarked first: the redraw after the delete must not paint the gone members as picked.
            DeselectAll(nullptr);
            m_pHolzBlatt->LoescheKonsolen(konsolen);
        }
        else
            m_pHolzBlatt->BearbeiteKonsolen(konsolen);
    }
    catch (...)
    {
        // The user picked the brackets: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CAuswahlKonsole::TCB_OnEnd");
    }
}
