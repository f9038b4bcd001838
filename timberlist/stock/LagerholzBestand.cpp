/*
 * Loads and saves the record list as a count followed by one line per record. Lade and Speichere
 * have to agree on that order. Both turn a CTransferFileError into a message and a false result,
 * so it does not reach the caller. The kerf and the width swap are not part of the file.
 */
#include "timberlist/stock/LagerholzBestand.h"

#include "model/lists/TransferFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
void Melde(UINT nText)
{
    MessageBox(nullptr, LoadLanguageString(nText), LoadLanguageString(IDS_PATH_NOT_FOUND_TITLE),
               MB_OK | MB_ICONWARNING);
}

// Adds no separator between folder and file name.
CString Datei(const CString& strOrdner)
{
    return strOrdner + LoadLanguageString(IDS_QV_FILE_STOCK);
}
} // namespace

// Does not clear m_Hoelzer first, so loading twice into the same object doubles the records.
bool CLagerholzBestand::Lade(const CString& strOrdner)
{
    CTransferFile datei(Datei(strOrdner), false);
    if (!datei.IsOpen())
        return true;
    try
    {
        // The count bounds nothing: each record is read from a line that is there.
        const int nAnzahl = datei.ReadInt();
        // A count of 0 or less reads no record and still succeeds.
        for (int i = 0; i < nAnzahl; ++i)
        {
            CLagerholz holz;
            // The program ends every line: a record whose line has no end was cut.
            if (!holz.LiesZeile(datei.ReadString()) || datei.IsAtEnd())
                throw CTransferFileError(CTransferFileError::cannotRead);
            // Reached only by a record read whole, so a failure leaves no partial one behind.
            m_Hoelzer.push_back(holz);
        }
    }
    catch (const CTransferFileError&)
    {
        Melde(IDS_QV_ERROR_LOADING);
        return false;
    }
    return true;
}

bool CLagerholzBestand::Speichere(const CString& strOrdner) const
{
    bool bGeschrieben = false;
    try
    {
        bGeschrieben = WriteReplacing(Datei(strOrdner),
                                      [&](const CString& strNeu)
                                      {
                                          CTransferFile datei(strNeu, CTransferSchreiber::kHolzliste, true);
                                          datei.WriteInt(static_cast<int>(m_Hoelzer.size()));
                                          for (const CLagerholz& holz : m_Hoelzer)
                                              datei.WriteString(holz.Zeile());
                                          // Closed inside the callback, so that the new file is
                                          // complete before WriteReplacing goes on with it.
                                          datei.Close();
                                      });
    }
    catch (const CTransferFileError&)
    {
        bGeschrieben = false;
    }
    if (!bGeschrieben)
        Melde(IDS_QV_ERROR_SAVING);
    return bGeschrieben;
}
