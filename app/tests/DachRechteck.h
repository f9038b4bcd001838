// The house of the roof-sheet tests: a 10 x 8 rectangle on the roof-ground storey whose four sides
// are roof planes of one pitch (45 degrees unless told), left as the ground-plan input leaves it
// (its roof to be computed).
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <vector>

// The sides in order; side nVerbunden (none for 0) joins the roof plane of side 1.
inline std::vector<CKonstruktionsDachflaechenDialogTyp*> DachRechteck(CGeschoss& geschoss, int nVerbunden,
                                                                      double dNeigung = kPi / 4)
{
    std::vector<CKonstruktionsDachflaechenDialogTyp*> seiten;
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
    for (int n = 1; n <= 4; ++n)
    {
        CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
        pEbene->SetLaenge(n % 2 ? 10.0 : 8.0);
        pEbene->SetWinkel(kPi / 2);
        pEbene->m_Neigung = Winkel(dNeigung);
        if (n == nVerbunden)
            pEbene->m_VMT = Int(1);
        pEbene->SetDachflaechenGeaendert(TRUE);
        pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        seiten.push_back(pEbene);
    }
    pHausGrund->m_bDachBerechnen = TRUE;
    geschoss.AddHausGrund(pHausGrund);
    return seiten;
}
