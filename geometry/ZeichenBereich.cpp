#include "geometry/ZeichenBereich.h"

BOOL GetSichtbarerBlattBereich(const CZeichenBereich* pBereich, CPunkt2D& linksUnten, CPunkt2D& rechtsOben,
                               double& dBreite, double& dHoehe)
{
    const CZeichenBlatt* pBlatt = pBereich ? pBereich->GetBlatt() : nullptr;
    const CZeichenBereich* pHaupt = pBlatt ? pBlatt->GetHauptBereich() : nullptr;
    if (pHaupt == nullptr)
        return FALSE;
    CPunkt2D unten, oben;
    pBlatt->GetSichtbarerBereich(unten, oben);
    double dGrenze = pBlatt->GetBlattBreite();
    if (pHaupt->IsLayerGesetzt(2, 1) || pHaupt->IsLayerGesetzt(3, 1))
        dGrenze -= pBlatt->GetBeschriftungsBreite();
    if (dGrenze <= oben.x)
        oben.x = dGrenze;
    linksUnten = unten;
    rechtsOben = oben;
    dBreite = oben.x - unten.x;
    dHoehe = oben.y - unten.y;
    return TRUE;
}
