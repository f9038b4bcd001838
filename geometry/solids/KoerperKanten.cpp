/*
 * Gives CHolzKante its runtime class, its archive record and a copy that keeps the class when
 * taken through CObjKante. Serialize runs the base record first, then its own version word; no
 * data follows that word, so versions 1 and 2 read alike and others throw.
 */
#include "geometry/solids/KoerperKanten.h"

#define TAM_IMPLEMENT_KOERPER_KANTE(class_name)                                                              \
    IMPLEMENT_SERIAL(class_name, CObjKante, VERSIONABLE_SCHEMA | 1)                                          \
    CObjKante* class_name::CreateKopie() const                                                               \
    {                                                                                                        \
        return KopieVon(*this);                                                                              \
    }

TAM_IMPLEMENT_KOERPER_KANTE(CHolzKante)

void CHolzKante::Serialize(CArchive& ar)
{
    CObjKante::Serialize(ar);
    WORD wVersion = 1;
    if (ar.IsStoring())
    {
        ar << wVersion;
        return;
    }
    ar >> wVersion;
    if (wVersion < 1 || wVersion > 2)
        AfxThrowArchiveException(CArchiveException::badSchema);
}
#undef TAM_IMPLEMENT_KOERPER_KANTE
