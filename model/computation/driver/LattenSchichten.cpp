// The roof build-ups' lath and boarding layers built for the lath step: each layer's division made
// or linked again, as the layer build-ups will do on their own builds.
#include "model/layers/Lattenschichten.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/Schalung.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <set>
#include <type_traits>

namespace
{
// The layer's division, made for the side when it has none of its kind in the store (a deleted
// one is replaced), else linked again.
template <class Schicht> CLattenTeilung& BaueTeilung(Schicht& schicht, CDachflaechenDialogTyp& seite)
{
    auto* pTeilung =
        schicht.GetTeilung() ? dynamic_cast<CLattenTeilung*>(&schicht.GetTeilung()->AlsTeilung()) : nullptr;
    if (pTeilung && pTeilung->IsInDataBase())
    {
        pTeilung->SetzeDachSchicht(&seite, &schicht);
        return *pTeilung;
    }
    CRefPointer<CLattenTeilung> pNeu;
    if constexpr (std::is_same_v<Schicht, CSchalungsschicht>)
        pNeu = new CSchalungsTeilung(&seite, &schicht, TRUE);
    else if (auto* pTrag = dynamic_cast<CTraglattungschicht*>(&schicht))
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
    for (const CPtr<CLattenTeilung>& pTeilung :
         SammleImSpeicher<CLattenTeilung>(FALSE,
                                          [](const CLattenTeilung& teilung)
                                          {
                                              const CSchicht* pSchicht = teilung.GetTeilungsSchicht();
                                              return !pSchicht || !pSchicht->GetTeilung() ||
                                                     &pSchicht->GetTeilung()->AlsTeilung() != &teilung;
                                          }))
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
        {
            CSchicht* pSchicht = pSet->GetAt(n);
            if (auto* pLatten = dynamic_cast<CLattungschicht*>(pSchicht))
                VersucheSchritt(_T("CGesamtBerechnung::BaueLattenSchichten"),
                                [&] { SetBerechnen(&BaueTeilung(*pLatten, *pSeite), 1); });
            else if (auto* pSchalung = dynamic_cast<CSchalungsschicht*>(pSchicht))
                VersucheSchritt(_T("CGesamtBerechnung::BaueLattenSchichten"),
                                [&] { SetBerechnen(&BaueTeilung(*pSchalung, *pSeite), 1); });
        }
    }
}
