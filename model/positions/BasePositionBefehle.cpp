// How a member position's dialog ends: OK and cancel of the dialogs the roof-timber sheet opened.
#include "model/positions/BasePosition.h"

#include "model/positions/HolzBlattBearbeitung.h"

int CBasePosition::EndData(UINT nCBID, void* uData)
{
    if (nCBID == CHolzBlattBearbeitung::kSteigendePfetteNeu ||
        nCBID == CHolzBlattBearbeitung::kSteigendePfetteAendern)
        return CHolzBlattBearbeitung::Get().SteigendePfetten(*this, nCBID);
    return CDialogTarget::EndData(nCBID, uData);
}

BOOL CBasePosition::DOnRollBack(UINT nCBID, void* uData)
{
    (void)uData;
    CHolzBlattBearbeitung::Get().Abgebrochen(LOWORD(nCBID));
    return TRUE;
}
