// The section of a dormer's roof plane for the roof intersection, which the dormer answers.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/openings/Gaupe.h"
#include "model/roof/3DProfil.h"

int CKonstruktionsDachflaechenDialogTyp::GaupenFlaeche(C3DProfil& profil)
{
    if (auto* pGaupe = dynamic_cast<CGaupe*>(GetHausGrund()))
    {
        if (GetArt() == kGaupenFlaeche)
        {
            if (pGaupe->BaueSeitenprofil(profil, pGaupe->FindeHausseite(this)))
                return 1;
            profil.GetKurve()->Leeren(nullptr);
            return 0;
        }
        if (auto* pTraeger = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pGaupe->GetDachflaechenPtr()))
            return pTraeger->Erzeuge3DProfil(profil);
    }
    profil.GetKurve()->Leeren(nullptr);
    return 0;
}
