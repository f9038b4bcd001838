// The pantile macro file: the roof's global lath and tile data on their own, for another roof. It
// is the project file's 256-byte header with the file kind 2 and the flag 0, followed by the data
// in their stored form (PFDataGlobal::Serialize).
#pragma once

#include "core/RefPointer.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class PFDataGlobal;

// Writes the data to the file through a replacement file: a failed write leaves no file and an
// older file in the path's place unharmed; a read-only file is not replaced. Never raises; FALSE
// on any failure.
BOOL SpeicherePfannenMakro(PFDataGlobal& daten, const CString& strPfad);

// The data of the file, read into a new object under the file version of its header: a file of
// another kind or maker, a damaged or short one, or one whose records are not the lath and the
// covering record gives null. Never raises; the file version in force comes back.
CRefPointer<PFDataGlobal> LiesPfannenMakro(const CString& strPfad);
