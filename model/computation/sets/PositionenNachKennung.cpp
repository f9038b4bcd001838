/*
 * Both queries go through Eintraege, which rebuilds the map if a stored count differs from the
 * present one and then only looks up. The map holds plain pointers; callers receive their own
 * lists of watched ones, so a rebuild during their loop does not touch what they hold.
 */
#include "model/computation/sets/PositionenNachKennung.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "values/identity/ZuordnungsStand.h"

#include <algorithm>

CPositionenNachKennung& CPositionenNachKennung::Get()
{
    static CPositionenNachKennung s_index;
    return s_index;
}

std::vector<CPtr<CBasePosition>> CPositionenNachKennung::Auf(const CKennungsObject* pKennung)
{
    const std::vector<CBasePosition*>& eintraege = Eintraege(pKennung);
    return {eintraege.begin(), eintraege.end()};
}

const std::vector<CBasePosition*>& CPositionenNachKennung::Eintraege(const CKennungsObject* pKennung)
{
    // Serves identities without positions, so that a reference can be returned without adding an
    // empty entry to the map. A returned reference holds until the next rebuild.
    static const std::vector<CBasePosition*> s_keine;
    if (!IstAktuell())
        Aufbauen();
    const auto it = m_NachKennung.find(pKennung);
    return it != m_NachKennung.end() ? it->second : s_keine;
}

bool CPositionenNachKennung::IstKlasse(const CBasePosition& position, const CRuntimeClass* pKlasse)
{
    // Exact comparison, derived classes excluded; the static_cast in AufKlasse relies on it.
    return position.GetRuntimeClass() == pKlasse;
}

bool CPositionenNachKennung::IstAktuell() const
{
    const CDataBase& store = *GetDataBase();
    return m_bGebaut && m_nZuordnungsStand == CZuordnungsStand::Get() &&
           m_nPositionsStand == store.GetKlassenStand(RUNTIME_CLASS(CBasePosition), FALSE) &&
           m_nFlaechenStand == store.GetKlassenStand(RUNTIME_CLASS(CTraegerFlaeche), FALSE);
}

void CPositionenNachKennung::Aufbauen()
{
    ++m_nAufbauten;
    // Set again only at the very end, so a rebuild broken off by an exception is not taken for a
    // finished index.
    m_bGebaut = false;
    m_NachKennung.clear();
    CTypIter<CBasePosition> iter(FALSE);
    for (CBasePosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        // The planes beside the edge are read as they lie: the edge is not turned, as asking a hip
        // for its planes would turn it.
        CFlaeche* pVorwaerts = nullptr;
        CFlaeche* pRueckwaerts = nullptr;
        if (const CTraegerKante* pKante = pPosition->GetTraegerKante())
            GetNachbarFlaechen(pVorwaerts, pRueckwaerts, *pKante);
        const CTraegerFlaeche* const flaechen[] = {pPosition->GetTraegerFlaeche(),
                                                   dynamic_cast<const CTraegerFlaeche*>(pVorwaerts),
                                                   dynamic_cast<const CTraegerFlaeche*>(pRueckwaerts)};
        // Keeps a position from being filed twice under one identity: if its own plane and the
        // forward one share A and the other has B, it is filed once under A and once under B. Null
        // counts as an identity, so nAbgelegt marks the used part, not a null entry.
        const CKennungsObject* abgelegt[3] = {};
        int nAbgelegt = 0;
        for (const CTraegerFlaeche* pFlaeche : flaechen)
        {
            if (!pFlaeche)
                continue;
            const CKennungsObject* pKennung = pFlaeche->GetKennungsObjekt();
            if (std::find(abgelegt, abgelegt + nAbgelegt, pKennung) != abgelegt + nAbgelegt)
                continue;
            abgelegt[nAbgelegt++] = pKennung;
            m_NachKennung[pKennung].push_back(pPosition);
        }
    }
    const CDataBase& store = *GetDataBase();
    // The counts must be asked for with the same arguments as in IstAktuell, or the comparison
    // there would set unlike numbers against each other.
    m_nPositionsStand = store.GetKlassenStand(RUNTIME_CLASS(CBasePosition), FALSE);
    m_nFlaechenStand = store.GetKlassenStand(RUNTIME_CLASS(CTraegerFlaeche), FALSE);
    m_nZuordnungsStand = CZuordnungsStand::Get();
    m_bGebaut = true;
}
