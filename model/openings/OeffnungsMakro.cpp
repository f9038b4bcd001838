/*
 * Stores and loads the opening macro through one routine, so the order of its steps is the stored
 * format.
 */
#include "model/openings/OeffnungsMakro.h"

#include "core/VersionWord.h"

IMPLEMENT_SERIAL(COeffnungsMakro, CMakro, VERSIONABLE_SCHEMA | 1)

void COeffnungsMakro::Serialize(CArchive& ar)
{
    CMakro::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    for (Int* pWert : {&m_ErsteSeite, &m_ZweiteSeite, &m_Unten, &m_Oben})
        pWert->Serialize(ar);
    for (Double* pWert : {&m_NutVersatz, &m_NutBreite, &m_NutTiefe})
        pWert->Serialize(ar);
}
