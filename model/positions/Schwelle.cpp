/*
 * Stores and loads the sill pattern's kind text and height, and picks the name shown to the user.
 */
#include "model/positions/Schwelle.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CSchwelle, CHolzMuster, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kSchwellenVersion = 1;
} // namespace

void CSchwelle::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, kSchwellenVersion, kSchwellenVersion);
    // The id passes through the archive as a LONG; when storing, writing it back leaves the member
    // unchanged.
    LONG nArtText = static_cast<LONG>(m_nArtText);
    SerializeItems(ar, nArtText, m_Lage);
    m_nArtText = static_cast<UINT>(nArtText);
}

int CSchwelle::GetBenutzerBezeichnungId() const
{
    return m_nArtText ? static_cast<int>(m_nArtText) : CHolzMuster::GetBenutzerBezeichnungId();
}
