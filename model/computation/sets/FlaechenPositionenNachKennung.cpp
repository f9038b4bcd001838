/*
 * Answers which plane positions lie on an identity from a map that is built on demand. Auf
 * compares two counters with those noted at the last build and walks the store again when either
 * differs. The map holds bare pointers; callers get a copy with watched ones.
 */
#include "model/computation/sets/FlaechenPositionenNachKennung.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "values/identity/ZuordnungsStand.h"

CFlaechenPositionenNachKennung& CFlaechenPositionenNachKennung::Get()
{
    static CFlaechenPositionenNachKennung s_index;
    return s_index;
}

std::vector<CPtr<CFlaechenPosition>> CFlaechenPositionenNachKennung::Auf(const CKennungsObject* pKennung)
{
    if (!IstAktuell())
        Aufbauen();
    std::vector<CPtr<CFlaechenPosition>> positionen;
    if (const auto it = m_NachKennung.find(pKennung); it != m_NachKennung.end())
        positionen.assign(it->second.begin(), it->second.end());
    return positionen;
}

bool CFlaechenPositionenNachKennung::IstAktuell() const
{
    return m_bGebaut && m_nZuordnungsStand == CZuordnungsStand::Get() &&
           m_nKlassenStand == GetDataBase()->GetKlassenStand(RUNTIME_CLASS(CFlaechenPosition), TRUE);
}

void CFlaechenPositionenNachKennung::Aufbauen()
{
    ++m_nAufbauten;
    // The flag drops before the map is emptied and rises after both counters are noted, so a build
    // broken off by an exception is repeated at the next query.
    m_bGebaut = false;
    m_NachKennung.clear();
    CTypIter<CFlaechenPosition> iter(TRUE);
    for (CFlaechenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche())
            m_NachKennung[pFlaeche->GetKennungsObjekt()].push_back(pPosition);
    m_nKlassenStand = GetDataBase()->GetKlassenStand(RUNTIME_CLASS(CFlaechenPosition), TRUE);
    m_nZuordnungsStand = CZuordnungsStand::Get();
    m_bGebaut = true;
}
