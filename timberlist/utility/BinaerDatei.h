// The values of the timber list's binary master-data files: little-endian 32-bit integers, IEEE
// doubles, and texts as a 32-bit byte count and the bytes. Each answers whether the value was
// transferred. Texts hold at most 255 bytes: a longer one is written cut, and a stored count above
// 255 (or beyond the file's end) is refused, so that a damaged file never asks for more memory
// than the file holds.
#pragma once

#include "platform/base/String.h"

#include <cstdint>
#include <cstdio>
#include <functional>

inline constexpr int kBinTextGrenze = 255;

bool WriteBinInt(std::FILE* pDatei, std::int32_t nWert);
bool ReadBinInt(std::FILE* pDatei, std::int32_t& nWert);
bool WriteBinDouble(std::FILE* pDatei, double dWert);
bool ReadBinDouble(std::FILE* pDatei, double& dWert);
bool WriteBinString(std::FILE* pDatei, const CString& strText);
bool ReadBinString(std::FILE* pDatei, CString& strText);
// A record count that the bytes left in the file can hold, at nMindestBytes a record; false for a
// negative count or one beyond the file.
bool ReadBinCount(std::FILE* pDatei, std::size_t nMindestBytes, std::int32_t& nAnzahl);

// A file opened by its program path (AfxResolvePath) for the life of the object; null when it could
// not be opened.
struct CBinaerDatei
{
    CBinaerDatei(const CString& strPfad, const char* pszModus);
    ~CBinaerDatei();
    CBinaerDatei(const CBinaerDatei&) = delete;
    CBinaerDatei& operator=(const CBinaerDatei&) = delete;
    std::FILE* m_pDatei;
};

// Writes a binary file through a new file that takes its place only when the writing succeeded;
// false when it could not be written.
bool SchreibeBinaerDatei(const CString& strPfad, const std::function<bool(std::FILE*)>& schreibe);
