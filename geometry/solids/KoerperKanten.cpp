#include "geometry/solids/KoerperKanten.h"

#define TAM_IMPLEMENT_KOERPER_KANTE(class_name)                                                              \
    IMPLEMENT_SERIAL(class_name, CObjKante, VERSIONABLE_SCHEMA | 1)                                          \
    CObjKante* class_name::CreateKopie() const                                                               \
    {                                                                                                        \
        const CPunktRef a(new CObjPunkt(static_cast<const CPunkt&>(*CKante::GetAnfangsPunkt())));            \
        const CPunktRef b(new CObjPunkt(static_cast<const CPunkt&>(*GetZweitesObjekt())));                   \
        return new class_name(a, b, GetArt());                                                               \
    }

TAM_IMPLEMENT_KOERPER_KANTE(CHolzKante)
TAM_IMPLEMENT_KOERPER_KANTE(CTraegerKante)
TAM_IMPLEMENT_KOERPER_KANTE(CDachflaechenKantenTyp)
