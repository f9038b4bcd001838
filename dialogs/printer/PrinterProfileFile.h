// A printer-profile file as a whole: the list of one kind's profiles, read and written record by
// record (PrinterProfileRecord), each record carrying the file's number of profiles.
#pragma once

#include "dialogs/printer/PrinterSettings.h"

// Empties the list and fills it from the file: the first profile of the kind is there even
// without a file, and a damaged file keeps what was read before the damage.
void LoadPrinterProfileFile(const CString& strPath, int nKind, CPrinterProfileList& rList);
// Writes the list's profiles with a printer in place of the file in one step; the old file stays
// whole when writing fails. False then.
BOOL SavePrinterProfileFile(const CString& strPath, const CPrinterProfileList& list);
