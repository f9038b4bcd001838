/*
 * Provides the plain services: rendering and export tell the user they are not available and
 * return null or false, while the timber info is passed on to the pick tool, whose result goes
 * back to the caller unchanged.
 */
#include "sheets/exchange/BlattDienste.h"

#include "dialogs/general/MessageBoxes.h"
#include "graphics/objects/GOBitmap.h"
#include "sheets/members/WZHolzBearbeitungsInfoWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

CRefPointer<CGOBitmap> CBlattDienste::Rendere(CArbeitsBereich&, const CGraphObjArray&, int)
{
    TamrolMessageBoxId(IDS_KEIN_RENDERN, MB_OK | MB_ICONINFORMATION, 0);
    return nullptr;
}

bool CBlattDienste::Exportiere(CArbeitsBlatt&, UINT, const CString&)
{
    TamrolMessageBoxId(IDS_KEIN_EXPORT, MB_OK | MB_ICONINFORMATION, 0);
    return false;
}

bool CBlattDienste::StarteHolzInfo(CArbeitsBlatt& blatt)
{
    return CWZHolzBearbeitungsInfoWahl::Starte(ID_EDIT_TIMBER_INFO, blatt);
}
