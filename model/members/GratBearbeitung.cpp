/*
 * Passes the member to the installed machining service, then has its notches computed if it has a
 * body and the drawing settings have m_KERVENDETAIL switched on.
 */
#include "model/members/GratBearbeitung.h"

#include "model/machining/AutoBearbeitungsDienste.h"
#include "model/members/Holz.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/ZeichnungsEinstellungen.h"

CGratBearbeitung::CGratBearbeitung(CHolz& holz)
{
    CAutoBearbeitungsDienste::Get().GratBearbeitung(holz);
    const CZeichnungsEinstellungen* pZeichnung = GetEinstellungen<CZeichnungsEinstellungen>();
    if (holz.GetKoerper() && pZeichnung && pZeichnung->m_KERVENDETAIL != 0)
        holz.KervenBerechnung();
}
