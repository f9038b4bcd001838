/*
 * Judges by its text alone whether a texture name stays inside the texture folder; no file is
 * opened. A chosen path is first tested as it stands. If that fails, the folder is cut off and the
 * rest goes through the same test, and strName is written on success only.
 */
#include "graphics/TexturName.h"

#include <string>

BOOL IstTexturNameImOrdner(const CString& strName)
{
    const std::string name(static_cast<const char*>(strName));
    if (name.empty())
        return TRUE;
    if (name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return FALSE;
    // Every step of the path, split at either separator, goes down.
    std::size_t nAnfang = 0;
    // The bound includes size(): after a closing separator, as in "holz/", one empty last step is
    // read and ends the loop.
    while (nAnfang <= name.size())
    {
        const std::size_t nEnde = name.find_first_of("/\\", nAnfang);
        const std::string schritt =
            name.substr(nAnfang, nEnde == std::string::npos ? std::string::npos : nEnde - nAnfang);
        if (schritt == "..")
            return FALSE;
        if (nEnde == std::string::npos)
            break;
        nAnfang = nEnde + 1;
    }
    return TRUE;
}

BOOL TexturNameImOrdner(const CString& strPfad, const CString& strOrdner, CString& strName)
{
    if (IstTexturNameImOrdner(strPfad))
    {
        strName = strPfad;
        return TRUE;
    }
    const int nOrdner = strOrdner.GetLength();
    if (nOrdner == 0 || strPfad.GetLength() <= nOrdner || strPfad.Left(nOrdner) != strOrdner)
        return FALSE;
    const CString rest = strPfad.Mid(nOrdner);
    // A matching start is not enough: the rest could still climb out, as "..\x.bmp" does.
    if (!IstTexturNameImOrdner(rest))
        return FALSE;
    strName = rest;
    return TRUE;
}
