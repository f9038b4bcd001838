/*
 * Shows the user why a dialog value cannot be used and tells the caller whether it may go on.
 */
#include "model/machining/UngueltigerWert.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

BOOL MeldeUngueltigenWert(const SUngueltigerWert& fehler)
{
    if (fehler.nWert == 0)
        return TRUE;
    CString meldung;
    meldung.Format(LoadLanguageString(fehler.nGrund), LoadLanguageString(fehler.nWert).GetString());
    CDialogUmgebung::Get().ReportFault(meldung);
    return FALSE;
}
