// The roof build-ups' lath layers built for the lath step: their outer faces over the roof planes
// and their divisions. The layer build-ups will build their own layers' faces; until then the
// computation lays each face at the layer's lower face over the definition's planes.
#include "model/layers/Lattenschichten.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/DachLatten.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <set>

namespace
{
// Copies of the identity's roof planes moved out by the layer's distance from the rafters, each
// sharing its plane's identity and referring to it.
CRefObjectArray<CSchichtTraegerFlaeche> SchichtUeberDach(CLattungschicht& schicht,
                                                         const CTraegerPtrArray& dach)
{
    CRefObjectArray<CSchichtTraegerFlaeche> flaechen;
    for (int i = dach.m_nBase; i <= dach.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pDach = dach.GetAt(i);
        if (!pDach || !pDach->IsDachflaeche())
            continue;
        CRefPointer<CSchichtTraegerFlaeche> pFlaeche(new CSchichtTraegerFlaeche(&schicht));
        if (!pFlaeche->Kopieren(*pDach))
            continue;
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtSchichtAussen);
        pFlaeche->TeileKennung(*pDach);
        pFlaeche->SetBezugsObjekt(pDach);
        pFlaeche->VerschiebeNormal(schicht.GetAbstand());
        flaechen.Add(pFlaeche);
    }
    return flaechen;
}

// The layer's division, made for the side when it has none of its kind, else linked again.
CLattenTeilung& BaueLattenTeilung(CLattungschicht& schicht, CDachflaechenDialogTyp& seite)
{
    auto* pTeilung =
        schicht.GetTeilung() ? dynamic_cast<CLattenTeilung*>(&schicht.GetTeilung()->AlsTeilung()) : nullptr;
    if (pTeilung)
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
    if (!m_pTraegerMultiPlane)
        return;
    std::set<const CDachflaechenDialogTyp*> gebaut;
    for (int i = 1; i <= m_pTraegerMultiPlane->GetAnzahlFlaechen(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = m_pTraegerMultiPlane->GetFlaeche(i);
        CDachflaechenDialogTyp* pSeite = pFlaeche ? pFlaeche->GetDachflaechenDialogTyp() : nullptr;
        const CDachschichten* pDach = pSeite ? pSeite->GetDachschichten() : nullptr;
        CDachaufbauschichten* pSet = pDach ? pDach->GetAufbau(1) : nullptr;
        const CTraegerPtrArray* pDachFlaechen =
            pSet ? m_pTraegerMultiPlane->FindKennungsListe(pSeite) : nullptr;
        if (!pDachFlaechen || !gebaut.insert(pSeite).second)
            continue;
        for (int n = pSet->GetErsteNr(); n <= pSet->GetLetzteNr(); ++n)
            if (auto* pSchicht = dynamic_cast<CLattungschicht*>(pSet->GetAt(n)))
                VersucheSchritt(_T("CGesamtBerechnung::BaueLattenSchichten"),
                                [&]
                                {
                                    pSchicht->SetSchichtTraeger(CTraegerFlaeche::kArtSchichtAussen,
                                                                SchichtUeberDach(*pSchicht, *pDachFlaechen));
                                    SetBerechnen(&BaueLattenTeilung(*pSchicht, *pSeite), 1);
                                });
    }
}
