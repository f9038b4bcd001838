// The import of an address file "Adress.txt" as an older address program writes it: a decimal count
// at its start, then from byte 160 on four fields for each address (name, business form, street,
// town), each of at most 40 characters, or ending early after a line feed.
#pragma once

#include "model/lists/TransferAdresse.h"

#include <vector>

// Appends the file's addresses to the list, as many as the count names and the file holds; a
// field's line end and the blanks that fill it are not part of its text. False, the list as it was,
// when the file cannot be read.
bool ImportiereAdressDatei(const CString& strDatei, std::vector<CTransferAdresse>& rListe);
