/*
 * Swaps the installed watcher, handing back the previous one for later restoring.
 */
#include "geometry/GefuegeBeobachter.h"

CGefuegeBeobachter* CGefuegeBeobachter::Install(CGefuegeBeobachter* pBeobachter)
{
    CGefuegeBeobachter* pVorher = s_pInstalliert;
    s_pInstalliert = pBeobachter;
    return pVorher;
}
