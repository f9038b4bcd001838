/*
 * Copies, empties and partly stores the six selections that drawings and area identifiers share.
 */
#include "model/drawings/BezugsListen.h"

CBezugsListen& CBezugsListen::operator=(const CBezugsListen& other)
{
    m_Hoelzer = other.m_Hoelzer;
    m_Gaupen = other.m_Gaupen;
    m_StrebenBoecke = other.m_StrebenBoecke;
    m_TraegerFlaechen = other.m_TraegerFlaechen;
    m_Ebenen = other.m_Ebenen;
    m_Geschosse = other.m_Geschosse;
    return *this;
}

void CBezugsListen::LeereListen()
{
    m_Hoelzer.RemoveAll();
    m_Gaupen.RemoveAll();
    m_StrebenBoecke.RemoveAll();
    m_TraegerFlaechen.RemoveAll();
    m_Ebenen.RemoveAll();
    m_Geschosse.RemoveAll();
}

// Planes and storeys are not written here, so a holder must store those itself; reordering these
// calls would make existing archives unreadable.
void CBezugsListen::SerializeHolzListen(CArchive& ar)
{
    m_Hoelzer.Serialize(ar);
    m_Gaupen.Serialize(ar);
    m_StrebenBoecke.Serialize(ar);
    m_TraegerFlaechen.Serialize(ar);
}
