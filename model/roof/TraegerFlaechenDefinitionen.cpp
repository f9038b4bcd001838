// The roof-plane definitions behind a carrier plane, defined with the roof whose classes they are:
// the identity object as a definition, its roof kind, and the definitions a plane's identity holds.
#include "model/carriers/TraegerFlaeche.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKennung.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <vector>

CKonstruktionsDachflaechenDialogTyp* CTraegerFlaeche::GetKonstruktionsDachflaechenDialogTyp() const
{
    return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetKennungsObjekt());
}

int CTraegerFlaeche::GetDachArt() const
{
    const CKonstruktionsDachflaechenDialogTyp* pDefinition = GetKonstruktionsDachflaechenDialogTyp();
    return pDefinition ? pDefinition->GetDachart() : 0;
}

CDachflaechenDialogTyp* CTraegerFlaeche::GetDachflaechenDialogTyp() const
{
    return dynamic_cast<CDachflaechenDialogTyp*>(GetKennungsObjekt());
}

void CTraegerFlaeche::GetDachflaechenTypen(std::vector<CDachflaechenDialogTyp*>& typen) const
{
    const CTraegerKennung* pKennung = m_pKennung;
    if (!pKennung)
        return;
    std::vector<CKonstruktionsDachflaechenDialogTyp*> konstruiert;
    for (int i = 0; i < pKennung->GetCount(); ++i)
        if (auto* pTyp = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pKennung->GetAt(i)))
            konstruiert.push_back(pTyp);
    typen.insert(typen.end(), konstruiert.begin(), konstruiert.end());
    for (const CKonstruktionsDachflaechenDialogTyp* pTyp : konstruiert)
        CTraegerFlaechenDienste::Get().GetZugeordneteDachflaechenTypen(*pTyp, typen);
}
