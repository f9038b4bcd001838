#include "sheets/ogl/HolzeditDienste.h"

#include "model/members/Holz.h"
#include "sheets/members/HolzBearbeitungsInfo.h"

void CHolzeditDienste::ZeigeBearbeitungsListe(CHolz& holz, CArbeitsBlatt* pBlatt, UINT nId)
{
    if (pBlatt)
        CHolzBearbeitungsInfo(holz, *pBlatt, nId);
}

void CHolzeditDienste::LetzteBearbeitungenZuruecksetzen(CArbeitsBlatt* pBlatt)
{
    CBerarbeitung_loeschen_letzte{pBlatt};
}

void CHolzeditDienste::Aktualisieren(CHolz& holz, BOOL bMitBearbeitungen)
{
    holz.Aktualisieren(bMitBearbeitungen);
}
