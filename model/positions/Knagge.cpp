#include "model/positions/Knagge.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"

IMPLEMENT_DYNAMIC(CKnagge, CHolzMuster)

void CKnagge::GetKnaggenTeilung(Feld_Ptr<CTeilung>& knaggenTeilung, const CKennungsObject* pKennungsObject)
{
    SwallowExceptions(
        [&] {
            CTypIter<CTeilung> iter;
            for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
            {
                const CTraegerFlaeche* pFlaeche = pTeilung->GetTraegerFlaeche();
                if (pTeilung->IsSparrenTeilung() && pFlaeche && pFlaeche->GetKennungsObjekt() == pKennungsObject &&
                    !knaggenTeilung.Contains(pTeilung))
                    knaggenTeilung.Add(pTeilung);
            }
        },
        "Fehler in CKnagge::GetKnaggenTeilung(Feld<CTeilung*> &KnaggenTeilung , CKennungsObject * pKennungsObject) ");
}
