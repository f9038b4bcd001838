// The roof build-ups' lath, coupled-purlin and boarding layers built for the lath step: each
// layer's division made or linked again, as the layer build-ups will do on their own builds.
#include "model/layers/Lattenschichten.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/Koppelpfette.h"
#include "model/computation/Schalung.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <set>
#include <type_traits>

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

// The lath or boarding layer's division, made for the side when it has none of its kind in the
// store (a deleted one is replaced), else linked again.
template <class Schicht> CLattenTeilung& BaueLattenTeilung(Schicht& schicht, CDachflaechenDialogTyp& seite)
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

// The division that lays the layer's members, built for the side; null for a layer that lays none.
CTeilung* BaueTeilung(CSchicht& schicht, CDachflaechenDialogTyp& seite)
{
    if (auto* pKoppel = dynamic_cast<CKoppelpfetteschicht*>(&schicht))
        return &BaueKoppelpfettenTeilung(*pKoppel, seite);
    if (auto* pLatten = dynamic_cast<CLattungschicht*>(&schicht))
        return &BaueLattenTeilung(*pLatten, seite);
    if (auto* pSchalung = dynamic_cast<CSchalungsschicht*>(&schicht))
        return &BaueLattenTeilung(*pSchalung, seite);
    return nullptr;
}

// A layer's division whose layer went with its build-up, or whose layer holds another; the
// divisions of no layer are never orphaned.
bool IstVerwaist(const CTeilung& teilung)
{
    const CSchicht* pSchicht = nullptr;
    if (const auto* pLatten = dynamic_cast<const CLattenTeilung*>(&teilung))
        pSchicht = pLatten->GetTeilungsSchicht();
    else if (const auto* pKoppel = dynamic_cast<const CKoppelpfetteTeilung*>(&teilung))
        pSchicht = pKoppel->GetSchicht();
    else
        return false;
    return !pSchicht || !pSchicht->GetTeilung() || &pSchicht->GetTeilung()->AlsTeilung() != &teilung;
}
} // namespace

void CGesamtBerechnung::BaueLattenSchichten()
{
    // An orphaned division lays nothing any more.
    for (const CPtr<CTeilung>& pTeilung : SammleImSpeicher<CTeilung>(FALSE, IstVerwaist))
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
            if (CSchicht* pSchicht = pSet->GetAt(n))
                VersucheSchritt(_T("CGesamtBerechnung::BaueLattenSchichten"),
                                [&]
                                {
                                    if (CTeilung* pTeilung = BaueTeilung(*pSchicht, *pSeite))
                                        SetBerechnen(pTeilung, 1);
                                });
    }
}
