/*
 * Holds the two steps the exchange formats share: putting finished bytes on the disk through
 * WriteReplacing, and telling the user of a failed file.
 */
#include "timberlist/exchange/ExportDatei.h"

#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ReplacementFile.h"
#include "values/text/LanguageStrings.h"

bool SchreibeExportDatei(const CString& strPfad, const std::string& bytes)
{
    return WriteReplacing(strPfad,
                          [&bytes](const CString& strNeu)
                          {
                              CFile datei(strNeu, CFile::modeCreate | CFile::modeWrite);
                              datei.Write(bytes.data(), static_cast<UINT>(bytes.size()));
                              // Closed explicitly, so that an error on closing is raised inside
                              // the callback, before WriteReplacing gets control back.
                              datei.Close();
                          });
}

void MeldeDatei(UINT nText, const CString& strPfad, UINT nTitel)
{
    CString strText;
    strText.Format(LoadLanguageString(nText), strPfad.GetString());
    MessageBox(nullptr, strText, LoadLanguageString(nTitel), MB_OK | MB_ICONWARNING);
}
