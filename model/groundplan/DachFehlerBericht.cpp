/*
 * Turns a stopped roof computation into a message: DachFehlerText builds the text and
 * MeldeDachFehler shows it under the error's number.
 */
#include "model/groundplan/DachFehlerBericht.h"

#include "model/groundplan/GrundrissUmgebung.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

CString DachFehlerText(const SDachFehler& fehler, LPCTSTR pszPhase)
{
    const CString format = LoadLanguageString(fehler.nFehler);
    CString text;
    // The arguments must match each text's placeholders: link number before side here, none for
    // the unexpected error, otherwise the side alone.
    if (fehler.nFehler == IDS_VMT_NICHT_BERUECKSICHTIGT)
        text.Format(format, fehler.nVerbund, fehler.nSeite);
    else if (fehler.nFehler == IDS_DACHAUSMITTLUNG_UNERWARTET)
        text = format;
    else
        text.Format(format, fehler.nSeite);
    text += "\nPhase:";
    text += pszPhase;
    return text;
}

void MeldeDachFehler(const SDachFehler& fehler, LPCTSTR pszPhase)
{
    CGrundrissUmgebung::Get().ZeigeFehler(fehler.nFehler, DachFehlerText(fehler, pszPhase));
}
