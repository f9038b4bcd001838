#include "geometry/solids/KoerperKanten.h"

#include "geometry/solids/KopfMuster.h"

#define TAM_IMPLEMENT_KOERPER_KANTE(class_name)                                                              \
    IMPLEMENT_SERIAL(class_name, CObjKante, VERSIONABLE_SCHEMA | 1)                                          \
    CObjKante* class_name::CreateKopie() const                                                               \
    {                                                                                                        \
        return KopieVon(*this);                                                                              \
    }

TAM_IMPLEMENT_KOERPER_KANTE(CHolzKante)
TAM_IMPLEMENT_KOERPER_KANTE(CTraegerKante)
TAM_IMPLEMENT_KOERPER_KANTE(CDachflaechenKantenTyp)

CTraegerKante::~CTraegerKante() = default;

CKopfMuster* CTraegerKante::GetKopfMuster() const
{
    return m_pKopfMuster;
}

void CTraegerKante::SetKopfMuster(CKopfMuster* pMuster)
{
    m_pKopfMuster = pMuster;
}
