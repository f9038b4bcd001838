// The floor behind a carrier plane and the storey the plane is shown with, defined with the floors
// because a floor is a ground plan of its own, with its storey.
#include "model/carriers/TraegerFlaeche.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerTeilungen.h"
#include "model/floors/Boden.h"
#include "model/services/BesitzerWand.h"

CBoden* CTraegerFlaeche::GetBoden() const
{
    return dynamic_cast<CBoden*>(GetKennungsObjekt());
}

// A wall answers through its ground plan, and one without a ground plan gives null at once.
// Framework and the divisions tested below have no storey of their own here and follow the current
// one.
CGeschoss* CTraegerFlaeche::GetGeschoss() const
{
    const CKennungsObject* pObjekt = GetKennungsObjekt();
    if (const auto* pWand = dynamic_cast<const CBesitzerWand*>(pObjekt))
    {
        const CHausGrund* pHausGrund = pWand->GetHausGrund();
        return pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    }
    if (const auto* pBoden = dynamic_cast<const CBoden*>(pObjekt))
        return pBoden->GetGeschoss();
    const bool bFachwerk = pObjekt && pObjekt->GetKennungsTyp() == CKennungsObject::kFachwerk;
    if (bFachwerk || (pObjekt && CTraegerTeilungen::Get().IstZangenTeilung(*pObjekt)))
        return CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    return nullptr;
}

// A wall or other ground plan settles the question by its storey. A floor only settles it when the
// storey matches: a plane of another storey's floor still goes on to the rule at the end, as do
// objects without a ground plan.
BOOL CTraegerFlaeche::GehoertZuGeschoss(const CGeschoss* pGeschoss) const
{
    if (!pGeschoss)
        return FALSE;
    const CKennungsObject* pObjekt = GetKennungsObjekt();
    if (const auto* pBoden = dynamic_cast<const CBoden*>(pObjekt))
    {
        if (pBoden->GetGeschoss() == pGeschoss)
            return TRUE;
    }
    else
    {
        const auto* pWand = dynamic_cast<const CBesitzerWand*>(pObjekt);
        const CHausGrund* pHausGrund =
            pWand ? pWand->GetHausGrund() : dynamic_cast<const CHausGrund*>(pObjekt);
        if (pHausGrund)
            return pHausGrund->GetGeschoss() == pGeschoss;
    }
    // What is left shows with the current storey only, and then neither as a joist layer nor as a
    // layer face. So a plane of a lower floor can belong to the current storey too.
    if (pGeschoss != CTraegerFlaechenDienste::Get().GetAktuellesGeschoss())
        return FALSE;
    const int nArt = GetArt();
    return nArt != kArtBalkenlage && !IsSchichtflaeche() && nArt <= kArtHoechste;
}
