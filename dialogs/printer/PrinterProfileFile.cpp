/*
 * Reads and writes a whole profile list, leaving each record to CPrinterSettings. The first
 * record's count decides how many more are read.
 */
#include "dialogs/printer/PrinterProfileFile.h"

#include "core/RefPointer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"

void LoadPrinterProfileFile(const CString& strPath, int nKind, CPrinterProfileList& rList)
{
    rList.RemoveAll();
    CRefPointer<CPrinterSettings> pFirst = new CPrinterSettings(nKind);
    rList.Add(pFirst);
    CFile file;
    if (strPath.IsEmpty() || !file.Open(strPath, CFile::modeRead | CFile::typeBinary))
        return;
    try
    {
        // Starts at 1, so only the first record is read unless loading it sets another count. A
        // count of 3 makes the loop read two more.
        int nCount = 1;
        pFirst->Load(file, nCount);
        for (int i = 1; i < nCount; ++i)
        {
            const CRefPointer<CPrinterSettings> pProfile = new CPrinterSettings(nKind);
            // Added before loading, so a record that breaks off still leaves its profile in the
            // list.
            rList.Add(pProfile);
            int nIgnored = 0;
            pProfile->Load(file, nIgnored);
        }
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
}

BOOL SavePrinterProfileFile(const CString& strPath, const CPrinterProfileList& list)
{
    // Counted beforehand because each record is given the total. Of three profiles, one without a
    // printer, the total is 2.
    int nWritten = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        nWritten += list.GetAt(i)->HasPrinter() ? 1 : 0;
    return WriteReplacing(strPath,
                          [&](const CString& strReplacement)
                          {
                              CFile file;
                              if (!file.Open(strReplacement, CFile::modeWrite | CFile::typeBinary))
                                  AfxThrowFileException(CFileException::genericException, -1, strReplacement);
                              for (int i = 0; i < list.GetSize(); ++i)
                                  list.GetAt(i)->Save(file, nWritten);
                              // Closed inside the callback, so that WriteReplacing no longer finds
                              // the file open when it carries on.
                              file.Close();
                          });
}
