/*
 * The defaults without an installed sheet; BeendeAuswahl calls two virtual steps, clearing the
 * selections before the sheet is rebuilt.
 */
#include "dialogs/members/HolzInfoUmgebung.h"

#include "dialogs/general/DialogFrame.h"

int CHolzInfoUmgebung::ZeigeKollisionen(CHolz&)
{
    return 0;
}

void CHolzInfoUmgebung::AktualisiereBlatt(LPARAM lHinweis)
{
    CDialogFrame::Get().UpdateAktivesBlatt(lHinweis, nullptr);
}

void CHolzInfoUmgebung::BeendeAuswahl()
{
    EntferneAuswahl();
    AktualisiereBlatt(kHinweisNeuAufbau);
}
