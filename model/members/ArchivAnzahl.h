// Counts read from a file are refused (end of file) when the bytes left in it cannot hold that many
// items of the least size, before anything is made for them.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/File.h"

inline void PruefeAnzahl(CArchive& ar, ULONGLONG nAnzahl, LONGLONG nKleinsteGroesse)
{
    // The bytes read ahead go back to the file, so that its position is the archive's.
    ar.Flush();
    const CFile* pFile = ar.GetFile();
    if (pFile && static_cast<long double>(nAnzahl) * nKleinsteGroesse >
                     static_cast<long double>(pFile->GetLength() - pFile->GetPosition()))
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

// The shortest object reference is the null tag.
constexpr LONGLONG kKleinsterVerweis = sizeof(WORD);
