#include "sheets/exchange/BlattDienste.h"

#include "dialogs/general/MessageBoxes.h"
#include "graphics/objects/GOBitmap.h"
#include "sheets/members/WZHolzBearbeitungsInfoWahl.h"

namespace
{
constexpr UINT IDS_KEIN_RENDERN = 13281;
constexpr UINT IDS_KEIN_EXPORT = 13282;
} // namespace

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
    return CWZHolzBearbeitungsInfoWahl::Starte(CWZHolzBearbeitungsInfoWahl::kHolzInfo, blatt);
}
