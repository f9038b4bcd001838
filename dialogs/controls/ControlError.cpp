/*
 * Only the box mode loads the text and waits for the user; the other modes answer 0 at once.
 */
#include "dialogs/controls/ControlError.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/MessageBeep.h"
#include "values/text/LanguageStrings.h"

int TellControlError(int nErrorMode, UINT nTextId)
{
    if (nErrorMode == kErrorBeep)
        MessageBeep(MB_ICONEXCLAMATION);
    if (nErrorMode != kErrorBox)
        return 0;
    return TamrolMessageBoxEx(LoadLanguageString(nTextId), AfxGetAppName(), MB_OK | MB_ICONWARNING, 0);
}
