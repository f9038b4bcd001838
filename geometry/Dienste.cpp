/*
 * Holds one global switch, off at first, that decides whether a reported method name appears in a
 * message box.
 */
#include "geometry/Dienste.h"

#include "platform/base/MessageBox.h"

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
        AfxMessageBox(lpszMethode, 0);
}
} // namespace GeoDienste
