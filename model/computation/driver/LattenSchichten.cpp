// The roof build-ups' lath layers built for the lath step: each layer's division made or linked
// again, as the layer build-ups will do on their own builds.
#include "model/layers/Lattenschichten.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <set>

namespace
{
// The layer's division, made for the side when it has none of its kind in the store (a deleted
// one is replaced), else linked again.
CLattenTeilung& BaueLattenTeilung(CLattungschicht& schicht, CDachflaechenDialogTyp& seite)
{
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
