// The roof planes under a roof layer's laths: a roof-plane definition's planes with its dormers
// cut out.
#include "model/computation/sets/GesbeFlaArten.h"

#include "model/carriers/TraegerPtrArray.h"
#include "model/roof/DachflaechenDialogTyp.h"

int CGesbeFla_Dach_Lattung::Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    if (!pFlaeche || !dynamic_cast<const CDachflaechenDialogTyp*>(pFlaeche->GetKennungsObjekt()))
    {
        InitListe(nullptr, CTraegerPtrArray(), dwStufe);
        return 0;
    }
    return CGesbeFla_Dach::Init(pFlaeche, dwStufe);
}

void CGesbeFla_Dach_Lattung::SammleFehlFlaechen(DWORD, CTraegerArray& fehlFlaechen, const Feld_Ptr<CHolz>*,
                                                int)
{
    FF_Gaupen(fehlFlaechen);
}
