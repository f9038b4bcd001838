// The texts an opening leaves in the store beside itself.
#include "core/iter/SimpleIter.h"
#include "model/annotations/DBText.h"
#include "model/openings/Auswechslung.h"

#include <vector>

void CAuswechslung::EntferneTexte()
{
    std::vector<CRefPointer<CDBText>> texte;
    CTypIter<CDBText> iter(FALSE);
    for (CDBText* pText = iter.GetNext(); pText; pText = iter.GetNext())
        if (pText->IstBezugsObjekt(this))
            texte.emplace_back(pText);
    for (const CRefPointer<CDBText>& pText : texte)
        pText->RemoveFromDataBase();
}
