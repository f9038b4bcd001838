#include "sheets/BlattUmgebung.h"

#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "sheets/texts/Zeichnungsbeschriftung.h"

CFrameSheet* GetAktivesBlatt()
{
    return CBlattUmgebung::Get().GetAktivesBlatt();
}

int CBlattUmgebung::FrageZeichnungsbeschriftung(CArbeitsBlatt& blatt)
{
    CZeichnungsbeschriftung dialog(&blatt, blatt);
    return static_cast<int>(dialog.DoModal());
}
