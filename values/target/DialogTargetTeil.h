// The version word of a dialog target that its owner stores as a part of its own record: it comes
// first, with no base part before it.
#pragma once

#include "platform/base/Archive.h"

// Storing writes wWritten; loading accepts wLowest to wHighest and raises the archive's bad-schema
// error for any other. Projects of earlier builds wrote the target's base part (keep word 0, the
// target's version) before the word; a first word 0, which no part version takes, is that prefix
// and is read past. Answers the version. Defined with the base part (DialogTarget.cpp).
WORD SerializeTeilVersion(CArchive& ar, WORD wWritten, WORD wHighest, WORD wLowest);
