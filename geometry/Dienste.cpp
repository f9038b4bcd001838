#include "geometry/Dienste.h"

#include "dialogs/general/MessageBoxes.h"

namespace GeoDienste
{
namespace
{
BOOL g_bCatchModus = FALSE;
}

BOOL IsCatchModus()
{
    return g_bCatchModus;
}

void SetCatchModus(BOOL bAn)
{
    g_bCatchModus = bAn;
}

void MeldeGefangeneAusnahme(LPCTSTR lpszMethode)
{
    if (g_bCatchModus)
        TamrolMessageBox(lpszMethode, 0, 0);
}
} // namespace GeoDienste
