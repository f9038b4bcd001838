/*
 * Gives both drawing classes their run-time class, copy and stored form; each Serialize runs its
 * base's first, so the archive holds the version words from base to derived, and reading relies on
 * that order.
 */
#include "drawings/kinds/ZeichnungProjektbeschreibung.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(CZeichnungBasisProjektbeschreibung, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnungProjektbeschreibung, CZeichnungBasisProjektbeschreibung, VERSIONABLE_SCHEMA | 1)

void CZeichnungBasisProjektbeschreibung::Serialize(CArchive& ar)
{
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnungBasisProjektbeschreibung::Clone() const
{
    return KopieMitBezuegen<CZeichnungBasisProjektbeschreibung>();
}

void CZeichnungProjektbeschreibung::Serialize(CArchive& ar)
{
    CZeichnungBasisProjektbeschreibung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnungProjektbeschreibung::Clone() const
{
    // The template argument has to name this class, or the copy would be of the base kind.
    return KopieMitBezuegen<CZeichnungProjektbeschreibung>();
}
