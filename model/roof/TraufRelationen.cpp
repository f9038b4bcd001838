// The least forms of the eaves relations and of reading the purlin's values back, which the
// eaves-profile relations and the following-plane dialog fill: nothing is derived yet, the carrier
// plane and the ground plan's roof follow a changed pitch.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/groundplan/HausGrund.h"

int CKonstruktionsDachflaechenDialogTyp::BerechneRelation(int /*nDachart*/)
{
    return 1;
}

int CKonstruktionsDachflaechenDialogTyp::BerechneProfil()
{
    AktualisiereTraegerFlaeche();
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->m_bDachBerechnen = TRUE;
    return 0;
}

void CKonstruktionsDachflaechenDialogTyp::BerechneNeigungAusMass(int /*nModus*/) {}

void CKonstruktionsDachflaechenDialogTyp::LiesPfettenwerte() {}
