#include "model/machining/Bohrung.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CBohrung, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

void CBohrung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    if (SerializeVersion(ar, 2, 1) == 2)
    {
        m_Einzelabstaende.Serialize(ar);
        SerializeItems(ar, m_Tiefe, m_SenkDurchmesserOben, m_SenkDurchmesserUnten, m_SenkTiefeOben,
                       m_SenkTiefeUnten);
    }
    SerializeItems(ar, m_pReferenzpunkt, m_Art, m_Richtung, m_Anfang, m_Seitenabstand, m_Abstand, m_Anzahl,
                   m_Durchmesser);
    m_Bohrkoerper.Serialize(ar);
}
