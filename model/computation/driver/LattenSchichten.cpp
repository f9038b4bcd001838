// The roof build-ups' lath and coupled-purlin layers built for the lath step: each layer's
// division made or linked again, as the layer build-ups will do on their own builds.
#include "model/layers/Lattenschichten.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <set>

namespace
{
// The coupled-purlin layer's division: made with the layer's pattern when it has none in the store
// (a deleted one is replaced), else bound to the layer's faces again with the user's values.
CTeilung& BaueKoppelpfettenTeilung(CKoppelpfetteschicht& schicht, CDachflaechenDialogTyp& seite)
{
    auto* pTeilung = schicht.GetTeilung()
                         ? dynamic_cast<CKoppelpfetteTeilung*>(&schicht.GetTeilung()->AlsTeilung())
                         : nullptr;
    if (pTeilung && pTeilung->IsInDataBase())
    {
        pTeilung->AktualisiereSchicht(&schicht, &seite);
        return *pTeilung;
    }
    const CRefPointer<CKoppelpfetteTeilung> pNeu(new CKoppelpfetteTeilung(&schicht, &seite, TRUE));
    schicht.SetTeilung(pNeu);
    return *pNeu;
}

// The layer's division, made for the side when it has none of its kind in the store (a deleted
// one is replaced), else linked again.
CTeilung& BaueLattenTeilung(CLattungschicht& schicht, CDachflaechenDialogTyp& seite)
{
    if (auto* pKoppel = dynamic_cast<CKoppelpfetteschicht*>(&schicht))
        return BaueKoppelpfettenTeilung(*pKoppel, seite);
    auto* pTeilung =
        schicht.GetTeilung() ? dynamic_cast<CLattenTeilung*>(&schicht.GetTeilung()->AlsTeilung()) : nullptr;
    if (pTeilung && pTeilung->IsInDataBase())
    {
        pTeilung->SetzeDachSchicht(&seite, &schicht);
        return *pTeilung;
    }
    CRefPointer<CLattenTeilung> pNeu;
    if (auto* pTrag = dynamic_cast<CTraglattungschicht*>(&schicht))
        pNeu = new CDachlatten_Teilung(&seite, pTrag, TRUE);
    else
        pNeu = new CKonterlatten_Teilung(&seite, &dynamic_cast<CKonterlattungschicht&>(schicht), TRUE);
    schicht.SetTeilung(pNeu);
    return *pNeu;
}
} // namespace

void CGesamtBerechnung::BaueLattenSchichten()
{
    // A division whose layer went with its build-up, or whose layer holds another, lays nothing
    // any more.
    const auto verwaist = [](const CLattungschicht* pSchicht, const CTeilung& teilung)
    { return !pSchicht || !pSchicht->GetTeilung() || &pSchicht->GetTeilung()->AlsTeilung() != &teilung; };
    for (const CPtr<CLattenTeilung>& pTeilung :
         SammleImSpeicher<CLattenTeilung>(FALSE, [&](const CLattenTeilung& teilung)
                                          { return verwaist(teilung.GetLattungschicht(), teilung); }))
        if (IstNochDa(pTeilung))
            CBerechnungsPhasen::Get().LoescheTeilung(*pTeilung);
    for (const CPtr<CKoppelpfetteTeilung>& pTeilung :
         SammleImSpeicher<CKoppelpfetteTeilung>(TRUE, [&](const CKoppelpfetteTeilung& teilung)
                                                { return verwaist(teilung.GetSchicht(), teilung); }))
        if (IstNochDa(pTeilung))
            CBerechnungsPhasen::Get().LoescheTeilung(*pTeilung);
    if (!GetTraegerMultiPlane())
        return;
    std::set<const CDachflaechenDialogTyp*> gebaut;
    for (int i = 1; i <= m_pTraegerMultiPlane->GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = m_pTraegerMultiPlane->GetFlaeche(i);
        CDachflaechenDialogTyp* pSeite = pFlaeche ? pFlaeche->GetDachflaechenDialogTyp() : nullptr;
        const CDachschichten* pDach = pSeite ? pSeite->GetDachschichten() : nullptr;
        CDachaufbauschichten* pSet = pDach ? pDach->GetAufbau(1) : nullptr;
        if (!pSet || !gebaut.insert(pSeite).second)
            continue;
        for (int n = pSet->GetErsteNr(); n <= pSet->GetLetzteNr(); ++n)
            if (auto* pSchicht = dynamic_cast<CLattungschicht*>(pSet->GetAt(n)))
                VersucheSchritt(_T("CGesamtBerechnung::BaueLattenSchichten"),
                                [&] { SetBerechnen(&BaueLattenTeilung(*pSchicht, *pSeite), 1); });
    }
}
