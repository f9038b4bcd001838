// The file an export writes: its bytes go into a new file beside the target, which takes the
// target's place once they are all on the disk, so that a failed export leaves the old file whole;
// and how a failed export or import is told.
#pragma once

#include "platform/base/String.h"

#include <string>

// False, with the target as it was, when the file cannot be written.
bool SchreibeExportDatei(const CString& strPfad, const std::string& bytes);

// A warning box: the language library's text nText, holding the path in its "%s", titled nTitel.
void MeldeDatei(UINT nText, const CString& strPfad, UINT nTitel);
