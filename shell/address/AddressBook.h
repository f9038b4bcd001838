// The address book "ADRESSEN.DAT" of the data folder: the addresses from which the project
// description takes the company's and the client's, and the text an address shows.
#pragma once

#include "model/lists/TransferAdresse.h"
#include "platform/base/String.h"

#include <vector>

// The book's file "ADRESSEN.DAT" (language string 48312) in the data folder; FALSE, the user told,
// when the data folder is missing: the command that needed it stops and nothing else is lost.
BOOL GetAddressBookPath(CString* pOut);

// Reads the book into the list (emptied first); the records read before a failure stay. Answers 0
// or the language string of the failure.
UINT LoadAdressen(const CString& strPath, std::vector<CTransferAdresse>& rList);
// Writes the list as the whole book; 0 or the language string of the failure (the old book then
// stays whole).
UINT SaveAdressen(const CString& strPath, const std::vector<CTransferAdresse>& list);
