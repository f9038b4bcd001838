#include "sheets/ogl/HolzeditDienste.h"

#include "platform/base/MessageBox.h"
#include "values/text/LanguageStrings.h"

void CHolzeditDienste::ZeigeBearbeitungsListe(CHolz&, CArbeitsBlatt*, UINT)
{
    AfxMessageBox(LoadLanguageString(kKeineListe), MB_OK | MB_ICONINFORMATION);
}

void CHolzeditDienste::LetzteBearbeitungenZuruecksetzen()
{
    AfxMessageBox(LoadLanguageString(kKeineListe), MB_OK | MB_ICONINFORMATION);
}
