/*
 * Joins the records into one text, a line feed after each, for a single write.
 */
#include "model/quantities/HWSDatei.h"

#include "model/quantities/MEXDatei.h"

void SchreibeHWSDatei(const CString& datei, const CStringArray& saetze)
{
    CString text;
    for (int i = 0; i < saetze.GetSize(); ++i)
        text += saetze[i] + "\n";
    SchreibeMEXTextDatei(datei, text);
}
