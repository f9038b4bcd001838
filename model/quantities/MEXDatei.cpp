/*
 * Writes output files through a replacement file and words the message for a write that failed.
 * SchreibeMEXTextDatei builds all its bytes first and then goes through SchreibeMEXDatei like the
 * other outputs.
 */
#include "model/quantities/MEXDatei.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "values/text/LanguageStrings.h"

void SchreibeMEXDatei(const CString& datei, const std::function<void(const CString& pfad)>& schreibe)
{
    CReplacementFile neu(datei);
    // An exception from schreibe leaves the function before MarkComplete and Commit, so the target
    // is not replaced.
    schreibe(neu.GetPath());
    neu.MarkComplete();
    neu.Commit();
}

void SchreibeMEXTextDatei(const CString& datei, const CString& text)
{
    std::string bytes;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // The text must come with bare line feeds: "a\nb" becomes four bytes, while a carriage
        // return already present would be doubled.
        if (text[i] == '\n')
            bytes += '\r';
        bytes += text[i];
    }
    SchreibeMEXDatei(datei,
                     [&](const CString& pfad)
                     {
                         CFile file(pfad, CFile::modeWrite);
                         file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
                         file.Flush();
                     });
}

CString DateiNichtGeschrieben(const CString& datei, const CException& fehler)
{
    char grund[512] = "";
    fehler.GetErrorMessage(grund, sizeof grund);
    CString text;
    text.Format(LoadLanguageString(IDS_MEX_DATEI_NICHT_GESCHRIEBEN), static_cast<LPCTSTR>(datei), grund);
    return text;
}
