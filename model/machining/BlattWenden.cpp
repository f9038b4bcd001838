#include "model/machining/BlattWenden.h"

#include "core/SwallowExceptions.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BearbeitetesHolz.h"

CBlatt_wenden::CBlatt_wenden(CBaseBearbeitung* pBearbeitung)
{
    if (!pBearbeitung)
        return;
    // Dropped: the turn already stored stays; the members keep the bodies they reached.
    SwallowExceptions(
        [&]
        {
            pBearbeitung->SetWendung(pBearbeitung->GetWendung() + pBearbeitung->GetWendezahl());
            for (CBearbeitetesHolz* pHolz : pBearbeitung->GetHoelzer())
                pHolz->Aktualisieren(TRUE);
        },
        "CBlatt_wenden::CBlatt_wenden(CBaseBearbeitung *pBaseBearbeitung , int Wendezahl /*= 1*/)");
}
