/*
 * Reaches the active sheet and its project through the installed CBlattUmgebung, null when no
 * sheet is shown, and runs the labelling dialog modally, returning its DoModal result.
 */
#include "sheets/BlattUmgebung.h"

#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "sheets/texts/Zeichnungsbeschriftung.h"

CFrameSheet* GetAktivesBlatt()
{
    return CBlattUmgebung::Get().GetAktivesBlatt();
}

CBauvorhaben* GetAktivesBlattProjekt()
{
    CFrameSheet* pBlatt = GetAktivesBlatt();
    return pBlatt ? pBlatt->GetBauvorhaben() : nullptr;
}

int CBlattUmgebung::FrageZeichnungsbeschriftung(CArbeitsBlatt& blatt)
{
    CZeichnungsbeschriftung dialog(&blatt, blatt);
    return static_cast<int>(dialog.DoModal());
}
